/*
 * Runs three in-battle panels: an NPC talk box, a test form that can send start-battle messages,
 * and a picture viewer. TGU_Menu owns them and passes mouse, key and draw calls on to the panels
 * that use them, while the cursor position and last key are read from the shared TGU_Handle.
 * Closing takes two steps: StartClosing stamps the time, and a later Draw call performs the real
 * Close once the delay has passed, so a panel that is no longer drawn never finishes closing. The
 * modal mask and the owner's Shown flag are shared by all three panels, and Close on one clears
 * them for the others. CreateGuMenus must run before input or drawing can have an effect.
 */
#include "battle/gu_menu.h"

#include <random>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// A closing panel stays drawn and keeps taking input for this long after StartClosing.
constexpr std::uint64_t kCloseDelayMs = 150;
constexpr std::int32_t kTalkMap = 2000;
constexpr std::uint16_t kTalkNpc = 46004;
constexpr std::int32_t kLookLast = 1400;

// A function-local static is built on first call, so the slot is usable whatever the order of
// static initialisation elsewhere.
std::unique_ptr<TGU_Handle>& HandleSlot() {
  static std::unique_ptr<TGU_Handle> handle;
  return handle;
}
std::unique_ptr<TGU_Menu>& MenuSlot() {
  static std::unique_ptr<TGU_Menu> menu;
  return menu;
}

// The battle menus hold the window manager's modal mask while one is open (no modal window).
void SetModalMask(std::uint8_t mask) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->ModalFlag = mask;
}
// Does nothing while the menu slot is empty, which is also the case while the panel constructors
// run inside CreateGuMenus.
void SetOwnerShown(std::uint8_t shown) {
  if (TGU_Menu* menu = GuMenu()) menu->Shown = shown;
}

// The comparison is strict: with a stamp of 1000, a clock of 1150 is not yet due and 1151 is. The
// closing flag is tested first, so a stale stamp from an earlier close has no effect.
bool Due(std::uint8_t closing, std::uint64_t since) { return closing != 0 && MenuClockMs() - since > kCloseDelayMs; }

// Replaces the whole list. Count serves as the write index and ends as the number of items;
// nothing here checks it against the capacity of Items, so callers must pass a list that fits.
void FillItems(TGU_ListBox& list, std::initializer_list<std::string_view> items) {
  list.Count = 0;
  for (std::string_view item : items) list.Items[static_cast<std::size_t>(list.Count++)] = Bytes(item);
  list.FitItems();
}

}  // namespace

// ---- TTalk ----

TTalk::TTalk() {
  // X, Y, Width and Height are read from here on, so they need their values before the constructor
  // body starts.
  Picture = MenuPicture("tlk002");
  SrcRect = {0, 0, Width, Height};
  Caption = Bytes("请选择:"_gbk) + "adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342";
  ListBox.RelX = 205;
  ListBox.RelY = 235;
  // RelX and RelY hold the offset inside the panel, while SetBounds takes the absolute position.
  // The two must be changed together.
  ListBox.SetBounds(X + 205, Y + 235, 0, 0, 343, 108);
  ListBox.RowHeight = 18;
  ListBox.FontColour = 0xFFFF;
  ListBox.HoverBackColour = 0;
  ListBox.HoverFontColour = 0xF800;
  FillItems(ListBox, {"1.我选择佣兵全自动"_gbk, "2.我选择回避23456sfadfdsfadfasdfadsfadsfadfds7890123343434"_gbk,
                      "3.我选择逃离战场"_gbk, "4.取消"_gbk});
}

// Opens for one NPC on one map and silently ignores any other pair, or a missing scene. Clearing
// Closing cancels a close still pending from before, which would otherwise shut the panel on its
// next Draw.
void TTalk::Open(std::uint16_t npcId) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || scene->MapId != kTalkMap || npcId != kTalkNpc) return;
  SetModalMask(1);
  SetOwnerShown(1);
  Shown = 1;
  Closing = 0;
  NpcId = npcId;
  ListBox.Show();
}

// Immediate close, normally reached through TickClosing. It releases the modal mask taken in Open.
void TTalk::Close() {
  SetModalMask(0);
  SetOwnerShown(0);
  Shown = 0;
  Closing = 0;
  ListBox.Visible = 0;
}

void TTalk::StartClosing() {
  Closing = 1;
  CloseTime = MenuClockMs();
}

void TTalk::TickClosing() {
  if (Due(Closing, CloseTime)) Close();
}

bool TTalk::HitTest() const {
  const TGU_Handle* in = GuHandle();
  return in != nullptr && StrictlyInside(in->MouseX, in->MouseY, X, Y, Width, Height);
}

void TTalk::MouseDown() {
  if (Shown != 0 && HitTest() && ListBox.Click()) StartClosing();
}

