/*
 * Runs unit start-up, form creation and shutdown against a small game installation written into a
 * temporary folder. Start goes through UnitStartup, a command line and FormCreate; a GameHalt
 * comes back as its exit code, and an empty result means the window was created. Message boxes and
 * creation hooks are recorded instead of shown, so tests compare texts, call order and the files
 * left on disk. Controller, settings, tables and constants are global, so a test that starts more
 * than once calls FormDestroy in between. The StartUpValues tests check the memory limits and the
 * search for expansion archives.
 */
#include "client/qe_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/startup_constants.h"
#include "core/code_convert.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "core/npc_table.h"
#include "platform/null_display.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/qe_sound.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"
#include "support/client/game_install_writer.h"
#include "support/common/temp_dir.h"
#include "support/core/item_file_writer.h"
#include "support/core/recording_message_box.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

class StartUpTest : public ::testing::Test {
 public:
  StartUpTest() : install(test::WriteGameInstall(dir.path() / "game")) {
    SimplifiedSystemFlag = true;
    folders = {install.programFolder(), install.currentFolder()};
  }
  ~StartUpTest() override {
    DestroyStageCtrl();
    DestroyGameSet();
    UnitShutdown();
    ResetResourceRootsForTests();
    ResetItemTables();
    ResetNpcTables();
    ResetGameClockForTests();
    ClearConstants();
    SetChineseType(0);
    FullScreenMode = 0;
  }

  FormHooks RecordingHooks() {
    FormHooks h;
    h.createBattleObject = [this] { calls.push_back("battle object"); };
    h.createEffectManager = [this] { calls.push_back("effect manager"); };
    h.createFirstInitObjects = [this](const CacheBudgets& b) {
      calls.push_back("first init objects " + std::to_string(b.pictures));
    };
    h.createSurfaceObjects = [this](const SurfaceBudgets& b) {
      calls.push_back("surface objects " + std::to_string(b.menuCacheBudget));
    };
    h.freeSurfaceObjects = [this] { calls.push_back("free surface objects"); };
    h.createUiSystem = [this] { calls.push_back("ui system"); };
    h.createRankUnionAndQrManager = [this] { calls.push_back("rank union and qr manager"); };
    h.freeQrManager = [this] { calls.push_back("free qr manager"); };
    // Fixed, because the budgets depend on it: 100,000 KB lies between 80,001 and 150,000 and so
    // is memory class 2, whatever machine runs the test.
    h.physicalMemoryKb = [] { return std::uint64_t{100000}; };
    h.frame.ownCharacterId = [this]() -> std::optional<std::int32_t> { return ownId; };
    return h;
  }

  // Unit start-up, then creation with the launcher's options and `extra` arguments; the halt's
  // exit code, or nothing when the window was created.
  std::optional<int> Start(std::vector<std::string> extra = {}, FormHooks hooks = {}) {
    UnitStartup(folders);
    SimplifiedSystemFlag = true;  // texts reach the box as written, whatever the test's locale
    args = {"xiaverse", "-r", "xvlaunch", "-gwsip", "127.0.0.1", "-gwsport", "7000",
            "-lsname", "LS", "-gwsname", "GW"};
    // Extra arguments go behind the defaults, and a later option replaces an earlier one, so "-r
    // wrong" is enough to spoil the launcher option.
    args.insert(args.end(), extra.begin(), extra.end());
    argv.clear();
    // These pointers lead into args. They are taken after the last insertion, since growing the
    // vector would move the strings, and args is a member so that they outlast FormCreate.
    for (auto& a : args) argv.push_back(a.data());
    form = std::make_unique<TForm1>(&display, folders, std::move(hooks));
    try {
      form->FormCreate(static_cast<int>(argv.size()), argv.data());
    } catch (const GameHalt& halt) {
      return halt.exitCode();
    }
    return std::nullopt;
  }

