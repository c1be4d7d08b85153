/*
 * Builds the window model in the state its definition describes and maps ships and layout ids to
 * their controls. The constructor fills in captions and colours, sizes every ship picture for its
 * orientation and hides it in the parked spot, takes level captions and colours from LevelOf, and
 * sets the timers. The per-ship accessors index fixed tables by the Ship's integer value, so the
 * enumeration's order must match carrier, vorlane, submarine, destroyer, patrol boat. Each const
 * overload forwards to its non-const twin through const_cast and only returns the reference.
 */
#include "view/window_model.h"

namespace vorlane {
namespace {

Label MakeLabel(const char* caption, Colour back, Colour fore) { return {caption, back, fore}; }

// Element 0 lies over board 1 and element 1 over board 2. A horizontal ship is
// ShipPictureLength(cells) wide and one cell high, and an upright one is the reverse. For example,
// a 5-cell horizontal carrier gets ShipPictureLength(5) by kCellSize. Both boxes start hidden at
// the parked position.
void InitShipPictures(std::array<ImageBox, 2>& boxes, Picture p, int cells, bool horizontal) {
    const int length = layout::ShipPictureLength(cells);
    for (ImageBox& box : boxes) {
        box.Picture = p;
        box.Width = horizontal ? length : layout::kCellSize;
        box.Height = horizontal ? layout::kCellSize : length;
        box.Left = box.Top = layout::kParkedPosition;
        box.Visible = false;
    }
}

}  // namespace

WindowModel::WindowModel() : Caption("Vorlane") {
    using namespace colour;
    lblP1Area = MakeLabel("P1", Black, White);
    lblP2Area = MakeLabel("P2", Black, White);
    imgBG = {Picture::BGWater, layout::kImgBG.Left, layout::kImgBG.Top, layout::kImgBG.Width,
             layout::kImgBG.Height, true};
    imgBG2 = {Picture::BGWater, layout::kImgBG2.Left, layout::kImgBG2.Top, layout::kImgBG2.Width,
              layout::kImgBG2.Height, true};
    for (PictureCell& c : imgWater) c.Picture = Picture::Grid;
    for (PictureCell& c : imgWater2) c.Picture = Picture::Grid2;

    InitShipPictures(imgCarrierH, Picture::HCarrier, 5, true);
    InitShipPictures(imgVorlaneH, Picture::HVorlane, 4, true);
    InitShipPictures(imgSubmarineH, Picture::HSubmarine, 3, true);
    InitShipPictures(imgDestroyerH, Picture::HDestroyer, 3, true);
    InitShipPictures(imgPatrolH, Picture::HPatrolBoat, 2, true);
    InitShipPictures(imgCarrierV, Picture::VCarrier, 5, false);
    InitShipPictures(imgVorlaneV, Picture::VVorlane, 4, false);
    InitShipPictures(imgSubmarineV, Picture::VSubmarine, 3, false);
    InitShipPictures(imgDestroyerV, Picture::VDestroyer, 3, false);
    InitShipPictures(imgPatrolV, Picture::VPatrolBoat, 2, false);

    lbl0 = MakeLabel("VORLANE", Black, White);
    lbl1 = MakeLabel("Player 1's Turn", Black, White);
    lbl2 = MakeLabel("Place Your 'Aircraft Carrier'.", Black, White);
    lbl3 = MakeLabel("P1", DarkGrey, Green);
    lbl4 = MakeLabel("P2", DarkGrey, Green);
    lblTurn1 = MakeLabel(kUnderscores, Black, WindowText);
    lblTurn2 = MakeLabel(kHyphens, Black, WindowText);
    lblP1Wins = MakeLabel("Wins: 0", ButtonFace, Red);
    lblP2Wins = MakeLabel("Wins: 0", ButtonFace, Red);
    lblP1Losses = MakeLabel("Losses: 0", ButtonFace, Red);
    lblP2Losses = MakeLabel("Losses: 0", ButtonFace, Red);
    // Each fleet ship's caption goes onto both of its status labels, one for each side.
    for (const ShipInfo& info : Fleet) {
        for (Label& l : StatusLabel(*this, info.ship)) {
            l = MakeLabel(info.Caption, WindowBackground, WindowText);
        }
    }
    for (Label& l : lblMoves) l = MakeLabel("Moves Made: 0", ButtonFace, Red);

    // Levels are numbered 1..kLevelCount and fill optAI[n - 1]. LevelOf(n) is dereferenced, so it
    // must return a level for every n in that range.
    for (int n = 1; n <= kLevelCount; ++n) {
        optAI[n - 1] = {LevelOf(n)->Caption, LevelOf(n)->ButtonColour, false};
    }
    txtMoved = "Moves";
    txtMoved2 = ": None :\r\n";

    // Intervals are in milliseconds. Only AI placement starts disabled.
    tmrTarget = {true, 500};
    tmrBlinker = {true, 2000};
    tmrMoves = {true, 10};
    tmrAIPlacement = {false, 1};
    tmrAIAttack = {true, 1000};
}

// The ship's integer value, 0 for the carrier through 4 for the patrol boat, picks the entry. s
// must be one of those five.
std::array<ImageBox, 2>& HorizontalPicture(WindowModel& w, Ship s) {
    std::array<ImageBox, 2>* table[] = {&w.imgCarrierH, &w.imgVorlaneH, &w.imgSubmarineH,
                                        &w.imgDestroyerH, &w.imgPatrolH};
    return *table[static_cast<int>(s)];
}

const std::array<ImageBox, 2>& HorizontalPicture(const WindowModel& w, Ship s) {
    // A const_cast only drops const for the lookup. The returned reference is const again.
    return HorizontalPicture(const_cast<WindowModel&>(w), s);
}

std::array<ImageBox, 2>& VerticalPicture(WindowModel& w, Ship s) {
    std::array<ImageBox, 2>* table[] = {&w.imgCarrierV, &w.imgVorlaneV, &w.imgSubmarineV,
                                        &w.imgDestroyerV, &w.imgPatrolV};
    return *table[static_cast<int>(s)];
}

const std::array<ImageBox, 2>& VerticalPicture(const WindowModel& w, Ship s) {
    return VerticalPicture(const_cast<WindowModel&>(w), s);
}

std::array<Label, 2>& StatusLabel(WindowModel& w, Ship s) {
    std::array<Label, 2>* table[] = {&w.lblStat1, &w.lblStat2, &w.lblStat3, &w.lblStat4,
                                     &w.lblStat5};
    return *table[static_cast<int>(s)];
}

const std::array<Label, 2>& StatusLabel(const WindowModel& w, Ship s) {
    return StatusLabel(const_cast<WindowModel&>(w), s);
}

// Maps each layout id to its one label, so the layout table and the model stay in step.
Label& LabelOf(WindowModel& w, layout::LabelId id) {
    using layout::LabelId;
    switch (id) {
        case LabelId::lblP1Area: return w.lblP1Area;
        case LabelId::lblP2Area: return w.lblP2Area;
        case LabelId::lbl0: return w.lbl0;
        case LabelId::lbl1: return w.lbl1;
        case LabelId::lbl2: return w.lbl2;
        case LabelId::lbl3: return w.lbl3;
        case LabelId::lbl4: return w.lbl4;
        case LabelId::lblTurn1: return w.lblTurn1;
        case LabelId::lblTurn2: return w.lblTurn2;
        case LabelId::lblP1Wins: return w.lblP1Wins;
        case LabelId::lblP2Wins: return w.lblP2Wins;
        case LabelId::lblP1Losses: return w.lblP1Losses;
        case LabelId::lblP2Losses: return w.lblP2Losses;
        case LabelId::lblStat1_0: return w.lblStat1[0];
        case LabelId::lblStat1_1: return w.lblStat1[1];
        case LabelId::lblStat2_0: return w.lblStat2[0];
        case LabelId::lblStat2_1: return w.lblStat2[1];
        case LabelId::lblStat3_0: return w.lblStat3[0];
        case LabelId::lblStat3_1: return w.lblStat3[1];
        case LabelId::lblStat4_0: return w.lblStat4[0];
        case LabelId::lblStat4_1: return w.lblStat4[1];
        case LabelId::lblStat5_0: return w.lblStat5[0];
        case LabelId::lblStat5_1: return w.lblStat5[1];
        case LabelId::lblMoves_0: return w.lblMoves[0];
        // lblMoves_1, and any value not listed, reaches the final return of lblMoves[1].
        case LabelId::lblMoves_1: break;
    }
    return w.lblMoves[1];
}

const Label& LabelOf(const WindowModel& w, layout::LabelId id) {
    return LabelOf(const_cast<WindowModel&>(w), id);
}

// Runs from the patrol boat up to the carrier, first every horizontal array and then every
// vertical one. That is the reverse of fleet order within each orientation.
std::array<std::array<ImageBox, 2>*, 10> ShipPicturesInRevealOrder(WindowModel& w) {
    return {&w.imgPatrolH, &w.imgDestroyerH, &w.imgSubmarineH, &w.imgVorlaneH, &w.imgCarrierH,
            &w.imgPatrolV, &w.imgDestroyerV, &w.imgSubmarineV, &w.imgVorlaneV, &w.imgCarrierV};
}

}  // namespace vorlane
