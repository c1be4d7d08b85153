// The window at the screen's scale factor (QT_SCALE_FACTOR on a large
// Xvfb screen): every picture is the one drawn for the device pixel ratio,
// real clicks at a cell's centre in device pixels land on that cell, the
// cells' grid lines meet without a seam, and at 2x and 3x the edges of the
// grid and the ships are as sharp as at 1x: neither a smooth nor a
// pixel-doubled enlargement of the 1x board.
//
// The run at 1x writes its crop of the player's board into the folder
// VORLANE_SCALE_CROPS names; the runs at larger factors compare theirs with
// it, and write their own beside it (the pictures in docs/ come from there).
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>
#include <set>
#include <vector>

#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "window/window_support.h"

namespace vorlane::testing {
namespace {

// The player's fleet: ships across and along, and rows 3 to 5 left of
// column H all water, where the grid is measured.
FleetPlan ScaleFleet() {
    return {{{12, Heading::Right}, {39, Heading::Down}, {60, Heading::Down}, {83, Heading::Right},
             {98, Heading::Left}}};
}
constexpr int kBoardPixels = 241;  // ten cells 24 pixels apart, each 25 wide
constexpr int kPitch = 24;

QString CropFolder() { return qEnvironmentVariable("VORLANE_SCALE_CROPS", QDir::tempPath()); }

// The centre of a cell on the screen in device pixels, where a player's
// pointer lands.
QPoint DeviceCentre(const QRect& cell, qreal ratio) {
    const QPointF centre = QPointF(cell.topLeft()) + QPointF(cell.width(), cell.height()) / 2;
    return {static_cast<int>(std::floor(centre.x() * ratio)), static_cast<int>(std::floor(centre.y() * ratio))};
}

// The player's board as the screen shows it, from the top-left corner of
// cell A10 over ten cells, in device pixels; once two looks agree.
QImage BoardOnScreen(const qt::MainWindow& w) {
    QProcess::execute("xdotool", {"mousemove", "--sync", "0", "0"});  // no pointer, no tooltip
    WaitUntil([] { return !QToolTip::isVisible(); });
    const qreal ratio = w.devicePixelRatioF();
    const QPoint origin = CellOnScreen(w, 0, 0).topLeft();
    const QRect device(static_cast<int>(std::floor(origin.x() * ratio)),
                       static_cast<int>(std::floor(origin.y() * ratio)),
                       static_cast<int>(std::ceil(kBoardPixels * ratio)),
                       static_cast<int>(std::ceil(kBoardPixels * ratio)));
    QImage last;
    QImage crop;
    WaitUntil([&] {
        QTest::qWait(100);
        crop = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(device).convertToFormat(
            QImage::Format_RGB32);
        crop.setDevicePixelRatio(1.0);
        const bool settled = crop == last;
        last = crop;
        return settled;
    });
    return crop;
}

struct Crops {
    QImage placing;  // four ships and the fifth one's anchor
    QImage battle;   // the whole fleet, a hit and a miss, the ring on the miss
};

// Plays the opening of a game in a window of `pictures`: the fleet placed
// by clicks (real ones through the X server at the cells' centres, or
// Qt's), each checked to land on its cell, then a shot each way.
Crops PlayOpening(const qt::PictureTable& pictures, bool realClicks) {
    Crops crops;
    ScriptedRandom rnd{7};
    qt::MainWindow w(rnd, pictures, SourceFolder("FX"));
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    const auto click = [&](int board, int index) {
        if (realClicks) {
            ClickOnXServer(DeviceCentre(CellOnScreen(w, board, index), ratio));
        } else {
            QTest::mouseClick(w.Board(board), Qt::LeftButton, {}, w.Board(board)->CellRect(index).center());
        }
    };
    const auto view = [&w] { return ViewOf(w.Game()); };
    QTest::mouseClick(w.LevelButton(1), Qt::LeftButton);  // "Very Easy": scripted shots

    const FleetPlan plan = ScaleFleet();
    for (int s = 0; s < kShipCount; ++s) {
        const ShipPlacement& p = plan[s];
        click(0, p.anchor);
        EXPECT_TRUE(WaitUntil([&] { return view().cells[kHuman][p.anchor] == Picture::Smoke; }))
            << "the click at the centre of cell " << p.anchor << " did not set its anchor";
        if (s == kShipCount - 1) {
            crops.placing = BoardOnScreen(w);
            ScriptFleet(rnd, StandingFleet());  // the computer's fleet
        }
        const int toward = GameDriver::Toward(p.anchor, p.heading);
        click(0, toward);
        // The ship's picture lies from the top-left of its cells.
        const bool across = p.heading == Heading::Left || p.heading == Heading::Right;
        const auto picture = [&] { return view().shipPictures[kHuman][kFleet[s].ship][across ? kAcross : kUpright]; };
        const int length = kFleet[s].length;
        const int step = toward - p.anchor;
        const layout::Rect first = layout::CellRect(0, std::min(p.anchor, p.anchor + (length - 1) * step));
        EXPECT_TRUE(WaitUntil([&] {
            const ShipPicture shown = picture();
            return shown.shown && shown.box.Left == first.Left && shown.box.Top == first.Top;
        }))
            << "the click at the centre of cell " << toward << " did not place ship " << s << " from "
            << p.anchor;
    }
    EXPECT_TRUE(WaitUntil([&] { return w.LabelWidget(layout::LabelId::PromptLine)->text() == "Battle!"; }));

    // A shot each way, twice: the player misses, the computer hits the
    // Carrier, then misses.
    for (const auto& [mine, theirs] : {std::pair{9, 14}, std::pair{19, 44}}) {
        rnd.PushBelow(0, 10);  // the attack timer's next interval
        rnd.PushCell(theirs);
        click(1, mine);
        EXPECT_TRUE(WaitUntil([&] { return view().cells[kComputer][mine] != Picture::Grid2; }))
            << "the click at the centre of the computer's cell " << mine << " fired no shot there";
        EXPECT_TRUE(WaitUntil([&] { return rnd.Drained() && !w.TimerWidget(TimerId::ComputerAttack)->isActive(); }))
            << "the computer did not fire back";
    }
    EXPECT_EQ(view().cells[kHuman][14], Picture::FGHit);
    EXPECT_EQ(view().cells[kHuman][44], Picture::FGMiss);
    crops.battle = BoardOnScreen(w);

    // Every cell shows the picture drawn for its device pixels.
    for (int i = 0; i < kCells; ++i) {
        const Picture p = view().cells[kHuman][i];
        EXPECT_EQ(w.Board(0)->CellPicture(i).cacheKey(),
                  pictures.Drawn(p, w.Board(0)->CellRect(i).size() * ratio, ratio).cacheKey()) << i;
    }
    return crops;
}

// ---------------------------------------------------------------------------
// Measures on a crop. Coordinates in board pixels (1x) are mapped to device
// pixels by the crop's scale.

double Luma(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

struct Board {
    QImage image;
    double scale;
    double At(int x, int y) const { return Luma(image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1))); }
    int Device(double boardPixel) const { return static_cast<int>(std::floor(boardPixel * scale)); }
};

// Enlargements of the 1x crop by a whole factor: each device pixel takes the
// 1x pixel it lies in (nearest) or the 1x pixels around its centre,
// weighted by distance (bilinear).
QImage Nearest(const QImage& one, int f) { return one.scaled(one.size() * f, Qt::IgnoreAspectRatio, Qt::FastTransformation); }

QImage Bilinear(const QImage& one, int f) {
    QImage out(one.size() * f, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const double sy = std::clamp((y + 0.5) / f - 0.5, 0.0, one.height() - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, one.height() - 1);
        for (int x = 0; x < out.width(); ++x) {
            const double sx = std::clamp((x + 0.5) / f - 0.5, 0.0, one.width() - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, one.width() - 1);
            const double ax = sx - x0, ay = sy - y0;
            const auto mixed = [&](int (*channel)(QRgb)) {
                const double top = channel(one.pixel(x0, y0)) * (1 - ax) + channel(one.pixel(x1, y0)) * ax;
                const double bottom = channel(one.pixel(x0, y1)) * (1 - ax) + channel(one.pixel(x1, y1)) * ax;
                return static_cast<int>(std::lround(top * (1 - ay) + bottom * ay));
            };
            out.setPixel(x, y, qRgb(mixed(qRed), mixed(qGreen), mixed(qBlue)));
        }
    }
    return out;
}

// Mean difference of two crops of one size, per channel, in 1/255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The cells of the four ships the placing crop shows.
const std::set<int>& ShipCellSet() {
    static const std::set<int> cells = [] {
        std::vector<int> all = ShipCells(ScaleFleet());
        all.resize(all.size() - static_cast<std::size_t>(kFleet[kShipCount - 1].length));
        return std::set<int>(all.begin(), all.end());
    }();
    return cells;
}

// Cells that show the plain grid over water in the placing crop.
bool WaterCell(int column, int row) {
    const int index = row * 10 + column;
    const std::vector<int> ships = ShipCells(ScaleFleet());
    return std::find(ships.begin(), ships.end(), index) == ships.end();
}

// The width, in device pixels, of the rise from 10 % to 90 % across the
// left edge of the vertical grid line at column line `c` (0..10), on the
// device row through board pixel `y`: from the water 3 device pixels out
// to the line's brightest pixel. Nothing when the contrast is too low.
std::optional<double> EdgeWidth(const Board& b, int c, double y) {
    const int row = b.Device(y);
    const int inner = b.Device(kPitch * c);
    const int f = std::max(1, static_cast<int>(std::lround(b.scale)));
    std::vector<double> p;
    for (int x = inner - 3; x < inner + f; ++x) p.push_back(b.At(x, row));
    const double low = p.front();
    const double high = *std::max_element(p.begin() + 3, p.end());
    if (high - low < 20) return std::nullopt;
    const auto crossing = [&](double level) {
        const double t = low + level * (high - low);
        for (std::size_t i = 1; i < p.size(); ++i) {
            if (p[i] >= t) return static_cast<double>(i - 1) + (t - p[i - 1]) / (p[i] - p[i - 1]);
        }
        return static_cast<double>(p.size());
    };
    return crossing(0.9) - crossing(0.1);
}

// The mean edge width over the vertical grid lines between water cells.
double GridEdgeWidth(const Board& b) {
    double sum = 0;
    int n = 0;
    for (int row = 0; row < 10; ++row) {
        for (int c = 1; c < 10; ++c) {
            if (!WaterCell(c - 1, row) || !WaterCell(c, row)) continue;
            for (int y = kPitch * row + 5; y <= kPitch * row + 19; ++y) {
                if (const auto w = EdgeWidth(b, c, y + 0.5)) {
                    sum += *w;
                    ++n;
                }
            }
        }
    }
    return n == 0 ? 99 : sum / n;
}

// Device pixels of the ships' cells, away from the grid lines.
template <typename F>
void ForShipPixels(const Board& b, F&& visit) {
    for (const int cell : ShipCellSet()) {
        const int x0 = kPitch * (cell % 10), y0 = kPitch * (cell / 10);
        for (int y = b.Device(y0 + 2); y < b.Device(y0 + 23); ++y) {
            for (int x = b.Device(x0 + 2); x < b.Device(x0 + 23); ++x) visit(x, y);
        }
    }
}

// How sharp the ships' strong edges are: the mean of the largest brightness
// steps between neighbouring device pixels, taking as many as the 5 %
// largest of the 1x crop, times the scale (an edge grows as long as the
// scale; a smooth enlargement spreads each step over several smaller ones).
double EdgeStep(const Board& b, std::size_t count) {
    std::vector<double> steps;
    ForShipPixels(b, [&](int x, int y) {
        steps.push_back(std::abs(b.At(x + 1, y) - b.At(x, y)));
        steps.push_back(std::abs(b.At(x, y + 1) - b.At(x, y)));
    });
    count = std::min(count, steps.size());
    std::partial_sort(steps.begin(), steps.begin() + static_cast<long>(count), steps.end(), std::greater<>());
    return std::accumulate(steps.begin(), steps.begin() + static_cast<long>(count), 0.0) / static_cast<double>(count);
}

std::size_t ShipPixelPairs(const Board& b) {
    std::size_t n = 0;
    ForShipPixels(b, [&](int, int) { n += 2; });
    return n;
}

// The share of the ships' f x f blocks of device pixels (each one 1x
// pixel) whose pixels are not all alike: none in a pixel-doubled picture.
double DetailedBlocks(const Board& b) {
    const int f = static_cast<int>(std::lround(b.scale));
    int detailed = 0, blocks = 0;
    for (const int cell : ShipCellSet()) {
        const int x0 = kPitch * (cell % 10), y0 = kPitch * (cell / 10);
        for (int y = y0 + 2; y < y0 + 23; ++y) {
            for (int x = x0 + 2; x < x0 + 23; ++x) {
                double lo = 255, hi = 0;
                for (int dy = 0; dy < f; ++dy) {
                    for (int dx = 0; dx < f; ++dx) {
                        const double v = b.At(x * f + dx, y * f + dy);
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                }
                detailed += hi - lo > 8 ? 1 : 0;
                ++blocks;
            }
        }
    }
    return static_cast<double>(detailed) / blocks;
}

// The grid lines between water cells, each averaged along its length
// across the line: how much of a line's brightness above the water lies
// in each device pixel across it (1 = the line's own colour). A seam shows
// as a dip between two peaks, a gap as a line that is not there, a doubled
// edge as too much line.
struct LineProfile {
    std::vector<double> across;
    double Mass() const {
        double m = 0;
        for (double v : across) m += std::clamp(v, 0.0, 1.0);
        return m;
    }
    int Peaks() const {  // runs of at least half the line's colour
        int runs = 0;
        for (std::size_t i = 0; i < across.size(); ++i) {
            if (across[i] >= 0.5 && (i == 0 || across[i - 1] < 0.5)) ++runs;
        }
        return runs;
    }
};

std::vector<LineProfile> GridLines(const Board& b, double lineLuma) {
    std::vector<LineProfile> lines;
    for (int vertical = 0; vertical < 2; ++vertical) {
        for (int c = 1; c < 10; ++c) {
            const int at = b.Device(kPitch * c);
            LineProfile line;
            line.across.assign(static_cast<std::size_t>(std::ceil(b.scale)) + 6, 0.0);
            int rows = 0;
            for (int k = 0; k < 10; ++k) {
                const bool water = vertical ? WaterCell(c - 1, k) && WaterCell(c, k) : WaterCell(k, c - 1) && WaterCell(k, c);
                if (!water) continue;
                for (int along = b.Device(kPitch * k + 4); along < b.Device(kPitch * k + 21); ++along) {
                    const auto at_ = [&](int across) { return vertical ? b.At(across, along) : b.At(along, across); };
                    std::vector<double> sea;  // the water inside the cell before the line
                    for (int i = b.Device(kPitch * (c - 1) + 6); i < b.Device(kPitch * (c - 1) + 19); ++i) sea.push_back(at_(i));
                    std::nth_element(sea.begin(), sea.begin() + static_cast<long>(sea.size() / 2), sea.end());
                    const double water_ = sea[sea.size() / 2];
                    for (std::size_t i = 0; i < line.across.size(); ++i) {
                        line.across[i] += (at_(at - 3 + static_cast<int>(i)) - water_) / (lineLuma - water_);
                    }
                    ++rows;
                }
            }
            if (rows == 0) continue;
            for (double& v : line.across) v /= rows;
            lines.push_back(line);
        }
    }
    return lines;
}

// The brightness of board 1's grid line, from its 1x picture.
double GridLineLuma() { return Luma(TestPictures()[Picture::Grid].toImage().pixel(0, 12)); }

// ---------------------------------------------------------------------------

TEST(Scale, PicturesAreDrawnForTheDevicePixelRatioClicksLandAndCellsTile) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int whole = static_cast<int>(std::lround(ratio));
    const bool integral = std::abs(ratio - whole) < 1e-6;
    std::cout << "device pixel ratio " << ratio << "\n";

    const Crops crops = PlayOpening(TestPictures(), true);
    ASSERT_FALSE(crops.placing.isNull());
    ASSERT_EQ(crops.placing.size(), QSize(1, 1) * static_cast<int>(std::ceil(kBoardPixels * ratio)));
    const QString tag = QString::number(ratio);
    ASSERT_TRUE(crops.placing.save(QDir(CropFolder()).filePath("board-placing@" + tag + ".png")));
    ASSERT_TRUE(crops.battle.save(QDir(CropFolder()).filePath("board-battle@" + tag + ".png")));

    // The cells tile: every grid line between water cells is one line of
    // the grid's colour, about as wide as one board pixel.
    const Board shown{crops.placing, ratio};
    const std::vector<LineProfile> lines = GridLines(shown, GridLineLuma());
    ASSERT_GE(lines.size(), 8u);
    double minMass = 99, maxMass = 0;
    for (const LineProfile& line : lines) {
        EXPECT_EQ(line.Peaks(), 1) << "a grid line is broken or doubled";
        minMass = std::min(minMass, line.Mass());
        maxMass = std::max(maxMass, line.Mass());
    }
    std::cout << "grid lines across, in device pixels of the line's colour: " << minMass << " .. " << maxMass
              << " (scale " << ratio << ")\n";
    EXPECT_GE(minMass, 0.6 * ratio) << "a grid line fades or has a gap";
    EXPECT_LE(maxMass, 1.5 * ratio + 0.5) << "a grid line is doubled";

    if (ratio == 1.0) return;  // the reference the other factors compare with
    const QImage one(QDir(CropFolder()).filePath("board-placing@1.png"));
    ASSERT_FALSE(one.isNull()) << "no 1x crop: run this test at QT_SCALE_FACTOR=1 first";
    const Board reference{one.convertToFormat(QImage::Format_RGB32), 1.0};

    // The same opening with only the 1x pictures, enlarged smoothly by the
    // labels: what the window showed before it had pictures for the scale.
    QString error;
    const auto onlyOne = qt::PictureTable::Read(SourceFolder("Images"), error, 1);
    ASSERT_TRUE(onlyOne) << error.toStdString();
    const qt::PictureTable enlarged(*onlyOne);
    const Crops before = PlayOpening(enlarged, false);
    ASSERT_TRUE(before.placing.save(QDir(CropFolder()).filePath("board-placing-1x-pictures@" + tag + ".png")));
    ASSERT_TRUE(before.battle.save(QDir(CropFolder()).filePath("board-battle-1x-pictures@" + tag + ".png")));
    const Board old{before.placing, ratio};
    const std::vector<LineProfile> oldLines = GridLines(old, GridLineLuma());
    double oldMin = 99;
    for (const LineProfile& line : oldLines) oldMin = std::min(oldMin, line.Mass());
    std::cout << "with the 1x pictures enlarged: grid lines across at least " << oldMin << "\n";
    if (!integral) return;

    // At 2x and 3x: the strong edges of the grid and the ships are as sharp
    // as at 1x, sharper than a smooth enlargement of the 1x crop, and the
    // ships have detail a pixel-doubled enlargement lacks.
    const Board bilinear{Bilinear(reference.image, whole), ratio};
    const Board nearest{Nearest(reference.image, whole), ratio};
    const std::size_t strongest = ShipPixelPairs(reference) / 20 * static_cast<std::size_t>(whole);
    const struct {
        const char* name;
        const Board& board;
    } rows[] = {{"1x crop", reference}, {"now", shown}, {"1x pictures enlarged", old},
                {"bilinear enlargement", bilinear}, {"nearest enlargement", nearest}};
    std::cout << "crop                  grid edge 10-90% (device px)  ship edge step  detailed blocks  "
                 "mean diff from bilinear (/255)\n";
    for (const auto& r : rows) {
        const bool isOne = &r.board == &reference;
        std::cout << r.name << ": " << GridEdgeWidth(r.board) << "  "
                  << EdgeStep(r.board, isOne ? ShipPixelPairs(reference) / 20 : strongest) << "  "
                  << (isOne ? 0.0 : DetailedBlocks(r.board)) << "  "
                  << (isOne ? 0.0 : MeanDifference(r.board.image, bilinear.image)) << "\n";
    }
    const double oneWidth = GridEdgeWidth(reference);
    EXPECT_LE(GridEdgeWidth(shown), oneWidth + 0.2) << "the grid lines are softer than at 1x";
    EXPECT_GE(GridEdgeWidth(bilinear), oneWidth + 0.4) << "the measure does not tell a smooth enlargement";
    const double oneStep = EdgeStep(reference, ShipPixelPairs(reference) / 20);
    EXPECT_GE(EdgeStep(shown, strongest), 0.85 * oneStep) << "the ships' edges are softer than at 1x";
    EXPECT_LT(EdgeStep(bilinear, strongest), 0.75 * oneStep) << "the measure does not tell a smooth enlargement";
    EXPECT_GE(DetailedBlocks(shown), 0.2) << "the ships are a pixel-doubled enlargement";
    EXPECT_EQ(DetailedBlocks(nearest), 0.0);
}

}  // namespace
}  // namespace vorlane::testing
