/*
 * Checks a clicked map point for setting out an object, sends the request and settles the cursor
 * and hot-key slot afterwards. The pick functions turn the mouse or a screen point into map
 * coordinates and end in PlaceAtMapPoint. That function takes its notices, reach rule and sub-code
 * from RuleOf, and calls AfterPlacing once the checks have passed.
 */
#include "features/placed_objects/placement_picks.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_common.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kPlacingReach = 100, kPlacingCell = 16;
constexpr std::uint8_t kNoSourceSlot = 255;

struct PlacingRule {
  std::string_view cellNotice, spacingNotice;
  bool farWhenBoth;  // the fire is too far only when both distances exceed the reach
  std::uint8_t subCode;
};

// The rows are indexed by the value of PlacedPick and must keep its order: SandCastle is 4 and
// takes the fifth row. A new enumerator needs its row at the same position.
const PlacingRule& RuleOf(PlacedPick what) {
  static const std::array<PlacingRule, 5> rules = {{
      {"此地不能生火"_gbk, "此地不能生火"_gbk, true, 0x10},
      {"此地不能种南瓜"_gbk, "南瓜之间不能太靠近"_gbk, false, 0x5A},
      {"此地不能种"_gbk, "树之间不能太靠近"_gbk, false, 0x5A},
      {"此地不能堆雪人"_gbk, "雪人之间不能太靠近"_gbk, false, 0x5A},
      {"此地不能堆沙堡"_gbk, "沙堡之间不能太靠近"_gbk, false, 0x5A},
  }};
  return rules[static_cast<std::size_t>(what)];
}

void CancelPickAction() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

// The column's cells at rows r, r - 2, r - 1, r + 1, r + 2 and r + 3 (the figure's height).
bool CellsFree(std::int32_t x, std::int32_t y) {
  const TVex_Draw* map = TileMap();
  // Without a map nothing counts as blocked. With one, the point (100, 200) falls in column 6, row
  // 12, and rows 10 to 15 of that column must all be free.
  if (map == nullptr) return true;
  for (const std::int32_t dy : {0, -2, -1, 1, 2, 3})
    if (map->IsBlocked16(x / kPlacingCell, y / kPlacingCell + dy)) return false;
  return true;
}

// Four bytes, x before y, each with the low byte first: x = 300 (0x012C) becomes 2C 01. Only the
// low 16 bits of a coordinate are kept.
Bytes PointBody(std::int32_t x, std::int32_t y) {
  Bytes body;
  for (const std::int32_t v : {x, y}) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>((v >> 8) & 0xFF);
  }
  return body;
}

// After a send: the pumpkin, snowman and sand castle stay armed when they came from the bag;
// from a hot-key slot (and always for the tree) the slot is emptied, and the action ends.
void AfterPlacing(PlacedPick what) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  // The fire's item and slot aren't touched here; HandlePlacingResult takes the item away when the
  // answer reports success.
  if (what == PlacedPick::CampFire) return cursor->CancelAction();
  // Copied first, as both the emptying of the slot and the end of the action depend on it. 255
  // means the item didn't come from a hot-key slot.
  const std::uint8_t slot = cursor->HotKeySlot;
  if (slot != kNoSourceSlot)
    if (Tqe_Role* role = Role()) role->ClearHotKeySlot(slot);
  if (slot != kNoSourceSlot || what == PlacedPick::PeaceTree) cursor->CancelAction();
}

std::pair<std::int32_t, std::int32_t> MousePoint() {
  const Tqe_MenuHandler* handler = MenuHandler();
  const Tqe_MapCtrl* view = MapView();
  const std::int32_t x = handler != nullptr ? handler->MouseX : 0, y = handler != nullptr ? handler->MouseY : 0;
  return {x + (view != nullptr ? view->OriginX : 0), y + (view != nullptr ? view->OriginY : 0)};
}

void PlaceAtMouse(PlacedPick what) {
  const auto [x, y] = MousePoint();
  PlaceAtMapPoint(what, x, y);
}

void PlaceAtScreenPoint(PlacedPick what, std::int32_t screenX, std::int32_t screenY) {
  const Tqe_MapCtrl* view = MapView();
  PlaceAtMapPoint(what, screenX + (view != nullptr ? view->OriginX : 0), screenY + (view != nullptr ? view->OriginY : 0));
}

}  // namespace

bool PlaceAtMapPoint(PlacedPick what, std::int32_t mapX, std::int32_t mapY) {
  const PlacingRule& rule = RuleOf(what);
  // Every refusal shows its notice and also ends the armed action, so the player has to arm it
  // again for another try.
  const auto refuse = [](std::string_view notice) {
    AddStageNote(notice);
    CancelPickAction();
    return false;
  };
  // The order decides which notice appears when several rules fail: blocked cells, then spacing,
  // then reach.
  if (!CellsFree(mapX, mapY)) return refuse(rule.cellNotice);
  if (const TOds_ItemNpcManager* placed = ItemNpcManager(); placed != nullptr && placed->IsNearItemNpc(mapX, mapY))
    return refuse(rule.spacingNotice);
  const Tqe_Man* own = OwnMan();
  if (own != nullptr) {
    // A distance of exactly 100 is still within reach. At 150 across and 20 down a fire is
    // accepted, while the other objects are refused because one axis is enough for them. Without
    // an own man the reach isn't tested.
    const bool farX = std::abs(mapX - own->GetX()) > kPlacingReach, farY = std::abs(mapY - own->GetY()) > kPlacingReach;
    if (rule.farWhenBoth ? farX && farY : farX || farY) return refuse("距离太远"_gbk);
  }
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendTableGameCommand(rule.subCode, PointBody(mapX, mapY));
  AfterPlacing(what);
  return true;
}

void OnPickFirePoint() { PlaceAtMouse(PlacedPick::CampFire); }
void OnPickPumpkinPoint() { PlaceAtMouse(PlacedPick::Pumpkin); }
void OnPickTreePoint() { PlaceAtMouse(PlacedPick::PeaceTree); }
void PlaceSnowman(std::int32_t screenX, std::int32_t screenY) {
  PlaceAtScreenPoint(PlacedPick::Snowman, screenX, screenY);
}
void PlaceSandCastle(std::int32_t screenX, std::int32_t screenY) {
  PlaceAtScreenPoint(PlacedPick::SandCastle, screenX, screenY);
}

}  // namespace xv
