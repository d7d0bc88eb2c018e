/*
 * Lists the player's martial arts with level and proficiency and turns a press on a row into a
 * practice request. ShowSkillList fills four parallel lists, RowAt maps a point to an entry, and
 * PressAt runs the common refusals before PracticeRow picks one of three routes: partner practice,
 * class-1 and class-2 arts, or arts trained through a basic art. Stopped, LastPractice and LastArt
 * carry the state between presses, and the stage's Practice record keeps scroll, click and switch
 * for taking practice up again. One instance exists at a time.
 */
#include "windows/ods_drill_wugon.h"

#include <algorithm>
#include <memory>

#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/rule_checks.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/effect_manager.h"
#include "screens/qe_command_form.h"
#include "screens/qe_message_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/hot_key_use.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Measured from LastPractice. PressAt drops presses inside this span without a note, those on the
// replenish switch included.
constexpr std::uint32_t kDrillPracticeSpacingMs = 5000;
constexpr std::uint16_t kDrillHallLowestLevel = 200;
// Rows: name from Left + 10, proficiency ending at Left + 282, 16 high from Top + 80 + 21 i.
constexpr std::int32_t kDrillRowLeft = 10;
constexpr std::int32_t kDrillRowRight = 282;
constexpr std::int32_t kDrillRowTop = 80;
constexpr std::int32_t kDrillRowHigh = 16;
// The replenish switch's label.
constexpr std::int32_t kDrillToggleLeft = 15;
constexpr std::int32_t kDrillToggleTop = 25;
constexpr std::int32_t kDrillToggleWidth = 64;
constexpr std::int32_t kDrillToggleHigh = 20;
constexpr std::uint8_t kDrillResumeKind = 1;

// The practice request's basic-art byte of class-1 and class-2 arts.
constexpr std::uint8_t kDrillInnerArtByte = 5;
constexpr std::uint16_t kDrillPartnerArt = 2501;
constexpr std::uint32_t kDrillPartnerFirstMap = 9501, kDrillPartnerLastMap = 9522;
constexpr std::int32_t kDrillPartnerCursor = 6;
// Holding one of these items skips the basic-level and experience tests of PractiseWithBasicArt;
// an art level of 195 or more skips them too.
constexpr std::uint16_t kDrillBasicTestWaiver = 40787;
constexpr std::uint16_t kDrillBasicTestLevel = 195;
constexpr std::uint16_t kDrillFaintLimit = 30;
constexpr int kDrillSelfPracticeEffectKind = 1, kDrillSelfPracticeEffectBit = 7;
// Learning-point items used by themselves when the points are spent, in this order.
constexpr std::array<std::uint16_t, 4> kDrillPointItems = {58265, 63524, 58182, 48027};
// Basic skills by their 0-based index.
constexpr std::size_t kDrillInnerForce = 5, kDrillBodyArt = 7, kDrillDodging = 12, kDrillParrying = 13;
// Counted from 1, so the weapon is Equipment[5].
constexpr int kDrillWeaponSlot = 6;
constexpr std::uint16_t kDrillPlainWeaponFirst = 18000, kDrillPlainWeaponLast = 18999;
constexpr std::uint16_t kDrillFistWeaponFirst = 15901, kDrillFistWeaponLast = 15906;
// Indexed by weapon id from 15901: 15901 is kind 8, 15902 kind 1, and so on up to 15906 with kind
// 5.
constexpr std::array<int, 6> kDrillFistWeaponKinds = {8, 1, 2, 3, 4, 5};
// Kinds 1 to 5 need a weapon of the same kind in hand; higher kinds are not compared with it.
constexpr int kDrillHighestWeaponKind = 5;

// The stone-wall copies: the four arts each sect row allows and the copy's item.
struct DrillWallCopyRow {
  std::uint16_t sect;
  std::array<std::uint16_t, 4> arts;
  std::uint16_t item;
};
// Row 1 (sect 10) lists four numbers that are no art ids; it passes for no art.
constexpr std::array<DrillWallCopyRow, 15> kDrillWallCopies = {{
    {10, {16512, 4128, 1032, 258}, 58184},
    {11, {1050, 1051, 1052, 1053}, 58185},
    {12, {1125, 1126, 1127, 1128}, 58186},
    {15, {1213, 1214, 1215, 1216}, 58187},
    {19, {1522, 1523, 1524, 1525}, 58190},
    {23, {1910, 1911, 1912, 1913}, 58188},
    {25, {2310, 2311, 2312, 2313}, 58189},
    {26, {2513, 2514, 2515, 2516}, 58194},
    {32, {2622, 2623, 2624, 2625}, 58191},
    {33, {3206, 3207, 3208, 3209}, 58193},
    {36, {3309, 3310, 3311, 3312}, 58192},
    {21, {3612, 3613, 3614, 3615}, 64806},
    {22, {2130, 2131, 2132, 1052}, 64807},
    {27, {2225, 2226, 2227, 1052}, 33542},
    {14, {2727, 2728, 2729, 1052}, 33617},
}};

