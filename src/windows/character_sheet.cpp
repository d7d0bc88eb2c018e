/*
 * Builds, fills and paints the frame and basic pages that the character sheets share, and turns
 * the own character's role into portraits, status lists and texts. The constructor makes the
 * controls hidden, the Fill methods write captions into labels stored as members, and SetVisible
 * then picks the labels and arrows that fit the current page. Painting reads the role directly
 * instead of the labels, so the figure follows the role's condition without a refill. Role and own
 * man are looked up at each use and checked for null, because a sheet can be painted while neither
 * exists.
 */
#include "windows/character_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/battle_presence.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/item_use_steps.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {

namespace {

constexpr std::int32_t kSheetLabelHeight = 15;
// The two poison statuses that close the numbered part of the status list.
constexpr int kPoisonAmountStatus = 13, kItemPoisonStatus = 14;

}  // namespace

std::optional<SheetPortrait> SheetPortraitOf(std::uint8_t sex, std::uint8_t appearance, std::int32_t figureCode) {
  if (sex != 1 && sex != 2) return std::nullopt;
  // Appearances from 128 up fold back onto the same index range: 128 gives 1 and 143 gives 16,
  // while 144 gives 17 and fails the range check below, as does a plain 0.
  std::int32_t style = 1, index = appearance >= 128 ? appearance - 127 : appearance;
  if (item_use_steps::IsMerchantCode(figureCode)) {
    style = 4;
    // Two pairs of codes are special cases; the rest are shifted into the table. Code 13 gives 11
    // and 18 gives 16 by the first shift, 140 gives 11 and 145 gives 16 by the second. The special
    // cases must be tested first, since 11 and 12 also satisfy the "up to 18" test.
    if (figureCode == 11 || figureCode == 138) index = 2;
    else if (figureCode == 12 || figureCode == 139) index = 4;
    else if (figureCode <= 18) index = figureCode - 2;
    else index = figureCode - 129;
  }
  // Checked after both ways of choosing an index, so a merchant code cannot lead outside the table
  // either.
  if (index < 1 || index > 16) return std::nullopt;
  return SheetPortrait{sex - 1, style, index};
}

std::size_t BodyLookOf(const Tqe_Role& role) {
  // Values are widened to 32 bits so that the sums below do not depend on the width of a stored
  // status.
  const auto value = [&role](int n) { return static_cast<std::int32_t>(role.Status[static_cast<std::size_t>(n)]); };
  const std::int32_t injured = value(2) + value(3) + value(4) + value(6) + value(7) + value(8);
  std::int32_t poisoned = value(5);
  // This range takes in statuses 13 and 14, the poison amount and item poison. Statuses 1, 9 and
  // 10 have no influence on the look.
  for (int n = 11; n <= 27; ++n) poisoned += value(n);
  if (poisoned != 0) return 0;
  if (injured != 0) return 1;
  // The results index kSheetBodyPictures and kSheetMarkerPictures, so changing either order means
  // changing these numbers too.
  return role.Castration == 1 ? 3 : 2;
}

const Tqe_Man* SheetOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

CharacterSheetHooks& CharacterSheetHookSet() {
  // A function-local static is built on first call, so hooks can be installed from other static
  // initialisers, and both sheets see the same set.
  static CharacterSheetHooks hooks;
  return hooks;
}

std::vector<int> BuildStatusList(const Tqe_Role& role, std::string_view generalResistance,
                                 std::string_view itemResistance) {
  std::vector<int> list;
  const auto value = [&role](int n) { return role.Status[static_cast<std::size_t>(n)]; };
  // Statuses 13 and 14 are held back here to be appended afterwards in reverse order: with 3, 13,
  // 14 and 20 set, the list reads 3, 20, 14, 13.
  for (int n = 1; n <= 27; ++n)
    if (n != kPoisonAmountStatus && n != kItemPoisonStatus && value(n) != 0) list.push_back(n);
  if (value(kItemPoisonStatus) != 0) list.push_back(kItemPoisonStatus);
  if (value(kPoisonAmountStatus) != 0) list.push_back(kPoisonAmountStatus);
  if (!generalResistance.empty()) list.push_back(kStatusGeneralPoisonResistance);
  if (!itemResistance.empty()) list.push_back(kStatusItemPoisonResistance);
  // A running pregnancy takes two entries, the state and its start date, because StatusText
  // returns one text per number.
  if (role.Sheet.PregnancyStart != 0) {
    list.push_back(kStatusPregnant);
    list.push_back(kStatusPregnancyStart);
  }
  if (role.Sheet.PregnancyPossibleFrom != 0) list.push_back(kStatusPregnancyPossible);
  return list;
}

