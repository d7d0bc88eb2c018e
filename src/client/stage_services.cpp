#include "client/stage_services.h"

#include <utility>

#include "core/code_convert.h"

namespace xv {
namespace {

StageServices& Instance() {
  static StageServices services;
  return services;
}

}  // namespace

StageServices& Services() { return Instance(); }

void ResetStageServices() { Instance() = StageServices{}; }

void ShowStageMessageThen(std::string_view text, std::function<void()> then) {
  if (Instance().showMessageThen) {
    Instance().showMessageThen(text, std::move(then));
    return;
  }
  ShowDisplayMessage(text);
  if (then) then();
}

void ShowStageMessage(std::string_view text) {
  if (Instance().showMessage) {
    Instance().showMessage(text);
  } else {
    ShowDisplayMessage(text);
  }
}

void AddStageNote(std::string_view text, int colour) {
  if (Instance().addNoteLine) Instance().addNoteLine(text, colour);
}

void AddStageChatLine(std::string_view text, int kind, int linkFlag, std::int32_t senderId) {
  if (Instance().addChatLine) Instance().addChatLine(text, kind, linkFlag, senderId);
}

}  // namespace xv
