// The carts of the sample data: the ticket office at station 1 and the timetable board at
// station 10 (kind 27 effects, services 5 and 6), granted to the woodcutter's talk in the cart
// scene, and the ticket office's pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
class EventPackBuilder;
struct MrgEntrySpec;
}

namespace xv::sample {

// Their indices in the map's effect table, after the study's.
inline constexpr std::int32_t kSampleCartTicketEffect = 21;
inline constexpr std::int32_t kSampleCartScheduleEffect = 22;
inline constexpr std::int32_t kSampleTicketStation = 1, kSampleScheduleStation = 10;

// Route 1's stop at station 1 stands beside the own character's start on the sample map; the
// cart leaves along piece (1, 2) to the south-west, to station 10 at its end.
inline constexpr std::int32_t kSampleCartStandX = 1300, kSampleCartStandY = 820;
inline constexpr std::int32_t kSampleCartStepX = 50, kSampleCartStepY = 36, kSampleCartPoints = 12;

// The ferry of route 6: it stands at port 14 below the own character's start and crosses along
// piece (1, 2) to port 15, where its passengers land.
inline constexpr std::int32_t kSamplePort14X = 1000, kSamplePort14Y = 1010;
inline constexpr std::int32_t kSampleFerryStepX = 50, kSampleFerryStepY = 8, kSampleFerryPoints = 7;
inline constexpr std::int32_t kSamplePort15X = kSamplePort14X + kSampleFerryStepX * (kSampleFerryPoints - 1);
inline constexpr std::int32_t kSamplePort15Y = kSamplePort14Y + kSampleFerryStepY * (kSampleFerryPoints - 1);
// The tickets the cart and ferry scenes give the sample character: line 1 from its first to
// its fifth position, line 6 from port 14 to port 15, single travellers (the value word: the
// first position in bits 3..7, the people code in 8..10, the last position in 11..15).
inline constexpr std::uint16_t kSampleCartTicket = 38001, kSampleFerryTicket = 38006;
inline constexpr std::uint16_t kSampleCartTicketValue = (1 << 3) | (1 << 8) | (5 << 11);
inline constexpr std::uint16_t kSampleFerryTicketValue = (1 << 3) | (1 << 8) | (2 << 11);

void AddSampleCartEffects(test::EventPackBuilder& pack);
// The two tickets, carried in the first item list.
void AddSampleCartItems(std::vector<ItemData>& items);
// "dat\CartSta.dat", "dat\CartRoot.dat" and "dat\CartPath.dat" of the sample network.
void WriteCartFiles(const std::filesystem::path& root);
std::vector<NamedPicture> CartWindowPictures(FontFace& font);
// The vehicles' interiors, picture scenes 0007 (the carts of routes 1 and 2), 0061 (those of routes 3
// and 4) and 0109 (the ferries): their records for "dat\WSG.dat" and their grounds for
// "pic\SceneBG.mrg".
std::vector<test::MrgEntrySpec> CartInteriorScenes();
std::vector<test::MrgEntrySpec> CartInteriorGrounds();
// The riding buttons' pictures ("ctg006", "ctg007").
std::vector<NamedPicture> CartRidingButtonPictures(FontFace& font);

}  // namespace xv::sample
