/*
 * Builds effect, day-gift and move-map records from plain arguments, starting each from a
 * value-initialized record so that fields without an argument do not hold leftover values.
 */
#include "support/core/counted_file_writer.h"

#include <cstring>

namespace xv::test {

EffectRecord EffectWithLists(std::int32_t id, std::int32_t group, std::string_view noticeName,
                             std::vector<std::string_view> lists) {
  EffectRecord r{};
  r.id = id;
  r.group = group;
  r.shortName.Assign(noticeName);
  r.noticeName.Assign(noticeName);
  ShortText<255>* texts[] = {&r.list1, &r.list2, &r.list3, &r.list4};
  // Lists beyond the fourth are ignored, and missing ones keep their initial text.
  for (std::size_t i = 0; i < lists.size() && i < 4; ++i) texts[i]->Assign(lists[i]);
  // Pairs counts its lists from 1. The fill gives every pair a recognizable non-zero pattern, so a
  // pair the loader leaves alone differs from one it sets to zero.
  for (int n = 1; n <= kEffectListCount; ++n)
    std::memset(r.Pairs(n), 0x7F, sizeof(EffectPair) * kEffectPairsPerList);
  return r;
}

DayLoginItemRecord DayGifts(std::int32_t day, std::uint16_t item1, std::uint16_t count1,
                            std::uint16_t item2, std::uint16_t count2, std::uint16_t item3,
                            std::uint16_t count3) {
  DayLoginItemRecord r{};
  r.day = day;
  r.gifts[0] = {item1, count1};
  r.gifts[1] = {item2, count2};
  r.gifts[2] = {item3, count3};
  return r;
}

MoveMapRecord MoveMapEntry(std::uint8_t heading, std::string_view name, std::int32_t d1,
                           std::int32_t d2, std::int32_t d3) {
  MoveMapRecord r{};
  r.heading = heading;
  r.name.Assign(name);
  r.destination1 = d1;
  r.destination2 = d2;
  r.destination3 = d3;
  return r;
}

}  // namespace xv::test
