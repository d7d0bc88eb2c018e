// The real client on the null platform against the local server in play mode, with the sample
// data: the intro passed with a key, the login screen compared with its golden picture, the
// sample account logged in with the OK button, a new account setting its passwords and creating
// its character, the world stage entered on the sample tile map and its map acknowledged as
// loaded, the world stage compared with its golden picture, the server's players coming, walking
// and leaving, a clean exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/gbk_text.h"
#include "make_sample_data/sample_events.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// Frames of 20 ms on the null platform's virtual clock.
constexpr int kLoginPictureFrame = 190;
constexpr int kFrames = 600;
// The world is pictured a fixed number of frames after its map was entered ("scene+N" saves),
// so the picture (the water's phase is the frames drawn since) stays as it is when the login's
// steps change.
const std::string kWorldPictureFrame = "scene+176";

// The login and then the fight with the battle scenes' NPC by input (48 sent at frame 705).
std::string FightSteps() {
  std::ostringstream s;
  s << LoginSteps();
  FightTheBanditByInput(s, 700);
  return s.str();
}

// The scene report's line of the play mode's greeting in the chat log.
std::string WelcomeChatLine() { return "chat " + HexOf("系统讯息: 欢迎来到本地测试服务器"_gbk) + "\n"; }

// The scene report's lines of the town's NPCs west of the start point, in their slots' order.
std::string TownNpcLines() {
  std::string lines;
  for (const auto& [slot, x, y, name] :
       {std::tuple{5, 720, 816, "店小二"_gbk}, std::tuple{6, 624, 816, "钱庄掌柜"_gbk}, std::tuple{7, 528, 816, "驿站掌柜"_gbk},
        std::tuple{8, 720, 1008, "赌坊伙计"_gbk}, std::tuple{9, 432, 816, "宝库掌柜"_gbk}, std::tuple{10, 336, 816, "转生老人"_gbk},
        std::tuple{11, 624, 1008, "铸剑师"_gbk}, std::tuple{12, 528, 1008, "车行老板"_gbk},
        std::tuple{13, 432, 1008, "彩票商"_gbk}, std::tuple{14, 336, 1008, "杂耍艺人"_gbk},
        std::tuple{15, 432, 1104, "棋社老板"_gbk}, std::tuple{16, 240, 1200, "战场传令"_gbk},
        std::tuple{17, 336, 1200, "擂台使者"_gbk}, std::tuple{18, 432, 1200, "活动司仪"_gbk},
        std::tuple{19, 528, 1200, "斗技师傅"_gbk}, std::tuple{20, 624, 1200, "巧技师傅"_gbk},
        std::tuple{21, 720, 1200, "散财童子"_gbk}, std::tuple{22, 240, 1296, "鲨鱼师傅"_gbk},
        std::tuple{23, 336, 1296, "骰子庄家"_gbk}, std::tuple{24, 432, 1296, "拉霸掌柜"_gbk},
        std::tuple{25, 528, 1296, "宝盒掌柜"_gbk}, std::tuple{26, 624, 1296, "礼官"_gbk},
        std::tuple{27, 720, 1296, "炼丹师"_gbk}, std::tuple{28, 816, 1296, "总坛向导"_gbk},
        std::tuple{29, 912, 1296, "武学宗师"_gbk},
        std::tuple{30, 1008, 1296, "引荐人"_gbk},
        std::tuple{31, 1104, 1296, "月下老人"_gbk}, std::tuple{32, 1200, 1296, "门派长老"_gbk},
        std::tuple{33, 1296, 1296, "宠物店主"_gbk}, std::tuple{35, 1584, 240, "市集管事"_gbk},
        std::tuple{36, 1440, 240, "船坞主"_gbk}, std::tuple{37, 1104, 1200, "猎户"_gbk},
        std::tuple{38, 1200, 1200, "房牙"_gbk}, std::tuple{39, 1296, 1200, "马夫"_gbk},
        std::tuple{40, 1392, 1200, "帮务总管"_gbk}, std::tuple{41, 1488, 1200, "花灯婆婆"_gbk},
        std::tuple{42, 1584, 1200, "观天道人"_gbk}, std::tuple{43, 1680, 1200, "杂货郎"_gbk},
        std::tuple{44, 1392, 1296, "驯兽师"_gbk}, std::tuple{45, 1488, 1296, "后勤总管"_gbk},
        std::tuple{46, 1584, 1296, "珍宝商人"_gbk}, std::tuple{47, 1680, 1296, "擂台主簿"_gbk},
        std::tuple{48, 1776, 1200, "海域向导"_gbk}, std::tuple{49, 1056, 240, "稳婆"_gbk}})
    lines += "npc " + std::to_string(slot) + " id " + std::to_string(sample::kSampleTownsfolkId) + " at " +
             std::to_string(x) + " " + std::to_string(y) + " dir 2 visible 1 name " + HexOf(name) + " shout \n";
  return lines;
}

TEST(EndToEnd, SampleAccountFromTheIntroIntoTheWorldStage) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  const fs::path login = session.Work() / "login.ppm";
  const fs::path world = session.Work() / "world.ppm";
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kFrames,
                              std::to_string(kLoginPictureFrame) + ":" + login.string() + "," +
                                  kWorldPictureFrame + ":" + world.string(),
                              kWorldPictureFrame + ":" + scene.string()),
            0)
      << session.ClientErrors();

  // The sample account stands on a free point of the sample tile map 1000 (40 x 30 cells): the
  // map is entered as a tile map with its name, the view centred on him; the map's NPC stands on
  // its placement cell (31, 19) with its name and its first shout line, the guide has walked to
  // his patrol point and waits there.
  std::string nameHex;
  for (unsigned char c : std::string_view("野外"_gbk)) {
    static constexpr char kDigits[] = "0123456789abcdef";
    nameHex += kDigits[c >> 4];
    nameHex += kDigits[c & 15];
  }
  EXPECT_EQ(ReadAll(scene), "map 1000\nkind 0\nname " + nameHex +
                                "\ntile map 40 30\nmap size 1920 1440\nview 800 600\nown 1200 900\n"
                                "role money 1000 party 0 group 0\nrole jing 100 of 100 food 0 drink 0\n"
                                "npc 1 id 102 at 1488 912 dir 4 visible 1 name " + HexOf("老樵夫"_gbk) + " shout " +
                                HexOf("卖柴喽！"_gbk) + "\nnpc 2 id 103 at 1824 480 dir 6 visible 1 name " +
                                HexOf("巡路人"_gbk) + " shout \n" + TownNpcLines() +
                                "bar place " + nameHex + "\nbar position  1200,  900\n" + WelcomeChatLine());

  EXPECT_EQ(ComparePicture(login, "login_screen.ppm"), "");
  // The sample tile map at noon (the play mode's clock): ground, water, coast, peak and objects
  // in depth order around the own character, the control bar with the place name and position.
  EXPECT_EQ(ComparePicture(world, "tile_map_noon.ppm"), "");
  const std::string report = session.Report();
  EXPECT_NE(report.find("login sample"), std::string::npos) << report;
  EXPECT_NE(report.find("enter world step"), std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED"), std::string::npos) << report;
  EXPECT_NE(report.find("CLOSED"), std::string::npos) << report;
  EXPECT_EQ(report.find("secret1"), std::string::npos) << "the password reached the server's log";
  // The sample data holds every file a clean start looks for.
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's players scene after the world entry: two players come onto the sample map (2,
// 48), one's record is refreshed (97), both walk (6) while the own character's echo is ignored,
// and one leaves (98). The client's scene report at its last frame holds the table it built.
TEST(EndToEnd, ScriptedPlayersComeWalkAndLeave) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "players"}), "");
  constexpr int kLongRun = 1200;
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kLongRun, {}, std::to_string(kLongRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();

  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"players: 20001 comes onto the map", "players: 20002 comes onto the map",
                           "players: 20001's record refreshed", "players: 20001 and 20002 walk",
                           "players: 20002 leaves"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The first player walked from where he stood to (1160, 900): facing right, refreshed to
  // status 2 by the short record, his name kept from the full one; the second is gone; the own
  // man stands where he entered.
  const std::string table = ReadAll(scene);
  EXPECT_NE(table.find("own 1200 900\n"), std::string::npos) << table;
  EXPECT_NE(table.find("man 20001 at 1160 900 to 1160 900 dir 6 map 1000 status 2 name " +
                       HexOf("路人甲"_gbk) + "\n"),
            std::string::npos)
      << table;
  EXPECT_EQ(table.find("man 20002"), std::string::npos) << table;
  EXPECT_EQ(session.ClientErrors().find("message 6"), std::string::npos) << session.ClientErrors();
}

// The players scene with the names shown (the sample character's stored settings keep the option
// dialog's name switch, settings option 64, on): the player who stayed stands by the own character
// with his sect and its title, his life-skill title, nickname and name.
TEST(EndToEnd, ScriptedPlayersAreDrawnWithNamesAndTitles) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "players"}), "");
  constexpr int kLongRun = 1200;
  const fs::path picture = session.Work() / "players.ppm";
  std::ostringstream steps;
  steps << LoginSteps();
  EXPECT_EQ(session.RunClient("sample", steps.str(), kLongRun,
                              std::to_string(kLongRun) + ":" + picture.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "players_named.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's map change (8) takes the own character from the tile map into the sample picture
// scene 1305, and its go-ahead (49) is acknowledged as after the world entry; the last frame
// shows the yard: ground, floor, posts and lamp among the characters, the banner on top, the
// control bar with the scene's name.
TEST(EndToEnd, MapChangeIntoTheSamplePictureScene) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "picture"}), "");
  constexpr int kRun = 900;
  const fs::path picture = session.Work() / "picture.ppm";
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, std::to_string(kRun) + ":" + picture.string(),
                              std::to_string(kRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ReadAll(scene), "map 1305\nkind 1\nname " + HexOf("西夏市街"_gbk) +
                                "\ntile map 40 30\npicture scene 1305 40 30\nmap size 800 600\nview 0 0\nown 400 300\n"
                                "role money 1000 party 0 group 0\nrole jing 100 of 100 food 0 drink 0\n" +
                                "bar place " + HexOf("西夏市街"_gbk) + "\nbar position   400,  300\n" +
                                WelcomeChatLine());
  EXPECT_EQ(ComparePicture(picture, "picture_scene.ppm"), "");
  const std::string report = session.Report();
  const std::size_t change = report.find("picture: the own character goes into the picture scene 1305");
  ASSERT_NE(change, std::string::npos) << report;
  const std::size_t loaded = report.find("SCENE LOADED", report.find("picture: scene ready", change));
  ASSERT_NE(loaded, std::string::npos) << report;
  EXPECT_NE(report.find("value 1", loaded), std::string::npos) << report;
  EXPECT_NE(report.find("map entry done", loaded), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A second map change brings him back to the tile map's start point; each entry is
// acknowledged once, and neither arrival point is blocked, so no position goes to the server.
TEST(EndToEnd, MapChangeIntoThePictureSceneAndBack) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "picture,back"}), "");
  constexpr int kRun = 1500;
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string table = ReadAll(scene);
  EXPECT_EQ(table.rfind("map 1000\nkind 0\n", 0), 0u) << table;
  EXPECT_NE(table.find("own 1200 900\n"), std::string::npos) << table;
  EXPECT_EQ(table.find("picture scene"), std::string::npos) << table;

  // Each map entry is acknowledged once, after the first of the scenes.
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  for (const char* step : {"picture: the own character goes into the picture scene 1305", "picture: scene ready",
                           "back: the own character goes back to the tile map 1000", "back: scene ready"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const auto count = [&](const std::string& line) {
    int n = 0;
    for (std::size_t i = report.find(line); i != std::string::npos; i = report.find(line, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("SCENE LOADED 1 value 1\n"), 3) << report;
  EXPECT_EQ(count("map entry done\n"), 3) << report;
  EXPECT_EQ(report.find("placed at"), std::string::npos) << report;
}

// The server's notices scenes after the world entry: a numbered notice (93/5) and a result notice
// (26) reach the notice line with their texts.
TEST(EndToEnd, ServerNoticesReachTheNoticeLine) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "notices,notices-mailed"}), "");
  constexpr int kRun = 1000;
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"notices: numbered notice 24", "notices: result notice 3"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(scene);
  const std::size_t numbered = table.find("note " + HexOf("血洗雁门关战役即将开始,请玩家速至雁门关助拳!"_gbk) + "\n");
  const std::size_t result = table.find("note " + HexOf("信件已成功寄给：路人甲"_gbk) + "\n");
  EXPECT_NE(numbered, std::string::npos) << table;
  EXPECT_NE(result, std::string::npos) << table;
  EXPECT_LT(numbered, result) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's party scene: a leader on the map forms a party and invites the own character; the
