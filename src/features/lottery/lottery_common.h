// What the lottery's windows and handlers share: the notice line, the message builder and
// decimal texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/byte_string.h"

namespace xv::lottery {

inline void Note(std::string_view text) { AddStageNote(text, 0); }

inline Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

inline Bytes Decimal(std::int64_t value) { return Bytes(std::to_string(value)); }

}  // namespace xv::lottery
