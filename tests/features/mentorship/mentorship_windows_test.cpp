// The master's teaching window (its default list, the clamp, the two lists' clicks with their
// refusals, the level rules, save, undo and the restore on close), the offer window (the
// learnable arts, accept, refuse and the close that refuses) and the learning-conditions window
// (the strength tiers, the special skills, a field above the own value), and the master's command
// list that opens them.
#include <memory>

#include "features/mentorship/mentorship_windows.h"
#include "features/mentorship/mir_wu_gon_train.h"
#include "features/mentorship/mir_wu_gon_train_info.h"
#include "fixture_writers/mentorship_bodies.h"
#include "messages/family_test_support.h"
#include "messages/mentorship_messages.h"
#include "messages/service_message.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_text_input_form.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "screens/shared_dialogs.h"
#include "support/core/kf_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "ui/ods_memo.h"
#include "ui/qe_editor.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/game_clock.h"
#include "ui/window_registry.h"
#include "windows/ods_study_wugon.h"
#include "client/qe_gameset.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/teaching_data.h"

namespace xv::test {
namespace {

using namespace teaching;
using namespace xv::literals;
using learning::CheckField;

constexpr std::uint16_t kWeakArt = 2001, kStrongArt = 2002, kClassArt = 2003, kTier33 = 2004, kTier23 = 2005, kTier28 = 2006;
constexpr std::uint16_t kSpecial = 1005, kSelfMade = 10050;
constexpr std::int32_t kMasterId = 501;

std::unique_ptr<TLF_KFManager> Catalogue() {
  // Power at level 100 is the offset c (a = 0); art 2004's first required basic skill is 3
  // (field 2), the special skill's 1 (field 0).
  std::vector<KFAttrRow> rows = {
      {.art = kWeakArt, .b = 1, .c = 10},          {.art = kStrongArt, .b = 1, .c = 60},
      {.art = kClassArt, .b = 1, .c = 10, .artClass = 2}, {.art = kTier33, .categories = {3, 0, 0}, .b = 1, .c = 33},
      {.art = kTier23, .b = 1, .c = 23},           {.art = kTier28, .b = 1, .c = 28},
      {.art = kSpecial, .categories = {1, 0, 0}, .b = 1, .c = 10}, {.art = 4127, .b = 1, .c = 10},
  };
  std::vector<KFNameRow> names = {{kWeakArt, "Weak"}, {kStrongArt, "Strong"}, {kClassArt, "Class"}, {kTier33, "T33"},
                                  {kTier23, "T23"},   {kTier28, "T28"},       {kSpecial, "Special"}, {4127, "Untaught"}};
  return std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes(names)), std::vector<KFLearnRecord>{},
                                         *ParseKFAttributes(KFAttrFileBytes(rows)));
}

// A teaching entry as the server's list leaves it (saved half alike).
TeachEntry Entry(std::uint16_t art, std::uint16_t level, std::string_view name) {
  TeachEntry e;
  e.ArtId = art;
  e.Level = level;
  e.Name = Bytes(name);
  e.Save();
  return e;
}

class MentorshipWindowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    SetKFManager(Catalogue());
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    AddPlayer(kMasterId, "师父");
    ConnectMentorshipWindows();
    Mentorship() = {};
  }
  void TearDown() override {
    DiscardMentorshipWindows();
    MenuHandler()->ProcessQueues();
    MentorshipPortSet() = {};
    DestroyKFManager();
    FamilyTest::TearDown();
  }
  void SetBasic(int index, std::uint16_t level) { OwnRole().BasicSkills[static_cast<std::size_t>(index)].Level = level; }
  void GiveArt(std::size_t slot, std::uint16_t art, std::uint16_t level) { OwnRole().MartialArts[slot] = {0, level, 0, art}; }
  void SetSect(std::uint16_t sect) { Own().Player()->FactionId = sect; }
  TeachingData& Data() { return KFManager()->Teaching; }

  ToolkitScope toolkit;
};

