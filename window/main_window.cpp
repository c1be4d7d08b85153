#include "window/main_window.h"

#include <cstdio>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include "view/cell_reading.h"
#include "view/texts.h"
#include "window/application.h"
#include "window/board_aids.h"
#include "window/board_keys.h"
#include "window/board_widget.h"
#include "window/fonts.h"
#include "window/game_texts.h"
#include "window/help_boxes.h"
#include "window/key_table.h"
#include "window/message_box.h"
#include "window/reticle_window.h"
#include "window/screen_fit.h"
#include "window/text_fit.h"
#include "window/window_surface.h"

namespace vorlane::qt {
namespace {

// A box in twips, in pixels at the content's scale.
QRect Pixels(const layout::Rect& r, int scale) {
    const layout::Rect p = layout::ScaledRect(r, scale);
    return {p.Left, p.Top, p.Width, p.Height};
}
// Where a ship picture lies: a hidden one waits parked, so its place tells
// nobody (assistive technology reads places) where a ship lies.
layout::Rect ShownBox(const vorlane::ShipPicture& p) {
    if (p.shown) return p.box;
    return {layout::kParkedPosition, layout::kParkedPosition, p.box.Width, p.box.Height};
}

// The system colours come from the application's palette.
QColor Resolve(const Colour& c) {
    const QPalette palette = QApplication::palette();
    switch (c.kind) {
        case Colour::Kind::Rgb: return {c.r, c.g, c.b};
        case Colour::Kind::WindowBackground: return palette.color(QPalette::Base);
        case Colour::Kind::WindowText: return palette.color(QPalette::Text);
        case Colour::Kind::ButtonFace: return palette.color(QPalette::Button);
    }
    return {};
}

void SetColours(QWidget* w, const Colour& back, const Colour& fore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Resolve(back));
    p.setColor(QPalette::WindowText, Resolve(fore));
    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
        // Buttons fill their background with the Button role.
        p.setColor(QPalette::Button, Resolve(back));
        p.setColor(QPalette::ButtonText, Resolve(fore));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

Qt::Alignment AlignmentOf(layout::Align a) {
    switch (a) {
        case layout::Align::Left: return Qt::AlignLeft;
        case layout::Align::Centre: return Qt::AlignHCenter;
        case layout::Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void SetSingleBorder(QFrame* f) {
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
}

// The object names of a ship's two pictures (across, upright).
constexpr std::array<std::array<const char*, 2>, kShipCount> kShipPictureNames = {{
    {"carrierAcross", "carrierUpright"},
    {"vorlaneAcross", "vorlaneUpright"},
    {"submarineAcross", "submarineUpright"},
    {"destroyerAcross", "destroyerUpright"},
    {"patrolBoatAcross", "patrolBoatUpright"},
}};

constexpr const char* kTimerNames[kTimerCount] = {"computerPlacementTimer", "computerAttackTimer",
                                                  "blinkerTimer", "moveCountTimer", "aimRingTimer"};

}  // namespace

// A small indicator close to its caption, at the content's scale.
class CompactOptionStyle : public QProxyStyle {
public:
    CompactOptionStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void SetScale(int scale) { scale_ = scale; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return Scaled(13);
            case PM_RadioButtonLabelSpacing: return Scaled(3);
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    int Scaled(int pixels) const { return std::max(1, pixels * scale_ / layout::kFullScale); }
    int scale_ = layout::kFullScale;
};

namespace {

// The window's own texts (the game's come from the core, game_texts.h).
QString Tr(const char* source) { return QCoreApplication::translate("Window", source); }

// A control's font for `caption`, shown as `text`: the design's; a
// translation that would not fit `box` in it gets a smaller size of it.
// (The English texts keep the window's design, which lets the title and the
// turn markers run to the label's edge.)
QFont CaptionFont(const QFont& design, const QRect& box, const Text& caption, const QString& text,
                  bool wordWrap) {
    return text == QString::fromStdString(English(caption)) ? design : FittedFont(design, box, text, wordWrap);
}

// Lines of the move log, each closed by a line break.
QString LogText(const std::vector<Text>& lines, std::size_t from) {
    QString text;
    for (std::size_t n = from; n < lines.size(); ++n) text += Shown(lines[n]) + '\n';
    return text;
}

}  // namespace

MainWindow::MainWindow(RandomSource& random, const PictureTable& pictures, const QString& fxFolder,
                       QWidget* parent)
    : QMainWindow(parent),
      g_(random),
      pictures_(pictures),
      sound_(std::filesystem::path(fxFolder.toStdString()), [](const std::string& line) {
          std::fprintf(stderr, "vorlane: %s\n", line.c_str());
      }) {
    setObjectName("mainWindow");
    // A fixed border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Its icon is the program's (PrepareApplication), made once.

    surface_ = new WindowSurface(pictures_, this);
    setCentralWidget(surface_);
    BuildMenu();
    BuildControls();
    reticle_ = new ReticleWindow(this);
    Arrange();

    clock_.start();
    for (int i = 0; i < kTimerCount; ++i) {
        auto* timer = new QTimer(this);
        timer->setObjectName(kTimerNames[i]);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, i] { Tick(static_cast<TimerId>(i)); });
        timers_[i] = timer;
    }

    // The client area keeps its size; the menu bar lies above it. Centred
    // on the screen, smaller if the screen is too small for it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    auto* fit = new ScreenFit(this, menuBar()->sizeHint().height(), [this](int scale) {
        scale_ = scale;
        Arrange();
        if (drawn_) RenderPictures(*drawn_);  // each picture for its new size
        RenderAimRing();  // on its cell, also where the window keeps its place
    });
    fit->PlaceCentred();

