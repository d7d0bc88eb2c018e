// The mouse-down steps that read the windows, the work and the cursor above the toolkit, in the
// wired game: the tool gathering, the advanced work, the windows that hold the mouse, the crafting
// cursor, the pending work step; and the clan battle window's camp cursors on a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/cross_server/wcg_windows.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/rooms/vex_com_choose.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "ui/input_dispatch.h"
#include "ui/ods_form.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/misc_feature_rows.h"
#include "windows/ods_drill_wugon.h"
#include "wired_game.h"
#include "client/qe_gameset.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

using platform::MouseButton;
constexpr std::uint8_t kWorkCommand = 0x5A, kWorkAction = 0xA0;
constexpr std::uint16_t kAxe = 45010;

// The wired world with the own man standing at (400, 300) under a view at the map's origin; a
// press at (404, 300) walks him there when nothing holds it.
class MouseWindowsTest : public ::testing::Test {
 protected:
  MouseWindowsTest() : game(fixture::RecordStage::World) {
    MapView()->OriginX = 0;
    MapView()->OriginY = 0;
    own().SetX(400);
    own().SetY(300);
    Stand();
    TakeSent(game.Ctrl().Commute());
  }
  ~MouseWindowsTest() override {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(false);
  }

  static Tqe_Man& own() { return *ManManager()->OwnMan; }
  static void Stand() {
    own().DestX = own().GetX();
    own().DestY = own().GetY();
    own().MotionState = kMotionStanding;
  }
  // A press with `hit` under the mouse, past the click guard, and its release.
  void Press(HitObject* hit, MouseButton button = MouseButton::mbLeft, int x = 404, int y = 300) {
    FrameClock += 1000;
    Tqe_MenuHandler& m = *MenuHandler();
    m.Hit = hit;
    menu_input::MouseDown(m, button, 0, x, y);
    m.Hit = hit;
    menu_input::MouseUp(m, button, 0, x, y);
  }
  static bool Walked() { return own().DestX == 404; }
  // The first byte of each record sent since the last call, with the byte at `at` of each.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> Sent(std::size_t at) {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> out;
    for (const Bytes& r : TakeSent(game.Ctrl().Commute()))
      if (r.size() > at) out.emplace_back(static_cast<std::uint8_t>(r[0]), static_cast<std::uint8_t>(r[at]));
    return out;
  }
  bool SentRecord(std::uint8_t code, std::size_t at, std::uint8_t value) {
    const auto sent = Sent(at);
    return std::find(sent.begin(), sent.end(), std::pair{code, value}) != sent.end();
  }

  WiredGame game;
};