// Both ends are included; a single art has first equal to last.
struct DrillArtRange {
  std::uint16_t first, last;
};
constexpr DrillArtRange kDrillBarredArts[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
    {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};
// The cap itself still passes: level 200 is practised, 201 refused. PracticeRow asks this of
// class-1 arts alone.
constexpr std::uint16_t kDrillCappedAt200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                          2311, 2514, 2623, 2727, 3207, 3314, 3613};
constexpr std::uint16_t kDrillCappedAt100[] = {1051, 1127, 1215, 1336, 1524, 1912, 2312, 2515, 2624, 3208, 3311, 3614};

// Colours of the drawing.
constexpr std::uint16_t kDrillWhite = 0xFFFF, kDrillYellow = 0xFFE0, kDrillRed = 0xF800, kDrillGreenish = 0x0540, kDrillCyan = 0x07FF;
constexpr std::uint16_t kDrillBlack = 0x0000;

// Empty between windows. Opening, looking up and closing all go through this slot, which owns the
// window while it is open.
std::unique_ptr<TOds_DrillWugon>& DrillInstance() {
  static std::unique_ptr<TOds_DrillWugon> instance;
  return instance;
}

std::int32_t DrillOwnMapId() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  return own != nullptr ? static_cast<std::int32_t>(own->MapId) : 0;
}

void DrillNote(std::string_view text) { AddStageNote(text, 0); }

// A sect stands in one row at most, so the first match is the answer; null for a sect without a
// row.
const DrillWallCopyRow* DrillWallCopyOfSect(std::uint16_t sect) {
  for (const DrillWallCopyRow& row : kDrillWallCopies)
    if (row.sect == sect) return &row;
  return nullptr;
}

template <std::size_t N>
bool DrillListed(const std::uint16_t (&arts)[N], std::uint16_t art) {
  return std::find(std::begin(arts), std::end(arts), art) != std::end(arts);
}

// The weapon's kind: the fist weapons by their own table, the others by their item category.
int DrillWeaponKind(std::uint16_t weapon) {
  if (weapon >= kDrillFistWeaponFirst && weapon <= kDrillFistWeaponLast)
    return kDrillFistWeaponKinds[static_cast<std::size_t>(weapon - kDrillFistWeaponFirst)];
  // Categories and kinds number the weapons differently: a category-4 weapon is kind 2, a
  // category-2 weapon kind 3.
  const int category = ItemRecord(weapon).kind;
  switch (category) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    case 4: return 2;
    case 5: return 4;
    default: return category;
  }
}

// The basic-art kinds (1..15) an art trains: up to three from its catalogue record, one (its
// index + 1) for the arts from 10000 on; none for an art the catalogue does not hold.
std::vector<int> DrillBasicArtKinds(std::uint16_t art) {
  const TLF_KFManager* catalogue = KFManager();
  if (catalogue == nullptr) return {};
  const int index = catalogue->SkillIndex(art);
  if (index < 0) return {};
  // From 10000 on the index itself gives the kind and the attributes are not read, so this comes
  // before their bounds test.
  if (art >= 10000) return {index + 1};
  if (static_cast<std::size_t>(index) >= catalogue->Attributes().size()) return {};
  std::vector<int> kinds;
  const KFAttrRecord& record = catalogue->Attributes()[static_cast<std::size_t>(index)];
  // A zero category is an unused slot. The slot order is kept, and it decides which kind
  // PractiseWithBasicArt tries first.
  for (int slot = 0; slot < 3; ++slot)
    if (record.Category(slot) != 0) kinds.push_back(record.Category(slot));
  return kinds;
}

Tqe_MsgSender* DrillSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void DrillText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t colour,
               std::uint16_t back, bool opaque) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, 0, colour, back, width, 16, text, GameBackSurface(), opaque ? 0 : 1);
}

}  // namespace

