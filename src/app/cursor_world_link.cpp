#include "app/cursor_world_link.h"
#include "app/game_wiring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/qe_util.h"
#include "world/mir_high_level_skill.h"
#include "features/commands/commands.h"
#include "features/life_skills/ods_main_wugon.h"
#include "features/placed_objects/item_npc_clicks.h"
#include "features/placed_objects/placement_picks.h"
#include "features/stalls/stall_objects.h"
#include "features/sea/ods_allot_work.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/sea_wiring.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "screens/small_buttons.h"
#include "ui/cursor_world.h"
#include "ui/ods_form.h"
#include "ui/qe_image.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "windows/qe_item_form.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {
namespace {

Tqe_MsgSender* CursorSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

class GameCursorWorld final : public CursorWorld {
 public:
  void Notice(std::string_view text) override { AddStageNote(text, 0); }
  ArmedAction CommandMenuAction(std::int32_t kind) override {
    constexpr std::int32_t kAffectionCursor = 61, kSummonTargetCursor = 101, kDuelCardCursor = 105;
    if (kind == kAffectionCursor)
      return [](std::int32_t, platform::ShiftState) {
        const Tqe_MenuHandler* handler = MenuHandler();
        commands::OnAffectionTarget(CommandForm(), handler != nullptr ? handler->Hit : nullptr);
      };
    if (kind == kSummonTargetCursor)
      return [](std::int32_t, platform::ShiftState) {
        if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->OnRingQuestionTarget();
      };
    if (kind == kDuelCardCursor)
      return [](std::int32_t, platform::ShiftState) {
        Tqe_CommandForm* menu = CommandFormIfMade();
        if (menu != nullptr && MenuHandler() != nullptr) commands::OnDuelTarget(*menu, MenuHandler()->Hit, kDuelCardCursor);
      };
    return nullptr;
  }
  bool SynthesizeIfWaiting() override { return SynthesizeInRecipeWindow(); }
  bool SelfPracticeRunning() override {
    const TOds_DrillWugon* window = DrillWindow();
    return window != nullptr && window->Stopped == 0;
  }
  void PressSelfPractice() override {
    if (TOds_DrillWugon* window = DrillWindow()) window->PressAt(window->ClickX, window->ClickY);
  }

  // A right press gives the held tool's or crafting item's entry back.
  void CancelToolUse() override {
    if (Tqe_Role* role = Role()) role->ReleaseTool();
  }
  void CancelItemUse() override {
    if (Tqe_Role* role = Role()) role->ReleaseCursorItem();
  }
  // Let go over the object under the mouse: on the own man a carried item or remains are asked
  // for.
  void DropCarried(HitObject* carried, std::int32_t, std::int32_t) override {
    const Tqe_MenuHandler* handler = MenuHandler();
    const HitObject* under = handler != nullptr ? handler->Hit : nullptr;
    if (auto* item = dynamic_cast<Tqe_GroundItem*>(carried)) item->DropFromCursor(under);
    else if (auto* body = dynamic_cast<Tqe_Body*>(carried)) body->DropFromCursor(under);
  }
  // The item cursor changes its shape over an NPC that takes the held crafting item.
  bool IsOverUsableNpc() override {
    const Tqe_Role* role = Role();
    return role != nullptr && role->CursorItemWantedByHoveredNpc();
  }
  std::optional<std::int32_t> NpcKindOf(const HitObject* object) override {
    const auto* npc = dynamic_cast<const Tqe_NPC*>(object);
    if (npc == nullptr) return std::nullopt;
    return npc->Id;
  }
  // Item pictures are let go like a left release, the bar's tag and command buttons like a
  // right one.
  std::int32_t DragReleaseOf(const Tqe_GrBasic& widget) override {
    if (dynamic_cast<const Tqe_Image*>(&widget) != nullptr) return 1;
    if (dynamic_cast<const Tqe_TagButton*>(&widget) != nullptr) return 2;
    if (dynamic_cast<const Tqe_CommandButton*>(&widget) != nullptr) return 2;
    return 0;
  }
  void FireShipCannon(std::int32_t x, std::int32_t y) override { FireShipCannonAt(x, y); }
  void ClearShipAiming() override { xv::ClearShipAiming(); }
  // The child's work-place pick (cursor 64) ends with the cursor's action: the map view stops
  // looking for the place.
  void ClearTilePlacing() override {
    if (TVex_Draw* tiles = TileMap()) {
      tiles->ChildWorkTest = false;
      tiles->ChildWorkHit = false;
      tiles->ChildWorkKind = -1;
    }
  }
  std::int32_t MapOriginX() override { return MapView() != nullptr ? MapView()->OriginX : 0; }
  std::int32_t MapOriginY() override { return MapView() != nullptr ? MapView()->OriginY : 0; }

