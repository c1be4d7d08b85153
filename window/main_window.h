// frmVorlane: the main window. It shows the game's window model and
// forwards every event (cell releases, menu commands, option buttons, timer
// ticks) to the game; the rules live in the core.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QMainWindow>

#include "game/events.h"
#include "window/cell_texts.h"
#include "window/picture_table.h"
#include "sound/sound_output.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

namespace vorlane::qt {

class BoardKeys;
class CellWidget;
class CompactOptionStyle;
class ReticleWindow;
class WindowSurface;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts the game (Form_Load). `random` and `pictures` must outlive the
    // window; sounds are read from `fxFolder`.
    MainWindow(RandomSource& random, const PictureTable& pictures, const QString& fxFolder,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's parts, for tests and tools.
    GameState& Game() { return g_; }
    CellWidget* Cell(int board, int index) const { return cells_[board][index]; }
    QLabel* LabelWidget(layout::LabelId id) const { return labels_[static_cast<int>(id)]; }
    QLabel* ShipPicture(Ship ship, bool vertical, int side) const;
    QLabel* BoardBackground(int side) const { return side == 0 ? imgBG_ : imgBG2_; }
    QRadioButton* DifficultyButton(int n) const { return optAI_[n - 1]; }
    QLineEdit* MoveLogHeading() const { return txtMoved_; }
    QPlainTextEdit* MoveLog() const { return txtMoved2_; }
    ReticleWindow* Reticle() const { return reticle_; }
    WindowSurface* Surface() const { return surface_; }
    QTimer* TimerWidget(TimerId id) const { return timers_[static_cast<int>(id)]; }
    const PictureTable& Pictures() const { return pictures_; }
    BoardKeys* Keys() const { return boardKeys_; }
    const SoundOutput& Sound() const { return sound_; }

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
    void BuildDifficultyPanel();

    // Every control's place and font at the content's scale.
    void Arrange();
    void FitLabelFont(int label, const std::string& caption);
    void FitButtonFont(int button, const std::string& caption);

    // Runs one event of the game, then brings the window up to date. An
    // event that comes while a message box of an earlier one is open is
    // dropped: every event runs to its end before the next.
    void Run(const std::function<void(GameState&)>& event);
    void AfterEvent();

    void Render();
    void RenderLabels();
    void RenderPictures();
    const QPixmap& PictureFor(const QLabel* label, Picture p) const;
    void RenderDifficultyPanel();
    void RenderReticle();
    void SyncTimers(std::optional<TimerId> ticked);
    void SyncPointer();
    void SetUpSound();
    void ShowMessageBoxes();
    void Quit();

    GameState g_;
    const PictureTable& pictures_;
    SoundOutput sound_;

    WindowSurface* surface_ = nullptr;
    std::array<QLabel*, layout::kLabelCount> labels_{};
    std::array<Label, layout::kLabelCount> shownLabels_{};
    QLabel* imgBG_ = nullptr;
    QLabel* imgBG2_ = nullptr;
    Picture shownBG_[2] = {Picture::None, Picture::None};
    // Per ship: horizontal [0] and vertical [1] picture, element per side.
    std::array<std::array<std::array<QLabel*, 2>, 2>, kShipCount> ships_{};
    std::array<std::array<std::array<ImageBox, 2>, 2>, kShipCount> shownShips_{};
    std::array<std::array<CellWidget*, kCells>, 2> cells_{};
    std::array<std::array<Picture, kCells>, 2> shownCells_{};
    BoardKeys* boardKeys_ = nullptr;
    CellTexts cellTexts_;
    QGroupBox* fraMenu_ = nullptr;
    QGroupBox* fraAI_ = nullptr;
    std::array<QRadioButton*, kLevelCount> optAI_{};
    QLineEdit* txtMoved_ = nullptr;
    QPlainTextEdit* txtMoved2_ = nullptr;
    std::string shownLog_;
    ReticleWindow* reticle_ = nullptr;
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

    bool rendered_ = false;
    bool inEvent_ = false;
    bool pointerOverridden_ = false;
    bool quitting_ = false;
    bool soundSetUp_ = false;
    bool followsScreen_ = false;
    qreal picturesRatio_ = 0;  // the device pixel ratio the pictures were chosen for
    int picturesScale_ = 0;    // and the content scale
};

}  // namespace vorlane::qt
