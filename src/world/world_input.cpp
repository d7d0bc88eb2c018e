#include "world/world_input.h"

#include <algorithm>
#include <initializer_list>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_input_world.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "world/characters/ground_items.h"
#include "world/characters/ny_pet.h"
#include "world/characters/ods_child_man.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "ui/qe_menu_handler.h"
#include "ui/scene_kinds.h"

namespace xv {
namespace {

// The own character's state that stops a press in the world: paralysis (status 3) and sealed
// points (status 6), the faint counter, and a request to another player still unanswered.
constexpr std::size_t kParalysedStatus = 3, kSealedStatus = 6;
// A faint counter above these stops presses on ground items and on NPCs outside battle.
constexpr std::uint16_t kFaintItemLimit = 30, kFaintNpcLimit = 70;
// The mount message's state that gets the rider off.
constexpr int kGetOffHorse = 2;

bool FaintedPast(std::uint16_t limit) {
  const Tqe_Role* role = Role();
  return role != nullptr && role->FaintValue() > limit && WorldSceneKind() != kSceneBattle;
}

Bytes FaintNotice() { return Bytes("昏迷中......"_gbk); }

// While a scene change is asked for or awaited, an effect runs or the event system waits for the
// server, a press on an NPC or a horse is no press on it.
bool SceneLocked() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const TVex_EventPack* events = EventPack();
  return (scene != nullptr && (scene->SendChangeScene != 0 || scene->SceChanging != 0 || scene->EffectRunning != 0)) ||
         (events != nullptr && events->ReplyPending);
}

Tqe_GrBasic* LookupListPart(const Tqe_GrBasic& popup, Tqe_GrBasic* LookupListParts::*part) {
  const auto& lookup = PopupPressHooks().lookupList;
  const std::optional<LookupListParts> parts = lookup ? lookup(popup) : std::nullopt;
  return parts ? (*parts).*part : nullptr;
}

// The tools that go on working when the gathering cursor is pressed over a work area of their
// own kind (1 trees, 2 water, 3 ore, 4 fields).
bool ToolSuitsWorkKind(std::int32_t toolId, std::int32_t workKind) {
  static constexpr std::array<std::initializer_list<std::int32_t>, 4> kTools{{
      {45010, 45023, 45035, 45039, 45403, 45423},
      {45001, 45002, 45018, 45033, 45037, 45405, 45425},
      {45007, 45021, 45034, 45038, 45401, 45421},
      {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428},
  }};
  if (workKind < 1 || workKind > 4) return false;
  const auto& tools = kTools[static_cast<std::size_t>(workKind - 1)];
  return std::find(tools.begin(), tools.end(), toolId) != tools.end();
}

// A window that holds the mouse drops presses on anything but its own parts while none of the
// shared dialogs that could ask something over it is shown. (The bar's menu button the rule also
// lets through is not among the control bar's widgets.)
bool HoldsMouse(const std::vector<const HitObject*>& parts, const HitObject* hit,
                std::initializer_list<const Tqe_GrBasic*> dialogs) {
  if (parts.empty()) return false;
  for (const Tqe_GrBasic* dialog : dialogs)
    if (dialog == nullptr || dialog->Visible) return false;
  return std::find(parts.begin(), parts.end(), hit) == parts.end();
}

// The tool gathering ends: the work step, the cursor and its hot key, the map's work flag, the
// work itself, the automatic work and the service list's pending item.
void EndGathering() {
  Tqe_Role* role = Role();
  Tqe_Cursor* cursor = GameCursor();
  if (role != nullptr) role->WorkStep = 0;
  if (cursor != nullptr) {
    cursor->SetKind(0);
    if (role != nullptr) role->RefreshHotKeySlot(cursor->HotKeySlot);
  }
  if (TVex_Draw* tiles = TileMap()) tiles->WorkTargetTest = false;
  if (const auto& stop = MouseWindowInputHooks().stopGathering) stop();
  if (role != nullptr) role->ContinueAutoWork(false);
  if (TOds_Form* list = OdsForm()) list->PendingItem = 0;
}

// A left press on a character: another one becomes the whisper partner when the click-to-whisper
// option is on; the own man, mounted on a tile map in a riding profession, gets off his horse.
void ManLeftPress(const Tqe_Man& man) {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  if (&man != own) {
    const Tqe_GameSet* settings = GameSet();
    if (settings != nullptr && settings->Options[kOptionWhisperOnClick] != 0)
      if (const auto& whisper = NoteFormServices().setWhisperTarget) whisper(man.Id);
    return;
  }
  const std::uint8_t profession = man.GetProfession();
  const bool ridingProfession = (profession >= 20 && profession <= 25) || (profession >= 146 && profession <= 151);
  if (man.Riding == 0 || man.Horse == nullptr || !ridingProfession || WorldSceneKind() != kSceneTileMap ||
      men->IndexOfId(man.Id) < 0)
    return;
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendMountState(kGetOffHorse);
}

class WorldInputWorld : public StageInputWorld {
 public:
  using StageInputWorld::StageInputWorld;