Bytes SheetDateTime(double dateTime) {
  // A value that does not decode gives an empty text, which StatusText still wraps in its brackets
  // and wording.
  const std::optional<platform::LocalDateTime> t = DecodeDateTime(dateTime);
  if (!t) return {};
  char text[40];
  std::snprintf(text, sizeof text, "%04d/%d/%d,%02d:%02d", t->year, t->month, t->day, t->hour, t->minute);
  return Bytes(text);
}

Bytes StatusText(const Tqe_Role& role, int status, std::string_view generalResistance,
                 std::string_view itemResistance) {
  // Indexes the status array unchecked; the switch uses it for 13 and 14, never for the numbers
  // above 100, which lie past the statuses.
  const auto value = [&role](int n) { return std::to_string(role.Status[static_cast<std::size_t>(n)]); };
  switch (status) {
    case kPoisonAmountStatus:
      return Bytes("中毒程度 "_gbk) + value(kPoisonAmountStatus);
    case kItemPoisonStatus:
      return Bytes("中了物品毒 "_gbk) + value(kItemPoisonStatus) + Bytes(" 单"_gbk);
    case kStatusGeneralPoisonResistance:
      // The resistance texts are handed through unchanged, so callers should pass the same two
      // strings here as to BuildStatusList.
      return Bytes(generalResistance);
    case kStatusItemPoisonResistance:
      return Bytes(itemResistance);
    case kStatusPregnant:
      return Bytes("怀孕中"_gbk);
    case kStatusPregnancyStart:
      return Bytes("(") + SheetDateTime(role.Sheet.PregnancyStart) + Bytes(",开始怀孕)"_gbk);
    case kStatusPregnancyPossible:
      return Bytes("(可怀孕时间:"_gbk) + SheetDateTime(role.Sheet.PregnancyPossibleFrom) + Bytes(")");
    default:
      // A number without a condition name yields an empty text instead of an index outside the
      // table.
      return ConditionNames.Contains(status) ? Bytes(ConditionNames[status]) : Bytes();
  }
}

std::string_view RankText(int rank) {
  static constexpr std::array<std::string_view, 4> kRanks{"一阶"_gbk, "二阶"_gbk, "三阶"_gbk, "四阶"_gbk};
  return rank >= 1 && rank <= 4 ? kRanks[static_cast<std::size_t>(rank - 1)] : "无"_gbk;
}

// The page lists get their size before the body runs, because AddLabel files a label only under a
// page that already exists.
CharacterSheetForm::CharacterSheetForm(int pages) : PageLabels(static_cast<std::size_t>(pages)) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  BackgroundPicture = Picture = MenuPicture("inf007");
  for (std::size_t i = 0; i < BodyPictures.size(); ++i) {
    BodyPictures[i] = MenuPicture(kSheetBodyPictures[i]);
    MarkerPictures[i] = MenuPicture(kSheetMarkerPictures[i]);
  }
  Walker.Speed = 0.004f;
  Walker.Start();
  PrevButton = &NewChild<Tqe_Button>();
  PrevButton->Picture = MenuPicture("arr201");
  PrevButton->SetBounds(267, 95, 36, 20);
  NextButton = &NewChild<Tqe_Button>();
  NextButton->Picture = MenuPicture("arr202");
  NextButton->SetBounds(340, 95, 36, 20);
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->OnClick = BoundTo(this, &CharacterSheetForm::OnCloseClick);
  // Page -1 keeps the name out of the page lists, so turning pages does not touch its visibility.
  NameLabel = &AddLabel(-1, 71, 202, 128, kSheetValue, {}, 1);
  static constexpr std::array<std::string_view, 5> kPools{"精/精Max"_gbk, "气/气Max"_gbk, "神/神Max"_gbk,
                                                          "内力/内力Max"_gbk, "负重/负重Max"_gbk};
  AddLabel(0, 217, 136, 32, kSheetCaption, "性别"_gbk);
  GenderValue = &AddLabel(0, 257, 136, 16, kSheetValue);
  AddLabel(0, 325, 136, 32, kSheetCaption, "生日"_gbk);
  BirthdayValue = &AddLabel(0, 365, 136, 64, kSheetValue);
  AddLabel(0, 217, 153, 32, kSheetCaption, "外号"_gbk);
  NicknameValue = &AddLabel(0, 257, 153, 128, kSheetValue);
  for (std::size_t i = 0; i < kPools.size(); ++i) {
    // Each pool takes two lines, caption and then value 17 lower: the first caption sits at 170
    // with its value at 187, the fifth at 306 with its value at 323.
    const auto y = static_cast<std::int32_t>(170 + 34 * i);
    AddLabel(0, 217, y, i < 3 ? 64 : 128, kSheetCaption, kPools[i]);
    PoolValues[i] = &AddLabel(0, 247, y + 17, 176, kSheetValue);
  }
  // The flag is written directly, so SetVisible and its page logic do not run during construction.
  // The loop below comes last because it must reach the buttons as well as the labels.
  Visible = false;
  for (std::int32_t i = 0; i < Children.Count(); ++i) Children.Items(i)->Visible = false;
}

