/*
 * Builds the martial arts window from the role's known arts and sends the player's choice of
 * equipped arts. RefreshList sorts the arts into groups, gives each group that has arts a tab,
 * finds what is equipped and ends in ShowSelectedGroup, which draws texts, tabs, arrows and rows
 * from these tables. Navigation changes only SelectedTab, FirstTab or a list offset and redraws
 * the parts concerned. A click on a row goes through OnArtClick, which checks the running battle,
 * switches the mark and sends the slot with the art, or with 0 to take it off. The tables hold
 * until the next RefreshList, which the role's hook also calls.
 */
#include "windows/qe_wugon_form.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/special_art_slots.h"
#include "screens/qe_close_button.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "screens/small_buttons.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kWugonLeft = 150, kWugonTop = 30, kWugonWidth = 523, kWugonHeight = 458;
constexpr std::int32_t kWugonTabX = 92, kWugonTabY = 133, kWugonTabSide = 24;
constexpr std::int32_t kWugonRowX = 300, kWugonRowY = 180, kWugonRowPitch = 30;
constexpr std::int32_t kWugonRowWidth = 200, kWugonRowHeight = 15, kWugonRowBytes = 16;
// Ids from here on have no attribute record to read; FillGroups takes their categories from
// ExtraSkillGroup and a fixed category instead.
constexpr std::uint16_t kWugonSelfMadeFirst = 10000;
constexpr std::uint16_t kWugonSpecialFirst = 5500, kWugonSpecialLast = 5529;
constexpr int kWugonCategoryOfSelfMade = 14;
constexpr int kWugonInnerCategory = 6;
constexpr int kWugonSelfMadeBattle = 9, kWugonSectContestBattle = 10;
constexpr int kWugonUniqueKind = 1;

constexpr std::string_view kWugonSelfMadeRefusal = "自创武功时不能换武功"_gbk;
constexpr std::string_view kWugonContestRefusal = "门派竞技不可用此武功"_gbk;
constexpr std::string_view kWugonLevel = "级"_gbk;
constexpr std::string_view kWugonHotKey = "Ctrl+F";

struct WugonGroupLook {
  std::string_view hint;
  std::string_view background;
  std::string_view tab;
  bool lettered;  // the tab picture has a simplified-mode variant
};

// The row number is the group number. A catalogue category v belongs to row v - 1, and HintGroup
// returns these numbers as well, so the order must not change on its own.
constexpr std::array<WugonGroupLook, Tqe_WugonForm::kGroups> kWugonGroups{{
    {"刀法"_gbk, "wug001", "wug021", true},
    {"枪法"_gbk, "wug002", "wug022", true},
    {"剑法"_gbk, "wug003", "wug023", true},
    {"鞭法"_gbk, "wug004", "wug024", true},
    {"棍法"_gbk, "wug005", "wug025", true},
    {"内功"_gbk, "wug009", "wug029", true},
    {"刺术"_gbk, "wug010", "wug030", true},
    {"轻功"_gbk, "wug011", "wug031", true},
    {"毒术"_gbk, "wug012", "wug032", true},
    {"医术"_gbk, "wug013", "wug033", true},
    {"阵法"_gbk, "wug015", "wug035", true},
    {"搏击格斗"_gbk, "wug006", "wug026", true},
    {"闪躲纵跃"_gbk, "wug007", "wug027", true},
    {"拆招卸力"_gbk, "wug008", "wug028", true},
    {"暗器"_gbk, "wug014", "wug034", true},
    {"特殊技巧"_gbk, "wug009", "wuspec", false},
    {"绝学"_gbk, "wug036", "wuonly", false},
}};

std::unique_ptr<Tqe_WugonForm>& WugonFormInstance() {
  static std::unique_ptr<Tqe_WugonForm> form;
  return form;
}

// Tests the id range 5500 to 5529, both ends included. These arts are tracked under kUniqueGroup;
// IsWugonSpecialId below is about kSpecialGroup instead.
bool IsSpecialArt(std::uint16_t id) { return id >= kWugonSpecialFirst && id <= kWugonSpecialLast; }

