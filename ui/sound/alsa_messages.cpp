#include "ui/sound/alsa_messages.h"

#include <alsa/asoundlib.h>

namespace vorlane {

namespace {

// alsa-lib reports every failed step of a device search, also when the
// caller goes on to the next audio backend: nobody at the console can act
// on these lines, and SDL reports the failure that counts.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaMessages() { snd_lib_error_set_handler(IgnoreAlsaMessage); }

}  // namespace vorlane
