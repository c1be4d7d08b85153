#!/usr/bin/python3
"""Draws how many shots each computer level needs to sink a fleet.

    plot_strength.py ARENA [--games N] [--seed S] [--out FILE]
    plot_strength.py --data FILE [--out FILE]

Runs ARENA (the vorlane-arena program) as
`ARENA --all --games N --seed S --histogram` (10000 games and seed 1 by
default), or reads lines it printed before from FILE, and writes an SVG
(docs/strength.svg by default): one curve per level with the share of games
won in 17 .. 100 shots, and markers at the reference points of the game.
Plain SVG written by hand; the same data always gives the same file.
"""

import argparse
import json
import math
import os
import subprocess
import sys

FEWEST, MOST = 17, 100  # shots: the fleet's cells .. every cell of the board

WIDTH, HEIGHT = 900, 500
PLOT_LEFT, PLOT_RIGHT = 72, 690
PLOT_TOP, PLOT_BOTTOM = 92, 440

COLOURS = ["#E69F00", "#56B4E9", "#009E73", "#0072B2", "#D55E00", "#CC79A7"]

# Median shots of well-known ways to play this game, for comparison, with
# where their labels go: the side of the marker and the row above the plot.
REFERENCES = [
    (96, "random fire", "left", 0),
    (65, "fire around hits", "right", 1),
    (62, "+ checkerboard", "left", 1),
    (42, "probability density", "right", 0),
]

FONT = "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\""


def run_arena(arena, games, seed):
    command = [arena, "--all", "--games", str(games), "--seed", str(seed), "--histogram"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"plot_strength: {' '.join(command)} exited {done.returncode}:\n{done.stderr}")
    return done.stdout


def read_levels(text):
    levels = [json.loads(line) for line in text.splitlines() if line.strip()]
    for level in levels:
        if len(level.get("histogram", [])) != MOST - FEWEST + 1:
            sys.exit("plot_strength: every line needs a histogram of 84 counts (--histogram)")
    return sorted(levels, key=lambda level: level["level"])


def x_of(shots):
    return PLOT_LEFT + (shots - FEWEST) / (MOST - FEWEST) * (PLOT_RIGHT - PLOT_LEFT)


def nice_ceiling(value):
    """The smallest of 1, 2, 2.5, 5 times a power of ten that is >= value."""
    power = 10 ** math.floor(math.log10(value))
    for step in (1, 2, 2.5, 5, 10):
        if step * power >= value - 1e-12:
            return step * power
    return 10 * power


def y_scale(levels):
    """Top of the y axis and the tick step. A level whose peak stands more
    than twice as high as every other level's is let out of the top, so
    that the others keep their room; the plot says so."""
    peaks = sorted(max(level["histogram"]) / level["games"] for level in levels)
    highest = peaks[-1]
    if len(peaks) > 1 and highest > 2 * peaks[-2]:
        highest = peaks[-2]
    top = nice_ceiling(highest * 1.15)
    step = nice_ceiling(top / 6)
    return math.ceil(top / step - 1e-9) * step, step


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, content, size=12, anchor="start", colour="#222", weight="normal", extra=""):
    return (f'<text x="{x:.1f}" y="{y:.1f}" {FONT} font-size="{size}" fill="{colour}" '
            f'text-anchor="{anchor}" font-weight="{weight}"{extra}>{escape(content)}</text>')


def axes(y_top, y_step):
    def y_of(share):
        return PLOT_BOTTOM - share / y_top * (PLOT_BOTTOM - PLOT_TOP)

    out = [f'<rect x="{PLOT_LEFT}" y="{PLOT_TOP}" width="{PLOT_RIGHT - PLOT_LEFT}" '
           f'height="{PLOT_BOTTOM - PLOT_TOP}" fill="#fafafa" stroke="none"/>']
    ticks = int(round(y_top / y_step))
    for i in range(ticks + 1):
        share = i * y_step
        y = y_of(share)
        out.append(f'<line x1="{PLOT_LEFT}" y1="{y:.1f}" x2="{PLOT_RIGHT}" y2="{y:.1f}" '
                   f'stroke="#e2e2e2" stroke-width="1"/>')
        label = f"{share * 100:.1f}%" if y_step * 100 % 1 else f"{share * 100:.0f}%"
        out.append(text(PLOT_LEFT - 8, y + 4, label, 11, "end", "#444"))
    for shots in [FEWEST] + list(range(20, MOST + 1, 10)):
        x = x_of(shots)
        out.append(f'<line x1="{x:.1f}" y1="{PLOT_BOTTOM}" x2="{x:.1f}" y2="{PLOT_BOTTOM + 5}" '
                   f'stroke="#444" stroke-width="1"/>')
        if shots != 20:  # too close to 17 for a label of its own
            out.append(text(x, PLOT_BOTTOM + 18, str(shots), 11, "middle", "#444"))
    out.append(f'<line x1="{PLOT_LEFT}" y1="{PLOT_BOTTOM}" x2="{PLOT_RIGHT}" y2="{PLOT_BOTTOM}" '
               f'stroke="#444" stroke-width="1"/>')
    out.append(f'<line x1="{PLOT_LEFT}" y1="{PLOT_TOP}" x2="{PLOT_LEFT}" y2="{PLOT_BOTTOM}" '
               f'stroke="#444" stroke-width="1"/>')
    out.append(text((PLOT_LEFT + PLOT_RIGHT) / 2, PLOT_BOTTOM + 40,
                    "shots to sink the whole fleet", 13, "middle"))
    mid = (PLOT_TOP + PLOT_BOTTOM) / 2
    out.append(text(22, mid, "share of games", 13, "middle",
                    extra=f' transform="rotate(-90 22 {mid:.1f})"'))
    return out, y_of


