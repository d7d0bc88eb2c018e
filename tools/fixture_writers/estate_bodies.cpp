/*
 * Logistics lists, results, states and durations become bodies that open with their sub-code.
 * Functions serving several sub-codes take it as a parameter and do not check it, while the others
 * write their own. Two of the goods bodies share WriteGoods, so a change to its record layout
 * reaches both.
 */
#include "fixture_writers/estate_bodies.h"

#include <cstring>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// The 16-bit count comes first, then 6 bytes per record; an empty list still writes the count 0.
void WriteGoods(BodyWriter& w, const std::vector<LogisticsGoods>& goods) {
  w.U16(static_cast<std::uint16_t>(goods.size()));
  for (const LogisticsGoods& g : goods) w.U32(g.itemId).U16(g.count);
}

}  // namespace

Bytes LogisticsGoodsBody(std::uint8_t subCode, const std::vector<LogisticsGoods>& goods) {
  BodyWriter w;
  w.U8(subCode);
  WriteGoods(w, goods);
  return w.Body();
}

Bytes GrantorGoodsBody(std::uint32_t grantorId, std::string_view utf8Name, const std::vector<LogisticsGoods>& goods) {
  BodyWriter w;
  w.U8(51).U32(grantorId).Text8(utf8Name);
  WriteGoods(w, goods);
  return w.Body();
}

Bytes EstateResultBody(std::uint8_t subCode, std::uint8_t result) { return BodyWriter().U8(subCode).U8(result).Body(); }

// Names are converted to GBK before they are fitted, so the 16 bytes of room apply to the GBK
// form, not to the UTF-8 length.
Bytes LogisticsGrantorsBody(const std::vector<std::string_view>& utf8Names) {
  BodyWriter w;
  w.U8(50).U16(static_cast<std::uint16_t>(utf8Names.size()));
  for (std::string_view name : utf8Names) w.FixedName(Gbk(name), 16);
  return w.Body();
}

// Unlike the grantors' list, this one has no count and its entries vary in length.
Bytes LogisticsGranteesBody(const std::vector<std::string_view>& utf8Names) {
  BodyWriter w;
  w.U8(53);
  for (std::string_view name : utf8Names) w.Text8(name);
  return w.Body();
}

Bytes EstateStateBody(std::uint8_t subCode, std::uint8_t number, std::uint8_t on) {
  return BodyWriter().U8(subCode).U8(number).U8(on).Body();
}

Bytes EstateWordBody(std::uint8_t subCode, std::uint16_t value) { return BodyWriter().U8(subCode).U16(value).Body(); }

Bytes DoublePillExpiryBody(double days) {
  std::uint64_t bits = 0;
  // Copies the double's bit pattern into the integer; a cast would convert the value instead and
  // turn 1.5 days into 1.
  std::memcpy(&bits, &days, sizeof bits);
  return BodyWriter().U8(98).U64(bits).Body();
}

Bytes TokenEffectLeftBody(std::uint8_t token, std::uint16_t minutes) {
  return BodyWriter().U8(99).U8(token).U16(minutes).Body();
}

}  // namespace xv::fixture
