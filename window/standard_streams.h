// Standard input, output and error, open before anything else runs.
#pragma once

namespace vorlane::qt {

// Opens each of standard input, output and error that the program was
// started without (`2>&-`) on /dev/null. Otherwise the next file or socket
// opened (the display's, a sound server's) would take its number, and a
// library writing a warning to standard error would write it into that
// connection. Call it in main() before anything opens a file or starts a
// thread.
void OpenClosedStandardStreams();

}  // namespace vorlane::qt
