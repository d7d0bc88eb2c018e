// The martial-arts window: the own arts sorted into their groups, the tabs, rows and arrows a
// rebuild shows, the choices it sends (0x61 byte for byte), its refusals in battle, its life with
// the world stage, and the window as drawn.
#include "windows/qe_wugon_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "platform/cursor.h"
#include "screens/small_buttons.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "support/common/test_paths.h"
#include "support/core/kf_file_writer.h"
#include "support/ui/golden_image.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBlade = 11001, kSword = 12001;  // item kinds 1 and 3: weapon classes 11, 13
constexpr std::uint16_t kSelfMade = 20001;
constexpr std::int32_t kWugonOwnId = 77;

// Flat panels with a light edge; every group's background its own colour.
Bytes WugonPanel(std::int32_t w, std::int32_t h, std::uint16_t colour, int frames = 1) {
  // The frames lie side by side in one picture of w * frames by h pixels, stored row by row, so
  // one row is w * frames long. Each frame gets its own edge, because a button shows one frame at
  // a time.
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(w * frames * h), colour);
  for (int f = 0; f < frames; ++f) {
    for (std::int32_t x = f * w; x < (f + 1) * w; ++x)
      pixels[static_cast<std::size_t>(x)] = pixels[static_cast<std::size_t>((h - 1) * w * frames + x)] = 0xFFFF;
    for (std::int32_t y = 0; y < h; ++y)
      pixels[static_cast<std::size_t>(y * w * frames + f * w)] = pixels[static_cast<std::size_t>(y * w * frames + (f + 1) * w - 1)] = 0xFFFF;
  }
  return MenuPictureEntry(w * frames, h, pixels);
}

std::vector<MrgEntrySpec> MakeWugonPictures() {
  std::vector<MrgEntrySpec> pictures;
  auto name = [](int n) { return "wug" + std::string(n < 10 ? "00" : "0") + std::to_string(n); };
  // The step 0x0841 gives each of the fifteen backgrounds a colour of its own: 0x2945 for n = 1,
  // 0x9CD3 for n = 15. A wrong background therefore changes the golden image.
  for (int n = 1; n <= 15; ++n) pictures.push_back({name(n), WugonPanel(523, 458, static_cast<std::uint16_t>(0x2104 + 0x0841 * n))});
  pictures.push_back({"wug036", WugonPanel(523, 458, 0x4208)});
  // The tabs under both names: which one is drawn follows the display's script.
  for (int n = 21; n <= 35; ++n)
    for (const std::string& tab : {name(n), name(n) + "s"})
      pictures.push_back({tab, WugonPanel(24, 24, static_cast<std::uint16_t>(0x8010 + 0x0841 * (n - 20)), 2)});
  pictures.push_back({"wuspec", WugonPanel(24, 24, 0x07FF, 2)});
  pictures.push_back({"wuonly", WugonPanel(24, 24, 0xFFE0, 2)});
  pictures.push_back({"wug041", WugonPanel(8, 8, 0xF800)});
  for (const char* empty : {"frm002", "frm002s"}) pictures.push_back({empty, WugonPanel(523, 458, 0x3186)});
  for (const char* arrow : {"arr003", "arr004"}) pictures.push_back({arrow, WugonPanel(24, 16, 0x07E0, 2)});
  for (const char* arrow : {"arr201", "arr202"}) pictures.push_back({arrow, WugonPanel(36, 20, 0x07E0, 2)});
  for (const char* arrow : {"arr005", "arr006"}) pictures.push_back({arrow, WugonPanel(12, 12, 0x07E0, 2)});
  pictures.push_back({"cls002", WugonPanel(16, 16, 0xF800, 2)});
  return pictures;
}

// Made once for the program: the pictures are constants, some 8 MB of pixels, and every case
// writes them under its own root.
const std::vector<MrgEntrySpec>& WugonPictures() {
  static const std::vector<MrgEntrySpec> pictures = MakeWugonPictures();
  return pictures;
}

