/*
 * Flies items thrown by a server event from one source point to their landing points and then puts
 * them on the ground. ConnectGushItems wires it up: the event creates a single manager and fills
 * its slots, the map view's hooks list and draw the items, and the update hook moves them. An item
 * that lands is handed to the ground item manager and its slot is freed for reuse. Once an update
 * finds nothing in flight the manager is destroyed, so outside code should look it up anew for
 * each call.
 */
#include "features/minigames/orb_gush_item.h"

#include <cmath>
#include <numbers>

#include "core/battle_presence.h"
#include "messages/event_message.h"
#include "messages/item_messages.h"
#include "messages/family_common.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_services.h"

namespace xv {
namespace {

constexpr unsigned char kGushItemsSubCode = 211;
constexpr std::int32_t kNoFlightDistance = 5;
constexpr std::int32_t kBaseSpeed = 50;
constexpr std::int32_t kLowestPeak = -50, kPeakRange = 100;
constexpr std::uint32_t kStepMs = 50;
constexpr std::int32_t kPictureHalf = 18;

std::unique_ptr<TOrb_GushItemMrg>& GushSlot() {
  static std::unique_ptr<TOrb_GushItemMrg> manager;
  return manager;
}

// Halves go to the even neighbour.
std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Reads two bytes, low byte first: 34 12 (hex) gives 0x1234. The casts keep bytes above 0x7F from
// being sign-extended. The caller makes sure that at + 1 lies inside the text.
std::uint16_t Word(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8);
}

// Does nothing when the NPC is not present. Without move, x and y are ignored and the NPC keeps
// its place.
void ShowThrower(std::uint8_t active, std::int32_t x, std::int32_t y, bool move) {
  Tqe_NPCManager* npcs = NpcManager();
  Tqe_NPC* npc = npcs ? npcs->FindByNumber(TOrb_GushItemMrg::kThrowerNpc) : nullptr;
  if (npc == nullptr) return;
  npc->SetActive(active);
  if (move) npc->PlaceAt(x, y);
}

}  // namespace

// Needs X, Y and the target set beforehand. It precomputes the path, so that Advance can derive
// each position from the elapsed time alone.
void TOrb_GushItem::Launch() {
  Z = 0;
  StartX = X;
  StartY = Y;
  Speed = kBaseSpeed;
  // 64-bit differences keep the sum of squares below from overflowing.
  const std::int64_t dx = static_cast<std::int64_t>(TargetX) - X, dy = static_cast<std::int64_t>(TargetY) - Y;
  Distance = static_cast<std::int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (Distance < kNoFlightDistance) {
    // Active stays 1, so the next Update still finds this item and lays it on the ground.
    Landed = 1;
    return;
  }
  Speed += static_cast<std::int32_t>(MiniGameRandom(static_cast<std::uint32_t>(Distance)));
  HalfDistance = RoundEven(Distance / 2.0);
  Peak = kLowestPeak - static_cast<std::int32_t>(MiniGameRandom(kPeakRange));
  // Scales the parabola so that Z is about 0 at both ends and Peak in the middle. With
  // HalfDistance 100 and Peak -100, Curve is 100: Z is 100 * 100 / 100 - 100 = 0 at the start and
  // -100 at half way. A flight is at least 5 pixels long, so HalfDistance is at least 2 and Curve
  // is not zero.
  Curve = -static_cast<double>(HalfDistance) * HalfDistance / Peak;
  // Used only through cos(DirX) and sin(DirY), which act as signs: -1 for a target to the left or
  // below, otherwise 1.
  DirX = dx < 0 ? std::numbers::pi : 0.0;
  DirY = dy > 0 ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
  Slope = 0;
  Heading = std::numbers::pi / 2;
  // A vertical throw skips this division by zero and keeps the heading at a right angle, which
  // Advance recognises by its cosine.
  if (dx != 0) {
    Slope = static_cast<double>(StartY - TargetY) / static_cast<double>(dx < 0 ? -dx : dx);
    Heading = std::atan(static_cast<double>(StartY - TargetY) / static_cast<double>(dx));
  }
  StartTick = StepTick = FrameClock;
  Active = 1;
}

