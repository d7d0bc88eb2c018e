// Art names over 2,000 name records: the catalogue's id index beside the plain first-match scan
// it stands for; and one build of the item tooltip, whose requirement line names an art.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/item_table.h"
#include "windows/qe_item_info_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace {

std::vector<xv::KFNameRecord> BenchNames() {
  std::vector<xv::KFNameRecord> names;
  for (int i = 0; i < 2000; ++i) names.push_back({1000 + (i * 7) % 8999, "art" + std::to_string(i)});
  return names;
}

std::vector<std::int64_t> BenchIds() {
  std::mt19937 rng(5);
  std::vector<std::int64_t> ids(1024);
  for (auto& id : ids) id = 1000 + static_cast<std::int64_t>(rng() % 9000);
  return ids;
}

void BM_SkillNameIndexed(benchmark::State& state) {
  const xv::TLF_KFManager kf(BenchNames(), {}, {});
  const auto ids = BenchIds();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(kf.SkillName(ids[i++ & 1023]));
}
BENCHMARK(BM_SkillNameIndexed);

void BM_SkillNameScan(benchmark::State& state) {
  const auto names = BenchNames();
  const auto ids = BenchIds();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::int64_t id = ids[i++ & 1023];
    std::string found;
    for (const auto& record : names)
      if (record.ArtId == id) {
        found = record.Name;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SkillNameScan);

// A weapon with three attribute lines, an art and a basic-skill requirement, shown with a
// condition; the catalogue holds the 2,000 names.
void BM_ShowItemInfo(benchmark::State& state) {
  xv::SetKFManager(std::make_unique<xv::TLF_KFManager>(BenchNames(), std::vector<xv::KFLearnRecord>{},
                                                       std::vector<xv::KFAttrRecord>{}));
  xv::CreateRole();
  xv::ItemData& weapon = xv::ItemTable[1];
  weapon.id = 10005;
  weapon.name.Assign("weapon");
  weapon.kind = 2;
  weapon.effects[0] = {30, 4};
  weapon.effects[1] = {35, -2};
  weapon.effects[2] = {41, 12};
  weapon.requiredArt = 1007;
  weapon.requiredArtLevel = 20;
  weapon.secondRequirement = 11;
  weapon.secondRequirementMin = 30;
  weapon.fullValue = 200;
  weapon.description.Assign("a plain weapon for the benchmark");
  xv::ItemIndexMap[10005] = 1;
  xv::ItemCount = 1;
  xv::Tqe_ItemInfoForm form;
  for (auto _ : state) {
    form.ShowItemInfo(10005, 0, 150, 400, 300, -1);
    benchmark::DoNotOptimize(form.WarningLabel->Caption);
  }
  xv::ResetItemTables();
  xv::DestroyRole();
  xv::DestroyKFManager();
}
BENCHMARK(BM_ShowItemInfo);

}  // namespace
