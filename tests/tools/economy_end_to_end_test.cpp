// The mall and inlay scenes against the sample character: the catalogue opens the mall, whose
// bracket tab and buy button are driven by mouse; the inlay records and a strengthening result
// arrive without an inlay window.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The mall covers the screen: its second tab (the first bracket), the first row's buy button and
// the close button.
constexpr int kMallTabX = 439, kMallTabY = 89, kMallBuyX = 422, kMallBuyY = 209, kMallCloseX = 779, kMallCloseY = 20;
constexpr int kMallRun = 720;

TEST(EconomyEndToEnd, TheCatalogueOpensTheMallAndItsCartChecksThePoints) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mall,inlay"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 650, kMallTabX, kMallTabY);
  Click(s, 670, kMallBuyX, kMallBuyY);
  s << 685 << " text 1\n" << 690 << " key 13\n";
  const fs::path scene = session.Work() / "mall.txt";
  Click(s, 700, kMallCloseX, kMallCloseY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kMallRun, {}, std::to_string(kMallRun - 10) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  // The opened mall asks with the raw "1w" (code 49, body "w").
  const std::size_t catalogue = report.find("mall: the catalogue (93/9/2)");
  ASSERT_NE(catalogue, std::string::npos) << report;
  EXPECT_NE(report.find("message 49/119 (mall catalogue)", catalogue), std::string::npos) << report;
  for (const char* step : {"inlay: the inlay records (169/209)", "inlay: a strengthening result (169/210)"})
    EXPECT_NE(report.find(step), std::string::npos) << step << "\n" << report;
  // No game points: the cart refuses the unit.
  const std::string dump = ReadAll(scene);
  EXPECT_NE(dump.find("note " + HexOf("游戏点数不足"_gbk) + "\n"), std::string::npos) << dump;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
