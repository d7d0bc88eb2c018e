// The placed objects joined to the game: the work areas and work results of message 189, the
// walk planner's work-area tiles, the placing check of item use, the presses and cursor clicks
// on the objects, the advanced work loop's steps, and the manager freed at a map change.
#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "features/rooms/work_messages.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_services.h"
#include "world/characters/role/qe_role.h"
#include "features/economy/wish_windows.h"
#include "world/mir_high_level_skill.h"
#include "features/placed_objects/item_npc_clicks.h"
#include "features/placed_objects/ods_item_npc.h"
#include "features/placed_objects/placement_picks.h"
#include "features/placed_objects/scene_overlays.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "world/scene/scene_effects.h"
#include "features/stalls/stall_objects.h"
#include "messages/life_skill_zone.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/world_input.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

constexpr std::uint8_t kTreasureBoxSubCode = 79, kTreasureStoredSubCode = 80, kTreasureTakenSubCode = 81;
constexpr std::uint8_t kOneWishSubCode = 74, kWishesSubCode = 75, kWishSlotSubCode = 76;

// The own character's id, or 0 while there is no role record. The wish handlers ask for it when a
// message arrives, not when they are registered, so they use the id current at that moment.
std::uint32_t OwnRoleId() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OwnId : 0;
}

// The lanterns' wishes (188/74, 75), the slot granted for writing (188/76) and the windows that
// read and write them; their reset (188/77) is the hall link's, which clears the riddles too.
void ConnectWishLanterns() {
  EstateRouter().Register(kOneWishSubCode, [](Tqe_StageCtrl&, std::string_view body) { ReadWishLantern(body, OwnRoleId()); });
  EstateRouter().Register(kWishesSubCode, [](Tqe_StageCtrl&, std::string_view body) { ReadWishLanterns(body, OwnRoleId()); });
  EstateRouter().Register(kWishSlotSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    // The writing window opens only when TakeWishSlot accepts the message; otherwise nothing is
    // shown.
    if (TakeWishSlot(body)) WriteWish();
  });
  ReadWishHook() = [](int number) { ReadWish(static_cast<std::uint8_t>(number)); };
  EstateRouter().Register(kTreasureBoxSubCode, [](Tqe_StageCtrl&, std::string_view body) { OpenTreasureBox(body); });
  EstateRouter().Register(kTreasureStoredSubCode, [](Tqe_StageCtrl&, std::string_view body) { ShowTreasureStored(body); });
  EstateRouter().Register(kTreasureTakenSubCode, [](Tqe_StageCtrl&, std::string_view body) { ShowTreasureTaken(body); });
  WishWindowPorts& windows = WishWindowPortSet();
  // The text is empty both when no lanterns exist and when the number matches none of them, so a
  // caller cannot tell these cases from a lantern without a wish.
  windows.wishText = [](std::uint8_t number) {
    const Tmir_WhishLightHandler* lights = WishLights();
    const Tmir_WishLight* lantern = lights != nullptr ? lights->Lantern(number) : nullptr;
    return lantern != nullptr ? lantern->WishText : Bytes();
  };
  windows.grantedSlot = [] {
    const Tmir_WhishLightHandler* lights = WishLights();
    return lights != nullptr ? lights->ChosenLantern : std::uint8_t{0};
  };
}

// Random source handed to the fog code. It gives 0 when there is no stage, when no generator is
// set, or when n is not positive. The test on n must come before the cast: -1 as an unsigned
// 32-bit value would ask for a number below 4294967295.
int FogRandom(int n) {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && stage->RandomBelow && n > 0 ? static_cast<int>(stage->RandomBelow(static_cast<std::uint32_t>(n)))
                                                         : 0;
}

// The battle's fog on its ground, at the battle view's offset.
void ConnectBattleFog() {
  BattlePorts& battle = BattlePortSet();
  battle.fogExists = [] { return BattleFog() != nullptr; };
  battle.createFog = [] {
    const TGU_Fight* fight = BattleState();
    // The fog starts at the battle view's offset, or at 0, 0 when no battle state exists. Starting
    // and drawing take the same random function.
    StartBattleFog(FogRandom, fight != nullptr ? fight->ViewX : 0, fight != nullptr ? fight->ViewY : 0);
  };
  battle.freeFog = [] { FreeBattleFog(); };
  battle.drawFog = [](std::int32_t ox, std::int32_t oy) { DrawBattleFog(FrameClock, ox, oy, FogRandom); };
}

