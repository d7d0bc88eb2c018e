// The shared service list: one frame of a 500-row scrolling list with a hovered row and its
// item tooltip, and building the bounty list (message 115) from a body of 500 entries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_writers/server_lists.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"

namespace {

constexpr int kRows = 500;

void BM_FrameOfA500RowListWithHoverAndTooltip(benchmark::State& state) {
  xv::test::ToolkitScope scope(xv::test::ListControlPictures());
  xv::RegisterSharedDialogs();
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::Tqe_MenuHandler& handler = *xv::MenuHandler();
  int tooltips = 0;
  xv::SetItemInfoHook([&](std::uint16_t, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) {
    ++tooltips;
  });
  xv::TOds_Form& form = *xv::OdsForm();
  form.SetBounds(280, 85, 411, 368);
  for (int i = 0; i < kRows; ++i) {
    form.AddLine("item " + std::to_string(i) + std::string(20, ' ') + "x " + std::to_string(i % 50));
    form.TooltipEntries[static_cast<std::size_t>(i % 300)] = {static_cast<std::uint16_t>(1000 + i), 1, 0};
  }
  form.ItemTooltips = true;
  form.OnRowHover = [&form](std::int32_t row) { form.ArmTooltip(row % 300); };
  form.ShowList(2);
  handler.ProcessQueues();
  // The middle of the third shown row (centred rows), held past the tooltip's delay.
  handler.SetMousePos(form.Left + form.Width / 2, form.Top + form.TextTop + 2 * form.RowHeight + 2);
  xv::FrameClock = 1000;
  xv::test::ScriptedInput::Frame(handler);
  xv::FrameClock += xv::kOdsTooltipDelayMs + 1;
  xv::test::ScriptedInput::Frame(handler);
  if (form.HoverIndex < 0 || tooltips == 0) state.SkipWithError("no row was hovered or no tooltip shown");
  for (auto _ : state) {
    xv::FrameClock += 20;
    xv::test::ScriptedInput::Frame(handler);
    benchmark::DoNotOptimize(form.TooltipIndex);
  }
  form.CloseList();
  xv::SetItemInfoHook(nullptr);
}

void BM_BuildBountyListOf500Entries(benchmark::State& state) {
  xv::test::ToolkitScope scope(xv::test::ListControlPictures());
  xv::RegisterSharedDialogs();
  xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
  xv::RegisterGeneralServerLists();
  std::vector<std::string> names;
  std::vector<xv::fixture::BountyEntry> entries;
  for (int i = 0; i < kRows; ++i) names.push_back("wanted" + std::to_string(i));
  for (int i = 0; i < kRows; ++i) entries.push_back({names[static_cast<std::size_t>(i)], 1000 * i});
  const xv::Bytes body = xv::fixture::BountyListBody(entries);
  for (auto _ : state) {
    // A list arriving while one is shown closes the open one first, as in the game.
    xv::BuildServerList(115, 0, body);
    benchmark::DoNotOptimize(xv::OdsForm()->Rows.data());
  }
  if (xv::OdsForm()->Rows.size() != kRows) state.SkipWithError("the list does not hold the 500 entries");
  xv::OdsForm()->CloseList();
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

BENCHMARK(BM_FrameOfA500RowListWithHoverAndTooltip);
BENCHMARK(BM_BuildBountyListOf500Entries);

}  // namespace
