#include "core/body_cursor.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace xv {
namespace {

// A word or dword the body ends inside: refused whole by default; read from the bytes present,
// the missing high bytes 0, by the families that ask for it. A field with no byte left raises in
// both modes, and whole-field copies stay whole.
TEST(BodyCursor, ACutNumberRaisesOrKeepsItsLowBytesByMode) {
  struct Case {
    std::string_view body;
    bool dword;
    std::uint32_t value;
  };
  const Case cases[] = {{"\x34", false, 0x34}, {"\x34\x12\x56", true, 0x561234}, {"\x01", true, 1},
                        {"\x34\x12", false, 0x1234}, {"\x01\x02\x03\x04", true, 0x04030201}};
  for (const Case& c : cases) {
    BodyCursor low(c.body, CutField::LowBytes);
    EXPECT_EQ(c.dword ? low.DWord() : low.Word(), c.value);
    EXPECT_EQ(low.Remaining(), 0u);
    EXPECT_THROW(low.Word(), RangeError);
    BodyCursor strict(c.body);
    if (c.body.size() < (c.dword ? 4u : 2u)) EXPECT_THROW(c.dword ? strict.DWord() : strict.Word(), RangeError);
    else EXPECT_EQ(c.dword ? strict.DWord() : strict.Word(), c.value);
  }
  BodyCursor low(std::string_view("\x05\x00\x61", 3), CutField::LowBytes);
  EXPECT_THROW(low.String16(), RangeError);  // five bytes asked, one left
  BodyCursor whole("abc", CutField::LowBytes);
  EXPECT_FALSE(whole.Whole(4));
  EXPECT_EQ(whole.Whole(2), "ab");
  EXPECT_THROW(whole.Bytes(2), RangeError);
}

}  // namespace
}  // namespace xv
