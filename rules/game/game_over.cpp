#include "game/game_over.h"

#include <string>

#include "view/sound_requests.h"

namespace vorlane {
namespace {

struct Ending {
    SoundEffect Tune;
    ImageBox WindowModel::*LoserBackground;
    const char* Result;
    i16 GameState::*LoserLosses;
    Label WindowModel::*LoserLossesLabel;
    i16 GameState::*WinnerWins;
    Label WindowModel::*WinnerWinsLabel;
};

constexpr Ending kPlayer1Wins = {SoundEffect::Win,         &WindowModel::imgBG2,
                                 "Game Over!  P1 Wins!",   &GameState::Player2Losses,
                                 &WindowModel::lblP2Losses, &GameState::Player1Wins,
                                 &WindowModel::lblP1Wins};
constexpr Ending kPlayer2Wins = {SoundEffect::Lose,        &WindowModel::imgBG,
                                 "Game Over!  P2 Wins!",   &GameState::Player1Losses,
                                 &WindowModel::lblP1Losses, &GameState::Player2Wins,
                                 &WindowModel::lblP2Wins};

// The counters are 16-bit: they stop at their largest value.
i16 CountOne(i16& counter) {
    if (counter < kScoreLimit) ++counter;
    return counter;
}

void RunEnding(GameState& g, const Ending& e) {
    WindowModel& w = g.Window;
    g.BattleOn = false;
    PlaySound(g, e.Tune);
    (w.*e.LoserBackground).Picture = Picture::BGWater2;
    w.lbl1.Caption = e.Result;
    (w.*e.LoserLossesLabel).Caption = "Losses: " + std::to_string(CountOne(g.*e.LoserLosses));
    (w.*e.WinnerWinsLabel).Caption = "Wins: " + std::to_string(CountOne(g.*e.WinnerWins));
    for (Label* marker : {&w.lblTurn1, &w.lblTurn2}) {
        marker->ForeColor = colour::Red;
        marker->Caption = kUnderscores;
    }
    // Reveal every picture that lies on a board (not parked above it).
    const auto pictures = ShipPicturesInRevealOrder(w);
    for (int element = 0; element < 2; ++element) {
        for (auto* boxes : pictures) {
            ImageBox& box = (*boxes)[element];
            if (box.Top > w.imgBG.Top) box.Visible = true;
        }
    }
}

}  // namespace

void CheckGameOver(GameState& g) {
    if (FleetSunk(g, kHuman)) {
        RunEnding(g, kPlayer2Wins);
        return;
    }
    if (FleetSunk(g, kComputer)) RunEnding(g, kPlayer1Wins);
}

}  // namespace vorlane