  std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // dir stands before install because members are built in this order and install is written into
  // dir's path. Destruction runs in reverse, so form goes before the display it points to.
  test::TempDir dir;
  test::GameInstall install;
  GameFolders folders;
  test::RecordingMessageBox box;
  platform::NullDisplay display;
  std::unique_ptr<TForm1> form;
  std::vector<std::string> args;
  std::vector<char*> argv;
  std::vector<std::string> calls;
  std::optional<std::int32_t> ownId;
};

TEST_F(StartUpTest, CreatesEverythingInTheGamesOrder) {
  ASSERT_EQ(Start({}, RecordingHooks()), std::nullopt) << (box.texts.empty() ? "" : box.texts[0]);
  EXPECT_EQ(calls, (std::vector<std::string>{"battle object", "effect manager",
                                             "first init objects 16777216",
                                             "surface objects 4000000", "ui system",
                                             "rank union and qr manager"}));
  EXPECT_TRUE(box.texts.empty());
  ASSERT_NE(StageCtrl(), nullptr);
  EXPECT_EQ(StageCtrl()->Stage(), kStageIntro);
  ASSERT_NE(GameSet(), nullptr);
  EXPECT_EQ(GameSet()->Options[kOptionMemoryClass], 2);
  EXPECT_EQ(GameSet()->Options[kOptionVideoMemoryClass], 2);
  EXPECT_EQ(form->TransferTicket, 384679u);
  EXPECT_EQ(form->VariantSwitch, (std::array<std::uint8_t, 4>{1, 1, 0, 0}));
  // Cleared during creation, so a later InitializeDirectDraw rebuilds the surfaces and makes no
  // second controller.
  EXPECT_FALSE(form->FirstInit);
  EXPECT_TRUE(form->DirectDrawInitialized);
  EXPECT_TRUE(ChineseExists());
  EXPECT_TRUE(CachePicDBExists());
  EXPECT_NE(SoundForm(), nullptr);
  EXPECT_EQ(form->ImeName, "英数"_gbk);
  EXPECT_EQ(display.Title(), "LS GW");
  EXPECT_FALSE(display.FullScreen());
  EXPECT_EQ(form->Launcher().gatewayPort, 7000);
  EXPECT_EQ(ItemIndexOf(7), 1);
  // The real clock runs in this fixture, so the start value 432,000 is just a lower bound.
  EXPECT_GE(GameTickMs(), 432000u);
  // The script setting file is made at unit start-up.
  EXPECT_TRUE(std::filesystem::exists(install.programFolder() / "GameSetting.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(install.currentFolder() / "log"));

  calls.clear();
  // The qr manager, made last, is freed first; the surface objects follow.
  form->FormDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"free qr manager", "free surface objects"}));
  EXPECT_EQ(StageCtrl(), nullptr);
  EXPECT_EQ(GameSet(), nullptr);
  EXPECT_FALSE(ChineseExists());
  EXPECT_FALSE(CachePicDBExists());
  EXPECT_EQ(form->TransferTicket, 0u);
  EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), std::string("\0\0", 2));
  EXPECT_EQ(ReadFile(install.programFolder() / "GameSetting.ini"),
            "[ChineseTranslate]\r\nChineseType=0\r\n");
}

