// Every event the game answers: the entry points a front end forwards to.
// StartUp, NewGame, Exit (game/startup.h); PlayerCellReleased,
// PlayerCellRightReleased and TakeBackAnchor (human/human_placement.h), PlaceMyFleet
// (human/place_my_fleet.h) and ComputerCellReleased (human/human_firing.h);
// SelectLevel (opponent/turn_driver.h); PrintGrid and CleanPrint
// (game/grid_print.h); and a tick of each timer (TickTimer,
// game/timer_clock.h).
#pragma once

#include "game/aim_ring.h"
#include "game/game_state.h"
#include "game/grid_print.h"
#include "game/startup.h"
#include "game/status.h"
#include "game/timer_clock.h"
#include "human/human_firing.h"
#include "human/human_placement.h"
#include "human/place_my_fleet.h"
#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"
