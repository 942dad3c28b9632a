// How deep a piece of work goes into the machine stack: it runs on a thread
// whose stack is a fresh mapping, and the pages of it that the work touched
// are what it used (no page is touched before). Comparing two input sizes
// shows whether the depth follows the input (a recursion per item) or stays
// put (loops, and recursions with a bound), whatever the frame sizes of the
// build.
#pragma once

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace stacktest {

// Runs Work on a thread with a stack of StackBytes (a guard page below it, so
// that running out is a fault, not a write into other memory) and returns
// the bytes of that stack, in whole pages, from its top down to the deepest
// page the work touched.
inline size_t StackBytesUsed(const std::function<void()>& Work, size_t StackBytes = size_t(16) << 20) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  StackBytes = (StackBytes + page - 1) / page * page;
  void* region = mmap(nullptr, StackBytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) throw std::runtime_error("no memory for the test stack");
  mprotect(region, page, PROT_NONE);
  unsigned char* bottom = static_cast<unsigned char*>(region) + page;
  // Small pages, so that what is touched is counted page by page.
  madvise(bottom, StackBytes, MADV_NOHUGEPAGE);

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, bottom, StackBytes);
  pthread_t thread;
  auto run = [](void* Arg) -> void* {
    (*static_cast<const std::function<void()>*>(Arg))();
    return nullptr;
  };
  const int failed = pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&Work));
  pthread_attr_destroy(&attr);
  if (failed == 0) pthread_join(thread, nullptr);
  std::vector<unsigned char> resident(StackBytes / page);
  const bool counted = mincore(bottom, StackBytes, resident.data()) == 0;
  size_t untouched = 0;
  while (counted && untouched < resident.size() && (resident[untouched] & 1) == 0) ++untouched;
  const size_t used = StackBytes - untouched * page;
  munmap(region, StackBytes + page);
  if (failed != 0) throw std::runtime_error("no thread for the test stack");
  if (!counted) throw std::runtime_error("the pages of the test stack cannot be counted");
  return used;
}

}  // namespace stacktest
