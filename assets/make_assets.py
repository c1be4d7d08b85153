#!/usr/bin/python3
"""Generates every picture and sound Vorlane ships with, from nothing.

Makes (paths relative to the repository root):

  Images/Grid.gif, Grid2.gif        plain cells of board 1 and board 2 (25 x 25)
  Images/Smoke.gif                  anchor cell while a ship waits for its direction
  Images/FGHit.gif, FGMiss.gif      hit and miss marks (25 x 25)
  Images/BGWater.gif, BGWater2.gif  board background, and the lost fleet's board (257 x 257)
  Images/H*.gif, Images/V*.gif      the ten ship pictures, 24 * L + 1 by 25 px and turned
  window/resources/background.jpg    window background (1024 x 768)
  Images/*@2x.gif, *@3x.gif, window/resources/background@2x.jpg, @3x.jpg
                                    the same pictures drawn for screens of 2 and 3
                                    device pixels per pixel, 2 and 3 times as large
  window/resources/icon32.png, icon16.png, vorlane.ico   window icon
  data/icons/16.png .. 256.png, scalable.svg   the same icon for the desktop theme
  FX/sink.wav, FX/explosion1.wav    sinking and hit sounds (sox)
  FX/lose.mp3, FX/win.mp3           defeat and victory tunes (sox, then lame)

Run it through the wrapper, which installs PIL, sox and lame first:

  assets/make_assets.sh                     # regenerate everything in place
  assets/make_assets.sh --out /tmp/assets   # write the tree somewhere else
  assets/make_assets.sh --sheet /tmp/sheet.png   # also draw a preview of the boards
  assets/make_assets.sh --only images --scale 2  # only the board pictures, only for 2x

Everything random comes from fixed seeds and every tool runs in its
repeatable mode, so two runs write the same bytes.

Pictures are drawn SUPERSAMPLE times larger and scaled down for smooth
edges. Shapes are placed in design pixels (those of the 1x picture); a
picture for 2x or 3x draws the same shapes at 2 or 3 device pixels per
design pixel, so its edges are as sharp as the 1x picture's, and the 1x
pictures come out exactly as before (assets/pictures-1x.sha256). GIF transparency is one bit: a pixel is kept when its coverage is at
least ALPHA_CUT, its soft edge is blended towards the colour it will lie on
(MATTE_*), and palette index TRANSPARENT_INDEX (255) is the see-through one.
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageFilter

# ---------------------------------------------------------------------------
# Sizes and constants shared by the pictures

CELL = 25                 # a cell picture is 25 x 25 px
CELL_PITCH = 24           # cells stand 24 px apart and overlap by one pixel
BOARD_BOX = 257           # board background box, px
BOARD_MARGIN = 8          # from the box edge to the first cell
SUPERSAMPLE = 4           # drawing scale before the final reduction
ALPHA_CUT = 128           # coverage from which a GIF pixel is opaque
TRANSPARENT_INDEX = 255   # GIF palette index that is see-through

# Colours the pictures' soft edges are blended towards.
MATTE_WATER = (14, 42, 86)      # ships lie on the water
MATTE_CELL = (40, 62, 92)       # cell marks lie on water or on a ship

# Grid lines. Board 1 is steel blue, board 2 a greener teal; marks used on
# both boards draw their frame in the tone between the two.
GRID1_LINE = (80, 128, 182)
GRID1_NODE = (142, 188, 228)
GRID2_LINE = (70, 142, 134)
GRID2_NODE = (128, 202, 188)
GRID_MARK_LINE = (75, 135, 158)
GRID_MARK_NODE = (135, 195, 208)

# Ship colours (seen from above, lit from the top left).
HULL_EDGE = (30, 34, 40)
DECK = (124, 130, 139)
DECK_SHADOW = (96, 101, 109)
DECK_SEAM = (120, 126, 134)
SUPER = (164, 169, 176)
SUPER_LIGHT = (188, 192, 198)
TURRET_DARK = (84, 89, 97)
TURRET_MID = (118, 123, 131)
TURRET_LIGHT = (152, 157, 165)
BARREL = (58, 62, 68)
FUNNEL = (46, 48, 52)
FUNNEL_RIM = (118, 122, 128)
WINDOW = (34, 48, 66)
FLIGHT_DECK = (80, 84, 90)
FLIGHT_EDGE = (36, 38, 42)
FLIGHT_MARK = (226, 228, 220)
FLIGHT_YELLOW = (222, 190, 70)
PLANE = (176, 182, 190)
SUB_HULL = (44, 49, 58)
SUB_EDGE = (14, 16, 20)
SUB_SHEEN = (92, 100, 114)
SUB_SAIL = (30, 33, 40)

SHIP_CELLS = {            # picture file stem: length in cells
    "Carrier": 5,
    "Vorlane": 4,
    "Submarine": 3,
    "Destroyer": 3,
    "Patrol Boat": 2,
}

WINDOW_SIZE = (1024, 768)

# The pictures and the window background are made for 1, 2 and 3 device
# pixels per pixel ("Grid.gif", "Grid@2x.gif", "Grid@3x.gif"); a screen
# between two of them shows the larger one scaled down.
PICTURE_SCALES = (1, 2, 3)
JPEG_QUALITY = 90

SAMPLE_RATE = 44100
PEAK_DB = -1              # every sound is normalised to this peak
MP3_KBITS = 96


# ---------------------------------------------------------------------------
# Small helpers

def mix(a, b, t):
    """Colour a blended towards b by t (0..1)."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def scaled_name(name, zoom):
    """A picture's file name for zoom device pixels per pixel: "Grid.gif" at
    1x, "Grid@2x.gif" at 2x."""
    if zoom == 1:
        return name
    stem, dot, ext = name.rpartition(".")
    return f"{stem}@{zoom}x{dot}{ext}"


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


class Sketch:
    """An RGBA surface addressed in design pixels (the 1x picture's), drawn
    SUPERSAMPLE times larger than the picture made; result() scales it down
    with a box filter (area average) to zoom device pixels per design pixel."""

    def __init__(self, width, height, scale=SUPERSAMPLE, zoom=1):
        self.width, self.height, self.zoom = width, height, zoom
        self.scale = scale * zoom          # drawing pixels per design pixel
        self.image = Image.new("RGBA", (width * self.scale, height * self.scale), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def _xy(self, points):
        s = self.scale
        return [(x * s, y * s) for x, y in points]

    def _box(self, x0, y0, x1, y1):
        s = self.scale
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    def polygon(self, points, fill):
        self.draw.polygon(self._xy(points), fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill):
        self.draw.ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry), fill=fill)

    def ring(self, cx, cy, r, width, fill):
        s = self.scale
        self.draw.ellipse(self._box(cx - r, cy - r, cx + r, cy + r),
                          outline=fill, width=max(1, round(width * s)))

    def rect(self, x0, y0, x1, y1, fill, radius=0.0):
        self.draw.rounded_rectangle(self._box(x0, y0, x1, y1),
                                    radius=radius * self.scale, fill=fill)

    def line(self, points, fill, width):
        self.draw.line(self._xy(points), fill=fill,
                       width=max(1, round(width * self.scale)), joint="curve")

    def outlined_polygon(self, points, fill, edge, rim):
        """Fills the shape with edge, then its inside shrunk by rim px with fill."""
        mask = Image.new("L", self.image.size, 0)
        ImageDraw.Draw(mask).polygon(self._xy(points), fill=255)
        self.image.paste(edge + (255,), mask=mask)
        grow = 2 * round(rim * self.scale) + 1
        self.image.paste(fill + (255,), mask=mask.filter(ImageFilter.MinFilter(grow)))

    def shaded_disc(self, cx, cy, r, dark, light, toward=(-1, -1), steps=7):
        """A disc shaded like a dome lit from the direction `toward`."""
        for k in range(steps):
            t = k / (steps - 1)
            rr = r * (1 - 0.65 * t)
            off = r * 0.3 * t
            self.ellipse(cx + toward[0] * off, cy + toward[1] * off, rr, rr, mix(dark, light, t))

    def result(self):
        return self.image.resize((self.width * self.zoom, self.height * self.zoom), Image.Resampling.BOX)


def flatten_on(rgba, matte):
    base = Image.new("RGBA", rgba.size, matte + (255,))
    return Image.alpha_composite(base, rgba).convert("RGB")


def save_transparent_gif(rgba, path, matte):
    """Saves an RGBA picture as a GIF with one transparent palette index.

    Pixels covered at least ALPHA_CUT stay, their partial coverage blended
    over `matte`; the rest become TRANSPARENT_INDEX."""
    keep = rgba.getchannel("A").point(lambda a: 255 if a >= ALPHA_CUT else 0)
    opaque = flatten_on(rgba, matte)
    indexed = opaque.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                              dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:255 * 3]
    palette += [0] * (255 * 3 - len(palette)) + list(matte)
    indexed.putpalette(palette)
    indexed.paste(TRANSPARENT_INDEX, mask=ImageChops.invert(keep))
    indexed.save(path, format="GIF", transparency=TRANSPARENT_INDEX, optimize=False)


