/*
 * Shows the prisoners of a jail in a scrolled list and, in mode 0, asks whether to free the one
 * clicked and sends the rescue. The owner fills Entries and calls Open, which builds the Names and
 * Times that painting uses. TopIndex plus a row slot gives the entry index, shared by painting,
 * clicks and Selected. The window registry holds the single instance; its opener only notes mode
 * and jail map, while Open does the showing.
 */
#include "windows/ny_pure_list_form.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "screens/qe_ok_cancel_form.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// Rows are 21 pixels apart but 16 high, so the 5 pixels between two rows belong to neither.
constexpr std::int32_t kJailRowX = 10, kJailTimeX = 146, kJailFirstRowY = 80, kJailRowStep = 21, kJailRowHeight = 16,
                       kJailRowRight = 224;
constexpr std::uint32_t kJailYear = 34560, kJailMonth = 2880, kJailDay = 96;

constexpr std::array<std::string_view, 12> kJailBranches = {"子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk,
                                                            "午"_gbk, "未"_gbk, "申"_gbk, "酉"_gbk, "戌"_gbk, "亥"_gbk};

Bytes JailTwoCells(std::uint32_t n) { return Bytes(n < 10 ? " " : "") + std::to_string(n); }

std::int32_t OwnJailId() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? static_cast<std::int32_t>(men->OwnId) : 0;
}

// The second function stores its two numbers and neither fills nor shows the list. Its cast relies
// on the window having been made by the factory beside it.
void RegisterPureListKind() {
  RegisterWindowKind(RegisteredWindow::JailList,
                     {[] { return std::make_unique<Tny_PureListForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t mode, std::int32_t jail) {
                        auto& list = static_cast<Tny_PureListForm&>(window);
                        list.Mode = static_cast<std::uint8_t>(mode);
                        list.JailMap = jail;
                      }});
}

}  // namespace

