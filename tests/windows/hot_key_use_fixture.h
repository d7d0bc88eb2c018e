// The hot-key item use tests' world: the items of the cells, the game settings, the shared
// dialogs and the cursor, with helpers that put an item on a cell and read what a use showed and
// sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "windows/hot_key_use.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "world/world_fixture.h"

namespace xv::test {

using namespace xv::literals;

constexpr std::uint16_t kCellMedicine = 28001;  // kind 20, used by the default consumable rule
constexpr std::uint16_t kCellFood = 31001;      // kind 20, food adding 30 satiety
constexpr std::uint16_t kCellScroll = 30555;    // kind 38
constexpr std::uint16_t kCellBox = 28316;       // kind 30
constexpr std::uint16_t kCellWare = 44001;      // kind 5, default-use byte 1, barred to merchants
constexpr std::uint16_t kCellSilent = 56500;    // kind 5, default-use byte 1
constexpr std::uint16_t kCellWindow = 44500;    // opens a window (open kind 3)
constexpr std::uint16_t kCellCard = 44600;      // kind 44

class HotKeyUseTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kCellMedicine, .kind = 20},
                    {.id = kCellFood, .kind = 20, .effect1 = 40, .amount1 = 0, .effect2 = 52, .amount2 = 30},
                    {.id = kCellScroll, .kind = 38},
                    {.id = kCellBox, .kind = 30, .weight = 1},
                    {.id = 58182, .kind = 20, .weight = 1}, {.id = 40270, .kind = 20, .weight = 1},
                    {.id = 63555, .kind = 20, .weight = 1}, {.id = 28199, .kind = 20, .weight = 1},
                    {.id = kCellWare, .kind = 20, .useAction = 1},
                    {.id = kCellSilent, .kind = 20, .useAction = 1},
                    {.id = kCellWindow, .kind = 20, .useAction = 1, .useParameter = 3},
                    {.id = kCellCard, .kind = 44},
                    {.id = 23045, .kind = 12},
                    {.id = 58011, .kind = 20}, {.id = 28216, .kind = 20}, {.id = 28254, .kind = 20},
                    {.id = 58449, .kind = 20}, {.id = 40386, .kind = 20}, {.id = 63523, .kind = 20},
                    {.id = 58400, .kind = 20}, {.id = 58515, .kind = 20}, {.id = 48013, .kind = 20},
                    {.id = 28203, .kind = 20}});
    StageCtrl()->EnterStage(kStageLogin);
    CreateGameSet();
    StageCtrl()->Commute().ClearSendQueues();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Scene().MapId = 1000;
    Scene().SceneKind = 0;
    Own().SetMapId(1000);
    OwnRole().Strength = 100;  // room enough to carry
  }
  void TearDown() override {
    SetBattleExistsHook(nullptr);
    ItemUsePortSet() = {};
    HotKeyUsePortSet() = {};
    InventoryPortSet() = {};
    DestroyGameSet();
    WorldTest::TearDown();
  }
  // The item put in its list and on hot-key `slot`.
  void OnCell(int slot, std::uint16_t id, std::uint16_t value = 0, std::uint8_t sub = 0) {
    ASSERT_TRUE(OwnRole().AddItem({id, value, sub}, ItemState::Ready));
    const int list = Tqe_Role::ListOfItem(id);
    const RoleItemList& items = OwnRole().ItemList(list);
    for (int i = items.Length - 1; i >= 0; --i)
      if (items.Entries[static_cast<std::size_t>(i)].ItemId == id) return OwnRole().SetHotKeySlot(slot, list, i);
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  // Uses cell `slot`: the one notice it shows (none for an empty text) and the codes it sent.
  void ExpectUse(int slot, std::string_view note, std::vector<std::uint8_t> codes) {
    UseHotKeySlot(slot);
    const std::vector<Bytes> notes = Notes();
    if (note.empty())
      EXPECT_EQ(notes, std::vector<Bytes>{});
    else
      EXPECT_EQ(notes, std::vector<Bytes>{Bytes(note)});
    std::vector<std::uint8_t> sentCodes;
    for (const Bytes& m : Sent()) sentCodes.push_back(static_cast<std::uint8_t>(m[0]));
    EXPECT_EQ(sentCodes, codes);
  }
  void InBattle(std::optional<int> kind) {
    SetBattleExistsHook([kind] { return kind.has_value(); });
    RoleHookSet().runningBattleKind = [kind] { return kind; };
  }
  ToolkitScope scope;
};

}  // namespace xv::test
