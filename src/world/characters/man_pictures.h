// Where the character table's shared pictures come from: archives, entries and picture-cache
// names, in one table. The entries of the status icons, the title
// pictures and the union leader's picture are ours, as is which of the ranked players' pictures
// each place shows on maps and on scenes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace xv {

struct ManPictureNames {
  std::string_view fightIcon;
  std::array<std::string_view, 6> anim;
  std::string_view seaMark;
  std::string_view orgFirst;
  std::string_view kingArchive, king, kings;
  std::string_view tenthArchive;
  std::string_view godArchive, godPrefix;
  std::string_view flashArchive1, flashArchive2;
  int firstFlashEntry;
  std::string_view kongFuArchive, kongFu3Archive;
  std::array<std::string_view, 7> kongFu3Flashes;
  std::uint16_t leapCellColour;
  std::string_view genFlashArchive, genFlashPrefix;
  std::string_view itemNpcArchive, yearPrefix;
  // Status kind → picture-cache name of its icon strip.
  std::array<std::pair<std::size_t, std::string_view>, 8> statusIcons;
  std::string_view heartArchive, heartAbove, heartBelow;
  // Title values 4..10.
  std::string_view titleArchive;
  std::array<std::string_view, 7> titles;
  std::string_view leaderArchive, leader;
  // The ranked places 1..3 → the number (1..6) of their picture on tile maps and on scenes.
  std::array<std::uint8_t, 3> rankedOnMaps, rankedOnScenes;
};

const ManPictureNames& ManPictureEntries();

class Tqe_Mem8bit;
// One entry of an archive under the resource root into the picture, colour-keyed with key
// colour 0; false (the picture left empty) when the archive or the entry is missing.
bool LoadManArchivePicture(std::string_view archive, std::string_view entry, Tqe_Mem8bit& picture);

}  // namespace xv