// A broken automatic-work tool: a spare of it in the third list takes its place and the work
// starts again; without one the work stands idle.
void ConnectBrokenTools() {
  WorkMessageLinks& links = WorkMessageLinkSet();
  links.findNextTool = [](std::uint16_t toolId) -> std::optional<std::uint16_t> {
    Tmir_HighLevelSkill* skills = HighLevelSkill();
    std::uint16_t value = 0;
    std::uint8_t sub = 0;
    // FindSpareTool also reports the spare's value and sub value, but only its success matters
    // here: a spare has the same item id as the broken tool, so toolId itself is the answer.
    if (skills == nullptr || !skills->FindSpareTool(toolId, value, sub)) return std::nullopt;
    return toolId;
  };
  links.restartAdvancedWork = [](std::uint16_t) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->RestartCurrentWork();
  };
  links.advancedWorkIdle = [] {
    // State 1 is the idle state; the checks further down take state 0 as running work.
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SetWorkState(1);
  };
}

}  // namespace

// The wish card's prompt answered through the command menu, which keeps the wish for the tree.
void ConnectWishText() {
  // Both answers, confirmed or cancelled, are passed on with the ok flag, so the command menu has
  // to deal with a cancelled prompt itself.
  HotKeyUsePortSet().wishTextEntered = [](bool ok, const Bytes& text) { CommandForm().OnWishTextAnswer(ok, text); };
  CommandMenuPortSet().clearOwnHotKeySlot = [](int slot) {
    if (Tqe_Role* role = Role()) role->ClearHotKeySlot(slot);
  };
  CommandMenuPortSet().putOwnHotKeySlot = [](int slot, const HotKeyRecord& record) {
    // Writes the record straight into the role's HotKeys array, so the slot is checked here first:
    // 0 up to kHotKeySlots - 1 is accepted, and anything else is ignored.
    if (Tqe_Role* role = Role(); role != nullptr && slot >= 0 && slot < Tqe_Role::kHotKeySlots)
      role->HotKeys[static_cast<std::size_t>(slot)] = record;
  };
  // The four point picks drop the number and the shift state they are given; the handlers take no
  // arguments.
  HotKeyUsePortSet().pickFirePoint = [](std::int32_t, platform::ShiftState) { OnPickFirePoint(); };
  HotKeyUsePortSet().pickRoastPoint = [](std::int32_t, platform::ShiftState) { OnPickRoastPoint(); };
  HotKeyUsePortSet().pickPumpkinPoint = [](std::int32_t, platform::ShiftState) { OnPickPumpkinPoint(); };
  HotKeyUsePortSet().pickTreePoint = [](std::int32_t, platform::ShiftState) { OnPickTreePoint(); };
  HotKeyUsePortSet().fireworkTextEntered = [](bool ok, const Bytes& text) { CommandForm().OnFireworkTextAnswer(ok, text); };
  // A firework text entered through a festive item ends in the same handler as one entered through
  // a hot key, so a change to that handler affects both.
  FestiveItemPortSet().fireworkText = [](bool ok, const Bytes& text) { CommandForm().OnFireworkTextAnswer(ok, text); };
}