TEST_F(MentorshipWindowsTest, TeachLevelsStayWithinTheMastersShare) {
  EXPECT_EQ(ShareOf(100), 85);
  EXPECT_EQ(ShareOf(50), 42);  // 42.5 to the even neighbour
  EXPECT_EQ(ShareOf(30), 26);  // 25.5
  EXPECT_EQ(ShareOf(10), 8);   // 8.5
  EXPECT_EQ(BasicArtId(13), 8015);
  EXPECT_EQ(BasicArtId(14), 8014);
  EXPECT_TRUE(IsUntaughtArt(4128));
  EXPECT_TRUE(IsUntaughtArt(5529));
  EXPECT_FALSE(IsUntaughtArt(5530));
  struct Case {
    std::uint16_t art;
    std::int32_t v, own;
    bool ownArt, sect;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {8001, 49, 100, true, false, "设定此武功等级至少要超过50级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"},
      {8001, 50, 100, true, false, nullptr},
      {8001, 85, 100, true, false, nullptr},
      {8001, 86, 100, true, false, "设定此武功等级不能超过85级  无门派只能要传授武功等级的80% 请重新输入"},
      {8001, 100, 100, true, true, nullptr},
      {8001, 101, 100, true, true, "要传授的武功等级大于此武功的等级 请重新输入"},
      {8001, -1, 100, true, true, "设定此武功等级至少要超过50级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"},
      {8009, 121, 150, true, true, "此基本武功传授不能超过120级"},
      {8010, 121, 150, true, true, "此基本武功传授不能超过120级"},
      {8015, 141, 150, true, true, "此基本武功传授不能超过140级"},
      {8014, 121, 150, true, true, nullptr},
      {kWeakArt, 51, 60, true, false, nullptr},
      {kWeakArt, 52, 60, true, false, "设定此武功等级不能超过51级  无门派只能要传授武功等级的80% 请重新输入"},
      {kWeakArt, 60, 60, true, true, nullptr},
      {kWeakArt, 999, 0, false, false, nullptr},
  };
  for (const Case& c : cases) {
    const auto refusal = LevelRefusal(c.art, c.v, c.ownArt ? std::optional<std::int32_t>(c.own) : std::nullopt, c.sect);
    EXPECT_EQ(refusal ? platform::GbkToUtf8(*refusal) : std::string(), c.refusal ? c.refusal : "") << c.art << " " << c.v;
  }
  EXPECT_EQ(ClampedLevel(8001, 90, 100, false), 85);
  EXPECT_EQ(ClampedLevel(8001, 10, 100, true), 50);
  EXPECT_EQ(ClampedLevel(kWeakArt, 70, 60, true), 60);
  EXPECT_EQ(ClampedLevel(kWeakArt, 70, std::nullopt, false), 70);
}

