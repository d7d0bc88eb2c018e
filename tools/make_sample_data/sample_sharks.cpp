#include "make_sample_data/sample_sharks.h"

#include <stdexcept>

#include "core/gbk_text.h"
#include "make_sample_data/sample_npc_services.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleSharkArenaEffect(test::EventPackBuilder& pack) {
  while (pack.NextEffect() < kSampleSharkArenaEffect) pack.AddEffect(TVex_Effect{});
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect arena;
  arena.Kind = kServiceKind;
  arena.Param = kSampleSharkArenaService;
  if (pack.AddEffect(arena) != kSampleSharkArenaEffect) throw std::logic_error("sample shark arena effect misplaced");
}

void AddSampleSharkTown(test::EventPackBuilder& pack, std::int32_t serverDecides) {
  while (pack.NextEvent() < kSampleSharkKeeperEvent) pack.AddEvent({}, {});
  struct Placed {
    const SampleTownNpc& npc;
    std::int32_t effect;
    Bytes name;
  };
  const Placed keepers[] = {{kSampleSharkKeeper, kSampleSharkEffect, GbkString<"鲨鱼贩子">()},
                            {kSampleDiceKeeper, kSampleDiceEffect, GbkString<"骰子庄家">()}};
  for (const Placed& p : keepers) {
    if (pack.AddEvent({serverDecides}, {p.effect}) != p.npc.event) throw std::logic_error("sample shark town event misplaced");
    PlaceSampleTownNpc(pack, p.npc, p.name);
  }
}

}  // namespace xv::sample
