// The shipyard of the sample data: the ship item table "dat\ShipItem.dat" with a few parts of
// each fitting kind, and the dock archive "pic\OdsBoat.mrg" (the hull background, the open-slot
// and store frames, the name plate, the build dialog's backdrop, part strips and builder
// figures) as palette pictures, and the dock bar's pictures added to the menu archive.
#pragma once

#include <filesystem>
#include <vector>

#include "support/resources/mrg_writer.h"

namespace xv::sample {

void AddDockBarPictures(std::vector<test::MrgEntrySpec>& menuEntries);
void WriteSampleDock(const std::filesystem::path& root);

}  // namespace xv::sample
