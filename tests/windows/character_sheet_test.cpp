// The two character sheets: paging with and without advanced and third-tier skills, what showing
// a sheet shows, the status lines, the sect limits, the body figure, the skill pages' texts, the
// merchant sheet's pages, the world stage's instances and the sheet's page 0 as drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/stage_parts.h"
#include "core/battle_presence.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "platform/cursor.h"
#include "screens/qe_close_button.h"
#include "screens/qe_new_role_form.h"
#include "support/common/test_paths.h"
#include "support/ui/golden_image.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_info_form.h"
#include "windows/qe_info_form2.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

// Only copies the bytes: the _gbk literal has already converted the text, so a plain UTF-8 literal
// passed here would stay unconverted.
Bytes Gbk(std::string_view utf8Converted) { return Bytes(utf8Converted); }

// Gives each test a sheet known to the window manager but not yet opened, so a test first sets up
// the role and then calls Open, which reads it. Changes made to the role afterwards are checked
// after another Open.
class CharacterSheetTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    menus = MenuHandler();
    sheet = std::make_unique<Tqe_InfoForm>();
    menus->AddWindow(sheet.get());
  }
  void TearDown() override {
    // The manager holds a bare pointer, so the sheet leaves it before it is freed. The hooks are
    // shared by the whole process and are emptied so that no test inherits them.
    menus->RemoveWindow(sheet.get());
    sheet.reset();
    CharacterSheetHookSet() = {};
    WorldTest::TearDown();
  }
  // The sheet opened with the page it kept.
  void OpenOn(int page) {
    // Set before Open on purpose: Open starts from the remembered page and corrects it if the
    // character no longer has it.
    sheet->Page = page;
    sheet->Open();
  }
  // Writes all sixteen slots, so a smaller n also takes skills away. Only Kind changes; grade,
  // level and proficiency keep their earlier values.
  void GiveAdvancedSkills(int n) {
    for (int i = 0; i < 16; ++i) OwnRole().Sheet.AdvancedSkills[static_cast<std::size_t>(i)].Kind = i < n ? 1 : 0;
  }
  // Skills count from 1 and slots from 0, so skill 5 is slot 4. Level 0 means that the character
  // lacks the skill.
  void GiveThirdTierSkill(int skill, std::uint8_t level) {
    OwnRole().Sheet.ThirdTierSkills[static_cast<std::size_t>(skill - 1)].Level = level;
  }
  // Every label of the page shown and every label of the other pages hidden.
  void ExpectOnlyPageShown(int page) {
    // A failing ASSERT here leaves only this helper; the calling test goes on.
    for (std::size_t p = 0; p < sheet->PageLabels.size(); ++p)
      for (const Tqe_FixedLabel* label : sheet->PageLabels[p])
        ASSERT_EQ(label->Visible, static_cast<int>(p) == page) << "page " << p << " label " << label->Caption;
  }
  // Returns one caption for each line of the sheet, empty ones included, so comparisons also prove
  // that unused lines were blanked.
  std::vector<Bytes> StatusCaptions() const {
    std::vector<Bytes> out;
    for (const Tqe_FixedLabel* line : sheet->StatusLines) out.push_back(line->Caption);
    return out;
  }

  Tqe_MenuHandler* menus = nullptr;
  std::unique_ptr<Tqe_InfoForm> sheet;
};

// One press of an arrow: the skills the character has, the page before, the direction, then the
// page and the arrows expected after it.
struct PagingCase {
  int advanced;
  bool thirdTier;
  int from;
  bool next;  // else the previous-page arrow
  int to;
  bool prevArrow, nextArrow;
};