    Run(StartUp);
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::ShipPicture(Ship ship, bool vertical, int side) const {
    return ships_[static_cast<int>(ship)][vertical ? kUpright : kAcross][side];
}

// The menu bar keeps its entries and captions; mnemonics, shortcuts (from
// the key table), the Sound switch and the Help menu come on top.
void MainWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("Window", "&File")));
    file->setObjectName("fileMenu");
    // Usable only while the player places (the view says when).
    placeMyFleetAction_ = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "Place My &Fleet")));
    placeMyFleetAction_->setObjectName("placeMyFleetAction");
    placeMyFleetAction_->setShortcuts(ShortcutsOf(KeyCommand::PlaceMyFleet));
    connect(placeMyFleetAction_, &QAction::triggered, this, [this] { Run([](GameState& g) { PlaceMyFleet(g); }); });
    // The odds are off at every start; the choice is never stored.
    QAction* odds = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "Show &Odds")));
    odds->setObjectName("showOddsAction");
    odds->setCheckable(true);
    odds->setShortcuts(ShortcutsOf(KeyCommand::ShowOdds));
    connect(odds, &QAction::toggled, this, [this](bool on) {
        aids_.showOdds = on;
        RenderView();
    });
    file->addSeparator();
    // Esc takes back an anchor wherever the keyboard focus is in the window.
    auto* takeBack = new QAction(this);
    takeBack->setObjectName("takeBackAction");
    takeBack->setShortcuts(ShortcutsOf(KeyCommand::TakeBack));
    connect(takeBack, &QAction::triggered, this, [this] { Run(TakeBackAnchor); });
    addAction(takeBack);
    // The sound is on at every start; the choice is never stored.
    QAction* sound = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&Sound")));
    sound->setObjectName("soundAction");
    sound->setCheckable(true);
    sound->setChecked(true);
    connect(sound, &QAction::toggled, this, [this](bool on) { sound_.SetMuted(!on); });
    file->addSeparator();
    QAction* exit = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "E&xit")));
    exit->setObjectName("exitAction");
    exit->setShortcuts(ShortcutsOf(KeyCommand::Exit));
    connect(exit, &QAction::triggered, this, [this] { Run(Exit); });

    const struct {
        const char* caption;
        const char* name;
        void (*event)(GameState&);
        KeyCommand keys;
    } commands[] = {{QT_TRANSLATE_NOOP("Window", "&Clean Print"), "cleanPrintAction", CleanPrint, KeyCommand::None},
                    {QT_TRANSLATE_NOOP("Window", "&Print Grid"), "printGridAction", PrintGrid, KeyCommand::None},
                    {QT_TRANSLATE_NOOP("Window", "&New Game"), "newGameAction", NewGame, KeyCommand::NewGame}};
    for (const auto& c : commands) {
        QAction* action = menuBar()->addAction(Tr(c.caption));
        action->setObjectName(c.name);
        action->setShortcuts(ShortcutsOf(c.keys));
        connect(action, &QAction::triggered, this, [this, event = c.event] { Run(event); });
    }

    QMenu* help = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("Window", "&Help")));
    help->setObjectName("helpMenu");
    QAction* howToPlay = help->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&How to Play")));
    howToPlay->setObjectName("howToPlayAction");
    howToPlay->setShortcuts(ShortcutsOf(KeyCommand::HowToPlay));
    connect(howToPlay, &QAction::triggered, this, [this] { ShowHowToPlay(this); });
    QAction* about = help->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&About Vorlane")));
    about->setObjectName("aboutAction");
    connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
}

