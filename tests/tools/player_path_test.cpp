// The sample world walked the way a player walks it: keys, typed text and clicks only (`key`,
// `text`, `click`, `move`, `down`, `up`, `rclick`), no script step that calls into the client.
// Each step is checked in the server's log and, where it shows there, in the client's scene report.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "client/prl_files.h"
#include "core/gbk_text.h"
#include "features/minigames/fast_blade.h"
#include "make_sample_data/sample_settings.h"
#include "test_server/scene_dock.h"
#include "test_server/scene_thrown_items.h"
#include "test_server/scene_town.h"
#include "tools/dock_steps.h"
#include "tools/play_session.h"
#include "tools/scripted_generator.h"
#include "tools/self_made_art_steps.h"
#include "ui/game_clock.h"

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
// the yard's ring brings him back to the tile map; the world channel is chosen in the control
// bar's channel pop-up and a line typed into the chat input goes out on it with Enter. Then the inventory's system button, its third tab and a right press on the lamp use it;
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
  ChooseWorldChannel(s, kChat - 45);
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
                                    "message 11 use item 20002 ", "items: used 20002", "battle request ",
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

// Where the town's places are, in back-surface coordinates, once the player stands at (650, 900)
// west of the start point (the view's origin at (250, 600)).
namespace town {
// Two clicks on the road walk there: the screen's left edge, then a point short of it.
constexpr std::pair<int, int> kWestEdge{20, 300}, kTownRoad{230, 300};
// The NPCs' name lines, 96 pixels apart: the shopkeeper's, the banker's, the postmaster's, the
// strongbox keeper's and the rebirth elder's in the north row; the gaming-house hand's, the
// swordsmith's, the carter's and the lottery seller's south of the road.
constexpr int kNorthRowY = 140, kSouthRowY = 332;
constexpr std::pair<int, int> kShopkeeper{470, kNorthRowY}, kBanker{374, kNorthRowY}, kPostmaster{278, kNorthRowY},
    kStrongboxKeeper{182, kNorthRowY}, kRebirthElder{86, kNorthRowY}, kSlotKeeper{470, kSouthRowY},
    kSwordsmith{374, kSouthRowY}, kCarter{278, kSouthRowY}, kLotterySeller{182, kSouthRowY};
// The shop window at (50, 60): its first stock cell, the sell tab, the bag's first tea on the
// sell side (the second row's third cell), the confirm and close buttons.
constexpr std::pair<int, int> kStockCell{388, 206}, kSellTab{228, 142}, kOwnTea{220, 246}, kShopConfirm{624, 402},
    kShopClose{724, 114};
// In the inventory: the third tab and its second cell, the carving knife; the recipe window at
// (290, 64): its first recipe row and its craft button.
constexpr std::pair<int, int> kInventoryTab3{356, 179}, kKnifeCell{289, 211}, kRecipeRow{352, 124}, kCraft{410, 401};
// The talk window's first choice; the escort jobs' second row (the list at (250, 100)).
constexpr std::pair<int, int> kFirstChoice{320, 337}, kSecondJob{318, 175};
// The slot machine at (75, 50): the lever beside it.
constexpr std::pair<int, int> kLever{707, 90};
// The mail bird landed above the second message log; the mailbox's second row, the reading
// window's close button and the mailbox's.
constexpr std::pair<int, int> kMailBird{700, 428}, kSecondMail{390, 206}, kCloseLetter{365, 337}, kCloseMailbox{683, 88};
// The juggler's name line, west of the lottery seller.
constexpr std::pair<int, int> kJuggler{86, kSouthRowY};
// The game keeper's name line below the lottery seller's; odd or even's odd choice and throw
// button.
constexpr std::pair<int, int> kGameKeeper{182, kSouthRowY + 96}, kOddChoice{180, 100}, kThrow{260, 440};
}  // namespace town

// The town's far row (cells of row 25), seen once the player has walked from the road's point
// (650, 900) down between the south row's townsmen to (672, 1040), then west to (576, 1040), clear
// of each townsman's touch: the view's origin is then (176, 740).
namespace far_row {
// The clicks on the road's south side that walk there.
constexpr std::pair<int, int> kRoadSouth{422, 440}, kRoadSouthWest{304, 300};
constexpr int kFarRowOriginX = 176, kFarRowOriginY = 740;
// The NPCs' name lines, 96 pixels apart: the herald's, the envoy's, the crier's, the duel
// master's, the clock master's and the thrower's.
constexpr int kNameY = 25 * 48 - 76 - kFarRowOriginY;
constexpr int NameX(int cellX) { return cellX * 48 - 8 - kFarRowOriginX; }
constexpr std::pair<int, int> kHerald{NameX(5), kNameY}, kEnvoy{NameX(7), kNameY}, kCrier{NameX(9), kNameY},
    kDuelMaster{NameX(11), kNameY}, kClockMaster{NameX(13), kNameY}, kThrower{NameX(15), kNameY};
// The own man's figure.
constexpr std::pair<int, int> kOwnMan{400, 270};

// From the road's point down to the far row, done by `frame` + 200.
void WalkDownToTheFarRow(std::ostream& s, int frame) {
  ClickAt(s, frame, kRoadSouth);
  ClickAt(s, frame + 100, kRoadSouthWest);
}
// Into the town and down to the far row, done by `frame` + 500.
void WalkToTheFarRow(std::ostream& s, int frame) {
  ClickAt(s, frame, town::kWestEdge);
  ClickAt(s, frame + 200, town::kTownRoad);
  WalkDownToTheFarRow(s, frame + 300);
}
}  // namespace far_row

// Milestone "the sample town", by input alone in the play mode's own scenes (run.sh's): two
// clicks walk west into the town. The shopkeeper's talk opens his shop, where a tea is sold and
// one bought; the carving knife, used from the bag, opens its recipe window and asks for a
// craft; the banker takes a deposit and, at the next talk, pays a withdrawal; the postmaster's
// escort agency lists its jobs and gives the job taken; the gaming-house hand's slot machine
// spends the ticket on the lever and the reels stop on the server's prize.
TEST(EndToEnd, APlayerUsesTheTownsServicesWithKeysAndClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kToRoad = 800, kInTown = 890, kShop = 900, kBuy = 940, kSellTab = 955, kSell = 970,
                kConfirm = 985, kSold = 1000, kClose = 1030, kInventory = 1060, kKnife = 1095, kRecipe = 1125,
                kCrafted = 1145, kBank = 1250, kWithdraw = 1340, kPost = 1440, kJob = 1510, kSlot = 1600,
                kRun = 1700;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kWalk, kWestEdge);
  ClickAt(s, kToRoad, kTownRoad);
  ClickAt(s, kShop, kShopkeeper);
  ClickAt(s, kBuy, kStockCell);
  ClickAt(s, kSellTab, town::kSellTab);
  ClickAt(s, kSell, kOwnTea);
  ClickAt(s, kConfirm, kShopConfirm);
  ClickAt(s, kClose, kShopClose);
  PressSystemButton(s, kInventory, kInventoryButton);
  ClickAt(s, kInventory + 20, kInventoryTab3);
  s << kKnife << " move " << kKnifeCell.first << ' ' << kKnifeCell.second << '\n'
    << kKnife + 5 << " rclick " << kKnifeCell.first << ' ' << kKnifeCell.second << '\n';
  ClickAt(s, kRecipe, kRecipeRow);
  ClickAt(s, kCrafted, kCraft);
  for (const auto& [talk, amount] : {std::pair{kBank, 300}, std::pair{kWithdraw, 100}}) {
    ClickAt(s, talk, kBanker);
    s << talk + 40 << " text " << amount << '\n' << talk + 45 << " key 13\n";
  }
  ClickAt(s, kPost, kPostmaster);
  ClickAt(s, kPost + 30, kFirstChoice);
  ClickAt(s, kJob, kSecondJob);
  ClickAt(s, kSlot, kSlotKeeper);
  ClickAt(s, kSlot + 40, kLever);
  const auto at = [&](int frame) { return session.Work() / ("scene" + std::to_string(frame) + ".txt"); };
  const auto picture = [&](int frame) { return session.Work() / ("frame" + std::to_string(frame) + ".ppm"); };
  std::string scenes, pictures;
  for (int frame : {kInTown, kRun})
    scenes += (scenes.empty() ? "" : ",") + std::to_string(frame) + ":" + at(frame).string();
  for (int frame : {kInTown, kSold})
    pictures += (pictures.empty() ? "" : ",") + std::to_string(frame) + ":" + picture(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, pictures, scenes), 0) << session.ClientErrors();

  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 1200,900 to 820,900", "walk from 820,900 to 650,900",
                                    // the shop: a sale, a purchase, the prices again
                                    "event fired map 1000 event 5 value 0 conditions [0] effects [8] sum ok",
                                    "town: the shopkeeper opens the shop (125)", "shop: service 36 opened (9, 27)",
                                    "shop: sale of 1 (0x32)", "shop: purchase of 1 (0x0A)", "shop: prices asked (43)",
                                    // the craft from the bag
                                    "craft: recipe 1 (0x1B)",
                                    // the bank's deposit and withdrawal
                                    "event fired map 1000 event 6 ", "town: the banker offers the next bank service",
                                    "bank: deposit 300 (0x21)", "bank: the money result (38)", "event fired map 1000 event 6 ",
                                    "bank: withdrawal 100 (0x21)",
                                    // the escort agency
                                    "event fired map 1000 event 7 ", "town: the postmaster offers the next escort",
                                    "post: escort jobs of kind 2 asked (0x40)", "post: a job of 1500 taken (0x43 2)",
                                    "post: the job item 47001 given (76)",
                                    // the slot machine
                                    "event fired map 1000 event 8 ", "town: the gaming-house hand offers the slot machine",
                                    "message 11 use item 58216 ", "slot: the prize (190/16)"}),
            "")
      << report;
  const std::string inTown = ReadAll(at(kInTown)), end = ReadAll(at(kRun));
  EXPECT_NE(inTown.find("own 650 900\n"), std::string::npos) << inTown;
  EXPECT_NE(end.find("note " + HexOf("您已经成功存入300元"_gbk) + "\n"), std::string::npos) << end;
  EXPECT_NE(end.find("id 47001 "), std::string::npos) << "the escort job's item\n" << end;
  EXPECT_EQ(ComparePicture(picture(kInTown), "town_square.ppm"), "");
  EXPECT_EQ(ComparePicture(picture(kSold), "town_shop.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The game room and the mailbox of the play mode: the mail bird the server's notice lands
// fetches the mailbox and its second row opens that mail; from the command menu the player
// opens a five-in-a-row table (its lobby asked for while Go is played too), the scripted second
// player sits down, and five stones in a row win against him.
TEST(EndToEnd, APlayerReadsHisMailAndWinsAtFiveInARowWithKeysAndClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kBird = 690, kMailRow = 720, kMenu = 800, kFirstStone = kMenu + kLobbyStartFrame + 30,
                kFive = kFirstStone + 4 * 30 + 40, kRun = kFive + 10;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kBird, kMailBird);
  ClickAt(s, kMailRow, kSecondMail);
  ClickAt(s, kMailRow + 30, kCloseLetter);
  ClickAt(s, kMailRow + 50, kCloseMailbox);
  OpenTheFirstTableAndStart(s, kMenu, 3);
  for (int stone = 0; stone < 5; ++stone) Click(s, kFirstStone + 30 * stone, GoPointX(5 + stone), GoPointY(9));
  const auto won = session.Work() / "five.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kFive) + ":" + won.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"mail: new mail (63)", "mail: fetched (0x38)", "mail: the mailbox of 3, 2 unread (62)",
                                    "mail: mail 1 asked (0x3A)", "mail: the text (70)",
                                    "message 152/22 (room) kind 4 page 1 game room: the Go tables asked",
                                    "game room: the second player seated (184/37)", "board game: a new game (184/110)",
                                    "gobang: the player's stone (0x98 0x6E) #5", "gobang: the player's five (0x98 0x71)"}),
            "")
      << report;
  EXPECT_NE(ReadAll(won).find("mini-game 39\n"), std::string::npos) << ReadAll(won);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The mailbox of the play mode read to its end, by input alone: no letter-sent notice greets the
