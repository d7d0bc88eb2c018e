/*
 * Ties a text input, a drop button and a pop-up list into one control. The input and button are
 * siblings of the combo box under the same parent and are held by plain pointers, while the list
 * is owned here and only registered with the window manager. A click on the button opens or closes
 * the list, and a choice in the list is copied into the input.
 */
#include "ui/tb_combo_box.h"

#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_select_form.h"

namespace xv {

// Use this instead of the constructor alone: the other methods use List, Input and DropButton
// without a null check, and they are set here.
TB_ComboBox& TB_ComboBox::Create(Tqe_GrBasic& parent) {
  auto& combo = parent.NewChild<TB_ComboBox>();
  combo.Enabled = true;
  combo.Visible = true;
  // The window paints its children from the last to the first: the drop button, made before
  // the input, lies over the input's right end, and the combo box's open list over both.
  auto& drop = parent.NewChild<Tqe_Button>();
  // Spans 136 to 153 across and 6 to 26 down, inside the input's 5 to 155 and 0 to 32.
  drop.SetBounds(136, 6, 17, 20);
  drop.Picture = MenuPicture("ivt005");
  auto& input = parent.NewChild<Tqe_Editor>();
  input.SetBounds(5, 0, 150, 32);
  input.Picture = MenuPicture("yes003");
  input.CaretPicture = MenuPicture("crt007");
  input.FontColor = 0xFFE0;
  input.SetMaxLength(16);
  drop.Visible = input.Visible = true;
  combo.Input = &input;
  combo.DropButton = &drop;
  combo.List = std::make_unique<TB_SelectForm>();
  TB_SelectForm& list = *combo.List;
  list.Visible = false;
  combo.ListFontColor = list.ListFontColor;
  combo.ListBackColor = list.ListBackColor;
  combo.HoverBackColor = list.HoverBackColor;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&list);
  // Both handlers hold a reference to the combo box, so it must outlive any click. An owner may
  // replace this one, and then has to fill the input itself.
  list.OnSelect = [&combo] { combo.TakeSelection(); };
  drop.OnClick = [&combo] { combo.DropDown(); };
  return combo;
}

// The window manager holds plain pointers to the list, which must go before the List member is
// destroyed after this body. The input and button belong to the parent and are not touched.
TB_ComboBox::~TB_ComboBox() {
  if (!List) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (List->Visible) handler->QueueHide(List.get());
    if (handler->Popup == List.get()) handler->Popup = nullptr;
    handler->UnqueueShow(List.get());
    handler->UnqueueHide(List.get());
    handler->RemoveWindow(List.get());
  }
}

void TB_ComboBox::PaintAndHitTest(PaintHandler& handler) {
  if (List && List->Visible) List->PaintAndHitTest(handler);
}

void TB_ComboBox::AddItem(std::string_view text) { List->AddItem(text); }

void TB_ComboBox::Clear() { List->Clear(); }

Bytes TB_ComboBox::ItemText(std::int32_t index) const { return List->ItemText(index); }

std::int32_t TB_ComboBox::IndexOf(std::string_view text) const { return List->IndexOf(text); }

// The player can type here, so the text need not be one of the list's entries.
Bytes TB_ComboBox::GetText() const { return Input->Text; }

void TB_ComboBox::SetText(std::string_view text) { Input->SetText(text); }

void TB_ComboBox::TakeSelection() { Input->SetText(List->SelectedText); }

void TB_ComboBox::DropDown() {
  if (List->Visible) {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(List.get());
    return;
  }
  List->PopupAt(Left, Top);
}

// Moves by a distance, not to a place, so calls add up: an input at top 0 moved by 70 and then by
// -10 ends at 60.
void TB_ComboBox::Offset(std::int32_t dx, std::int32_t dy) {
  for (Tqe_GrBasic* part : {static_cast<Tqe_GrBasic*>(DropButton), static_cast<Tqe_GrBasic*>(Input)})
    part->SetBounds(part->Left + dx, part->Top + dy, part->Width, part->Height);
  const std::int32_t parentLeft = Parent != nullptr ? Parent->Left : 0, parentTop = Parent != nullptr ? Parent->Top : 0;
  List->Left += dx + parentLeft;
  List->Top += dy + parentTop;
}

void TB_ComboBox::SetShown(std::uint8_t value) {
  Shown = value;
  DropButton->SetVisible(value != 0);
  Input->SetVisible(value != 0);
  // An open list is a window of its own and would stay up after its input is hidden. Showing the
  // control again does not reopen it.
  if (value == 0 && List->Visible)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(List.get());
}

}  // namespace xv
