// The training ground, tile map 2000: a walled field of grass where the drill master (NPC 46004)
// stands; a click on him opens the battle menus' talk menu, which only he on this map opens. The
// gm scene's jump (GM command 3) takes the own character there.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::uint16_t kSampleTalkMapId = 2000;
inline constexpr int kSampleTalkMapWidth = 24;  // cells of 48 pixels
inline constexpr int kSampleTalkMapHeight = 18;
inline constexpr std::uint16_t kSampleTalkNpcId = 46004;
inline constexpr std::uint16_t kSampleTalkNpcSlot = 0;
inline constexpr int kSampleTalkNpcCellX = 14;
inline constexpr int kSampleTalkNpcCellY = 8;
// Where the jump puts the own character (map pixels): three cells west of the drill master.
inline constexpr std::uint16_t kSampleTalkArrivalX = 11 * 48 + 24;
inline constexpr std::uint16_t kSampleTalkArrivalY = 8 * 48 + 24;

// The field's tile map record.
Bytes SampleTalkMapRecord();
// Its scripted layer: the drill master, who has no event of his own.
void AddSampleTalkMapObjects(test::EventPackBuilder& pack);

}  // namespace xv::sample
