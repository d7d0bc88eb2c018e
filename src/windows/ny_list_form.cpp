/*
 * Shows up to eight short entries in a modal window and sends the clicked one out as a mercenary
 * list command. Open copies the texts out of Entries, so the owner must fill Entries beforehand;
 * drawing, hovering and clicking then work from Texts. EntryAt is the one hit test shared by
 * painting and clicking, so the highlighted entry is the one a press picks.
 */
#include "windows/ny_list_form.h"

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::int32_t kListFormLeftX = 30, kListFormRightX = 130, kListFormTopY = 43, kListFormRowStep = 21,
                       kListFormHotWidth = 80, kListFormHotHeight = 13;

// The top-left of entry i's text (i = 0..7: four rows, two columns).
std::int32_t ListFormColumnX(std::int32_t i) { return i < 4 ? kListFormLeftX : kListFormRightX; }
// Entry 6 falls in the right column, third row: x 130 and y 43 + 21 * 2 = 85, both relative to the
// window.
std::int32_t ListFormRowY(std::int32_t i) { return kListFormTopY + kListFormRowStep * (i % 4); }

}  // namespace

Tny_ListForm::Tny_ListForm() {
  SetBounds(300, 150, 238, 150);
  Picture = MenuPicture("add006");
  auto& close = NewChild<Tqe_DoCloseButton>();
  close.SetBounds(212, 10, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  close.OnClick = [this] {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  };
  CloseButton = &close;
}

void Tny_ListForm::Open(std::uint8_t purpose) {
  Purpose = purpose;
  const Tqe_Role* role = Role();
  Current = role != nullptr ? role->CurMercenaryMode() : 0;
  Texts.clear();
  for (const Tny_ListContent& e : Entries) Texts.push_back(e.Text);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tny_ListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, false);
  DrawSmallText(Left + 46, Top + 15, Title, LineLook(0x0841, 224));
}

void Tny_ListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = EntryAt(mx, my);
  // An owner with fewer entries draws only those it has.
  for (std::int32_t i = 0; i < kRows && static_cast<std::size_t>(i) < Texts.size(); ++i) {
    const TextLook look = i == hovered ? LineLook(0xFFE0, 244, 0xF800)
                                       : LineLook(i == Current ? 0xF800 : 0x001F, 228);
    DrawSmallText(Left + ListFormColumnX(i), Top + ListFormRowY(i), Texts[static_cast<std::size_t>(i)], look);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// The far edges are excluded: entry 0 covers offsets x 30..109 and y 43..55, so the gaps between
// rows and columns give -1.
std::int32_t Tny_ListForm::EntryAt(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < kRows && static_cast<std::size_t>(i) < Texts.size(); ++i) {
    const std::int32_t left = Left + ListFormColumnX(i), top = Top + ListFormRowY(i);
    if (x >= left && x < left + kListFormHotWidth && y >= top && y < top + kListFormHotHeight) return i;
  }
  return -1;
}

// The entry's index is itself the value sent, so the owner's order of Entries decides its meaning.
// A press outside the entries, or a Purpose other than 0, neither sends nor closes.
void Tny_ListForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  const std::int32_t i = EntryAt(x, y);
  if (i < 0 || Purpose != 0) return;
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendMercenaryListCommand(1, static_cast<std::uint16_t>(i), {});
  // The press is passed to the close button at its own corner, so closing stays in one place. This
  // runs even when there was no sender.
  CloseButton->MouseLeftDown(shift, CloseButton->Left, CloseButton->Top);
}

}  // namespace xv