// The catalogue: arts of every group, arts with several categories, the special ids, unique
// arts, an art whose categories are no group, and one self-made art of the fifth category.
std::unique_ptr<TLF_KFManager> WugonCatalogue() {
  // A category v from 1 to 15 puts an art into group v - 1, so art 1001 with category 1 is listed
  // in group 0 and art 1003 with categories 1 and 3 in groups 0 and 2. Zeros are empty places.
  // Category 16 must not run on into group 15, which art 3000 is there to show. Group 15 is filled
  // by the special arts and group 16 by those of kind 1.
  std::vector<KFAttrRow> rows = {
      {.art = 1001, .categories = {1, 0, 0}},  {.art = 1002, .categories = {1, 0, 0}},
      {.art = 1003, .categories = {1, 3, 0}},  {.art = 2203, .categories = {6, 0, 0}},
      {.art = 4032, .categories = {6, 12, 0}}, {.art = 4251, .categories = {2, 0, 0}},
      {.art = 2500, .categories = {6, 0, 0}, .subKind = 3}, {.art = 2600, .categories = {6, 0, 0}},
      {.art = 2700, .categories = {9, 0, 0}, .subKind = 1}, {.art = 3000, .categories = {16, 200, 0}},
      {.art = 5501, .kind = 1}, {.art = 5507, .kind = 1}, {.art = 5506, .kind = 1},
      {.art = 1199, .categories = {12, 12, 12}},
  };
  std::vector<KFNameRow> names = {{1001, "AA"}, {1002, "AB"}, {1003, "AC"}, {2203, "SA"}, {4032, "SB"},
                                  {4251, "SC"}, {5501, "UA"}, {5507, "UB"}};
  for (int i = 0; i < 60; ++i) rows.push_back({.art = 1100 + i, .categories = {12, 0, 0}});
  // One art for each category, so that Range(1201, n) opens exactly the first n groups, up to
  // fifteen.
  for (int v = 1; v <= 15; ++v) rows.push_back({.art = 1200 + v, .categories = {static_cast<std::uint8_t>(v), 0, 0}});
  for (int i = 0; i < 60; ++i) names.push_back({1100 + i, "F" + std::to_string(i)});
  auto kf = std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes(names)), std::vector<KFLearnRecord>{},
                                            *ParseKFAttributes(KFAttrFileBytes(rows)));
  SelfMadeArtRecord self;
  // The record is written as raw bytes with category number 4 counted from zero, so the art is
  // listed in group 4 as well as in group 13, the self-made arts.
  const Bytes selfBytes = SelfMadeArtBytes(kSelfMade, 4, {1, 1, 1, 1}, "ZZ");
  std::copy(selfBytes.begin(), selfBytes.end(), self.Raw.begin());
  kf->SelfMadeArts.push_back(self);
  return kf;
}