// Stacking follows creation: board backgrounds, then ship pictures, then
// the boards' cells on top of them.
void MainWindow::BuildControls() {
    for (int i = 0; i < layout::kLabelCount; ++i) {
        const layout::LabelLayout& l = layout::kLabels[i];
        auto* label = new QLabel(surface_);
        label->setObjectName(l.Name);
        label->setAlignment(AlignmentOf(l.Alignment) | Qt::AlignTop);
        label->setWordWrap(l.WordWrap);
        label->setIndent(0);  // the text starts inside the border
        if (l.Border) SetSingleBorder(label);
        labels_[i] = label;
    }

    for (int side = 0; side < 2; ++side) {
        auto* box = new QLabel(surface_);
        box->setObjectName(side == kHuman ? "playerBoardBackground" : "computerBoardBackground");
        box->setScaledContents(true);
        box->setAccessibleName(Shown(BoardName(side)));
        SetSingleBorder(box);
        boardBackgrounds_[side] = box;
    }

    for (const ShipClass& ship : kFleet) {
        const int s = static_cast<int>(ship.ship);
        for (int o : {kAcross, kUpright}) {
            for (int side = 0; side < 2; ++side) {
                auto* picture = new QLabel(surface_);
                picture->setObjectName(QString("%1(%2)").arg(kShipPictureNames[s][o]).arg(side));
                picture->setScaledContents(true);
                picture->hide();
                ships_[s][o][side] = picture;
            }
        }
    }

    for (int board = 0; board < 2; ++board) {
        auto* cells = new BoardWidget(surface_);
        cells->setObjectName(board == kHuman ? "playerBoard" : "computerBoard");
        // A release over a cell runs its event there; on the human's board
        // the right button's takes back an anchor.
        const auto forward = [this](void (*event)(GameState&, int)) {
            return [this, event](int index) {
                SetUpSound();
                Run([event, index](GameState& g) { event(g, index); });
            };
        };
        connect(cells, &BoardWidget::released, this,
                forward(board == kHuman ? PlayerCellReleased : ComputerCellReleased));
        connect(cells, &BoardWidget::rightReleased, this,
                forward(board == kHuman ? PlayerCellRightReleased : ComputerCellReleased));
        boards_[board] = cells;
    }
    boardKeys_ = new BoardKeys(boards_, this);
    // The placement preview follows the cell pointed at on the human's board.
    boards_[kHuman]->SetPointerFollowed(true);
    connect(boards_[kHuman], &BoardWidget::pointedCellChanged, this, [this](int index) {
        aids_.pointedCell = index >= 0 ? std::optional<int>(index) : std::nullopt;
        if (!inEvent_ && !quitting_) RenderView();
    });

    BuildOptionsPanel();
}

void MainWindow::BuildOptionsPanel() {
    optionsFrame_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("Window", "Instant Options")), surface_);
    optionsFrame_->setObjectName("optionsFrame");
    SetColours(optionsFrame_, colour::Black, colour::White);

    levelsFrame_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("Window", "Vorlane AI")), optionsFrame_);
    levelsFrame_->setObjectName("levelsFrame");
    SetColours(levelsFrame_, colour::Black, colour::White);

    // A small indicator close to its caption, so "Experimental" fits the
    // button's width.
    buttonStyle_ = new CompactOptionStyle;
    buttonStyle_->setParent(this);
    for (int n = 1; n <= kLevelCount; ++n) {
        auto* button = new QRadioButton(levelsFrame_);
        button->setStyle(buttonStyle_);
        button->setObjectName(QString("levelButton%1").arg(n));
        // The game decides which button is on.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this, [this, n] { Run([n](GameState& g) { SelectLevel(g, n); }); });
        levelButtons_[n - 1] = button;
    }

    moveLogHeading_ = new QLineEdit(levelsFrame_);
    moveLogHeading_->setObjectName("moveLogHeading");
    moveLogHeading_->setAlignment(Qt::AlignCenter);
    moveLogHeading_->setReadOnly(true);

    moveLog_ = new QPlainTextEdit(levelsFrame_);
    moveLog_->setObjectName("moveLog");
    moveLog_->setReadOnly(true);
    moveLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Every control's place and font, from the layout's table at the content's
