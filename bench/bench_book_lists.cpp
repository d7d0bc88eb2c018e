// The service list's rows from data: the virtual exchange's 500 offers of one tab, and the binding
// list of 245 secret manuals with each row's check of whether it may be bound, beside plain
// AddLine calls of the same rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/item_table.h"
#include "core/single_instance.h"
#include "features/life_skills/book_lists.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"
#include "world/mir_high_level_skill.h"

namespace {

constexpr int kOffers = 500;
constexpr std::uint16_t kFirstOffer = 20001;

// Items kFirstOffer.. named and of category 5 (tab 1), and the manuals named.
void NameBenchItems() {
  // Records start at index 1, leaving slot 0 alone.
  std::uint16_t index = 1;
  const auto put = [&index](std::uint16_t id, std::uint8_t kind) {
    xv::ItemData& item = xv::ItemTable[index];
    item.id = id;
    item.kind = kind;
    item.name.Assign("item " + std::to_string(id));
    // The map leads from an id to its record index; if an id is put twice, the later record takes
    // over.
    xv::ItemIndexMap[id] = index;
    // ItemCount takes the index before it is raised, so it is the last record in use: 1 after the
    // first call, with 2 as the next free index.
    xv::ItemCount = index++;
  };
  for (int i = 0; i < kOffers; ++i) put(static_cast<std::uint16_t>(kFirstOffer + i), 5);
  for (const std::uint16_t id : xv::BindableManualIds()) put(id, 20);
}

xv::Bytes ExchangeOffers() {
  xv::Bytes data;
  for (int i = 0; i < kOffers; ++i) {
    const auto id = static_cast<std::uint16_t>(kFirstOffer + i);
    // The id is stored low byte first: 20001 is 0x4E21 and becomes 0x21, 0x4E. Each offer is seven
    // bytes, so the whole tab has 3,500.
    const char offer[7] = {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), 2, 50, 0, 100, 0};
    // The length is passed because an offer contains zero bytes, at which a plain string append
    // would stop.
    data.append(offer, sizeof offer);
  }
  return data;
}

struct BenchListWorld {
  BenchListWorld() {
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    xv::GlobalInstance<xv::Tmir_HighLevelSkill>::Create();
    NameBenchItems();
  }
  // The item tables are global, so they are emptied here for the next benchmark. The toolkit is a
  // member and outlives this body.
  ~BenchListWorld() {
    xv::GlobalInstance<xv::Tmir_HighLevelSkill>::Destroy();
    xv::ResetItemTables();
  }
  xv::test::ToolkitScope toolkit;
};

void BM_ExchangeTabOf500Offers(benchmark::State& state) {
  BenchListWorld world;
  xv::TOds_Form& form = *xv::OdsForm();
  form.TabData = ExchangeOffers();
  for (auto _ : state) {
    form.FillExchangeTab(1);
    benchmark::DoNotOptimize(form.Rows.size());
  }
}
BENCHMARK(BM_ExchangeTabOf500Offers);

void BM_BindingListOf245Manuals(benchmark::State& state) {
  BenchListWorld world;
  for (auto _ : state) {
    // The choice is made inside the loop, so its cost is timed together with the check of each
    // row.
    xv::ChooseBindingKind(1);
    int bindable = 0;
    for (const std::uint16_t id : xv::HighLevelSkill()->BookRowItems) bindable += xv::ManualNotBindable(id) ? 0 : 1;
    benchmark::DoNotOptimize(bindable);
  }
}
BENCHMARK(BM_BindingListOf245Manuals);

void BM_AddLineOf245Rows(benchmark::State& state) {
  BenchListWorld world;
  xv::TOds_Form& form = *xv::OdsForm();
  for (auto _ : state) {
    // Without the clearing, each run would add its rows to those of the last, and the list would
    // keep growing.
    form.ClearLines();
    for (const std::uint16_t id : xv::BindableManualIds()) form.AddLine(xv::ItemRecord(id).name.View());
    benchmark::DoNotOptimize(form.Rows.size());
  }
}
BENCHMARK(BM_AddLineOf245Rows);

}  // namespace
