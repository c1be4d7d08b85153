// The lines the sound's libraries write on standard error, once a start.
// A machine whose sound cannot start (a sound server's client that finds
// no folder for its socket, too few files allowed to open) has the client
// libraries complain at every try to open the device, and the device is
// tried again now and then for as long as the program runs.
#pragma once

namespace vorlane {

// Gives the calling thread, and every thread it starts from then on, a
// table of open files of its own: the standard streams, and what these
// threads open. What they open, and where their standard error goes, no
// longer touches the other threads'. None of the other threads' files is
// kept open here (a pipe's end kept would keep its reader waiting for
// ever), and these threads take no signal from then on (they block every
// one): a signal handler, which runs on whichever thread takes the signal,
// reaches the process's files by their numbers, which mean other files
// here. False where the system does not allow a table of their own;
// nothing else changes then.
bool KeepOwnStandardStreams();

// Sends the calling thread's standard error nowhere, in its own table of
// open files (KeepOwnStandardStreams); the other threads keep theirs.
void SilenceOwnStandardError();

}  // namespace vorlane