TEST_F(MentorshipWindowsTest, TheTeachingWindowAddsEditsSavesAndRestores) {
  SetBasic(0, 100);
  SetBasic(1, 2);   // too low for the default list
  SetBasic(13, 40);
  SetBasic(14, 30);
  Tmir_WuGonTrain& window = OpenTeachingWindow();
  // The default list: halves of the basic skills above level 2, within the share (no sect).
  ASSERT_EQ(Data().Count, 3);
  EXPECT_EQ(Data().Entries[0].ArtId, 8001);
  EXPECT_EQ(Data().Entries[0].Level, 50);
  EXPECT_EQ(Data().Entries[1].ArtId, 8015);
  EXPECT_EQ(Data().Entries[2].ArtId, 8014);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(MenuHandler()->ModalWindow, &window);
  // Tab 1: a skill of level 0, one already listed.
  window.ClickBasicSkill(2);
  window.ClickBasicSkill(0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此基本武功0级 无法传授", "此武功已经列入传授栏"}));
  SetBasic(3, 7);
  window.ClickBasicSkill(3);
  EXPECT_EQ(Data().Count, 4);
  EXPECT_EQ(Data().Entries[3].ArtId, 8004);
  EXPECT_EQ(Data().Entries[3].Changed, 1);
  // A level for the first entry through the prompt: 86 is refused, 80 taken.
  window.ClickTeachEntry(0);
  ASSERT_TRUE(TextInputForm()->Visible);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "输入欲传授等级");
  TextInputForm()->Answer(true, "86");
  EXPECT_EQ(Data().Entries[0].Level, 50);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"设定此武功等级不能超过85级  无门派只能要传授武功等级的80% 请重新输入"}));
  window.LevelEntered(true, 80);
  window.SelectedEntry = 3;
  window.LevelEntered(true, 5);
  window.SaveChanges();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"990c411f5000441f0500"}));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你要传授的武功等级已经设定成功"}));
  EXPECT_EQ(Data().Entries[0].SavedLevel, 80);
  EXPECT_EQ(Data().Entries[0].Changed, 0);
  // An edit and an addition closed without saving are undone; the introduction goes out once.
  window.SelectedEntry = 0;
  window.LevelEntered(true, 60);
  SetBasic(4, 9);
  window.ClickBasicSkill(4);
  window.Memo->SetText("hello");
  window.SaveButton->OnClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"990c411f3c00451f0000", "990d68656c6c6f"}));
  EXPECT_EQ(Data().Intro, "hello");
  window.LevelEntered(true, 70);
  SetBasic(6, 9);
  window.ClickBasicSkill(6);
  EXPECT_EQ(Data().Count, 6);
  window.CloseButton->OnClick();
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(TeachingWindow(), nullptr);
  EXPECT_EQ(Data().Entries[0].Level, 60);
  EXPECT_EQ(Data().Entries[5].ArtId, 0);
  EXPECT_EQ(Data().Count, 5);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MentorshipWindowsTest, TheStoredListIsClampedOnOpeningAndOwnArtsHaveTheirRefusals) {
  // The server's list: a basic art above the share and an own art above it are sent back clamped.
  SetBasic(0, 100);
  GiveArt(0, kWeakArt, 60);
  GiveArt(1, kStrongArt, 60);
  GiveArt(2, kClassArt, 60);
  GiveArt(3, 4127, 60);
  GiveArt(4, kSelfMade, 60);
  KFManager()->SelfMadePowers[0] = {kSelfMade, 32};
  Data().Entries[0] = Entry(8001, 95, "a");
  Data().Entries[1] = Entry(kWeakArt, 55, "Weak");
  Data().Entries[2] = Entry(3999, 99, "other");
  Data().Count = 3;
  Data().Ready = true;
  Tmir_WuGonTrain& window = OpenTeachingWindow();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"990c411f5500", "990cd1073300"}));
  EXPECT_EQ(Data().Entries[2].Level, 99);
  window.SelectTab(2);
  ASSERT_EQ(window.OwnArtIds.size(), 5u);
  for (int row = 1; row < 5; ++row) window.ClickOwnArt(row);
  window.ClickOwnArt(0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"武功威力过大 无法传授", "此武功无法传授", "此武功无法传授",
                                                   "自创武功威力过大 无法传授", "你尚无门派 只能传授基本武功和自创武功"}));
  // With a sect the own art is taken at level 0; a self-made art of strength 31 at 85%.
  SetSect(12);
  window.ClickOwnArt(0);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此武功已经列入传授栏"}));
  SetSect(0);
  KFManager()->SelfMadePowers[0] = {kSelfMade, 31};
  window.ClickOwnArt(4);
  EXPECT_EQ(Data().Entries[3].ArtId, kSelfMade);
  EXPECT_EQ(Data().Entries[3].Level, 51);
}

