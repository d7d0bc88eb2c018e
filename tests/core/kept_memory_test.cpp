#include "core/kept_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <sanitizer/asan_interface.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XV_KEPT_MEMORY_TEST_ASAN 1
#endif
#endif

namespace xv {
namespace {

constexpr std::size_t kKeptTestBytes = 256 * 1024;

struct KeptMemoryTest : ::testing::Test {
  void TearDown() override { KeepFreedLargeBlocks(false); }
};

TEST_F(KeptMemoryTest, AKeptBlockWaitsPoisonedAndServesTheNextOfItsSizeLikeFreshMemory) {
  KeepFreedLargeBlocks(true);
  void* block = AllocateLargeBlock(kKeptTestBytes);
  std::memset(block, 0x5A, kKeptTestBytes);
  FreeLargeBlock(block, kKeptTestBytes);
#ifdef XV_KEPT_MEMORY_TEST_ASAN
  EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + kKeptTestBytes / 2));
#endif
  // A block of another size does not take it.
  void* other = AllocateLargeBlock(kKeptTestBytes + 16);
  EXPECT_NE(other, block);
  FreeLargeBlock(other, kKeptTestBytes + 16);

  void* again = AllocateLargeBlock(kKeptTestBytes);
  ASSERT_EQ(again, block);
  const auto* bytes = static_cast<const unsigned char*>(again);
  // Nothing of the earlier contents reaches the next user.
  for (std::size_t i = 0; i < kKeptTestBytes; i += 997) ASSERT_NE(bytes[i], 0x5A) << i;
  for (std::size_t i = 4096; i < kKeptTestBytes; i += 997) ASSERT_EQ(bytes[i], 0) << i;
  FreeLargeBlock(again, kKeptTestBytes);
}

#ifdef XV_KEPT_MEMORY_TEST_ASAN
// Without the keeping, and for small blocks with it, a freed block goes to the sanitizer's
// quarantine as before (its use-after-free reports unchanged).
TEST_F(KeptMemoryTest, WithoutKeepingAndForSmallBlocksTheAllocatorTakesTheBlockBack) {
  struct Case {
    bool keep;
    std::size_t bytes;
  };
  for (const Case c : {Case{false, kKeptTestBytes}, Case{true, 1024}, Case{true, 64 * 1024 - 1}}) {
    KeepFreedLargeBlocks(c.keep);
    void* block = AllocateLargeBlock(c.bytes);
    FreeLargeBlock(block, c.bytes);
    void* next = AllocateLargeBlock(c.bytes);
    EXPECT_NE(next, block) << c.keep << " " << c.bytes;
    FreeLargeBlock(next, c.bytes);
  }
}
#endif

struct KeptTestPart : KeptLargeObject {
  std::array<std::uint32_t, 40000> values{};
};

TEST_F(KeptMemoryTest, ALargePartIsMadeAgainInItsKeptMemoryWithItsOwnInitialValues) {
  KeepFreedLargeBlocks(true);
  auto part = std::make_unique<KeptTestPart>();
  part->values[1234] = 99;
  const void* first = part.get();
  part.reset();
  part = std::make_unique<KeptTestPart>();
  EXPECT_EQ(static_cast<const void*>(part.get()), first);
  EXPECT_EQ(part->values[1234], 0u);
  // Turning the keeping off gives the kept blocks back to the allocator.
  part.reset();
  KeepFreedLargeBlocks(false);
  part = std::make_unique<KeptTestPart>();
  EXPECT_EQ(part->values[1234], 0u);
}

// Every element gets the value, over counts that end a doubling run early, exactly or one past,
// and a table made again in its predecessor's kept block shows none of what that one held.
TEST_F(KeptMemoryTest, AKeptTableHoldsItsValueInEveryElement) {
  KeepFreedLargeBlocks(true);
  using Cell = std::array<std::uint8_t, 4>;
  constexpr Cell kValue{7, 0, 0, 1};
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{16384},
                                  std::size_t{16385}, std::size_t{63001}}) {
    const void* first = nullptr;
    for (int round = 0; round < 2; ++round) {
      KeptTable<Cell> table(count, kValue);
      ASSERT_EQ(table.size(), count);
      if (round == 0) first = table.data();
      if (round == 1 && count * sizeof(Cell) >= 64 * 1024) {
        EXPECT_EQ(static_cast<const void*>(table.data()), first);
      }
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(table[i], kValue) << count << " " << round << " " << i;
      EXPECT_THROW((void)table.at(count), std::out_of_range);
      for (Cell& cell : table) cell = {9, 9, 9, 9};
      table.Fill(Cell{1, 2, 3, 4});
      for (const Cell& cell : table) ASSERT_EQ(cell, (Cell{1, 2, 3, 4})) << count;
    }
  }
}

}  // namespace
}  // namespace xv
