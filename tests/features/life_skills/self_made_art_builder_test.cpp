// The builder of self-made arts: its place and background by mode, shown as the modal window,
// one at a time, and closed with the modal state released; its weapon-type checks, the
// self-challenge question and answer, the reference arts, the combined art's partner invitation,
// the name check and the cancel it sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/life_skills/ods_build_light.h"
#include "features/life_skills/ods_main_wugon.h"
#include "core/item_table.h"
#include "life_skill_window_test.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

class SelfMadeArtBuilderTest : public ::testing::Test {
 protected:
  SelfMadeArtBuilderTest() { CreateUiSystem(std::make_unique<platform::NullCursorDevice>()); }
  ~SelfMadeArtBuilderTest() override {
    CloseSelfMadeArtBuilder();
    MenuHandler()->ProcessQueues();
  }
  ToolkitScope scope;
};

TEST_F(SelfMadeArtBuilderTest, EachModeHasItsPlaceAndBackground) {
  struct Case {
    std::uint8_t mode;
    std::int32_t left, top, width, height;
    const char* background;
  };
  const Case cases[] = {
      {1, 280, 130, 274, 184, "cwugon1"},
      {2, 280, 130, 274, 184, "cwugon1"},
      {3, 280, 110, 295, 326, "cwugon2"},
      {4, 190, 90, 520, 361, "cwugon3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    const TOds_MainWugon& builder = CreateSelfMadeArtBuilder(c.mode, 2);
    EXPECT_EQ(builder.Left, c.left);
    EXPECT_EQ(builder.Top, c.top);
    EXPECT_EQ(builder.Width, c.width);
    EXPECT_EQ(builder.Height, c.height);
    EXPECT_EQ(builder.Picture, MenuPicture(c.background));
    EXPECT_EQ(builder.Argument, 2);
  }
}

TEST_F(SelfMadeArtBuilderTest, ShownModalThenReplacedAndClosed) {
  Tqe_MenuHandler& menus = *MenuHandler();
  TOds_MainWugon& first = CreateSelfMadeArtBuilder(TOds_MainWugon::kCategoryMode, -1);
  first.ShowBuilder();
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(menus.ModalFlag, 1);
  EXPECT_EQ(menus.ModalWindow, &first);
  EXPECT_EQ(menus.Focus, &first);
  // A new builder replaces the open one, whose modal state ends with it.
  TOds_MainWugon& second = CreateSelfMadeArtBuilder(3, 0);
  EXPECT_EQ(SelfMadeArtBuilder(), &second);
  EXPECT_EQ(menus.ModalFlag, 0);
  second.ShowBuilder();
  CloseSelfMadeArtBuilder();
  EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
  EXPECT_EQ(menus.ModalFlag, 0);
  EXPECT_EQ(menus.ModalWindow, nullptr);
  menus.ProcessQueues();
  CloseSelfMadeArtBuilder();
}

class BuilderStepsTest : public LifeSkillWindowTest {
 protected:
  void TearDown() override {
    CloseSelfMadeArtBuilder();
    SetKFManager(nullptr);
    LifeSkillWindowTest::TearDown();
  }
  // A catalogue of ordinary arts, each fitting the weapon type given.
  static void Catalogue(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& arts) {
    std::vector<KFNameRecord> names;
    std::vector<KFAttrRecord> attributes;
    for (const auto& [id, type] : arts) {
      names.push_back({id, "Art" + std::to_string(id)});
      KFAttrRecord record;
      record.Raw[0] = static_cast<std::uint8_t>(id & 0xFF);
      record.Raw[1] = static_cast<std::uint8_t>(id >> 8);
      record.Raw[7] = static_cast<std::uint8_t>(type + 1);
      attributes.push_back(record);
    }
    SetKFManager(std::make_unique<TLF_KFManager>(std::move(names), std::vector<KFLearnRecord>{}, std::move(attributes)));
  }
};

TEST_F(BuilderStepsTest, TheWeaponTypeNeedsItsArtItsWeaponAndTheSetsLevel) {
  EXPECT_TRUE(TOds_MainWugon::WeaponFitsType(11, 0));
  EXPECT_TRUE(TOds_MainWugon::WeaponFitsType(11, 18001));
  ItemTable[29010].id = 12001;
  ItemTable[29010].kind = 2;  // a sword
  ItemIndexMap[12001] = 29010;
  EXPECT_FALSE(TOds_MainWugon::WeaponFitsType(11, 12001));
  EXPECT_TRUE(TOds_MainWugon::WeaponFitsType(2, 12001));
  EXPECT_FALSE(TOds_MainWugon::WeaponFitsType(0, 12001));
  EXPECT_FALSE(TOds_MainWugon::WeaponFitsType(2, 0));

  CommandForm().SelfMadeSetNumber = 3;  // the third art needs level 100
  TOds_MainWugon& builder = CreateSelfMadeArtBuilder(2, 1);
  constexpr int kFistRow = 3;
  builder.SelectRow(kFistRow);
  OwnRole().EquippedArts[11] = 1201;
  OwnRole().Equipment[5].ItemId = 12001;
  builder.SelectRow(kFistRow);
  OwnRole().Equipment[5].ItemId = 0;
  OwnRole().BasicSkills[11].Level = 99;
  builder.SelectRow(kFistRow);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此类武功尚未装备", "自创武功必须搭配相对应的武器", "搏击格斗等级必须100级"}));
  EXPECT_TRUE(builder.ChosenText.empty());
  OwnRole().BasicSkills[11].Level = 100;
  builder.SelectRow(kFistRow);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(builder.Selection, 11);
  EXPECT_EQ(platform::GbkToUtf8(builder.ChosenText), "掌");

  // Without a reference art of the type the builder tells so and closes; cancelling a type step
  // sends nothing.
  builder.Confirm();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"身上没有符合此种类的武功或等级不足60级"});
  EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BuilderStepsTest, TheSelfChallengeIsAskedAndAnsweredThenTheSettingsOffer) {
  Catalogue({{1201, 11}, {1202, 11}, {1301, 2}});
  OwnRole().ArtCount = 3;
  OwnRole().MartialArts[0] = {0, 59, 0, 1201};
  OwnRole().MartialArts[1] = {0, 70, 0, 1202};
  OwnRole().MartialArts[2] = {0, 90, 0, 1301};
  OwnRole().EquippedArts[11] = 1201;
  OwnRole().BasicSkills[11].Level = 60;
  CommandForm().SelfMadeSetNumber = 1;
  // Mode 1 goes on to the weapon types with the category.
  TOds_MainWugon& categories = CreateSelfMadeArtBuilder(1, 1);
  categories.Confirm();  // nothing chosen yet
  EXPECT_EQ(SelfMadeArtBuilder(), &categories);
  categories.SelectRow(0);
  categories.Confirm();
  TOds_MainWugon* types = SelfMadeArtBuilder();
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->Mode, 2);
  EXPECT_EQ(types->Argument, 1);
  types->SelectRow(3);
  Ctrl().OwnId = 5000;  // outside the trial ids, which start no battles
  types->Confirm();
  EXPECT_FALSE(types->Visible);
  ASSERT_TRUE(OKCancelForm()->Visible);
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？");
  OKCancelForm()->Confirm();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "960d0b");
  // The fight against the own character: opponent 0, one fighter, field kind 9, kind 3, 11002.
  EXPECT_EQ(sent[1].substr(0, 30), "30" "00000000" "0101" "0009" "0103" "fa2a0000");
  EXPECT_EQ(CommandForm().SelfChallengeSet, 18);

  // Won: the settings list the fist arts, the one at level 59 too, which cannot be chosen.
  types->ChallengeWon();
  TOds_MainWugon* settings = SelfMadeArtBuilder();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Mode, 3);
  EXPECT_EQ(settings->ReferenceIds, (std::vector<std::uint16_t>{1201, 1202}));
  EXPECT_EQ(settings->ReferenceLevels, (std::vector<std::uint16_t>{59, 70}));
  settings->SelectRow(0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"参考武学等级必须60级以上"});
  EXPECT_EQ(settings->ChosenArtId, 0);
  settings->SelectRow(1);
  EXPECT_EQ(settings->ChosenArtId, 1202);
  // Closing the settings cancels the creation.
  CloseSelfMadeArtBuilder();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"960a"});

  // No to the question cancels and closes the builder.
  CommandForm().OnSelfChallengeAnswer(false, 11);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"960a"});
}

