// Giving memory the program no longer uses back to the system. The C
// library keeps freed memory in its heaps for later use: a block freed at
// the top of a heap is returned only past a threshold that it raises each
// time a large block is freed, and a thread's heap is never trimmed from its
// top. The pictures and sounds read at start-up and in play, on threads of
// their own, would leave megabytes resident that nothing uses.
#pragma once

namespace vorlane::qt {

// Large blocks (from 128 KiB: pictures, decoded sounds) are mapped on their
// own and returned to the system when freed, on every thread, whatever was
// freed before. Called first in main.
void ReturnLargeBlocksWhenFreed();

// Returns the free pages of every heap, once a burst of work is done (the
// start-up).
void ReturnFreedMemory();

}  // namespace vorlane::qt