// log-in; the landed bird shows its new-mail picture until a mailbox without unread mail was
// shown (reading both unread letters and fetching the mailbox again); the mailbox's write button
// opens the editor, whose letter the post office takes, and only then comes the letter-sent
// notice.
TEST(EndToEnd, APlayerReadsAllHisMailAndSendsALetterWithKeysAndClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // The mailbox's third row and its write button; the editor at (400, 60) and its send button.
  constexpr std::pair<int, int> kThirdMail{390, 221}, kWrite{575, 385}, kSend{465, 337};
  constexpr int kLanded = 685, kBird = 690, kSecondRow = 720, kThirdRow = 770, kClosed = 820, kStillNew = 870,
                kAgain = 880, kWriteFrame = 910, kSendFrame = 980, kClosedAgain = 1010, kRun = 1060;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kBird, kMailBird);
  ClickAt(s, kSecondRow, kSecondMail);
  ClickAt(s, kSecondRow + 30, kCloseLetter);
  ClickAt(s, kThirdRow, kThirdMail);
  ClickAt(s, kThirdRow + 30, kCloseLetter);
  ClickAt(s, kClosed, kCloseMailbox);
  ClickAt(s, kAgain, kMailBird);
  ClickAt(s, kWriteFrame, kWrite);
  s << kWriteFrame + 20 << " text Lin\n" << kWriteFrame + 25 << " key 13\n"
    << kWriteFrame + 35 << " text hi\n" << kWriteFrame + 40 << " key 13\n"
    << kWriteFrame + 50 << " text hello there\n";
  ClickAt(s, kSendFrame, kSend);
  ClickAt(s, kClosedAgain, kCloseMailbox);
  const fs::path landed = session.Work() / "landed.txt", stillNew = session.Work() / "still_new.txt",
                 done = session.Work() / "done.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kLanded) + ":" + landed.string() + "," + std::to_string(kStillNew) + ":" +
                                  stillNew.string() + "," + std::to_string(kRun) + ":" + done.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"mail: new mail (63)", "mail: the mailbox of 3, 2 unread (62)",
                                    "mail: mail 1 asked (0x3A)", "mail: mail 2 asked (0x3A)",
                                    "mail: the mailbox of 3, 0 unread (62)", "post: a letter to Lin sent (0x37 0xFF)",
                                    "post: the letter sent (26/3)"}),
            "")
      << report;
  EXPECT_EQ(report.find("notices: result notice 3"), std::string::npos) << report;
  const std::string mailed = "note " + HexOf("信件已成功寄给：Lin"_gbk) + "\n";
  const std::string atLanding = ReadAll(landed), afterReading = ReadAll(stillNew), atEnd = ReadAll(done);
  EXPECT_NE(atLanding.find("mail bird frame 12 new mail\n"), std::string::npos) << atLanding;
  EXPECT_EQ(atLanding.find("note " + HexOf("信件已成功寄给"_gbk)), std::string::npos) << atLanding;
  EXPECT_NE(afterReading.find("mail bird frame 12 new mail\n"), std::string::npos)
      << "the letters read, the last mailbox shown still held unread mail\n" << afterReading;
  EXPECT_NE(atEnd.find("mail bird frame 12\n"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find(mailed), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The jigsaw from the play mode's bag, by input alone: the Shop and Card buttons dragged off the
// clock's corner, the inventory's third tab and a right press on the jigsaw start game 50; Esc
// folds the control bar off the board's bottom row and Delete clears the chat lines over the
// board, so the whole board, the tray and the clock show.
TEST(EndToEnd, APlayerClearsTheJigsawsBoardAndClockWithKeysAndClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // The money buttons' centres, and where they are dropped (right of the tray, above the
  // preview); the bag's fifth cell of the third tab, where the jigsaw lies behind the town's goods.
  constexpr std::pair<int, int> kShop{682, 27}, kShopDrop{712, 132}, kCard{732, 27}, kCardDrop{712, 192},
      kJigsawCell{409, 211};
  constexpr int kDrag = 600, kInventory = 650, kRun = 1200;
  std::ostringstream s;
  s << LoginSteps();
  for (const auto& [from, to, frame] : {std::tuple{kShop, kShopDrop, kDrag}, std::tuple{kCard, kCardDrop, kDrag + 20}}) {
    s << frame << " move " << from.first << ' ' << from.second << '\n'
      << frame + 2 << " down " << from.first << ' ' << from.second << '\n'
      << frame + 5 << " move " << (from.first + to.first) / 2 << ' ' << (from.second + to.second) / 2 << '\n'
      << frame + 8 << " move " << to.first << ' ' << to.second << '\n'
      << frame + 10 << " up " << to.first << ' ' << to.second << '\n';
  }
  PressSystemButton(s, kInventory, kInventoryButton);
  ClickAt(s, kInventory + 20, kInventoryTab3);
  s << kInventory + 40 << " move " << kJigsawCell.first << ' ' << kJigsawCell.second << '\n'
    << kInventory + 45 << " rclick " << kJigsawCell.first << ' ' << kJigsawCell.second << '\n'
    << "kind3+20 key 27\nkind3+50 key 46\n";
  const fs::path started = session.Work() / "started.txt", board = session.Work() / "board.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "kind3+150:" + board.string(), "kind3+5:" + started.string()), 0)
      << session.ClientErrors();
  const std::string atStart = ReadAll(started);
  EXPECT_NE(atStart.find("mini-game 50\nsystem buttons hidden\njigsaw stage 3 pieces 32 placed 0 seconds 180\n"),
            std::string::npos)
      << atStart;
  EXPECT_NE(session.Report().find("jigsaw: the jigsaw item given"), std::string::npos) << session.Report();
  // The board and tray whole, the clock at the top right beside the buttons, the bar folded.
  EXPECT_EQ(ComparePicture(board, "jigsaw_town_board.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The keepers of the town, by input alone in the play mode's own scenes: the strongbox keeper
// tells the money and offers the strongbox, whose typed code opens its list and takes a tea out;
// the rebirth elder's window moves a point from one attribute to another and confirms; the
// swordsmith's weapon categories take a pick; the carter's timetable board looks up a station;
// the lottery seller's ticket window buys two computer picks; the command menu's auction (8002)
// takes a typed bid that another bidder outbids. The carter's ticket office then sells a ticket
// of line 1, whose cart stands beside the start point: two clicks walk back there, the cart
// takes the player to station 10 and, once the 15 s of the edge cursor of the way are over,
// lets him off.
TEST(EndToEnd, APlayerVisitsTheTownsKeepersAndRidesTheCartWithKeysAndClicksAlone) {
  using namespace town;
  // The strongbox's first row; the rebirth window's first row's plus and second row's minus and
  // its confirm button; the weapon-category list's third row and its OK; the timetable board at
  // (290, 85): its look-up button, the station list's fourth row and the close button.
  constexpr std::pair<int, int> kStrongboxRow{380, 183}, kRebirthPlus{473, 125}, kRebirthMinus{504, 159},
      kRebirthConfirm{366, 412}, kThirdCategory{350, 270}, kCategoryOk{354, 299}, kLookUp{498, 141},
      kFourthStation{424, 230}, kBoardClose{521, 98};
  // The lottery window at (150, 50): its computer-pick tab and its close button.
  constexpr std::pair<int, int> kComputerTab{544, 90}, kLotteryClose{703, 67};
  // The command menu's sixth tab and its third cell (8002, the auction); the auction window's
  // first channel's bid button and its close button.
  constexpr std::pair<int, int> kSystemTab{503, 193}, kAuctionCell{333, 225}, kBid{146, 434}, kAuctionClose{768, 27};
  // The ticket office at (35, 80): the route's, the destination's and the kind's drop buttons and
  // their lists' rows, the buy button.
  constexpr std::pair<int, int> kRouteDrop{250, 240}, kFirstRoute{149, 271}, kDestinationDrop{468, 240},
      kFifthStation{367, 331}, kKindDrop{681, 240}, kFirstKind{580, 271}, kBuyTicket{294, 380};
  // Back east (short of the column of system buttons), then the start point, where the cart of
  // line 1 stands beside the player; the destination window's look-up, first row and OK; the
  // arrived cart and the yes/no window's OK.
  constexpr std::pair<int, int> kEastEdge{740, 380}, kStartPoint{610, 220}, kStandingCart{500, 145},
      kGoalLookUp{479, 231}, kGoalFirstRow{382, 258}, kGoalOk{369, 280}, kArrivedCart{400, 300}, kAskOk{354, 299};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kToRoad = 800, kStrongbox = 900, kRebirth = 1080, kSwordsmith = 1240, kCarter = 1400,
                kLottery = 1540, kMenu = 1640, kBidAt = 1720, kClose = 1800, kOffice = 1840, kBack = 2040,
                kBoard = 2320, kArrived = kBoard + 60 + 230 + 750, kRun = kArrived + 50;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kWalk, kWestEdge);
  ClickAt(s, kToRoad, kTownRoad);
  ClickAt(s, kStrongbox, kStrongboxKeeper);
  s << kStrongbox + 40 << " text 2468\n" << kStrongbox + 45 << " key 13\n";
  ClickAt(s, kStrongbox + 100, kStrongboxRow);
  s << kStrongbox + 130 << " text 2468\n" << kStrongbox + 135 << " key 13\n";
  ClickAt(s, kRebirth, kRebirthElder);
  ClickAt(s, kRebirth + 40, kRebirthMinus);
  ClickAt(s, kRebirth + 60, kRebirthPlus);
  ClickAt(s, kRebirth + 110, kRebirthConfirm);
  ClickAt(s, kSwordsmith, town::kSwordsmith);
  ClickAt(s, kSwordsmith + 60, kThirdCategory);
  ClickAt(s, kSwordsmith + 100, kCategoryOk);
  ClickAt(s, kCarter, town::kCarter);
  ClickAt(s, kCarter + 40, kLookUp);
  ClickAt(s, kCarter + 60, kFourthStation);
  ClickAt(s, kCarter + 100, kBoardClose);
  ClickAt(s, kLottery, kLotterySeller);
  ClickAt(s, kLottery + 40, kComputerTab);
  s << kLottery + 50 << " text 2\n" << kLottery + 55 << " key 13\n";
  ClickAt(s, kLottery + 80, kLotteryClose);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  ClickAt(s, kMenu + 20, kSystemTab);
  ClickAt(s, kMenu + 40, kAuctionCell);
  ClickAt(s, kBidAt, kBid);
  s << kBidAt + 20 << " text 300\n" << kBidAt + 25 << " key 13\n";
  ClickAt(s, kClose, kAuctionClose);
  ClickAt(s, kOffice, town::kCarter);
  for (const auto& [at, drop, row] : {std::tuple{kOffice + 40, kRouteDrop, kFirstRoute},
                                      std::tuple{kOffice + 80, kDestinationDrop, kFifthStation},
                                      std::tuple{kOffice + 120, kKindDrop, kFirstKind}}) {
    ClickAt(s, at, drop);
    ClickAt(s, at + 20, row);
  }
  ClickAt(s, kOffice + 150, kBuyTicket);
  ClickAt(s, kBack, kEastEdge);
  ClickAt(s, kBack + 160, kStartPoint);
  ClickAt(s, kBoard, kStandingCart);
  ClickAt(s, kBoard + 20, kGoalLookUp);
  ClickAt(s, kBoard + 40, kGoalFirstRow);
  ClickAt(s, kBoard + 60, kGoalOk);
  ClickAt(s, kArrived + 10, kArrivedCart);
  ClickAt(s, kArrived + 30, kAskOk);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 9 ", "town: the strongbox keeper tells the money",
                                    "strongbox: applied with a code of 4 (153/36)", "strongbox: the list of two (185/36)",
                                    "strongbox: 1 of 10006 taken (153/38)", "strongbox: given (185/38)",
                                    "event fired map 1000 event 10 ", "town: the rebirth elder opens the rebirth window",
                                    "rebirth: the values 21 24 26 15 30 18 22 with mode byte 1 (141)",
                                    "event fired map 1000 event 11 ", "town: the swordsmith opens the weapon-category list",
                                    "message 49/53 (weapon category) 3", "event fired map 1000 event 12 ",
                                    "town: the carter shows the timetable board", "event fired map 1000 event 13 ",
                                    "town: the lottery seller opens the ticket window", "lottery: 2 computer picks (0x16)",
                                    "lottery: the computer picks bought (151/32)", "message 52  auction: opened (0x34)",
                                    "message 54 012C010000 auction: bid 300 in channel 1 (0x36)", "auction: outbid (58)",
                                    "message 36 02 auction: closed (0x24 02)", "event fired map 1000 event 12 ",
                                    "cart: a ticket of line 1 from 1 to 5 for 1 (0x99 0x05)", "cart: bought (185/11)",
                                    "walk from 650,900 to 990,980", "walk from 990,980 to 1200,900",
                                    "cart: boards vehicle 101 at station 1 with item 38001 (0x99 0x01)",
                                    "cart: vehicle 101 arrives at station 10 (185/2)",
                                    "cart: leaves vehicle 101 at station 10 from seat 1 (0x99 0x02)",
                                    "cart: the own character gets off (185/5)"}),
            "")
      << report;
  // The strongbox's code never leaves the client in the clear.
  EXPECT_EQ(report.find("32343638"), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("设定属性成功"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The game room's chess table and the town's game keeper, by input alone in the play mode's own
// scenes: from the command menu the player opens a chess table, the scripted second player sits
// and the start brings the game; a drag moves the cannon onto the opponent's horse, "no" refuses
// his draw, the resign button gives up and "no" to another game leaves the table. Two clicks then walk into the town,
// where the game keeper's talk starts odd or even: a bet on odd and the throw bring the verdict,
// and the game leaves its table 3 s later. Two more walk down to the far row, where the duel
// master's talk starts the event's drinking contest.
TEST(EndToEnd, APlayerPlaysChessAndTheGameKeepersOddOrEvenWithClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kMenu = 700, kDrag = kMenu + kLobbyStartFrame + 40, kNoDraw = kDrag + 80, kResign = kNoDraw + 30,
                kNoMore = kResign + 40,
                kWalk = kNoMore + 60, kToRoad = kWalk + 200, kKeeper = kToRoad + 100, kBet = kKeeper + 30,
                kThrowIt = kBet + 20, kDown = kThrowIt + 400, kDuel = kDown + 200, kRun = kDuel + 40;
  // The cannon's point (column 1, row 7) and the horse's (column 1, row 0); the resign button and
  // the question's "no".
  constexpr std::pair<int, int> kCannon{316 + 21, 337 + 23}, kHorse{316 + 21, 6 + 23}, kResignButton{742, 270},
      kNo{583, 310};
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, kMenu, 2);  // 象棋
  Drag(s, kDrag, kCannon.first, kCannon.second, kHorse.first, kHorse.second);
  ClickAt(s, kNoDraw, kNo);  // the opponent's draw request
  ClickAt(s, kResign, kResignButton);
  ClickAt(s, kNoMore, kNo);
  ClickAt(s, kWalk, kWestEdge);
  ClickAt(s, kToRoad, kTownRoad);
  ClickAt(s, kKeeper, kGameKeeper);
  ClickAt(s, kBet, kOddChoice);
  ClickAt(s, kThrowIt, kThrow);
  far_row::WalkDownToTheFarRow(s, kDown);
  ClickAt(s, kDuel, far_row::kDuelMaster);
  const auto verdict = session.Work() / "verdict.txt";
  const auto end = session.Work() / "end.txt";
  const auto drinking = session.Work() / "drinking.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kThrowIt + 180) + ":" + verdict.string() + "," + std::to_string(kDown - 5) +
                                  ":" + end.string() + "," + std::to_string(kRun) + ":" + drinking.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"board game: a new game (184/76)", "chess: the player's move (0x98 0x3C) #1",
                                    "chess: the player answers the draw 2 (0x98 0x3E)",
                                    "chess: the player gives up 1 (0x98 0x3F)",
                                    "chess: the player answers another game 2 (0x98 0x41)",
                                    "board game: the player leaves the table (0x98 0xBE)",
                                    "town: the game keeper starts the next small game (125)",
                                    "board game: the player leaves the table (0x98 0xBE)",
                                    "event fired map 1000 event 19 ",
                                    "town: the duel master: duel games: the talk starts the event's drinking contest"}),
            "")
      << report;
  EXPECT_NE(ReadAll(verdict).find("mini-game 21\n"), std::string::npos) << ReadAll(verdict);
  EXPECT_EQ(ReadAll(end).find("mini-game"), std::string::npos) << ReadAll(end);
  EXPECT_NE(ReadAll(drinking).find("mini-game 62\n"), std::string::npos) << ReadAll(drinking);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The game room's four-seat card table in the play mode: from the command menu the player opens
// a table of the card game, the three scripted players sit down, the shuffle and the deal end
// with their reports, and the 3 of clubs, clicked and played, is answered; the round's result is
// left with its over button.
TEST(EndToEnd, APlayerLeadsTheThreeOfClubsAtTheCardTableWithClicksAlone) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kMenu = 800, kSelect = kMenu + 680, kPlay = kSelect + 20, kOver = kPlay + 100, kRun = kOver + 40;
  // The table at (265, 0): the own third card (the hand sorted ace, two, three), the play button
  // and the result window's over button.
  constexpr std::pair<int, int> kThreeOfClubs{265 + 83 + 60 + 45 + 7, 410}, kPlayButton{265 + 164 + 27, 455},
      kOverButton{265 + 82 + 200 + 35, 350};
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, kMenu, 5);
  ClickAt(s, kSelect, kThreeOfClubs);
  ClickAt(s, kPlay, kPlayButton);
  ClickAt(s, kOver, kOverButton);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"message 152/22 (room) kind 6 page 1 card table: the tables asked", "card table: the game starts (184/39)",
                                    "message 152/189 (card animation ended) table 1 animation 1 card table: animation 1 ended",
                                    "message 152/189 (card animation ended) table 1 animation 2 card table: animation 2 ended",
                                    "message 152/190 (table play) table 1 play kind 1 cards 3 card table: 1", "card table: the third seat wins (184/204)",
                                    "message 152/191 (card result) table 1 answer 1 card table: the result window's answer",
                                    "message 152/22 (room) kind 5 page 0 card table: the player leaves the room"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The town's juggler, by input alone in the play mode's own scenes: his talk starts the paper
// cutting; after its announcement a press held for five frames and released cuts the first
// sheet inside the band.
TEST(EndToEnd, APlayerCutsPaperAtTheTownsJugglerWithClicksAlone) {
  using namespace town;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kToRoad = 800, kTalkTo = 900, kPress = 200, kRun = 1300;
  constexpr int kBladeX = 400, kBladeY = 300;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kWalk, kWestEdge);
  ClickAt(s, kToRoad, kTownRoad);
  ClickAt(s, kTalkTo, kJuggler);
  s << "kind3+" << kPress << " move " << kBladeX << ' ' << kBladeY << '\n'
    << "kind3+" << kPress << " down " << kBladeX << ' ' << kBladeY << '\n'
    << "kind3+" << kPress + 5 << " up " << kBladeX << ' ' << kBladeY << '\n';
  const auto cut = session.Work() / "cut.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, "kind3+" + std::to_string(kPress + 20) + ":" + cut.string()), 0)
      << session.ClientErrors();
  const std::string afterCut = ReadAll(cut);
  EXPECT_NE(afterCut.find("mini-game 26\n"), std::string::npos) << afterCut;
  EXPECT_NE(afterCut.find("paper sheets 9 band 163 327 "), std::string::npos) << afterCut;
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 14 ", "town: the juggler starts the next mover game"}),
            "");
  EXPECT_EQ(session.ErrorLogs(), "");
}


