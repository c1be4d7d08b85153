#include "game/game_state.h"

namespace vorlane {
namespace {

using FlagField = PerSide<bool> GameState::*;
using HealthField = PerSide<i16> GameState::*;

constexpr std::array<FlagField, kShipCount> kSunk = {
    &GameState::SunkCarrier, &GameState::SunkVorlane, &GameState::SunkSubmarine,
    &GameState::SunkDestroyer, &GameState::SunkPatrolBoat};
constexpr std::array<HealthField, kShipCount> kHealth = {
    &GameState::CarrierHealth, &GameState::VorlaneHealth, &GameState::SubmarineHealth,
    &GameState::DestroyerHealth, &GameState::PatrolBoatHealth};
constexpr std::array<FlagField, kShipCount> kPlacing = {
    &GameState::PlacingCarrier, &GameState::PlacingVorlane, &GameState::PlacingSubmarine,
    &GameState::PlacingDestroyer, &GameState::PlacingPatrolBoat};

constexpr int At(Ship s) { return static_cast<int>(s); }

}  // namespace

PerSide<bool>& SunkFlag(GameState& g, Ship s) { return g.*kSunk[At(s)]; }
PerSide<i16>& Health(GameState& g, Ship s) { return g.*kHealth[At(s)]; }
PerSide<bool>& PlacingFlag(GameState& g, Ship s) { return g.*kPlacing[At(s)]; }
bool SunkFlag(const GameState& g, Ship s, int side) { return (g.*kSunk[At(s)])[side]; }
i16 Health(const GameState& g, Ship s, int side) { return (g.*kHealth[At(s)])[side]; }
bool PlacingFlag(const GameState& g, Ship s, int side) { return (g.*kPlacing[At(s)])[side]; }

IntBoard& BoardOf(GameState& g, int side) { return side == kHuman ? g.Board1 : g.Board2; }

const IntBoard& BoardOf(const GameState& g, int side) { return side == kHuman ? g.Board1 : g.Board2; }

std::array<PictureCell, 100>& CellsOf(GameState& g, int side) {
    return side == kHuman ? g.Window.imgWater : g.Window.imgWater2;
}

const std::array<PictureCell, 100>& CellsOf(const GameState& g, int side) {
    return side == kHuman ? g.Window.imgWater : g.Window.imgWater2;
}

bool FleetSunk(const GameState& g, int side) {
    for (const ShipInfo& info : Fleet) {
        if (!SunkFlag(g, info.ship, side)) return false;
    }
    return true;
}

void SetClickCell(GameState& g, int index) {
    g.ClickColumn = static_cast<i16>(ColumnOf(index));
    g.ClickRow = static_cast<i16>(RowOf(index));
}

}  // namespace vorlane
