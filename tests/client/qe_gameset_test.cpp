/*
 * Checks loading and saving of one player's settings and lists against files in a temporary
 * directory. The fixture's hooks store what Tqe_GameSet hands out, so a test can compare both the
 * object's fields and the outgoing calls. Round trips save with one object and load with a second,
 * which keeps values left in memory from passing for values read from disk. Record tests skip the
 * disk and patch single bytes between BuildRecord and ApplyRecord.
 */
#include "client/qe_gameset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/prl_files.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "platform/game_path.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;
using namespace std::string_literals;

// Four digits make the padding visible: width 10 gives 0000001234, width 11 gives 00000001234 and
// width 0 gives plain 1234.
constexpr std::int64_t kId = 1234;

class GameSetTest : public ::testing::Test {
 protected:
  // The settings code is pointed at this fixture's files through a raw pointer, so the fixture has
  // to outlive every load and save made in the test.
  GameSetTest() : files(dir.path()) { SetPrlRootForTests(&files); }
  // The body runs before the members are destroyed, so the pointer is cleared while files still
  // exists.
  ~GameSetTest() override { SetPrlRootForTests(nullptr); }

  // The lambdas capture the fixture, not the set they are given to. Several sets in one test
  // therefore add to the same send lists, and a count such as optionSends.size() covers all of
  // them.
  GameSetHooks Hooks() {
    GameSetHooks h;
    h.sendChannelSwitches = [this](const Bytes& pairs) { channelSends.push_back(pairs); };
    h.sendOptionSwitches = [this](const Bytes& pairs) { optionSends.push_back(pairs); };
    h.hasReconnectPassword = [this] { return hasPassword; };
    h.setAutoReconnect = [this](std::uint8_t on) { autoReconnect = on; };
    h.setChatChannel = [this](std::uint8_t channel, std::string_view caption) {
      channel_ = channel;
      caption_ = caption;
    };
    h.transferMode = [this] { return transferMode; };
    h.crossServerMode = [] { return false; };
    // Both names resolve, but to different ends: the old text list drops "staff" (300) and keeps
    // "online" with 301. Other names give no id.
    h.onlinePlayerId = [this](std::string_view name) -> std::optional<std::int32_t> {
      if (name == "staff") return 300;
      if (name == "online") return 301;
      (void)this;
      return std::nullopt;
    };
    h.restoreControlBar = [this](const ControlBarBytes& bytes) { restoredBar = bytes; };
    return h;
  }

  std::string Prl(std::string_view prefix, int digits, std::string_view ext) {
    return PrlFileName(prefix, kId, digits, ext);
  }
  // Takes a name as the game writes it, with backslashes, and turns them into slashes for the
  // temporary directory. Listings are forgotten afterwards so that one taken by an earlier load
  // cannot hide the new file.
  void WritePrl(const std::string& gamePath, const std::string& bytes) {
    std::string path = gamePath;
    for (char& c : path)
      if (c == '\\') c = '/';
    dir.Write(path, bytes);
    files.ForgetListings();
  }

  // Must stay above files, which is constructed from dir.path(); members are initialised in the
  // order of declaration.
  test::TempDir dir;
  platform::GameFiles files;
  std::vector<Bytes> channelSends, optionSends;
  bool hasPassword = false;
  bool transferMode = false;
  // 9 is neither on nor off, and 255 below is no channel used here, so a matching value proves
  // that the hook was really called.
  std::uint8_t autoReconnect = 9;
  std::uint8_t channel_ = 255;
  Bytes caption_;
  // Stays empty until the control bar is restored, which tells "not called" apart from "called
  // with zeros".
  std::optional<ControlBarBytes> restoredBar;
};

TEST_F(GameSetTest, FileNamesCarryTheIdAsTheGameWritesIt) {
  EXPECT_EQ(Tqe_GameSet::SettingsFileName(kId), "prlfile\\gn30000001234.prl");
  EXPECT_EQ(PrlFileName("xv", kId, 11, ".frd"), "prlfile\\xv00000001234.frd");
  EXPECT_EQ(PrlFileName("music", kId, 0, ".set"), "prlfile\\music1234.set");
  // The minus sign is not counted in the width: ten digits follow it.
  EXPECT_EQ(PaddedId(-5, 10), "-0000000005");
}

