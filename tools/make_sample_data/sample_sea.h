// The sea of the sample data: the ship control window's pictures (background, command buttons)
// added to the menu archive, and a sea mask for the sample tile map whose cells from column 27
// eastward are the shore (closed to ships, where a ship may land); the rest of the map is open
// water for the sailing scene.
#pragma once

#include <filesystem>
#include <vector>

#include "make_sample_data/picture.h"
#include "support/resources/mrg_writer.h"

namespace xv::sample {

inline constexpr int kSampleShoreColumn = 27;  // 48-pixel cells

void AddSeaWindowPictures(std::vector<test::MrgEntrySpec>& menuEntries);
void WriteSampleSea(const std::filesystem::path& root);

}  // namespace xv::sample
