// The offline study window: its list (ids 0 and 2501 left out, the scroll range), the checks of a
// chosen row (level caps, own school, the base skill and experience with and without item 40787,
// barred arts), the study button with and without a selection and item 37368, and its openers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/gbk_text.h"
#include "features/event_windows/rov_drill_wugon.h"
#include "features/mentorship/orb_logout_study.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "platform/cursor.h"
#include "support/client/sent_records.h"
#include "support/core/kf_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/item_use_study.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kCapped100 = 1051, kSchoolToken = 58184, kWaiver = 40787, kStudyItem = 37368;
constexpr std::uint16_t kBladeArt = 1201, kBarredArt = 1001, kSpecialArt = 3862, kOtherSchoolArt = 1125;

class LogoutStudyTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    StageCtrl()->EnterStage(kStageLogin);  // the message builder of the item use
    // Every art trains the blade (base skill 1).
    std::vector<KFAttrRow> rows;
    for (const std::uint16_t art : {kCapped100, kOtherSchoolArt, kBarredArt})
      rows.push_back({.art = art, .categories = {1, 0, 0}, .artClass = 1});
    rows.push_back({.art = kSpecialArt, .categories = {1, 0, 0}, .artClass = 2});
    rows.push_back({.art = kBladeArt, .categories = {1, 0, 0}});
    for (std::uint16_t art = 1300; art < 1312; ++art) rows.push_back({.art = art, .categories = {1, 0, 0}});
    SetKFManager(std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes({{kBladeArt, "Blade"}})),
                                                 std::vector<KFLearnRecord>{}, *ParseKFAttributes(KFAttrFileBytes(rows))));
    DefineItems({{kSchoolToken, 20}, {kWaiver, 20}, {kStudyItem, 20}});
    Prepare();
    RegisterLogoutStudyWindow();
  }
  void TearDown() override {
    StudyItemPortSet() = {};
    ArtLimitsElsewhere() = nullptr;
    ClearRegisteredWindows();
    MenuHandler()->ProcessQueues();
    DestroyKFManager();
    WorldTest::TearDown();
  }
  // School 1 (faction 10) with its token, every school-art requirement met, blade skill 60.
  void Prepare() {
    Tqe_Role& r = OwnRole();
    for (const std::uint16_t item : {kSchoolToken, kWaiver, kStudyItem}) r.RemoveItemsByIdState(item, ItemState::Ready, 99);
    r.BasicSkills = {};
    r.Castration = 0;
    r.SetFactionId(10);
    r.MaxJing = 888, r.MaxQi = 8888, r.MaxShen = 888;
    r.Experience = 10'000'000, r.SchoolSkillLevel = 100;
    for (const std::size_t skill : {5u, 7u, 12u, 13u}) r.BasicSkills[skill].Level = 100;
    r.BasicSkills[0].Level = 60;
    r.AddItem({kSchoolToken, 0, 0}, ItemState::Ready);
  }
  void GiveArts(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& idAndLevel) {
    OwnRole().MartialArts = {};
    for (std::size_t i = 0; i < idAndLevel.size(); ++i)
      OwnRole().MartialArts[i] = {0, idAndLevel[i].second, static_cast<std::int32_t>(7 * i), idAndLevel[i].first};
  }
  // Opened as item 37368 opens it.
  TOrb_LogoutStudy& Open() {
    StudyItemPortSet().openLogoutStudy();
    return *LogoutStudyWindow();
  }
  // A press on visible row r.
  static void PressRow(TOrb_LogoutStudy& w, std::int32_t r) { w.MouseLeftDown({}, w.Left + 50, w.Top + 67 + 20 * r + 10); }
  // Each record's first bytes (the item use's serial and target left out).
  std::string Sent() {
    std::string out;
    for (const Bytes& b : TakeSent(StageCtrl()->Commute())) out += HexDump(b.substr(0, 7)) + ";";
    return out;
  }
  std::vector<std::string> NoteTexts() const {
    std::vector<std::string> out;
    for (const auto& note : services.Notes) out.push_back(note.first);
    return out;
  }

  ToolkitScope scope;
};

