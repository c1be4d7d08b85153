// A board of the window: its hundred cells drawn by one widget. Each cell
// shows the picture the window gives it, stretched to its place (cells are
// set one pixel closer than their size, a later cell over an earlier one);
// whatever lies over the board (an overlay) is drawn over the cells, and the
// focus frame over both. A release of a mouse button reports the cell the
// button went down on (the right button's apart); pointing at a cell shows
// its tooltip. For assistive
// technology every cell is an object of its own, a child of the board
// (board_accessible.h), with the words the window gives it.
#pragma once

#include <array>
#include <functional>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "game/board.h"

namespace vorlane::qt {

// What a cell says: its accessible name ("E6, miss") and description
// ("Computer's board, E6, miss"), and its tooltip ("E6").
struct CellWords {
    QString Name;
    QString Description;
    QString Tip;
    bool operator==(const CellWords&) const = default;
};

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent);

    // The cells' places in the parent's pixels, cell 0 first; the board
    // takes the box around them.
    void SetCellPlaces(const std::array<QRect, kCells>& places);
    // A cell's place in the board's own pixels.
    QRect CellRect(int index) const { return rects_[static_cast<std::size_t>(index)]; }
    // The cell drawn at `point` of the board (the later of two that
    // overlap), or -1.
    int CellAt(QPoint point) const;
    // The size in device pixels a cell's picture is drawn at.
    QSize CellDevicePixels() const;

    // What a cell shows and says, as the window tells it: the picture at
    // CellDevicePixels(), with the board's device pixel ratio.
    void SetCellPicture(int index, const QPixmap& picture);
    const QPixmap& CellPicture(int index) const { return pictures_[static_cast<std::size_t>(index)]; }
    void SetCellWords(int index, const CellWords& words);
    const CellWords& Words(int index) const { return words_[static_cast<std::size_t>(index)]; }

    // What is drawn over the cells, under the focus frame, in the board's
    // pixels (a placement preview, shading); repaints the board.
    using Overlay = std::function<void(QPainter&, const BoardWidget&)>;
    void SetOverlay(Overlay overlay);

    // The cell that takes the keys while the board holds the keyboard
    // focus (the board is one stop of the Tab chain).
    int FocusCell() const { return focusCell_; }
    void SetFocusCell(int index);
    // Whether the focus frame is drawn while the board holds the focus.
    void SetFocusFrame(bool shown);
    bool FocusFrameShown(int index) const { return frame_ && hasFocus() && index == focusCell_; }

    // What a mouse release over a cell does.
    void Release(int index) { emit released(index); }

    // Whether the board follows the pointer as it moves (for PointedCell).
    void SetPointerFollowed(bool followed);
    // The cell the player points at: the one under the pointer, or the
    // framed one while the board holds the keyboard focus, whichever moved
    // last; -1 when neither is on the board.
    int PointedCell() const;

    // The frame's colours: a yellow band between black lines, which reads
    // on the blue and the dark red sea, on the grid, the marks and ships.
    static QColor FrameColour();
    static QColor FrameEdgeColour();

signals:
    void released(int index);
    void rightReleased(int index);
    void pointedCellChanged(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TellAssistiveTechnology(int index, int what) const;
    // Tells of a new PointedCell, after the pointer or the frame moved.
    void Repoint();

    std::array<QRect, kCells> rects_{};
    std::array<QPixmap, kCells> pictures_{};
    std::array<CellWords, kCells> words_{};
    Overlay overlay_;
    int focusCell_ = 0;
    int pressedCell_ = -1;
    bool frame_ = false;
    int pointerCell_ = -1;      // under the pointer, while it is followed
    bool keysMovedLast_ = false;  // the frame moved after the pointer
    int pointed_ = -1;            // PointedCell as last told
};

}  // namespace vorlane::qt
