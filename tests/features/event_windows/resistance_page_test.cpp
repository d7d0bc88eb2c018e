// The character sheet's resistance page and attribute-weapon points: the give-back question and
// its request, the cap after the third rebirth, and where the weapon-point button stands and
// when it shows.
#include "features/event_windows/resistance_page.h"

#include <gtest/gtest.h>

#include "event_window_scope.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/event_windows/rov_exchange_point.h"
#include "fixture_writers/item_records.h"
#include "screens/qe_new_role_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "windows/character_sheet.h"
#include "windows/qe_info_form.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

constexpr std::int32_t kOwnId = 4711;

class ResistancePageTest : public ::testing::Test {
 protected:
  ResistancePageTest() {
    ctrl = &CreateStageCtrl({});
    CreatePlayerManager();
    Role()->OwnId = kOwnId;
    PlayerManager()->AddPlayer(kOwnId);
    ConnectResistancePage();
    sheet = std::make_unique<Tqe_InfoForm>();
  }
  ~ResistancePageTest() override {
    sheet.reset();
    CharacterSheetHookSet() = {};
    MenuHandler()->ProcessQueues();
    DestroyPlayerManager();
    DestroyStageCtrl();
  }
  std::vector<Bytes> Sent() { return scope.Sent(); }
  // Attribute-weapon record 2 of the stage with the serial and free points; the worn weapon.
  void WearAttributeWeapon(std::uint16_t itemId, std::uint16_t serial, std::uint8_t points) {
    fixture::WeaponRecordFields record;
    record.serial = serial;
    record.freePoints = points;
    record.proficiency = 900;
    const Bytes bytes = fixture::WeaponRecord(record);
    std::copy(bytes.begin(), bytes.end(), ctrl->AttributeWeapons[1].begin());
    Role()->Equipment[5] = {itemId, serial, 0, 0};
  }

  test::EventWindowScope scope;
  Tqe_StageCtrl* ctrl = nullptr;
  std::unique_ptr<Tqe_InfoForm> sheet;
};

TEST_F(ResistancePageTest, AButtonAsksToGiveBackAPointOfAResistanceThatHasOne) {
  Role()->Techniques.Values = {0, 0, 1, 0, 0};
  sheet->ResistanceButtons[0]->OnAddClick(1);  // at 0 points: no question
  EXPECT_TRUE(OKCancelForm()->Caption.empty());
  sheet->ResistanceButtons[2]->OnAddClick(3);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定扣除「抗麻痹」属性的点数"_gbk));
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 3);
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
  sheet->ResistanceButtons[2]->OnAddClick(3);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x1D\x03", 3)});
}

// A press beside each resistance's name, at the height the page paints it (screen y 175 + 20 j,
// the glyphs 12 high), lands on that resistance's button and on no other; before, every button
// stood a row higher, so the one beside 抗混乱 gave back a point of 抗麻痹.
TEST_F(ResistancePageTest, EachButtonStandsBesideItsResistancesName) {
  for (std::int32_t j = 1; j <= 5; ++j) {
    for (const std::int32_t y : {175 + 20 * j + 2, 175 + 20 * j + 9}) {
      std::vector<std::int32_t> under;
      for (const Tqe_AddButton* button : sheet->ResistanceButtons)
        if (button->ScreenRect().Contains(555, y)) under.push_back(button->Id);
      EXPECT_EQ(under, std::vector<std::int32_t>{j}) << "row " << j << " at y " << y;
    }
  }
}

TEST_F(ResistancePageTest, TheRemainingPointsReadAgainstTheCapOfTheThirdRebirth) {
  EXPECT_EQ(TechniqueCapText(), "/210");
  Role()->ArtRules.ThirdTransformation = 1;
  EXPECT_EQ(TechniqueCapText(), "/250");
}

TEST_F(ResistancePageTest, TheWeaponPointButtonFollowsTheSectAndTheFreePoints) {
  struct Case {
    std::uint16_t itemId;
    std::uint16_t sect;
    std::uint8_t points;
    std::int32_t buttonTop;
    bool shown;
  };
  const Case cases[] = {
      {15903, 12, 2, 290, true},
      {15903, 0, 2, 307, true},     // no sect: 17 pixels lower
      {15903, 12, 0, 290, false},   // no free points
      {15907, 12, 2, 290, false},   // not an attribute weapon
  };
  for (const Case& c : cases) {
    Role()->SetFactionId(c.sect);
    WearAttributeWeapon(c.itemId, 119, c.points);
    sheet->Page = 3;
    sheet->Paint();
    EXPECT_EQ(sheet->WeaponGrowthButton->Top, c.buttonTop) << c.itemId << " sect " << c.sect;
    EXPECT_EQ(sheet->WeaponGrowthButton->Visible, c.shown) << c.itemId << " points " << int{c.points};
    if (c.shown) {
      EXPECT_EQ(sheet->WeaponGrowthButton->Id, 119);
    }
  }
}

}  // namespace
}  // namespace xv
