#!/usr/bin/python3
"""Sets the size of the X server's screen (DISPLAY), as a player's desktop
does when a monitor or a resolution changes: the screen's one output is
given a mode of that size (made for it if the server has none) and the
screen is resized to it. Xvfb allows any size up to the one it started
with. Usage: set_screen_size.py WIDTH HEIGHT"""
import sys

from Xlib import display
from Xlib.ext import randr


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    d = display.Display()
    root = d.screen().root
    resources = root.xrandr_get_screen_resources()
    output, crtc = resources.outputs[0], resources.crtcs[0]
    mode = next((m.id for m in resources.modes if (m.width, m.height) == (width, height)), None)
    if mode is None:
        name = "%dx%d" % (width, height)
        info = dict(id=0, width=width, height=height, dot_clock=width * height * 60,
                    h_sync_start=width, h_sync_end=width, h_total=width, h_skew=0,
                    v_sync_start=height, v_sync_end=height, v_total=height,
                    name_length=len(name), flags=0)
        mode = root.xrandr_create_mode(info, name).mode
        d.xrandr_add_output_mode(output, mode)
    current = d.xrandr_get_crtc_info(crtc, resources.config_timestamp)
    # A screen cannot be smaller than what its output shows: large enough
    # for both the old mode and the new one while the output changes.
    screen = d.screen()
    size = lambda w, h: root.xrandr_set_screen_size(w, h, w * 254 // 960, h * 254 // 960)
    size(max(width, screen.width_in_pixels), max(height, screen.height_in_pixels))
    d.xrandr_set_crtc_config(crtc, resources.config_timestamp, 0, 0, mode, current.rotation, [output])
    size(width, height)
    d.sync()
    shown = display.Display().screen()
    if (shown.width_in_pixels, shown.height_in_pixels) != (width, height):
        sys.exit("the screen is %dx%d" % (shown.width_in_pixels, shown.height_in_pixels))


if __name__ == "__main__":
    main()