TEST_F(GameSetTest, MissingFileGivesTheDefaultsAndSendsTheSwitches) {
  Tqe_GameSet set(Hooks());
  set.LoadSettings(kId);
  EXPECT_EQ(set.Options[1], 1);
  EXPECT_EQ(set.Options[8], 0);
  EXPECT_EQ(set.Options[10], 0);
  EXPECT_EQ(set.Options[22], 0);
  EXPECT_EQ(set.Options[78], 0);
  EXPECT_EQ(set.Options[80], 0);
  EXPECT_EQ(set.QuickBarPages[0], (QuickBarPage{1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010}));
  EXPECT_EQ(set.QuickBarPages[1], (QuickBarPage{3002, 2000, 2007, -1, -1, -1, -1, -1}));
  EXPECT_EQ(set.ChatColours[8], 0xF816);
  EXPECT_EQ(set.ChatColours[9], 0);
  EXPECT_EQ(channel_, 2);
  EXPECT_EQ(caption_, "轻声细语"_gbk);
  ASSERT_EQ(channelSends.size(), 1u);
  // Channels 1..8, then (9, 2), then 10..13.
  EXPECT_EQ(channelSends[0], test::FromHex("01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00"
                                           "09 02 0a 00 0b 01 0c 01 0d 01"));
  ASSERT_EQ(optionSends.size(), 1u);
  // 1 for on, 2 for off; number 14 the other way round.
  EXPECT_EQ(optionSends[0], test::FromHex("07 01 06 01 03 01 04 01 08 01 0a 01 0b 01 0c 02"
                                          "0d 01 0e 02 0f 02 10 01"));
  // No password is remembered here, so the hook receives 0 in place of the initial 9.
  EXPECT_EQ(autoReconnect, 0);
}

TEST_F(GameSetTest, RecordRoundTripKeepsInvertedOptions) {
  Tqe_GameSet saved(Hooks());
  saved.SetDefaults();
  saved.Options[78] = 1;
  saved.Options[84] = 1;
  saved.Options[85] = 1;
  saved.Options[86] = 0;
  saved.Options[87] = 1;  // never kept
  saved.Options[40] = 0;
  saved.QuickBarPageNumber = 3;
  saved.QuickBarPages[2][7] = 4321;
  saved.ChatColours[29] = 0x1234;
  saved.KeepBlockA[3] = 1;
  saved.KeepBlockB[399] = 1;
  saved.OwnMusicOn = 1;
  saved.OwnMusicName = "mine";
  saved.MenuBytes = {1, 0, 1, 2};
  saved.KeptTextList = {"a", "b"};
  ASSERT_TRUE(saved.SaveSettings(kId));
  const std::string record = dir.Read("prlfile/gn30000001234.prl");
  // Both blocks follow the fixed record directly, so a saved file is longer than
  // kSettingsRecordSize.
  ASSERT_EQ(record.size(), kSettingsRecordSize + kKeepBlockASize + kKeepBlockBSize);
  EXPECT_EQ(record[71], 0);  // option 78 inverted
  EXPECT_EQ(record[81], 0);  // option 87 written as 0
  EXPECT_EQ(record.substr(484, 8), std::string("\x01\x02\x03\x04\x05\x06\x07\x00", 8));

  // Switched on between saving and loading, so that the 1 in option 80 below has to come from the
  // hook.
  hasPassword = true;
  Tqe_GameSet loaded(Hooks());
  loaded.LoadSettings(kId);
  // Mixes options changed above (78, 84, 85, 86, 40) with ones left at their defaults, so an
  // offset error in either group shows up.
  for (int k : {78, 84, 85, 86, 40, 16, 23, 60, 91}) EXPECT_EQ(loaded.Options[k], saved.Options[k]) << k;
  EXPECT_EQ(loaded.Options[87], 0);
  EXPECT_EQ(loaded.Options[80], 1);  // from the remembered password, not the file
  EXPECT_EQ(autoReconnect, 1);
  EXPECT_EQ(loaded.QuickBarPageNumber, 3);
  EXPECT_EQ(loaded.QuickBarPages[2][7], 4321);
  EXPECT_EQ(loaded.ChatColours[29], 0x1234);
  EXPECT_EQ(loaded.KeepBlockA[3], 1);
  EXPECT_EQ(loaded.KeepBlockB[399], 1);
  EXPECT_EQ(loaded.OwnMusicOn, 1);
  EXPECT_EQ(loaded.OwnMusicName, "mine");
  EXPECT_EQ(loaded.KeptTextList, (std::vector<Bytes>{"a", "b"}));
  EXPECT_EQ(loaded.KeptTextCount, 2);
  ASSERT_TRUE(restoredBar);
  EXPECT_EQ(*restoredBar, (ControlBarBytes{1, 0, 1, 2}));
}