// The town's far row, by input alone in the play mode's own scenes: the thrower's talk throws
// twenty goods that land around him, and one dragged onto the own man is picked up; the crier's
// first talk puts the quiz question, answered with the second answer and OK; his second talk
// offers the clan battle, whose NPC row asks for the matches and whose first match is opened.
TEST(EndToEnd, APlayerMeetsTheFarRowsThrowerAndCrierWithClicksAlone) {
  using namespace far_row;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kThrow = 1100, kDrag = kThrow + 300, kQuiz = 1500, kClan = 1650, kRun = kClan + 150;
  // The question window at (180, 60): the second answer's box and OK; the match choice's first
  // line; the camp window's close button.
  constexpr std::pair<int, int> kSecondAnswer{280, 255}, kQuizOk{318, 390}, kFirstMatch{328, 206}, kCampClose{773, 18};
  // The highest landing point, left of the thrower and clear of the townsmen.
  const auto [sourceX, sourceY] = test_server::town_scene::ThrowerSource();
  const auto landings = test_server::thrown_items_scene::LandingPoints(sourceX, sourceY);
  const auto dragged = landings[12];
  const std::pair<int, int> from{dragged.first - kFarRowOriginX, dragged.second - kFarRowOriginY};
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kThrow, kThrower);
  s << kDrag << " move " << from.first << ' ' << from.second << "\n"
    << kDrag + 2 << " down " << from.first << ' ' << from.second << "\n"
    << kDrag + 5 << " move " << kOwnMan.first << ' ' << kOwnMan.second << "\n"
    << kDrag + 10 << " up " << kOwnMan.first << ' ' << kOwnMan.second << "\n";
  ClickAt(s, kQuiz, kCrier);
  ClickAt(s, kQuiz + 40, kSecondAnswer);
  ClickAt(s, kQuiz + 70, kQuizOk);
  ClickAt(s, kQuiz + 100, kQuizOk);
  ClickAt(s, kClan, kCrier);
  ClickAt(s, kClan + 60, kFirstMatch);
  ClickAt(s, kClan + 110, kCampClose);
  const auto at = [&](int frame) { return session.Work() / ("scene" + std::to_string(frame) + ".txt"); };
  std::string scenes;
  for (int frame : {kThrow - 5, kDrag - 5})
    scenes += (scenes.empty() ? "" : ",") + std::to_string(frame) + ":" + at(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, scenes), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 650,900 to 672,1040", "walk from 672,1040 to 576,1040", "event fired map 1000 event 21 ",
                                    "town: the thrower throws 20 items (169/211)",
                                    "thrown items: pick-up of ",
                                    "event fired map 1000 event 18 ", "town: the crier puts the quiz question (125)",
                                    "events: the quiz answer 02 (49/9)", "events: the quiz totals (50/14)",
                                    "event fired map 1000 event 18 ", "town: the crier offers the clan battle",
                                    "events: the clan battle NPC 01 (49/28)", "events: a clan battle match opened (49/22)",
                                    "events: the opener ends the match"}),
            "")
      << report;
  EXPECT_NE(ReadAll(at(kDrag - 5)).find(" at " + std::to_string(dragged.first) + " " + std::to_string(dragged.second) +
                                        " state 0"),
            std::string::npos)
      << ReadAll(at(kDrag - 5));
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The blade duel as a scripted client plays it on the same frames and the same fixed generator:
// once each bout's arrows stop rolling, they are typed one a frame with the arrow keys. The
// lines are timed from the game's start ("kind3+N"); `endFrame` is the frame the game ends on.
std::string PlanBladeDuel(int& endFrame) {
  constexpr std::uint32_t kPlanClock = 1000000, kFrameMs = 20;
  static constexpr std::uint16_t kArrowKeys[] = {38, 40, 37, 39};  // up, down, left, right
  ScriptedGenerator generator;
  FrameClock = kPlanClock;
  TOma_FastBlade game;
  game.Tick();
  game.Draw();
  std::ostringstream s;
  for (int frame = 1; frame < 6000; ++frame) {
    const std::uint32_t before = FrameClock;
    if (game.InputOpen && game.Typed < TOma_FastBlade::kArrows) {
      std::uint16_t key = kArrowKeys[game.Arrows[static_cast<std::size_t>(game.Typed)]];
      s << "kind3+" << frame << " key " << key << '\n';
      game.KeyDown(key, platform::ShiftState{});
    }
    FrameClock = before + kFrameMs;
    game.Tick();
    if (game.Ended) {
      endFrame = frame;
      break;
    }
    game.Draw();
  }
  return s.str();
}

// The far row's clock master, by input alone in the play mode's own scenes: his first talk starts
// the blade duel, whose rolled arrows, typed with the arrow keys bout after bout, win it; the
// game then ends itself.
TEST(EndToEnd, APlayerWinsTheClockMastersBladeDuelWithArrowKeysAlone) {
  using namespace far_row;
  int endFrame = 0;
  const std::string keys = PlanBladeDuel(endFrame);
  ASSERT_GT(endFrame, 0);
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kClock = 1100;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kClock, kClockMaster);
  s << keys;
  const auto won = session.Work() / "won.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kClock + endFrame + 100, {},
                              "kind3+" + std::to_string(endFrame - 5) + ":" + won.string() + "," +
                                  std::to_string(kClock + endFrame + 95) + ":" + after.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 20 ", "town: the clock master starts the blade duel"}),
            "");
  EXPECT_NE(ReadAll(won).find("mini-game 28\n"), std::string::npos) << ReadAll(won);
  EXPECT_NE(ReadAll(won).find("\noutcome 1\n"), std::string::npos) << "the duel won\n" << ReadAll(won);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The far row's herald, by input alone in the play mode's own scenes: his talk takes the player
// into the battleground round, whose panel replaces the control bar; on the store spot the store
// opens and a good is bought.
TEST(EndToEnd, APlayerFollowsTheHeraldIntoTheBattlegroundWithClicksAlone) {
  using namespace far_row;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kToHerald = 1100, kRun = kToHerald + 400;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kToHerald, kHerald);
  s << "kind2+175 move 359 130\n" << "kind2+180 click 359 130\n";
  const auto panel = session.Work() / "panel.txt", store = session.Work() / "store.txt";
  const auto panelFrame = session.Work() / "panel.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(30, panelFrame),
                              IntoBattle(30, panel) + "," + IntoBattle(190, store)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 16 ", "town: the herald starts the battleground round (125)",
                                    "battleground-play: the round starts (252/4)",
                                    "battleground-play: the own hero on the store spot (252/22)",
                                    "battleground-play: request d1 03 c9 7d bought (252/26)"}),
            "")
      << report;
  EXPECT_NE(ReadAll(panel).find("battleground panel own 1 shown 1 "), std::string::npos) << ReadAll(panel);
  EXPECT_NE(ReadAll(store).find("battleground store kind 0 "), std::string::npos) << ReadAll(store);
}

// The far row's envoy, by input alone in the play mode's own scenes: his talk turns the
// connection to cross-server mode and takes the player to the arena, where the lobby's NPC opens
// the lobby; its create button, a typed name and OK ask for a new game, whose table opens.
TEST(EndToEnd, APlayerFollowsTheEnvoyToTheCrossServerLobbyWithKeysAndClicksAlone) {
  using namespace far_row;
  // On the arena the view's origin is (600, 320): the lobby NPC's name line; the lobby at
  // (280, 40) and its create button; the yes/no window's OK.
  constexpr std::pair<int, int> kLobbyNpc{310, 230}, kCreate{280 + 8 + 202 + 47, 40 + 8 + 390 + 16}, kYes{354, 299};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEnvoy = 1100, kLobby = kEnvoy + 150, kRun = kLobby + 150;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kEnvoy, far_row::kEnvoy);
  ClickAt(s, kLobby, kLobbyNpc);
  ClickAt(s, kLobby + 20, kCreate);
  s << kLobby + 50 << " text Arena\n" << kLobby + 60 << " key 13\n";
  ClickAt(s, kLobby + 80, kYes);
  const auto picture = [&](int frame) { return session.Work() / ("frame" + std::to_string(frame) + ".ppm"); };
  std::string pictures;
  for (int frame : {kEnvoy - 5, kLobby - 5, kLobby + 15, kLobby + 110})
    pictures += (pictures.empty() ? "" : ",") + std::to_string(frame) + ":" + picture(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, pictures), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 17 ", "town: the envoy takes the player to the cross-server arena",
                                    "cross-server: the lobby's NPC 41246 is placed (185/41)",
                                    "cross-server: a new game \"Arena\" asked (0x31 0x27)",
                                    "cross-server: the new table (50/47)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}


// The town's games-of-chance row (cells of row 27), seen once the player has walked on from the
// far row's point straight down to (576, 1140), above the far row's townsmen: the map's bottom
// edge holds the view's origin at (176, 840).
namespace chance_row {
constexpr std::pair<int, int> kDownFromTheFarRow{400, 400};
constexpr int kOriginY = 840;
// The NPCs' name lines: the shark master's, the dice banker's, the slot keeper's and the box
// keeper's.
constexpr int kNameY = 27 * 48 - 76 - kOriginY;
constexpr std::pair<int, int> kSharkMaster{far_row::NameX(5), kNameY}, kDiceBanker{far_row::NameX(7), kNameY},
    kSlotKeeper{far_row::NameX(9), kNameY}, kBoxKeeper{far_row::NameX(11), kNameY};

// Into the town, down to the far row and on to the chance row's view, done by `frame` + 600.
void WalkToTheChanceRow(std::ostream& s, int frame) {
  far_row::WalkToTheFarRow(s, frame);
  ClickAt(s, frame + 500, kDownFromTheFarRow);
}
}  // namespace chance_row

// The games-of-chance row, by input alone in the play mode's own scenes: the shark master's first
// talk gives the pet shark and opens its window, whose feed button and OK ask for a feeding; his
// next talk opens the fish-fight arena, entered and left by its close button. The dice banker's
// talk brings the dice scene's party and opens the dice table: a typed stake on an area is thrown
// and won, and "no" to another game leaves; the command menu's cell 2016 then brings the party to
// the team dice, where the leader sets the stake and throws to the game's end.
TEST(EndToEnd, APlayerMeetsTheChanceRowsSharkMasterAndDiceBankerWithKeysAndClicksAlone) {
  using namespace chance_row;
  // The shark window at (133, 90): its feed button (the second of six) and close button; the
  // question's OK; the arena menu's close button at (150, 35).
  constexpr std::pair<int, int> kFeed{133 + 28 + 81 + 36, 90 + 367 + 14}, kSharkClose{133 + 505 + 8, 90 + 13 + 8},
      kAskOk{354, 307}, kArenaClose{150 + 470 + 8, 35 + 13 + 8};
  // The single dice table: area 5, its throw button, the question's Cancel; the command menu's
  // cell 2016 (row 2, column 0 of the second tab); the team table's confirm and throw buttons.
  constexpr std::pair<int, int> kArea{350, 220}, kDiceThrow{190, 420}, kNoMore{443, 307}, kTeamDiceCell{253, 305},
      kTeamConfirm{200, 420}, kTeamThrow{400, 420};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kShark = 1200, kArena = 1360, kDice = 1470, kTeam = 1950, kOver = kTeam + 250;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kShark, kSharkMaster);
  ClickAt(s, kShark + 60, kFeed);
  ClickAt(s, kShark + 90, kAskOk);
  ClickAt(s, kShark + 130, kSharkClose);
  ClickAt(s, kArena, kSharkMaster);
  ClickAt(s, kArena + 80, kArenaClose);
  ClickAt(s, kDice, kDiceBanker);
  // At the single table, counted from its first frame: the stake once the shaking ends.
  const auto atTable = [&s](int frames, std::pair<int, int> point) {
    s << "kind4+" << frames << " move " << point.first << ' ' << point.second << "\nkind4+" << frames + 5 << " click "
      << point.first << ' ' << point.second << '\n';
  };
  atTable(100, kArea);
  s << "kind4+115 text 1000\nkind4+120 key 13\n";
  atTable(130, kDiceThrow);
  atTable(330, kNoMore);
  PressSystemButton(s, kTeam, kCommandMenuButton);
  ClickAt(s, kTeam + 20, {kCommandTab2X, kCommandTab2Y});
  ClickAt(s, kTeam + 40, kTeamDiceCell);
  ClickAt(s, kTeam + 60, kTeamConfirm);
  s << kTeam + 75 << " text 1000\n" << kTeam + 80 << " key 13\n";
  ClickAt(s, kTeam + 120, kTeamThrow);
  const auto row = session.Work() / "row.ppm", over = session.Work() / "over.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kOver + 10, std::to_string(kShark - 5) + ":" + row.string(),
                              std::to_string(kOver) + ":" + over.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 672,1040 to 576,1040", "walk from 576,1040 to 576,1140",
                                    "event fired map 1000 event 22 ",
                                    "town: the shark master gives the pet shark (172/14) and opens its window (125)",
                                    "shark: a feeding asked (0x9F 0x0C)", "event fired map 1000 event 22 ",
                                    "town: the shark master opens the fish-fight arena (125)",
                                    "shark arena: entered (0x9F 0x13)", "shark arena: the match list (172/23)",
                                    "shark arena: left (0x9F 0x14)", "event fired map 1000 event 23 ",
                                    "town: the dice banker brings the party (69) and opens the dice table (125)",
                                    "dice: the table asked (0x7D 0x01)", "dice: the single table opens (154/1)",
                                    "dice: bets 05E803 (0x7E)", "dice: the throw (155)", "dice: the table left (0x7D 0x00)",
                                    "dice: the team table asked (0x7D 0x02)", "dice: the team table opens (154/3)",
                                    "dice: the leader's stake E8030000 (0x87 0x01)", "dice: the member confirms (171/1)",
                                    "dice: a throw (0x87 0x03)", "dice: the roll ended (0x87 0x04)",
                                    "dice: the game ends (171/9)"}),
            "")
      << report;
  EXPECT_NE(ReadAll(over).find("team dice state 8 stake 1000 pot 2000 "), std::string::npos) << ReadAll(over);
  EXPECT_EQ(ComparePicture(row, "town_chance_row.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The games-of-chance row's other half, by input alone in the play mode's own scenes: the slot
// keeper's talk gives the online time and opens the slot machine's prize choice, where one prize
// of group A, three of B and five of C are picked and sent; the machine opens, spins to the
// server's prize and is closed. The box keeper's talk opens the poke board, where a covered cell
// is poked with OK and the board is closed; his next talk gives the treasure boxes, and the pill
// master's, the art master's and the hall guide's talks after it each fire.
TEST(EndToEnd, APlayerMeetsTheChanceRowsSlotAndBoxKeepersWithClicksAlone) {
  using namespace chance_row;
  // The prize choice at (150, 60): a row of a group (three groups 200 apart, rows 21 apart) and
  // its OK; the slot machine at (230, 14): its spin and close buttons; the poke board's cell of
  // row 2, column 3, the question's OK and the board's close button.
  const auto prize = [](int group, int row) { return std::pair<int, int>{150 + 18 + 200 * group + 40, 60 + 80 + 21 * row + 8}; };
  constexpr std::pair<int, int> kPicksOk{150 + 8 + 506 + 24, 60 + 8 + 24 + 10}, kSpin{230 + 8 + 232 + 20, 14 + 8 + 174 + 20},
      kMachineClose{735, 34}, kPokeCell{75 + 65 * 3 + 27, 56 + 40 * 2 + 19}, kPokeOk{354, 299}, kBoardClose{776, 38};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kSlot = 1200, kPicks = kSlot + 40, kSpinAt = kSlot + 200, kBox = kSlot + 280, kBoxAgain = kBox + 150,
                kRun = kBoxAgain + 250;
  // East of the box keeper: the pill master's, the hall guide's and the art master's name lines.
  constexpr std::pair<int, int> kPillMaster{far_row::NameX(15), kNameY}, kHallGuide{far_row::NameX(17), kNameY},
      kArtMaster{far_row::NameX(19), kNameY};
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kSlot, kSlotKeeper);
  int frame = kPicks;
  for (const auto& [group, row] : {std::pair{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}) {
    ClickAt(s, frame, prize(group, row));
    frame += 12;
  }
  ClickAt(s, kSpinAt - 30, kPicksOk);
  ClickAt(s, kSpinAt, kSpin);
  ClickAt(s, kSpinAt + 40, kMachineClose);
  ClickAt(s, kBox, kBoxKeeper);
  ClickAt(s, kBox + 40, kPokeCell);
  ClickAt(s, kBox + 70, kPokeOk);
  ClickAt(s, kBox + 120, kBoardClose);
  // The box keeper's next talk gives the treasure boxes; the talks after it, a second apart, each
  // fire in turn: none of them leaves the client waiting for its answer.
  ClickAt(s, kBoxAgain, kBoxKeeper);
  ClickAt(s, kBoxAgain + 50, kPillMaster);
  ClickAt(s, kBoxAgain + 100, kArtMaster);
  ClickAt(s, kBoxAgain + 140, kHallGuide);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 24 ",
                                    "town: the slot keeper gives the online time (51) and the slot machine's prize choice (125)",
                                    "slot-machine: prizes picked 34130,", "(0x31 0x3F)",
                                    "slot-machine: the machine opened (50/96)", "slot-machine: a spin (0x31 0x40)",
                                    "slot-machine: the target 34130 (50/97)", "slot-machine: left (0x31 0x42)",
                                    "event fired map 1000 event 25 ", "town: the box keeper opens the poke board (50/101)",
                                    "poke-board: row 2 column 3 poked on board 7 (0x31 0x46)",
                                    "poke-board: the cell opened (50/102)", "poke-board: a consolation prize (50/103)",
                                    "poke-board: left (0x31 0x47)", "event fired map 1000 event 25 ",
                                    "town: the box keeper gives the treasure boxes and a key (36)",
                                    "event fired map 1000 event 27 ",
                                    "town: the pill master gives the point item and eleven arts",
                                    "event fired map 1000 event 29 ", "town: the art master gives a practice book (36)",
                                    "event fired map 1000 event 28 ",
                                    "town: the hall guide takes the player into the hall 9601 (125)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The game room's mahjong table in the play mode: from the command menu's last kind the player
// opens a mahjong table, the three scripted players sit down and the lobby's start brings the
// table; its own start button throws the dice and deals; the red dragon clicked is discarded, the
// next seat's east wind is won on with the win button, and the score page's left button leaves.
TEST(EndToEnd, APlayerWinsAHandOfMahjongWithClicksAlone) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kMenu = 800, kStart = kMenu + kLobbyStartFrame + 60, kDiscard = kStart + 100, kWin = kDiscard + 60,
                kLeave = kWin + 80, kRun = kLeave + 60;
  // The table at (262, 0): its start button, the own fourteenth tile, the win button, the score
  // page's leave button.
  constexpr std::pair<int, int> kTableStart{531, 274}, kRedDragon{384 + 21 * 13 + 10, 423}, kWinButton{475, 465},
      kScoreLeave{605, 347};
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, kMenu, kMahjongKindRow);
  ClickAt(s, kStart, kTableStart);
  ClickAt(s, kDiscard, kRedDragon);
  ClickAt(s, kWin, kWinButton);
  ClickAt(s, kLeave, kScoreLeave);
  const auto won = session.Work() / "won.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kLeave - 5) + ":" + won.string() + "," + std::to_string(kRun - 5) + ":" +
                                  after.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"message 152/22 (room) kind 3 page 1 mahjong: the tables asked", "mahjong: table 1 set up",
                                              "mahjong: the game starts (184/39)", "mahjong: the start pressed",
                                              "mahjong: the own discard 37", "mahjong: the player wins with",
                                              "mahjong: the player leaves the table (184/62)"}),
            "")
      << session.Report();
  EXPECT_NE(ReadAll(won).find("mini-game 38\n"), std::string::npos) << ReadAll(won);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The prizes in the play mode, by input alone: the card album, right-pressed in the bag's third
