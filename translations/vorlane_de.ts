<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GameText</name>
    <message>
        <source>Player 1&apos;s Turn</source>
        <translation>Spieler 1 ist am Zug</translation>
    </message>
    <message>
        <source>AI&apos;s Turn</source>
        <translation>Die KI ist am Zug</translation>
    </message>
    <message>
        <source>Game Over!  P1 Wins!</source>
        <extracomment>Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Spielende!  P1 gewinnt!</translation>
    </message>
    <message>
        <source>Game Over!  P2 Wins!</source>
        <extracomment>Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Spielende!  P2 gewinnt!</translation>
    </message>
    <message>
        <source>Place Your &apos;Aircraft Carrier&apos;.</source>
        <extracomment>The prompt at the start of a game.</extracomment>
        <translation>Setze deinen Flugzeugträger.</translation>
    </message>
    <message>
        <source>Place Your &apos;Carrier&apos;.</source>
        <translation>Setze deinen Flugzeugträger.</translation>
    </message>
    <message>
        <source>Place Your &apos;Vorlane&apos;.</source>
        <translation>Setze deine Vorlane.</translation>
    </message>
    <message>
        <source>Place Your &apos;Submarine&apos;.</source>
        <translation>Setze dein U-Boot.</translation>
    </message>
    <message>
        <source>Place Your &apos;Destroyer&apos;.</source>
        <translation>Setze deinen Zerstörer.</translation>
    </message>
    <message>
        <source>Place Your &apos;Patrol Boat&apos;.</source>
        <translation>Setze dein Patrouillenboot.</translation>
    </message>
    <message>
        <source>Pick The &apos;Direction&apos;.</source>
        <extracomment>After the first click of a ship: the second click gives its direction.</extracomment>
        <translation>Wähle die Richtung.</translation>
    </message>
    <message>
        <source>Error.</source>
        <extracomment>A ship refused: it would cross another ship, or the cell is taken.</extracomment>
        <translation>Fehler.</translation>
    </message>
    <message>
        <source>I Can&apos;t Let You Do That Sir.</source>
        <extracomment>A ship refused: it would leave the board.</extracomment>
        <translation>Das kann ich nicht zulassen, Sir.</translation>
    </message>
    <message>
        <source>You can&apos;t place your Vorlane because it is collided with another ship.</source>
        <translation>Du kannst deine Vorlane nicht setzen, weil sie mit einem anderen Schiff kollidiert.</translation>
    </message>
    <message>
        <source>Battle!</source>
        <translation>Auf in die Schlacht!</translation>
    </message>
    <message>
        <source>P1 &apos;Carrier&apos; is down!</source>
        <translation>P1: Flugzeugträger versenkt!</translation>
    </message>
    <message>
        <source>P2 &apos;Carrier&apos; is down!</source>
        <translation>P2: Flugzeugträger versenkt!</translation>
    </message>
    <message>
        <source>P1 &apos;Vorlane&apos; is down!</source>
        <translation>P1: Vorlane versenkt!</translation>
    </message>
    <message>
        <source>P2 &apos;Vorlane&apos; is down!</source>
        <translation>P2: Vorlane versenkt!</translation>
    </message>
    <message>
        <source>P1 &apos;Submarine&apos; is down!</source>
        <translation>P1: U-Boot versenkt!</translation>
    </message>
    <message>
        <source>P2 &apos;Submarine&apos; is down!</source>
        <translation>P2: U-Boot versenkt!</translation>
    </message>
    <message>
        <source>P1 &apos;Destroyer&apos; is down!</source>
        <translation>P1: Zerstörer versenkt!</translation>
    </message>
    <message>
        <source>P2 &apos;Destroyer&apos; is down!</source>
        <translation>P2: Zerstörer versenkt!</translation>
    </message>
    <message>
        <source>P1 &apos;Patrol Boat&apos; is down!</source>
        <translation>P1: Patrouillenboot versenkt!</translation>
    </message>
    <message>
        <source>P2 &apos;Patrol Boat&apos; is down!</source>
        <translation>P2: Patrouillenboot versenkt!</translation>
    </message>
    <message>
        <source>Carrier</source>
        <extracomment>The ship of 5 cells.</extracomment>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Vorlane</source>
        <extracomment>The ship class of 4 cells; Vorlane is also the game&apos;s name.</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Patrol Boat</source>
        <translation>Patrouillenboot</translation>
    </message>
    <message>
        <source>Very Easy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The heading of the move log.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>AI Difficulty Incorrect.</source>
        <translation>Ungültige KI-Stufe.</translation>
    </message>
    <message>
        <source>Your board</source>
        <translation>Dein Spielfeld</translation>
    </message>
    <message>
        <source>Computer&apos;s board</source>
        <translation>Spielfeld des Computers</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>A cell of water not fired at.</extracomment>
        <translation>Meer</translation>
    </message>
    <message>
        <source>anchor</source>
        <extracomment>The first cell of a ship being placed, waiting for its direction.</extracomment>
        <translation>Startfeld</translation>
    </message>
    <message>
        <source>hit</source>
        <extracomment>A hit on a ship the window does not show (the computer&apos;s).</extracomment>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Carrier, hit</source>
        <translation>Flugzeugträger, getroffen</translation>
    </message>
    <message>
        <source>Carrier, sunk</source>
        <translation>Flugzeugträger, versenkt</translation>
    </message>
    <message>
        <source>Vorlane, hit</source>
        <translation>Vorlane, getroffen</translation>
    </message>
    <message>
        <source>Vorlane, sunk</source>
        <translation>Vorlane, versenkt</translation>
    </message>
    <message>
        <source>Submarine, hit</source>
        <translation>U-Boot, getroffen</translation>
    </message>
    <message>
        <source>Submarine, sunk</source>
        <translation>U-Boot, versenkt</translation>
    </message>
    <message>
        <source>Destroyer, hit</source>
        <translation>Zerstörer, getroffen</translation>
    </message>
    <message>
        <source>Destroyer, sunk</source>
        <translation>Zerstörer, versenkt</translation>
    </message>
    <message>
        <source>Patrol Boat, hit</source>
        <translation>Patrouillenboot, getroffen</translation>
    </message>
    <message>
        <source>Patrol Boat, sunk</source>
        <translation>Patrouillenboot, versenkt</translation>
    </message>
    <message>
        <source>Wins: %1</source>
        <translation>Siege: %1</translation>
    </message>
    <message>
        <source>Losses: %1</source>
        <translation>Niederlagen: %1</translation>
    </message>
    <message>
        <source>Moves Made: %1</source>
        <extracomment>The shots fired at a board so far.</extracomment>
        <translation>Gespielte Züge: %1</translation>
    </message>
    <message>
        <source>P2 (%1)</source>
        <extracomment>The header of the computer&apos;s board with its level, &quot;P2 (Normal)&quot;.</extracomment>
        <translation>P2 (%1)</translation>
    </message>
    <message>
        <source>: None :</source>
        <extracomment>The move log&apos;s first line, before any shot: no moves yet. The colons and blanks around the word stay, as in the lines of the moves.</extracomment>
        <translation>: Keine :</translation>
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
</context>
</TS>