// scale.
void MainWindow::Arrange() {
    const int k = scale_;
    setFont(FontOf(layout::kDefaultFont, k));
    surface_->SetScale(k);
    surface_->setFixedSize(layout::ScaledPixels(layout::kClientWidth, k),
                           layout::ScaledPixels(layout::kClientHeight, k));
    for (int i = 0; i < layout::kLabelCount; ++i) {
        labels_[i]->setGeometry(Pixels(layout::kLabels[i].Box, k));
        FitLabelFont(i, drawn_ ? LabelOf(*drawn_, static_cast<layout::LabelId>(i)).text : Text{});
    }
    for (int side = 0; side < 2; ++side) boardBackgrounds_[side]->setGeometry(Pixels(layout::kBoardBackground[side], k));
    if (drawn_) {
        for (int s = 0; s < kShipCount; ++s) {
            for (int o : {kAcross, kUpright}) {
                for (int side = 0; side < 2; ++side) {
                    ships_[s][o][side]->setGeometry(Pixels(ShownBox(drawn_->shipPictures[side].of[s][o]), k));
                }
            }
        }
    }
    for (int board = 0; board < 2; ++board) {
        std::array<QRect, kCells> places;
        for (int i = 0; i < kCells; ++i) places[i] = Pixels(layout::CellRect(board, i), k);
        boards_[board]->SetCellPlaces(places);
    }
    optionsFrame_->setGeometry(Pixels(layout::kOptionsFrame, k));
    levelsFrame_->setGeometry(Pixels(layout::kLevelsFrame, k));
    reticle_->SetScale(k);
    buttonStyle_->SetScale(k);
    for (int n = 1; n <= kLevelCount; ++n) {
        levelButtons_[n - 1]->setGeometry(Pixels(layout::LevelButtonRect(n), k));
        if (drawn_) FitButtonFont(n - 1, drawn_->levelButtons[n - 1].name);
    }
    moveLogHeading_->setGeometry(Pixels(layout::kMoveLogHeading, k));
    moveLog_->setGeometry(Pixels(layout::kMoveLog, k));
    moveLog_->setFont(FontOf(layout::kMoveLogFont, k));
}

// The sound players are set up with the first click on a board: a sound
// comes only after a shot, so they are ready long before it (they load in
// the background), and a window nobody plays in never loads them.
void MainWindow::SetUpSound() {
    if (soundSetUp_) return;
    soundSetUp_ = true;
    sound_.SetUp();
}

void MainWindow::Tick(TimerId id) {
    if (quitting_) return;
    ticked_ = id;
    Run([id](GameState& g) { TickTimer(g, id); });
    // A tick dropped while an earlier event is still open: the timer counts
    // on from now, as if it had ticked.
    if (ticked_) SyncTimers(std::exchange(ticked_, std::nullopt));
}

void MainWindow::Run(const std::function<void(GameState&)>& event) {
    if (inEvent_ || quitting_) return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(inEvent_);
    event(g_);
    AfterEvent();
}

void MainWindow::AfterEvent() {
    sound_.PlayAll(g_.requests.sounds);
    SyncTimers(std::exchange(ticked_, std::nullopt));
    RenderView();
    boardKeys_->Follow(BoardInPlay(g_));
    if (g_.requests.raiseMainWindow) {
        // The main window keeps the focus (never taken from another
        // program) and the ring stays in front of it, also where no window
        // manager keeps owned windows in front.
        g_.requests.raiseMainWindow = false;
        if (QApplication::activeWindow() != nullptr) activateWindow();
        if (reticle_->isVisible()) reticle_->raise();
    }
    ShowMessageBoxes();
    if (g_.requests.quit) Quit();
}

// The schedule keeps each timer's rhythm; the window only wakes for ticks
// that can change something, and again as soon as one can.
void MainWindow::SyncTimers(std::optional<TimerId> ticked) {
    const long long now = clock_.elapsed();
    if (ticked) {
        schedule_.Ticked(g_.timers, *ticked, now);
    } else {
        schedule_.Follow(g_.timers, now);
    }
    for (int i = 0; i < kTimerCount; ++i) {
        const auto id = static_cast<TimerId>(i);
        std::optional<long long> wake = schedule_.NextWake(g_, id, now);
        QTimer* timer = timers_[i];
        // A tick that fell due while an event was served is still owed: its
        // QTimer runs it as soon as the event is done, unless the event
        // restarted the timer's countdown.
        const std::optional<long long> owed = armedFor_[i];
        if (wake && timer->isActive() && owed && *owed <= now && schedule_.NextTick(id, *owed, true) == *owed) {
            wake = owed;
        }
        if (!wake) {
            timer->stop();
        } else if (!timer->isActive() || armedFor_[i] != wake) {
            timer->start(static_cast<int>(*wake - now));
        }
        armedFor_[i] = wake;
    }
}