Tny_PureListForm::Tny_PureListForm() {
  // The bounds come first because the down button and the thumb's lower end are worked out from
  // Height: 300 - 32 = 268 and 300 - 50 = 250.
  SetBounds(290, 85, 260, 300);
  SetBorderWidth(8);
  Picture = MenuPicture("add011");
  TrackPicture = MenuPicture("scr004");
  Title = Bytes("狱中玩家名单"_gbk);
  CloseButton = &AddPictureButton(*this, 253, 5, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] {
    SetVisible(false);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  };
  UpButton = &AddPictureButton(*this, 260, 60, 12, 12, MenuPicture("scr007"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 260, Height - 32, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(*this, {261, kThumbMin, 10, 10, Height - 50}, MenuPicture("scr005"), [this] { ThumbMoved(); },
                            [this] { PlaceThumb(); });
  SetVisible(false);
}

// Names, Times and Count are copies in step with Entries, index for index. After any change to
// Entries call Open again, or painting would pair old texts and an old count with new entries.
void Tny_PureListForm::Open(std::uint8_t mode) {
  Mode = mode;
  Names.clear();
  Times.clear();
  for (const Tny_JailEntry& e : Entries) {
    Names.push_back(e.Name);
    Times.push_back(FormatReleaseTime(e.ReleaseTime));
  }
  Count = static_cast<std::int32_t>(Entries.size());
  PageSize = kPageSize;
  // With 4 prisoners only 4 row slots exist, so painting and RowAt never reach an empty one; with
  // 12 there are 10 and the top can go as far as 2.
  VisibleRows = std::min(PageSize, Count);
  // A shorter refill would leave the stored top past the list's end.
  TopIndex = std::clamp(TopIndex, 0, std::max(0, Count - VisibleRows));
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tny_PureListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) {
    DrawMenuPictureClipped(TrackPicture, {0, 0, 10, 100}, Left + 270, Top + 85, true);
    DrawMenuPictureClipped(TrackPicture, {0, 150, 10, 300}, Left + 270, Top + 125, true);
  }
  const auto titleBytes = static_cast<std::int32_t>(Title.size());
  // Centred by counting 10 pixels for each byte: the title's six GBK characters are 12 bytes, so
  // it starts (260 - 120) / 2 = 70 pixels from the left edge.
  DrawLargeText(Left + (Width - 10 * titleBytes) / 2, Top + 15, Title, LineLook(0x07FF, 224));
  if (Mode == 0) DrawSmallText(Left + 38, Top + 43, "救人请点选下列狱中玩家姓名"_gbk, LineLook(0x07E0, 250));
  DrawSmallText(Left + 42, Top + 63, "玩家姓名"_gbk, LineLook(0xFFE0, 80));
  DrawSmallText(Left + 177, Top + 63, "出狱时间"_gbk, LineLook(0xFFE0, 80));
}

void Tny_PureListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t ownId = OwnJailId();
  // Slots and rectangles here must match those in RowAt, or a click would pick another row than
  // the one highlighted.
  for (std::int32_t i = FirstRow; i < VisibleRows; ++i) {
    const std::int32_t index = TopIndex + i;
    if (index < 0 || index >= Count || static_cast<std::size_t>(index) >= Names.size()) break;
    const auto at = static_cast<std::size_t>(index);
    const std::int32_t y = Top + kJailFirstRowY + kJailRowStep * i;
    const bool hovered = mx >= Left + kJailRowX && mx < Left + kJailRowRight && my >= y && my < y + kJailRowHeight;
    TextLook look = LineLook(0xFFFF, 128);
    // The row under the mouse takes precedence over the mark on the player's own row, which
    // appears in mode 2 only.
    if (hovered) look = LineLook(0xFFE0, 144, 0xF800);
    else if (Mode == 2 && Entries[at].PlayerId == ownId) look = LineLook(0xFFFF, 128, 0xF800);
    DrawSmallText(Left + kJailRowX, y, Names[at], look);
    DrawSmallText(Left + kJailTimeX, y, Times[at], look);
    // The selected row is drawn a second time, on top of the first pass, so its look is laid over
    // the hovered or own one.
    if (index == Selected) {
      DrawSmallText(Left + kJailRowX, y, Names[at], LineLook(0xFFE0, 128));
      DrawSmallText(Left + kJailTimeX, y, Times[at], LineLook(0xFFE0, 128));
    }
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Gives a slot on the page, not an entry index; the caller adds TopIndex. Slot 0 covers Top + 80
// to Top + 95 and slot 1 starts at Top + 101, so a click at Top + 98 gives -1.
std::int32_t Tny_PureListForm::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = FirstRow; i < VisibleRows; ++i) {
    const std::int32_t top = Top + kJailFirstRowY + kJailRowStep * i;
    if (x >= Left + kJailRowX && x < Left + kJailRowRight && y >= top && y < top + kJailRowHeight) return i;
  }
  return -1;
}

void Tny_PureListForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t row = RowAt(x, y);
  if (row < 0 || TopIndex + row >= Count) return;
  // Kept as an entry index, so the mark stays with its prisoner while the list scrolls: slot 2
  // with top 3 selects entry 5.
  Selected = TopIndex + row;
  if (Mode != 0) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  // The callback holds a plain pointer to this form, so the form has to outlive the question.
  ask->AskWithTag(Bytes("是否花费十万银两救出"_gbk) + Names[static_cast<std::size_t>(Selected)], 0,
                  [this](bool ok, std::int32_t) { OnRescueAnswer(ok); });
}

void Tny_PureListForm::OnRescueAnswer(bool ok) {
  // Mode and Selected are read again when the answer arrives, not taken from the click, hence the
  // renewed checks against Entries.
  if (!ok || Mode != 0 || Selected < 0 || static_cast<std::size_t>(Selected) >= Entries.size()) return;
  const Tny_JailEntry& entry = Entries[static_cast<std::size_t>(Selected)];
  Tqe_StageCtrl* stage = StageCtrl();
  // The rescue of one prisoner: 0x8B 2 with the jail's map and the prisoner's id.
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendJailListChoice(JailMap, static_cast<std::uint32_t>(entry.PlayerId));
  // A copy, so the name outlasts a later refill of Entries.
  RescuedName = entry.Name;
}