// question stands at its first place in a scripted run and its OK button answers yes (45 with 1
// and the leader's id). The server's replies put the own man into the leader's group and out
// again, each with its notice, and dissolve the party.
TEST(EndToEnd, ATeamInvitationIsAnsweredAndThePartyJoinedAndLeft) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "party"}), "");
  // The yes/no window at (150, 100) with its OK button at (30, 89), 48 x 20.
  constexpr int kOkFrame = 1000, kRun = 1100;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kOkFrame, 150 + 30 + 24, 100 + 89 + 10);
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"party: the party formed", "party: the own character invited",
                           "team answer 01354E0000 (1 to 20021)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(scene);
  const std::size_t joined = table.find("note " + HexOf("你已经加入队伍"_gbk) + "\n");
  const std::size_t left = table.find("note " + HexOf("你已经离开队伍"_gbk) + "\n");
  EXPECT_NE(joined, std::string::npos) << table;
  EXPECT_NE(left, std::string::npos) << table;
  EXPECT_LT(joined, left) << table;
  EXPECT_NE(table.find(" group 0\n"), std::string::npos) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's duel scene: a known player's challenge is asked in the yes/no window at its own
// place, and its OK button sends the acceptance (49 with 1 and the challenger's id).
TEST(EndToEnd, ADuelChallengeIsAskedAndAccepted) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "duel"}), "");
  // The yes/no window at (300, 200) with its OK button at (30, 89), 48 x 20.
  constexpr int kOkFrame = 1000, kRun = 1100;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kOkFrame, 300 + 30 + 24, 200 + 89 + 10);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t challenge = report.find("duel: the challenge");
  ASSERT_NE(challenge, std::string::npos) << report;
  EXPECT_NE(report.find("message 49 duel answer yes to 20031", challenge), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The command menu opened by its system button (golden picture with the emote tab chosen), an emote cell clicked and then a click on the party leader, who stands beside the own
// man: the emote goes out as 0x11 with his id and the ids on the screen; the server's team
// invitation before it is answered through the menu's team answer with message 45.
TEST(EndToEnd, TheCommandMenusEmoteGoesOutAndTheTeamAnswerBeforeIt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "players,party"}), "");
  // The yes/no window at (150, 100) with its OK button at (30, 89); the menu at (150, 30) with
  // tab 4 at (233, 153) and its first cell at (85, 177).
  constexpr int kOkFrame = 1000, kMenuFrame = 1010, kTabFrame = 1020, kPictureFrame = 1040, kEmoteFrame = 1050,
                kPlayerFrame = 1080, kRun = 1150;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kOkFrame, 150 + 30 + 24, 100 + 89 + 10);
  PressSystemButton(s, kMenuFrame - 5, kCommandMenuButton);
  Click(s, kTabFrame, 150 + 233 + 20, 30 + 153 + 10);
  Click(s, kEmoteFrame, 150 + 85 + 18, 30 + 177 + 18);
  Click(s, kPlayerFrame, 300, 262);
  const fs::path picture = session.Work() / "command_menu.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPictureFrame) + ":" + picture.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "command_menu_emotes.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("party: the own character invited");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("team answer 01354E0000 (1 to 20021)", at);
  ASSERT_NE(at, std::string::npos) << report;
  // Emote 0 towards the leader (20021, the man drawn under the click), with the ids on the
  // screen, his among them.
  at = report.find("message 17 ", at);
  ASSERT_NE(at, std::string::npos) << report;
  const std::string emote = report.substr(at, report.find('\n', at) - at);
  EXPECT_EQ(emote.rfind("message 17 354E000000", 0), 0u) << emote;
  EXPECT_NE(emote.find("354E0000", 21), std::string::npos) << emote;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// World chat both ways: with the world channel chosen in the control bar's channel pop-up, a
// text typed into the control bar's chat input goes out on it with Enter and is echoed into the chat log; a second Enter 400 ms later sends nothing
// (the text waits in the input); the server's chat line (4) that answers reaches the log.
TEST(EndToEnd, WorldChatGoesOutOnEnterOnceEveryTwoSecondsAndTheServersLineReachesTheLog) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kChatFrame = 700, kRun = 900;
  constexpr int kChatInputX = 400, kChatInputY = 590;
  std::ostringstream s;
  s << LoginSteps();
  ChooseWorldChannel(s, kChatFrame - 50);
  Click(s, kChatFrame, kChatInputX, kChatInputY);
  s << kChatFrame + 10 << " text hello\n" << kChatFrame + 15 << " key 13\n";
  s << kChatFrame + 20 << " text again\n" << kChatFrame + 35 << " key 13\n";
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("chat channel 1 hello\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("again"), std::string::npos) << report;
  const std::string table = ReadAll(scene);
  const std::size_t own = table.find("chat " + HexOf("<全>"_gbk));
  const std::size_t server = table.find("chat " + HexOf("<全>GM351: hello"_gbk));
  EXPECT_NE(own, std::string::npos) << table;
  EXPECT_NE(server, std::string::npos) << table;
  EXPECT_LT(own, server) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A whisper target chosen by name: the control bar's channel pop-up, its whisper row, the
// whisper-target window that it opens, the name of a player the server brought in, Enter.
TEST(EndToEnd, AWhisperTargetIsChosenByNameFromTheChannelPopUp) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "players"}), "");
  constexpr int kChooseFrame = 1100, kRun = 1300;
  constexpr int kChannelPopX = 173, kChannelPopY = 589;  // the bar's pop-up button
  constexpr int kWhisperRowX = 180, kWhisperRowY = 448;   // row 1 of the pop-up at 160, 412
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kChooseFrame, kChannelPopX, kChannelPopY);
  Click(s, kChooseFrame + 20, kWhisperRowX, kWhisperRowY);
  s << kChooseFrame + 40 << " text 路人甲\n" << kChooseFrame + 50 << " key 13\n";
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string table = ReadAll(scene);
  EXPECT_NE(table.find("talk target 20001\n"), std::string::npos) << table;
  EXPECT_NE(table.find("chat " + HexOf("交谈对象设为 路人甲"_gbk) + "\n"), std::string::npos) << table;
}

// The items scene: the world entry fills the item lists; a medicine use, a refused equip (its
// requirements), an equip the server refuses (slot 255) and the same equip accepted, a take-off
// and a drop each send their request, and the server's answers (11, 23, 24, 13) settle the lists,
// the slots and the ground table; the area's ground items come and one is taken by another.
TEST(EndToEnd, ItemRequestsAndTheirAnswersSettleListsSlotsAndGround) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "items"}), "");
  // Equipment changes wait 500 ms of the frame clock between them: the steps lie well apart.
  constexpr int kUse = 700, kShoes = 800, kSword = 1100, kSwordAgain = 1400, kTakeOff = 1700, kDrop = 1800;
  constexpr int kRun = 2000;
  // In the inventory (layout 2): item cell c at (231 + 40 (c mod 5), 193 + 40 (c div 5)), 36
  // pixels square; equipment slot 6 at (477, 218), slot 9 at (542, 330); tab 3 at (328, 169). The
  // control bar's first hot-key cell at (208, 556).
  constexpr int kCellY = 211, kCell0X = 249, kShoesX = 329, kMedicineX = 369, kCell19X = 409, kCell19Y = 331;
  constexpr int kSlot6X = 495, kSlot6Y = 236, kSlot9X = 560, kSlot9Y = 348, kTab3X = 356, kTab3Y = 179;
  constexpr int kHotKeyX = 208, kHotKeyY = 556, kGroundX = 100, kGroundY = 300, kAltOne = 49;
  const auto drag = [](std::ostream& s, int frame, int fromX, int fromY, int toX, int toY) {
    s << frame << " move " << fromX << ' ' << fromY << "\n" << frame + 2 << " down " << fromX << ' ' << fromY << "\n"
      << frame + 5 << " move " << toX << ' ' << toY << "\n" << frame + 10 << " up " << toX << ' ' << toY << "\n";
  };
  std::ostringstream s;
  s << LoginSteps();
  // The medicine of the first tab onto the hot-key bar and used by its key; the shoes onto their
  // slot (the own character lacks their requirements); the sword onto its slot twice and back; the
  // lamp of the third tab out onto the ground.
  PressSystemButton(s, kUse - 6, kInventoryButton);
  drag(s, kUse + 10, kMedicineX, kCellY, kHotKeyX, kHotKeyY);
  s << kUse + 40 << " key " << kAltOne << " alt\n";
  drag(s, kShoes, kShoesX, kCellY, kSlot9X, kSlot9Y);
  drag(s, kSword, kCell0X, kCellY, kSlot6X, kSlot6Y);
  drag(s, kSwordAgain, kCell0X, kCellY, kSlot6X, kSlot6Y);
  drag(s, kTakeOff, kSlot6X, kSlot6Y, kCell19X, kCell19Y);
  Click(s, kDrop - 20, kTab3X, kTab3Y);
  drag(s, kDrop, kCell0X, kCellY, kGroundX, kGroundY);
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"message 11 use item 10004 value 1 byte 1 count 1 ", "items: used 10004", "message 21 (equip) slot 6 item 10001 value 50 byte 100",
                           "items: equipment change of slot 6 refused", "message 21 (equip) slot 6 item 10001 value 50 byte 100",
                           "items: equipment change of slot 6 confirmed", "message 22 06", "items: take-off of slot 6",
                           "message 13 (drop) item 20002 value 5 ", "items: dropped 20002"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("message 21 (equip) slot 9 "), std::string::npos) << report;  // the shoes were refused at home
  const std::string table = ReadAll(scene);
  // The medicine used once, the sword back in the list after its take-off, the lamp on the
  // ground where it was dropped, the other ground item taken.
  EXPECT_EQ(table.find("item list 1 index 3 id 10004"), std::string::npos) << table;
  EXPECT_NE(table.find("item list 1 index 4 id 10004"), std::string::npos) << table;
  EXPECT_NE(table.find("item list 1 index 0 id 10001 value 50 sub 100 state 0\n"), std::string::npos) << table;
  EXPECT_EQ(table.find("equipment "), std::string::npos) << table;
  EXPECT_EQ(table.find("item list 3 "), std::string::npos) << table;
  EXPECT_NE(table.find("ground id 20002 at 1100 900 state 0\n"), std::string::npos) << table;
  EXPECT_EQ(table.find("ground id 10004"), std::string::npos) << table;
  const std::size_t dropped = table.find("ground id 20002", table.find("ground id 20002 at 1100 900") + 1);
  EXPECT_NE(dropped, std::string::npos) << table;
  EXPECT_NE(table.find("note " + HexOf("条件不足，无法装备"_gbk) + "\n"), std::string::npos) << table;
  for (const char* code : {"message 11", "message 13", "message 23", "message 24", "message 53", "message 61"})
    EXPECT_EQ(session.ClientErrors().find(code), std::string::npos) << session.ClientErrors();
}

