// The sample world walked the way a player walks it: keys, typed text and clicks only (`key`,
// `text`, `click`, `move`, `down`, `up`, `rclick`), no script step that calls into the client.
// Each step is checked in the server's log and, where it shows there, in the client's scene report.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// Each line of `steps` in `text`, in this order; empty when all are there, else the first missing.
std::string MissingInOrder(const std::string& text, std::initializer_list<const char*> steps) {
  std::size_t at = 0;
  for (const char* step : steps) {
    at = text.find(step, at);
    if (at == std::string::npos) return std::string(step) + " (in this order)";
  }
  return {};
}

// Where the player path's pointer goes, in back-surface coordinates of the 800 x 600 screen.
namespace player_path {
// The woodcutter's name line (his feet at (1488, 912) less the view origin (800, 600)), and the
// second of his three numbered choices; the talk window's close arrow under the answer.
constexpr std::pair<int, int> kWoodcutterName{660, 236}, kSecondChoice{320, 352}, kTalkClose{607, 300};
// The portal's ring of light right of the start, map point (1368, 984).
constexpr std::pair<int, int> kPortal{568, 384};
// In the yard (picture scene 1305, drawn at the screen's origin): a free point on its floor, and
// its own portal's ring on the left.
constexpr std::pair<int, int> kYardFloor{500, 330}, kYardPortal{160, 320};
// The control bar's chat input.
constexpr std::pair<int, int> kChatInput{400, 590};
// In the inventory (at (150, 30)): its third tab and the first cell, where the lamp lies.
constexpr std::pair<int, int> kInventoryTab3{356, 179}, kFirstItemCell{249, 211};
// The fightable NPC's name line once the player is back from the yard: his feet at (1488, 1056)
// less the view origin (872, 684).
constexpr std::pair<int, int> kFighterName{588, 296};
// In the battle: the special attack's button (command 3), then the NPC's cell.
constexpr std::pair<int, int> kArtAttackButton{398, 84}, kNpcCell{208, 390};
}  // namespace player_path

void ClickAt(std::ostream& s, int frame, std::pair<int, int> point) { Click(s, frame, point.first, point.second); }

// A click `frames` frames into the battle.
void BattleClickAt(std::ostream& s, int frames, std::pair<int, int> point) {
  s << "kind2+" << frames << " move " << point.first << ' ' << point.second << "\nkind2+" << frames + 5 << " click "
    << point.first << ' ' << point.second << '\n';
}

// The intro passed and the login screen answered from the keyboard: its account field has the
// focus, Enter takes it to the password, which the player types, and Enter logs in.
void KeyboardLogin(std::ostream& s) {
  s << kIntroKeyFrame << " key 13\n"
    << kOkClickFrame << " key 13\n"
    << kOkClickFrame + 5 << " text secret1\n"
    << kOkClickFrame + 10 << " key 13\n";
}

