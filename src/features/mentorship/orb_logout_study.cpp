/*
 * Shows the own character's martial arts in a modal window, lets one be picked, and queues a
 * request for the picked art. ShowSkillList copies the arts into four parallel lists, which
 * painting and hit testing read, while the checks read the live role. A press runs through
 * SelectAt to CanStudy, and a refused art leaves Selected at -1, which is what stops StartStudy;
 * StartStudy itself repeats no check. RegisterLogoutStudyWindow has to run first, since opening
 * goes through the window registry.
 */
#include "features/mentorship/orb_logout_study.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/event_windows/rov_drill_wugon.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "windows/item_use_study.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kPartnerArt = 2501;
constexpr std::uint16_t kStudyItem = 37368;
// One of these in the bag skips the level and experience comparisons of the base skill test, but
// not the need for a base skill.
constexpr std::uint16_t kBaseTestWaiver = 40787;
// From this art level on, the base skill's level no longer counts and experience alone decides.
constexpr std::uint16_t kBaseTestLevel = 195;
constexpr std::uint8_t kStudyRequestSubCode = 168;
constexpr std::size_t kFourthEdition = 3;
constexpr std::uint16_t kUnconditionedSpecialArts[] = {3862, 3801};
constexpr std::uint16_t kLongOnlineArt = 3972;
constexpr std::int64_t kLongOnlineHours = 1500, kEditionOnlineHours = 2500;

// Rows: 9 of 20 pixels from Top + 67, pressed from x 10 to 300.
constexpr std::int32_t kRowTop = 67, kRowHeight = 20, kRowLeft = 10, kRowRight = 300, kLevelColumn = 170;
constexpr std::int32_t kColumnWidth = 96;
constexpr std::int32_t kTrackWidth = 10, kTrackHeight = 172;

// Colours are 16-bit 5-6-5 values: 0xF800 has just the red bits set, 0x07FF green and blue.
constexpr std::uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kCyan = 0x07FF, kGreen = 0x0540, kHover = 0xFE04;

// An art counts as the school's own only if it is in `arts` and the item `token` is in the bag.
struct School {
  std::uint16_t token;
  std::array<std::uint16_t, 4> arts;
};
// Indexed by school number minus one, so the order matters and does not follow the tokens: 58190
// is school 5 and 58188 school 6. Moving a row would give a faction another school's arts.
constexpr std::array<School, 16> kSchools = {{
    {58184, {1050, 1051, 1052, 1053}}, {58185, {1125, 1126, 1127, 1128}}, {58186, {1213, 1214, 1215, 1216}},
    {58187, {1522, 1523, 1524, 1525}}, {58190, {1910, 1911, 1912, 1913}}, {58188, {2310, 2311, 2312, 2313}},
    {58189, {2513, 2514, 2515, 2516}}, {58194, {2622, 2623, 2624, 2625}}, {58191, {3206, 3207, 3208, 3209}},
    {58193, {3309, 3310, 3311, 3312}}, {58192, {3612, 3613, 3614, 3615}}, {64806, {2130, 2131, 2133, 1052}},
    {64807, {2225, 2226, 2227, 1052}}, {33542, {2727, 2728, 2729, 1052}}, {33617, {1424, 1425, 1426, 1052}},
    {33781, {1334, 1335, 1336, 1052}},
}};

// Faction number to school (1..16); 0 for a faction without one.
int SchoolOfFaction(std::uint16_t faction) {
  // The numbers do not rise together: faction 13 is school 16, while faction 15 is school 4 and so
  // uses row 3 of kSchools, token 58187.
  constexpr std::array<std::pair<std::uint16_t, int>, 16> kFactions = {{{10, 1},
                                                                        {11, 2},
                                                                        {12, 3},
                                                                        {13, 16},
                                                                        {14, 15},
                                                                        {15, 4},
                                                                        {19, 5},
                                                                        {21, 12},
                                                                        {22, 13},
                                                                        {23, 6},
                                                                        {25, 7},
                                                                        {26, 8},
                                                                        {27, 14},
                                                                        {32, 9},
                                                                        {33, 10},
                                                                        {36, 11}}};
  for (const auto& [f, school] : kFactions)
    if (f == faction) return school;
  return 0;
}

