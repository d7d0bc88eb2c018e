// The input dispatch, the cursor and the hot keys as the game wires them: the pop-ups with press
// rules of their own, the buttons that keep working in target mode, and the cursor's actions whose
// owners live above the toolkit.
#include <gtest/gtest.h>

#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_ammu_manager.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "ui/input_dispatch.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_pop_form.h"
#include "wired_game.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

using literals::operator""_gbk;

// The press state the dispatch leaves behind, forgotten before the widgets it names go.
void ForgetPress(Tqe_MenuHandler& m) {
  m.Focus = nullptr;
  m.Hit = nullptr;
  m.Popup = nullptr;
  m.MouseFlags = 0;
}

TEST(InputWorldLink, ThePopUpsWithRulesOfTheirOwnAreKnownWithTheirScrollParts) {
  WiredGame game(fixture::RecordStage::World);
  InputWorld& w = *GetInputWorld();
  TOds_TextInputPop lookUp;
  TOds_AllotWorkPop duties;
  Trov_RankPop matches;
  Tqe_PopForm plain;
  struct Case {
    const char* name;
    const Tqe_GrBasic& popup;
    PopupKind kind;
    const TOds_TextInputPop* parts;  // whose scroll parts the list has; none for the others
  };
  for (const Case& c : {Case{"text entry", lookUp, PopupKind::LookupList, &lookUp},
                        Case{"crew duty", duties, PopupKind::LookupList, &duties},
                        Case{"match list", matches, PopupKind::RankPop, nullptr},
                        Case{"plain", plain, PopupKind::Plain, nullptr}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(w.KindOfPopup(c.popup), c.kind);
    EXPECT_EQ(w.LookupUpButton(c.popup), c.parts ? c.parts->UpButton : nullptr);
    EXPECT_EQ(w.LookupDownButton(c.popup), c.parts ? c.parts->DownButton : nullptr);
    EXPECT_EQ(w.LookupThumb(c.popup), c.parts ? static_cast<Tqe_GrBasic*>(c.parts->Thumb) : nullptr);
  }
}

// The look-up list's thumb takes the focus and the held press, so the next moves drag it; a press
// anywhere while the match list is open only closes the list.
TEST(InputWorldLink, TheLookUpThumbIsDraggedAndAPressBesideTheMatchListOnlyClosesIt) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_MenuHandler& m = *MenuHandler();
  TOds_TextInputPop lookUp;
  lookUp.Visible = true;
  m.Popup = &lookUp;
  m.Hit = lookUp.Thumb;
  menu_input::MouseDown(m, MouseButton::mbLeft, 0, lookUp.Thumb->Left + 2, lookUp.Thumb->Top + 2);
  EXPECT_EQ(m.Focus, lookUp.Thumb);
  EXPECT_NE(m.MouseFlags & kMouseLeftHeld, 0);
  EXPECT_EQ(m.Popup, &lookUp) << "the list stays open";
  EXPECT_TRUE(lookUp.Visible);
  ForgetPress(m);

  Trov_RankPop matches;
  matches.Visible = true;
  int pressed = 0;
  Tqe_Button beside;
  beside.Enabled = true;
  beside.OnClick = [&pressed] { ++pressed; };
  m.Popup = &matches;
  m.Hit = &beside;
  menu_input::MouseDown(m, MouseButton::mbLeft, 0, 5, 5);
  EXPECT_FALSE(matches.Visible);
  EXPECT_EQ(m.Popup, nullptr);
  EXPECT_EQ(pressed, 0) << "the press went no further";
  ForgetPress(m);
}