// The same requests made through the inventory window: its system button opens it with the world
// entry's items (picture), resting on the sword's cell shows its tooltip after 401 ms (picture);
// the sword is dragged onto its equipment cell twice (the server refuses the first change), back from the equipment cell onto an empty item cell, a medicine of the first tab is
// dragged out onto the ground, and a right press on the lamp of the third tab uses it.
TEST(EndToEnd, TheInventoryWindowsDragsAndRightPressMakeTheItemRequests) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "items"}), "");
  // Layout 2 (no pouch): item cell c is 36 pixels square at (231 + 40 (c mod 5), 193 + 40 (c div 5));
  // equipment slot 6 at (477, 218); tab 3 at (328, 169).
  constexpr int kCell0X = 249, kCell0Y = 211, kCell3X = 369, kCell19X = 409, kCell19Y = 331;
  constexpr int kSlot6X = 495, kSlot6Y = 236, kTab3X = 356, kTab3Y = 179, kGroundX = 100, kGroundY = 300;
  constexpr int kOpen = 700, kShown = 704, kRest = 705, kTooltip = 735, kRun = 1900;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kOpen - 6, kInventoryButton);
  s << kOpen + 1 << " move 700 20\n" << kRest << " move " << kCell0X << ' ' << kCell0Y << "\n"
    << kTooltip + 5 << " move 700 20\n";
  const auto drag = [&s](int frame, int fromX, int fromY, int toX, int toY) {
    s << frame << " move " << fromX << ' ' << fromY << "\n" << frame + 2 << " down " << fromX << ' ' << fromY << "\n"
      << frame + 5 << " move " << toX << ' ' << toY << "\n" << frame + 10 << " up " << toX << ' ' << toY << "\n";
  };
  // Equipment changes wait 500 ms of the frame clock between them: the drags lie well apart.
  drag(800, kCell0X, kCell0Y, kSlot6X, kSlot6Y);
  drag(1100, kCell0X, kCell0Y, kSlot6X, kSlot6Y);
  drag(1400, kSlot6X, kSlot6Y, kCell19X, kCell19Y);
  drag(1600, kCell3X, kCell0Y, kGroundX, kGroundY);
  Click(s, 1700, kTab3X, kTab3Y);
  s << 1715 << " move " << kCell0X << ' ' << kCell0Y << "\n" << 1720 << " rclick " << kCell0X << ' ' << kCell0Y << "\n";
  // A second right press in the same frame uses the lamp again before the first use is
  // answered: the server refuses it with a numbered notice.
  s << 1720 << " rclick " << kCell0X << ' ' << kCell0Y << "\n";
  const fs::path shown = session.Work() / "inventory.ppm";
  const fs::path tooltip = session.Work() / "tooltip.ppm";
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kShown) + ":" + shown.string() + "," + std::to_string(kTooltip) + ":" +
                                  tooltip.string(),
                              std::to_string(kRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"message 21 (equip) slot 6 item 10001 value 50 byte 100", "items: equipment change of slot 6 refused", "message 21 (equip) slot 6 item 10001 value 50 byte 100",
                           "items: equipment change of slot 6 confirmed", "message 22 06", "items: take-off of slot 6",
                           "message 13 (drop) item 10004 ", "items: dropped 10004", "message 11 use item 20002 ", "items: used 20002",
                           "message 11 use item 20002 ", "items: use of 20002 refused with notice 115"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(shown, "inventory_world_entry.ppm"), "");
  EXPECT_EQ(ComparePicture(tooltip, "inventory_tooltip.ppm"), "");
  const std::string table = ReadAll(scene);
  EXPECT_EQ(table.find("equipment "), std::string::npos) << table;
  // The refusal's numbered notice is a notice line of the message window.
  EXPECT_NE(table.find("note " + HexOf("已经使用过该物品,无法再次使用"_gbk) + "\n"), std::string::npos) << table;
}

// The sample items' tooltips in the inventory, each against its picture: the medicine (its
// restoring line, and the applied-poison lines that its value gives an item of its category),
// the blade (its bonus lines, its condition and
// the two use requirements the own character lacks: an art named by the catalogue's sample table
// and a basic skill, so the "cannot use" line) and the attribute weapon, whose weapon name,
// strength, armour, durability, attribute lines and restoring-powder line come from the record
// the server sent for it (message 50, sub-code 74); another's records (75) are taken in silence.
TEST(EndToEnd, TheSampleItemsTooltipsShowTheirLinesAndTheServersWeaponRecord) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "items"}), "");
  // Item cell c of the first tab is 36 pixels square at (231 + 40 (c mod 5), 193 + 40 (c div 5)).
  const auto cellX = [](int c) { return 249 + 40 * (c % 5); };
  const auto cellY = [](int c) { return 211 + 40 * (c / 5); };
  constexpr int kOpen = 700, kFirstRest = 705, kRestEvery = 40, kShownAfter = 30;
  const struct {
    int cell;
    const char* file;
  } tips[] = {{3, "inventory_medicine_tooltip.ppm"}, {6, "inventory_blade_tooltip.ppm"}, {5, "inventory_claw_tooltip.ppm"}};
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kOpen - 6, kInventoryButton);
  std::string saves;
  int rest = kFirstRest;
  for (const auto& tip : tips) {
    s << rest << " move " << cellX(tip.cell) << ' ' << cellY(tip.cell) << "\n"
      << rest + kShownAfter + 5 << " move 700 20\n";
    saves += (saves.empty() ? "" : ",") + std::to_string(rest + kShownAfter) + ":" + (session.Work() / tip.file).string();
    rest += kRestEvery;
  }
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), rest, saves, std::to_string(rest) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"items: the sword's attribute record", "items: the claw's attribute record",
                           "items: another's attribute weapons"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ClientErrors().find("message 50"), std::string::npos) << session.ClientErrors();
  // The own records fill the own places in their order, another's goes past them.
  const std::string table = ReadAll(scene);
  EXPECT_NE(table.find("attribute weapon 1 serial 50 owner 0\nattribute weapon 2 serial 119 owner 0\n"
                       "attribute weapon 3 serial 77 owner 30001\n"),
            std::string::npos)
      << table;
  for (const auto& tip : tips) EXPECT_EQ(ComparePicture(session.Work() / tip.file, tip.file), "") << tip.file;
}

// The server's group scene: a party leader comes onto the map, the attribute message sets the
// own money and party, the party's announcement puts the own character into the leader's walking
// group, and the own character's state messages follow; the scene report holds the result.
TEST(EndToEnd, AttributeMessagesReachTheOwnCharacterAndHisGroupFormsAroundTheLeader) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "group"}), "");
  constexpr int kLongRun = 1200;
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kLongRun, {}, std::to_string(kLongRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"group: the own money and party set", "group: the party announced",
                           "group: the leader's follow order"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(scene);
  EXPECT_NE(table.find("role money 123456 party 5 group 20011\n"), std::string::npos) << table;
  EXPECT_NE(table.find("man 20011 at 1100 900"), std::string::npos) << table;
  for (const char* code : {"message 28", "message 69", "message 123", "message 130", "message 153", "message 161",
                           "message 167"})
    EXPECT_EQ(session.ClientErrors().find(code), std::string::npos) << session.ClientErrors();
}

// The walk requests the server logged, in order: from, to, and the body's length.
struct LoggedWalk {
  int fromX, fromY, toX, toY;
  std::size_t bytes;
};

std::vector<LoggedWalk> WalksIn(const std::string& report) {
  std::vector<LoggedWalk> walks;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(" walk from ");
    if (at == std::string::npos) continue;
    LoggedWalk w{};
    int distance = 0;
    if (std::sscanf(line.c_str() + at, " walk from %d,%d to %d,%d distance %d (%zu bytes)", &w.fromX, &w.fromY, &w.toX,
                    &w.toY, &distance, &w.bytes) == 6)
      walks.push_back(w);
  }
  return walks;
}

// How far along the walked route (from its start through each request's target) a point lies:
// the distance walked up to the nearest point of the route, searching from segment `from` on.
double AlongRoute(const std::vector<std::pair<double, double>>& route, double x, double y, std::size_t& segment) {
  double walked = 0, best = 1e18, bestAlong = 0;
  std::size_t bestSegment = segment;
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const auto [ax, ay] = route[i];
    const auto [bx, by] = route[i + 1];
    const double length = std::hypot(bx - ax, by - ay);
    if (i >= segment && length > 0) {
      const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (length * length), 0.0, 1.0);
      const double off = std::hypot(ax + t * (bx - ax) - x, ay + t * (by - ay) - y);
      if (off < best - 1e-9) {
        best = off;
        bestAlong = walked + t * length;
        bestSegment = i;
      }
    }
    walked += length;
  }
  segment = bestSegment;
  return bestAlong;
}

// Milestone "click-to-walk": the own man stands at (1200, 900) with the sample map's lake between
// him and the clicked point (900, 610) above its upper left corner. He walks around the lake in
// several legs, each asked of the server; the camera follows him; the walk messages come at least
// 600 ms apart (78 px of walking at the default 260 px per 2000 ms) with every fourth one byte
// longer. A second click, back toward the start, adds the fourth message.
TEST(EndToEnd, AGroundClickBehindTheLakeWalksAroundItInLegs) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kClickFrame = 650, kMiddleFrame = 700, kArrivedFrame = 1000, kSecondClickFrame = 1010;
  constexpr int kRun = 1400;
  std::ostringstream script;
  script << LoginSteps();
  Click(script, kClickFrame, 100, 10);  // map point (900, 610) under the view at (800, 600)
  Click(script, kSecondClickFrame, 520, 390);  // (1020, 700) under the view at (500, 310): right of the lake
  const fs::path middle = session.Work() / "middle.txt", arrived = session.Work() / "arrived.txt";
  const std::string scenes = std::to_string(kMiddleFrame) + ":" + middle.string() + "," +
                             std::to_string(kArrivedFrame) + ":" + arrived.string();
  EXPECT_EQ(session.RunClient("sample", script.str(), kRun, {}, scenes), 0) << session.ClientErrors();

  const std::string there = ReadAll(arrived);
  EXPECT_NE(there.find("own 900 610\n"), std::string::npos) << there;
  EXPECT_NE(there.find("view 500 310\n"), std::string::npos) << there;  // centred on him, as at the start
  const std::string between = ReadAll(middle);
  EXPECT_EQ(between.find("own 1200 900\n"), std::string::npos) << between;
  EXPECT_EQ(between.find("view 800 600\n"), std::string::npos) << between;

  const std::string report = session.Report();
  const std::vector<LoggedWalk> walks = WalksIn(report);
  ASSERT_GE(walks.size(), 4u) << report;
  EXPECT_EQ(walks.front().fromX, 1200);
  EXPECT_EQ(walks.front().fromY, 900);
  // The first click's route ends at its point after two legs or more around the lake.
  std::size_t lastOfFirst = 0;
  while (lastOfFirst < walks.size() && !(walks[lastOfFirst].toX == 900 && walks[lastOfFirst].toY == 610)) ++lastOfFirst;
  ASSERT_LT(lastOfFirst, walks.size()) << report;
  EXPECT_GE(lastOfFirst, 2u) << report;
  EXPECT_EQ(walks.back().toX, 1020);
  EXPECT_EQ(walks.back().toY, 700);
  for (std::size_t i = 0; i < walks.size(); ++i) EXPECT_EQ(walks[i].bytes, (i + 1) % 4 == 0 ? 11u : 10u) << i;
  // Pacing, measured along the first route: the man was at each request's from-point when it left.
  std::vector<std::pair<double, double>> route{{1200, 900}};
  for (std::size_t i = 0; i <= lastOfFirst; ++i) route.emplace_back(walks[i].toX, walks[i].toY);
  std::size_t segment = 0;
  double previous = AlongRoute(route, walks[0].fromX, walks[0].fromY, segment);
  for (std::size_t i = 1; i <= lastOfFirst; ++i) {
    const double along = AlongRoute(route, walks[i].fromX, walks[i].fromY, segment);
    EXPECT_GE(along - previous, 78.0 - 3.0) << "walk " << i << " left too soon after the one before\n" << report;
    previous = along;
  }
}

