/*
 * Builds bodies that open with a sub-code, fixed by the function where the layout belongs to one
 * message and passed in where several share it. No list carries a count, so its records run to the
 * end of the body.
 */
#include "fixture_writers/service_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Appends 7 bytes per item after whatever head the caller has written: with the money in front,
// two items make 1 + 4 + 14 = 19 bytes.
void PutStrongboxItems(BodyWriter& w, const std::vector<StrongboxItem>& items) {
  for (const StrongboxItem& i : items) w.U16(i.id).U16(i.value).U8(i.sub).U16(i.count);
}

}  // namespace

Bytes CharacterStatesBody(const std::vector<CharacterState>& records) {
  BodyWriter w;
  w.U8(29);
  for (const CharacterState& r : records) w.U32(r.id).U8(r.kind).U8(r.value);
  return w.Body();
}

Bytes StoredItemsBody(std::uint32_t money, const std::vector<StrongboxItem>& items) {
  BodyWriter w;
  w.U8(35).U32(money);
  PutStrongboxItems(w, items);
  return w.Body();
}

Bytes StrongboxItemsBody(std::uint8_t subCode, const std::vector<StrongboxItem>& items) {
  BodyWriter w;
  w.U8(subCode);
  PutStrongboxItems(w, items);
  return w.Body();
}

Bytes StoreOfferBody(std::uint16_t id, std::uint32_t fee) { return BodyWriter().U8(37).U16(id).U32(fee).Body(); }

Bytes ServiceSubCodeBody(std::uint8_t subCode) { return BodyWriter().U8(subCode).Body(); }

Bytes StrongboxRentBody(std::uint32_t rent) { return BodyWriter().U8(39).U32(rent).Body(); }

Bytes OwnSellPositionsBody(const std::vector<SellPosition>& records) {
  BodyWriter w;
  w.U8(32);
  for (const SellPosition& r : records) w.U8(r.channel).U16(r.id).U8(r.position);
  return w.Body();
}

}  // namespace xv::fixture
