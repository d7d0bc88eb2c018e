// The game room and the slot machine joined to the game: the lobby's sub-codes of 184, the
// game-room command of the command menu, the lobby's dialogs and cursor restore, and the slot
// machine's window kind, prize messages and item-mode opener.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/board_games/board_game_messages.h"
#include "features/game_room/game_room_messages.h"
#include "features/game_room/ods_casino.h"
#include "features/game_room/ods_casino_menu.h"
#include "features/game_room/ods_laba.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/placed_objects/placed_object_messages.h"
#include "features/placed_objects/ods_item_npc.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/mini_game_message.h"
#include "messages/misc_feature_message.h"
#include "messages/resource_zone_message.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/item_use.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv::app {
namespace {

using namespace xv::literals;

constexpr std::int32_t kGameRoomCommand = 2024;
constexpr std::int32_t kRoomDrillCursor = 45;
constexpr std::int32_t kRoomWorkCursor = 22, kRoomPracticeCursor = 47, kRoomStallCursor = 88, kRoomToolCursor = 65;

// The cursor mode the game-room command suspended comes back; leaving from the menu's first step
// takes the work cursor up again whatever the work state.
void RestoreSuspendedCursor(bool fromMenu) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  switch (cursor->ActivityMode) {
    case 1:
      if (const TOds_DrillWugon* drill = DrillWindow(); drill != nullptr && drill->Visible && drill->Stopped == 0) {
        cursor->LoadCursorFile(kRoomDrillCursor, "cursor\\cur36_02.ani");
        cursor->SetKind(kRoomDrillCursor);
        cursor->SetTargetMode(true);
      }
      break;
    case 2:
      ResumeWorkCursor(!fromMenu);
      break;
    case 3:
      if (ResumePracticeOrFurnace()) break;
      // The study cursor's target stage (2) is its tool mode.
      if (cursor->ActionStage == 2)
        cursor->ApplyCursor(kRoomToolCursor);
      else if (cursor->Kind == kRoomStallCursor)
        cursor->ApplyCursor(kRoomStallCursor);
      break;
    default:
      break;
  }
  cursor->ActivityMode = 0;
}

// The command's own refusals, then the cursor's carrying mode suspended and the first step.
void RunGameRoomCommand(Tqe_CommandForm&) {
  const Tqe_Role* role = Role();
  const std::int64_t own = role != nullptr ? role->OwnId : 0;
  if (IsStaffId(own)) return;
  if (role != nullptr && role->GetPartyId() != 0) return Notice("组队中 无法进入小游戏"_gbk);
  if (role != nullptr && role->ShipId != 0) return Notice("目前状态无法使用"_gbk);
  if (const auto& state = CommandMenuPortSet().checkState; state && state().vehicle != 0)
    return Notice("目前状态无法使用"_gbk);
  if (Tqe_Cursor* cursor = GameCursor()) {
    if (DrillWindow() != nullptr) {
      cursor->ActivityMode = 1;
      cursor->CancelAction();
    } else if (cursor->Kind == kRoomWorkCursor) {
      cursor->ActivityMode = 2;
    } else if (cursor->Kind == kRoomPracticeCursor) {
      cursor->ActivityMode = 3;
    } else if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) {
      // The furnace is only hidden: it comes back as it was when the room is left.
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetWindowVisible(furnace, false);
      cursor->ActivityMode = 3;
    } else if (cursor->ActionStage == 1 || cursor->ActionStage == 2) {
      cursor->ActivityMode = 3;
    } else if (cursor->Kind == kRoomStallCursor) {
      cursor->ActivityMode = 3;
    }
  }
  OpenGameRoomCommand();
}

void AskPassword(std::string_view prompt, std::function<void(bool, const Bytes&)> answer) {
  Tqe_TextInputForm* form = TextInputForm();
  if (form == nullptr) return;
  form->AskText(prompt, [answer = std::move(answer)](bool ok, const Bytes& text) { answer(ok, text); });
  // The table password is typed masked.
  form->PlainEditor->SetVisible(false);
  form->MaskedEditor->SetMaxLength(6);
  form->MaskedEditor->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(form->MaskedEditor);
}

}  // namespace

void ConnectGameRoom() {
  // Bringing the game room's menu or lobby forward keeps a joint-practice question's
  // self-practice window open.
  MenuHandlerHooks().isGameRoomWindow = [](const HitObject* window) {
    return window != nullptr && (window == static_cast<const HitObject*>(CasinoMenu()) ||
                                 window == static_cast<const HitObject*>(Casino()));
  };
  RegisterGameRoomSubCodes(MiniGameRouter());
  RegisterBoardGameSubCodes(MiniGameRouter());
  RegisterBoardGames();
  RegisterPlacedObjectSubCodes(MiniGameRouter());
  InstallItemNpcDrawing();
  RegisterCommandAction(kGameRoomCommand, RunGameRoomCommand);
  CasinoPorts& ports = CasinoPortSet();
  ports.playerNamed = [](std::string_view name) -> std::optional<std::int32_t> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* p = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
    if (p == nullptr) return std::nullopt;
    return p->Id;
  };
  ports.setTalkTarget = [](std::int32_t id) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetTalkTarget(id);
  };
  ports.askYesNo = [](std::string_view question, std::function<void(bool)> answer) {
    if (Tqe_OKCancelForm* form = OKCancelForm())
      form->AskWithTag(question, 0, [answer = std::move(answer)](bool ok, std::int32_t) { answer(ok); });
  };
  ports.askPassword = AskPassword;
  ports.openMenu = [](int step) { OpenCasinoMenu(step); };
  ports.menuOpen = [] { return CasinoMenu() != nullptr; };
  ports.restoreCursor = RestoreSuspendedCursor;
  ports.hideDrillWindow = [] {
    if (TOds_DrillWugon* drill = DrillWindow()) drill->SetVisible(false);
  };
  ports.simplified = [] { return IsSimplifiedMode(false); };

  // The slot machine: its registry kind (the NPC services open variants 1..9 through it), the
  // inventory's tickets of item mode, and its prize messages.
  RegisterSlotMachineWindow();
  ItemUsePortSet().openSlotMachine = [](std::uint16_t ticket) {
    if (WindowInstance(RegisteredWindow::SlotMachine) != nullptr) return;
    EnsureWindow(RegisteredWindow::SlotMachine);
    OpenWindow(RegisteredWindow::SlotMachine, ticket);
  };
  EventPortSet().spinToPrize = [](std::uint16_t prize) {
    if (TOds_Laba* machine = SlotMachine()) machine->SpinToPrize(prize);
  };
  MiscFeatureRouter().Register(16, HandleSlotPrize);
  EventRouter().Register(184, HandleSlotPrize);
  ResourceZoneRouter().Register(72, HandleSlotBonus);
  ResourceZoneRouter().Register(62, HandleSlotClosingFlag);
}

}  // namespace xv::app