// Milestone "playable by a newcomer", by input alone, in the play mode's own scenes (run.sh's):
// the keyboard login; a click on the woodcutter asks his question, the second choice runs its
// answer and the talk window's arrow closes it; a click on the portal's ring walks onto it and the
// portal takes the player into the yard; a click on the yard's floor walks there and a click on
// the yard's ring brings him back to the tile map; a line typed into the chat input goes out with
// Enter. Then the inventory's system button, its third tab and a right press on the lamp use it;
// the command menu's system button, its second tab and the fight command arm the attack cursor,
// whose click on the fightable NPC starts the battle; two art attacks from the battle's command
// buttons fell him, the win is reported after its count (a key pressed at the prompt sets the
// leave request, which changes nothing of the count) and the way back brings the tile map.
TEST(EndToEnd, APlayerWalksTheSampleWorldWithKeysAndClicksAlone) {
  using namespace player_path;
  PlaySession session;
  session.LeavePasswordToThePlayer();
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kTalk = 600, kChoice = 700, kClose = 750, kToPortal = 800, kInYard = 1100, kYardWalk = 1150,
                kWalked = 1290, kBackThroughRing = 1300, kBack = 1690, kChat = 1700, kInventory = 1750,
                kCommands = 1850, kFight = 1930, kRun = 3400;
  // Frames into the battle: the two attacks, once the fighter is ready each time; the won
  // battle; the key at the outcome's prompt.
  constexpr int kFirstAttack = 250, kSecondAttack = 500, kWon = 700, kLeaveKey = 800;
  std::ostringstream s;
  KeyboardLogin(s);
  ClickAt(s, kTalk, kWoodcutterName);
  ClickAt(s, kChoice, kSecondChoice);
  ClickAt(s, kClose, kTalkClose);
  ClickAt(s, kToPortal, kPortal);
  ClickAt(s, kYardWalk, kYardFloor);
  ClickAt(s, kBackThroughRing, kYardPortal);
  ClickAt(s, kChat, kChatInput);
  s << kChat + 15 << " text hello\n" << kChat + 20 << " key 13\n";
  PressSystemButton(s, kInventory, kInventoryButton);
  ClickAt(s, kInventory + 20, kInventoryTab3);
  s << kInventory + 40 << " move " << kFirstItemCell.first << ' ' << kFirstItemCell.second << '\n'
    << kInventory + 45 << " rclick " << kFirstItemCell.first << ' ' << kFirstItemCell.second << '\n';
  ArmTheAttackCursorFromTheCommandMenu(s, kCommands);
  ClickAt(s, kFight, kFighterName);
  for (int attack : {kFirstAttack, kSecondAttack}) {
    BattleClickAt(s, attack, kArtAttackButton);
    BattleClickAt(s, attack + 20, kNpcCell);
  }
  s << "kind2+" << kLeaveKey << " key 32\n";
  const auto at = [&](int frame) { return session.Work() / ("scene" + std::to_string(frame) + ".txt"); };
  const fs::path won = session.Work() / "won.txt";
  std::string saves = IntoBattle(kWon, won);
  for (int frame : {kTalk, kInYard, kWalked, kBack, kFight - 5, kRun})
    saves += "," + std::to_string(frame) + ":" + at(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, saves), 0) << session.ClientErrors();

  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"login sample password (7 bytes)", "enter world step", "map entry done",
                                    // the talk and its answer
                                    "event fired map 1000 event 1 ", "event 1 granted effects [1]",
                                    "event fired map 1000 event 3 value 0 conditions [] effects [2,4] sum ok",
                                    "event effect map 1000 event 3 effect 2 sum ok",
                                    // the portal into the yard
                                    "walk from 1200,900 to 1368,984", "event fired map 1000 event 0 ",
                                    "scene change request 8 map 1305 at 410,310",
                                    "scene change: the own character goes to map 1305", "map entry done",
                                    // the yard's floor and its ring back
                                    "walk from 410,310 to 500,330", "event fired map 1305 event 0 ",
                                    "scene change request 8 map 1000 at 1272,984",
                                    "scene change: the own character goes to map 1000", "map entry done",
                                    "fight: the fightable NPC is placed (185/41)", "chat channel 1 hello\n",
                                    // the lamp, the fight and the way back
                                    "message 11 224E", "items: used 20002", "battle request ",
                                    "fight: the battle starts (209)", "fight: the NPC's hit points to 40",
                                    "fight: the NPC's hit points to 0", "battle report 229 solo outcome result 1\n",
                                    "battle: the own character goes back to the tile map 1000", "map entry done"}),
            "")
      << report;
  const auto starts = [](const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; };
  EXPECT_TRUE(starts(ReadAll(at(kTalk)), "map 1000\nkind 0\n")) << ReadAll(at(kTalk));
  EXPECT_NE(ReadAll(at(kTalk)).find("own 1200 900\n"), std::string::npos) << ReadAll(at(kTalk));
  EXPECT_TRUE(starts(ReadAll(at(kInYard)), "map 1305\nkind 1\n")) << ReadAll(at(kInYard));
  EXPECT_NE(ReadAll(at(kInYard)).find("own 410 310\n"), std::string::npos) << ReadAll(at(kInYard));
  EXPECT_NE(ReadAll(at(kWalked)).find("own 500 330\n"), std::string::npos) << ReadAll(at(kWalked));
  EXPECT_TRUE(starts(ReadAll(at(kBack)), "map 1000\nkind 0\n")) << ReadAll(at(kBack));
  EXPECT_NE(ReadAll(at(kBack)).find("own 1272 984\n"), std::string::npos) << ReadAll(at(kBack));
  // Before the fight click: the view where the NPC's name was looked for, the NPC on his cell.
  const std::string armed = ReadAll(at(kFight - 5));
  EXPECT_NE(armed.find("view 872 684\n"), std::string::npos) << armed;
  EXPECT_NE(armed.find("id 10101 at 1488 1056 "), std::string::npos) << armed;
  const std::string battle = ReadAll(won);
  EXPECT_NE(battle.find("battle outcome 22\n"), std::string::npos) << battle;
  EXPECT_NE(battle.find("fighter 100000123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << battle;
  const std::string end = ReadAll(at(kRun));
  EXPECT_TRUE(starts(end, "map 1000\nkind 0\n")) << end;
  EXPECT_EQ(end.find("battle kind"), std::string::npos) << end;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// In the windows the system buttons open (at (150, 30)): the arts window's first row, the sheet's
// arrows; a point on the windows' ground to rest on.
namespace system_buttons {
constexpr std::pair<int, int> kFirstArt{470, 217}, kSheetNext{508, 135}, kSheetPrevious{435, 135};
constexpr std::pair<int, int> kRest{600, 450};
// The sheet's body figure, where its marker wanders.
constexpr int kBodyLeft = 232, kBodyTop = 264, kBodyRight = 343, kBodyBottom = 395;
}  // namespace system_buttons

// Milestone step "character sheets, arts window and system menu": the sample character presses
// the five system buttons in turn. The arts window opens and its first art, clicked, is equipped
// (0x61, granted by the server); the sheet opens on page 0 and pages by its arrows; the
// inventory, the command menu and the system menu open each in turn, hiding the one before; the
// menu's music switch turns the music on ("音乐打开"); Esc slides the column up to -309.
TEST(EndToEnd, TheFiveSystemButtonsOpenTheArtsWindowTheSheetAndTheSystemMenu) {
  using namespace system_buttons;
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kArts = 600, kEquip = 640, kArtsPicture = 670, kSheet = 700, kSheetPicture = 735, kNext = 740,
                kPrevious = 780, kInventory = 820, kCommands = 860, kSystem = 900, kSystemPicture = 935, kMusic = 940,
                kEscape = 1000, kRun = 1150;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kArts, kArtsButton);
  ClickAt(s, kEquip, kFirstArt);
  s << kEquip + 15 << " move " << kRest.first << ' ' << kRest.second << '\n';
  PressSystemButton(s, kSheet, kSheetButton);
  s << kSheet + 15 << " move " << kRest.first << ' ' << kRest.second << '\n';
  ClickAt(s, kNext, kSheetNext);
  ClickAt(s, kPrevious, kSheetPrevious);
  PressSystemButton(s, kInventory, kInventoryButton);
  PressSystemButton(s, kCommands, kCommandMenuButton);
  PressSystemButton(s, kSystem, kSystemMenuButton);
  s << kSystem + 15 << " move " << kRest.first << ' ' << kRest.second << '\n';
  Click(s, kMusic, kMusicSwitchX, kMusicSwitchY);
  s << kEscape << " key 27\n";
  const auto at = [&](int frame) { return session.Work() / ("scene" + std::to_string(frame) + ".txt"); };
  const auto picture = [&](int frame) { return session.Work() / ("frame" + std::to_string(frame) + ".ppm"); };
  std::string scenes, pictures;
  for (int frame : {kArtsPicture, kSheetPicture, kPrevious - 5, kInventory - 5, kCommands - 5, kCommands + 35,
                    kSystemPicture, kEscape + 5, kRun})
    scenes += (scenes.empty() ? "" : ",") + std::to_string(frame) + ":" + at(frame).string();
  for (int frame : {kArtsPicture, kSheetPicture, kSystemPicture})
    pictures += (pictures.empty() ? "" : ",") + std::to_string(frame) + ":" + picture(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, pictures, scenes), 0) << session.ClientErrors();

  const std::string report = session.Report();
  EXPECT_NE(report.find("message 97 "), std::string::npos) << report;
  EXPECT_NE(report.find("art choice granted"), std::string::npos) << report;
  // Each window on its own: a button hides the window of the one before.
  const struct {
    int frame;
    const char* shown;
  } shown[] = {{kArtsPicture, "arts window shown\n"},        {kSheetPicture, "character sheet page 0\n"},
               {kPrevious - 5, "character sheet page 1\n"}, {kInventory - 5, "character sheet page 0\n"},
               {kCommands - 5, "inventory shown\n"},         {kCommands + 35, "command menu shown\n"},
               {kSystemPicture, "system menu shown\n"}};
  for (const auto& step : shown) {
    const std::string table = ReadAll(at(step.frame));
    EXPECT_NE(table.find(step.shown), std::string::npos) << step.frame << "\n" << table;
    int windows = 0;
    for (const char* window : {"arts window shown", "character sheet page", "inventory shown", "command menu shown",
                               "system menu shown"})
      windows += table.find(window) != std::string::npos;
    EXPECT_EQ(windows, 1) << step.frame << "\n" << table;
  }
  const std::string sliding = ReadAll(at(kEscape + 5)), slid = ReadAll(at(kRun));
  EXPECT_NE(sliding.find("system buttons offset -"), std::string::npos) << sliding;
  EXPECT_EQ(sliding.find("system buttons offset -309 "), std::string::npos) << sliding;
  EXPECT_NE(slid.find("system buttons offset -309 collapsed 1\n"), std::string::npos) << slid;
  EXPECT_NE(slid.find("note " + HexOf("音乐打开"_gbk) + "\n"), std::string::npos) << slid;
  EXPECT_EQ(slid.find(" shown\n"), std::string::npos) << slid;

  EXPECT_EQ(ComparePicture(picture(kArtsPicture), "arts_window.ppm"), "");
  EXPECT_EQ(ComparePictureOutsideBox(picture(kSheetPicture), "sheet_page0.ppm", kBodyLeft, kBodyTop, kBodyRight,
                                     kBodyBottom),
            "");
  EXPECT_EQ(ComparePicture(picture(kSystemPicture), "system_menu.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
