/*
 * Builds the bodies behind the choice lists, plus the text of the server list file. The message
 * bodies start with a sub-code, but ItemRecordData returns bare records, meant to be handed to
 * ChoiceListBody as its data.
 */
#include "fixture_writers/choice_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ChoiceListBody(std::uint8_t kind, std::string_view data) {
  return BodyWriter().U8(kChoiceListSubCode).U8(kind).Raw(Bytes(data)).Body();
}

Bytes TreasureCountsBody(std::uint8_t subCode, const std::vector<std::pair<std::uint8_t, std::uint8_t>>& rows) {
  BodyWriter w;
  w.U8(subCode);
  // The row count is not checked; the caller matches it to the sub-code, so five pairs give 11
  // bytes.
  for (const auto& [used, total] : rows) w.U8(used).U8(total);
  return w.Body();
}

Bytes ExpelListBody(const std::vector<std::pair<std::uint8_t, std::string_view>>& members) {
  constexpr std::uint8_t kExpelListSubCode = 16;
  BodyWriter w;
  w.U8(kExpelListSubCode);
  for (const auto& [level, name] : members) {
    // Converted first because the length byte counts GBK bytes: two Chinese characters are 6 bytes
    // in UTF-8 but 4 in GBK.
    const Bytes gbk = Gbk(name);
    w.U8(level).U8(static_cast<std::uint8_t>(gbk.size())).Raw(gbk);
  }
  return w.Body();
}

Bytes ItemRecordData(const std::vector<ItemUseRecord>& records) {
  BodyWriter w;
  for (const ItemUseRecord& r : records) w.U16(r.item).U8(r.used).U8(r.allowed);
  return w.Body();
}

Bytes ServerIniText(const std::vector<ServerIniEntry>& servers) {
  Bytes text;
  for (const ServerIniEntry& s : servers) text += Gbk(s.name) + "*" + Bytes(s.key) + "*\r\n";
  return text;
}

}  // namespace xv::fixture
