// Giving memory the program no longer uses back to the system. The C
// library keeps freed memory in its heaps for later use: a block freed at
// the top of a heap is returned only past a threshold that it raises each
// time a large block is freed, and a thread's heap is never trimmed from its
// top. The pictures and sounds read at start-up and in play, on threads of
// their own, would leave megabytes resident that nothing uses.
#pragma once

namespace vorlane::qt {

// Every thread allocates from the one heap: glibc would reserve 64 MB of
// address space for each thread's own, which under a memory limit (ulimit
// -v) leaves none to draw the window with; the memory used is the same.
// Large blocks (from 128 KiB: pictures, decoded sounds) are mapped on their
// own and returned to the system when freed, whatever was freed before.
// Called first in main.
void SetUpHeaps();

// Returns the free pages of every heap, once a burst of work is done (the
// start-up).
void ReturnFreedMemory();

}  // namespace vorlane::qt
