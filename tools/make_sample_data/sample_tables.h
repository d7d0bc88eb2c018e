// The data files of the sample data: small tables written by the tests' fixture writers (items,
// NPCs, effects, daily gifts, map travel, forbidden words), the files the checksum report sums,
// and the two expansion archives of the start-up check as sparse files.
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

// The sizes the start-up check requires of "role\npc31.mrg" and "role\npc32.mrg".
inline constexpr std::uintmax_t kNpc31Bytes = 36000000;
inline constexpr std::uintmax_t kNpc32Bytes = 30000000;
// The one recipe of "dat\Exchange.dat" (free, of the first category, giving item 10002).
inline constexpr std::uint16_t kSampleExchangeRecipe = 1;

struct TableCounts {
  int items = 0;
  int npcs = 0;
  int effects = 0;
  int dailyGifts = 0;
  int words = 0;
};

// Tables and data files under the resource root; the program folder gets the recipe file that
// the crafting windows read from there.
TableCounts WriteTables(const std::filesystem::path& resourceRoot,
                        const std::filesystem::path& programFolder);
// Empty archives made as long as the check wants them without taking the room on disk.
void WriteExpansionArchives(const std::filesystem::path& resourceRoot);

// Creates the folders and writes the bytes; raises std::runtime_error on failure.
void WriteDataFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace xv::sample
