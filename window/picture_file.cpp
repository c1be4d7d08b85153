#include "window/picture_file.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// Whether every block of the GIF data decodes, up to its end marker; if not,
// `reason` says what giflib met.
bool WholeGifDecodes(const QByteArray& bytes, QString& reason) {
    GifSource source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
    bool whole = gif != nullptr && DGifSlurp(gif) == GIF_OK;
    if (gif != nullptr) {
        if (!whole) error = gif->Error;
        DGifCloseFile(gif, nullptr);
    }
    if (whole) return true;
    reason = source.ranOut ? QCoreApplication::translate("Startup", "The picture is cut short")
                           : QCoreApplication::translate("Startup", "The picture is damaged (%1)")
                                 .arg(QString::fromLatin1(GifErrorString(error)));
    return false;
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

    // Qt makes an image of a GIF file as far as its data goes; it must go
    // to the end.
    if (bytes.startsWith("GIF8") && !WholeGifDecodes(bytes, reason)) return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) reason = reader.errorString();
    return image;
}

}  // namespace vorlane::qt