void TTalk::MouseMove() { ListBox.MouseMove(); }

void TTalk::Draw() {
  if (Shown == 0) return;
  DrawMenuPictureClipped(Picture, SrcRect, X, Y, true);
  DrawSmallText(X + 207, Y + 50, Caption, LineLook(0xFFFF, 320));
  ListBox.Draw();
  // Slot 0 means the NPC was not found, in which case name and portrait are both left out.
  if (const std::uint16_t slot = FindNpc(NpcId); slot != 0) {
    const NpcRecord& record = NpcTable[slot];
    const std::string_view name = record.name.View();
    // Centres the name on X + 107 by moving left 4 pixels per byte: a name of 6 bytes starts at X
    // + 83. The length is in bytes, so a two-byte GBK character counts twice.
    DrawSmallText(X + 107 - 4 * static_cast<std::int32_t>(name.size()), Y + 211, name, LineLook(0xFFFF, 128));
    // A face that names no picture draws nothing.
    if (record.portrait > 0) {
      if (const std::int32_t face = MenuPicture("s" + std::to_string(record.portrait)); face >= 0)
        DrawMenuPicture(face, X + 50, Y + 58, true);
    } else if (MainRoleExists()) {
      FigureDraw d;
      d.x = X + 110;
      d.y = Y + 158;
      d.code = record.figure;
      d.direction = 5;
      d.part = 2;
      // The rectangle is 124 pixels square, and the figure's x of X + 110 is its horizontal
      // middle.
      MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{X + 48, Y + 56, X + 172, Y + 180});
    }
  }
  // Comes last because Close changes the state that the drawing above depends on.
  TickClosing();
}

// ---- TTest ----

TTest::TTest() {
  CloseButton.RelX = Width - 35;
  CloseButton.RelY = 19;
  CloseButton.SetBounds(X + Width - 35, Y + 19, 0, 0, 16, 16);
  CloseButton.SetPressedOrigin(17, 0);
  // Lays out two sets of three in one pass: buttons in a row at x offsets 120, 178 and 236, edit
  // boxes in a column at y offsets 90, 125 and 160.
  for (std::int32_t i = 0; i < 3; ++i) {
    TGU_Button& b = CommandButtons[static_cast<std::size_t>(i)];
    b.RelX = 120 + 58 * i;
    b.RelY = 290;
    b.SetBounds(X + b.RelX, Y + b.RelY, 0, 0, 48, 20);
    b.SetPressedOrigin(49, 0);
    TGU_EditBox& e = EditBoxes[static_cast<std::size_t>(i)];
    e.RelX = 130;
    e.RelY = 90 + 35 * i;
    e.SetBounds(X + e.RelX, Y + e.RelY, 0, 0, 156, 30);
  }
  for (std::int32_t k = 0; k < 2; ++k) {
    TGU_ComboBox& c = ComboBoxes[static_cast<std::size_t>(k)];
    c.RelX = 73 + 150 * k;
    c.RelY = 58;
    c.Face.SetBounds(X + c.RelX, Y + c.RelY, 41, 48, 127, 32);
    c.Arrow.SetBounds(c.Face.X + 107, c.Face.Y + 2, 0, 0, 16, 20);
    c.Arrow.SetAltOrigin(17, 0);
    // The list hangs from panel offset 82 down to 282, across the edit boxes. Draw and the mouse
    // handlers depend on this overlap in the order they visit the controls.
    c.ListBack.SetBounds(c.Face.X, c.Face.Y + 24, 0, 0, 106, 200);
    c.TextX = 5;
    c.TextY = 10;
    c.RowHeight = 20;
    c.Count = 4;
    c.Selected = 0;
    c.Items[0] = Bytes("01佣兵全自动"_gbk);
    c.Items[1] = Bytes("02回避"_gbk);
    c.Items[2] = Bytes("03逃离战场"_gbk);
    c.Items[3] = Bytes("04234567890123343434");
    c.FitItems();
  }
  ScrollBar.RelX = Width - 54;
  ScrollBar.RelY = 44;
  ScrollBar.Track.SetBounds(X + Width - 54, Y + 44, 0, 0, 15, 220);
  ScrollBar.UpButton.SetBounds(ScrollBar.Track.X + 3, ScrollBar.Track.Y + 4, 0, 0, 12, 12);
  ScrollBar.UpButton.SetAltOrigin(13, 0);
  ScrollBar.DownButton.SetBounds(ScrollBar.Track.X + 3, ScrollBar.Track.Y + 220 - 29, 0, 0, 12, 12);
  ScrollBar.DownButton.SetAltOrigin(13, 0);
  ScrollBar.Thumb.SetBounds(ScrollBar.Track.X + 4, ScrollBar.Track.Y + 20, 0, 0, 8, 8);
  ScrollBar.Thumb.SetAltOrigin(9, 0);
  ScrollBar.StepCount = 10;
  // Integer division: 158 / 10 gives a step of 15 pixels, so ten steps cover 150. StepCount and
  // this divisor have to stay equal.
  ScrollBar.Step = (220 - 62) / 10;
  ListBox.RelX = 55;
  ListBox.RelY = 210;
  ListBox.SetBounds(X + 55, Y + 210, 0, 0, 300, 100);
  ListBox.RowHeight = 20;
  ListBox.FontColour = 0xFFFF;
  ListBox.HoverBackColour = 0xF800;
  ListBox.HoverFontColour = 0xFFE0;
  FillItems(ListBox, {"1.佣兵全自动"_gbk, "2.回避234567890123343434"_gbk, "3.逃离战场"_gbk, "4.取消"_gbk});
  ListBox.Selected = 0;
}

