// The floor the desktop benchmarks measure the game against: the least a
// Qt Widgets program can do to show what the game's first window shows
// before anyone plays. A main window of the game's size with the same menu
// bar, the same background drawn from its top-left corner at the screen's
// device pixel ratio (the picture drawn for that ratio, as much of it as the
// window shows) and a line of text in each font of the window's design, and
// then it waits for events.
// Usage: vorlane_floor_window PICTURE [PICTURE@2x [PICTURE@3x]]
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "view/layout.h"
#include "window/fonts.h"

namespace {

const QSize kClient(vorlane::layout::ToPixels(vorlane::layout::kClientWidth),
                    vorlane::layout::ToPixels(vorlane::layout::kClientHeight));

// The part of the picture for `ratio` that the client area shows.
QPixmap Background(const QStringList& pictures, qreal ratio) {
    const int scale = std::clamp(static_cast<int>(std::ceil(ratio - 1e-3)), 1, static_cast<int>(pictures.size()));
    QImageReader reader(pictures[scale - 1]);
    reader.setClipRect(QRect(QPoint(0, 0), kClient * scale));
    QPixmap background = QPixmap::fromImage(reader.read());
    background.setDevicePixelRatio(scale);
    return background;
}

class Surface : public QWidget {
public:
    explicit Surface(QStringList pictures) : pictures_(std::move(pictures)) { setFixedSize(kClient); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (background_.isNull()) background_ = Background(pictures_, devicePixelRatioF());
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
        painter.setPen(Qt::white);
        // A line in each font the window's labels use, where the labels lie,
        // and in the move log's and the window's own fonts below them.
        for (const vorlane::layout::LabelLayout& label : vorlane::layout::kLabels) {
            const vorlane::layout::Rect& r = label.Box;
            painter.setFont(vorlane::qt::FontOf(label.TextFont));
            painter.drawText(QRect(vorlane::layout::ToPixels(r.Left), vorlane::layout::ToPixels(r.Top),
                                   vorlane::layout::ToPixels(r.Width), vorlane::layout::ToPixels(r.Height)),
                             Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(label.Name));
        }
        int baseline = kClient.height() / 2;
        for (const vorlane::layout::Font& font : {vorlane::layout::kMoveLogFont, vorlane::layout::kDefaultFont}) {
            painter.setFont(vorlane::qt::FontOf(font));
            painter.drawText(16, baseline += 32, QString::fromLatin1(font.Face));
        }
    }

private:
    QStringList pictures_;
    QPixmap background_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QStringList pictures;
    for (int i = 1; i < argc; ++i) pictures << QString::fromLocal8Bit(argv[i]);

    QMainWindow window;
    window.setWindowTitle("Floor");
    for (const char* entry : {"&File", "&Clean Print", "&Print Grid", "&New Game", "&Help"}) {
        window.menuBar()->addMenu(entry);
    }
    window.setCentralWidget(new Surface(pictures));
    window.show();
    return QApplication::exec();
}