std::optional<long long> MainWindow::NextWake(TimerId id) const {
    const int i = static_cast<int>(id);
    if (!timers_[i]->isActive()) return std::nullopt;
    return armedFor_[i];
}

void MainWindow::RenderView() {
    const WindowView view = ViewOf(g_, aids_, odds_);
    Render(view);
    cellTexts_.Update(g_, view, boards_);
}

void MainWindow::Render(const WindowView& view) {
    if (!drawn_ || view.title != drawn_->title) setWindowTitle(Shown(view.title));
    RenderLabels(view);
    RenderPictures(view);
    RenderOptionsPanel(view);
    if (!drawn_ || view.printedLines != drawn_->printedLines) surface_->SetPrintedLines(view.printedLines);
    if (!drawn_ || view.placeMyFleet != drawn_->placeMyFleet) placeMyFleetAction_->setEnabled(view.placeMyFleet);
    if (!drawn_ || view.preview != drawn_->preview) {
        boards_[kHuman]->SetOverlay(view.preview ? PreviewOverlay(*view.preview) : BoardWidget::Overlay());
    }
    if (!drawn_ || view.odds != drawn_->odds) {
        boards_[kComputer]->SetOverlay(view.odds ? OddsOverlay(*view.odds) : BoardWidget::Overlay());
    }
    drawn_ = view;
    RenderAimRing();
}

void MainWindow::RenderLabels(const WindowView& view) {
    for (int i = 0; i < layout::kLabelCount; ++i) {
        const auto id = static_cast<layout::LabelId>(i);
        const Label& m = LabelOf(view, id);
        const Label* shown = drawn_ ? &LabelOf(*drawn_, id) : nullptr;
        QLabel* label = labels_[i];
        if (!shown || m.text != shown->text) {
            // In the player's language, in a font it fits.
            FitLabelFont(i, m.text);
            label->setText(Shown(m.text));
        }
        if (!shown || m.back != shown->back || m.fore != shown->fore) SetColours(label, m.back, m.fore);
    }
}

// A label's font for its caption, from the design's at the content's scale.
void MainWindow::FitLabelFont(int i, const Text& caption) {
    const layout::LabelLayout& l = layout::kLabels[i];
    const QString text = Shown(caption);
    labels_[i]->setFont(CaptionFont(FontOf(l.TextFont, scale_), TextBox(labels_[i]), caption, text, l.WordWrap));
}

// A level button's font for its caption, from the window's.
void MainWindow::FitButtonFont(int n, const Text& caption) {
    const QString text = Shown(caption);
    levelButtons_[n]->setFont(CaptionFont(font(), TextBox(levelButtons_[n], text), caption, text, false));
}

// The picture a label shows: the one drawn for its size in device pixels,
// at that size (at 1x, the 1x picture).
const QPixmap& MainWindow::PictureFor(const QLabel* label, Picture p) const {
    return pictures_.Drawn(p, label->contentsRect().size() * label->devicePixelRatioF(), label->devicePixelRatioF());
}

void MainWindow::RenderPictures(const WindowView& view) {
    // On a screen of another device pixel ratio, or at another content
    // scale, every picture is chosen again.
    const bool redraw = !drawn_ || devicePixelRatioF() != picturesRatio_ || scale_ != picturesScale_;
    picturesRatio_ = devicePixelRatioF();
    picturesScale_ = scale_;
    for (int side = 0; side < 2; ++side) {
        const Picture background = view.boardBackground[side];
        if (redraw || background != drawn_->boardBackground[side]) {
            BoardBackground(side)->setPixmap(PictureFor(BoardBackground(side), background));
        }
    }

    for (const ShipClass& ship : kFleet) {
        const int s = static_cast<int>(ship.ship);
        for (int o : {kAcross, kUpright}) {
            for (int side = 0; side < 2; ++side) {
                const vorlane::ShipPicture& m = view.shipPictures[side][ship.ship][o];
                const vorlane::ShipPicture* shown = drawn_ ? &drawn_->shipPictures[side][ship.ship][o] : nullptr;
                QLabel* picture = ships_[s][o][side];
                const layout::Rect place = ShownBox(m);
                if (!shown || place != ShownBox(*shown)) picture->setGeometry(Pixels(place, scale_));
                // A ship's picture is read when it is first shown.
                if (m.shown && (redraw || !shown->shown || m.picture != shown->picture ||
                                m.box.Width != shown->box.Width || m.box.Height != shown->box.Height)) {
                    picture->setPixmap(PictureFor(picture, m.picture));
                }
                if (!shown || m.shown != shown->shown) picture->setVisible(m.shown);
            }
        }
    }

    for (int board = 0; board < 2; ++board) {
        BoardWidget* cells = boards_[board];
        for (int i = 0; i < kCells; ++i) {
            const Picture p = view.cells[board][i];
            if (redraw || p != drawn_->cells[board][i]) {
                cells->SetCellPicture(i, pictures_.Drawn(p, cells->CellDevicePixels(), cells->devicePixelRatioF()));
            }
        }
    }
}

