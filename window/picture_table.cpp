#include "window/picture_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "view/layout.h"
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

// Only the top-left part of the background is ever seen: the rest is
// neither decoded nor held in memory.
QImage ReadBackground(int scale, QString& reason, QString& path) {
    QImageReader reader(ScaledName(":/background.jpg", scale));
    path = reader.fileName();
    reader.setClipRect(QRect(0, 0, layout::ToPixels(layout::kClientWidth) * scale,
                             layout::ToPixels(layout::kClientHeight) * scale));
    QImage image = reader.read();
    if (image.isNull()) reason = reader.errorString();
    return image;
}

// Device pixels: the table's pictures all carry a ratio of 1 (Qt's reader
// would give a file named "@2x" a ratio of 2).
QImage InDevicePixels(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

int PictureTable::ScaleForScreens() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 1;
    qreal ratio = 1.0;
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
    // A ratio a hair above a whole number is that number.
    const int scale = static_cast<int>(std::ceil(ratio - 1e-3));
    return std::clamp(scale, 1, kPictureScales);
}

std::optional<PictureImages> PictureTable::Read(const QString& folder, QString& error, int scale) {
    scale = std::clamp(scale, 1, kPictureScales);
    const auto finer = static_cast<std::size_t>(scale - 1);
    PictureImages images;
    const QDir dir(folder);
    RegisterBuiltInPictures();

    // The picture files for the scale are read on a thread of their own
    // meanwhile (each thread writes its own elements of `images`), or after
    // the 1x ones where no thread can be had.
    std::future<void> readingFiner;
    if (scale > 1) {
        readingFiner = Alongside([&images, &dir, scale, finer] {
            QString reason;
            for (const Picture p : AllPictures()) {
                const QString name = ScaledName(QString::fromUtf8(PictureFile(p)), scale);
                images.Files[static_cast<int>(p)][finer] = InDevicePixels(ReadPictureFile(dir.filePath(name), reason));
            }
        });
    }

    for (const Picture p : AllPictures()) {
        const QString path = QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(PictureFile(p))));
        QString reason;
        QImage& image = images.Files[static_cast<int>(p)][0];
        image = InDevicePixels(ReadPictureFile(path, reason));
        if (image.isNull()) {
            error = CannotLoad(path, reason);
            return std::nullopt;  // once the other thread is done
        }
    }
    // One background, the one for the scale; the 1x one if that cannot be
    // read (a screen of another ratio has it scaled).
    const QSize seen(layout::ToPixels(layout::kClientWidth), layout::ToPixels(layout::kClientHeight));
    QString reason;
    QString path;
    if (scale > 1) {
        images.Background[finer] = InDevicePixels(ReadBackground(scale, reason, path));
        if (images.Background[finer].size() != seen * scale) images.Background[finer] = QImage();
    }
    if (images.Background[finer].isNull()) {
        images.Background[0] = InDevicePixels(ReadBackground(1, reason, path));
        if (images.Background[0].isNull()) {
            error = CannotLoad(path, reason);
            return std::nullopt;
        }
    }

    if (readingFiner.valid()) readingFiner.get();
    // A finer picture that is missing, unreadable or not drawn at exactly
    // its scale is passed over: the 1x one is drawn larger.
    for (const Picture p : AllPictures()) {
        auto& read = images.Files[static_cast<int>(p)];
        if (read[finer].size() != read[0].size() * scale) read[finer] = QImage();
    }
    return images;
}

PictureTable::PictureTable(PictureImages images) {
    for (int s = 0; s < kPictureScales; ++s) {
        backgrounds_[s] = QPixmap::fromImage(std::move(images.Background[s]));
        for (const Picture p : AllPictures()) {
            const int i = static_cast<int>(p);
            pixmaps_[i][s] = QPixmap::fromImage(std::move(images.Files[i][s]));
        }
    }
}

std::optional<PictureTable> PictureTable::Load(const QString& folder, QString& error) {
    std::optional<PictureImages> images = Read(folder, error, ScaleForScreens());
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

std::optional<PictureTable> PictureTable::LoadAlongside(const QString& folder, QString& error,
                                                        const std::function<void()>& meanwhile) {
    // `meanwhile` leaves `error` alone.
    const int scale = ScaleForScreens();
    auto reading = Alongside([&folder, &error, scale] { return Read(folder, error, scale); });
    meanwhile();
    std::optional<PictureImages> images = reading.get();
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

const QPixmap& PictureTable::For(Picture p, QSize devicePixels) const {
    const QPixmap* largest = &At(p, 1);
    for (int scale = 1; scale <= kPictureScales; ++scale) {
        const QPixmap& picture = At(p, scale);
        if (picture.isNull()) continue;
        largest = &picture;
        if (picture.width() >= devicePixels.width() && picture.height() >= devicePixels.height()) {
            return picture;
        }
    }
    return *largest;
}

QPixmap PictureTable::BackgroundFor(qreal devicePixelRatio) const {
    int scale = 1;
    for (int s = 1; s <= kPictureScales; ++s) {
        if (backgrounds_[s - 1].isNull()) continue;
        scale = s;
        if (s >= devicePixelRatio - 1e-3) break;
    }
    QPixmap background = backgrounds_[scale - 1];
    if (std::abs(devicePixelRatio - scale) > 1e-3) {
        const QSize size = background.size() * (devicePixelRatio / scale);
        background = background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    background.setDevicePixelRatio(devicePixelRatio);
    return background;
}

}  // namespace vorlane::qt
