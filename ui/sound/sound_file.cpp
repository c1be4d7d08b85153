/*
 * Checks for a regular file; any filesystem error yields false rather than throwing.
 */
#include "ui/sound/sound_file.h"

#include <system_error>

namespace vorlane {

bool IsRegularSoundFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace vorlane
