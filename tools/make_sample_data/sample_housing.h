// The sample housing: the village map 21000 (a picture scene in "dat\WSG7.dat" whose parcels lie
// on open ground), the interior scene of the sample account's house floor 23001 (both grounds in
// "pic\SceneBG7.mrg", a ring of light over each way out), and the home and hall editors' part
// files (pictures and components of our own).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_table.h"
#include "make_sample_data/sample_menu.h"

namespace xv::test {
struct MrgEntrySpec;
}

namespace xv::sample {

inline constexpr std::uint16_t kSampleVillageId = 21000;
inline constexpr int kSampleVillageWidth = 3300, kSampleVillageHeight = 2400;
// Where the housing scene puts the sample character in the village: below parcel 3
// (1300..1459 x 260..319).
inline constexpr std::uint16_t kSampleVillageX = 1380, kSampleVillageY = 400;
// The sample account's house stands on parcel 1; its ground floor.
inline constexpr std::uint8_t kSampleHouseParcel = 1;
inline constexpr std::uint16_t kSampleHouseFloor = 23001;
// The floor's cells (columns 17..23, rows 18..25 of a big village house's ground floor) stand on
// the floor grid's diamonds, whose place follows the scene's size: at this size the floor lies in
// the middle of the scene and of the view.
inline constexpr int kSampleInteriorWidth = 1152, kSampleInteriorHeight = 768;
inline constexpr int kSampleFloorLeft = 17, kSampleFloorTop = 18, kSampleFloorRight = 23, kSampleFloorBottom = 25;
// The centre of the interior's floor cell (col, row).
constexpr int SampleInteriorCellX(int col, int row) { return kSampleInteriorWidth / 2 - 48 + 48 * (row - col); }
constexpr int SampleInteriorCellY(int col, int row) { return -kSampleInteriorHeight / 2 + 16 * (row + col) + 16; }
// The centre of cell (20, 21) of the interior, inside its floor rectangle.
inline constexpr std::uint16_t kSampleHouseX = SampleInteriorCellX(20, 21), kSampleHouseY = SampleInteriorCellY(20, 21);
// Parts of the sample part files: home parts 0..77, hall parts 0..162.
inline constexpr int kSampleHomeParts = 78, kSampleHallParts = 163;
// Hall part p is drawn with picture kSampleHallFirstPicture + p, clear of the guardians'
// figure pictures 1001..1008.
inline constexpr std::uint16_t kSampleHallFirstPicture = 2000;

// The organisation halls 9601..9605 and the siege battles play on scene "1234" (in "dat\WSG7.dat"):
// its pixel size puts the hall's walk-open cells (columns 20..93, rows 45..84) inside the world.
inline constexpr std::string_view kSampleHallScene = "1234";
inline constexpr int kSampleHallWidth = 6000, kSampleHallHeight = 1900;
// The siege hall 9606 plays on its own scene "9606", as open as the halls' one: the hall whose
// editor keeps saved layouts. Scenes are at most 343 cells of 20 pixels wide, so its world holds
// the middle of the hall's walk-open cells (columns 74..166, rows 87..122), not all of them.
inline constexpr std::int32_t kSampleSiegeHallMap = 9606;
inline constexpr int kSampleSiegeHallWidth = 6800, kSampleSiegeHallHeight = 4900;
// The hall's component pictures in "pic\KComMrg.Mrg": "t" and five digits.
std::string HallPictureName(int component);
// The siege of hall 9601 (battle kind 5) plays on the scene "9601" in "dat\WSG7.dat": the hall's
// ground with a battle grid. The hall's gas pillar (part 103) is the defence's component 356,
// and its puffs are the sheets "36" and "39" of "pic\Tenth.mrg".
inline constexpr std::int32_t kSampleHallSiegeMap = 9601;
inline constexpr int kSampleGasPillarPart = 103;
inline constexpr std::uint16_t kSampleGasPillarPiece = 356;
std::vector<test::MrgEntrySpec> HallEffectSheets();

// The furniture item the sample account's furnishing scene carries (a table and chairs, whose
// furniture kind is 1: the first group of parts).
inline constexpr std::uint16_t kSampleFurnitureItem = 49501;

void WriteSampleHousing(const std::filesystem::path& root);
// Appended to the first item file: the furniture item.
void AddSampleFurnitureItems(std::vector<ItemData>& items);
// The home panel's and the furnishing work window's backgrounds and buttons, the house pictures.
std::vector<NamedPicture> HousingWindowPictures(FontFace& font);

}  // namespace xv::sample
