// The holy-beast feeding window's list of feed items, refilled on every paint: page 4 of its grid
// from a full fourth item list (515 entries, one in five a feed item of the zone's beast), beside
// a plain scan of the same list's ids against the two feeding use codes.
#include <benchmark/benchmark.h>

#include <memory>

#include "client/qe_stage.h"
#include "core/item_table.h"
#include "features/event_windows/holy_beast_windows.h"
#include "messages/holy_beast_rows.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace {

constexpr std::uint16_t kFirstFeedId = 41001;
constexpr int kItemKinds = 10;
constexpr std::uint8_t kBeastKind = 3;

// Ten items: the first two feed the zone's beast, the next feed any beast, the rest feed none.
void DefineFeedItems() {
  for (int k = 0; k < kItemKinds; ++k) {
    xv::ItemData& item = xv::ItemTable[static_cast<std::size_t>(k + 1)];
    item.id = static_cast<std::uint16_t>(kFirstFeedId + k);
    item.effects[0].attribute = k < 2 ? 8000 + kBeastKind : (k == 2 ? 8004 : 0);
    xv::ItemIndexMap[item.id] = static_cast<std::uint16_t>(k + 1);
  }
  xv::ItemCount = kItemKinds;
}

struct FeedWorld {
  FeedWorld() {
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    DefineFeedItems();
    xv::CreateStageCtrl({});
    xv::HolyBeastOfZone(2).Stage = kBeastKind;
    xv::CreateSceneCtrl().MapId = 9607;
    xv::RoleItemList& list = xv::CreateRole().ItemLists[3];
    list.Length = xv::RoleItemList::kRoom;
    for (int i = 0; i < list.Length; ++i)
      list.Entries[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(kFirstFeedId + i % kItemKinds),
                                                   static_cast<std::uint16_t>(i), 0, 1, 0, 0};
  }
  ~FeedWorld() {
    xv::DestroyRole();
    xv::ResetHolyBeasts();
    xv::DestroySceneCtrl();
    xv::DestroyStageCtrl();
  }
  xv::test::ToolkitScope scope;
};

void BM_FillFeedItemsFromAFullList(benchmark::State& state) {
  FeedWorld world;
  xv::Trov_HolyGrowItem window;
  for (auto _ : state) {
    window.FillFeedItems();
    benchmark::DoNotOptimize(window.Grid->Pages[3].data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * xv::RoleItemList::kRoom);
}
BENCHMARK(BM_FillFeedItemsFromAFullList);

void BM_PlainScanOfTheListIds(benchmark::State& state) {
  FeedWorld world;
  const xv::RoleItemList& list = xv::Role()->ItemLists[3];
  for (auto _ : state) {
    int feed = 0;
    for (int i = 0; i < list.Length; ++i) {
      const std::int32_t use = xv::ItemRecord(list.Entries[static_cast<std::size_t>(i)].ItemId).effects[0].attribute;
      feed += use == 8000 + kBeastKind || use == 8004;
    }
    benchmark::DoNotOptimize(feed);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * xv::RoleItemList::kRoom);
}
BENCHMARK(BM_PlainScanOfTheListIds);

}  // namespace
