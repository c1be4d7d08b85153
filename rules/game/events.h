// Every event the game answers: the entry points a front end forwards to.
#pragma once

#include "game/game_state.h"
#include "game/startup.h"
#include "human/human_firing.h"
#include "human/human_placement.h"
#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"
#include "view/grid_print.h"
#include "view/reticle.h"
#include "view/status_display.h"
#include "view/timer_clock.h"
