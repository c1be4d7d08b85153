// The ALSA library's own error messages on standard error.
#pragma once

namespace vorlane {

// Sends the messages alsa-lib writes to standard error on its own (eight
// "ALSA lib ... Unknown PCM default" lines on a machine without a sound
// card) nowhere, for the rest of the process. Call it before SDL opens an
// audio device; the device's success or failure is still reported through
// SDL as before. Calling it again does nothing more.
void SilenceAlsaMessages();

}  // namespace vorlane