// Joins the placed objects to the game by filling the port tables and registering two map-change
// steps. Most callbacks fetch the manager or the skill object anew on each call and treat a null
// one as "no" or "nothing to do". That matters because the map-change step below frees the
// manager, and a pointer kept from an earlier call would then dangle.
void ConnectPlacedObjects() {
  ConnectBattleFog();
  ConnectBrokenTools();
  ConnectWishText();
  // A hot key dropped on a campfire roasts its food; dropped on an inventory cell it just goes.
  ControlFormHooks& bar = ControlFormServices();
  bar.roastItem = [](std::int32_t npcId, std::uint16_t itemId, std::uint8_t firstByte, std::uint16_t value) {
    // The order of the last two arguments changes here: the bar passes the first byte before the
    // value, RoastItem takes the value before the first byte. Both are plain integers, so the
    // compiler would accept them swapped.
    RoastItem(static_cast<std::uint32_t>(npcId), itemId, value, firstByte);
  };
  bar.isInventoryCell = [](const Tqe_GrBasic& widget) { return dynamic_cast<const Tqe_ItemImage*>(&widget) != nullptr; };
  LifeSkillZonePorts& zone = LifeSkillZonePortSet();
  // This port goes through EnsureItemNpcManager, while the other callbacks use ItemNpcManager and
  // accept that it may give null.
  zone.setWorkAreas = [](std::string_view body) { UpdateWorkAreas(EnsureItemNpcManager(), body); };
  zone.workAreaExists = [](std::uint16_t area) {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    // The search takes the kind together with the number, so the area number alone does not
    // identify a placed object.
    return manager != nullptr && manager->IndexOfItemNpc(area, kWorkAreaKind) >= 0;
  };
  zone.setAreaWorker = [](std::uint16_t area, int slot, std::uint32_t workerId) {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    ItemNpc* item = manager != nullptr ? manager->ItemNpcOf(area, kWorkAreaKind) : nullptr;
    // Worker slots count from one: slot 1 is Workers[0]. Slot 0, a negative slot or one beyond the
    // size is ignored, as is an area that is not found.
    if (item != nullptr && slot >= 1 && slot <= static_cast<int>(item->Workers.size()))
      item->Workers[static_cast<std::size_t>(slot - 1)] = workerId;
  };
  zone.handleWorkResult = [](std::string_view body) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->HandleWorkResult(body);
  };
  TheCharacterHooks().placedObjectCovers = [](std::int32_t column, std::int32_t row) {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    return manager != nullptr && manager->IsWorkAreaTile(column, row);
  };
  InventoryPortSet().nearItemNpc = [] {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    const Tqe_ManManager* men = ManManager();
    return manager != nullptr && men != nullptr && men->OwnMan != nullptr &&
           manager->IsNearItemNpc(men->OwnMan->GetX(), men->OwnMan->GetY());
  };
  PlacedObjectPresses& presses = PlacedObjectPressHooks();
  // A failed cast of a pointer gives null, so an object of any other type, or a null hit, counts
  // as not placed.
  presses.isPlaced = [](const HitObject* hit) {
    return dynamic_cast<const ItemNpc*>(hit) != nullptr || dynamic_cast<const Tmir_WishLight*>(hit) != nullptr;
  };
  presses.click = [](HitObject* hit) {
    // The object's type picks its handler; a hit that is neither type does nothing.
    if (auto* item = dynamic_cast<ItemNpc*>(hit)) ItemNpcClick(*item);
    if (auto* lantern = dynamic_cast<Tmir_WishLight*>(hit)) lantern->Click();
  };
  ConnectWishLanterns();
  SceneEffectPorts& effects = SceneEffectPortSet();
  effects.startTrap = [](std::int32_t type, std::int32_t x, std::int32_t y) {
    // Only one trap exists at a time, and the type must lie in 1 to 10. The range is tested before
    // the type is narrowed to a byte, since 257 would otherwise turn into type 1. The answer is
    // read back from Trap(), so true means a trap is really there after the start.
    if (type < 1 || type > 10 || Trap() != nullptr) return false;
    StartTrap(static_cast<std::uint8_t>(type), x, y);
    return Trap() != nullptr;
  };
  presses.workRunning = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    // Without a skill object no work is running; with one, only state 0 counts as running.
    return skills != nullptr && skills->WorkState == 0;
  };
  presses.endWork = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->EndCurrentWork();
  };
  SetMapChangeStepAction(OwnMapChangeStep::FreePlacedObjects, [](const OwnMapChange&) {
    // The manager clears its objects while it still exists, then it is freed, and the pictures go
    // last. The two free calls run even when there was no manager.
    if (TOds_ItemNpcManager* manager = ItemNpcManager()) manager->Clear();
    FreeItemNpcManager();
    FreeItemNpcPictures();
  });
  SetMapChangeStepAction(OwnMapChangeStep::StopSkillWork, [](const OwnMapChange&) {
    Tmir_HighLevelSkill* skills = HighLevelSkill();
    // Only running work is dropped at a map change; a work state other than 0, such as the idle 1,
    // is left as it stands.
    if (skills != nullptr && skills->WorkState == 0) skills->DropWorkForMapChange();
  });
}

}  // namespace xv::app
