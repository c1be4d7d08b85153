// Every event the game answers: the entry points a front end forwards to.
#pragma once

#include "game/game_state.h"
#include "game/startup.h"
#include "human/human_firing.h"
#include "human/human_placement.h"
#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"
#include "ui/grid_print.h"
#include "ui/reticle.h"
#include "ui/status_display.h"
#include "ui/timer_clock.h"
