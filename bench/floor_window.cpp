// The floor the desktop benchmark measures the game against: the least a
// Qt Widgets program can do to show the game's window background. One
// window of the game's size that paints the same 1024 x 768 picture,
// unscaled from its top-left corner, and then waits for events.
// Usage: vorlane_floor_window PICTURE
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class Floor : public QWidget {
public:
    explicit Floor(const QString& picture) : background_(picture) {
        setWindowTitle("Floor");
        setFixedSize(665, 694);  // the game's client area and menu bar
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    Floor window(QString::fromLocal8Bit(argv[1]));
    window.show();
    return QApplication::exec();
}