// tab, takes the first held card into its set by a double click and OK; the command menu's cell
// 8017 opens the exchange window, whose free recipe is exchanged once.
TEST(EndToEnd, APlayerFillsHisCardAlbumAndExchangesWithClicksAlone) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // In the inventory's third tab the album lies behind the lamp, the knife and the slot machine's
  // ticket; the album window's first held card, the question's OK and the window's close button.
  constexpr std::pair<int, int> kAlbumCell{231 + 40 * 3 + 18, 211}, kFirstCard{388, 373}, kQuestionOk{362, 307},
      kAlbumClose{65 + 670 + 8, 37 + 14 + 8};
  // The command menu's sixth tab and its cell 17; the exchange window's first exchange button and
  // its close button.
  constexpr std::pair<int, int> kSystemTab{503, 193}, kExchangeCell{293, 305}, kExchangeButton{506, 190},
      kExchangeClose{628, 68};
  constexpr int kBag = 640, kExchange = 840, kRun = kExchange + 160;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kBag, kInventoryButton);
  ClickAt(s, kBag + 30, town::kInventoryTab3);
  s << kBag + 60 << " move " << kAlbumCell.first << ' ' << kAlbumCell.second << '\n'
    << kBag + 65 << " rclick " << kAlbumCell.first << ' ' << kAlbumCell.second << '\n'
    << kBag + 100 << " move " << kFirstCard.first << ' ' << kFirstCard.second << '\n'
    << kBag + 105 << " dblclick " << kFirstCard.first << ' ' << kFirstCard.second << '\n';
  ClickAt(s, kBag + 140, kQuestionOk);
  ClickAt(s, kBag + 170, kAlbumClose);
  PressSystemButton(s, kExchange, kCommandMenuButton);
  ClickAt(s, kExchange + 20, kSystemTab);
  ClickAt(s, kExchange + 40, kExchangeCell);
  ClickAt(s, kExchange + 70, kExchangeButton);
  s << kExchange + 95 << " text 1\n" << kExchange + 100 << " key 13\n";
  ClickAt(s, kExchange + 130, kExchangeClose);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"message 12 05010001 card album: a card placed into set 1 slot 1",
                                              "card album: the slot's card flag (169/151)", "message 150 0F0100"}),
            "")
      << session.Report() << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Two rows below the far row's east end, by input alone in the play mode's own scenes: a click on
// the road further south walks there, the pill master's talk gives the point item and eleven
// arts, the item right-pressed in the bag opens the point window, and the first of his arts (the
// third row, below the two the character knows) gets a typed share of the pool, sent with the
// window's confirm button and OK to leaving the rest.
TEST(EndToEnd, APlayerSpendsThePillMastersPointItemWithClicksAndTypedText) {
  using namespace far_row;
  // Further south the view's origin is (176, 840): the pill master's name line; the inventory's
  // tab 3 and the item's cell, the sixth (the second row's first), behind the town's five; the point window's third row and
  // confirm button; the question's OK.
  constexpr std::pair<int, int> kFurtherSouth{400, 400}, kPillMaster{15 * 48 - 8 - 176, 27 * 48 - 76 - 840};
  constexpr std::pair<int, int> kTab3{356, 179}, kItemCell{249, 211 + 40}, kThirdRow{290, 85 + 80 + 2 * 21 + 8},
      kConfirm{230 + 8 + 290 + 24, 85 + 8 + 260 + 10}, kQuestionOk{354, 299};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kSouth = 1100, kPill = 1250, kBag = 1400, kRun = kBag + 200;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kSouth, kFurtherSouth);
  ClickAt(s, kPill, kPillMaster);
  ClickAt(s, kBag, {kSystemButtonX, kSystemButtonY[kInventoryButton]});
  ClickAt(s, kBag + 20, kTab3);
  s << kBag + 40 << " move " << kItemCell.first << ' ' << kItemCell.second << '\n'
    << kBag + 45 << " rclick " << kItemCell.first << ' ' << kItemCell.second << '\n';
  ClickAt(s, kBag + 70, kThirdRow);
  s << kBag + 90 << " text 1000\n" << kBag + 95 << " key 13\n";
  ClickAt(s, kBag + 120, kConfirm);
  // Points are left in the pool: the question before sending, answered OK.
  ClickAt(s, kBag + 150, kQuestionOk);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 27 ", "town: the pill master gives the point item and eleven arts",
                                    "point-items: the point item given (36)", "point-items: the caps asked (0x31 0x10)",
                                    "point-items: the assignments 1000 to art 2601 (0x31 0x9E)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The character sheet's resistance page after the pill master's talk, by input alone: his scene
// gives three points in the third resistance (抗麻痹); the sheet's fifth page shows them, a click on
// the first resistance's button (no points) asks nothing, the third's asks to give a point back,
// and OK sends it (0x31 0x1D 3).
TEST(EndToEnd, APlayerGivesBackAResistancePointOnTheSheetWithClicksAlone) {
  using namespace far_row;
  constexpr std::pair<int, int> kFurtherSouth{400, 400}, kPillMaster{15 * 48 - 8 - 176, 27 * 48 - 76 - 840};
  // The sheet's next-page arrow; the first and third resistance buttons beside their names (11 x
  // 11, 20 pixels apart from (550, 197), the names from y 195); the question's OK.
  constexpr std::pair<int, int> kNextPage{508, 135}, kFirstResistance{555, 202}, kThirdResistance{555, 242},
      kQuestionOk{354, 299};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kSouth = 1100, kPill = 1250, kSheet = 1400, kRun = kSheet + 260;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kSouth, kFurtherSouth);
  ClickAt(s, kPill, kPillMaster);
  PressSystemButton(s, kSheet, kSheetButton);
  for (int page = 1; page <= 4; ++page) ClickAt(s, kSheet + 20 * page, kNextPage);
  ClickAt(s, kSheet + 120, kFirstResistance);
  ClickAt(s, kSheet + 160, kThirdResistance);
  ClickAt(s, kSheet + 200, kQuestionOk);
  const auto page = session.Work() / "page.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kSheet + 110) + ":" + page.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(page).find("character sheet page 4\n"), std::string::npos) << ReadAll(page);
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 27 ", "point-items: three points in the third resistance (50/43)",
                                    "point-items: a point of resistance 3 given back (0x31 0x1D)"}),
            "")
      << report;
  EXPECT_EQ(report.find("given back (0x31 0x1D)"), report.rfind("given back (0x31 0x1D)")) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The duel by a typed name in the play mode, by input alone: the command menu's duel (2004, second
// tab), its second way and a passer-by's typed name invite him (0x9B 0x14 with his id); the
// waiting window's cancel withdraws the invitation (0x9B 0x16).
TEST(EndToEnd, APlayerInvitesAPasserByToADuelByNameWithClicksAndTypedText) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // The command menu's second tab and the duel's cell; the duel choice's second row, the waiting
  // window's cancel (moved to x 70).
  constexpr std::pair<int, int> kActionTab{303, 193}, kDuelCell{413, 225}, kFarDuel{397, 296}, kWaitCancel{390, 295};
  constexpr int kDuel = 640, kRun = kDuel + 180;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kDuel, kCommandMenuButton);
  ClickAt(s, kDuel + 20, kActionTab);
  ClickAt(s, kDuel + 40, kDuelCell);
  ClickAt(s, kDuel + 70, kFarDuel);
  s << kDuel + 100 << " text 路人甲\n" << kDuel + 105 << " key 13\n";
  ClickAt(s, kDuel + 140, kWaitCancel);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"message 155/20 (duel invite) to 20001", "message 155/22"}), "")
      << session.Report() << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");
}

// East of the pill master, by input alone in the play mode's own scenes: the hall guide's talk
// takes the player into hall 9601, where the first zone's beast is raised; a press on the hall's
// guardian opens its services, the fourth asks for the beast (0x9B 0x21) and opens its window,
// whose close button shuts it; a click on the hall's way out, south-west of the player, walks
// there and the way out leads back to the town.
// From the log-in into hall 9601: the far row, the ground further south (the view's origin then
// (176, 840)) and the hall guide's name line; then the presses in the hall (the origin (3850,
// 412)), 30 frames apart from 60 frames into it.
void IntoTheHallAndPress(std::ostream& s, std::initializer_list<std::pair<int, int>> points) {
  using namespace far_row;
  constexpr std::pair<int, int> kFurtherSouth{400, 400}, kHallGuide{17 * 48 - 8 - 176, 27 * 48 - 76 - 840};
  constexpr int kWalk = 600, kSouth = 1100, kGuide = 1250;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kSouth, kFurtherSouth);
  ClickAt(s, kGuide, kHallGuide);
  int step = 60;
  for (const std::pair<int, int>& point : points) {
    s << "kind6+" << step << " move " << point.first << ' ' << point.second << '\n'
      << "kind6+" << step + 5 << " click " << point.first << ' ' << point.second << '\n';
    step += 30;
  }
}

TEST(EndToEnd, APlayerVisitsTheHallsHolyBeastAndWalksOutAgain) {
  // In the hall: the guardian's post, the services' fourth line, the beast window's close button,
  // the way out's cell.
  constexpr std::pair<int, int> kGuardian{688, 100}, kFourthLine{340, 326}, kBeastClose{160 + 470 + 8, 60 + 10 + 8},
      kWayOut{160, 380};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kRun = 1800;
  std::ostringstream s;
  IntoTheHallAndPress(s, {kGuardian, kFourthLine, kBeastClose, kWayOut});
  const auto back = session.Work() / "back.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "", std::to_string(kRun) + ":" + back.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 28 ", "town: the hall guide takes the player into the hall 9601",
                                    "holy-beast: the first zone's beast raised (169/51)",
                                    "events: the holy-beast window opened (155/33)", "event fired map 9601 event 0 ",
                                    "scene change request"}),
            "")
      << report;
  const std::string atEnd = ReadAll(back);
  EXPECT_NE(atEnd.find("map 1000\n"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The hall's holy beast fed, by input alone: the beast window's feed button (喂 养) opens the
// feeding window, which stays modal while it is open; its close button, on its picture below the
// item grid, ends the modal state and the hall's way out walks the player back to the town.
TEST(EndToEnd, APlayerOpensTheHolyBeastsFeedingWindowAndClosesIt) {
  // In the hall: the guardian's post, the services' fourth line, the beast window's feed button,
  // the feeding window's close button (at (200, 385) of the window at (277, 24)), the way out.
  constexpr std::pair<int, int> kGuardian{688, 100}, kFourthLine{340, 326}, kFeed{443, 414},
      kFeedClose{277 + 200 + 35, 24 + 385 + 15}, kWayOut{160, 380};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kRun = 1900;
  std::ostringstream s;
  IntoTheHallAndPress(s, {kGuardian, kFourthLine, kFeed, kFeedClose, kWayOut});
  const auto feeding = session.Work() / "feeding.txt", closed = session.Work() / "closed.txt",
             back = session.Work() / "back.txt";
  // Between the feed button and the close button, then before the way out.
  const std::string saves = "kind6+140:" + feeding.string() + ",kind6+170:" + closed.string() + "," +
                            std::to_string(kRun) + ":" + back.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "", saves), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"town: the hall guide takes the player into the hall 9601",
                                    "events: the holy-beast window opened (155/33)", "event fired map 9601 event 0 ",
                                    "scene change request"}),
            "")
      << report;
  EXPECT_NE(ReadAll(feeding).find("modal window\n"), std::string::npos) << ReadAll(feeding);
  EXPECT_EQ(ReadAll(closed).find("modal window\n"), std::string::npos) << ReadAll(closed);
  EXPECT_NE(ReadAll(back).find("map 1000\n"), std::string::npos) << ReadAll(back);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// East of the chance row (cells of row 27), seen once the player has walked on from the chance
// row's point east to (876, 1140): the view's origin is then (476, 840).
namespace standing_row {
constexpr std::pair<int, int> kEastFromTheChanceRow{700, 300};
constexpr int kEastOriginX = 476;
constexpr int NameX(int cellX) { return cellX * 48 - 8 - kEastOriginX; }
constexpr std::pair<int, int> kMentorEnvoy{NameX(21), chance_row::kNameY}, kMatchmaker{NameX(23), chance_row::kNameY},
    kSectElder{NameX(25), chance_row::kNameY};
}  // namespace standing_row

