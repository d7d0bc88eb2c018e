/*
 * Exercises the cursor-based reader and the appending writer of message bodies, first as separate
 * objects and finally as the shared pair. Bodies are written as hex text and numbers are stored
 * low byte first. The reader's position counts from 1, and the tests check it after reads because
 * a failed read must leave later fields aligned. The last test hands the shared writer's body to
 * the shared reader.
 */
#include "core/net_common.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/errors.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

TEST(NetReader, EmptyBodyReadsNothing) {
  TNetCommon_Read r;
  r.SetBuffer("");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadByte(), 0);
  EXPECT_EQ(r.ReadWord(), 0);
  EXPECT_EQ(r.ReadDWord(), 0u);
  EXPECT_EQ(r.ReadInt64(), 0);
  EXPECT_EQ(r.ReadString16(), "");
  EXPECT_EQ(r.ReadRest(), "");
  // Failed reads do not advance, so the position is still that of the first byte.
  EXPECT_EQ(r.Position(), 1);
}

TEST(NetReader, FieldsInOrder) {
  TNetCommon_Read r;
  r.SetBuffer(FromHex("05 00 00 00"));
  EXPECT_EQ(r.ReadDWord(), 5u);
  EXPECT_EQ(r.Position(), 5);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadByte(), 0);

  r.SetBuffer(FromHex("FE FF FF FF  FF FF FF FF  01 02 03 04 05 06 07 08"));
  EXPECT_EQ(r.ReadInteger(), -2);
  EXPECT_EQ(r.ReadDWord(), 0xFFFFFFFFu);  // the full unsigned range, no error
  EXPECT_EQ(r.ReadInt64(), 0x0807060504030201LL);
}

TEST(NetReader, Strings) {
  TNetCommon_Read r;
  r.SetBuffer(FromHex("00 00"));
  EXPECT_EQ(r.ReadString16(), "");
  EXPECT_EQ(r.Position(), 3);

  r.SetBuffer(FromHex("03 00 61 62 63"));
  EXPECT_EQ(r.ReadString16(), "abc");
  EXPECT_EQ(r.Position(), 6);

  // Starting at 3 skips "ab"; taking the three bytes left moves the position to 6, one past the
  // end.
  r.SetBuffer(FromHex("61 62 63 64 65"), 3);
  EXPECT_EQ(r.ReadRest(), "cde");
  EXPECT_EQ(r.Position(), 6);
  EXPECT_EQ(r.ReadRest(), "");
}

// A field that starts inside the body but runs past its end is refused whole: the reader
// gives 0 (or the empty string) and does not move, so later fields are not misread.
TEST(NetReader, ShortFieldsAreRefusedWhole) {
  // Each start leaves fewer bytes than the width: in the first case only the byte 01 remains at
  // position 3 for a two-byte field.
  struct Case {
    const char* body;
    int start;
    int width;  // 2, 4 or 8
  } cases[] = {
      {"AA BB 01", 3, 2}, {"AA 01 02 03", 2, 4}, {"01 02", 1, 4}, {"01 02 03 04 05 06 07", 1, 8},
  };
  for (const auto& c : cases) {
    TNetCommon_Read r;
    r.SetBuffer(FromHex(c.body), c.start);
    std::uint64_t v = c.width == 2 ? r.ReadWord() : c.width == 4 ? r.ReadDWord() : r.ReadInt64();
    EXPECT_EQ(v, 0u) << c.body;
    EXPECT_EQ(r.Position(), c.start) << c.body;
  }

  // Announced length longer than what remains: empty, the two length bytes stay consumed.
  TNetCommon_Read r;
  r.SetBuffer(FromHex("05 00 61 62 63"));
  EXPECT_EQ(r.ReadString16(), "");
  EXPECT_EQ(r.Position(), 3);
  EXPECT_EQ(r.ReadByte(), 0x61);
}

TEST(NetReader, FixedString) {
  TNetCommon_Read r;
  char field[6];
  std::memset(field, 'x', sizeof field);
  r.SetBuffer(FromHex("00 00"));
  // A zero length returns false and leaves the caller's field untouched, so old contents survive.
  EXPECT_FALSE(r.ReadFixedString(field, 4));
  EXPECT_EQ(field[0], 'x');

  r.SetBuffer(FromHex("02 00 41 42"));
  EXPECT_TRUE(r.ReadFixedString(field, 4));
  // The two characters are padded with zeros to the width of 4, and the fifth byte keeps its 'x':
  // nothing is written past the width.
  EXPECT_EQ(std::string(field, 5), std::string("AB\0\0x", 5));
}

TEST(NetWriter, BuildsBodies) {
  TNetCommon_Write w;
  w.Clear();
  w.WriteByte(193);
  w.WriteChar(6);
  w.WriteByte(1);
  EXPECT_EQ(w.GetBuffer(), FromHex("C1 06 01"));
  EXPECT_EQ(w.GetBuffer(), FromHex("C1 06 01"));  // reading does not empty it

  w.Clear();
  // False does not mean nothing was written: the zero length still goes out as the leading 00 00
  // of the expected body.
  EXPECT_FALSE(w.WriteString16(""));
  EXPECT_TRUE(w.WriteWord(0x1234));
  EXPECT_TRUE(w.WriteInteger(-2));
  EXPECT_TRUE(w.WriteDWord(0x7FFFFFFF));
  EXPECT_TRUE(w.WriteString16("ab"));
  EXPECT_EQ(w.GetBuffer(), FromHex("00 00 34 12 FE FF FF FF FF FF FF 7F 02 00 61 62"));
}

TEST(NetWriter, RangeErrorsLeaveTheBodyAsItWas) {
  TNetCommon_Write w;
  w.WriteByte(1);
  // The writer stops at 0x7FFFFFFF although the reader accepts the full unsigned range.
  EXPECT_THROW(w.WriteDWord(0x80000000u), RangeError);
  // The length prefix has two bytes, so 65535 is the longest string. The refusal must come before
  // the prefix is appended, or the body would end in a stray length.
  EXPECT_THROW(w.WriteString16(std::string(65536, 'a')), RangeError);
  EXPECT_EQ(w.GetBuffer(), FromHex("01"));
  EXPECT_TRUE(w.WriteString16(std::string(65535, 'a')));
  EXPECT_EQ(w.GetBuffer().size(), 1u + 2u + 65535u);
}

TEST(NetCommonGlobals, CreatedOnce) {
  CreateNetCommon();
  ASSERT_NE(NetReader, nullptr);
  ASSERT_NE(NetWriter, nullptr);
  NetWriter->WriteByte(7);
  NetReader->SetBuffer(NetWriter->GetBuffer());
  EXPECT_EQ(NetReader->ReadByte(), 7);
}

}  // namespace
}  // namespace xv
