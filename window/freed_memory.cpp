#include "window/freed_memory.h"

#include <malloc.h>

namespace vorlane::qt {

void SetUpHeaps() {
    mallopt(M_ARENA_MAX, 1);
    // A threshold set by hand stays where it is set.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace vorlane::qt