TEST_F(GameSetTest, ARecordWithoutBlocksLeavesThemAsTheyWere) {
  Tqe_GameSet saved(Hooks());
  saved.SetDefaults();
  WritePrl(Tqe_GameSet::SettingsFileName(kId), saved.BuildRecord().substr(0, kSettingsRecordSize));
  Tqe_GameSet loaded(Hooks());
  // Zeroed by hand because this file carries no blocks: the load must leave these zeros alone, and
  // they then decide which resources are dropped, 143 ids in all.
  loaded.KeepBlockA.fill(0);
  loaded.LoadSettings(kId);
  EXPECT_EQ(loaded.Options[23], 1);
  // Nothing kept: every resource of the switches is dropped.
  EXPECT_EQ(loaded.DroppedResourceIds.size(), 7u + 11 + 32 + 23 + 21 + 21 + 21 + 7);
  EXPECT_EQ(loaded.DroppedResourceIds.front(), 44151);
  EXPECT_EQ(loaded.DroppedResourceIds.back(), 59507);
}

TEST_F(GameSetTest, DamagedSettingsFilesGiveTheDefaults) {
  Tqe_GameSet good(Hooks());
  good.SetDefaults();
  // The opposite of the default 1, so that a damaged file that was applied after all would be
  // noticed.
  good.Options[23] = 0;
  const Bytes record = good.BuildRecord();
  for (std::size_t size : {std::size_t{0}, std::size_t{100}, kSettingsRecordSize - 1,
                           kSettingsRecordSize + 50, kSettingsRecordSize + kKeepBlockASize + 1}) {
    // The sizes lie between the accepted ones: empty, too short, one byte short, and longer than
    // the record without completing the blocks.
    WritePrl(Tqe_GameSet::SettingsFileName(kId), record.substr(0, size));
    Tqe_GameSet loaded(Hooks());
    loaded.LoadSettings(kId);
    EXPECT_EQ(loaded.Options[23], 1) << size;  // the default, not the file's 0
  }
  EXPECT_EQ(optionSends.size(), 5u);  // switches sent in every case
}

TEST_F(GameSetTest, QuickBarPageIsHeldToItsRange) {
  Tqe_GameSet set(Hooks());
  set.SetDefaults();
  Bytes record = set.BuildRecord();
  // Byte 133 holds the page, kept within 1 to 9. Stored 200 must give 9: read as a signed char it
  // would be -56 and end up at 1.
  for (auto [stored, expected] : {std::pair{0, 1}, std::pair{9, 9}, std::pair{200, 9}}) {
    record[133] = static_cast<char>(stored);
    ASSERT_TRUE(set.ApplyRecord(record));
    EXPECT_EQ(set.QuickBarPageNumber, expected) << stored;
  }
}