TEST_F(CharacterSheetTest, ThePagingSkipsTheAdvancedPagesThatTheCharacterLacks) {
  // Page 6 needs one advanced skill, page 7 needs twelve and page 10 a third-tier skill. With
  // none, next goes from 5 straight to 8; with one, from 5 to 6 and then 8; with twelve, through 7
  // as well. Page 9 is the last without a third-tier skill, and pressing next there changes
  // nothing.
  const PagingCase cases[] = {
      {0, false, 5, true, 8, true, true},    {0, false, 8, false, 5, true, true},
      {1, false, 5, true, 6, true, true},    {1, false, 6, true, 8, true, true},
      {11, false, 8, false, 6, true, true},  {12, false, 6, true, 7, true, true},
      {12, false, 7, true, 8, true, true},   {12, false, 8, false, 7, true, true},
      {0, false, 8, true, 9, true, false},   {0, false, 9, true, 9, true, false},
      {0, true, 9, true, 10, true, false},   {0, true, 10, false, 9, true, true},
      {0, false, 1, false, 0, false, true},  {0, false, 0, true, 1, true, true},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.advanced << " advanced, from page " << c.from << (c.next ? " on" : " back"));
    // Both calls overwrite what the round before left, since all cases share one role and one
    // sheet.
    GiveAdvancedSkills(c.advanced);
    GiveThirdTierSkill(1, c.thirdTier ? 3 : 0);
    OpenOn(c.from);
    // Guards the start: if Open had moved the page, the step below would be measured from the
    // wrong place.
    ASSERT_EQ(sheet->Page, c.from);
    if (c.next)
      sheet->NextPage();
    else
      sheet->PrevPage();
    EXPECT_EQ(sheet->Page, c.to);
    EXPECT_EQ(sheet->PrevButton->Visible, c.prevArrow);
    EXPECT_EQ(sheet->NextButton->Visible, c.nextArrow);
    ExpectOnlyPageShown(c.to);
  }
}

TEST_F(CharacterSheetTest, ShowingTheSheetShowsOnlyTheCurrentPage) {
  OpenOn(2);
  // Showing is queued by the manager and applied here, and it touches the child widgets too. The
  // labels are therefore checked after the queue has run, not straight after Open.
  menus->ProcessQueues();
  ExpectOnlyPageShown(2);
  EXPECT_TRUE(sheet->NameLabel->Visible);
  EXPECT_TRUE(sheet->CloseButton->Visible);
  // Hidden and shown again by the window manager, which shows the whole widget tree.
  menus->QueueHide(sheet.get());
  menus->ProcessQueues();
  EXPECT_FALSE(sheet->Visible);
  menus->QueueShow(sheet.get());
  menus->ProcessQueues();
  ExpectOnlyPageShown(2);
  EXPECT_FALSE(sheet->ScrollBar->Visible);
  // Page 4 has the scroll bar and the five resistance buttons; the weapon-growth button waits
  // for its painter.
  sheet->NextPage();
  // The second step from page 2 reaches page 4.
  sheet->NextPage();
  EXPECT_EQ(sheet->Page, 4);
  EXPECT_TRUE(sheet->ScrollBar->Visible);
  for (const Tqe_AddButton* button : sheet->ResistanceButtons) EXPECT_TRUE(button->Visible);
  EXPECT_FALSE(sheet->WeaponGrowthButton->Visible);
  EXPECT_EQ(sheet->ResistanceButtons[2]->Left, 400);
  EXPECT_EQ(sheet->ResistanceButtons[2]->Top, 207);
  sheet->NextPage();
  // Leaving the page must hide its extra controls again, as they are not among the page labels
  // that the helper checks.
  EXPECT_FALSE(sheet->ScrollBar->Visible);
  EXPECT_FALSE(sheet->ResistanceButtons[0]->Visible);
}

