// A board cell: a picture stretched to the cell that reports the release
// of any mouse button over it. Keyboard play releases it too (Release) and
// has it draw a focus frame while it holds the keyboard focus.
#pragma once

#include <QLabel>

namespace vorlane::qt {

class CellWidget : public QLabel {
    Q_OBJECT
public:
    CellWidget(int index, QWidget* parent);
    int Index() const { return index_; }

    // What a mouse release over the cell does.
    void Release() { emit released(index_); }

    // Whether the focus frame is drawn while the cell has the focus.
    void SetFocusFrame(bool shown);
    bool FocusFrameShown() const { return frame_ && hasFocus(); }

    // The frame's colours: a yellow band between black lines, which reads
    // on the blue and the dark red sea, on the grid, the marks and ships.
    static QColor FrameColour();
    static QColor FrameEdgeColour();

signals:
    void released(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    bool frame_ = false;
};

}  // namespace vorlane::qt
