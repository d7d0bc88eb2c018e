// What the lottery's windows and handlers share: the notice line, the message builder and
// decimal texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"

namespace xv::lottery {

inline void Note(std::string_view text) { AddStageNote(text, 0); }

inline Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

inline Bytes Decimal(std::int64_t value) { return Bytes(std::to_string(value)); }

// A picture button of the window, shown with it.
inline Tqe_Button& AddButton(Tqe_Form& form, std::int32_t picture, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = picture;
  button.Visible = true;
  return button;
}

// The window of a global cell: modal state off, out of the window list, freed after the frame
// (the call may come from the window's own click); the cell empty.
template <class W>
void FreeWindowCell(std::unique_ptr<W>& cell) {
  std::unique_ptr<W> window = std::move(cell);
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

}  // namespace xv::lottery
