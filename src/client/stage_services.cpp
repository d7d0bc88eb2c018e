/*
 * Keeps one process-wide table of hooks and sends messages, notes and chat lines through it.
 * Message texts fall back to the display box when their hook is empty, while notes and chat lines
 * are then dropped.
 */
#include "client/stage_services.h"

#include <utility>

#include "core/code_convert.h"

namespace xv {
namespace {

StageServices& ServicesInstance() {
  static StageServices services;
  return services;
}

}  // namespace

StageServices& Services() { return ServicesInstance(); }

// Assigns over the same object, so references taken from Services() stay valid but find the hooks
// empty.
void ResetStageServices() { ServicesInstance() = StageServices{}; }

void ShowStageMessageThen(std::string_view text, std::function<void()> then) {
  if (ServicesInstance().showMessageThen) {
    ServicesInstance().showMessageThen(text, std::move(then));
    return;
  }
  ShowDisplayMessage(text);
  if (then) then();
}

void ShowStageMessage(std::string_view text) {
  if (ServicesInstance().showMessage) {
    ServicesInstance().showMessage(text);
  } else {
    ShowDisplayMessage(text);
  }
}

void AddStageNote(std::string_view text, int colour) {
  if (ServicesInstance().addNoteLine) ServicesInstance().addNoteLine(text, colour);
}

void AddStageChatLine(std::string_view text, int kind, int linkFlag, std::int32_t senderId) {
  if (ServicesInstance().addChatLine) ServicesInstance().addChatLine(text, kind, linkFlag, senderId);
}

}  // namespace xv
