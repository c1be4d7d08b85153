#include "window/picture_table.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "view/layout.h"
#include "game/random.h"
#include "view/pictures_shown.h"
#include "view/window_view.h"
#include "window/alongside.h"
#include "window/application.h"
#include "window/picture_file.h"

namespace vorlane::qt {
namespace {

QString CannotLoad(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Startup", "Cannot load the picture \"%1\": %2.").arg(path, reason);
}

// "Grid.gif" at 1x, "Grid@2x.gif" at 2x.
QString ScaledName(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    return name.left(dot) + QString("@%1x").arg(scale) + name.mid(dot);
}

// The part of the background the client area shows, for `ratio`, read
// from the picture drawn for `scale`: only that part is decoded, and when
// the ratio lies below the scale it is scaled down to the ratio in the same
// read. The rest of the picture is neither decoded nor held in memory.
QImage ReadBackground(int scale, qreal ratio, QString& reason, QString& path) {
    QImageReader reader(ScaledName(":/background.jpg", scale));
    path = reader.fileName();
    const QSize client(layout::ToPixels(layout::kClientWidth), layout::ToPixels(layout::kClientHeight));
    const QSize device = client * ratio;
    reader.setClipRect(QRect(QPoint(0, 0), client * scale));
    if (device != client * scale) reader.setScaledSize(device);
    QImage image = reader.read();
    if (image.isNull()) reason = reader.errorString();
    // A picture not drawn at exactly its scale is passed over.
    if (image.size() != device) image = QImage();
    return image;
}

// Device pixels: the table's pictures all carry a ratio of 1 (Qt's reader
// would give a file named "@2x" a ratio of 2).
QImage InDevicePixels(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

// A picture file drawn for `scale`; empty if it cannot be read.
QImage ReadScaledFile(const QDir& dir, Picture p, int scale) {
    QString reason;
    return InDevicePixels(ReadPictureFile(dir.filePath(ScaledName(QString::fromUtf8(PictureFile(p)), scale)), reason));
}

// `image`, if it is drawn at exactly `scale` times the 1x picture's `size`.
QImage IfDrawnAt(QImage image, QSize size, int scale) { return image.size() == size * scale ? image : QImage(); }

int ScaleOf(qreal ratio) {
    // A ratio a hair above a whole number is that number.
    return std::clamp(static_cast<int>(std::ceil(ratio - 1e-3)), 1, kPictureScales);
}

}  // namespace

qreal PictureTable::RatioForScreens() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 1.0;
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}

std::optional<PictureImages> PictureTable::Read(const QString& folder, QString& error, qreal ratio) {
    ratio = std::clamp<qreal>(ratio, 1.0, kPictureScales);
    const int scale = ScaleOf(ratio);
    const auto finer = static_cast<std::size_t>(scale - 1);
    PictureImages images;
    images.Folder = folder;
    images.Scale = scale;
    const QDir dir(folder);
    RegisterBuiltInPictures();

    // At a larger scale the background, the most work, is read on a thread
    // of its own meanwhile, or after the picture files where no thread can
    // be had.
    std::future<QImage> readingBackground;
    if (scale > 1) {
        readingBackground = Alongside([scale, ratio] {
            QString reason, path;
            return ReadBackground(scale, ratio, reason, path);
        });
    }

    // The pictures a new window shows are kept, drawn for the scale; the
    // others are read when they are first drawn.
    SeededRandom unused(0);
    const std::vector<Picture> shown = PicturesShown(ViewOf(GameState(unused)));
    for (const Picture p : AllPictures()) {
        const QString path = QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(PictureFile(p))));
        QString reason;
        QImage& image = images.Files[static_cast<int>(p)][0];
        image = InDevicePixels(ReadPictureFile(path, reason));
        if (image.isNull()) {
            error = CannotLoad(path, reason);
            return std::nullopt;  // once the other thread is done
        }
        images.Sizes[static_cast<int>(p)] = image.size();
        if (scale > 1 || std::find(shown.begin(), shown.end(), p) == shown.end()) image = QImage();
    }
    // A finer picture that is missing, unreadable or not drawn at exactly
    // its scale is passed over: the 1x one is drawn larger.
    if (scale > 1) {
        for (const Picture p : shown) {
            const int i = static_cast<int>(p);
            images.Files[i][finer] = IfDrawnAt(ReadScaledFile(dir, p, scale), images.Sizes[i], scale);
        }
    }

    // The background for the ratio; from the 1x one if the one for the
    // scale cannot be read.
    QString reason;
    QString path;
    images.BackgroundRatio = ratio;
    if (readingBackground.valid()) images.Background = readingBackground.get();
    if (images.Background.isNull()) {
        images.Background = ReadBackground(1, ratio, reason, path);
        if (images.Background.isNull()) {
            error = CannotLoad(path, reason);
            return std::nullopt;
        }
    }
    return images;
}

