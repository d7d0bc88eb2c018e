/*
 * Checks the small conversions between numbers and byte strings, the table from status numbers to
 * mask bits, and the rule that bars picking things up. The first two are pure functions. The last
 * reads the current battle and the held items, so its test sets up the global battle state and
 * takes it away again.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_codecs.h"
#include "battle/gu.h"
#include "core/errors.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

TEST(BattleCodecs, NumbersRoundTripLittleEndian) {
  EXPECT_EQ(I32ToStr(-1), std::string(4, '\xFF'));
  EXPECT_EQ(StrToI32(I32ToStr(-1)), -1);
  EXPECT_EQ(StrToI32(I32ToStr(0x12345678)), 0x12345678);
  // 258 is 0x0102, so the low byte 02 comes first.
  EXPECT_EQ(U16ToStr(258), std::string("\x02\x01", 2));
  EXPECT_EQ(StrToU16(U16ToStr(0xBEEF)), 0xBEEF);
  EXPECT_EQ(BoolToByteStr(true), std::string(1, '\x01'));
  EXPECT_EQ(BoolToByteStr(false), std::string(1, '\x00'));
  // Short strings give 0; longer ones are read from their start.
  EXPECT_EQ(StrToU16(std::string(1, '\x05')), 0);
  EXPECT_EQ(StrToI32(std::string("\x01\x02\x03", 3)), 0);
  EXPECT_EQ(StrToU16(std::string("\x01\x02\x03", 3)), 0x0201);
  // Only a first byte of 1 counts as true; 2 does not, and later bytes are ignored.
  EXPECT_FALSE(ByteStrToBool(std::string(1, '\x02')));
  EXPECT_TRUE(ByteStrToBool(std::string("\x01\x00", 2)));
  EXPECT_THROW(ByteStrToBool(""), RangeError);
}

TEST(BattleCodecs, StatusBitsFollowTheirTable) {
  struct Case {
    unsigned status;
    std::uint32_t bit;
  };
  const Case withBits[] = {{5, 1},    {21, 1},    {9, 2},     {22, 2},    {7, 4},   {23, 4},  {4, 8},
                           {24, 8},   {1, 16},    {25, 16},   {8, 32},    {26, 32}, {27, 64}, {2, 128},
                           {6, 256},  {3, 512},   {10, 1024}, {11, 2048}, {12, 4096}, {13, 8192},
                           {16, 16384}, {14, 32768}};
  for (const Case& c : withBits) {
    EXPECT_TRUE(StatusBitOfType(c.status, c.bit)) << c.status;
    // The complement holds every bit except the right one, so a status that answers to a second
    // bit fails here.
    EXPECT_FALSE(StatusBitOfType(c.status, ~c.bit)) << c.status;
  }
  for (unsigned none : {0u, 15u, 17u, 18u, 19u, 20u, 28u, 1000u})
    EXPECT_FALSE(StatusBitOfType(none, 0xFFFFFFFFu)) << none;
}

TEST(BattleCodecs, PickUpIsBarredOnlyOnTheMarkedGroundWithTheItem) {
  ResetBattleCtrl();
  test::RecordingBattlePorts ports;
  EXPECT_FALSE(CanPickUpHere()) << "no battle";
  SetBattleState(test::BattleStateBuilder({"..."}).Kind(14, 1739700).Build());
  EXPECT_TRUE(CanPickUpHere());
  ports.heldItems[58994] = 1;
  EXPECT_FALSE(CanPickUpHere());
  // The item is still held: changing the ground alone lifts the bar.
  BattleState()->BattleArg = 1739701;
  EXPECT_TRUE(CanPickUpHere());
  TakeBattleState();
  ResetBattleCtrl();
}

}  // namespace
}  // namespace xv
