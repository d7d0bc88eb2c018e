#include "battle/battle_wiring.h"

#include <optional>
#include <string>

#include "battle/attribute_weapon_effects.h"
#include "battle/battle_entry.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "messages/activity_message.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_common.h"
#include "resources/qe_sound.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/martial/skill_move_timing.h"

namespace xv {

void ConnectBattleLayer() {
  SetBattleExistsHook([] { return BattleState() != nullptr; });
  SceneMapHookSet().battleState = [](std::int32_t& kind, std::int32_t& id) {
    if (!BattleState()) return false;
    kind = BattleCtrl().BattleKind;
    id = BattleCtrl().BattleId;
    return true;
  };
  RoleHookSet().runningBattleKind = []() -> std::optional<int> {
    if (!BattleState()) return std::nullopt;
    return BattleCtrl().BattleKind;
  };
  SceneHookSet().closeBattle = [] { BattleCtrl().LeaveBattle(); };
  RegisterAttributeEffectSubCodes(ActivityRouter());
  MartialBattleLinks().battleRunning = [] { return BattleState() != nullptr; };
  MartialBattleLinks().battleKind = [] { return static_cast<int>(BattleCtrl().BattleKind); };
  MartialBattleLinks().battleEventId = []() -> std::int32_t { return BattleCtrl().BattleId; };
  MartialBattleLinks().ownFighterCellY = []() -> int {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].CellY : 0;
  };
  MartialBattleLinks().ownFighterInnerForce = []() -> std::int32_t {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].Mp : 0;
  };

  BattlePorts& ports = BattlePortSet();
  ports.playMusic = [](std::string_view name) { PlayMusic(name); };
  ports.currentMusic = [] { return CurrentMusicName(); };
  ports.ownMapId = []() -> std::int32_t {
    const Tqe_Man* own = OwnMan();
    return own ? own->MapId : 0;
  };
  ports.setControlBarText = [](std::string_view text) {
    if (Tqe_ControlForm* bar = ControlForm(); bar && bar->ChatInput) bar->ChatInput->SetText(text);
  };
  ports.addNoteLine = [](std::string_view text) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, 0);
  };
  ports.cursorKind = []() -> std::int32_t {
    const Tqe_Cursor* cursor = GameCursor();
    return cursor ? cursor->Kind : 0;
  };
  ports.setCursorKind = [](std::int32_t kind) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
  };
  ports.ownManFreeOrLeading = [] {
    const Tqe_Man* own = OwnMan();
    return own && (own->GroupId == 0 || own->IsGroupLeader != 0);
  };
  ports.haltOwnMan = [] {
    if (Tqe_Man* own = OwnMan()) own->Halt();
  };

  CleanupPorts().addChatLine = [](std::string_view text, std::uint8_t channel, std::uint8_t flag, std::int32_t sender) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddChatLine(text, channel, flag, sender);
  };

  CleanupPorts().putOnHotKeys = [](int list, int index) {
    if (Tqe_Role* role = Role()) role->PutOnHotKeys(list, index);
  };
  CleanupPorts().hotKeyPage = []() -> std::uint16_t {
    const Tqe_GameSet* settings = GameSet();
    return settings ? settings->CurrentHotKeyPage : 1;
  };
  CleanupPorts().setHotKeyPage = [](std::uint16_t page) {
    if (Tqe_GameSet* settings = GameSet()) settings->CurrentHotKeyPage = page;
  };
  CleanupPorts().saveShortcutPage = [] {
    if (Tqe_Role* role = Role()) role->SaveHotKeyPage();
  };
  CleanupPorts().loadShortcutPage = [] {
    if (Tqe_Role* role = Role()) role->LoadHotKeyPage();
  };
  ports.ownCharacterId = []() -> std::int32_t {
    const Tqe_Man* own = OwnMan();
    return own ? own->Id : 0;
  };
  ports.frameClockMs = [] { return FrameClock; };
  ports.sendCoded = [](std::uint8_t code, std::string_view body) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendCoded(code, body);
  };

  RegisterBattleHandlers();
  RegisterServiceChatHandler();
}

}  // namespace xv
