// The game's pictures, read once at start-up from the Images folder.
#pragma once

#include <array>
#include <optional>

#include <QPixmap>
#include <QString>

#include "ui/pictures.h"

namespace vorlane::qt {

class PictureTable {
public:
    // Reads every picture file from `folder`. If one is missing or cannot
    // be read, returns nothing and puts into `error` a line that names the
    // file and the reason.
    static std::optional<PictureTable> Load(const QString& folder, QString& error);

    // An empty pixmap for Picture::None.
    const QPixmap& operator[](Picture p) const { return pixmaps_[static_cast<int>(p)]; }

private:
    PictureTable() = default;
    std::array<QPixmap, kPictureFileCount + 1> pixmaps_;
};

}  // namespace vorlane::qt
