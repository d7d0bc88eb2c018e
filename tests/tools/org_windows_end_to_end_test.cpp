// The organisation windows against the real client, by mouse and keys, in the "orgs" scene where
// the own character heads organisation 1 and member 20041 holds its second rank: the command
// menu's rank view (5021, answered with 88) and its change-rank button, the member's name typed and
// "第三位阶" picked from the rank pop-up (0x48); the rules (5002, answered with 89), an empty rule
// edited and the window closed (0x46); the invitation that the saved rules bring (84) accepted
// (0x4F); the war news (5022, answered with 173/10). The woodcutter's top-ten chooser (service 14)
// asks for a board (0x56), which opens with its names and values (57).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_orgs.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The rank and rules windows stand at (65, 37) with their controls 8 pixels in: the rank
// window's change-rank button, the rules window's third edit-rule button and its close button.
constexpr int kChangeRankX = 500, kChangeRankY = 485;
constexpr int kEditRule3X = 157, kEditRule3Y = 272;
constexpr int kRulesCloseX = 720, kRulesCloseY = 80;
// The member input window at (220, 180): its drop button and OK in mode 2; the pop-up's second
// row ("第三位阶") at (440, 280) + (12, 26).
constexpr int kDropX = 548, kDropY = 270, kThirdRankX = 480, kThirdRankY = 310, kRankOkX = 380, kRankOkY = 307;
// The rule editor at (214, 209): OK. The invitation at (109, 49): accept.
constexpr int kRuleOkX = 358, kRuleOkY = 388, kAcceptX = 367, kAcceptY = 446;

void OpenCommand(std::ostringstream& s, int frame, int column, int row) {
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, MenuTabX(5), kMenuTabY);
  Click(s, frame + 40, MenuCellX(column), MenuCellY(row));
}

TEST(OrgWindowsEndToEnd, RankChangedRuleEditedAndInvitationAccepted) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenCommand(s, 820, 5, 2);  // 5021, the rank view
  Click(s, 900, kChangeRankX, kChangeRankY);
  s << "920 text 帮众甲\n";
  Click(s, 930, kDropX, kDropY);
  Click(s, 950, kThirdRankX, kThirdRankY);
  Click(s, 970, kRankOkX, kRankOkY);
  // The rules request waits five seconds after the rank request.
  OpenCommand(s, 1130, 2, 0);  // 5002, the rules
  Click(s, 1250, kEditRule3X, kEditRule3Y);
  s << "1270 text 按时上线\n";
  Click(s, 1280, kRuleOkX, kRuleOkY);
  Click(s, 1310, kRulesCloseX, kRulesCloseY);
  Click(s, 1370, kAcceptX, kAcceptY);
  OpenCommand(s, 1400, 6, 2);  // 5022, the war news
  const fs::path ranks = session.Work() / "ranks.ppm", picked = session.Work() / "picked.txt",
                 editing = session.Work() / "editing.txt", invited = session.Work() / "invited.txt";
  const fs::path news = session.Work() / "news.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), 1500, "890:" + ranks.string(),
                              "960:" + picked.string() + ",1275:" + editing.string() + ",1360:" + invited.string() +
                                  ",1490:" + news.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("orgs: organisation 1 founded");
  ASSERT_NE(at, std::string::npos) << report;
  // 0x51 2, the rank window; 0x24 (5, 1) as it closes by its change-rank button; 0x48 with the
  // member's id and rank 3; 0x51 3, the rules; 0x46 with rule 3's new words; 0x4F accepting the
  // invitation of member 20041.
  for (const char* step : {"message 81 02", "orgs: rank window", "value 1", "message 72 494E000003",
                           "message 81 03", "orgs: rules window", "message 70 01", "rules saved",
                           "orgs: invitation", "message 79 01494E0000", "message 140", "orgs: war news"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  std::string words = "0308" + HexOf("按时上线"_gbk);
  for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_NE(report.find(words), std::string::npos) << report;
  EXPECT_NE(ReadAll(picked).find("modal window\n"), std::string::npos);
  EXPECT_NE(ReadAll(editing).find("modal window\n"), std::string::npos);
  EXPECT_NE(ReadAll(invited).find("modal window\n"), std::string::npos);
  // The news: the declaring organisation tagged, the blank row its long status wraps into, the
  // two allies.
  EXPECT_NE(ReadAll(news).find("organisation war news " + HexOf("白虎堂(宣战)"_gbk) + "  " + HexOf("玄武门"_gbk) + " " +
                               HexOf("朱雀楼"_gbk) + "\n"),
            std::string::npos)
      << ReadAll(news);
  EXPECT_EQ(ComparePicture(ranks, "org_rank_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The woodcutter's name line. The chooser at (290, 85): the third entry, 十大首富, drawn at
// (319, 184); the board at (220, 85): its first label at (297, 217) and its close button.
constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
constexpr int kRichestX = 355, kRichestY = 192, kFirstNameX = 330, kFirstNameY = 226, kBoardCloseX = 674,
              kBoardCloseY = 122;

TEST(OrgWindowsEndToEnd, TheWoodcuttersChooserOpensTheRichestBoard) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 820, kWoodcutterX, kWoodcutterY);
  Click(s, 880, kRichestX, kRichestY);
  s << "920 move " << kFirstNameX << ' ' << kFirstNameY << '\n';
  Click(s, 980, kBoardCloseX, kBoardCloseY);
  const fs::path board = session.Work() / "board.ppm", chooser = session.Work() / "chooser.txt",
                 shown = session.Work() / "shown.txt", closed = session.Work() / "closed.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), 1020, "960:" + board.string(),
                              "870:" + chooser.string() + ",960:" + shown.string() + ",1010:" + closed.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("orgs: the talk is granted the top-ten chooser");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 86 asks for board 3", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("orgs: top-ten board", at), std::string::npos) << report;
  EXPECT_NE(ReadAll(chooser).find("top-ten chooser family 1\n"), std::string::npos) << ReadAll(chooser);
  EXPECT_NE(ReadAll(shown).find("top-ten board 3 " + HexOf("金万两"_gbk) + "=5000000000 " + HexOf("钱多多"_gbk) +
                                "=1234567 "),
            std::string::npos)
      << ReadAll(shown);
  EXPECT_EQ(ReadAll(shown).find("top-ten chooser"), std::string::npos);
  EXPECT_EQ(ReadAll(closed).find("top-ten board"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ComparePicture(board, "top_ten_board.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
