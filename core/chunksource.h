// Large chunks of memory for the pools that parse nodes, statements, printers
// and tokens come from. A chunk is 2 MB, aligned to 2 MB and advised for huge
// pages: a parse touches hundreds of megabytes, and a page fault costs the same
// for 4 KB as for 2 MB. Chunks given back are kept for the next run, which then
// writes into memory already touched: up to a bound as they are, beyond it
// with their pages lent back to the system (which takes them only when it
// runs short of memory; a chunk it did not take costs nothing to use again).
#pragma once

#include <cstddef>
#include <cstdint>

// The pools and arenas cut pieces out of chunks, except in builds with the
// address sanitizer, which must see every piece on its own.
#if defined(__SANITIZE_ADDRESS__)
#define TESSARO_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARO_NODE_POOL 0
#endif
#endif
#ifndef TESSARO_NODE_POOL
#define TESSARO_NODE_POOL 1
#endif

namespace chunksource {

constexpr size_t kChunkBytes = size_t{2} << 20;

// A chunk of kChunkBytes, aligned to kChunkBytes (its contents are not
// cleared). Raises std::bad_alloc when the system has no memory for it.
void* Take();
// Gives a chunk from Take back.
void Give(void* Chunk) noexcept;
// Bytes of chunks kept for later as they are (tests).
size_t KeptBytes();
// Bytes of chunks taken and not given back (the benchmarks count them as
// live memory, which the allocation functions they watch do not see).
size_t InUseBytes();
// Kept chunks beyond this many bytes lend their pages back to the system.
constexpr size_t kKeptLimit = size_t{64} << 20;

// True when P lies in a chunk of this source (any chunk made and not
// unmapped since, in use or kept). Safe for any address; lock-free.
bool Holds(const void* P) noexcept;
// The start of the chunk P lies in (P need not be in one).
inline void* ChunkOf(const void* P) {
  return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(P) & ~(uintptr_t{kChunkBytes} - 1));
}

// Asks for huge pages for the whole 2 MB pages of a buffer not written yet
// (nothing for buffers under 4 MB).
void AdviseHugePages(const void* Data, size_t Bytes);

}  // namespace chunksource
