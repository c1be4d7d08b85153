<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="turn-player1">
        <source>Player 1&apos;s Turn</source>
        <extracomment>The turn line: the human&apos;s turn.</extracomment>
        <translation>Ход игрока 1</translation>
    </message>
    <message id="turn-computer">
        <source>AI&apos;s Turn</source>
        <extracomment>The turn line: the computer&apos;s turn.</extracomment>
        <translation>Ход ИИ</translation>
    </message>
    <message id="game-over-p1-wins">
        <source>Game Over!  P1 Wins!</source>
        <extracomment>The turn line at the end: the human won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Игра окончена!  Победа P1!</translation>
    </message>
    <message id="game-over-p2-wins">
        <source>Game Over!  P2 Wins!</source>
        <extracomment>The turn line at the end: the computer won. Two blanks after the first sentence, as in the English text.</extracomment>
        <translation>Игра окончена!  Победа P2!</translation>
    </message>
    <message id="place-aircraft-carrier">
        <source>Place Your &apos;Aircraft Carrier&apos;.</source>
        <extracomment>The prompt at the start of a game: place the ship of 5 cells.</extracomment>
        <translation>Разместите авианосец.</translation>
    </message>
    <message id="place-carrier">
        <source>Place Your &apos;Carrier&apos;.</source>
        <extracomment>The prompt: place the ship of 5 cells.</extracomment>
        <translation>Разместите авианосец.</translation>
    </message>
    <message id="place-vorlane">
        <source>Place Your &apos;Vorlane&apos;.</source>
        <extracomment>The prompt: place the ship of 4 cells.</extracomment>
        <translation>Разместите Ворлейн.</translation>
    </message>
    <message id="place-submarine">
        <source>Place Your &apos;Submarine&apos;.</source>
        <translation>Разместите подводную лодку.</translation>
    </message>
    <message id="place-destroyer">
        <source>Place Your &apos;Destroyer&apos;.</source>
        <translation>Разместите эсминец.</translation>
    </message>
    <message id="place-patrol-boat">
        <source>Place Your &apos;Patrol Boat&apos;.</source>
        <translation>Разместите патрульный катер.</translation>
    </message>
    <message id="pick-direction">
        <source>Pick The &apos;Direction&apos;.</source>
        <extracomment>After the first click of a ship: the second click gives its direction.</extracomment>
        <translation>Выберите направление.</translation>
    </message>
    <message id="refused-cell-taken">
        <source>Error.</source>
        <extracomment>A ship refused: it would cross another ship, or the cell is taken.</extracomment>
        <translation>Ошибка.</translation>
    </message>
    <message id="refused-off-board">
        <source>I Can&apos;t Let You Do That Sir.</source>
        <extracomment>A ship refused: it would leave the board.</extracomment>
        <translation>Я не могу этого допустить, сэр.</translation>
    </message>
    <message id="vorlane-collided">
        <source>You can&apos;t place your Vorlane because it is collided with another ship.</source>
        <translation>Вы не можете разместить свой Ворлейн: он сталкивается с другим кораблём.</translation>
    </message>
    <message id="battle">
        <source>Battle!</source>
        <extracomment>The prompt when the battle opens.</extracomment>
        <translation>В бой!</translation>
    </message>
    <message id="carrier-down">
        <source>%1 &apos;Carrier&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: авианосец потоплен!</translation>
    </message>
    <message id="vorlane-down">
        <source>%1 &apos;Vorlane&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: Ворлейн потоплен!</translation>
    </message>
    <message id="submarine-down">
        <source>%1 &apos;Submarine&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: подводная лодка потоплена!</translation>
    </message>
    <message id="destroyer-down">
        <source>%1 &apos;Destroyer&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: эсминец потоплен!</translation>
    </message>
    <message id="patrol-boat-down">
        <source>%1 &apos;Patrol Boat&apos; is down!</source>
        <extracomment>%1 is the side: P1 or P2.</extracomment>
        <translation>%1: патрульный катер потоплен!</translation>
    </message>
    <message id="ship-carrier">
        <source>Carrier</source>
        <extracomment>The ship of 5 cells.</extracomment>
        <translation>Авианосец</translation>
    </message>
    <message id="ship-vorlane">
        <source>Vorlane</source>
        <extracomment>The ship class of 4 cells (the game is named after it).</extracomment>
        <translation>Ворлейн</translation>
    </message>
    <message id="ship-submarine">
        <source>Submarine</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Подводная лодка</translation>
    </message>
    <message id="ship-destroyer">
        <source>Destroyer</source>
        <extracomment>A ship of 3 cells.</extracomment>
        <translation>Эсминец</translation>
    </message>
    <message id="ship-patrol-boat">
        <source>Patrol Boat</source>
        <extracomment>The ship of 2 cells.</extracomment>
        <translation>Патрульный катер</translation>
    </message>
    <message id="level-very-easy">
        <source>Very Easy</source>
        <extracomment>The computer&apos;s level 1 of 6.</extracomment>
        <translation>Очень лёгкий</translation>
    </message>
    <message id="level-easy">
        <source>Easy</source>
        <extracomment>The computer&apos;s level 2 of 6.</extracomment>
        <translation>Лёгкий</translation>
    </message>
    <message id="level-normal">
        <source>Normal</source>
        <extracomment>The computer&apos;s level 3 of 6.</extracomment>
        <translation>Обычный</translation>
    </message>
    <message id="level-hard">
        <source>Hard</source>
        <extracomment>The computer&apos;s level 4 of 6.</extracomment>
        <translation>Сложный</translation>
    </message>
    <message id="level-very-hard">
        <source>Very Hard</source>
        <extracomment>The computer&apos;s level 5 of 6.</extracomment>
        <translation>Сложнейший</translation>
    </message>
    <message id="level-experimental">
        <source>Experimental</source>
        <extracomment>The computer&apos;s level 6 of 6.</extracomment>
        <translation>Эксперимент</translation>
    </message>
    <message id="computer-header">
        <source>P2 (%1)</source>
        <extracomment>The header of the computer&apos;s board with its level, &quot;P2 (Normal)&quot;.</extracomment>
        <translation>P2 (%1)</translation>
    </message>
    <message id="wins">
        <source>Wins: %1</source>
        <translation>Победы: %1</translation>
    </message>
    <message id="losses">
        <source>Losses: %1</source>
        <translation>Поражения: %1</translation>
    </message>
    <message id="moves-made">
        <source>Moves Made: %1</source>
        <extracomment>The shots fired at a board so far.</extracomment>
        <translation>Сделано ходов: %1</translation>
    </message>
    <message id="move-log-heading">
        <source>Moves</source>
        <extracomment>The heading of the move log.</extracomment>
        <translation>Ходы</translation>
    </message>
    <message id="move-log-empty">
        <source>: None :</source>
        <extracomment>The move log&apos;s only line before the first game&apos;s first shot.</extracomment>
        <translation>: Нет :</translation>
    </message>
    <message id="level-incorrect">
        <source>AI Difficulty Incorrect.</source>
        <translation>Неверный уровень ИИ.</translation>
    </message>
    <message id="your-board">
        <source>Your board</source>
        <extracomment>What a screen reader says of a board and its cells: &quot;Your board, E6, Carrier, hit&quot;.</extracomment>
        <translation>Ваше поле</translation>
    </message>
    <message id="computers-board">
        <source>Computer&apos;s board</source>
        <translation>Поле компьютера</translation>
    </message>
    <message id="cell-water">
        <source>water</source>
        <extracomment>A cell of water not fired at.</extracomment>
        <translation>море</translation>
    </message>
    <message id="cell-anchor">
        <source>anchor</source>
        <extracomment>The first cell of a ship being placed, waiting for its direction.</extracomment>
        <translation>начальная клетка</translation>
    </message>
    <message id="cell-hit">
        <source>hit</source>
        <extracomment>A hit on a ship the window does not show (the computer&apos;s).</extracomment>
        <translation>попадание</translation>
    </message>
    <message id="cell-miss">
        <source>miss</source>
        <translation>мимо</translation>
    </message>
    <message id="carrier-hit">
        <source>Carrier, hit</source>
        <translation>Авианосец, подбит</translation>
    </message>
    <message id="vorlane-hit">
        <source>Vorlane, hit</source>
        <translation>Ворлейн, подбит</translation>
    </message>
    <message id="submarine-hit">
        <source>Submarine, hit</source>
        <translation>Подводная лодка, подбита</translation>
    </message>
    <message id="destroyer-hit">
        <source>Destroyer, hit</source>
        <translation>Эсминец, подбит</translation>
    </message>
    <message id="patrol-boat-hit">
        <source>Patrol Boat, hit</source>
        <translation>Патрульный катер, подбит</translation>
    </message>
    <message id="carrier-sunk">
        <source>Carrier, sunk</source>
        <translation>Авианосец, потоплен</translation>
    </message>
    <message id="vorlane-sunk">
        <source>Vorlane, sunk</source>
        <translation>Ворлейн, потоплен</translation>
    </message>
    <message id="submarine-sunk">
        <source>Submarine, sunk</source>
        <translation>Подводная лодка, потоплена</translation>
    </message>
    <message id="destroyer-sunk">
        <source>Destroyer, sunk</source>
        <translation>Эсминец, потоплен</translation>
    </message>
    <message id="patrol-boat-sunk">
        <source>Patrol Boat, sunk</source>
        <translation>Патрульный катер, потоплен</translation>
    </message>
    <message id="preview-fits">
        <source>%1, %2 to %3, fits</source>
        <extracomment>What a screen reader adds to a cell while placing, for the ship a click there would place: %1 the ship, %2 and %3 its first and last cell (&quot;Carrier, E6 to E10, fits&quot;).</extracomment>
        <translation>%1, с %2 по %3, помещается</translation>
    </message>
    <message id="preview-crosses">
        <source>%1, %2 to %3, would cross the %4</source>
        <extracomment>As above, for a ship that would be refused: %4 is the ship already placed that it would cross (&quot;Carrier, E6 to E10, would cross the Submarine&quot;).</extracomment>
        <translation>%1, с %2 по %3, мешает %4</translation>
    </message>
    <message id="preview-leaves-board">
        <source>%1, from %2, would leave the board</source>
        <extracomment>As above, for a ship that would be refused: %2 is its first cell (&quot;Carrier, from E8, would leave the board&quot;).</extracomment>
        <translation>%1, с %2, выйдет за край поля</translation>
    </message>
    <message id="cell-odds">
        <source>odds %1 %</source>
        <extracomment>What a screen reader adds to a cell of the computer&apos;s board with Show Odds on: the chance, in whole percent, that a ship covers it (&quot;odds 23 %&quot;).</extracomment>
        <translation>вероятность %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Place your fleet on your board, the upper-left one: Carrier (5 cells), Vorlane (4), Submarine (3), Destroyer (3) and Patrol Boat (2), in this order. Each ship takes two clicks: the cell where it begins, then a cell beside it that gives its direction. A ship that would leave the board or cross another ship is refused; place it again.</source>
        <translation>Расставьте флот на своём поле слева вверху: авианосец (5 клеток), Ворлейн (4), подводную лодку (3), эсминец (3) и патрульный катер (2) — именно в этом порядке. Каждый корабль ставится двумя щелчками: сначала клетка, с которой он начинается, затем соседняя клетка, задающая его направление. Корабль, который вышел бы за край поля или пересёк другой корабль, не ставится — поставьте его заново.</translation>
    </message>
    <message>
        <source>Then the computer places its fleet and the battle begins. Fire by clicking a cell of the computer&apos;s board, the lower-right one: one shot a turn, hit or miss, and the computer fires back at your board. Sink all five ships before the computer sinks yours.</source>
        <translation>Затем компьютер расставляет свой флот, и начинается бой. Стреляйте щелчком по клетке поля компьютера справа внизу: один выстрел за ход, попал или мимо, и компьютер отвечает выстрелом по вашему полю. Потопите все пять его кораблей раньше, чем компьютер потопит ваши.</translation>
    </message>
    <message>
        <source>The computer&apos;s level can be changed at any time. Very Easy fires at random; Easy also fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a checkerboard in between; Very Hard counts the ways the ships still afloat can lie; Experimental hunts with weighted ship shapes, smallest ships first.</source>
        <translation>Уровень компьютера можно сменить в любой момент. «Очень лёгкий» стреляет наугад; «Лёгкий» бьёт ещё и вокруг своих попаданий; «Обычный» и «Сложный» добивают корабли вдоль линии попаданий, а в остальное время «Сложный» ищет корабли в шахматном порядке; «Сложнейший» считает, сколькими способами ещё могут стоять уцелевшие корабли; «Эксперимент» взвешивает возможные положения кораблей и охотится сначала за самыми маленькими.</translation>
    </message>
    <message>
        <source>The light-green ring on your board marks the cell the computer fired at last.</source>
        <translation>Светло-зелёное кольцо на вашем поле отмечает клетку, по которой компьютер стрелял в последний раз.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>A naval grid game: your fleet against the computer&apos;s.</source>
        <translation>Морская игра на клетчатом поле: ваш флот против флота компьютера.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Лицензия: GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>About Vorlane</source>
        <translation>О программе Vorlane</translation>
    </message>
    <message>
        <source>The game&apos;s pictures and sounds are its own, drawn and synthesized by a program that comes with its source code.</source>
        <translation>Изображения и звуки созданы для этой игры: их рисует и синтезирует программа из её исходного кода.</translation>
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
        <translation>перейти к вашему полю, полю компьютера, кнопкам уровня и журналу ходов</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>стрелки</translation>
    </message>
    <message>
        <source>move the framed cell of the board</source>
        <translation>перемещать рамку по клеткам поля</translation>
    </message>
    <message>
        <source>go to the first or last cell of the row; with Ctrl, of the board</source>
        <translation>перейти к первой или последней клетке строки; с Ctrl — поля</translation>
    </message>
    <message>
        <source>what a click on the framed cell does: an anchor or a direction while placing, a shot at the computer&apos;s board</source>
        <translation>то же, что щелчок по клетке в рамке: при расстановке — начальная клетка корабля или его направление, в бою — выстрел по полю компьютера</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>with the underlined letter of a menu: opens that menu</source>
        <translation>с подчёркнутой буквой меню: открывает это меню</translation>
    </message>
    <message>
        <source>take back the anchor of the ship you are placing</source>
        <translation>отменить выбор начальной клетки корабля, который вы размещаете</translation>
    </message>
    <message>
        <source>Place My Fleet (the ships you have not placed yet, at random)</source>
        <translation>Расставить мой флот (ещё не размещённые корабли — случайным образом)</translation>
    </message>
    <message>
        <source>Show Odds (the chance of a ship in each cell of the computer&apos;s board)</source>
        <translation>Показывать вероятности (для каждой клетки поля компьютера — вероятность, что в ней стоит корабль)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>&quot;%1&quot; not found</source>
        <translation>«%1» не найден</translation>
    </message>
    <message>
        <source>Cannot find the pictures: %1.</source>
        <translation>Не удалось найти изображения: %1.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>The picture is cut short</source>
        <translation>Изображение обрезано</translation>
    </message>
    <message>
        <source>The picture is damaged (%1)</source>
        <translation>Изображение повреждено (%1)</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2.</source>
        <translation>Не удалось загрузить изображение «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Clean Print</source>
        <translation>&amp;Очистить вывод</translation>
    </message>
    <message>
        <source>&amp;Print Grid</source>
        <translation>Вывести се&amp;тку</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About Vorlane</source>
        <translation>&amp;О программе Vorlane</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>Быстрые настройки</translation>
    </message>
    <message>
        <source>Vorlane AI</source>
        <translation>Уровень ИИ</translation>
    </message>
    <message>
        <source>Place My &amp;Fleet</source>
        <translation>&amp;Расставить мой флот</translation>
    </message>
    <message>
        <source>Show &amp;Odds</source>
        <translation>&amp;Показывать вероятности</translation>
    </message>
</context>
</TS>