// The base skills by number (1..15), for the refusals that name them.
constexpr std::size_t kInnerForce = 6, kBodyArt = 8, kDodging = 13, kParrying = 14;
// Base skill numbers start at 1, so skill n has its name at n - 1: kInnerForce, 6, is the entry at
// index 5. The order must match the role's BasicSkills.
constexpr std::string_view kBaseSkillNames[] = {
    "基本刀法"_gbk, "基本枪法"_gbk, "基本剑法"_gbk, "基本鞭法"_gbk, "基本棍法"_gbk, "基本内功"_gbk, "基本刺术"_gbk, "基本身法"_gbk,
    "基本毒术"_gbk, "基本医术"_gbk, "基本阵法"_gbk, "搏击格斗"_gbk, "闪躲纵跃"_gbk, "拆招卸力"_gbk, "基本暗器"_gbk};

void StudyNote(std::string_view text) { AddStageNote(text, 0); }

std::unique_ptr<Tqe_GrBasic> MakeLogoutStudy() { return std::make_unique<TOrb_LogoutStudy>(); }

// The flag is turned round for DrawString: opaque text passes 0, see-through text 1. Without a
// font or with empty text nothing is drawn.
void StudyText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t colour,
               std::uint16_t back, bool opaque) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, 0, colour, back, width, 16, text, GameBackSurface(), opaque ? 0 : 1);
}

}  // namespace

TOrb_LogoutStudy::TOrb_LogoutStudy() {
  SetBounds(230, 85, 290, 300);
  Picture = MenuPicture("add011");
  TrackPicture = MenuPicture("scr004");
  VisibleLines = kVisibleRows;
  CloseButton->SetBounds(294, 3, 16, 16);
  UpButton->SetBounds(296, 42, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  DownButton->SetBounds(296, 232, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  Thumb->SetBounds(297, 33, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->SetMinPos(56);
  // 222 plus the thumb's height of 10 gives 232, the top of the down button.
  Thumb->SetMaxPos(222);
  StudyButton = &NewChild<Tqe_Button>();
  StudyButton->SetBounds(124, 260, 48, 20);
  StudyButton->Picture = MenuPicture("log011");
  StudyButton->OnClick = BoundTo(this, &TOrb_LogoutStudy::StartStudy);
}

// Refills the lists from the role at each opening, so arts learnt while the window is open do not
// appear until it is shown again. Without a role the window still opens, with no rows.
void TOrb_LogoutStudy::ShowSkillList() {
  Names.clear();
  ArtIds.clear();
  Levels.clear();
  Proficiencies.clear();
  const Tqe_Role* role = Role();
  const TLF_KFManager* catalogue = KFManager();
  if (role != nullptr)
    for (const RoleMartialArt& art : role->MartialArts) {
      // Skipped arts go into none of the lists, and an art without a catalogue gets an empty name,
      // so one index always means the same art in all four.
      if (art.Id == 0 || art.Id == kPartnerArt) continue;
      Names.push_back(catalogue != nullptr ? catalogue->SkillName(art.Id) : Bytes());
      ArtIds.push_back(art.Id);
      Levels.push_back(art.Level);
      Proficiencies.push_back(art.Proficiency);
    }
  TotalLines = static_cast<std::int32_t>(ArtIds.size());
  FirstLine = 0;
  DrawnRowCount = std::min(TotalLines, kVisibleRows);
  Selected = -1;
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    // CloseStudy undoes this; the two calls must stay paired or other windows would remain locked
    // out.
    handler->SetModal(true, this);
  }
}

// Ends the modal state while the window still exists, then takes the window out of the registry.
// The next opening therefore builds a new one.
void TOrb_LogoutStudy::CloseStudy() {
  Names.clear();
  ArtIds.clear();
  Levels.clear();
  Proficiencies.clear();
  Selected = -1;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) handler->SetModal(false, this);
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::LogoutStudy);
  // The close button or the study button may be what runs now: freed after the frame.
  if (window && handler != nullptr) handler->QueueFree(std::move(window));
}

