// The housing tests' world: the message families' world with the home editor, the housing
// controller, the toolkit with its shared dialogs, and a house list of the sample village.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/single_instance.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_messages.h"
#include "features/housing/housing_world.h"
#include "messages/estate_message.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/picture_scene_builder.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv::test {

class HousingTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    toolkit = std::make_unique<ToolkitScope>(menuPictures);
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    GlobalInstance<TROV_KDraw>::Create();
    GlobalInstance<Tmir_homeHandle>::Create();
    HousingPortSet() = {};
    HomeFurniturePortSet() = {};
  }
  void TearDown() override {
    CloseHousingConfirm();
    CloseHousingInput();
    CloseHousingTradeForm();
    ClosePickUpList();
    HousingPortSet() = {};
    HomeFurniturePortSet() = {};
    GlobalInstance<Tmir_homeHandle>::Destroy();
    GlobalInstance<TROV_KDraw>::Destroy();
    DestroyUiSystem();
    toolkit.reset();
    FamilyTest::TearDown();
  }
  Tmir_homeHandle& Home() { return *HomeHandle(); }
  TROV_KDraw& Drawer() { return *HomeMap(); }
  TROV_KBuildingNPC& Store() { return Drawer().Buildings(); }
  // A parcel of the list as the estate messages leave it.
  Rmir_EmptySpace& AddParcel(std::uint16_t map, std::uint8_t parcel, std::uint32_t owner, std::uint8_t kind,
                             std::uint8_t door2 = 1) {
    Rmir_EmptySpace p;
    p.MapId = map;
    p.Parcel = parcel;
    p.OwnerId = owner;
    p.HouseKind = kind;
    p.FloorMaps = {FloorOneMap(map, parcel), static_cast<std::uint16_t>(FloorOneMap(map, parcel) + 1)};
    p.Door1 = 1;
    p.Door2 = door2;
    Home().Parcels.push_back(p);
    return Home().Parcels.back();
  }
  // The picture scene of a house interior, so its size is known without archives.
  static void LoadInteriorScene(const std::string& name, int width, int height) {
    SceneMap()->LoadRecord(PictureSceneBuilder("floor", width, height, 4, 4).Record(), name);
  }
  void Frame() {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->ProcessQueues();
      handler->PaintWindows();
    }
  }

  std::unique_ptr<ToolkitScope> toolkit;
  // The menu pictures the toolkit is made with (a fixture of drawing tests sets them first).
  std::vector<MrgEntrySpec> menuPictures;
};

// Message 188's rows in a housing test: the estate handlers registered afresh, a row's body sent,
// and rows that set the own money and show one note checked as a table.
class EstateRowsTest : public HousingTest {
 protected:
  struct MoneyNoteCase {
    std::uint8_t sub;
    Bytes body;
    std::uint32_t money;
    std::string note;
  };
  void SetUp() override {
    HousingTest::SetUp();
    EstateRouter().Clear();
    RegisterEstateHandlers();
    RegisterHousingMessages();
  }
  void TearDown() override {
    EstateRouter().Clear();
    HousingTest::TearDown();
  }
  void Estate(std::uint8_t sub, const Bytes& body) { HandleEstateMessage(Ctrl(), Bytes(1, static_cast<char>(sub)) + body); }
  // Each row sent with the own money at `money` first.
  void ExpectMoneyAndNotes(const std::vector<MoneyNoteCase>& cases, std::uint32_t money) {
    for (const MoneyNoteCase& c : cases) {
      OwnRole().Money = money;
      services.Notes.clear();
      Estate(c.sub, c.body);
      EXPECT_EQ(OwnRole().Money, c.money) << int{c.sub};
      EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << int{c.sub};
    }
  }
};

}  // namespace xv::test