// Public: the case table's steps are lambdas that take the fixture.
class WugonFormTest : public ::testing::Test {
 public:
  // The order matters: the stage needs the toolkit, and the window is made last, when role,
  // catalogue and items are there for it to read. The menu handler gets a plain pointer and the
  // fixture stays the owner.
  WugonFormTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateStageCtrl().EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateRole().OwnId = kWugonOwnId;
    CreatePlayerManager();
    PlayerManager()->AddPlayer(kWugonOwnId);
    SetKFManager(WugonCatalogue());
    DefineItems({{kBlade, 1}, {kSword, 3}});
    form = std::make_unique<Tqe_WugonForm>();
    MenuHandler()->AddWindow(form.get());
  }
  ~WugonFormTest() override {
    // The window leaves the handler's list before it is freed, or the list would keep a dangling
    // pointer. The hooks are global and are emptied here, so that a battle set up by one test does
    // not run on into the next.
    MenuHandler()->RemoveWindow(form.get());
    form.reset();
    SetBattleExistsHook({});
    ResetRoleHooks();
    DestroyKFManager();
    DestroyPlayerManager();
    DestroyRole();
    DestroyStageCtrl();
    ResetItemTables();
  }
  // The own arts in this order, each at level 10 + its place; slots by number.
  void Give(const std::vector<std::uint16_t>& arts, const std::vector<std::pair<int, std::uint16_t>>& slots = {}) {
    // The role is rewritten from nothing, so arts and slots of an earlier call do not remain. Arts
    // beyond the role's places are dropped, and the count is cut to the same limit. The window
    // does not change until RefreshList is called.
    Tqe_Role& role = *Role();
    role.MartialArts = {};
    role.EquippedArts = {};
    for (std::size_t i = 0; i < arts.size() && i < role.MartialArts.size(); ++i)
      role.MartialArts[i] = {0, static_cast<std::uint16_t>(10 + i), 0, arts[i]};
    role.ArtCount = static_cast<std::uint8_t>(std::min<std::size_t>(arts.size(), Tqe_Role::kMartialArts));
    for (const auto& [slot, art] : slots) role.EquippedArts[static_cast<std::size_t>(slot)] = art;
  }
  // Sets the three things the tests vary in battle: that a battle exists, its kind, and the weapon
  // in equipment place 5. Kind 9 is the making of a self-made art and kind 10 the sect contest.
  // Give leaves the weapon as it is, so a case that depends on it has to set it here.
  void InBattle(int kind, std::uint16_t weapon) {
    SetBattleExistsHook([] { return true; });
    RoleHookSet().runningBattleKind = [kind]() -> std::optional<int> { return kind; };
    Role()->Equipment[5].ItemId = weapon;
  }
  // Taking the messages also empties the record, so each call returns just what was sent since the
  // last one. The case table relies on this to check one case at a time.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const Bytes& b : TakeSent(StageCtrl()->Commute())) out.push_back(HexDump(b));
    return out;
  }
  // The window as text: the tabs' groups with the selected one in brackets, the shown arrows,
  // and the rows (art id, * chosen, the hint).
  std::string Describe() const {
    const Tqe_WugonForm& f = *form;
    std::string out = "tabs";
    // Lists every tab the window has, including those scrolled out of the column; ShownTabs counts
    // the visible buttons instead.
    for (int t = 0; t < f.TabCount; ++t) {
      const std::string g = std::to_string(f.TabGroups[static_cast<std::size_t>(t)]);
      out += t == f.SelectedTab ? " [" + g + "]" : " " + g;
    }
    out += " |";
    const std::pair<const Tqe_Button*, const char*> arrows[] = {{f.TabsUp, "up"},     {f.TabsDown, "down"},
                                                                {f.PrevButton, "prev"}, {f.NextButton, "next"},
                                                                {f.ListUp, "page-up"}, {f.ListDown, "page-down"}};
    for (const auto& [arrow, label] : arrows)
      if (arrow->Visible) out += std::string(" ") + label;
    out += " |";
    for (int i = 0; i < Tqe_WugonForm::kRows; ++i) {
      const Tqe_WugonLabel& row = *f.ArtLabels[static_cast<std::size_t>(i)];
      if (!row.Visible) continue;
      // The id comes from the group's list and not from the label: row i shows the art at the
      // tab's offset + i, so row 0 at offset 1 in group 11 is 1101. Offsets are kept by tab
      // number, the lists by group number.
      out += " " + std::to_string(f.ArtAt(f.SelectedGroup(), f.ListOffsets[static_cast<std::size_t>(f.SelectedTab)] + i));
      if (row.Marked != 0) out += "*";
      if (!row.Hint.empty()) out += "(" + row.Hint + ")";
    }
    return out;
  }
  int ShownTabs() const {
    int n = 0;
    for (const Tqe_CardButton* tab : form->TabButtons) n += tab->Visible ? 1 : 0;
    return n;
  }

  ToolkitScope scope{WugonPictures()};
  RecordingStageServices services;
  std::unique_ptr<Tqe_WugonForm> form;
};

std::vector<std::uint16_t> Range(std::uint16_t first, int n) {
  std::vector<std::uint16_t> out;
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint16_t>(first + i));
  return out;
}

