<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="turn-player1">
        <source>Player 1&apos;s Turn</source>
        <extracomment>The turn line: the human&apos;s turn.</extracomment>
        <translation>Spieler 1 ist am Zug</translation>
    </message>
    <message id="turn-computer">
        <source>AI&apos;s Turn</source>
        <extracomment>The turn line: the computer&apos;s turn.</extracomment>
        <translation>Die KI ist am Zug</translation>
    </message>
    <message id="game-over-p1-wins">
        <source>Game Over!  P1 Wins!</source>
        <extracomment>The turn line at the end: the human won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Spielende!  P1 gewinnt!</translation>
    </message>
    <message id="game-over-p2-wins">
        <source>Game Over!  P2 Wins!</source>
        <extracomment>The turn line at the end: the computer won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Spielende!  P2 gewinnt!</translation>
    </message>
    <message id="place-aircraft-carrier">
        <source>Place Your &apos;Aircraft Carrier&apos;.</source>
        <extracomment>The prompt at the start of a game: place the ship of 5 cells.</extracomment>
        <translation>Setze deinen Flugzeugträger.</translation>
    </message>
    <message id="place-carrier">
        <source>Place Your &apos;Carrier&apos;.</source>
        <extracomment>The prompt: place the ship of 5 cells.</extracomment>
        <translation>Setze deinen Flugzeugträger.</translation>
    </message>
    <message id="place-vorlane">
        <source>Place Your &apos;Vorlane&apos;.</source>
        <extracomment>The prompt: place the ship of 4 cells.</extracomment>
        <translation>Setze deine Vorlane.</translation>
    </message>
    <message id="place-submarine">
        <source>Place Your &apos;Submarine&apos;.</source>
        <translation>Setze dein U-Boot.</translation>
    </message>
    <message id="place-destroyer">
        <source>Place Your &apos;Destroyer&apos;.</source>
        <translation>Setze deinen Zerstörer.</translation>
    </message>
    <message id="place-patrol-boat">
        <source>Place Your &apos;Patrol Boat&apos;.</source>
        <translation>Setze dein Patrouillenboot.</translation>
    </message>
    <message id="pick-direction">
        <source>Pick The &apos;Direction&apos;.</source>
        <extracomment>After the first click of a ship: the second click gives its direction.</extracomment>
        <translation>Wähle die Richtung.</translation>
    </message>
    <message id="refused-cell-taken">
        <source>Error.</source>
        <extracomment>A ship refused: it would cross another ship, or the cell is taken.</extracomment>
        <translation>Fehler.</translation>
    </message>
    <message id="refused-off-board">
        <source>I Can&apos;t Let You Do That Sir.</source>
        <extracomment>A ship refused: it would leave the board.</extracomment>
        <translation>Das kann ich nicht zulassen, Sir.</translation>
    </message>
    <message id="vorlane-collided">
        <source>You can&apos;t place your Vorlane because it is collided with another ship.</source>
        <translation>Du kannst deine Vorlane nicht setzen, weil sie mit einem anderen Schiff kollidiert.</translation>
    </message>
    <message id="battle">
        <source>Battle!</source>
        <extracomment>The prompt when the battle opens.</extracomment>
        <translation>Auf in die Schlacht!</translation>
    </message>
    <message id="carrier-down">
        <source>%1 &apos;Carrier&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: Flugzeugträger versenkt!</translation>
    </message>
    <message id="vorlane-down">
        <source>%1 &apos;Vorlane&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: Vorlane versenkt!</translation>
    </message>
    <message id="submarine-down">
        <source>%1 &apos;Submarine&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: U-Boot versenkt!</translation>
    </message>
    <message id="destroyer-down">
        <source>%1 &apos;Destroyer&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: Zerstörer versenkt!</translation>
    </message>
    <message id="patrol-boat-down">
        <source>%1 &apos;Patrol Boat&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: Patrouillenboot versenkt!</translation>
    </message>
    <message id="ship-carrier">
        <source>Carrier</source>
        <extracomment>The ship of 5 cells.</extracomment>
        <translation>Flugzeugträger</translation>
    </message>
    <message id="ship-vorlane">
        <source>Vorlane</source>
        <extracomment>The ship class of 4 cells (the game is named after it).</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message id="ship-submarine">
        <source>Submarine</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>U-Boot</translation>
    </message>
    <message id="ship-destroyer">
        <source>Destroyer</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Zerstörer</translation>
    </message>
    <message id="ship-patrol-boat">
        <source>Patrol Boat</source>
        <extracomment>The ship of 2 cells.</extracomment>
        <translation>Patrouillenboot</translation>
    </message>
    <message id="level-very-easy">
        <source>Very Easy</source>
        <extracomment>The computer&apos;s level 1 of 6.</extracomment>
        <translation>Sehr leicht</translation>
    </message>
    <message id="level-easy">
        <source>Easy</source>
        <extracomment>The computer&apos;s level 2 of 6.</extracomment>
        <translation>Leicht</translation>
    </message>
    <message id="level-normal">
        <source>Normal</source>
        <extracomment>The computer&apos;s level 3 of 6.</extracomment>
        <translation>Normal</translation>
    </message>
    <message id="level-hard">
        <source>Hard</source>
        <extracomment>The computer&apos;s level 4 of 6.</extracomment>
        <translation>Schwer</translation>
    </message>
    <message id="level-very-hard">
        <source>Very Hard</source>
        <extracomment>The computer&apos;s level 5 of 6.</extracomment>
        <translation>Sehr schwer</translation>
    </message>
    <message id="level-experimental">
        <source>Experimental</source>
        <extracomment>The computer&apos;s level 6 of 6.</extracomment>
        <translation>Experimentell</translation>
    </message>
    <message id="computer-header">
        <source>P2 (%1)</source>
        <extracomment>The header of the computer&apos;s board with its level, &quot;P2 (Normal)&quot;.</extracomment>
        <translation>P2 (%1)</translation>
    </message>
    <message id="wins">
        <source>Wins: %1</source>
        <translation>Siege: %1</translation>
    </message>
    <message id="losses">
        <source>Losses: %1</source>
        <translation>Niederlagen: %1</translation>
    </message>
    <message id="moves-made">
        <source>Moves Made: %1</source>
        <extracomment>The shots fired at a board so far.</extracomment>
        <translation>Gespielte Züge: %1</translation>
    </message>
    <message id="move-log-heading">
        <source>Moves</source>
        <extracomment>The heading of the move log.</extracomment>
        <translation>Züge</translation>
    </message>
    <message id="move-log-empty">
        <source>: None :</source>
        <extracomment>The move log&apos;s only line before the first game&apos;s first shot.</extracomment>
        <translation>: Keine :</translation>
    </message>
    <message id="level-incorrect">
        <source>AI Difficulty Incorrect.</source>
        <translation>Ungültige KI-Stufe.</translation>
    </message>
    <message id="your-board">
        <source>Your board</source>
        <extracomment>What a screen reader says of a board and its cells: &quot;Your board, E6, Carrier, hit&quot;.</extracomment>
        <translation>Dein Spielfeld</translation>
    </message>
    <message id="computers-board">
        <source>Computer&apos;s board</source>
        <translation>Spielfeld des Computers</translation>
    </message>
    <message id="cell-water">
        <source>water</source>
        <extracomment>A cell of water not fired at.</extracomment>
        <translation>Meer</translation>
    </message>
    <message id="cell-anchor">
        <source>anchor</source>
        <extracomment>The first cell of a ship being placed, waiting for its direction.</extracomment>
        <translation>Startfeld</translation>
    </message>
    <message id="cell-hit">
        <source>hit</source>
        <extracomment>A hit on a ship the window does not show (the computer&apos;s).</extracomment>
        <translation>Treffer</translation>
    </message>
    <message id="cell-miss">
        <source>miss</source>
        <translation>Wasser</translation>
    </message>
    <message id="carrier-hit">
        <source>Carrier, hit</source>
        <translation>Flugzeugträger, getroffen</translation>
    </message>
    <message id="vorlane-hit">
        <source>Vorlane, hit</source>
        <translation>Vorlane, getroffen</translation>
    </message>
    <message id="submarine-hit">
        <source>Submarine, hit</source>
        <translation>U-Boot, getroffen</translation>
    </message>
    <message id="destroyer-hit">
        <source>Destroyer, hit</source>
        <translation>Zerstörer, getroffen</translation>
    </message>
    <message id="patrol-boat-hit">
        <source>Patrol Boat, hit</source>
        <translation>Patrouillenboot, getroffen</translation>
    </message>
    <message id="carrier-sunk">
        <source>Carrier, sunk</source>
        <translation>Flugzeugträger, versenkt</translation>
    </message>
    <message id="vorlane-sunk">
        <source>Vorlane, sunk</source>
        <translation>Vorlane, versenkt</translation>
    </message>
    <message id="submarine-sunk">
        <source>Submarine, sunk</source>
        <translation>U-Boot, versenkt</translation>
    </message>
    <message id="destroyer-sunk">
        <source>Destroyer, sunk</source>
        <translation>Zerstörer, versenkt</translation>
    </message>
    <message id="patrol-boat-sunk">
        <source>Patrol Boat, sunk</source>
        <translation>Patrouillenboot, versenkt</translation>
    </message>
    <message id="preview-fits">
        <source>%1, %2 to %3, fits</source>
        <extracomment>What a screen reader adds to a cell while placing, for the ship a click there would place: %1 the ship, %2 and %3 its first and last cell (&quot;Carrier, E6 to E10, fits&quot;).</extracomment>
        <translation>%1, %2 bis %3, passt</translation>
    </message>
    <message id="preview-crosses">
        <source>%1, %2 to %3, would cross the %4</source>
        <extracomment>As above, for a ship that would be refused: %4 is the ship already placed that it would cross (&quot;Carrier, E6 to E10, would cross the Submarine&quot;).</extracomment>
        <translation>%1, %2 bis %3, %4 im Weg</translation>
    </message>
    <message id="preview-leaves-board">
        <source>%1, from %2, would leave the board</source>
        <extracomment>As above, for a ship that would be refused: %2 is its first cell (&quot;Carrier, from E8, would leave the board&quot;).</extracomment>
        <translation>%1, ab %2, würde über das Spielfeld hinausragen</translation>
    </message>
    <message id="cell-odds">
        <source>odds %1 %</source>
        <extracomment>What a screen reader adds to a cell of the computer&apos;s board with Show Odds on: the chance, in whole percent, that a ship covers it (&quot;odds 23 %&quot;).</extracomment>
        <translation>Chance %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Place your fleet on your board, the upper-left one: Carrier (5 cells), Vorlane (4), Submarine (3), Destroyer (3) and Patrol Boat (2), in this order. Each ship takes two clicks: the cell where it begins, then a cell beside it that gives its direction. A ship that would leave the board or cross another ship is refused; place it again.</source>
        <translation>Setze deine Flotte auf dein Spielfeld oben links: Flugzeugträger (5 Felder), Vorlane (4), U-Boot (3), Zerstörer (3) und Patrouillenboot (2), in dieser Reihenfolge. Jedes Schiff braucht zwei Klicks: zuerst das Feld, auf dem es beginnt, dann ein Nachbarfeld, das seine Richtung angibt. Ein Schiff, das über den Rand ragen oder ein anderes Schiff kreuzen würde, wird abgelehnt; setze es dann noch einmal.</translation>
    </message>
    <message>
        <source>Then the computer places its fleet and the battle begins. Fire by clicking a cell of the computer&apos;s board, the lower-right one: one shot a turn, hit or miss, and the computer fires back at your board. Sink all five ships before the computer sinks yours.</source>
        <translation>Dann setzt der Computer seine Flotte, und die Schlacht beginnt. Schieße, indem du auf ein Feld im Spielfeld des Computers unten rechts klickst: ein Schuss pro Zug, Treffer oder Wasser, und der Computer schießt zurück auf dein Spielfeld. Versenke alle fünf Schiffe, bevor der Computer deine versenkt.</translation>
    </message>
    <message>
        <source>The computer&apos;s level can be changed at any time. Very Easy fires at random; Easy also fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a checkerboard in between; Very Hard counts the ways the ships still afloat can lie; Experimental hunts with weighted ship shapes, smallest ships first.</source>
        <translation>Die Stufe des Computers lässt sich jederzeit ändern. „Sehr leicht“ schießt zufällig; „Leicht“ schießt außerdem rund um seine Treffer; „Normal“ und „Schwer“ verfolgen Trefferreihen, und „Schwer“ sucht zwischendurch im Schachbrettmuster; „Sehr schwer“ zählt, auf wie viele Arten die übrigen Schiffe noch liegen können; „Experimentell“ gewichtet die möglichen Lagen der Schiffe und jagt die kleinsten zuerst.</translation>
    </message>
    <message>
        <source>The light-green ring on your board marks the cell the computer fired at last.</source>
        <translation>Der hellgrüne Ring auf deinem Spielfeld markiert das Feld, auf das der Computer zuletzt geschossen hat.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>A naval grid game: your fleet against the computer&apos;s.</source>
        <translation>Ein Seeschlachtspiel: deine Flotte gegen die des Computers.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>Über Vorlane</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are its own, drawn and synthesized by a program that comes with its source code.</source>
        <translation>Die Bilder und Klänge sind eigens für das Spiel gemacht: Ein Programm, das seinem Quellcode beiliegt, zeichnet und erzeugt sie.</translation>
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
        <translation>zu deinem Spielfeld, dem Spielfeld des Computers, den Schaltflächen der Stufen und dem Zugprotokoll wechseln</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the framed cell of the board</source>
        <translation>den Rahmen auf dem Spielfeld von Feld zu Feld bewegen</translation>
    </message>
    <message>
        <source>go to the first or last cell of the row; with Ctrl, of the board</source>
        <translation>zum ersten oder letzten Feld der Zeile, mit Strg des ganzen Spielfelds</translation>
    </message>
    <message>
        <source>what a click on the framed cell does: an anchor or a direction while placing, a shot at the computer&apos;s board</source>
        <translation>wie ein Klick auf das umrahmte Feld: beim Setzen das Startfeld oder die Richtung eines Schiffs, in der Schlacht ein Schuss auf das Spielfeld des Computers</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>with the underlined letter of a menu: opens that menu</source>
        <translation>mit dem unterstrichenen Buchstaben eines Menüs: öffnet dieses Menü</translation>
    </message>
    <message>
        <source>take back the anchor of the ship you are placing</source>
        <translation>das Startfeld des Schiffs, das du gerade setzt, zurücknehmen</translation>
    </message>
    <message>
        <source>Place My Fleet (the ships you have not placed yet, at random)</source>
        <translation>Meine Flotte setzen (verteilt die Schiffe, die du noch nicht gesetzt hast, zufällig)</translation>
    </message>
    <message>
        <source>Show Odds (the chance of a ship in each cell of the computer&apos;s board)</source>
        <translation>Chancen zeigen (wie wahrscheinlich auf jedem Feld im Spielfeld des Computers ein Schiff liegt)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>&quot;%1&quot; not found</source>
        <translation>„%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot find the pictures: %1.</source>
        <translation>Die Bilder wurden nicht gefunden: %1.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The picture is cut short</source>
        <translation>Das Bild ist unvollständig</translation>
    </message>
    <message>
        <source>The picture is damaged (%1)</source>
        <translation>Das Bild ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Clean Print</source>
        <translation>Anzeige &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Print Grid</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Vorlane</source>
        <translation>Ü&amp;ber Vorlane</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>Schnelleinstellungen</translation>
    </message>
    <message>
        <source>Vorlane AI</source>
        <translation>Vorlane-KI</translation>
    </message>
    <message>
        <source>Place My &amp;Fleet</source>
        <translation>Meine &amp;Flotte setzen</translation>
    </message>
    <message>
        <source>Show &amp;Odds</source>
        <translation>&amp;Chancen zeigen</translation>
    </message>
</context>
</TS>
