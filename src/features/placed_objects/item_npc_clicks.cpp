/*
 * Handles clicks on objects placed in the scene and keeps the work areas in step with incoming
 * records. A click is dispatched by the object's kind; each handler checks cursor, distance and
 * ownership locally, then sends a short binary command or starts work through the high-level
 * skill. UpdateWorkAreas goes the other way, adding or removing areas as a message body dictates.
 * The two halves meet in the skill's WorkState and WorkTarget: a click needs WorkState 0 to begin
 * work, and the removal of the targeted area sets it to 1 again.
 */
#include "features/placed_objects/item_npc_clicks.h"

#include <cmath>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "world/mir_high_level_skill.h"
#include "features/placed_objects/ods_barbecue.h"
#include "features/placed_objects/ods_item_npc.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kRoastOwnFire = 17, kJoinBarbecue = 18, kRoast = 20, kAddSand = 91, kMakeWish = 162;
// Goes out through SendStallCommand, unlike the codes above, which go through TableGame.
constexpr int kAskWorkers = 7;
constexpr std::int32_t kWishCursor = 58, kSandCursor = 102;
constexpr std::int32_t kCampfireReach = 100;

Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// Low byte first: 0x1234 is appended as 34 12.
void PutWord(Bytes& b, std::uint16_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8);
}

// Four bytes, low word first, so 0x00012345 becomes 45 23 01 00.
Bytes IdBody(std::uint32_t id) {
  Bytes b;
  PutWord(b, static_cast<std::uint16_t>(id & 0xFFFF));
  PutWord(b, static_cast<std::uint16_t>(id >> 16));
  return b;
}

void TableGame(int subCode, std::string_view body) {
  if (Tqe_MsgSender* sender = Sender()) sender->SendTableGameCommand(subCode, body);
}

// Gives 0 while there is no role; ClickWorkArea checks the role before comparing owners, so that 0
// is not taken for an owner there.
std::uint32_t OwnId() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OwnId : 0;
}

std::int32_t CursorKind() {
  const Tqe_Cursor* cursor = GameCursor();
  return cursor != nullptr ? cursor->Kind : 0;
}

void SetCursorKind(std::int32_t kind) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
}

// The mouse as a screen point and as a map point.
struct MousePoint {
  std::int32_t x = 0, y = 0, mapX = 0, mapY = 0;
};
// Map point is screen point plus view origin: mouse x 200 with OriginX 1000 gives mapX 1200.
// Without a menu handler the mouse counts as 0, 0; without a view both points are equal.
MousePoint Mouse() {
  const Tqe_MenuHandler* menu = MenuHandler();
  const Tqe_MapCtrl* view = MapView();
  MousePoint p;
  p.x = menu != nullptr ? menu->MouseX : 0;
  p.y = menu != nullptr ? menu->MouseY : 0;
  p.mapX = p.x + (view != nullptr ? view->OriginX : 0);
  p.mapY = p.y + (view != nullptr ? view->OriginY : 0);
  return p;
}

void ClickCampfire(const ItemNpc& fire) {
  const MousePoint m = Mouse();
  const Tqe_MapCtrl* view = MapView();
  // The fire's corner is a map position, so the origin is taken off before it is compared with the
  // screen mouse.
  const std::int32_t sx = fire.Left - (view != nullptr ? view->OriginX : 0);
  const std::int32_t sy = fire.Top - (view != nullptr ? view->OriginY : 0);
  // The right and lower edges are exclusive: with sx 100, x from 100 to 195 hits.
  if (m.x < sx || m.x >= sx + 96 || m.y < sy || m.y >= sy + 96) return;
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || men->OwnMan == nullptr) return;
  const double dx = men->OwnMan->GetX() - fire.AnchorX, dy = men->OwnMan->GetY() - fire.AnchorY;
  // Measured from the own character, not the mouse. The fraction is cut off first, so 100.9 still
  // counts as 100 and passes, while 101 is refused.
  if (static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy)) > kCampfireReach) return Notice("距离太远"_gbk);
  // Sub-kind 255 is the one ItemNpcRoastClick handles, so it is ignored here without a notice.
  if (Barbecue() != nullptr || fire.SubKind == 255 || fire.SubKind == 0) return;
  TableGame(kJoinBarbecue, IdBody(fire.Id));
  CommandForm().SetPendingValue(PendingFeature::Campfire, static_cast<std::int32_t>(fire.Id));
}

void ClickCastle(const ItemNpc& castle) {
  if (CursorKind() != kSandCursor) return;
  // The hot key slot the cursor came from is emptied as the command goes out, without waiting for
  // an answer.
  if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->HotKeySlot != kNoHotKeySlot)
    if (Tqe_Role* role = Role()) role->ClearHotKeySlot(cursor->HotKeySlot);
  TableGame(kAddSand, IdBody(castle.Id));
}