// Gathering with a tool: the axe keeps chopping when the press lands on trees, and a press of
// either button on anything else ends the work (the work's stop sent, the cursor plain, the map's
// work flag off, the service list's pending item gone); a walking man, the control bar's buttons
// and the message window keep it, and no press of the rule walks. Under the cursor's arrow shape
// (2) the rule stands aside and the work goes on.
TEST_F(MouseWindowsTest, APressElsewhereEndsTheToolGatheringAndOneOnItsOwnAreaKeepsIt) {
  Tqe_Cursor& cursor = *GameCursor();
  Tqe_Role& role = *Role();
  Tqe_ControlForm& bar = *ControlForm();
  enum class Under { Ground, BarButton, Messages };
  struct Case {
    const char* name;
    std::int32_t pointedKind;  // the work kind of the area under the mouse
    bool walking = false;
    Under under = Under::Ground;
    std::uint8_t shape = 0;
    bool ends = false;
    bool walks = false;
    MouseButton button = MouseButton::mbLeft;
  };
  const Case cases[] = {
      {"on the trees", 1},
      {"on water", 2, false, Under::Ground, 0, true},
      {"on no area", -1, false, Under::Ground, 0, true},
      {"a right press on water", 2, false, Under::Ground, 0, true, false, MouseButton::mbRight},
      {"walking", 2, true},
      {"a bar button", 2, false, Under::BarButton},
      {"the message window", 2, false, Under::Messages},
      {"arrow shape", 2, false, Under::Ground, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand();
    if (c.walking) own().MotionState = kMotionWalking;
    role.Tool.ToolId = kAxe;
    role.WorkStep = 5;
    cursor.SetKind(22);
    cursor.ShapeMode = c.shape;
    cursor.Armed = false;
    TileMap()->WorkTargetKind = c.pointedKind;
    TileMap()->WorkTargetTest = true;
    OdsForm()->PendingItem = 7;
    bar.ShortcutNextButton->State = 0;
    HitObject* under = c.under == Under::BarButton ? static_cast<HitObject*>(bar.ShortcutNextButton)
                       : c.under == Under::Messages ? static_cast<HitObject*>(NoteForm())
                                                    : nullptr;
    Press(under, c.button);
    EXPECT_EQ(SentRecord(kWorkCommand, 5, 3), c.ends);
    EXPECT_EQ(role.WorkStep, c.ends ? 0 : 5);
    EXPECT_EQ(cursor.Kind, c.ends ? 0 : 22);
    EXPECT_EQ(TileMap()->WorkTargetTest, !c.ends);
    EXPECT_EQ(OdsForm()->PendingItem, c.ends ? 0 : 7);
    EXPECT_EQ(Walked(), c.walks);
    EXPECT_EQ(bar.ShortcutNextButton->State == 1, c.under == Under::BarButton) << "the button's own press";
    if (!c.walking && !c.walks) {
      EXPECT_EQ(own().MotionState, kMotionStanding);
    }
  }
  cursor.ShapeMode = 0;
}

// The advanced work ends at a press on the ground, which does nothing more; idle, the same press
// walks.
TEST_F(MouseWindowsTest, APressOnTheGroundEndsTheAdvancedWorkWithoutWalking) {
  Tmir_HighLevelSkill& skills = *HighLevelSkill();
  skills.SetWorkState(0);
  Press(nullptr);
  EXPECT_TRUE(SentRecord(kWorkAction, 6, 3));
  EXPECT_EQ(skills.WorkState, 1);
  EXPECT_FALSE(Walked());
  Press(nullptr);
  EXPECT_TRUE(Walked());
}

// The self-practice window and the cross-server party selection hold the mouse while open: a
// press on the ground or another window is dropped, their own parts take theirs; a shown dialog
// over them, or a cursor in a shaped mode for the practice, lets the press through.
TEST_F(MouseWindowsTest, APracticeOrPartySelectionWindowHoldsTheMouseUntilADialogShows) {
  Tqe_Cursor& cursor = *GameCursor();
  Tqe_GrBasic* dialogs[] = {OKCancelForm(), MessageForm(), TextInputForm()};
  for (Tqe_GrBasic* d : dialogs) d->Visible = false;
  struct Case {
    const char* name;
    bool practice;  // else the party selection
    Tqe_GrBasic* shownDialog = nullptr;
    std::uint8_t shape = 0;
    bool walks = false;
  };
  const Case cases[] = {
      {"practice", true},
      {"practice, yes/no shown", true, OKCancelForm(), 0, true},
      {"practice, message shown", true, MessageForm(), 0, true},
      {"practice, text prompt shown", true, TextInputForm()},
      {"practice, shaped cursor", true, nullptr, 1, true},
      {"party", false},
      {"party, text prompt shown", false, TextInputForm(), 0, true},
      {"party, shaped cursor", false, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand();
    if (c.practice)
      CreateDrillWindow();
    else
      EnsureCrossServerTable();
    if (c.shownDialog != nullptr) c.shownDialog->Visible = true;
    cursor.ShapeMode = c.shape;
    Press(nullptr);
    EXPECT_EQ(Walked(), c.walks);
    if (c.shownDialog != nullptr) c.shownDialog->Visible = false;
    cursor.ShapeMode = 0;
    if (c.practice) {
      // The window's own close button still takes the press.
      Press(DrillWindow()->CloseButton);
      EXPECT_EQ(DrillWindow(), nullptr);
    } else {
      CrossServerTable()->CloseTable();
    }
    MenuHandler()->ProcessQueues();
  }
  Stand();
  Press(nullptr);
  EXPECT_TRUE(Walked()) << "with both gone the ground walks again";
}

// The crafting cursor (48) in target mode with the recipe window open: a press the target mode
// does not take ends the window's wait and the service list's pending item, and goes no further.
TEST_F(MouseWindowsTest, APressUnderTheCraftingCursorEndsTheRecipeWindowsWait) {
  Tqe_Cursor& cursor = *GameCursor();
  TVex_ComChooseForm2& recipes = OpenComChooseForm2();
  recipes.Auto = 1;
  OdsForm()->PendingItem = 9;
  cursor.SetKind(48);
  cursor.SetTargetMode(true);
  cursor.ShapeMode = 3;
  Press(nullptr);
  EXPECT_EQ(recipes.Auto, 0);
  EXPECT_EQ(OdsForm()->PendingItem, 0);
  EXPECT_FALSE(Walked());
  EXPECT_TRUE(cursor.TargetMode);
  cursor.SetTargetMode(false);
  CloseComChooseForm2();
}

// A pending work step of the cursor's work kind 4 is sent as the work's end (0xA0 with action 3)
// at the next press, which clears the work kind; without the scene's pending flag nothing goes.
TEST_F(MouseWindowsTest, APressSendsThePendingFieldWorksEnd) {
  Tqe_Cursor& cursor = *GameCursor();
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending);
    cursor.WorkKind = 4;
    SceneCtrl()->TimedActionOn = pending ? 1 : 0;
    Press(nullptr);
    EXPECT_EQ(SentRecord(kWorkAction, 6, 3), pending);
    EXPECT_EQ(cursor.WorkKind, pending ? 0 : 4);
  }
  cursor.WorkKind = 0;
  SceneCtrl()->TimedActionOn = 0;
}

