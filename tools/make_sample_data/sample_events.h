// The scripted layer of the sample tile map 1000: a portal trigger zone and an NPC with their
// events, conditions and effects ("pic\NpcMrg3.mrg", "pic\EvtMrg3.mrg"), the sample picture
// scene's portal back, the ways out of the hall, the village and the house, and the event texts ("pic\TextMrg2.mrg"); the older archives are written
// empty.
#pragma once

#include <cstdint>
#include <filesystem>

#include "make_sample_data/sample_housing.h"

namespace xv::sample {

// The portal: a trigger zone of one cell whose event the server decides (a condition that holds
// on the client) and whose one effect leads into the sample picture scene.
inline constexpr int kSampleTriggerCellX = 28;
inline constexpr int kSampleTriggerCellY = 20;
inline constexpr std::uint16_t kSampleTriggerSlot = 0;
inline constexpr std::int32_t kSamplePortalEvent = 0;
inline constexpr std::int32_t kSamplePortalEffect = 0;
// A portal names its target in the target map's cells (20 pixels in a picture scene): the cell
// whose corner is the yard's free arrival point.
inline constexpr int kSamplePortalTargetCellX = 20;
inline constexpr int kSamplePortalTargetCellY = 15;
// The yard's own pack: a trigger zone of 40 x 40 pixels left of the arrival point, whose event
// (decided by the server) leads back to the tile map, onto the free cell left of its portal.
inline constexpr int kSampleYardTriggerCellX = 7;
inline constexpr int kSampleYardTriggerCellY = 15;
inline constexpr int kSampleYardTriggerSize = 40;
inline constexpr std::int32_t kSampleYardPortalEvent = 0;
inline constexpr std::int32_t kSampleYardPortalEffect = 0;
inline constexpr int kSampleReturnCellX = 26;
inline constexpr int kSampleReturnCellY = 20;
// Hall 9601's pack: a trigger zone of one 48-pixel cell south-west of where the hall scenes put
// the own character (world pixels 3984..4031 x 768..815, around hall cell (45, 66)), whose event
// (decided by the server) leads out of the hall onto the tile map's free cell left of its portal.
inline constexpr std::uint16_t kSampleHallExitMap = 9601;
inline constexpr int kSampleHallExitCellX = 83;
inline constexpr int kSampleHallExitCellY = 16;
inline constexpr std::int32_t kSampleHallExitEvent = 0;
inline constexpr std::int32_t kSampleHallExitEffect = 0;
// The village 21000's pack: a trigger zone of 40 x 40 pixels just below where the housing scene
// puts the own character (a cell row below his feet), drawn as a ring of light, whose event
// (decided by the server) leads back to the tile map's free cell left of its portal.
inline constexpr int kSampleVillageExitSize = 40;
inline constexpr int kSampleVillageExitCellX = (kSampleVillageX - kSampleVillageExitSize / 2 + 10) / 20;
inline constexpr int kSampleVillageExitCellY = kSampleVillageY / 20 + 2;
inline constexpr std::int32_t kSampleVillageExitEvent = 0;
inline constexpr std::int32_t kSampleVillageExitEffect = 0;
// The house floor 23001's pack: a trigger zone of 40 x 40 pixels just below where the housing and
// furnishing scenes put the own character (a cell row below his feet), drawn as a ring of light, whose event (decided by the
// server) is the leave-home service, the way out to the house's parcel in the village.
inline constexpr int kSampleHouseExitSize = 40;
inline constexpr int kSampleHouseExitCellX = (kSampleHouseX - kSampleHouseExitSize / 2 + 10) / 20;
inline constexpr int kSampleHouseExitCellY = kSampleHouseY / 20 + 2;
inline constexpr std::int32_t kSampleHouseExitEvent = 0;
inline constexpr std::int32_t kSampleHouseExitEffect = 0;
// The NPC: its event, decided by the server, asks a question with three numbered choices. It
// stands still and shouts its lines in turn; its id names a row of the sample NPC table.
inline constexpr int kSampleNpcCellX = 31;
inline constexpr int kSampleNpcCellY = 19;
inline constexpr std::uint16_t kSampleNpcSlot = 1;
inline constexpr std::uint16_t kSampleNpcId = 102;
// The townsfolk wear the woodcutter's row but belong to no sect, so no sect line stands over
// their names.
inline constexpr std::uint16_t kSampleTownsfolkId = 104;
inline constexpr std::int32_t kSampleShoutText = 200;
// A second NPC patrols between two cells north-east of the own start point, outside the first
// view, so that pictures taken at a fixed frame do not depend on its walk (the map's last column,
// under the system buttons, is blocked). A click has him say one line, on the client alone.
inline constexpr std::uint16_t kSampleWalkerSlot = 2;
inline constexpr std::uint16_t kSampleWalkerId = 103;
inline constexpr int kSampleWalkerCellX = 36;
inline constexpr int kSampleWalkerCellY = 10;
inline constexpr int kSampleWalkerPatrolCellX = 38;
inline constexpr std::int32_t kSampleWalkerText = 210;
// A fightable NPC (an id of 10000 or more and a fighting sect): a row of the sample NPC table,
// not on the map's own layer. The play server's battle scene places it (185/41) south of the
// woodcutter, so the pictures of the other scenes stay as they are.
inline constexpr std::uint16_t kSampleFighterId = 10101;
inline constexpr std::uint8_t kSampleFighterSect = 12;
inline constexpr int kSampleFighterCellX = 31;
inline constexpr int kSampleFighterCellY = 22;
inline constexpr std::int32_t kSampleNpcEvent = 1;
inline constexpr std::int32_t kSampleQuestionEffect = 1;
inline constexpr std::int32_t kSampleQuestionText = 100;
// The second choice's event, which the server decides (0x6B) and grants: its first effect
// reports to the server (0x6F), then its answer line shows.
inline constexpr std::int32_t kSampleFollowUpEvent = 3;
inline constexpr std::int32_t kSampleFollowUpEffect = 2;
inline constexpr std::int32_t kSampleFollowUpAnswerEffect = 4;

// Two roaming monsters far north-west of the start point (no view of the start shows them): the
// companions scene moves the own character near the first, whose home square he then enters.
// Both are always active and wear the fightable NPC's row; attacked, each starts a battle (the
// hunter's lake bandit's event).
inline constexpr std::uint16_t kSampleMonsterSlot = 3;
inline constexpr int kSampleMonsterCellX = 14;
inline constexpr int kSampleMonsterCellY = 5;
inline constexpr std::uint16_t kSampleSecondMonsterSlot = 4;
inline constexpr int kSampleSecondMonsterCellX = 10;
inline constexpr int kSampleSecondMonsterCellY = 8;

void WriteSampleEvents(const std::filesystem::path& root);

}  // namespace xv::sample