// The numbered steps run in order: the early ones can end the click, the middle ones set WorkState
// to 0 when tool and area match, and the last one starts work only if it is 0.
void ClickWorkArea(const ItemNpc& area) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_Role* role = Role();
  if (skills == nullptr || role == nullptr) return;
  const MousePoint m = Mouse();
  // 1. Ore answers only near its picture.
  if (area.State == 3) {
    const TOds_ItemNpcManager* manager = ItemNpcManager();
    if (manager == nullptr || !manager->IsNearItemNpc(m.mapX, m.mapY)) return;
  }
  // 2. Reach and vigour.
  if (!skills->IsWithinToolReach(m.x, m.y)) {
    Notice("距离太远，无法工作或授权"_gbk);
    // Back to the plain cursor, so the next click no longer counts as one with a tool.
    return SetCursorKind(0);
  }
  if (!skills->HasVigourForWorkStep()) {
    Notice("(精力不足)无法工作"_gbk);
    return SetCursorKind(0);
  }
  const auto toolId = static_cast<std::uint16_t>(role->Tool.ToolId);
  const bool toolFits = Tmir_HighLevelSkill::ToolFitsWorkArea(toolId, area.State);
  const std::int32_t cursorKind = CursorKind();
  // 3. The area the own character is authorised to work.
  if (role->LifeSkillWork.WorkAreaId != 0 && role->LifeSkillWork.WorkAreaId == area.Id) {
    // Area id 0 means no authorisation; UpdateWorkAreas writes it when the area is taken back.
    if (cursorKind != 0 && toolFits) skills->SetWorkState(0);
  } else if (area.OwnerId != OwnId()) {
    Notice("你无法在此资源区工作"_gbk);
  }
  // 4. The own area: with the plain cursor a field is worked, trees and ore list their workers.
  if (area.OwnerId == OwnId()) {
    const auto id = static_cast<std::uint16_t>(area.Id);
    if (cursorKind == 0) {
      if (area.State == 2) return;
      if (area.State == 4) skills->StartWork(4, id, 0, 0, 0);
      if (area.State == 1 || area.State == 3) {
        const ItemNpcClickPorts& ports = ItemNpcClickPortSet();
        // An unset port counts as a closed window, so the worker list is then requested; while the
        // window is open no further request goes out.
        if (!(ports.workerWindowOpen && ports.workerWindowOpen())) {
          Bytes body;
          PutWord(body, id);
          if (Tqe_MsgSender* sender = Sender()) sender->SendStallCommand(kAskWorkers, body);
          CommandForm().SetPendingValue(PendingFeature::Other, id);
        }
      }
    } else {
      // State 4 is worked with the plain cursor only, so a tool click ends before step 5.
      if (area.State == 4) return;
      if (toolFits) skills->SetWorkState(0);
    }
  }
  // 5. Work begins when the checks above allowed it.
  if (skills->WorkState != 0) return;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    scene->TimedActionTick = FrameClock;
    scene->TimedActionOn = 1;
  }
  skills->WorkKind = area.State;
  // Kept so that UpdateWorkAreas can tell when the area being worked is removed.
  skills->WorkTarget = static_cast<std::uint16_t>(area.Id);
  skills->StartWork(area.State, skills->WorkTarget, toolId, role->Tool.ToolValue, role->Tool.ToolSubValue);
}

}  // namespace

bool IsRoastable(std::uint16_t id) {
  return (id >= 44051 && id <= 44067) || (id >= 44252 && id <= 44270) || id == 44212 || id == 44354 || id == 44355;
}

// Sends nine bytes: campfire id (4), item id (2), value (2), state (1). An item that fails
// IsRoastable gets a notice and nothing is sent.
void RoastItem(std::uint32_t campfireId, std::uint16_t itemId, std::uint16_t value, std::uint8_t stateByte) {
  if (!IsRoastable(itemId)) return Notice("此物品不能烤"_gbk);
  Bytes body = IdBody(campfireId);
  PutWord(body, itemId);
  PutWord(body, value);
  body += static_cast<char>(stateByte);
  TableGame(kRoast, body);
}

void ItemNpcClick(ItemNpc& item) {
  switch (item.Kind) {
    case kCampfireKind: return ClickCampfire(item);
    case kWishTreeKind:
      if (CursorKind() == kWishCursor) TableGame(kMakeWish, CommandForm().WishText);
      return;
    case kSandCastleKind: return ClickCastle(item);
    case kWorkAreaKind: return ClickWorkArea(item);
    default: return;
  }
}

