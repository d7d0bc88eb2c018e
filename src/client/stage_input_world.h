// The stage controller's answers to the input dispatch: the stage, the hand-over and
// server-saving flags, leaving the intro, the clipboard. The world layer derives from it to add
// the scene, the own character and its windows.
#pragma once

#include "ui/input_dispatch.h"

namespace xv {

class Tqe_StageCtrl;

class StageInputWorld : public InputWorld {
 public:
  explicit StageInputWorld(Tqe_StageCtrl& ctrl) : ctrl_(ctrl) {}

  std::uint8_t Stage() override;
  bool HandOverInProgress() override;
  void LeaveStage() override;
  bool ServerSaving() override;
  Bytes ClipboardText() override;
  // The toolkit's text input takes the low byte of each typed character.
  bool IsTextInput(const Tqe_GrBasic& widget) override;
  void TextInputChar(Tqe_GrBasic& widget, std::uint16_t ch) override;

 protected:
  Tqe_StageCtrl& ctrl_;
};

}  // namespace xv
