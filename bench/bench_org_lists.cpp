// The organisation lists: the war news filled from a record with thirty allies, the member list
// filled and ordered from two hundred grade lines, and, beside them over the same names, the
// organisation dialog's entry split.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "windows/ny_air_light_list.h"
#include "windows/ods_orgs_news.h"

namespace {

constexpr int kOrgBenchAllies = 30, kOrgBenchGrades = 200;

std::string OrgBenchName(int k) { return "org" + std::to_string(k) + "abc"; }

// 30 allies of 21 bytes, three names of 23, the end time: 703 bytes.
xv::Bytes OrgBenchNewsRecord() {
  xv::Bytes out;
  const auto put = [&out](const std::string& name, std::size_t room) {
    out += static_cast<char>(name.size());
    out += name;
    out += xv::Bytes(room - 1 - name.size(), '\0');
  };
  for (int k = 0; k < kOrgBenchAllies; ++k) put(OrgBenchName(k), 21);
  for (const char* name : {"east", "own", "west"}) put(name, 23);
  out += xv::Bytes("\x64\0\0\0", 4);
  return out;
}

// Grade records with grade numbers 1..15 in a mixed order.
xv::Bytes OrgBenchGradeRecords() {
  xv::Bytes out;
  for (int k = 0; k < kOrgBenchGrades; ++k) {
    const std::string name = OrgBenchName(k);
    out += static_cast<char>(15 - k % 15);
    out += static_cast<char>(name.size());
    out += name;
  }
  return out;
}

void BM_OrgsNewsShowNews(benchmark::State& state) {
  const xv::Bytes record = OrgBenchNewsRecord();
  xv::TOds_OrgsNews news;
  for (auto _ : state) {
    news.ShowNews(record, "own");
    benchmark::DoNotOptimize(news.TotalRows);
  }
}
BENCHMARK(BM_OrgsNewsShowNews);

void BM_ShowOrgGrades(benchmark::State& state) {
  xv::test::ToolkitScope scope;
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  const xv::Bytes records = OrgBenchGradeRecords();
  for (auto _ : state) {
    xv::ShowOrgGrades(records);
    benchmark::DoNotOptimize(xv::OrgMemberForm()->Count);
  }
  xv::DestroyOrgMemberForm();
}
BENCHMARK(BM_ShowOrgGrades);

void BM_SplitOrgEntries(benchmark::State& state) {
  std::vector<xv::Bytes> entries;
  for (int k = 0; k < kOrgBenchGrades; ++k) {
    const std::string name = OrgBenchName(k);
    entries.push_back(std::to_string(name.size()) + "@#@" + name + " " + std::to_string(k % 15 + 1));
  }
  for (auto _ : state) {
    std::size_t split = 0;
    for (const xv::Bytes& entry : entries) split += xv::SplitOrgEntry(entry).has_value() ? 1 : 0;
    benchmark::DoNotOptimize(split);
  }
}
BENCHMARK(BM_SplitOrgEntries);

}  // namespace
