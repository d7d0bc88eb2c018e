// The countdown yes/no window: a tagged question that answers "cancel" by itself when its
// seconds run out. The least form: what its users call; its face comes later.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/qe_ok_cancel_form.h"

namespace xv {

class TOds_OKCancelForm : public SharedDialog, public CancellableDialog {
 public:
  void AskTimed(std::int32_t tag, std::string_view question, std::int32_t seconds,
                TaggedAnswer answer);
  // The player's choice: hidden, the modal state over, the operation answered.
  void Answer(bool ok);
  // The modal state over and the operation answered with ok = false and the tag.
  void Cancel() override;
  // While shown, the countdown is checked against the frame tick.
  void Paint() override;

  std::int32_t Tag() const { return tag_; }

 private:
  void Respond(bool ok);

  std::int32_t tag_ = 0;
  std::uint32_t deadline_ = 0;
  bool counting_ = false;
  TaggedAnswer answer_;
};

}  // namespace xv
