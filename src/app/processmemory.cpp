#include "processmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ProcessMemory::returnLargeBlocks()
{
#if defined(__GLIBC__)
    // Setting the threshold at all turns its growth off; a megabyte keeps the many small and
    // middle-sized blocks of a decode in the heap, where they are cheap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
