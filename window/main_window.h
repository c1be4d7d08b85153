// The main window. It shows what the game state says the window shows
// (view/window_view.h) and forwards every event (cell releases, menu
// commands, level buttons, timer ticks) to the game; the rules live in the
// core.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QMainWindow>

#include "game/events.h"
#include "view/window_view.h"
#include "window/cell_texts.h"
#include "window/picture_table.h"
#include "sound/sound_output.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

namespace vorlane::qt {

class BoardKeys;
class BoardWidget;
class CompactOptionStyle;
class ReticleWindow;
class WindowSurface;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts the game (StartUp). `random` and `pictures` must outlive the
    // window; sounds are read from `fxFolder`.
    MainWindow(RandomSource& random, const PictureTable& pictures, const QString& fxFolder,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's parts, for tests and tools.
    GameState& Game() { return g_; }
    // Board 0, the human's, or 1, the computer's: each draws its cells.
    BoardWidget* Board(int board) const { return boards_[board]; }
    QLabel* LabelWidget(layout::LabelId id) const { return labels_[static_cast<int>(id)]; }
    QLabel* ShipPicture(Ship ship, bool vertical, int side) const;
    QLabel* BoardBackground(int side) const { return boardBackgrounds_[side]; }
    QRadioButton* LevelButton(int n) const { return levelButtons_[n - 1]; }
    QLineEdit* MoveLogHeading() const { return moveLogHeading_; }
    QPlainTextEdit* MoveLog() const { return moveLog_; }
    ReticleWindow* Reticle() const { return reticle_; }
    WindowSurface* Surface() const { return surface_; }
    QTimer* TimerWidget(TimerId id) const { return timers_[static_cast<int>(id)]; }
    const PictureTable& Pictures() const { return pictures_; }
    BoardKeys* Keys() const { return boardKeys_; }
    const SoundOutput& Sound() const { return sound_; }
    // What the window asks the view for besides the game state.
    const ViewAids& Aids() const { return aids_; }

    // One tick of a timer: what its QTimer runs.
    void Tick(TimerId id);
    // When the window wakes next for a timer, in ms on its own clock;
    // nothing while it sleeps for it (for tests).
    std::optional<long long> NextWake(TimerId id) const;
    long long Now() const { return clock_.elapsed(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenu();
    void BuildControls();
    void BuildOptionsPanel();

    // Every control's place and font at the content's scale.
    void Arrange();
    void FitLabelFont(int label, const Text& caption);
    void FitButtonFont(int button, const Text& caption);

    // Runs one event of the game, then brings the window up to date. An
    // event that comes while a message box of an earlier one is open is
    // dropped: every event runs to its end before the next.
    void Run(const std::function<void(GameState&)>& event);
    void AfterEvent();

    // Brings the widgets up to `view`, redrawing what differs from the
    // view drawn last.
    // The view of the game and the aids, rendered, and the cells' words.
    void RenderView();
    void Render(const WindowView& view);
    void RenderLabels(const WindowView& view);
    void RenderPictures(const WindowView& view);
    const QPixmap& PictureFor(const QLabel* label, Picture p) const;
    void RenderOptionsPanel(const WindowView& view);
    void RenderAimRing();
    void SyncTimers(std::optional<TimerId> ticked);
    void SetUpSound();
    void ShowMessageBoxes();
    void Quit();

    GameState g_;
    const PictureTable& pictures_;
    SoundOutput sound_;

    WindowSurface* surface_ = nullptr;
    std::array<QLabel*, layout::kLabelCount> labels_{};
    PerSide<QLabel*> boardBackgrounds_{};
    // Per ship: across [kAcross] and upright [kUpright] picture, per side.
    std::array<std::array<PerSide<QLabel*>, 2>, kShipCount> ships_{};
    PerSide<BoardWidget*> boards_{};
    BoardKeys* boardKeys_ = nullptr;
    CellTexts cellTexts_;
    QGroupBox* optionsFrame_ = nullptr;
    QGroupBox* levelsFrame_ = nullptr;
    std::array<QRadioButton*, kLevelCount> levelButtons_{};
    QLineEdit* moveLogHeading_ = nullptr;
    QPlainTextEdit* moveLog_ = nullptr;
    ReticleWindow* reticle_ = nullptr;
    // What the widgets show: the view they were last brought up to.
    std::optional<WindowView> drawn_;
    // The aids the view adds, and the odds of the computer's board they
    // were last counted for.
    ViewAids aids_;
    OddsCache odds_;
    QAction* placeMyFleetAction_ = nullptr;
    CompactOptionStyle* buttonStyle_ = nullptr;

    // The content's scale in 24ths, at which the window fits its screen.
    int scale_ = layout::kFullScale;

    // Each QTimer is armed, once, for its timer's next tick that can
    // change something, and stopped while there is none.
    std::array<QTimer*, kTimerCount> timers_{};
    std::array<std::optional<long long>, kTimerCount> armedFor_{};
    TimerSchedule schedule_;
    QElapsedTimer clock_;
    std::optional<TimerId> ticked_;

    bool inEvent_ = false;
    bool quitting_ = false;
    bool soundSetUp_ = false;
    bool followsScreen_ = false;
    qreal picturesRatio_ = 0;  // the device pixel ratio the pictures were chosen for
    int picturesScale_ = 0;    // and the content scale
};

}  // namespace vorlane::qt