TEST_F(MentorshipWindowsTest, TheOfferWindowListsWhatCanBeLearntAndAnswersTheInvitation) {
  EXPECT_FALSE(learning::PowerAllows(28, 3000000));
  EXPECT_TRUE(learning::PowerAllows(23, 3000000));
  EXPECT_TRUE(learning::PowerAllows(20, 0));
  EXPECT_FALSE(learning::PowerAllows(31, 8000000));
  EXPECT_TRUE(learning::PowerAllows(31, 8000001));
  OwnRole().Experience = 3000000;
  SetBasic(2, 44);
  GiveArt(0, kTier23, 30);
  Mentorship().RequesterId = kMasterId;
  CommandForm().OfferMode = true;
  Data().Study[0] = {8003, 40, Bytes("基本剑法"_gbk)};
  Data().Study[1] = {kTier28, 30, "T28"};
  Data().Study[2] = {kTier23, 30, "T23"};
  Data().Study[3] = {kWeakArt, 30, "Weak"};
  MentorshipPortSet().offerListFilled(4);
  MentorshipPortSet().showOffer("intro");
  Tmir_WuGonTrainInfo* window = OfferWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Invitation);
  EXPECT_EQ(platform::GbkToUtf8(window->MasterName), "师父");
  ASSERT_EQ(window->LearnableArts.size(), 3u);
  EXPECT_EQ(window->LearnableArts[0].Level, 44);
  EXPECT_EQ(window->LearnableArts[1].Name, "T23");
  EXPECT_EQ(window->LearnableArts[1].Level, 30);
  EXPECT_EQ(window->LearnableArts[2].Level, 0);
  // The close button refuses the invitation.
  window->CloseButton->OnClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9911f501000002"}));
  EXPECT_FALSE(CommandForm().OfferMode);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(OfferWindow(), nullptr);
  // Accepting answers once.
  CommandForm().OfferMode = true;
  MentorshipPortSet().showOffer("intro");
  OfferWindow()->AcceptButton->OnClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9911f501000001"}));
  // Without an invitation there are no answer buttons and closing sends nothing.
  MenuHandler()->ProcessQueues();
  CommandForm().OfferViewMode = true;
  MentorshipPortSet().showOffer("intro");
  EXPECT_EQ(OfferWindow()->AcceptButton, nullptr);
  OfferWindow()->CloseAndFree();
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MentorshipWindowsTest, LearningConditionsFollowTheArtsStrength) {
  OwnRole().Experience = 9000000;
  SetBasic(0, 90);
  SetBasic(2, 90);
  SetBasic(3, 10);
  Tmir_LearnRestriction& window = EnsureConditionWindow();
  window.ShowForArt(kTier33, "T33");
  EXPECT_EQ(window.RelatedField, 2);
  EXPECT_EQ(window.Fields[25]->Text, "8000000");
  EXPECT_EQ(window.Fields[2]->Text, "80");
  window.Fields[25]->SetText("7999999");
  window.SaveConditions();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{
                             "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级"}));
  EXPECT_TRUE(TakeSent().empty());
  // A field above the own value stops the save there: fields before it are stored, nothing sent.
  window.Fields[25]->SetText("8000000");
  window.Fields[0]->SetText("5");
  window.Fields[3]->SetText("11");
  window.SaveConditions();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你设定基本鞭法的级数不能大于自己的级数"}));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Data().Limits[0].ArtId, kTier33);
  EXPECT_EQ(Data().Limits[0].Values[0], 5);
  window.Fields[3]->SetText("");
  for (int f = 4; f < 25; ++f) window.Fields[static_cast<std::size_t>(f)]->SetText("");
  window.Fields[1]->SetText("");
  window.SaveConditions();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"990ed4070000000500000002500000001900127a00"}));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你要传授的武功学习条件已经设定成功"}));
  // A special skill below 21 needs the related field at 80 and 5,000,000 of combat experience.
  window.ShowForArt(kSpecial, "Special");
  EXPECT_EQ(window.Slot, 1);
  EXPECT_EQ(window.Fields[0]->Text, "80");
  window.Fields[25]->SetText("4999999");
  window.SaveConditions();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"必杀技 实战经验条件设定需大于8000000"}));
  window.Fields[0]->SetText("79");
  window.SaveConditions();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"必杀技 相对应基本武功条件设定需大于80级"}));
  // Opened again for the first art, its stored values come back.
  window.ShowForArt(kTier33, "T33");
  EXPECT_EQ(window.Slot, 0);
  EXPECT_EQ(window.Fields[0]->Text, "5");
  EXPECT_EQ(CheckField(23, -5), std::nullopt);
  // Id 10000 is a self-made art to this window, a catalogued one to the offer window.
  KFManager()->SelfMadePowers[0] = {10000, 32};
  window.ShowForArt(10000, "Own");
  EXPECT_EQ(window.Power, 32);
  EXPECT_EQ(learning::ArtPower(10000), KFManager()->SkillPower(10000, 100));
}