  std::optional<int> SceneKind() override { return WorldSceneKind(); }
  // A scene change asked for, or a scripted battle asked for, starts no walk.
  bool SceneInputLocked() override {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr && (scene->SendChangeScene != 0 || scene->FightRequested != 0);
  }
  int MapOriginX() override { return MapView() ? MapView()->OriginX : 0; }
  int MapOriginY() override { return MapView() ? MapView()->OriginY : 0; }
  Tqe_GrBasic* ChatInput() override {
    Tqe_ControlForm* bar = ControlForm();
    return bar ? bar->ChatInput : nullptr;
  }
  bool IsControlBarChatInput(const Tqe_GrBasic& widget) override {
    const Tqe_ControlForm* bar = ControlForm();
    return bar && bar->ChatInput == &widget;
  }
  Tqe_GrBasic* MessageWindow() override { return NoteForm(); }
  bool AssistantHotKey(std::uint16_t& key, ShiftState shift) override {
    const auto& hook = AssistantHotKeyHook();
    return hook && hook(key, static_cast<std::uint8_t>(shift));
  }
  Tqe_GrBasic* MapWindow() override {
    const auto& map = MapWindowHook();
    return map ? map() : nullptr;
  }
  Tqe_GrBasic* WorldMapWindow() override {
    const auto& map = WorldMapWindowHook();
    return map ? map() : nullptr;
  }
  Tqe_GrBasic* MazeMapWindow() override {
    const auto& map = MazeMapWindowHook();
    return map ? map() : nullptr;
  }
  bool SelfPracticeWindowExists() override {
    const auto& exists = SelfPracticeInputHooks().exists;
    return exists && exists();
  }
  void StopSelfPractice() override {
    if (const auto& stop = SelfPracticeInputHooks().stop) stop();
  }
  void ClearChatLog() override {
    if (Tqe_NoteForm* note = NoteForm()) note->ClearLog();
  }
  void Notice(std::string_view text) override { AddStageNote(text, 0); }
  // A walk is refused, with its notice, while the own character cannot move or waits for an answer.
  std::optional<Bytes> GroundClickRefusal() override {
    const Tqe_Role* role = Role();
    if (role == nullptr) return std::nullopt;
    if (role->Status[kParalysedStatus] != 0) return Bytes("麻痹中......"_gbk);
    if (role->Status[kSealedStatus] != 0) return Bytes("封穴中......"_gbk);
    if (role->FaintValue() != 0) return FaintNotice();
    if (role->Messages.WaitingForAnswer != 0) return Bytes("稍待对方回应"_gbk);
    return std::nullopt;
  }
  void CtrlReleased() override {
    if (Tqe_ControlForm* bar = ControlForm()) bar->NumbersShown = false;
  }
  void StopMapScroll() override {
    if (Tqe_MapCtrl* view = MapView()) view->ScrollRequest = 0;
  }
  // An NPC under the mouse takes the press unless a modal window holds the screen.
  // Ground items and remains go onto the cursor.
  bool IsPlacedItemNpc(const HitObject* hit) override {
    const auto& isPlaced = PlacedObjectPressHooks().isPlaced;
    return hit != nullptr && isPlaced && isPlaced(hit);
  }
  // Automatic work at a work area ends with a press on anything but a placed object, and that
  // press does nothing more; a press on a placed object goes on to the object.
  bool AdvancedWorkPress(MouseButton, ShiftState, int, int) override {
    const PlacedObjectPresses& placed = PlacedObjectPressHooks();
    const Tqe_MenuHandler* menu = MenuHandler();
    if (!placed.workRunning || !placed.workRunning() || IsPlacedItemNpc(menu ? menu->Hit : nullptr)) return false;
    if (placed.endWork) placed.endWork();
    return true;
  }
  // While the self-practice window (outside the cursor's shaped modes) or the cross-server
  // party selection is open, only its own parts take presses.
  bool PracticeHoldsMouse(const HitObject* hit) override {
    const MouseWindowInput& windows = MouseWindowInputHooks();
    const Tqe_Cursor* cursor = GameCursor();
    const bool shaped = cursor != nullptr && cursor->ShapeMode >= 1 && cursor->ShapeMode <= 3;
    if (!shaped && windows.selfPracticeParts && HoldsMouse(windows.selfPracticeParts(), hit, {MessageForm(), OKCancelForm()}))
      return true;
    return windows.partySelectionParts &&
           HoldsMouse(windows.partySelectionParts(), hit, {MessageForm(), OKCancelForm(), TextInputForm()});
  }
  // With the gathering cursor (kind 22) the control bar's buttons and the message window still
  // work; any other press halts the own man, and unless it lands on a work area the tool in hand
  // serves, it ends the gathering. A walking man keeps going and the press is spent.
  bool GatheringPress(MouseButton button, ShiftState shift, int x, int y) override {
    const Tqe_Cursor* cursor = GameCursor();
    if (OwnCharacterBusy() || cursor == nullptr || cursor->ShapeMode == 2) return false;
    const Tqe_MenuHandler* menu = MenuHandler();
    HitObject* hit = menu != nullptr ? menu->Hit : nullptr;
    if (auto* pressed = dynamic_cast<Tqe_Button*>(hit);
        pressed != nullptr && button == MouseButton::mbLeft && ControlForm() != nullptr &&
        ControlForm()->Contains(pressed)) {
      pressed->MouseLeftDown(shift, x, y);
      return true;
    }
    if (Tqe_GrBasic* messages = MessageWindow(); messages != nullptr && hit == messages) {
      if (button == MouseButton::mbLeft) messages->DblClick();
      if (button == MouseButton::mbRight) messages->MouseRightDown(shift, x, y);
      return true;
    }
    Tqe_ManManager* men = ManManager();
    Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
    if (own != nullptr && own->MotionState == kMotionWalking) return true;
    if (own != nullptr) own->Halt();
    const Tqe_Role* role = Role();
    const TVex_Draw* tiles = TileMap();
    if (role != nullptr && tiles != nullptr && ToolSuitsWorkKind(role->Tool.ToolId, tiles->WorkTargetKind)) return true;
    EndGathering();
    return true;
  }
  // The crafting cursor (kind 48) with the recipe window open: a press the target mode left
  // unhandled ends the window's wait and the service list's pending item.
  bool CraftingWindowExists() override {
    const auto& exists = MouseWindowInputHooks().craftingWindowExists;
    return exists && exists();
  }
  void ClearCraftingWait() override {
    if (const auto& clear = MouseWindowInputHooks().clearCraftingWait) clear();
    if (TOds_Form* list = OdsForm()) list->PendingItem = 0;
  }
  // The scene's timed work action the cursor started; the role's work message names the
  // cursor's work.
  bool SceneWorkPending() override {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene != nullptr && scene->TimedActionOn != 0;
  }
  void SendWorkAction(std::uint8_t action) override {
    if (Tqe_Role* role = Role()) role->SendToolAction(action);
  }
  // Over a button while the clan battle window has a chosen camp, the camp buttons show the
  // pointing cursor, except the chosen camp's own under the mouse.
  void AfterMouseMove(HitObject* hit) override {
    const auto& camps = MouseWindowInputHooks().clanCampButtons;
    if (dynamic_cast<Tqe_Button*>(hit) == nullptr || !camps) return;
    const ClanCampButtons window = camps();
    if (window.camp < 1 || window.camp > window.buttons.size()) return;
    constexpr std::int32_t kPointingCursor = 8;
    for (Tqe_GrBasic* button : window.buttons)
      if (button != nullptr) button->SetCursor(kPointingCursor);
    if (Tqe_GrBasic* chosen = window.buttons[window.camp - 1u]; chosen != nullptr && chosen == hit) chosen->SetCursor(0);
  }
  // The objects of the world take a left press in this order. Only NPCs and horses wait for the
  // scene (a scene change, a running effect, an event asking the server) and for a modal window
  // to close; every other object takes its press under a modal window too.
  bool WorldLeftPress(HitObject* hit, ShiftState, int, int, bool modal) override {
    auto* item = dynamic_cast<Tqe_GroundItem*>(hit);
    auto* body = dynamic_cast<Tqe_Body*>(hit);
    if (item != nullptr || body != nullptr) {
      if (FaintedPast(kFaintItemLimit)) {
        Notice(FaintNotice());
      } else if (item != nullptr) {
        item->TakeOnCursor();
      } else {
        body->PickOntoCursor();
      }
      return true;
    }
    if (auto* npc = dynamic_cast<Tqe_NPC*>(hit); npc != nullptr && !SceneLocked()) {
      if (FaintedPast(kFaintNpcLimit)) {
        Notice(FaintNotice());
        return true;
      }
      if (Tqe_MenuHandler* menu = MenuHandler(); menu != nullptr && menu->ArenaNpcClick(npc->Id)) return true;
      if (!modal) npc->DoSelect();
      return true;
    }
    if (auto* follower = dynamic_cast<Tqe_Car*>(hit)) {
      follower->Talk();
      return true;
    }
    if (auto* pet = dynamic_cast<Tny_Pet*>(hit)) {
      pet->TalkOnClick();
      return true;
    }
    // Another rider's horse is pressed as well; only the own one comes to be mounted.
    if (auto* horse = dynamic_cast<Tqe_Horse*>(hit); horse != nullptr && !SceneLocked()) {
      if (!modal) horse->RequestMount();
      return true;
    }
    if (auto* man = dynamic_cast<Tqe_Man*>(hit)) {
      ManLeftPress(*man);
      return true;
    }
    if (IsPlacedItemNpc(hit)) {
      if (PlacedObjectPressHooks().click) PlacedObjectPressHooks().click(hit);
      return true;
    }
    const auto& piece = ScenePiecePressHooks().left;
    return piece && piece(hit);
  }
  // The own horse's menu opens on a right press; the own child's command menu; placed furniture.
  bool WorldRightPress(HitObject* hit, ShiftState, int, int, bool modal) override {
    if (const auto& piece = ScenePiecePressHooks().right; piece && piece(hit)) return true;
    if (auto* child = dynamic_cast<TOds_ChildMan*>(hit)) {
      child->OpenKidsMenu();
      return true;
    }
    if (auto* horse = dynamic_cast<Tqe_Horse*>(hit); horse != nullptr && !SceneLocked()) {
      if (!modal) horse->OpenNaming();
      return true;
    }
    return false;
  }
  // A press in target mode that nothing else took: with the furnace open it interrupts the
  // synthesis and leaves target mode whatever the kind; else the book practice's cursor leaves
  // target mode and the press is spent (the practice itself goes on repeating); other kinds keep
  // it.
  bool CursorModeFallback(std::int32_t kind) override {
    constexpr std::int32_t kBookPracticeCursor = 88;
    if (const FurnaceInput& furnace = FurnaceInputHooks(); furnace.exists && furnace.exists()) {
      if (furnace.press) furnace.press(kind);
      return true;
    }
    return HighLevelSkill() != nullptr && kind == kBookPracticeCursor;
  }
  PopupKind KindOfPopup(const Tqe_GrBasic& popup) override {
    const PopupPresses& hooks = PopupPressHooks();
    if (hooks.lookupList && hooks.lookupList(popup)) return PopupKind::LookupList;
    if (hooks.rankList && hooks.rankList(popup)) return PopupKind::RankPop;
    return PopupKind::Plain;
  }
  Tqe_GrBasic* LookupUpButton(const Tqe_GrBasic& popup) override { return LookupListPart(popup, &LookupListParts::up); }
  Tqe_GrBasic* LookupDownButton(const Tqe_GrBasic& popup) override {
    return LookupListPart(popup, &LookupListParts::down);
  }
  Tqe_GrBasic* LookupThumb(const Tqe_GrBasic& popup) override { return LookupListPart(popup, &LookupListParts::thumb); }
  // Target mode leaves the control bar's and the whisper-target window's buttons working, so the
  // player can chat and page the bar while a pick waits.
  bool TakesPressInTargetMode(const HitObject* hit) override {
    if (hit == nullptr) return false;
    const Tqe_ControlForm* bar = ControlForm();
    const Tqe_SelectTalkerForm* talker = SelectTalkerForm();
    return (bar != nullptr && bar->Contains(hit)) || (talker != nullptr && talker->Contains(hit));
  }
  // A double click on the own mercenary opens the mercenary window.
  void WorldDblClick(HitObject* hit) override {
    if (auto* follower = dynamic_cast<Tqe_Car*>(hit)) follower->OpenMercenaryWindow();
  }
};

// The own character's work request is under way.
constexpr std::uint8_t kWorkRequestStep = 5;

Tqe_ManManager* MenWithOwnMan() {
  Tqe_ManManager* men = ManManager();
  return men && men->OwnMan ? men : nullptr;
}

}  // namespace

