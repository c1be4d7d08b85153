#!/usr/bin/python3
"""The game as a screen reader meets it, over the real accessibility bus.

Run by scripts/run_on_accessibility_bus.sh (a private session bus with
at-spi2-core's accessibility bus, a private Xvfb): it starts the program,
walks its accessibility tree as a screen reader does, plays with the
keyboard (xdotool, through the X server) and reads what the screen reader
would be told: the focus moving from cell to cell, the turn line, the cells
and the move log changing after a shot.

Usage: accessibility_bus_test.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

PROGRAM = None

# Guards against a hang only, far beyond any normal wait.
HANG_GUARD_SECONDS = 60


def pump_until(done, what):
    """Lets events arrive until done() holds."""
    deadline = time.monotonic() + HANG_GUARD_SECONDS
    context = GLib.MainContext.default()
    while not done():
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        while context.iteration(False):
            pass
        time.sleep(0.01)


def walk(accessible):
    """Every object under `accessible`, depth first, as a flat review reads."""
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from walk(child)


class Events:
    """The events a screen reader listens to, as they arrive."""

    KINDS = ("focus:", "object:property-change:accessible-name", "object:text-changed:insert")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            name = event.source.name
            path = event.source.path
        except Exception:  # the object went away meanwhile
            name, path = None, None
        self.seen.append((event.type, path, name, event.any_data))

    def of(self, kind, path=None):
        return [e for e in self.seen if e[0].startswith(kind) and (path is None or e[1] == path)]


class ScreenReaderView(unittest.TestCase):
    def setUp(self):
        # pyatspi calls parts of libatspi that are marked deprecated.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.program = subprocess.Popen([PROGRAM], env=env)
        self.addCleanup(self.stop_program)
        self.app = None
        pump_until(self.find_app, "the program on the accessibility bus")
        frames = [f for f in self.app if f is not None and f.getRole() == pyatspi.ROLE_FRAME]
        self.assertEqual([f.name for f in frames], ["Vorlane"])
        self.frame = frames[0]
        pump_until(lambda: self.cell(0, "A10") is not None, "the window's cells")
        # The keyboard goes to the window (there is no window manager to
        # give it the focus).
        window = subprocess.check_output(
            ["xdotool", "search", "--sync", "--pid", str(self.program.pid), "--name", "^Vorlane$"],
            text=True).split()[0]
        subprocess.check_call(["xdotool", "windowfocus", "--sync", window])
        pump_until(lambda: self.focused() is not None, "the window's focus")

    def stop_program(self):
        if self.program.poll() is None:
            self.program.terminate()
        self.program.wait(timeout=HANG_GUARD_SECONDS)

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.pid:
                self.app = app
        return self.app is not None

    def objects(self):
        return list(walk(self.frame))

    def cell(self, board, name):
        """The cell of board 0 (yours) or 1 (the computer's) named `name`."""
        prefix = ("Your board, " if board == 0 else "Computer's board, ") + name + ", "
        for o in self.objects():
            if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.description.startswith(prefix):
                return o
        return None

    def label(self, text):
        for o in self.objects():
            if o.getRole() == pyatspi.ROLE_LABEL and o.name == text:
                return o
        return None

    def focused(self):
        for o in self.objects():
            if o.getState().contains(pyatspi.STATE_FOCUSED):
                return o
        return None

    def keys(self, *keys):
        """Keys typed on the keyboard, through the X server."""
        subprocess.check_call(["xdotool", "key", "--delay", "20"] + list(keys))

    def test_a_screen_reader_reads_the_boards_follows_the_keys_and_hears_a_shot(self):
        # The tree: every cell a named button with its board in the
        # description, the turn line and the prompt line as labels.
        objects = self.objects()
        buttons = [o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and o.description.endswith(", water")]
        self.assertEqual(len(buttons), 200)
        self.assertEqual(sum(o.description.startswith("Your board, ") for o in buttons), 100)
        self.assertEqual(sorted(o.name for o in objects if o.getRole() == pyatspi.ROLE_IMAGE and o.name),
                         ["Computer's board", "Your board"])
        a10 = self.cell(0, "A10")
        self.assertEqual(a10.name, "A10, water")
        self.assertEqual(a10.description, "Your board, A10, water")
        self.assertEqual(self.cell(1, "J1").name, "J1, water")
        action = a10.queryAction()
        self.assertIn("Press", [action.getName(i) for i in range(action.nActions)])
        turn = self.label("Player 1's Turn")
        self.assertIsNotNone(turn, "no turn line")
        self.assertIsNotNone(self.label("Place Your 'Aircraft Carrier'."), "no prompt line")
        self.assertEqual(self.focused().name, "A10, water")

        events = Events()
        self.addCleanup(events.close)

        # The arrow keys move the focus from cell to cell.
        self.keys("Right")
        pump_until(lambda: any(e[2] == "B10, water" for e in events.of("focus:")),
                   "the focus on B10")

        # The fleet, with the keyboard: five ships along the top five lines.
        # Framed next to its anchor, the first ship is read as it would lie.
        self.keys("space", "Right")
        pump_until(lambda: self.cell(0, "C10") is not None
                   and self.cell(0, "C10").description.endswith(", Carrier, B10 to F10, fits"),
                   "the framed cell's words for the ship it would place")
        self.keys("Return")
        for line in range(1, 5):
            self.keys("Down", "Home")
            self.keys("space", "Right", "Return")
        pump_until(lambda: self.label("Battle!") is not None, "the battle")
        # The focus went to the computer's board.
        pump_until(lambda: self.focused() is not None
                   and self.focused().description == "Computer's board, A10, water",
                   "the focus on the computer's board")

        # A shot: the cell, the turn line and the move log change, and the
        # screen reader is told.
        log_lines = lambda: [str(e[3]) for e in events.of("object:text-changed:insert")]
        self.keys("space")
        pump_until(lambda: any("'P2'" in line for line in log_lines()), "the computer's shot in the log")
        # Each new line of the log is told alone, as it comes.
        lines = [line.rstrip("\u2029\n") for line in log_lines()]
        self.assertEqual(len(lines), 2, lines)
        self.assertEqual(lines[0], ": 'P1' :: A10 :: :")
        fired = self.cell(1, "A10")
        self.assertIn(fired.name, ("A10, miss", "A10, hit"))
        # The program tells the log's line before the cells' new names: wait
        # for the names rather than expect them with the log.
        pump_until(lambda: any(e[2] in ("A10, miss", "A10, hit") for e in
                               events.of("object:property-change:accessible-name", fired.path)),
                   "the fired cell's new name")
        # The turn line went to the computer and came back.
        pump_until(lambda: len(events.of("object:property-change:accessible-name", turn.path)) >= 2,
                   "the turn line's changes")
        self.assertEqual(turn.name, "Player 1's Turn")
        # The computer's shot: the cell the log names reads as fired at.
        reply = re.fullmatch(r": 'P2' :: ([A-J]\d+) :: :", lines[1]).group(1)
        shot = self.cell(0, reply)
        self.assertRegex(shot.name, reply + r", (.*hit|miss)$")
        pump_until(lambda: events.of("object:property-change:accessible-name", shot.path),
                   "the new name of the cell the computer fired at")

        # Nothing on the bus tells where the computer's ships lie.
        states = {o.name.split(", ", 1)[1] for o in self.objects()
                  if o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and o.description.startswith("Computer's board, ")}
        self.assertLessEqual(states, {"water", "miss", "hit"})

        # With Show Odds on, each cell not fired at reads its odds.
        self.keys("ctrl+h")
        pump_until(lambda: self.cell(1, "B10") is not None
                   and re.search(r", odds \d{1,3} %$", self.cell(1, "B10").description),
                   "the odds in a cell's words")
        self.assertNotIn("odds", self.cell(1, "A10").description)

        # Ctrl+Q ends the program.
        self.keys("ctrl+q")
        self.assertEqual(self.program.wait(timeout=HANG_GUARD_SECONDS), 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