// The command menu's cell "为人师表" (menu number 8025) goes by the rule pages (none here) to the
// master's list.
TEST_F(MentorshipWindowsTest, TheMastersCommandListOpensTheTeachingWindowAndTheConditionList) {
  SetBasic(0, 100);
  CommandForm().RunCommand(8025);
  EXPECT_EQ(CommandForm().MentorMode, 1);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"990f"}));
  ASSERT_TRUE(OdsForm()->Visible);
  EXPECT_EQ(OdsForm()->Rows.size(), 7u);
  ChooseMasterCommand(1);
  ASSERT_NE(TeachingWindow(), nullptr);
  EXPECT_TRUE(TeachingWindow()->Visible);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"99144d000000"}));
  TeachingWindow()->CloseAndFree();
  Data().Entries[1] = Entry(kTier23, 30, "T23");
  Data().Count = 2;
  ChooseMasterCommand(2);
  ASSERT_EQ(OdsForm()->Rows.size(), 2u);
  ChooseTeachingLimitArt(1);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"基本武功学习条件比照系统设定"}));
  ChooseTeachingLimitArt(2);
  ASSERT_NE(ConditionWindow(), nullptr);
  EXPECT_EQ(ConditionWindow()->ArtId, kTier23);
  EXPECT_EQ(ConditionWindow()->Fields[25]->Text, "2000000");
  // The basic arts end at 8015: 8016 has conditions of its own.
  Data().Entries[0] = Entry(8015, 30, "B15");
  Data().Entries[1] = Entry(8016, 30, "A16");
  ChooseMasterCommand(2);
  ChooseTeachingLimitArt(1);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"基本武功学习条件比照系统设定"}));
  ChooseTeachingLimitArt(2);
  EXPECT_EQ(ConditionWindow()->ArtId, 8016);
  EXPECT_EQ(ConditionWindow()->ArtName, "A16");
}

// The apprentice rows 3..7 by the own standing: the refusals in their order, the lists they open and
// what a chosen apprentice sends by the row that opened the list.
TEST_F(MentorshipWindowsTest, TheApprenticeRowsRefuseListAndSendByTheirAction) {
  constexpr std::int32_t kApprenticeA = 601, kApprenticeB = 602, kLaterSlot = 603;
  struct Case {
    const char* name;
    std::int32_t row;
    std::uint16_t sect;
    std::uint32_t fame;
    bool apprentices;
    std::vector<std::string> notes;
    std::size_t rows;  // 0: no list
    std::vector<std::string> sent;  // row 2 chosen
  };
  const Case cases[] = {
      {"warning letter, no sect", 4, 0, 5000, true, {"你没有门派 无法使用此指令"}, 0, {}},
      {"warning letter, no apprentice", 4, 12, 5000, false, {"你没有徒弟 无法使用此指令"}, 0, {}},
      {"warning letter", 4, 12, 0, true, {}, 2, {"990ad2d2"}},
      {"warning taken back", 5, 12, 0, true, {}, 2, {"990bd2d2"}},
      {"expel, no apprentice", 6, 0, 5000, false, {"你没有徒弟 无法使用此指令"}, 0, {}},
      {"expel with a sect at fame 1999", 6, 12, 1999, true, {"名声低于2000不能开除徒弟"}, 0, {}},
      {"expel with a sect at fame 2000", 6, 12, 2000, true, {}, 2, {"99095a020000"}},
      {"expel without a sect at any fame", 6, 0, 0, true, {}, 2, {"99095a020000"}},
      {"the list to look at", 7, 0, 0, true, {}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (OdsForm()->Shown) OdsForm()->CloseList();
    SetSect(c.sect);
    OwnRole().Fame = c.fame;
    OwnRole().Apprentices = {};
    if (c.apprentices) {
      OwnRole().Apprentices[0] = {kApprenticeA, fixture::Gbk("甲")};
      OwnRole().Apprentices[1] = {kApprenticeB, fixture::Gbk("乙")};
      // After the first id 0 nothing more is listed.
      OwnRole().Apprentices[3] = {kLaterSlot, fixture::Gbk("丙")};
    }
    ChooseMasterCommand(c.row);
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(OdsForm()->Shown ? OdsForm()->Rows.size() : 0u, c.rows);
    if (c.rows != 0) {
      EXPECT_EQ(OdsForm()->HoverHighlight, c.row != 7);
      if (OdsForm()->OnRowChosen) OdsForm()->OnRowChosen(2);
      if (OdsForm()->OnRowChosen) OdsForm()->OnRowChosen(3);  // no third apprentice
    }
    EXPECT_EQ(TakeSent(), c.sent);
  }
}

// Row 3: not before the teaching is set up, nor with the switch off; then a pick whose click on
// another character asks him, unless he is an apprentice already or a merchant.
TEST_F(MentorshipWindowsTest, TakingAnApprenticeArmsAPickThatChecksTheClickedCharacter) {
  const bool ownSettings = GameSet() == nullptr;
  if (ownSettings) CreateGameSet();
  ChooseMasterCommand(3);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你已经达到师父的条件 但你还没有设定武功传授"}));
  Data().Ready = true;
  ChooseMasterCommand(3);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请先打开师徒关系开关"}));
  GameSet()->Options[79] = 1;
  ChooseMasterCommand(3);
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_TRUE(GameCursor()->Armed);
  EXPECT_EQ(GameCursor()->Kind, 6);
  OwnRole().Apprentices[0] = {kMasterId, fixture::Gbk("师父")};
  constexpr std::int32_t kStranger = 701, kMerchant = 702, kLastMerchant = 703;
  for (const std::int32_t id : {kStranger, kMerchant, kLastMerchant}) ManManager()->AddMan(id);
  const auto man = [](std::int32_t id) -> Tqe_Man& { return *ManManager()->ManAt(ManManager()->IndexOfId(id)); };
  AddPlayer(kMerchant, "商人");
  AddPlayer(kLastMerchant, "商人二");
  man(kMerchant).SetAppearance(11);
  man(kLastMerchant).SetAppearance(146);  // past the merchants' figures
  ManManager()->AddMan(kMasterId);
  TakeClickedApprentice(Own());
  TakeClickedApprentice(man(kMasterId));
  TakeClickedApprentice(man(kMerchant));
  TakeClickedApprentice(man(kStranger));
  TakeClickedApprentice(man(kLastMerchant));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"他已经是你的徒弟了", "商人无法拜师"}));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9908bd020000", "9908bf020000"}));
  if (ownSettings) DestroyGameSet();
}

