#include "window/program_icon.h"

#include <array>

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "window/application.h"

namespace vorlane::qt {
namespace {

constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};

// The icon's pictures as files built into the program, chosen as Qt chooses
// among the pictures of an icon: the smallest at least as large as asked
// (the largest if none is), scaled down smoothly to the size asked.
class ProgramIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QSize(Best(size), Best(size)).boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Read as an image: a pixmap read from a file would be kept in Qt's
        // pixmap cache.
        QPixmap picture = QPixmap::fromImage(QImage(QString(":/icon%1.png").arg(Best(size))));
        const QSize shown = actualSize(size, mode, state);
        if (picture.size() != shown) picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const int s : kSizes) sizes << QSize(s, s);
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("vorlane"); }

private:
    static int Best(const QSize& size) {
        for (const int s : kSizes) {
            if (s >= size.width() && s >= size.height()) return s;
        }
        return kSizes.back();
    }
};

}  // namespace

QIcon ProgramIcon() {
    RegisterBuiltInPictures();
    return QIcon(new ProgramIconEngine);
}

}  // namespace vorlane::qt