TEST_F(WugonFormTest, RebuildsAndChoicesCaseByCase) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> arts;
    std::vector<std::pair<int, std::uint16_t>> slots;
    std::function<void(WugonFormTest&)> act;  // after the first rebuild
    std::string shown;
    std::vector<std::string> sent;
  };
  // The row counts from the top of the visible rows, not from the start of the group's list.
  const auto click = [](int row) { return [row](WugonFormTest& t) { t.form->OnArtClick(row); }; };
  // The tag is a place in the visible column, which equals the tab's number only while FirstTab is
  // 0, as it is in every case here.
  const auto tab = [](int tag) { return [tag](WugonFormTest& t) { t.form->OnTabClick(tag); }; };
  // An expected message is 61, the slot, then the art id with its low byte first: 61 02 7D 15 puts
  // 0x157D = 5501 into slot 2. Art 0 clears the slot. The mark in the shown text changes with the
  // click itself, without waiting for an answer.
  const Case cases[] = {
      {"no art: no tab, row or arrow", {}, {}, nullptr, "tabs | |", {}},
      {"one group of five: no arrow at all", Range(1100, 5), {}, nullptr, "tabs [11] | | 1100 1101 1102 1103 1104", {}},
      {"six arts page", Range(1100, 6), {}, [](WugonFormTest& t) { t.form->PageDown(); },
       "tabs [11] | page-up | 1101 1102 1103 1104 1105", {}},
      {"several categories, several groups; a self-made art also in group 13", {1003, kSelfMade}, {}, tab(1),
       "tabs 0 [2] 4 13 | prev next | 1003", {}},
      {"2203 and 4032 are special, never inner; 4251 special besides its own; sub-kind 3 too",
       {2203, 4032, 4251, 2500, 2600}, {}, tab(3), "tabs 1 5 11 [15] | prev | 2203* 4032* 4251* 2500*", {}},
      {"the inner group keeps only the plain inner art", {2203, 4032, 2500, 2600}, {}, tab(0),
       "tabs [5] 11 15 | next | 2600", {}},
      {"categories that are no group are skipped, unknown ids too", {3000, 9999, 1001}, {}, nullptr,
       "tabs [0] | | 1001", {}},
      {"the equipped art clicked again clears its slot", {1001, 1002}, {{0, 1002}}, click(1), "tabs [0] | | 1001 1002",
       {"61 00 00 00"}},
      {"another art takes the mark at once", {1001, 1002}, {{0, 1002}}, click(0), "tabs [0] | | 1001* 1002",
       {"61 00 E9 03"}},
      {"special-art rows do not react", {2203, 1001}, {}, [](WugonFormTest& t) {
         // Only groups 0 and 15 have arts, so tab 1 is the special group and row 0 is 2203. The
         // click leaves its mark as it was and sends nothing.
         t.form->OnTabClick(1);
         t.form->OnArtClick(0);
       },
       "tabs 0 [15] | prev | 2203*", {}},
      {"unique arts: every art in a slot marked; a marked one clears its weapon's slot", {5501, 5507, 5506},
       {{2, 5501}, {0, 5507}}, click(1), "tabs [16] | | 5501* 5507 5506", {"61 00 00 00"}},
      {"unique arts: a chosen unmarked one goes to its own slot", {5501, 5507}, {}, click(0),
       "tabs [16] | | 5501* 5507", {"61 02 7D 15"}},
      {"5506 has no slot to clear", {5506}, {{4, 5506}}, click(0), "tabs [16] | | 5506", {}},
      {"blade in hand in battle: Ctrl+F on the blade group", {1001, 1100}, {}, [](WugonFormTest& t) {
         // The battle starts after the first rebuild, so the rows have to be rebuilt before they
         // can show a hint.
         t.InBattle(1, kBlade);
         t.form->RefreshList();
       },
       "tabs [0] 11 | next | 1001(Ctrl+F1)", {}},
      {"bare hands in battle: Ctrl+F on the fist group", {1001, 1100, 1101}, {}, [](WugonFormTest& t) {
         // Choosing the tab refills the rows, so no separate rebuild is needed. The key number
         // follows the row: 1100 gets F1, 1101 gets F2.
         t.InBattle(1, 0);
         t.form->OnTabClick(1);
       },
       "tabs 0 [11] | prev | 1100(Ctrl+F1) 1101(Ctrl+F2)", {}},
      {"another weapon: no hints", {1001}, {}, [](WugonFormTest& t) {
         t.InBattle(1, kSword);
         t.form->RefreshList();
       },
       "tabs [0] | | 1001", {}},
      {"creating a self-made art: no choice", {1001}, {}, [](WugonFormTest& t) {
         t.InBattle(9, 0);
         t.form->OnArtClick(0);
       },
       "tabs [0] | | 1001", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window, and a rebuild keeps the selected tab and the offsets where they
    // are still valid. Without this reset the tab chosen by one case would decide what the next
    // one shows.
    form->SelectedTab = form->FirstTab = 0;
    form->ListOffsets = {};
    SetBattleExistsHook({});
    RoleHookSet().runningBattleKind = nullptr;
    // The role is filled first, because the rebuild takes its groups and marks from there.
    Give(c.arts, c.slots);
    form->RefreshList();
    if (c.act) c.act(*this);
    EXPECT_EQ(Describe(), c.shown);
    EXPECT_EQ(Sent(), c.sent);
    if (c.arts.empty()) {
      EXPECT_EQ(form->Background, form->EmptyPicture);
      // Guards the comparison above, which would also hold if the picture had not been found and
      // both numbers were -1.
      EXPECT_NE(form->EmptyPicture, -1);
      EXPECT_EQ(ShownTabs(), 0);
    }
  }
}