// The correction goes downwards: 10 falls to 9 when the third-tier skill is lost, 7 to 6 with
// three advanced skills left, and 6 to 5 with none, although page 8 would exist as well. LastPage
// and the arrows follow the corrected page.
TEST_F(CharacterSheetTest, AKeptPageTheCharacterNoLongerHasBecomesTheNearestItHas) {
  GiveThirdTierSkill(4, 2);
  OpenOn(10);
  EXPECT_EQ(sheet->Page, 10);
  GiveThirdTierSkill(4, 0);
  sheet->Open();
  EXPECT_EQ(sheet->LastPage, 9);
  EXPECT_EQ(sheet->Page, 9);
  EXPECT_FALSE(sheet->NextButton->Visible);
  EXPECT_TRUE(sheet->PrevButton->Visible);
  ExpectOnlyPageShown(9);

  GiveAdvancedSkills(12);
  OpenOn(7);
  EXPECT_EQ(sheet->Page, 7);
  GiveAdvancedSkills(3);
  sheet->Open();
  EXPECT_EQ(sheet->Page, 6);
  GiveAdvancedSkills(0);
  sheet->Open();
  EXPECT_EQ(sheet->Page, 5);
}

TEST_F(CharacterSheetTest, TheStatusLinesListPoisonLastAndThePregnancyWithItsStart) {
  Tqe_Role& role = OwnRole();
  sheet->Open();
  // Without any status the first line says so and the other three are blank.
  EXPECT_EQ(StatusCaptions(), (std::vector<Bytes>{Gbk("无"_gbk), "", "", ""}));

  // Item poison (14) before poison (13), both after the other numbered statuses.
  role.Status[14] = 3;
  role.Status[13] = 7;
  role.Status[2] = 1;
  role.Status[11] = 4;
  sheet->Open();
  // StatusList holds the status numbers in display order, and the captions follow it line by line.
  // Both poisons are moved behind the rest, and their captions carry the stored values 3 and 7.
  EXPECT_EQ(sheet->StatusList, (std::vector<int>{2, 11, 14, 13}));
  EXPECT_EQ(StatusCaptions(), (std::vector<Bytes>{Gbk("内伤"_gbk), Bytes(ConditionNames[11]), Gbk("中了物品毒 3 单"_gbk),
                                                  Gbk("中毒程度 7"_gbk)}));
  // A fifth status is listed but has no line.
  role.Status[20] = 1;
  sheet->Open();
  // Status 20 still goes before the poisons, so 14 slides to the fourth line and 13 to the fifth
  // place, which has no line.
  EXPECT_EQ(sheet->StatusList, (std::vector<int>{2, 11, 20, 14, 13}));
  EXPECT_EQ(sheet->StatusLines[3]->Caption, Gbk("中了物品毒 3 单"_gbk));

  role.Status = {};
  role.Sheet.PlainAntidote = Gbk("抗一般毒"_gbk);
  role.Sheet.PregnancyStart = ToDateTime({.year = 2008, .month = 3, .day = 7, .hour = 9, .minute = 5});
  role.Sheet.PregnancyPossibleFrom = ToDateTime({.year = 2008, .month = 12, .day = 25, .hour = 23, .minute = 59});
  sheet->Open();
  // Entries above 100 come from other fields than Status: 101 is the antidote text, 103 to 105 the
  // pregnancy and its two times. Hours and minutes are filled to two digits, months and days are
  // not, hence 2008/3/7,09:05.
  EXPECT_EQ(sheet->StatusList, (std::vector<int>{101, 103, 104, 105}));
  EXPECT_EQ(StatusCaptions(), (std::vector<Bytes>{Gbk("抗一般毒"_gbk), Gbk("怀孕中"_gbk), Gbk("(2008/3/7,09:05,开始怀孕)"_gbk),
                                                  Gbk("(可怀孕时间:2008/12/25,23:59)"_gbk)}));

  // With a third-tier skill the lines stay empty and page 10 exists.
  GiveThirdTierSkill(2, 1);
  sheet->Open();
  EXPECT_EQ(sheet->LastPage, 10);
  EXPECT_EQ(StatusCaptions(), (std::vector<Bytes>{"", "", "", ""}));
}

