// The study and world-map samples: the nine world-map canvas pieces, the city marker, the found
// marker and the page buttons; the study window with its list buttons, thumb and teacher
// picture; and our world-map place file "dat\WorldMap.txt" (the built-in rows and sample labels
// of our own that fill the canvas's pages).
#pragma once

#include <filesystem>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// The woodcutter teaches the two sample arts up to this level; the study scene grants his talk
// the study effect (kind 15), the map's effect after the post's.
inline constexpr std::uint16_t kSampleTaughtLevel = 100;
inline constexpr std::int32_t kSampleStudyEffect = 19;
// A manual of the second family (gate: the first practice row) teaching the sample fist art.
inline constexpr std::uint16_t kSampleManualItem = 56001;
inline constexpr std::uint16_t kSampleManualArt = 1027;

void AddSampleStudyEffect(test::EventPackBuilder& pack);
// A sect manual of sect 10, which the sample character (of no sect) may not read.
inline constexpr std::uint16_t kSampleSectManualItem = 58184;
// Appended to the first item file: the manual and the sect manual.
void AddSampleStudyItems(std::vector<ItemData>& items);
// The binding item, whose use lists the secret manuals a binding may make, and the first of
// them (named, so that its row reads); appended last to the first item file.
inline constexpr std::uint16_t kSampleBindingItem = 48024;
inline constexpr std::uint16_t kSampleFirstBoundManual = 57001;
void AddSampleBindingItems(std::vector<ItemData>& items);

std::vector<NamedPicture> StudyAndWorldMapPictures(FontFace& font);
void WriteWorldMapPlaces(const std::filesystem::path& resourceRoot);

}  // namespace xv::sample
