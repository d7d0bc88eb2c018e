#include "support/core/role_sync_body_writer.h"

#include "core/qe_util.h"

namespace xv::test {

namespace {
std::string String16(const std::string& s) {
  return PackWord(static_cast<std::uint16_t>(s.size())) + s;
}
}  // namespace

std::string PointExchangeBody(const std::vector<PointExchangeEntry>& entries) {
  std::string body = PackWord(static_cast<std::uint16_t>(entries.size()));
  for (const PointExchangeEntry& e : entries) body += PackWord(e.itemId) + PackWord(e.price);
  return body;
}

std::string MallCatalogueBody(const std::vector<TOrb_Bracket>& brackets) {
  std::string body(1, static_cast<char>(brackets.size()));
  for (const TOrb_Bracket& bracket : brackets) {
    body += String16(bracket.name) + PackWord(static_cast<std::uint16_t>(bracket.series.size()));
    for (const TOrb_Series& series : bracket.series) {
      body += String16(series.name) + PackWord(static_cast<std::uint16_t>(series.entries.size()));
      for (const MallEntry& e : series.entries) body += PackWord(e.itemId) + PackWord(e.price);
    }
  }
  return body;
}

}  // namespace xv::test