TEST_F(StartUpTest, FullScreenFromOtherDatAndTheReconnectSwitchWrittenBack) {
  // Byte 1 goes back as the automatic-reconnection option when it is 0 or 1, else as byte 0.
  struct Case {
    std::uint8_t reconnect;
    std::uint8_t nextFullScreen;
    std::string written;
  };
  const std::vector<Case> cases = {
      {0, 0, std::string("\x00\x00", 2)},
      {1, 0, std::string("\x00\x01", 2)},
      {1, 1, std::string("\x01\x01", 2)},
      {7, 1, std::string("\x01\x01", 2)},
      {7, 0, std::string("\x00\x00", 2)},
  };
  for (const Case& c : cases) {
    // Written again in each round, because the FormDestroy of the round before replaced it. Byte 0
    // is the full-screen mode, here 1; byte 1 is 7, which must not come back in any of the
    // results.
    std::ofstream(install.programFolder() / "Other.dat", std::ios::binary) << std::string("\x01\x07", 2);
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(display.FullScreen());
    EXPECT_EQ(FullScreenMode, 1);
    ASSERT_NE(GameSet(), nullptr);
    GameSet()->Options[kOptionAutoReconnect] = c.reconnect;
    // For {7, 1}, 7 is neither 0 nor 1, so byte 1 copies byte 0 and 01 01 is written; {1, 0} keeps
    // the 1 beside a zero byte 0.
    FullScreenMode = c.nextFullScreen;  // the screen-mode dialog's choice for the next start
    form->FormDestroy();
    EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), c.written) << int{c.reconnect};
    form.reset();
    UnitShutdown();
    FullScreenMode = 0;
  }
}

// The controller's group value is the game server's number of the command line: on servers
// 201..400 a barred word passes the names' and texts' test.
TEST_F(StartUpTest, TheStageTakesTheServersNumberAsItsGroupValue) {
  // Leading digits count: 401x gives 401, while LS has none and gives 0.
  for (const auto& [server, group] : {std::pair{"LS", 0}, std::pair{"250", 250}, std::pair{"401x", 401}}) {
    ASSERT_EQ(Start({"-lsname", server}), std::nullopt) << server;
    ASSERT_NE(StageCtrl(), nullptr);
    EXPECT_EQ(StageCtrl()->GroupValue, group) << server;
    form->FormDestroy();
  }
}

TEST_F(StartUpTest, AnOlderLayoutsFoldersMoveIntoTheResourceRootBeforeTheTablesAreRead) {
  const std::filesystem::path old = install.programFolder();
  // The program folder is game/zoraz, where the older layout kept dat and pic themselves.
  dir.Write("game/zoraz/dat/Item3.dat", test::ItemFileBytes({test::PlainItem(1, "first"), test::PlainItem(9, "nine")}));
  dir.Write("game/zoraz/pic/old.mrg", "archive");
  dir.Write("game/zoraz/pic/held.mrg", "held");
  // A folder where one file should go: that file stays, and the error log says so.
  std::filesystem::create_directories(install.resourceRoot() / "pic" / "held.mrg");
  std::vector<std::string> errors;
  SetLogObserverForTests([&](LogChannel channel, std::string_view text) {
    if (channel == LogChannel::Error && text.find("held.mrg") != std::string_view::npos) errors.emplace_back(text);
  });
  ASSERT_EQ(Start(), std::nullopt);
  // The observer refers to the local errors, so it is taken out before that goes.
  SetLogObserverForTests(nullptr);
  // Item 9 stands in the moved Item3.dat, so finding it shows that the move came before the item
  // table was read.
  EXPECT_NE(ItemIndexOf(9), 0);
  // dat is gone once its content has moved; pic has to stay, because held.mrg could not be moved
  // and must not be lost. old.mrg moves all the same, so one conflict does not stop the rest.
  EXPECT_FALSE(std::filesystem::exists(old / "dat"));
  EXPECT_EQ(ReadFile(install.resourceRoot() / "pic" / "old.mrg"), "archive");
  EXPECT_EQ(ReadFile(old / "pic" / "held.mrg"), "held");
  EXPECT_FALSE(std::filesystem::exists(old / "pic" / "old.mrg"));
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StartUpTest, UnitStartUpLoadsTheGlyphTablesOfTheConfiguredScript) {
  // UnitStartup alone loads the tables, without a form. The shutdown at the end of the round lets
  // the next one load those of the other script.
  for (const std::int32_t type : {0, 1}) {
    std::ofstream(install.programFolder() / "GameSetting.ini", std::ios::binary)
        << "[ChineseTranslate]\r\nChineseType=" << type << "\r\n";
    UnitStartup(folders);
    EXPECT_EQ(ScriptMode(), type);
    EXPECT_EQ(SmallGlyphTable(static_cast<std::uint16_t>(type)).size(), kSmallGlyphTableBytes) << type;
    EXPECT_EQ(LargeGlyphTable(static_cast<std::uint16_t>(type)).size(), kLargeGlyphTableBytes) << type;
    UnitShutdown();
  }
}

