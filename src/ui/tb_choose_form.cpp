/*
 * Runs one question at a time in a shared modal dialog. CreateShared makes it and adds it to the
 * window list, ShowChoice sets the title and callback and turns it modal, and AddItem or Prepare
 * fills the combo box. A button press goes through Answer, which looks up the chosen index, runs
 * the callback and closes the dialog. ShowChoice empties the list and hides the optional widgets,
 * so it has to come before AddItem and Prepare.
 */
#include "ui/tb_choose_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_image.h"
#include "ui/tb_select_form.h"

namespace xv {
namespace {

using namespace xv::literals;

// Title width is counted per byte, so a two-byte GBK character takes 16 pixels.
constexpr std::int32_t kChooseWidth = 254, kChooseTitleByteWidth = 8;

std::unique_ptr<TB_ChooseForm>& SharedChooseForm() {
  static std::unique_ptr<TB_ChooseForm> dialog;
  return dialog;
}

Tqe_Label& ChooseLabel(TB_ChooseForm& form, std::uint16_t back, std::uint16_t font) {
  auto& label = form.NewChild<Tqe_Label>();
  label.SetAutoSize(0);
  label.SetBackColor(back);
  label.SetFontColor(font);
  return label;
}

Tqe_Button& ChooseButton(TB_ChooseForm& form, const char* picture, std::int32_t left) {
  auto& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, 149, 48, 20);
  button.Picture = MenuPicture(picture);
  return button;
}

void PlaceLabel(Tqe_Label& label, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  label.SetBounds(left, top, width, height);
  label.SetVisible(true);
}

}  // namespace

TB_ChooseForm::TB_ChooseForm() {
  Tqe_GrBasic::SetBounds(300, 170, kChooseWidth, 240);
  Picture = MenuPicture("ash002");
  // Made before the other children: painting goes from the last child to the first, so the open
  // list comes out on top of them. The form's bounds are set earlier because Offset reads the
  // parent's Left and Top.
  Combo = &TB_ComboBox::Create(*this);
  Combo->Offset(50, 70);
  TitleLabel = &ChooseLabel(*this, 0, 0x001F);
  YesButton = &ChooseButton(*this, "yes001", 50);
  YesButton->OnClick = [this] { Confirm(); };
  NoButton = &ChooseButton(*this, "yes002", 150);
  NoButton->OnClick = [this] { Cancel(); };
  NoteLabel = &ChooseLabel(*this, 0x001F, 0xF800);
  NameInput = &NewChild<Tqe_Editor>();
  NameInput->FontColor = 0xFFE0;
  NameInput->SetMaxLength(16);
  NameInput->CaretPicture = MenuPicture("crt007");
  NameInput->Picture = MenuPicture("yes003");
  NameInput->Visible = false;
  CaptionLabel = &ChooseLabel(*this, 0, 0x001F);
}

void TB_ChooseForm::CreateShared() {
  auto& dialog = SharedChooseForm();
  if (dialog) return;
  dialog = std::make_unique<TB_ChooseForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(dialog.get());
}

TB_ChooseForm* TB_ChooseForm::Shared() { return SharedChooseForm().get(); }

void TB_ChooseForm::Close() {
  // Emptying the shared pointer first makes Shared() return null from here on and a second Close
  // do nothing. Without a window manager the local pointer frees the dialog on return.
  std::unique_ptr<TB_ChooseForm> dialog = std::move(SharedChooseForm());
  if (!dialog) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, dialog.get());
    handler->RemoveWindow(dialog.get());
    // The answer runs inside the dialog's own button press: it goes after the frame.
    handler->QueueFree(std::move(dialog));
  }
}

void TB_ChooseForm::Paint() {
  if (CachePicDBExists() && Picture >= 0) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
}

void TB_ChooseForm::ShowChoice(std::string_view title, ResultEvent result) {
  Combo->List->Clear();
  OnResult = std::move(result);
  // The extra 32 is room for the two brackets, two bytes each at 8 pixels. An 8-byte title gives
  // 96, so the label's left is (254 - 96) / 2 = 79.
  const auto width = kChooseTitleByteWidth * static_cast<std::int32_t>(title.size()) + 32;
  TitleLabel->SetCaption(title.empty() ? Bytes() : Bytes("《"_gbk) + Bytes(title) + Bytes("》"_gbk));
  TitleLabel->SetBounds((Width - width) / 2, 25, width, 20);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetWindowVisible(this, true);
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  NameInput->SetVisible(false);
  NoteLabel->SetVisible(false);
  CaptionLabel->SetVisible(false);
}

void TB_ChooseForm::AddItem(std::string_view text) { Combo->AddItem(text); }

void TB_ChooseForm::Prepare(std::uint8_t kind, SelectEvent select) {
  OnSelect = std::move(select);
  TB_SelectForm& list = *Combo->List;
  // Replaces the handler that TB_ComboBox::Create set, so EntrySelected has to copy the text into
  // the input itself before it reports the index.
  list.OnSelect = [this] { EntrySelected(); };
  for (std::string_view entry : {"材1舱"_gbk, "材2舱"_gbk, "材3舱"_gbk, "材4舱"_gbk, "材5舱"_gbk}) Combo->AddItem(entry);
  TitleLabel->SetTop(5);
  CaptionLabel->SetCaption("纪录名称"_gbk);
  CaptionLabel->SetVisible(true);
  // Any kind other than 1 gets the layout with the note label.
  const bool named = kind == 1;
  // Relative to the constructor's offset of 70: 70 - 10 = 60 with the name input, 70 + 50 = 120
  // without. The drop button moves by the same amount.
  Combo->Offset(0, named ? -10 : 50);
  // The input stands over its list: 50 in from the dialog's left, 60 or 120 down from its top.
  Combo->Input->SetBounds(50, named ? 60 : 120, 120, Combo->Input->Height);
  list.SetListHeight(106);
  list.Thumb->OnLeftDown = nullptr;
  PlaceLabel(*CaptionLabel, 95, named ? 103 : 63, 256, 24);
  if (named) {
    NameInput->SetBounds(55, 125, 150, 32);
    NameInput->SetVisible(true);
  } else {
    PlaceLabel(*NoteLabel, 57, 90, 150, 32);
  }
  list.SelectIndex(0);
  YesButton->SetBounds(50, 179, 48, 20);
  NoButton->SetBounds(150, 179, 48, 20);
  TitleLabel->SetTop(TitleLabel->Top + 30);
}

void TB_ChooseForm::EntrySelected() {
  const TB_SelectForm& list = *Combo->List;
  if (list.SelectedIndex < 0) return;
  // The entries are the game's own GBK texts: they go into the input unchanged.
  Combo->SetText(list.SelectedText);
  if (OnSelect) OnSelect(list.SelectedIndex);
}

void TB_ChooseForm::Answer(std::uint8_t answer) {
  // Looked up from the input's text, not from the list's selection, so typed text that matches no
  // entry gives -1. A "no" answer carries the index too.
  ResultIndex = Combo->IndexOf(Combo->GetText());
  // The dialog is freed by Close: the callback is taken out first.
  const ResultEvent result = OnResult;
  const std::int32_t index = ResultIndex;
  // Runs before Close, while the dialog's widgets still exist, so a callback can read the name
  // input. Nothing here may touch a member after Close.
  if (result) result(answer, index);
  Close();
}

}  // namespace xv