std::function<bool(int mapX, int mapY)>& ParcelClickHook() {
  static std::function<bool(int, int)> hook;
  return hook;
}

std::function<void(int x, int y)>& HomeMouseMoveHook() {
  static std::function<void(int, int)> hook;
  return hook;
}

PlacedObjectPresses& PlacedObjectPressHooks() {
  static PlacedObjectPresses hooks;
  return hooks;
}

std::function<bool(std::uint16_t key, std::uint8_t shift)>& AssistantHotKeyHook() {
  static std::function<bool(std::uint16_t, std::uint8_t)> hook;
  return hook;
}

std::function<Tqe_GrBasic*()>& MapWindowHook() {
  static std::function<Tqe_GrBasic*()> hook;
  return hook;
}

std::function<Tqe_GrBasic*()>& WorldMapWindowHook() {
  static std::function<Tqe_GrBasic*()> hook;
  return hook;
}

std::function<Tqe_GrBasic*()>& MazeMapWindowHook() {
  static std::function<Tqe_GrBasic*()> hook;
  return hook;
}

SelfPracticeInput& SelfPracticeInputHooks() {
  static SelfPracticeInput hooks;
  return hooks;
}

PopupPresses& PopupPressHooks() {
  static PopupPresses hooks;
  return hooks;
}