TEST_F(StartUpTest, MissingEffectTableEndsWithExitCodeOne) {
  std::filesystem::remove(install.resourceRoot() / "dat" / "Effect.dat");
  std::ofstream(install.programFolder() / "Other.dat", std::ios::binary) << std::string("\x01\x07", 2);
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(box.texts, std::vector<std::string>{"do not find <dat\\Effect.dat>"});
  EXPECT_TRUE(form->Halting);
  EXPECT_EQ(StageCtrl(), nullptr);
  // After a halt shutdown writes "Other.dat" and nothing else; without settings byte 1 is byte 0.
  form->FormDestroy();
  EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), std::string("\x01\x01", 2));
  // Written by the script mode at creation; shutdown adds nothing.
  EXPECT_EQ(ReadFile(install.programFolder() / "GameSetting.ini"),
            "[ChineseTranslate]\r\nChineseType=0\r\n");
  EXPECT_FALSE(std::filesystem::exists(install.resourceRoot() / "prlfile"));
}

TEST_F(StartUpTest, FatalChecksShowTheGamesTexts) {
  // The arrange step spoils the start through the arguments, constants, hooks or installation
  // before Start runs. The expected text must be the only box shown, so the first failed check has
  // to end the creation.
  struct Case {
    const char* name;
    std::function<void(StartUpTest&, std::vector<std::string>&, FormHooks&)> arrange;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"launcher options missing",
       [](StartUpTest&, std::vector<std::string>& extra, FormHooks&) { extra = {"-r", "wrong"}; },
       std::string(LauncherMessage())},
      {"port not a number",
       [](StartUpTest&, std::vector<std::string>& extra, FormHooks&) { extra = {"-gwsport", "7x"}; },
       std::string(LauncherMessage())},
      {"no version text",
       [](StartUpTest&, std::vector<std::string>&, FormHooks&) { SetConstant("file_version", ""); },
       std::string("请仔细查验执行文件的版本信息！"_gbk)},
      {"no MMX",
       [](StartUpTest&, std::vector<std::string>&, FormHooks& h) { h.hasMmx = [] { return false; }; },
       "Playing the game needs MMX CPU !"},
      {"expansion archive too small",
       [](StartUpTest& t, std::vector<std::string>&, FormHooks&) {
         // The archive is still there, but 29,999,999 bytes is already too small, so its mere
         // presence does not satisfy the check.
         std::filesystem::resize_file(t.install.resourceRoot() / "role" / "npc32.mrg", 29999999);
       },
       std::string("版本错误，请安装「沧浪遗卷」资料片再进行游戏！"_gbk)},
      {"expansion in traditional mode",
       [](StartUpTest& t, std::vector<std::string>&, FormHooks&) {
         // Two changes at once: npc31.mrg goes and script 1 is configured. The text then names
         // another expansion than the case above.
         std::filesystem::remove(t.install.resourceRoot() / "role" / "npc31.mrg");
         std::ofstream(t.install.programFolder() / "GameSetting.ini")
             << "[ChineseTranslate]\nChineseType=1\n";
       },
       std::string("版本错误，请安装「霜原旧梦」资料片再进行游戏！"_gbk)},
  };
  for (const Case& c : cases) {
    StartUpTest& self = *this;
    std::vector<std::string> extra;
    FormHooks hooks;
    c.arrange(self, extra, hooks);
    box.texts.clear();
    EXPECT_EQ(Start(extra, std::move(hooks)), kHaltExitCode) << c.name;
    EXPECT_EQ(box.texts, std::vector<std::string>{c.text}) << c.name;
    EXPECT_TRUE(form->Halting) << c.name;
    form->FormDestroy();
    form.reset();
    UnitShutdown();
    ClearConstants();
    SetChineseType(0);
    // Put the installation back for the next case.
    std::filesystem::remove_all(dir.path() / "game");
    // The case may have removed or cut files, so the installation is written anew. folders is not
    // rebuilt; it stays right because the path is the same.
    install = test::WriteGameInstall(dir.path() / "game");
  }
}

