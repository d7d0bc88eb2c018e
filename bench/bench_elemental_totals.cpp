// The advanced skills' elemental recalculation over nine worn items with attribute pairs and
// marks (equipment and ice totals), beside a plain sum of the same items' attribute pairs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/item_table.h"
#include "core/single_instance.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace {

constexpr std::uint16_t kFirstWornIndex = 29001;
constexpr std::uint8_t kMarkedItems = 11;

// Nine items of the weapon and armour categories, each with three elemental pairs and marks.
void WearNineMarkedItems() {
  xv::ResetItemTables();
  xv::Tqe_Role& role = *xv::Role();
  for (std::uint16_t slot = 0; slot < 9; ++slot) {
    const auto index = static_cast<std::uint16_t>(kFirstWornIndex + slot);
    const auto id = static_cast<std::uint16_t>(20100 + slot);
    xv::ItemData& record = xv::ItemTable[index];
    record.id = id;
    record.kind = static_cast<std::uint8_t>(slot == 5 ? 2 : 10 + slot % 8);
    record.handlingClass = kMarkedItems;
    record.effects[0] = {2101 + 100 * (slot % 3), 10};
    record.effects[1] = {2602, 5};
    record.effects[2] = {48, 20};
    xv::ItemIndexMap[id] = index;
    xv::ItemCount = index;
    role.Equipment[slot] = {id, 0x527C, 0, 0};
  }
}

void BM_ElementalRecalculation(benchmark::State& state) {
  xv::CreateRole();
  xv::GlobalInstance<xv::Tmir_HighLevelSkill>::Create();
  WearNineMarkedItems();
  xv::Tmir_HighLevelSkill& skills = *xv::HighLevelSkill();
  for (auto _ : state) {
    skills.RecalcEquipBonuses(0);
    skills.RecalcIceBonuses();
    benchmark::DoNotOptimize(skills.ElementDefence);
    benchmark::DoNotOptimize(skills.IceDefence);
  }
  xv::GlobalInstance<xv::Tmir_HighLevelSkill>::Destroy();
  xv::DestroyRole();
  xv::ResetItemTables();
}

// The same items' attribute pairs summed with no codes, marks, sets or holdings looked at.
void BM_PlainPairSum(benchmark::State& state) {
  xv::CreateRole();
  WearNineMarkedItems();
  const xv::Tqe_Role& role = *xv::Role();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const xv::RoleEquipmentSlot& slot : role.Equipment)
      for (const xv::ItemEffect& pair : xv::ItemRecord(slot.ItemId).effects) sum += pair.amount;
    benchmark::DoNotOptimize(sum);
  }
  xv::DestroyRole();
  xv::ResetItemTables();
}

}  // namespace

BENCHMARK(BM_ElementalRecalculation);
BENCHMARK(BM_PlainPairSum);
