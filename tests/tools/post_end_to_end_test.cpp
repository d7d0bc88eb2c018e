// Escort and post jobs, the refreshable storage and mail writing, end to end and by mouse and
// keys: the woodcutter serves as the escort agency's boss and the post office's clerk in the
// "post" scene. An escort job is chosen from the job list and handed in, a post job likewise, a
// tea is consigned; the storage is refreshed from the command menu and a reward claimed; with the
// mail bird landed and the waiting mail fetched, a typed letter is sent and the archive window
// lists it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

namespace post_run {

constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
// The talk window's choice k (15-pixel lines, 2 pixels apart, from y 330).
constexpr int kChoiceX = 320;
constexpr int ChoiceY(int k) { return 337 + 17 * k; }
// The job lists at (250, 100): line k of the list box at (38, 44), 15 pixels a line.
constexpr int kJobRowX = 250 + 38 + 30;
constexpr int JobRowY(int k) { return 100 + 44 + 10 + 15 * k + 6; }
// The consignment window's first cell of the first tab (the tea's list), as the bank's.
constexpr int kPostTeaCellX = 247, kPostTeaCellY = 210;
// The command menu's sixth tab and its cell 22 (the storage, 8035); the storage window at
// (230, 80): its first row and its OK button.
constexpr int kTab6X = 150 + 50 * 6 + 53, kTabY = 193, kStorageCellX = 150 + 40 * 6 + 103, kStorageCellY = 30 + 40 * 2 + 195;
constexpr int kRewardRowX = 230 + 38 + 30, kRewardRowY = 80 + 44 + 10 + 6;
constexpr int kStorageOkX = 230 + 210 + 20, kStorageOkY = 80 + 329 + 10;
// The landed mail bird above the second message log; the editor at (400, 60): its send and
// archive buttons.
constexpr int kMailBirdX = 700, kMailBirdY = 428;
constexpr int kSendX = 400 + 45 + 20, kSendY = 60 + 267 + 10, kArchiveX = 400 + 181 + 20, kArchiveY = 60 + 267 + 10;

void Type(std::ostream& s, int frame, std::string_view text) { s << frame << " text " << text << "\n" << frame + 5 << " key 13\n"; }

TEST(PostEndToEnd, JobsConsignmentStorageAndALetterWithItsArchive) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "post"}), "");
  constexpr int kEscortTalk = 600, kEscortKind = 630, kJobList = 660, kEscortJob = 670, kEscortFinish = 700;
  constexpr int kPostTalk = 740, kPostJob = 780, kPostFinish = 810;
  constexpr int kConsignTalk = 850, kTeaCell = 880, kFeeYes = 910, kReceiver = 940;
  constexpr int kMenu = 980, kReward = 1060, kStorageOk = 1120;
  constexpr int kFetch = 1150, kBird = 1170, kRecipient = 1190, kTitle = 1205, kBody = 1220, kSend = 1240;
  constexpr int kBirdAgain = 1270, kArchive = 1290, kArchiveShot = 1310, kRun = 1320;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kEscortTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kEscortKind, kChoiceX, ChoiceY(0));
  Click(s, kEscortJob, kJobRowX, JobRowY(1));
  Click(s, kEscortFinish, kWoodcutterX, kWoodcutterY);
  Click(s, kPostTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kPostJob, kJobRowX, JobRowY(0));
  Click(s, kPostFinish, kWoodcutterX, kWoodcutterY);
  Click(s, kConsignTalk, kWoodcutterX, kWoodcutterY);
  Click(s, kTeaCell, kPostTeaCellX, kPostTeaCellY);
  Click(s, kFeeYes, kChoiceX, ChoiceY(0));
  Type(s, kReceiver, "bob");
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kTab6X, kTabY);
  Click(s, kMenu + 40, kStorageCellX, kStorageCellY);
  Click(s, kReward, kRewardRowX, kRewardRowY);
  Click(s, kStorageOk, kStorageOkX, kStorageOkY);
  Click(s, kFetch, kMailBirdX, kMailBirdY);
  Click(s, kBird, kMailBirdX, kMailBirdY);
  Type(s, kRecipient, "bob");
  Type(s, kTitle, "hi");
  s << kBody << " text hello there\n";
  Click(s, kSend, kSendX, kSendY);
  Click(s, kBirdAgain, kMailBirdX, kMailBirdY);
  Click(s, kArchive, kArchiveX, kArchiveY);
  const auto jobs = session.Work() / "jobs.ppm", archive = session.Work() / "archive.ppm";
  const auto notes = session.Work() / "notes.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kJobList) + ":" + jobs.string() + "," + std::to_string(kArchiveShot) + ":" +
                                  archive.string(),
                              std::to_string(kRun) + ":" + notes.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step :
       {"post: escort jobs of kind 2 asked (0x40)", "post: the escort jobs (77/2)", "post: a job of 1500 taken (0x43 2)",
        "post: the job item 47001 given (76)", "post: the job item 47001 handed in (0x41)", "post: the job paid (72)",
        "post: the post office's jobs asked (0x3B)", "post: a job of 300 taken (0x43 1)",
        "post: the job item 47073 handed in (0x3C)", "post: 1 of 10006 consigned (0x3D)", "post: consigned (26/14)",
        "post: the storage refreshed for 50 places (0xC1 1 3)", "post: the rewards (93/1/1)",
        "post: the reward 501 claimed (0xC1 1 2)", "post: the claim (93/1/3)", "post: the mailbox fetched (0x38)",
        "post: a letter to bob sent (0x37 0xFF)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  for (std::string_view note : {std::string_view("托镖成功"_gbk), std::string_view("恭喜您领取了"_gbk)})
    EXPECT_NE(table.find("note " + HexOf(note)), std::string::npos) << platform::GbkToUtf8(note) << "\n" << table;
  // The tea went with the consignment.
  EXPECT_EQ(table.find("id 10006 "), std::string::npos) << table;
  EXPECT_EQ(ComparePicture(jobs, "post_escort_job_list.ppm"), "");
  EXPECT_EQ(ComparePicture(archive, "post_mail_archive.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace post_run
}  // namespace
}  // namespace xv
