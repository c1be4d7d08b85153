// The window's pictures, read once at start-up: the picture files of the
// Images folder and the background built into the program.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QImage>
#include <QPixmap>
#include <QString>

#include "ui/pictures.h"

namespace vorlane::qt {

// The pictures as read from their files, before they become pixmaps.
struct PictureImages {
    std::array<QImage, kPictureFileCount + 1> Files;  // by Picture; Picture::None stays empty
    QImage Background;  // the part of the background the client area shows
};

class PictureTable {
public:
    // Reads every picture file from `folder`, and the background. If one is
    // missing or cannot be read, returns nothing and puts into `error` a
    // line that names the file and the reason. Makes no pixmaps, so it may
    // run on any thread.
    static std::optional<PictureImages> Read(const QString& folder, QString& error);

    // The pixmaps of the pictures read (on the thread of the window).
    explicit PictureTable(PictureImages images);

    // Reads the pictures and makes their pixmaps.
    static std::optional<PictureTable> Load(const QString& folder, QString& error);

    // As Load, with the files read on a thread of their own while
    // `meanwhile` runs on this one.
    static std::optional<PictureTable> LoadAlongside(const QString& folder, QString& error,
                                                     const std::function<void()>& meanwhile);

    // An empty pixmap for Picture::None.
    const QPixmap& operator[](Picture p) const { return pixmaps_[static_cast<int>(p)]; }

    // The window's background from its top-left corner, as far as the
    // client area reaches.
    const QPixmap& Background() const { return background_; }

private:
    std::array<QPixmap, kPictureFileCount + 1> pixmaps_;
    QPixmap background_;
};

}  // namespace vorlane::qt
