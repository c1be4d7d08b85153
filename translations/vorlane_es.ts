<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="turn-player1">
        <source>Player 1&apos;s Turn</source>
        <extracomment>The turn line: the human&apos;s turn.</extracomment>
        <translation>Turno del jugador 1</translation>
    </message>
    <message id="turn-computer">
        <source>AI&apos;s Turn</source>
        <extracomment>The turn line: the computer&apos;s turn.</extracomment>
        <translation>Turno de la IA</translation>
    </message>
    <message id="game-over-p1-wins">
        <source>Game Over!  P1 Wins!</source>
        <extracomment>The turn line at the end: the human won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>¡Fin de la partida!  ¡Gana P1!</translation>
    </message>
    <message id="game-over-p2-wins">
        <source>Game Over!  P2 Wins!</source>
        <extracomment>The turn line at the end: the computer won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>¡Fin de la partida!  ¡Gana P2!</translation>
    </message>
    <message id="place-aircraft-carrier">
        <source>Place Your &apos;Aircraft Carrier&apos;.</source>
        <extracomment>The prompt at the start of a game: place the ship of 5 cells.</extracomment>
        <translation>Coloca tu portaaviones.</translation>
    </message>
    <message id="place-carrier">
        <source>Place Your &apos;Carrier&apos;.</source>
        <extracomment>The prompt: place the ship of 5 cells.</extracomment>
        <translation>Coloca tu portaaviones.</translation>
    </message>
    <message id="place-vorlane">
        <source>Place Your &apos;Vorlane&apos;.</source>
        <extracomment>The prompt: place the ship of 4 cells.</extracomment>
        <translation>Coloca tu Vorlane.</translation>
    </message>
    <message id="place-submarine">
        <source>Place Your &apos;Submarine&apos;.</source>
        <translation>Coloca tu submarino.</translation>
    </message>
    <message id="place-destroyer">
        <source>Place Your &apos;Destroyer&apos;.</source>
        <translation>Coloca tu destructor.</translation>
    </message>
    <message id="place-patrol-boat">
        <source>Place Your &apos;Patrol Boat&apos;.</source>
        <translation>Coloca tu patrullero.</translation>
    </message>
    <message id="pick-direction">
        <source>Pick The &apos;Direction&apos;.</source>
        <extracomment>After the first click of a ship: the second click gives its direction.</extracomment>
        <translation>Elige la dirección.</translation>
    </message>
    <message id="refused-cell-taken">
        <source>Error.</source>
        <extracomment>A ship refused: it would cross another ship, or the cell is taken.</extracomment>
        <translation>Error.</translation>
    </message>
    <message id="refused-off-board">
        <source>I Can&apos;t Let You Do That Sir.</source>
        <extracomment>A ship refused: it would leave the board.</extracomment>
        <translation>No puedo dejar que haga eso, señor.</translation>
    </message>
    <message id="vorlane-collided">
        <source>You can&apos;t place your Vorlane because it is collided with another ship.</source>
        <translation>No puedes colocar tu Vorlane porque choca con otro barco.</translation>
    </message>
    <message id="battle">
        <source>Battle!</source>
        <extracomment>The prompt when the battle opens.</extracomment>
        <translation>¡A la batalla!</translation>
    </message>
    <message id="carrier-down">
        <source>%1 &apos;Carrier&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>¡Portaaviones de %1 hundido!</translation>
    </message>
    <message id="vorlane-down">
        <source>%1 &apos;Vorlane&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>¡Vorlane de %1 hundido!</translation>
    </message>
    <message id="submarine-down">
        <source>%1 &apos;Submarine&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>¡Submarino de %1 hundido!</translation>
    </message>
    <message id="destroyer-down">
        <source>%1 &apos;Destroyer&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>¡Destructor de %1 hundido!</translation>
    </message>
    <message id="patrol-boat-down">
        <source>%1 &apos;Patrol Boat&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>¡Patrullero de %1 hundido!</translation>
    </message>
    <message id="ship-carrier">
        <source>Carrier</source>
        <extracomment>The ship of 5 cells.</extracomment>
        <translation>Portaaviones</translation>
    </message>
    <message id="ship-vorlane">
        <source>Vorlane</source>
        <extracomment>The ship class of 4 cells (the game is named after it).</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message id="ship-submarine">
        <source>Submarine</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Submarino</translation>
    </message>
    <message id="ship-destroyer">
        <source>Destroyer</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Destructor</translation>
    </message>
    <message id="ship-patrol-boat">
        <source>Patrol Boat</source>
        <extracomment>The ship of 2 cells.</extracomment>
        <translation>Patrullero</translation>
    </message>
    <message id="level-very-easy">
        <source>Very Easy</source>
        <extracomment>The computer&apos;s level 1 of 6.</extracomment>
        <translation>Muy fácil</translation>
    </message>
    <message id="level-easy">
        <source>Easy</source>
        <extracomment>The computer&apos;s level 2 of 6.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message id="level-normal">
        <source>Normal</source>
        <extracomment>The computer&apos;s level 3 of 6.</extracomment>
        <translation>Normal</translation>
    </message>
    <message id="level-hard">
        <source>Hard</source>
        <extracomment>The computer&apos;s level 4 of 6.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message id="level-very-hard">
        <source>Very Hard</source>
        <extracomment>The computer&apos;s level 5 of 6.</extracomment>
        <translation>Muy difícil</translation>
    </message>
    <message id="level-experimental">
        <source>Experimental</source>
        <extracomment>The computer&apos;s level 6 of 6.</extracomment>
        <translation>Experimental</translation>
    </message>
    <message id="computer-header">
        <source>P2 (%1)</source>
        <extracomment>The header of the computer&apos;s board with its level, &quot;P2 (Normal)&quot;.</extracomment>
        <translation>P2 (%1)</translation>
    </message>
    <message id="wins">
        <source>Wins: %1</source>
        <translation>Victorias: %1</translation>
    </message>
    <message id="losses">
        <source>Losses: %1</source>
        <translation>Derrotas: %1</translation>
    </message>
    <message id="moves-made">
        <source>Moves Made: %1</source>
        <extracomment>The shots fired at a board so far.</extracomment>
        <translation>Jugadas realizadas: %1</translation>
    </message>
    <message id="move-log-heading">
        <source>Moves</source>
        <extracomment>The heading of the move log.</extracomment>
        <translation>Jugadas</translation>
    </message>
    <message id="move-log-empty">
        <source>: None :</source>
        <extracomment>The move log&apos;s only line before the first game&apos;s first shot.</extracomment>
        <translation>: Ninguna :</translation>
    </message>
    <message id="level-incorrect">
        <source>AI Difficulty Incorrect.</source>
        <translation>Nivel de la IA incorrecto.</translation>
    </message>
    <message id="your-board">
        <source>Your board</source>
        <extracomment>What a screen reader says of a board and its cells: &quot;Your board, E6, Carrier, hit&quot;.</extracomment>
        <translation>Tu tablero</translation>
    </message>
    <message id="computers-board">
        <source>Computer&apos;s board</source>
        <translation>Tablero del ordenador</translation>
    </message>
    <message id="cell-water">
        <source>water</source>
        <extracomment>A cell of water not fired at.</extracomment>
        <translation>mar</translation>
    </message>
    <message id="cell-anchor">
        <source>anchor</source>
        <extracomment>The first cell of a ship being placed, waiting for its direction.</extracomment>
        <translation>casilla inicial</translation>
    </message>
    <message id="cell-hit">
        <source>hit</source>
        <extracomment>A hit on a ship the window does not show (the computer&apos;s).</extracomment>
        <translation>tocado</translation>
    </message>
    <message id="cell-miss">
        <source>miss</source>
        <translation>agua</translation>
    </message>
    <message id="carrier-hit">
        <source>Carrier, hit</source>
        <translation>Portaaviones, tocado</translation>
    </message>
    <message id="vorlane-hit">
        <source>Vorlane, hit</source>
        <translation>Vorlane, tocado</translation>
    </message>
    <message id="submarine-hit">
        <source>Submarine, hit</source>
        <translation>Submarino, tocado</translation>
    </message>
    <message id="destroyer-hit">
        <source>Destroyer, hit</source>
        <translation>Destructor, tocado</translation>
    </message>
    <message id="patrol-boat-hit">
        <source>Patrol Boat, hit</source>
        <translation>Patrullero, tocado</translation>
    </message>
    <message id="carrier-sunk">
        <source>Carrier, sunk</source>
        <translation>Portaaviones, hundido</translation>
    </message>
    <message id="vorlane-sunk">
        <source>Vorlane, sunk</source>
        <translation>Vorlane, hundido</translation>
    </message>
    <message id="submarine-sunk">
        <source>Submarine, sunk</source>
        <translation>Submarino, hundido</translation>
    </message>
    <message id="destroyer-sunk">
        <source>Destroyer, sunk</source>
        <translation>Destructor, hundido</translation>
    </message>
    <message id="patrol-boat-sunk">
        <source>Patrol Boat, sunk</source>
        <translation>Patrullero, hundido</translation>
    </message>
    <message id="preview-fits">
        <source>%1, %2 to %3, fits</source>
        <extracomment>What a screen reader adds to a cell while placing, for the ship a click there would place: %1 the ship, %2 and %3 its first and last cell (&quot;Carrier, E6 to E10, fits&quot;).</extracomment>
        <translation>%1, de %2 a %3, cabe</translation>
    </message>
    <message id="preview-crosses">
        <source>%1, %2 to %3, would cross the %4</source>
        <extracomment>As above, for a ship that would be refused: %4 is the ship already placed that it would cross (&quot;Carrier, E6 to E10, would cross the Submarine&quot;).</extracomment>
        <translation>%1, de %2 a %3, chocaría con otro barco: %4</translation>
    </message>
    <message id="preview-leaves-board">
        <source>%1, from %2, would leave the board</source>
        <extracomment>As above, for a ship that would be refused: %2 is its first cell (&quot;Carrier, from E8, would leave the board&quot;).</extracomment>
        <translation>%1, desde %2, se saldría del tablero</translation>
    </message>
    <message id="cell-odds">
        <source>odds %1 %</source>
        <extracomment>What a screen reader adds to a cell of the computer&apos;s board with Show Odds on: the chance, in whole percent, that a ship covers it (&quot;odds 23 %&quot;).</extracomment>
        <translation>probabilidad %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Place your fleet on your board, the upper-left one: Carrier (5 cells), Vorlane (4), Submarine (3), Destroyer (3) and Patrol Boat (2), in this order. Each ship takes two clicks: the cell where it begins, then a cell beside it that gives its direction. A ship that would leave the board or cross another ship is refused; place it again.</source>
        <translation>Coloca tu flota en tu tablero, el de arriba a la izquierda: portaaviones (5 casillas), Vorlane (4), submarino (3), destructor (3) y patrullero (2), en este orden. Cada barco se coloca con dos clics: primero la casilla donde empieza y luego una casilla contigua que marca su dirección. Un barco que se saldría del tablero o se cruzaría con otro no se acepta; vuelve a colocarlo.</translation>
    </message>
    <message>
        <source>Then the computer places its fleet and the battle begins. Fire by clicking a cell of the computer&apos;s board, the lower-right one: one shot a turn, hit or miss, and the computer fires back at your board. Sink all five ships before the computer sinks yours.</source>
        <translation>Después el ordenador coloca su flota y empieza la batalla. Dispara haciendo clic en una casilla del tablero del ordenador, el de abajo a la derecha: un disparo por turno, tocado o agua, y el ordenador responde disparando a tu tablero. Hunde sus cinco barcos antes de que el ordenador hunda los tuyos.</translation>
    </message>
    <message>
        <source>The computer&apos;s level can be changed at any time. Very Easy fires at random; Easy also fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a checkerboard in between; Very Hard counts the ways the ships still afloat can lie; Experimental hunts with weighted ship shapes, smallest ships first.</source>
        <translation>El nivel del ordenador se puede cambiar en cualquier momento. «Muy fácil» dispara al azar; «Fácil» dispara también alrededor de sus impactos; «Normal» y «Difícil» siguen la línea de sus impactos y, mientras no tienen ninguna, «Difícil» dispara a casillas alternas; «Muy difícil» cuenta de cuántas maneras pueden estar aún los barcos que siguen a flote; «Experimental» pondera las posiciones posibles de los barcos y caza primero los más pequeños.</translation>
    </message>
    <message>
        <source>The light-green ring on your board marks the cell the computer fired at last.</source>
        <translation>El anillo verde claro de tu tablero marca la última casilla a la que ha disparado el ordenador.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>A naval grid game: your fleet against the computer&apos;s.</source>
        <translation>Un juego naval sobre cuadrícula: tu flota contra la del ordenador.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Licencia: GNU General Public License, versión 3 o cualquier versión posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>Acerca de Vorlane</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are its own, drawn and synthesized by a program that comes with its source code.</source>
        <translation>Las imágenes y los sonidos son propios del juego: los dibuja y sintetiza un programa que acompaña a su código fuente.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>go to your board, the computer&apos;s board, the level buttons and the move log</source>
        <translation>ir a tu tablero, al del ordenador, a los botones de nivel y a la lista de jugadas</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>flechas</translation>
    </message>
    <message>
        <source>move the framed cell of the board</source>
        <translation>mover el marco por las casillas del tablero</translation>
    </message>
    <message>
        <source>go to the first or last cell of the row; with Ctrl, of the board</source>
        <translation>ir a la primera o la última casilla de la fila; con Ctrl, del tablero</translation>
    </message>
    <message>
        <source>what a click on the framed cell does: an anchor or a direction while placing, a shot at the computer&apos;s board</source>
        <translation>lo mismo que un clic en la casilla enmarcada: al colocar, la casilla inicial de un barco o su dirección; en la batalla, un disparo al tablero del ordenador</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>with the underlined letter of a menu: opens that menu</source>
        <translation>con la letra subrayada de un menú: abre ese menú</translation>
    </message>
    <message>
        <source>take back the anchor of the ship you are placing</source>
        <translation>quitar la casilla inicial del barco que estás colocando</translation>
    </message>
    <message>
        <source>Place My Fleet (the ships you have not placed yet, at random)</source>
        <translation>Colocar mi flota (reparte al azar los barcos que aún no has colocado)</translation>
    </message>
    <message>
        <source>Show Odds (the chance of a ship in each cell of the computer&apos;s board)</source>
        <translation>Mostrar probabilidades (la probabilidad de que haya un barco en cada casilla del tablero del ordenador)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>&quot;%1&quot; not found</source>
        <translation>«%1» no encontrado</translation>
    </message>
    <message>
        <source>Cannot find the pictures: %1.</source>
        <translation>No se encuentran las imágenes: %1.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The picture is cut short</source>
        <translation>La imagen está incompleta</translation>
    </message>
    <message>
        <source>The picture is damaged (%1)</source>
        <translation>La imagen está dañada (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede cargar la imagen «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Clean Print</source>
        <translation>&amp;Limpiar pantalla</translation>
    </message>
    <message>
        <source>&amp;Print Grid</source>
        <translation>&amp;Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Vorlane</source>
        <translation>&amp;Acerca de Vorlane</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>Opciones rápidas</translation>
    </message>
    <message>
        <source>Vorlane AI</source>
        <translation>IA de Vorlane</translation>
    </message>
    <message>
        <source>Place My &amp;Fleet</source>
        <translation>Colocar mi &amp;flota</translation>
    </message>
    <message>
        <source>Show &amp;Odds</source>
        <translation>Mostrar &amp;probabilidades</translation>
    </message>
</context>
</TS>
