// Where the character table's shared pictures come from: archives, entries and picture-cache
// names, in one table. The entries of the status icons, the flight and its shadow are ours.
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
  std::string_view flightArchive, flight, shadow;
};

const ManPictureNames& ManPictureEntries();

}  // namespace xv
