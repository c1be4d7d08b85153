<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
Latin American Spanish (es_419), shown where the locale's region is in
Latin America or the United States: only the texts that read otherwise
than the Spanish of Spain in vorlane_es.ts ("computadora" for
"ordenador", the simple past for a past just done); every other text
comes from vorlane_es.ts. Its terms are in glossary/es.md. lupdate does
not update this file: a text changed in the sources is changed here by
hand (a test names any message here that vorlane_es.ts no longer has).
-->
<TS version="2.1" language="es_419">
<context>
    <name></name>
    <message id="computers-board">
        <source>Computer&apos;s board</source>
        <translation>Tablero de la computadora</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Then the computer places its fleet and the battle begins. Fire by clicking a cell of the computer&apos;s board, the lower-right one: one shot a turn, hit or miss, and the computer fires back at your board. Sink all five ships before the computer sinks yours.</source>
        <translation>Después la computadora coloca su flota y empieza la batalla. Dispara haciendo clic en una casilla del tablero de la computadora, el de abajo a la derecha: un disparo por turno, tocado o agua, y la computadora responde disparando a tu tablero. Hunde sus cinco barcos antes de que la computadora hunda los tuyos.</translation>
    </message>
    <message>
        <source>The computer&apos;s level can be changed at any time. Very Easy fires at random; Easy also fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a checkerboard in between; Very Hard counts the ways the ships still afloat can lie; Experimental hunts with weighted ship shapes, smallest ships first.</source>
        <translation>El nivel de la computadora se puede cambiar en cualquier momento. «Muy fácil» dispara al azar; «Fácil» dispara también alrededor de sus impactos; «Normal» y «Difícil» siguen la línea de sus impactos y, mientras no tienen ninguna, «Difícil» dispara a casillas alternas; «Muy difícil» cuenta de cuántas maneras pueden estar aún los barcos que siguen a flote; «Experimental» pondera las posiciones posibles de los barcos y caza primero los más pequeños.</translation>
    </message>
    <message>
        <source>The light-green ring on your board marks the cell the computer fired at last.</source>
        <translation>El anillo verde claro de tu tablero marca la última casilla a la que disparó la computadora.</translation>
    </message>
    <message>
        <source>A naval grid game: your fleet against the computer&apos;s.</source>
        <translation>Un juego naval sobre cuadrícula: tu flota contra la de la computadora.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>go to your board, the computer&apos;s board, the level buttons and the move log</source>
        <translation>ir a tu tablero, al de la computadora, a los botones de nivel y a la lista de jugadas</translation>
    </message>
    <message>
        <source>what a click on the framed cell does: an anchor or a direction while placing, a shot at the computer&apos;s board</source>
        <translation>lo mismo que un clic en la casilla enmarcada: al colocar, la casilla inicial de un barco o su dirección; en la batalla, un disparo al tablero de la computadora</translation>
    </message>
    <message>
        <source>Show Odds (the chance of a ship in each cell of the computer&apos;s board)</source>
        <translation>Mostrar probabilidades (la probabilidad de que haya un barco en cada casilla del tablero de la computadora)</translation>
    </message>
</context>
</TS>
