#!/usr/bin/python3
"""The game's first window and its memory next to a plain Qt window, at 1x and 2x.

Starts the game and the floor (bench/floor_window.cpp: a Qt Widgets window of
the game's size with the same menu bar, the same background drawn for the
screen's device pixel ratio, and a line of text in each font of the window)
on a private Xvfb server large enough for the window at 2x, at
QT_SCALE_FACTOR 1 and 2, with a private D-Bus session bus and a PulseAudio
null sink, as a desktop session has, and prints for each scale:

- the time to the first visible window: from the start of the process to the
  X server's drawing of the window over half its area (an event, not a poll;
  see scripts/desktop_bench.py), median of --runs starts of each, the two
  programs taking turns (which of them goes first alternates);
- the resident memory (VmRSS) at rest, 3 s after the start, median over the
  same starts;
- the resident memory after a whole game with sound: the fleet placed, the
  computer's board fired at cell by cell at "Very Easy" until the game ends
  (won or lost: the hits, sinkings and the end are heard in the null sink),
  read 8 s after the end, median of --games games; next to the floor's at
  rest.

Each figure is printed with the ratio (time) or the difference (memory) to
the floor's, beside its target. The first start of each program and scale
only warms the caches. The machine's load is printed with the figures: on a
machine shared with builds, take many runs.

Run on demand: scripts/first_window_bench.py [--runs 11] [--games 3]
Builds into build-play/ (or $PLAY_BUILD_DIR) as scripts/desktop_bench.py
does. The tests run it once in a quick mode on the test build (--quick
--no-build --build DIR): one start of each, one game at 2x, figures that
mean nothing, but a click that misses its cell at 2x fails it.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_bench as desk  # noqa: E402

SCALES = (1, 2)
# Room for the window at 2x and more.
SCREEN = "2600x2400x24"
AT_REST_SECONDS = 3.0
# (figure, what is compared, target): a time's ratio to the floor's, a
# memory's difference from the floor's in MB; per scale.
TARGETS = {
    ("first", 1): ("ratio", 1.10), ("first", 2): ("ratio", 1.15),
    ("rest", 1): ("difference", 2.0), ("rest", 2): ("difference", 4.0),
    ("game", 1): ("difference", 10.0), ("game", 2): ("difference", 10.0),
}
FIGURES = {"first": "first visible window (ms)", "rest": "memory at rest (MB)",
           "game": "memory after a game with sound (MB)"}


def starts(env, scale, runs, screen, log):
    """Median first visible window (ms) and memory at rest (MB) of each
    program; their starts alternate."""
    programs = {"game": [desk.GAME], "floor": [desk.FLOOR] + desk.BACKGROUNDS}
    first = {name: [] for name in programs}
    rest = {name: [] for name in programs}
    for k in range(runs + 1):  # the first round only warms the caches
        order = list(programs) if k % 2 == 0 else list(reversed(programs))
        for name in order:
            proc, started, seconds, _ = desk.start(programs[name], env, screen)
            time.sleep(max(0.0, started + AT_REST_SECONDS - time.monotonic()))
            rss = desk.rss_mb(proc.pid)
            desk.stop(proc)
            if k > 0:
                first[name].append(seconds * 1000)
                rest[name].append(rss)
            log(f"{scale}x {name:5} first window {seconds * 1000:7.1f} ms, at rest {rss:6.1f} MB, "
                f"load {os.getloadavg()[0]:.2f}")
    return first, rest


def whole_game(env, scale, screen, settle):
    """The game's resident memory (MB) `settle` seconds after the end of a
    whole game with sound."""
    proc, _, _, window = desk.start([desk.GAME], env, screen)
    try:
        time.sleep(1.0)
        game = desk.Game(screen, window, scale)
        game.click(*desk.VERY_EASY)
        game.place_fleet()
        game.sweep_to_the_end()
        time.sleep(settle)
        return desk.rss_mb(proc.pid)
    finally:
        desk.stop(proc)


def verdict(kind, limit, game, floor):
    value = game / floor if kind == "ratio" else game - floor
    shown = f"{value:.2f}x" if kind == "ratio" else f"{value:+.1f} MB"
    target = f"<= {limit:.2f}x" if kind == "ratio" else f"<= {limit:+.0f} MB"
    return shown, target, "yes" if value <= limit else "NO"


def quartiles(values):
    if len(values) < 2:
        return f"{values[0]:.0f}"
    q = statistics.quantiles(values, n=4)
    return f"{q[0]:.0f}-{q[2]:.0f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11, help="starts of each program at each scale (default 11)")
    parser.add_argument("--games", type=int, default=3, help="whole games at each scale (default 3)")
    parser.add_argument("--settle", type=float, default=desk.SETTLE,
                        help=f"seconds from a game's end to its reading (default {desk.SETTLE:g})")
    parser.add_argument("--verbose", action="store_true", help="print every start")
    parser.add_argument("--quick", action="store_true",
                        help="one start of each, one game at 2x, 1 s settling: plays the game at 2x "
                             "quickly; the figures mean nothing")
    parser.add_argument("--build", default=os.environ.get("PLAY_BUILD_DIR", os.path.join(desk.ROOT, "build-play")),
                        help="the build folder (default build-play/, or $PLAY_BUILD_DIR)")
    parser.add_argument("--no-build", action="store_true", help="use the build as it is")
    parser.add_argument("--on-display", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.quick:
        args.runs, args.games, args.settle = 1, 1, 1.0
    desk.use_build(args.build)

    if not args.on_display:
        if not args.no_build:
            desk.build()
        env = dict(os.environ, VORLANE_XVFB_SCREEN=SCREEN)
        command = [os.path.join(desk.ROOT, "scripts", "run_on_xvfb.sh"), sys.executable,
                   os.path.abspath(__file__), "--on-display", "--build", desk.BUILD,
                   "--runs", str(args.runs), "--games", str(args.games), "--settle", str(args.settle)]
        command += ["--verbose"] * args.verbose + ["--quick"] * args.quick
        sys.exit(subprocess.run(command, env=env).returncode)

    log = print if args.verbose else (lambda line: None)
    loads = [os.getloadavg()[0]]
    rows = []
    with desk.session_bus() as bus, desk.sound_setup("null-sink") as env:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus
        env.pop("SDL_AUDIODRIVER", None)
        screen = desk.Screen()
        for scale in SCALES:
            scaled = dict(env, QT_SCALE_FACTOR=str(scale))
            first, rest = starts(scaled, scale, args.runs, screen, log)
            games = [] if args.quick and scale != 2 else [
                whole_game(scaled, scale, screen, args.settle) for _ in range(args.games)]
            loads.append(os.getloadavg()[0])
            floor_rest = statistics.median(rest["floor"])
            figures = [("first", first["game"], first["floor"]), ("rest", rest["game"], rest["floor"])]
            if games:
                figures.append(("game", games, [floor_rest]))
            for key, game, floor in figures:
                g, f = statistics.median(game), statistics.median(floor)
                spread = f"{quartiles(game)} / {quartiles(floor)}" if key == "first" else ""
                rows.append((f"{scale}x", FIGURES[key], g, f, spread) + verdict(*TARGETS[(key, scale)], g, f))

    print(f"{os.cpu_count()} cores, load {min(loads):.2f} to {max(loads):.2f} (1-minute average); "
          f"{args.runs} starts of each, {args.games} games, at each scale")
    print(f"{'scale':5} {'figure':36} {'game':>8} {'floor':>8} {'quartiles game / floor':>22} "
          f"{'game vs floor':>13} {'target':>10} {'met':>4}")
    for scale, name, g, f, spread, shown, target, met in rows:
        print(f"{scale:5} {name:36} {g:8.1f} {f:8.1f} {spread:>22} {shown:>13} {target:>10} {met:>4}")


if __name__ == "__main__":
    main()