bool TTest::HitTest() const {
  const TGU_Handle* in = GuHandle();
  return in != nullptr && StrictlyInside(in->MouseX, in->MouseY, X, Y, Width, Height);
}

void TTest::MouseDown() {
  if (Shown == 0 || !HitTest()) return;
  // Combo boxes go first because an open list lies over other controls. Once one has consumed the
  // click, nothing beneath it may react to the same press.
  for (std::size_t k = 0; k < 2; ++k) {
    ComboBoxes[k].MouseDown();
    if (ComboBoxes[k].Consumed != 0) return;
  }
  if (CloseButton.Click()) StartClosing();
  for (std::size_t i = 0; i < 3; ++i) {
    if (!CommandButtons[i].Click()) continue;
    if (i == 0) SendCodedTestBattle();
    if (i == 1) SendTestBattle();
    if (i == 2) StartClosing();
  }
  // All three boxes see the click, not just the one under the cursor.
  for (std::size_t j = 0; j < 3; ++j) EditBoxes[j].Click();
  ScrollBar.MouseDown();
  if (ListBox.Click()) StartClosing();
}

// Skips the hit test, so a release outside the panel still reaches the scroll bar.
void TTest::MouseUp() {
  if (Shown != 0) ScrollBar.MouseUp();
}

void TTest::MouseMove() {
  if (Shown == 0) return;
  for (std::size_t k = 0; k < 2; ++k) {
    ComboBoxes[k].MouseMove();
    // An open list keeps the movement to itself, so the controls it covers get no hover.
    if (ComboBoxes[k].ListOpen != 0) return;
  }
  ScrollBar.MouseMove();
  ListBox.MouseMove();
}

// Returns 0 both for the first box and when none has focus. KeyDown calls it only after finding a
// focused box, so the two cases don't mix there.
std::int32_t TTest::FocusedEditIndex() const {
  for (std::int32_t j = 0; j < 3; ++j)
    if (EditBoxes[static_cast<std::size_t>(j)].Focused != 0) return j;
  return 0;
}

// Clears all boxes before setting one, which keeps at most one focused. The index is not checked
// and must be 0 to 2.
void TTest::FocusEdit(std::int32_t index) {
  for (std::size_t j = 0; j < 3; ++j) EditBoxes[j].Unfocus();
  EditBoxes[static_cast<std::size_t>(index)].Focus();
}

void TTest::KeyDown() {
  if (Shown == 0) return;
  TGU_EditBox* box = nullptr;
  for (std::size_t j = 0; j < 3 && box == nullptr; ++j)
    if (EditBoxes[j].Visible != 0 && EditBoxes[j].Focused != 0) box = &EditBoxes[j];
  if (box == nullptr) return;
  const TGU_Handle* in = GuHandle();
  // Enter moves focus to the next box and wraps: from index 2, next is 3 and becomes 0.
  if (in != nullptr && in->Key == 13) {
    const std::int32_t next = FocusedEditIndex() + 1;
    FocusEdit(next >= 3 ? 0 : next);
  }
  // The box was picked before focus moved, so Enter itself still goes to the box being left.
  box->KeyPress();
}

// Sends nothing when the stage or its sender is missing, and gives the caller no sign of it.
void TTest::SendBattle(std::uint8_t fourthByte, std::uint32_t value) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  // Seeded once, on the first call that gets this far, then kept for later sends. The remainder
  // below lies between 0 and 99998.
  static std::mt19937 draw{std::random_device{}()};
  sender->SendStartBattle(0, 1, 1, 0, fourthByte, 1, 3, value, draw() % 99999, 0, 0);
}

void TTest::SendTestBattle() {
  SendBattle(9, 11002);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartRequested = 1;
  StartClosing();
}

// The first edit box selects the battle by exact text, so "1" matches but "01" does not. Unmatched
// text sends nothing, yet the panel still closes. Unlike SendTestBattle, this leaves
// StartRequested untouched.
void TTest::SendCodedTestBattle() {
  const Bytes& text = EditBoxes[0].Text;
  if (text == "0") SendBattle(9, 11002);
  if (text == "1") SendBattle(1, 264500);
  if (text == "2") SendBattle(4, 11002);
  if (text == "3") SendBattle(1, 2100000);
  StartClosing();
}

