/*
 * Carries out what the game's hot keys ask for: a single object implements the key layer's
 * interface and hands each action to the window, scene, battle or message sender that owns it. The
 * object keeps no state; it looks the owners up again on each call, because windows, scene and
 * character come and go while it stays installed. Requests to the server go through the stage's
 * sender or its message queue. The screenshot key has a longer path of its own, which gathers
 * time, server, battle and character before the picture is taken. ConnectHotKeysToWorld() must run
 * before the key layer can reach any of this.
 */
#include "app/hot_key_world_link.h"

#include "app/assistant_link.h"
#include "app/ph_camera.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/gu.h"
#include "client/game_config_files.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/screenshot.h"
#include "client/server_ini.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/date_time.h"
#include "core/xv_log.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "features/game_master/gm_watch.h"
#include "features/game_master/tlf_gm_form.h"
#include "features/housing/housing_world.h"
#include "features/sea/dock_wiring.h"
#include "features/sea/sea_wiring.h"
#include "features/sea/sea_zone_windows.h"
#include "platform/clock.h"
#include "resources/game_surfaces.h"
#include "resources/resource_root.h"
#include "screens/qe_sys_button.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_hot_keys.h"
#include "ui/qe_image.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/staff_keys.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {
namespace {

// An index into the game settings' Options, not a key code; ScrollByKeys() reads it.
constexpr int kOptionScrollByKeys = 89;

// Null without a stage, and possibly with one, so callers test the result before sending.
Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Buttons are counted from 1, as on the keys: n = 1 gives QuickButtons[0], while 0 or a number
// past the last gives null.
Tqe_TagButton* QuickButton(int n) {
  Tqe_ControlForm* bar = ControlForm();
  if (bar == nullptr || n < 1 || n > static_cast<int>(bar->QuickButtons.size())) return nullptr;
  return bar->QuickButtons[static_cast<std::size_t>(n - 1)];
}

void ShootScreen() {
  // The clock is read once, so the date text, the staff folder and the side file agree even when
  // the second or the day changes meanwhile.
  const platform::LocalDateTime now = platform::NowLocal();
  ScreenshotRequest request;
  request.dateText = ShotDateText(now.year, now.month, now.day, now.hour, now.minute, now.second);
  Tqe_StageCtrl* stage = StageCtrl();
  // In transfer mode the fixed second server name replaces the peer's address, both in the address
  // line and as the staff folder's server.
  const bool secondServer = stage != nullptr && stage->Commute().TransferMode;
  const std::string address = stage != nullptr ? stage->Commute().GetPeerAddress() : std::string();
  request.addressLine = secondServer ? Bytes(kSecondServerName) : address;
  const Tqe_Role* role = Role();
  // Kept for the whole shot: it decides whether the battle's kind is read (0 stands for no battle)
  // and which number the side file gets.
  const bool battle = BattleExists();
  // Without an own character the staff folder is not considered, since the rule needs the
  // character's id.
  if (role != nullptr && UsesGmShotFolder(GameMasterFlag != 0, battle, battle ? BattleCtrl().BattleKind : 0, role->OwnId)) {
    GmShotFolder folder;
    folder.month = now.month;
    folder.day = now.day;
    folder.server = secondServer ? Bytes(kSecondServerName) : ServerNameOfAddress(ProgramFiles(), address);
    folder.battleId = BattleCtrl().BattleId;
    // Set in this branch alone; otherwise the request goes out with no staff folder.
    request.gmFolder = folder;
  }
  // An empty result means no picture, and then no side file is tried. The side file records 2 for
  // a shot in battle and 1 outside. If writing it fails, that is logged and the picture stays.
  const std::optional<std::string> shot = TakeScreenshot(ResourceFiles(), GameBackSurface(), request);
  if (shot && !ROV_PhCamera::WriteShotInfo(*shot, battle ? 2 : 1, ToDateTime(now)))
    LogError("screenshot: the side file of " + *shot + " cannot be written");
}

// Queries that find no owner answer with an empty optional, 0 or false, and the key layer has to
// treat that as "not now" rather than as a value.
class GameHotKeyWorld final : public HotKeyWorld {
 public:
  // The key is passed on by reference, so a change made by the ship controls reaches the caller.
  // The namespace must be written out, because this method hides the free function of the same
  // name.
  bool ShipControlKeyDown(std::uint16_t& key, ShiftState) override { return xv::ShipControlKeyDown(key); }
  void MoveShipStorageSelection(std::uint16_t key) override { DockArrowKey(key); }
  bool GameMasterMode() override { return GameMasterFlag != 0; }
  // An empty result means no character, which a plain 0 could not tell from an id.
  std::optional<std::uint32_t> OwnId() override {
    const Tqe_Role* role = Role();
    return role != nullptr ? std::optional<std::uint32_t>(role->OwnId) : std::nullopt;
  }
  std::optional<std::int32_t> OwnMapId() override {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr ? std::optional<std::int32_t>(scene->MapId) : std::nullopt;
  }
  int BattleKind() override { return BattleExists() ? BattleCtrl().BattleKind : 0; }
  void AddNote(std::string_view text, int colour) override { AddStageNote(text, colour); }

