# The main window's geometry in pixels (96 dpi, no scaling), relative to the
# top-left corner of its client area, which lies under the menu bar: for the
# scripts that play the game with real clicks and read its pixels
# (scripts/screenshot.sh, scripts/desktop_bench.py,
# tests/window/sound_files_check.sh, tests/window/program_streams_check.sh,
# tests/install/moved_install_test.sh).
# Shell scripts source it; Python reads its NAME=VALUE lines. It is
# view/layout.h in pixels, and the test WindowGeometryFile.SaysWhatTheLayoutSays
# checks every line against it: a layout change fails that test until this
# file follows it.

# The client area.
CLIENT_WIDTH=665
CLIENT_HEIGHT=673
# The cells: cell i of a board lies at (LEFT + PITCH * (i % 10),
# TOP + PITCH * (i / 10)) from its board's cell 0, CELL_SIZE pixels square.
CELL_SIZE=25
CELL_PITCH=24
BOARD1_LEFT=64
BOARD1_TOP=80
BOARD2_LEFT=360
BOARD2_TOP=408
# Each board's background picture, a square around its cells.
BOARD_BACKGROUND_SIZE=257
BOARD1_BACKGROUND_LEFT=56
BOARD1_BACKGROUND_TOP=72
BOARD2_BACKGROUND_LEFT=352
BOARD2_BACKGROUND_TOP=400
# The first level button, "Very Easy".
LEVEL1_BUTTON_LEFT=72
LEVEL1_BUTTON_TOP=392
LEVEL1_BUTTON_WIDTH=81
LEVEL1_BUTTON_HEIGHT=25