TEST_F(GameSetTest, ChatChannelFromTheRecord) {
  Tqe_GameSet set(Hooks());
  set.SetDefaults();
  Bytes record = set.BuildRecord();
  // Byte 2 of the record is the chat channel. Channel 7 further down has no caption, so the hook
  // gets empty text.
  record[2] = 5;
  set.ApplyRecord(record);
  EXPECT_EQ(channel_, 5);
  EXPECT_EQ(caption_, "队伍交谈"_gbk);
  record[2] = 7;
  set.ApplyRecord(record);
  EXPECT_EQ(caption_, "");
  transferMode = true;  // on another server only the world channel is offered
  record[2] = 5;
  set.ApplyRecord(record);
  EXPECT_EQ(channel_, 0);
  EXPECT_EQ(caption_, "千里传音"_gbk);
}

TEST_F(GameSetTest, NoteFilesKeepTheNewestFiftyInOrder) {
  Tqe_GameSet saved(Hooks());
  // New entries go to the end. Of "death 0" to "death 59" the first ten are lost, which leaves 10
  // to 59 in their old order.
  for (int i = 0; i < 60; ++i) saved.DeathRecords.push_back("death " + std::to_string(i));
  ASSERT_TRUE(saved.SaveSettings(kId));
  Tqe_GameSet loaded(Hooks());
  loaded.LoadSettings(kId);
  ASSERT_EQ(loaded.DeathRecords.size(), 50u);
  EXPECT_EQ(loaded.DeathRecords.front(), "death 10");
  EXPECT_EQ(loaded.DeathRecords.back(), "death 59");
  EXPECT_TRUE(loaded.KillRecords.empty());
  // An empty list leaves no note file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prlfile" / "Killer0000001234.note"));

  // A count beyond what the file holds is held to its records.
  std::string note = "\xFF\x00"s;
  // One record of 256 bytes: a length byte, three letters and 252 zeros. The literal is split
  // because "a", "b" and "c" are hex digits and would be taken into the \x03 escape.
  note += std::string("\x03" "abc", 4) + std::string(252, '\0');
  WritePrl(Prl("Killer", 10, ".note"), note);
  loaded.LoadSettings(kId);
  EXPECT_EQ(loaded.KillRecords, (std::vector<Bytes>{"abc"}));
}

TEST_F(GameSetTest, IgnoreAndFriendLists) {
  // ".stp": two records (21 bytes each), the count claims three.
  std::string stp = std::string("\x03\x00", 2);
  // A little-endian id and 17 further bytes. The id is read as signed, so four FF bytes become
  // "-1".
  stp += std::string("\x0A\x00\x00\x00", 4) + std::string(17, '\0');
  stp += std::string("\xFF\xFF\xFF\xFF", 4) + std::string(17, '\0');
  WritePrl(Prl("xv", 10, ".stp"), stp);
  // Builds a 45-byte record: mark length at 0, mark from 1, name length at 3, name from 4, id from
  // 20. The name is cut to 16 characters so that it cannot run into the id.
  auto friendRecord = [](std::string mark, std::string name, std::uint8_t id) {
    std::string r(45, '\0');
    r[0] = static_cast<char>(mark.size());
    r.replace(1, mark.size(), mark);
    r[3] = static_cast<char>(name.size());
    r.replace(4, std::min<std::size_t>(name.size(), 16), name.substr(0, 16));
    r[20] = static_cast<char>(id);
    return r;
  };
  // The count of 6 includes the records that will be skipped; "late" is the sixth and is still
  // reached.
  std::string frd = std::string("\x06\x00", 2) + friendRecord("__", "pal", 7) +
                    friendRecord("ab", "staff", 8) + friendRecord("__", "online", 9) +
                    friendRecord("__", "   ", 10);
  std::string tooLong = friendRecord("__", "x", 11);
  tooLong[3] = 17;  // a name longer than 16 characters: skipped, the next record read
  frd += tooLong + friendRecord("__", "late", 12);
  WritePrl(Prl("xv", 11, ".frd"), frd);
  Tqe_GameSet set(Hooks());
  set.LoadSettings(kId);
  EXPECT_EQ(set.IgnoreIds, (std::vector<Bytes>{"10", "-1"}));
  EXPECT_EQ(set.FriendNames, (std::vector<Bytes>{"pal", "online", "late"}));
  EXPECT_EQ(set.FriendMarks, (std::vector<Bytes>{"__", "__", "__"}));
  // "online" keeps the 9 from its record; the 301 from the hook is not used for this format.
  EXPECT_EQ(set.FriendIds, (std::vector<Bytes>{"7", "9", "12"}));
}

