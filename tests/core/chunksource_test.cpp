#include "core/chunksource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "core/lzlexlib.h"

// A chunk is aligned to its size and writable throughout; one given back is
// kept and handed out again, and the count of chunks in use follows both.
TEST(ChunkSource, ChunksAreAlignedKeptAndCounted) {
  const size_t inUse = chunksource::InUseBytes();
  void* a = chunksource::Take();
  void* b = chunksource::Take();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, a);
  for (void* chunk : {a, b}) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(chunk) % chunksource::kChunkBytes, 0u);
    std::memset(chunk, 0x5a, chunksource::kChunkBytes);
  }
  EXPECT_EQ(chunksource::InUseBytes(), inUse + 2 * chunksource::kChunkBytes);
  chunksource::Give(b);
  EXPECT_EQ(chunksource::InUseBytes(), inUse + chunksource::kChunkBytes);
  EXPECT_GE(chunksource::KeptBytes(), chunksource::kChunkBytes);
  void* again = chunksource::Take();
  EXPECT_EQ(again, b);
  chunksource::Give(again);
  chunksource::Give(a);
  EXPECT_EQ(chunksource::InUseBytes(), inUse);
  EXPECT_LE(chunksource::KeptBytes(), chunksource::kKeptLimit);
}

// More chunks than are kept as they are: the rest lend their pages back and
// are handed out again, writable, before any new chunk is made.
TEST(ChunkSource, ChunksBeyondTheBoundAreLentBackAndReused) {
  const size_t count = chunksource::kKeptLimit / chunksource::kChunkBytes + 4;
  std::vector<void*> chunks;
  for (size_t i = 0; i < count; ++i) {
    chunks.push_back(chunksource::Take());
    std::memset(chunks.back(), 1, chunksource::kChunkBytes);
  }
  for (void* chunk : chunks) chunksource::Give(chunk);
  EXPECT_LE(chunksource::KeptBytes(), chunksource::kKeptLimit);
  std::vector<void*> again;
  for (size_t i = 0; i < count; ++i) {
    again.push_back(chunksource::Take());
    std::memset(again.back(), 2, chunksource::kChunkBytes);
  }
  // Kept and lent chunks come first, so these are the chunks given back
  // (those and any others an earlier test left kept).
  std::sort(chunks.begin(), chunks.end());
  size_t reused = 0;
  for (void* chunk : again) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(chunk) % chunksource::kChunkBytes, 0u);
    reused += std::binary_search(chunks.begin(), chunks.end(), chunk) ? 1 : 0;
  }
  const size_t inUse = chunksource::InUseBytes();
  for (void* chunk : again) chunksource::Give(chunk);
  EXPECT_EQ(chunksource::InUseBytes(), inUse - count * chunksource::kChunkBytes);
  EXPECT_GE(reused + chunksource::kKeptLimit / chunksource::kChunkBytes, count);
}

// Scanners made and freed on several threads at once share the buffers of
// scanners that are gone: each still gets its full starting room.
TEST(ChunkSource, ScannersOnSeveralThreadsShareSpareBuffers) {
  std::vector<std::thread> threads;
  std::vector<int> shortRoom(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&shortRoom, t] {
      for (int i = 0; i < 200; ++i) {
        TLzCustomLexer lexer;
        if (lexer.MatchText.capacity() < 32766u || !lexer.MatchText.empty()) ++shortRoom[t];
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shortRoom, std::vector<int>(4, 0));
}
