#include "ui/qt/picture_table.h"

#include <QDir>

#include "ui/qt/picture_file.h"

namespace vorlane::qt {

std::optional<PictureTable> PictureTable::Load(const QString& folder, QString& error) {
    PictureTable table;
    const QDir dir(folder);
    for (const Picture p : AllPictures()) {
        const QString path = QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(PictureFile(p))));
        QString reason;
        const QImage image = ReadPictureFile(path, reason);
        if (image.isNull()) {
            error = QString("Cannot load the picture \"%1\": %2.").arg(path, reason);
            return std::nullopt;
        }
        table.pixmaps_[static_cast<int>(p)] = QPixmap::fromImage(image);
    }
    return table;
}

}  // namespace vorlane::qt
