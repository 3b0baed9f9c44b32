#include "cli/HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace orvane::cli {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Enough for the largest start-up table's arrays and text, and for a sweep's per-case work.
constexpr int kHeapReserve = 16 << 20;
// The largest block the C library lets live in the heap; larger ones still get mappings.
constexpr int kLargestHeapBlock = 32 << 20;
// The C library's bookkeeping in front of a block.
constexpr std::uintptr_t kBlockHeader = 2 * sizeof(std::size_t);

std::uintptr_t Top() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

}  // namespace

void UseHugePageHeap() {
  if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 0) return;
  mallopt(M_TOP_PAD, kHeapReserve);
  mallopt(M_TRIM_THRESHOLD, 4 * kHeapReserve);
  const std::uintptr_t before = Top();
  // Larger than any freed block, this one starts where the heap's free top starts, where the
  // run's blocks go next, and grows the heap by about twice the reserve at once. Nothing is
  // written in between before the advice: a page touched earlier would stay a small one.
  void* volatile growth = std::malloc(kHeapReserve - kHeapReserve / 4);
  const auto next = reinterpret_cast<std::uintptr_t>(growth);
  std::free(growth);
  const std::uintptr_t top = Top();
  if (next == 0 || top < before + kHeapReserve) return;  // not the C library's heap
  const std::uintptr_t aligned = (next + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned + kHugePage > top) return;
  if (madvise(reinterpret_cast<void*>(aligned), top - aligned, MADV_HUGEPAGE) != 0) return;
  // The head below the first huge page is held, so that the run's blocks start on it.
  if (aligned - next > kBlockHeader) {
    static void* const head = std::malloc(aligned - next - kBlockHeader);
    (void)head;
  }
}

}  // namespace orvane::cli
