#!/usr/bin/python3
"""What the desktop game costs next to the least a Qt window costs.

Builds the game and the floor (bench/floor_window.cpp: a Qt Widgets window of
the game's size with its menu bar, its background and a line of text in each
of its fonts, that does nothing else), starts both on a private Xvfb server and measures them side by side,
once with no sound server and once with a PulseAudio null sink, each time
with a private D-Bus session bus as a desktop session has:

- first frame: from the start of the process to the first time the server
  draws the main window's contents (the window's map and then damage over at
  least half of it, seen through the X DAMAGE extension: an event, not a
  poll), median of --runs starts of each, the two programs taking turns;
- resident memory (VmRSS) 2 s after start, median over the same starts;
- CPU time and wake-ups per second over --seconds in three states of the
  game: placing the fleet (just started), the human's turn in the battle
  (fleet placed, one shot exchanged) and after the human's win (a sweep of
  the computer's board at "Very Easy"; a game the computer wins is started
  again). The floor has one state, idle, measured the same way. Each
  reading starts 8 s after its state is reached.

CPU time is the sum over the process's threads of the time they ran
(/proc/PID/task/TID/schedstat, in nanoseconds). Wake-ups are the sum over the
threads of their voluntary context switches (/proc/PID/task/TID/status): a
thread switches out voluntarily each time it blocks (poll, futex, sleep),
so every wake-up of a thread follows exactly one of them. Preemptions
(nonvoluntary switches) are not wake-ups and are left out. The threads are
read once a second, so a thread born and gone between two readings is not
seen; in the three states no thread comes or goes.

Run on demand: scripts/desktop_bench.py [--runs 7] [--seconds 30]
Needs root or sudo once for its Debian packages; builds into build-play/ (or
$PLAY_BUILD_DIR) with the options of ./play.sh. The tests run it once in a
quick mode on the test build (--quick --build DIR --no-build), whose figures
mean nothing but which plays every state: a click that misses its cell (a
changed layout, see scripts/window_geometry.sh) fails it.
"""

import argparse
import contextlib
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The build folder (--build), and the programs in it.
BUILD = GAME = FLOOR = None


def use_build(folder):
    global BUILD, GAME, FLOOR
    BUILD = os.path.abspath(folder)
    GAME = os.path.join(BUILD, "vorlane")
    FLOOR = os.path.join(BUILD, "vorlane_floor_window")


# The background the floor shows, at 1x, 2x and 3x.
BACKGROUNDS = [os.path.join(ROOT, "window", "resources", name)
               for name in ("background.jpg", "background@2x.jpg", "background@3x.jpg")]
# What building and running the game needs, and what the measuring needs.
with open(os.path.join(ROOT, "scripts", "game-packages.txt")) as listed:
    PACKAGES = [p for line in listed if not line.startswith("#") for p in line.split()]
PACKAGES += ["xvfb", "xauth", "xdotool", "python3-xlib", "pulseaudio", "pulseaudio-utils", "dbus"]



def read_geometry():
    """The window's geometry in pixels, from scripts/window_geometry.sh."""
    values = {}
    with open(os.path.join(ROOT, "scripts", "window_geometry.sh")) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                name, value = line.split("=", 1)
                values[name] = int(value)
    return values


# The game's client area lies under its menu bar.
GEOMETRY = read_geometry()
CLIENT_HEIGHT = GEOMETRY["CLIENT_HEIGHT"]
CELL_SIZE, CELL_PITCH = GEOMETRY["CELL_SIZE"], GEOMETRY["CELL_PITCH"]
BOARD1 = (GEOMETRY["BOARD1_LEFT"], GEOMETRY["BOARD1_TOP"])
BOARD2 = (GEOMETRY["BOARD2_LEFT"], GEOMETRY["BOARD2_TOP"])
# On the caption of the first level button, "Very Easy".
VERY_EASY = (GEOMETRY["LEVEL1_BUTTON_LEFT"] + 28,
             GEOMETRY["LEVEL1_BUTTON_TOP"] + GEOMETRY["LEVEL1_BUTTON_HEIGHT"] // 2)
# A point of each board's background picture, outside its cells: the
# loser's board turns dark when a game ends. Near the top-left corner,
# where the ring (a disc 48 px across on the centre of a cell of board 1)
# never reaches.
BOARD1_FRAME = (GEOMETRY["BOARD1_BACKGROUND_LEFT"] + 1, GEOMETRY["BOARD1_BACKGROUND_TOP"] + 1)
BOARD2_FRAME = (GEOMETRY["BOARD2_BACKGROUND_LEFT"] + 1, GEOMETRY["BOARD2_BACKGROUND_TOP"] + 1)
FLEET = [(11, 12), (27, 37), (52, 53), (65, 75), (88, 89)]
# Each idle reading starts this long after its state is reached: the win's
# tune (3 s) has ended and the sound has come to rest.
SETTLE = 8.0
# Waits for an event give up only after this long: a guard against a hang.
HANG_GUARD_SECONDS = 60.0


def build():
    subprocess.run([os.path.join(ROOT, "scripts", "apt-install.sh")] + PACKAGES, check=True)
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DVORLANE_TESTS=OFF"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "--parallel", "--target", "vorlane",
                    "vorlane_floor_window"], check=True)


