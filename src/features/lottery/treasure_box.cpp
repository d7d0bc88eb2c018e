/*
 * Plays out two results chosen by the server and answers with one-byte codes through
 * QueueRequest49. Each window sits in a function-local static cell; a frame's PaintAndHitTest
 * first steps the timer or the light, then paints, then claims the mouse. The box picture closes
 * itself by the clock, while the slot machine goes from waiting to running to stopped and then
 * waits for the player. Both static Close methods queue their code before freeing the cell and do
 * nothing when it is empty.
 */
#include "features/lottery/treasure_box.h"

#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_sound.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kFirstRun = 0x80, kReplay = 0x81, kLeaveOnline = 0x82;
// Cells are 36 pixels wide but stand 41 apart, so the 5 pixels between neighbours belong to none.
constexpr std::int32_t kOnlineCell = 36;

std::unique_ptr<TRov_ShowBmp>& ShowBmpCell() {
  static std::unique_ptr<TRov_ShowBmp> window;
  return window;
}

std::unique_ptr<TMQ_Online_Laba>& OnlineCell() {
  static std::unique_ptr<TMQ_Online_Laba> window;
  return window;
}

// The acknowledgement of a picture kind, 0 for none.
std::uint8_t Acknowledgement(std::uint8_t kind) {
  switch (kind) {
    case 0: return 0x7F;
    case 1: return 0x99;
    case 2: return 0x83;
    case 3: return 0xB1;
    default: return 0;
  }
}

// The top-left corner of on-line cell k (1..22) inside the window.
std::pair<std::int32_t, std::int32_t> OnlineCellCorner(int k) {
  // Clockwise from the top left: 1 to 7 run right along the top, 8 to 12 down the right side, 13
  // to 18 back along the bottom and 19 to 22 up the left. Cell 12 gives y = 51 + 41 * 4 = 215, the
  // bottom row's height.
  if (k <= 7) return {15 + 41 * (k - 1), 10};
  if (k <= 12) return {261, 51 + 41 * (k - 8)};
  if (k <= 18) return {220 - 41 * (k - 13), 215};
  return {15, 174 - 41 * (k - 19)};
}

// Cell numbers start at 1 and the role's array at 0, so cell 22 reads element 21. No role, or a
// number outside 1..22, gives a default slot.
RolePrizeSlot OnlineSlot(int k) {
  const Tqe_Role* role = Role();
  if (role == nullptr || k < 1 || k > TMQ_Online_Laba::kCells) return {};
  return role->OnlineLabaCells[static_cast<std::size_t>(k - 1)];
}

}  // namespace

Bytes PrizeLine(const RolePrizeSlot& slot) { return ItemName(slot.Item) + " X " + std::to_string(slot.Count); }

// ---- the treasure-box picture ----

TRov_ShowBmp* TreasureBoxPicture() { return ShowBmpCell().get(); }

void ShowTreasureBox(int kind) {
  lottery::EnsureWindowCell(ShowBmpCell()).Start(static_cast<std::uint8_t>(kind));
}

TRov_ShowBmp::TRov_ShowBmp() {
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  Enabled = true;
  Visible = true;
  // The clock starts here and not in Start, so a kind handed to a running window gets only the
  // time left: after 2000 ms, about 400.
  StartTime = FrameClock;
}

void TRov_ShowBmp::Start(std::uint8_t kind) {
  Kind = kind;
  lottery::ShowModalOnce(*this);
}

void TRov_ShowBmp::Step(std::uint32_t now) {
  // Unsigned subtraction keeps the elapsed time right even when the clock wraps past zero between
  // the two readings.
  if (now - StartTime > kShowMs) Close();
}

void TRov_ShowBmp::Close() {
  if (!ShowBmpCell()) return;
  // The kind has to be read while the window is still in its cell; kinds above 3 give 0 and close
  // without a message.
  if (const std::uint8_t ack = Acknowledgement(ShowBmpCell()->Kind); ack != 0) lottery::QueueRequest49(ack);
  lottery::FreeWindowCell(ShowBmpCell());
}

void TRov_ShowBmp::Paint() {
  const bool second = FrameClock - StartTime > kSwitchMs;
  const std::int32_t x = Left + 220, y = Top + 200;
  if (Kind == 0 || Kind == 2) {
    DrawMenuPicture(MenuPicture(second ? "trbox02" : "trbox01"), x, y, true);
  } else if (Kind == 1 || Kind == 3) {
    // Two 166 x 139 frames lie side by side in the strip: 0..166 for the first second, 166..332
    // after it.
    const std::int32_t from = second ? 166 : 0;
    DrawMenuPictureClipped(MenuPicture("m10_016"), {from, 0, from + 166, 139}, x, y, true);
  }
}

void TRov_ShowBmp::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Step(FrameClock);
  // Step may have closed the window, and a closed one must neither paint nor claim the mouse.
  if (!ShowBmpCell()) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the on-line slot machine ----

