// The sample world's fish-fight arena: the scene effect that enters it (NPC service 148).
#pragma once

#include <cstdint>

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleSharkArenaService = 148;
inline constexpr std::int32_t kSampleSharkArenaEffect = 66;
// Effects before it that other places have not taken yet are filled with inert ones.
void AddSampleSharkArenaEffect(test::EventPackBuilder& pack);

}  // namespace xv::sample
