// The work and crafting tests: the message families' world with the work object made, named
// items, and the recipe table loaded from records the test writes.
#pragma once

#include <string>
#include <vector>

#include "core/single_instance.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_com_pos.h"
#include "features/rooms/vex_work.h"
#include "fixture_writers/shop_bodies.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {

class RoomsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    GlobalInstance<TVex_Work>::Create();
    WorkLinkSet().now = [this] { return now; };
    CraftLinkSet().now = [this] { return now; };
    CraftLinkSet().askYesNo = [this](std::string_view q, std::function<void(bool)> a) {
      questions.push_back(platform::GbkToUtf8(q));
      answer = std::move(a);
    };
  }
  void TearDown() override {
    CloseCraftingWindows();
    MenuHandler()->ProcessQueues();
    FreeRecipeTable();
    GlobalInstance<TVex_Work>::Destroy();
    ResetWorkLinks();
    ResetCraftLinks();
    LastCraftTime() = 0;
    FamilyTest::TearDown();
  }
  // The recipe table made of these records.
  static TVex_ComPos& LoadRecipes(const std::vector<fixture::RecipeFields>& recipes) {
    RecipeTable().LoadFromBytes(fixture::RecipeFileBytes(recipes));
    return RecipeTable();
  }
  TVex_Work& Work() { return *WorkAreas(); }
  // What the client queued since the last look, each message in hex.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }

  test::ToolkitScope scope;
  std::uint32_t now = 100000;
  std::vector<std::string> questions;
  std::function<void(bool)> answer;
};

}  // namespace xv::test