// Taking a master by a click: the own character refused, another sect refused while the own has
// one; without a sect anyone is asked.
TEST_F(MentorshipWindowsTest, AMasterIsAskedOnlyInTheOwnSect) {
  constexpr std::int32_t kSameSect = 711, kOtherSect = 712;
  for (const std::int32_t id : {kSameSect, kOtherSect}) {
    ManManager()->AddMan(id);
    AddPlayer(id, "师");
  }
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(kSameSect))->FactionId = 12;
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(kOtherSect))->FactionId = 13;
  const auto man = [](std::int32_t id) -> const Tqe_Man& { return *ManManager()->ManAt(ManManager()->IndexOfId(id)); };
  ArmTakeMaster();
  EXPECT_TRUE(GameCursor()->Armed);
  SetSect(12);
  AskClickedMaster(Own());
  AskClickedMaster(man(kOtherSect));
  AskClickedMaster(man(kSameSect));
  SetSect(0);
  AskClickedMaster(man(kOtherSect));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"只能拜同门派的人为师"}));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9907c7020000", "9907c8020000"}));
}

// Becoming an apprentice after the rule pages: the switch, a master already, apprentices and a
// merchant's figure are refused in that order, each without a pick; then the pick of the master.
TEST_F(MentorshipWindowsTest, BecomingAnApprenticeChecksTheOwnCharacterBeforeThePick) {
  const bool ownSettings = GameSet() == nullptr;
  if (ownSettings) CreateGameSet();
  const auto& seek = RuleEntryPortSet().actions[2];
  ASSERT_TRUE(seek);
  const auto refused = [&](std::string_view note) {
    seek();
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{std::string(note)}));
    EXPECT_FALSE(GameCursor()->Armed);
  };
  GameSet()->Options[79] = 0;
  refused("请先打开师徒关系开关");
  GameSet()->Options[79] = 1;
  OwnRole().Messages.PlayerMasterId = kMasterId;
  refused("你已经有师父了 需叛师才能再拜师");
  OwnRole().Messages.PlayerMasterId = 0;
  OwnRole().Apprentices[0] = {kMasterId, fixture::Gbk("师父")};
  refused("你已经有徒弟了 不能再拜师了");
  OwnRole().Apprentices[0] = {};
  for (const int merchant : {11, 18, 138, 145}) {
    Own().SetAppearance(merchant);
    refused("商人无法拜师");
  }
  Own().SetAppearance(146);
  seek();
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_TRUE(GameCursor()->Armed);
  EXPECT_EQ(GameCursor()->Kind, 6);
  if (ownSettings) DestroyGameSet();
}