void TOrb_LogoutStudy::StartStudy() {
  if (Selected < 0 || static_cast<std::size_t>(Selected) >= ArtIds.size()) return;
  const std::uint16_t art = ArtIds[static_cast<std::size_t>(Selected)];
  if (Tqe_Role* role = Role()) {
    if (const int index = IndexOfBagItem(kStudyItem); index >= 0) role->UseItem(3, index, 0);
  }
  if (Tqe_StageCtrl* stage = StageCtrl()) {
    // Four bytes: the character 1, the sub-code, then the art number with its low byte first. Art
    // 3862 is 0x0F16 and goes out as 0x16, 0x0F.
    std::string request = "1";
    request += static_cast<char>(kStudyRequestSubCode);
    request += static_cast<char>(art & 0xFF);
    request += static_cast<char>(art >> 8);
    stage->Commute().QueueMessage(request);
  }
  // Must come last: it empties ArtIds and gives the window up for freeing.
  CloseStudy();
}

// Returns an index into the lists, not a row on the screen, and -1 outside the rows. With Top 85
// and FirstLine 2, y 197 lies 45 pixels below the first row's top, in row 2, and gives 4 if the
// list is that long.
std::int32_t TOrb_LogoutStudy::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  for (std::int32_t r = 0; r < kVisibleRows && FirstLine + r < TotalLines; ++r) {
    const std::int32_t top = Top + kRowTop + kRowHeight * r;
    if (y >= top && y < top + kRowHeight) return FirstLine + r;
  }
  return -1;
}

// A press beside the rows clears the selection too, because RowAt's -1 is stored before anything
// is checked.
void TOrb_LogoutStudy::SelectAt(std::int32_t x, std::int32_t y) {
  Selected = RowAt(x, y);
  if (Selected < 0 || static_cast<std::size_t>(Selected) >= ArtIds.size() ||
      static_cast<std::size_t>(Selected) >= Levels.size())
    return;
  const auto i = static_cast<std::size_t>(Selected);
  // The checks run at the press, so the notes with the refusal's reason appear here and not at the
  // study button.
  if (!CanStudy(ArtIds[i], Levels[i])) Selected = -1;
}

void TOrb_LogoutStudy::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { SelectAt(x, y); }

// The first two refusals are final. After them an art passes either by the rules of its class or
// by the base skill test.
bool TOrb_LogoutStudy::CanStudy(std::uint16_t art, std::uint16_t level) {
  if (art == kPartnerArt) return false;
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  if (role->Castration == 1 && TOds_DrillWugon::IsBarredArt(art)) {
    StudyNote("自宫者不能再自修此武功"_gbk);
    return false;
  }
  const TLF_KFManager* catalogue = KFManager();
  // Without a catalogue the class is 0, and the base skill test then refuses as well.
  const int artClass = catalogue != nullptr ? catalogue->SkillClass(art) : 0;
  // The checks run from left to right and stop at the first failure, whose note may already be
  // posted when the base skill test goes on to accept the art.
  if (artClass == 1 && IsOwnSchoolArt(art) && CheckRequirements(1, art) && WithinLevelCap(art, level)) return true;
  if (artClass == 2 && CheckRequirements(2, art)) return true;
  // Any other art, and a school or special art whose checks failed, may still go by its base skill.
  return PassesBaseSkillTest(art, level);
}

bool TOrb_LogoutStudy::PassesBaseSkillTest(std::uint16_t art, std::uint16_t level) {
  const Tqe_Role* role = Role();
  const TLF_KFManager* catalogue = KFManager();
  if (role == nullptr || catalogue == nullptr || catalogue->SkillIndex(art) < 0) return false;
  const RoleSkill* base = nullptr;
  // The first listed kind the role has trained is used, even if a later one has a higher level.
  // Kinds start at 1, hence the range check and the - 1.
  for (const int kind : BasicArtKindsOf(art)) {
    if (kind < 1 || kind > static_cast<int>(role->BasicSkills.size())) continue;
    const RoleSkill& skill = role->BasicSkills[static_cast<std::size_t>(kind - 1)];
    // A skill still at level 0 counts as trained once it has some proficiency.
    if (skill.Level != 0 || skill.Proficiency != 0) {
      base = &skill;
      break;
    }
  }
  if (base == nullptr) {
    StudyNote("无符合的基本武功"_gbk);
    return false;
  }
  if (role->CountItem(kBaseTestWaiver) >= 1) return true;
  // The divisions are in floating point on purpose of exactness: with a base level of 100 the
  // limit is 50, so art level 150 passes and 151, at 50.33, is refused; whole-number division
  // would let 151 through.
  if (level < kBaseTestLevel && level / 3.0 > base->Level / 2.0) {
    StudyNote("基本武功等级不足"_gbk);
    return false;
  }
  // Level 150 needs 112,500 experience. The 64-bit factor comes first because the product can
  // exceed 32 bits at high levels.
  if (std::uint64_t{role->Experience} >= 5ULL * level * level) return true;
  StudyNote("实战经验不足"_gbk);
  return false;
}

