// The carts of the sample data: the ticket office at station 1 and the timetable board at
// station 10 (kind 27 effects, services 5 and 6), granted to the woodcutter's talk in the cart
// scene, and the ticket office's pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

// Their indices in the map's effect table, after the study's.
inline constexpr std::int32_t kSampleCartTicketEffect = 21;
inline constexpr std::int32_t kSampleCartScheduleEffect = 22;
inline constexpr std::int32_t kSampleTicketStation = 1, kSampleScheduleStation = 10;

// Route 1's stop at station 1 stands beside the own character's start on the sample map; the
// cart leaves along piece (1, 2) to the south-west.
inline constexpr std::int32_t kSampleCartStandX = 1300, kSampleCartStandY = 820;

void AddSampleCartEffects(test::EventPackBuilder& pack);
// "dat\CartSta.dat", "dat\CartRoot.dat" and "dat\CartPath.dat" of the sample network.
void WriteCartFiles(const std::filesystem::path& root);
std::vector<NamedPicture> CartWindowPictures(FontFace& font);

}  // namespace xv::sample
