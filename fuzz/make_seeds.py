#!/usr/bin/env python3
"""Writes the event fuzzer's seed inputs into fuzz/seeds/ (committed).

Each seed is the fuzzer's input layout (fuzz/event_fuzzer.cpp): 8 bytes of
random seed, then (kind, operand) byte pairs. The seeds walk the paths that
random bytes reach slowly: a whole fleet placed, the computer's placement,
whole battles won by either side at every level, New Game and off-board
clicks and direct timer ticks in every phase, Place My Fleet and taking an
anchor back at every point of the placement.
"""
import os
import struct

(CLICK1, CLICK2, OFF_BOARD, NEW_GAME, LEVEL, TICK, WAIT, LONG_WAIT, MENU, SAME_DRAWS, PLACE_MY_FLEET,
 TAKE_BACK) = range(12)


def fleet():
    """The five ships along screen lines 0, 2, 4, 6, 8 from the left column."""
    events = []
    for line in range(0, 10, 2):
        events += [(CLICK1, 10 * line), (CLICK1, 10 * line + 1)]
    return events


def computer_places():
    return [(LONG_WAIT, 255)]


def battle(cells, level_every=0, first_level=1):
    """The human fires at `cells` of board 2; the computer answers each."""
    events = []
    level = first_level
    for n, cell in enumerate(cells):
        if level_every and n % level_every == 0:
            events.append((LEVEL, level - 1))
            level = level % 6 + 1
        # The first turn waits for the attack timer's first interval, 1 s.
        events += [(CLICK2, cell), (LONG_WAIT, 255 if n == 0 else 40)]
    return events


def every_phase_oddity():
    """Off-board clicks and ticks of every timer, enabled or not."""
    events = [(OFF_BOARD, k) for k in range(0, 42)]
    events += [(TICK, t) for t in range(5)]
    return events


def write(folder, name, seed, events):
    data = struct.pack("<Q", seed) + bytes(b for pair in events for b in pair)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")
    os.makedirs(folder, exist_ok=True)
    all_cells = list(range(100))
    # Whole games at each level, the human firing at every cell in order.
    # The random seeds of levels 1 and 2 were picked so that the human
    # wins; the stronger levels win theirs.
    game_seeds = {1: 1, 2: 18}
    for level in range(1, 7):
        events = [(LEVEL, level - 1)] + fleet() + computer_places() + battle(all_cells)
        events += [(MENU, 0), (MENU, 1), (NEW_GAME, 0)] + fleet() + computer_places()
        write(folder, f"game_level{level}", game_seeds.get(level, 1000 + level), events)
    # Levels changed every few shots.
    events = fleet() + computer_places() + battle(all_cells, level_every=7, first_level=2)
    write(folder, "game_changing_levels", 77, events)
    # New Game in every phase, with the oddities before each.
    events = every_phase_oddity() + [(NEW_GAME, 0)]
    events += fleet()[:3] + every_phase_oddity() + [(NEW_GAME, 0)]
    events += fleet() + [(WAIT, 5)] + every_phase_oddity() + [(NEW_GAME, 0)]
    events += fleet() + computer_places() + [(CLICK2, 0), (TICK, 1)] + every_phase_oddity()
    events += [(NEW_GAME, 0)] + fleet() + computer_places() + battle(all_cells, level_every=0)
    events += every_phase_oddity() + [(NEW_GAME, 0)]
    write(folder, "new_game_in_every_phase", 4242, events)
    # Every level's computer turn drawing one value over and over: void
    # shots until the turn bound ends the turn.
    events = fleet() + computer_places()
    for n, level in enumerate(range(1, 7)):
        events += [(LEVEL, level - 1), (SAME_DRAWS, 128), (CLICK2, 10 * n), (LONG_WAIT, 255)]
        events += [(SAME_DRAWS, 128), (CLICK2, 10 * n + 1), (LONG_WAIT, 255)]
    write(folder, "same_draws_every_level", 5, events)
    # Clicks on board 1 during the battle, void shots, the window closed.
    events = fleet() + computer_places() + [(CLICK2, 55), (CLICK2, 55), (CLICK1, 3), (WAIT, 2)]
    events += [(TICK, 1)] * 120 + [(WAIT, 255), (MENU, 3)]
    write(folder, "void_shots_then_close", 9, events)
    # Place My Fleet at every point of the placement (no ship, some ships,
    # an anchor set, an anchor taken back), at every level, with a battle
    # after each; and once with every draw the same, so that ship after
    # ship is refused.
    events = []
    for level in range(1, 7):
        events += [(LEVEL, level - 1), (TAKE_BACK, 0), (PLACE_MY_FLEET, 0)] + computer_places()
        events += [(CLICK2, 0), (LONG_WAIT, 255), (NEW_GAME, 0)]
        events += fleet()[:4] + [(PLACE_MY_FLEET, 0)] + computer_places() + [(NEW_GAME, 0)]
        events += fleet()[:5] + [(PLACE_MY_FLEET, 0), (PLACE_MY_FLEET, 0)] + computer_places()
        events += [(NEW_GAME, 0)] + fleet()[:3] + [(TAKE_BACK, 0), (TAKE_BACK, 0), (PLACE_MY_FLEET, 0)]
        events += [(TAKE_BACK, 0)] + computer_places() + [(NEW_GAME, 0)]
    events += [(SAME_DRAWS, 3), (CLICK1, 0), (CLICK1, 1), (PLACE_MY_FLEET, 0)] + computer_places()
    write(folder, "place_my_fleet_at_every_point", 23, events)


if __name__ == "__main__":
    main()
