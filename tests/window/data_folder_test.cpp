// Where the program looks for its pictures and sounds: beside itself (the
// build folder), then in the data folder of an installed tree, found from
// the program's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "view/pictures.h"
#include "window/data_folder.h"

namespace vorlane::testing {
namespace {

using qt::DataFolderCandidates;
using qt::FindDataFolder;

TEST(DataFolder, CandidatesAreTheProgramsFolderThenTheSharedDataOfItsPrefix) {
    const struct {
        const char* program;
        QStringList expected;
    } cases[] = {
        {"/opt/vorlane/games", {"/opt/vorlane/games", "/opt/vorlane/share/games/vorlane"}},
        {"/usr/games/", {"/usr/games", "/usr/share/games/vorlane"}},
        {"/home/me/src/vorlane/build", {"/home/me/src/vorlane/build", "/home/me/src/vorlane/share/games/vorlane"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolderCandidates(c.program), c.expected) << c.program;
}

// What a folder's Images holds.
enum class Images { None, All, AllButPatrolBoat };

// Fills `folder`/Images as asked; pictures are empty files (only their
// presence counts here).
void MakeImages(const QString& folder, Images images) {
    if (images == Images::None) return;
    const QDir dir(QDir(folder).filePath("Images"));
    ASSERT_TRUE(dir.mkpath("."));
    for (const Picture p : AllPictures()) {
        const QString name = QString::fromUtf8(PictureFile(p));
        if (images == Images::AllButPatrolBoat && name == "HPatrol Boat.gif") continue;
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

TEST(DataFolder, TheFirstFolderWithEveryPictureIsTakenOrEveryPlaceTriedIsNamed) {
    const struct {
        const char* name;
        Images beside;  // beside the program, in <prefix>/games
        Images shared;  // in <prefix>/share/games/vorlane
        const char* found;  // "games" or "share/games/vorlane"; nullptr: none
        QStringList named;  // the places the error names, under the prefix
    } cases[] = {
        {"build folder", Images::All, Images::None, "games", {}},
        {"installed tree", Images::None, Images::All, "share/games/vorlane", {}},
        {"both: beside first", Images::All, Images::All, "games", {}},
        {"beside incomplete", Images::AllButPatrolBoat, Images::All, "share/games/vorlane", {}},
        {"installed picture gone", Images::None, Images::AllButPatrolBoat, nullptr,
         {"games/Images", "share/games/vorlane/Images/HPatrol Boat.gif"}},
        {"build picture gone", Images::AllButPatrolBoat, Images::None, nullptr,
         {"games/Images/HPatrol Boat.gif", "share/games/vorlane/Images"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        MakeImages(root.filePath("games"), c.beside);
        MakeImages(root.filePath("share/games/vorlane"), c.shared);
        ASSERT_TRUE(root.mkpath("games"));

        QString error;
        const auto found = FindDataFolder(DataFolderCandidates(root.filePath("games")), error);
        if (c.found) {
            ASSERT_TRUE(found) << error.toStdString();
            EXPECT_EQ(*found, root.filePath(c.found));
            continue;
        }
        EXPECT_FALSE(found);
        for (const QString& place : c.named)
            EXPECT_TRUE(error.contains('"' + root.filePath(place) + "\" not found")) << error.toStdString();
    }
}

}  // namespace
}  // namespace vorlane::testing
