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
#include <QMessageBox>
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
#include "window/application.h"
#include "window/board_keys.h"
#include "window/cell_widget.h"
#include "window/fonts.h"
#include "window/game_texts.h"
#include "window/help_boxes.h"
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
QRect Pixels(const ImageBox& b, int scale) { return Pixels({b.Left, b.Top, b.Width, b.Height}, scale); }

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

struct ShipPictureNames {
    const char* Horizontal;
    const char* Vertical;
};
constexpr ShipPictureNames kShipPictureNames[kShipCount] = {
    {"imgCarrierH", "imgCarrierV"},     {"imgVorlaneH", "imgVorlaneV"},
    {"imgSubmarineH", "imgSubmarineV"}, {"imgDestroyerH", "imgDestroyerV"},
    {"imgPatrolH", "imgPatrolV"},
};

constexpr const char* kTimerNames[kTimerCount] = {"tmrAIPlacement", "tmrAIAttack", "tmrBlinker",
                                                  "tmrMoves", "tmrTarget"};

using ClickHandler = void (*)(GameState&);
constexpr ClickHandler kDifficultyHandlers[kLevelCount] = {
    optAI1_Click, optAI2_Click, optAI3_Click, optAI4_Click, optAI5_Click, optAI6_Click};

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

// A control's font for `text`, the caption shown for the core's `caption`:
// the design's; a translation that would not fit `box` in it gets a smaller
// size of it. (The English texts keep the window's design, which lets the
// title and the turn markers run to the label's edge.)
QFont CaptionFont(const QFont& design, const QRect& box, const std::string& caption, const QString& text,
                  bool wordWrap) {
    return text == QString::fromStdString(caption) ? design : FittedFont(design, box, text, wordWrap);
}

// The move log keeps its line breaks as "\r\n".
QString LogText(const std::string& log) {
    QString text = QString::fromStdString(log);
    text.replace("\r\n", "\n");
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
    setObjectName("frmVorlane");
    // A fixed border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ProgramIcon());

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
        if (rendered_) RenderPictures();  // each picture for its new size
        RenderReticle();  // on its cell, also where the window keeps its place
    });
    fit->PlaceCentred();

    Run(Form_Load);
}

MainWindow::~MainWindow() {
    if (pointerOverridden_) QApplication::restoreOverrideCursor();
}

QLabel* MainWindow::ShipPicture(Ship ship, bool vertical, int side) const {
    return ships_[static_cast<int>(ship)][vertical ? 1 : 0][side];
}

// The menu bar keeps its entries and captions; mnemonics, shortcuts, the
// Sound switch and the Help menu come on top.
void MainWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("Window", "&File")));
    file->setObjectName("mnuFile");
    // The sound is on at every start; the choice is never stored.
    QAction* sound = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&Sound")));
    sound->setObjectName("mnuSound");
    sound->setCheckable(true);
    sound->setChecked(true);
    connect(sound, &QAction::toggled, this, [this](bool on) { sound_.SetMuted(!on); });
    file->addSeparator();
    QAction* exit = file->addAction(Tr(QT_TRANSLATE_NOOP("Window", "E&xit")));
    exit->setObjectName("mnuExit");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, [this] { Run(mnuExit_Click); });

    const struct {
        const char* caption;
        const char* name;
        ClickHandler handler;
        QList<QKeySequence> keys;
    } commands[] = {{QT_TRANSLATE_NOOP("Window", "&Clean Print"), "mnuCls", mnuCls_Click, {}},
                    {QT_TRANSLATE_NOOP("Window", "&Print Grid"), "mnuGrid", mnuGrid_Click, {}},
                    {QT_TRANSLATE_NOOP("Window", "&New Game"), "mnuReset", mnuReset_Click,
                     {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}}};
    for (const auto& c : commands) {
        QAction* action = menuBar()->addAction(Tr(c.caption));
        action->setObjectName(c.name);
        action->setShortcuts(c.keys);
        connect(action, &QAction::triggered, this, [this, h = c.handler] { Run(h); });
    }

    QMenu* help = menuBar()->addMenu(Tr(QT_TRANSLATE_NOOP("Window", "&Help")));
    help->setObjectName("mnuHelp");
    QAction* howToPlay = help->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&How to Play")));
    howToPlay->setObjectName("mnuHowToPlay");
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    connect(howToPlay, &QAction::triggered, this, [this] { ShowHowToPlay(this); });
    QAction* about = help->addAction(Tr(QT_TRANSLATE_NOOP("Window", "&About Vorlane")));
    about->setObjectName("mnuAbout");
    connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
}