// Milestone "portal": the own man walks onto the sample portal, a trigger zone right of his
// start; its event goes to the server (busy begin, then 0x6B, whose byte sum the server checks);
// the server grants the portal effect (125), whose scene-change request the server answers by
// moving the own character into the sample picture scene.
TEST(EndToEnd, WalkingOntoThePortalSendsItsEventAndTheGrantIsQueued) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kClickFrame = 650, kRun = 1000;
  std::ostringstream script;
  script << LoginSteps();
  Click(script, kClickFrame, 568, 384);  // map point (1368, 984) under the view at (800, 600)
  EXPECT_EQ(session.RunClient("sample", script.str(), kRun), 0) << session.ClientErrors();

  const std::string report = session.Report();
  const auto fired = report.find("event fired map 1000 event 0 value 0 conditions [0] effects [0] sum ok");
  ASSERT_NE(fired, std::string::npos) << report;
  // Busy begin (0x24 5 2) went just before; busy end (0x24 5 1) follows the grant.
  EXPECT_NE(report.rfind("SCENE LOADED 1 value 2", fired), std::string::npos) << report;
  const auto granted = report.find("event 0 granted effects [0]", fired);
  ASSERT_NE(granted, std::string::npos) << report;
  EXPECT_NE(report.find("SCENE LOADED 1 value 1", granted), std::string::npos) << report;
  const auto request = report.find("scene change request", granted);
  ASSERT_NE(request, std::string::npos) << report;
  // The portal's target cell (20, 15) of the yard, in its pixels.
  EXPECT_NE(report.find("map 1305 at 410,310", request), std::string::npos) << report;
  EXPECT_NE(report.find("scene change: the own character goes to map 1305", request), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's bounty list (115) fills the shared service list over the world stage: title,
// headers and the rows' columns.
TEST(EndToEnd, TheBountyListFillsTheSharedServiceList) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "bounty"}), "");
  const fs::path list = session.Work() / "list.ppm";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kFrames, "scene+183:" + list.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(session.Report().find("bounty: the bounty list"), std::string::npos);
  EXPECT_EQ(ComparePicture(list, "service_list_bounty.ppm"), "");
}

// A chosen row goes back: the mentor chosen from the server's list (144) becomes the control
// bar's whisper target, and the bag menu's first row sends 0x98 0xAF (152, 175) to the server
// (the menu opened by the inventory's bag button, shown while the storage bag is held).
TEST(EndToEnd, ChosenListRowsSetTheWhisperTargetAndReachTheServer) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mentors"}), "");
  // The mentor list's second row (mode 2 at 290, 85: rows from 90 below its top, 20 high) and
  // the bag menu's first row (mode 1 at 290, 115: rows from 80 below its top).
  constexpr int kMentorRowX = 330, kMentorRowY = 200;
  constexpr int kBagRowX = 400, kBagRowY = 200, kBagButtonX = 428, kBagButtonY = 393;
  constexpr int kChooseFrame = 1000, kBagFrame = 1030, kFrames = 1100;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kChooseFrame, kMentorRowX, kMentorRowY);
  PressSystemButton(s, kBagFrame - 15, kInventoryButton);
  Click(s, kBagFrame, kBagButtonX, kBagButtonY);
  Click(s, kBagFrame + 15, kBagRowX, kBagRowY);
  const fs::path scene = session.Work() / "scene.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kFrames, {}, std::to_string(kFrames) + ":" + scene.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("mentors: the mentor list"), std::string::npos) << report;
  EXPECT_NE(report.find("message 152/175 (bag)"), std::string::npos) << report;
  const std::string table = ReadAll(scene);
  EXPECT_NE(table.find("talk target 20001\n"), std::string::npos) << table;
}

// The quick bar's page 2 (its down button), whose second button holds the command menu's fight
// command (2000, by the settings' defaults), and a click on the fightable NPC's name with the
// attack cursor it arms.
void QuickBarFightSteps(std::ostream& s, const std::string& anchor, int frame, bool pageDown) {
  constexpr int kQuickDownX = 536, kQuickDownY = 524, kFightQuickX = 250, kFightQuickY = 516;
  constexpr int kNpcNameX = 660, kNpcNameY = 380;
  const auto click = [&](int at, int x, int y) {
    s << anchor << at << " move " << x << ' ' << y << '\n' << anchor << at + 5 << " click " << x << ' ' << y << '\n';
  };
  if (pageDown) click(frame, kQuickDownX, kQuickDownY);
  click(frame + 20, kFightQuickX, kFightQuickY);
  click(frame + 60, kNpcNameX, kNpcNameY);
}

// The art attack on the NPC by input alone: the special attack's button (command 3), then the
// NPC's cell, once the fighter is ready (`at` frames into the battle).
void ArtAttackOnTheNpc(std::ostream& s, int at) {
  s << "kind2+" << at << " move 398 84\nkind2+" << at + 5 << " click 398 84\n"
    << "kind2+" << at + 20 << " move 208 390\nkind2+" << at + 25 << " click 208 390\n";
}

