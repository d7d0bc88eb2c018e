// The destination window's ticket choice and boarding request.
#include "features/travel/ods_cart_goal.h"

#include <gtest/gtest.h>

#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

// Packs a ticket as the cases need it: from in bits 3 to 7, people in bits 8 to 10, to from bit 11
// up. Value(3, 6, 1) is 24 + 256 + 12288 = 12568.
std::uint16_t Value(int from, int to, int people) {
  return static_cast<std::uint16_t>(from << 3 | people << 8 | to << 11);
}
RoleItemEntry Entry(std::uint16_t id, std::uint16_t value, std::uint8_t sub = 0) { return {id, value, sub, 1, 0, 0}; }

TEST(CartGoal, TheCheapestFittingTicketOrAPass) {
  struct Case {
    const char* name;
    std::vector<RoleItemEntry> items;
    int groupSize;
    bool inGroup;
    std::optional<std::uint16_t> item;
    std::uint16_t value;
    // A ticket is expected to leave this 0; a pass carries the stop asked for, 5.
    std::uint8_t destination;
  };
  const Case cases[] = {
      {"two tickets: 3..6 costs 6000 against 18000", {Entry(38001, Value(1, 10, 1)), Entry(38001, Value(3, 6, 1))}, 1, false,
       38001, Value(3, 6, 1), 0},
      {"a group ticket alone is not used", {Entry(38001, Value(1, 10, 7))}, 1, false, std::nullopt, 0, 0},
      {"a group ticket alone with a pass", {Entry(38001, Value(1, 10, 7)), Entry(38102, 9)}, 1, false, 38102, 9, 5},
      {"a group of three: the group ticket", {Entry(38001, Value(1, 10, 1)), Entry(38001, Value(1, 10, 7))}, 3, true,
       38001, Value(1, 10, 7), 0},
      {"a group of three: a single ticket does not do", {Entry(38001, Value(1, 10, 1))}, 3, true, std::nullopt, 0, 0},
      {"passes 38101 and 38103: 38103", {Entry(38103, 1), Entry(38101, 2)}, 1, false, 38103, 1, 5},
      {"another line's ticket", {Entry(38002, Value(1, 10, 1))}, 1, false, std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CartTicketChoice> t = FindCartTicket(c.items, 1, 3, 5, c.groupSize, c.inGroup);
    // Stops the test on a mismatch, so *c.item below is never read empty.
    ASSERT_EQ(t.has_value(), c.item.has_value());
    if (!t) continue;
    EXPECT_EQ(t->itemId, *c.item);
    EXPECT_EQ(t->value, c.value);
    EXPECT_EQ(t->destination, c.destination);
  }
  EXPECT_EQ(TicketCost(3, 6, 1), 6000);
  // With 0 people the cost is 1000000, far above the 18000 of a real 1..10 ticket.
  EXPECT_EQ(TicketCost(1, 10, 0), 1000000);
}

TEST(CartGoal, BoardingBodies) {
  const CartTicketChoice ticket{38001, 0x1234, 5, 0};
  // The cart id goes out as its low 16 bits, low byte first: 0x10203 becomes 03 02.
  EXPECT_EQ(BoardingBody(0x10203, 1, ticket, 77, {}), Bytes("\x01\x03\x02\x01\x71\x94\x34\x12\x05", 9));
  const CartTicketChoice pass{38103, 1, 0, 4};
  // The pass body adds destination 4, own id 77 and member 9; the explicit length 18 keeps the
  // zero bytes.
  EXPECT_EQ(BoardingBody(101, 1, pass, 77, {9}),
            Bytes("\x03\x65\x00\x01\xd7\x94\x01\x00\x00\x04\x4d\x00\x00\x00\x09\x00\x00\x00", 18));
}

}  // namespace
}  // namespace xv::test
