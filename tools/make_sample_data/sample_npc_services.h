// The NPC services of the sample map's event pack: effects that no event of the map names, which
// the play server's NPC-services scene grants to the woodcutter's talk: a kind 19 service that
// refuses a character outside any organisation, then a kind 18 mini-game effect that starts
// the jigsaw.
#pragma once

#include <cstdint>
#include <vector>

#include "core/item_table.h"

namespace xv::test {
class EventPackBuilder;
}

namespace xv::sample {

inline constexpr std::int32_t kSampleRefusedService = 84;  // "你不是组织成员" without an organisation
inline constexpr std::int32_t kSampleJigsawParam = 24;
// Their indices in the map's effect table.
inline constexpr std::int32_t kSampleServiceEffect = 6;
inline constexpr std::int32_t kSampleJigsawEffect = 7;

void AddSampleServiceEffects(test::EventPackBuilder& pack);

// The NPC tournament window's service (kind 19, service 88), after the study effect; no event of
// the map runs it, the tournament scene grants it to the woodcutter's talk.
inline constexpr std::int32_t kSampleTournamentService = 88;
inline constexpr std::int32_t kSampleTournamentEffect = 20;
void AddSampleTournamentEffect(test::EventPackBuilder& pack);

// The repair service of an NPC (kind 19, service 224), after the cart's effects; the repair scene
// grants it to the woodcutter's talk.
inline constexpr std::int32_t kSampleRepairService = 224;
inline constexpr std::int32_t kSampleRepairServiceEffect = 23;
void AddSampleRepairServiceEffect(test::EventPackBuilder& pack);

// The clan battle NPC's first row (kind 27, service 37, row 1: the match list asked for) and the
// role-play NPC's first team (kind 27, service 38, row 1), after the mover games' effects; the events
// scene grants them to the woodcutter's first and second talk.
inline constexpr std::int32_t kSampleClanBattleEffect = 28;
inline constexpr std::int32_t kSampleRolePlayEffect = 29;
void AddSampleEventServiceEffects(test::EventPackBuilder& pack);
// The dice table's effect (kind 25), after the clan battle's and role-play's; the dice scene grants it to the
// woodcutter's talk.
inline constexpr std::int32_t kSampleDiceEffect = 30;
void AddSampleDiceEffect(test::EventPackBuilder& pack);
// The shark window's service (kind 19, service 147), after the dice table's; the shark scene
// grants it to the woodcutter's talk.
inline constexpr std::int32_t kSampleSharkService = 147;
inline constexpr std::int32_t kSampleSharkEffect = 31;
void AddSampleSharkEffect(test::EventPackBuilder& pack);
// The top-ten chooser's service (kind 19, service 14: the general boards), after the puzzle
// games' effects; the organisations scene grants it to the woodcutter's talk.
inline constexpr std::int32_t kSampleBillboardService = 14;
inline constexpr std::int32_t kSampleBillboardEffect = 120;
void AddSampleBillboardEffect(test::EventPackBuilder& pack);
// The confession board's service (kind 19, service 208), well after the festive effects (the
// gap left empty); the confession scene grants it to the woodcutter's talk.
inline constexpr std::int32_t kSampleConfessionService = 208;
inline constexpr std::int32_t kSampleConfessionEffect = 440;
void AddSampleConfessionEffect(test::EventPackBuilder& pack);
// The day's cheer token of the confession board.
inline constexpr std::uint16_t kSampleCheerItem = 64589;
void AddSampleConfessionItems(std::vector<ItemData>& items);
// The small storage box, whose use opens its take/store menu; listed last so that no earlier
// item's place in the table moves.
inline constexpr std::uint16_t kSampleStorageBoxItem = 37122;
void AddSampleStorageBoxItems(std::vector<ItemData>& items);
// The token keeper's service (kind 19, service 227: which token's effect to ask about), after
// the festive effects; the logistics scene grants it to the woodcutter's third talk.
inline constexpr std::int32_t kSampleTokenService = 227;
inline constexpr std::int32_t kSampleTokenEffect = 441;
void AddSampleTokenEffect(test::EventPackBuilder& pack);
// The sea headquarters' menu (kind 19, service 132), after the token keeper's (the gap left
// empty); the town's sea guide is granted it.
inline constexpr std::int32_t kSampleSeaBaseService = 132;
inline constexpr std::int32_t kSampleSeaBaseEffect = 500;
void AddSampleSeaBaseEffect(test::EventPackBuilder& pack);
// The sea headquarters' raw-material store (kind 19, service 37), after the bounty board's effect
// (the gap left empty); the town's sea guide is granted it at his fourth talk.
inline constexpr std::int32_t kSampleRawMaterialService = 37;
inline constexpr std::int32_t kSampleRawMaterialEffect = 540;
void AddSampleRawMaterialEffect(test::EventPackBuilder& pack);
// The holy beast's feed (category 34: the fourth item list), which the sea guide gives.
inline constexpr std::uint16_t kSampleBeastFeedItem = 59050;
void AddSampleSeaBaseItems(std::vector<ItemData>& items);

}  // namespace xv::sample
