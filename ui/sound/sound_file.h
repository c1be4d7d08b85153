// Which files the sound players may open.
#pragma once

#include <filesystem>

namespace vorlane {

// Whether `file` is a regular file (links followed), the only kind a player
// opens. A named pipe would block the opening until a writer came, a device
// might never end, a folder holds no sound: each leaves its player silent.
bool IsRegularSoundFile(const std::filesystem::path& file);

}  // namespace vorlane