TEST_F(BuilderStepsTest, ClosingCancelsForTheInitiatorOnly) {
  struct Case {
    std::uint8_t mode;
    std::int32_t argument;
    bool lightStage;
    std::vector<std::string> sent;
  };
  for (const Case& c : std::vector<Case>{{4, 2, false, {}}, {4, 1, false, {"960a"}}, {3, 11, true, {}}, {2, 1, false, {}}}) {
    TOds_MainWugon& builder = CreateSelfMadeArtBuilder(c.mode, c.argument);
    builder.LightStage = c.lightStage ? 1 : 0;
    CloseSelfMadeArtBuilder();
    EXPECT_EQ(TakeSent(), c.sent) << int(c.mode) << " " << c.argument;
  }
}

TEST_F(BuilderStepsTest, TheCombinedArtsReferencesAreConfirmedOnBothSidesThenHandedOver) {
  Catalogue({{1201, 11}});
  OwnRole().ArtCount = 1;
  OwnRole().MartialArts[0] = {0, 70, 0, 1201};
  CommandForm().ArtCreationKind = 11;
  const std::string ids = std::string("\x01\x00\x00\x00", 4) + std::string("\x02\x00\x00\x00", 4);
  struct Case {
    std::int32_t side;
    std::string sent;
  };
  // The initiator names the partner and the art; the partner names the initiator only.
  for (const Case& c : std::vector<Case>{{1, "9607" "02000000" "b104" "4142"}, {2, "9607" "01000000" "b104"}}) {
    SCOPED_TRACE(c.side);
    TOds_MainWugon& builder = CreateSelfMadeArtBuilder(4, c.side);
    builder.ShowBuilder(ids);
    EXPECT_EQ(builder.SideIds, (std::array<std::uint32_t, 2>{1, 2}));
    ASSERT_EQ(builder.ReferenceIds, std::vector<std::uint16_t>{1201});
    builder.SelectRow(0);
    EXPECT_EQ(builder.NameEditor != nullptr, c.side == 1);
    if (builder.NameEditor != nullptr) builder.NameEditor->SetText("AB");
    builder.Confirm();
    ASSERT_TRUE(OKCancelForm()->Visible);
    EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "确定选择参考「Art1201」武功？");
    OKCancelForm()->Confirm();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{c.sent});
    EXPECT_EQ(builder.Confirmed, 1);
    if (c.side == 2) break;
    // Creating waits for the partner's choice, which then hands the art to the light stage.
    builder.CreateArt();
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"对方尚未确认"});
    builder.PartnerChose(std::string("\xb1\x04", 2));
    EXPECT_EQ(builder.PartnerArtId, 1201);
    builder.CreateArt();
    EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
    ASSERT_NE(BuildLight(), nullptr);
    EXPECT_EQ(BuildLight()->Art.kind, 2);
    EXPECT_EQ(BuildLight()->Art.partnerArtId, 1201);
    EXPECT_EQ(BuildLight()->Art.name, "AB");
    CloseLightStage();
    EXPECT_TRUE(TakeSent().empty());
    MenuHandler()->ProcessQueues();
  }
}

