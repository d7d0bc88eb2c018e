// The world the handler fuzz targets share: a stage controller and a world with the own man,
// made once and kept across inputs, and one input run as the first byte choosing a handler and
// the rest as its body (handled, or refused with the game's error).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "support/client/recording_stage_services.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv::fuzz {

using Handler = void (*)(Tqe_StageCtrl&, std::string_view);

inline constexpr std::uint32_t kFuzzOwnId = 77;

inline Tqe_StageCtrl& HandlerWorld() {
  static bool made = [] {
    new test::RecordingStageServices;  // installed first and kept for the whole run
    ClearConstants();
    ReloadProtocolConstants();
    ClearServerMessageHandlers();
    FrameClock = 1000000;
    CreateStageCtrl({}).OwnId = kFuzzOwnId;
    CreateSceneCtrl().CreateWorld(kFuzzOwnId);
    return true;
  }();
  (void)made;
  return *StageCtrl();
}

// The world of the targets that run a message family at the login stage with the network common
// made: the same stage services, constants and world as above, kept for the whole run.
inline void MakeLoginStageWorld(std::uint32_t ownId) {
  new test::RecordingStageServices;  // installed first and kept for the whole run
  ClearConstants();
  ReloadProtocolConstants();
  ClearServerMessageHandlers();
  CreateNetCommon();
  CreateStageCtrl({}).OwnId = ownId;
  StageCtrl()->EnterStage(kStageLogin);
  CreateSceneCtrl().CreateWorld(ownId);
}

inline int RunHandlerInput(std::span<const Handler> handlers, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Tqe_StageCtrl& ctrl = HandlerWorld();
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    handlers[data[0] % handlers.size()](ctrl, body);
  } catch (const GameError&) {
    // A refused body is the expected end of a bad message.
  }
  return 0;
}

}  // namespace xv::fuzz