def references():
    """Dashed markers, labelled in two rows above the plot."""
    out = []
    for shots, label, side, row in REFERENCES:
        x = x_of(shots)
        y = PLOT_TOP - 24 + 14 * row
        out.append(f'<line x1="{x:.1f}" y1="{y - 10}" x2="{x:.1f}" y2="{PLOT_BOTTOM}" '
                   f'stroke="#555" stroke-width="1" stroke-dasharray="5 4"/>')
        anchor, dx = ("end", -5) if side == "left" else ("start", 5)
        out.append(text(x + dx, y, f"{label} ≈ {shots}", 11, anchor, "#333"))
    return out


def darker(colour, factor=0.7):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(c * factor):02X}" for c in rgb)


def clipped_runs(points, top):
    """The parts of a line through `points` (x, share) that lie at or below
    `top`, as lists of points; where the line crosses `top` it is cut there.
    (Done here rather than with an SVG clip path, which not every viewer draws.)"""
    runs, run = [], []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if not run and y0 <= top:
            run.append((x0, y0))
        if (y0 <= top) != (y1 <= top):
            cut = (x0 + (x1 - x0) * (top - y0) / (y1 - y0), top)
            run.append(cut)
            if y1 > top:
                runs.append(run)
                run = []
            else:
                run = [cut]
        if y1 <= top:
            run.append((x1, y1))
    if run:
        runs.append(run)
    return [r for r in runs if len(r) > 1]


def curves(levels, y_top, y_of):
    """One line per level, cut at the top of the plot; a level that leaves
    the top says how high it goes."""
    out = []
    for level, colour in zip(levels, COLOURS):
        shares = [count / level["games"] for count in level["histogram"]]
        points = [(float(FEWEST + i), share) for i, share in enumerate(shares)]
        for run in clipped_runs(points, y_top):
            drawn = " ".join(f"{x_of(x):.1f},{y_of(share):.1f}" for x, share in run)
            out.append(f'<polyline points="{drawn}" fill="none" stroke="{colour}" '
                       f'stroke-width="2" stroke-linejoin="round"/>')
        above = [i for i, share in enumerate(shares) if share > y_top]
        if above:
            peak = max(range(len(shares)), key=lambda i: shares[i])
            out.append(text(x_of(FEWEST + above[0]) - 10, PLOT_TOP + 30,
                            f"{level['name']} rises on to {shares[peak] * 100:.1f}% "
                            f"at {FEWEST + peak} shots ↗", 11, "end", darker(colour), "bold"))
    return out


def legend(levels):
    x, y = PLOT_RIGHT + 24, PLOT_TOP + 6
    out = [text(x, y, "level (median shots)", 12, weight="bold")]
    for n, (level, colour) in enumerate(zip(levels, COLOURS)):
        row = y + 26 + n * 24
        out.append(f'<line x1="{x}" y1="{row - 4}" x2="{x + 26}" y2="{row - 4}" '
                   f'stroke="{colour}" stroke-width="3"/>')
        out.append(text(x + 34, row, f"{level['level']} {level['name']} ({level['median']})", 12))
    return out


def svg(levels):
    games = levels[0]["games"]
    seed = levels[0]["seed"]
    y_top, y_step = y_scale(levels)
    grid, y_of = axes(y_top, y_step)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
        text(PLOT_LEFT, 28, "How many shots each computer level needs to sink a fleet", 16,
             weight="bold"),
        text(PLOT_LEFT, 46, f"{games:,} games per level, seed {seed}; fleets placed by the "
             "computer's own placement; dashed: median shots of reference strategies", 12,
             colour="#555"),
    ]
    parts += grid + references() + curves(levels, y_top, y_of) + legend(levels)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("arena", nargs="?", help="path of the vorlane-arena program")
    parser.add_argument("--data", help="read arena --histogram lines from this file instead")
    parser.add_argument("--games", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default=os.path.join(here, "..", "docs", "strength.svg"))
    args = parser.parse_args()
    if bool(args.arena) == bool(args.data):
        parser.error("give the arena program or --data FILE")
    if args.data:
        with open(args.data, encoding="utf-8") as f:
            data = f.read()
    else:
        data = run_arena(args.arena, args.games, args.seed)
    levels = read_levels(data)
    if not levels:
        sys.exit("plot_strength: no levels in the data")
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(svg(levels))
    print(f"wrote {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