TMQ_Online_Laba* OnlineSlotMachine() { return OnlineCell().get(); }

TMQ_Online_Laba& EnsureOnlineSlotMachine() { return lottery::EnsureWindowCell(OnlineCell()); }

TMQ_Online_Laba::TMQ_Online_Laba() {
  SetBounds(310, 150, 313, 264);
  SetBorderWidth(8);
  Picture = MenuPicture("trbox03");
  Enabled = true;
  Visible = true;
  lottery::AddCloseButton(*this, 293, 0, [] { Close(); });
  lottery::AddButton(*this, MenuPicture("trbox04"), 136, 102, 24, 24).OnClick = [this] { Play(); };
}

void TMQ_Online_Laba::Show() { lottery::ShowModalOnce(*this); }

void TMQ_Online_Laba::StartRun(std::uint8_t cell, std::uint32_t now) {
  // Counted when a run starts, not when the button is pressed: 1 allows the replay, and 2 makes
  // Play ignore further presses.
  ++Runs;
  State = kRunning;
  Light.Begin(cell, now);
  PlaySoundOnce("labarun", 0);
}

void TMQ_Online_Laba::Play() {
  if (State == kWaiting && Light.Target == 0) {
    lottery::QueueRequest49(kFirstRun);
  } else if (State == kStopped && Runs == 1) {
    lottery::QueueRequest49(kReplay);
  }
}

void TMQ_Online_Laba::Step(std::uint32_t now) {
  if (State == kRunning && Light.Step(now, kCells)) {
    State = kStopped;
    StopSound("labarun");
  }
}

void TMQ_Online_Laba::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The bounds below match the 70 x 30 picture trbox07 that Paint draws at (122, 170) once the
  // light has stopped.
  if (State != kStopped || Light.Target == 0) return;
  if (x >= Left + 122 && x < Left + 192 && y >= Top + 170 && y < Top + 200) Close();
}

void TMQ_Online_Laba::Close() {
  if (!OnlineCell()) return;
  lottery::QueueRequest49(kLeaveOnline);
  lottery::FreeWindowCell(OnlineCell());
}

void TMQ_Online_Laba::ShowCellInfo(int cell) {
  if (ItemInfoVisible() && cell == LastHovered) return;
  const RolePrizeSlot slot = OnlineSlot(cell);
  if (slot.Item == 0) return;
  const bool special = SpecialItemKind(slot.Item) == 2;
  const std::uint16_t value = special ? 1000 : 0;
  const std::uint8_t condition = special ? 10 : (ItemIndexOf(slot.Item) != 0 ? ItemRecord(slot.Item).fullValue : 0);
  ShowItemInfo(slot.Item, value, condition, 10, Top + 200, -1);
}

std::uint8_t TMQ_Online_Laba::CellAt(std::int32_t x, std::int32_t y) const {
  for (int k = 1; k <= kCells; ++k) {
    const auto [cx, cy] = OnlineCellCorner(k);
    if (x >= Left + cx && x < Left + cx + kOnlineCell && y >= Top + cy && y < Top + cy + kOnlineCell) return static_cast<std::uint8_t>(k);
  }
  return 0;
}

void TMQ_Online_Laba::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  for (int k = 1; k <= kCells; ++k) {
    const auto [cx, cy] = OnlineCellCorner(k);
    if (const std::uint16_t item = OnlineSlot(k).Item; item != 0 && DXSurItemDBExists())
      DXSurItemDB().DrawItemIcon(Left + cx + 2, Top + cy + 2, true, item);
  }
  const auto [lx, ly] = OnlineCellCorner(Light.Current);
  DrawMenuPicture(MenuPicture("trbox05"), Left + lx - 1, Top + ly - 1, true);
  if (State == kStopped) {
    DrawMenuPictureClipped(MenuPicture("trbox07"), {0, 0, 70, 30}, Left + 122, Top + 170, true);
    if (Runs == 1) DrawLargeText(Left + 109, Top + 85, "再玩一次"_gbk, LineLook(0xF800, 200));
  } else {
    DrawMenuPicture(MenuPicture("trbox06"), Left + 122, Top + 170, true);
  }
  if (State == kWaiting) DrawLargeText(Left + 172, Top + 108, "←启动"_gbk, LineLook(0xF800, 200));
  if (State == kStopped && Light.Target != 0) DrawLargeText(Left + 104, Top + 61, PrizeLine(OnlineSlot(Light.Target)), LineLook(0xFE04, 250));
}

void TMQ_Online_Laba::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Step(FrameClock);
  Paint();
  Show();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (const std::uint8_t cell = CellAt(mx, my); cell != 0) {
    DrawSmallText(mx + 10, my - 5, PrizeLine(OnlineSlot(cell)), LineLook(0xFFFF, 200, 0xF800, 16));
    // The callback runs before LastHovered changes, so a handler that calls ShowCellInfo still
    // sees the previous cell and can tell a new one apart.
    if (OnHoverCell) OnHoverCell(cell);
    LastHovered = cell;
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