// Stacking follows creation: board backgrounds, then ship pictures, then
// the cells on top of them.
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
        box->setObjectName(side == 0 ? "imgBG" : "imgBG2");
        box->setScaledContents(true);
        box->setAccessibleName(Shown(BoardName(side)));
        SetSingleBorder(box);
        (side == 0 ? imgBG_ : imgBG2_) = box;
    }

    for (const ShipInfo& info : Fleet) {
        const int s = static_cast<int>(info.ship);
        for (int vertical = 0; vertical < 2; ++vertical) {
            for (int side = 0; side < 2; ++side) {
                auto* picture = new QLabel(surface_);
                const char* name = vertical ? kShipPictureNames[s].Vertical
                                            : kShipPictureNames[s].Horizontal;
                picture->setObjectName(QString("%1(%2)").arg(name).arg(side));
                picture->setScaledContents(true);
                picture->hide();
                ships_[s][vertical][side] = picture;
            }
        }
    }

    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            auto* cell = new CellWidget(i, surface_);
            cell->setObjectName(QString("%1(%2)").arg(board == 0 ? "imgWater" : "imgWater2").arg(i));
            const auto released = board == 0 ? imgWater_MouseUp : imgWater2_MouseUp;
            connect(cell, &CellWidget::released, this, [this, released](int index) {
                SetUpSound();
                Run([released, index](GameState& g) { released(g, index); });
            });
            cells_[board][i] = cell;
        }
    }
    boardKeys_ = new BoardKeys(cells_, this);

    BuildDifficultyPanel();
}

void MainWindow::BuildDifficultyPanel() {
    fraMenu_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("Window", "Instant Options")), surface_);
    fraMenu_->setObjectName("fraMenu");
    SetColours(fraMenu_, colour::Black, colour::White);

    fraAI_ = new QGroupBox(Tr(QT_TRANSLATE_NOOP("Window", "Vorlane AI")), fraMenu_);
    fraAI_->setObjectName("fraAI");
    SetColours(fraAI_, colour::Black, colour::White);

    // A small indicator close to its caption, so "Experimental" fits the
    // button's width.
    buttonStyle_ = new CompactOptionStyle;
    buttonStyle_->setParent(this);
    for (int n = 1; n <= kLevelCount; ++n) {
        auto* button = new QRadioButton(fraAI_);
        button->setStyle(buttonStyle_);
        button->setObjectName(QString("optAI%1").arg(n));
        // The game decides which button is on.
        button->setAutoExclusive(false);
        connect(button, &QRadioButton::clicked, this, [this, n] { Run(kDifficultyHandlers[n - 1]); });
        optAI_[n - 1] = button;
    }

    txtMoved_ = new QLineEdit(fraAI_);
    txtMoved_->setObjectName("txtMoved");
    txtMoved_->setAlignment(Qt::AlignCenter);
    txtMoved_->setReadOnly(true);

    txtMoved2_ = new QPlainTextEdit(fraAI_);
    txtMoved2_->setObjectName("txtMoved2");
    txtMoved2_->setReadOnly(true);
    txtMoved2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
        FitLabelFont(i, rendered_ ? shownLabels_[i].Caption : std::string());
    }
    imgBG_->setGeometry(Pixels(layout::kImgBG, k));
    imgBG2_->setGeometry(Pixels(layout::kImgBG2, k));
    if (rendered_) {
        for (int s = 0; s < kShipCount; ++s) {
            for (int vertical = 0; vertical < 2; ++vertical) {
                for (int side = 0; side < 2; ++side) {
                    ships_[s][vertical][side]->setGeometry(Pixels(shownShips_[s][vertical][side], k));
                }
            }
        }
    }
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) cells_[board][i]->setGeometry(Pixels(layout::CellRect(board, i), k));
    }
    reticle_->SetScale(k);
    fraMenu_->setGeometry(Pixels(layout::kFraMenu, k));
    fraAI_->setGeometry(Pixels(layout::kFraAI, k));
    buttonStyle_->SetScale(k);
    for (int n = 1; n <= kLevelCount; ++n) {
        optAI_[n - 1]->setGeometry(Pixels(layout::OptionRect(n), k));
        if (rendered_) FitButtonFont(n - 1, g_.Window.optAI[n - 1].Caption);
    }
    txtMoved_->setGeometry(Pixels(layout::kTxtMoved, k));
    txtMoved2_->setGeometry(Pixels(layout::kTxtMoved2, k));
    txtMoved2_->setFont(FontOf(layout::kMoveLogFont, k));
}

