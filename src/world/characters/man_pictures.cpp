/*
 * Hands out one constant table of archive, entry and picture-cache names; its values are matched
 * to the struct's fields purely by position, so a new field needs its value at the same place
 * here.
 */
#include "world/characters/man_pictures.h"

namespace xv {

const ManPictureNames& ManPictureEntries() {
  // Built at compile time and shared by all callers, so the returned reference stays valid
  // throughout the run.
  static constexpr ManPictureNames kNames{
      "fgt001",
      {"anm001", "anm014", "anm008", "anm012", "anm021", "anm022"},
      "seaf68",
      "org1st",
      "pic\\king.mrg", "king", "kings",
      "pic\\Tenth.mrg",
      "pic\\EP15.mrg", "God_bmp",
      "pic\\FlashPic01.mrg", "pic\\FlashPic02.mrg",
      610,
      "pic\\KongFu.mrg", "pic\\KongFu3.mrg",
      {"187", "195", "185", "169", "176", "184", "207"},
      520,
      "pic\\GenFlash01.mrg", "Flash0",
      "pic\\ItemNpc1.mrg", "year920",
      {{{2, "anm001"}, {3, "anm014"}, {4, "anm008"}, {5, "anm012"}, {6, "anm021"}, {11, "anm022"}, {13, "seaf68"}, {15, "stat15"}}},
      "pic\\ItemNpc1.mrg", "mLheart2", "mLheart1",
      "pic\\ManTitle.mrg",
      {"title4", "title5", "title6", "title7", "title8", "title9", "title10"},
      "pic\\ManTitle.mrg", "leader",
      {1, 2, 3},
      {4, 5, 6},
  };
  return kNames;
}

}  // namespace xv