# ------------------------------------------------------------ sound setups

@contextlib.contextmanager
def sound_setup(kind):
    """The environment for one sound setup: 'none' (no server is reachable,
    none is spawned) or 'null-sink' (a private PulseAudio with a null sink)."""
    runtime = tempfile.mkdtemp(prefix="vorlane-bench-")
    conf = os.path.join(runtime, "client.conf")
    with open(conf, "w") as f:
        f.write("autospawn = no\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, PULSE_RUNTIME_PATH=os.path.join(runtime, "pulse"),
               PULSE_CLIENTCONFIG=conf, PULSE_SERVER="unix:" + os.path.join(runtime, "native"))
    env.pop("SDL_AUDIODRIVER", None)
    server = None
    try:
        if kind == "null-sink":
            server = subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                 "-L", "module-null-sink sink_name=bench",
                 "-L", "module-native-protocol-unix auth-anonymous=1 socket="
                 + os.path.join(runtime, "native")],
                env=dict(env, HOME=runtime), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0:
                    break
                time.sleep(0.05)
            else:
                raise RuntimeError("PulseAudio did not start")
        yield env
    finally:
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(runtime, ignore_errors=True)


@contextlib.contextmanager
def session_bus():
    """A private D-Bus session bus, as every desktop session has one: without
    it each Qt program would start a bus of its own through dbus-launch
    (the game's menu bar asks for the desktop's global menu)."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--print-address=1"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    try:
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        yield address
    finally:
        bus.terminate()
        bus.wait()


def audio_streams(env):
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=env,
                         capture_output=True, text=True).stdout
    return len([line for line in out.splitlines() if line.strip()])


# ------------------------------------------------------------ the X server

class Screen:
    """The X server seen through events: top-level windows mapped, and the
    damage (drawing) on the screen."""

    def __init__(self):
        from Xlib import X, display
        from Xlib.ext import damage
        self.X = X
        self.d = display.Display()
        self.d.damage_query_version()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.d.query_extension("DAMAGE").first_event
        self.d.sync()
        self.drain()

    def drain(self):
        while self.d.pending_events():
            self.d.next_event()

    def first_frame(self, proc, started, timeout=30.0):
        """Seconds from `started` until a top-level window of at least
        300 x 300 is mapped and then drawn over half its area; and the
        window's geometry (x, y, width, height)."""
        window = None
        drawn = 0
        deadline = started + timeout
        while time.monotonic() < deadline and proc.poll() is None:
            select.select([self.d.fileno()], [], [], 0.05)
            while self.d.pending_events():
                e = self.d.next_event()
                now = time.monotonic()
                if e.type == self.X.MapNotify and not e.override and window is None:
                    g = e.window.get_geometry()
                    if g.width >= 300 and g.height >= 300:
                        window = (g.x, g.y, g.width, g.height)
                elif e.type == self.damage_event and window is not None:
                    x, y, w, h = window
                    a = e.area
                    ix = max(0, min(x + w, a.x + a.width) - max(x, a.x))
                    iy = max(0, min(y + h, a.y + a.height) - max(y, a.y))
                    drawn += ix * iy
                    if drawn * 2 >= w * h:
                        return now - started, window
        raise RuntimeError("no window was drawn")

    def pixel(self, x, y):
        data = self.root.get_image(x, y, 1, 1, self.X.ZPixmap, 0xFFFFFFFF).data
        return tuple(data[:3])

    def pixels(self, x, y, width, height):
        return bytes(self.root.get_image(x, y, width, height, self.X.ZPixmap, 0xFFFFFFFF).data)


# ------------------------------------------------------------ a process