// The sound players are set up with the first click on a board: a sound
// comes only after a shot, so they are ready long before it (they load in
// the background), and a window nobody plays in never loads them.
void MainWindow::SetUpSound() {
    if (soundSetUp_) return;
    soundSetUp_ = true;
    sound_.SetUp(g_.Window.wmpSound);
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
    sound_.PlayAll(g_.Window.Sounds);
    SyncTimers(std::exchange(ticked_, std::nullopt));
    Render();
    cellTexts_.Update(g_, cells_);
    boardKeys_->Follow(BoardInPlay(g_));
    SyncPointer();
    if (g_.Window.MainWindowActivated) {
        // The main window keeps the focus (never taken from another
        // program) and the ring stays in front of it, also where no window
        // manager keeps owned windows in front.
        g_.Window.MainWindowActivated = false;
        if (QApplication::activeWindow() != nullptr) activateWindow();
        if (reticle_->isVisible()) reticle_->raise();
    }
    ShowMessageBoxes();
    if (g_.Window.QuitRequested) Quit();
}

// The schedule keeps each timer's rhythm; the window only wakes for ticks
// that can change something, and again as soon as one can.
void MainWindow::SyncTimers(std::optional<TimerId> ticked) {
    const long long now = clock_.elapsed();
    if (ticked) {
        schedule_.Ticked(g_.Window, *ticked, now);
    } else {
        schedule_.Follow(g_.Window, now);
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

void MainWindow::SyncPointer() {
    const bool hourglass = g_.Window.Pointer == MousePointer::Hourglass;
    if (hourglass && !pointerOverridden_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pointerOverridden_ = true;
    } else if (!hourglass && pointerOverridden_) {
        QApplication::restoreOverrideCursor();
        pointerOverridden_ = false;
    }
}

void MainWindow::Render() {
    const WindowModel& w = g_.Window;
    if (windowTitle() != QString::fromStdString(w.Caption)) setWindowTitle(QString::fromStdString(w.Caption));
    RenderLabels();
    RenderPictures();
    RenderDifficultyPanel();
    surface_->SetPrintedLines(w.PrintedLines);
    RenderReticle();
    rendered_ = true;
}

void MainWindow::RenderLabels() {
    for (int i = 0; i < layout::kLabelCount; ++i) {
        const Label& m = LabelOf(g_.Window, static_cast<layout::LabelId>(i));
        Label& shown = shownLabels_[i];
        QLabel* label = labels_[i];
        if (!rendered_ || m.Caption != shown.Caption) {
            // In the player's language, in a font it fits.
            FitLabelFont(i, m.Caption);
            label->setText(Shown(m.Caption));
        }
        if (!rendered_ || !(m.BackColor == shown.BackColor) || !(m.ForeColor == shown.ForeColor)) {
            SetColours(label, m.BackColor, m.ForeColor);
        }
        shown = m;
    }
}

// A label's font for its caption, from the design's at the content's scale.
void MainWindow::FitLabelFont(int i, const std::string& caption) {
    const layout::LabelLayout& l = layout::kLabels[i];
    const QString text = Shown(caption);
    labels_[i]->setFont(CaptionFont(FontOf(l.TextFont, scale_), TextBox(labels_[i]), caption, text, l.WordWrap));
}

// A level button's font for its caption, from the window's.
void MainWindow::FitButtonFont(int n, const std::string& caption) {
    const QString text = Shown(caption);
    optAI_[n]->setFont(CaptionFont(font(), TextBox(optAI_[n], text), caption, text, false));
}

// The picture a label shows: the one drawn for its size in device pixels,
// which the label scales to that size (at 1x, the 1x picture).
const QPixmap& MainWindow::PictureFor(const QLabel* label, Picture p) const {
    return pictures_.For(p, label->contentsRect().size() * label->devicePixelRatioF());
}

void MainWindow::RenderPictures() {
    const WindowModel& w = g_.Window;
    // On a screen of another device pixel ratio, or at another content
    // scale, every picture is chosen again.
    const bool redraw = !rendered_ || devicePixelRatioF() != picturesRatio_ || scale_ != picturesScale_;
    picturesRatio_ = devicePixelRatioF();
    picturesScale_ = scale_;
    const ImageBox* backgrounds[2] = {&w.imgBG, &w.imgBG2};
    for (int side = 0; side < 2; ++side) {
        if (redraw || backgrounds[side]->Picture != shownBG_[side]) {
            BoardBackground(side)->setPixmap(PictureFor(BoardBackground(side), backgrounds[side]->Picture));
            shownBG_[side] = backgrounds[side]->Picture;
        }
    }

    for (const ShipInfo& info : Fleet) {
        const int s = static_cast<int>(info.ship);
        const std::array<ImageBox, 2>* models[2] = {&HorizontalPicture(w, info.ship),
                                                    &VerticalPicture(w, info.ship)};
        for (int vertical = 0; vertical < 2; ++vertical) {
            for (int side = 0; side < 2; ++side) {
                const ImageBox& m = (*models[vertical])[side];
                ImageBox& shown = shownShips_[s][vertical][side];
                QLabel* picture = ships_[s][vertical][side];
                // A hidden picture waits parked, so its place tells nobody
                // (assistive technology reads places) where a ship lies.
                ImageBox place = m;
                if (!m.Visible) place.Left = place.Top = layout::kParkedPosition;
                if (!rendered_ || place.Left != shown.Left || place.Top != shown.Top ||
                    place.Width != shown.Width || place.Height != shown.Height) {
                    picture->setGeometry(Pixels(place, scale_));
                }
                if (redraw || m.Picture != shown.Picture || place.Width != shown.Width ||
                    place.Height != shown.Height) {
                    picture->setPixmap(PictureFor(picture, m.Picture));
                }
                if (!rendered_ || m.Visible != shown.Visible) picture->setVisible(m.Visible);
                shown = place;
            }
        }
    }

    const std::array<PictureCell, kCells>* boards[2] = {&w.imgWater, &w.imgWater2};
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            const Picture p = (*boards[board])[i].Picture;
            if (redraw || p != shownCells_[board][i]) {
                cells_[board][i]->setPixmap(PictureFor(cells_[board][i], p));
                shownCells_[board][i] = p;
            }
        }
    }
}