TEST_F(CharacterSheetTest, SectLimitsColourTheirValuesRed) {
  struct LimitCase {
    std::uint16_t faction;
    int attribute;
    std::int64_t value;
    bool red;
  };
  // The rows pair the last allowed value with the first red one. For attribute 55 faction 10 turns
  // red at 2000 itself, faction 25 only above it and faction 19 above 3000. Attribute 69 is
  // limited from below: -299 passes in faction 10 and -300 is red. A faction without a limit for
  // an attribute stays uncoloured at extreme values, such as 36 at -32768.
  const LimitCase cases[] = {
      {10, 55, 2000, true},  {10, 55, 1999, false}, {25, 55, 2000, false}, {25, 55, 2001, true},
      {19, 55, 3000, false}, {19, 55, 3001, true},  {11, 55, 99999, false}, {0, 55, 99999, false},
      {10, 56, 3, true},     {10, 56, 2, false},    {15, 56, 2, true},     {23, 56, 10, false},
      {23, 56, 11, true},    {25, 56, 4, true},     {11, 56, 200, false},  {10, 69, -300, true},
      {10, 69, -299, false}, {11, 69, -100, true},  {11, 69, -99, false},  {19, 69, -1, true},
      {19, 69, 0, false},    {12, 69, -300, true},  {36, 69, -32768, false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "faction " << c.faction << ", attribute " << c.attribute << " = " << c.value);
    EXPECT_EQ(Tqe_InfoForm::IsOverSectLimit(c.faction, c.attribute, c.value), c.red);
  }
  // Through the refresh: 煞气 2000 is red in faction 10, white in faction 25.
  OwnRole().EvilAura = 2000;
  // The value stays 2000 for both openings and only the faction changes, so the colour must be set
  // anew on each refresh, back to the normal one as well.
  OwnRole().SetFactionId(10);
  sheet->Open();
  EXPECT_EQ(sheet->EvilAuraValue->FontColor, kSheetWarning);
  EXPECT_EQ(sheet->EvilAuraValue->Caption, "2000");
  OwnRole().SetFactionId(25);
  sheet->Open();
  EXPECT_EQ(sheet->EvilAuraValue->FontColor, kSheetValue);
}

TEST_F(CharacterSheetTest, TheBodyFigureFollowsTheCondition) {
  struct FigureCase {
    std::vector<int> statuses;
    std::uint8_t castrated;
    std::string_view body, marker;
  };
  // The rows also fix the precedence. Statuses 5 and 27 give inf001 and win over 2; statuses 2, 7
  // and 8 give inf002 and win over castration; 9 and 10 leave the figure as it is without a
  // status.
  const FigureCase cases[] = {
      {{}, 0, "inf003", "inf006"},      {{}, 1, "inf008", "inf009"},       {{2}, 0, "inf002", "inf005"},
      {{8, 7}, 1, "inf002", "inf005"},  {{5}, 0, "inf001", "inf004"},      {{5, 2}, 0, "inf001", "inf004"},
      {{27}, 0, "inf001", "inf004"},    {{9, 10}, 0, "inf003", "inf006"},
  };
  for (const FigureCase& c : cases) {
    Tqe_Role& role = OwnRole();
    role.Status = {};
    for (int s : c.statuses) role.Status[static_cast<std::size_t>(s)] = 2;
    role.Castration = c.castrated;
    // One index serves both picture tables, so their entries must stay in the same order;
    // otherwise a body would get the marker of another.
    const std::size_t look = BodyLookOf(role);
    EXPECT_EQ(kSheetBodyPictures[look], c.body);
    EXPECT_EQ(kSheetMarkerPictures[look], c.marker);
  }
}