// A faction without a school, an art not in the row and a missing token all end in the same note.
bool TOrb_LogoutStudy::IsOwnSchoolArt(std::uint16_t art) {
  const Tqe_Role* role = Role();
  const int school = role != nullptr ? SchoolOfFaction(role->GetFactionId()) : 0;
  if (school > 0) {
    const School& row = kSchools[static_cast<std::size_t>(school - 1)];
    const bool listed = std::find(row.arts.begin(), row.arts.end(), art) != row.arts.end();
    // A school above 0 was read from the role, so the role cannot be null here.
    if (listed && role->CountItem(row.token) > 0) return true;
  }
  StudyNote("非自身门派武功"_gbk);
  return false;
}

// Each entry takes 8 bytes: two words and a double word. A shorter body stops the loop, and the
// entries not reached keep their earlier values.
void TOrb_LogoutStudy::TakeArtLimits(std::string_view body) {
  BodyCursor in(body);
  for (ArtLimit& limit : ArtLimits) {
    if (in.Remaining() < 8) return;
    limit.ArtId = in.Word();
    limit.Level = in.Word();
    limit.Requirement = in.DWord();
  }
}

bool TOrb_LogoutStudy::WithinLevelCap(std::uint16_t art, std::uint16_t level) {
  return TOds_DrillWugon::BelowLevelCap(art, level);
}