void MainWindow::RenderDifficultyPanel() {
    const WindowModel& w = g_.Window;
    for (int n = 0; n < kLevelCount; ++n) {
        const OptionButton& m = w.optAI[n];
        QRadioButton* button = optAI_[n];
        const QString caption = Shown(m.Caption);
        if (button->text() != caption) {
            FitButtonFont(n, m.Caption);
            button->setText(caption);
        }
        if (!rendered_ || button->palette().color(QPalette::WindowText) != Resolve(m.ForeColor)) {
            SetColours(button, colour::Black, m.ForeColor);
        }
        if (button->isChecked() != m.Value) {
            const QSignalBlocker block(button);
            button->setChecked(m.Value);
        }
    }
    const QString heading = Shown(w.txtMoved);
    if (txtMoved_->text() != heading) txtMoved_->setText(heading);
    if (!rendered_ || w.txtMoved2 != shownLog_) {
        const bool appended = rendered_ && !shownLog_.empty() &&
                              w.txtMoved2.compare(0, shownLog_.size(), shownLog_) == 0;
        if (appended) {
            // A new move is added at the end, so assistive technology is
            // told of the new line alone.
            QTextCursor end(txtMoved2_->document());
            end.movePosition(QTextCursor::End);
            end.insertText(LogText(w.txtMoved2.substr(shownLog_.size())));
        } else {
            txtMoved2_->setPlainText(LogText(w.txtMoved2));
        }
        // The newest move in view.
        txtMoved2_->verticalScrollBar()->setValue(txtMoved2_->verticalScrollBar()->maximum());
        shownLog_ = w.txtMoved2;
    }
}

// Parked, the ring waits near the main window's top-left corner; aimed,
// its centre lies on the centre of the cell as the screen shows it.
void MainWindow::RenderReticle() {
    const vorlane::Reticle& r = g_.Window.frmTarget;
    if (isVisible()) {  // nothing to float over before
        if (r.Parked || r.AimCell < 0 || r.AimCell >= kCells) {
            const QPoint parked = frameGeometry().topLeft() +
                                  QPoint(layout::ToPixels(layout::kReticleParkedLeft),
                                         layout::ToPixels(layout::kReticleParkedTop));
            reticle_->MoveTo(parked);
        } else {
            const CellWidget* cell = cells_[0][r.AimCell];
            reticle_->CentreOn(cell->mapToGlobal(QPoint(cell->width() / 2, cell->height() / 2)));
        }
    }
    // On the screen only while this window is on view: not before it is
    // shown, nor while it is minimized, shaded or on another workspace.
    reticle_->SetShown(r.Visible);
}

void MainWindow::ShowMessageBoxes() {
    std::vector<MessageBoxRequest> boxes;
    boxes.swap(g_.Window.MessageBoxes);
    for (const MessageBoxRequest& request : boxes) {
        QMessageBox box(request.Critical ? QMessageBox::Critical : QMessageBox::Information,
                        QString::fromStdString(g_.Window.Caption),
                        Shown(request.Text), QMessageBox::Ok, this);
        box.setObjectName("messageBox");
        box.exec();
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
    Run(Form_Unload);
    Quit();  // closing the window ends the program in every case
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!followsScreen_ && windowHandle() != nullptr) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { RenderPictures(); });
    }
    RenderReticle();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RenderReticle();
}

// A window fitted to a new scale keeps its place on the screen as often as
// not: its cells move all the same.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RenderReticle();
}

}  // namespace vorlane::qt
