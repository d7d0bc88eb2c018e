#include "features/economy/wish_windows.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "ui/ods_memo.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kSendWishSubCode = 0x3E;
constexpr std::uint16_t kWishColour = 0xFFF2;
constexpr std::int32_t kMemoLines = 7;
constexpr std::uint16_t kTreasureTextColour = 0xFFFF, kTreasureBack = 0x2104;
constexpr std::int32_t kTreasureRowHeight = 16;

void CloseRegistered(RegisteredWindow which, Tqe_GrBasic* window) {
  if (window == nullptr) return;
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(which);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window);
    handler->RemoveWindow(window);
    window->SetVisible(false);
    if (self) handler->QueueFree(std::move(self));
  }
}

template <typename Window>
Window& EnsureRegistered(RegisteredWindow which) {
  if (dynamic_cast<Window*>(WindowInstance(which)) == nullptr) {
    SetWindowInstance(which, std::make_unique<Window>());
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(WindowInstance(which));
  }
  return *dynamic_cast<Window*>(WindowInstance(which));
}

bool Inside(const Tqe_GrBasic& w, std::int32_t x, std::int32_t y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

}  // namespace

WishWindowPorts& WishWindowPortSet() {
  static WishWindowPorts ports;
  return ports;
}

// --- reading ---

Tmir_ReadWishMsg::Tmir_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Picture = MenuPicture("Beatify");
}

void Tmir_ReadWishMsg::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const auto& text = WishWindowPortSet().wishText;
  if (text) DrawSmallText(Left + 55, Top + 40, text(Lantern), LineLook(kWishColour, 270));
}

void Tmir_ReadWishMsg::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_ReadWishMsg::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { CloseReadWish(); }

void Tmir_ReadWishMsg::ShowWish(std::uint8_t lantern) {
  Lantern = lantern;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// --- writing ---

Tmir_EditWishMsg::Tmir_EditWishMsg() {
  SetBounds(214, 209, 353, 217);
  Picture = LetteredPicture("org016");
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(154, 169, 48, 20);
  OkButton->Picture = LetteredPicture("org007");
  OkButton->OnClick = [this] { SendClick(); };
  // Traditional lettering has a left and a right title; simplified only the right one.
  const std::int32_t traditionalLeft = MenuPicture("wish1");
  RightTitle = LetteredPicture("wish2", "wish3");
  LeftTitle = LetteredPicture("wish1") == traditionalLeft ? traditionalLeft : -1;
  Text = &NewChild<TOds_Memo>();
  Text->SetBounds(49, 57, 252, 100);
  Text->SetMaxLength(kWishBytes);
  Text->WrapBytes = kLineBytes;
  Text->MaxLine = kMemoLines;
}

void Tmir_EditWishMsg::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (LeftTitle >= 0) DrawMenuPicture(LeftTitle, Left + 18, Top + 18, true);
  if (RightTitle >= 0) DrawMenuPicture(RightTitle, Left + 98, Top + 17, true);
}

void Tmir_EditWishMsg::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_EditWishMsg::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Text);
    handler->SetModal(true, this);
  }
}

void Tmir_EditWishMsg::SendClick() {
  Bytes wish;
  for (const Bytes& line : Text->Lines) wish += line;
  if (wish.empty()) return Notice("你还没许愿啊"_gbk);
  const auto& slot = WishWindowPortSet().grantedSlot;
  Bytes body(1, static_cast<char>(slot ? slot() : 0));
  body += wish;
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendHomeCommand(kSendWishSubCode, body);
  CloseEditWish();
}

// --- the instances ---

void ReadWish(std::uint8_t lantern) { EnsureRegistered<Tmir_ReadWishMsg>(RegisteredWindow::ReadWish).ShowWish(lantern); }

void WriteWish() { EnsureRegistered<Tmir_EditWishMsg>(RegisteredWindow::EditWish).ShowModal(); }

Tmir_ReadWishMsg* ReadWishWindow() { return dynamic_cast<Tmir_ReadWishMsg*>(WindowInstance(RegisteredWindow::ReadWish)); }

Tmir_EditWishMsg* EditWishWindow() { return dynamic_cast<Tmir_EditWishMsg*>(WindowInstance(RegisteredWindow::EditWish)); }

void CloseReadWish() { CloseRegistered(RegisteredWindow::ReadWish, ReadWishWindow()); }

void CloseEditWish() { CloseRegistered(RegisteredWindow::EditWish, EditWishWindow()); }

// --- the treasure box ---

Tmir_JewelBox::Tmir_JewelBox() { SetBounds(250, 140, 300, 280); }

void Tmir_JewelBox::Paint() {
  const TextLook look = LineLook(kTreasureTextColour, Width - 20, kTreasureBack);
  std::int32_t y = Top + 10;
  for (const Content& c : Contents) {
    DrawSmallText(Left + 10, y, ItemName(c.ItemId) + " x " + std::to_string(c.Count), look);
    y += kTreasureRowHeight;
  }
}

void Tmir_JewelBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Inside(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_JewelBox::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { CloseTreasureBox(); }

std::vector<Tmir_JewelBox::Content> Tmir_JewelBox::ReadContents(std::string_view body) {
  BodyCursor in(body);
  std::vector<Content> read;
  std::size_t dropped = 0;
  while (in.Remaining() > 0) {
    Content c;
    c.ItemId = in.Word();
    c.Count = in.Byte();
    if (read.size() < kKinds) read.push_back(c);
    else ++dropped;
  }
  if (dropped != 0) LogError("message 188/79: " + std::to_string(dropped) + " kinds past the box's 30 dropped");
  return read;
}

void Tmir_JewelBox::ShowContents(std::vector<Content> contents) {
  Contents = std::move(contents);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void OpenTreasureBox(std::string_view body) {
  if (JewelBoxWindow() != nullptr) return;
  // The body is read before the box is made: a cut record leaves no box behind.
  std::vector<Tmir_JewelBox::Content> contents = Tmir_JewelBox::ReadContents(body);
  EnsureRegistered<Tmir_JewelBox>(RegisteredWindow::TreasureBox).ShowContents(std::move(contents));
}

Tmir_JewelBox* JewelBoxWindow() { return dynamic_cast<Tmir_JewelBox*>(WindowInstance(RegisteredWindow::TreasureBox)); }

void CloseTreasureBox() { CloseRegistered(RegisteredWindow::TreasureBox, JewelBoxWindow()); }

namespace {

void TreasureNotice(std::string_view body, std::string_view lead) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint8_t count = in.Byte();
  Notice(Bytes(lead) + std::to_string(count) + Bytes("颗"_gbk) + ItemName(id));
  CloseTreasureBox();
}

}  // namespace

void ShowTreasureStored(std::string_view body) { TreasureNotice(body, "已成功放置"_gbk); }

void ShowTreasureTaken(std::string_view body) { TreasureNotice(body, "已成功提领"_gbk); }

}  // namespace xv
