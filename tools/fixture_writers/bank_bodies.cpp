/*
 * Lays out bank and cabinet results field by field through BodyWriter; record lists run to the end
 * of the body without a count.
 */
#include "fixture_writers/bank_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes BankMoneyBody(std::uint8_t kind, std::uint32_t amount, std::uint32_t money, std::string_view name) {
  // The name goes in raw, with no length or terminator: it is whatever follows the first 9 bytes.
  return BodyWriter().U8(kind).U32(amount).U32(money).Body() + Bytes(name);
}

Bytes BankItemBody(std::uint8_t kind, std::uint16_t id, std::uint16_t value, std::uint16_t count, std::uint32_t money,
                   std::uint8_t sub) {
  BodyWriter w;
  w.U8(kind).U16(id).U16(value).U16(count).U32(money);
  // Kind 0 makes 12 bytes; for another kind `sub` is ignored and the body stays at 11.
  if (kind == 0) w.U8(sub);
  return w.Body();
}

Bytes BankListBody(std::int32_t balance, const std::vector<BankBodyRecord>& records) {
  BodyWriter w;
  w.I32(balance);
  for (const BankBodyRecord& r : records) w.U16(r.id).U16(r.value).U8(r.sub).U16(r.count);
  return w.Body();
}

Bytes BankStoreFeeBody(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t fee) {
  return BodyWriter().U16(id).U16(value).U8(sub).I32(fee).Body();
}

Bytes CabinetContentsBody(std::uint8_t refused, const std::vector<BankBodyRecord>& records) {
  BodyWriter w;
  w.U8(10).U8(0).U8(refused);
  // The count keeps only its low byte here, so 300 goes out as 44, while BankListBody writes all
  // 16 bits.
  for (const BankBodyRecord& r : records) w.U16(r.id).U16(r.value).U8(r.sub).U8(static_cast<std::uint8_t>(r.count));
  return w.Body();
}

}  // namespace xv::fixture