TEST_F(GameSetTest, OldTextLists) {
  // The id is the part before the first star, so "34*x*y" gives 34. Blank lines and lines without
  // a star are passed over.
  WritePrl(Prl("xv", 10, ".txt"), "12*name\r\n   \r\nnostar\r\n34*x*y\r\n");
  // The last name has 17 characters, one too many, and is dropped like the blank line. This format
  // has no ids, so they come from the hook, with "0" for a player it does not know.
  WritePrl(Prl("xv", 11, ".txt"), "friend\r\nstaff\r\nonline\r\n  \r\n12345678901234567\r\n");
  Tqe_GameSet set(Hooks());
  set.LoadSettings(kId);
  EXPECT_EQ(set.IgnoreIds, (std::vector<Bytes>{"12", "34"}));
  EXPECT_EQ(set.FriendNames, (std::vector<Bytes>{"friend", "online"}));
  EXPECT_EQ(set.FriendIds, (std::vector<Bytes>{"0", "301"}));
}

TEST_F(GameSetTest, SavingReplacesFilesAndRemovesTheOlderOnes) {
  WritePrl(Prl("gn1", 10, ".prl"), "old");
  WritePrl(Prl("xv", 10, ".btf"), "old");
  WritePrl(Tqe_GameSet::SettingsFileName(kId), "previous");
  Tqe_GameSet set(Hooks());
  set.SetDefaults();
  ASSERT_TRUE(set.SaveSettings(kId));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prlfile" / "gn10000001234.prl"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prlfile" / "xv0000001234.btf"));
  EXPECT_EQ(dir.Read("prlfile/gn30000001234.prl").size(), 1092u);
  EXPECT_EQ(dir.Read("prlfile/Menu1234.set").size(), 4u);
  EXPECT_EQ(dir.Read("prlfile/music1234.set").size(), 22u);
  // No temporary files stay behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path() / "prlfile")) ++entries;
  // Also shows that the empty death and kill lists wrote nothing, and that the two older files are
  // gone.
  EXPECT_EQ(entries, 4);  // settings, kept list, music, Menu
}

TEST_F(GameSetTest, MenuCycleByte) {
  // With 1 as second argument, 0 gives 2 and 1 gives 0, a step back in a cycle of three. The value
  // 7 lies outside the cycle and gives 1.
  EXPECT_EQ(NoteCycleBeforeRestore(0, 1), 2);
  EXPECT_EQ(NoteCycleBeforeRestore(1, 1), 0);
  EXPECT_EQ(NoteCycleBeforeRestore(2, 2), 0);
  EXPECT_EQ(NoteCycleBeforeRestore(7, 1), 1);
}

TEST_F(GameSetTest, ListedItems) {
  // Clears what an earlier test may have put into the shared item tables; the check for 12345
  // depends on that.
  ResetItemTables();
  Tqe_GameSet set(Hooks());
  EXPECT_TRUE(set.IsListedItem(false, 38103));
  EXPECT_FALSE(set.IsListedItem(false, 40943));  // nothing in the belt pack
  EXPECT_FALSE(set.IsListedItem(true, 12345));   // no such item
  GameSetHooks hooks = Hooks();
  // Declared before withPack because the hook holds a reference to it.
  std::vector<std::string> notes;
  hooks.beltPackHoldsSomething = [] { return true; };
  hooks.addNoteLine = [&notes](std::string_view text) { notes.emplace_back(text); };
  Tqe_GameSet withPack(std::move(hooks));
  // The same item as above now counts as listed, since the pack holds something, and the player is
  // told once.
  EXPECT_TRUE(withPack.IsListedItem(false, 40943));
  EXPECT_EQ(notes, std::vector<std::string>{std::string("请先卸下霹雳腰包上的东西"_gbk)});
}

}  // namespace
}  // namespace xv
