// The confession board's ranking: the letter pop-up filled for each of 100 hovered rows, beside
// adding the same lines to the service list, the cost a hover is measured against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "features/npc_services/confession_board.h"
#include "fixture_writers/confession_records.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"

namespace {

constexpr int kLetters = 100;

// A full ranking of letters long enough to be cut into several pieces, with a reply each.
struct RankingFixture {
  RankingFixture() {
    xv::RegisterSharedDialogs();
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    stage = &xv::CreateStageCtrl({});
    for (int i = 0; i < kLetters; ++i) {
      xv::fixture::Confession c;
      c.popularity = kLetters - i;
      c.confessor = "suitor" + std::to_string(i);
      c.target = "beloved" + std::to_string(i);
      c.content = std::string(200, static_cast<char>('a' + i % 26));
      c.reply = std::string(60, 'r');
      c.title = "letter";
      stage->ConfessionList.push_back(xv::fixture::ConfessionRecord(c));
    }
    xv::ConfessionMenuChosen(1);
    list = xv::OdsForm();
  }
  ~RankingFixture() {
    if (list != nullptr) list->CloseList();
    xv::DestroyStageCtrl();
  }
  xv::test::ToolkitScope scope;
  xv::Tqe_StageCtrl* stage = nullptr;
  xv::TOds_Form* list = nullptr;
};

void BM_ConfessionLetterOfEachHoveredRow(benchmark::State& state) {
  RankingFixture f;
  if (f.list == nullptr || f.list->Rows.size() != kLetters) state.SkipWithError("the ranking did not open");
  for (auto _ : state) {
    for (int row = 0; row < kLetters; ++row) xv::ShowConfessionLetter(row);
    benchmark::DoNotOptimize(f.list->NotePop->Lines.data());
  }
  state.SetItemsProcessed(state.iterations() * kLetters);
}
BENCHMARK(BM_ConfessionLetterOfEachHoveredRow);

void BM_ConfessionLetterLinesAddedToTheList(benchmark::State& state) {
  RankingFixture f;
  std::vector<xv::Bytes> lines;
  for (const xv::Bytes& record : f.stage->ConfessionList)
    for (const xv::Bytes& line : xv::ConfessionLetterLines(record)) lines.push_back(line);
  for (auto _ : state) {
    f.list->ClearLines();
    for (const xv::Bytes& line : lines) f.list->AddLine(line);
    benchmark::DoNotOptimize(f.list->Rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kLetters);
}
BENCHMARK(BM_ConfessionLetterLinesAddedToTheList);

}  // namespace
