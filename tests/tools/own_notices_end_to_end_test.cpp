// The own-notices scene against the real client: the job reward, the item received, the post
// letter taken and the pairing values reach the notice line; another player shows the fight
// mark, his travel-device show rises with its label and his burst plays; the firework is lit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "test_server/scene_own_notices.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(OwnNoticesEndToEnd, NoticesSignsAndTheMovementShow) {
  using namespace test_server::own_notices_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kRun = 500;
  const fs::path signs = session.Work() / "signs.txt", notes = session.Work() / "notes.txt";
  const fs::path picture = session.Work() / "show.ppm";
  // The show is well into its rise at scene+120 and the scene's notices are all in by then.
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, "scene+120:" + picture.string(),
                              "scene+120:" + signs.string() + "," + std::to_string(kRun) + ":" + notes.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"own-notices: job reward", "own-notices: item received", "own-notices: post letter taken",
                           "own-notices: pairing", "own-notices: firework", "own-notices: 20011's travel-device show"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  std::size_t line = 0;
  static constexpr std::string_view kNotes[] = {"获得金钱"_gbk, "获得名声"_gbk, "您已成功领取物品"_gbk,
                                                "代送驿站信件失败！"_gbk, "目前的配合度:5 目前默契值:6"_gbk};
  for (std::string_view note : kNotes) {
    line = table.find("note " + HexOf(note), line);
    EXPECT_NE(line, std::string::npos) << platform::GbkToUtf8(note) << "\n" << table;
    if (line == std::string::npos) line = 0;
  }
  const std::string shown = ReadAll(signs);
  const std::string signLine = "man " + std::to_string(kOtherId) + " signs fight 1 show 2 lifted ";
  const std::size_t sign = shown.find(signLine);
  ASSERT_NE(sign, std::string::npos) << shown;
  EXPECT_GT(std::stoi(shown.substr(sign + signLine.size())), 0) << shown;
  EXPECT_EQ(ComparePicture(picture, "own_notices_show.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
