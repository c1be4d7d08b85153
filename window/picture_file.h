// Reading one picture file, and judging whether it can be shown.
#pragma once

#include <QImage>
#include <QString>

namespace vorlane::qt {

// The picture in the file at `path`; a null image when it cannot be used,
// with `reason` saying why: "File not found", "Permission denied", "Is a
// folder", "Not a regular file" (a named pipe, a device or a socket, which
// is never opened for reading, so nothing can block), "The picture is cut
// short" or "The picture is damaged (...)": a GIF file must decode whole,
// up to its end marker, not only as far as an image can be made of it. A
// GIF file is decoded once, by giflib, into the image Qt's own reader would
// make of it.
QImage ReadPictureFile(const QString& path, QString& reason);

}  // namespace vorlane::qt