TEST_F(CharacterSheetTest, TheRefreshFillsTheBasicSectAndPartnerPages) {
  Tqe_Role& role = OwnRole();
  Own().SetName("Hero");
  role.Sex = 2;
  role.BirthRecord[4] = 3;
  role.BirthRecord[5] = 7;
  role.Jing = 50;
  role.MaxJing = 100;
  // Above the largest signed 32-bit value, so the caption checked below proves that money is
  // printed unsigned.
  role.Money = 4000000000u;
  role.Experience = 123456;
  role.Castration = 1;
  role.Sheet.PartnerName = "  ";
  role.Sheet.LifelongDisciple = 1;
  role.Sheet.GameCoins = 77;
  // A deliberately stale load: Open must replace it with the computed one.
  role.Load = 999;
  role.SetFactionId(10);
  const Tqe_FactionManager& factions = *FactionManager();
  // The expected text is built from the faction table, whose index is looked up from the id, plus
  // the suffix that LifelongDisciple adds.
  const Bytes sect = factions.FactionAt(factions.IndexOfId(10))->Name + Gbk("(终身弟子)"_gbk);
  Own().GivePet(52008, "Swift");
  role.BasicSkills[7].Level = 12;
  sheet->Open();
  EXPECT_EQ(sheet->NameLabel->Caption, "Hero");
  EXPECT_EQ(sheet->GenderValue->Caption, Gbk("女"_gbk));
  EXPECT_EQ(sheet->BirthdayValue->Caption, Gbk("3月7日"_gbk));
  EXPECT_EQ(sheet->PoolValues[0]->Caption, "50/100");
  // The current load is written back before it is shown.
  EXPECT_EQ(role.Load, role.CurrentLoad());
  EXPECT_EQ(sheet->PoolValues[4]->Caption, std::to_string(role.CurrentLoad()) + "/" + std::to_string(role.MaxLoad()));
  EXPECT_EQ(sheet->AttributeValues[2]->Caption, "4000000000");
  EXPECT_EQ(sheet->CombatExpValue->Caption, "123456");
  // Past 2,000,000,000 the stage's high count carries the experience.
  StageCtrl()->CombatExpHigh = 2;
  sheet->Open();
  // Each high count stands for 2,000,000,000: 2 * 2,000,000,000 + 123456.
  EXPECT_EQ(sheet->CombatExpValue->Caption, "4000123456");
  StageCtrl()->CombatExpHigh = 0;
  EXPECT_EQ(sheet->SpouseValue->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->MasterValue->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->SectValue->Caption, sect);
  EXPECT_EQ(sheet->SectRankValue->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->SectSkillValue->Caption, Gbk("佛法"_gbk));
  EXPECT_EQ(sheet->OrgValue->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->PartnerValues[2]->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->PartnerValues[3]->Caption, Gbk("有"_gbk));
  EXPECT_EQ(sheet->PartnerValues[4]->Caption, "77");
  // The bonus is written after the stored level 12, not added into 15, and such a row takes the
  // caption colour while row 6 without a bonus keeps the value colour.
  EXPECT_EQ(sheet->BasicRows[7].Level->Caption, "12+3");
  EXPECT_EQ(sheet->BasicRows[7].Level->FontColor, kSheetCaption);
  EXPECT_EQ(sheet->BasicRows[6].Level->FontColor, kSheetValue);
  // A faction the table does not know keeps the sect texts.
  role.SetFactionId(55);
  sheet->Open();
  EXPECT_EQ(sheet->SectValue->Caption, sect);
  EXPECT_EQ(sheet->SectSkillValue->Caption, Gbk("佛法"_gbk));
  role.SetFactionId(0);
  // Unlike an unknown id, faction 0 does reset the sect texts.
  sheet->Open();
  EXPECT_EQ(sheet->SectValue->Caption, Gbk("无"_gbk));
  EXPECT_EQ(sheet->SectSkillValue->Caption, Gbk("无"_gbk));
}

