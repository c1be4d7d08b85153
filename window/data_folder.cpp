/*
 * Finds the folder whose Images subfolder holds every picture that AllPictures lists.
 * DataFolderCandidates gives the program folder and the folder at VORLANE_DATA_FROM_PROGRAM
 * relative to it, both cleaned. FindDataFolder returns the first candidate that is complete.
 * Otherwise it sets error to a translated message naming, for each candidate, the first thing
 * found missing.
 */
#include "window/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "view/pictures.h"

namespace vorlane::qt {

namespace {

// The first picture file that `folder`'s Images lacks, or the Images
// folder itself when there is none; empty when every picture is there.
QString FirstMissing(const QString& folder) {
    const QDir images(QDir(folder).filePath("Images"));
    // When Images is absent, that one path is reported instead of each picture in it.
    if (!images.exists()) return images.path();
    for (const Picture p : AllPictures()) {
        const QString file = images.filePath(QString::fromUtf8(PictureFile(p)));
        if (!QFileInfo::exists(file)) return file;
    }
    return {};
}

}  // namespace

QStringList DataFolderCandidates(const QString& programFolder) {
    const QDir program(programFolder);
    QStringList candidates{QDir::cleanPath(program.absolutePath()),
                           QDir::cleanPath(program.absoluteFilePath(VORLANE_DATA_FROM_PROGRAM))};
    // If the relative path resolves to the program folder itself, that folder is checked only
    // once.
    candidates.removeDuplicates();
    return candidates;
}

std::optional<QString> FindDataFolder(const QStringList& candidates, QString& error) {
    QStringList tried;
    for (const QString& folder : candidates) {
        const QString missing = FirstMissing(folder);
        if (missing.isEmpty()) return folder;
        tried << QCoreApplication::translate("Startup", "\"%1\" not found").arg(QDir::toNativeSeparators(missing));
    }
    error = QCoreApplication::translate("Startup", "Cannot find the pictures: %1.").arg(tried.join(", "));
    return std::nullopt;
}

}  // namespace vorlane::qt