Tqe_FixedLabel& CharacterSheetForm::AddLabel(int page, std::int32_t x, std::int32_t y, std::int32_t width,
                                             std::uint16_t colour, std::string_view text, std::uint8_t alignment) {
  Tqe_FixedLabel& label = NewChild<Tqe_FixedLabel>();
  label.SetBounds(x, y, width, kSheetLabelHeight);
  label.SetBackColor(0);
  label.SetFontColor(colour);
  label.SetAlignment(alignment);
  label.SetCaption(text);
  label.Visible = false;
  // A page number outside the lists still creates the label; it just belongs to no page. The lists
  // hold plain pointers, so a label must live as long as its entry.
  if (page >= 0 && page < static_cast<int>(PageLabels.size())) PageLabels[static_cast<std::size_t>(page)].push_back(&label);
  return label;
}

void CharacterSheetForm::BuildAttributeRows() {
  struct Row {
    std::int32_t x, y, captionWidth, valueX, valueWidth;
    std::uint8_t alignment;
    std::string_view caption;
  };
  // The order must match the values array in FillAttributeRows, as both are joined by index: row 7
  // is the first of the right-hand column and takes Composure.
  static constexpr std::array<Row, 11> kRows{{
      {217, 136, 48, 277, 32, 0, "饱食度"_gbk},
      {217, 153, 48, 277, 32, 0, "饮水度"_gbk},
      {217, 170, 32, 267, 80, 0, "金钱"_gbk},
      {217, 187, 32, 267, 80, 0, "臂力"_gbk},
      {217, 204, 32, 267, 80, 0, "胆识"_gbk},
      {217, 221, 32, 267, 80, 0, "悟性"_gbk},
      {217, 238, 32, 267, 80, 0, "福缘"_gbk},
      {300, 187, 32, 340, 72, 1, "定力"_gbk},
      {300, 204, 32, 340, 72, 1, "机敏"_gbk},
      {300, 221, 32, 340, 72, 1, "根骨"_gbk},
      {300, 238, 32, 340, 72, 2, "名声"_gbk},
  }};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& r = kRows[i];
    AddLabel(1, r.x, r.y, r.captionWidth, kSheetCaption, r.caption);
    // These pointers are null until this method has run, so a sheet must call it before
    // FillAttributeRows.
    AttributeValues[i] = &AddLabel(1, r.valueX, r.y, r.valueWidth, kSheetValue, {}, r.alignment);
  }
}

void CharacterSheetForm::ShowPageLabels() {
  for (std::size_t page = 0; page < PageLabels.size(); ++page)
    for (Tqe_FixedLabel* label : PageLabels[page]) label->SetVisible(Visible && static_cast<std::int32_t>(page) == Page);
}

// Depends on Page, LastPage and Visible, so it has to be called again after a change to any of
// them. With LastPage at 0 neither arrow shows.
void CharacterSheetForm::SetArrows() {
  PrevButton->SetVisible(Visible && Page > 0);
  NextButton->SetVisible(Visible && Page < LastPage);
}

void CharacterSheetForm::BringToFront() {
  Tqe_MenuHandler* menus = MenuHandler();
  if (menus == nullptr) return;
  // The window is found by its place in the handler's list, so the sheet has to be registered
  // there first, as RegisterSheetWithWorldStage does.
  menus->Windows.BringToTop(menus->Windows.IndexOf(this));
  menus->SetWindowVisible(this, true);
}

void CharacterSheetForm::OnCloseClick() {
  const auto& cancel = CharacterSheetHookSet().cancelBattleAction;
  // The hook is tested before the call because calling an empty std::function throws. Nothing here
  // hides the sheet.
  if (BattleExists() && cancel) cancel();
}