// The sample world as run.sh plays it, by a player's input alone: the quick bar's fight command
// arms the attack cursor and a click on the fightable NPC starts the battle; nothing decides it
// on its own, however long the player waits; two art attacks take the NPC's 80 hit points and
// fell him, the win panel shows and the win (22) is reported; the way back puts the NPC on the
// map again, and a second fight with him starts from the quick bar as the first did.
TEST(EndToEnd, APlayerFightsTheNpcFromTheQuickBarToTheWinAndAgain) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kRun = 3400, kFirstAttack = 250, kIdleUntil = 1250, kSecondAttack = 1260, kAgain = 2300;
  std::ostringstream s;
  s << LoginSteps();
  QuickBarFightSteps(s, "", 600, true);
  ArtAttackOnTheNpc(s, kFirstAttack);
  // Ten seconds after the first hit nothing has happened to the NPC but that hit.
  ArtAttackOnTheNpc(s, kSecondAttack);
  // Back on the map the quick bar still shows page 2.
  QuickBarFightSteps(s, "kind2+", kAgain, false);
  const fs::path idle = session.Work() / "idle.txt", won = session.Work() / "won.txt";
  const fs::path wonPicture = session.Work() / "won.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(kSecondAttack + 190, wonPicture),
                              IntoBattle(kIdleUntil, idle) + "," + IntoBattle(kSecondAttack + 190, won)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t request = report.find("battle request ");
  ASSERT_NE(request, std::string::npos) << report << session.AllLogs();
  const std::size_t start = report.find("fight: the battle starts (209)", request);
  ASSERT_NE(start, std::string::npos) << report;
  const std::size_t first = report.find("fight: the NPC's hit points to 40", start);
  ASSERT_NE(first, std::string::npos) << report;
  const std::size_t second = report.find("fight: the NPC's hit points to 0", first);
  ASSERT_NE(second, std::string::npos) << report;
  const std::size_t outcome = report.find("battle report 229 solo outcome result 1\n", second);
  ASSERT_NE(outcome, std::string::npos) << report;
  const std::size_t back = report.find("battle: the own character goes back to the tile map 1000", outcome);
  ASSERT_NE(back, std::string::npos) << report;
  const std::size_t placedAgain = report.find("fight: the fightable NPC is placed (185/41)", back);
  ASSERT_NE(placedAgain, std::string::npos) << report;
  EXPECT_NE(report.find("fight: the battle starts (209)", placedAgain), std::string::npos) << report;
  // Waiting decides nothing: the NPC stands with the first hit's 40 until the second attack.
  EXPECT_NE(ReadAll(idle).find("fighter 100000123 side 2 camp 2 hp 40 fallen 0"), std::string::npos) << ReadAll(idle);
  const std::string end = ReadAll(won);
  EXPECT_NE(end.find("battle outcome 22\n"), std::string::npos) << end;
  EXPECT_NE(end.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << end;
  // The win panel over the yard, the prompt on the top line; no text over another.
  EXPECT_EQ(ComparePicture(wonPicture, "battle_won.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The normal attack by the keys the command buttons name, from the quick bar's fight: it reaches
// the cells next to the own fighter only, so Ctrl+W and a click first walk him from his start
// cell (19,17) to (21,18), beside the NPC on (22,19); Ctrl+A and a click on the NPC's cell then
// declare the attack there (215, kind 2) and list him as hit (216), twice: his 80 hit points go
// to 40, then 0, and the won battle is reported. A click on the empty cell before the NPC (at his
// figure's waist, out of his reach from (20,18)) would declare an attack that hits no one.
TEST(EndToEnd, TwoNormalAttacksFromTheCellBesideTheNpcFellHim) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // The cells' points on the battle screen: (21,18) and the NPC's (22,19).
  constexpr int kBesideX = 208, kBesideY = 358, kNpcCellX = 208, kNpcCellY = 390;
  constexpr int kWalk = 250, kFirstAttack = 500, kSecondAttack = 800, kRun = 2600;
  std::ostringstream s;
  s << LoginSteps();
  QuickBarFightSteps(s, "", 600, true);
  const auto ctrlKey = [&](int at, int key) {
    s << "kind2+" << at << " keydown 17\nkind2+" << at + 2 << " key " << key << "\nkind2+" << at + 4 << " keyup 17\n";
  };
  const auto click = [&](int at, int x, int y) {
    s << "kind2+" << at << " move " << x << ' ' << y << "\nkind2+" << at + 5 << " click " << x << ' ' << y << '\n';
  };
  ctrlKey(kWalk, 'W');
  click(kWalk + 10, kBesideX, kBesideY);
  for (const int attack : {kFirstAttack, kSecondAttack}) {
    ctrlKey(attack, 'A');
    click(attack + 10, kNpcCellX, kNpcCellY);
  }
  const fs::path won = session.Work() / "won.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, IntoBattle(kSecondAttack + 190, won)), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("fight: the battle starts (209)");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"battle report 211 move to 21,18 ", "battle report 215 attack by 10001 kind 2 art 801201 from 22,19 at 22,19",
                           "battle report 216 hits by 10001 on 100000123\n", "fight: the NPC's hit points to 40",
                           "battle report 215 attack by 10001 kind 2 ", "battle report 216 hits by 10001 on 100000123\n",
                           "fight: the NPC's hit points to 0", "battle report 229 solo outcome result 1\n"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string end = ReadAll(won);
  EXPECT_NE(end.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << end;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A field battle on the sample ground as the game server starts one on a tile map (209 kind 4,
// 220 with the own fighter and two fighters of the sample NPC in side-2 slots 1 and 2, 213 with
// the walking range 4) finds its field, the yard's battle grid: walk marks the cells within
// four steps and a click on one reports the walk (211); the plain attack marks its reach. Ctrl+F1
// after the walk is the martial-arts hot key: it picks the first art of the bare hand's group, as
// the martial-arts window lists it, and tells the server (97).
TEST(EndToEnd, AFieldBattleOnTheSampleGroundMarksTheWalkAndTheAttack) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-field"}), "");
  constexpr int kRun = 1500;
  std::ostringstream s;
  s << LoginSteps();
  FightTheBanditByInput(s, 700);
  s << "kind2+240 keydown 17\nkind2+242 key 87\nkind2+244 keyup 17\n"
    << "kind2+255 move 448 342\nkind2+260 click 448 342\n"
    << "kind2+500 key 112 ctrl\n"
    << "kind2+600 keydown 17\nkind2+602 key 65\nkind2+604 keyup 17\n";
  const fs::path walk = session.Work() / "walk.txt", attack = session.Work() / "attack.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, IntoBattle(250, walk) + "," + IntoBattle(610, attack)), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::string walking = ReadAll(walk), attacking = ReadAll(attack);
  EXPECT_NE(walking.find("battle kind 4 "), std::string::npos) << walking;
  EXPECT_NE(walking.find("battle grid 35 field 800x565\n"), std::string::npos) << walking;
  EXPECT_NE(walking.find("fighter 100100123 cell 21,22 "), std::string::npos) << walking;
  EXPECT_NE(walking.find("fighter 100200123 cell 21,23 "), std::string::npos) << walking;
  EXPECT_NE(walking.find("command 1 list 0 depth 1 walk marks 40 target marks 0\n"), std::string::npos) << walking;
  EXPECT_NE(report.find("battle report 211 move to 20,18 "), std::string::npos) << report;
  EXPECT_NE(attacking.find("command 2 list 0 depth 1 walk marks 0 target marks 9\n"), std::string::npos) << attacking;
  // Ctrl+F1 took the bare hand's first art (its notice) and asked the server for it.
  EXPECT_NE(attacking.find("note " + HexOf("选用"_gbk)), std::string::npos) << attacking;
  EXPECT_EQ(attacking.find("note " + HexOf("无此武功热键"_gbk)), std::string::npos) << attacking;
  EXPECT_NE(report.find("art choice granted", report.find("battle report 211 move to 20,18 ")), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A field battle against the sample NPC 123 (its record: 100 hit points): the set-up makes the
// opponent in side-2 slot 0 from that record, so the server's report that all of side 2 has
// fallen (216) empties camp 2; the client reports the won battle (229) and the way back follows.
TEST(EndToEnd, AFieldBattleIsWonWhenSideTwoFalls) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-field"}), "");
  constexpr int kRun = 2700;
  std::ostringstream s;
  s << LoginSteps();
  FightTheBanditByInput(s, 700);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t fall = report.find("field: side 2 falls (216)");
  ASSERT_NE(fall, std::string::npos) << report;
  const std::size_t won = report.find("battle report 229 solo outcome result 1", fall);
  ASSERT_NE(won, std::string::npos) << report;
  EXPECT_NE(report.find("battle: the own character goes back to the tile map 1000", won), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A battle and the way back: the fight cursor's click on the fightable NPC asks for a battle (the
// click's own test follows), the server answers the 48 with the battle start (209); the NPC's fall decides the battle, and the client's report of the
// outcome (229) brings the map change back (8).
TEST(EndToEnd, ABattleIsEnteredAndTheMapChangeBringsTheWorldBack) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle"}), "");
  // The battle is looked at a fixed number of frames after it was entered, whenever the server's
  // answer came.
  constexpr int kFightFrame = 700, kFramesIntoBattle = 20, kRun = 4000;
  // With the music on, the fight is asked for. (The player's click cannot reach the NPC while a
  // modal dialog is open; the battle entry's closing of the world's windows is the cleanup's own
  // test, battle_entry_cleanup_test.)
  std::ostringstream s;
  s << LoginSteps();
  TurnMusicOverFromTheSystemMenu(s, kFightFrame - 240);
  FightTheBanditByInput(s, kFightFrame);
  const fs::path before = session.Work() / "before.txt";
  const fs::path inBattle = session.Work() / "battle.txt";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kFightFrame - 1) + ":" + before.string() + ",kind2+" +
                                  std::to_string(kFramesIntoBattle) + ":" + inBattle.string() + "," + std::to_string(kRun) +
                                  ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  // The attack on an NPC (1 0 0 4 1, side option 0) on battle number 10002 (the battle background
  // of the own position on the sample tile map: base 10000 and ground category 2).
  const std::size_t request = report.find("battle request opponent 0 values 1 0 0 4 1 kind 0 battle 10002 target ");
  ASSERT_NE(request, std::string::npos) << report;
  const std::size_t start = report.find("battle: the battle starts (209)", request);
  ASSERT_NE(start, std::string::npos) << report;
  ASSERT_NE(report.find("battle: the own character goes back to the tile map 1000", start), std::string::npos) << report;
  const std::string world = ReadAll(before);
  const std::string battle = ReadAll(inBattle);
  EXPECT_NE(battle.find("kind 2\n"), std::string::npos) << battle;
  // Entering the battle started its music.
  // Both start messages came and the field's set-up took them.
  EXPECT_NE(battle.find("battle kind 3 serial 7 limit 2 music Fight3 start pending 0\n"), std::string::npos) << battle;
  // The roster (220), the speeds (213), the readiness (223) and the NPC knocked out (216, 169/42).
  // The battle's set-up, run once both start messages are in, starts the own fighter from zero
  // readiness whatever the server's 223 said before it; the battle step makes it grow again.
  // Its hit points are the own character's (200 in the sample), not the roster's 100.
  const std::string ownFighter = "fighter 10001 side 1 camp 1 hp 200 fallen 0 speed 30 readiness ";
  const std::size_t own = battle.find(ownFighter);
  ASSERT_NE(own, std::string::npos) << battle;
  EXPECT_GE(std::stoi(battle.substr(own + ownFighter.size())), 1) << battle;
  EXPECT_NE(battle.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1 speed 40 readiness 0\n"), std::string::npos) << battle;
  EXPECT_NE(report.find("battle: the NPC leaves (230)", start), std::string::npos) << report;
  // The sample battle is won by the NPC kind's fall (22, the kill rule of its second limit
  // record); the player alone on its side reports it 15 s later with 229, result 1, which the
  // server answers.
  EXPECT_NE(battle.find("battle outcome 22\n"), std::string::npos) << battle;
  const std::size_t outcome = report.find("battle report 229 solo outcome result 1\n", start);
  EXPECT_NE(outcome, std::string::npos) << report;
  EXPECT_LT(outcome, report.find("battle: the NPC leaves (230)", start)) << report;
  const std::string back = ReadAll(after);
  EXPECT_EQ(back.rfind("map 1000\nkind 0\n", 0), 0u) << back;
  EXPECT_NE(back.find("tile map"), std::string::npos) << back;
  EXPECT_EQ(back.find("battle kind"), std::string::npos) << back;
  // The map's tune before, the battle's during, the map's again after.
  const auto musicLine = [](const std::string& report) {
    const std::size_t at = report.find("\nmusic ");
    return at == std::string::npos ? std::string() : report.substr(at + 1, report.find('\n', at + 1) - at - 1);
  };
  EXPECT_NE(musicLine(world), "") << world;
  EXPECT_NE(musicLine(battle), musicLine(world)) << battle;
  EXPECT_EQ(musicLine(back), musicLine(world)) << back;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The milestone's battle start from a real click: the command menu's fight command arms the
// attack cursor (kind 10), Ctrl held makes it the fight cursor, and a click on the name of the
// fightable NPC that the battle scene placed asks for a battle with him (48: the attack on an NPC,
// with the background number of the own position and his place in the NPC table). The server's
// 209 enters battle mode; its map change (8) leaves it and brings the world back.
TEST(EndToEnd, AFightCursorClickOnTheFightableNpcEntersTheBattleAndTheMapChangeLeavesIt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle"}), "");
  // The fighter's name line: his feet at (1488, 1056) less the view origin (800, 600), as the
  // woodcutter's (a name of six bytes, 76 px above the feet).
  constexpr int kNameX = 660, kNameY = 380;
  constexpr int kHoverFrame = 680, kArmFrame = 630, kCtrlFrame = 690, kClickFrame = 700, kFramesIntoBattle = 20,
                kRun = 4000;
  // With the music on, the pointer on the fighter's name: the cursor keeps its kind over an NPC
  // (elsewhere it falls back to the arrow).
  std::ostringstream s;
  s << LoginSteps();
  TurnMusicOverFromTheSystemMenu(s, kArmFrame - 30);
  ArmTheAttackCursorFromTheCommandMenu(s, kArmFrame);
  s << kHoverFrame << " move " << kNameX << ' ' << kNameY << '\n' << kCtrlFrame << " keydown 17\n";
  Click(s, kClickFrame, kNameX, kNameY);
  s << kClickFrame + 10 << " keyup 17\n";
  const fs::path before = session.Work() / "before.txt";
  const fs::path inBattle = session.Work() / "battle.txt";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kClickFrame + 4) + ":" + before.string() + ",kind2+" +
                                  std::to_string(kFramesIntoBattle) + ":" + inBattle.string() + "," +
                                  std::to_string(kRun) + ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::string world = ReadAll(before);
  // The fighter stands on his cell under the pointer.
  EXPECT_NE(world.find("id 10101 at 1488 1056 dir 4 visible 1 name " + HexOf("山贼头"_gbk)), std::string::npos) << world;
  EXPECT_NE(world.find("hit npc "), std::string::npos) << world;
  // Opponent 0 (the NPC goes by his place), the attack on an NPC (1 0 0 4 1, side option 0),
  // battle number 10002, a seed...
  const std::string head = "battle request opponent 0 values 1 0 0 4 1 kind 0 battle 10002 target ";
  const std::size_t request = report.find(head);
  ASSERT_NE(request, std::string::npos) << report << session.AllLogs();
  // ... the fighter's place in the NPC table (not 0), a second extra of 0 and the serial, the
  // whole request and nothing after it.
  std::istringstream tail(report.substr(request + head.size(), report.find('\n', request) - request - head.size()));
  std::uint32_t target = 0, place = 0, second = 1, serial = 0;
  std::string extras, serialWord, rest;
  tail >> target >> extras >> place >> second >> serialWord >> serial;
  EXPECT_EQ(extras, "extras") << tail.str();
  EXPECT_NE(place, 0u) << tail.str();
  EXPECT_EQ(second, 0u) << tail.str();
  EXPECT_EQ(serialWord, "serial") << tail.str();
  EXPECT_FALSE(tail >> rest) << tail.str();
  const std::size_t start = report.find("battle: the battle starts (209)", request);
  ASSERT_NE(start, std::string::npos) << report;
  ASSERT_NE(report.find("battle: the own character goes back to the tile map 1000", start), std::string::npos) << report;
  const std::string battle = ReadAll(inBattle);
  EXPECT_NE(battle.find("kind 2\n"), std::string::npos) << battle;
  EXPECT_NE(battle.find("battle kind 3 serial 7 limit 2 music Fight3 "), std::string::npos) << battle;
  const std::string back = ReadAll(after);
  EXPECT_EQ(back.rfind("map 1000\nkind 0\n", 0), 0u) << back;
  EXPECT_NE(back.find("tile map"), std::string::npos) << back;
  EXPECT_EQ(back.find("battle kind"), std::string::npos) << back;
  // The map's tune and the control bar's place are those of before the battle.
  const auto line = [](const std::string& report, const std::string& head) {
    const std::size_t at = report.find("\n" + head);
    return at == std::string::npos ? std::string() : report.substr(at + 1, report.find('\n', at + 1) - at - 1);
  };
  EXPECT_NE(line(world, "music "), "") << world;
  EXPECT_EQ(line(back, "music "), line(world, "music ")) << back;
  EXPECT_NE(line(world, "bar place "), "") << world;
  EXPECT_EQ(line(back, "bar place "), line(world, "bar place ")) << back;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The battle of the commands scene is fought on the sample picture scene's grid: the field takes
// the grid's extent, the own fighter stands on the first cell of its camp's start rows and says
// so (227, after the roster that placed him), the NPC on the roster's cell.
TEST(EndToEnd, TheBattleFieldIsBuiltFromTheSceneGridWithBothFightersPlaced) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1000;
  const fs::path inBattle = session.Work() / "battle.txt";
  EXPECT_EQ(session.RunClient("sample", FightSteps(), kRun, {}, IntoBattle(20, inBattle)), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t roster = report.find("battle: the roster (220)");
  ASSERT_NE(roster, std::string::npos) << report;
  const std::size_t placed = report.find("battle report 227 position of 10001 at 19,17 facing 5\n", roster);
  EXPECT_NE(placed, std::string::npos) << report;
  // The field is set up once: one placement report in the whole battle.
  EXPECT_EQ(report.find("battle report 227", placed + 1), std::string::npos) << report;
  EXPECT_EQ(report.find("malformed"), std::string::npos) << report;
  const std::string battle = ReadAll(inBattle);
  EXPECT_NE(battle.find("battle grid 35 field 800x565\n"), std::string::npos) << battle;
  EXPECT_NE(battle.find("fighter 10001 cell 19,17 point 256,310 performing 0\n"), std::string::npos) << battle;
  EXPECT_NE(battle.find("fighter 100000123 cell 22,19 point 208,390 performing 0\n"), std::string::npos) << battle;
  // The NPC takes his name and figure from the NPC table's record of his kind.
  EXPECT_NE(battle.find("fighter 100000123 name " + HexOf("山贼头"_gbk) + " look 10100\n"), std::string::npos) << battle;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A press on no window in a battle reaches the battle: the command bar stands where the sample's
// shared default layout puts it (walk at (270, 60)), and a press inside the walk button's circle
// chooses the walk command and closes the command list.
TEST(EndToEnd, APressOnTheWalkButtonChoosesTheWalkCommand) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1000;
  std::ostringstream s;
  s << FightSteps() << "kind2+245 move 294 84\n" << "kind2+250 click 294 84\n";
  const fs::path before = session.Work() / "before.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              IntoBattle(240, before) + "," + IntoBattle(260, after)),
            0)
      << session.ClientErrors();
  const std::string open = ReadAll(before), chosen = ReadAll(after);
  EXPECT_NE(open.find("command 0 list 1 depth 1 "), std::string::npos) << open;
  for (const char* place : {"command 1 at 270,60\n", "command 14 at 426,112\n", "command 20 at 738,112\n"})
    EXPECT_NE(open.find(place), std::string::npos) << place << open;
  EXPECT_NE(chosen.find("command 1 list 0 depth 1 "), std::string::npos) << chosen;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// When the fighter is ready and walk is chosen, the cells within its four steps are marked; a
// click on the marked cell below it reports the walk (211: row, column and the tick, byte for
// byte in the server's check, no walk mode) and the figure walks there between two frames and
// stands on the new cell.
TEST(EndToEnd, TheReadyFighterWalksToAMarkedCell) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1000;
  // Cell (20, 18) lies 32 pixels below the fighter's cell (19, 17) at (256, 310).
  std::ostringstream s;
  s << FightSteps() << "kind2+245 move 294 84\n"
    << "kind2+250 click 294 84\n"
    << "kind2+265 move 256 342\n"
    << "kind2+270 click 256 342\n";
  const fs::path chosen = session.Work() / "chosen.txt", walking = session.Work() / "walking.txt",
                 arrived = session.Work() / "arrived.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              IntoBattle(260, chosen) + "," + IntoBattle(271, walking) + "," + IntoBattle(280, arrived)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t placed = report.find("battle report 227 position of 10001 at 19,17 facing 5\n");
  ASSERT_NE(placed, std::string::npos) << report;
  EXPECT_NE(report.find("battle report 211 move to 20,18 tick 1019540\n", placed), std::string::npos) << report;
  const std::string before = ReadAll(chosen), during = ReadAll(walking), after = ReadAll(arrived);
  // Ready (43 or more) before walk is offered; the marks of a plain field within four steps.
  const std::string readiness = "fighter 10001 side 1 camp 1 hp 200 fallen 0 speed 30 readiness ";
  const std::size_t ready = before.find(readiness);
  ASSERT_NE(ready, std::string::npos) << before;
  EXPECT_GE(std::stoi(before.substr(ready + readiness.size())), 43) << before;
  // Three of the forty-one stay unmarked, two of them closed by the NPC standing next to them at
  // (22, 19).
  EXPECT_NE(before.find("command 1 list 0 depth 1 walk marks 38 target marks 0\n"), std::string::npos) << before;
  EXPECT_NE(during.find("fighter 10001 cell 20,18 point 256,342 performing 1\nfighter 10001 figure 127,212 at rest 0\n"),
            std::string::npos)
      << during;
  EXPECT_NE(after.find("fighter 10001 cell 20,18 point 256,342 performing 0\nfighter 10001 figure 127,235 at rest 1\n"),
            std::string::npos)
      << after;
  // The walk used the turn: readiness starts again from zero, the command is done.
  EXPECT_NE(after.find("command 0 list 0 depth 1 walk marks 0 target marks 0\n"), std::string::npos) << after;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// With Ctrl held, a letter chooses its command as the command list would: W is walk, and the
// walk's cells are marked at once. A letter without Ctrl chooses nothing.
TEST(EndToEnd, CtrlWithALetterChoosesTheCommand) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1000;
  std::ostringstream s;
  s << FightSteps() << "kind2+240 key 87\n"
    << "kind2+245 keydown 17\n"
    << "kind2+247 key 87\n"
    << "kind2+249 keyup 17\n";
  const fs::path plain = session.Work() / "plain.txt", chosen = session.Work() / "chosen.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, IntoBattle(243, plain) + "," + IntoBattle(255, chosen)), 0)
      << session.ClientErrors();
  const std::string before = ReadAll(plain), after = ReadAll(chosen);
  EXPECT_NE(before.find("command 0 list 1 depth 1 walk marks 0 "), std::string::npos) << before;
  // Three of the forty-one stay unmarked, two of them closed by the NPC at (22, 19).
  EXPECT_NE(after.find("command 1 list 0 depth 1 walk marks 38 target marks 0\n"), std::string::npos) << after;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Inside the same battle the battle's own 216 lowers the NPC's hit points to 35, then the event
// message takes them to 0 and knocks him out (169/42), and sets the server clock (169/151/60).
TEST(EndToEnd, TheEventMessageChangesTheBattleNpcAndTheServerClock) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle"}), "");
  constexpr int kFightFrame = 700, kFramesIntoBattle = 20, kRun = 1400;
  std::ostringstream s;
  s << LoginSteps();
  FightTheBanditByInput(s, kFightFrame);
  const fs::path inBattle = session.Work() / "battle.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              "kind2+" + std::to_string(kFramesIntoBattle) + ":" + inBattle.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t lowered = report.find("battle: the NPC's hit points lowered (216)");
  ASSERT_NE(lowered, std::string::npos) << report;
  const std::size_t hp = report.find("battle: the NPC's hit points to 0 by the event message (169/42)", lowered);
  ASSERT_NE(hp, std::string::npos) << report;
  ASSERT_NE(report.find("battle: the server clock (169/151/60)", hp), std::string::npos) << report;
  // Without the event message the NPC would still stand with 35.
  const std::string battle = ReadAll(inBattle);
  EXPECT_NE(battle.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << battle;
  EXPECT_NE(battle.find("server clock day 40000\n"), std::string::npos) << battle;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The server's estate probe (188/97) is answered at once with one 0x25 carrying our fixed value.
TEST(EndToEnd, TheEstateProbeIsAnsweredOnce) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "estates"}), "");
  constexpr int kRun = 800;
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, {}, ""), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t probe = report.find("estates: the probe (188/97)");
  ASSERT_NE(probe, std::string::npos) << report;
  const std::size_t answer = report.find("estate probe answer right\n", probe);
  EXPECT_NE(answer, std::string::npos) << report;
  EXPECT_EQ(report.find("estate probe answer", answer + 1), std::string::npos) << report;
  EXPECT_EQ(report.find("estate probe answer wrong"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The sample map's NPCs after the world entry: the woodcutter stands on his cell and turns to
// his second shout line after 8 s (one line every 4 s); the guide, outside the view, walks from
// his cell toward his patrol point, facing right, and stands there; the pointer on the
// woodcutter's name makes him the hit object. The last report's frame shows him with his name
// and the shout line.
TEST(EndToEnd, TheSampleNpcsStandWalkShoutAndTakeTheHover) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kRun = 900;
  // The woodcutter's name line: his feet at (1488, 912) less the view origin (800, 600), the
  // name 40 px left and 82 px up (below his sect's line), six bytes of 8 px.
  constexpr int kNameX = 660, kNameY = 236;
  const fs::path walking = session.Work() / "walking.txt", standing = session.Work() / "standing.txt";
  const fs::path shouting = session.Work() / "shouting.txt", picture = session.Work() / "npcs.ppm";
  std::ostringstream s;
  s << LoginSteps() << "400 move " << kNameX << ' ' << kNameY << '\n';
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "scene+420:" + picture.string(),
                              "scene+40:" + walking.string() + ",scene+180:" + standing.string() +
                                  ",scene+420:" + shouting.string()),
            0)
      << session.ClientErrors();
  const std::string woodcutter = "npc 1 id 102 at 1488 912 dir 4 visible 1 name " + HexOf("老樵夫"_gbk) + " shout ";
  const std::string guide = "npc 2 id 103 at ";
  const std::string first = ReadAll(walking);
  EXPECT_NE(first.find(woodcutter + HexOf("卖柴喽！"_gbk) + "\n"), std::string::npos) << first;
  const std::size_t at = first.find(guide);
  ASSERT_NE(at, std::string::npos) << first;
  const int x = std::stoi(first.substr(at + guide.size()));
  EXPECT_GT(x, 1728) << first;
  EXPECT_LT(x, 1824) << first;
  EXPECT_NE(first.find(" 480 dir 6 visible 1 name " + HexOf("巡路人"_gbk), at), std::string::npos) << first;
  EXPECT_NE(ReadAll(standing).find(guide + "1824 480 dir 6"), std::string::npos) << ReadAll(standing);
  const std::string last = ReadAll(shouting);
  EXPECT_NE(last.find(woodcutter + HexOf("上好的干柴！"_gbk) + "\n"), std::string::npos) << last;
  EXPECT_NE(last.find("hit npc 1\n"), std::string::npos) << last;
  EXPECT_EQ(ComparePicture(picture, "tile_map_npcs.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Milestone "talk": a click on the woodcutter's name fires his event (0x6B); the server grants
// its question (125), which the talk window asks with three numbered choices (the picture taken
// before the choice); the second choice sends its answer event (0x6B), whose granted first
// effect reports itself to the server (0x6F) before the answer's line.
TEST(EndToEnd, ClickingTheNpcAsksItsQuestionAndAChoiceRunsItsAnswer) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kNameX = 660, kNameY = 236;
  // The second choice: the first takes one 15-pixel line from (305, 330), 2 pixels apart.
  constexpr int kSecondChoiceX = 320, kSecondChoiceY = 352;
  const fs::path question = session.Work() / "question.ppm";
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kNameX, kNameY);
  Click(s, 700, kSecondChoiceX, kSecondChoiceY);
  EXPECT_EQ(session.RunClient("sample", s.str(), 800, "690:" + question.string()), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const auto fired = report.find("event fired map 1000 event 1 ");
  ASSERT_NE(fired, std::string::npos) << report;
  const auto granted = report.find("event 1 granted effects [1]", fired);
  ASSERT_NE(granted, std::string::npos) << report;
  const auto followUp = report.find("event fired map 1000 event 3 value 0 conditions [] effects [2,4] sum ok", granted);
  ASSERT_NE(followUp, std::string::npos) << report;
  const auto reported = report.find("event 3 granted effects [2,4]", followUp);
  ASSERT_NE(reported, std::string::npos) << report;
  EXPECT_NE(report.find("event effect map 1000 event 3 effect 2 sum ok", reported), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(question, "talk_question.ppm"), "");
  const std::string logs = session.AllLogs();
  EXPECT_NE(logs.find("TVex_EventPack.Happen(objType = 2, ObjID=1)"), std::string::npos) << logs;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The same frame when the server's clock says midnight: the day light darkens and tints it.
TEST(EndToEnd, SampleTileMapAtMidnight) {
  PlaySession session;
  constexpr int kMidnightClock = 96 * 100 + 4;  // day 100, double-hour 0, its middle unit
  ASSERT_EQ(session.Start({"--clock", std::to_string(kMidnightClock)}), "");
  const fs::path world = session.Work() / "world.ppm";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kFrames, kWorldPictureFrame + ":" + world.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(world, "tile_map_midnight.ppm"), "");
}

// An account the server does not know: the set-passwords screen filled in field by field, a
// start town chosen, the new character named `name` (typed as UTF-8 through the locale's input)
// and its points spent, then into the world. With `jump` the new-character window's clicks
// come in the frame of their pointer move.
std::string NewCharacterSteps(const std::string& name, bool jump = false) {
  const int delay = jump ? 0 : 5;
  // The set-passwords window's four inputs and OK button, and the new-character window's inputs,
  // first attribute's plus button and create button, in back-surface coordinates.
  constexpr int kPasswordX = 430, kPasswordY[] = {113, 173, 233, 293};
  constexpr int kPasswordsOkX = 606, kPasswordsOkY = 522;
  constexpr int kFirstTownX = 125, kFirstTownY = 121;
  constexpr int kNameX = 298, kNameY = 105, kNicknameY = 139;
  constexpr int kPlusX = 287, kPlusY = 208;
  constexpr int kCreateX = 608, kCreateY = 481;
  constexpr int kPointsToSpend = 12;  // the play server announces the kind that gives 12
  const std::string passwords[] = {"newpass1", "newpass1", "second22", "second22"};

  std::ostringstream s;
  s << LoginSteps() << "300 text " << passwords[0] << '\n';
  for (int k = 1; k < 4; ++k) {
    Click(s, 290 + 20 * k, kPasswordX, kPasswordY[k]);
    s << 300 + 20 * k << " text " << passwords[k] << '\n';
  }
  Click(s, 370, kPasswordsOkX, kPasswordsOkY);
  Click(s, 520, kFirstTownX, kFirstTownY);
  Click(s, 600, kNameX, kNameY, delay);
  s << "610 text " << name << '\n';
  Click(s, 615, kNameX, kNicknameY, delay);
  s << "625 text Kid\n";
  Click(s, 630, kPlusX, kPlusY, delay);
  for (int i = 1; i < kPointsToSpend; ++i) s << 635 + 5 * i << " click " << kPlusX << ' ' << kPlusY << '\n';
  Click(s, 700, kCreateX, kCreateY, delay);
  return s.str();
}

TEST(EndToEnd, NewAccountSetsItsPasswordsAndCreatesACharacter) {
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  std::ostringstream s;
  s << NewCharacterSteps("Hero");
  EXPECT_EQ(session.RunClient("newbie", s.str(), 900), 0) << session.ClientErrors();

  const std::string report = session.Report();
  for (const char* step : {"login newbie", "-> new account", "passwords set for newbie",
                           "name question step 1 Hero -> free", "new character Hero (Kid)",
                           // The start town chosen is not in the sample world: he starts on its map.
                           "start town 1305, on map 1000",
                           "enter world step 1 as Hero", "SCENE LOADED", "CLOSED"})
    EXPECT_NE(report.find(step), std::string::npos) << step << '\n' << report;
  for (const char* secret : {"secret1", "newpass1", "NEWPASS1", "second22", "SECOND22"})
    EXPECT_EQ(report.find(secret), std::string::npos) << secret << " reached the server's log";
}

// A Chinese name typed by the player's input method reaches the server as GBK whatever the
// system's locale: GBK typed on English and mainland systems is kept, BIG5 typed on a
// traditional Chinese system is converted to its simplified GB form. The pointer jumps and
// clicks in one frame: the nickname still goes into the field clicked.
TEST(EndToEnd, AChineseNameReachesTheServerAsGbkUnderEveryLocale) {
  const struct {
    const char* locale;
    const char* typed;
  } cases[] = {{"C.UTF-8", "李小龙"}, {"zh_CN.UTF-8", "李小龙"}, {"zh_TW.UTF-8", "李小龍"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    PlaySession session;
    ASSERT_EQ(session.Start(), "");
    session.SetLocale(c.locale);
    EXPECT_EQ(session.RunClient("newbie", NewCharacterSteps(c.typed, true), 900), 0) << session.ClientErrors();
    const std::string report = session.Report();
    EXPECT_NE(report.find("name question step 1 李小龙 -> free"), std::string::npos) << report;
    EXPECT_NE(report.find("new character 李小龙 (Kid)"), std::string::npos) << report;
    EXPECT_NE(report.find("name bytes C0EED0A1C1FA"), std::string::npos) << report;
    EXPECT_NE(report.find("enter world step 1 as 李小龙"), std::string::npos) << report;
  }
}

// The scripted-run settings are checked before the game starts: a mistake ends the run at once
// with the line at fault, instead of a test that silently clicks nothing.
TEST(EndToEnd, ScriptedRunSettingsThatMakeNoSenseStopTheRun) {
  struct Case {
    std::string script;      // empty: no XV_INPUT_SCRIPT
    std::string saveFrame;   // empty: no XV_SAVE_FRAME
    std::string complaint;
  } cases[] = {
      {"# comment\n\n5 key 13\n0 key 13\n", "", "line 4"},
      {"5 key 300\n", "", "line 1: expected a virtual-key code"},
      {"5 click 800 10\n", "", "line 1"},
      {"5 rclick 10 600\n", "", "rclick X Y inside the screen"},
      {"5 down 10\n", "", "down X Y"},
      {"5 text a\x80\n", "", "printable ASCII"},
      {"5 text \xE6\x9D\n", "", "UTF-8"},
      {"5 jump\n", "", "line 1"},
      // Steps a player reaches by input have no verb of their own.
      {"5 stall 10001 1\n", "", "line 1"},
      {"5 build\n", "", "line 1"},
      {"5 inventory\n", "", "line 1"},
      {"5 menu\n", "", "line 1"},
      {"5 music 1\n", "", "line 1"},
      {"5 option 64 1\n", "", "line 1"},
      {"5 list 255 121\n", "", "line 1"},
      {"5 dialog 0\n", "", "line 1"},
      {"5 item use 1 3\n", "", "line 1"},
      {"5 fight 700123\n", "", "line 1"},
      {"x key 13\n", "", "FRAME WHAT"},
      {"", "0:out.ppm", "XV_SAVE_FRAME"},
      {"", "12", "XV_SAVE_FRAME"},
      {"", "12:", "XV_SAVE_FRAME"},
      {"", "12:a.ppm,", "XV_SAVE_FRAME"},
      {"", "scene+:a.ppm", "XV_SAVE_FRAME"},
      {"", "scene-3:a.ppm", "XV_SAVE_FRAME"},
      {"", "world+3:a.ppm", "XV_SAVE_FRAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + c.saveFrame);
    test::TempDir work, logs;
    std::vector<std::string> env = {"XV_PLATFORM=null", "XV_FRAMES=5"};
    if (!c.script.empty()) {
      std::ofstream(work.path() / "input.txt", std::ios::binary) << c.script;
      env.push_back("XV_INPUT_SCRIPT=" + (work.path() / "input.txt").string());
    }
    if (!c.saveFrame.empty()) env.push_back("XV_SAVE_FRAME=" + c.saveFrame);
    test::ChildProcess client({test::AppBinaryPath(), "-r", "XVLAUNCH"}, logs.path(), env, work.path());
    EXPECT_EQ(client.Wait(), 2);
    EXPECT_NE(client.Stderr().find(c.complaint), std::string::npos) << client.Stderr();
  }
}

// The art attack: with the fighter ready, the art attack's button (command 3 at (374, 60)) takes
// the one art of the bare hands, the sample fist art at level 20, whose reach of five steps marks
// the cells up to the NPC; a click on the NPC's cell declares the attack (215 with the shape
// 0x0A of the art's effect kind 10, all around the fighter, and the clicked cell scrambled with
// our masks, byte for byte in the server's log); the effect plays at the player, then at the NPC,
// and its end reports the hit on the NPC (216 with his id).
TEST(EndToEnd, TheArtAttackMarksItsReachAndItsEffectReportsTheHitOnTheNpc) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1200;
  std::ostringstream s;
  s << FightSteps() << "kind2+245 move 398 84\n"
    << "kind2+250 click 398 84\n"
    << "kind2+265 move 208 390\n"
    << "kind2+270 click 208 390\n";
  const fs::path chosen = session.Work() / "chosen.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, IntoBattle(260, chosen)), 0) << session.ClientErrors();
  const std::string marked = ReadAll(chosen);
  EXPECT_NE(marked.find("fighter 100000123 cell 22,19 point 208,390 "), std::string::npos) << marked;
  EXPECT_NE(marked.find("target cells 14,17 15,16 15,17 15,18 16,15 16,16 16,17 16,18 16,19 17,14 17,15 17,16 17,17 17,18 17,19 17,20 18,13 18,14 18,15 18,16 18,17 18,18 18,19 18,20 18,21 19,13 19,14 19,15 19,16 19,17 19,18 19,19 19,20 19,21 19,22 20,14 20,15 20,16 20,17 20,18 20,19 20,20 20,21 21,15 21,16 21,17 21,18 21,19 21,20 22,16 22,17 22,18 22,19 23,17 23,18\n"),
            std::string::npos)
      << marked;
  EXPECT_NE(marked.find("command 3 list 0 depth 1 walk marks 0 target marks 55\n"), std::string::npos) << marked;
  const std::string report = session.Report();
  const std::size_t attack = report.find("battle report 215 attack by 10001 kind 3 art 102701 from 19,17 at 22,19\n");
  ASSERT_NE(attack, std::string::npos) << report;
  // Byte for byte but the action serial (bytes 21..24), which the client counts on its own.
  const std::string bytes = "battle report 215 bytes ";
  const std::size_t declared = report.find(bytes, attack);
  ASSERT_NE(declared, std::string::npos) << report;
  const std::string hex = report.substr(declared + bytes.size(), report.find('\n', declared) - declared - bytes.size());
  ASSERT_EQ(hex.size(), 2u * 27) << hex;
  EXPECT_EQ(hex.substr(0, 2 * 21), "1127000003012D9101000A13113497030000000000") << hex;
  EXPECT_EQ(hex.substr(2 * 25), "1400") << hex;
  EXPECT_NE(report.find("battle report 216 hits by 10001 on 100000123\n", attack), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The art attack's steps in the arts battle: the art list opened from the special attack's
// button at (374, 60), the pointer on its second entry's line (the fist art) and a click there,
// then a click on the NPC's cell.
std::string ArtAttackSteps() {
  return "kind2+245 move 398 84\n"
         "kind2+250 click 398 84\n"
         "kind2+258 move 450 105\n"
         "kind2+265 click 450 105\n"
         "kind2+275 move 208 390\n"
         "kind2+280 click 208 390\n";
}

// The armed fighter's art attack to the knock-out: with the claw in hand the art attack offers
// the sword art of the claw's slot and the fist art of the bare hands' slot, so its button opens
// the art list; the fist art chosen from it marks its reach, a click on the NPC declares the
// attack (215), the effect's end reports the hit (216), and the server's answers take the NPC
// down to 35 and then to 0 (169/42): the hit number rises over him, he falls, the outcome check
// finds the battle won (22) and reports it after its delay (229), and the outcome's prompt stands
// on the top line.
TEST(EndToEnd, TheArtListsArtKnocksTheNpcOutAndTheOutcomeIsReported) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-arts"}), "");
  constexpr int kRun = 2100;
  std::ostringstream s;
  s << FightSteps() << ArtAttackSteps();
  const fs::path listed = session.Work() / "listed.txt", chosen = session.Work() / "chosen.txt",
                 over = session.Work() / "over.txt";
  // From the declaration on, a report every other frame until the battle is long decided.
  constexpr int kFirstStep = 282, kLastStep = 400;
  const auto stepReport = [&](int k) { return session.Work() / ("step" + std::to_string(k) + ".txt"); };
  std::string saves = IntoBattle(256, listed) + "," + IntoBattle(270, chosen) + "," + IntoBattle(1150, over);
  for (int k = kFirstStep; k <= kLastStep; k += 2) saves += "," + IntoBattle(k, stepReport(k));
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, saves), 0) << session.ClientErrors();
  const std::string list = ReadAll(listed);
  EXPECT_NE(list.find("command 3 arts 1206/10 1027/20 entry "), std::string::npos) << list;
  EXPECT_NE(list.find("command 3 list 1 depth 2 walk marks 0 target marks 0\n"), std::string::npos) << list;
  const std::string marked = ReadAll(chosen);
  EXPECT_NE(marked.find("command 3 arts 1206/10 1027/20 entry 2\n"), std::string::npos) << marked;
  EXPECT_NE(marked.find("target cells 14,17 15,16 15,17 15,18 16,15 16,16 16,17 16,18 16,19 17,14 17,15 17,16 17,17 17,18 17,19 17,20 18,13 18,14 18,15 18,16 18,17 18,18 18,19 18,20 18,21 19,13 19,14 19,15 19,16 19,17 19,18 19,19 19,20 19,21 19,22 20,14 20,15 20,16 20,17 20,18 20,19 20,20 20,21 21,15 21,16 21,17 21,18 21,19 21,20 22,16 22,17 22,18 22,19 23,17 23,18\n"),
            std::string::npos)
      << marked;
  EXPECT_NE(marked.find("command 3 list 0 depth 2 walk marks 0 target marks 55\n"), std::string::npos) << marked;
  const std::string report = session.Report();
  const std::size_t attack = report.find("battle report 215 attack by 10001 kind 3 art 102701 from 19,17 at 22,19\n");
  ASSERT_NE(attack, std::string::npos) << report;
  const std::size_t hit = report.find("battle report 216 hits by 10001 on 100000123\n", attack);
  ASSERT_NE(hit, std::string::npos) << report;
  const std::size_t down = report.find("battle: the NPC's hit points to 0 by the event message (169/42)", hit);
  ASSERT_NE(down, std::string::npos) << report;
  // The fallen NPC decides the battle; the player alone on its side reports it after the delay.
  const std::size_t outcome = report.find("battle report 229 solo outcome result 1\n", down);
  EXPECT_NE(outcome, std::string::npos) << report;
  // Step by step: the hit (80 down to 35) starts the number rising over the standing NPC; the
  // event message then fells him, and the battle is won.
  int hitStep = 0, fallStep = 0;
  for (int k = kFirstStep; k <= kLastStep; k += 2) {
    const std::string at = ReadAll(stepReport(k));
    if (hitStep == 0 && at.find("fighter 100000123 side 2 camp 2 hp 35 fallen 0") != std::string::npos) {
      hitStep = k;
      EXPECT_NE(at.find("fighter 100000123 hit number "), std::string::npos) << k << at;
      EXPECT_EQ(at.find("battle outcome"), std::string::npos) << k << at;
    }
    if (fallStep == 0 && at.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1") != std::string::npos) {
      fallStep = k;
      EXPECT_NE(at.find("battle outcome 22\n"), std::string::npos) << k << at;
    }
  }
  EXPECT_NE(hitStep, 0);
  EXPECT_GT(fallStep, hitStep);
  EXPECT_EQ(ReadAll(over).rfind("map 1000\nkind 0\n", 0), 0u) << ReadAll(over);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The chat log's clear button (the log keeps only its own notice, away from the fighters' name
// lines), pressed early in the battle.
std::string ClearChatSteps() { return "kind2+20 move 5 54\nkind2+25 click 5 54\n"; }

// The battle field as the player sees it: the yard picture under the grid, the player and the
// NPC in depth order, each with its name, readiness and hit-point bars; first the command bar
// over the top of the field, then, once walk is chosen (the bar makes way), the cells within the
// fighter's four steps marked.
TEST(EndToEnd, TheBattleFieldShowsTheCommandBarThenTheWalkRangeWithBothFightersNamedAndBarred) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-commands"}), "");
  constexpr int kRun = 1000;
  std::ostringstream s;
  s << FightSteps() << ClearChatSteps()
    << "kind2+245 move 294 84\n"
    << "kind2+250 click 294 84\n"
    << "kind2+255 move 256 342\n";
  const fs::path open = session.Work() / "open.txt", chosen = session.Work() / "chosen.txt";
  const fs::path bar = session.Work() / "bar.ppm", range = session.Work() / "range.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(248, bar) + "," + IntoBattle(260, range),
                              IntoBattle(248, open) + "," + IntoBattle(260, chosen)),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(open).find("command 0 list 1 depth 1 walk marks 0 "), std::string::npos) << ReadAll(open);
  EXPECT_NE(ReadAll(chosen).find("command 1 list 0 depth 1 walk marks 38 target marks 0\n"), std::string::npos)
      << ReadAll(chosen);
  EXPECT_EQ(ComparePicture(bar, "battle_field_command_bar.ppm"), "");
  EXPECT_EQ(ComparePicture(range, "battle_field_walk_range.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The hit and the knock-out as the player sees them: the fist art chosen from the art list
// strikes the NPC; the server's 216 (80 down to 35) starts the hit number rising over him, and
// the event message (169/42) fells him: his name and numbers go and his hit-point bar is empty.
TEST(EndToEnd, TheHitNumberRisesOverTheNpcAndTheFallenNpcShows) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "battle-arts"}), "");
  constexpr int kRun = 1300;
  // The hit lands a few frames earlier or later with the machine's load: the number is pictured
  // at its tenth step, found among the frames around it by their reports.
  constexpr int kFirstHitFrame = 326, kLastHitFrame = 352, kFallenFrame = 390;
  const std::string tenthStep = "fighter 100000123 hit number 0 step 10\n";
  std::ostringstream s;
  s << FightSteps() << ClearChatSteps()
    << "kind2+245 move 398 84\n"
    << "kind2+250 click 398 84\n"
    << "kind2+258 move 450 105\n"
    << "kind2+265 click 450 105\n"
    << "kind2+275 move 208 390\n"
    << "kind2+280 click 208 390\n"
    << "kind2+300 move 760 300\n";
  const auto at = [&](const char* stem, int k, const char* extension) {
    return session.Work() / (stem + std::to_string(k) + extension);
  };
  std::string frames = IntoBattle(kFallenFrame, at("frame", kFallenFrame, ".ppm"));
  std::string reports = IntoBattle(kFallenFrame, at("report", kFallenFrame, ".txt"));
  for (int k = kFirstHitFrame; k <= kLastHitFrame; ++k) {
    frames += "," + IntoBattle(k, at("frame", k, ".ppm"));
    reports += "," + IntoBattle(k, at("report", k, ".txt"));
  }
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, frames, reports), 0) << session.ClientErrors();
  int hitFrame = 0;
  for (int k = kFirstHitFrame; k <= kLastHitFrame && hitFrame == 0; ++k)
    if (ReadAll(at("report", k, ".txt")).find(tenthStep) != std::string::npos) hitFrame = k;
  ASSERT_NE(hitFrame, 0) << "no frame shows the hit number's tenth step";
  const std::string during = ReadAll(at("report", hitFrame, ".txt")), after = ReadAll(at("report", kFallenFrame, ".txt"));
  EXPECT_NE(during.find("fighter 100000123 side 2 camp 2 hp 35 fallen 0"), std::string::npos) << during;
  EXPECT_NE(after.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << after;
  EXPECT_NE(after.find("battle outcome 22\n"), std::string::npos) << after;
  // The player's own bars (rows 26..36) fill again from the declaration on, a pixel sooner or
  // later beside the hit; the rest of the frame must match.
  EXPECT_EQ(ComparePictureOutsideRows(at("frame", hitFrame, ".ppm"), "battle_hit_number.ppm", 26, 36), "");
  EXPECT_EQ(ComparePicture(at("frame", kFallenFrame, ".ppm"), "battle_npc_fallen.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The arts battle as the player sees it, from one run of the client: the art list with the row
// under the pointer highlighted, the art's effect on its way to the NPC, the outcome prompt on the
// top line, and the tile map the battle goes back to, which looks as it did before the battle.
class ArtBattlePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session_.emplace();
    if (problem_ = session_->Start({"--scenes", "battle-arts"}); !problem_.empty()) return;
    // With the music on, so that its return can be seen.
    std::ostringstream s;
    s << LoginSteps();
    TurnMusicOverFromTheSystemMenu(s, 600);
    FightTheBanditByInput(s, 700);
    s << ArtAttackSteps();
    constexpr int kRun = 2400;
    std::string pictures, reports = "699:" + Path("world.txt").string();
    for (const Shot& shot : kShots) {
      pictures += std::string(pictures.empty() ? "" : ",") + shot.anchor + ":" + Path(shot.name + ".ppm").string();
      reports += std::string(",") + shot.anchor + ":" + Path(shot.name + ".txt").string();
    }
    if (const int status = session_->RunClient("sample", s.str(), kRun, pictures, reports); status != 0)
      problem_ = "the client ended with " + std::to_string(status) + ": " + session_->ClientErrors();
    else if (const std::string errors = session_->ErrorLogs(); !errors.empty())
      problem_ = "the client logged errors: " + errors;
  }
  static void TearDownTestSuite() { session_.reset(); }

  static fs::path Path(const std::string& name) { return session_->Work() / name; }
  // The picture saved for a shot against its golden picture.
  static std::string Compare(const std::string& shot, const std::string& golden) {
    return ComparePicture(Path(shot + ".ppm"), golden);
  }

  struct Shot {
    const char* anchor;
    std::string name;
  };
  // The list is looked at once the pointer rests on its second entry; the effect when its rings
  // have reached the NPC; the prompt while its countdown runs; the map as long after the battle
  // as the world's picture is after the world's entry (the water's phase counts the frames since).
  inline static const std::vector<Shot> kShots = {
      {"kind2+262", "list"}, {"kind2+314", "effect"}, {"kind2+400", "outcome"}, {"left2+176", "map"}};

  inline static std::optional<PlaySession> session_;
  inline static std::string problem_;
};

TEST_F(ArtBattlePictures, TheArtListShowsTheEntryUnderThePointer) {
  ASSERT_EQ(problem_, "");
  const std::string list = ReadAll(Path("list.txt"));
  EXPECT_NE(list.find("command 3 arts 1206/10 1027/20 entry 2\n"), std::string::npos) << list;
  EXPECT_NE(list.find("command 3 list 1 depth 2 "), std::string::npos) << list;
  // The two arts' names on the list's back, the fist art's in white on red.
  EXPECT_EQ(Compare("list", "battle_art_list.ppm"), "");
}

TEST_F(ArtBattlePictures, TheArtsEffectIsDrawnOnTheNpc) {
  ASSERT_EQ(problem_, "");
  // The rings opened at the player and have flown to the NPC: the one 70-pixel step of a
  // neighbour's distance ends on him.
  EXPECT_EQ(Compare("effect", "battle_effect_in_flight.ppm"), "");
}

TEST_F(ArtBattlePictures, TheOutcomePromptShowsOnTheTopLine) {
  ASSERT_EQ(problem_, "");
  const std::string outcome = ReadAll(Path("outcome.txt"));
  EXPECT_NE(outcome.find("battle outcome 22\n"), std::string::npos) << outcome;
  EXPECT_NE(outcome.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << outcome;
  EXPECT_EQ(Compare("outcome", "battle_outcome_top_line.ppm"), "");
}

TEST_F(ArtBattlePictures, TheMapAfterTheBattleLooksAsBeforeIt) {
  ASSERT_EQ(problem_, "");
  const std::string world = ReadAll(Path("world.txt")), map = ReadAll(Path("map.txt"));
  EXPECT_EQ(map.rfind("map 1000\nkind 0\n", 0), 0u) << map;
  EXPECT_EQ(map.find("battle kind"), std::string::npos) << map;
  // The control bar's place and position, and the map's tune, as before the fight.
  const auto line = [](const std::string& report, const std::string& start) {
    const std::size_t at = report.find("\n" + start);
    return at == std::string::npos ? std::string() : report.substr(at + 1, report.find('\n', at + 1) - at - 1);
  };
  for (const char* start : {"bar place ", "bar position ", "music "}) {
    EXPECT_NE(line(world, start), "") << start << "\n" << world;
    EXPECT_EQ(line(map, start), line(world, start)) << start << "\n" << map;
  }
  const std::string report = session_->Report();
  EXPECT_NE(report.find("battle: the own character goes back to the tile map 1000"), std::string::npos) << report;
  // The same frame as the world's picture after its entry: nothing of the battle is left.
  EXPECT_EQ(Compare("map", "tile_map_noon.ppm"), "");
}

}  // namespace
}  // namespace xv