// Message 50/23's art limits reach this window while the martial-arts point window is closed:
// entries in order, at most 50, a trailing piece shorter than an entry left out.
TEST_F(LogoutStudyTest, TheServersArtLimitsFillTheOpenWindow) {
  SubCodeRouter activities;
  RegisterDrillWugonSubCodes(activities);
  fixture::BodyWriter limits;
  for (int k = 0; k < 51; ++k) limits.U16(static_cast<std::uint16_t>(1000 + k)).U16(static_cast<std::uint16_t>(k)).U32(7);
  activities.Route(*StageCtrl(), 23, limits.Body());  // no window: nothing to fill
  TOrb_LogoutStudy& w = Open();
  activities.Route(*StageCtrl(), 23, limits.Body() + "xyz");
  EXPECT_EQ(w.ArtLimits[0].ArtId, 1000);
  EXPECT_EQ(w.ArtLimits[49].ArtId, 1049);
  EXPECT_EQ(w.ArtLimits[49].Level, 49);
  EXPECT_EQ(w.ArtLimits[49].Requirement, 7u);
}

TEST_F(LogoutStudyTest, ListsTheArtsButTheEmptyAndPartnerSlotsAndScrollsByAtMostTheRest) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> arts = {{0, 0}, {2501, 5}};
  for (std::uint16_t art = 1300; art < 1312; ++art) arts.emplace_back(art, 10);
  GiveArts(arts);
  TOrb_LogoutStudy& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, &w);
  ASSERT_EQ(w.ArtIds.size(), 12u);
  EXPECT_EQ(w.ArtIds.front(), 1300);
  EXPECT_EQ(w.Proficiencies.front(), 14);
  EXPECT_EQ(w.TotalLines, 12);
  for (int i = 0; i < 6; ++i) w.ScrollDown();
  EXPECT_EQ(w.FirstLine, 3);
  // Row 0 now holds the fourth art; a reopening lists afresh from the top.
  PressRow(w, 0);
  EXPECT_EQ(w.Selected, 3);
  StudyItemPortSet().openLogoutStudy();
  EXPECT_EQ(w.FirstLine, 0);
  EXPECT_EQ(w.Selected, -1);
  EXPECT_EQ(w.ArtIds.size(), 12u);
  // A press below the last row or beside the rows chooses nothing.
  GiveArts({{kBladeArt, 10}});
  w.ShowSkillList();
  PressRow(w, 1);
  EXPECT_EQ(w.Selected, -1);
  w.MouseLeftDown({}, w.Left + 5, w.Top + 67 + 5);
  EXPECT_EQ(w.Selected, -1);
}