void ItemNpcRoastClick(ItemNpc& item) {
  if (item.Kind != kCampfireKind || item.SubKind != 255) return;
  // An own fire is recognised by its object id being equal to the player's own id.
  if (item.Id == OwnId()) return TableGame(kRoastOwnFire, IdBody(item.Id));
  Notice("不是自个儿的营火堆"_gbk);
}

WorkAreaLook WorkAreaLookOf(std::uint16_t id, int randomBit) {
  // Both ends are included. Ids in the gaps, such as 59064 to 59066, reach the fallback at the
  // end.
  const auto within = [id](std::uint16_t low, std::uint16_t high) { return id >= low && id <= high; };
  // The random bit picks one of two neighbouring looks: tree(3) gives 3 or 4.
  const auto tree = [&](std::uint8_t first) { return WorkAreaLook{1, static_cast<std::uint8_t>(first + (randomBit & 1))}; };
  if (within(59034, 59063)) return {3, 2};
  if (within(59067, 59096)) return {3, 3};
  if (within(59301, 59330)) return tree(1);
  if (within(59334, 59363)) return tree(3);
  if (within(59367, 59396)) return tree(5);
  if (within(59501, 59510)) return {2, 9};
  if (within(59511, 59520)) return {2, 10};
  if (within(59521, 59530)) return {2, 11};
  if (within(59601, 59630)) return {4, 1};
  if (within(59634, 59663)) return {4, 2};
  if (within(59667, 59696)) return {4, 3};
  return {3, 1};
}

// The body is a run of 13-byte records, so 26 bytes hold two. Action 1 adds an area, 2 removes
// one; other values change no area.
void UpdateWorkAreas(TOds_ItemNpcManager& manager, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint16_t resource = in.Word();
    const std::uint32_t owner = in.DWord();
    // The initialisers run left to right, matching the record's order. Moving these reads into
    // call arguments would lose that guarantee.
    const std::uint16_t areaId = in.Word(), x = in.Word(), y = in.Word();
    const std::uint8_t action = in.Byte();
    const ItemNpcClickPorts& ports = ItemNpcClickPortSet();
    // Done for either action, before the area itself changes.
    if (owner == OwnId() && ports.radarOpenOn && ports.radarOpenOn(areaId) && ports.closeRadar) ports.closeRadar();
    if (action == 1) {
      const Tqe_StageCtrl* stage = StageCtrl();
      const int bit = stage != nullptr && stage->RandomBelow ? static_cast<int>(stage->RandomBelow(2)) : 0;
      const WorkAreaLook look = WorkAreaLookOf(resource, bit);
      // Pictures are loaded once, when the first area of this kind arrives, and before it is
      // added.
      if (!manager.KindLoaded(kWorkAreaKind)) {
        manager.LoadKindPictures(kWorkAreaKind);
        LoadItemNpcPictures(kWorkAreaKind);
      }
      if (ItemNpc* area = manager.ItemNpcAt(manager.AddItemNpc(areaId, kWorkAreaKind, x, y, look.subKind, look.state))) {
        area->ResourceItemId = resource;
        area->OwnerId = owner;
        area->Name = ItemName(resource);
      }
    } else if (action == 2) {
      Tqe_Role* role = Role();
      Tmir_HighLevelSkill* skills = HighLevelSkill();
      // The test for 0 keeps an area id of 0 from matching a role that has no work area.
      const bool ownArea = role != nullptr && role->LifeSkillWork.WorkAreaId == areaId && areaId != 0;
      if (ownArea || (skills != nullptr && skills->WorkTarget == areaId)) {
        if (role != nullptr) role->LifeSkillWork.WorkAreaId = 0;
        if (skills != nullptr) {
          // Closes the gate ClickWorkArea tests, so a later click must pass its checks again
          // before work starts.
          skills->SetWorkState(1);
          skills->ResultEntry = 0;
        }
        if (Tqe_Cursor* cursor = GameCursor()) {
          cursor->SetKind(0);
          cursor->Armed = false;
        }
        if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->TimedActionOn = 0;
        if (Tqe_ManManager* men = ManManager(); men != nullptr && men->OwnMan != nullptr)
          men->OwnMan->MotionState = kMotionStanding;
        Notice("你的工作区已被回收了"_gbk);
      }
      // Runs for every removed area, whoever owns it, after any work on it has been stopped.
      manager.RemoveItemNpc(areaId, kWorkAreaKind);
    }
  }
}

// One shared set, created on first use and returned by reference so that others can fill it in;
// users here test a port before calling it.
ItemNpcClickPorts& ItemNpcClickPortSet() {
  static ItemNpcClickPorts ports;
  return ports;
}

}  // namespace xv