// Listed under "特殊技巧" whatever their categories; the first two never under "内功".
bool IsWugonSpecialId(std::uint16_t id) { return id == 2203 || id == 4032 || id == 4251; }

// Without the hook or a battle the result is empty and equals no battle kind, so OnArtClick's
// refusals do not apply.
std::optional<int> RunningBattleKind() {
  const auto& kind = RoleHookSet().runningBattleKind;
  return kind ? kind() : std::nullopt;
}

// An artId of 0 takes the art out of the slot. Without a stage or a sender nothing is sent.
void SendArtChoice(int slot, std::uint16_t artId) {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendChooseMartialArt(slot, artId);
}

Tqe_Button& WugonArrow(Tqe_WugonForm& form, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w,
                       std::int32_t h, void (Tqe_WugonForm::*action)()) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.Picture = MenuPicture(picture);
  button.SetBounds(x, y, w, h);
  button.OnClick = BoundTo(&form, action);
  return button;
}

}  // namespace

Tqe_WugonForm::Tqe_WugonForm() {
  SetBounds(kWugonLeft, kWugonTop, kWugonWidth, kWugonHeight);
  BorderWidth = 0;
  for (std::size_t g = 0; g < kWugonGroups.size(); ++g) {
    BackgroundPictures[g] = MenuPicture(kWugonGroups[g].background);
    TabPictures[g] = kWugonGroups[g].lettered ? LetteredPicture(kWugonGroups[g].tab) : MenuPicture(kWugonGroups[g].tab);
  }
  EmptyPicture = LetteredPicture("frm002");
  Background = EmptyPicture;
  for (int i = 0; i < kShownTabs; ++i) {
    auto& tab = NewChild<Tqe_CardButton>();
    tab.SetBounds(kWugonTabX, kWugonTabY + kWugonTabSide * i, kWugonTabSide, kWugonTabSide);
    // The Id is the place in the column, not the tab: OnTabClick adds FirstTab, so the buttons
    // stay put while the tabs scroll through them.
    tab.Id = i;
    tab.ShowHint = true;
    tab.OnCardClick = BoundTo(this, [](Tqe_WugonForm& form, std::int32_t tag, std::int32_t) { form.OnTabClick(tag); });
    TabButtons[static_cast<std::size_t>(i)] = &tab;
  }
  const std::int32_t marker = MenuPicture("wug041");
  for (int i = 0; i < kRows; ++i) {
    auto& row = NewChild<Tqe_WugonLabel>();
    row.AutoSize = 0;
    row.SetBounds(kWugonRowX, kWugonRowY + kWugonRowPitch * i, kWugonRowWidth, kWugonRowHeight);
    row.BytesPerLine = kWugonRowBytes;
    // The Id is the visible row; OnArtClick adds the list offset to get the position in the group.
    row.Id = i;
    row.MarkerPicture = marker;
    row.battleRunning = [] { return BattleExists(); };
    row.OnLabelClick = BoundTo(this, [](Tqe_WugonForm& form, std::int32_t tag, std::int32_t) { form.OnArtClick(tag); });
    ArtLabels[static_cast<std::size_t>(i)] = &row;
  }
  TabsUp = &WugonArrow(*this, "arr003", 92, 117, 24, 16, &Tqe_WugonForm::ScrollTabsUp);
  TabsDown = &WugonArrow(*this, "arr004", 92, 373, 24, 16, &Tqe_WugonForm::ScrollTabsDown);
  PrevButton = &WugonArrow(*this, "arr201", 150, 100, 36, 20, &Tqe_WugonForm::PrevGroup);
  NextButton = &WugonArrow(*this, "arr202", 380, 100, 36, 20, &Tqe_WugonForm::NextGroup);
  ListUp = &WugonArrow(*this, "arr005", 408, 150, 12, 12, &Tqe_WugonForm::PageUp);
  ListDown = &WugonArrow(*this, "arr006", 408, 330, 12, 12, &Tqe_WugonForm::PageDown);
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->OnClick = BoundTo(this, &Tqe_WugonForm::OnCloseClick);
}