// Tests for class 1, the school arts, and class 2, the special arts; other classes are refused
// without a note.
bool TOrb_LogoutStudy::CheckRequirements(int artClass, std::uint16_t art) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const auto base = [role](std::size_t number) { return role->BasicSkills[number - 1].Level; };
  const auto lacking = [](std::size_t number) { return Bytes(kBaseSkillNames[number - 1]) + Bytes("等级不足"_gbk); };
  // The first failing test refuses with its text.
  const auto passes = [](std::initializer_list<std::pair<bool, Bytes>> tests) {
    // The whole list, conditions and texts, is built before this loop starts, so no test may rely
    // on an earlier one having passed. The list's order decides which note is shown.
    for (const auto& [ok, text] : tests)
      if (!ok) {
        StudyNote(text);
        return false;
      }
    return true;
  };
  if (artClass == 1)
    return passes({{role->MaxJing >= 888, Bytes("精最大值不够喔"_gbk)},
                   {role->MaxQi >= 8888, Bytes("气最大值不够喔"_gbk)},
                   {role->MaxShen >= 888, Bytes("神最大值不够喔"_gbk)},
                   {role->Experience >= 10'000'000, Bytes("实战经验不足"_gbk)},
                   {role->SchoolSkillLevel >= 100, Bytes("门派技能等级不足"_gbk)},
                   {base(kInnerForce) >= 100, Bytes("基本内功等级不足"_gbk)},
                   {base(kBodyArt) >= 100, lacking(kBodyArt)},
                   {base(kParrying) >= 100, lacking(kParrying)},
                   {base(kDodging) >= 100, lacking(kDodging)}});
  if (artClass != 2) return false;
  if (std::find(std::begin(kUnconditionedSpecialArts), std::end(kUnconditionedSpecialArts), art) !=
      std::end(kUnconditionedSpecialArts))
    return true;
  const auto& online = StudyItemPortSet().onlineUnits;
  // Each unit counts as 75 seconds, rounded down to whole hours: 72,000 units make 1500. If the
  // port is not set the result is 0 hours.
  const std::int64_t hours = (online ? online() : 0) * 75 / 3600;
  const TForm1* form = Form1();
  const bool edition = form != nullptr && form->VariantSwitch[kFourthEdition] != 0;
  // With the edition switch on, 2500 hours are needed for every art that gets this far; with it
  // off, just kLongOnlineArt has a time limit, of 1500.
  if ((art == kLongOnlineArt && hours < kLongOnlineHours) || (edition && hours < kEditionOnlineHours)) {
    StudyNote("你在线时间还不够喔！"_gbk);
    return false;
  }
  return passes({{role->Composure >= 20, Bytes("定力不足"_gbk)},
                 {role->Agility >= 25, Bytes("机敏不足"_gbk)},
                 {base(kInnerForce) >= 100, Bytes("基本内功等级不足"_gbk)},
                 {role->Experience >= 10'000'000, Bytes("实战经验不足"_gbk)},
                 {role->Seasoning >= 27'000, Bytes("江湖历练不足"_gbk)}});
}

void TOrb_LogoutStudy::Paint() {
  const SurfaceView& surface = GameBackSurface();
  if (CachePicDBExists()) {
    // The background in two pieces, the second under the scroll bar.
    Tqe_CachePicDB& pictures = CachePicDB();
    pictures.DrawPictureClipped(Picture, surface, {0, 0, Width - 10, Height}, Left, Top, true);
    // The second piece is 34 pixels wide and starts at Width - 10, so the picture reaches 24
    // pixels past Width, behind the scroll buttons.
    pictures.DrawPictureClipped(Picture, surface, {Width - 34, 0, Width, Height}, Left + Width - 10, Top, true);
    pictures.DrawPictureClipped(TrackPicture, surface, {0, 0, kTrackWidth, kTrackHeight}, Left + 305, Top + 64, true);
  }
  if (ChineseExists()) Chinese().DrawStringLarge(Left + 125, Top + 15, 0, kCyan, 0, 200, 24, "离线练功"_gbk, surface, 1);
  StudyText("武功名称"_gbk, Left + 10, Top + 48, 120, kYellow, 0, false);
  StudyText("等级/熟练度"_gbk, Left + kLevelColumn, Top + 48, 120, kYellow, 0, false);
  StudyText("※请选择一套武功"_gbk, Left + 10, Top + 250, 300, kWhite, kGreen, true);
}

void TOrb_LogoutStudy::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Uses the same test as a press, so the lit row is the one a click would pick.
  const std::int32_t hover = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::int32_t r = 0; r < kVisibleRows && FirstLine + r < TotalLines; ++r) {
    const std::int32_t line = FirstLine + r;
    const auto i = static_cast<std::size_t>(line);
    // CloseStudy empties the lists but leaves TotalLines as it was, so the line count alone does
    // not keep the index in range.
    if (i >= Names.size() || i >= Levels.size() || i >= Proficiencies.size()) break;
    const std::int32_t y = Top + kRowTop + kRowHeight * r;
    const bool lit = hover == line;
    // Hover wins over selection: a selected row loses its red text while the mouse is on it and
    // gets a red background instead.
    const std::uint16_t colour = lit ? kHover : Selected == line ? kRed : kWhite;
    const std::string level = std::to_string(Levels[i]) + "/" + std::to_string(Proficiencies[i]);
    const std::uint16_t back = lit ? kRed : 0;
    StudyText(Names[i], Left + kRowLeft, y, kColumnWidth, colour, back, lit);
    StudyText(level, Left + kLevelColumn, y, kColumnWidth, colour, back, lit);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Null while no such window exists; unlike OpenLogoutStudy it does not make one.
TOrb_LogoutStudy* LogoutStudyWindow() {
  return dynamic_cast<TOrb_LogoutStudy*>(WindowInstance(RegisteredWindow::LogoutStudy));
}

void OpenLogoutStudy() {
  if (auto* window = dynamic_cast<TOrb_LogoutStudy*>(EnsureWindow(RegisteredWindow::LogoutStudy))) window->ShowSkillList();
}

void RegisterLogoutStudyWindow() {
  RegisterWindowKind(RegisteredWindow::LogoutStudy,
                     {MakeLogoutStudy, [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        if (auto* study = dynamic_cast<TOrb_LogoutStudy*>(&window)) study->ShowSkillList();
                      }});
  // Lets the item code open this window through the port.
  StudyItemPortSet().openLogoutStudy = OpenLogoutStudy;
  // The art limits of 50/23 come here while the martial-arts point window is closed.
  ArtLimitsElsewhere() = [](std::string_view body) {
    // With the window closed the limits are dropped, not kept for a later opening.
    if (TOrb_LogoutStudy* study = LogoutStudyWindow()) study->TakeArtLimits(body);
  };
}

}  // namespace xv
