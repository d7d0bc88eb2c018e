/*
 * Adds service and mini-game effects to the sample map's event pack, and a few items to the item
 * list. Other data refers to an effect by its index, so each function compares the index that
 * AddEffect returns with a constant and throws on a mismatch. The functions must therefore run in
 * rising order of those constants. Those for the far indices first fill the gap with empty
 * effects; the others need the pack to stand exactly at their index.
 */
#include "make_sample_data/sample_npc_services.h"

#include <stdexcept>
#include <string>

#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"
#include "support/world/event_pack_builder.h"

namespace xv::sample {

void AddSampleServiceEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kServiceKind = 19, kGameKind = 18;
  TVex_Effect service;
  service.Kind = kServiceKind;
  service.Param = kSampleRefusedService;
  TVex_Effect game;
  game.Kind = kGameKind;
  game.Param = kSampleJigsawParam;
  // Evaluated left to right, so the service takes index 6 and the game 7; if the first is
  // misplaced, the second is not added.
  if (pack.AddEffect(service) != kSampleServiceEffect || pack.AddEffect(game) != kSampleJigsawEffect)
    throw std::logic_error("sample service effects misplaced");
}

namespace {

// A kind 19 service effect, placed where its users expect it.
void AddServiceEffect(test::EventPackBuilder& pack, std::int32_t service, std::int32_t at, const char* what) {
  constexpr std::uint8_t kServiceKind = 19;
  TVex_Effect effect;
  effect.Kind = kServiceKind;
  effect.Param = service;
  // The check follows the insertion, so on a throw the effect is already in the pack.
  if (pack.AddEffect(effect) != at) throw std::logic_error(std::string("sample ") + what + " effect misplaced");
}

}  // namespace

void AddSampleTournamentEffect(test::EventPackBuilder& pack) {
  AddServiceEffect(pack, kSampleTournamentService, kSampleTournamentEffect, "tournament");
}

void AddSampleRepairServiceEffect(test::EventPackBuilder& pack) {
  AddServiceEffect(pack, kSampleRepairService, kSampleRepairServiceEffect, "repair service");
}

void AddSampleEventServiceEffects(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kSecondServiceKind = 27;
  constexpr std::int32_t kClanBattleService = 37, kRolePlayService = 38, kFirstRow = 1;
  TVex_Effect clan;
  clan.Kind = kSecondServiceKind;
  clan.Param = kClanBattleService;
  clan.Param2 = kFirstRow;
  // The copy keeps kind 27 and row 1; only the service number changes. Service 37 under this kind
  // is not the raw-material service, which is 37 under kind 19.
  TVex_Effect rolePlay = clan;
  rolePlay.Param = kRolePlayService;
  if (pack.AddEffect(clan) != kSampleClanBattleEffect || pack.AddEffect(rolePlay) != kSampleRolePlayEffect)
    throw std::logic_error("sample event service effects misplaced");
}

void AddSampleDiceEffect(test::EventPackBuilder& pack) {
  constexpr std::uint8_t kDiceKind = 25;
  TVex_Effect dice;
  // Only the kind is set; the remaining fields keep their defaults.
  dice.Kind = kDiceKind;
  if (pack.AddEffect(dice) != kSampleDiceEffect) throw std::logic_error("sample dice effect misplaced");
}

void AddSampleSharkEffect(test::EventPackBuilder& pack) {
  AddServiceEffect(pack, kSampleSharkService, kSampleSharkEffect, "shark window");
}

void AddSampleBillboardEffect(test::EventPackBuilder& pack) {
  AddServiceEffect(pack, kSampleBillboardService, kSampleBillboardEffect, "billboard");
}

void AddSampleConfessionItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kConsumable = 20;
  ItemData token = test::PlainItem(kSampleCheerItem, "示例加油券"_gbk);
  token.kind = kConsumable;
  token.weight = 0;
  items.push_back(token);
}

void AddSampleStorageBoxItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kThirdListCategory = 20;
  ItemData box = test::PlainItem(kSampleStorageBoxItem, "示例置物箱"_gbk);
  box.kind = kThirdListCategory;
  items.push_back(box);
}

void AddSampleConfessionEffect(test::EventPackBuilder& pack) {
  // Tested before the filling, because a pack already past 440 would skip the loop and put the
  // service at a wrong index. With the next index at 121, for instance, 319 empty effects fill 121
  // to 439 and the service lands at 440.
  if (pack.NextEffect() > kSampleConfessionEffect) throw std::logic_error("sample confession effect misplaced");
  while (pack.NextEffect() < kSampleConfessionEffect) pack.AddEffect(TVex_Effect{});
  AddServiceEffect(pack, kSampleConfessionService, kSampleConfessionEffect, "confession board");
}

void AddSampleTokenEffect(test::EventPackBuilder& pack) {
  // Straight after the confession board the next index is already 441 and nothing is filled. Run
  // before it, this would fill 440 with an empty effect and make AddSampleConfessionEffect throw.
  if (pack.NextEffect() > kSampleTokenEffect) throw std::logic_error("sample token effect misplaced");
  while (pack.NextEffect() < kSampleTokenEffect) pack.AddEffect(TVex_Effect{});
  AddServiceEffect(pack, kSampleTokenService, kSampleTokenEffect, "token keeper");
}

void AddSampleSeaBaseItems(std::vector<ItemData>& items) {
  constexpr std::uint8_t kFourthListCategory = 34;
  ItemData feed = test::PlainItem(kSampleBeastFeedItem, "示例圣兽饲料"_gbk);
  feed.kind = kFourthListCategory;
  feed.weight = 0;
  items.push_back(feed);
}

void AddSampleSeaBaseEffect(test::EventPackBuilder& pack) {
  // Straight after the token keeper, 58 empty effects fill 442 to 499.
  if (pack.NextEffect() > kSampleSeaBaseEffect) throw std::logic_error("sample sea base effect misplaced");
  while (pack.NextEffect() < kSampleSeaBaseEffect) pack.AddEffect(TVex_Effect{});
  AddServiceEffect(pack, kSampleSeaBaseService, kSampleSeaBaseEffect, "sea base");
}

void AddSampleRawMaterialEffect(test::EventPackBuilder& pack) {
  // Whatever belongs between 501 and 539 has to be added before this call, since the filling uses
  // up those indices.
  if (pack.NextEffect() > kSampleRawMaterialEffect) throw std::logic_error("sample raw material effect misplaced");
  while (pack.NextEffect() < kSampleRawMaterialEffect) pack.AddEffect(TVex_Effect{});
  AddServiceEffect(pack, kSampleRawMaterialService, kSampleRawMaterialEffect, "raw material");
}

}  // namespace xv::sample