void Tny_PureListForm::ScrollUp() {
  if (TopIndex >= 1) --TopIndex;
  PlaceThumb();
}

void Tny_PureListForm::ScrollDown() {
  // With ten prisoners or fewer the limit is 0 or below and the top stays where it is.
  if (TopIndex < Count - kPageSize) ++TopIndex;
  PlaceThumb();
}

// The counterpart of PlaceThumb. A list that fits on one page has nothing to scroll, so the
// thumb's place is ignored then.
void Tny_PureListForm::ThumbMoved() {
  if (Count > kPageSize) TopIndex = RowOfThumb(*Thumb, Count, kPageSize, TopIndex);
}

void Tny_PureListForm::PlaceThumb() { PlaceThumbAtRow(*Thumb, TopIndex, Count, kPageSize); }

// The year is dropped. For t = 35000 the rest of the year is 440, giving month 440 / 2880 + 1 = 1
// and day 440 / 96 + 1 = 5; 35000 % 96 = 56 gives branch 56 / 8 = 7 and quarter 0, so the text is
// " 1月 5日未时0刻".
Bytes Tny_PureListForm::FormatReleaseTime(std::uint32_t t) {
  const std::uint32_t inYear = t % kJailYear;
  const std::uint32_t month = inYear / kJailMonth + 1;
  const std::uint32_t day = inYear % kJailMonth / kJailDay + 1;
  // Taken straight from t, which works because a year and a month are both whole multiples of 96.
  // It is at most 95, so r / 8 stays within the twelve branches.
  const std::uint32_t r = t % kJailDay;
  return JailTwoCells(month) + Bytes("月"_gbk) + JailTwoCells(day) + Bytes("日"_gbk) + Bytes(kJailBranches[r / 8]) +
         Bytes("时"_gbk) + std::to_string(r % 8) + Bytes("刻"_gbk);
}

// Sect 10 gives 2446, sect 30 gives -1 by the range check, sect 17 gives -1 from the table and
// sect 40 falls through to 0. The -1 rows are needed to tell a sect without a jail from an unknown
// code.
std::int32_t Tny_PureListForm::JailMapOfSect(std::int32_t sect) {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 24> kSectJails = {{
      {10, 2446}, {11, 2505}, {12, 4103}, {13, 1520}, {14, 6203}, {15, 2206}, {16, 4505},
      {19, 2106}, {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385},
      {26, 5202}, {27, 6122}, {32, 3102}, {33, 1206}, {35, 3207}, {36, 5102},
      {17, -1}, {18, -1}, {34, -1}, {37, -1},
  }};
  if ((sect >= 28 && sect <= 31) || (sect >= 52 && sect <= 55)) return -1;
  for (const auto& [code, map] : kSectJails)
    if (code == sect) return map;
  return 0;
}

// Null both when no window exists and when the registry holds one of another type, which is the
// case PureListFormMadeOnce clears away.
Tny_PureListForm* PureListForm() { return dynamic_cast<Tny_PureListForm*>(WindowInstance(RegisteredWindow::JailList)); }

Tny_PureListForm& PureListFormMadeOnce() {
  if (PureListForm() == nullptr) {
    // Another maker (a test's recording window) may hold the row: ours takes it over.
    RegisterPureListKind();
    (void)TakeWindowInstance(RegisteredWindow::JailList);
    // Registered and emptied beforehand, so this makes a Tny_PureListForm and the dereference
    // below finds one.
    EnsureWindow(RegisteredWindow::JailList);
  }
  return *PureListForm();
}

// Makes no window; it only tells the registry how to make and open one.
void RegisterPureListForm() { RegisterPureListKind(); }

void DestroyPureListForm() { (void)TakeWindowInstance(RegisteredWindow::JailList); }

}  // namespace xv
