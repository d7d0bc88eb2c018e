// The wired game's reset, which the record fuzzing and the scene-record test lean on: a game put
// back by it meets every record of the test server's scenes and logins as a game made afresh
// does (the same outcome, the same logged lines and the same messages queued for the server,
// record by record), whatever it played before the reset.
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/wired_game.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/byte_string.h"
#include "core/kept_memory.h"
#include "support/core/log_capture.h"
#include "test_server/play_mode.h"
#include "test_server/play_scenes.h"

namespace xv::test {
namespace {

// What one record made the game do, as lines: its outcome, what it logged and what it queued.
std::vector<std::string> Play(WiredGame& game, const test_server::ServerScene& scene) {
  std::vector<std::string> trace;
  // Each game has an installation folder of its own, which logged paths name.
  const std::string folder = game.Folder().path().string();
  const auto line = [&folder](std::string text) {
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
      text.replace(at, folder.size(), "<installation>");
    return text;
  };
  Tqe_Commute& commute = game.Ctrl().Commute();
  commute.ClearSendQueues();
  for (const test_server::SceneStep& step : scene.steps) {
    LogCapture log;
    const auto outcome = game.Ctrl().HandleReceivedRecord(step.code, step.body);
    trace.push_back(step.note + ": outcome " + std::to_string(static_cast<int>(outcome)));
    for (const std::string& error : log.Errors()) trace.push_back("error " + line(error));
    for (const std::string& info : log.Infos()) trace.push_back("info " + line(info));
    for (const std::deque<Bytes>* queue : {&commute.PriorityQueue(), &commute.NormalQueue()})
      for (const Bytes& message : *queue) trace.push_back("sent " + HexDump(message, 256));
    commute.ClearSendQueues();
  }
  return trace;
}

struct StageScenes {
  fixture::RecordStage stage;
  std::vector<test_server::ServerScene> scenes;
};

TEST(WiredGameReset, EverySceneMeetsAResetGameAsItMeetsAFreshOne) {
  KeepFreedLargeBlocks(true);
  std::vector<test_server::ServerScene> world = test_server::PlayScenes(WiredSampleCharacter().id);
  for (test_server::ServerScene& answer : test_server::AnswerScenes()) world.push_back(std::move(answer));
  const StageScenes cases[] = {{fixture::RecordStage::World, std::move(world)},
                               {fixture::RecordStage::Login, test_server::LoginExchanges()}};
  for (const StageScenes& stage : cases) {
    // Only one wired game lives at a time: the fresh games' traces first.
    std::vector<std::vector<std::string>> fresh;
    for (const test_server::ServerScene& scene : stage.scenes) {
      WiredGame game(stage.stage);
      fresh.push_back(Play(game, scene));
    }
    // One game for all: each scene after the last one's reset, then once more after its own.
    WiredGame game(stage.stage);
    for (std::size_t i = 0; i < stage.scenes.size(); ++i) {
      const test_server::ServerScene& scene = stage.scenes[i];
      if (i > 0) game.Reset();
      EXPECT_EQ(Play(game, scene), fresh[i]) << scene.name << " after a reset";
    }
    game.Reset();
    EXPECT_EQ(Play(game, stage.scenes.back()), fresh.back()) << stage.scenes.back().name << " after its own reset";
  }
  KeepFreedLargeBlocks(false);
}

}  // namespace
}  // namespace xv::test