PictureTable::PictureTable(PictureImages images)
    : folder_(images.Folder), scale_(images.Scale), sizes_(images.Sizes) {
    for (const Picture p : AllPictures()) {
        const int i = static_cast<int>(p);
        for (int s = 0; s < kPictureScales; ++s) {
            if (images.Files[i][s].isNull()) continue;
            pixmaps_[i][s] = QPixmap::fromImage(std::move(images.Files[i][s]));
            pixmaps_[i][s].setDevicePixelRatio(s + 1);
        }
    }
    background_ = QPixmap::fromImage(std::move(images.Background));
    background_.setDevicePixelRatio(images.BackgroundRatio);
}

std::optional<PictureTable> PictureTable::Load(const QString& folder, QString& error) {
    std::optional<PictureImages> images = Read(folder, error, RatioForScreens());
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

std::optional<PictureTable> PictureTable::LoadAlongside(const QString& folder, QString& error,
                                                        const std::function<void()>& meanwhile) {
    // `meanwhile` leaves `error` alone.
    const qreal ratio = RatioForScreens();
    auto reading = Alongside([&folder, &error, ratio] { return Read(folder, error, ratio); });
    meanwhile();
    std::optional<PictureImages> images = reading.get();
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

const QPixmap& PictureTable::At(Picture p, int scale) const {
    static const QPixmap none;
    if (p == Picture::None || (scale != 1 && scale != scale_)) return none;
    const auto i = static_cast<std::size_t>(p);
    const auto s = static_cast<std::size_t>(scale - 1);
    QPixmap& pixmap = pixmaps_[i][s];
    if (pixmap.isNull() && !unreadable_[i][s]) {
        pixmap = QPixmap::fromImage(IfDrawnAt(ReadScaledFile(folder_, p, scale), sizes_[i], scale));
        pixmap.setDevicePixelRatio(scale);
        unreadable_[i][s] = pixmap.isNull();
    }
    return pixmap;
}

const QPixmap& PictureTable::Drawn(Picture p, QSize devicePixels, qreal devicePixelRatio) const {
    DrawnPicture& drawn = drawn_[static_cast<std::size_t>(p)];
    if (!drawn.Pixmap.isNull() && drawn.Size == devicePixels && drawn.Ratio == devicePixelRatio) return drawn.Pixmap;
    const QPixmap& picture = For(p, devicePixels);
    if (picture.isNull() || (picture.size() == devicePixels && picture.devicePixelRatio() == devicePixelRatio)) {
        drawn.Pixmap = QPixmap();
        return picture;
    }
    drawn.Pixmap = picture.size() == devicePixels
                       ? picture
                       : QPixmap::fromImage(picture.toImage().scaled(devicePixels, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
    drawn.Pixmap.setDevicePixelRatio(devicePixelRatio);
    drawn.Size = devicePixels;
    drawn.Ratio = devicePixelRatio;
    for (QPixmap& read : pixmaps_[static_cast<std::size_t>(p)]) {
        if (&read == &picture) read = QPixmap();
    }
    return drawn.Pixmap;
}

const QPixmap& PictureTable::For(Picture p, QSize devicePixels) const {
    int chosen = 1;
    for (const int scale : {1, scale_}) {
        if (scale > 1 && At(p, scale).isNull()) continue;
        chosen = scale;
        const QSize size = sizes_[static_cast<std::size_t>(p)] * scale;
        if (size.width() >= devicePixels.width() && size.height() >= devicePixels.height()) break;
    }
    return At(p, chosen);
}

QPixmap PictureTable::BackgroundFor(qreal devicePixelRatio) const {
    if (std::abs(background_.devicePixelRatio() - devicePixelRatio) > 1e-3) {
        // Another screen: the background read again for its ratio.
        const qreal ratio = std::clamp<qreal>(devicePixelRatio, 1.0, kPictureScales);
        QString reason, path;
        QImage image = ReadBackground(ScaleOf(ratio), ratio, reason, path);
        if (image.isNull()) image = ReadBackground(1, ratio, reason, path);
        background_ = QPixmap::fromImage(std::move(image));
        background_.setDevicePixelRatio(devicePixelRatio);
    }
    return background_;
}

}  // namespace vorlane::qt