void TOrb_GushItem::Advance() {
  if (FrameClock - StepTick < kStepMs || Landed != 0) return;
  StepTick = FrameClock;
  if (X == TargetX && Y == TargetY) {
    Landed = 1;
    return;
  }
  // Measured from the launch and not from the last step, so late frames do not slow the flight.
  // Speed 120 after 500 ms gives 60 pixels.
  const double s = std::trunc(static_cast<double>(Speed) * static_cast<double>(FrameClock - StartTick) / 1000.0);
  const double cosHeading = std::cos(Heading);
  const std::int32_t ox = RoundEven(std::cos(DirX) * s * cosHeading);
  // oy counts upwards. A cosine of 0.5 or less rounds to 0, so steep throws as well as vertical
  // ones move Y by the full s. The others follow the slope, bent slightly: the last factor is 1
  // half way and about 0.92 at both ends.
  const std::int32_t oy =
      RoundEven(cosHeading) == 0
          ? RoundEven(std::sin(DirY) * s)
          : RoundEven(cosHeading * s * Slope * std::cos((2 * s / Distance - 1) * std::numbers::pi / 8));
  const double fromTop = s - HalfDistance;
  Z = static_cast<std::int32_t>(std::trunc(fromTop * fromTop / Curve + Peak));
  X = StartX + ox;
  Y = StartY - oy;
  // The distance left on each axis, seen along the direction of flight. It turns negative once the
  // target is passed: flying right to 300 and standing at 304 gives -4. Passing it on either axis
  // ends the flight exactly on the target.
  const float pastX = static_cast<float>(std::cos(DirX) * (TargetX - X));
  const float pastY = static_cast<float>(std::sin(DirY) * (Y - TargetY));
  if (pastX < 0 || pastY < 0) {
    X = TargetX;
    Y = TargetY;
    Z = 0;
    Landed = 1;
  }
}

void TOrb_GushItem::Draw(std::int32_t viewX, std::int32_t viewY) const {
  if (Active == 0 || Landed != 0 || !DXSurItemDBExists()) return;
  Tqe_DXSurItemDB& db = DXSurItemDB();
  // A battle can begin while items are still flying. In it the view offset is added and the
  // picture is not centred; on the map the origin is subtracted and half the picture size taken
  // off.
  if (BattleExists()) {
    db.DrawShadowMask(1, ItemNumber, X + viewX, Y + viewY);
    db.PictureHitTest(0, 0, ItemNumber, X + viewX, Y + Z + viewY);
    return;
  }
  const Tqe_MenuHandler* menu = MenuHandler();
  const std::int32_t mouseX = menu ? menu->MouseX : -1, mouseY = menu ? menu->MouseY : -1;
  db.DrawShadowMask(1, ItemNumber, X - viewX - kPictureHalf, Y - viewY - kPictureHalf);
  // A flying item cannot be taken: the test only draws it keyed.
  db.PictureHitTest(mouseX, mouseY, ItemNumber, X - viewX - kPictureHalf, Y + Z - viewY - kPictureHalf);
}

// Looks only for retired items; when it finds none, the caller opens a new slot at Count.
int TOrb_GushItemMrg::FindFree() const {
  for (int i = 0; i < Count; ++i)
    if (const TOrb_GushItem* item = Item(i); item != nullptr && item->Active == 0) return i;
  return -1;
}

// Compares the landing point, not the current position, which changes during the flight. Of
// several identical items the first is returned.
int TOrb_GushItemMrg::IndexOf(std::uint16_t itemNumber, std::uint16_t subValue, std::int32_t landingX,
                              std::int32_t landingY, std::uint8_t stateByte) const {
  for (int i = 0; i < Count; ++i) {
    const TOrb_GushItem* item = Item(i);
    if (item != nullptr && item->Active != 0 && item->ItemNumber == itemNumber && item->SubValue == subValue &&
        item->TargetX == landingX && item->TargetY == landingY && item->StateByte == stateByte)
      return i;
  }
  return -1;
}

void TOrb_GushItemMrg::Remove(std::uint16_t itemNumber, std::uint16_t subValue, std::int32_t landingX,
                              std::int32_t landingY, std::uint8_t stateByte) {
  if (const int slot = IndexOf(itemNumber, subValue, landingX, landingY, stateByte); slot >= 0) Retire(slot);
}

// The object stays allocated and Count is not lowered; AddFromMessage reuses the slot.
void TOrb_GushItemMrg::Retire(int slot) {
  if (TOrb_GushItem* item = Item(slot)) item->Active = 0;
}

void TOrb_GushItemMrg::Clear() {
  for (auto& item : Items) item.reset();
  Count = 0;
}

// The body holds the kind, the source X and Y as words, then 9-byte records.
void TOrb_GushItemMrg::AddFromMessage(std::string_view body) {
  if (body.size() < kHeaderBytes) return;
  Kind = static_cast<std::uint8_t>(body[0]);
  const std::int32_t sourceX = Word(body, 1), sourceY = Word(body, 3);
  if (Kind == 1) ShowThrower(1, sourceX, sourceY, true);
  if (BattleExists()) return;
  // The size check above and whole-record steps keep this unsigned subtraction from going below
  // zero. A body of 25 bytes gives two records, and the last 2 bytes are ignored.
  for (std::size_t at = kHeaderBytes; body.size() - at >= kRecordBytes; at += kRecordBytes) {
    int slot = FindFree();
    if (slot < 0) {
      if (Count >= kMostItems) break;
      slot = Count++;
    }
    auto& held = Items[static_cast<std::size_t>(slot)];
    if (!held) held = std::make_unique<TOrb_GushItem>(0);
    TOrb_GushItem& item = *held;
    // Overwrites the whole reused object. Launch does not clear Landed, so a flag left from the
    // earlier flight would keep the new item from moving.
    item = TOrb_GushItem(Word(body, at));
    item.SubValue = Word(body, at + 2);
    item.StateByte = static_cast<std::uint8_t>(body[at + 4]);
    item.TargetX = Word(body, at + 5);
    item.TargetY = Word(body, at + 7);
    item.X = sourceX;
    item.Y = sourceY;
    item.Launch();
  }
}

// Without a scene the tile map's limits apply; a scene kind not named here lists nothing. The
// margin keeps items whose ground point is just off the edge: on a tile map x runs from viewX - 14
// up to, not including, viewX + 814. The list gets plain item pointers, so the items must outlive
// the drawing.
void TOrb_GushItemMrg::AddToDrawList(Tqe_MapCtrl& view, std::int32_t viewX, std::int32_t viewY) const {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const std::uint8_t kind = scene ? scene->SceneKind : std::uint8_t{kSceneTileMap};
  std::int32_t margin = 0, bottom = 0;
  if (kind == kSceneTileMap) {
    margin = 14;
    bottom = 554;
  } else if (kind == kScenePicture || kind == kSceneZoneMap || kind == kSceneHouse) {
    margin = 18;
    bottom = 558;
  } else {
    return;
  }
  const std::int32_t left = viewX - margin, top = viewY - margin, right = viewX + 800 + margin, low = viewY + bottom;
  for (int i = 0; i < Count; ++i) {
    const TOrb_GushItem* item = Item(i);
    if (item != nullptr && item->Active != 0 && item->X >= left && item->X < right && item->Y >= top && item->Y < low)
      view.AddDrawItem(item, DrawKind::GushItem, 0, item->X, item->Y);
  }
}

bool TOrb_GushItemMrg::Update() {
  bool allIdle = true;
  for (int i = 0; i < Count; ++i) {
    TOrb_GushItem* item = Item(i);
    if (item == nullptr || item->Active == 0) continue;
    // Set before the item moves, so the call that lands the last item still returns false and the
    // next one reports the end.
    allIdle = false;
    item->Advance();
    if (item->Landed == 0) continue;
    if (!BattleExists())
      if (Tqe_GdItemManager* ground = GroundItems())
        ground->AddItem(GroundPlace{{item->ItemNumber, item->SubValue, item->StateByte},
                                    static_cast<std::uint16_t>(item->TargetX), static_cast<std::uint16_t>(item->TargetY)});
    // Comes after AddItem and also runs in a battle, where the landed item is dropped.
    Retire(i);
  }
  if (!allIdle) return false;
  if (Kind == 1) ShowThrower(0, 0, 0, false);
  return true;
}

void TOrb_GushItemMrg::FreeManager() { GushSlot().reset(); }

TOrb_GushItemMrg* GushItemManager() { return GushSlot().get(); }

TOrb_GushItemMrg& CreateGushItemManager() {
  if (!GushSlot()) GushSlot() = std::make_unique<TOrb_GushItemMrg>();
  return *GushSlot();
}

void HandleGushItems(std::string_view body) {
  // Checked before the manager is created, so a body that is too short does not leave an empty
  // one.
  if (body.size() < TOrb_GushItemMrg::kHeaderBytes) return;
  CreateGushItemManager().AddFromMessage(body);
}

void UpdateGushItems() {
  if (TOrb_GushItemMrg* manager = GushItemManager(); manager != nullptr && manager->Update())
    TOrb_GushItemMrg::FreeManager();
}

void ConnectGushItems() {
  EventRouter().Register(kGushItemsSubCode, [](Tqe_StageCtrl&, std::string_view body) { HandleGushItems(body); });
  SceneHooks& hooks = SceneHookSet();
  hooks.collectGushItems = [](Tqe_MapCtrl& view) {
    if (const TOrb_GushItemMrg* manager = GushItemManager()) manager->AddToDrawList(view, view.OriginX, view.OriginY);
  };
  hooks.drawGushItem = [](const void* item, std::int32_t x, std::int32_t y) {
    // The pointer arrives untyped, so this cast relies on the GushItem draw entries holding the
    // pointers that AddToDrawList put there.
    if (item != nullptr) static_cast<const TOrb_GushItem*>(item)->Draw(x, y);
  };
  hooks.updateGushItems = UpdateGushItems;
  // Takes back an item still in the air when its ground place is removed, so that it does not
  // appear there after landing.
  ItemMessagePortSet().gushItemRemoved = [](const GroundPlace& place) {
    if (TOrb_GushItemMrg* manager = GushItemManager())
      manager->Remove(place.item.id, place.item.value, place.x, place.y, place.item.sub);
  };
  // A map change drops the items in flight without laying them on the ground.
  SetMapChangeStepAction(OwnMapChangeStep::FreeGushItems, [](const OwnMapChange&) { TOrb_GushItemMrg::FreeManager(); });
}

}  // namespace xv
