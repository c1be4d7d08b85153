// The window's pictures, read once at start-up: the picture files of the
// Images folder and the background built into the program, each at 1x and,
// for a screen of more device pixels per pixel, drawn for 2x or 3x.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "view/pictures.h"

namespace vorlane::qt {

// The scales the pictures are drawn for: 1x ("Grid.gif"), 2x
// ("Grid@2x.gif") and 3x ("Grid@3x.gif").
inline constexpr int kPictureScales = 3;

// The pictures as read from their files, before they become pixmaps; by
// scale - 1. A picture drawn for 2x or 3x that was not read stays empty.
struct PictureImages {
    std::array<std::array<QImage, kPictureScales>, kPictureFileCount + 1> Files;  // by Picture
    // The part of the background the client area shows: only the one for
    // the scale read (the 1x one if that could not be).
    std::array<QImage, kPictureScales> Background;
};

class PictureTable {
public:
    // The scale the screens need: their largest device pixel ratio rounded
    // up (1.25 and 1.5 take the 2x pictures), at most kPictureScales; 1
    // without an application.
    static int ScaleForScreens();

    // Reads every picture file from `folder` at 1x, and the background. If
    // one is missing or cannot be read, returns nothing and puts into
    // `error` a line that names the file and the reason. With `scale` 2 or
    // 3 it also reads the picture files drawn for that scale (on a second
    // thread), and the background for that scale instead of the 1x one; a
    // picture for the scale that is missing or cannot be read is left out
    // quietly, and its 1x picture stands in. Makes no pixmaps, so it may
    // run on any thread.
    static std::optional<PictureImages> Read(const QString& folder, QString& error, int scale = 1);

    // The pixmaps of the pictures read (on the thread of the window).
    explicit PictureTable(PictureImages images);

    // Reads the pictures for the screens' scale and makes their pixmaps.
    static std::optional<PictureTable> Load(const QString& folder, QString& error);

    // As Load, with the files read on a thread of their own while
    // `meanwhile` runs on this one; after it, on this one, where no thread
    // can be created.
    static std::optional<PictureTable> LoadAlongside(const QString& folder, QString& error,
                                                     const std::function<void()>& meanwhile);

    // The 1x picture; an empty pixmap for Picture::None.
    const QPixmap& operator[](Picture p) const { return At(p, 1); }

    // The picture to draw on `devicePixels`: the smallest one read that is
    // at least as large (the largest if none is), to be scaled smoothly to
    // that size. At 1x that is the 1x picture itself.
    const QPixmap& For(Picture p, QSize devicePixels) const;

    // The picture drawn for `scale`, empty if it was not read.
    const QPixmap& At(Picture p, int scale) const {
        return pixmaps_[static_cast<int>(p)][static_cast<std::size_t>(scale - 1)];
    }

    // The window's background from its top-left corner, as far as the
    // client area reaches, for `devicePixelRatio`: its device pixel ratio
    // set; at 1x the 1x picture itself; otherwise the smallest one read
    // that is at least as fine (the finest if none is), scaled smoothly to
    // the ratio when it is not drawn for it.
    QPixmap BackgroundFor(qreal devicePixelRatio) const;

private:
    std::array<std::array<QPixmap, kPictureScales>, kPictureFileCount + 1> pixmaps_;
    std::array<QPixmap, kPictureScales> backgrounds_;
};

}  // namespace vorlane::qt
