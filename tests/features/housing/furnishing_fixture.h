// The furnishing tests' world: the housing world standing on the ground floor 23001 of a house of
// kind 1, a part file of 77 one-cell parts (parts 2 and 6 the unplaceable variants of kind 2, the
// rugs 69..74 of kind 7, part 9 two cells deep), the floor rectangle 0..299, and the message 187
// handlers registered.
#pragma once

#include <string>
#include <vector>

#include "features/housing/home_furnishing.h"
#include "features/storage/storage_states.h"
#include "fixture_writers/housing_records.h"
#include "housing_fixture.h"
#include "messages/family_common.h"
#include "features/housing/furniture_message.h"
#include "ui/vex_list_boxes.h"

namespace xv::test {

class FurnishingTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    FurnitureRouter().Clear();
    RegisterFurnitureHandlers();
    std::vector<fixture::ComponentRow> rows(78);
    for (int p = 0; p < 78; ++p) {
      fixture::ComponentRow& row = rows[static_cast<std::size_t>(p)];
      row.pieces = {{113, 0, 0, 1}};
      if (p == 2 || p == 6) row.kind = 2;
      if (p >= 69 && p <= 74) row.kind = 7;
      if (p == 9) row.depth = 2;
    }
    Drawer().Parts.ReadPictureTable(fixture::PictureTableFile({{113, 0, 1, 20}}));
    Drawer().Parts.ReadComponentFile(fixture::ComponentFile(rows));
    StandOn(23001);
    Drawer().HouseKind = 1;
  }
  void TearDown() override {
    ResetHomeFurnishing();
    ClosePlayerStorage();
    FurnitureRouter().Clear();
    HousingTest::TearDown();
  }
  void StandOn(std::uint16_t map) {
    Own().MapId = map;
    Scene().MapId = map;
    Scene().SceneKind = kSceneHouse;
    Drawer().MapId = map;
    Drawer().Rect = {0, 0, 299, 299};
    Store().SelectSlot(TROV_KBuildingNPC::SlotOfMap(map));
  }
  void Send(std::uint8_t subCode, const Bytes& body) { HandleFurnitureMessage(Ctrl(), Bytes(1, static_cast<char>(subCode)) + body); }
  HomeFurnishEditor& Editor() { return Drawer().Editor(); }
  int Stock(int group) const { return HomeMap()->Editor().Groups[static_cast<std::size_t>(group)].Stock; }
};

}  // namespace xv::test