// The places east of the chance row, by input alone in the play mode's own scenes: the master's
// envoy brings a master's invitation, accepted with the offer window's accept button (0x99 0x11),
// and an apprentice's request, answered yes (0x99 0x10); the command menu's "为人师表" and the rule
// pages then open the master's list (0x99 0x0F), whose first row opens the teaching window (0x99
// 0x14), closed by its close button. The matchmaker opens the wedding booking
// list: a free cell booked with OK and confirm (0x8A 0x02), no gift given (0x8A 0x03), the groom's
// proposal accepted (0x8A 0x07) and the marriage's show starts. The sect elder makes the own
// character fit to found a sect: the command menu's guide entry opens the sect window, whose
// founding label and a typed name found it (161/1).
TEST(EndToEnd, APlayerMeetsTheMastersEnvoyTheMatchmakerAndTheSectElderWithClicksAlone) {
  using namespace standing_row;
  // The offer window at (25, 52): its accept button; the shared question's OK.
  constexpr std::pair<int, int> kAccept{25 + 348 + 24, 52 + 80 + 10}, kQuestionOk{345, 298};
  // The master's list at (300, 200): its first row; the teaching window's close button.
  constexpr std::pair<int, int> kTeachRow{300 + 127, 200 + 86}, kTeachClose{25 + 685 + 8, 52 + 43 + 8};
  // The booking window at (30, 100): the third day's second third and the confirm button; the gift
  // window's OK; the proposal's accept button.
  constexpr std::pair<int, int> kBookingCell{30 + 104 + 72 * 2 + 20, 100 + 124 + 42 + 10}, kBookingConfirm{30 + 285 + 28, 100 + 303 + 15},
      kGiftOk{210 + 112 + 24, 25 + 363 + 10}, kProposalAccept{222 + 83 + 28, 100 + 182 + 15};
  // The sect window at (275, 65): its founding label.
  constexpr std::pair<int, int> kFound{343, 171};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kMentor = 1350, kWedding = 1660, kSect = 1960, kRun = kSect + 260;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kMentor, kMentorEnvoy);
  ClickAt(s, kMentor + 70, kAccept);
  ClickAt(s, kMentor + 130, kQuestionOk);
  OpenMastersListByInput(s, kMentor + 160);
  ClickAt(s, kMentor + 250, kTeachRow);
  ClickAt(s, kMentor + 280, kTeachClose);
  ClickAt(s, kWedding, kMatchmaker);
  ClickAt(s, kWedding + 70, kBookingCell);
  ClickAt(s, kWedding + 90, kQuestionOk);
  ClickAt(s, kWedding + 110, kBookingConfirm);
  ClickAt(s, kWedding + 140, kGiftOk);
  ClickAt(s, kWedding + 160, kQuestionOk);
  ClickAt(s, kWedding + 200, kProposalAccept);
  ClickAt(s, kSect, kSectElder);
  OpenSectWindowByInput(s, kSect + 40);
  ClickAt(s, kSect + 170, kFound);
  s << kSect + 220 << " text 青云\n" << kSect + 230 << " key 13\n";
  const auto row = session.Work() / "row.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kMentor - 5) + ":" + row.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 30 ",
                                    "town: the master's envoy brings a master's invitation (185/17)",
                                    "mentor: the master's invitation (185/17)", "mentor: the invitation answered 7E4E000001 (0x99 0x11)",
                                    "mentor: he asks to be taught (185/16)", "mentor: the request answered 7F4E000001 (0x99 0x10)",
                                    "mentor: he is the own apprentice (185/14)", "mentor: the master's command list (0x99 0x0F)",
                                    "mentor: the teaching looked up", "event fired map 1000 event 31 ",
                                    "town: the matchmaker brings the groom and the booking list (174/1)",
                                    "wedding: the booking list (174/1)", "wedding: booked at day 2 third 1 (0x8A 0x02)",
                                    "wedding: the gifts 000000000000000000000000000000 (0x8A 0x03)",
                                    "wedding: the groom proposes (174/5)", "wedding: the proposal answered 7A4E000001 (0x8A 0x07)",
                                    "wedding: married, the show (174/6)", "event fired map 1000 event 32 ",
                                    "town: the sect elder makes the own character fit to found a sect (125)",
                                    "sect: founder's values (123)", "sect: named (161/1)", "sect: founded (191/1)"}),
            "")
      << report;
  EXPECT_EQ(ComparePicture(row, "town_standing_row.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The pet keeper at the east end of the places east of the chance row, by input alone in the play
// mode's own scenes: a second click on the road further east brings him into view (the origin
// (776, 840)); his talk puts the pet's foods and scroll into the bag and gives the pet; the command
// menu's pet command (2017) opens the pet window (0x97 0x19), where a right press on the first
// food feeds the pet (0x97 0x0D).
TEST(EndToEnd, APlayerTakesThePetKeepersPetAndFeedsItWithClicksAlone) {
  using namespace standing_row;
  constexpr std::pair<int, int> kPetKeeper{27 * 48 - 8 - 776, chance_row::kNameY};
  // The command menu's pet cell (tab 2, column 1, row 2); the pet window at (135, 58): its first
  // food cell.
  constexpr std::pair<int, int> kPetCell{MenuCellX(1), MenuCellY(2)}, kFood{135 + 58 + 18, 58 + 225 + 18};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kPet = 1450, kMenu = 1550, kWindow = kMenu + 80,
                kFeed = kWindow + 20, kRun = kFeed + 60;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kPet, kPetKeeper);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  ClickAt(s, kMenu + 20, {kCommandTab2X, kCommandTab2Y});
  ClickAt(s, kMenu + 40, kPetCell);
  // A quiet point on the window's statistics while the picture is taken.
  s << kWindow - 10 << " move 560 300\n";
  s << kFeed << " move " << kFood.first << ' ' << kFood.second << '\n'
    << kFeed + 5 << " rclick " << kFood.first << ' ' << kFood.second << '\n';
  const auto window = session.Work() / "window.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kWindow) + ":" + window.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 876,1140 to 1176,1140", "event fired map 1000 event 33 ",
                                    "town: the pet keeper gives the pet's foods and scroll (36) and the pet (125)",
                                    "pets: the kept pet (183/22)", "pets: the pet's state asked (0x97 0x19)",
                                    "pets: the pet's state (183/24)", "pets: food 54001 given (0x97 0x0D)", "pets: fed (183/17)"}),
            "")
      << report;
  EXPECT_EQ(ComparePicture(window, "town_pet_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The pet keeper's next talk, by input alone in the play mode's own scenes: after the pets scene's
// pet he gives two more foods and the pet bank scene's pet, which carries a medicine. The command
// menu's pet command opens the pet window, whose bank button opens the pet bank; in its third tab
// the two foods are picked from the bag and OK puts them on the pet (0x97 28), which the server
// settles (183/36).
TEST(EndToEnd, APlayerBanksTwoFoodsOnThePetKeepersSecondPetWithClicksAlone) {
  using namespace standing_row;
  constexpr std::pair<int, int> kPetKeeper{27 * 48 - 8 - 776, chance_row::kNameY};
  constexpr std::pair<int, int> kPetCell{MenuCellX(1), MenuCellY(2)};
  // The pet window at (135, 58): its bank button; the pet bank at (100, 30): its third tab, its
  // OK button and its bag cells, five a row, where the town's five goods and the first pet's four
  // come before the two foods given last.
  constexpr std::pair<int, int> kBankButton{135 + 172 + 24, 58 + 390 + 10}, kBankTab3{100 + 16 + 150 + 28, 30 + 187 + 10},
      kBankOk{100 + 333 + 28, 30 + 342 + 15};
  const auto bagCell = [](int i) { return std::pair<int, int>{100 + 66 + 18 + 40 * (i % 5), 30 + 210 + 18 + 40 * (i / 5)}; };
  const std::pair<int, int> kFirstFood = bagCell(9), kSecondFood = bagCell(10);
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kPet = 1450, kAgain = 1550, kMenu = 1650,
                kBank = kMenu + 80, kPick = kBank + 40, kRun = kPick + 120;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kPet, kPetKeeper);
  ClickAt(s, kAgain, kPetKeeper);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  ClickAt(s, kMenu + 20, {kCommandTab2X, kCommandTab2Y});
  ClickAt(s, kMenu + 40, kPetCell);
  ClickAt(s, kBank, kBankButton);
  ClickAt(s, kBank + 20, kBankTab3);
  ClickAt(s, kPick, kFirstFood);
  ClickAt(s, kPick + 20, kSecondFood);
  s << kPick + 40 << " move 600 500\n";
  ClickAt(s, kPick + 80, kBankOk);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 33 ", "town: the pet keeper gives the pet's foods",
                                    "event fired map 1000 event 33 ", "town: the pet keeper gives two foods",
                                    "petbank: the kept pet (183/22)", "petbank: the medicine carried (183/35)",
                                    "petbank: the pet's state asked (0x97 0x19)", "petbank: items put on 54001 54003 (0x97 28)",
                                    "petbank: items put on 54001 54003 settled (183/36)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// North of the start point, by input alone in the play mode's own scenes: two clicks at the top of
// the screen walk up the meadow, where the midwife stands up and left of the player. Her talk
// brings a pregnancy (its ring over the own man), the birth and the child's name to ask; the name
// typed and Enter send it (0xA4 23), and the server's name and profile give the own child.
TEST(EndToEnd, APlayerNamesTheMidwifesNewbornWithClicksAndTypedText) {
  // The screen's top above the player; the midwife's name line once he stands at (1200, 340) (the
  // view's origin (800, 40)).
  constexpr std::pair<int, int> kUp{400, 20}, kMidwife{22 * 48 - 24 - 800, 5 * 48 - 75 - 40};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kTalk = 1000, kRing = kTalk + 100, kName = kTalk + 350, kRun = kName + 60;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kWalk, kUp);
  ClickAt(s, kWalk + 150, kUp);
  ClickAt(s, kTalk, kMidwife);
  s << kName << " text 小宝\n" << kName + 10 << " key 13\n";
  const auto pregnant = session.Work() / "pregnant.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kRing) + ":" + pregnant.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 49 ", "town: the midwife brings a pregnancy",
                                    "child: the own pregnancy (191/95)", "child: a son is born (191/61)",
                                    "child: its name asked (191/85)", "child: named (0xA4 23)",
                                    "child: the own child's profile (191/68)"}),
            "")
      << report;
  EXPECT_NE(ReadAll(pregnant).find("own mark ring"), std::string::npos) << ReadAll(pregnant);
  EXPECT_NE(ReadAll(end).find("own 1 name " + HexOf("小宝"_gbk)), std::string::npos) << ReadAll(end);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The carter's third talk, by input alone in the play mode's own scenes: after the timetable board
// and the ticket office he gives a ferry ticket, and the ferry of line 6 moors below the start
// point (185/1). Two clicks walk back there; a press on the ferry opens the destination window,
// whose look-up, first row and OK board it with the ticket (0x99 0x01); the ferry leaves (185/3)
// and lands the player at port 15 (185/2).
TEST(EndToEnd, APlayerTakesTheCartersFerryWithClicksAlone) {
  using namespace town;
  // The timetable board's close button; the ticket office at (35, 80): its close button.
  constexpr std::pair<int, int> kBoardClose{521, 98}, kOfficeClose{508, 380};
  // Back east, then the start point; the moored ferry there; the destination window at (290, 110):
  // its look-up button, the list's first row (port 15) and OK.
  constexpr std::pair<int, int> kEastEdge{740, 380}, kStartPoint{610, 220}, kFerry{200, 350},
      kGoalLookUp{290 + 181 + 8, 110 + 111 + 10}, kGoalFirstRow{342 + 40, 240 + 10 + 8}, kGoalOk{290 + 55 + 24, 110 + 160 + 10};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kToRoad = 800, kBoard = 950, kOffice = 1050, kFerryTalk = 1150, kBack = 1250,
                kAboard = 1550, kRun = kAboard + 60 + 200;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kWalk, kWestEdge);
  ClickAt(s, kToRoad, kTownRoad);
  ClickAt(s, kBoard, kCarter);
  ClickAt(s, kBoard + 60, kBoardClose);
  ClickAt(s, kOffice, kCarter);
  ClickAt(s, kOffice + 60, kOfficeClose);
  ClickAt(s, kFerryTalk, kCarter);
  ClickAt(s, kBack, kEastEdge);
  ClickAt(s, kBack + 160, kStartPoint);
  ClickAt(s, kAboard, kFerry);
  ClickAt(s, kAboard + 20, kGoalLookUp);
  ClickAt(s, kAboard + 40, kGoalFirstRow);
  ClickAt(s, kAboard + 60, kGoalOk);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 12 ", "town: the carter shows the timetable board",
                                    "event fired map 1000 event 12 ", "event fired map 1000 event 12 ",
                                    "town: the carter gives a ferry ticket", "ferry: vehicle 601 moored at port 14 (185/1)",
                                    "walk from 990,980 to 1200,900",
                                    "ferry: boards vehicle 601 at station 14 with item 38006 (0x99 0x01)",
                                    "ferry: the own character takes seat 1 (185/4)", "ferry: vehicle 601 leaves (185/3)",
                                    "ferry: vehicle 601 lands the own character at port 15 (185/2)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The beast tamer two cells east of the pet keeper, by input alone in the play mode's own scenes:
// his talk puts the little ghost's gourd, its food and a disguise into the bag (behind the town's
// own third-list goods); a right press on the gourd opens the ghost window and asks the ghost's
// name, typed and sent (0x97 40); the window closed, the gourd again lists the food, and a click
// on it feeds the ghost (0x97 43).
TEST(EndToEnd, APlayerNamesAndFeedsTheTamersLittleGhostWithKeysAndClicksAlone) {
  using namespace standing_row;
  constexpr std::pair<int, int> kTamer{29 * 48 - 8 - 776, chance_row::kNameY};
  // The bag's third tab and the gourd's cell; the ghost window at (150, 50): its close button and
  // its first food cell.
  constexpr std::pair<int, int> kThirdTab{356, 179}, kGourd{249, 251}, kGhostClose{150 + 474 + 8, 50 + 10 + 8},
      kGhostFood{150 + 50 + 16, 50 + 110 + 16};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kTalk = 1450, kBag = 1520, kName = kBag + 80,
                kFeed = kName + 60, kRun = kFeed + 120;
  const auto useGourd = [&](std::ostream& out, int frame) {
    PressSystemButton(out, frame, kInventoryButton);
    ClickAt(out, frame + 20, kThirdTab);
    out << frame + 40 << " move " << kGourd.first << ' ' << kGourd.second << '\n'
        << frame + 45 << " rclick " << kGourd.first << ' ' << kGourd.second << '\n';
  };
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kTalk, kTamer);
  useGourd(s, kBag);
  s << kName << " text Bobo\n" << kName + 5 << " key 13\n";
  ClickAt(s, kName + 40, kGhostClose);
  useGourd(s, kFeed);
  ClickAt(s, kFeed + 70, kGhostFood);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 44 ",
                                    "town: the beast tamer gives the ghost's gourd, its food and a disguise (36) and basic poison (118)",
                                    "little-ghost: basic poison at 20 (118)", "little-ghost: named 426f626f (0x97 40)",
                                    "little-ghost: the name (183/51)", "little-ghost: fed 46012 (0x97 43)"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Four cells east of the pill master, by input alone: the art master gives a practice book,
// whose use from the bag (a right press in the third tab) makes the character fit for a first
// self-made art, and the builder opens; the fist art is built by the builder's lists, the
// self-challenge's yes, a typed name and four dragged lights, and finished.
TEST(EndToEnd, APlayerBuildsAFistArtAtTheArtMastersWithClicksDragsAndTypedText) {
  using namespace far_row;
  // Further south the view's origin is (176, 840): the art master's name line. The bag's third
  // tab and the book's cell, behind the town's own third-list goods.
  constexpr std::pair<int, int> kFurtherSouth{400, 400}, kArtMaster{19 * 48 - 8 - 176, 27 * 48 - 76 - 840},
      kThirdTab{356, 179}, kBook{249, 251}, kQuietPoint{400, 300};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kSouth = 1100, kTalk = 1250, kBag = 1300, kBuild = kBag + 140,
                kRun = kBuild + FistArtSteps::kFrames + 60;
  std::ostringstream s;
  s << LoginSteps();
  WalkToTheFarRow(s, kWalk);
  ClickAt(s, kSouth, kFurtherSouth);
  ClickAt(s, kTalk, kArtMaster);
  PressSystemButton(s, kBag, kInventoryButton);
  ClickAt(s, kBag + 20, kThirdTab);
  s << kBag + 40 << " move " << kBook.first << ' ' << kBook.second << '\n'
    << kBag + 45 << " rclick " << kBook.first << ' ' << kBook.second << '\n';
  // The practice cursor takes the next press.
  ClickAt(s, kBag + 70, kQuietPoint);
  const FistArtSteps steps{[](int frames) { return std::to_string(kBuild + frames); }};
  steps.Write(s);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 29 ", "town: the art master gives a practice book (36)",
                                    "self-made-arts: the book practice of life skill 0 upper 0 (0x9E 0x31)",
                                    "self-made-arts: the practice yields an item (189/19)",
                                    "self-made-arts: the first set may begin (182/18)",
                                    "self-made-arts: the self-challenge (0x96 0x0D) type 11",
                                    "self-made-arts: the art finished (0x96 0x04) reference 1027 type 11 lights 1 2 3 4"}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// East of the far row's places, by input alone in the play mode's own scenes: a walk east across
