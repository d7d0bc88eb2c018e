// The champion contest end to end, by mouse and keys: the sign-up board that 169/170 opens; its
// "found a team" command asks for a password, typed and confirmed, which goes once ("1f" and the
// password) and is answered with the own team (169/171) and the prizes held for the player
// (169/175); the prize window's first row asks how many, and the typed amount is claimed ("1j").
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "make_sample_data/sample_chance.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace xv
