// The game's whole state: boards, fleets, flags, score, the computer
// opponent's fields and the model of what the window shows. Every
// procedure of the game takes this one object; there are no globals.
#pragma once

#include <array>
#include <string>

#include "game/board.h"
#include "game/fleet.h"
#include "game/random.h"
#include "opponent/weight_grid.h"
#include "view/window_model.h"

namespace vorlane {

// Sides: 0 is player 1 ("P1", the human, board 1), 1 is player 2 ("P2",
// the computer, board 2). Per-side fields are indexed by side.
inline constexpr int kHuman = 0;
inline constexpr int kComputer = 1;

template <typename T>
using PerSide = std::array<T, 2>;

inline constexpr i16 kScoreLimit = 32767;

struct GameState {
    explicit GameState(RandomSource& random) : Random(&random) {}

    RandomSource* Random;  // not owned
    WindowModel Window;

    // Boards.
    IntBoard Board1, Board2;
    TextBoard Board1Text;  // "Hit", "Miss", "Dead" for the cells fired at on board 1
    TextBoard CellName;    // "A1" (bottom left) .. "J10" (top right)

    // Phase and turn flags. Player2Turn and ComputerTurn always hold the
    // same value, and Player1Turn the other one: they stay as the window's
    // original design has them, so that each routine reads the flag it is
    // known by (the turn markers "player 2's turn", the computer's placement
    // and attack "the computer's turn"). Only HandTurnTo
    // (game/turn_handover.h) writes them, all three at once; the game's
    // invariants (fuzz/game_invariants.h) check that they agree.
    // That design also kept the side a routine serves and the element of
    // the ship-picture arrays a placement fills in shared fields (Side,
    // ShipPictureSlot), always equal to the side; here the routines take the
    // side as an argument instead.
    bool PlacementPhase = false;
    bool BattleOn = false;
    bool Player1Turn = false;
    bool Player2Turn = false;
    bool ComputerTurn = false;

    // Per-side fleet fields.
    PerSide<bool> SunkCarrier{}, SunkVorlane{}, SunkSubmarine{}, SunkDestroyer{},
        SunkPatrolBoat{};
    PerSide<i16> CarrierHealth{}, VorlaneHealth{}, SubmarineHealth{}, DestroyerHealth{},
        PatrolBoatHealth{};
    PerSide<bool> PlacingCarrier{}, PlacingVorlane{}, PlacingSubmarine{}, PlacingDestroyer{},
        PlacingPatrolBoat{};
    PerSide<bool> AnchorSet{};

    // Shared scalars.
    i16 AILevel = 0;
    i16 HuntParity = 0;
    i16 TargetIndex = 0;
    i16 ClickRow = 0, ClickColumn = 0;
    i16 AnchorRow = 0, AnchorColumn = 0, AnchorIndex = 0;

    // Score, kept for the whole run.
    i16 Player1Wins = 0, Player1Losses = 0, Player2Wins = 0, Player2Losses = 0;

    // Cells fired at on board 1 and on board 2.
    PerSide<i16> MovesMade{};

    // The computer opponent.
    bool TargetMode = false;
    WeightGrid Weights;
    int VoidShotsInRow = 0;               // in the current computer turn
    long long TurnBoundReplacements = 0;  // picks the turn bound replaced, in this run
};

// Per-ship access to the per-side fleet fields.
PerSide<bool>& SunkFlag(GameState& g, Ship s);
PerSide<i16>& Health(GameState& g, Ship s);
PerSide<bool>& PlacingFlag(GameState& g, Ship s);
bool SunkFlag(const GameState& g, Ship s, int side);
i16 Health(const GameState& g, Ship s, int side);
bool PlacingFlag(const GameState& g, Ship s, int side);

// The board of a side: Board1 for side 0, Board2 for side 1.
IntBoard& BoardOf(GameState& g, int side);
const IntBoard& BoardOf(const GameState& g, int side);
// The picture cells of a side: imgWater for side 0, imgWater2 for side 1.
std::array<PictureCell, 100>& CellsOf(GameState& g, int side);
const std::array<PictureCell, 100>& CellsOf(const GameState& g, int side);

bool FleetSunk(const GameState& g, int side);

// ClickRow and ClickColumn of a cell index.
void SetClickCell(GameState& g, int index);

}  // namespace vorlane