  // The whole interface switches: the bar's panel and rows, the second log stepped past its
  // middle state.
  void ToggleControlBar() override {
    Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr) return;
    bar->ToggleExpand();
    bar->ToggleShortcutRows();
    // This has to come before CycleNoteForm2(), which then steps on from 2 instead of 1. Other
    // states are left as they are.
    if (bar->SecondLogState == 1) bar->SecondLogState = 2;
    bar->CycleNoteForm2();
  }
  // Without the leading qualifier this would call itself for ever.
  void ToggleSystemButtons() override { ::xv::ToggleSystemButtons(); }
  // Escape leaves the battleground screen's learn mode.
  void UnlockBattlegroundCamera() override {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->CancelLearnMode();
  }
  void PressSystemButton(int index1to5) override {
    const Tqe_MenuHandler* m = MenuHandler();
    // The keys count from 1 and the buttons from 0, so 5 presses button 4. The key is played as a
    // left press at the mouse's present place, which leaves the effect to the button's own
    // handling.
    if (Tqe_SysButton* button = SystemButton(index1to5 - 1); button != nullptr && m != nullptr)
      button->MouseLeftDown(0, m->MouseX, m->MouseY);
  }
  void RequestClose() override {
    // Only raises a flag; nothing is torn down inside the key press.
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->CloseRequest = true;
  }
  void CycleMessageWindowMode() override {
    Tqe_NoteForm* note = NoteForm();
    if (note == nullptr) return;
    // The modes run 1, 2, 3 and back to 1; a 0 goes to 1 and anything above 3 also returns to 1.
    // The frame is derived from the new mode, so it has to be set after it, and only mode 2 has
    // one.
    note->DisplayMode = static_cast<std::uint8_t>(note->DisplayMode >= 3 ? 1 : note->DisplayMode + 1);
    note->Framed = note->DisplayMode == 2;
  }
  void ClearMapMarks() override {
    if (TVex_MapForm* map = MapForm()) map->ClearMarks();
  }
  void SendMapWindowRequest() override {
    if (Tqe_MsgSender* sender = Sender()) sender->SendMapWindowRequest();
  }
  // Goes through a helper outside the class, because in here the name TakeScreenshot means this
  // method and hides the free function.
  void TakeScreenshot() override { ShootScreen(); }
  void ToggleAssistant() override { ToggleAssistantPanel(); }
  // A copy of the character's state at this moment, not a live view; ask again for each leap.
  std::optional<OwnLeapState> OwnLeap() override {
    const Tqe_Role* role = Role();
    if (role == nullptr) return std::nullopt;
    OwnLeapState own;
    own.onCart = role->CartId != 0;
    own.aboard = role->ShipId != 0;
    // Slots are numbered from 1 and the array from 0: slot 3 is Equipment[2], slot 9 is
    // Equipment[8].
    own.equippedSlot3Item = role->Equipment[2].ItemId;
    own.equippedSlot9Item = role->Equipment[8].ItemId;
    own.innerStrength = role->InnerForce;
    return own;
  }
  void StartLeap() override {
    // The mode belongs to the manager of all men, not to the own character, and setting it moves
    // nobody yet.
    if (Tqe_ManManager* men = ManManager()) men->LeapMode = 1;
  }
  void QueueMessage(const Bytes& message) override {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(message);
  }
  void SendGmItemCommand(std::int32_t id, std::uint8_t command, std::uint16_t value) override {
    if (Tqe_MsgSender* sender = Sender()) sender->SendGmItemCommand(id, command, value);
  }
  void StartGmBattle(std::int32_t id) override { StartGmWatch(id); }
  void OpenGmPanel() override { OpenGmForm(); }
  std::optional<std::int32_t> GmPanelTarget() override {
    // The panel's 0 for "no target" becomes an empty result, so callers never act on id 0.
    const std::int32_t target = GmJumpTarget();
    return target != 0 ? std::optional<std::int32_t>(target) : std::nullopt;
  }
  void SendGmCommand(std::int32_t id, std::uint8_t command) override {
    // The name typed in the panel travels with the command, so without a panel nothing is sent,
    // even when a sender exists.
    const TLF_GMForm* panel = GmForm();
    if (Tqe_MsgSender* sender = Sender(); sender != nullptr && panel != nullptr) sender->SendGmCommand(id, command, panel->NameText);
  }
  // The staff's ground display ("地表透明"), for the staff ids 90..400: the client's display
  // switch is the one that draws the men's names low (the only switch a hot key and a staff
  // command share); the second one, of the upper ids, is the NPC table's, which hides the staff
  // NPCs 41000..41999, so every NPC's visibility is worked out again. The scene's own switch
  // that comes with it has no reader.
  void FlipGmDisplay(bool alsoScene) override {
    // LoweredNames() returns a reference to the shared switch. It flips on each call, before the
    // test below, so with alsoScene false only the names change.
    Tqe_Man::LoweredNames() = !Tqe_Man::LoweredNames();
    Tqe_NPCManager* npcs = NpcManager();
    if (!alsoScene || npcs == nullptr) return;
    npcs->HideGmNpcs = npcs->HideGmNpcs != 0 ? 0 : 1;
    // Has to follow the flip above, since the visibility is worked out from the new value.
    npcs->ApplyVisibilityAll();
  }
  // Any nonzero value goes to 0, so the flag is 0 or 1 after each press.
  void FlipDebugDisplay() override { DebugFlag = DebugFlag != 0 ? 0 : 1; }
  void SendGmScene() override {
    if (Tqe_MsgSender* sender = Sender()) sender->SendDebugSceneRequest();
  }
  void SelectSkillByHotKey(std::uint16_t key) override { BattleCtrl().SelectSkillByHotKey(key, 0); }
  // Ctrl+F1..F12 pick from the martial-arts window's hot keys of the weapon in hand.
  void SelectSkillByCtrlKey(std::uint16_t key) override { BattleCtrl().SelectSkillFromBar(key); }