TEST_F(WugonFormTest, BattleRefusalsAreNoticesAndSendNothing) {
  Give({1201});
  form->RefreshList();
  // Kind 9 refuses the click whatever the art is. In kind 10 the sect decides: art 1201 belongs to
  // sect 12, so a role of faction 19 may not choose it.
  InBattle(9, 0);
  form->OnArtClick(0);
  InBattle(10, 0);
  Role()->SetFactionId(19);
  form->OnArtClick(0);  // an art of sect 12
  EXPECT_TRUE(Sent().empty());
  // One notice for each refused click, in the order of the clicks.
  EXPECT_EQ(services.NoteTexts(), (std::vector<Bytes>{GbkString<"自创武功时不能换武功">(), GbkString<"门派竞技不可用此武功">()}));
  // Its own sect's art.
  Role()->SetFactionId(12);
  form->OnArtClick(0);
  // The bytes B1 04 are 0x04B1 = 1201. That the art and not 0 is sent also shows that neither
  // refusal left a mark on the row, since a click on a marked art clears its slot.
  EXPECT_EQ(Sent(), std::vector<std::string>{"61 00 B1 04"});
}

TEST_F(WugonFormTest, TheSectContestRuleByFaction) {
  struct Case {
    int faction;
    int battleKind;
    std::uint16_t art;
    bool allowed;
  };
  // Faction 10 shows that the battle kind counts: art 1101 is allowed in kind 10 but refused in
  // kind 0, where 1001 is allowed. Art 0, which stands for clearing a slot, passes for faction 19
  // in the contest.
  const Case cases[] = {
      {19, 10, 1900, true},  {19, 10, 1001, false}, {19, 10, 0, true},     {10, 10, 1101, true},
      {10, 0, 1101, false},  {10, 0, 1001, true},   {23, 0, 3800, true},   {23, 0, 3801, false},
      {12, 10, 1250, true},  {12, 10, 3831, false}, {12, 10, 2501, false}, {12, 10, 1650, true},
      {12, 10, 3650, false}, {12, 10, 3400, true},  {40, 10, 1001, true},
  };
  for (const Case& c : cases) {
    Role()->SetFactionId(static_cast<std::uint16_t>(c.faction));
    // The hook refers to the current case, so it has to be set again on each pass.
    RoleHookSet().runningBattleKind = [&c]() -> std::optional<int> { return c.battleKind; };
    EXPECT_EQ(Role()->CanUseInSectContest(c.art), c.allowed) << c.faction << " " << c.battleKind << " " << c.art;
  }
}

