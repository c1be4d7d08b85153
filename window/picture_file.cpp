#include "window/picture_file.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace vorlane::qt {
namespace {

QString ReasonOf(int error) {
    switch (error) {
        case ENOENT: return QCoreApplication::translate("Startup", "File not found");
        case EACCES: return QCoreApplication::translate("Startup", "Permission denied");
        default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why a file of this kind is not read, or empty for a regular file.
QString NotARegularFile(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return QCoreApplication::translate("Startup", "Is a folder");
    if (!S_ISREG(st.st_mode)) return QCoreApplication::translate("Startup", "Not a regular file");
    return {};
}

struct GifSource {
    const QByteArray* bytes;
    qsizetype at = 0;
    bool ranOut = false;  // giflib wanted more than there was
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(wanted, source->bytes->size() - source->at);
    std::memcpy(out, source->bytes->constData() + source->at, static_cast<std::size_t>(n));
    source->at += n;
    source->ranOut = source->ranOut || n < wanted;
    return static_cast<int>(n);
}

// What a palette index shows, as Qt's own GIF reader colours it: an index
// beyond the palette is transparent, the transparent index its colour with
// no alpha.
QRgb ColourOf(const ColorMapObject* map, int index, int transparent) {
    constexpr QRgb kTransparent = 0x00ffffff;
    if (map == nullptr || index >= map->ColorCount) return kTransparent;
    const GifColorType& c = map->Colors[index];
    const QRgb colour = qRgb(c.Red, c.Green, c.Blue);
    return index == transparent ? colour & kTransparent : colour;
}

// The first image of a decoded GIF file, pixel for pixel as Qt's own GIF
// reader makes it: the logical screen's size, 32 bits a pixel (ARGB32 when
// the image has a transparent index, RGB32 otherwise), a frame smaller than
// the screen on the transparent or the background colour.
QImage FirstImage(const GifFileType& gif) {
    const SavedImage& frame = gif.SavedImages[0];
    const GifImageDesc& d = frame.ImageDesc;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif.SColorMap;
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(const_cast<GifFileType*>(&gif), 0, &control);
    const int transparent = control.TransparentColor;
    const int width = gif.SWidth > 0 ? gif.SWidth : d.Left + d.Width;
    const int height = gif.SHeight > 0 ? gif.SHeight : d.Top + d.Height;
    QImage image(width, height, transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(0u);
    if (d.Left > 0 || d.Top > 0 || d.Width < width || d.Height < height) {
        if (transparent >= 0) {
            image.fill(ColourOf(map, transparent, transparent));
        } else if (gif.SColorMap != nullptr) {
            image.fill(ColourOf(map, gif.SBackGroundColor, transparent));
        }
    }
    for (int y = 0; y < d.Height && d.Top + y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(d.Top + y));
        const GifByteType* indices = frame.RasterBits + static_cast<std::ptrdiff_t>(y) * d.Width;
        for (int x = 0; x < d.Width && d.Left + x < width; ++x) line[d.Left + x] = ColourOf(map, indices[x], transparent);
    }
    return image;
}

// The first image of the GIF data, decoded once by giflib, which reads
// every block up to the end marker (Qt's reader makes an image as far as
// the data goes); nothing if the data does not decode whole, with `reason`
// saying what giflib met; an empty image for data that holds no image.
std::optional<QImage> DecodeGif(const QByteArray& bytes, QString& reason) {
    GifSource source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
    const bool whole = gif != nullptr && DGifSlurp(gif) == GIF_OK;
    QImage image;
    if (whole && gif->ImageCount > 0) image = FirstImage(*gif);
    if (gif != nullptr) {
        if (!whole) error = gif->Error;
        DGifCloseFile(gif, nullptr);
    }
    if (whole) return image;
    reason = source.ranOut ? QCoreApplication::translate("Startup", "The picture is cut short")
                           : QCoreApplication::translate("Startup", "The picture is damaged (%1)")
                                 .arg(QString::fromLatin1(GifErrorString(error)));
    return std::nullopt;
}

}  // namespace

QImage ReadPictureFile(const QString& path, QString& reason) {
    // Only a regular file is read. Its kind is judged before it is opened
    // and again once it is open, in case it was replaced in between; the
    // open does not wait, as it would on a named pipe.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        reason = ReasonOf(errno);
        return {};
    }
    reason = NotARegularFile(st);
    if (!reason.isEmpty()) return {};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = ReasonOf(errno);
        return {};
    }
    reason = ::fstat(fd, &st) == 0 ? NotARegularFile(st) : ReasonOf(errno);
    QFile file;
    if (reason.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
    }
    if (!reason.isEmpty()) {
        ::close(fd);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return {};
    }

    if (bytes.startsWith("GIF8")) {
        const std::optional<QImage> gif = DecodeGif(bytes, reason);
        if (!gif) return {};
        if (!gif->isNull()) return *gif;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) reason = reader.errorString();
    return image;
}

}  // namespace vorlane::qt