TOds_DrillWugon::TOds_DrillWugon() {
  // Comes first because the lower controls are placed from Height: with 300 the down button stands
  // at 268 and the thumb's travel ends at 250.
  SetBounds(290, 85, 290, 300);
  Picture = MenuPicture("add011");
  TrackPicture = MenuPicture("scr004");
  VisibleLines = kVisibleRows;
  MarkedRow = -1;
  CloseButton->SetBounds(277, 5, 16, 16);
  UpButton->SetBounds(284, 60, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  DownButton->SetBounds(284, Height - 32, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  Thumb->SetBounds(285, 78, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->SetMinPos(78);
  Thumb->SetMaxPos(Height - 50);
  ToggleText = Bytes("自动补精"_gbk);
}

// Levels are copied from the role here, and the later practice tests read this copy rather than
// the role's arts.
void TOds_DrillWugon::ShowSkillList(std::uint8_t mode) {
  Names.clear();
  ArtIds.clear();
  Levels.clear();
  Proficiencies.clear();
  Mode = mode;
  const Tqe_Role* role = Role();
  const TLF_KFManager* catalogue = KFManager();
  const bool hall = IsSkill10718(DrillOwnMapId());
  if (role != nullptr)
    for (const RoleMartialArt& art : role->MartialArts) {
      if (art.Id == 0) continue;
      // On a hall map an art needs level 200 or more and must pass IsDrillableArt; elsewhere each
      // art with an id is listed.
      if (hall && (art.Level < kDrillHallLowestLevel || !IsDrillableArt(art.Id))) continue;
      // An empty name is still pushed: the four lists must stay equally long, as one index reads
      // them all.
      Names.push_back(catalogue != nullptr ? catalogue->SkillName(art.Id) : Bytes());
      ArtIds.push_back(art.Id);
      Levels.push_back(art.Level);
      Proficiencies.push_back(art.Proficiency);
    }
  if (hall && ArtIds.empty()) {
    AddStageNote("『修练等级不符』！"_gbk, 0);
    // Without a menu handler this destroys the window at once, so nothing of it may be touched
    // before the return.
    CloseAndFreeDrillWindow();
    return;
  }
  TotalLines = static_cast<std::int32_t>(ArtIds.size());
  FirstLine = 0;
  FirstDrawnRow = 0;
  DrawnRowCount = std::min(TotalLines, kVisibleRows);
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

// Expects the list already filled by ShowSkillList, as a press on an empty list finds no row. The
// scrolling comes before the press because the entry under the remembered point depends on
// FirstLine. A zero coordinate means that no press was remembered.
void TOds_DrillWugon::ResumeAutoPractice(std::uint8_t replenish) {
  if (replenish == 0) return;
  SwitchAutoReplenishOn();
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  for (std::int32_t i = 0; i < stage->Practice.FirstLine; ++i) ScrollDown();
  if (stage->Practice.ClickX != 0 && stage->Practice.ClickY != 0) PressAt(stage->Practice.ClickX, stage->Practice.ClickY);
}

// Unlike ToggleReplenish, it shows no announcement and leaves the role's restore mode alone.
void TOds_DrillWugon::SwitchAutoReplenishOn() {
  AutoReplenish = 1;
  ToggleText = Bytes("取消补精"_gbk);
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Practice.Replenish = 1;
}

// The left and top edges count, the right and bottom do not: for a window at (290, 85) that is x
// 305..368 and y 110..129.
bool TOds_DrillWugon::OnToggle(std::int32_t x, std::int32_t y) const {
  return x >= Left + kDrillToggleLeft && x < Left + kDrillToggleLeft + kDrillToggleWidth && y >= Top + kDrillToggleTop &&
         y < Top + kDrillToggleTop + kDrillToggleHigh;
}

std::int32_t TOds_DrillWugon::RowAt(std::int32_t x, std::int32_t y) const {
  if (x < Left + kDrillRowLeft || x > Left + kDrillRowRight) return -1;
  for (std::int32_t i = 0; i < DrawnRowCount; ++i) {
    // Rows lie 21 apart and are 16 high, so the 5 pixels between two rows belong to neither. With
    // Top 85, FirstLine 3 and y 190, row i = 1 spans 186..201 and the result is entry 4.
    const std::int32_t rowTop = Top + kDrillRowTop + kRowHeight * i;
    if (y >= rowTop && y < rowTop + kDrillRowHigh && FirstLine + i < TotalLines) return FirstLine + i;
  }
  return -1;
}

// Also called by ResumeAutoPractice with a remembered point. The spacing test comes before
// MarkedRow is cleared, so a press that is too early leaves the marked row as it was.
void TOds_DrillWugon::PressAt(std::int32_t x, std::int32_t y) {
  if (FrameClock - LastPractice < kDrillPracticeSpacingMs) return;
  MarkedRow = -1;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene != nullptr && scene->SceneKind == kSceneBattle) return DrillNote("战斗中不得执行本指令"_gbk);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (role->FaintValue() > kDrillFaintLimit) {
    DrillNote("昏迷中......"_gbk);
    Stopped = 1;
    return;
  }
  if (const TEffectManager* effects = EffectManager();
      effects != nullptr && effects->HasEffectFlag(kDrillSelfPracticeEffectKind, kDrillSelfPracticeEffectBit)) {
    DrillNote("[自修效果]使用期间内，无法自修"_gbk);
    Stopped = 1;
    return;
  }
  if (OnToggle(x, y)) return ToggleReplenish();
  const std::int32_t entry = RowAt(x, y);
  if (entry < 0) return;
  MarkedRow = entry;
  ClickX = x;
  ClickY = y;
  // Remembered before the row's own tests, so a row that is then refused is still the one a resume
  // presses again.
  if (Tqe_StageCtrl* stage = StageCtrl()) {
    stage->Practice.FirstLine = FirstLine;
    stage->Practice.ClickX = x;
    stage->Practice.ClickY = y;
  }
  // Counts as stopped until a route succeeds: refusals in PracticeRow can then simply return, and
  // the routes that send a request set it back to 0. PracticeRow stays the last call, since
  // sending may free this window.
  Stopped = 1;
  PracticeRow(entry);
}

void TOds_DrillWugon::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { PressAt(x, y); }

void TOds_DrillWugon::AnnounceAutoReplenish() {
  // Captures nothing, so it can still run after this window has gone.
  const auto announce = [] { DrillNote("自动补精启动，若要停止请按「取消补精」"_gbk); };
  Tqe_MessageForm* message = MessageForm();
  if (message == nullptr) return announce();
  message->ShowMessageThen("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精"_gbk, announce);
}

void TOds_DrillWugon::ToggleReplenish() {
  // Tested before the flip, as the announcement belongs to switching on.
  if (AutoReplenish == 0) AnnounceAutoReplenish();
  AutoReplenish = AutoReplenish == 0 ? 1 : 0;
  ToggleText = Bytes(AutoReplenish != 0 ? "取消补精"_gbk : "自动补精"_gbk);
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Practice.Replenish = AutoReplenish;
  Tqe_Role* role = Role();
  // Window and stage are already switched here; without a role just the restoring is left out.
  if (role == nullptr) return;
  role->SelfPractice.Replenish = AutoReplenish;
  if (AutoReplenish == 0) {
    // This switch sets no mode but 1, so any other mode is left as it is.
    if (role->AutoRestoreMode == 1) role->AutoRestoreMode = 0;
    return;
  }
  // The own character's automatic restoring in its practice mode.
  role->AutoRestoreMode = 1;
  // Jing already below the restore level is treated at once.
  if (role->JingBelowRestoreLevel()) role->AutoUseRestoreItems();
}

// The castration, Jing and learning-point tests hold for all three routes, so they precede the
// choice between them. At least 10 Jing is needed, and an entry outside the lists is ignored.
void TOds_DrillWugon::PracticeRow(std::int32_t entry) {
  Tqe_Role* role = Role();
  const auto row = static_cast<std::size_t>(entry);
  if (role == nullptr || row >= ArtIds.size() || row >= Levels.size()) return;
  const std::uint16_t art = ArtIds[row];
  const std::uint16_t level = Levels[row];
  if (role->Castration == 1 && IsBarredArt(art)) return DrillNote("自宫者不能再自修此武功"_gbk);
  if (role->Jing <= 9) return DrillNote("精不足"_gbk);
  if (role->LearningPoints == 0) {
    int index = -1;
    for (const std::uint16_t item : kDrillPointItems)
      if ((index = IndexOfBagItem(item)) >= 0) break;
    if (index < 0) return DrillNote("学习点数不足"_gbk);
    // One item is used per press, the first one held in the order of the list, and the same press
    // then goes on. Partner practice alone reads the points again.
    role->UseItem(3, index, 0);
  }
  if (art == kDrillPartnerArt) {
    StartPartnerPractice(level);
    // Set whether or not the partner choice was armed, so a refusal there is also followed by the
    // five-second wait.
    LastPractice = FrameClock;
    return;
  }
  const TLF_KFManager* catalogue = KFManager();
  const int artClass = catalogue != nullptr ? catalogue->SkillClass(art) : 0;
  // Also the route when there is no catalogue, as the class is then 0.
  if (artClass != 1 && artClass != 2) return PractiseWithBasicArt(art, level);
  // LastArt is set once a class-1 or class-2 art has passed its tests and cleared whenever such
  // tests start, so a failed attempt ends this shortcut.
  if (art == LastArt) {
    // The art practised last goes on without its checks.
    LastPractice = FrameClock;
    Stopped = 0;
    return SendPractice(art, kDrillInnerArtByte);
  }
  if (artClass == 1) {
    if (!HasWallCopy(art) || !MeetsClassRequirements(1, art)) return;
    // MeetsClassRequirements has by now set Stopped to 0, so a refusal at this point has to set it
    // back.
    if (!BelowLevelCap(art, level)) {
      // Nothing was sent: no practice runs.
      Stopped = 1;
      return;
    }
  } else if (!MeetsClassRequirements(2, art)) {
    return;
  }
  // Stored before sending, because the window may not outlive SendPractice.
  LastArt = art;
  SendPractice(art, kDrillInnerArtByte);
}

bool TOds_DrillWugon::IsBarredArt(std::uint16_t art) {
  for (const DrillArtRange& range : kDrillBarredArts)
    if (art >= range.first && art <= range.last) return true;
  return false;
}

bool TOds_DrillWugon::BelowLevelCap(std::uint16_t art, std::uint16_t level) {
  const bool over = (DrillListed(kDrillCappedAt200, art) && level > 200) || (DrillListed(kDrillCappedAt100, art) && level > 100);
  if (over) DrillNote("武功等级过高，无法再练"_gbk);
  return !over;
}

// Passes when the art stands in the row of the role's own sect and at least one of that row's item
// is carried. A wall art of another sect fails with the same note as a missing item.
bool TOds_DrillWugon::HasWallCopy(std::uint16_t art) {
  // Cleared first, so a refused art has to pass its tests again at the next press.
  LastArt = 0;
  const Tqe_Role* role = Role();
  const DrillWallCopyRow* row = role != nullptr ? DrillWallCopyOfSect(role->GetFactionId()) : nullptr;
  const bool listed = row != nullptr && std::find(row->arts.begin(), row->arts.end(), art) != row->arts.end();
  if (listed && role->CountItem(row->item) > 0) return true;
  DrillNote("缺少石壁抄本"_gbk);
  return false;
}

// More than a test: success also restarts the spacing clock and marks the practice as running,
// while a refusal leaves LastArt at 0.
bool TOds_DrillWugon::MeetsClassRequirements(int artClass, std::uint16_t art) {
  LastArt = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const auto basic = [role](std::size_t skill) { return static_cast<int>(role->BasicSkills[skill].Level); };
  // The first failing test refuses with its text.
  const auto refused = [](std::initializer_list<std::pair<bool, std::string_view>> tests) {
    // The list is complete before the loop starts, so each condition has already been evaluated;
    // the order decides just which note appears.
    for (const auto& [passes, text] : tests)
      if (!passes) {
        DrillNote(text);
        return true;
      }
    return false;
  };
  bool failed = false;
  if (artClass == 1) {
    // The limits are strict comparisons: MaxJing > 887 asks for 888 or more, Experience > 9999999
    // for ten million or more.
    failed = refused({{role->MaxJing > 887, "精最大值不够喔"_gbk},
                      {role->MaxQi > 8887, "气最大值不够喔"_gbk},
                      {role->MaxShen > 887, "神最大值不够喔"_gbk},
                      {role->Experience > 9999999, "实战经验不足"_gbk},
                      {role->SchoolSkillLevel >= 100, "门派技能等级不足"_gbk},
                      {basic(kDrillInnerForce) > 99, "基本内功等级不足"_gbk},
                      {basic(kDrillBodyArt) > 99, "基本身法等级不足"_gbk},
                      {basic(kDrillParrying) > 99, "拆招卸力等级不足"_gbk},
                      {basic(kDrillDodging) > 99, "闪躲纵跃等级不足"_gbk}});
  } else if (art == 3862 || art == 3801) {
    // These two arts have no requirements beyond the common tests of PracticeRow.
    failed = false;
  } else if (art == 2203) {
    failed = refused({{basic(kDrillInnerForce) >= 100, "基本内功等级不足"_gbk},
                      {basic(kDrillParrying) >= 100, "拆招卸力等级不足"_gbk},
                      {role->Experience > 1499999, "实战经验不足"_gbk},
                      {basic(kDrillDodging) >= 100, "闪躲踪跃等级不足"_gbk}});
  } else {
    if (art == 3972) {
      const auto& online = HotKeyUsePortSet().onlineCounter;
      const std::int64_t counter = online ? online() : 0;
      // Whole-number division: a counter of 72000 gives 1500 and passes, 71999 gives 1499 and is
      // refused. Without an online source the counter is 0, which refuses as well.
      if (counter * 75 / 3600 < 1500) {
        DrillNote("你在线时间还不够喔！"_gbk);
        return false;
      }
    }
    failed = refused({{role->Composure >= 20, "定力不足"_gbk},
                      {role->Agility > 24, "机敏不足"_gbk},
                      {basic(kDrillInnerForce) >= 100, "基本内功等级不足"_gbk},
                      {role->Experience > 3999999, "实战经验不足"_gbk},
                      {role->Seasoning > 26999, "江湖历练不足"_gbk}});
  }
  if (failed) return false;
  LastPractice = FrameClock;
  Stopped = 0;
  return true;
}

// Chooses, in catalogue order, the first basic kind that fits the weapon in hand and has been
// learned, then requires the art to be equipped under that kind. Take an art with kinds 2 and 8
// and a category-1 weapon: kind 2 does not match weapon kind 1, so a learned kind 8 is chosen and
// byte 7 is sent.
void TOds_DrillWugon::PractiseWithBasicArt(std::uint16_t art, std::uint16_t level) {
  const Tqe_Role* role = Role();
  const std::vector<int> kinds = DrillBasicArtKinds(art);
  if (role == nullptr || kinds.empty()) return;
  const auto usable = [role](int kind) {
    if (kind < 1 || kind > static_cast<int>(role->BasicSkills.size())) return false;
    const RoleSkill& skill = role->BasicSkills[static_cast<std::size_t>(kind - 1)];
    // Level 0 with some proficiency already counts as learned.
    return skill.Level != 0 || skill.Proficiency != 0;
  };
  const auto weaponArt = [](int kind) { return kind >= 1 && kind <= kDrillHighestWeaponKind; };
  const std::uint16_t weapon = role->Equipment[static_cast<std::size_t>(kDrillWeaponSlot - 1)].ItemId;
  int chosen = 0;
  bool mismatch = false;
  if (weapon != 0) {
    const int weaponKind = DrillWeaponKind(weapon);
    // Plain weapons and 15901 are let past the test for kinds 7 and 12 below, but not past the
    // matching of kinds 1 to 5.
    const bool anyWeapon = (weapon >= kDrillPlainWeaponFirst && weapon <= kDrillPlainWeaponLast) || weapon == kDrillFistWeaponFirst;
    const bool needsOwnWeapon = std::any_of(kinds.begin(), kinds.end(), [](int k) { return k == 7 || k == 12; });
    if (!anyWeapon && needsOwnWeapon) return DrillNote("练习武功必须搭配相对应的武器"_gbk);
    for (const int kind : kinds) {
      if (kind <= kDrillHighestWeaponKind && kind != weaponKind) {
        // Kept for the note: an art that failed on the weapon is refused with another text than
        // one without a usable basic art.
        mismatch = true;
        continue;
      }
      if (usable(kind)) {
        chosen = kind;
        break;
      }
    }
  } else {
    // Bare-handed, an art that trains a weapon art and no usable kind above 5 asks for the
    // weapon; with a usable kind above 5 it is practised.
    for (const int kind : kinds) {
      if (weaponArt(kind)) mismatch = true;
      if (kind > kDrillHighestWeaponKind && usable(kind)) {
        chosen = kind;
        break;
      }
    }
  }
  if (chosen == 0) return DrillNote(mismatch ? "练习武功必须搭配相对应的武器"_gbk : "无符合的基本武功"_gbk);
  // EquippedArts, like BasicSkills, is indexed by kind - 1.
  if (role->EquippedArts[static_cast<std::size_t>(chosen - 1)] != art) return DrillNote("必须先装备该武功才可以练习"_gbk);
  if (role->CountItem(kDrillBasicTestWaiver) == 0 && level < kDrillBasicTestLevel) {
    const double basicLevel = role->BasicSkills[static_cast<std::size_t>(chosen - 1)].Level;
    // Real division, so nothing is rounded away: art level 150 needs basic level 100, as 150 / 3
    // and 100 / 2 are both 50; basic level 99 gives 49.5 and is refused.
    if (level / 3.0 > basicLevel / 2.0) return DrillNote("基本武功等级不足"_gbk);
    // At art level 100 this asks for 50000 experience.
    if (role->Experience < 5ULL * level * level) return DrillNote("实战经验不足"_gbk);
  }
  LastPractice = FrameClock;
  Stopped = 0;
  // The request counts the basic arts from 0, the kinds count from 1.
  SendPractice(art, static_cast<std::uint8_t>(chosen - 1));
}

void TOds_DrillWugon::SendPractice(std::uint16_t art, std::uint8_t basicArt) {
  // A window opened by an item is closed and freed by the request: nothing of it is used after.
  if (Tqe_MsgSender* sender = DrillSender()) sender->SendDrillArt(art, basicArt);
}

// Sends nothing itself: it arms the cursor, and the request leaves from PickPartner once a
// character is clicked.
void TOds_DrillWugon::StartPartnerPractice(std::uint16_t level) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const auto map = static_cast<std::uint32_t>(DrillOwnMapId());
  if (map < kDrillPartnerFirstMap || map > kDrillPartnerLastMap) return DrillNote("在菜园场景内才可以练习"_gbk);
  if (role->LearningPoints == 0) return DrillNote("没有学习点数不能学"_gbk);
  if (role->Jing <= 9) return DrillNote("精不足无法学习"_gbk);
  // Multiplying from 5ULL keeps the product in 64 bits; the level has no upper limit here, and 5 *
  // 65535 * 65535 does not fit in 32.
  if (role->Experience < 5ULL * level * level) return DrillNote("实战经验不足"_gbk);
  ArmCommandCursor(kDrillPartnerCursor);
  if (Tqe_Cursor* cursor = GameCursor())
    cursor->ArmAction([](std::int32_t, ShiftState) {
      // The window is looked up again at click time instead of being captured, as it may have been
      // closed since.
      const Tqe_MenuHandler* menu = MenuHandler();
      if (TOds_DrillWugon* window = DrillWindow()) window->PickPartner(menu != nullptr ? menu->Hit : nullptr);
    });
  DrillNote("请点选一起练习此武功的玩家"_gbk);
}

void TOds_DrillWugon::PickPartner(const HitObject* hit) {
  // A null hit, or a hit that is no character, gives null here and ends the choice without a note.
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  const Tqe_ManManager* men = ManManager();
  const Tqe_PlayerManager* players = PlayerManager();
  if (man == nullptr || (men != nullptr && man == men->OwnMan)) return;
  if (players == nullptr || players->IndexOfId(static_cast<std::int32_t>(man->Id)) < 0) return;
  Tqe_MsgSender* sender = DrillSender();
  if (sender == nullptr) return;
  sender->SendCmd148(1, static_cast<std::uint32_t>(man->Id), {}, 0);
  DrillNote("讯息已送出等待回应"_gbk);
  // Records who was asked, so it follows the send and is skipped when there is no sender.
  CommandForm().SetPendingValue(PendingFeature::PendingPartner, static_cast<std::int32_t>(man->Id));
}

void TOds_DrillWugon::Paint() {
  const SurfaceView& surface = GameBackSurface();
  if (CachePicDBExists()) {
    Tqe_CachePicDB& pictures = CachePicDB();
    pictures.DrawPictureClipped(Picture, surface, {0, 0, Width - 10, Height}, Left, Top, true);
    // The picture's last 34 columns are drawn again from Left + 280, which carries the frame to
    // Left + 314, 24 pixels past the window's width of 290.
    pictures.DrawPictureClipped(Picture, surface, {Width - 34, 0, Width, Height}, Left + Width - 10, Top, true);
    constexpr std::int32_t kWide = 1 << 16;
    pictures.DrawPictureClipped(TrackPicture, surface, {0, 0, kWide, 40}, Left + 293, Top + 85, true);
    // Joins the first piece at Top + 125 and leaves out picture rows 40..149, so the track ends at
    // Top + 272.
    pictures.DrawPictureClipped(TrackPicture, surface, {0, 150, kWide, 297}, Left + 293, Top + 125, true);
  }
  if (ChineseExists()) Chinese().DrawStringLarge(Left + 95, Top + 15, 0, kDrillCyan, 0, 200, 24, "练习武功"_gbk, surface, 1);
  DrillText("等级/熟练度"_gbk, Left + 170, Top + 50, 120, kDrillYellow, 0, false);
  DrillText("(可自动修练且边聊天)"_gbk, Left + 10, Top + 50, 160, kDrillWhite, 0, false);
}

void TOds_DrillWugon::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const bool toggleLit = OnToggle(mx, my);
  DrillText(ToggleText, Left + kDrillToggleLeft, Top + kDrillToggleTop, kDrillToggleWidth, toggleLit ? kDrillGreenish : kDrillWhite,
            toggleLit ? kDrillYellow : kDrillGreenish, true);
  const std::int32_t hover = RowAt(mx, my);
  const std::array<std::uint16_t, 3>& marked = CommandForm().ThreeTurnValues;
  for (std::int32_t i = 0; i < DrawnRowCount && FirstLine + i < TotalLines; ++i) {
    const auto entry = static_cast<std::size_t>(FirstLine + i);
    // Guards the two reads below against lists shorter than TotalLines.
    if (entry >= ArtIds.size() || entry >= Names.size()) break;
    const std::int32_t y = Top + kDrillRowTop + kRowHeight * i;
    const bool lit = hover == FirstLine + i;
    const std::uint16_t colour = lit || MarkedRow == FirstLine + i ? kDrillYellow : kDrillWhite;
    const std::uint16_t back = lit ? kDrillRed : 0;
    // The name of an art among the command form's three values is drawn black on red, whatever the
    // hover or the mark; its numbers keep the row's colours.
    const bool practised = std::find(marked.begin(), marked.end(), ArtIds[entry]) != marked.end();
    if (practised)
      DrillText(Names[entry], Left + kDrillRowLeft, y, 192, kDrillBlack, kDrillRed, true);
    else
      DrillText(Names[entry], Left + kDrillRowLeft, y, 192, colour, back, lit);
    const std::string level = std::to_string(entry < Levels.size() ? Levels[entry] : 0);
    const std::string proficiency = std::to_string(entry < Proficiencies.size() ? Proficiencies[entry] : 0);
    // Digits count as 8 pixels wide, so the numbers end at a fixed column: level 120 is 24 wide
    // and runs from Left + 170 to Left + 194.
    const auto width = [](const std::string& text) { return static_cast<std::int32_t>(8 * text.size()); };
    DrillText(level, Left + 194 - width(level), y, width(level), colour, back, lit);
    DrillText(proficiency, Left + kDrillRowRight - width(proficiency), y, width(proficiency), colour, back, lit);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_DrillWugon::CloseWindow() { CloseAndFreeDrillWindow(); }

TOds_DrillWugon* DrillWindow() { return DrillInstance().get(); }

// Returns the existing window if there is one, with its state untouched; a new one has an empty
// list until ShowSkillList is called.
TOds_DrillWugon& CreateDrillWindow() {
  if (!DrillInstance()) {
    DrillInstance() = std::make_unique<TOds_DrillWugon>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DrillInstance().get());
  }
  return *DrillInstance();
}

void CloseAndFreeDrillWindow() {
  // Emptying the slot first makes DrillWindow return null during the closing, and a nested call
  // finds nothing to do.
  std::unique_ptr<TOds_DrillWugon> window = std::move(DrillInstance());
  if (!window) return;
  window->Mode = 0;
  window->Stopped = 1;
  // The stage's Practice record is left as it is, for ResumeAutoPractice to read.
  if (Tqe_Role* role = Role()) role->SelfPractice.Replenish = 0;
  // Drops a partner choice that is still armed on the cursor.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  // The automatic practice is no longer an activity to take up again.
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->ResumeActivity.Type == kDrillResumeKind)
    stage->ResumeActivity.Type = 0;
  Tqe_MenuHandler* handler = MenuHandler();
  // Without a handler the window is destroyed right here, as the local pointer ends.
  if (handler == nullptr) return;
  handler->RemoveWindow(window.get());
  // Its own close button may be what runs now: the window is freed after the frame.
  handler->QueueFree(std::move(window));
}

// Gives callers elsewhere the same kinds the practice uses; empty when the catalogue or the art in
// it is missing.
std::vector<int> BasicArtKindsOf(std::uint16_t art) { return DrillBasicArtKinds(art); }

}  // namespace xv
