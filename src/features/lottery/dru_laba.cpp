/*
 * Runs two windows: the ring of 18 prizes on which treasure boxes are opened, and the scrolling
 * ranking of box openers. On the ring, button presses queue requests, and the answers come back as
 * prizes on the role and a call to StartRun. Painting then drives the light: PaintAndHitTest steps
 * it each visible frame until it stops, which unlocks the follow-up buttons. The mode is not
 * stored but read from the role's BoxKey, so buttons, counts and closing all follow that value.
 * The ranking window keeps just a scroll position and reads its records from the stage controller
 * while painting.
 */
#include "features/lottery/dru_laba.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "features/lottery/treasure_box.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_sound.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_cursor.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kOpenNext = 0x99, kButton2Open = 0x9A, kButton3 = 0x9B, kEndBox = 0x9C, kRaiseStake = 0x9D, kButton1Open = 0xA3;
// Six slots across and five down fill the window: 6 * 120 = 720 by 5 * 120 = 600.
constexpr std::int32_t kSlotSize = 120, kButtonWidth = 108, kButtonHeight = 34;
constexpr int kOwnItemList = 3;

struct Point {
  std::int32_t x, y;
};
// Clockwise from the top left, indexed by slot - 1: slots 1 to 6 along the top, 7 to 10 down the
// right side, 11 to 15 back along the bottom, 16 to 18 up the left side. These are offsets from
// the window's corner, while the button points below are used as screen positions.
constexpr std::array<Point, TDRU_Laba::kSlots> kSlotPoints = {{{0, 0},     {120, 0},   {240, 0},   {360, 0},   {480, 0},   {600, 0},
                                                               {600, 120}, {600, 240}, {600, 360}, {600, 480}, {480, 480}, {360, 480},
                                                               {240, 480}, {120, 480}, {0, 480},   {0, 360},   {0, 240},   {0, 120}}};
// The buttons' top-left corners by mode (ordinary, golden-key, special); x < 0: no such button.
constexpr std::array<std::array<Point, TDRU_Laba::kButtons>, 3> kButtonPoints = {{
    {{{165, 343}, {306, 343}, {445, 343}, {165, 390}, {306, 390}, {445, 390}}},
    {{{232, 343}, {380, 343}, {232, 390}, {-1, 0}, {380, 390}, {-1, 0}}},
    {{{-1, 0}, {306, 343}, {-1, 0}, {-1, 0}, {306, 404}, {-1, 0}}},
}};

std::unique_ptr<TDRU_Laba>& BoxWindowCell() {
  static std::unique_ptr<TDRU_Laba> window;
  return window;
}
std::unique_ptr<TDRU_KeyKing>& KeyKingCell() {
  static std::unique_ptr<TDRU_KeyKing> window;
  return window;
}

// The ring's button pictures are numbered with three digits ("m10_009", "m10_010").
std::string ButtonPictureName(int number) {
  // The min keeps the unsigned subtraction from wrapping for numbers of four or more digits, which
  // then get no padding.
  std::string digits = std::to_string(number);
  return "m10_" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
}

RolePrizeSlot BoxSlot(int slot) {
  const Tqe_Role* role = Role();
  // Slots are 1-based, so 0, the value of a light without a target, gives an empty prize and the
  // painting needs no check of its own.
  if (role == nullptr || slot < 1 || slot > TDRU_Laba::kSlots) return {};
  return role->BoxPrizes[static_cast<std::size_t>(slot - 1)];
}

std::int32_t Held(std::uint16_t item) {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->CountFreeItem(item) : 0;
}

}  // namespace

TDRU_Laba* TreasureBoxWindow() { return BoxWindowCell().get(); }

TDRU_Laba& EnsureTreasureBoxWindow() { return lottery::EnsureWindowCell(BoxWindowCell()); }

TDRU_Laba::Mode TDRU_Laba::CurrentMode() {
  // Worked out on each call, so clearing BoxKey at once turns the mode to Ordinary. Code that
  // depends on the mode must ask before it clears the key. A missing role also counts as Ordinary.
  const Tqe_Role* role = Role();
  const std::uint16_t key = role != nullptr ? role->BoxKey : 0;
  if (key == kSpecialBoxItem) return Mode::Special;
  if (key == kGoldenKeyBoxItem) return Mode::GoldenKey;
  return Mode::Ordinary;
}

