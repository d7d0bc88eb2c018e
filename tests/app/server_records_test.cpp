// Every record the test server's scenes send, cut at every length of its body and given one
// byte more, through the game as the xiaverse program wires it, in the world stage after the
// sample character's entry and after the scene's earlier records: each cut record is handled
// or refused with one logged line, never a fault of its handler; and the scene's later records
// still play on what it left behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/wired_game.h"
#include "client/qe_stage.h"
#include "core/kept_memory.h"
#include "core/byte_string.h"
#include "support/core/log_capture.h"
#include "test_server/play_scenes.h"

namespace xv::test {
namespace {

using Outcome = Tqe_StageCtrl::RecordOutcome;

TEST(ServerRecords, EveryCutOfEverySceneRecordIsHandledOrRefusedAndTheSceneGoesOn) {
  // The game is put back for every record (WiredGameReset shows it as good as a fresh one): the
  // world's large parts reuse the blocks the last one freed.
  KeepFreedLargeBlocks(true);
  const std::uint32_t ownId = WiredSampleCharacter().id;
  std::vector<test_server::ServerScene> scenes = test_server::PlayScenes(ownId);
  for (test_server::ServerScene& answer : test_server::AnswerScenes()) scenes.push_back(std::move(answer));
  WiredGame game(fixture::RecordStage::World);
  bool fresh = true;
  for (const test_server::ServerScene& scene : scenes) {
    for (std::size_t step = 0; step < scene.steps.size(); ++step) {
      // A clean game per record: every cut meets what the earlier cuts and the later records left.
      if (!fresh) game.Reset();
      fresh = false;
      ASSERT_EQ(game.Ctrl().Stage(), kStageWorld);
      for (std::size_t earlier = 0; earlier < step; ++earlier)
        ASSERT_EQ(game.Ctrl().HandleReceivedRecord(scene.steps[earlier].code, scene.steps[earlier].body),
                  Outcome::Handled)
            << scene.steps[earlier].note;
      const test_server::SceneStep& record = scene.steps[step];
      for (std::size_t length = 0; length <= record.body.size() + 1; ++length) {
        const Bytes body = length <= record.body.size() ? record.body.substr(0, length) : record.body + '\x01';
        SCOPED_TRACE(scene.name + ": " + record.note + ", message " + std::to_string(record.code) + " of " +
                     std::to_string(body.size()) + " bytes: " + HexDump(body, 64));
        {
          LogCapture log;
          const Outcome outcome = game.Ctrl().HandleReceivedRecord(record.code, body);
          ASSERT_NE(outcome, Outcome::Faulted);
          if (outcome == Outcome::Refused) { EXPECT_EQ(log.Errors().size(), 1u); }
        }
        for (std::size_t later = step + 1; later < scene.steps.size(); ++later)
          ASSERT_NE(game.Ctrl().HandleReceivedRecord(scene.steps[later].code, scene.steps[later].body),
                    Outcome::Faulted)
              << "after it: " << scene.steps[later].note;
        ASSERT_EQ(game.Ctrl().Stage(), kStageWorld);
      }
    }
  }
  KeepFreedLargeBlocks(false);
}

}  // namespace
}  // namespace xv::test