// The master inquiry: row 1 arms a click on another character, row 2 asks a name; an unknown
// name and the own are refused; a known player is asked about (0x99 0x14, then 0x99 0x06).
TEST_F(MentorshipWindowsTest, TheMasterInquiryAsksAboutAClickedOrNamedPlayer) {
  ManManager()->AddMan(kMasterId);
  ChooseInquiryWay(1);
  ASSERT_TRUE(GameCursor()->Armed);
  EXPECT_EQ(GameCursor()->Kind, 6);
  InquireClicked(Own());
  InquireClicked(*ManManager()->ManAt(ManManager()->IndexOfId(kMasterId)));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9914f5010000", "9906f5010000"}));
  EXPECT_EQ(MasterInquiryTarget(), kMasterId);
  // The answers show the master looked up in the offer window, without answer buttons; closing
  // it ends the viewing.
  EXPECT_TRUE(CommandForm().OfferViewMode);
  mentorship::HandleTeachableArts(Ctrl(), fixture::TeachableArts({{kWeakArt, 30}}).substr(1));
  mentorship::HandleTeachingText(Ctrl(), fixture::TeachingText("intro").substr(1));
  ASSERT_NE(OfferWindow(), nullptr);
  EXPECT_EQ(platform::GbkToUtf8(OfferWindow()->MasterName), "师父");
  EXPECT_EQ(OfferWindow()->Intro, "intro");
  EXPECT_EQ(OfferWindow()->AcceptButton, nullptr);
  OfferWindow()->CloseAndFree();
  EXPECT_FALSE(CommandForm().OfferViewMode);
  EXPECT_TRUE(TakeSent().empty());
  Tqe_TextInputForm& prompt = *TextInputForm();
  for (const char* name : {"无人", "我", "师父"}) {
    ChooseInquiryWay(2);
    EXPECT_EQ(platform::GbkToUtf8(prompt.Prompt()), "请输入师父玩家的名字");
    prompt.Answer(true, fixture::Gbk(name));
  }
  ChooseInquiryWay(2);
  prompt.Answer(false, fixture::Gbk("师父"));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此人目前不在线上", "不能查询自己"}));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"9914f5010000", "9906f5010000"}));
}

// Learning from a master: the refusals in their order (sect, trainee's own master, interior
// maps, fainted), then the learning mode and the two asks; nothing while the study window is open.
TEST_F(MentorshipWindowsTest, LearningFromAMasterNeedsHisSectAnInteriorAndAWakeCharacter) {
  constexpr std::int32_t kOther = 721;
  for (const std::int32_t id : {kMasterId, kOther}) ManManager()->AddMan(id);
  AddPlayer(kOther, "同门");
  const auto man = [](std::int32_t id) -> const Tqe_Man& { return *ManManager()->ManAt(ManManager()->IndexOfId(id)); };
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(kMasterId))->FactionId = 12;
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(kOther))->FactionId = 12;
  OwnRole().Messages.PlayerMasterId = kMasterId;
  struct Case {
    std::int32_t target;
    std::uint16_t sect, map;
    std::uint8_t trainee;
    std::int32_t faint;
    const char* note;
    bool asks;
  };
  const Case cases[] = {
      {kMasterId, 13, 8131, 0, 0, "只能跟同门派的人学武消点", false},
      {kOther, 12, 8131, 1, 0, "你是见习生只能跟师父学武消点", false},
      {kMasterId, 12, 8125, 0, 0, "必须在家里面或各城镇内景才能向师父学武消点", false},
      {kMasterId, 12, 25000, 0, 0, "必须在家里面或各城镇内景才能向师父学武消点", false},
      {kMasterId, 12, 8131, 0, 31, "昏迷中......", false},
      {kMasterId, 12, 23000, 1, 0, nullptr, true},
      {kOther, 12, 8131, 0, 30, nullptr, true},
  };
  for (const Case& c : cases) {
    SetSect(c.sect);
    Scene().MapId = c.map;
    FactionManager()->OwnTrainee = c.trainee;
    OwnRole().Status[9] = c.faint;
    CommandForm().LearnFromMasterMode = false;
    LearnFromClickedMaster(man(c.target));
    EXPECT_EQ(TakeNotes(), c.note != nullptr ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.map;
    const std::string id = c.target == kMasterId ? "f5010000" : "d1020000";
    const std::vector<std::string> asks{"9914" + id, "9906" + id};
    // The own man's halt (its stop, 0x07) goes out past the place test.
    std::vector<std::string> sent = TakeSent();
    std::erase_if(sent, [](const std::string& m) { return m.starts_with("07"); });
    EXPECT_EQ(sent, c.asks ? asks : std::vector<std::string>{}) << c.map;
    EXPECT_EQ(CommandForm().LearnFromMasterMode, c.asks) << c.map;
  }
  LearnFromClickedMaster(Own());
  EXPECT_TRUE(TakeSent().empty());
}

