// The window's pictures: the picture files of the Images folder and the
// background built into the program, each at 1x and, for a screen of more
// device pixels per pixel, drawn for 2x or 3x. At start-up every 1x file is
// read (a file that cannot be read stops the start), and those that a new
// window shows are kept, drawn for the screens' scale; every other picture
// is read when it is first drawn.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDir>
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
// scale - 1. A picture that was not read (yet) stays empty.
struct PictureImages {
    QString Folder;
    // The scale of the screens besides 1x: 1, 2 or 3.
    int Scale = 1;
    std::array<std::array<QImage, kPictureScales>, kPictureFileCount + 1> Files;  // by Picture
    // Each 1x file's size: the 1x files are all read to check them, and
    // kept only where a new window draws them.
    std::array<QSize, kPictureFileCount + 1> Sizes;
    // The part of the background the client area shows, in device pixels
    // at BackgroundRatio.
    QImage Background;
    qreal BackgroundRatio = 1.0;
};

class PictureTable {
public:
    // The screens' largest device pixel ratio; 1 without an application.
    static qreal RatioForScreens();

    // Reads every picture file from `folder` at 1x, and the background for
    // `ratio`. If one is missing or cannot be read, returns nothing and puts
    // into `error` a line that names the file and the reason. Keeps the
    // pictures a new window shows, drawn for the scale the ratio rounds up
    // to (1.25 and 1.5 take the 2x pictures), and of the other files only
    // their sizes; a picture for a larger scale that is missing or cannot be
    // read is left out quietly, and its 1x picture stands in. Makes no
    // pixmaps, so it may run on any thread.
    static std::optional<PictureImages> Read(const QString& folder, QString& error, qreal ratio = 1.0);

    // The pixmaps of the pictures read (on the thread of the window).
    explicit PictureTable(PictureImages images);

    // Reads the pictures for the screens' ratio and makes their pixmaps.
    static std::optional<PictureTable> Load(const QString& folder, QString& error);

    // As Load, with the files read on a thread of their own while
    // `meanwhile` runs on this one; after it, on this one, where no thread
    // can be created.
    static std::optional<PictureTable> LoadAlongside(const QString& folder, QString& error,
                                                     const std::function<void()>& meanwhile);

    // The 1x picture; an empty pixmap for Picture::None.
    const QPixmap& operator[](Picture p) const { return At(p, 1); }

    // The picture to draw on `devicePixels`: the smallest one at least as
    // large (the largest if none is), to be scaled smoothly to that size.
    // At 1x that is the 1x picture itself. Read on the first call that
    // needs it.
    const QPixmap& For(Picture p, QSize devicePixels) const;

    // The picture drawn for `scale` (its device pixel ratio that scale),
    // read on the first call; empty if it cannot be read, or if `scale` is
    // neither 1 nor the screens' scale.
    const QPixmap& At(Picture p, int scale) const;

    // The picture as a place of `devicePixels` at `devicePixelRatio` shows
    // it: For(p, devicePixels) scaled smoothly to exactly that size, with
    // that ratio (the picture itself where it is drawn for it), made once
    // for every place that shows it, so that painting scales nothing. The
    // picture it is made from is not kept: it is read again if another
    // size needs it.
    const QPixmap& Drawn(Picture p, QSize devicePixels, qreal devicePixelRatio) const;

    // The window's background from its top-left corner, as far as the
    // client area reaches, in device pixels for `devicePixelRatio` (its
    // device pixel ratio set): the picture drawn for the ratio rounded up,
    // scaled smoothly to the ratio when it lies between two. Read again
    // only for another ratio; the table keeps the last one.
    QPixmap BackgroundFor(qreal devicePixelRatio) const;

private:
    QDir folder_;
    int scale_ = 1;
    std::array<QSize, kPictureFileCount + 1> sizes_;
    // Read on demand; a picture that cannot be read is not tried again.
    mutable std::array<std::array<QPixmap, kPictureScales>, kPictureFileCount + 1> pixmaps_;
    mutable std::array<std::array<bool, kPictureScales>, kPictureFileCount + 1> unreadable_{};
    // Each picture as it is drawn where the pictures read are not (a
    // picture shows at one size and ratio at a time).
    struct DrawnPicture {
        QSize Size;
        qreal Ratio = 0;
        QPixmap Pixmap;
    };
    mutable std::array<DrawnPicture, kPictureFileCount + 1> drawn_;
    mutable QPixmap background_;
};

}  // namespace vorlane::qt