// The level floor of a reference art belongs to the ordinary art's settings; the combined art's
// sides choose any listed reference.
TEST_F(BuilderStepsTest, OnlyTheOrdinarySettingsRefuseAReferenceBelowSixty) {
  Catalogue({{1201, 11}});
  OwnRole().ArtCount = 1;
  OwnRole().MartialArts[0] = {0, 59, 0, 1201};
  CommandForm().ArtCreationKind = 11;
  struct Case {
    std::uint8_t mode;
    std::int32_t argument;
    bool chosen;
  };
  for (const Case& c : std::vector<Case>{{3, 11, false}, {4, 1, true}, {4, 2, true}}) {
    SCOPED_TRACE(c.mode * 10 + c.argument);
    TOds_MainWugon& builder = CreateSelfMadeArtBuilder(c.mode, c.argument);
    ASSERT_EQ(builder.ReferenceLevels, std::vector<std::uint16_t>{59});
    builder.SelectRow(0);
    EXPECT_EQ(builder.ChosenArtId, c.chosen ? 1201 : 0);
    EXPECT_EQ(builder.ChosenArtLevel, c.chosen ? 59 : 0);
    EXPECT_EQ(builder.ChosenText.empty(), !c.chosen);
    EXPECT_EQ(TakeNotes(), c.chosen ? std::vector<std::string>{} : std::vector<std::string>{"参考武学等级必须60级以上"});
    CloseSelfMadeArtBuilder();
    TakeSent();
  }
}

