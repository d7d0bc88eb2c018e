// A stage controller in the login stage with recording services, for the tests of its login,
// chat and reply handlers: what it queued, which boxes it showed, whether it closed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "ui/game_clock.h"

namespace xv::test {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    ClearServerMessageHandlers();
    FrameClock = 500000;
    StageCtrlHooks hooks;
    hooks.closeMainWindow = [this] { ++windowCloses; };
    hooks.transferTicket = [this] { return ticket; };
    ctrl = std::make_unique<Tqe_StageCtrl>(hooks);
    ctrl->EnterStage(kStageLogin);
  }
  void TearDown() override {
    ctrl.reset();
    DestroyGameSet();
    ClearServerMessageHandlers();
  }

  // Every message queued so far, priority queue first, each queue in order; the queues are
  // emptied.
  std::vector<Bytes> TakeSent() {
    return test::TakeSent(ctrl->Commute());
  }
  Tqe_GameSet& Settings() {
    if (GameSet() == nullptr) CreateGameSet();
    return *GameSet();
  }

  RecordingStageServices services;
  std::unique_ptr<Tqe_StageCtrl> ctrl;
  int windowCloses = 0;
  std::uint32_t ticket = 384679;
};

inline Bytes Le32(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

inline Bytes Le16(std::uint16_t v) {
  return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

}  // namespace xv::test