// The scene's waits: a scene change or a scripted battle asked for keeps the ground from walks; a
// scene change asked for or awaited, a running effect or an event's answer still out leaves a
// press on an NPC to the ground.
TEST(InputWorldLink, TheScenesWaitsKeepTheGroundFromWalksAndTheNpcsFromPresses) {
  WiredGame game(fixture::RecordStage::World);
  InputWorld& w = *GetInputWorld();
  Tqe_SceneCtrl& scene = *SceneCtrl();
  TVex_EventPack& pack = *EventPack();
  Tqe_NPC* npc = NpcManager()->NpcAt(NpcManager()->AddNPC(4, 20001, "Woodcutter"));
  ASSERT_NE(npc, nullptr);
  struct Case {
    const char* what;
    std::uint8_t send, changing, fight, running;
    bool reply;
    bool groundLocked, npcLocked;
  };
  for (const Case& c : {Case{"nothing", 0, 0, 0, 0, false, false, false}, Case{"change asked", 1, 0, 0, 0, false, true, true},
                        Case{"change awaited", 0, 1, 0, 0, false, false, true},
                        Case{"battle asked", 0, 0, 1, 0, false, true, false},
                        Case{"effect running", 0, 0, 0, 1, false, false, true},
                        Case{"answer out", 0, 0, 0, 0, true, false, true}}) {
    scene.SendChangeScene = c.send;
    scene.SceChanging = c.changing;
    scene.FightRequested = c.fight;
    scene.EffectRunning = c.running;
    pack.ReplyPending = c.reply;
    EXPECT_EQ(w.SceneInputLocked(), c.groundLocked) << c.what;
    // A modal press only asks whether the NPC takes it.
    EXPECT_EQ(w.WorldLeftPress(npc, 0, 0, 0, true), !c.npcLocked) << c.what;
  }
  scene.SendChangeScene = scene.SceChanging = scene.FightRequested = scene.EffectRunning = 0;
  pack.ReplyPending = false;
}

TEST(InputWorldLink, InTargetModeTheControlBarAndTheWhisperTargetWindowKeepTheirButtons) {
  WiredGame game(fixture::RecordStage::World);
  InputWorld& w = *GetInputWorld();
  Tqe_ControlForm* bar = ControlForm();
  Tqe_SelectTalkerForm* talker = SelectTalkerForm();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(talker, nullptr);
  Tqe_Button elsewhere;
  struct Case {
    const char* name;
    const HitObject* hit;
    bool taken;
  };
  for (const Case& c : {Case{"bar expand", bar->ExpandButton, true}, Case{"bar channel pop-up", bar->ChannelPopButton, true},
                        Case{"bar quick button", bar->QuickButtons[0], true}, Case{"whisper OK", talker->OkButton, true},
                        Case{"another window's button", &elsewhere, false}, Case{"nothing", nullptr, false}}) {
    EXPECT_EQ(w.TakesPressInTargetMode(c.hit), c.taken) << c.name;
  }

  // The press reaches the bar's button and the pick still waits.
  Tqe_Cursor& cursor = *GameCursor();
  cursor.SetKind(47);
  cursor.SetTargetMode(true);
  Tqe_MenuHandler& m = *MenuHandler();
  const std::uint8_t small = bar->SmallPanel;
  m.Hit = bar->ExpandButton;
  menu_input::MouseDown(m, MouseButton::mbLeft, 0, bar->ExpandButton->Left, bar->ExpandButton->Top);
  EXPECT_NE(bar->SmallPanel, small);
  EXPECT_TRUE(cursor.TargetMode);
  EXPECT_EQ(cursor.Kind, 47);
  ForgetPress(m);
}