TEST_F(BuilderStepsTest, TheCombinedCategoryInvitesAPartnerWhoseWeaponFits) {
  struct Fit {
    std::uint8_t type;
    std::uint16_t weaponClass;
    bool fits;
  };
  for (const Fit& f : std::vector<Fit>{
           {2, 12, true}, {2, 11, false}, {1, 14, true}, {11, 0, true}, {11, 18, true}, {11, 12, false}, {7, 0, false}})
    EXPECT_EQ(TOds_MainWugon::PartnerWeaponFits(f.type, f.weaponClass), f.fits) << int(f.type) << " " << f.weaponClass;

  ItemTable[29010].id = 12001;
  ItemTable[29010].kind = 2;  // a sword
  ItemIndexMap[12001] = 29010;
  // The self-challenge of a combined sword art won: the builder hides and asks for a partner.
  TOds_MainWugon& types = CreateSelfMadeArtBuilder(2, 2);
  types.Selection = 2;
  types.ShowBuilder();
  types.ChallengeWon();
  EXPECT_EQ(SelfMadeArtBuilder(), &types);
  EXPECT_FALSE(types.Visible);
  EXPECT_EQ(CommandForm().ArtCreationKind, 2);
  const auto asked = [] {
    return OKCancelForm()->Visible && platform::GbkToUtf8(OKCancelForm()->Caption) == "请邀请合体技对象";
  };
  const auto answerYes = [] {
    OKCancelForm()->Answer(true);
    MenuHandler()->ProcessQueues();
  };
  ASSERT_TRUE(asked());
  answerYes();
  ASSERT_NE(GameCursor(), nullptr);
  EXPECT_EQ(GameCursor()->Kind, 50);
  EXPECT_TRUE(GameCursor()->Armed);

  // The own character ends the pick silently; no character, one in a party or one whose weapon
  // does not fit asks again.
  Tqe_Man own, grouped, unarmed, swordsman;
  own.IsOwn = 1;
  grouped.InGroup = 1;
  swordsman.Id = 0x01020304;
  swordsman.Look[2].ItemId = 12001;
  types.PickPartner(&own);
  EXPECT_FALSE(asked());
  for (const Tqe_Man* man : {static_cast<Tqe_Man*>(nullptr), &grouped, &unarmed}) {
    types.PickPartner(man);
    EXPECT_TRUE(asked());
    answerYes();
  }
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"组队状态不能邀请", "对方装备武器不符"}));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{});
  types.PickPartner(&swordsman);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9605" "04030201" "02"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"讯息已送出，等待对方回应"});
  EXPECT_EQ(CommandForm().ArtInvitationPending, 1);
  EXPECT_EQ(OwnRole().CombinedArtPending, 1);

  // No to the question clears the type, cancels the creation and closes the builder.
  types.InviteAnswer(false);
  EXPECT_EQ(CommandForm().ArtCreationKind, 0);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"960a"});
  EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
}

TEST(SelfMadeArtName, BlanksForbiddenCodesAndCutCharactersAreBad) {
  struct Case {
    std::string name;
    bool bad;
  };
  for (const Case& c : std::vector<Case>{{"Sword", false},
                                         {"Two Words", true},
                                         {std::string("\xC6\xBF", 2), true},
                                         {std::string("\xC6\xC0", 2), false},
                                         {std::string("A\xC6", 2), true},
                                         {std::string("A\0B", 3), true}}) {
    EXPECT_EQ(TOds_MainWugon::IsBadArtName(c.name, 1), c.bad) << c.name;
  }
}

}  // namespace
}  // namespace xv::test