TEST_F(LogoutStudyTest, AChosenRowIsKeptOnlyWhenItsArtMayBeStudiedOffline) {
  struct Case {
    const char* what;
    std::function<void(Tqe_Role&)> prepare;
    std::uint16_t art, level;
    bool kept;
    std::vector<std::string_view> notes;
  };
  const std::string_view capped = "武功等级过高，无法再练"_gbk, baseLow = "基本武功等级不足"_gbk, expLow = "实战经验不足"_gbk;
  const Case cases[] = {
      {"cap-100 art at 100", {}, kCapped100, 100, true, {}},
      // Refused by its cap, then by the base-skill test (150 / 3 > 60 / 2).
      {"cap-100 art at 150", {}, kCapped100, 150, false, {capped, baseLow}},
      {"cap-100 art at 150 with the waiver", [](Tqe_Role& r) { r.AddItem({kWaiver, 0, 0}, ItemState::Ready); }, kCapped100,
       150, true, {capped}},
      {"level 90: blade 60 and 40500 experience", [](Tqe_Role& r) { r.Experience = 40'500; }, kBladeArt, 90, true, {}},
      {"level 90: blade 59", [](Tqe_Role& r) { r.BasicSkills[0].Level = 59; }, kBladeArt, 90, false, {baseLow}},
      {"level 90: 40499 experience", [](Tqe_Role& r) { r.Experience = 40'499; }, kBladeArt, 90, false, {expLow}},
      {"level 90 with 40787: blade 1, no experience",
       [](Tqe_Role& r) {
         r.BasicSkills[0].Level = 1, r.Experience = 0;
         r.AddItem({kWaiver, 0, 0}, ItemState::Ready);
       },
       kBladeArt, 90, true, {}},
      {"with 40787 a base skill is still needed",
       [](Tqe_Role& r) {
         r.BasicSkills[0] = {};
         r.AddItem({kWaiver, 0, 0}, ItemState::Ready);
       },
       kBladeArt, 90, false, {"无符合的基本武功"_gbk}},
      {"level 195 skips the base level but not the experience",
       [](Tqe_Role& r) { r.BasicSkills[0].Level = 1, r.Experience = 190'124; }, kBladeArt, 195, false, {expLow}},
      {"another school's art", [](Tqe_Role& r) { r.BasicSkills[0].Level = 1; }, kOtherSchoolArt, 10, false,
       {"非自身门派武功"_gbk, baseLow}},
      {"the school token missing", [](Tqe_Role& r) { r.RemoveItem({kSchoolToken, 0, 0}, ItemState::Ready); r.Experience = 9'000'000; },
       kCapped100, 10, true, {"非自身门派武功"_gbk}},
      {"school art, dodging short", [](Tqe_Role& r) { r.BasicSkills[12].Level = 99, r.BasicSkills[0].Level = 1; },
       kCapped100, 10, false, {"闪躲纵跃等级不足"_gbk, baseLow}},
      {"barred when self-castrated", [](Tqe_Role& r) { r.Castration = 1; }, kBarredArt, 10, false,
       {"自宫者不能再自修此武功"_gbk}},
      {"special art 3862 needs nothing", [](Tqe_Role& r) { r.Composure = 0; }, kSpecialArt, 150, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    services.Notes.clear();
    if (c.prepare) c.prepare(OwnRole());
    GiveArts({{c.art, c.level}});
    TOrb_LogoutStudy& w = Open();
    PressRow(w, 0);
    EXPECT_EQ(w.Selected, c.kept ? 0 : -1);
    EXPECT_EQ(NoteTexts(), std::vector<std::string>(c.notes.begin(), c.notes.end()));
  }
}

TEST_F(LogoutStudyTest, TheStudyButtonSendsTheChosenArtAndUsesTheStudyItemWhenCarried) {
  GiveArts({{kBladeArt, 10}, {0x1234, 10}});
  TOrb_LogoutStudy& w = Open();
  // No selection: nothing goes out and the window stays.
  w.StudyButton->OnClick();
  EXPECT_EQ(Sent(), "");
  ASSERT_EQ(LogoutStudyWindow(), &w);
  // Without item 37368 the request still goes out; the window closes.
  PressRow(w, 0);
  ASSERT_EQ(w.Selected, 0);
  w.StudyButton->OnClick();
  EXPECT_EQ(Sent(), "31 A8 B1 04;");
  EXPECT_EQ(LogoutStudyWindow(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  MenuHandler()->ProcessQueues();
  // With it the item is used first.
  OwnRole().AddItem({kStudyItem, 3, 0}, ItemState::Ready);
  TOrb_LogoutStudy& again = Open();
  PressRow(again, 0);
  again.StartStudy();
  EXPECT_EQ(Sent(), "0B F8 91 03 00 00 01;31 A8 B1 04;");
  EXPECT_EQ(LogoutStudyWindow(), nullptr);
}

}  // namespace
}  // namespace xv::test
