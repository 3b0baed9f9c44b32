#pragma once

namespace orvane::cli {

// A start-up run touches about 3 MB of working arrays and file text, each page once. Taken a
// 4 KiB page at a time, every first touch is a page fault, and on a virtual machine those
// faults cost more than the run's arithmetic; on 2 MiB pages they are a handful. So the main
// heap is grown once, before any work, with large blocks kept in it rather than in mappings
// of their own, and the part of it that spans whole huge pages is offered to the kernel for
// them. Where the kernel gives no transparent huge pages, or another allocator stands in for
// the C library's (a sanitizer), the heap is left as it was. Results do not depend on it.
void UseHugePageHeap();

}  // namespace orvane::cli
