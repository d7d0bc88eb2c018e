/*
 * Writes each list as entries back to back with no count in front, so the body's length alone
 * tells where it ends.
 */
#include "fixture_writers/server_lists.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes BountyListBody(const std::vector<BountyEntry>& entries) {
  BodyWriter w;
  for (const BountyEntry& e : entries) w.Text8(e.name).I32(e.amount);
  return w.Body();
}

Bytes NameListBody(const std::vector<std::string_view>& names) {
  BodyWriter w;
  for (std::string_view name : names) w.Text8(name);
  return w.Body();
}

}  // namespace xv::fixture
