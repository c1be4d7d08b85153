// What the main window shows, as plain data. The game's procedures write
// it; a front end renders it and forwards the player's events. Control
// names follow the window's own (lbl1, imgWater, tmrAIAttack ...).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "opponent/levels.h"
#include "view/colour.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/sound_effects.h"

namespace vorlane {

struct Label {
    std::string Caption;
    Colour BackColor;
    Colour ForeColor;
};

// A board cell: its picture and its text tag. Its place follows from the
// index (layout::CellRect).
struct PictureCell {
    vorlane::Picture Picture = vorlane::Picture::None;
    std::string Tag;
};

// A picture box placed by the game: board backgrounds and ship pictures.
struct ImageBox {
    vorlane::Picture Picture = vorlane::Picture::None;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

struct OptionButton {
    std::string Caption;
    Colour ForeColor;
    bool Value = false;
};

struct Timer {
    bool Enabled = false;
    int Interval = 0;  // milliseconds
};

enum class MousePointer : std::uint8_t { Default = 0, Hourglass = 11 };

// The ring that marks the computer's aim. Parked: hidden near the main
// window's top-left corner. Otherwise it is centred on board-1 cell AimCell.
struct Reticle {
    bool Visible = false;
    bool Parked = true;
    int AimCell = -1;
};

// The player of one sound effect (view/sound_effects.h).
struct SoundPlayer {
    std::string File;  // name inside the FX folder
    int Volume = 0;    // 0 .. 100
};

// "Stop the player, set its volume, start it from the beginning."
struct SoundRequest {
    SoundEffect Player;
    int Volume;
    bool operator==(const SoundRequest&) const = default;
};

struct MessageBoxRequest {
    std::string Text;
    bool Critical = false;
};

struct WindowModel {
    WindowModel();  // the window as its definition describes it, before start-up

    std::string Caption;

    // Board headers and backgrounds.
    Label lblP1Area, lblP2Area;
    ImageBox imgBG, imgBG2;
    std::array<PictureCell, 100> imgWater;   // board 1, the human's fleet
    std::array<PictureCell, 100> imgWater2;  // board 2, the computer's fleet

    // Ship pictures: element 0 lies over board 1, element 1 over board 2.
    std::array<ImageBox, 2> imgCarrierH, imgVorlaneH, imgSubmarineH, imgDestroyerH, imgPatrolH;
    std::array<ImageBox, 2> imgCarrierV, imgVorlaneV, imgSubmarineV, imgDestroyerV, imgPatrolV;

    // Status panel.
    Label lbl0, lbl1, lbl2, lbl3, lbl4;
    Label lblTurn1, lblTurn2;
    Label lblP1Wins, lblP2Wins, lblP1Losses, lblP2Losses;
    std::array<Label, 2> lblStat1, lblStat2, lblStat3, lblStat4, lblStat5;
    std::array<Label, 2> lblMoves;

    // Difficulty panel: optAI[0] is optAI1 ("Very Easy") .. optAI[5] optAI6.
    std::array<OptionButton, kLevelCount> optAI;
    std::string txtMoved;   // heading of the move log
    std::string txtMoved2;  // the move log

    Timer tmrAIPlacement, tmrAIAttack, tmrBlinker, tmrMoves, tmrTarget;

    MousePointer Pointer = MousePointer::Default;
    Reticle frmTarget;
    bool MainWindowActivated = false;  // "show the main window again" request

    std::array<SoundPlayer, kSoundEffectCount> wmpSound;  // player n plays effect n
    std::vector<SoundRequest> Sounds;            // plays not yet taken by the front end
    std::vector<MessageBoxRequest> MessageBoxes;  // boxes not yet taken by the front end
    std::vector<std::string> PrintedLines;       // text printed on the window surface
    bool QuitRequested = false;
};

// Per-ship access to the window's per-ship controls, in fleet order.
std::array<ImageBox, 2>& HorizontalPicture(WindowModel& w, Ship s);
const std::array<ImageBox, 2>& HorizontalPicture(const WindowModel& w, Ship s);
std::array<ImageBox, 2>& VerticalPicture(WindowModel& w, Ship s);
const std::array<ImageBox, 2>& VerticalPicture(const WindowModel& w, Ship s);
std::array<Label, 2>& StatusLabel(WindowModel& w, Ship s);
const std::array<Label, 2>& StatusLabel(const WindowModel& w, Ship s);

// The label of the window that a layout entry describes.
Label& LabelOf(WindowModel& w, layout::LabelId id);
const Label& LabelOf(const WindowModel& w, layout::LabelId id);

// The ten ship-picture arrays in the order the game-over reveal walks them.
std::array<std::array<ImageBox, 2>*, 10> ShipPicturesInRevealOrder(WindowModel& w);

inline constexpr const char* kUnderscores = "________________";                // 16
inline constexpr const char* kHyphens = "----------------------------";         // 28

}  // namespace vorlane
