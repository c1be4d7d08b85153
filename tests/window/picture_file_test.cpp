// Reading one picture file: every picture of the game reads whole, and a
// file that is cut short, missing, a folder or not a regular file at all is
// refused with the reason, at once.
#include <sys/stat.h>

#include <system_error>
#include <thread>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "view/pictures.h"
#include "window/picture_file.h"
#include "window/picture_table.h"
#include "support/thread_limited_child.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

QByteArray ReadWhole(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(PictureFile, EveryPictureReadsWholeAndNoCutOneIsTaken) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cut = dir.filePath("cut.gif");
    for (const Picture p : AllPictures()) {
        const QString name = QString::fromUtf8(PictureFile(p));
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(SourceFolder("Images")).filePath(name);
        QString reason;
        EXPECT_FALSE(qt::ReadPictureFile(path, reason).isNull()) << reason.toStdString();
        EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();

        const QByteArray whole = ReadWhole(path);
        ASSERT_GT(whole.size(), 100);
        for (const qsizetype keep : {whole.size() / 4, whole.size() / 2, whole.size() * 3 / 4,
                                     whole.size() * 9 / 10, whole.size() * 99 / 100,
                                     whole.size() - 1}) {
            SCOPED_TRACE(keep);
            ASSERT_TRUE(Write(cut, whole.left(keep)));
            reason.clear();
            EXPECT_TRUE(qt::ReadPictureFile(cut, reason).isNull());
            EXPECT_EQ(reason, "The picture is cut short");
        }
    }
}

// Every picture file of the game at every scale, decoded once, is the image
// Qt's own reader makes of it, pixel for pixel and in the same format.
TEST(PictureFile, EachPictureIsTheImageQtsReaderMakes) {
    const QDir images(SourceFolder("Images"));
    const QStringList files = images.entryList({"*.gif"}, QDir::Files);
    ASSERT_EQ(files.size(), 3 * kPictureFileCount);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QString reason;
        const QImage read = qt::ReadPictureFile(images.filePath(name), reason);
        QImage qts = QImageReader(images.filePath(name)).read();
        qts.setDevicePixelRatio(1.0);
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(read.format(), qts.format());
        EXPECT_EQ(read, qts);
    }
}

TEST(PictureFile, WhatIsNotAPictureFileIsNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString grid = QDir(SourceFolder("Images")).filePath("Grid.gif");
    ASSERT_TRUE(QDir().mkdir(dir.filePath("folder.gif")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.gif")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("device.gif")));
    ASSERT_TRUE(QFile::link(grid, dir.filePath("link.gif")));
    ASSERT_TRUE(Write(dir.filePath("words.gif"), "GIF89a and nothing a picture is made of"));

    const struct {
        const char* file;
        const char* reason;  // empty: the picture reads
    } cases[] = {
        {"missing.gif", "File not found"},
        {"folder.gif", "Is a folder"},
        {"pipe.gif", "Not a regular file"},  // never opened: nothing blocks
        {"device.gif", "Not a regular file"},
        {"link.gif", ""},  // a link to a picture is that picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QString reason;
        const QImage image = qt::ReadPictureFile(dir.filePath(c.file), reason);
        EXPECT_EQ(image.isNull(), *c.reason != '\0');
        EXPECT_EQ(reason, c.reason);
    }
    // Not a picture after its first bytes.
    QString reason;
    EXPECT_TRUE(qt::ReadPictureFile(dir.filePath("words.gif"), reason).isNull());
    EXPECT_TRUE(reason.startsWith("The picture is")) << reason.toStdString();
}

// Where no thread can be created, the pictures are read all the same, on
// the window's thread: those of 1x alongside the fonts, and the background
// drawn for a finer scale after the picture files (in a child process that may have no
// thread besides its main one).
TEST(PictureTable, WithoutAThreadThePicturesAreReadOnTheWindowsThread) {
    if (!InThreadLimitedChild()) return RunInThreadLimitedChild(1);
    ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "threads are not limited";
    bool meanwhile = false;
    QString error;
    const std::optional<qt::PictureTable> table =
        qt::PictureTable::LoadAlongside(SourceFolder("Images"), error, [&] { meanwhile = true; });
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_TRUE(meanwhile);
    const std::optional<qt::PictureImages> images = qt::PictureTable::Read(SourceFolder("Images"), error, 2);
    ASSERT_TRUE(images) << error.toStdString();
    // A new window's pictures, drawn for the scale, and its background.
    for (const Picture p : {Picture::Grid, Picture::Grid2, Picture::BGWater}) {
        const int i = static_cast<int>(p);
        EXPECT_EQ(images->Files[i][1].size(), images->Sizes[i] * 2) << PictureFile(p);
    }
    EXPECT_FALSE(images->Background.isNull());
}

}  // namespace
}  // namespace vorlane::testing