// A rebuild with fewer groups: the selected tab keeps its number while it still exists, and the
// tab column never shows tabs past the last one.
TEST_F(WugonFormTest, ARebuildWithFewerTabsClampsTheSelectedAndFirstTabs) {
  Give(Range(1201, 15), {});
  // The fifteen arts before it fill groups 0 to 14; this unique art adds group 16 as the sixteenth
  // tab. The count is raised by hand to match the added entry.
  Role()->MartialArts[15] = {0, 1, 0, 5501};
  Role()->ArtCount = 16;
  form->RefreshList();
  ASSERT_EQ(form->TabCount, 16);
  EXPECT_TRUE(form->TabsDown->Visible);
  EXPECT_FALSE(form->TabsUp->Visible);
  // The column has room for ten tabs, so with sixteen the first visible tab can go no further than
  // 16 - 10 = 6. There the down arrow disappears.
  for (int i = 0; i < 6; ++i) form->ScrollTabsDown();
  EXPECT_EQ(form->FirstTab, 6);
  EXPECT_FALSE(form->TabsDown->Visible);
  EXPECT_TRUE(form->TabsUp->Visible);
  form->OnTabClick(2);
  // Place 2 in a column that starts at tab 6 is tab 8.
  EXPECT_EQ(form->SelectedTab, 8);

  Give(Range(1201, 12));  // twelve groups: tabs 0..11
  form->RefreshList();
  EXPECT_EQ(form->SelectedTab, 8);
  // With twelve tabs the last possible first tab is 12 - 10 = 2, so the column moves back from 6.
  // Tab 8 still exists and stays selected. The bottom button, place 9, then shows tab 2 + 9 = 11.
  EXPECT_EQ(form->FirstTab, 2);
  EXPECT_EQ(ShownTabs(), 10);
  EXPECT_EQ(form->TabButtons[9]->Picture, form->TabPictures[11]);

  form->SelectedTab = 11;
  Give(Range(1201, 3));
  form->RefreshList();
  // Tab 11 is gone when three groups remain, and the selection falls back to the first tab rather
  // than to the last one.
  EXPECT_EQ(form->SelectedTab, 0);
  EXPECT_EQ(form->FirstTab, 0);
  EXPECT_EQ(ShownTabs(), 3);
  EXPECT_FALSE(form->TabsDown->Visible);
}

TEST_F(WugonFormTest, AGroupHoldsFiftyArtsAndRowsShowNameAndLevel) {
  Give(Range(1100, 50));
  form->RefreshList();
  // Counts are indexed by group and offsets by tab: the arts are in group 11, but its tab is the
  // only one and so has number 0.
  EXPECT_EQ(form->ArtCounts[11], 50);
  EXPECT_EQ(form->ArtTexts[0], GbkString<"F0 10级">());
  // Five rows show at a time, so the last offset is 50 - 5 = 45. The bottom row is then art number
  // 49, given at level 10 + 49 = 59.
  for (int i = 0; i < 45; ++i) form->PageDown();
  EXPECT_EQ(form->ListOffsets[0], 45);
  EXPECT_FALSE(form->ListDown->Visible);
  EXPECT_EQ(form->ArtLabels[4]->Caption, GbkString<"F49 59级">());
  // An art whose three categories name one group is listed three times, past fifty: the list
  // stops at fifty.
  Give(Range(1100, 50));
  // Forty-nine arts listed once and this one listed three times would make 52 entries. The offset
  // 45 survives the rebuild, because it is still the last valid one for fifty.
  Role()->MartialArts[49] = {0, 1, 0, 1199};
  form->RefreshList();
  EXPECT_EQ(form->ArtCounts[11], 50);
  EXPECT_EQ(form->ListOffsets[0], 45);
}

