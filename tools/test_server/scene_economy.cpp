/*
 * Builds two self-contained timed scenes, one step for the mall and two for the inlay windows 100
 * ms apart, by wrapping fixture bodies in a message code, a delay and a report label.
 */
#include "test_server/scene_economy.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/economy_bodies.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::economy_scenes {
namespace {

constexpr std::uint8_t kNotice = 93, kEvents = 169;

}  // namespace

ServerScene MallScene() {
  // The braces nest as bracket, series, goods: one bracket holds one series, which holds two pairs
  // of item and price, 30 and 50.
  const std::vector<TOrb_Bracket> catalogue{
      {fixture::Gbk("杂货"), {{fixture::Gbk("茶玉"), {{sample::kSampleStallGoods, kTeaPrice}, {sample::kSampleStallPriceItem, kJadePrice}}}}}};
  return {std::string(kMallName),
          {{kCatalogueMs, kNotice, fixture::BodyWriter().U8(9).U8(2).Raw(fixture::MallCatalogueBody(catalogue)).Body(),
            "mall: the catalogue (93/9/2)"}}};
}

ServerScene InlayScene() {
  return {std::string(kInlayName),
          {{kCatalogueMs, kEvents, fixture::InlayRecordsBody({{700, 2, 0b01}, {701, 3, 0}}), "inlay: the inlay records (169/209)"},
           {kCatalogueMs + 100, kEvents, fixture::StrengthenResultBody(1, 3), "inlay: a strengthening result (169/210)"}}};
}

}  // namespace xv::test_server::economy_scenes