  void RefreshHotKeySlot(std::uint8_t slot) override {
    if (Tqe_Role* role = Role()) role->RefreshHotKeySlot(slot);
  }
  void RefreshHotKeySlotIfPlaced(std::uint8_t slot) override {
    Tqe_Role* role = Role();
    if (role == nullptr || slot >= Tqe_Role::kHotKeySlots) return;
    if (role->HotKeys[slot].ItemId != 0) role->RefreshHotKeySlot(slot);
  }
  void EmptyHotKeySlotOnCurrentPage(std::uint8_t slot) override {
    Tqe_Role* role = Role();
    const Tqe_GameSet* settings = GameSet();
    if (role == nullptr || settings == nullptr || slot >= Tqe_Role::kHotKeySlots) return;
    const int page = std::clamp<int>(settings->CurrentHotKeyPage, 1, kHotKeyPageCount);
    if (role->HotKeys[slot].Page == page) role->ClearHotKeySlot(slot);
  }
  std::optional<std::int32_t> OwnManDistance(std::int32_t x, std::int32_t y) override {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
    if (own == nullptr) return std::nullopt;
    const double dx = static_cast<double>(own->GetX()) - x;
    const double dy = static_cast<double>(own->GetY()) - y;
    return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
  }
  // The role's work message carries the cursor's work kind; the end also clears it.
  void SendWorkAction(std::uint8_t action) override {
    if (Tqe_Role* role = Role()) role->SendToolAction(action);
  }