void TTest::Close() {
  SetModalMask(0);
  SetOwnerShown(0);
  Shown = 0;
  Closing = 0;
  CloseButton.Visible = 0;
  for (auto& b : CommandButtons) b.Visible = 0;
  for (auto& e : EditBoxes) e.Visible = 0;
  for (auto& c : ComboBoxes) c.Visible = 0;
  ScrollBar.Visible = 0;
  ListBox.Visible = 0;
}

void TTest::StartClosing() {
  Closing = 1;
  CloseTime = MenuClockMs();
}

void TTest::TickClosing() {
  if (Due(Closing, CloseTime)) Close();
}

void TTest::Draw() {
  if (Shown == 0) return;
  DrawMenuPictureClipped(Picture, SrcRect, X, Y, true);
  CloseButton.Draw();
  for (auto& b : CommandButtons) b.Draw();
  for (auto& e : EditBoxes) e.Draw();
  ScrollBar.Draw();
  ListBox.Draw();
  // Drawn after the other controls so that an open list covers them.
  for (auto& c : ComboBoxes) c.Draw();
  TickClosing();
}

// ---- TLook ----

TLook::TLook() {
  for (std::int32_t i = 0; i < 4; ++i) {
    TGU_Button& b = Buttons[static_cast<std::size_t>(i)];
    b.SetBounds(X + 210 + 53 * i, Y + 240, 0, 0, 48, 20);
    b.SetPressedOrigin(51, 0);
  }
}

// Tests and presses the buttons by hand instead of calling Click, stamping PressTime from the same
// clock that times the closing.
void TLook::MouseDown() {
  const TGU_Handle* in = GuHandle();
  if (Shown == 0 || in == nullptr || !StrictlyInside(in->MouseX, in->MouseY, X, Y, Width, Height)) return;
  for (std::size_t i = 0; i < 4; ++i) {
    TGU_Button& b = Buttons[i];
    if (b.Visible == 0 || !b.HitTest()) continue;
    b.Pressed = 1;
    b.PressTime = MenuClockMs();
    if (i == 0) Previous();
    if (i == 1) StartClosing();
    if (i == 2) Next();
    if (i == 3) AddTen();
  }
}

void TLook::Close() {
  SetModalMask(0);
  SetOwnerShown(0);
  Shown = 0;
  Closing = 0;
  for (std::size_t i = 0; i < 4; ++i) Buttons[i].Show();
}

void TLook::StartClosing() {
  Closing = 1;
  CloseTime = MenuClockMs();
}

void TLook::TickClosing() {
  if (Due(Closing, CloseTime)) Close();
}

// Stops at 0, which keeps Counter from going negative, since Draw uses it directly as the picture
// index.
void TLook::Previous() {
  if (Counter > 0) --Counter;
}
void TLook::Next() {
  if (Counter < kLookLast) ++Counter;
}
void TLook::AddTen() { Counter += 10; }

void TLook::Draw() {
  if (Shown == 0) return;
  DrawMenuPictureClipped(Counter, SrcRect, X, Y, true);
  DrawSmallText(X + 270, Y + 213, std::to_string(Counter), LineLook(0xFFE0, 64));
  for (std::size_t i = 0; i < 4; ++i) Buttons[i].Draw();
  TickClosing();
}

// ---- TGU_Menu ----

void TGU_Menu::MouseDown() {
  Talk.MouseDown();
  Look.MouseDown();
  Test.MouseDown();
}
void TGU_Menu::MouseUp() { Test.MouseUp(); }
void TGU_Menu::MouseMove() {
  Test.MouseMove();
  Talk.MouseMove();
}
void TGU_Menu::KeyDown() { Test.KeyDown(); }
// Later panels paint over earlier ones, so Test ends up on top.
void TGU_Menu::Draw() {
  Talk.Draw();
  Look.Draw();
  Test.Draw();
}

// A repeated call replaces both objects, which leaves pointers from earlier GuMenu or GuHandle
// calls dangling.
void CreateGuMenus() {
  HandleSlot() = std::make_unique<TGU_Handle>();
  MenuSlot() = std::make_unique<TGU_Menu>();
}

// The menu goes first, so the handle its panels read outlives them.
void DestroyGuMenus() {
  MenuSlot().reset();
  HandleSlot().reset();
}

// Null before CreateGuMenus and after DestroyGuMenus. The slot keeps ownership, so callers must
// not delete the result.
TGU_Menu* GuMenu() { return MenuSlot().get(); }
TGU_Handle* GuHandle() { return HandleSlot().get(); }

}  // namespace xv
