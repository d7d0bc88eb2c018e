// A scene event pack with one NPC per effect kind of the NPC services (10, 15, 18, 19, 20, 25,
// 26, 27): each NPC's one event runs one effect of its kind with the parameters given, so a
// test fires the NPC (or the sample data grants the effect) and sees the service run.
// Header-only, so the tools can use it too.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/world/event_pack_builder.h"

namespace xv::test {

inline constexpr std::array<std::uint8_t, 8> kServiceEffectKinds = {10, 15, 18, 19, 20, 25, 26, 27};

// The NPC of a kind sits in slot 100 + the kind's place in the list, one cell apart.
inline std::uint16_t ServiceNpcSlot(std::uint8_t kind) {
  for (std::size_t i = 0; i < kServiceEffectKinds.size(); ++i)
    if (kServiceEffectKinds[i] == kind) return static_cast<std::uint16_t>(100 + i);
  return 0;
}

struct ServiceEffectParams {
  std::uint8_t kind = 0;
  std::int32_t param = 0;
  std::int32_t param2 = 0;
};

// `params` sets the Param and Param2 of the kinds it names; the others keep 0.
inline EventPackBuilder ServiceNpcPack(std::initializer_list<ServiceEffectParams> params = {}) {
  EventPackBuilder pack;
  for (const std::uint8_t kind : kServiceEffectKinds) {
    TVex_Effect effect;
    effect.Kind = kind;
    for (const ServiceEffectParams& p : params)
      if (p.kind == kind) {
        effect.Param = p.param;
        effect.Param2 = p.param2;
      }
    const std::int32_t event = pack.AddEvent({}, {pack.AddEffect(effect)});
    TVex_Object npc;
    npc.ObjType = kObjectNpc;
    npc.CellX = ServiceNpcSlot(kind) - 100;
    npc.CellY = 1;
    npc.Width = 40;
    npc.Height = 40;
    npc.Name = "Kind" + std::to_string(kind);
    npc.EventIds = {event};
    pack.AddObject(ServiceNpcSlot(kind), npc);
  }
  return pack;
}

}  // namespace xv::test