// the hunter's feet touches him once (his talk, answered with the way, sends the player off before
// he could touch the hunter again): the talk brings the dusk (the game date's double-hour 9) and
// leads the player to the lake's south shore, where the lake bandit, a monster of the dusk alone,
// stands in the water; the command menu's fight command arms the attack cursor, whose click on him
// fires his event, a battle; two art attacks fell the fight's NPC and the way back brings the tile
// map.
TEST(EndToEnd, APlayerFollowsTheHunterAndFightsTheLakeBanditWithClicksAlone) {
  using namespace standing_row;
  // The ground east of the land broker, (1226, 1196): the walk there crosses the hunter's feet.
  constexpr std::pair<int, int> kPastTheHunter{1226 - kEastOriginX, 1196 - 840};
  // At the shore (840, 864) the view's origin is (440, 564): the bandit's figure, his feet at (912, 720).
  constexpr std::pair<int, int> kBandit{472, 130};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kTalk = 1350, kArm = 1550, kFight = kArm + 80, kRun = kFight + 1400;
  constexpr int kFirstAttack = 250, kSecondAttack = 500, kLeaveKey = 800;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kTalk, kPastTheHunter);
  ArmTheAttackCursorFromTheCommandMenu(s, kArm);
  ClickAt(s, kFight, kBandit);
  for (int attack : {kFirstAttack, kSecondAttack}) {
    BattleClickAt(s, attack, player_path::kArtAttackButton);
    BattleClickAt(s, attack + 20, player_path::kNpcCell);
  }
  s << "kind2+" << kLeaveKey << " key 32\n";
  const auto shore = session.Work() / "shore.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kArm - 5) + ":" + shore.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 37 ",
                                    "town: the hunter brings the dusk and leads the player to the lake (125)",
                                    "game date: clock 9676, online ", "scene change: the own character goes to map 1000",
                                    "map entry done", "event effect map 1000 event 34 effect ", "battle request ",
                                    "fight: the battle starts (209)", "fight: the NPC's hit points to 40",
                                    "fight: the NPC's hit points to 0", "battle report 229 solo outcome result 1\n",
                                    "battle: the own character goes back to the tile map 1000", "map entry done"}),
            "")
      << report;
  const std::string hunterTalk = "event fired map 1000 event 37 ";
  EXPECT_EQ(report.find(hunterTalk, report.find(hunterTalk) + 1), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(shore, "town_lake_bandit.ppm"), "");
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 1000\nkind 0\n", 0), 0u) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// North-west of the start point, by input alone in the play mode's own scenes: two clicks walk the
// player up past the lake to the roaming wolf 野狼 beside the pond, whose home square he enters
// (0x82); the command menu's fight command arms the attack cursor, whose click on the wolf fires
// his event, a battle; two art attacks fell the fight's NPC and the way back brings the tile map.
TEST(EndToEnd, APlayerAttacksTheRoamingWolfWithClicksAlone) {
  // Up beside the lake, then north-west: at (850, 370) the view's origin is (450, 70), the wolf's
  // figure where his roaming has taken him by the click's frame (his feet at (605, 212), north of
  // the pond's north-east corner; the roaming draws from the game's generator, which the map's other
  // objects draw from too).
  constexpr std::pair<int, int> kNorth{400, 30}, kNorthWest{50, 40}, kWolf{155, 118};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kUp = 400, kWest = 650, kArm = 950, kFight = kArm + 80, kRun = kFight + 1400;
  constexpr int kFirstAttack = 250, kSecondAttack = 500, kLeaveKey = 800;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kUp, kNorth);
  ClickAt(s, kWest, kNorthWest);
  ArmTheAttackCursorFromTheCommandMenu(s, kArm);
  ClickAt(s, kFight, kWolf);
  for (int attack : {kFirstAttack, kSecondAttack}) {
    BattleClickAt(s, attack, player_path::kArtAttackButton);
    BattleClickAt(s, attack + 20, player_path::kNpcCell);
  }
  s << "kind2+" << kLeaveKey << " key 32\n";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 1200,630 to 850,370", "roaming monsters 0 met (0x82)",
                                    "event effect map 1000 event 34 effect ", "battle request ",
                                    "fight: the battle starts (209)", "fight: the NPC's hit points to 0",
                                    "battle report 229 solo outcome result 1\n",
                                    "battle: the own character goes back to the tile map 1000", "map entry done"}),
            "")
      << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 1000\nkind 0\n", 0), 0u) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The login, then a click at each frame's point.
std::string LoginAndClicks(std::initializer_list<std::pair<int, std::pair<int, int>>> clicks) {
  std::ostringstream s;
  s << LoginSteps();
  for (const auto& [frame, point] : clicks) ClickAt(s, frame, point);
  return s.str();
}

// How often `line` stands in `text`.
std::size_t TimesIn(const std::string& text, const std::string& line) {
  std::size_t n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++n;
  return n;
}

// Up past the lake and left, by input alone in the play mode's own scenes: the player walks onto
// the roaming wolf's ground without any command. Standing on it fires the wolf's event once (its
// battle), which goes to the server as the event's effect and the battle request, and the client's
// log has the touch once, not a line for every frame he stands there.
TEST(EndToEnd, APlayerWhoWalksOntoTheWolfIsDrawnIntoHisBattle) {
  // Up to (1200, 610), then up and left to (810, 320), where the view's origin is (410, 20): the
  // wolf's ground at (672, 240) lies at (262, 220) on the screen.
  constexpr std::pair<int, int> kNorth{400, 10}, kNorthWest{10, 10}, kWolfGround{262, 222};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kRun = 1500;
  const std::string script = LoginAndClicks({{400, kNorth}, {700, kNorthWest}, {1100, kWolfGround}});
  EXPECT_EQ(session.RunClient("sample", script, kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"walk from 810,320 to 672,242", "event effect map 1000 event 34 effect ",
                                    "battle request opponent 0 values 1 1 2 4 0 kind 0 battle ",
                                    "fight: the battle starts (209)"}),
            "")
      << report;
  const std::string logs = session.AllLogs();
  EXPECT_EQ(TimesIn(logs, "TVex_EventPack.Happen(objType = 3, ObjID=3)"), 1u) << logs;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// North-east of the start point, by input alone in the play mode's own scenes: the patrolling
// guide 巡路人 is clicked while he walks his row, and his line opens in the talk window (his talk
// is the client's own: nothing goes to the server). The client's log has the click once.
TEST(EndToEnd, APlayerTalksToThePatrollingGuideWhileHeWalks) {
  // Up and right to (1500, 700), then on to (1700, 580), where the view stops at the map's east
  // edge (origin (1120, 280)): the guide walks his row between (608, 200) and (704, 200) on the
  // screen, his feet there and his body above them.
  constexpr std::pair<int, int> kNorthEast{700, 100}, kOnward{600, 180}, kGuide{650, 170};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kTalk = 1045, kRun = 1200;
  const std::string script = LoginAndClicks({{400, kNorthEast}, {720, kOnward}, {kTalk, kGuide}});
  const fs::path talk = session.Work() / "talk.ppm";
  constexpr int kTalkShown = kTalk + 150;
  EXPECT_EQ(session.RunClient("sample", script, kRun, std::to_string(kTalkShown) + ":" + talk.string(),
                              std::to_string(kTalk - 5) + ":" + (session.Work() / "before.txt").string()),
            0)
      << session.ClientErrors();
  const std::string before = ReadAll(session.Work() / "before.txt");
  EXPECT_NE(before.find("view 1120 280\n"), std::string::npos) << before;
  // Half-way along his row (1728..1824) as he is clicked.
  EXPECT_NE(before.find("npc 2 id 103 at 1756 480 "), std::string::npos) << before;
  const std::string logs = session.AllLogs();
  EXPECT_EQ(TimesIn(logs, "TVex_EventPack.Happen(objType(2) = 2, ObjID=2)"), 1u) << logs;
  EXPECT_EQ(ComparePicture(talk, "town_guide_talk.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The names over the men, by input alone in the play mode's own scenes: the system menu's Display
// button opens the option dialog, whose 显示人名 switch (off in a new character's settings) and OK
// put the name lines over the passer-by 路人甲 of the players scene and over the own character.
// The OK sends the option switches again (the first went with the world entry).
TEST(EndToEnd, APlayerTurnsOnTheNamesOverTheMenInTheOptionDialog) {
  constexpr std::pair<int, int> kDisplayButton{502, 320}, kNamesSwitch{340, 122}, kOptionsOk{372, 418};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // Without the sample character's stored settings the client starts from a new character's.
  fs::remove(session.ResourceRoot() / "prlfile" / ("gn3" + PaddedId(sample::kSampleCharacterId, 10) + ".prl"));
  constexpr int kMenu = 400, kDisplay = 450, kSwitch = 500, kOk = 520, kShown = 600;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kSystemMenuButton);
  ClickAt(s, kDisplay, kDisplayButton);
  ClickAt(s, kSwitch, kNamesSwitch);
  ClickAt(s, kOk, kOptionsOk);
  const fs::path named = session.Work() / "named.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kShown + 10, std::to_string(kShown) + ":" + named.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"map entry done", "option switches 7=1"}), "")
      << report;
  EXPECT_EQ(ComparePicture(named, "town_names_shown.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// North-east of the start point, by input alone in the play mode's own scenes: two clicks up and
// right bring the market warden into view; his talk brings the stall keeper, a scripted player
// whose stall of teas is set out beside him (2, 189/26). A press on the goods on the ground asks
// for them (0xA0 47) and shows the purchase window (189/28); one typed and the buy button buy a
// tea (0xA0 27), and the purchase is told (189/29).
TEST(EndToEnd, APlayerBuysATeaAtTheStallKeepersStallWithClicksAndTypedText) {
  // At (1600, 360) the view's origin is (1120, 60): the warden's name line; the keeper stands at
  // (1500, 380), his first goods 68 pixels left of and 38 below him; the purchase window's buy
  // button.
  constexpr std::pair<int, int> kUp{600, 30}, kWarden{455, 104}, kGoods{312, 358}, kBuy{388, 445};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kFirst = 400, kSecond = 650, kTalk = 900, kPress = 1000, kRun = kPress + 100;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kFirst, kUp);
  ClickAt(s, kSecond, kUp);
  ClickAt(s, kTalk, kWarden);
  ClickAt(s, kPress, kGoods);
  s << kPress + 30 << " text 1\n";
  ClickAt(s, kPress + 40, kBuy);
  const auto stall = session.Work() / "stall.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kPress) + ":" + stall.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 35 ", "town: the market warden brings the stall keeper",
                                    "stalls: the stall keeper comes up (2)", "stalls: the stall keeper's stall is set out (189/26)",
                                    "stall request 47 (goods on the ground looked at) owner 20052 slot 1", "stalls: the buyer is shown the goods (189/28)",
                                    "stall request 27 (buy) from 20052 slot 1 count 1",
                                    "stalls: 1 of 10006 bought from 20052 slot 1, told to the buyer (189/29)"}),
            "")
      << report;
  EXPECT_EQ(ComparePicture(stall, "town_stall_keeper.ppm"), "");
  EXPECT_NE(ReadAll(end).find("note " + HexOf("购买1个示例茶叶成功"_gbk) + "\n"), std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The shipwright west of the market warden, by input alone in the play mode's own scenes: his talk
// makes the own character captain of a new hull in its dock; he presses an empty builder place,
// picks a part and hires the player standing near by name and salary (0x9C 2); the hired builder
// builds the part, which is dragged into a fitting slot (0x9C 3) and out onto the discard area,
// and the bar's leave button closes the dock. The world comes back as the tile map it was: its
// ground drawn, and a click on it walks.
TEST(EndToEnd, APlayerBuildsAShipsPartAtTheShipwrightsDockWithClicksDragsAndTypedText) {
  // At (1600, 360) the view's origin is (1120, 60): the shipwright's name line; the ground below
  // and left of the player.
  constexpr std::pair<int, int> kUp{600, 30}, kShipwright{30 * 48 - 31 - 1120, 104}, kGround{400, 400};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kFirst = 400, kSecond = 650, kTalk = 900, kPress = kTalk + 100, kWalk = kPress + ShipPartSteps::kFrames,
                kRun = kWalk + 100;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kFirst, kUp);
  ClickAt(s, kSecond, kUp);
  ClickAt(s, kTalk, kShipwright);
  // Esc slides the right-hand column away from the dock's builder places.
  s << kPress - 20 << " key 27\n";
  ShipPartSteps::Write(s, kPress);
  ClickAt(s, kWalk, kGround);
  const auto left = session.Work() / "left.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kWalk - 5) + ":" + left.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::string helper = std::to_string(test_server::dock_scene::kHelperId);
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 36 ", "town: the shipwright makes the own character captain",
                                    "dock: the dock is entered", ("dock: build part 11 by " + helper + " for 100").c_str(),
                                    "dock: install part 11 into slot 2", "dock: discard part 11 from slot 2",
                                    "dock: the captain leaves", "walk from 1600,360 to 1520,460"}),
            "")
      << report;
  EXPECT_EQ(ReadAll(left).rfind("map 1000\nkind 0\n", 0), 0u) << ReadAll(left);
  EXPECT_NE(ReadAll(end).find("note " + HexOf(Bytes("恭喜你建造「"_gbk) + Bytes("飞龙"_gbk) + Bytes("」号，大功告成"_gbk))),
            std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The shipwright's next talk, by input alone in the play mode's own scenes: his first opens the
// dock, left by the bar's leave button; his second takes the player to the start point and puts
// his ship to sea there (186/30). The ship control window's buttons set the sails and weigh
// anchor, a click on the water steers, the landing button and a click on the shore land him.
TEST(EndToEnd, APlayerSailsTheShipwrightsShipWithClicksAlone) {
  constexpr std::pair<int, int> kUp{600, 30}, kShipwright{30 * 48 - 31 - 1120, 104}, kDockLeave{30, 500};
  // The ship control window at (0, 442): its anchor and sails buttons and its landing button; at
  // the start point (the view's origin (800, 600)) the water left of the ship and the shore east of
  // where it stops.
  constexpr std::pair<int, int> kAnchor{195, 538}, kSails{235, 538}, kLand{224, 490}, kWater{200, 300}, kShore{545, 300};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kFirst = 400, kSecond = 650, kTalk = 900, kAgain = kTalk + 80, kSailsAt = kAgain + 100, kRun = kSailsAt + 200;
  std::ostringstream s;
  s << LoginSteps();
  ClickAt(s, kFirst, kUp);
  ClickAt(s, kSecond, kUp);
  ClickAt(s, kTalk, kShipwright);
  ClickAt(s, kTalk + 50, kDockLeave);
  ClickAt(s, kAgain, kShipwright);
  ClickAt(s, kSailsAt, kSails);
  ClickAt(s, kSailsAt + 20, kWater);
  ClickAt(s, kSailsAt + 60, kAnchor);
  ClickAt(s, kSailsAt + 100, kLand);
  ClickAt(s, kSailsAt + 115, kShore);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 36 ", "dock: the captain leaves", "event fired map 1000 event 36 ",
                                    "town: the shipwright takes the player to the start point", "sail: the own ship is put to sea",
                                    "sail: sailing starts", "sail: sails set", "sail: steer heading 270 to 1000,900",
                                    "sail: anchor weighed", "sail: land at "}),
            "")
      << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The land broker beside the hunter, by input alone in the play mode's own scenes: his talk takes