// The staff's ground display, replayed with Alt+Z: it draws the men's names low or high again,
// and from the upper staff ids it also hides the staff NPCs 41000..41999 and shows them again;
// the lower ids leave the NPCs as they are.
TEST(InputWorldLink, TheStaffGroundDisplayLowersTheNamesAndHidesTheStaffNpcsForTheUpperIds) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_MenuHandler& m = *MenuHandler();
  Tqe_Role& role = *Role();
  Tqe_NPCManager& npcs = *NpcManager();
  Tqe_NPC& staff = *npcs.NpcAt(npcs.AddNPC(1, 41005, "staff"));
  Tqe_NPC& other = *npcs.NpcAt(npcs.AddNPC(2, 42005, "other"));
  npcs.ApplyVisibilityAll();
  ASSERT_EQ(staff.Visible, 1);
  const std::uint32_t ownId = role.OwnId;
  const auto altZ = [&m] {
    std::uint16_t key = 'Z';
    menu_input::KeyDown(m, key, platform::ssAlt);
    key = 'Z';
    menu_input::KeyUp(m, key, platform::ssAlt);
  };
  m.GmCommand = 19;
  GameMasterFlag = 1;
  Tqe_Man::LoweredNames() = false;
  struct Case {
    std::uint32_t id;
    bool namesLowered;
    std::uint8_t staffVisible;
  };
  for (const Case c : {Case{120, true, 1}, Case{350, false, 0}, Case{350, true, 1}, Case{120, false, 1}}) {
    role.OwnId = c.id;
    altZ();
    EXPECT_EQ(Tqe_Man::LoweredNames(), c.namesLowered) << c.id;
    EXPECT_EQ(staff.Visible, c.staffVisible) << c.id;
    EXPECT_EQ(other.Visible, 1) << c.id;
  }
  role.OwnId = ownId;
  m.GmCommand = 0;
  GameMasterFlag = 0;
}

TEST(InputWorldLink, TheCursorsActionsReachTheirOwnersAboveTheToolkit) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor& cursor = *GameCursor();
  Tqe_Commute& comm = game.Ctrl().Commute();
  TakeSent(comm);

  // The firecracker's throw at the map point (the view's origin added), with the shot manager.
  cursor.SetKind(57);
  cursor.LastThrowTick = 0;
  const std::int32_t mapX = 40 + CursorWorldOf().MapOriginX(), mapY = 30 + CursorWorldOf().MapOriginY();
  cursor.FireArmedAction(0, 0, 40, 30);
  Bytes throwMessage{'\x98', '\xA0'};
  throwMessage += static_cast<char>(mapX & 0xFF);
  throwMessage += static_cast<char>((mapX >> 8) & 0xFF);
  throwMessage += static_cast<char>(mapY & 0xFF);
  throwMessage += static_cast<char>((mapY >> 8) & 0xFF);
  EXPECT_EQ(TakeSent(comm), std::vector<Bytes>{throwMessage});
  EXPECT_NE(AmmuManager(), nullptr);

  // The joint practice's time is up: the invitation's partner is told and forgotten.
  CommandForm().SetPendingValue(PendingFeature::PendingPartner, 0x01020304);
  cursor.SetKind(78);
  cursor.ActionTimeUp();
  EXPECT_EQ(TakeSent(comm), std::vector<Bytes>{Bytes("\x94\x03\x04\x03\x02\x01", 6)});
  EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::PendingPartner).value_or(0), 0);

  // A cancelled partner pick asks for the combined art's partner again.
  cursor.SetKind(50);
  cursor.Armed = true;
  cursor.CancelArmedAction();
  const Tqe_OKCancelForm* question = OKCancelForm();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->Visible);
  EXPECT_NE(question->Caption.find("请邀请合体技对象"_gbk), std::string::npos);

  // The tool cursor armed again: the map tests its work targets and the tool's kind is taken
  // afresh from the held tool.
  Tqe_Role& role = *Role();
  role.Tool.ToolId = 45010;
  role.Tool.ToolSkill = 0;
  TVex_Draw* tiles = TileMap();
  ASSERT_NE(tiles, nullptr);
  tiles->WorkTargetTest = false;
  cursor.SetKind(0);
  cursor.LastKind = 20;
  cursor.RearmLastAction();
  EXPECT_TRUE(tiles->WorkTargetTest);
  EXPECT_NE(role.Tool.ToolSkill, 0);
}

}  // namespace
}  // namespace xv::test
