// Where the program finds its pictures and sounds: the folder that holds
// Images/ and FX/.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace vorlane::qt {

// The folders that may hold Images/ and FX/, in the order they are tried:
// the program's own folder (as in the build folder), then the game's data
// folder of an installed copy (share/games/vorlane under the prefix), found
// from the program's folder so that an installed tree works from any prefix
// and after it has been moved as a whole.
QStringList DataFolderCandidates(const QString& programFolder);

// The first of `candidates` whose Images folder holds every picture file;
// its FX folder holds the sounds. If none does, returns nothing and puts
// into `error` a line that names every place tried: a candidate's Images
// folder where there is none, otherwise the first picture file missing
// from it.
std::optional<QString> FindDataFolder(const QStringList& candidates, QString& error);

}  // namespace vorlane::qt
