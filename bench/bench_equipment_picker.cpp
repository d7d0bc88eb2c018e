// The equipment picker's walk over four full item lists (515 entries each) with EquipmentFits per
// action kind, beside a plain id filter over the same lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "support/ui/toolkit_scope.h"
#include "ui/ods_form.h"
#include "windows/equipment_picker.h"
#include "world/characters/role/qe_role.h"

namespace {

constexpr int kPickerLists = 4;
constexpr std::uint16_t kRefiningIds[] = {25086, 26103, 22097, 27176};

// Every fourth entry a refining item, the others ordinary ids.
void FillFourPickerLists(xv::Tqe_Role& role) {
  for (int list = 1; list <= kPickerLists; ++list) {
    xv::RoleItemList& items = role.ItemList(list);
    for (int i = 0; i < xv::RoleItemList::kRoom; ++i) {
      const auto id = static_cast<std::uint16_t>(i % 4 == 0 ? kRefiningIds[(i / 4) % 4] : 10000 + 1000 * list + i);
      items.Entries[static_cast<std::size_t>(i)] = {id, static_cast<std::uint16_t>(i), 1, 1, 0, 0};
    }
    items.Length = xv::RoleItemList::kRoom;
    items.Count = xv::RoleItemList::kRoom;
  }
}

void BM_PickerWalkByKind(benchmark::State& state) {
  xv::test::ToolkitScope toolkit;
  xv::CreateRole();
  FillFourPickerLists(*xv::Role());
  auto form = std::make_unique<xv::TOds_Form>();
  form->Context2 = static_cast<std::int32_t>(state.range(0));
  form->PendingItem = kRefiningIds[0];
  for (auto _ : state) benchmark::DoNotOptimize(xv::CollectFittingEquipment(*form, *xv::Role()));
  form.reset();
  xv::DestroyRole();
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPickerLists * xv::RoleItemList::kRoom);
}

// The same walk with the id compared directly, no per-kind filter.
void BM_PlainIdFilter(benchmark::State& state) {
  xv::test::ToolkitScope toolkit;
  xv::CreateRole();
  FillFourPickerLists(*xv::Role());
  std::array<xv::OdsItemEntry, xv::kOdsItemIdCount> table{};
  const xv::Tqe_Role& role = *xv::Role();
  for (auto _ : state) {
    std::size_t taken = 0;
    for (int list = 1; list <= kPickerLists; ++list) {
      const xv::RoleItemList& items = role.ItemList(list);
      for (int i = 0; i < items.Length && taken < table.size(); ++i) {
        const xv::RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
        if (e.ItemId == kRefiningIds[0]) table[taken++] = {e.ItemId, e.Value, e.SubValue};
      }
    }
    benchmark::DoNotOptimize(taken);
    benchmark::DoNotOptimize(table.data());
  }
  xv::DestroyRole();
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPickerLists * xv::RoleItemList::kRoom);
}

}  // namespace

// The repair kinds (no item carries a flag), a socket punch, the combination and two refining
// stones.
BENCHMARK(BM_PickerWalkByKind)->Arg(1)->Arg(37407)->Arg(2)->Arg(37512)->Arg(37515);
BENCHMARK(BM_PlainIdFilter);
