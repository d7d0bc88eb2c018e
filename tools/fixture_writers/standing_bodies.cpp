/*
 * Writes contest teams at one fixed size whatever the number of members, and storage records as an
 * uncounted run behind a lead byte.
 */
#include "fixture_writers/standing_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes ChampionTeamRecord(std::string_view utf8Team, std::initializer_list<std::string_view> utf8Members) {
  BodyWriter w;
  w.FixedName(Gbk(utf8Team), 8);
  std::size_t written = 0;
  // Members after the tenth are dropped; the loop below fills up to ten, giving 9 + 10 * 17 = 179
  // bytes.
  for (std::string_view member : utf8Members) {
    if (written == 10) break;
    w.FixedName(Gbk(member), 16);
    ++written;
  }
  for (; written < 10; ++written) w.FixedName({}, 16);
  return w.Body();
}

Bytes StorageRecordsBody(std::uint8_t lead, const std::vector<StorageRecord>& records) {
  BodyWriter w;
  w.U8(lead);
  for (const StorageRecord& r : records) w.U16(r.id).U16(r.value).U8(r.extra).U16(r.count);
  return w.Body();
}

}  // namespace xv::fixture
