/*
 * Packs the exchange list word by word and leaves the mall catalogue to the fixture writer.
 */
#include "support/core/role_sync_body_writer.h"

#include "core/qe_util.h"
#include "fixture_writers/economy_bodies.h"

namespace xv::test {

std::string PointExchangeBody(const std::vector<PointExchangeEntry>& entries) {
  // The count is a 16-bit word, so it can state at most 65535 entries.
  std::string body = PackWord(static_cast<std::uint16_t>(entries.size()));
  for (const PointExchangeEntry& e : entries) body += PackWord(e.itemId) + PackWord(e.price);
  return body;
}

std::string MallCatalogueBody(const std::vector<TOrb_Bracket>& brackets) { return fixture::MallCatalogueBody(brackets); }

}  // namespace xv::test
