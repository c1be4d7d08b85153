/*
 * Derives the whole WindowView from a GameState in ViewOf, which only reads the state. The
 * unnamed-namespace helpers each compute one part: cell pictures, ship picture boxes, turn
 * markers, the turn line, the computer's header and the move log lines. Labels carry Text ids with
 * their arguments rather than strings. EnglishMoveLog renders the log into one string, and LabelOf
 * finds the label a layout id names in a built view.
 */
#include "view/window_view.h"

#include "view/texts.h"

namespace vorlane {
namespace {

using namespace colour;

// The colour of each level's button caption, in level order.
constexpr std::array<Colour, kLevelCount> kLevelColours = {
    Colour::Rgb(0, 255, 255), Colour::Rgb(0, 255, 0), Colour::Rgb(255, 255, 0),
    Colour::Rgb(255, 0, 0),   Colour::Rgb(192, 0, 0), Colour::Rgb(255, 255, 255),
};

// Indexed [ship][orientation], so the inner order must match kAcross (0) and kUpright (1).
constexpr PerShip<std::array<Picture, 2>> kShipPictureFiles = {{{
    {Picture::HCarrier, Picture::VCarrier},
    {Picture::HVorlane, Picture::VVorlane},
    {Picture::HSubmarine, Picture::VSubmarine},
    {Picture::HDestroyer, Picture::VDestroyer},
    {Picture::HPatrolBoat, Picture::VPatrolBoat},
}}};

// A cell's mark decides first: hit or sunk shows FGHit and miss shows FGMiss. An unfired human
// cell shows Smoke at anchorCell while the human's anchor is set, otherwise Grid. An unfired
// computer cell shows Grid2.
Picture CellPicture(const GameState& g, int side, int index) {
    switch (g.boards[side][index].mark) {
        case Mark::Hit:
        case Mark::Sunk: return Picture::FGHit;
        case Mark::Miss: return Picture::FGMiss;
        case Mark::Unfired: break;
    }
    if (side == kHuman) {
        // The anchor of the ship the human is placing.
        return g.anchorSet[kHuman] && index == g.anchorCell ? Picture::Smoke : Picture::Grid;
    }
    return Picture::Grid2;
}

bool GameOver(const GameState& g) { return Winner(g).has_value(); }

// The picture's box over its cells: its edge on the anchor's side lines up
// with the anchor cell's outer edge.
layout::Rect PlacedBox(int side, const ShipPlacement& p, int width, int height) {
    const layout::Rect anchor = layout::CellRect(side, p.anchor);
    // The box grows away from the anchor. With heading Left, the box's left edge is anchor.Right()
    // - width, so the picture ends at the anchor's right edge. With heading Up, the same holds
    // vertically with Bottom(). Any other heading starts the box at the anchor's own Left and Top.
    return {p.heading == Heading::Left ? anchor.Right() - width : anchor.Left,
            p.heading == Heading::Up ? anchor.Bottom() - height : anchor.Top, width, height};
}

// Both pictures of a side's ship. The one placement used lies over the
// ship's cells; a sunk ship shows the other one too, parked outside the
// window, as the original design does.
std::array<ShipPicture, 2> ShipPictures(const GameState& g, int side, Ship ship) {
    // Both pictures start parked, sized for their orientation and shown exactly when the ship is
    // sunk. A placed ship then moves the picture matching its heading (Up or Down is upright,
    // anything else across) over its cells and shows it per ShipShown. For example, a sunk ship
    // heading Right gets its across picture placed, while the upright one stays parked but marked
    // shown.
    const ShipState& state = g.fleets[side][ship];
    const int length = layout::ShipPictureLength(LengthOf(ship));
    std::array<ShipPicture, 2> pictures;
    for (int o : {kAcross, kUpright}) {
        const int width = o == kAcross ? length : layout::kCellSize;
        const int height = o == kAcross ? layout::kCellSize : length;
        ShipPicture& p = pictures[o];
        p.picture = kShipPictureFiles[ship][o];
        p.box = {layout::kParkedPosition, layout::kParkedPosition, width, height};
        p.shown = state.sunk;
        if (!state.placement) continue;
        const bool upright = state.placement->heading == Heading::Up || state.placement->heading == Heading::Down;
        if ((o == kUpright) != upright) continue;
        p.box = PlacedBox(side, *state.placement, width, height);
        p.shown = ShipShown(g, side, ship);
    }
    return pictures;
}

// While a game goes on, the side whose turn the panel shows has the lit
// marker; at the end both wait; before the first turn is shown, the
// markers stand as the window's design draws them.
Label TurnMarker(const GameState& g, int side) {
    // The end of the game overrides everything: both markers turn to red waiting.
    if (GameOver(g)) return {{TextId::MarkerWaiting}, Black, Red};
    // With no turn shown yet, the human waits and the computer is to move, both in WindowText.
    if (!g.turnShown) return {{side == kHuman ? TextId::MarkerWaiting : TextId::MarkerToMove}, Black, WindowText};
    return *g.turnShown == side ? Label{{TextId::MarkerToMove}, Black, Green}
                                : Label{{TextId::MarkerWaiting}, Black, Red};
}

Text TurnLine(const GameState& g) {
    if (const std::optional<int> winner = Winner(g)) {
        return {*winner == kHuman ? TextId::GameOverPlayer1Wins : TextId::GameOverPlayer2Wins};
    }
    return {g.computerTurn ? TextId::TurnComputer : TextId::TurnPlayer1};
}

Text ComputerHeader(const GameState& g) {
    // Without a level, the header falls back to the plain Player2 text.
    if (const Level* level = LevelOf(g.level)) return {TextId::ComputerHeader, {level->name}};
    return {TextId::Player2};
}

// The "none" line, if set, comes first, followed by one line per shot in log order.
std::vector<Text> MoveLogLines(const MoveLog& log) {
    std::vector<Text> lines;
    if (log.noneLine) lines.push_back({TextId::MoveLogEmpty});
    for (const MoveLog::Shot& shot : log.shots) {
        lines.push_back({TextId::LogShot, {SideName(shot.side), CellName(shot.cell)}});
    }
    return lines;
}

}  // namespace

// A ship with no placement is never shown. A placed human ship always is, and a placed computer
// ship only once sunk or the game is over.
bool ShipShown(const GameState& g, int side, Ship ship) {
    const ShipState& state = g.fleets[side][ship];
    return state.placement && (side == kHuman || state.sunk || GameOver(g));
}

WindowView ViewOf(const GameState& g) {
    WindowView v;
    v.title = {TextId::GameName};
    for (int side = 0; side < 2; ++side) {
        // An empty turnShown equals no side, so both headers stay black before the first turn is
        // shown.
        const Colour header = g.turnShown == side ? Red : Black;
        v.boardHeader[side] = {side == kHuman ? Text{TextId::Player1} : ComputerHeader(g), header, White};
        // A board turns BGWater2 when the other side has won. For example, a winner of 1 changes
        // board 0. With no winner, the comparison is false.
        v.boardBackground[side] = Winner(g) == 1 - side ? Picture::BGWater2 : Picture::BGWater;
        for (int i = 0; i < kCells; ++i) v.cells[side][i] = CellPicture(g, side, i);
        for (const ShipClass& ship : kFleet) {
            v.shipPictures[side][ship.ship] = ShipPictures(g, side, ship.ship);
            const Colour status = g.fleets[side][ship.ship].sunk ? Red : WindowBackground;
            v.fleetStatus[side][ship.ship] = {{kShipTexts[ship.ship].name}, status, WindowText};
        }
        v.sideName[side] = {{SideName(side)}, DarkGrey, Green};
        v.turnMarker[side] = TurnMarker(g, side);
        v.wins[side] = {{TextId::Wins, {g.wins[side]}}, ButtonFace, Red};
        v.losses[side] = {{TextId::Losses, {g.losses[side]}}, ButtonFace, Red};
        v.moveCounter[side] = {{TextId::MovesMade, {g.cellsFiredAt[side]}}, ButtonFace, Red};
    }
    v.gameTitle = {{TextId::GameTitle}, Black, White};
    v.turnLine = {TurnLine(g), Black, White};
    v.promptLine = {g.prompt, g.promptLit ? Red : Black, White};
    for (int n = 1; n <= kLevelCount; ++n) {
        // Exactly the button whose number equals g.level is on. With no matching level, all are
        // off.
        v.levelButtons[n - 1] = {{LevelOf(n)->name}, kLevelColours[n - 1], g.level == n};
    }
    v.moveLogHeading = {TextId::MoveLogHeading};
    v.moveLog = MoveLogLines(g.moveLog);
    v.aimRing = g.aimRing;
    v.printedLines = g.printedLines;
    return v;
}

// The fleet status ids run in pairs, player then computer, for each ship. With k as the offset
// from PlayerCarrier, k % 2 picks the side and k / 2 the ship. For example, k = 3 gives side 1,
// ship 1. This only holds if the layout ids keep that interleaved order.
const Label& LabelOf(const WindowView& v, layout::LabelId id) {
    using layout::LabelId;
    const int n = static_cast<int>(id);
    if (id >= LabelId::PlayerCarrier && id <= LabelId::ComputerPatrolBoat) {
        const int k = n - static_cast<int>(LabelId::PlayerCarrier);
        return v.fleetStatus[k % 2][static_cast<Ship>(k / 2)];
    }
    switch (id) {
        case LabelId::PlayerHeader: return v.boardHeader[kHuman];
        case LabelId::ComputerHeader: return v.boardHeader[kComputer];
        case LabelId::Title: return v.gameTitle;
        case LabelId::TurnLine: return v.turnLine;
        case LabelId::PromptLine: return v.promptLine;
        case LabelId::PlayerName: return v.sideName[kHuman];
        case LabelId::ComputerName: return v.sideName[kComputer];
        case LabelId::PlayerMarker: return v.turnMarker[kHuman];
        case LabelId::ComputerMarker: return v.turnMarker[kComputer];
        case LabelId::PlayerWins: return v.wins[kHuman];
        case LabelId::ComputerWins: return v.wins[kComputer];
        case LabelId::PlayerLosses: return v.losses[kHuman];
        case LabelId::ComputerLosses: return v.losses[kComputer];
        case LabelId::PlayerMoves: return v.moveCounter[kHuman];
        // Every id not listed above, including ComputerMoves, returns the computer's move counter.
        default: break;
    }
    return v.moveCounter[kComputer];
}

// Every line, the last one included, ends with "\r\n". An empty log gives an empty string.
std::string EnglishMoveLog(const WindowView& view) {
    std::string log;
    for (const Text& line : view.moveLog) log += English(line) + "\r\n";
    return log;
}

}  // namespace vorlane