TEST_F(CharacterSheetTest, TheSkillPagesNameGradesPercentagesAndThirdTierRows) {
  Tqe_Role& role = OwnRole();
  auto& advanced = role.Sheet.AdvancedSkills;
  // The fields are grade, kind, level and proficiency. Grades 1 to 3 put a sign before the name
  // and grade 0 puts none. Zero level and zero proficiency leave both cells empty.
  advanced[0] = {2, 3, 0, 0};
  advanced[1] = {0, 11, 6, 500};
  advanced[2] = {3, 1, 0, 160};
  sheet->Open();
  EXPECT_EQ(sheet->AdvancedSkillState, 1);
  EXPECT_EQ(sheet->AdvancedRows[0].Name->Caption, Gbk("(月)织布"_gbk));
  EXPECT_EQ(sheet->AdvancedRows[0].Level->Caption, "");
  EXPECT_EQ(sheet->AdvancedRows[0].Proficiency->Caption, "");
  EXPECT_EQ(sheet->AdvancedRows[1].Name->Caption, Gbk("厨师"_gbk));
  EXPECT_EQ(sheet->AdvancedRows[1].Level->Caption, "6");
  // The percentage depends on the level: 500 at level 6 gives 50 %, while 25 at level 1 further
  // down gives 10 %. 160 at level 0 already gives 100 %, although the level cell stays empty.
  EXPECT_EQ(sheet->AdvancedRows[1].Proficiency->Caption, "50 %");
  EXPECT_EQ(sheet->AdvancedRows[2].Name->Caption, Gbk("(星)伐木"_gbk));
  EXPECT_EQ(sheet->AdvancedRows[2].Proficiency->Caption, "100 %");
  EXPECT_EQ(sheet->MoreAdvancedRows[0].Name->Caption, Gbk("伐木"_gbk)) << "page 7 keeps its first names";

  // Eleven advanced skills: page 6 only; the twelfth brings page 7.
  GiveAdvancedSkills(11);
  sheet->Open();
  EXPECT_EQ(sheet->AdvancedSkillState, 1);
  GiveAdvancedSkills(12);
  // Slot 11 is the twelfth skill and the first row of page 7, as page 6 takes the eleven before
  // it.
  advanced[11] = {1, 2, 1, 25};
  sheet->Open();
  EXPECT_EQ(sheet->AdvancedSkillState, 2);
  EXPECT_EQ(sheet->MoreAdvancedRows[0].Name->Caption, Gbk("(日)工匠"_gbk));
  EXPECT_EQ(sheet->MoreAdvancedRows[0].Proficiency->Caption, "10 %");
  EXPECT_EQ(sheet->MoreAdvancedRows[1].Name->Caption, "") << "advanced skill 13 has no kind";
  EXPECT_EQ(sheet->MoreAdvancedRows[5].Name->Caption, "");

  // Only third-tier skill 5: the fifth row of page 10; a row whose skill went back to level 0
  // is emptied in all three cells.
  GiveThirdTierSkill(2, 4);
  role.Sheet.ThirdTierSkills[1].Proficiency = 90;
  sheet->Open();
  EXPECT_EQ(sheet->ThirdTierRows[1].Level->Caption, "4");
  // Only the level goes back to 0; the proficiency of 90 is still stored, so the level alone
  // decides whether the row is filled.
  GiveThirdTierSkill(2, 0);
  GiveThirdTierSkill(5, 7);
  role.Sheet.ThirdTierSkills[4].Proficiency = 321;
  sheet->Open();
  EXPECT_EQ(sheet->LastPage, 10);
  // Row r belongs to skill r + 1 and rows do not close up, so skill 5 stays in the fifth row with
  // four empty ones above it. Its proficiency is shown as the plain number, not as a percentage.
  for (std::size_t r = 0; r < sheet->ThirdTierRows.size(); ++r) {
    const Tqe_InfoForm::SkillRow& row = sheet->ThirdTierRows[r];
    SCOPED_TRACE(r);
    if (r == 4) {
      EXPECT_EQ(row.Name->Caption, Gbk("猎人"_gbk));
      EXPECT_EQ(row.Level->Caption, "7");
      EXPECT_EQ(row.Proficiency->Caption, "321");
    } else {
      EXPECT_EQ(row.Name->Caption + row.Level->Caption + row.Proficiency->Caption, "");
    }
  }
}

