/*
 * Tells whether a sound file may be opened: it must be a regular file within the size limit, and
 * any filesystem error counts as no.
 */
#include "sound/sound_file.h"

#include <system_error>

namespace vorlane {

bool IsRegularSoundFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

bool IsOpenableSoundFile(const std::filesystem::path& file) {
    if (!IsRegularSoundFile(file)) return false;
    std::error_code error;
    // A size that cannot be read refuses the file, whatever `bytes` then holds.
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return !error && bytes <= kMaxSoundFileBytes;
}

}  // namespace vorlane
