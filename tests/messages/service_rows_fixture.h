// The world of message 185's row tests: the shared dialogs and lists, two goods of kind 20 (tea,
// and a sword whose name is longer than a list row) and the family's table registered afresh.
#pragma once

#include <memory>

#include "messages/family_test_support.h"
#include "messages/service_message.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {

inline constexpr std::uint16_t kBoxTea = 10006, kBoxSword = 10007;

class ServiceRowsFixture : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    NameItem(kBoxTea, 42, "茶叶");
    ItemTable[42].kind = 20;
    NameItem(kBoxSword, 43, "一把名字很长很长很长的宝剑");
    ItemTable[43].kind = 20;
    ServiceRouter185().Clear();
    RegisterServiceMessageHandler();
  }
  void TearDown() override {
    ServiceRouter185().Clear();
    FamilyTest::TearDown();
  }
  void Service(const Bytes& body) { HandleServiceMessage185(Ctrl(), body); }
  int Held(std::uint16_t id) const {
    int n = 0;
    for (int list = 1; list <= 4; ++list)
      for (const RoleItemEntry& e : Role()->ItemList(list).Entries) n += e.ItemId == id;
    return n;
  }

  ToolkitScope toolkit;
};

}  // namespace xv::test