  void SetSceneWorkPending(bool on, std::uint32_t tick) override {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr) return;
    scene->TimedActionOn = on ? 1 : 0;
    if (on) scene->TimedActionTick = tick;
  }
  void SetSceneStartTick(std::uint32_t tick) override {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->TimedActionTick = tick;
  }
  // The effect that waited for the cursor's click is over with the action.
  void EndSceneAction() override {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr) return;
    scene->TimedActionOn = 0;
    scene->FinishEffect();
  }

  void SendCmd163(std::uint8_t subCode) override {
    if (Tqe_MsgSender* sender = CursorSender()) sender->SendCmd163(subCode, {});
  }
  void SendCmd148(std::uint8_t subCode) override {
    if (Tqe_MsgSender* sender = CursorSender()) sender->SendCmd148(subCode, 0, {}, 0);
  }
  void SendTableGameCommand(std::uint8_t subCode) override {
    if (Tqe_MsgSender* sender = CursorSender()) sender->SendTableGameCommand(subCode, {});
  }
  bool ServiceListPending() override {
    const TOds_Form* list = OdsForm();
    return list != nullptr && list->PendingItem != 0;
  }
  void HideItemWindow() override {
    Tqe_MenuHandler* menu = MenuHandler();
    if (Tqe_ItemForm* items = InventoryForm(); menu != nullptr && items != nullptr) menu->QueueHide(items);
  }
  // The advanced work's loop: a step while the vigour lasts, else its end (idle work state).
  bool HasWorkEnergy() override {
    const Tmir_HighLevelSkill* skill = HighLevelSkill();
    return skill != nullptr && skill->HasVigourForWorkStep();
  }
  void ContinueAdvancedWork() override {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->TimedActionTick = FrameClock;
    if (Tmir_HighLevelSkill* skill = HighLevelSkill()) skill->StepCurrentWork();
  }
  void EndAdvancedWork() override {
    if (Tmir_HighLevelSkill* skill = HighLevelSkill()) skill->EndCurrentWork();
  }
  // The placed objects: their click, the campfire's roast click, and whether the own character
  // placed one of the kind already.
  bool ClickItemNpc(HitObject* hit) override {
    auto* item = dynamic_cast<ItemNpc*>(hit);
    if (item == nullptr) return false;
    ItemNpcClick(*item);
    return true;
  }
  void TendCampfire(HitObject* hit) override {
    if (auto* item = dynamic_cast<ItemNpc*>(hit)) ItemNpcRoastClick(*item);
  }
  bool HasPlacedItemNpcOfKind(std::int32_t kind) override {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    const Tqe_Role* role = Role();
    return manager != nullptr && role != nullptr && kind >= 0 && kind <= 255 &&
           manager->IndexOfItemNpc(role->OwnId, static_cast<std::uint8_t>(kind)) >= 0;
  }
  void PlaceItemNpc(std::int32_t figure, std::int32_t x, std::int32_t y) override {
    if (figure == 4) PlaceSnowman(x, y);
    if (figure == 6) PlaceSandCastle(x, y);
  }
  // The firework mode's click throws the item the cursor carries.
  void UseFireworkItem(std::int16_t itemId, std::int16_t itemValue, std::uint8_t itemByte) override {
    CommandForm().UseFireworkItem(static_cast<std::uint16_t>(itemId), static_cast<std::uint16_t>(itemValue), itemByte);
  }
  // A right press on nothing arms the last action again: the held tool's kind is taken afresh and
  // the tool cursor tests the map's work targets once more.
  void ResetToolKind() override {
    if (Tqe_Role* role = Role()) role->SetToolKind(static_cast<std::uint16_t>(role->Tool.ToolId));
  }
  void SetTileWorkFlag() override {
    if (TVex_Draw* tiles = TileMap()) tiles->WorkTargetTest = true;
  }
  // The invitation window hid for the pick of a player and keeps the modal state; a cancelled pick
  // brings it back, or the player would be left with no window to answer.
  void ShowShipInvitation() override {
    if (TOds_InvitManGetOnShip* invitation = InvitationWindow()) invitation->SetVisible(true);
  }
  void AskCombinedArtPartner() override { AskForCombinedArtPartner(); }
  // A thrown festive item goes out as the table-game throw at the map point; the shot manager that
  // draws thrown shots is made first.
  void ThrowShot(std::int32_t mapX, std::int32_t mapY) override {
    constexpr int kThrowCommand = 160;
    if (AmmuManager() == nullptr) CreateAmmuManager();
    const Bytes body = PackWord(static_cast<std::uint16_t>(mapX)) + PackWord(static_cast<std::uint16_t>(mapY));
    if (Tqe_MsgSender* sender = CursorSender()) sender->SendTableGameCommand(kThrowCommand, body);
  }
  // The joint practice's time is up: the server is told with the partner of the invitation, which
  // the command menu forgets then.
  void SendInvitationTimeUp() override {
    constexpr int kPracticeTimeUp = 3;
    Tqe_CommandForm& menu = CommandForm();
    const std::int32_t partner = menu.PendingValueOf(PendingFeature::PendingPartner).value_or(0);
    menu.SetPendingValue(PendingFeature::PendingPartner, 0);
    if (Tqe_MsgSender* sender = CursorSender()) sender->SendCmd148(kPracticeTimeUp, static_cast<std::uint32_t>(partner), {}, 0);
  }
  void FocusChatInput() override {
    const Tqe_ControlForm* bar = ControlForm();
    Tqe_MenuHandler* menu = MenuHandler();
    if (bar != nullptr && bar->Visible && bar->ChatInput != nullptr && menu != nullptr) menu->SetFocusControl(bar->ChatInput);
  }
};

}  // namespace

void ConnectCursorToWorld() {
  static GameCursorWorld world;
  SetCursorWorld(&world);
  RoleHookSet().hoveredNpcId = []() -> std::optional<std::int32_t> {
    const Tqe_MenuHandler* handler = MenuHandler();
    const auto* npc = handler != nullptr ? dynamic_cast<const Tqe_NPC*>(handler->Hit) : nullptr;
    if (npc == nullptr) return std::nullopt;
    return npc->Id;
  };
  RoleHookSet().choosePartner = [] { CommandForm().OnProposalTarget(); };
}

}  // namespace xv::app
