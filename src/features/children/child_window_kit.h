// The small helpers the child windows share: their notices, their child commands (0xA4) and
// their picture buttons.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "windows/server_list.h"

namespace xv::child_kit {

inline void Note(std::string_view text, int colour = 0) { AddStageNote(text, colour); }

inline void SendChild(int subCode, std::string_view body = {}) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendChildCommand(subCode, body);
}

inline Tqe_Button& AddButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::string_view picture) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  return button;
}

}  // namespace xv::child_kit