  Tqe_GrBasic* ControlBar() override { return ControlForm(); }
  std::optional<std::int32_t> QuickButtonCommand(int n) override {
    const Tqe_TagButton* button = QuickButton(n);
    return button != nullptr ? std::optional<std::int32_t>(button->Command) : std::nullopt;
  }
  void PressQuickButton(int n) override {
    // Unlike the system buttons, this press carries the point 0, 0 and not the mouse's place.
    if (Tqe_TagButton* button = QuickButton(n)) button->MouseLeftDown(0, 0, 0);
  }
  void PressHotKeyCell(int n, int x, int y) override {
    Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr || n < 1 || n > static_cast<int>(bar->HotKeyCells.size())) return;
    // Cells are counted from 1 and a place may be empty. The cell is given a right press, not a
    // left one, at the caller's point.
    if (Tqe_Image* cell = bar->HotKeyCells[static_cast<std::size_t>(n - 1)]) cell->MouseRightDown(0, x, y);
  }
  void SetCtrlHeld() override {
    // Only switches the numbers on; no method of this class switches them off.
    if (Tqe_ControlForm* bar = ControlForm()) bar->NumbersShown = true;
  }
  void ControlBarPageKey(std::uint16_t key, ShiftState shift) override {
    if (Tqe_ControlForm* bar = ControlForm()) bar->PageKey(key, shift);
  }
  // The answer is bound to the prompt that asks; its receiver is looked up when it comes.
  void AskText(std::string_view prompt, HotKeyTextAnswer answer) override {
    Tqe_TextInputForm* form = TextInputForm();
    // With no input form the question is dropped and the answer is never called, so a caller must
    // not count on hearing back.
    if (form == nullptr) return;
    form->AskText(prompt, BoundTo(form, [answer = std::move(answer)](Tqe_TextInputForm&, bool ok, const Bytes& text) {
                    answer(ok, text);
                  }));
  }
  void JumpAnswer(bool ok, const Bytes& text) override {
    // A cancelled prompt is passed on too, with ok false; the scene decides what to do with it.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->OnJumpAnswer(ok, text);
  }
  void EventTestAnswer(bool ok, const Bytes& text) override { FireTestEvent(ok, text); }
  void HallTestAnswer(bool ok, const Bytes& text) override {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->OnHallTestAnswer(ok, text);
  }
  void ReloadFightSettings() override {
    // Replaces the settings as a whole from the file in the program's current folder. Without the
    // main form the old settings stay in force.
    if (TForm1* form = Form1()) GameFightSettings = LoadFightSettings(platform::GameFiles(form->Folders().currentFolder));
  }
  bool ScrollByKeys() override {
    const Tqe_GameSet* settings = GameSet();
    return settings != nullptr && settings->Options[kOptionScrollByKeys] != 0;
  }
  void ScrollMapView(std::uint8_t direction) override {
    // Leaves a request for the view; a second direction set before it is taken up replaces the
    // first.
    if (Tqe_MapCtrl* view = MapView()) view->ScrollRequest = direction;
  }
  void ScrollEditorView(int sceneKind, std::uint8_t direction) override {
    // A map that exists is not enough: the scene kind must also name its editor, so a kind other
    // than these three scrolls nothing.
    if (TROV_KDraw* home = HomeMap(); home != nullptr && sceneKind == kSceneHomeEditor) home->ScrollByKey(direction);
    if (TVex_KDraw* hall = HallMap(); hall != nullptr && sceneKind == kSceneZoneEditor) hall->ScrollByKey(direction);
    if (sceneKind == kSceneSeaZoneEditor) ScrollSeaZoneEditor(direction);
  }
};

}  // namespace

void ConnectHotKeysToWorld() {
  // Static, because the key layer keeps the pointer; a local object would be gone when this
  // function returns. Calling again installs the same object.
  static GameHotKeyWorld world;
  SetHotKeyWorld(&world);
}

}  // namespace xv::app
