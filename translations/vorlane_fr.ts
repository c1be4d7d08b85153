<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="turn-player1">
        <source>Player 1&apos;s Turn</source>
        <extracomment>The turn line: the human&apos;s turn.</extracomment>
        <translation>Au tour du joueur 1</translation>
    </message>
    <message id="turn-computer">
        <source>AI&apos;s Turn</source>
        <extracomment>The turn line: the computer&apos;s turn.</extracomment>
        <translation>Au tour de l’IA</translation>
    </message>
    <message id="game-over-p1-wins">
        <source>Game Over!  P1 Wins!</source>
        <extracomment>The turn line at the end: the human won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Partie terminée&#xa0;!  P1 gagne&#xa0;!</translation>
    </message>
    <message id="game-over-p2-wins">
        <source>Game Over!  P2 Wins!</source>
        <extracomment>The turn line at the end: the computer won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Partie terminée&#xa0;!  P2 gagne&#xa0;!</translation>
    </message>
    <message id="place-aircraft-carrier">
        <source>Place Your &apos;Aircraft Carrier&apos;.</source>
        <extracomment>The prompt at the start of a game: place the ship of 5 cells.</extracomment>
        <translation>Placez votre porte-avions.</translation>
    </message>
    <message id="place-carrier">
        <source>Place Your &apos;Carrier&apos;.</source>
        <extracomment>The prompt: place the ship of 5 cells.</extracomment>
        <translation>Placez votre porte-avions.</translation>
    </message>
    <message id="place-vorlane">
        <source>Place Your &apos;Vorlane&apos;.</source>
        <extracomment>The prompt: place the ship of 4 cells.</extracomment>
        <translation>Placez votre Vorlane.</translation>
    </message>
    <message id="place-submarine">
        <source>Place Your &apos;Submarine&apos;.</source>
        <translation>Placez votre sous-marin.</translation>
    </message>
    <message id="place-destroyer">
        <source>Place Your &apos;Destroyer&apos;.</source>
        <translation>Placez votre contre-torpilleur.</translation>
    </message>
    <message id="place-patrol-boat">
        <source>Place Your &apos;Patrol Boat&apos;.</source>
        <translation>Placez votre patrouilleur.</translation>
    </message>
    <message id="pick-direction">
        <source>Pick The &apos;Direction&apos;.</source>
        <extracomment>After the first click of a ship: the second click gives its direction.</extracomment>
        <translation>Choisissez la direction.</translation>
    </message>
    <message id="refused-cell-taken">
        <source>Error.</source>
        <extracomment>A ship refused: it would cross another ship, or the cell is taken.</extracomment>
        <translation>Erreur.</translation>
    </message>
    <message id="refused-off-board">
        <source>I Can&apos;t Let You Do That Sir.</source>
        <extracomment>A ship refused: it would leave the board.</extracomment>
        <translation>Je ne peux pas vous laisser faire ça, commandant.</translation>
    </message>
    <message id="vorlane-collided">
        <source>You can&apos;t place your Vorlane because it is collided with another ship.</source>
        <translation>Vous ne pouvez pas placer votre Vorlane, car il heurte un autre navire.</translation>
    </message>
    <message id="battle">
        <source>Battle!</source>
        <extracomment>The prompt when the battle opens.</extracomment>
        <translation>Au combat&#xa0;!</translation>
    </message>
    <message id="carrier-down">
        <source>%1 &apos;Carrier&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1&#xa0;: porte-avions coulé&#xa0;!</translation>
    </message>
    <message id="vorlane-down">
        <source>%1 &apos;Vorlane&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1&#xa0;: Vorlane coulé&#xa0;!</translation>
    </message>
    <message id="submarine-down">
        <source>%1 &apos;Submarine&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1&#xa0;: sous-marin coulé&#xa0;!</translation>
    </message>
    <message id="destroyer-down">
        <source>%1 &apos;Destroyer&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1&#xa0;: contre-torpilleur coulé&#xa0;!</translation>
    </message>
    <message id="patrol-boat-down">
        <source>%1 &apos;Patrol Boat&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1&#xa0;: patrouilleur coulé&#xa0;!</translation>
    </message>
    <message id="ship-carrier">
        <source>Carrier</source>
        <extracomment>The ship of 5 cells.</extracomment>
        <translation>Porte-avions</translation>
    </message>
    <message id="ship-vorlane">
        <source>Vorlane</source>
        <extracomment>The ship class of 4 cells (the game is named after it).</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message id="ship-submarine">
        <source>Submarine</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Sous-marin</translation>
    </message>
    <message id="ship-destroyer">
        <source>Destroyer</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Contre-torpilleur</translation>
    </message>
    <message id="ship-patrol-boat">
        <source>Patrol Boat</source>
        <extracomment>The ship of 2 cells.</extracomment>
        <translation>Patrouilleur</translation>
    </message>
    <message id="level-very-easy">
        <source>Very Easy</source>
        <extracomment>The computer&apos;s level 1 of 6.</extracomment>
        <translation>Très facile</translation>
    </message>
    <message id="level-easy">
        <source>Easy</source>
        <extracomment>The computer&apos;s level 2 of 6.</extracomment>
        <translation>Facile</translation>
    </message>
    <message id="level-normal">
        <source>Normal</source>
        <extracomment>The computer&apos;s level 3 of 6.</extracomment>
        <translation>Normal</translation>
    </message>
    <message id="level-hard">
        <source>Hard</source>
        <extracomment>The computer&apos;s level 4 of 6.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message id="level-very-hard">
        <source>Very Hard</source>
        <extracomment>The computer&apos;s level 5 of 6.</extracomment>
        <translation>Très difficile</translation>
    </message>
    <message id="level-experimental">
        <source>Experimental</source>
        <extracomment>The computer&apos;s level 6 of 6.</extracomment>
        <translation>Expérimental</translation>
    </message>
    <message id="computer-header">
        <source>P2 (%1)</source>
        <extracomment>The header of the computer&apos;s board with its level, &quot;P2 (Normal)&quot;.</extracomment>
        <translation>P2 (%1)</translation>
    </message>
    <message id="wins">
        <source>Wins: %1</source>
        <translation>Victoires&#xa0;: %1</translation>
    </message>
    <message id="losses">
        <source>Losses: %1</source>
        <translation>Défaites&#xa0;: %1</translation>
    </message>
    <message id="moves-made">
        <source>Moves Made: %1</source>
        <extracomment>The shots fired at a board so far.</extracomment>
        <translation>Coups joués&#xa0;: %1</translation>
    </message>
    <message id="move-log-heading">
        <source>Moves</source>
        <extracomment>The heading of the move log.</extracomment>
        <translation>Coups</translation>
    </message>
    <message id="move-log-empty">
        <source>: None :</source>
        <extracomment>The move log&apos;s only line before the first game&apos;s first shot.</extracomment>
        <translation>: Aucun&#xa0;:</translation>
    </message>
    <message id="level-incorrect">
        <source>AI Difficulty Incorrect.</source>
        <translation>Niveau de l’IA incorrect.</translation>
    </message>
    <message id="your-board">
        <source>Your board</source>
        <extracomment>What a screen reader says of a board and its cells: &quot;Your board, E6, Carrier, hit&quot;.</extracomment>
        <translation>Votre grille</translation>
    </message>
    <message id="computers-board">
        <source>Computer&apos;s board</source>
        <translation>Grille de l’ordinateur</translation>
    </message>
    <message id="cell-water">
        <source>water</source>
        <extracomment>A cell of water not fired at.</extracomment>
        <translation>mer</translation>
    </message>
    <message id="cell-anchor">
        <source>anchor</source>
        <extracomment>The first cell of a ship being placed, waiting for its direction.</extracomment>
        <translation>case de départ</translation>
    </message>
    <message id="cell-hit">
        <source>hit</source>
        <extracomment>A hit on a ship the window does not show (the computer&apos;s).</extracomment>
        <translation>touché</translation>
    </message>
    <message id="cell-miss">
        <source>miss</source>
        <translation>à l’eau</translation>
    </message>
    <message id="carrier-hit">
        <source>Carrier, hit</source>
        <translation>Porte-avions, touché</translation>
    </message>
    <message id="vorlane-hit">
        <source>Vorlane, hit</source>
        <translation>Vorlane, touché</translation>
    </message>
    <message id="submarine-hit">
        <source>Submarine, hit</source>
        <translation>Sous-marin, touché</translation>
    </message>
    <message id="destroyer-hit">
        <source>Destroyer, hit</source>
        <translation>Contre-torpilleur, touché</translation>
    </message>
    <message id="patrol-boat-hit">
        <source>Patrol Boat, hit</source>
        <translation>Patrouilleur, touché</translation>
    </message>
    <message id="carrier-sunk">
        <source>Carrier, sunk</source>
        <translation>Porte-avions, coulé</translation>
    </message>
    <message id="vorlane-sunk">
        <source>Vorlane, sunk</source>
        <translation>Vorlane, coulé</translation>
    </message>
    <message id="submarine-sunk">
        <source>Submarine, sunk</source>
        <translation>Sous-marin, coulé</translation>
    </message>
    <message id="destroyer-sunk">
        <source>Destroyer, sunk</source>
        <translation>Contre-torpilleur, coulé</translation>
    </message>
    <message id="patrol-boat-sunk">
        <source>Patrol Boat, sunk</source>
        <translation>Patrouilleur, coulé</translation>
    </message>
    <message id="preview-fits">
        <source>%1, %2 to %3, fits</source>
        <extracomment>What a screen reader adds to a cell while placing, for the ship a click there would place: %1 the ship, %2 and %3 its first and last cell (&quot;Carrier, E6 to E10, fits&quot;).</extracomment>
        <translation>%1, %2 à %3, placement possible</translation>
    </message>
    <message id="preview-crosses">
        <source>%1, %2 to %3, would cross the %4</source>
        <extracomment>As above, for a ship that would be refused: %4 is the ship already placed that it would cross (&quot;Carrier, E6 to E10, would cross the Submarine&quot;).</extracomment>
        <translation>%1, %2 à %3, croiserait un autre navire&#xa0;: %4</translation>
    </message>
    <message id="preview-leaves-board">
        <source>%1, from %2, would leave the board</source>
        <extracomment>As above, for a ship that would be refused: %2 is its first cell (&quot;Carrier, from E8, would leave the board&quot;).</extracomment>
        <translation>%1, depuis %2, sortirait de la grille</translation>
    </message>
    <message id="cell-odds">
        <source>odds %1 %</source>
        <extracomment>What a screen reader adds to a cell of the computer&apos;s board with Show Odds on: the chance, in whole percent, that a ship covers it (&quot;odds 23 %&quot;).</extracomment>
        <translation>%1&#xa0;% de chances</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Place your fleet on your board, the upper-left one: Carrier (5 cells), Vorlane (4), Submarine (3), Destroyer (3) and Patrol Boat (2), in this order. Each ship takes two clicks: the cell where it begins, then a cell beside it that gives its direction. A ship that would leave the board or cross another ship is refused; place it again.</source>
        <translation>Placez votre flotte sur votre grille, en haut à gauche&#xa0;: porte-avions (5 cases), Vorlane (4), sous-marin (3), contre-torpilleur (3) et patrouilleur (2), dans cet ordre. Chaque navire se place en deux clics&#xa0;: d’abord la case où il commence, puis une case voisine qui donne sa direction. Un navire qui sortirait de la grille ou croiserait un autre navire est refusé&#xa0;; placez-le à nouveau.</translation>
    </message>
    <message>
        <source>Then the computer places its fleet and the battle begins. Fire by clicking a cell of the computer&apos;s board, the lower-right one: one shot a turn, hit or miss, and the computer fires back at your board. Sink all five ships before the computer sinks yours.</source>
        <translation>Puis l’ordinateur place sa flotte et la bataille commence. Tirez en cliquant sur une case de la grille de l’ordinateur, en bas à droite&#xa0;: un tir par tour, touché ou à l’eau, et l’ordinateur riposte sur votre grille. Coulez ses cinq navires avant que l’ordinateur ne coule les vôtres.</translation>
    </message>
    <message>
        <source>The computer&apos;s level can be changed at any time. Very Easy fires at random; Easy also fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a checkerboard in between; Very Hard counts the ways the ships still afloat can lie; Experimental hunts with weighted ship shapes, smallest ships first.</source>
        <translation>Le niveau de l’ordinateur peut être changé à tout moment. «&#xa0;Très facile&#xa0;» tire au hasard&#xa0;; «&#xa0;Facile&#xa0;» tire aussi autour des cases touchées&#xa0;; «&#xa0;Normal&#xa0;» et «&#xa0;Difficile&#xa0;» suivent les alignements de cases touchées et, le reste du temps, «&#xa0;Difficile&#xa0;» cherche en damier&#xa0;; «&#xa0;Très difficile&#xa0;» compte toutes les positions encore possibles des navires à flot&#xa0;; «&#xa0;Expérimental&#xa0;» pondère les positions possibles des navires et traque d’abord les plus petits.</translation>
    </message>
    <message>
        <source>The light-green ring on your board marks the cell the computer fired at last.</source>
        <translation>L’anneau vert clair sur votre grille marque la dernière case où l’ordinateur a tiré.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>A naval grid game: your fleet against the computer&apos;s.</source>
        <translation>Un jeu de combat naval sur grille&#xa0;: votre flotte contre celle de l’ordinateur.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Licence&#xa0;: GNU General Public License, version 3 ou toute version ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>À propos de Vorlane</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are its own, drawn and synthesized by a program that comes with its source code.</source>
        <translation>Les images et les sons sont propres au jeu&#xa0;: un programme fourni avec son code source les dessine et les synthétise.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>go to your board, the computer&apos;s board, the level buttons and the move log</source>
        <translation>aller à votre grille, à celle de l’ordinateur, aux boutons de niveau et à la liste des coups</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>touches fléchées</translation>
    </message>
    <message>
        <source>move the framed cell of the board</source>
        <translation>déplacer le cadre d’une case à l’autre de la grille</translation>
    </message>
    <message>
        <source>go to the first or last cell of the row; with Ctrl, of the board</source>
        <translation>aller à la première ou à la dernière case de la ligne&#xa0;; avec Ctrl, de la grille</translation>
    </message>
    <message>
        <source>what a click on the framed cell does: an anchor or a direction while placing, a shot at the computer&apos;s board</source>
        <translation>comme un clic sur la case encadrée&#xa0;: pendant le placement, la case de départ d’un navire ou sa direction&#xa0;; pendant la bataille, un tir sur la grille de l’ordinateur</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>with the underlined letter of a menu: opens that menu</source>
        <translation>avec la lettre soulignée d’un menu&#xa0;: ouvre ce menu</translation>
    </message>
    <message>
        <source>take back the anchor of the ship you are placing</source>
        <translation>annuler la case de départ du navire que vous placez</translation>
    </message>
    <message>
        <source>Place My Fleet (the ships you have not placed yet, at random)</source>
        <translation>Placer ma flotte (répartit au hasard les navires que vous n’avez pas encore placés)</translation>
    </message>
    <message>
        <source>Show Odds (the chance of a ship in each cell of the computer&apos;s board)</source>
        <translation>Afficher les chances (pour chaque case de la grille de l’ordinateur, les chances qu’un navire s’y trouve)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>&quot;%1&quot; not found</source>
        <translation>«&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>Cannot find the pictures: %1.</source>
        <translation>Impossible de trouver les images&#xa0;: %1.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The picture is cut short</source>
        <translation>L’image est tronquée</translation>
    </message>
    <message>
        <source>The picture is damaged (%1)</source>
        <translation>L’image est endommagée (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible de charger l’image «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Clean Print</source>
        <translation>&amp;Effacer l’affichage</translation>
    </message>
    <message>
        <source>&amp;Print Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Vorlane</source>
        <translation>À &amp;propos de Vorlane</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>Réglages rapides</translation>
    </message>
    <message>
        <source>Vorlane AI</source>
        <translation>IA de Vorlane</translation>
    </message>
    <message>
        <source>Place My &amp;Fleet</source>
        <translation>&amp;Placer ma flotte</translation>
    </message>
    <message>
        <source>Show &amp;Odds</source>
        <translation>Afficher les &amp;chances</translation>
    </message>
</context>
</TS>