TEST_F(CharacterSheetTest, TheMerchantSheetHasFourPagesAndTheTradeSkills) {
  Tqe_Role& role = OwnRole();
  role.Sheet.TrainingPoints = 321;
  role.TradeLevel = 5;
  role.TradeExp = 900;
  role.Sheet.AlchemyLevel = 2;
  role.Status[5] = 1;
  role.Status[14] = 2;
  Tqe_InfoForm2 merchant;
  menus->AddWindow(&merchant);
  merchant.Open();
  EXPECT_TRUE(merchant.Visible);
  EXPECT_EQ(merchant.Page, 0);
  EXPECT_FALSE(merchant.PrevButton->Visible);
  for (int page = 1; page <= 3; ++page) {
    merchant.NextPage();
    EXPECT_EQ(merchant.Page, page);
  }
  // A fourth press stays on page 3. The sheet has labels for a page 4, but paging never reaches
  // them and they must stay hidden.
  merchant.NextPage();
  EXPECT_EQ(merchant.Page, 3);
  EXPECT_FALSE(merchant.NextButton->Visible);
  EXPECT_TRUE(merchant.PrevButton->Visible);
  for (const Tqe_FixedLabel* label : merchant.PageLabels[4]) EXPECT_FALSE(label->Visible);
  for (const Tqe_FixedLabel* label : merchant.PageLabels[3]) EXPECT_TRUE(label->Visible);
  EXPECT_EQ(merchant.TrainingPointsValue->Caption, "321");
  EXPECT_EQ(merchant.TradeLevels[0]->Caption, "5");
  EXPECT_EQ(merchant.TradeProficiencies[0]->Caption, "900");
  EXPECT_EQ(merchant.TradeLevels[2]->Caption, "2");
  for (const Tqe_FixedLabel* label : {merchant.OrgValue, merchant.OrgRankValue, merchant.OrgTitleValue})
    EXPECT_EQ(label->Caption, Gbk("无"_gbk));
  // This sheet has a single status line, so both statuses set above share it, separated by a
  // blank, the item poison with its count.
  EXPECT_EQ(merchant.StatusLine->Caption, Gbk("中毒 中了物品毒 2 单"_gbk));
  merchant.PrevPage();
  EXPECT_EQ(merchant.Page, 2);
  EXPECT_TRUE(merchant.NextButton->Visible);
  // The sheet is a local object and must leave the manager before it goes out of scope.
  menus->RemoveWindow(&merchant);

  // The merchant portraits: code 12 is portrait 4 of set 4; other codes the face.
  EXPECT_EQ(SheetPortraitOf(1, 3, 12), (SheetPortrait{0, 4, 4}));
  EXPECT_EQ(SheetPortraitOf(2, 130, 138), (SheetPortrait{1, 4, 2}));
  EXPECT_EQ(SheetPortraitOf(1, 3, 145), (SheetPortrait{0, 4, 16}));
  EXPECT_EQ(SheetPortraitOf(2, 130, 0), (SheetPortrait{1, 1, 3}));
  // Without a special code, a first argument of 0 or a second of 40 gives no portrait at all.
  EXPECT_EQ(SheetPortraitOf(0, 3, 0), std::nullopt);
  EXPECT_EQ(SheetPortraitOf(1, 40, 0), std::nullopt);
}

TEST_F(CharacterSheetTest, TheWorldStageMakesBothSheetsHiddenAndFreesThem) {
  // Clears the builders that are already registered, so that building the part below runs only
  // what ConnectCharacterSheets adds.
  ClearStageParts();
  ConnectCharacterSheets();
  BuildStagePart(*StageCtrl(), StagePart::WorldHiddenWindows);
  ASSERT_NE(InfoForm(), nullptr);
  ASSERT_NE(InfoForm2(), nullptr);
  EXPECT_FALSE(InfoForm()->Visible);
  EXPECT_FALSE(InfoForm2()->Visible);
  EXPECT_GE(menus->Windows.IndexOf(InfoForm()), 0);
  EXPECT_GE(menus->Windows.IndexOf(InfoForm2()), 0);
  int cancelled = 0;
  // Closing the sheet calls this hook; the battle hook below answers yes, as if a battle were
  // running.
  CharacterSheetHookSet().cancelBattleAction = [&cancelled] { ++cancelled; };
  SetBattleExistsHook([] { return true; });
  InfoForm()->CloseButton->OnClick();
  EXPECT_EQ(cancelled, 1);
  SetBattleExistsHook(nullptr);
  // A copy of the handler outlives the button that held it. It stands for a click that arrives
  // after the stage is left, and must find the sheet gone instead of using it.
  const std::function<void()> lateArrow = InfoForm()->NextButton->OnClick;
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  LeaveStageParts(*StageCtrl(), parts);
  // The fixture's own sheet is still alive here, so InfoForm() refers only to the instance that
  // the stage made.
  EXPECT_EQ(InfoForm(), nullptr);
  EXPECT_EQ(InfoForm2(), nullptr);
  lateArrow();  // the sheet is gone: nothing happens
}