void CharacterSheetForm::FillBasicData() {
  Tqe_Role* role = Role();
  const Tqe_Man* own = SheetOwnMan();
  if (role == nullptr) return;
  NameLabel->SetCaption(own != nullptr ? own->GetName() : Bytes());
  // Bytes 4 and 5 of the birth record are the month and day, cast to a signed byte and printed as
  // numbers.
  const auto month = static_cast<std::int8_t>(role->BirthRecord[4]), day = static_cast<std::int8_t>(role->BirthRecord[5]);
  BirthdayValue->SetCaption(std::to_string(month) + Bytes("月"_gbk) + std::to_string(day) + Bytes("日"_gbk));
  if (role->Sex == 1) GenderValue->SetCaption("男"_gbk);
  if (role->Sex == 2) GenderValue->SetCaption("女"_gbk);
  NicknameValue->SetCaption(own != nullptr ? own->GetNickname() : Bytes());
  const auto pair = [](std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); };
  PoolValues[0]->SetCaption(pair(role->Jing, role->MaxJing));
  PoolValues[1]->SetCaption(pair(role->Qi, role->MaxQi));
  PoolValues[2]->SetCaption(pair(role->Shen, role->MaxShen));
  PoolValues[3]->SetCaption(pair(role->InnerForce, role->MaxInnerForce));
  // Filling the page changes the role: the load is recomputed and stored before the next line
  // reads it back for the caption.
  role->Load = static_cast<std::uint16_t>(role->CurrentLoad());
  PoolValues[4]->SetCaption(pair(role->Load, role->MaxLoad()));
}

void CharacterSheetForm::FillAttributeRows() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const std::array<std::int64_t, 11> values{role->Fullness, role->Drink,    role->Money,        role->Strength,
                                            role->Courage,  role->Insight,  role->Fortune,      role->Composure,
                                            role->Agility,  role->Constitution, role->Fame};
  for (std::size_t i = 0; i < values.size(); ++i) AttributeValues[i]->SetCaption(std::to_string(values[i]));
}

void CharacterSheetForm::FillOrganisation(Tqe_FixedLabel& name, Tqe_FixedLabel& rank, Tqe_FixedLabel& title) {
  const Tqe_Role* role = Role();
  // A missing role is treated like membership of no organisation, so the labels read "无" in both
  // cases.
  const std::uint16_t orgId = role != nullptr ? role->GetOrgId() : 0;
  if (orgId == 0) {
    for (Tqe_FixedLabel* label : {&name, &rank, &title}) label->SetCaption("无"_gbk);
    return;
  }
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* org = orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(orgId)) : nullptr;
  if (org == nullptr) return;
  const Tqe_Man* own = SheetOwnMan();
  const std::int32_t ownId = own != nullptr ? own->Id : 0;
  name.SetCaption(org->Name);
  rank.SetCaption(RankText(org->MemberRank(ownId)));
  const Bytes memberTitle = org->MemberTitle(ownId);
  title.SetCaption(memberTitle.empty() ? Bytes("无"_gbk) : memberTitle);
}

void CharacterSheetForm::PaintFigure() {
  DrawMenuPicture(BackgroundPicture, Left, Top, true);
  const Tqe_Role* role = Role();
  const Tqe_Man* own = SheetOwnMan();
  // The picture cache is tested for existence before it is used; without an own man the figure
  // code is 0.
  if (role != nullptr && CachePicDBExists())
    if (const std::optional<SheetPortrait> face = SheetPortraitOf(role->Sex, role->Appearance, own != nullptr ? own->GetAppearance() : 0))
      DrawMenuPicture(CachePicDB().BorderPicture(face->set, face->style, face->index), Left + 103, Top + 130, true);
  // The walker is stepped before the role check, so it goes on moving while there is no role.
  Walker.Step();
  std::int32_t x = 0, y = 0;
  Walker.GetPosition(x, y);
  if (role == nullptr) return;
  const std::size_t look = BodyLookOf(*role);
  DrawMenuPicture(BodyPictures[look], Left + 86, Top + 239, true);
  // The marker strip holds two 12 by 12 frames side by side; a nonzero Frame picks the one
  // starting at 12.
  const std::int32_t frame = Walker.Frame != 0 ? 12 : 0;
  // The offsets are 6 less than the figure's 86 and 239, half a marker, so the marker is centred
  // on the walker's position within the figure. At x = 10 it spans 90 to 102, centre 96, which is
  // 86 + 10.
  DrawMenuPictureClipped(MarkerPictures[look], PixelRect{frame, 0, frame + 12, 12}, Left + 80 + x, Top + 233 + y, true);
}

void CharacterSheetForm::SetVisible(bool value) {
  // The base class goes first because ShowPageLabels and SetArrows read the Visible flag it
  // updates.
  Tqe_Form::SetVisible(value);
  if (!value) return;
  ShowPage();
  SetArrows();
}

void CharacterSheetForm::Open() {
  // Filling before showing keeps old captions from appearing when the sheet comes up.
  Refresh();
  BringToFront();
}

void CharacterSheetForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Mouse coordinates are made relative to the sheet, since opacity is looked up in the picture's
  // own pixels; transparent corners therefore claim no hit.
  if (MenuPictureOpaqueAt(BackgroundPicture, handler.PaintMouseX() - Left, handler.PaintMouseY() - Top))
    handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
