/*
 * Writes wedding records and the messages around them; a record is built first and then handed to
 * the booking list as finished bytes.
 */
#include "fixture_writers/wedding_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::size_t kWeddingNameRoom = 16;
constexpr std::uint8_t kCashGiftThrowSubCode = 4;

}  // namespace

// The name field takes a length byte and 16 bytes, so 4 + 17 + 3 * 5 gives 36.
Bytes WeddingRecord(std::int32_t time, std::string_view gbkName, const std::array<WeddingGiftFields, 3>& gifts) {
  BodyWriter w;
  w.I32(time).FixedName(gbkName, kWeddingNameRoom);
  for (const WeddingGiftFields& g : gifts) w.U16(g.id).U16(g.value).U8(g.sub);
  return w.Body();
}

Bytes BookingListBody(std::uint8_t subCode, std::int32_t baseDate, const std::vector<Booking>& bookings) {
  BodyWriter w;
  w.U8(subCode).I32(baseDate);
  // The record's size is not checked here; it must be 36 bytes for bookings to follow each other
  // every 37.
  for (const Booking& b : bookings) w.U8(b.slot).Raw(b.record);
  return w.Body();
}

Bytes GiftsBody(const std::array<WeddingGiftFields, 3>& gifts) {
  BodyWriter w;
  w.U8(9);
  for (const WeddingGiftFields& g : gifts) w.U16(g.id).U16(g.value).U8(g.sub);
  return w.Body();
}

Bytes InvitationResultsBody(std::uint8_t result, const std::vector<Bytes>& gbkNames) {
  BodyWriter w;
  w.U8(4).U8(result);
  // Names must already be GBK and at most 255 bytes long, as the length is a single byte.
  for (const Bytes& n : gbkNames) w.U8(static_cast<std::uint8_t>(n.size())).Raw(n);
  return w.Body();
}

Bytes CashGiftThrowBody(std::uint8_t mode, const std::vector<CashGiftRecord>& records) {
  BodyWriter w;
  w.U8(kCashGiftThrowSubCode).U8(mode);
  for (const CashGiftRecord& r : records) w.U16(r.itemId).U16(r.x).U16(r.y);
  return w.Body();
}

}  // namespace xv::fixture