// Over a button while the clan battle window has a chosen camp, the three camp buttons show the
// pointing cursor (8), and the chosen camp's own shows the plain one while it is the hovered one.
TEST_F(MouseWindowsTest, TheClanBattlesCampButtonsShowThePointerOverButtons) {
  auto* window = dynamic_cast<Trov_FamousFight*>(EnsureWindow(RegisteredWindow::FamousFight));
  ASSERT_NE(window, nullptr);
  Tqe_Button* camps[] = {window->CampButtons[0], window->CampButtons[1], window->CampButtons[2]};
  for (Tqe_Button* b : camps) ASSERT_NE(b, nullptr);
  const auto cursors = [&] {
    std::vector<std::int32_t> out;
    for (Tqe_Button* b : camps) out.push_back(b->GetCursor());
    return out;
  };
  const auto move = [](HitObject* hit) {
    MenuHandler()->Hit = hit;
    menu_input::MouseMove(*MenuHandler(), 0, 10, 10);
  };
  for (Tqe_Button* b : camps) b->SetCursor(3);
  window->Camp = 0;
  move(camps[1]);
  EXPECT_EQ(cursors(), (std::vector<std::int32_t>{3, 3, 3})) << "no camp chosen";
  window->Camp = 2;
  move(nullptr);
  EXPECT_EQ(cursors(), (std::vector<std::int32_t>{3, 3, 3})) << "not over a button";
  move(camps[0]);
  EXPECT_EQ(cursors(), (std::vector<std::int32_t>{8, 8, 8}));
  move(camps[1]);
  EXPECT_EQ(cursors(), (std::vector<std::int32_t>{8, 0, 8}));
}

// While a scene change is asked for (SendChangeScene) or a scripted battle (FightRequested) a
// press on the ground starts no walk; while a scene change is asked for or awaited (SceChanging),
// an effect runs or the event system waits for the server, an NPC takes no press: it falls to the
// ground, which walks unless the ground is held too.
TEST_F(MouseWindowsTest, TheScenesWaitsHoldTheGroundAndTheNpcs) {
  Tqe_SceneCtrl& scene = *SceneCtrl();
  TVex_EventPack* events = EventPack();
  ASSERT_NE(events, nullptr);
  Tqe_NPC npc;
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    bool groundWalks, npcTakes;
  };
  const Case cases[] = {
      {"nothing", [](bool) {}, true, true},
      {"scene change asked", [&](bool on) { scene.SendChangeScene = on; }, false, false},
      {"battle asked", [&](bool on) { scene.FightRequested = on; }, false, true},
      {"scene changing", [&](bool on) { scene.SceChanging = on; }, true, false},
      {"effect running", [&](bool on) { scene.EffectRunning = on; }, true, false},
      {"event asks the server", [&](bool on) { events->ReplyPending = on; }, true, false},
  };
  scene.SceChanging = 0;  // the arrival the test server's entry leaves awaited
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(true);
    Stand();
    Press(nullptr);
    EXPECT_EQ(Walked(), c.groundWalks);
    Stand();
    npc.FSelectTime = 0;
    Press(&npc);
    EXPECT_EQ(npc.FSelectTime != 0, c.npcTakes);
    EXPECT_EQ(Walked(), !c.npcTakes && c.groundWalks);
    c.set(false);
  }
}