// the player to the sample village's parcels (the housing scene); a click on the bare parcel 3 asks
// its price, OK buys it (0x9E 1) and the server takes the player into his new house.
TEST(EndToEnd, APlayerBuysAParcelThroughTheLandBrokerWithClicksAlone) {
  using namespace standing_row;
  // The middle of his two-character name line.
  constexpr std::pair<int, int> kBroker{25 * 48 - 23 - kEastOriginX, 25 * 48 - 76 - 840};
  // In the village the view's origin is (980, 100): parcel 3 and the price question's OK.
  constexpr std::pair<int, int> kParcel{400, 190}, kPriceOk{360, 306};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kTalk = 1350, kAsk = kTalk + 100, kRun = kAsk + 200;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kTalk, kBroker);
  ClickAt(s, kAsk, kParcel);
  ClickAt(s, kAsk + 30, kPriceOk);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 38 ",
                                              "town: the land broker takes the player to the village's parcels for sale",
                                              "housing: the village's parcel list (188/16)",
                                              "message 158 01085203 parcel purchase answered", "housing: parcel 3 bought (188/1)",
                                              "housing: the own character goes into his house 23001"}),
            "")
      << session.Report();
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 23001\nkind 8\n", 0), 0u) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Out of the bought house, by input alone in the play mode's own scenes: after the land broker's
// parcel is bought and the player is in his house, a click on the floor just below him walks onto
// its way out, the leave-home service (0x24 5 2): the player asks to be on his parcel in the village
// (a scene change request), and the server sets him down before the parcel he bought, where a click
// below him walks onto the village's way out back to the town.
TEST(EndToEnd, APlayerBuysAParcelAndWalksOutOfHisHouseWithClicksAlone) {
  using namespace standing_row;
  constexpr std::pair<int, int> kBroker{25 * 48 - 23 - kEastOriginX, 25 * 48 - 76 - 840};
  constexpr std::pair<int, int> kParcel{400, 190}, kPriceOk{360, 306};
  // In the house the player stands at (576, 288) under the view's origin (176, 0): the way out's
  // ring just below him, around (580, 340). Back in the village (the view's origin (980, 100)) the
  // village's ring just below him, around (1380, 460).
  constexpr std::pair<int, int> kHouseExit{404, 340}, kVillageExit{400, 360};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kTalk = 1350, kAsk = kTalk + 100, kOut = kAsk + 200, kRun = kOut + 300;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kTalk, kBroker);
  ClickAt(s, kAsk, kParcel);
  ClickAt(s, kAsk + 30, kPriceOk);
  ClickAt(s, kOut, kHouseExit);
  ClickAt(s, kOut + 150, kVillageExit);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 38 ", "housing: parcel 3 bought (188/1)",
                                              "housing: the own character goes into his house 23001",
                                              "event fired map 23001 event 0 ", "event 0 granted effects [0]",
                                              "scene change request 8 map 21000 ",
                                              "scene change: the own character goes to map 21000",
                                              "event fired map 21000 event 0 ", "scene change request 8 map 1000 "}),
            "")
      << session.Report();
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 1000\n", 0), 0u) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The land broker's two turns, by input alone in the play mode's own scenes: his first talk takes
// the player to the village's parcels; a click just below him there walks onto the village's way
// out, which leads back to the town beside the start point's portal. From the start point he walks
// to the broker again, whose next talk gives a furniture item and takes him into his house: the
// command menu's house command opens the home panel, the item's cell and the work window's first
// group pick a part, a press lays it on the floor, and the finish button and OK send the layout
// (0x9D 2), which the server commits and sends back.
TEST(EndToEnd, APlayerLeavesTheVillageAndFurnishesHisHouseWithClicksAlone) {
  using namespace standing_row;
  constexpr std::pair<int, int> kBroker{25 * 48 - 23 - kEastOriginX, 25 * 48 - 76 - 840};
  // In the village the view's origin is (980, 100): the way out's ring just below the player, around
  // (1380, 460). Back in the town beside the portal (view origin (872, 684)), the start point.
  constexpr std::pair<int, int> kVillageExit{400, 360}, kStartPoint{328, 216};
  // The house command (the second tab's last row, sixth cell); the home panel's first furniture
  // cell; the work window's first group row and finish button; the warning's OK; the floor's cell
  // (22, 24) in the view of the player's cell (the house's (624, 368) under the origin (176, 0)).
  constexpr std::pair<int, int> kHouseCommand{453, 346}, kFurnitureCell{211, 301}, kFirstGroup{700, 86},
      kFinish{690, 280}, kWarningOk{360, 306}, kFloor{448, 368};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kTalk = 1350, kOut = kTalk + 100, kHome = kOut + 150, kWalkAgain = kHome + 100,
                kEastAgain = kWalkAgain + 600, kTalkAgain = kEastAgain + 150, kMenu = kTalkAgain + 100,
                kGrant = kMenu + 80, kPress = kGrant + 60, kRun = kPress + 150;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kTalk, kBroker);
  ClickAt(s, kOut, kVillageExit);
  ClickAt(s, kHome, kStartPoint);
  chance_row::WalkToTheChanceRow(s, kWalkAgain);
  ClickAt(s, kEastAgain, kEastFromTheChanceRow);
  ClickAt(s, kTalkAgain, kBroker);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kCommandTab2X, kCommandTab2Y);
  ClickAt(s, kMenu + 40, kHouseCommand);
  ClickAt(s, kGrant - 15, kFurnitureCell);
  ClickAt(s, kGrant + 25, kFirstGroup);
  s << kPress - 5 << " move " << kFloor.first << ' ' << kFloor.second << '\n'
    << kPress << " down " << kFloor.first << ' ' << kFloor.second << '\n'
    << kPress + 1 << " up " << kFloor.first << ' ' << kFloor.second << '\n'
    << kPress + 2 << " move 600 500\n";
  ClickAt(s, kPress + 40, kFinish);
  ClickAt(s, kPress + 70, kWarningOk);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 38 ", "housing: the own character goes into the village 21000",
                                    "event fired map 21000 event 0 ", "scene change request 8 map 1000 ",
                                    "event fired map 1000 event 38 ", "town: the land broker gives a furniture item",
                                    "furnishing: the village's parcel list (188/16)", "furnishing: start asked 01",
                                    "furnishing: granted (187/1)", "furnishing: layout of 1 parts 02011618",
                                    "furnishing: committed (187/2)", "furnishing: the floor's layout (187/3)"}),
            "")
      << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 23001\nkind 8\n", 0), 0u) << atEnd;
  EXPECT_NE(atEnd.find("home furniture 1 at 22 24\n"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The groom at the far row's east end, by input alone in the play mode's own scenes: a second
// click on the road further east brings him into view (the origin (776, 840)). His first talk
// brings the horse dealer, the town's scripted trading partner: the command menu's secure trade
// (8004) arms the trade cursor, a click on the dealer invites him (0x1C 1 1), he takes the invite
// up at once (31) and offers his goods; the bag's first good (the sword) goes in; the confirm
// button, his confirmation and yes to the final question complete the trade (34). His next talk plays
// the stable scene: the player is taken north-west with his horse, pet and mercenary, and the
// stable's list of two horses opens; its next page and OK take the second horse (0x9F 6).
TEST(EndToEnd, APlayerTradesWithTheGroomsDealerAndTakesAStableHorseWithClicksAlone) {
  // The middle of the groom's two-character name line.
  constexpr std::pair<int, int> kGroom{27 * 48 - 23 - 776, 25 * 48 - 76 - 840};
  // The command menu's sixth tab and its cell 8004 (column 4, row 0); the dealer's figure at
  // (1248, 1140). The trade window at (150, 30): the first bag cell, the confirm button; the
  // final question's OK. The stable window's next page and OK.
  constexpr std::pair<int, int> kTradeCell{MenuCellX(4), MenuCellY(0)}, kDealer{1248 - 776, 1140 - 840 - 45};
  constexpr std::pair<int, int> kBagCell{224, 182}, kConfirm{503, 406}, kYes{345, 298};
  constexpr std::pair<int, int> kNextPage{677, 372}, kStableOk{313, 415};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kTalk = 1450, kMenu = kTalk + 50, kInvite = kMenu + 60,
                kOffer = kInvite + 60, kShown = kOffer + 20, kStableTalk = kShown + 120, kStable = kStableTalk + 980,
                kRun = kStable + 100;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kGroom);
  PressSystemButton(s, kMenu, kCommandMenuButton);
  ClickAt(s, kMenu + 20, {MenuTabX(6), kMenuTabY});
  ClickAt(s, kMenu + 40, kTradeCell);
  ClickAt(s, kInvite, kDealer);
  ClickAt(s, kOffer, kBagCell);
  s << kShown - 10 << " move 600 500\n";
  ClickAt(s, kShown + 20, kConfirm);
  ClickAt(s, kShown + 60, kYes);
  ClickAt(s, kStableTalk, kGroom);
  ClickAt(s, kStable, kNextPage);
  ClickAt(s, kStable + 40, kStableOk);
  const auto window = session.Work() / "trade.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShown) + ":" + window.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 39 ", "town: the groom's horse dealer comes up to trade (2)",
                                              "trade request invite 20051 (the town's partner)",
                                              "trade: the partner takes up the invite (31)", "trade: the partner offers ",
                                              "trade: the sample offers ", "trade: the trader confirms (35/1)",
                                              "trade: the final question (35/4)", "trade: completed (34)",
                                              "event fired map 1000 event 39 ",
                                              "town: the groom brings the horse and the stable's horses",
                                              "companions: the own horse (172/9)", "stable: two horses to take (172/8)",
                                              "companions: horse 8 taken (0x9F 6)"}),
            "")
      << session.Report();
  EXPECT_EQ(ComparePicture(window, "town_trade_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The organisations' steward east of the groom, by input alone in the play mode's own scenes: the
// same two clicks east bring him into view (the origin (776, 840)). His first talk plays the
// organisations scene: the own character heads organisation 1; the command menu's rank view
// (5021) asks for the ranks (0x51 2) and opens them (88); its close button shuts it. His next talk
// grants the top-ten chooser, whose third entry asks for the richest board (0x56), which opens (57).
TEST(EndToEnd, APlayerMeetsTheOrganisationsStewardWithClicksAlone) {
  // The middle of the steward's name line; the rank window's close button; the chooser's third
  // entry (十大首富).
  constexpr std::pair<int, int> kSteward{29 * 48 - 23 - 776, 25 * 48 - 76 - 840};
  constexpr std::pair<int, int> kRanksClose{720, 80}, kRichest{355, 192};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kTalk = 1450, kRanks = kTalk + 80,
                kBoards = kRanks + 160, kRun = kBoards + 120;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kSteward);
  PressSystemButton(s, kRanks, kCommandMenuButton);
  ClickAt(s, kRanks + 20, {MenuTabX(5), kMenuTabY});
  ClickAt(s, kRanks + 40, {MenuCellX(5), MenuCellY(2)});
  ClickAt(s, kRanks + 120, kRanksClose);
  ClickAt(s, kBoards, kSteward);
  ClickAt(s, kBoards + 60, kRichest);
  const auto shown = session.Work() / "shown.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + shown.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 40 ", "town: the steward founds the own organisation (79)",
                                              "orgs: organisation 1 founded", "message 81 02", "orgs: rank window",
                                              "event fired map 1000 event 40 ", "town: the steward offers the top-ten boards (125)",
                                              "message 86 asks for board 3", "orgs: top-ten board"}),
            "")
      << session.Report();
  EXPECT_NE(ReadAll(shown).find("top-ten board 3 "), std::string::npos) << ReadAll(shown);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The steward's top-ten chooser left by its close button, by input alone: his second talk opens it
