// A ground item carried on the cursor and dropped on the own man: the own character's side of
// picking items up.
#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/qe_cursor.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// The map whose ground hides what lies on it: every item shows as this one.
constexpr std::int32_t kHiddenGroundMap = 6461;
constexpr std::uint16_t kHiddenGroundItem = 40941;
constexpr std::uint16_t kWaistPouch = 40943;
constexpr std::string_view kPouchLayoutPicture = "Nfrm004";
constexpr int kPouchLayout = 1;
constexpr std::string_view kGroundOverloaded = "负重不足"_gbk;
constexpr int kStallGoodsCode = 47;

bool OnHiddenGroundMap() {
  const Tqe_ManManager* men = ManManager();
  return men && men->OwnMan && men->OwnMan->MapId == kHiddenGroundMap;
}

}  // namespace

// The own stall isn't asked for: when the owner is the own character, nothing is stored or sent.
// Otherwise owner and slot are noted in the role before the message goes, and stay noted even if
// there is no sender.
void Tqe_GdItemManager::RequestStallGoods(std::uint32_t ownerId, std::uint8_t slot) {
  Tqe_Role* role = Role();
  if (role != nullptr && ownerId == role->OwnId) return;
  if (role != nullptr) {
    role->StallOwnerId = ownerId;
    role->StallGoodsSlot = slot;
  }
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || stage->MsgSender() == nullptr) return;
  // Five bytes: the owner id from its lowest byte up, then the slot. Owner 0x01020304 with slot 2
  // gives 04 03 02 01 02.
  std::string body;
  for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<char>((ownerId >> shift) & 0xFF));
  body.push_back(static_cast<char>(slot));
  stage->MsgSender()->SendStallCommand(kStallGoodsCode, body);
}

void Tqe_GroundItem::TakeOnCursor() {
  Tqe_GdItemManager* ground = GroundItems();
  if (ground == nullptr) return;
  // A state above kPlacedBase carries a number on top of it, so kPlacedBase + 3 opens the owner's
  // offer 3 and nothing goes on the cursor.
  if (State > kPlacedBase) {
    ground->OpenOwnerOffer(OwnerKey, State - kPlacedBase);
    return;
  }
  if (State != kLying) return;
  OnCursor = 1;
  ground->CarriedSlot = ground->IndexOf(*this);
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetCarrying(true);
    cursor->DrawCarried = true;
    cursor->CarriedObject = this;
  }
  // Only the picture changes on the hidden map; ItemId stays as it is and is what RequestPickUp
  // sends.
  if (DXSurItemDBExists()) DXSurItemDB().CopyIconToSurface(OnHiddenGroundMap() ? kHiddenGroundItem : ItemId);
}

void Tqe_GroundItem::DropFromCursor(const HitObject* object) {
  OnCursor = 0;
  if (Tqe_GdItemManager* ground = GroundItems()) ground->CarriedSlot = -1;
  // The cursor is reset only if it still carries this item, so another carried one is left alone.
  if (Tqe_Cursor* cursor = GameCursor(); cursor && cursor->CarriedObject == this) {
    cursor->SetCarrying(false);
    cursor->DrawCarried = false;
    cursor->CarriedObject = nullptr;
  }
  RequestPickUp(object);
}

void Tqe_GroundItem::RequestPickUp(const HitObject* object) {
  const Tqe_ManManager* men = ManManager();
  Tqe_Role* role = Role();
  // A drop on anything but the own man ends here; DropFromCursor has already emptied the cursor.
  if (object == nullptr || men == nullptr || object != men->OwnMan || role == nullptr) return;
  if (ItemId == kWaistPouch && RoleHookSet().setInventoryLayout)
    RoleHookSet().setInventoryLayout(kPouchLayout, kPouchLayoutPicture);
  role->Load = static_cast<std::uint16_t>(role->CurrentLoad());
  // A load that exactly reaches the maximum passes: with a maximum of 100 and a load of 95, weight
  // 5 is taken and 6 refused.
  if (role->MaxLoad() < role->Load + ItemRecord(ItemId).weight) {
    AddStageNote(kGroundOverloaded, 0);
    return;
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendPickUp(ItemId, Value, Sub, X, Y);
  Tqe_GdItemManager* ground = GroundItems();
  if (ground && ground->RequestPickUp(*this)) role->AddItem(Key(), ItemState::PickUpPending);
}

}  // namespace xv
