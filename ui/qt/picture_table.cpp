/*
 * Loads the window's pictures in two stages. Read decodes every picture file from the folder, plus
 * a clipped background from the built-in resources, into QImages, and stops at the first failure
 * with a message in `error`. The constructor then turns those images into pixmaps. Load runs both
 * stages on the calling thread. LoadAlongside runs Read on a thread of its own while `meanwhile`
 * runs here, and builds the pixmaps only after that thread's result is taken.
 */
#include "ui/qt/picture_table.h"

#include <future>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include "ui/layout.h"
#include "ui/qt/application.h"
#include "ui/qt/picture_file.h"

namespace vorlane::qt {
namespace {

QString CannotLoad(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Startup", "Cannot load the picture \"%1\": %2.").arg(path, reason);
}

}  // namespace

std::optional<PictureImages> PictureTable::Read(const QString& folder, QString& error) {
    PictureImages images;
    const QDir dir(folder);
    for (const Picture p : AllPictures()) {
        const QString path = QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(PictureFile(p))));
        QString reason;
        // Each image is stored at its Picture's integer value, the same index operator[] uses for
        // the pixmap.
        QImage& image = images.Files[static_cast<int>(p)];
        image = ReadPictureFile(path, reason);
        if (image.isNull()) {
            error = CannotLoad(path, reason);
            return std::nullopt;
        }
    }

    // Only the top-left part of the background is ever seen: the rest is
    // neither decoded nor held in memory.
    RegisterBuiltInPictures();
    QImageReader reader(":/background.jpg");
    // The clip is the client area's size converted from twips to pixels, so only the part the
    // window can show is decoded.
    reader.setClipRect(QRect(0, 0, layout::ToPixels(layout::kClientWidth),
                             layout::ToPixels(layout::kClientHeight)));
    images.Background = reader.read();
    if (images.Background.isNull()) {
        error = CannotLoad(reader.fileName(), reader.errorString());
        return std::nullopt;
    }
    return images;
}

PictureTable::PictureTable(PictureImages images)
    : background_(QPixmap::fromImage(std::move(images.Background))) {
    for (const Picture p : AllPictures()) {
        const int i = static_cast<int>(p);
        // Moving each image in lets the pixmap take it without keeping a second copy in
        // PictureImages.
        pixmaps_[i] = QPixmap::fromImage(std::move(images.Files[i]));
    }
}

std::optional<PictureTable> PictureTable::Load(const QString& folder, QString& error) {
    std::optional<PictureImages> images = Read(folder, error);
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

std::optional<PictureTable> PictureTable::LoadAlongside(const QString& folder, QString& error,
                                                        const std::function<void()>& meanwhile) {
    // `meanwhile` leaves `error` alone.
    auto reading = std::async(std::launch::async, [&folder, &error] { return Read(folder, error); });
    meanwhile();
    std::optional<PictureImages> images = reading.get();
    if (!images) return std::nullopt;
    return PictureTable(std::move(*images));
}

}  // namespace vorlane::qt