// FormDestroy writes Other.dat once creation has read it, and this halt comes earlier.
// FullScreenMode is still 0 here, so writing anyway would turn the saved 01 01 into 00 00.
TEST_F(StartUpTest, AHaltBeforeOtherDatWasReadLeavesIt) {
  std::ofstream(install.programFolder() / "Other.dat", std::ios::binary) << std::string("\x01\x01", 2);
  EXPECT_EQ(Start({"-r", "wrong"}), kHaltExitCode);
  form->FormDestroy();
  EXPECT_EQ(ReadFile(install.programFolder() / "Other.dat"), std::string("\x01\x01", 2));
}

TEST_F(StartUpTest, AgreementAskedOnlyWithTheOptionAndAFile) {
  int shown = 0;
  bool accept = true;
  // Built anew for each start because Start moves the hooks away. The lambda sees accept and shown
  // by reference, so a later accept = false still reaches it.
  auto hooks = [&] {
    FormHooks h;
    h.showContract = [&](const std::filesystem::path& file) {
      ++shown;
      EXPECT_EQ(file.filename(), "agrees.dat");
      return accept;
    };
    return h;
  };
  ASSERT_EQ(Start({"-showcontract"}, hooks()), std::nullopt);  // no agreement file
  EXPECT_EQ(shown, 0);
  form->FormDestroy();
  UnitShutdown();

  std::ofstream(install.currentFolder() / "agrees.dat") << "text";
  ASSERT_EQ(Start({}, hooks()), std::nullopt);  // not asked for
  EXPECT_EQ(shown, 0);
  form->FormDestroy();
  UnitShutdown();

  ASSERT_EQ(Start({"-showcontract"}, hooks()), std::nullopt);
  EXPECT_EQ(shown, 1);
  form->FormDestroy();
  UnitShutdown();

  accept = false;
  EXPECT_EQ(Start({"-showcontract"}, hooks()), kHaltExitCode);
  EXPECT_TRUE(form->Halting);
}

// The file name ends in the own character's id, filled up with zeros. The hook reads ownId when it
// is called, so the id has to be set before the shutdown that writes the file.
TEST_F(StartUpTest, ShutdownSavesTheCharactersSettingsUnderTheResourceRoot) {
  ownId = 42;
  ASSERT_EQ(Start({}, RecordingHooks()), std::nullopt);
  form->FormDestroy();
  EXPECT_EQ(ReadFile(install.resourceRoot() / "prlfile" / "gn30000000042.prl").size(), 1092u);
}

// A second InitializeDirectDraw frees the surface objects before it makes new ones. The first-init
// objects do not appear again, and the controller keeps its address, so pointers to it stay valid.
TEST_F(StartUpTest, SurfacesAreRebuiltWithoutASecondController) {
  ASSERT_EQ(Start({}, RecordingHooks()), std::nullopt);
  Tqe_StageCtrl* first = StageCtrl();
  calls.clear();
  form->InitializeDirectDraw();
  EXPECT_EQ(StageCtrl(), first);
  EXPECT_EQ(calls, (std::vector<std::string>{"free surface objects", "surface objects 4000000"}));
}

// The twelve pictures must be in ftp and Update.b97 must be a regular file; then it takes the
// place of Update.exe and its old name is gone.
TEST_F(StartUpTest, UpdaterHandOverIsOneRenameOfRegularFiles) {
  const std::filesystem::path p = install.programFolder();
  std::filesystem::create_directories(p / "ftp");
  for (const char* name : {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU", "LGD", "LGU", "SGD",
                           "SGU", "SUD", "SUU"}) {
    std::ofstream(p / "ftp" / (std::string(name) + ".bmp")) << "bmp";
  }
  std::ofstream(p / "Update.exe") << "old";
  std::ofstream(p / "Update.b97") << "new";
  ASSERT_EQ(Start(), std::nullopt);
  EXPECT_EQ(ReadFile(p / "Update.exe"), "new");
  EXPECT_FALSE(std::filesystem::exists(p / "Update.b97"));
  form->FormDestroy();
  UnitShutdown();

  // A link is never moved, and one missing picture stops the hand-over.
  std::filesystem::create_symlink(p / "elsewhere", p / "Update.b97");
  // The link points to nothing. is_symlink looks at the link itself, whereas exists would follow
  // it and report false even with the link still there.
  ASSERT_EQ(Start(), std::nullopt);
  EXPECT_EQ(ReadFile(p / "Update.exe"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(p / "Update.b97"));
  form->FormDestroy();
  UnitShutdown();
  std::filesystem::remove(p / "Update.b97");
  std::ofstream(p / "Update.b97") << "newer";
  std::filesystem::remove(p / "ftp" / "SUU.bmp");
  ASSERT_EQ(Start(), std::nullopt);
  // Still new and not newer: eleven of the twelve pictures are not enough.
  EXPECT_EQ(ReadFile(p / "Update.exe"), "new");
}

// The limits belong to the lower class: 150,000 KB is class 2 and 150,001 is class 3, and likewise
// 6,300 and 6,301 for video memory.
TEST(StartUpValues, MemoryClassesAndBudgets) {
  EXPECT_EQ(MemoryClassOf(150000), 2);
  EXPECT_EQ(MemoryClassOf(150001), 3);
  EXPECT_EQ(MemoryClassOf(80001), 2);
  EXPECT_EQ(MemoryClassOf(50000), 0);
  EXPECT_EQ(VideoMemoryClassOf(6300), 1);
  EXPECT_EQ(VideoMemoryClassOf(6301), 2);
  EXPECT_EQ(VideoMemoryClassOf(2400), 0);
  EXPECT_EQ(CacheBudgetsFor(1).figureSets, (std::array<std::uint32_t, 3>{5242880, 5242880, 4194304}));
  EXPECT_EQ(CacheBudgetsFor(3).pictures, 31457280u);
  const SurfaceBudgets low = SurfaceBudgetsFor(0, 0);
  EXPECT_EQ(low.menuCacheBudget, 1000000u);
  EXPECT_EQ(low.menuCacheSizeLimit, 430080u);
  EXPECT_TRUE(low.menuCacheFlag);
  EXPECT_EQ(SurfaceBudgetsFor(1, 3).menuCacheBudget, 4000000u);
  // Read from the machine that runs the test, so nothing more than a positive value can be
  // expected.
  EXPECT_GT(PhysicalMemoryKb(), 0u);
  // 3,000 KB lies between 2,400, still class 0, and 6,300, still class 1.
  SetConstant("video.memory_kb", "3000");
  EXPECT_EQ(VideoMemoryClassOf(ConfiguredVideoMemoryKb()), 1);
  ClearConstants();
}

TEST(StartUpValues, ExpansionArchivesBesideTheProgramFolder) {
  test::TempDir dir;
  const test::GameInstall install = test::WriteGameInstall(dir.path());
  EXPECT_TRUE(HasExpansionFiles(install.programFolder()));
  // parent_path of a path with a trailing separator removes just the separator, so finding the
  // folder beside it takes one step more than for the plain path.
  EXPECT_TRUE(HasExpansionFiles(install.programFolder() / ""));  // with a trailing separator
  // The archives lie in this very folder, but the search starts beside the program folder it is
  // given.
  EXPECT_FALSE(HasExpansionFiles(install.resourceRoot() / "role"));
}

}  // namespace
}  // namespace xv
