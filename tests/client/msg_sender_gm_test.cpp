// The game master's commands: their bytes, what each keeps in the GM state, the jail log of the
// staff ids that keep one (its server name from the server list), and the lottery's numbers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/gm_jail_log.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::FromHex;

class GmRows : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgSenderHooks h;
    h.ownCharacterId = [this] { return ownId; };
    h.recordGmState = [this](const GmRecord& r) { records.push_back(r); };
    h.writeJailLog = [this](std::int32_t id, std::uint8_t days) { jails.push_back({id, days}); };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  std::uint32_t ownId = 100;
  std::vector<GmRecord> records;
  std::vector<std::pair<std::int32_t, int>> jails;
};

TEST_F(GmRows, BytesAndTheFieldsKeptInTheGmState) {
  struct Case {
    const char* name;
    std::function<void(Tqe_MsgSender&)> send;
    const char* hex;
    std::optional<std::int32_t> value;
    std::optional<std::uint8_t> extra;
    std::optional<Bytes> text;
  };
  const Case cases[] = {
      {"command with a name", [](Tqe_MsgSender& s) { s.SendGmCommand(0x01020304, 8, "AB"); }, "73 04030201 08 4142", {}, {}, Bytes("AB")},
      {"command with no name ends after its byte", [](Tqe_MsgSender& s) { s.SendGmCommand(7, 15, ""); }, "73 07000000 0F", {}, {}, Bytes()},
      {"jail", [](Tqe_MsgSender& s) { s.SendGmJail(9, 10, 3); }, "73 09000000 0A 03", 3, {}, {}},
      {"value", [](Tqe_MsgSender& s) { s.SendGmValueCommand(9, 12, 0x1234, 5); }, "73 09000000 0C 3412 05", 0x1234, 5, {}},
      {"text", [](Tqe_MsgSender& s) { s.SendGmTextCommand(0, 13, "XY"); }, "73 00000000 0D 5859", {}, {}, Bytes("XY")},
      {"item", [](Tqe_MsgSender& s) { s.SendGmItemCommand(-1, 5, 30); }, "73 FFFFFFFF 05 1E00 01", 30, {}, {}},
  };
  for (const Case& c : cases) {
    records.clear();
    c.send(*sender);
    EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex(c.hex)}) << c.name;
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0].value, c.value) << c.name;
    EXPECT_EQ(records[0].extra, c.extra) << c.name;
    EXPECT_EQ(records[0].text, c.text) << c.name;
  }
  sender->SendLotteryNumbers(1, 2, 3);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("84 01 02 03")});
}

TEST_F(GmRows, OnlyTheStaffThatKeepsTheJailLogWritesIt) {
  for (const std::uint32_t own : {100u, 329u, 101u, 5000u}) {
    ownId = own;
    jails.clear();
    sender->SendGmJail(42, 10, 7);
    EXPECT_EQ(Sent().size(), 1u) << "queued for every GM: " << own;
    const bool logs = own == 100 || own == 329;
    EXPECT_EQ(jails.size(), logs ? 1u : 0u) << own;
  }
}

TEST(JailLog, ServerNameIsTheTextBeforeTheAddressLessOneSeparator) {
  const struct {
    const char* ini;
    const char* address;
    const char* name;
  } cases[] = {
      {"east*10.0.0.1*x\nwest*127.0.0.1*y\n", "127.0.0.1", "west"},
      {"alpha 127.0.0.1\n", "127.0.0.1", "alpha"},
      {"127.0.0.1*first\n", "127.0.0.1", ""},
      {"east*10.0.0.1\n", "127.0.0.1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(JailServerName(ParseServerIni(c.ini), c.address), c.name) << c.ini;
  std::string many;
  for (std::size_t i = 0; i < kServerListSlots; ++i) many += "n*1.1.1.1\n";
  EXPECT_EQ(JailServerName(ParseServerIni(many + "late*127.0.0.1\n"), "127.0.0.1"), "") << "past the line table";
}

TEST(JailLog, LinesAreAppendedToAnOwnerOnlyFile) {
  test::TempDir folder;
  folder.Write("SERVER.INI", "Home*127.0.0.1*6000\r\n");
  const platform::GameFiles files(folder.path());
  ASSERT_TRUE(AppendJailLog(files, "127.0.0.1", 10001, "2026-12-17 03:00:00", 3));
  ASSERT_TRUE(AppendJailLog(files, "10.9.9.9", 5, "D", 7));
  const std::string text = *files.ReadWholeFile(kJailLogFile, 4096);
  EXPECT_EQ(text, Bytes("Home   ID:10001    被关时间:2026-12-17 03:00:00    天数: 3天\r\n"_gbk) +
                      Bytes("   ID:5    被关时间:D    天数: 7天\r\n"_gbk));
  struct stat st{};
  ASSERT_EQ(::stat((folder.path() / std::string(kJailLogFile)).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace xv
