// A board cell: a picture stretched to the cell that reports the release
// of any mouse button over it.
#pragma once

#include <QLabel>

namespace vorlane::qt {

class CellWidget : public QLabel {
    Q_OBJECT
public:
    CellWidget(int index, QWidget* parent);
    int Index() const { return index_; }

signals:
    void released(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

}  // namespace vorlane::qt
