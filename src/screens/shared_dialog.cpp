/*
 * Moves a dialog in and out of the window manager's modal state and draws its picture and
 * question. BeginModal claims the manager's ModalFlag and ModalWindow, and EndModal gives them up
 * only while they still name this dialog. Showing and hiding are queued requests, so opening and
 * closing each withdraw the opposite one. SetTextOrigin has to run before a new question is
 * painted, because painting uses the stored offset.
 */
#include "screens/shared_dialog.h"

#include "core/gbk_text.h"
#include "screens/qe_note_form.h"
#include "screens/screen_drawing.h"
#include "screens/screen_hooks.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"

namespace xv {

using namespace xv::literals;

void SharedDialog::BeginModal() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // Reopened over its own open question, the dialog ends that one first. This comes before
  // UnqueueHide, so a hide queued by the cancel is withdrawn as well.
  if (handler->ModalFlag != 0 && handler->ModalWindow == this) {
    if (auto* cancellable = dynamic_cast<CancellableDialog*>(this)) {
      cancellable->Cancel();
    } else {
      EndModal();
    }
  }
  handler->UnqueueHide(this);
  ReleaseButtons();
  handler->SetModal(true, this);
}

void SharedDialog::QueueShowing() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(this);
}

void SharedDialog::Close() {
  // A show request of this frame must not bring an answered dialog back.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->UnqueueShow(this);
    handler->QueueHide(this);
  }
  EndModal();
}

void SharedDialog::EndModal() {
  // Only this dialog's own modal state: a late answer must not free another modal window.
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr && handler->ModalFlag != 0 && handler->ModalWindow == this) {
    handler->SetModal(false, this);
  }
}

void SharedDialog::SetTextOrigin(std::string_view text, std::int32_t margin, std::int32_t top) {
  const auto length = static_cast<std::int32_t>(text.size());
  // Each missing byte moves the text 4 pixels, half a byte's width: 6 bytes at margin 18 give 18 +
  // 14 x 4 = 74.
  TextLeft = length < BytesPerLine ? margin + (BytesPerLine - length) * 4 : margin;
  TextTop = top;
}

void SharedDialog::PaintBackgroundAndText(std::string_view text) const {
  DrawMenuPicture(Picture, Left, Top, true);
  TextLook look;
  look.font = TextFontColor;
  look.back = TextBackColor;
  look.width = BytesPerLine * 8;
  look.lineHeight = 18;
  DrawSmallText(Left + TextLeft, Top + TextTop, text, look);
}

void SharedDialog::ReleaseButtons() {
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    if (auto* button = dynamic_cast<Tqe_Button*>(Children.Items(i))) button->State = 0;
  }
}

bool SharedDialog::RefuseDuringMiniGame() {
  if (CurrentSceneMode() != 3) return false;
  // The refusal stands even when there is no note window to show the notice.
  if (Tqe_NoteForm* note = NoteForm()) note->AddNoteLine("请先离开小游戏"_gbk, 0);
  return true;
}

Tqe_Button* AddDialogButtonImpl(SharedDialog& dialog, std::unique_ptr<Tqe_Button> button,
                                std::int32_t left, std::int32_t top, const char* picture) {
  // Taken before the move, which empties the unique_ptr; the dialog owns the button from then on.
  Tqe_Button* made = button.get();
  dialog.Adopt(std::move(button));
  made->SetBounds(left, top, 48, 20);
  made->Picture = MenuPicture(picture);
  return made;
}

}  // namespace xv