void MainWindow::RenderOptionsPanel(const WindowView& view) {
    for (int n = 0; n < kLevelCount; ++n) {
        const vorlane::LevelButton& m = view.levelButtons[n];
        QRadioButton* button = levelButtons_[n];
        const QString caption = Shown(m.name);
        if (button->text() != caption) {
            FitButtonFont(n, m.name);
            button->setText(caption);
        }
        if (!drawn_ || button->palette().color(QPalette::WindowText) != Resolve(m.colour)) {
            SetColours(button, colour::Black, m.colour);
        }
        if (button->isChecked() != m.on) {
            const QSignalBlocker block(button);
            button->setChecked(m.on);
        }
    }
    const QString heading = Shown(view.moveLogHeading);
    if (moveLogHeading_->text() != heading) moveLogHeading_->setText(heading);
    if (!drawn_ || view.moveLog != drawn_->moveLog) {
        const std::vector<Text>& shown = drawn_ ? drawn_->moveLog : std::vector<Text>{};
        const bool appended = !shown.empty() && shown.size() < view.moveLog.size() &&
                              std::equal(shown.begin(), shown.end(), view.moveLog.begin());
        if (appended) {
            // A new move is added at the end, so assistive technology is
            // told of the new line alone.
            QTextCursor end(moveLog_->document());
            end.movePosition(QTextCursor::End);
            end.insertText(LogText(view.moveLog, shown.size()));
        } else {
            moveLog_->setPlainText(LogText(view.moveLog, 0));
        }
        // The newest move in view.
        moveLog_->verticalScrollBar()->setValue(moveLog_->verticalScrollBar()->maximum());
    }
}

// Parked, the ring waits near the main window's top-left corner; aimed,
// its centre lies on the centre of the cell as the screen shows it.
void MainWindow::RenderAimRing() {
    if (!drawn_) return;
    const AimRing& r = drawn_->aimRing;
    if (isVisible()) {  // nothing to float over before
        if (r.parked || r.cell < 0 || r.cell >= kCells) {
            const QPoint parked = frameGeometry().topLeft() +
                                  QPoint(layout::ToPixels(layout::kAimRingParkedLeft),
                                         layout::ToPixels(layout::kAimRingParkedTop));
            reticle_->MoveTo(parked);
        } else {
            const QRect cell = boards_[kHuman]->CellRect(r.cell);
            reticle_->CentreOn(boards_[kHuman]->mapToGlobal(cell.topLeft() + QPoint(cell.width() / 2, cell.height() / 2)));
        }
    }
    // On the screen only while this window is on view: not before it is
    // shown, nor while it is minimized, shaded or on another workspace.
    reticle_->SetShown(r.shown);
}

void MainWindow::ShowMessageBoxes() {
    std::vector<MessageBoxRequest> boxes;
    boxes.swap(g_.requests.messageBoxes);
    for (const MessageBoxRequest& request : boxes) {
        ShowMessageBox(this, "messageBox", request.critical ? QMessageBox::Critical : QMessageBox::Information,
                       Shown(TextId::GameName), Shown(request.text));
    }
}

void MainWindow::Quit() {
    if (quitting_) return;
    quitting_ = true;
    for (QTimer* timer : timers_) timer->stop();
    reticle_->hide();
    hide();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Run(Exit);
    Quit();  // closing the window ends the program in every case
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!followsScreen_ && windowHandle() != nullptr) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (drawn_) RenderPictures(*drawn_);
        });
    }
    RenderAimRing();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RenderAimRing();
}

// A window fitted to a new scale keeps its place on the screen as often as
// not: its cells move all the same.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RenderAimRing();
}

}  // namespace vorlane::qt