// The sheet's page 0 drawn over a black screen with flat pictures, the walker held on point 0.
std::vector<MrgEntrySpec> SheetPictures() {
  std::vector<MrgEntrySpec> pictures = ListControlPictures();
  const auto flat = EdgedMenuPicture;
  pictures.push_back({"inf007", flat(523, 458, 0x2104)});
  // All bodies share one size and colour, and so do the markers. The golden image thus proves
  // where they are drawn, not which one was chosen; the body figure test covers the choice.
  for (const char* body : {"inf001", "inf002", "inf003", "inf008"}) pictures.push_back({body, flat(100, 110, 0x4A69)});
  for (const char* marker : {"inf004", "inf005", "inf006", "inf009"}) pictures.push_back({marker, flat(24, 12, 0xF81F)});
  pictures.push_back({"arr201", flat(72, 20, 0x07E0)});
  pictures.push_back({"arr202", flat(72, 20, 0x07FF)});
  pictures.push_back({"cls002", flat(32, 16, 0xF800)});
  pictures.push_back({"lottery3", flat(22, 11, 0xFFE0)});
  pictures.push_back({"hbd102", flat(64, 80, 0x8410)});
  return pictures;
}

class CharacterSheetGolden : public WorldTest {
 protected:
  // Built with the fixture object, so the pictures and the canvas exist before the test creates
  // its windows.
  ToolkitScope scope{SheetPictures()};
};

TEST_F(CharacterSheetGolden, PageZero) {
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& menus = *MenuHandler();
  Tqe_Role& role = OwnRole();
  Own().SetName("Hero");
  role.Sex = 1;
  role.Appearance = 2;
  role.BirthRecord[4] = 11;
  role.BirthRecord[5] = 23;
  role.Jing = 80, role.MaxJing = 120;
  role.Qi = 300, role.MaxQi = 450;
  role.Shen = 90, role.MaxShen = 100;
  role.InnerForce = 500, role.MaxInnerForce = 800;
  role.Strength = 20;
  role.Sheet.OfficialRank = 3;
  role.Sheet.KnowledgePoints = 42;
  // Selects the second body picture, inf002, with its marker inf005.
  role.Status[2] = 1;
  auto sheet = std::make_unique<Tqe_InfoForm>();
  sheet->Walker.Speed = 0.0f;
  // Speed and Random are replaced before Start, so that its first choice is already fixed; a
  // moving or random walker would make the image differ from run to run.
  sheet->Walker.Random = [](std::int32_t) { return 0; };
  sheet->Walker.Start();
  menus.AddWindow(sheet.get());
  sheet->Open();
  // The order matters: the queued showing must be applied before hover and painting, or the sheet
  // would be missing from the canvas.
  menus.ProcessQueues();
  menus.TrackHover();
  menus.PaintWindows();
  // The comparison returns an empty text on a match and otherwise a message, which the failure
  // then prints.
  EXPECT_EQ(CompareWithGolden(scope.canvas(), GoldenFolder("windows") / "character_sheet_page0.ppm"), "");
  menus.RemoveWindow(sheet.get());
}

}  // namespace
}  // namespace xv::test
