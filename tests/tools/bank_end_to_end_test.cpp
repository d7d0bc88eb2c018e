// The bank at the woodcutter, end to end and driven by mouse and keys: a money deposit, a
// withdrawal after the bank's balance arrives, and one tea stored from the deposit window with
// its fee confirmed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The woodcutter's name line; the deposit window at (150, 30): the first cell of its first tab
// (the tea's list); the shared yes/no window's OK button.
constexpr int kBankClerkX = 660, kBankClerkY = 236;
constexpr int kBankCellX = 247, kBankCellY = 210, kBankYesX = 345, kBankYesY = 298;
constexpr int kBankRun = 860;

void TypeBankAmount(std::ostream& s, int frame, int amount) { s << frame << " text " << amount << "\n" << frame + 5 << " key 13\n"; }

TEST(BankEndToEnd, MoneyGoesInAndOutAndATeaIsStored) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "bank"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kBankClerkX, kBankClerkY);
  TypeBankAmount(s, 640, 300);
  Click(s, 690, kBankClerkX, kBankClerkY);
  TypeBankAmount(s, 740, 100);
  Click(s, 780, kBankClerkX, kBankClerkY);
  Click(s, 820, kBankCellX, kBankCellY);
  Click(s, 845, kBankYesX, kBankYesY);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kBankRun, {}, std::to_string(kBankRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"bank: deposit 300 (0x21)", "bank: the money result (38)", "bank: opened (0x23)",
                           "bank: the balance 300 (40)", "bank: withdrawal 100 (0x21)", "bank: the fee of 10006 asked (0x71)",
                           "bank: 1 of 10006 stored (0x22)", "bank: stored (39)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("您已经成功存入300元"_gbk) + "\n"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("您已经成功提出100元"_gbk) + "\n"), std::string::npos) << atEnd;
  // 1000 - 300 + 100 - the fee of 10; the tea is in the bank.
  EXPECT_NE(atEnd.find("role money 790 "), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("id 10006 "), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
