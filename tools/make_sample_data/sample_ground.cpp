/*
 * Supplies the remains' item record and the names of the ground pictures. Records must be in the
 * list before the naming pass runs over it, since that pass only changes records already there.
 */
#include "make_sample_data/sample_ground.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/gbk_text.h"
#include "make_sample_data/sample_stalls.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

using namespace xv::literals;

void AddSampleGroundItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kCarried = 20;
  ItemData remains = test::PlainItem(kSampleRemainsItem, "遗物"_gbk);
  remains.kind = kCarried;
  items.push_back(remains);
}

std::string SampleGroundPictureName(std::uint16_t itemId) {
  constexpr std::array kOnTheGround = {kSampleRemainsItem, kSampleGroundBook, kSampleGroundCloth, kSampleGroundSword,
                                      kSampleStallGoods};
  if (std::find(kOnTheGround.begin(), kOnTheGround.end(), itemId) == kOnTheGround.end()) return {};
  // Room for "g", four hex digits and the terminator: a 16-bit id never needs more, so 20001 gives
  // "g4e21".
  char name[8];
  std::snprintf(name, sizeof name, "g%04x", static_cast<unsigned>(itemId));
  return name;
}

void GiveSampleGroundPictures(std::vector<ItemData>& items) {
  for (ItemData& item : items)
    if (const std::string name = SampleGroundPictureName(item.id); !name.empty()) item.mapPicture.Assign(name);
}

}  // namespace xv::sample