// (modal), its × closes it; his third talk plays the organisations scene again and his fourth
// opens the chooser once more, closed again by its ×.
TEST(EndToEnd, APlayerClosesTheStewardsTopTenChooserWithItsCloseButton) {
  constexpr std::pair<int, int> kSteward{29 * 48 - 23 - 776, 25 * 48 - 76 - 840}, kChooserClose{528, 105};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kFirst = 1450, kSecond = 1550, kClose = 1620,
                kThird = 1680, kFourth = 1780, kCloseAgain = 1850, kRun = 1900;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, standing_row::kEastFromTheChanceRow);
  for (const int talk : {kFirst, kSecond, kThird, kFourth}) ClickAt(s, talk, kSteward);
  for (const int close : {kClose, kCloseAgain}) ClickAt(s, close, kChooserClose);
  const auto at = [&](int frame) { return session.Work() / ("scene" + std::to_string(frame) + ".txt"); };
  std::string saves;
  for (const int frame : {kClose - 5, kThird - 5, kCloseAgain - 5, kRun})
    saves += (saves.empty() ? "" : ",") + std::to_string(frame) + ":" + at(frame).string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, saves), 0) << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"town: the steward founds the own organisation (79)",
                                              "town: the steward offers the top-ten boards (125)",
                                              "town: the steward founds the own organisation (79)",
                                              "town: the steward offers the top-ten boards (125)"}),
            "")
      << session.Report();
  for (const int open : {kClose - 5, kCloseAgain - 5}) {
    EXPECT_NE(ReadAll(at(open)).find("top-ten chooser family 1\n"), std::string::npos) << ReadAll(at(open));
    EXPECT_NE(ReadAll(at(open)).find("modal window\n"), std::string::npos) << ReadAll(at(open));
  }
  for (const int closed : {kThird - 5, kRun}) {
    EXPECT_EQ(ReadAll(at(closed)).find("top-ten chooser"), std::string::npos) << ReadAll(at(closed));
    EXPECT_EQ(ReadAll(at(closed)).find("modal window\n"), std::string::npos) << ReadAll(at(closed));
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The lantern granny four cells east of the groom, by input alone in the play mode's own scenes
// (the origin (776, 840) as for the groom): her first talk puts a flower and a sky lantern into
// the bag and brings Lin, the festive scene's second player; the flower from the bag's third tab,
// by a right press, goes to Lin by his typed name (0x80). Her next talk offers the mercenary
// merchant's hire list, where a hire is confirmed and named (0x97 1).
TEST(EndToEnd, APlayerSendsTheLanternGrannysFlowerAndHiresAMercenaryWithClicksAndKeys) {
  using namespace standing_row;
  constexpr std::pair<int, int> kGranny{31 * 48 - 23 - 776, 25 * 48 - 76 - 840};
  // The bag's third tab and its sixth cell (the flower, behind the town's five goods); the
  // flowers window's typed-name button (358, 184 in the window at (100, 160)); the hire window's
  // OK (165, 350 in the window at (120, 50)) and the question's yes.
  constexpr std::pair<int, int> kTab3{356, 179}, kFlower{249, 251}, kNameButton{503, 356};
  constexpr std::pair<int, int> kHireOk{313, 415}, kYes{345, 298};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kGift = 1450, kBag = kGift + 60, kName = kBag + 80,
                kHire = kName + 80, kRun = kHire + 160;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kGift, kGranny);
  PressSystemButton(s, kBag, kInventoryButton);
  ClickAt(s, kBag + 20, kTab3);
  s << kBag + 40 << " move " << kFlower.first << ' ' << kFlower.second << '\n'
    << kBag + 45 << " rclick " << kFlower.first << ' ' << kFlower.second << '\n';
  ClickAt(s, kName, kNameButton);
  s << kName + 30 << " text Lin\n" << kName + 40 << " key 13\n";
  ClickAt(s, kHire, kGranny);
  ClickAt(s, kHire + 40, kHireOk);
  ClickAt(s, kHire + 70, kYes);
  s << kHire + 100 << " text Fu\n" << kHire + 110 << " key 13\n";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 41 ",
                                              "town: the lantern granny gives a flower and a sky lantern (36) and brings Lin",
                                              "festive: Lin comes onto the map", "festive: flower 40304 to 20501 (0x80)",
                                              "event fired map 1000 event 41 ",
                                              "town: the lantern granny offers the mercenary merchant's hire list (125)",
                                              "festive: mercenary kind 1 hired as \"Fu\" (0x97 1)"}),
            "")
      << session.Report();
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The sky watcher beyond the groom, by input alone in the play mode's own scenes: a third click on
// the road further east brings him into view (the origin (1076, 840)); a walk across his feet
// touches him: his talk brings rain over the town (the weather scene's 188/64), which falls there
// as it does in the weather scene. The client asks again while its man is still on his feet; the
// talk is given once.
TEST(EndToEnd, APlayerAsksTheSkyWatcherForRainWithClicksAlone) {
  // The ground below the peddler's feet, (1660, 1250): the walk there crosses the sky watcher's.
  constexpr std::pair<int, int> kPastTheSkyWatcher{1660 - 1076, 1250 - 840};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kFarEast = 1440, kTalk = 1570, kRun = kTalk + 160;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kFarEast, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kPastTheSkyWatcher);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 42 ", "town: the sky watcher brings rain over the town",
                                    "event fired map 1000 event 42 ",
                                    "town: event 42 asked again while the player stands on the NPC: nothing more (125)"}),
            "")
      << report;
  const std::string rain = "weather: rain on the own map (188/64)";
  EXPECT_EQ(report.find(rain, report.find(rain) + 1), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("weather kind 3 particles 400\n"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The jewel merchant in the chance row, by input alone in the play mode's own scenes: a third
// click on the road east brings him into view (the origin (1076, 840)). His first talk opens the
// treasure box with the server's two kinds of gems, closed by its close button; his next talk
// offers the zodiac guess, whose third sign and OK send the guess (0x31 0xC0 1 3), and brings the
// announcement that the ticker then runs above the second log; his third talk is the bounty
// service, whose prompts take a typed name and amount (0x64); his fourth gives a repair box, worn
// blades and the New Year card, used from the bag, and the zodiac draw follows.
TEST(EndToEnd, APlayerOpensTheJewelMerchantsTreasureBoxGuessesTheZodiacSetsABountyAndRepairsByInput) {
  using namespace standing_row;
  constexpr int kFarEastOriginX = 1076;
  constexpr std::pair<int, int> kJewelMerchant{33 * 48 - 8 - kFarEastOriginX, chance_row::kNameY};
  // The treasure box at (277, 24): its close button; the zodiac choice at (280, 50): its third row
  // and OK.
  constexpr std::pair<int, int> kBoxClose{277 + 320 + 8, 24 + 30 + 8}, kThirdSign{280 + 100, 50 + 85 + 2 * 30 + 15},
      kZodiacOk{280 + 97 + 24, 50 + 350 + 10};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kFarEast = 1440, kBox = 1570, kZodiac = kBox + 100,
                kBounty = kZodiac + 120, kRepair = kBounty + 150, kRun = kRepair + 600;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kFarEast, kEastFromTheChanceRow);
  ClickAt(s, kBox, kJewelMerchant);
  ClickAt(s, kBox + 50, kBoxClose);
  ClickAt(s, kZodiac, kJewelMerchant);
  ClickAt(s, kZodiac + 40, kThirdSign);
  ClickAt(s, kZodiac + 70, kZodiacOk);
  ClickAt(s, kBounty, kJewelMerchant);
  s << kBounty + 40 << " text 路人甲\n" << kBounty + 50 << " key 13\n" << kBounty + 80 << " text 2000\n" << kBounty + 90 << " key 13\n";
  ClickAt(s, kRepair, kJewelMerchant);
  // The bag's tab 3: the repair box in the second row's first cell, the card beside it; the
  // repair box at (90, 60) lists the worn blade first, and its 确认 sends the choice.
  constexpr std::pair<int, int> kInventory{778, 152}, kTab3{356, 179}, kRepairBox{249, 251}, kCard{289, 251},
      kWornBlade{250, 172}, kRepairOk{90 + 475 + 28, 60 + 350 + 15}, kOnTheCard{400, 250};
  ClickAt(s, kRepair + 40, kInventory);
  ClickAt(s, kRepair + 60, kTab3);
  s << kRepair + 80 << " move " << kRepairBox.first << ' ' << kRepairBox.second << "\n"
    << kRepair + 85 << " rclick " << kRepairBox.first << ' ' << kRepairBox.second << "\n";
  ClickAt(s, kRepair + 110, kWornBlade);
  ClickAt(s, kRepair + 140, kRepairOk);
  ClickAt(s, kRepair + 170, kInventory);
  ClickAt(s, kRepair + 190, kTab3);
  s << kRepair + 210 << " move " << kCard.first << ' ' << kCard.second << "\n"
    << kRepair + 215 << " rclick " << kCard.first << ' ' << kCard.second << "\n";
  ClickAt(s, kRepair + 260, kOnTheCard);
  const auto box = session.Work() / "box.txt", end = session.Work() / "end.txt", card = session.Work() / "card.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kBox + 40) + ":" + box.string() + "," + std::to_string(kRepair + 240) + ":" + card.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 46 ", "town: the jewel merchant opens the treasure box (188/79)",
                                              "event fired map 1000 event 46 ",
                                              "town: the jewel merchant offers the zodiac guess (125)",
                                              "economy windows: the announcement (188/66)", "message 49/192 (zodiac) step 1 sign 3",
                                              "event fired map 1000 event 46 ", "town: the jewel merchant offers a bounty (125)",
                                              "message 100 06C2B7C8CBBCD7D0070000", "event fired map 1000 event 46 ",
                                              "town: the jewel merchant gives a repair box, two worn blades and the New Year card",
                                              "message 155/29 (repair) box 48030 value 0 uses 2 item 10195 value 0 durability 5",
                                              "economy windows: the zodiac draw of sign 10 (169/212/2)"}),
            "")
      << session.Report();
  EXPECT_NE(ReadAll(box).find("treasure box rows 2 first 0 59201:3 59202:4\n"), std::string::npos) << ReadAll(box);
  EXPECT_NE(ReadAll(card).find("greeting card design "), std::string::npos) << ReadAll(card);
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.find("treasure box"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("modal window"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("ticker " + HexOf("今晚比武大会开始"_gbk) + " queued 1\n"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("repair box"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("greeting card"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("zodiac band"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("恭喜获得"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The arena clerk at the east end of the chance row's places, by input alone in the play mode's
// own scenes: a third click on the road east brings him into view (the origin (1076, 840)); his
// talk brings four swordsmen into the own party and opens the champion contest's sign-up board,
// whose first command, a typed password and the question's OK found the own team ("1f"); the
// prizes that follow are claimed with a typed amount ("1j"). The board closed, his next talk opens
// the number lottery, where three typed numbers go with OK (0x84); his third the game board,
// whose row 20 (scrolled to) starts find the cake.
TEST(EndToEnd, APlayerFoundsAChampionTeamAtTheArenaClerksWithClicksAndTypedText) {
  using namespace standing_row;
  constexpr std::pair<int, int> kArenaClerk{35 * 48 - 8 - 1076, chance_row::kNameY};
  // The board at (280, 40): its first command; the question's OK; the prize window at (280, 120):
  // its first row.
  constexpr std::pair<int, int> kFoundCommand{280 + 52 + 30, 40 + 404 + 8}, kQuestionOk{362, 307},
      kFirstPrize{280 + 60, 120 + 80 + 6};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  // The lottery window's OK; the game board's down arrow and its twelfth row.
  constexpr std::pair<int, int> kBoardClose{280 + 452 + 8, 40 + 5 + 8}, kLotteryOk{413, 230}, kGameBoardDown{344, 382},
      kTwelfthRow{160, 366};
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kFarthestEast = 1440, kClerk = 1570,
                kFound = kClerk + 60, kClaim = kFound + 200, kLottery = kClaim + 100, kGameBoard = kLottery + 100,
                kCake = kGameBoard + 280, kRun = kCake + 40;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  ClickAt(s, kEast, kEastFromTheChanceRow);
  ClickAt(s, kFurtherEast, kEastFromTheChanceRow);
  ClickAt(s, kFarthestEast, kEastFromTheChanceRow);
  ClickAt(s, kClerk, kArenaClerk);
  ClickAt(s, kFound, kFoundCommand);
  s << kFound + 30 << " text 8888\n" << kFound + 35 << " key 13\n";
  ClickAt(s, kFound + 60, kQuestionOk);
  ClickAt(s, kClaim, kFirstPrize);
  s << kClaim + 30 << " text 1\n" << kClaim + 35 << " key 13\n";
  ClickAt(s, kLottery - 30, kBoardClose);
  ClickAt(s, kLottery, kArenaClerk);
  s << kLottery + 30 << " text 3\n" << kLottery + 33 << " key 9\n" << kLottery + 36 << " text 14\n"
    << kLottery + 39 << " key 9\n" << kLottery + 42 << " text 29\n";
  ClickAt(s, kLottery + 60, kLotteryOk);
  ClickAt(s, kGameBoard, kArenaClerk);
  for (int i = 0; i < 8; ++i) ClickAt(s, kGameBoard + 30 + 30 * i, kGameBoardDown);
  ClickAt(s, kCake, kTwelfthRow);
  const auto cake = session.Work() / "cake.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + cake.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_EQ(MissingInOrder(report, {"event fired map 1000 event 47 ",
                                    "town: the arena clerk opens the champion contest's sign-up board (169/170)",
                                    "champion: the sign-up board with three teams (169/170)",
                                    "champion: a team founded with a password of 4 bytes (0x31 'f')",
                                    "champion: the own team in slot 4 (169/171)",
                                    "champion: two prizes held for the player (169/175)", "claimed (0x31 'j')",
                                    "event fired map 1000 event 47 ", "town: the arena clerk: champion: the talk opens the number lottery",
                                    "message 132 (lottery numbers) 3 14 29", "event fired map 1000 event 47 ",
                                    "town: the arena clerk: champion: the talk opens the game board"}),
            "")
      << report;
  EXPECT_NE(ReadAll(cake).find("mini-game 22\n"), std::string::npos) << ReadAll(cake);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// Beyond the groom, by input alone in the play mode's own scenes: two more clicks on the road east
// bring the logistics keeper into view (the origin (1076, 840)). His first talk lists the logistics
// centre's goods, closed by its close button; his second the bank's goods to store: a click on the
// tea's row, a typed quantity and OK store three teas (0x9E 0x29), which the server takes (188/47).
TEST(EndToEnd, APlayerStoresTeasWithTheLogisticsKeeperWithClicksAndTypedText) {
  constexpr int kOriginX = 1076;
  constexpr std::pair<int, int> kKeeper{31 * 48 - 23 - kOriginX, 27 * 48 - 76 - chance_row::kOriginY};
  // The goods list at (280, 85), 324 wide: its close button and first row; the question's OK.
  constexpr std::pair<int, int> kListClose{280 + 324 - 15, 85 + 16}, kTeaRow{380, 183}, kYes{345, 298};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kEastEnd = 1440, kTalk = 1570, kTalkAgain = kTalk + 180,
                kRow = kTalkAgain + 50, kRun = kRow + 160;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  for (const int frame : {kEast, kFurtherEast, kEastEnd}) ClickAt(s, frame, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kKeeper);
  ClickAt(s, kTalk + 70, kListClose);
  ClickAt(s, kTalkAgain, kKeeper);
  ClickAt(s, kRow, kTeaRow);
  s << kRow + 30 << " text 3\n" << kRow + 35 << " key 13\n";
  ClickAt(s, kRow + 60, kYes);
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + end.string()), 0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 45 ", "town: the logistics keeper lists",
                                              "event fired map 1000 event 45 ", "town: the logistics keeper lists",
                                              "logistics: 3 of 10006 to store (0x9E 0x29)", "logistics: stored (188/47)"}),
            "")
      << session.Report();
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("已成功把指定的物品放入物流中心"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// At the road's east end, by input alone in the play mode's own scenes: the sea guide makes the
// own character the master of an organisation that holds the sea headquarters and opens its menu.
// Its first row takes the player into the sea zone, where the layout editor opens: ten steps down
// with the arrow key, the small mine, chosen in the building window, is placed with a click on the
// sea, the battery with a click on the island, and the layout confirmed (0xA6 1); the player is
// back beside the guide. His menu's fourth row opens the feeding reward: 10001 is
// refused, 500 is set (0xA6 7). The third row asks for the holy beast (0xA6 4), whose window the
// server's state opens; its feed button opens the feeding window, where a right press on the feed
// the guide gave and a typed amount feed two units (0xA6 5). His fourth talk pays the member's
// wages and opens the raw-material store: one step up of the stone and the buy button order
// 10,000 stone (0x93 15).
TEST(EndToEnd, APlayerLaysOutTheSeaHeadquartersThroughTheSeaGuideWithClicksAndTypedText) {
  constexpr int kOriginX = 1076;
  constexpr std::pair<int, int> kGuide{37 * 48 - 23 - kOriginX, 25 * 48 - 76 - chance_row::kOriginY};
  // The menu at (280, 140): its first and fourth rows. In the editor (origin (6900, 3700), then
  // (6900, 4020)) the building window's small mine and battery rows, a point on the sea, one on
  // the island and the confirm button. Back in the town the view stops at the map's east edge:
  // the origin (1120, 840).
  constexpr std::pair<int, int> kFirstRow{375, 237}, kThirdRow{375, 277}, kFourthRow{375, 297}, kMineRow{600, 240},
      kBatteryRow{600, 165}, kSea{300, 300}, kIsland{110, 340}, kConfirm{570, 395};
  // The beast window at (185, 105): its feed button; in the feeding window the fourth tab and its
  // first cell; the amount question's OK.
  constexpr std::pair<int, int> kFeedButton{185 + 335 + 43, 105 + 215 + 15}, kFeedTab{475, 159},
      kFeedCell{318, 191}, kAmountOk{360, 367};
  constexpr std::pair<int, int> kGuideBack{37 * 48 - 23 - 1120, 25 * 48 - 76 - chance_row::kOriginY};
  // The raw-material store at (290, 85), inside its 8-pixel border: the stone's step up and the buy button.
  constexpr std::pair<int, int> kStoneUp{290 + 8 + 126, 85 + 8 + 39}, kBuy{290 + 8 + 123, 85 + 8 + 295};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kEastEnd = 1440, kTalk = 1570, kMenu = kTalk + 50,
                kEditor = kMenu + 80, kBack = kEditor + 200, kReward = kBack + 100, kBeast = kReward + 80,
                kBeastShown = kBeast + 110, kStore = kBeast + 300, kRun = kStore + 120;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  for (const int frame : {kEast, kFurtherEast, kEastEnd}) ClickAt(s, frame, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kGuide);
  ClickAt(s, kMenu + 10, kFirstRow);
  for (int i = 0; i < 10; ++i) s << kEditor + 2 * i << " key 40\n";
  ClickAt(s, kEditor + 30, kMineRow);
  ClickAt(s, kEditor + 45, kSea);
  ClickAt(s, kEditor + 55, kBatteryRow);
  ClickAt(s, kEditor + 70, kIsland);
  ClickAt(s, kEditor + 90, kConfirm);
  ClickAt(s, kBack, kGuideBack);
  ClickAt(s, kBack + 50, kFourthRow);
  s << kReward << " text 10001\n" << kReward + 5 << " key 13\n" << kReward + 40 << " text 500\n" << kReward + 45 << " key 13\n";
  ClickAt(s, kBeast, kGuideBack);
  ClickAt(s, kBeast + 50, kThirdRow);
  ClickAt(s, kBeastShown + 20, kFeedButton);
  ClickAt(s, kBeastShown + 40, kFeedTab);
  s << kBeastShown + 55 << " move " << kFeedCell.first << ' ' << kFeedCell.second << '\n'
    << kBeastShown + 60 << " rclick " << kFeedCell.first << ' ' << kFeedCell.second << '\n'
    << kBeastShown + 90 << " text 2\n";
  ClickAt(s, kBeastShown + 100, kAmountOk);
  ClickAt(s, kStore, kGuideBack);
  ClickAt(s, kStore + 50, kStoneUp);
  ClickAt(s, kStore + 70, kBuy);
  const auto menu = session.Work() / "menu.ppm", beast = session.Work() / "beast.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kMenu) + ":" + menu.string() + "," + std::to_string(kBeastShown) + ":" +
                                  beast.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 48 ", "town: the sea guide's guild holds the sea headquarters",
                                              "seazone: the layout asked for (0xA6 2)",
                                              "town: the sea guide takes the player into the sea zone 9857",
                                              "seazone: the layout editor opens",
                                              "seazone: layout of 2 objects: 60@7200,4320 40@7010,4360; stock 2 1 2 2 1",
                                              "seazone: the layout succeeds", "town: back beside the sea guide",
                                              "event fired map 1000 event 48 ", "seazone: a feeding reward of 500 (0xA6 7)",
                                              "event fired map 1000 event 48 ", "seazone: the holy beast asked for (0xA6 4)",
                                              "seazone: the holy beast's level and feed (194/4)",
                                              "seazone: 2 of 59050 fed to the beast (0xA6 5)",
                                              "event fired map 1000 event 48 ",
                                              "town: the sea guide pays the wages and opens the raw-material store",
                                              "seazone: raw materials bought: stone 10000 (0x93 15)"}),
            "")
      << session.Report();
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.rfind("map 1000\n", 0), 0u) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("喂养单位值不可大于 1 万"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(ComparePicture(menu, "town_sea_base_menu.ppm"), "");
  EXPECT_EQ(ComparePicture(beast, "town_holy_beast.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The peddler beyond the groom, by input alone in the play mode's own scenes: a third click on the
// road east brings him into view (the origin (1076, 840)). His talk opens the confession board
// (service 208), which asks for the ranking and the cheers (0x31 0xAA 1 and 3); its first row asks
// for the ranking again and shows it (the letter beside it is the confession test's frame).
TEST(EndToEnd, APlayerReadsThePeddlersConfessionBoardWithClicksAlone) {
  constexpr int kOriginX = 1076;
  // The middle of the peddler's three-character name line; the board's first row (centred in the
  // 238-wide list at (280, 120), text top 70).
  constexpr std::pair<int, int> kPeddler{35 * 48 - 8 - kOriginX, 25 * 48 - 76 - 840};
  constexpr std::pair<int, int> kRankingRow{400, 197};
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", PlayModeSceneList()}), "");
  constexpr int kWalk = 600, kEast = 1200, kFurtherEast = 1320, kFurthestEast = 1440, kTalk = 1570,
                kRanking = kTalk + 40, kRun = kRanking + 60;
  std::ostringstream s;
  s << LoginSteps();
  chance_row::WalkToTheChanceRow(s, kWalk);
  for (const int frame : {kEast, kFurtherEast, kFurthestEast}) ClickAt(s, frame, standing_row::kEastFromTheChanceRow);
  ClickAt(s, kTalk, kPeddler);
  ClickAt(s, kRanking, kRankingRow);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun), 0) << session.ClientErrors();
  EXPECT_EQ(MissingInOrder(session.Report(), {"event fired map 1000 event 43 ",
                                              "town: the peddler opens the confession board",
                                              "confession: the board asked (0x31 0xAA 1)",
                                              "confession: two confessions (189/63/1)",
                                              "confession: the cheer list asked (0x31 0xAA 3)",
                                              "confession: the board asked (0x31 0xAA 1)"}),
            "")
      << session.Report();
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The script switch kept: the command menu's 简/繁转换 (tab 6, cell 20) turns the display to
// traditional characters, and the game left from the system menu (its leave button, then OK)
// writes the switched script back to "GameSetting.ini", where the next start reads it.
TEST(EndToEnd, APlayerSwitchesToTraditionalCharactersAndTheSwitchOutlivesTheGame) {
  constexpr std::pair<int, int> kLeaveButton{502, 376}, kLeaveOk{361, 307};
  PlaySession session;
  ASSERT_EQ(session.Start(), "");
  constexpr int kMenu = 620, kLeave = kMenu + 100, kRun = kLeave + 400;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, MenuTabX(6), kMenuTabY);
  Click(s, kMenu + 40, MenuCellX(4), MenuCellY(2));
  PressSystemButton(s, kLeave, kSystemMenuButton);
  ClickAt(s, kLeave + 40, kLeaveButton);
  ClickAt(s, kLeave + 80, kLeaveOk);
  const fs::path late = session.Work() / "late.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun - 10) + ":" + late.string()), 0)
      << session.ClientErrors();
  EXPECT_FALSE(fs::exists(late)) << "the client ran to its last frame instead of leaving";
  const std::string settings = ReadAll(session.ResourceRoot().parent_path() / "ZORAZ" / "GameSetting.ini");
  EXPECT_NE(settings.find("ChineseType=1"), std::string::npos) << settings;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv


