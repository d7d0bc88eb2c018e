/*
 * Runs the modal name prompt. Open resets the window and stores the caller's callback, then
 * Confirm or Cancel ends the modal state and delivers the answer once. The text is typed or picked
 * from a drop-down list, which is built on first use, refilled at each opening and owned by the
 * form. DropDownOpen records whether the list is meant to be showing, and PickedText keeps the
 * unconverted bytes of a picked entry in simplified mode.
 */
#include "windows/ny_text_input_form.h"

#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kNameTyped = 0xFFE0;
constexpr std::int32_t kNameMaxBytes = 16;
constexpr std::int32_t kDropDownPage = 16;
constexpr std::int32_t kHighestStaffPlayer = 300;

}  // namespace

Tny_TextInputForm::Tny_TextInputForm() {
  SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add001");
  TextFontColor = 0x0841;
  Editor = &NewChild<Tqe_Editor>();
  Editor->SetBounds(12, 107, 140, 32);
  Editor->Picture = MenuPicture("yes003");
  Editor->CaretPicture = MenuPicture("crt007");
  Editor->FontColor = kNameTyped;
  Editor->SetMaxLength(kNameMaxBytes);
  // Enter is passed on as a left press of the OK button, so key and mouse share one path to
  // Confirm.
  Editor->OnEnter = [this](std::uint16_t&, ShiftState) { PressOK(); };
  DropDownButton = &AddMenuPictureButton(*this, 161, 114, 16, 20, "lvr006");
  DropDownButton->Enabled = true;
  DropDownButton->OnClick = [this] { ToggleDropDown(); };
  OKButton = &AddDialogButton<Tqe_ModalButton>(30, 149, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(112, 149, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
}

Tny_TextInputForm::~Tny_TextInputForm() {
  // The handler was given a raw pointer to the list in ToggleDropDown, so the list must leave the
  // handler before the unique_ptr frees it.
  if (DropDown)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(DropDown.get());
}

// One window serves successive callers, so whatever the previous use left behind is reset here. A
// callback still waiting is replaced without being called.
void Tny_TextInputForm::Open(std::string_view prompt, std::uint8_t listMode, Answer answer) {
  BeginModal();
  DropDownOpen = false;
  if (DropDown) {
    DropDown->Selected = 0;
    DropDown->TopRow = 0;
    DropDown->PlaceThumb();
  }
  Editor->SetAlignment(0);
  Editor->SetDigitsOnly(0);
  Editor->Clear();
  // Focusing the editor shows the window with its children, on top.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(Editor);
  OnAnswer = std::move(answer);
  Prompt = Bytes(prompt);
  SetTextOrigin(Prompt);
  OKButton->State = 0;
  Editor->SetLeft(12);
  DropDownButton->SetVisible(true);
  ListMode = listMode;
  // A pick left from an earlier use would otherwise replace newly typed text in Confirm.
  PickedText.clear();
}

// Texts and Statuses are parallel: row i of one belongs to row i of the other, so each branch
// pushes to both, with an empty status where there is none to show.
void Tny_TextInputForm::FillList() {
  DropDown->Texts.clear();
  DropDown->Statuses.clear();
  if (ListMode == kOrganisations) {
    DropDown->ShowStatus = false;
    if (const Tqe_OrgManager* orgs = OrgManager())
      for (int i = 0; i < Tqe_OrgManager::kSlots; ++i)
        if (const Tqe_Organization* org = orgs->OrgAt(i)) {
          DropDown->Texts.push_back(org->Name);
          DropDown->Statuses.emplace_back();
        }
    return;
  }
  DropDown->ShowStatus = true;
  const Tqe_GameSet* settings = GameSet();
  if (settings == nullptr) return;
  bool damaged = false;
  const std::int64_t own = Role() != nullptr ? Role()->OwnId : 0;
  const Tqe_PlayerManager* players = PlayerManager();
  for (const FriendListEntry& entry : settings->ReadFriendList(own, damaged)) {
    const Tqe_Player* online = players != nullptr ? players->PlayerAt(players->IndexOfName(entry.name)) : nullptr;
    // Only an on-line friend has a known id here, so an on-line id of 300 is left out and 301 is
    // listed, while an off-line friend is listed whatever the id.
    if (online != nullptr && online->Id <= kHighestStaffPlayer) continue;
    DropDown->Texts.push_back(entry.name);
    DropDown->Statuses.push_back(online != nullptr ? Bytes("[上线中]"_gbk) : Bytes());
  }
  // The entries that could be read are already listed by now; the note only tells the player that
  // some may be lacking.
  if (damaged) AddStageNote("读档不完整"_gbk);
}

void Tny_TextInputForm::ToggleDropDown() {
  const bool wasOpen = DropDownOpen;
  DropDownOpen = !DropDownOpen;
  if (wasOpen) return HideDropDown();
  // The list is created and handed to the handler once, then reused. Its contents are refilled at
  // each opening, so friends' on-line states are current.
  if (!DropDown) {
    DropDown = std::make_unique<Tny_AirLightList>("add007");
    DropDown->OnPick = [this](std::uint8_t mode, std::int32_t entry) {
      if (mode == Tny_AirLightList::kTextInputDropDown) Picked(entry);
    };
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DropDown.get());
  }
  // Placed relative to the prompt: with the prompt at 300, 200 the list opens at 500, 100.
  DropDown->SetLeft(Left + 200);
  DropDown->SetTop(Top - 100);
  DropDown->PageSize = kDropDownPage;
  FillList();
  // Showing the list ends the prompt's modal state, so the list's rows take clicks.
  DropDown->Show(Tny_AirLightList::kTextInputDropDown);
}

void Tny_TextInputForm::Picked(std::int32_t entry) {
  // Guards the index into Texts, so a row outside the current list changes nothing.
  if (!DropDown || entry < 0 || entry >= static_cast<std::int32_t>(DropDown->Texts.size())) return;
  const Bytes& text = DropDown->Texts[static_cast<std::size_t>(entry)];
  PickedText.clear();
  if (IsSimplifiedMode(false)) {
    Editor->SetText(Big5ToGb(text));
    // The editor shows the converted text, but the original bytes are what Confirm must return, as
    // the name is known by them.
    PickedText = text;
  } else {
    Editor->SetText(text);
  }
  DropDownOpen = false;
  HideDropDown();
}

// Leaves DropDownOpen alone; the callers reset it themselves.
void Tny_TextInputForm::HideDropDown() {
  if (DropDown)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(DropDown.get());
}

void Tny_TextInputForm::PressOK() { OKButton->MouseLeftDown(0, 0, 0); }

void Tny_TextInputForm::Confirm() {
  EndModal();
  // Copied before the answer runs, because an answer that reopens the prompt clears the editor.
  Bytes text = Editor->Text;
  if (IsSimplifiedMode(false) && !PickedText.empty()) {
    text = std::move(PickedText);
    PickedText.clear();
  }
  // Taken out first: an answer may open the prompt again.
  Answer answer = std::move(OnAnswer);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
  // Confirm or Cancel then calls nothing.
  OnAnswer = nullptr;
  if (answer) answer(true, text);
  DropDownOpen = false;
  HideDropDown();
}

// Follows the same order as Confirm but drops the typed text: the callback gets false and an empty
// string.
void Tny_TextInputForm::Cancel() {
  EndModal();
  Answer answer = std::move(OnAnswer);
  OnAnswer = nullptr;
  if (answer) answer(false, Bytes());
  DropDownOpen = false;
  HideDropDown();
}

void RegisterNameInputForm() {
  RegisterSharedWindow(SharedWindow::TnyTextInputForm, [] { return std::make_unique<Tny_TextInputForm>(); });
}

Tny_TextInputForm* NameInputForm() {
  return dynamic_cast<Tny_TextInputForm*>(SharedWindowOf(SharedWindow::TnyTextInputForm));
}

}  // namespace xv