FurnaceInput& FurnaceInputHooks() {
  static FurnaceInput hooks;
  return hooks;
}

HomeEditorPresses& HomeEditorPressHooks() {
  static HomeEditorPresses hooks;
  return hooks;
}

MouseWindowInput& MouseWindowInputHooks() {
  static MouseWindowInput hooks;
  return hooks;
}

ScenePiecePresses& ScenePiecePressHooks() {
  static ScenePiecePresses hooks;
  return hooks;
}

std::function<void(int x, int y)>& HallMouseMoveHook() {
  static std::function<void(int, int)> hook;
  return hook;
}

HomeEditorPresses& HallEditorPressHooks() {
  static HomeEditorPresses hooks;
  return hooks;
}

void AskForRaceSprint(const Tqe_ManManager& men) {
  constexpr std::uint16_t kRaceMap = 6457;
  constexpr int kSprintRequest = 42;
  Tqe_Role* role = Role();
  if (role == nullptr || men.OwnMan == nullptr || men.OwnMan->MapId != kRaceMap) return;
  if (role->Race.SprintAllowance == 0 || role->Race.Sprint != 0) return;
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendContestCommand(kSprintRequest, {});
}

void RegisterWorldInput(StageServices& services) {
  services.makeInputWorld = [](Tqe_StageCtrl& ctrl) -> std::unique_ptr<StageInputWorld> {
    return std::make_unique<WorldInputWorld>(ctrl);
  };
  SceneInput tileMap;
  tileMap.groundClick = [](MouseButton, ShiftState, int x, int y) {
    Tqe_ManManager* men = MenWithOwnMan();
    if (!men || (Role() && Role()->WorkStep == kWorkRequestStep)) return;
    if (men->LeapMode) return men->LeapTo(x, y);
    const auto& sailing = TheCharacterHooks().ownSailing;
    const auto& seaClicked = TheCharacterHooks().seaClicked;
    if (sailing && sailing() && seaClicked)
      seaClicked(x, y);
    else if (sailing && sailing())
      men->SailTo(x, y);
    else if (const auto& deck = TheCharacterHooks().ownOnDeck; deck && deck())
      men->SailTo(x, y);
    else
      men->WalkToOnTileMap(x, y);
  };
  // A right press on nothing at all on the race map asks for the sprint.
  tileMap.pressOnNothing = [](MouseButton button, ShiftState, int, int) {
    if (Tqe_ManManager* men = MenWithOwnMan(); men != nullptr && button == MouseButton::mbRight) AskForRaceSprint(*men);
  };
  RegisterSceneInput(kSceneTileMap, std::move(tileMap));
  SceneInput picture;
  picture.groundClick = [](MouseButton, ShiftState, int x, int y) {
    if (const auto& parcel = ParcelClickHook(); parcel && parcel(x, y)) return;
    if (Tqe_ManManager* men = MenWithOwnMan()) men->WalkToOnScene(x, y);
  };
  RegisterSceneInput(kScenePicture, std::move(picture));
  const auto homeMouseMove = [](ShiftState, int x, int y) {
    if (const auto& hook = HomeMouseMoveHook()) hook(x, y);
  };
  const auto hallMouseMove = [](ShiftState, int x, int y) {
    if (const auto& hook = HallMouseMoveHook()) hook(x, y);
  };
  for (const int kind : {kSceneHallMap, kSceneHome}) {
    SceneInput grid;
    grid.groundClick = [](MouseButton, ShiftState, int x, int y) {
      if (Tqe_ManManager* men = MenWithOwnMan()) men->WalkToOnGridMap(x, y);
    };
    if (kind == kSceneHome) grid.mouseMove = homeMouseMove;
    if (kind == kSceneHallMap) grid.mouseMove = hallMouseMove;
    RegisterSceneInput(kind, std::move(grid));
  }
  // The home and hall editors: the pointer, and the presses on the scene through their hooks.
  const auto editorInput = [](std::function<void(ShiftState, int, int)> mouseMove, HomeEditorPresses& (*presses)()) {
    SceneInput editor;
    editor.mouseMove = std::move(mouseMove);
    editor.groundClick = [presses](MouseButton button, ShiftState, int, int) {
      if (const auto& down = presses().leftDown; down && button == MouseButton::mbLeft) down();
    };
    // Any release ends the placing, as the sea-zone editor's does; only a left press starts it.
    editor.mouseUp = [presses](MouseButton, ShiftState, int, int) {
      if (const auto& up = presses().leftUp) up();
    };
    editor.rightPress = [presses](MouseButton, ShiftState, int, int) {
      if (const auto& right = presses().rightDown) right();
    };
    return editor;
  };
  RegisterSceneInput(kSceneHomeEditor, editorInput(homeMouseMove, HomeEditorPressHooks));
  RegisterSceneInput(kSceneHallEditor, editorInput(hallMouseMove, HallEditorPressHooks));
}

}  // namespace xv
