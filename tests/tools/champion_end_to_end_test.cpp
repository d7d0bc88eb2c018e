// The champion contest end to end, by mouse and keys: the sign-up board that 169/170 opens; its
// "found a team" command asks for a password, typed and confirmed, which goes once ("1f" and the
// password) and is answered with the own team (169/171) and the prizes held for the player
// (169/175); the prize window's first row asks how many, and the typed amount is claimed ("1j").
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_chance.h"
#include "tools/cake_game_checks.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The board at (280, 40): its first command; the own team shown before the prizes come (1.5 s
// after the founding); the question's OK; the prize window at (280, 120):
// its first row.
constexpr int kChampionFoundX = 280 + 52 + 30, kChampionFoundY = 40 + 404 + 8;
constexpr int kChampionQuestionOkX = 362, kChampionQuestionOkY = 307;
constexpr int kChampionPrizeRowX = 280 + 60, kChampionPrizeRowY = 120 + 80 + 6;
constexpr int kChampionFound = 640, kChampionPassword = 670, kChampionConfirm = 700, kChampionFounded = 740, kChampionClaim = 820, kChampionAmount = 850, kChampionRun = 920;

TEST(ChampionEndToEnd, ATeamIsFoundedWithATypedPasswordAndAPrizeClaimed) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "champion"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kChampionFound, kChampionFoundX, kChampionFoundY);
  s << kChampionPassword << " text ab12\n" << kChampionPassword + 5 << " key 13\n";
  Click(s, kChampionConfirm, kChampionQuestionOkX, kChampionQuestionOkY);
  s << kChampionFounded - 10 << " move 700 20\n";
  Click(s, kChampionClaim, kChampionPrizeRowX, kChampionPrizeRowY);
  s << kChampionAmount << " text 2\n" << kChampionAmount + 5 << " key 13\n";
  const fs::path question = session.Work() / "question.ppm", founded = session.Work() / "founded.ppm";
  ASSERT_EQ(session.RunClient("sample", s.str(), kChampionRun,
                              std::to_string(kChampionConfirm - 5) + ":" + question.string() + "," + std::to_string(kChampionFounded) + ":" +
                                  founded.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string& step :
       {std::string("champion: the sign-up board with three teams (169/170)"),
        std::string("champion: a team founded with a password of 4 bytes (0x31 'f')"),
        std::string("champion: the own team in slot 4 (169/171)"), std::string("champion: two prizes held for the player (169/175)"),
        "champion: 2 of item " + std::to_string(sample::kSampleTreasureBox) + " claimed (0x31 'j')"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("ab12"), std::string::npos) << "the password stays out of the report";
  EXPECT_EQ(ComparePicture(question, "champion_question.ppm"), "");
  EXPECT_EQ(ComparePicture(founded, "champion_founded.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The woodcutter's talks in the champion scene, by mouse and keys, once the sign-up board is closed
// by its close button: the first opens the number lottery's window, where three numbers are typed
// round the Tab ring and sent with OK (0x84); the second opens the game board, scrolled down to its
// row 20, whose click starts find the cake; five clicks on cakes decide it (a miss each, or the
// token found), and three seconds later it gives the world back. The third shows the art records
// (ten rows of eleven, scrolled, the last marked; the unknown art reported), closed by its close
// button; the fourth brings a pair-ring offer, taken with OK, and a summons. The fifth makes the
// character third-turned: the command menu's practice command (3001) opens the practice choice,
// where the art at its kind's cap is refused and one art of each kind is chosen and confirmed
// (0x31 0x5B 5500 4023 3827); the self-practice window that follows is closed.
TEST(ChampionEndToEnd, TheWoodcuttersTalksInTurnLotteryCakeArtRecordsRingsAndPracticeChoice) {
  constexpr int kBoardCloseX = 280 + 452 + 8, kBoardCloseY = 40 + 5 + 8;
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
  // The lottery window at (350, 150): its OK. The game board at (100, 50), its border 8: its down arrow, its
  // twelfth row. The cakes' cells: column c, row r from (135 + 100 c, 85 + 100 r).
  constexpr int kLotteryOkX = 350 + 39 + 24, kLotteryOkY = 150 + 70 + 10;
  constexpr int kBoardDownX = 100 + 8 + 230 + 6, kBoardDownY = 50 + 8 + 318 + 6, kTwelfthRowX = 160, kTwelfthRowY = 50 + 88 + 20 * 11 + 8;
  // The record window at (290, 85), its border 8: its down arrow, its tenth row, its close button.
  // The ring offer's question: its OK.
  constexpr int kRecordDownX = 290 + 8 + 237 + 6, kRecordDownY = 85 + 8 + 278 + 6, kTenthRecordX = 320,
                kTenthRecordY = 85 + 70 + 21 * 9 + 8;
  constexpr int kRecordCloseX = 290 + 8 + 233 + 8, kRecordCloseY = 85 + 8 + 8, kOfferOkX = 362, kOfferOkY = 307;
  // The practice choice at (150, 60), its border 8: row r of kind k from (150 + {20, 208, 396}[k],
  // 60 + 70 + 20 r); its confirm button. The self-practice window's close button after it.
  constexpr int kKindX[] = {150 + 20 + 30, 150 + 208 + 30, 150 + 396 + 30};
  constexpr int kFirstRowY = 60 + 70 + 8, kSecondRowY = kFirstRowY + 20, kConfirmX = 150 + 8 + 500 + 35,
                kConfirmY = 60 + 8 + 345 + 15, kDrillCloseX = 583, kDrillCloseY = 106;
  constexpr int kClose = 600, kLottery = 640, kTyped = 700, kBoard = 760, kCake = 1040, kFirstClick = kCake + 300,
                kRecords = kFirstClick + 320, kRings = kRecords + 140, kThirdTurn = kRings + 80, kChoice = kThirdTurn + 110,
                kRun = kChoice + 190;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "champion"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kClose, kBoardCloseX, kBoardCloseY);
  Click(s, kLottery, kWoodcutterX, kWoodcutterY);
  s << kLottery + 30 << " text 7\n" << kLottery + 33 << " key 9\n" << kLottery + 36 << " text 31\n"
    << kLottery + 39 << " key 9\n" << kLottery + 42 << " text 0\n";
  Click(s, kTyped + 5, kLotteryOkX, kLotteryOkY);
  Click(s, kBoard, kWoodcutterX, kWoodcutterY);
  for (int i = 0; i < 8; ++i) Click(s, kBoard + 30 + 30 * i, kBoardDownX, kBoardDownY, 3);
  Click(s, kCake, kTwelfthRowX, kTwelfthRowY);
  for (int i = 0; i < 5; ++i) Click(s, kFirstClick + 30 * i, 135 + 100 * i + 30, 85 + 100 * (i % 4) + 20);
  Click(s, kRecords, kWoodcutterX, kWoodcutterY);
  Click(s, kRecords + 40, kRecordDownX, kRecordDownY);
  Click(s, kRecords + 70, kTenthRecordX, kTenthRecordY);
  Click(s, kRecords + 100, kRecordCloseX, kRecordCloseY);
  Click(s, kRings, kWoodcutterX, kWoodcutterY);
  Click(s, kRings + 40, kOfferOkX, kOfferOkY);
  Click(s, kThirdTurn, kWoodcutterX, kWoodcutterY);
  PressSystemButton(s, kThirdTurn + 40, kCommandMenuButton);
  Click(s, kThirdTurn + 60, MenuTabX(3), kMenuTabY);
  Click(s, kThirdTurn + 80, MenuCellX(1), MenuCellY(0));
  Click(s, kChoice, kKindX[0], kSecondRowY);
  for (int k = 0; k < 3; ++k) Click(s, kChoice + 30 + 30 * k, kKindX[k], kFirstRowY);
  Click(s, kChoice + 130, kConfirmX, kConfirmY);
  Click(s, kChoice + 160, kDrillCloseX, kDrillCloseY);
  const fs::path typed = session.Work() / "typed.ppm", records = session.Work() / "records.ppm", playing = session.Work() / "playing.txt",
                 decided = session.Work() / "decided.txt", capped = session.Work() / "capped.txt",
                 end = session.Work() / "end.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kTyped) + ":" + typed.string() + "," + std::to_string(kRecords + 80) + ":" + records.string(),
                              std::to_string(kFirstClick - 10) + ":" + playing.string() + "," + std::to_string(kFirstClick + 140) +
                                  ":" + decided.string() + "," + std::to_string(kChoice + 20) + ":" + capped.string() + "," +
                                  std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  // The lottery's three numbers (0x84); the art 2699, not the character's, reported (0x98 181);
  // the summons answered busy at once, as the character is in a party ('6', 20062, 3); the ring
  // 23045 taken ('4', 20061, 1).
  for (const char* step : {"champion: the talk opens the number lottery (125)", "message 132 (lottery numbers) 7 31 0",
                           "champion: the talk opens the game board (125)",
                           "champion: the talk gives eleven arts and their records (128, 184/5)", "message 152/181 (arts not known) 2699",
                           "champion: the talk brings a ring offer and a summons from the party (169/90, 169/92)",
                           "message 155/54 (summons answer) to 20062 answer 3", "message 155/52 (ring answer) to 20061 answer 1 ring 23045",
                           "champion: the talk gives the third transformation and four arts (188/96, 128)",
                           "message 49/91 (third-turn arts) kind 1 5500 kind 2 4023 kind 3 3827"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(ReadAll(playing).find("mini-game 22\n"), std::string::npos) << ReadAll(playing);
  // Found or not, as the generator drew: the game is decided after the five clicks, and its end
  // gives the world back.
  const std::string atDecision = ReadAll(decided), atEnd = ReadAll(end);
  const int found = ExpectTheCakeGameDecided(atDecision);
  ASSERT_NE(found, -1);
  EXPECT_NE(atDecision.find("outcome " + std::to_string(found) + "\n"), std::string::npos) << atDecision;
  EXPECT_EQ(atEnd.find("mini-game"), std::string::npos) << atEnd;
  EXPECT_NE(ReadAll(capped).find("note " + HexOf("该武功等级已达上限.."_gbk) + "\n"), std::string::npos) << ReadAll(capped);
  EXPECT_EQ(ComparePicture(typed, "champion_number_lottery.ppm"), "");
  EXPECT_EQ(ComparePicture(records, "champion_art_records.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