TEST_F(WugonFormTest, ClicksReachTheWindowThroughTheToolkit) {
  Give({1001, 1002, 1100}, {{0, 1001}});
  Tqe_MenuHandler& menus = *MenuHandler();
  form->Open();
  // Opening only queues the window; it becomes visible when the queues are processed. The same
  // holds for hiding it at the end of the test.
  menus.ProcessQueues();
  ASSERT_TRUE(form->Visible);
  EXPECT_EQ(Describe(), "tabs [0] 11 | next | 1001* 1002");
  ScriptedInput input;
  // Both points start from 150, 30. The first adds 30 for one row down, the second 24 for one tab
  // down, which is the height of a tab picture, and the last 4 puts the pointer inside the edge.
  for (const auto& [x, y] : {std::pair{150 + 300 + 4, 30 + 180 + 30 + 4}, std::pair{150 + 92 + 4, 30 + 133 + 24 + 4}}) {
    input.Press(x, y);  // the second row, then the second tab
    input.Release(x, y);
  }
  input.Run(menus);
  // The row is clicked while group 0 is shown, so the message puts 0x03EA = 1002 into slot 0. The
  // tab click that follows sends nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{"61 00 EA 03"});
  EXPECT_EQ(Describe(), "tabs 0 [11] | prev | 1100");
  // The server's answer rebuilds the window from the slots.
  Role()->EquippedArts[11] = 1100;
  form->RefreshList();
  EXPECT_EQ(Describe(), "tabs 0 [11] | prev | 1100*");
  form->ToggleShown();
  menus.ProcessQueues();
  EXPECT_FALSE(form->Visible);
}

TEST_F(WugonFormTest, BuiltHiddenWithTheWorldStageAsTheRoleWindowAndFreedWithIt) {
  Tqe_StageCtrl& ctrl = *StageCtrl();
  // Starts from an empty list of parts, so that building the stage part creates only what is
  // connected here. The window it makes is a second one, apart from the fixture's own.
  ClearStageParts();
  ConnectWugonForm();
  BuildStagePart(ctrl, StagePart::WorldHiddenWindows);
  ASSERT_NE(WugonForm(), nullptr);
  EXPECT_FALSE(WugonForm()->Visible);
  EXPECT_GE(MenuHandler()->Windows.IndexOf(WugonForm()), 0);
  Give({1001});
  // The role reaches the window through this hook alone. One art in one group gives one tab, which
  // proves that the call rebuilt the stage's window.
  RoleHookSet().refreshMartialArtsWindow();
  EXPECT_EQ(WugonForm()->TabCount, 1);
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  LeaveStageParts(ctrl, parts);
  EXPECT_EQ(WugonForm(), nullptr);
  // The hook has to go with the window; left in place, the next change of the arts would call into
  // a freed object.
  EXPECT_FALSE(static_cast<bool>(RoleHookSet().refreshMartialArtsWindow));
  ClearStageParts();
}

// Group 11 selected with six arts, the second equipped, over a window with three groups.
TEST_F(WugonFormTest, GoldenWindow) {
  // Art 1003 is in groups 0 and 2, which makes three tabs with group 11 as the last. Six arts
  // against five rows bring up the page-down arrow, so the picture holds a mark and both kinds of
  // arrow.
  Give({1001, 1003, 1100, 1101, 1102, 1103, 1104, 1105}, {{11, 1101}});
  Tqe_MenuHandler& menus = *MenuHandler();
  form->Open();
  form->OnTabClick(2);
  menus.ProcessQueues();
  ScriptedInput::Frame(menus);
  EXPECT_EQ(Describe(), "tabs 0 2 [11] | prev page-down | 1100 1101* 1102 1103 1104");
  // The comparison returns an empty text when the picture matches.
  EXPECT_EQ(CompareWithGolden(scope.canvas(), GoldenFolder("windows") / "wugon_form.ppm"), "");
}

}  // namespace
}  // namespace xv::test