void Tqe_WugonForm::SetVisible(bool value) {
  Tqe_Form::SetVisible(value);
  // Runs after the base call so that the rules for arrows, tabs and rows have the last word on
  // what is shown.
  if (value) ApplyControls();
}

void Tqe_WugonForm::Paint() { DrawMenuPicture(Background, Left, Top, true); }

void Tqe_WugonForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The window claims the mouse only where its background is opaque. The picture is tested in its
  // own coordinates: with the window at 150, 30 a mouse at 200, 100 tests pixel 50, 70.
  if (ScreenRect().Contains(mx, my) && MenuPictureOpaqueAt(Background, mx - Left, my - Top)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

std::uint8_t Tqe_WugonForm::SpecialSlot(std::int32_t artId) {
  const std::optional<int> slot = SpecialArtWeaponSlot(artId);
  return slot ? static_cast<std::uint8_t>(*slot) : kNoSlot;
}

// Gives -1 when no tab is selected. Callers that use the result as an index must make sure
// beforehand that TabCount is not 0 and that SelectedTab is in range.
int Tqe_WugonForm::SelectedGroup() const {
  if (SelectedTab < 0 || SelectedTab >= TabCount) return -1;
  return TabGroups[static_cast<std::size_t>(SelectedTab)];
}

std::uint16_t Tqe_WugonForm::ArtAt(int group, int position) const {
  if (group < 0 || group >= kGroups || position < 0 || position >= ArtCounts[static_cast<std::size_t>(group)]) return 0;
  return Arts[static_cast<std::size_t>(group)][static_cast<std::size_t>(position)];
}

// ---- rebuilding ----

void Tqe_WugonForm::RefreshList() {
  // Resetting the counts is enough; old ids stay in Arts, but they are read only below the counts.
  ArtCounts.fill(0);
  const Tqe_Role* role = Role();
  if (role == nullptr || role->ArtCount == 0) {
    ShowEmpty();
    return;
  }
  EquippedIds.fill(0);
  for (int n = 0; n < kArtSlots; ++n) {
    const std::uint16_t id = role->EquippedArts[static_cast<std::size_t>(n)];
    // An art from 5500 to 5529 leaves its own slot's entry at 0: 5503 in slot 2 is noted under
    // kUniqueGroup. If several are equipped the last one stays here, while MarkEquippedSpecials
    // records each of them.
    if (IsSpecialArt(id)) EquippedIds[kUniqueGroup] = id;
    else EquippedIds[static_cast<std::size_t>(n)] = id;
  }
  FillGroups();
  TabCount = 0;
  // Tabs are the groups that have arts, in group order: arts in groups 0, 5 and 16 give TabGroups
  // 0, 5, 16 and TabCount 3. SelectedTab, ListOffsets and EquippedPositions count these tabs, not
  // the groups.
  for (int g = 0; g < kGroups; ++g)
    if (ArtCounts[static_cast<std::size_t>(g)] != 0) TabGroups[static_cast<std::size_t>(TabCount++)] = static_cast<std::uint8_t>(g);
  // Known arts that the catalogue does not know leave nothing to show.
  if (TabCount == 0) {
    ShowEmpty();
    return;
  }
  // The order matters: the marks need the filled groups, and the selected group can be shown only
  // after ClampTabs has made SelectedTab valid.
  MarkEquippedSpecials();
  ClampTabs();
  FindEquipped();
  ShowSelectedGroup();
}

void Tqe_WugonForm::Append(int group, std::uint16_t artId) {
  std::uint8_t& count = ArtCounts[static_cast<std::size_t>(group)];
  // A full group drops further arts silently, which keeps the write inside the array.
  if (count >= kArtsPerGroup) return;
  Arts[static_cast<std::size_t>(group)][count++] = artId;
}

void Tqe_WugonForm::FillGroups() {
  const Tqe_Role* role = Role();
  const TLF_KFManager* kf = KFManager();
  if (role == nullptr || kf == nullptr) return;
  // The role's count is limited to the size of its array before it is used as a loop bound.
  const int known = std::min<int>(role->ArtCount, Tqe_Role::kMartialArts);
  for (int i = 0; i < known; ++i) {
    const std::uint16_t id = role->MartialArts[static_cast<std::size_t>(i)].Id;
    const int index = kf->SkillIndex(id);
    if (index < 0) continue;
    std::array<int, 3> categories{};
    if (id < kWugonSelfMadeFirst) {
      // A four-digit id's index is its attribute record's.
      if (static_cast<std::size_t>(index) >= kf->Attributes().size()) continue;
      const KFAttrRecord& record = kf->Attributes()[static_cast<std::size_t>(index)];
      for (int c = 0; c < 3; ++c) categories[static_cast<std::size_t>(c)] = record.Category(c);
    } else {
      categories = {kf->ExtraSkillGroup(id), kWugonCategoryOfSelfMade, 0};
    }
    const int subKind = kf->SkillSubKind(id);
    if (kf->SkillKind(id) == kWugonUniqueKind) {
      Append(kUniqueGroup, id);
    } else {
      // An art can stand in several groups. Categories 3, 6, 0 list it in groups 2 and 5; with
      // sub-kind 3 the 6 is skipped, leaving group 2, and the line after the loop adds
      // kSpecialGroup. Category 0 means none.
      const bool noInnerGroup = id == 2203 || id == 4032 || subKind == 3;
      for (const int v : categories) {
        if (v < 1 || v > kArtSlots) continue;
        if (v == kWugonInnerCategory && noInnerGroup) continue;
        Append(v - 1, id);
      }
    }
    if (subKind == 1 || subKind == 3 || subKind == 4 || IsWugonSpecialId(id)) Append(kSpecialGroup, id);
  }
}

void Tqe_WugonForm::MarkEquippedSpecials() {
  const std::uint8_t count = ArtCounts[kUniqueGroup];
  // UniqueMarks runs parallel to the unique group's list: an equipped art has its id at its
  // position, the others 0. It is resized here, so it must be rebuilt whenever the group is.
  UniqueMarks.assign(count, 0);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (const std::uint16_t slot : role->EquippedArts) {
    if (!IsSpecialArt(slot)) continue;
    for (std::size_t k = 0; k < count; ++k)
      if (Arts[kUniqueGroup][k] == slot) UniqueMarks[k] = slot;
  }
}

void Tqe_WugonForm::ClampTabs() {
  if (SelectedTab < 0 || SelectedTab >= TabCount) SelectedTab = 0;
  // Moves the column just far enough to contain the selected tab: up to it if it lies above, or
  // down until it is the last one shown.
  if (SelectedTab < FirstTab) FirstTab = SelectedTab;
  if (SelectedTab > FirstTab + kShownTabs - 1) FirstTab = SelectedTab - (kShownTabs - 1);
  // With fewer tabs than before the column would show tabs past the last one.
  FirstTab = std::clamp(FirstTab, 0, std::max(0, TabCount - kShownTabs));
}

// SelectedTab is kept, so a later refresh returns to the same tab number if it still exists.
void Tqe_WugonForm::ShowEmpty() {
  Background = EmptyPicture;
  TabCount = 0;
  ApplyControls();
}

void Tqe_WugonForm::FindEquipped() {
  for (int t = 0; t < TabCount; ++t) {
    const std::size_t g = TabGroups[static_cast<std::size_t>(t)];
    std::uint8_t& position = EquippedPositions[static_cast<std::size_t>(t)];
    // Positions count from 1, so that 0 can mean that nothing in this tab is equipped; the first
    // match is taken.
    position = 0;
    for (int k = 0; k < ArtCounts[g]; ++k) {
      if (Arts[g][static_cast<std::size_t>(k)] != EquippedIds[g]) continue;
      position = static_cast<std::uint8_t>(k + 1);
      break;
    }
    std::uint8_t& offset = ListOffsets[static_cast<std::size_t>(t)];
    // An offset beyond the last full view goes back to the top. The subtraction is done in int, so
    // a group with fewer arts than rows gives a negative limit and also resets any offset above 0.
    if (ArtCounts[g] - kRows < offset) offset = 0;
  }
}

// Needs a valid selected tab, as the group is used as an index unchecked. The texts are built
// first because ShowArtLabels copies them into the rows.
void Tqe_WugonForm::ShowSelectedGroup() {
  Background = BackgroundPictures[static_cast<std::size_t>(SelectedGroup())];
  BuildArtTexts();
  ApplyControls();
  ShowArtLabels();
}

void Tqe_WugonForm::ApplyControls() {
  // With no tabs there is no selected group to look up, so everything is hidden and the update
  // calls below are not reached. The close button stays.
  if (TabCount == 0) {
    for (Tqe_Button* arrow : {TabsUp, TabsDown, PrevButton, NextButton, ListUp, ListDown}) arrow->SetVisible(false);
    for (Tqe_CardButton* tab : TabButtons) tab->SetVisible(false);
    for (Tqe_WugonLabel* row : ArtLabels) row->SetVisible(false);
    return;
  }
  UpdateTabArrows();
  UpdateGroupArrows();
  UpdateTabs();
  UpdatePageArrows();
  const int count = ArtCounts[static_cast<std::size_t>(SelectedGroup())];
  for (int i = 0; i < kRows; ++i)
    ArtLabels[static_cast<std::size_t>(i)]->SetVisible(ListOffsets[static_cast<std::size_t>(SelectedTab)] + i < count);
}

void Tqe_WugonForm::UpdateTabArrows() {
  const bool scrolls = TabCount > kShownTabs;
  TabsUp->SetVisible(scrolls && FirstTab > 0);
  TabsDown->SetVisible(scrolls && FirstTab < TabCount - kShownTabs);
}

void Tqe_WugonForm::UpdateGroupArrows() {
  PrevButton->SetVisible(TabCount > 1 && SelectedTab > 0);
  NextButton->SetVisible(TabCount > 1 && SelectedTab < TabCount - 1);
}

void Tqe_WugonForm::UpdateTabs() {
  for (int i = 0; i < kShownTabs; ++i) {
    Tqe_CardButton& tab = *TabButtons[static_cast<std::size_t>(i)];
    const int t = FirstTab + i;
    tab.SetVisible(i < TabCount && t < TabCount);
    // A hidden button has no tab behind it, so TabGroups must not be read for it.
    if (!tab.Visible) continue;
    const std::size_t g = TabGroups[static_cast<std::size_t>(t)];
    tab.Picture = TabPictures[g];
    tab.SetHint(kWugonGroups[g].hint);
  }
}

// Builds a text for each art in the group, not just the visible rows, so scrolling only has to
// copy them. An art at level 12 reads as its name, a space and "12级"; one the role does not list
// keeps the name alone.
void Tqe_WugonForm::BuildArtTexts() {
  for (Bytes& text : ArtTexts) text.clear();
  const int g = SelectedGroup();
  const Tqe_Role* role = Role();
  const TLF_KFManager* kf = KFManager();
  if (g < 0 || role == nullptr || kf == nullptr) return;
  const int known = std::min<int>(role->ArtCount, Tqe_Role::kMartialArts);
  for (int k = 0; k < ArtCounts[static_cast<std::size_t>(g)]; ++k) {
    const std::uint16_t id = Arts[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
    Bytes text = kf->SkillName(id) + " ";
    for (int i = 0; i < known; ++i) {
      const RoleMartialArt& art = role->MartialArts[static_cast<std::size_t>(i)];
      if (art.Id != id) continue;
      text += std::to_string(art.Level);
      text += kWugonLevel;
      break;
    }
    ArtTexts[static_cast<std::size_t>(k)] = std::move(text);
  }
}

void Tqe_WugonForm::UpdatePageArrows() {
  const int count = ArtCounts[static_cast<std::size_t>(SelectedGroup())];
  const int offset = ListOffsets[static_cast<std::size_t>(SelectedTab)];
  const bool pages = count > kRows;
  ListUp->SetVisible(pages && offset > 0);
  ListDown->SetVisible(pages && offset < count - kRows);
}

// Names the group that suits the weapon in equipment place 5, during a battle only; ShowArtLabels
// adds the hot key hints to that group. Class 12, for example, gives group 2, "剑法", and class 0
// gives group 11, "搏击格斗".
int Tqe_WugonForm::HintGroup() {
  if (!BattleExists()) return -1;
  const Tqe_Role* role = Role();
  switch (Tqe_CommandForm::WeaponClass(role != nullptr ? role->Equipment[5].ItemId : 0)) {
    case 0: return 11;
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    default: return -1;
  }
}

void Tqe_WugonForm::ShowArtLabels() {
  const int g = SelectedGroup();
  if (g < 0) return;
  const int count = ArtCounts[static_cast<std::size_t>(g)];
  const int offset = ListOffsets[static_cast<std::size_t>(SelectedTab)];
  const bool hinted = HintGroup() == g;
  for (int i = 0; i < kRows; ++i) {
    Tqe_WugonLabel& row = *ArtLabels[static_cast<std::size_t>(i)];
    const int p = offset + i;
    row.SetVisible(p < count);
    // Cleared first, so that a row does not keep the hint of another group or of a battle that has
    // ended.
    row.SetHint({});
    if (p >= count) continue;
    // The qualified name calls the base label's SetCaption directly, without virtual dispatch.
    row.Tqe_Label::SetCaption(ArtTexts[static_cast<std::size_t>(p)]);
    // The key number follows the position in the group, not the row: with offset 2 the top row
    // shows "Ctrl+F3".
    if (hinted) row.SetHint(std::string(kWugonHotKey) + std::to_string(p + 1));
    bool selected = false;
    // Arts in this group always look selected; OnArtClick ignores clicks on them, so there is
    // nothing to switch.
    if (g == kSpecialGroup) selected = true;
    else if (g == kUniqueGroup) selected = static_cast<std::size_t>(p) < UniqueMarks.size() && UniqueMarks[static_cast<std::size_t>(p)] != 0;
    else selected = p + 1 == EquippedPositions[static_cast<std::size_t>(SelectedTab)];
    row.SetMarked(selected);
  }
}

// ---- navigation ----

void Tqe_WugonForm::OnTabClick(std::int32_t tag) {
  const int tab = FirstTab + tag;
  // The column can have more buttons than there are tabs, so the sum is checked as well as the
  // tag.
  if (tag < 0 || tag >= kShownTabs || tab >= TabCount) return;
  SelectedTab = tab;
  ShowSelectedGroup();
}

void Tqe_WugonForm::PrevGroup() {
  if (SelectedTab <= 0 || TabCount == 0) return;
  --SelectedTab;
  ShowSelectedGroup();
}

void Tqe_WugonForm::NextGroup() {
  if (SelectedTab >= TabCount - 1) return;
  ++SelectedTab;
  ShowSelectedGroup();
}

// Scrolls the column without changing SelectedTab, so the list stays and the selected tab can move
// out of view; the next refresh brings it back.
void Tqe_WugonForm::ScrollTabsUp() {
  if (FirstTab <= 0) return;
  --FirstTab;
  UpdateTabs();
  UpdateTabArrows();
}

void Tqe_WugonForm::ScrollTabsDown() {
  if (FirstTab >= TabCount - kShownTabs) return;
  ++FirstTab;
  UpdateTabs();
  UpdateTabArrows();
}

// Moves the list by one row, not by a whole view. The group is unchanged, so only the arrows and
// rows are updated.
void Tqe_WugonForm::PageUp() {
  if (TabCount == 0) return;
  std::uint8_t& offset = ListOffsets[static_cast<std::size_t>(SelectedTab)];
  if (offset == 0) return;
  --offset;
  UpdatePageArrows();
  ShowArtLabels();
}

void Tqe_WugonForm::PageDown() {
  if (TabCount == 0) return;
  std::uint8_t& offset = ListOffsets[static_cast<std::size_t>(SelectedTab)];
  if (offset >= ArtCounts[static_cast<std::size_t>(SelectedGroup())] - kRows) return;
  ++offset;
  UpdatePageArrows();
  ShowArtLabels();
}

void Tqe_WugonForm::OnCloseClick() {
  // The inventory's port reaches the battle, which lies above the windows.
  if (BattleExists() && InventoryPortSet().cancelBattleAction) InventoryPortSet().cancelBattleAction();
}

void Tqe_WugonForm::Open() {
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->Windows.BringToTop(m->Windows.IndexOf(this));
    m->SetWindowVisible(this, true);
    m->SetFocusControl(this);
  } else {
    SetVisible(true);
  }
  // The form is shown with its old tables first and then rebuilt from the role, because its arts
  // may have changed while the window was closed.
  RefreshList();
}

void Tqe_WugonForm::ToggleShown() {
  if (!Visible) {
    Open();
    return;
  }
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueHide(this);
  else SetVisible(false);
}

// ---- choosing an art ----

void Tqe_WugonForm::OnArtClick(std::int32_t tag) {
  const Tqe_Role* role = Role();
  if (role == nullptr || role->ArtCount == 0) return;
  const int g = SelectedGroup();
  if (g < 0 || tag < 0 || tag >= kRows) return;
  const auto tab = static_cast<std::size_t>(SelectedTab);
  const int p = ListOffsets[tab] + tag;
  if (p >= ArtCounts[static_cast<std::size_t>(g)]) return;
  const std::uint16_t art = ArtAt(g, p);
  const std::optional<int> battleKind = RunningBattleKind();
  // Checked before any switching, so in this battle an equipped art cannot be taken off either.
  // The contest check below does the same for arts that the role may not use there.
  if (battleKind == kWugonSelfMadeBattle) {
    AddStageNote(kWugonSelfMadeRefusal, 0);
    return;
  }
  if (battleKind == kWugonSectContestBattle && !role->CanUseInSectContest(art)) {
    AddStageNote(kWugonContestRefusal, 0);
    return;
  }
  if (g == kSpecialGroup) return;
  Tqe_WugonLabel& row = *ArtLabels[static_cast<std::size_t>(tag)];
  // A click on the equipped art takes it off. Positions count from 1, so row position 0 is
  // compared as 1; the group number is the slot that is sent with 0.
  if (EquippedPositions[tab] == p + 1 && g != kUniqueGroup) {
    EquippedPositions[tab] = 0;
    row.SetMarked(false);
    SendArtChoice(g, 0);
    return;
  }
  if (g == kUniqueGroup && row.Marked != 0) {
    EquippedPositions[tab] = 0;
    row.SetMarked(false);
    const std::uint16_t mark = static_cast<std::size_t>(p) < UniqueMarks.size() ? UniqueMarks[static_cast<std::size_t>(p)] : 0;
    // A unique art's slot is not its group number; it comes from the art's id. Without a slot the
    // mark goes but nothing is sent.
    const std::uint8_t slot = SpecialSlot(mark);
    if (slot != kNoSlot) SendArtChoice(slot, 0);
    return;
  }
  // The row is marked at once, without waiting for an answer; the next RefreshList sets the marks
  // again from the role's equipped arts.
  EquippedPositions[tab] = static_cast<std::uint8_t>(p + 1);
  for (Tqe_WugonLabel* other : ArtLabels) other->SetMarked(false);
  row.SetMarked(true);
  SendArtChoice(g, art);
}

// ---- the world stage's instance ----

Tqe_WugonForm* WugonForm() { return WugonFormInstance().get(); }

void ConnectWugonForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       WugonFormInstance() = std::make_unique<Tqe_WugonForm>();
                       Tqe_WugonForm* form = WugonFormInstance().get();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(form);
                       // Through the instance, not a handle: the hook may outlive the widgets'
                       // watch list at the program's end.
                       RoleHookSet().refreshMartialArtsWindow = [] {
                         if (Tqe_WugonForm* shown = WugonForm()) shown->RefreshList();
                       };
                     },
                     [](Tqe_StageCtrl&) {
                       if (!WugonFormInstance()) return;
                       // The hook is cleared and the window removed from the handler before the
                       // form is destroyed, so neither can reach it afterwards.
                       RoleHookSet().refreshMartialArtsWindow = nullptr;
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(WugonFormInstance().get());
                       WugonFormInstance().reset();
                     }});
}

}  // namespace xv
