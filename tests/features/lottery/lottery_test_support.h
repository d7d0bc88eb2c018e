// The lottery windows' tests: a world with the message builder, the shared dialogs and window
// manager, the lottery's handlers and registry windows, and money to spend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_gameset.h"
#include "client/server_message_table.h"
#include "features/lottery/lottery_messages.h"
#include "features/lottery/tb_select_num_form.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {

class LotteryTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterLotteryHandlers();
    RegisterLotteryWindows();
    OwnRole().Money = 1000000;
  }
  void TearDown() override {
    FreeLotteryWindows();
    ClearRegisteredWindows();
    MenuHandler()->ProcessQueues();
    DestroyGameSet();
    FamilyTest::TearDown();
  }
  void Dispatch(const Bytes& body) { DispatchToHandler(Ctrl(), 151, body); }
  TB_SelectNumForm& Form() { return *TB_SelectNumForm::Open(); }
  // Slots filled through the number pop-up's rule, in order from `first`.
  void Put(std::int32_t first, std::initializer_list<int> numbers) {
    std::int32_t slot = first;
    for (int n : numbers) Form().SetSlotNumber(slot++, static_cast<std::uint8_t>(n));
  }
  // What was queued since the last look, in hex.
  std::vector<std::string> Sent() {
    std::vector<std::string> out = FamilyTest::Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> out = Notes();
    services.Notes.clear();
    return out;
  }
  static std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

  ToolkitScope scope;
};

inline Bytes Numbers(std::initializer_list<int> numbers) {
  Bytes out;
  for (int n : numbers) out += static_cast<char>(n);
  return out;
}

}  // namespace xv::test
