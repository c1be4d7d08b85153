/*
 * Holds the table of each text's key, English and translator note, indexed by TextId, and renders
 * a Text into English. A compile-time check keeps row n describing id n, so TextRowOf can index
 * the array directly. English first renders each argument to a string: an int as a decimal, a
 * string as it is, a TextId as that row's English. FillPlaceholders then puts them into the row's
 * pattern in one pass. A TextId argument's English goes in unfilled, so any placeholder inside it
 * stays literal.
 */
#include "view/texts.h"

#include <cstddef>

namespace vorlane {
namespace {

using T = TextId;

// Row n describes id n (checked below).
constexpr std::array<TextRow, kTextIdCount> kTexts = {{
    {T::Empty, "empty", "", "", false},
    {T::GameName, "game-name", "Vorlane", "", false},
    {T::GameTitle, "game-title", "VORLANE", "", false},
    {T::Player1, "side-p1", "P1", "", false},
    {T::Player2, "side-p2", "P2", "", false},
    {T::MarkerWaiting, "marker-waiting", "________________", "", false},
    {T::MarkerToMove, "marker-to-move", "----------------------------", "", false},
    {T::LogShot, "log-shot", ": '%1' :: %2 :: :", "", false},

    {T::TurnPlayer1, "turn-player1", "Player 1's Turn", "The turn line: the human's turn.", true},
    {T::TurnComputer, "turn-computer", "AI's Turn", "The turn line: the computer's turn.", true},
    {T::GameOverPlayer1Wins, "game-over-p1-wins", "Game Over!  P1 Wins!",
     "The turn line at the end: the human won. Two blanks after the first sentence, as in the English text.",
     true},
    {T::GameOverPlayer2Wins, "game-over-p2-wins", "Game Over!  P2 Wins!",
     "The turn line at the end: the computer won. Two blanks after the first sentence, as in the English text.",
     true},

    {T::PlaceAircraftCarrier, "place-aircraft-carrier", "Place Your 'Aircraft Carrier'.",
     "The prompt at the start of a game: place the ship of 5 cells.", true},
    {T::PlaceCarrier, "place-carrier", "Place Your 'Carrier'.", "The prompt: place the ship of 5 cells.", true},
    {T::PlaceVorlane, "place-vorlane", "Place Your 'Vorlane'.", "The prompt: place the ship of 4 cells.", true},
    {T::PlaceSubmarine, "place-submarine", "Place Your 'Submarine'.", "", true},
    {T::PlaceDestroyer, "place-destroyer", "Place Your 'Destroyer'.", "", true},
    {T::PlacePatrolBoat, "place-patrol-boat", "Place Your 'Patrol Boat'.", "", true},
    {T::PickDirection, "pick-direction", "Pick The 'Direction'.",
     "After the first click of a ship: the second click gives its direction.", true},
    {T::RefusedCellTaken, "refused-cell-taken", "Error.",
     "A ship refused: it would cross another ship, or the cell is taken.", true},
    {T::RefusedOffBoard, "refused-off-board", "I Can't Let You Do That Sir.",
     "A ship refused: it would leave the board.", true},
    {T::VorlaneCollided, "vorlane-collided",
     "You can't place your Vorlane because it is collided with another ship.", "", true},
    {T::Battle, "battle", "Battle!", "The prompt when the battle opens.", true},
    {T::CarrierDown, "carrier-down", "%1 'Carrier' is down!", "%1 is the side: P1 or P2.", true},
    {T::VorlaneDown, "vorlane-down", "%1 'Vorlane' is down!", "%1 is the side: P1 or P2.", true},
    {T::SubmarineDown, "submarine-down", "%1 'Submarine' is down!", "%1 is the side: P1 or P2.", true},
    {T::DestroyerDown, "destroyer-down", "%1 'Destroyer' is down!", "%1 is the side: P1 or P2.", true},
    {T::PatrolBoatDown, "patrol-boat-down", "%1 'Patrol Boat' is down!", "%1 is the side: P1 or P2.", true},

    {T::Carrier, "ship-carrier", "Carrier", "The ship of 5 cells.", true},
    {T::Vorlane, "ship-vorlane", "Vorlane",
     "The ship class of 4 cells (the game is named after it).", true},
    {T::Submarine, "ship-submarine", "Submarine", "A ship of 3 cells.", true},
    {T::Destroyer, "ship-destroyer", "Destroyer", "A ship of 3 cells.", true},
    {T::PatrolBoat, "ship-patrol-boat", "Patrol Boat", "The ship of 2 cells.", true},

    {T::VeryEasy, "level-very-easy", "Very Easy", "The computer's level 1 of 6.", true},
    {T::Easy, "level-easy", "Easy", "The computer's level 2 of 6.", true},
    {T::Normal, "level-normal", "Normal", "The computer's level 3 of 6.", true},
    {T::Hard, "level-hard", "Hard", "The computer's level 4 of 6.", true},
    {T::VeryHard, "level-very-hard", "Very Hard", "The computer's level 5 of 6.", true},
    {T::Experimental, "level-experimental", "Experimental", "The computer's level 6 of 6.", true},

    {T::ComputerHeader, "computer-header", "P2 (%1)",
     "The header of the computer's board with its level, \"P2 (Normal)\".", true},
    {T::Wins, "wins", "Wins: %1", "", true},
    {T::Losses, "losses", "Losses: %1", "", true},
    {T::MovesMade, "moves-made", "Moves Made: %1", "The shots fired at a board so far.", true},
    {T::MoveLogHeading, "move-log-heading", "Moves", "The heading of the move log.", true},
    {T::MoveLogEmpty, "move-log-empty", ": None :",
     "The move log's only line before the first game's first shot.", true},
    {T::LevelIncorrect, "level-incorrect", "AI Difficulty Incorrect.", "", true},

    {T::YourBoard, "your-board", "Your board",
     "What a screen reader says of a board and its cells: \"Your board, E6, Carrier, hit\".", true},
    {T::ComputersBoard, "computers-board", "Computer's board", "", true},
    {T::CellWater, "cell-water", "water", "A cell of water not fired at.", true},
    {T::CellAnchor, "cell-anchor", "anchor",
     "The first cell of a ship being placed, waiting for its direction.", true},
    {T::CellHit, "cell-hit", "hit", "A hit on a ship the window does not show (the computer's).", true},
    {T::CellMiss, "cell-miss", "miss", "", true},
    {T::CarrierHit, "carrier-hit", "Carrier, hit", "", true},
    {T::VorlaneHit, "vorlane-hit", "Vorlane, hit", "", true},
    {T::SubmarineHit, "submarine-hit", "Submarine, hit", "", true},
    {T::DestroyerHit, "destroyer-hit", "Destroyer, hit", "", true},
    {T::PatrolBoatHit, "patrol-boat-hit", "Patrol Boat, hit", "", true},
    {T::CarrierSunk, "carrier-sunk", "Carrier, sunk", "", true},
    {T::VorlaneSunk, "vorlane-sunk", "Vorlane, sunk", "", true},
    {T::SubmarineSunk, "submarine-sunk", "Submarine, sunk", "", true},
    {T::DestroyerSunk, "destroyer-sunk", "Destroyer, sunk", "", true},
    {T::PatrolBoatSunk, "patrol-boat-sunk", "Patrol Boat, sunk", "", true},

    {T::PreviewFits, "preview-fits", "%1, %2 to %3, fits",
     "What a screen reader adds to a cell while placing, for the ship a click there would place: "
     "%1 the ship, %2 and %3 its first and last cell (\"Carrier, E6 to E10, fits\").",
     true},
    {T::PreviewCrosses, "preview-crosses", "%1, %2 to %3, would cross the %4",
     "As above, for a ship that would be refused: %4 is the ship already placed that it would cross "
     "(\"Carrier, E6 to E10, would cross the Submarine\").",
     true},
    {T::PreviewLeavesBoard, "preview-leaves-board", "%1, from %2, would leave the board",
     "As above, for a ship that would be refused: %2 is its first cell (\"Carrier, from E8, would leave "
     "the board\").",
     true},
    {T::CellOdds, "cell-odds", "odds %1 %",
     "What a screen reader adds to a cell of the computer's board with Show Odds on: the chance, in whole "
     "percent, that a ship covers it (\"odds 23 %\").",
     true},
}};

// Walks every row and fails at the first whose id differs from its position; since the array holds
// exactly kTextIdCount rows, a missing, duplicated or reordered row fails.
constexpr bool RowsInIdOrder() {
    for (std::size_t n = 0; n < kTexts.size(); ++n) {
        if (static_cast<std::size_t>(kTexts[n].id) != n) return false;
    }
    return true;
}
// A failure here stops the build instead of showing the wrong text at run time.
static_assert(RowsInIdOrder(), "row n of kTexts must describe text id n");

// Renders one argument by its alternative: an int in decimal (23 gives "23"), a string unchanged,
// otherwise the TextId's English (TextId::Carrier gives "Carrier").
std::string RenderArg(const TextArg& arg) {
    if (const int* n = std::get_if<int>(&arg)) return std::to_string(*n);
    if (const std::string* words = std::get_if<std::string>(&arg)) return *words;
    // The TextId's English is taken as written, with no arguments of its own.
    return TextRowOf(std::get<TextId>(arg)).english;
}

}  // namespace

// at() throws std::out_of_range for an id cast from a value of kTextIdCount or more.
const TextRow& TextRowOf(TextId id) { return kTexts.at(static_cast<std::size_t>(id)); }

// The rows come in id order, as the static_assert requires.
const std::array<TextRow, kTextIdCount>& AllTexts() { return kTexts; }

// Copies the pattern one character at a time, replacing %1 to %9 with args[0] to args[8]; "%1,
// from %2, would leave the board" with {"Carrier", "E8"} gives "Carrier, from E8, would leave the
// board".
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args) {
    // One pass, so that an argument's own text is never read as a placeholder.
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // A mark needs a '%' followed by a digit from 1 to 9. A '%' at the end, or before a blank
        // or a 0, is not one, so "odds %1 %" keeps its last '%'. Only one digit is read, so %10
        // means %1 followed by a literal 0.
        const bool mark = c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
        // Non-marks get args.size(), an index that is never valid, so the single comparison below
        // sends them to the literal branch.
        const std::size_t n = mark ? static_cast<std::size_t>(pattern[at + 1] - '1') : args.size();
        // A mark beyond the arguments given, such as %3 with two arguments, falls through and is
        // copied as the two characters "%3": the '%' now and the digit on the next pass.
        if (n < args.size()) {
            out += args[n];
            // Moves onto the digit just used; the loop's own increment then steps past it.
            ++at;
        } else {
            out += c;
        }
    }
    return out;
}

std::string English(const Text& text) {
    // Arguments are rendered in order, so args[0] fills %1.
    std::vector<std::string> args;
    for (const TextArg& arg : text.args) args.push_back(RenderArg(arg));
    // An id outside the table throws in TextRowOf before any filling.
    return FillPlaceholders(TextRowOf(text.id).english, args);
}

}  // namespace vorlane