def save_opaque_gif(rgb, path):
    indexed = rgb.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                          dither=Image.Dither.FLOYDSTEINBERG)
    indexed.save(path, format="GIF", optimize=False)


def smooth_noise(size, grid, rng):
    """Soft random values 0..255: a coarse grid of random values, enlarged."""
    coarse = Image.new("L", grid)
    coarse.putdata([rng.randrange(256) for _ in range(grid[0] * grid[1])])
    return coarse.resize(size, Image.Resampling.BICUBIC)


def fractal_noise(size, rng, base_grid, octaves=4):
    """Smooth noise with finer octaves blended in, each less than the last."""
    result = smooth_noise(size, base_grid, rng)
    for k in range(1, octaves):
        grid = (base_grid[0] << k, base_grid[1] << k)
        result = Image.blend(result, smooth_noise(size, grid, rng), 1 / (k + 1.6))
    return result


def stretch_contrast(gray, low, high):
    """Maps grey levels low..high onto 0..255."""
    span = max(1, high - low)
    return gray.point(lambda v: max(0, min(255, (v - low) * 255 // span)))


# ---------------------------------------------------------------------------
# Board cells

def cell_frame(line, node, zoom=1):
    """A 25 x 25 transparent cell with a 1-px frame on its edges; the four
    corner pixels, where four cells meet, are a lighter node colour. At zoom
    device pixels per pixel every pixel of it is a zoom x zoom square, so the
    lines stay whole device pixels, as sharp as at 1x."""
    frame = Image.new("RGBA", (CELL * zoom, CELL * zoom), (0, 0, 0, 0))
    draw = ImageDraw.Draw(frame)
    last = CELL - 1
    draw.rectangle([0, 0, CELL * zoom - 1, CELL * zoom - 1], outline=line + (255,), width=zoom)
    for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
        draw.rectangle([x * zoom, y * zoom, x * zoom + zoom - 1, y * zoom + zoom - 1], fill=node + (255,))
    return frame


def make_grid(path, line, node, zoom=1):
    save_transparent_gif(cell_frame(line, node, zoom), path, MATTE_CELL)


def make_smoke(path, zoom=1):
    """A grey puff of smoke over the frame: the anchor of a ship being placed."""
    rng = random.Random(2101)
    sk = Sketch(CELL, CELL, zoom=zoom)
    centre = (12.5, 12.5)
    puffs = [(0.0, 2.6, 5.6), (-4.6, 1.2, 4.4), (4.8, 1.6, 4.3), (-2.4, -3.2, 4.6),
             (2.8, -3.6, 4.4), (0.2, -6.2, 3.2), (-6.4, -2.0, 2.8), (6.6, -1.6, 2.6)]
    # Dark underside first, then the lit puffs on top, so the clump has depth.
    for dx, dy, r in puffs:
        sk.ellipse(centre[0] + dx + 0.6, centre[1] + dy + 0.8, r + 0.7, r + 0.7, (70, 72, 80, 255))
    for dx, dy, r in sorted(puffs, key=lambda p: -p[1]):
        jitter = rng.uniform(-0.3, 0.3)
        sk.shaded_disc(centre[0] + dx + jitter, centre[1] + dy, r,
                       (112, 114, 124), (236, 236, 240))
    puff = sk.result()
    cell = cell_frame(GRID1_LINE, GRID1_NODE, zoom)
    cell.alpha_composite(puff)
    save_transparent_gif(cell, path, MATTE_CELL)


def make_hit(path, zoom=1):
    """A burst of flame: dark red spikes, orange and yellow inside, a white core."""
    rng = random.Random(3307)
    sk = Sketch(CELL, CELL, zoom=zoom)
    cx, cy = 12.5, 12.5
    spikes = 13
    radii = [(rng.uniform(8.6, 11.2), rng.uniform(4.2, 5.6)) for _ in range(spikes)]
    turn = rng.uniform(0, math.pi)

    def star(scale):
        points = []
        for k, (outer, inner) in enumerate(radii):
            a = turn + 2 * math.pi * k / spikes
            b = a + math.pi / spikes
            points.append((cx + math.cos(a) * outer * scale, cy + math.sin(a) * outer * scale))
            points.append((cx + math.cos(b) * inner * scale, cy + math.sin(b) * inner * scale))
        return points

    sk.polygon(star(1.06), (70, 14, 8, 255))
    sk.polygon(star(0.98), (196, 34, 14, 255))
    sk.polygon(star(0.76), (242, 112, 22, 255))
    sk.polygon(star(0.52), (255, 196, 48, 255))
    sk.ellipse(cx, cy, 2.9, 2.9, (255, 240, 170, 255))
    sk.ellipse(cx - 0.3, cy - 0.3, 1.6, 1.6, (255, 255, 236, 255))
    for _ in range(5):                       # embers thrown clear of the blast
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(9.5, 11.0)
        sk.ellipse(cx + math.cos(a) * d, cy + math.sin(a) * d, 0.8, 0.8, (255, 170, 40, 255))
    cell = cell_frame(GRID_MARK_LINE, GRID_MARK_NODE, zoom)
    cell.alpha_composite(sk.result())
    save_transparent_gif(cell, path, MATTE_CELL)


def make_miss(path, zoom=1):
    """A white splash: a ring of spray, a smaller inner ring and droplets."""
    rng = random.Random(4409)
    sk = Sketch(CELL, CELL, zoom=zoom)
    cx, cy = 12.5, 12.5
    sk.ring(cx, cy, 7.4, 2.4, (28, 70, 120, 255))        # dark rim keeps it crisp on ships
    sk.ring(cx, cy, 7.0, 1.6, (236, 246, 255, 255))
    sk.ring(cx, cy, 3.6, 1.2, (176, 214, 244, 255))
    sk.ellipse(cx, cy, 1.3, 1.3, (250, 252, 255, 255))
    for k in range(8):
        a = 2 * math.pi * (k + rng.uniform(-0.25, 0.25)) / 8
        d = rng.uniform(9.4, 10.4)
        r = rng.uniform(0.8, 1.15)
        sk.ellipse(cx + math.cos(a) * d, cy + math.sin(a) * d, r, r, (226, 240, 255, 255))
    cell = cell_frame(GRID_MARK_LINE, GRID_MARK_NODE, zoom)
    cell.alpha_composite(sk.result())
    save_transparent_gif(cell, path, MATTE_CELL)


# ---------------------------------------------------------------------------
# Board backgrounds

def wave_heights(size, seed, zoom=1):
    """Height of a choppy sea, 0..1 per pixel: long swells running
    diagonally, bent by slow noise, with short ripples over them. At zoom
    device pixels per pixel the same sea is sampled zoom times finer."""
    rng = random.Random(seed)
    w, h = size
    swells = []
    for _ in range(7):
        angle = math.radians(35 + rng.uniform(-28, 28))
        length = rng.uniform(14, 46)
        k = 2 * math.pi / length
        swells.append((k * math.cos(angle), k * math.sin(angle), rng.uniform(0, 2 * math.pi),
                       rng.uniform(0.5, 1.0) * length / 46))
    for _ in range(4):                              # short ripples riding on the swell
        angle = math.radians(rng.uniform(0, 180))
        k = 2 * math.pi / rng.uniform(6, 10)
        swells.append((k * math.cos(angle), k * math.sin(angle), rng.uniform(0, 2 * math.pi), 0.07))
    warp = list(fractal_noise(size, rng, (5, 5), 3).getdata())
    values = []
    def design(p):                                  # a pixel's centre in 1x pixels
        return p if zoom == 1 else (p + 0.5) / zoom - 0.5
    for y in range(h):
        v_y = design(y)
        for x in range(w):
            v_x = design(x)
            bend = (warp[y * w + x] - 128) / 128 * 2.2
            v = 0.0
            for kx, ky, phase, amp in swells:
                v += amp * math.sin(kx * v_x + ky * v_y + phase + bend)
            values.append(v)
    low, high = min(values), max(values)
    return [(v - low) / (high - low) for v in values]


def paint_sea(size, heights, troughs, body, crests, foam, crest_from):
    """Colours a height field: troughs..body..crests, foam on the highest."""
    img = Image.new("RGB", size)
    pixels = []
    for v in heights:
        if v < 0.5:
            c = mix(troughs, body, v / 0.5)
        elif v < crest_from:
            c = mix(body, crests, (v - 0.5) / (crest_from - 0.5))
        else:
            c = mix(crests, foam, ((v - crest_from) / (1 - crest_from)) ** 1.5)
        pixels.append(c)
    img.putdata(pixels)
    return img


def vignette(img, strength):
    """Darkens towards the corners, as if the light fell on the middle."""
    w, h = img.size
    fall = Image.radial_gradient("L").resize((w, h), Image.Resampling.BICUBIC)
    fall = fall.point(lambda v: 255 - round(strength * (v / 255) ** 2))
    return ImageChops.multiply(img, Image.merge("RGB", (fall, fall, fall)))


def make_water(path, zoom=1):
    """Deep blue sea with soft, diagonal swells."""
    size = (BOARD_BOX * zoom, BOARD_BOX * zoom)
    sea = paint_sea(size, wave_heights(size, 5501, zoom),
                    troughs=(6, 26, 66), body=(14, 48, 104), crests=(30, 84, 148),
                    foam=(78, 136, 190), crest_from=0.86)
    save_opaque_gif(vignette(sea, 70), path)


def make_lost_water(path, zoom=1):
    """The sea of a lost fleet: dark, red with fire, streaked with smoke."""
    size = (BOARD_BOX * zoom, BOARD_BOX * zoom)
    sea = paint_sea(size, wave_heights(size, 5503, zoom),
                    troughs=(20, 6, 12), body=(62, 14, 20), crests=(112, 30, 26),
                    foam=(196, 84, 40), crest_from=0.88)
    smoke = stretch_contrast(fractal_noise(size, random.Random(5507), (4, 4), 4), 90, 200)
    smoke = smoke.point(lambda v: 255 - v * 150 // 255)
    sea = ImageChops.multiply(sea, Image.merge("RGB", (smoke, smoke, smoke)))
    save_opaque_gif(vignette(sea, 90), path)


# ---------------------------------------------------------------------------
# Ship pictures
#
# Each ship is drawn lying horizontally with its bow to the right. `lx` is
# where the light comes from along the ship (-1 from the stern, +1 from the
# bow): the horizontal picture is drawn with lx = -1, the vertical one with
# lx = +1 and then turned a quarter anticlockwise (bow up), so both are lit
# from the top left of the screen and cast shadows to the bottom right.

MID = CELL / 2            # the ship's centre line, y


def hull_outline(x0, x1, half, bow, transom=0.72, stern_round=2.5, point=2.0, cy=MID):
    """Deck outline: a transom stern with rounded corners at x0, parallel
    sides, and a bow tapering over `bow` px to a point at x1."""
    def half_width(x):
        if x >= x1 - bow:
            u = (x - (x1 - bow)) / bow
            return half * (1 - u ** point)
        if x <= x0 + stern_round:
            u = (x - x0) / stern_round
            return half * (transom + (1 - transom) * math.sqrt(max(0.0, 1 - (1 - u) ** 2)))
        return half
    xs = [x0 + (x1 - x0) * i / 96 for i in range(97)]
    top = [(x, cy - half_width(x)) for x in xs]
    bottom = [(x, cy + half_width(x)) for x in reversed(xs)]
    return top + bottom


def light_across(img, strength=0.22):
    """Brightens the ship's upper (lit) side and darkens its lower side,
    as if the deck were slightly rounded."""
    w, h = img.size
    rows = []
    for y in range(h):
        t = (y + 0.5 - h / 2) / (h / 2)          # -1 top .. +1 bottom
        rows.append(max(0, min(255, round(200 * (1 - strength * t) - 28 * t * t))))
    gain = Image.new("L", (1, h))
    gain.putdata(rows)
    gain = gain.resize((w, h))
    r, g, b, a = img.split()
    lit = [ImageChops.multiply(c, gain).point(lambda v: min(255, v * 255 // 200)) for c in (r, g, b)]
    return Image.merge("RGBA", lit + [a])


def raised_block(sk, x0, y0, x1, y1, colour, lx, height=0.9, radius=0.6):
    """A deck house: a shadow cast down and away from the light, a body,
    and a lit rim on the sides that face the light."""
    sx, sy = -lx * height, height
    sk.rect(x0 + sx, y0 + sy, x1 + sx, y1 + sy, DECK_SHADOW + (255,), radius)
    sk.rect(x0, y0, x1, y1, shade(colour, 0.78) + (255,), radius)
    inset = 0.45
    lx0 = x0 + (inset if lx > 0 else 0)
    lx1 = x1 - (inset if lx < 0 else 0)
    sk.rect(lx0, y0, lx1, y1 - inset, mix(colour, (255, 255, 255), 0.18) + (255,), radius)
    sk.rect(x0 + inset, y0 + inset, x1 - inset, y1 - inset, colour + (255,), radius * 0.6)


def gun_turret(sk, x, r, barrels, aim, lx, barrel_len, cy=MID):
    """A gun house seen from above: rounded at the back, a flat armoured
    face towards its `barrels` barrels, which point aim (+1 bow, -1 stern)."""
    def house(grow, dx=0.0, dy=0.0):
        rr = r + grow
        back = [(x + dx - aim * rr * math.sin(math.radians(a)), cy + dy - rr * math.cos(math.radians(a)))
                for a in range(0, 181, 15)]
        front = [(x + dx + aim * rr * 0.55, cy + dy + rr), (x + dx + aim * rr * 0.95, cy + dy + rr * 0.55),
                 (x + dx + aim * rr * 0.95, cy + dy - rr * 0.55), (x + dx + aim * rr * 0.55, cy + dy - rr)]
        return back + front
    sk.polygon(house(0.1, -lx * 0.9, 0.9), DECK_SHADOW + (255,))
    spread = 1.9 if barrels > 1 else 0
    for k in range(barrels):
        y = cy + (k - (barrels - 1) / 2) * spread
        tip = x + aim * (r * 0.9 + barrel_len)
        sk.line([(x, y), (tip, y)], BARREL + (255,), 0.8)
        sk.ellipse(tip, y, 0.45, 0.45, BARREL + (255,))
    sk.outlined_polygon(house(0.2), TURRET_DARK, HULL_EDGE, 0.35)
    sk.polygon(house(-0.55, lx * 0.2, -0.25), TURRET_MID + (255,))
    sk.polygon(house(-r * 0.5, lx * 0.45, -0.6), TURRET_LIGHT + (255,))


def funnel(sk, x, y, rx, ry, lx):
    """A funnel: a grey casing casting a shadow, with a dark opening."""
    sk.ellipse(x - lx * 1.2, y + 1.2, rx, ry, DECK_SHADOW + (255,))
    sk.ellipse(x, y, rx + 0.3, ry + 0.3, HULL_EDGE + (255,))
    sk.ellipse(x, y, rx, ry, FUNNEL_RIM + (255,))
    sk.ellipse(x - lx * 0.2, y + 0.2, rx - 1.0, ry - 0.9, FUNNEL + (255,))


def deck_seams(sk, x0, x1, half, colour, cy=MID, spacing=2.0):
    """Faint lines along the deck planking."""
    y = cy - half + spacing
    while y < cy + half - 0.5:
        sk.line([(x0, y), (x1, y)], colour + (255,), 0.25)
        y += spacing


def draw_carrier(lx, zoom=1):
    w = 24 * SHIP_CELLS["Carrier"] + 1
    sk = Sketch(w, CELL, zoom=zoom)
    # Hull below the flight deck shows only at the bow.
    sk.outlined_polygon(hull_outline(70, w - 1.0, 8.0, 28, point=1.7), DECK_SHADOW, HULL_EDGE, 0.8)
    deck = [(2, 4.0), (14, 3.6), (22, 1.2), (66, 1.2), (74, 3.2), (100, 3.2),
            (111, 5.0), (117.5, 9.4), (118.6, 12.5), (117.5, 15.8), (111, 19.6),
            (100, 21.4), (82, 21.4), (80, 23.6), (62, 23.6), (60, 21.4), (2, 21.4)]
    sk.outlined_polygon(deck, FLIGHT_DECK, FLIGHT_EDGE, 0.8)
    white = FLIGHT_MARK + (255,)
    # angled landing strip: its starboard edge line and a dashed centre line
    start, end = (5.0, 18.4), (70.0, 4.2)
    sk.line([(12, 21.0), (75, 7.2)], white, 0.4)
    dashes = 7
    for k in range(dashes):
        t0, t1 = k / dashes, k / dashes + 0.075
        sk.line([(start[0] + (end[0] - start[0]) * t0, start[1] + (end[1] - start[1]) * t0),
                 (start[0] + (end[0] - start[0]) * t1, start[1] + (end[1] - start[1]) * t1)],
                white, 0.7)
    # bow catapult tracks and the straight deck's dashed centre line
    for y in (9.6, 14.6):
        sk.line([(84, y), (114, y)], (150, 152, 150, 255), 0.35)
    for x in range(78, 110, 6):
        sk.line([(x, 12.2), (x + 3, 12.2)], FLIGHT_YELLOW + (255,), 0.5)
    # deck lifts
    for x0 in (36, 88):
        sk.rect(x0, 16.0, x0 + 7.5, 21.0, (60, 63, 68, 255), 0.3)
        sk.rect(x0 + 0.4, 16.4, x0 + 7.1, 20.6, (82, 86, 92, 255), 0.2)
    # parked aircraft, small swept-wing silhouettes pointing to the bow
    for x, y in ((96, 18.6), (103, 18.6), (28, 18.8), (47, 19.0), (103, 6.2)):
        aircraft(sk, x, y, lx)
    # island on the starboard edge, with mast and funnel
    raised_block(sk, 63.0, 18.4, 79.0, 23.0, SUPER, lx, height=1.3, radius=0.8)
    raised_block(sk, 66.0, 19.0, 73.0, 22.4, SUPER_LIGHT, lx, height=0.6, radius=0.5)
    sk.ellipse(75.2, 20.7, 1.6, 1.2, FUNNEL + (255,))
    sk.line([(69.5, 17.3), (69.5, 23.6)], BARREL + (255,), 0.4)
    sk.rect(72.6, 19.3, 73.4, 22.1, WINDOW + (255,), 0.2)
    return sk.result()


def aircraft(sk, x, y, lx):
    shadow = (50, 53, 58, 255)
    body = PLANE + (255,)
    for dx, dy, colour in ((-lx * 0.5, 0.5, shadow), (0, 0, body)):
        px, py = x + dx, y + dy
        sk.line([(px - 2.2, py), (px + 2.0, py)], colour, 0.8)               # fuselage
        sk.polygon([(px + 0.6, py), (px - 0.9, py - 2.3), (px - 1.5, py - 2.3),
                    (px - 0.7, py), (px - 1.5, py + 2.3), (px - 0.9, py + 2.3)], colour)
        sk.line([(px - 2.1, py - 1.0), (px - 2.1, py + 1.0)], colour, 0.5)  # tail


def draw_vorlane(lx, zoom=1):
    w = 24 * SHIP_CELLS["Vorlane"] + 1
    sk = Sketch(w, CELL, zoom=zoom)
    half = 7.6
    sk.outlined_polygon(hull_outline(2.0, w - 1.5, half, 26, transom=0.62, stern_round=6,
                                     point=1.8), DECK, HULL_EDGE, 0.85)
    deck_seams(sk, 3.5, w - 10, half - 1.2, DECK_SEAM)
    # breakwater ahead of the forward turrets
    sk.line([(79.5, MID - 4.4), (83.5, MID), (79.5, MID + 4.4)], DECK_SHADOW + (255,), 0.5)
    # superstructure: base deck, upper deck, bridge, funnel, mast
    raised_block(sk, 27.0, MID - 3.6, 54.0, MID + 3.6, SUPER, lx, height=1.2)
    raised_block(sk, 33.0, MID - 2.5, 52.0, MID + 2.5, SUPER_LIGHT, lx, height=0.8)
    raised_block(sk, 48.5, MID - 2.1, 53.5, MID + 2.1, SUPER, lx, height=0.6, radius=1.4)
    sk.rect(52.6, MID - 1.5, 53.4, MID + 1.5, WINDOW + (255,), 0.3)
    funnel(sk, 39.0, MID, 2.8, 2.1, lx)
    sk.line([(45.0, MID - 4.6), (45.0, MID + 4.6)], BARREL + (255,), 0.4)
    sk.ellipse(45.0, MID, 0.9, 0.9, BARREL + (255,))
    # main battery: two turrets forward (the second firing over the first), one aft
    gun_turret(sk, 70.0, 3.6, 2, +1, lx, 6.0)
    gun_turret(sk, 61.0, 3.8, 2, +1, lx, 5.6)
    gun_turret(sk, 18.0, 3.8, 2, -1, lx, 6.0)
    # anchors and a flag staff at the stern
    for side in (-1, 1):
        sk.ellipse(88.0, MID + side * 2.4, 0.6, 0.6, HULL_EDGE + (255,))
    sk.line([(3.6, MID), (6.0, MID)], BARREL + (255,), 0.4)
    return sk.result()


def draw_submarine(lx, zoom=1):
    w = 24 * SHIP_CELLS["Submarine"] + 1
    sk = Sketch(w, CELL, zoom=zoom)
    half = 4.6
    x0, x1 = 4.0, w - 2.0
    length = x1 - x0

    def half_width(u):                     # u: 0 stern tip .. 1 bow
        if u < 0.32:                       # long tapering tail
            return half * (0.18 + 0.82 * math.sin(u / 0.32 * math.pi / 2) ** 0.9)
        if u > 0.88:                       # blunt rounded bow
            return half * math.sqrt(max(0.0, 1 - ((u - 0.88) / 0.12) ** 2))
        return half
    us = [i / 120 for i in range(121)]
    outline = ([(x0 + u * length, MID - half_width(u)) for u in us]
               + [(x0 + u * length, MID + half_width(u)) for u in reversed(us)])
    # tail planes and rudder: a cross at the stern
    for side in (-1, 1):
        sk.polygon([(x0 + 3.6, MID + side * 1.0), (x0 + 1.2, MID + side * 5.4),
                    (x0 + 3.2, MID + side * 5.4), (x0 + 7.6, MID + side * 1.0)], SUB_EDGE + (255,))
        sk.polygon([(x0 + 4.0, MID + side * 1.0), (x0 + 1.9, MID + side * 4.8),
                    (x0 + 3.0, MID + side * 4.8), (x0 + 7.0, MID + side * 1.0)], SUB_HULL + (255,))
    sk.outlined_polygon(outline, SUB_HULL, SUB_EDGE, 0.8)
    sk.ellipse(x0 - 0.4, MID, 1.0, 1.6, SUB_EDGE + (255,))                 # screw
    # wet sheen along the lit side and a darker keel side
    sk.line([(x0 + 10, MID - 2.7), (x1 - 6, MID - 2.7)], SUB_SHEEN + (255,), 0.7)
    sk.line([(x0 + 14, MID - 1.6), (x1 - 9, MID - 1.6)], mix(SUB_HULL, SUB_SHEEN, 0.45) + (255,), 0.6)
    sk.line([(x0 + 10, MID + 3.0), (x1 - 6, MID + 3.0)], (30, 33, 40, 255), 0.6)
    # hatches
    for x in (24.0, 30.0, 56.0):
        sk.ellipse(x, MID, 0.75, 0.75, (64, 70, 82, 255))
    # missile tubes in two rows behind the sail
    for x in range(33, 41, 2):
        for side in (-1, 1):
            sk.ellipse(x, MID + side * 1.3, 0.55, 0.55, (26, 28, 34, 255))
    # sail with its diving planes
    sx0, sx1 = 44.0, 55.0
    sk.line([(50.0, MID - 4.4), (50.0, MID + 4.4)], SUB_EDGE + (255,), 1.4)
    sk.line([(50.2, MID - 4.0), (50.2, MID + 4.0)], SUB_HULL + (255,), 0.8)
    sk.ellipse((sx0 + sx1) / 2 - lx * 1.0, MID + 1.0, (sx1 - sx0) / 2, 1.9, (20, 22, 26, 255))
    sk.ellipse((sx0 + sx1) / 2, MID, (sx1 - sx0) / 2, 1.9, SUB_EDGE + (255,))
    sk.ellipse((sx0 + sx1) / 2, MID, (sx1 - sx0) / 2 - 0.6, 1.35, SUB_SAIL + (255,))
    sk.line([(sx0 + 2.0, MID - 0.6), (sx1 - 2.0, MID - 0.6)], SUB_SHEEN + (255,), 0.45)
    sk.ellipse(sx1 - 2.4, MID, 0.5, 0.5, (120, 130, 140, 255))             # periscope
    return sk.result()


def draw_destroyer(lx, zoom=1):
    w = 24 * SHIP_CELLS["Destroyer"] + 1
    sk = Sketch(w, CELL, zoom=zoom)
    half = 5.3
    sk.outlined_polygon(hull_outline(2.0, w - 1.5, half, 22, transom=0.8, stern_round=2.5,
                                     point=1.6), DECK, HULL_EDGE, 0.8)
    deck_seams(sk, 3.5, w - 9, half - 1.0, DECK_SEAM, spacing=2.2)
    # helicopter deck on the stern
    sk.rect(3.2, MID - 4.1, 15.5, MID + 4.1, (104, 110, 118, 255), 0.6)
    sk.ring(9.4, MID, 2.8, 0.4, FLIGHT_MARK + (255,))
    sk.line([(8.3, MID - 1.3), (8.3, MID + 1.3)], FLIGHT_MARK + (255,), 0.4)
    sk.line([(10.5, MID - 1.3), (10.5, MID + 1.3)], FLIGHT_MARK + (255,), 0.4)
    sk.line([(8.3, MID), (10.5, MID)], FLIGHT_MARK + (255,), 0.4)
    # hangar, funnel, bridge and mast
    raised_block(sk, 16.0, MID - 3.4, 27.0, MID + 3.4, SUPER, lx, height=1.1)
    raised_block(sk, 27.0, MID - 2.6, 43.0, MID + 2.6, SUPER_LIGHT, lx, height=1.0)
    raised_block(sk, 38.5, MID - 3.2, 44.0, MID + 3.2, SUPER, lx, height=0.8, radius=1.0)
    sk.rect(43.0, MID - 2.2, 43.7, MID + 2.2, WINDOW + (255,), 0.2)
    funnel(sk, 31.0, MID, 2.4, 1.7, lx)
    sk.line([(36.0, MID - 3.8), (36.0, MID + 3.8)], BARREL + (255,), 0.35)
    sk.ellipse(36.0, MID, 0.9, 0.9, (220, 222, 226, 255))                  # radar dome
    # missile cells ahead of the bridge
    sk.rect(46.0, MID - 2.2, 50.6, MID + 2.2, (96, 101, 109, 255), 0.2)
    for x in (46.9, 48.2, 49.5):
        for y in (MID - 1.3, MID, MID + 1.3):
            sk.rect(x - 0.4, y - 0.4, x + 0.4, y + 0.4, (70, 74, 80, 255))
    # forward gun
    gun_turret(sk, 56.0, 2.7, 1, +1, lx, 5.0)
    return sk.result()


def draw_patrol_boat(lx, zoom=1):
    w = 24 * SHIP_CELLS["Patrol Boat"] + 1
    sk = Sketch(w, CELL, zoom=zoom)
    half = 4.4
    sk.outlined_polygon(hull_outline(2.0, w - 1.5, half, 15, transom=0.85, stern_round=1.8,
                                     point=1.6), DECK, HULL_EDGE, 0.75)
    # wheelhouse with a dark windscreen facing the bow
    raised_block(sk, 14.0, MID - 2.9, 27.0, MID + 2.9, SUPER, lx, height=1.0, radius=1.0)
    raised_block(sk, 16.0, MID - 2.0, 24.5, MID + 2.0, SUPER_LIGHT, lx, height=0.5, radius=0.6)
    sk.rect(25.0, MID - 2.3, 26.4, MID + 2.3, WINDOW + (255,), 0.5)
    sk.line([(20.0, MID - 3.3), (20.0, MID + 3.3)], BARREL + (255,), 0.3)
    # bow gun
    gun_turret(sk, 33.0, 1.7, 1, +1, lx, 3.6)
    # a small boat stowed on the stern
    sk.rect(4.0, MID - 1.3, 10.0, MID + 1.3, (200, 96, 56, 255), 1.2)
    sk.rect(4.6, MID - 0.7, 9.4, MID + 0.7, (150, 70, 44, 255), 0.7)
    return sk.result()


SHIP_DRAWERS = {
    "Carrier": draw_carrier,
    "Vorlane": draw_vorlane,
    "Submarine": draw_submarine,
    "Destroyer": draw_destroyer,
    "Patrol Boat": draw_patrol_boat,
}


def make_ship_pictures(images_dir, zoom=1):
    for name, drawer in SHIP_DRAWERS.items():
        across = light_across(drawer(-1, zoom))
        upright = light_across(drawer(+1, zoom)).transpose(Image.Transpose.ROTATE_90)
        save_transparent_gif(across, os.path.join(images_dir, scaled_name(f"H{name}.gif", zoom)),
                             MATTE_WATER)
        save_transparent_gif(upright, os.path.join(images_dir, scaled_name(f"V{name}.gif", zoom)),
                             MATTE_WATER)


# ---------------------------------------------------------------------------
# Window background: a warship in space

# Where the window's controls cover the picture (x0, y0, x1, y1), px.
WINDOW_PANELS = [
    (56, 24, 313, 329),     # board 1 with its label
    (328, 24, 609, 329),    # status panel
    (56, 352, 337, 657),    # difficulty panel and move log
    (352, 352, 609, 657),   # board 2 with its label
]


def starfield(size, rng, count, zoom=1):
    """Stars on black: mostly faint points, some brighter with a soft halo.
    `size` is in design pixels; the picture is zoom times larger."""
    stars = Image.new("RGB", (size[0] * zoom, size[1] * zoom), (0, 0, 0))
    halos = Image.new("RGB", stars.size, (0, 0, 0))
    d = ImageDraw.Draw(stars)
    dh = ImageDraw.Draw(halos)
    tints = [(255, 255, 255), (200, 220, 255), (255, 236, 210), (180, 200, 255)]
    for _ in range(count):
        x, y = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        bright = rng.random() ** 5
        tint = rng.choice(tints)
        c = shade(tint, 0.18 + 0.82 * bright)
        if bright > 0.6:
            r = 0.7 + bright
            x, y, r = x * zoom, y * zoom, r * zoom
            d.ellipse([x - r, y - r, x + r, y + r], fill=c)
            dh.ellipse([x - 5 * r, y - 5 * r, x + 5 * r, y + 5 * r], fill=shade(tint, 0.35 * bright))
            if bright > 0.94:                     # a faint cross glint
                glint = shade(tint, 0.5)
                d.line([(x - 7 * zoom, y), (x + 7 * zoom, y)], fill=glint, width=zoom)
                d.line([(x, y - 7 * zoom), (x, y + 7 * zoom)], fill=glint, width=zoom)
        elif zoom == 1:
            d.point((x, y), fill=c)
        else:                                     # the pixel the point takes at 1x
            x0, y0 = int(x) * zoom, int(y) * zoom
            d.rectangle([x0, y0, x0 + zoom - 1, y0 + zoom - 1], fill=c)
    halos = halos.filter(ImageFilter.GaussianBlur(4 * zoom))
    return ImageChops.add(stars, halos)


def nebula(size, rng, zoom=1):
    """Glowing gas: soft colour clouds shaped by fractal noise (`size` in
    device pixels, zoom of them per design pixel)."""
    glow = Image.new("RGB", size, (0, 0, 0))
    d = ImageDraw.Draw(glow)
    clouds = [((820, 250), (380, 220), (60, 40, 150)),
              ((980, 560), (260, 300), (20, 90, 140)),
              ((470, 340), (260, 150), (50, 30, 110)),
              ((150, 120), (260, 160), (16, 50, 110)),
              ((640, 700), (340, 140), (70, 24, 96))]
    for (cx, cy), (rx, ry), colour in clouds:
        cx, cy, rx, ry = cx * zoom, cy * zoom, rx * zoom, ry * zoom
        d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=colour)
    glow = glow.filter(ImageFilter.GaussianBlur(90 * zoom))
    texture = stretch_contrast(fractal_noise(size, rng, (6, 5), 5), 70, 210)
    wisps = stretch_contrast(fractal_noise(size, rng, (12, 9), 4), 120, 200)
    shape = ImageChops.multiply(texture, Image.blend(texture, wisps, 0.5))
    shape = shape.point(lambda v: min(255, 60 + v * 2))
    return ImageChops.multiply(glow, Image.merge("RGB", (shape, shape, shape)))


def quiet_mask(size, zoom=1):
    """Light gain: full in the gutters, lower under the controls."""
    mask = Image.new("L", size, 255)
    d = ImageDraw.Draw(mask)
    for box in WINDOW_PANELS:
        d.rectangle([v * zoom for v in box], fill=150)
    return mask.filter(ImageFilter.GaussianBlur(14 * zoom))


def planet(size, rng, zoom=1):
    """A banded planet low on the right, lit from the upper left, its
    night side fading into space under a thin blue haze."""
    cx, cy, r = 1010 * zoom, 930 * zoom, 440 * zoom
    box = [cx - r, cy - r, cx + r, cy + r]
    halo = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(halo).ellipse([cx - r - 8 * zoom, cy - r - 8 * zoom, cx + r + 8 * zoom, cy + r + 8 * zoom],
                                 fill=(70, 130, 230, 200))
    halo = halo.filter(ImageFilter.GaussianBlur(12 * zoom))
    body = Image.new("RGB", size, (0, 0, 0))
    d = ImageDraw.Draw(body)
    d.ellipse(box, fill=(150, 180, 220))            # the sunlit limb
    steps = 40
    for k in range(steps):              # day side first, then ever darker discs towards night
        t = k / (steps - 1)
        off = (14 + 300 * t) * zoom
        d.ellipse([box[0] + off * 0.7, box[1] + off, box[2] + off * 0.7, box[3] + off],
                  fill=mix((84, 118, 166), (3, 6, 14), t ** 0.45))
    bands = smooth_noise(size, (3, 48), rng).point(lambda v: 150 + v * 105 // 255)
    body = ImageChops.multiply(body, Image.merge("RGB", (bands, bands, bands)))
    disc = Image.new("L", size, 0)
    ImageDraw.Draw(disc).ellipse(box, fill=255)
    halo.paste(body, mask=disc)
    return halo


def warship(zoom=1):
    """A sleek grey warship pointing right, lit from above, engines aglow.
    Returns an RGBA layer 460 x 150 design px (zoom device px each) and the
    centres of its engines in design px."""
    w, h, s = 460, 150, 3 * zoom
    ship = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(ship)

    def P(points):
        return [(x * s, y * s) for x, y in points]

    def poly(points, colour):
        d.polygon(P(points), fill=colour + (255,))

    # hull: a lit upper face and a shadowed lower face meeting along a ridge
    poly([(24, 56), (70, 40), (190, 30), (300, 46), (452, 81), (24, 81)], (112, 121, 136))
    poly([(24, 81), (452, 81), (330, 100), (200, 118), (70, 121), (24, 106)], (42, 48, 60))
    poly([(110, 117), (236, 113), (196, 138), (134, 137)], (32, 36, 46))           # keel fin
    poly([(70, 60), (180, 52), (178, 81), (70, 81)], (96, 104, 118))                 # side armour
    poly([(190, 54), (300, 62), (300, 81), (190, 81)], (104, 112, 126))
    poly([(310, 66), (400, 76), (400, 81), (310, 81)], (98, 106, 120))
    # stepped superstructure and command tower with lit windows
    poly([(86, 40), (108, 22), (226, 22), (256, 40)], (128, 136, 150))
    poly([(108, 22), (226, 22), (232, 27), (104, 27)], (150, 158, 172))
    poly([(138, 22), (150, 6), (194, 6), (208, 22)], (150, 158, 172))
    poly([(150, 6), (194, 6), (198, 10), (147, 10)], (188, 196, 210))
    for k in range(9):
        x = 154 + 4.4 * k
        d.rectangle([x * s, 13 * s, (x + 2) * s, 15 * s], fill=(170, 226, 255, 255))
    for k in range(12):
        x = 114 + 9 * k
        d.rectangle([x * s, 31 * s, (x + 3) * s, 33 * s], fill=(110, 170, 210, 255))
    d.line(P([(172, 6), (176, -2)]), fill=(150, 158, 170, 255), width=s)
    # gun turrets on the spine
    for x, y, aim in ((272, 50, 1), (316, 58, 1), (66, 48, -1)):
        d.ellipse(P([(x - 11, y - 6), (x + 11, y + 6)]), fill=(78, 86, 100, 255))
        d.ellipse(P([(x - 9, y - 6), (x + 9, y + 3)]), fill=(146, 154, 168, 255))
        for dy in (-2, 1):
            d.line(P([(x, y + dy), (x + aim * 30, y + dy - aim * 4)]), fill=(64, 70, 82, 255), width=2 * s)
    # panel lines on both faces and a pale rim along the top edge
    for x in range(60, 440, 20):
        d.line(P([(x, 82), (x - 10, 106 if x < 330 else 92)]), fill=(34, 38, 48, 255), width=s)
    for x in range(90, 300, 26):
        d.line(P([(x, 44), (x + 4, 80)]), fill=(92, 100, 114, 255), width=s)
    d.line(P([(24, 81), (452, 81)]), fill=(150, 160, 178, 255), width=s)
    d.line(P([(24, 56), (70, 40), (190, 30), (300, 46), (452, 81)]), fill=(190, 208, 232, 255), width=s)
    # engine block at the stern
    poly([(6, 50), (30, 46), (30, 114), (6, 110)], (62, 68, 82))
    engines = [(6, 62), (6, 80), (6, 98)]
    for x, y in engines:
        d.ellipse(P([(x - 5, y - 8), (x + 5, y + 8)]), fill=(140, 210, 255, 255))
        d.ellipse(P([(x - 3, y - 5), (x + 3, y + 5)]), fill=(240, 252, 255, 255))
    # running lights
    d.ellipse(P([(446, 79), (450, 83)]), fill=(255, 80, 80, 255))
    d.ellipse(P([(200, 114), (204, 118)]), fill=(90, 255, 140, 255))
    return ship.resize((w * zoom, h * zoom), Image.Resampling.BOX), engines


# Where the warship lies: its centre, its climb (degrees, anticlockwise) and
# its size. Its engines glow in the gutter left of the controls and its bow
# shows in the gap between the top and bottom rows of controls.
WARSHIP_CENTRE = (201, 406)
WARSHIP_ANGLE = 20
WARSHIP_SCALE = 0.88


def place_warship(scene, zoom=1):
    """Lays the warship on the scene with a blue exhaust glow behind it."""
    ship, engines = warship(zoom)
    w, h = ship.size
    glow = Image.new("RGB", (w + 300 * zoom, h + 300 * zoom), (0, 0, 0))
    dg = ImageDraw.Draw(glow)
    for x, y in engines:
        x, y = (x + 150) * zoom, (y + 150) * zoom
        dg.ellipse([x - 120 * zoom, y - 11 * zoom, x + 4 * zoom, y + 11 * zoom], fill=(30, 90, 200))
        dg.ellipse([x - 40 * zoom, y - 7 * zoom, x + 4 * zoom, y + 7 * zoom], fill=(140, 210, 255))
    glow = glow.filter(ImageFilter.GaussianBlur(14 * zoom))

    def fit(img):
        size = (round(img.size[0] * WARSHIP_SCALE), round(img.size[1] * WARSHIP_SCALE))
        img = img.resize(size, Image.Resampling.LANCZOS)
        return img.rotate(WARSHIP_ANGLE, resample=Image.Resampling.BICUBIC, expand=True)

    def corner(img):
        return (WARSHIP_CENTRE[0] * zoom - img.size[0] // 2, WARSHIP_CENTRE[1] * zoom - img.size[1] // 2)

    glow = fit(glow)
    lit = Image.new("RGB", scene.size, (0, 0, 0))
    lit.paste(glow, corner(glow))
    scene = ImageChops.add(scene, lit)
    turned = fit(ship)
    scene = scene.convert("RGBA")
    scene.alpha_composite(turned, corner(turned))
    return scene.convert("RGB")


def make_background(path, zoom=1):
    """Deep space in dark blues: nebula, stars, a planet and a warship
    climbing from the lower left towards the middle of the window."""
    rng = random.Random(7001)
    size = (WINDOW_SIZE[0] * zoom, WINDOW_SIZE[1] * zoom)
    top, bottom = Image.new("RGB", size, (4, 8, 26)), Image.new("RGB", size, (8, 18, 44))
    scene = Image.composite(top, bottom, Image.linear_gradient("L").resize(size).point(lambda v: 255 - v))
    scene = ImageChops.add(scene, nebula(size, rng, zoom))
    scene = ImageChops.add(scene, starfield(WINDOW_SIZE, rng, 2200, zoom))
    scene = scene.convert("RGBA")
    scene.alpha_composite(planet(size, rng, zoom))
    scene = scene.convert("RGB")
    quiet = quiet_mask(size, zoom)
    scene = ImageChops.multiply(scene, Image.merge("RGB", (quiet, quiet, quiet)))
    scene = place_warship(scene, zoom)
    scene.save(path, format="JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=True)


# ---------------------------------------------------------------------------
# The game's icon: a grey warship on a blue disc. One drawing, in design
# units on a 32 grid, rendered two ways: by PIL for the window icon (in
# sixteen colours) and the desktop theme's PNGs, and as SVG for the theme's
# scalable icon.

ICON_COLOURS = 16
THEME_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)   # hicolor's fixed sizes

ICON_HULL = (44, 50, 62)
ICON_WAVE = (190, 224, 252)


def icon_shapes(detail):
    """The icon as (kind, geometry, colour, extra) rows, bottom to top.
    Geometry is in design units: 'ellipse'/'rect' a box (x0, y0, x1, y1),
    'chord'/'arc' a box and two angles (degrees clockwise from three
    o'clock), 'polygon'/'line' a point list; extra is a line's width.
    Without detail (the smallest sizes) the deck edge, the bridge windows
    and the waves are left out."""
    hull = ICON_HULL
    shapes = [
        ("ellipse", (0.5, 0.5, 31.5, 31.5), (10, 24, 60), None),
        ("ellipse", (2.0, 2.0, 30.0, 30.0), (104, 168, 236), None),          # sky
        ("ellipse", (6.0, 3.5, 22.0, 13.0), (150, 200, 248), None),          # brighter high sky
        ("chord", ((2.0, 2.0, 30.0, 30.0), 21, 159), (22, 74, 156), None),   # sea
        # side view of a warship riding the water line, dark against the sky
        ("polygon", [(4.0, 18.0), (28.6, 18.0), (25.6, 22.4), (6.2, 22.4)], hull, None),
        ("rect", (10.5, 13.8, 19.5, 18.2), hull, None),
        ("rect", (12.6, 9.8, 17.4, 14.0), hull, None),
        ("rect", (14.4, 5.6, 15.6, 10.0), hull, None),
        ("rect", (20.4, 15.8, 24.2, 18.2), hull, None),
        ("line", [(22.5, 16.6), (29.0, 14.8)], hull, 1.4),
        ("rect", (6.2, 16.0, 10.0, 18.2), hull, None),
        ("line", [(7.0, 16.8), (2.8, 15.4)], hull, 1.4),
    ]
    if detail:
        shapes += [
            ("line", [(5.0, 18.6), (27.6, 18.6)], (120, 128, 142), 0.8),     # deck edge
            ("rect", (13.2, 11.0, 16.8, 12.2), (250, 214, 110), None),       # bridge windows
        ]
        for y in (25.0, 27.8):
            for x in (5.0, 13.0, 21.0):
                shapes.append(("arc", ((x, y - 2.0, x + 6.0, y + 2.0), 200, 340), ICON_WAVE, 1.0))
    return shapes


def draw_icon(size):
    """The icon drawn at 8x and reduced; below 32 px without detail."""
    s = 8
    n = size * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = n / 32                                     # design units on a 32 grid

    def box(b):
        return [b[0] * u, b[1] * u, b[2] * u, b[3] * u]

    def points(ps):
        return [(x * u, y * u) for x, y in ps]

    for kind, geometry, colour, width in icon_shapes(size >= 32):
        fill = colour + (255,)
        if kind == "ellipse":
            d.ellipse(box(geometry), fill=fill)
        elif kind == "rect":
            d.rectangle(box(geometry), fill=fill)
        elif kind == "chord":
            d.chord(box(geometry[0]), geometry[1], geometry[2], fill=fill)
        elif kind == "arc":
            d.arc(box(geometry[0]), geometry[1], geometry[2], fill=fill, width=round(width * u))
        elif kind == "polygon":
            d.polygon(points(geometry), fill=fill)
        elif kind == "line":
            d.line(points(geometry), fill=fill, width=round(width * u))
    return img.resize((size, size), Image.Resampling.BOX)


def icon_svg():
    """The icon, every detail included, as an SVG document."""
    def num(v):
        return f"{v:.3f}".rstrip("0").rstrip(".")

    def colour(c):
        return "#%02x%02x%02x" % c

    def on_ellipse(b, angle, inset=0.0):
        cx, cy = (b[0] + b[2]) / 2, (b[1] + b[3]) / 2
        rx, ry = (b[2] - b[0]) / 2 - inset, (b[3] - b[1]) / 2 - inset
        a = math.radians(angle)
        return rx, ry, f"{num(cx + rx * math.cos(a))},{num(cy + ry * math.sin(a))}"

    rows = []
    for kind, geometry, c, width in icon_shapes(True):
        if kind == "ellipse":
            x0, y0, x1, y1 = geometry
            rows.append(f'<ellipse cx="{num((x0 + x1) / 2)}" cy="{num((y0 + y1) / 2)}" '
                        f'rx="{num((x1 - x0) / 2)}" ry="{num((y1 - y0) / 2)}" fill="{colour(c)}"/>')
        elif kind == "rect":
            x0, y0, x1, y1 = geometry
            rows.append(f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(x1 - x0)}" '
                        f'height="{num(y1 - y0)}" fill="{colour(c)}"/>')
        elif kind in ("chord", "arc"):
            b, start, stop = geometry
            # PIL strokes an arc inside its box; SVG centres the stroke on the path.
            inset = width / 2 if kind == "arc" else 0.0
            rx, ry, a = on_ellipse(b, start, inset)
            _, _, z = on_ellipse(b, stop, inset)
            large = 1 if (stop - start) % 360 > 180 else 0
            path = f"M{a} A{num(rx)},{num(ry)} 0 {large} 1 {z}"
            if kind == "chord":
                rows.append(f'<path d="{path} Z" fill="{colour(c)}"/>')
            else:
                rows.append(f'<path d="{path}" fill="none" stroke="{colour(c)}" '
                            f'stroke-width="{num(width)}"/>')
        elif kind == "polygon":
            pts = " ".join(f"{num(x)},{num(y)}" for x, y in geometry)
            rows.append(f'<polygon points="{pts}" fill="{colour(c)}"/>')
        elif kind == "line":
            pts = " L".join(f"{num(x)},{num(y)}" for x, y in geometry)
            rows.append(f'<path d="M{pts}" fill="none" stroke="{colour(c)}" '
                        f'stroke-width="{num(width)}"/>')
    body = "\n".join("  " + r for r in rows)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">\n'
            f"{body}\n</svg>\n")


def sixteen_colours(rgba):
    """Reduces the icon to a 16-colour palette; index 15 is transparent."""
    keep = rgba.getchannel("A").point(lambda a: 255 if a >= ALPHA_CUT else 0)
    flat = flatten_on(rgba, (8, 20, 56))
    indexed = flat.quantize(colors=ICON_COLOURS - 1, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:(ICON_COLOURS - 1) * 3]
    palette += [0] * ((ICON_COLOURS - 1) * 3 - len(palette)) + [0, 0, 0]
    indexed.putpalette(palette)
    indexed.paste(ICON_COLOURS - 1, mask=ImageChops.invert(keep))
    indexed.info["transparency"] = ICON_COLOURS - 1
    return indexed


def make_theme_icons(icons_dir):
    """The desktop theme's icons: PNGs at hicolor's sizes and the SVG."""
    os.makedirs(icons_dir, exist_ok=True)
    for size in THEME_ICON_SIZES:
        draw_icon(size).save(os.path.join(icons_dir, f"{size}.png"), format="PNG", optimize=True)
    with open(os.path.join(icons_dir, "scalable.svg"), "w", encoding="utf-8") as svg:
        svg.write(icon_svg())


def make_icons(resources_dir):
    icons = {}
    for size in (32, 16):
        icon = sixteen_colours(draw_icon(size))
        icon.save(os.path.join(resources_dir, f"icon{size}.png"), format="PNG",
                  transparency=ICON_COLOURS - 1, optimize=False)
        icons[size] = icon.convert("RGBA")
    icons[32].save(os.path.join(resources_dir, "vorlane.ico"), format="ICO",
                   sizes=[(32, 32), (16, 16)], append_images=[icons[16]], bitmap_format="bmp")


# ---------------------------------------------------------------------------
# Sounds, synthesised with sox

def sox(*args):
    """Runs sox in repeatable mode (fixed noise seed), quietly."""
    subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)


def synth(path, seconds, *effects):
    """A mono 16-bit clip from sox's generators: synth arguments then effects."""
    sox("-n", "-r", SAMPLE_RATE, "-b", 16, "-c", 1, path, "synth", seconds, *effects)


def mix_down(path, parts, *effects):
    """Mixes (file, volume) pairs at full level, then runs effects."""
    inputs = []
    for part, volume in parts:
        inputs += ["-v", volume, part]
    sox("-m", *inputs, "-b", 16, path, *effects)


def delayed(tmp, name, source, start):
    path = os.path.join(tmp, name)
    sox(source, path, "pad", f"{start:.4f}")
    return path


def finish(source, path, *effects):
    """Final effects, back to one channel (reverb widens to two), and
    normalisation to PEAK_DB."""
    sox(source, "-b", 16, path, *effects, "channels", 1, "gain", "-n", PEAK_DB)


def make_explosion(path, tmp):
    """A crack of bright noise over a deep boom and a falling thump."""
    crack = os.path.join(tmp, "crack.wav")
    body = os.path.join(tmp, "body.wav")
    boom = os.path.join(tmp, "boom.wav")
    thump = os.path.join(tmp, "thump.wav")
    synth(crack, 0.30, "whitenoise", "highpass", 900, "fade", "l", 0.001, 0.30, 0.29)
    synth(body, 1.6, "pinknoise", "lowpass", 1400, "fade", "l", 0.003, 1.6, 1.6)
    synth(boom, 2.6, "brownnoise", "highpass", 30, "lowpass", 220, "lowpass", 220, "gain", 12,
          "fade", "l", 0.004, 2.6, 2.6)
    synth(thump, 0.7, "sine", "95/30", "fade", "h", 0.002, 0.7, 0.68)
    raw = os.path.join(tmp, "explosion_raw.wav")
    mix_down(raw, [(crack, 0.55), (body, 0.6), (boom, 0.9), (thump, 0.8)],
             "overdrive", 8, 40, "gain", -6)
    finish(raw, path, "highpass", 25, "reverb", 35, 50, 60, "trim", 0, 1.4,
           "fade", "t", 0, 1.4, 0.25)


def make_sink(path, tmp):
    """A hull groaning down in pitch over a rumble, with bubbles that rise
    more slowly and lower as the ship goes down."""
    rng = random.Random(8101)
    length = 2.8
    groan = os.path.join(tmp, "groan.wav")
    rumble = os.path.join(tmp, "rumble.wav")
    synth(groan, length, "sawtooth", "110/36", "lowpass", 380, "lowpass", 380,
          "tremolo", 4.5, 55, "fade", "h", 0.25, length, 1.3)
    synth(rumble, length, "brownnoise", "highpass", 30, "lowpass", 140, "gain", 10,
          "tremolo", 1.8, 45, "fade", "h", 0.08, length, 1.6)
    parts = [(groan, 0.8), (rumble, 0.9)]
    t = 0.05
    k = 0
    while t < length - 0.35:
        progress = t / length
        f = 900 * (1 - 0.72 * progress) * rng.uniform(0.8, 1.25)
        dur = rng.uniform(0.03, 0.07) * (1 + progress)
        bubble = os.path.join(tmp, f"bubble{k}.wav")
        synth(bubble, f"{dur:.4f}", "sine", f"{f:.1f}/{f * 1.7:.1f}",
              "fade", "h", 0.003, f"{dur:.4f}", f"{dur * 0.7:.4f}")
        parts.append((delayed(tmp, f"bubble{k}_at.wav", bubble, t),
                      round(0.55 * (1 - 0.5 * progress) * rng.uniform(0.6, 1.0), 3)))
        t += rng.uniform(0.03, 0.12) * (1 + 1.5 * progress)
        k += 1
    raw = os.path.join(tmp, "sink_raw.wav")
    mix_down(raw, parts, "gain", -8)
    finish(raw, path, "highpass", 25, "lowpass", 5000, "reverb", 45, 60, 80, "trim", 0, length,
           "fade", "t", 0, length, 0.4)


# note name: frequency in Hz, equal temperament
NOTES = {"C3": 130.81, "Eb3": 155.56, "G3": 196.00, "C4": 261.63, "Eb4": 311.13,
         "F4": 349.23, "G4": 392.00, "C5": 523.25, "E5": 659.26, "G5": 783.99,
         "C6": 1046.50, "E6": 1318.51}


def brass_note(path, freq, seconds, brightness, release):
    """Two slightly detuned sawtooths through a low-pass: a soft brass tone."""
    sox("-n", "-r", SAMPLE_RATE, "-b", 16, "-c", 2, path.replace(".wav", "_st.wav"),
        "synth", seconds, "sawtooth", f"{freq:.2f}", "sawtooth", f"{freq * 1.004:.2f}")
    sox(path.replace(".wav", "_st.wav"), "-c", 1, path, "remix", "1v0.5,2v0.5",
        "lowpass", brightness, "fade", "t", 0.025, seconds, release)


def play_score(path, tmp, score, brightness, effects):
    """score: (start s, length s, note name, volume) rows, mixed into one tune."""
    parts = []
    for k, (start, seconds, note, volume) in enumerate(score):
        tone = os.path.join(tmp, f"note{k}.wav")
        brass_note(tone, NOTES[note], seconds, brightness, min(0.25, seconds * 0.6))
        parts.append((delayed(tmp, f"note{k}_at.wav", tone, start), volume))
    raw = os.path.join(tmp, "tune_raw.wav")
    mix_down(raw, parts, "gain", -6)
    tune = os.path.join(tmp, "tune.wav")
    finish(raw, tune, *effects)
    return tune


def encode_mp3(wav, path):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(MP3_KBITS), wav, path], check=True)


def make_lose(path, tmp):
    """Three slow falling notes of C minor, then a low C minor chord that wavers."""
    score = [(0.00, 0.50, "G4", 0.5), (0.55, 0.50, "Eb4", 0.5), (1.10, 0.50, "C4", 0.5),
             (1.65, 1.30, "C3", 0.45), (1.65, 1.30, "Eb3", 0.35), (1.65, 1.30, "G3", 0.35)]
    tune = play_score(path, tmp, score, 1100,
                      ["tremolo", 5, 25, "reverb", 40, 50, 70, "trim", 0, 3.0,
                       "fade", "t", 0, 3.0, 0.3])
    encode_mp3(tune, path)


def make_win(path, tmp):
    """A quick rising C major call, then a bright held chord."""
    score = [(0.00, 0.13, "C5", 0.8), (0.14, 0.13, "E5", 0.8), (0.28, 0.13, "G5", 0.8),
             (0.42, 0.30, "C6", 0.75), (0.78, 0.14, "G5", 0.7), (0.96, 1.80, "C6", 0.35),
             (0.96, 1.80, "E5", 0.3), (0.96, 1.80, "G5", 0.3), (0.96, 1.80, "C5", 0.3),
             (0.96, 1.80, "E6", 0.18)]
    tune = play_score(path, tmp, score, 4200,
                      ["reverb", 35, 50, 60, "trim", 0, 3.0, "fade", "t", 0, 3.0, 0.3])
    encode_mp3(tune, path)


SOUND_MAKERS = {
    "sink.wav": make_sink,
    "explosion1.wav": make_explosion,
    "lose.mp3": make_lose,
    "win.mp3": make_win,
}


def make_sounds(fx_dir):
    for name, maker in SOUND_MAKERS.items():
        with tempfile.TemporaryDirectory(prefix="vorlane-fx-") as tmp:
            maker(os.path.join(fx_dir, name), tmp)


# ---------------------------------------------------------------------------
# Preview: the two boards as the window stacks them, for a look by eye

def board_preview(images_dir, water, grid, placements, marks):
    """A board as the window stacks it: water, ship pictures, then the 100
    cells. placements: (picture, column, line); marks: (cell index, picture)."""
    def load(name):
        return Image.open(os.path.join(images_dir, name)).convert("RGBA")
    board = load(water)
    for picture, column, line in placements:
        board.alpha_composite(load(picture), (BOARD_MARGIN + CELL_PITCH * column,
                                              BOARD_MARGIN + CELL_PITCH * line))
    shown = dict(marks)
    for i in range(100):
        board.alpha_composite(load(shown.get(i, grid)),
                              (BOARD_MARGIN + CELL_PITCH * (i % 10), BOARD_MARGIN + CELL_PITCH * (i // 10)))
    return board


def make_sheet(root, path):
    """Board 1 on the open sea and board 2 on the lost fleet's sea, with
    every ship picture and cell mark on them, three times enlarged."""
    images = os.path.join(root, "Images")
    fleet = [("HCarrier.gif", 0, 0), ("VVorlane.gif", 8, 2), ("HSubmarine.gif", 1, 3),
             ("VDestroyer.gif", 5, 5), ("HPatrol Boat.gif", 1, 8), ("VCarrier.gif", 0, 4),
             ("HDestroyer.gif", 6, 1), ("VSubmarine.gif", 3, 5), ("VPatrol Boat.gif", 9, 7),
             ("HVorlane.gif", 5, 9)]
    marks = [(2, "FGHit.gif"), (34, "FGHit.gif"), (57, "FGMiss.gif"), (66, "FGMiss.gif"),
             (88, "Smoke.gif"), (14, "FGMiss.gif")]
    left = board_preview(images, "BGWater.gif", "Grid.gif", fleet, marks)
    right = board_preview(images, "BGWater2.gif", "Grid2.gif", fleet[:5], marks)
    sheet = Image.new("RGBA", (2 * BOARD_BOX + 24, BOARD_BOX + 16), (10, 14, 30, 255))
    sheet.alpha_composite(left, (8, 8))
    sheet.alpha_composite(right, (BOARD_BOX + 16, 8))
    sheet = sheet.resize((sheet.size[0] * 3, sheet.size[1] * 3), Image.Resampling.NEAREST)
    sheet.convert("RGB").save(path)


# ---------------------------------------------------------------------------

def make_images(root, scales):
    images = os.path.join(root, "Images")
    os.makedirs(images, exist_ok=True)
    for zoom in scales:
        def at(name):
            return os.path.join(images, scaled_name(name, zoom))
        make_grid(at("Grid.gif"), GRID1_LINE, GRID1_NODE, zoom)
        make_grid(at("Grid2.gif"), GRID2_LINE, GRID2_NODE, zoom)
        make_smoke(at("Smoke.gif"), zoom)
        make_hit(at("FGHit.gif"), zoom)
        make_miss(at("FGMiss.gif"), zoom)
        make_water(at("BGWater.gif"), zoom)
        make_lost_water(at("BGWater2.gif"), zoom)
        make_ship_pictures(images, zoom)


def make_window_pictures(root, scales):
    resources = os.path.join(root, "window", "resources")
    os.makedirs(resources, exist_ok=True)
    for zoom in scales:
        make_background(os.path.join(resources, scaled_name("background.jpg", zoom)), zoom)
    make_icons(resources)
    make_theme_icons(os.path.join(root, "data", "icons"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Generates Vorlane's pictures and sounds.")
    parser.add_argument("--out", default=os.path.dirname(here),
                        help="root to write Images/, FX/, window/resources/ and data/icons/ under "
                             "(default: the repository)")
    parser.add_argument("--only", choices=["images", "window", "sounds"], action="append",
                        help="make only this kind (may be repeated)")
    parser.add_argument("--sheet", help="also write a PNG preview of both boards here")
    parser.add_argument("--scale", type=int, choices=PICTURE_SCALES, action="append",
                        help="make the pictures for only this many device pixels per pixel "
                             "(may be repeated; default: all of %s)" % ", ".join(map(str, PICTURE_SCALES)))
    args = parser.parse_args()
    kinds = args.only or ["images", "window", "sounds"]
    scales = args.scale or PICTURE_SCALES

    for tool in ("sox", "lame"):
        if "sounds" in kinds and shutil.which(tool) is None:
            sys.exit(f"make_assets: {tool} is missing; run assets/make_assets.sh")
    if "images" in kinds:
        make_images(args.out, scales)
    if "window" in kinds:
        make_window_pictures(args.out, scales)
    if "sounds" in kinds:
        fx = os.path.join(args.out, "FX")
        os.makedirs(fx, exist_ok=True)
        make_sounds(fx)
    if args.sheet:
        make_sheet(args.out, args.sheet)


if __name__ == "__main__":
    main()
