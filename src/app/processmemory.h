#pragma once

namespace ProcessMemory {

// Makes every large block (a document's body, a parser's buffers) a mapping of its own that goes
// back to the system when freed. The C library otherwise raises that threshold to the largest
// block freed so far, so a list of tens of megabytes fetched every minute lands in the heap, and
// the heap's high-water mark stays in the process for good.
void returnLargeBlocks();

} // namespace ProcessMemory