def start(program, env, screen):
    screen.drain()
    started = time.monotonic()
    proc = subprocess.Popen(program, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds, window = screen.first_frame(proc, started)
    return proc, started, seconds, window


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def thread_counters(pid):
    """Per thread: (nanoseconds run, voluntary context switches)."""
    counters = {}
    base = f"/proc/{pid}/task"
    for tid in os.listdir(base):
        try:
            with open(f"{base}/{tid}/schedstat") as f:
                ran = int(f.read().split()[0])
            with open(f"{base}/{tid}/status") as f:
                switches = next(int(line.split()[1]) for line in f
                                if line.startswith("voluntary_ctxt_switches:"))
        except (OSError, StopIteration):
            continue
        counters[tid] = (ran, switches)
    return counters


def idle_cost(pid, seconds):
    """Share of one core (%) and wake-ups per second over `seconds`."""
    first = thread_counters(pid)
    last = dict(first)
    began = time.monotonic()
    while time.monotonic() - began < seconds:
        time.sleep(min(1.0, seconds - (time.monotonic() - began)))
        last.update(thread_counters(pid))
    elapsed = time.monotonic() - began
    ran = sum(last[t][0] - first.get(t, (0, 0))[0] for t in last)
    woke = sum(last[t][1] - first.get(t, (0, 0))[1] for t in last)
    return 100.0 * ran / (elapsed * 1e9), woke / elapsed


# ------------------------------------------------------------ playing the game

class Game:
    """The game's window on the screen, at `scale` device pixels a pixel
    (QT_SCALE_FACTOR): the geometry's pixels are multiplied by it."""

    def __init__(self, screen, window, scale=1):
        self.screen = screen
        self.scale = scale
        x, y, w, h = window
        self.left, self.top = x, y + h - CLIENT_HEIGHT * scale

    def device(self, x, y):
        return self.left + x * self.scale, self.top + y * self.scale

    def click(self, x, y, pause=0.08):
        dx, dy = self.device(x, y)
        subprocess.run(["xdotool", "mousemove", "--sync", str(dx), str(dy), "click", "1"], check=True)
        time.sleep(pause)

    @staticmethod
    def cell_corner(board, index):
        bx, by = board
        return bx + CELL_PITCH * (index % 10), by + CELL_PITCH * (index // 10)

    def cell(self, board, index, pause=0.08):
        x, y = self.cell_corner(board, index)
        self.click(x + CELL_SIZE // 2, y + CELL_SIZE // 2, pause)

    def cell_pixels(self, board, index):
        x, y = self.cell_corner(board, index)
        return self.screen.pixels(*self.device(x, y), CELL_SIZE * self.scale, CELL_SIZE * self.scale)

    def frame(self, point):
        return self.screen.pixel(*self.device(*point))

    def frames(self):
        return self.frame(BOARD1_FRAME), self.frame(BOARD2_FRAME)

    def place_fleet(self):
        for anchor, direction in FLEET:
            self.cell(BOARD1, anchor)
            self.cell(BOARD1, direction)

    def fire(self, index, lit):
        """Fires at a cell of the computer's board until the cell changes
        (a click is lost while the computer places its fleet or answers the
        shot before) or the game has ended (the frames are no longer `lit`)."""
        before = self.cell_pixels(BOARD2, index)
        deadline = time.monotonic() + HANG_GUARD_SECONDS
        self.cell(BOARD2, index, 0.0)
        while True:
            wait = time.monotonic() + 0.3
            while time.monotonic() < wait:
                if self.cell_pixels(BOARD2, index) != before or self.frames() != lit:
                    return
                time.sleep(0.01)
            if time.monotonic() > deadline:
                raise RuntimeError(f"the shot at cell {index} of the computer's board did not land")
            # Again where the pointer is (a move to where it is would wait
            # for a motion that never comes).
            subprocess.run(["xdotool", "click", "1"], check=True)

    def sweep_to_the_end(self):
        """Fires at every cell of the computer's board until the game ends;
        True when the human won."""
        lit = self.frames()
        # Row by row: the tooltip of the cell just fired at covers only
        # cells of the next row, none of which is fired at next.
        for index in range(100):
            self.fire(index, lit)
            if self.frames() != lit:
                break
        now = self.frames()
        return now[1] != lit[1] and now[0] == lit[0]


def vorlane_in_state(state, env, screen):
    """A running game brought to a state; the process."""
    for _ in range(8):
        proc, _, _, window = start([GAME], env, screen)
        time.sleep(1.0)
        game = Game(screen, window)
        if state == "placing":
            return proc
        if state == "after a win":
            game.click(*VERY_EASY)
        game.place_fleet()
        if state == "battle":
            game.fire(44, game.frames())
            time.sleep(1.0)  # the computer's answer
            return proc
        if game.sweep_to_the_end():
            return proc
        stop(proc)  # the computer won this one: again
    raise RuntimeError("the human never won")


# ------------------------------------------------------------ the table

def measure(env, runs, seconds, settle):
    screen = Screen()
    figures = {}
    starts = {"vorlane": [], "floor": []}
    memory = {"vorlane": [], "floor": []}
    programs = {"vorlane": [GAME], "floor": [FLOOR] + BACKGROUNDS}
    for k in range(runs + 1):  # the first start of each only warms the caches
        for name, program in programs.items():
            proc, started, first, _ = start(program, env, screen)
            time.sleep(max(0.0, started + 2.0 - time.monotonic()))
            rss = rss_mb(proc.pid)
            stop(proc)
            if k > 0:
                starts[name].append(first * 1000)
                memory[name].append(rss)
    figures["first frame (ms, median)"] = (statistics.median(starts["vorlane"]),
                                           statistics.median(starts["floor"]))
    figures["resident memory at 2 s (MB)"] = (statistics.median(memory["vorlane"]),
                                              statistics.median(memory["floor"]))

    proc, _, _, _ = start(programs["floor"], env, screen)
    time.sleep(settle)
    floor_cpu, floor_wake = idle_cost(proc.pid, seconds)
    stop(proc)

    streams = {}
    for state in ("placing", "battle", "after a win"):
        proc = vorlane_in_state(state, env, screen)
        time.sleep(settle)
        cpu, wake = idle_cost(proc.pid, seconds)
        streams[state] = audio_streams(env)
        stop(proc)
        figures[f"{state}: CPU (% of a core)"] = (cpu, floor_cpu)
        figures[f"{state}: wake-ups per second"] = (wake, floor_wake)
    return figures, streams


def ratio(a, b):
    return f"{a / b:8.2f}" if b > 0 else "       -"


def print_table(title, figures, streams):
    print(f"\n{title}")
    print(f"{'figure':40} {'vorlane':>10} {'floor':>10} {'ratio':>8}")
    for name, (game, floor) in figures.items():
        print(f"{name:40} {game:10.3f} {floor:10.3f} {ratio(game, floor)}")
    print("audio streams open at the end of each state: "
          + ", ".join(f"{state} {n}" for state, n in streams.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7, help="starts of each program (default 7)")
    parser.add_argument("--seconds", type=float, default=30, help="length of each idle reading")
    parser.add_argument("--setup", choices=["none", "null-sink", "both"], default="both")
    parser.add_argument("--on-display", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--settle", type=float, default=SETTLE,
                        help=f"seconds from reaching a state to its reading (default {SETTLE:g})")
    parser.add_argument("--quick", action="store_true",
                        help="one start, 1 s readings, 1 s settling, no sound server: plays "
                             "every state quickly; the figures mean nothing")
    parser.add_argument("--build", default=os.environ.get("PLAY_BUILD_DIR",
                                                          os.path.join(ROOT, "build-play")),
                        help="the build folder (default build-play/, or $PLAY_BUILD_DIR)")
    parser.add_argument("--no-build", action="store_true", help="use the build as it is")
    args = parser.parse_args()
    if args.quick:
        args.runs, args.seconds, args.settle, args.setup = 1, 1.0, 1.0, "none"
    use_build(args.build)

    if not args.on_display:
        if not args.no_build:
            build()
        command = [os.path.join(ROOT, "scripts", "run_on_xvfb.sh"), sys.executable,
                   os.path.abspath(__file__), "--on-display", "--runs", str(args.runs),
                   "--seconds", str(args.seconds), "--settle", str(args.settle),
                   "--setup", args.setup, "--build", BUILD]
        sys.exit(subprocess.run(command).returncode)

    print(f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.2f}; {args.runs} starts each, "
          f"{args.seconds:g} s per idle reading")
    setups = ["none", "null-sink"] if args.setup == "both" else [args.setup]
    titles = {"none": "No sound server", "null-sink": "PulseAudio with a null sink"}
    for kind in setups:
        with session_bus() as bus, sound_setup(kind) as env:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
            figures, streams = measure(env, args.runs, args.seconds, args.settle)
        print_table(titles[kind], figures, streams)
        sys.stdout.flush()


if __name__ == "__main__":
    main()
