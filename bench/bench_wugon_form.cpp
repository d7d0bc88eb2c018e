// The martial-arts window's rebuild from 50 known arts spread over all 17 groups (arts of two
// categories, special and unique arts among them, three of them equipped), beside one pass that
// only reads the 50 art entries: what the rebuild costs over touching its input.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/core/kf_file_writer.h"
#include "windows/qe_wugon_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace {

constexpr int kBenchArts = 50;

std::uint16_t BenchArtId(int i) { return static_cast<std::uint16_t>(1000 + i); }

// Art i: group i mod 17; the groups of categories get a second category too, group 15 is
// reached by sub-kind 1 and group 16 by kind 1.
void MakeBenchArts() {
  std::vector<xv::test::KFAttrRow> rows;
  std::vector<xv::test::KFNameRow> names;
  for (int i = 0; i < kBenchArts; ++i) {
    xv::test::KFAttrRow row{.art = BenchArtId(i)};
    const int group = i % xv::Tqe_WugonForm::kGroups;
    if (group == xv::Tqe_WugonForm::kUniqueGroup) {
      row.kind = 1;
    } else if (group == xv::Tqe_WugonForm::kSpecialGroup) {
      row.subKind = 1;
    } else {
      row.categories = {static_cast<std::uint8_t>(group + 1), static_cast<std::uint8_t>((group + 5) % 15 + 1), 0};
    }
    rows.push_back(row);
    names.push_back({BenchArtId(i), "art" + std::to_string(i)});
  }
  xv::SetKFManager(std::make_unique<xv::TLF_KFManager>(xv::ParseKFNames(xv::test::KFNameFileBytes(names)),
                                                       std::vector<xv::KFLearnRecord>{},
                                                       *xv::ParseKFAttributes(xv::test::KFAttrFileBytes(rows))));
  xv::Tqe_Role& role = xv::CreateRole();
  for (int i = 0; i < kBenchArts; ++i)
    role.MartialArts[static_cast<std::size_t>(i)] = {0, static_cast<std::uint16_t>(i + 1), 100 * i, BenchArtId(i)};
  role.ArtCount = kBenchArts;
  role.EquippedArts[0] = BenchArtId(0);
  role.EquippedArts[11] = BenchArtId(28);
  role.EquippedArts[2] = BenchArtId(19);
}

void FreeBenchArts() {
  xv::DestroyRole();
  xv::DestroyKFManager();
}

void BM_WugonRefreshList(benchmark::State& state) {
  MakeBenchArts();
  xv::Tqe_WugonForm form;
  for (auto _ : state) {
    form.RefreshList();
    benchmark::DoNotOptimize(form.TabCount);
  }
  FreeBenchArts();
}
BENCHMARK(BM_WugonRefreshList);

void BM_WugonReadArtEntries(benchmark::State& state) {
  MakeBenchArts();
  const xv::Tqe_Role& role = *xv::Role();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 0; i < role.ArtCount; ++i) {
      const xv::RoleMartialArt& art = role.MartialArts[static_cast<std::size_t>(i)];
      sum += art.Id + art.Level;
    }
    benchmark::DoNotOptimize(sum);
  }
  FreeBenchArts();
}
BENCHMARK(BM_WugonReadArtEntries);

}  // namespace