// The master study (185/12 after a pick) knows no teacher of its own: both its requests, one
// point by double click and a number of points by right press, name the master last picked, and a
// later pick of another master names him, not the first.
TEST_F(MentorshipWindowsTest, TheMasterStudysRequestsNameTheMasterPicked) {
  constexpr std::int32_t kOther = 721;
  RegisterStudyWindow();
  RegisterMentorshipMessages();
  for (const std::int32_t id : {kMasterId, kOther}) {
    ManManager()->AddMan(id);
    if (id != kMasterId) AddPlayer(id, "同门");
    PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(id))->FactionId = 12;
  }
  SetSect(12);
  Scene().MapId = 8131;
  Tqe_Role& role = OwnRole();
  role.LearningPoints = 100;
  role.Jing = 200;
  role.Insight = 10;
  const auto requests = [&](std::int32_t master, const std::string& id) {
    LearnFromClickedMaster(*ManManager()->ManAt(ManManager()->IndexOfId(master)));
    EXPECT_EQ(CommandForm().CurrentMasterId, master);
    HandleServiceMessage185(Ctrl(), fixture::TeachableArts({{kWeakArt, 60}}));
    auto* study = dynamic_cast<TOds_StudyWugon*>(WindowInstance(RegisteredWindow::StudyArts));
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Mode, 1);
    EXPECT_EQ(study->NpcId, 0);
    TakeSent();
    study->OfferSelected = 0;
    study->OfferChosen = study->InOfferArea = true;
    study->LastRequest = FrameClock - TOds_StudyWugon::kRequestGapMs;
    study->LearnOnePoint();
    study->LastRequest = FrameClock - TOds_StudyWugon::kRequestGapMs;
    study->LearnPointsAnswer(true, 3);
    // 0x99 0x12: the master's id, art 2001, the points, then the action serial.
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u) << master;
    EXPECT_EQ(sent[0].substr(0, 20), "9912" + id + "d1070100") << master;
    EXPECT_EQ(sent[1].substr(0, 20), "9912" + id + "d1070300") << master;
    study->Close();
    MenuHandler()->ProcessQueues();
  };
  requests(kMasterId, "f5010000");
  requests(kOther, "d1020000");
  ServiceRouter185().Clear();
  ClearRegisteredWindows();
}

// The bow to the own master: only within 130 x 115 pixels on a map, and once.
TEST_F(MentorshipWindowsTest, TheOwnMasterStandingNearIsGreetedWithOneBow) {
  EXPECT_TRUE(TheCharacterHooks().greetOwnMaster);
  CommandForm();
  ManManager()->AddMan(kMasterId);
  Tqe_Man& master = *ManManager()->ManAt(ManManager()->IndexOfId(kMasterId));
  Own().SetX(1000);
  Own().SetY(1000);
  struct Case {
    std::int32_t masterId, x, y;
    bool bows;
  };
  const Case cases[] = {
      {0, 1000, 1000, false},          // no master
      {kMasterId, 1131, 1000, false},  // one pixel too far across
      {kMasterId, 1000, 884, false},   // one pixel too far up
      {kMasterId, 1130, 1000, false},  // the right edge lies outside
      {kMasterId, 1000, 1115, false},  // the bottom edge lies outside
      {kMasterId, 870, 1114, true},    // the left edge lies inside
      {kMasterId, 1000, 1000, false},  // greeted already
  };
  for (const Case& c : cases) {
    OwnRole().Messages.PlayerMasterId = c.masterId;
    master.SetX(c.x);
    master.SetY(c.y);
    BowToMaster();
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), c.bows ? 1u : 0u) << c.x << ", " << c.y;
    // 0x11: the master's id, action 27, then the ids in view.
    if (c.bows) {
      EXPECT_EQ(sent[0].substr(0, 12), "11f50100001b");
    }
  }
  EXPECT_TRUE(CommandForm().MasterGreeted);
}

}  // namespace
}  // namespace xv::test