// Under a modal window a ground item still goes onto the cursor (only NPCs, horses and the
// ground wait for it), and another rider's horse takes the press without walking there.
TEST_F(MouseWindowsTest, AModalWindowLeavesGroundItemsAndAnotherRidersHorseTheirPress) {
  Tqe_MenuHandler& m = *MenuHandler();
  Tqe_GroundItem* item = GroundItems()->AddItem({{20001, 0, 0}, 20, 20});
  ASSERT_NE(item, nullptr);
  SceneCtrl()->SceChanging = 0;
  m.SetModal(true, nullptr);
  FrameClock += 1000;
  m.Hit = item;
  menu_input::MouseDown(m, MouseButton::mbLeft, 0, 404, 300);
  EXPECT_EQ(GameCursor()->CarriedObject, item);
  GameCursor()->CancelAction();
  m.MouseFlags = 0;
  m.SetModal(false, nullptr);
  GroundItems()->ClearForArea();

  Tqe_ManManager& men = *ManManager();
  Tqe_Man& rider = *men.ManAt(men.AddMan(501));
  rider.AttachHorse(1);
  Stand();
  Press(rider.Horse.get());
  EXPECT_FALSE(Walked());
  men.RemoveMan(501);
}

// A press on another character makes him the whisper partner when the click-to-whisper option
// is on, and never walks there; a press on the own man, mounted in a riding profession on a tile
// map, asks to get off the horse.
TEST_F(MouseWindowsTest, APressOnACharacterPicksTheWhisperPartnerOrGetsTheOwnManOffHisHorse) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(502));
  PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(502))->SetName("Lan");
  Tqe_ControlForm& bar = *ControlForm();
  bar.Visible = true;
  if (GameSet() == nullptr) CreateGameSet();
  Tqe_GameSet& settings = *GameSet();
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    settings.Options[kOptionWhisperOnClick] = option ? 1 : 0;
    bar.WhisperTarget = 0;
    Stand();
    Press(&other);
    EXPECT_EQ(bar.WhisperTarget, option ? 502 : 0);
    EXPECT_FALSE(Walked());
  }
  settings.Options[kOptionWhisperOnClick] = 0;
  men.RemoveMan(502);

  own().AttachHorse(1);
  struct Case {
    std::uint8_t profession, riding;
    bool asked;
  };
  for (const Case& c : {Case{20, 1, true}, Case{151, 1, true}, Case{26, 1, false}, Case{20, 0, false}}) {
    SCOPED_TRACE(c.profession);
    own().SetProfession(c.profession);
    own().Riding = c.riding;
    Press(&own());
    EXPECT_EQ(SentRecord(0x9F, 2, 2), c.asked);
  }
  own().Riding = 0;
  own().RemoveHorse();
}

// On the race map a right press on nothing asks for the sprint (0x9B '*'); a left press there
// only walks.
TEST_F(MouseWindowsTest, ARightPressOnNothingOnTheRaceMapAsksForTheSprint) {
  own().MapId = 6457;
  Role()->Race.SprintAllowance = 1;
  Role()->Race.Sprint = 0;
  Press(nullptr, MouseButton::mbLeft);
  EXPECT_FALSE(SentRecord(0x9B, 1, 0x2A));
  Press(nullptr, MouseButton::mbRight);
  EXPECT_TRUE(SentRecord(0x9B, 1, 0x2A));
  Role()->Race.SprintAllowance = 0;
}


// The affection's heart cursor (kind 61): a press on the spouse standing in the circle sends the
// affection message, and the cursor arms the same pick again for the next press.
TEST_F(MouseWindowsTest, TheHeartCursorAsksTheSpouseAtEachPress) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& spouse = *men.ManAt(men.AddMan(5000));
  Role()->Spouse = 5000;
  spouse.SetProfession(static_cast<std::uint8_t>(own().GetProfession() ^ 0x80));
  spouse.SetX(own().GetX() - 80);
  spouse.SetY(own().GetY() - 40);
  GameCursor()->SetKind(61);
  ASSERT_TRUE(MiscFeatureLinkSet().armAffectionTarget);
  MiscFeatureLinkSet().armAffectionTarget();
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Press(&spouse);
    EXPECT_TRUE(SentRecord(163, 1, 9));
    EXPECT_EQ(GameCursor()->Kind, 61);
  }
  GameCursor()->SetKind(0);
  Role()->Spouse = 0;
  men.RemoveMan(5000);
}
}  // namespace
}  // namespace xv::test