TDRU_Laba::TDRU_Laba() {
  SetBounds(0, 0, 720, 600);
  SetBorderWidth(8);
  // The background is chosen once, at construction, so BoxKey must already be set when the window
  // is made. The buttons, in contrast, follow the mode at every paint.
  Picture = MenuPicture(CurrentMode() == Mode::Special ? "m10_017" : "m10_001");
  Enabled = true;
  Visible = true;
  lottery::AddCloseButton(*this, 695, 0, [] { Close(); });
  TakeKeyCounts();
}

// Called again by each visible PaintAndHitTest, so a repeated call has to be harmless.
void TDRU_Laba::ShowModal() { lottery::ShowModalOnce(*this); }

void TDRU_Laba::TakeKeyCounts() {
  // A snapshot: painting and the key checks of buttons 4 and 5 use these fields and do not see a
  // change in the role's items until the counts are taken again.
  SilverKeys = Held(kSilverKeyItem);
  GoldenKeys = Held(kGoldenKeyItem);
  GoldenKeyItems = Held(kGoldenKeyBoxItem);
}

void TDRU_Laba::StartRun(std::uint8_t slot, std::uint32_t now) {
  // Button 3 works while this is exactly 1, so a second result for the same box shuts it off.
  ++ResultCount;
  SpinState = kRunning;
  Light.Begin(slot, now);
  // Results that follow each other closely (automatic opening) start the run sound once.
  PlaySoundOnce("labarun", 1);
}

void TDRU_Laba::Step(std::uint32_t now) {
  // The light moves only in the running state. Its last step returns true, and the change to
  // kStopped keeps later frames from moving it and lets buttons 3 and 5 act.
  if (SpinState == kRunning && Light.Step(now, kSlots)) {
    SpinState = kStopped;
    StopSound("labarun");
  }
}

int TDRU_Laba::ButtonAt(std::int32_t x, std::int32_t y) {
  const auto& points = kButtonPoints[static_cast<std::size_t>(CurrentMode())];
  for (int b = 0; b < kButtons; ++b) {
    const Point& p = points[static_cast<std::size_t>(b)];
    // The right and bottom edges are outside: ordinary button 2 at (306, 343) covers x 306 to 413
    // and y 343 to 376. A negative x marks a button the mode lacks.
    if (p.x >= 0 && x >= p.x && x < p.x + kButtonWidth && y >= p.y && y < p.y + kButtonHeight) return b + 1;
  }
  return 0;
}

void TDRU_Laba::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const int button = ButtonAt(x, y); button != 0) PressButton(button);
}

void TDRU_Laba::PressButton(int button) {
  const Mode mode = CurrentMode();
  // A box is untouched only with both: after an automatic reopening the target is already 0 while
  // the state stays kStopped until the new prizes arrive.
  const bool idle = SpinState == kIdle && Light.Target == 0;
  // Takes button numbers, both ends included: anySet(1, 5) looks at Flags[0] to Flags[4] and so
  // leaves out Flags[5], the automatic switch.
  const auto anySet = [this](int from, int to) {
    for (int f = from; f <= to; ++f)
      if (Flags[static_cast<std::size_t>(f - 1)]) return true;
    return false;
  };
  switch (button) {
    case 1:
      // The flag goes up before the request, so a second click is refused while the answer is on
      // its way. A stake raised earlier (Flags[3]) blocks this button too.
      if (!idle || anySet(1, 5)) return;
      Flags[0] = true;
      return lottery::QueueRequest49(kButton1Open);
    case 2:
      if (mode == Mode::Special) {
        const int row = RememberedRow;
        // Forgotten before the item is used, because Close uses a remembered row as well; the row
        // is thus spent once even if using it leads to a close.
        RememberedRow = -1;
        if (row >= 0)
          if (Tqe_Role* role = Role()) role->UseItem(kOwnItemList, row, 0);
        return;
      }
      if (!idle) return;
      // Flags 0 and 3 also make buttons 1 and 4 refuse from here on.
      Flags[0] = Flags[1] = Flags[3] = true;
      return lottery::QueueRequest49(kButton2Open);
    case 3:
      // Needs a finished run and a single result, so it does nothing while the light moves or once
      // a second result has come.
      if (SpinState == kStopped && ResultCount == 1) lottery::QueueRequest49(kButton3);
      return;
    case 4:
      // Starts at flag 2, so button 1 having been pressed does not block a raise while the box is
      // still idle.
      if (!idle || anySet(2, 5)) return;
      if (mode == Mode::GoldenKey) return lottery::Note("「黄金钥匙」不能使用此功能!"_gbk);
      if (SilverKeys + GoldenKeys <= 0) return lottery::Note("没有钥矢可加码"_gbk);
      Flags[3] = true;
      return lottery::QueueRequest49(kRaiseStake);
    case 5: {
      // Ends a finished box. The zeroed target below also makes a second click return here until
      // another result has come.
      if (SpinState != kStopped || Light.Target == 0) return;
      // The first five flags belong to the finished box; Flags[5] is spared because the next line
      // needs it to choose between closing and going on.
      std::fill(Flags.begin(), Flags.begin() + 5, false);
      // Close queues the end request itself in these modes except Special, so none is sent before
      // it here.
      if (mode == Mode::GoldenKey || !Flags[5]) return Close();
      // The finished box is ended before the next one is asked for, and the order of the two
      // requests matters for that.
      lottery::QueueRequest49(kEndBox);
      // Keys come from the last snapshot, boxes are counted afresh.
      const bool keys = SilverKeys + GoldenKeys > 0, boxes = Held(kTreasureBoxItem) > 0;
      if (keys && boxes) {
        lottery::QueueRequest49(kOpenNext);
        ResultCount = 0;
        Light.Target = 0;
        return;
      }
      if (!keys) lottery::Note("没有足够的钥矢,取消自动开启"_gbk);
      if (!boxes) lottery::Note("没有足够的宝盒,取消自动开启"_gbk);
      // Turns automatic opening off along with the rest, while the window stays open on its last
      // prize; another press of button 5 then closes it.
      Flags = {};
      return;
    }
    case 6:
      // The switch may be flipped before or after a run but not during one. It sends nothing;
      // button 5 reads it when the box ends.
      if (SpinState != kIdle && SpinState != kStopped) return;
      if (mode == Mode::GoldenKey) return lottery::Note("「黄金钥匙」不能使用此功能!"_gbk);
      Flags[5] = !Flags[5];
      return lottery::Note(Flags[5] ? "「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」"_gbk : "取消自动开启"_gbk);
    default: return;
  }
}

void TDRU_Laba::ShowSlotItem(int slot) {
  // LastHovered still holds the slot of the earlier hover here, since PaintAndHitTest updates it
  // after this call. Setting it first would keep the old tooltip when the mouse moves to another
  // slot.
  if (ItemInfoVisible() && slot == LastHovered) return;
  const RolePrizeSlot prize = BoxSlot(slot);
  if (prize.Item != 0) ShowItemInfo(prize.Item, 0, 0, 10, Top + 200, -1);
}

void TDRU_Laba::Close() {
  auto& cell = BoxWindowCell();
  // An empty cell ends the call, so closing twice queues no second end request.
  if (!cell) return;
  Tqe_Role* role = Role();
  if (CurrentMode() == Mode::Special) {
    // A special box whose row is still remembered uses that item and leaves BoxKey set. Otherwise
    // the saved congratulation is shown and the key cleared. Both read the window, so it is freed
    // last.
    if (cell->RememberedRow >= 0) {
      if (role != nullptr) role->UseItem(kOwnItemList, cell->RememberedRow, 0);
    } else {
      if (!cell->Congratulation.empty()) lottery::Note(cell->Congratulation);
      if (role != nullptr) role->BoxKey = 0;
    }
  } else {
    lottery::QueueRequest49(kEndBox);
    if (role != nullptr) role->BoxKey = 0;
  }
  lottery::FreeWindowCell(cell);
}

void TDRU_Laba::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  const bool db = DXSurItemDBExists();
  const std::int32_t highlight = MenuPicture("m10_015");
  for (std::size_t s = 0; s < kSlots; ++s) {
    const Point& p = kSlotPoints[s];
    if (const std::uint16_t item = BoxSlot(static_cast<int>(s + 1)).Item; item != 0 && db)
      DXSurItemDB().DrawItemPicture(Left + p.x, Top + p.y, item);
    const int slot = static_cast<int>(s + 1);
    // One-pixel strips cut from the highlight picture divide the slots: left edges for 1 to 6 and
    // 10 to 15, top edges for 7 to 10 and 15 to 18. The corners 10 and 15 get both.
    if (slot <= 6 || (slot >= 10 && slot <= 15)) DrawMenuPictureClipped(highlight, {2, 0, 3, 120}, Left + p.x, Top + p.y, true);
    if ((slot >= 7 && slot <= 10) || slot >= 15) DrawMenuPictureClipped(highlight, {0, 2, 120, 3}, Left + p.x, Top + p.y, true);
  }
  DrawMenuPicture(MenuPicture("m10_002"), Left, Top, true);
  // Before a run the current slot may be 0; the clamp then lights slot 1 instead of indexing
  // before the array.
  const Point& lit = kSlotPoints[static_cast<std::size_t>(std::clamp<int>(Light.Current, 1, kSlots) - 1)];
  DrawMenuPicture(highlight, Left + lit.x, Top + lit.y, true);
  const Mode mode = CurrentMode();
  const auto& points = kButtonPoints[static_cast<std::size_t>(mode)];
  for (int b = 0; b < kButtons; ++b) {
    const Point& p = points[static_cast<std::size_t>(b)];
    if (p.x < 0) continue;
    const std::int32_t picture = LetteredPicture(ButtonPictureName(3 + b), ButtonPictureName(9 + b));
    // The picture holds two states side by side: a set flag takes the half from x 108 to 216.
    const std::int32_t from = Flags[static_cast<std::size_t>(b)] ? kButtonWidth : 0;
    DrawMenuPictureClipped(picture, {from, 0, from + kButtonWidth, kButtonHeight}, p.x, p.y, true);
  }
  if (mode == Mode::Ordinary) {
    DrawLargeText(180, 435, GbkString<"银钥:">() + std::to_string(SilverKeys), LineLook(0xFFFF, 200));
    DrawLargeText(440, 435, GbkString<"金钥:">() + std::to_string(GoldenKeys), LineLook(0xFFE0, 200));
  } else if (mode == Mode::GoldenKey) {
    DrawLargeText(300, 435, GbkString<"黄金钥匙:">() + std::to_string(GoldenKeyItems), LineLook(0xFFE0, 200));
  }
  // Not clamped, unlike the lit frame: slot 0 has no item, so the middle stays empty until the
  // light has a slot.
  if (const std::uint16_t item = BoxSlot(Light.Current).Item; item != 0 && db) DXSurItemDB().DrawItemPicture(298, 182, item);
  if (SpinState == kStopped && Light.Target != 0) DrawLargeText(278, 140, PrizeLine(BoxSlot(Light.Target)), LineLook(0xF800, 300));
}

void TDRU_Laba::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Stepped before painting, so the frame shows the new position. A hidden window returns above,
  // and its light stands still.
  Step(FrameClock);
  Paint();
  ShowModal();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::size_t s = 0; s < kSlots; ++s) {
    const Point& p = kSlotPoints[s];
    if (mx < Left + p.x || mx >= Left + p.x + kSlotSize || my < Top + p.y || my >= Top + p.y + kSlotSize) continue;
    const int slot = static_cast<int>(s + 1);
    DrawSmallText(mx + 10, my - 5, PrizeLine(BoxSlot(slot)), LineLook(0xFFFF, 200, 0xF800, 16));
    if (OnHoverSlot) OnHoverSlot(slot);
    LastHovered = slot;
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the ranking ----

TDRU_KeyKing* BoxRankingWindow() { return KeyKingCell().get(); }

TDRU_KeyKing& EnsureBoxRankingWindow(bool& created) {
  // Asked before the cell is filled, since afterwards it could no longer tell a new window from an
  // old one.
  created = !KeyKingCell();
  return lottery::EnsureWindowCell(KeyKingCell());
}

TDRU_KeyKing::TDRU_KeyKing() {
  lottery::SetUpFramedWindow(*this, 280, 40, 500, 450, "cser_1");
  lottery::AddCloseButton(*this, 452, 5, [] { Close(); });
  lottery::AddButton(*this, MenuPicture("scr007"), 455, 32, 12, 12).OnClick = [this] { ScrollUp(); };
  lottery::AddButton(*this, MenuPicture("scr008"), 455, 370, 12, 12).OnClick = [this] { ScrollDown(); };
  // The two callbacks work in opposite directions: dragging turns the thumb's position into a row,
  // and PlaceThumb turns the row back into a position.
  Tqe_ScrollButton& thumb = AddVerticalThumb(
      *this, {453, kThumbTop, 15, 27, kThumbBottom}, MenuPicture("cser_2"), [this] { ThumbDragged(); },
      [this] { PlaceThumb(); });
  thumb.Visible = true;
  Thumb = &thumb;
}

void TDRU_KeyKing::ShowRanking() {
  // The table's full size, filled or not, so empty places can be scrolled to and show their number
  // alone.
  RowCount = static_cast<std::int32_t>(MessageFamilyState::kBoxRankRecords);
  Visible = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TDRU_KeyKing::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  PlaceThumb();
}

void TDRU_KeyKing::ScrollDown() {
  // The last first row is RowCount - 14: with 20 rows it is 6, showing indexes 6 to 19.
  if (FirstRow < RowCount - kShownRows) ++FirstRow;
  PlaceThumb();
}

void TDRU_KeyKing::ThumbDragged() {
  // When all rows fit there is nothing to scroll, and the first row is left alone.
  if (RowCount > kShownRows) FirstRow = RowOfThumb(*Thumb, RowCount, kShownRows, FirstRow);
}

void TDRU_KeyKing::PlaceThumb() { PlaceThumbAtRow(*Thumb, FirstRow, RowCount, kShownRows); }

void TDRU_KeyKing::Close() {
  auto& cell = KeyKingCell();
  if (!cell) return;
  // The cursor's action is cancelled while the window still exists.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  lottery::FreeWindowCell(cell);
}

void TDRU_KeyKing::Paint() {
  // Draws the frame, headings and own count; the rows are left to PaintAndHitTest, because their
  // colour depends on the mouse.
  DrawMenuPicture(Picture, Left, Top, false);
  DrawMenuPicture(MenuPicture("cser_3"), Left + 24, Top + 40, true);
  DrawLargeText(465, Top + 15, "宝盒风云榜"_gbk, LineLook(0x07FF, 200));
  DrawSmallText(Left + 45, Top + 55, "名次"_gbk, LineLook(0xFE04, 60));
  DrawSmallText(Left + 110, Top + 55, "伺服器名称"_gbk, LineLook(0xFE04, 120));
  DrawSmallText(Left + 260, Top + 55, "玩家姓名"_gbk, LineLook(0xFE04, 100));
  DrawSmallText(Left + 380, Top + 55, "开盒数"_gbk, LineLook(0xFE04, 60));
  DrawSmallText(Left + 45, Top + 400, GbkString<"目前开盒数:">() + std::to_string(OwnCount), LineLook(0xFFFF, 200));
}

void TDRU_KeyKing::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const Tqe_StageCtrl* ctrl = StageCtrl();
  for (std::int32_t i = 0; i < kShownRows; ++i) {
    const std::int32_t k = FirstRow + i, y = Top + 80 + kRowStep * i;
    // The band is 16 high in a row step of 21, so the 5 pixels between rows highlight none.
    const bool hovered = mx >= Left + 45 && mx < Left + 450 && my >= y && my < y + 16;
    const TextLook look = hovered ? LineLook(0xFFE0, 160, 0xF800) : LineLook(0xFFFF, 160);
    // The place's digits end at left + 72 and its "." follows, as on the contest boards.
    const std::string rank = std::to_string(k + 1);
    // At 8 pixels a digit, "7" starts at Left + 64 and "12" at Left + 56.
    DrawSmallText(Left + 72 - 8 * static_cast<std::int32_t>(rank.size()), y, rank + ".", look);
    if (ctrl == nullptr || k < 0 || k >= static_cast<std::int32_t>(MessageFamilyState::kBoxRankRecords)) continue;
    const BoxRankRecord& record = ctrl->Families.BoxRanking[static_cast<std::size_t>(k)];
    if (record.Player.empty()) continue;
    // These columns are fixed screen positions, while the place and the hover band follow Left.
    // Moving the window means changing them too.
    DrawSmallText(390, y, record.Server, look);
    DrawSmallText(538, y, record.Player, look);
    DrawSmallText(670, y, std::to_string(record.Boxes), look);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
