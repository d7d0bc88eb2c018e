// The sample world's fish-fight arena: the scene effect that enters it (NPC service 148), and the
// town's shark keeper (each talk the shark window, then the arena, by turns) and dice keeper
// (the dice table) east of the gaming-house hand.
#pragma once

#include <cstdint>

#include "make_sample_data/sample_town.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleSharkArenaService = 148;
inline constexpr std::int32_t kSampleSharkArenaEffect = 66;
// Effects before it that other places have not taken yet are filled with inert ones.
void AddSampleSharkArenaEffect(test::EventPackBuilder& pack);

inline constexpr std::int32_t kSampleSharkKeeperEvent = 28;
inline constexpr std::int32_t kSampleDiceKeeperEvent = 29;
inline constexpr SampleTownNpc kSampleSharkKeeper{28, 17, 21, kSampleSharkKeeperEvent};
inline constexpr SampleTownNpc kSampleDiceKeeper{29, 17, 23, kSampleDiceKeeperEvent};
// The two keepers and their events (events before theirs that others have not taken are empty).
void AddSampleSharkTown(test::EventPackBuilder& pack, std::int32_t serverDecides);

}  // namespace xv::sample
