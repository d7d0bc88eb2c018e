/*
 * Keeps the ships, NPC ships, shots, blasts, deck fires and rain of the sea scene in fixed slot
 * arrays, and moves, draws and removes them. Server updates find a ship by id and change it in
 * place; Tick then advances the scene once per frame, and the Draw methods paint what Tick left.
 * Counts and high-water marks go with the arrays, so code that fills or empties a slot has to keep
 * them in step. ownShip_ is a plain pointer into the ship slots and must be cleared or replaced
 * before its slot is freed. Calls to the rest of the game go through the hooks of TheSeaLinks,
 * which may be unset and are tested before use.
 */
#include "features/sea/ods_boat_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/sea_zone_fort.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mrg_file.h"
#include "resources/surface_view.h"
#include "windows/ods_units.h"

namespace xv {
namespace {

using namespace xv::literals;

// The one owner of the manager, built on first use. Creating, installing and freeing all work on
// this pointer, so BoatManager() is null before the first create and after a free.
std::unique_ptr<TOds_BoatManager>& ManagerSlot() {
  static std::unique_ptr<TOds_BoatManager> manager;
  return manager;
}

// A marker rather than an amount: SetDamageLook and SetNpcDamageLook compare with it before they
// compute a ratio. Stored in a signed 16-bit durability it reads as -1, and casting that back to
// unsigned gives 65535 again.
constexpr std::uint16_t kWreckDurability = 65535;
constexpr std::uint32_t kHuntCheckMs = 4000;

// Clickable areas in deck scene coordinates. Right and bottom are outside the area, so a spot from
// 423 to 572 takes x = 571 but not 572.
struct Hotspot {
  std::int32_t left, top, right, bottom;
};
constexpr std::array<Hotspot, 5> kSmallDeck{{{423, 818, 572, 890},
                                             {776, 935, 990, 1028},
                                             {1046, 379, 1131, 451},
                                             {1296, 392, 1456, 473},
                                             {1458, 566, 1490, 626}}};
constexpr std::array<Hotspot, 4> kLargeDeck{
    {{1057, 351, 1100, 400}, {1372, 225, 1518, 301}, {1506, 400, 1593, 475}, {1630, 485, 1770, 560}}};

// Half-open test: left and top belong to the rectangle, right and bottom do not.
bool InRect(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

void PlaySound(std::string_view name) {
  if (const auto& play = TheSeaLinks().playSound) play(name);
}

// The slot holds a ship with this id.
template <typename Ship>
int IndexOfId(const Ship& slots, std::int32_t id) {
  // Empty slots are skipped and the first match wins. The result is -1 when no slot has the id,
  // which BoatAt and NpcAt turn into a null pointer.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] && slots[i]->Id == id) return static_cast<int>(i);
  return -1;
}

template <typename Slots>
int FirstEmpty(const Slots& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!slots[i]) return static_cast<int>(i);
  return -1;
}

// One past the last filled slot, or 0 when all are empty. With slots 0 and 4 filled the answer is
// 5: gaps stay inside the range, so loops up to the mark must still test each slot for null.
template <typename Slots>
int HighWaterOf(const Slots& slots) {
  for (std::size_t i = slots.size(); i-- > 0;)
    if (slots[i]) return static_cast<int>(i) + 1;
  return 0;
}

// The light picture with its top-left at (x, y), clipped to the back surface, blended by maximum.
void DrawLightPicture(const Tqe_PlainPic& picture, std::int32_t x, std::int32_t y) {
  const SurfaceView& back = GameBackSurface();
  if (back.pixels == nullptr || picture.Width() <= 0 || picture.Height() <= 0) return;
  // The visible part is worked out in surface coordinates and then shifted back into the picture.
  // A picture 64 wide at x = -10 has left = 0 and right = 54, so columns 10 to 63 of it are
  // blended from surface column 0.
  const std::int32_t left = std::max(x, 0), top = std::max(y, 0);
  const std::int32_t right = std::min(x + picture.Width(), back.width);
  const std::int32_t bottom = std::min(y + picture.Height(), back.height);
  if (left >= right || top >= bottom) return;
  BlendMax(picture.Pixels(), picture.Pitch(), back.pixels, back.pitch, {left - x, top - y, right - x, bottom - y}, left,
           top);
}

void SetOwnMarks(std::int32_t shipId) {
  if (const auto& set = TheSeaLinks().setOwnShip) set(shipId);
}

}  // namespace

TOds_BoatManager* BoatManager() { return ManagerSlot().get(); }

// Returns the present manager when there is one; a second call neither reloads the files nor loses
// the ships.
TOds_BoatManager& CreateBoatManager() {
  if (!ManagerSlot()) ManagerSlot() = std::make_unique<TOds_BoatManager>();
  return *ManagerSlot();
}

void FreeBoatManager() { ManagerSlot().reset(); }

// Takes ownership and destroys the manager that was there before, so pointers got earlier from
// BoatManager() are no longer valid. A null argument leaves no manager.
void InstallBoatManager(std::unique_ptr<TOds_BoatManager> manager) { ManagerSlot() = std::move(manager); }

// Reads both record files and then the pictures. The other constructor takes its records from the
// caller and loads no pictures.
TOds_BoatManager::TOds_BoatManager() : TOds_BoatManager(LoadShipItemFile(), LoadSerShipFile()) { LoadPictures(); }

TOds_BoatManager::TOds_BoatManager(std::vector<ShipItemRecord> items, std::vector<SerShipRecord> serShips)
    : ShipItems(std::move(items)), serShips_(std::move(serShips)) {
  // The count is taken before the resize, so it tells how many records really came in, while the
  // vector itself has kSerShipRecords entries from then on.
  SerShipCount = static_cast<std::int32_t>(serShips_.size());
  serShips_.resize(kSerShipRecords);
  NewMark();
}

// Defined here, where the headers of the owned types are included, because unique_ptr needs the
// complete type to delete its object.
TOds_BoatManager::~TOds_BoatManager() = default;

void TOds_BoatManager::LoadPictures() {
  try {
    Tqe_MrgFile fires("pic\\BWFire.mrg");
    // The order is fixed by DrawLights, which picks a pair by index: A at 0 and 1, B at 2 and 3, C
    // at 4 and 5.
    const std::array<const char*, 11> names{"AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2",
                                            "DFire1", "DFire2", "DFire3", "DFire4", "DFire5"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A name the archive lacks only leaves its own entry unloaded. An exception, on the other
      // hand, ends the whole block, so the archives opened further down stay null, and the manager
      // goes on without them.
      const std::int32_t entry = fires.MrgIndexOf(names[i]);
      if (entry >= 0) lights_[i].LoadFromMrg(fires, entry);
    }
    shipArchive_ = std::make_unique<Tqe_MrgFile>("pic\\OdsShip.mrg");
    shipArchive01_ = std::make_unique<Tqe_MrgFile>("pic\\OdsShip01.mrg");
  } catch (const std::exception& e) {
    LogError(std::string("sea pictures: ") + e.what());
  }
}

// --- lookups and slots ---

TOds_Boat* TOds_BoatManager::BoatAt(int index) const {
  // The range check lets callers pass the result of IndexOfBoat straight in: -1 gives null, as
  // does an empty slot. The other slot getters work the same way.
  return index >= 0 && index < kPlayerShipSlots ? ships_[static_cast<std::size_t>(index)].get() : nullptr;
}

TOds_NpcBoat* TOds_BoatManager::NpcAt(int index) const {
  return index >= 0 && index < kNpcShipSlots ? npcs_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TOds_Ammunition* TOds_BoatManager::ShotAt(int index) const {
  return index >= 0 && index < kShotSlots ? shots_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TOds_AmmuFire* TOds_BoatManager::BlastAt(int index) const {
  return index >= 0 && index < kBlastSlots ? blasts_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TOds_BoatFire* TOds_BoatManager::DeckFireAt(int index) const {
  return index >= 0 && index < kDeckFireSlots ? deckFires_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TOds_BoatManager::IndexOfBoat(std::int32_t id) const { return IndexOfId(ships_, id); }
int TOds_BoatManager::IndexOfNpc(std::int32_t id) const { return IndexOfId(npcs_, id); }
int TOds_BoatManager::FreeShipSlot() const { return FirstEmpty(ships_); }
int TOds_BoatManager::FreeNpcSlot() const { return FirstEmpty(npcs_); }
int TOds_BoatManager::FreeBlastSlot() const { return FirstEmpty(blasts_); }
int TOds_BoatManager::FreeShotSlot() const { return FirstEmpty(shots_); }
int TOds_BoatManager::FreeDeckFireSlot() const { return FirstEmpty(deckFires_); }

int TOds_BoatManager::FindSerShip(std::int32_t id) const {
  // The entries past the file's records are zero, so id 0 would find the first of them.
  if (id == 0) return -1;
  for (std::size_t i = 0; i < serShips_.size(); ++i)
    if (serShips_[i].Id == id) return static_cast<int>(i);
  return -1;
}

// Accepts the -1 of FindSerShip and answers null, so PlaceNpc can chain the two calls and test
// just the final pointer.
const SerShipRecord* TOds_BoatManager::SerShip(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < serShips_.size() ? &serShips_[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// --- creation and removal ---

int TOds_BoatManager::AddShip(std::int32_t id, int kind, std::uint16_t maximum, std::int16_t durability, std::int32_t x,
                              std::int32_t y, std::string_view name) {
  // A ship that is already listed keeps its slot, position and name. Only the own ship takes over
  // the new durability values here; for another ship the man's mark is set again.
  if (const int found = IndexOfBoat(id); found >= 0) {
    TOds_Boat& ship = *ships_[static_cast<std::size_t>(found)];
    if (id == OwnShipId) {
      SetOwnShip(&ship);
      ship.Durability = durability;
      ship.MaxDurability = maximum;
    } else if (const auto& mark = TheSeaLinks().setManShip) {
      mark(id, id);
    }
    return found;
  }
  const int slot = FreeShipSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TOds_Boat> ship = TOds_Boat::Create(kind);
  if (!ship) return -1;
  // Counted only after both the slot search and Create have succeeded, so a failed add changes
  // nothing.
  ++PlayerCount;
  // FirstEmpty never passes the mark, so the mark grows only when the new ship takes exactly the
  // slot at it. With slots 0 to 2 filled the mark is 3, and a ship put in slot 3 raises it to 4;
  // one put in a gap leaves it alone.
  if (slot == playerHighWater_) ++playerHighWater_;
  ship->Id = id;
  ship->Name = Bytes(name);
  ship->X = ship->ExactX = x;
  ship->Y = ship->ExactY = y;
  ship->Listed = 1;
  ship->Durability = durability;
  ship->MaxDurability = maximum;
  // The reference is taken before the move empties the local pointer. The ship object itself stays
  // at the same address.
  TOds_Boat& added = *ship;
  ships_[static_cast<std::size_t>(slot)] = std::move(ship);
  // The cast turns a signed -1 into 65535, which SetDamageLook takes as the wreck marker.
  SetDamageLook(added, static_cast<std::uint16_t>(durability), maximum);
  if (const auto& mark = TheSeaLinks().setManShip) mark(id, id);
  if (id == OwnShipId) SetOwnShip(&added);
  return slot;
}

// A box of 500 by 400 around the point, cut at the map's edges. For (100, 100) it is left 0, top
// 0, right 350, bottom 300. Near the far edges right and bottom become fixed limits instead.
PixelRect TOds_BoatManager::HomeRectOf(std::int32_t x, std::int32_t y) {
  PixelRect r{std::max(x - 250, 0), std::max(y - 200, 0), x + 250, y + 200};
  if (x + 250 >= kSeaMapWidth) r.right = 12750;
  if (y + 200 >= kSeaMapHeight) r.bottom = 9550;
  return r;
}

// The larger box in which an NPC ship takes up or keeps a target: 1700 by 1200 around the home
// point, cut like HomeRectOf. For (1000, 500) it runs from (150, 0) to (1850, 1100).
PixelRect TOds_BoatManager::EngagementAreaOf(std::int32_t hx, std::int32_t hy) {
  PixelRect r{std::max(hx - 850, 0), std::max(hy - 600, 0), hx + 850, hy + 600};
  if (hx + 850 >= kSeaMapWidth) r.right = 12750;
  if (hy + 600 >= kSeaMapHeight) r.bottom = 9550;
  return r;
}

namespace {

// What PlaceNpc needs to know from either source. With atHome set, the position, target and
// durability given here are not used: the ship record and the kind table supply them.
struct NpcStart {
  std::int32_t id, x, y, target;
  std::uint16_t durability;
  bool atHome;
};

}  // namespace

// Shared by both ways of adding an NPC ship. The count and high-water mark are passed by reference
// because this function is not a member but has to update them together with the slot.
static void PlaceNpc(TOds_BoatManager& m, std::array<std::unique_ptr<TOds_NpcBoat>, kNpcShipSlots>& npcs,
                     const NpcStart& start, std::int32_t& count, std::int32_t& highWater) {
  // The last decimal digit of the id is the ship's kind, so an id ending in 3 gives kind 3. A
  // digit without an entry in the kind table adds nothing.
  const int kind = static_cast<int>(start.id % 10);
  const NpcKindInfo* info = NpcKindOf(kind);
  if (info == nullptr) return;
  const int slot = m.FreeNpcSlot();
  if (slot < 0) return;
  std::unique_ptr<TOds_NpcBoat> npc = TOds_NpcBoat::Create(kind);
  // May be null for an id without a record. The name is then empty, and the engagement area is
  // laid around the ship's present position instead of its home.
  const SerShipRecord* record = m.SerShip(m.FindSerShip(start.id));
  npc->Id = start.id;
  npc->Name = record ? record->Name : Bytes();
  npc->X = start.atHome ? (record ? record->HomeX : 0) : start.x;
  npc->Y = start.atHome ? (record ? record->HomeY : 0) : start.y;
  npc->MaxDurability = info->maximum;
  npc->Durability = start.atHome ? info->maximum : start.durability;
  npc->Guns = info->guns;
  // The two areas can have different centres: engagement is measured from the recorded home, while
  // the home rectangle is laid around the place where the ship appears now.
  npc->EngagementArea = record ? TOds_BoatManager::EngagementAreaOf(record->HomeX, record->HomeY)
                               : TOds_BoatManager::EngagementAreaOf(npc->X, npc->Y);
  npc->HomeRect = TOds_BoatManager::HomeRectOf(npc->X, npc->Y);
  npc->BuildPatrolZones();
  // A ship placed at home starts idle and without a target; one reported by the server with a
  // target starts moving at once.
  npc->TargetId = start.atHome ? 0 : start.target;
  npc->State = npc->TargetId != 0 ? kBoatMoving : kBoatIdle;
  TOds_NpcBoat& placed = *npc;
  npcs[static_cast<std::size_t>(slot)] = std::move(npc);
  ++count;
  highWater = std::max(highWater, slot + 1);
  m.SetNpcDamageLook(placed, placed.Durability, placed.MaxDurability);
}

// Unpacks one server record. The reads have to follow the record's order: id, durability, x, y,
// target. The coordinates are 16-bit words, so they lie between 0 and 65535.
void TOds_BoatManager::AddNpcShip(std::string_view record) {
  TNetCommon_Read in;
  in.SetBuffer(record);
  NpcStart start{};
  start.id = static_cast<std::int32_t>(in.ReadDWord());
  start.durability = in.ReadWord();
  start.x = in.ReadWord();
  start.y = in.ReadWord();
  start.target = static_cast<std::int32_t>(in.ReadDWord());
  PlaceNpc(*this, npcs_, start, NpcCount, NpcHighWater);
}

void TOds_BoatManager::AddNpcShipAtHome(std::int32_t id) {
  PlaceNpc(*this, npcs_, {id, 0, 0, 0, 0, true}, NpcCount, NpcHighWater);
}

void TOds_BoatManager::LowerPlayerHighWater() { playerHighWater_ = HighWaterOf(ships_); }

void TOds_BoatManager::RemoveShip(std::int32_t id) {
  if (const int slot = IndexOfBoat(id); slot >= 0) {
    // The plain pointer must go before the slot is reset, or it would point at a destroyed ship.
    if (ownShip_ == ships_[static_cast<std::size_t>(slot)].get()) ownShip_ = nullptr;
    ships_[static_cast<std::size_t>(slot)].reset();
    --PlayerCount;
    LowerPlayerHighWater();
    return;
  }
  if (const int slot = IndexOfNpc(id); slot >= 0) {
    npcs_[static_cast<std::size_t>(slot)].reset();
    --NpcCount;
    // Recomputed instead of lowered by one, since the slots just below the freed one may be empty
    // too.
    NpcHighWater = HighWaterOf(npcs_);
  }
}

void TOds_BoatManager::SinkShip(std::int32_t id, std::int32_t x, std::int32_t y) {
  const std::uint32_t now = sea::Now();
  if (TOds_Boat* ship = BoatAt(IndexOfBoat(id))) {
    ship->X = ship->ExactX = x;
    // The wreck is set 70 below the reported point, in both the drawn and the exact position.
    ship->Y = ship->ExactY = y + 70;
    ship->Frame = 0;
    ship->FrameCount = 1;
    // From here on UpdateMotion ignores the ship, so a late position record cannot set it sailing
    // again.
    ship->State = kBoatSinking;
    ship->StepClock = now;
    // Passes the marker only to get the wreck figure; the ship's Durability field is not changed
    // by this.
    SetDamageLook(*ship, kWreckDurability, ship->MaxDurability);
    ReleaseChasers(id);
    return;
  }
  if (TOds_NpcBoat* npc = NpcAt(IndexOfNpc(id))) {
    npc->X = x;
    npc->Y = y + 70;
    npc->Frame = 0;
    npc->FrameCount = 1;
    npc->State = kBoatSinking;
    npc->StepClock = now;
    npc->SinkingTick = now;
    SetNpcDamageLook(*npc, kWreckDurability, npc->MaxDurability);
  }
}

void TOds_BoatManager::ReleaseChasers(std::int32_t id) {
  for (auto& npc : npcs_) {
    if (!npc || npc->TargetId != id) continue;
    TNetCommon_Write out;
    out.WriteDWord(static_cast<std::uint32_t>(npc->Id));
    // The same byte that CheckNpcEngagement sends when an NPC ship lets its target go.
    out.WriteByte(2);
    sea::SendShip(kShipNpcHunt, out.GetBuffer());
    npc->TargetId = 0;
    return;
  }
}

int TOds_BoatManager::AddShot(std::int32_t shotId, std::uint8_t kind, std::uint8_t elevation, std::int32_t x0,
                              std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint8_t report,
                              std::uint8_t npcShooter, std::uint8_t type) {
  const int slot = FreeShotSlot();
  // With all slots taken the shot is dropped and -1 returned. The count and mark are touched only
  // once the shot exists.
  if (slot < 0) return -1;
  std::unique_ptr<TOds_Ammunition> shot =
      TOds_Ammunition::Create(kind, elevation, x0, y0, x1, y1, type, AmmuManager(), sea::Now());
  if (!shot) return -1;
  shot->ShotId = shotId;
  shot->State = kShotBallistic;
  shot->Report = report;
  shot->NpcShooter = npcShooter;
  shots_[static_cast<std::size_t>(slot)] = std::move(shot);
  ++ShotCount;
  shotHighWater_ = std::max(shotHighWater_, slot + 1);
  return slot;
}

int TOds_BoatManager::AddBlast(std::int32_t blastId, std::uint8_t type, std::int32_t x, std::int32_t y,
                               std::int32_t shipId) {
  const int slot = FreeBlastSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TOds_AmmuFire> blast = TOds_AmmuFire::Create(type, this);
  if (!blast) return -1;
  ++BlastCount;
  blastHighWater_ = std::max(blastHighWater_, slot + 1);
  blast->BlastId = blastId;
  blast->X = x;
  blast->Y = y;
  if (shipId != 0) {
    // The id's size tells which array to search. The index kept below is a slot number in that
    // array, so AttachedNpc must be set with it for the pair to mean anything.
    const bool npc = shipId > 100000000;
    const int index = npc ? IndexOfNpc(shipId) : IndexOfBoat(shipId);
    if (index >= 0) {
      blast->AttachedIndex = index;
      blast->AttachedNpc = npc ? 1 : 0;
      if (npc) {
        // Ship position minus blast position. A ship at x = 1000 with a blast placed at x = 965
        // gives 35, the distance to take off the ship's x to find the blast again.
        blast->OffsetX = npcs_[static_cast<std::size_t>(index)]->X - x;
        blast->OffsetY = npcs_[static_cast<std::size_t>(index)]->Y - y;
      } else {
        blast->OffsetX = ships_[static_cast<std::size_t>(index)]->X - x;
        blast->OffsetY = ships_[static_cast<std::size_t>(index)]->Y - y;
      }
    }
  }
  blasts_[static_cast<std::size_t>(slot)] = std::move(blast);
  // DrawEffects and Tick pass over the blasts while this is 0, so each new blast has to switch it
  // on.
  BlastsActive = 1;
  return slot;
}

// Deck fires have neither a count nor a high-water mark; the loops over them visit the whole
// array.
int TOds_BoatManager::AddDeckFire(std::int32_t id, std::uint8_t type, std::int32_t x, std::int32_t y) {
  const int slot = FreeDeckFireSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TOds_BoatFire> fire = TOds_BoatFire::Create(type, this);
  if (!fire) return -1;
  fire->Id = id;
  fire->X = x;
  fire->Y = y;
  deckFires_[static_cast<std::size_t>(slot)] = std::move(fire);
  return slot;
}

void TOds_BoatManager::RemoveShot(std::int32_t shotId) {
  // Goes through all slots and does not stop at the first match, so shots that share an id go
  // together, each lowering the count by one.
  for (auto& shot : shots_) {
    if (shot && shot->ShotId == shotId) {
      shot.reset();
      --ShotCount;
    }
  }
  shotHighWater_ = HighWaterOf(shots_);
}

void TOds_BoatManager::RecountBlasts() { blastHighWater_ = HighWaterOf(blasts_); }

void TOds_BoatManager::FreeDeckFires() {
  for (auto& fire : deckFires_) fire.reset();
}

// --- server updates ---

void TOds_BoatManager::SetDamageLook(TOds_Boat& ship, std::int32_t durability, std::uint16_t maximum) {
  const BoatKindInfo* info = BoatKindOf(ship.Kind);
  // The wreck look is final: once the figure is a wreck, later durability values do not change it.
  // A maximum of 0 is turned away here as well, before it becomes a divisor below.
  if (info == nullptr || ship.Figure == kWreckFigure || ship.Figure == kWreckFigureLarge || maximum == 0) return;
  if (durability == kWreckDurability) {
    ship.Direction = 0;
    ship.Frame = 0;
    ship.FrameCount = 0;
    if (info->wreckFigure != 0) ship.Figure = info->wreckFigure;
    return;
  }
  const float ratio = static_cast<float>(durability) / static_cast<float>(maximum);
  // Thirty percent or less counts as damaged: 290 of 1000 does, 310 of 1000 does not. A kind
  // without a damaged figure keeps its present one.
  const bool damaged = ratio <= 0.3f;
  if (info->damagedFigure != 0) ship.Figure = damaged ? info->damagedFigure : info->figure;
  // Only the own ship has a deck to set alight. This method just keeps the Burning flag; GoOnDeck
  // places the fires that go with it.
  if (&ship != ownShip_) return;
  if (damaged) {
    Burning = 1;
  } else if (Burning) {
    // Back above the limit, the fires are freed and the placed flag cleared, so that the next time
    // the ship burns GoOnDeck can place them anew.
    FreeDeckFires();
    Burning = 0;
    DeckFiresPlaced = 0;
  }
}

// The NPC side of SetDamageLook, with the same thirty percent limit and the same final wreck look,
// but without deck fires.
void TOds_BoatManager::SetNpcDamageLook(TOds_NpcBoat& npc, std::int32_t durability, std::uint16_t maximum) {
  const NpcKindInfo* info = NpcKindOf(npc.Kind);
  if (info == nullptr || npc.Figure == kWreckFigure || npc.Figure == kWreckFigureLarge || maximum == 0) return;
  if (durability == kWreckDurability) {
    npc.Direction = 0;
    npc.Frame = 0;
    npc.FrameCount = 0;
    npc.Figure = info->wreckFigure;
    return;
  }
  const float ratio = static_cast<float>(durability) / static_cast<float>(maximum);
  npc.Figure = ratio <= 0.3f ? info->damagedFigure : info->figure;
}

void TOds_BoatManager::UpdateMotion(const BoatMotionRecord& r) {
  const std::uint32_t now = sea::Now();
  // Ids below the first NPC id are looked up among the player ships only, the rest among the NPC
  // ships only. A record for a ship that is not listed is dropped.
  if (r.Id < kFirstNpcShipId) {
    TOds_Boat* ship = BoatAt(IndexOfBoat(r.Id));
    if (!ship || ship->State == kBoatSinking) return;
    ship->Vx = r.Vx;
    ship->Vy = r.Vy;
    // Both positions are set from the server's values, so the exact one does not carry on from an
    // outdated place.
    ship->X = ship->ExactX = r.X;
    ship->Y = ship->ExactY = r.Y;
    ship->DestX = r.DestX;
    ship->DestY = r.DestY;
    ship->State = kBoatMoving;
    ship->StepClock = now;
    // Keeps the direction within 0 to 7; a value of 9 becomes 1.
    ship->Direction = static_cast<std::uint8_t>(r.Direction & 7);
    if (ship == ownShip_)
      if (TOds_CtrlBoat* window = CtrlBoat()) window->SetCompassFrame(ship->Direction);
    // Needs both destination coordinates to be non-zero; otherwise the earlier heading stays.
    if (r.DestX != 0 && r.DestY != 0) ship->Heading = HeadingTo(ship->Direction, r.X, r.Y, r.DestX, r.DestY);
    return;
  }
  TOds_NpcBoat* npc = NpcAt(IndexOfNpc(r.Id));
  if (!npc || npc->State == kBoatSinking) return;
  npc->Vx = r.Vx;
  npc->Vy = r.Vy;
  npc->X = r.X;
  npc->Y = r.Y;
  npc->DestX = r.DestX;
  npc->DestY = r.DestY;
  npc->State = kBoatMoving;
  npc->StepClock = now;
  npc->Direction = static_cast<std::uint8_t>(r.Direction & 7);
}

void TOds_BoatManager::SetMotionState(std::int32_t id, std::uint8_t value) {
  // Just the value 1 means moving; all others mean idle.
  const std::uint8_t state = value == 1 ? kBoatMoving : kBoatIdle;
  if (TOds_Boat* ship = BoatAt(IndexOfBoat(id)))
    ship->State = state;
  else if (TOds_NpcBoat* npc = NpcAt(IndexOfNpc(id)))
    npc->State = state;
}

void TOds_BoatManager::SetDurability(std::int32_t id, std::uint16_t value) {
  if (TOds_Boat* ship = BoatAt(IndexOfBoat(id))) {
    ship->Durability = static_cast<std::int16_t>(value);
    // Gets the unsigned value, not the signed field just written, so that 65535 still matches the
    // wreck marker.
    SetDamageLook(*ship, value, ship->MaxDurability);
    if (ship == ownShip_)
      if (TOds_CtrlBoat* window = CtrlBoat()) window->Durability = window->ShownDurability = value;
  } else if (TOds_NpcBoat* npc = NpcAt(IndexOfNpc(id))) {
    npc->Durability = value;
    SetNpcDamageLook(*npc, value, npc->MaxDurability);
  }
}

void TOds_BoatManager::SetNpcTarget(std::int32_t id, std::int32_t target) {
  TOds_NpcBoat* npc = NpcAt(IndexOfNpc(id));
  if (!npc || npc->State == kBoatSinking) return;
  npc->TargetId = target;
  npc->State = kBoatMoving;
}

// Where a shot leaves the ship, relative to its position. direction is the way the ship faces and
// r the way to the target, both in eighths of a turn. Kind 3 facing 0 with r = 2 gives (-20, -10),
// and with r = 4 gives (0, -10). Kinds other than 3 to 6 get no offset.
std::pair<int, int> TOds_BoatManager::MuzzleOffset(int kind, std::uint8_t direction, std::uint8_t r) {
  direction &= 7;
  r &= 7;
  if (kind == 3 || kind == 4) {
    switch (direction) {
      case 0:
      case 4:
        return r == 0 || r == 4 ? std::pair{0, -10} : r <= 3 ? std::pair{-20, -10} : std::pair{20, -10};
      case 1:
        return r == 0 || r >= 5 ? std::pair{-10, -25} : std::pair{-25, 10};
      case 3:
        return r <= 3 ? std::pair{-15, -10} : std::pair{10, 15};
      case 7:
        return r <= 3 ? std::pair{0, -20} : std::pair{25, 0};
      case 2:
        return r <= 1 || r == 7 ? std::pair{-25, -15} : r == 2 || r == 6 ? std::pair{-25, 0} : std::pair{-25, 15};
      case 6:
        return r <= 1 || r == 7 ? std::pair{10, -10} : r == 2 || r == 6 ? std::pair{10, 0} : std::pair{10, 15};
      default:  // 5
        return r == 0 || r >= 5 ? std::pair{15, -10} : std::pair{-10, 15};
    }
  }
  if (kind == 5 || kind == 6) {
    if (direction == 2 || direction == 6)
      return r <= 1 || r == 7 ? std::pair{0, -20} : r == 2 || r == 6 ? std::pair{0, 0} : std::pair{0, 20};
    if (r == 0 || r == 4) return {0, -10};
    const bool left = r <= 3;
    if (direction == 0 || direction == 4) return left ? std::pair{-30, -10} : std::pair{30, -10};
    if (direction == 1 || direction == 5) return left ? std::pair{-20, 15} : std::pair{20, -15};
    // Directions 3 and 7 are what is left here, the other six having returned above.
    return left ? std::pair{-40, -10} : std::pair{20, 15};
  }
  return {0, 0};
}

void TOds_BoatManager::ShipFires(std::int32_t shipId, std::int32_t tx, std::int32_t ty, std::int32_t shotId,
                                 std::uint8_t shotKind, std::uint8_t elevation, std::uint8_t report, std::uint8_t type) {
  const bool npcShooter = shipId > 100000000;
  std::int32_t ox = 0, oy = 0;
  int kind = 0;
  std::uint8_t direction = 0;
  if (npcShooter) {
    const TOds_NpcBoat* npc = NpcAt(IndexOfNpc(shipId));
    if (!npc) return;
    ox = npc->X;
    oy = npc->Y;
    kind = npc->Kind;
    direction = npc->Direction;
    // A shot from an NPC ship that hunts this player goes out with report 1, whatever the caller
    // passed.
    if (npc->TargetId == sea::OwnId()) report = 1;
  } else {
    const TOds_Boat* ship = BoatAt(IndexOfBoat(shipId));
    if (!ship) return;
    ox = ship->X;
    oy = ship->Y;
    kind = ship->Kind;
    direction = ship->Direction;
  }
  // Taken from the ship's own position, before the muzzle offset is added, because the offset is
  // chosen by this direction.
  const auto r = static_cast<std::uint8_t>(DirectionOf(ox, oy, tx, ty));
  if (kind >= 3 && kind <= 6) {
    const auto [dx, dy] = MuzzleOffset(kind, direction, r);
    ox += dx;
    oy += dy;
  }
  // Kind 3 at (1000, 1000) facing 0 with r = 2 shoots from (980, 990), and the muzzle blast is
  // placed at (948, 950). That blast is attached to no ship, so it stays where the shot was fired.
  AddShot(shotId, shotKind, elevation, ox, oy, tx, ty, report, npcShooter ? 1 : 0, type);
  AddBlast(shotId, 1, ox - 32, oy - 40, 0);
}

void TOds_BoatManager::BlastOnShip(std::int32_t shotId, std::uint8_t targetKind, std::int32_t x, std::int32_t y,
                                   std::int32_t targetId, std::uint8_t hitKind) {
  const bool hit = hitKind == 1;
  // The target's kind picks the pictures, and each has its own shift from the point of impact. For
  // a hit on kind 3 at (1000, 1000), type 10 goes to (955, 935) and type 7 to (865, 830). Kinds 3
  // to 6 get a second blast whether hit or not.
  if (targetKind == 1 || targetKind == 2) {
    hit ? AddBlast(shotId, 10, x - 45, y - 65, targetId) : AddBlast(shotId, 2, x - 105, y - 185, targetId);
  } else if (targetKind == 3 || targetKind == 4) {
    hit ? AddBlast(shotId, 10, x - 45, y - 65, targetId) : AddBlast(shotId, 3, x - 105, y - 185, targetId);
    AddBlast(shotId, 7, x - 135, y - 170, targetId);
  } else if (targetKind == 5 || targetKind == 6) {
    hit ? AddBlast(shotId, 10, x - 45, y - 65, targetId) : AddBlast(shotId, 9, x - 55, y - 140, targetId);
    AddBlast(shotId, 8, x - 155, y - 170, targetId);
  } else {
    return;
  }
  if (NearView(x, y)) PlaySound(hitKind == 0 ? "Ammu01" : hitKind == 1 ? "Ammu08" : "");
}

void TOds_BoatManager::ShotLands(std::int32_t shotId, std::int32_t x, std::int32_t y, std::int32_t targetId,
                                 std::uint8_t targetKind, std::uint8_t hitKind) {
  // Blasts and their sounds are made only near the view; a landing further off leaves no trace on
  // screen.
  if (NearView(x, y)) {
    if (targetId != 0) {
      BlastOnShip(shotId, targetKind, x, y, targetId, hitKind);
    } else if (sea::IsSeaCell(x, y)) {
      AddBlast(shotId, 2, x - 105, y - 185, 0);
      PlaySound("Ammu01");
    } else {
      AddBlast(shotId, 4, x - 25, y - 80, 0);
      PlaySound("Ammu02");
    }
  }
  // Stands outside the view test, so a player on deck feels a hit on the own ship wherever the
  // view origin is.
  if (targetId != 0 && targetId == OwnShipId && OnDeck) {
    StartShake();
    PlaySound("Ammu01");
  }
}

bool TOds_BoatManager::NearView(std::int32_t x, std::int32_t y) const {
  const auto& origin = TheSeaLinks().viewOrigin;
  const auto [vx, vy] = origin ? origin() : std::pair<std::int32_t, std::int32_t>{0, 0};
  // For a view origin of (2000, 2000) this takes x from 1200 to 3199 and y from 1400 to 2599.
  return InRect({vx - 800, vy - 600, vx + 1200, vy + 600}, x, y);
}

// --- player actions ---

bool TOds_BoatManager::OwnCaptain() const { return ownShip_ != nullptr && OwnShipId != 0 && OwnShipId == sea::OwnId(); }

void TOds_BoatManager::SeaClicked(std::int32_t x, std::int32_t y) {
  // Steering is for the captain alone: the own ship must be present and its id must equal the
  // player's own. OwnCaptain also wants a non-zero id, so two unset ids do not match.
  if (!OwnCaptain()) return;
  ownShip_->SteerTo(*this, x, y);
  if (TOds_CtrlBoat* window = CtrlBoat()) window->ReturnGuard = 0;
  // Adds up the straight distances between successive clicks, not the way really sailed, and stops
  // at 800. From (0, 0) a click at (300, 400) gives 500; a second at (300, 900) would make 1000
  // and is stored as 800. ClearForMapChange sets it back to 0 when the own ship is kept.
  if (SailedDistance >= 800) return;
  const double dx = static_cast<double>(x) - LastSailX, dy = static_cast<double>(y) - LastSailY;
  const double sum = SailedDistance + std::hypot(dx, dy);
  LastSailX = x;
  LastSailY = y;
  SailedDistance = static_cast<float>(std::min(sum, 800.0));
}

void TOds_BoatManager::SendDeckWalk(std::int32_t x, std::int32_t y) {
  // The coordinates travel as 16-bit words; a point that does not fit is not sent, as it would be
  // cut to a different place.
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) return;
  TNetCommon_Write out;
  out.WriteWord(static_cast<std::uint16_t>(x));
  out.WriteWord(static_cast<std::uint16_t>(y));
  sea::SendShip(kShipDeckWalk, out.GetBuffer());
}

void TOds_BoatManager::GoOnDeck() {
  if (!ownShip_) return;
  const SeaLinks& links = TheSeaLinks();
  if (links.setCursorKind) links.setCursorKind(11);
  OnDeck = 1;
  if (TOds_CtrlBoat* window = CtrlBoat()) window->PlaceCrewOnDeck();
  const std::uint8_t kind = ownShip_->Kind;
  if (kind == 1 || kind == 2 || kind == 7) {
    if (links.loadDeckScene) links.loadDeckScene(9903);
  } else if (kind >= 3 && kind <= 6) {
    if (links.loadDeckScene) links.loadDeckScene(9902);
  }
  // The way back to the sea is the vehicles' view switch; their leave button belongs to carts.
  if (links.showDeckSwitch) links.showDeckSwitch(true);
  // The placed flag keeps a second visit to a burning deck from adding the same fires again.
  if (Burning && !DeckFiresPlaced) PlaceDeckFires();
}

void TOds_BoatManager::LeaveDeck() {
  const SeaLinks& links = TheSeaLinks();
  if (links.leaveDeckScene) {
    // The sea view is centred on the own ship, failing that on the player's own position, and on
    // (0, 0) if neither is known.
    std::pair<std::int32_t, std::int32_t> centre{0, 0};
    if (ownShip_)
      centre = {ownShip_->X, ownShip_->Y};
    else if (const auto p = links.ownPosition ? links.ownPosition() : std::nullopt)
      centre = *p;
    links.leaveDeckScene(centre.first, centre.second);
  }
  OnDeck = 0;
  if (links.cancelCursor) links.cancelCursor();
  if (TOds_CtrlBoat* window = CtrlBoat()) window->Reloading = 0;
  if (links.showDeckSwitch) links.showDeckSwitch(false);
}

// Resets the deck state like LeaveDeck, but neither returns to the sea scene nor cancels the
// cursor.
void TOds_BoatManager::DropDeck() {
  OnDeck = 0;
  if (TOds_CtrlBoat* window = CtrlBoat()) window->Reloading = 0;
  if (const auto& show = TheSeaLinks().showDeckSwitch) show(false);
}

bool TOds_BoatManager::OwnShipUnderWay() const { return ownShip_ && (ownShip_->Vx != 0 || ownShip_->Vy != 0); }

void TOds_BoatManager::LeaveShip() {
  // Has to come first: LeaveDeck centres the view on the own ship, which RemoveShip destroys
  // below. The id is likewise cleared only after RemoveShip has used it.
  if (OnDeck) LeaveDeck();
  AtSea = 0;
  if (TOds_CtrlBoat* window = CtrlBoat()) {
    window->ClearCrewAboard();
    CloseShipWindow();
  }
  RemoveShip(OwnShipId);
  OwnShipId = 0;
  SetOwnMarks(0);
}

void TOds_BoatManager::PlaceOwnShipAtMan() {
  const auto& own = TheSeaLinks().ownPosition;
  TOds_Boat* ship = BoatAt(IndexOfBoat(OwnShipId));
  const auto p = own ? own() : std::nullopt;
  // Without a listed ship or a known position the ship stays where it is.
  if (ship == nullptr || !p) return;
  ship->X = ship->ExactX = p->first;
  ship->Y = ship->ExactY = p->second;
}

void TOds_BoatManager::EnterSeaScene() {
  if (TOds_Boat* ship = BoatAt(IndexOfBoat(OwnShipId))) ship->State = kBoatMoving;
  PlaceOwnShipAtMan();
  SetOwnMarks(OwnShipId);
  SeaZoneNameText = SeaZoneName(sea::MapId());
  if (TOds_CtrlBoat* window = CtrlBoat()) window->Reloading = 0;
}

void TOds_BoatManager::ClearForMapChange() {
  TOds_Boat* kept = nullptr;
  for (auto& ship : ships_) {
    if (!ship) continue;
    // The own ship's object survives the map change, so its state carries over to the next map;
    // the other player ships are freed.
    if (OwnShipId != 0 && ship->Id == OwnShipId) {
      kept = ship.get();
      continue;
    }
    ship.reset();
  }
  // Also the point where the pointer becomes null when the own ship was not among the slots.
  ownShip_ = kept;
  if (kept) {
    SailedDistance = 0;
    // The map that follows is loaded by the scene change: the deck is only dropped here.
    if (OnDeck) DropDeck();
  }
  for (auto& npc : npcs_) npc.reset();
  NpcCount = 0;
  NpcHighWater = 0;
}

void TOds_BoatManager::AnswerSetSail(bool yes) {
  if (yes) {
    if (TOds_CtrlBoat* window = CtrlBoat()) {
      // The duties go out before the answer itself, and only when there is any text to send.
      const Bytes duties = window->BuildDefaultDuties();
      if (!duties.empty()) sea::SendShip(kShipSetSailText, duties);
    }
  }
  sea::SendShip(kShipSetSail, Bytes(1, static_cast<char>(yes ? 1 : 2)));
}

// --- frame work ---

bool TOds_BoatManager::MouseOnDeckHotspot(std::int32_t x, std::int32_t y) const {
  if (!ownShip_) return false;
  // A generic lambda, because the two hotspot arrays differ in length and therefore in type.
  auto any = [&](const auto& spots) {
    return std::any_of(spots.begin(), spots.end(),
                       [&](const Hotspot& h) { return h.left <= x && x < h.right && h.top <= y && y < h.bottom; });
  };
  const std::uint8_t kind = ownShip_->Kind;
  if (kind == 1 || kind == 2 || kind == 7) return any(kSmallDeck);
  if (kind >= 3 && kind <= 6) return any(kLargeDeck);
  return false;
}

// A new hit during a shake starts the count again. Tick then moves the view at intervals of more
// than 100 ms and stops after the eleventh move.
void TOds_BoatManager::StartShake() {
  ShakeOn = 1;
  ShakeCount = 0;
  ShakeTick = sea::Now();
}

void TOds_BoatManager::CheckNpcEngagement() {
  if (!ownShip_) return;
  for (auto& npc : npcs_) {
    if (!npc) continue;
    const bool inside = InRect(npc->EngagementArea, ownShip_->X, ownShip_->Y);
    std::uint8_t answer = 0;
    // Only an NPC ship without a target takes up the own ship; one that hunts somebody else is
    // left alone. Changing TargetId at once keeps the same message from going out again at the
    // next check.
    if (npc->TargetId == 0 && inside) {
      answer = 1;
      // Tick calls this only for a captain, whose OwnShipId equals sea::OwnId(), so the target set
      // here is the one the release test above the else looks for.
      npc->TargetId = OwnShipId;
    } else if (npc->TargetId != 0 && npc->TargetId == sea::OwnId() && !inside) {
      answer = 2;
      npc->TargetId = 0;
    }
    if (answer == 0) continue;
    TNetCommon_Write out;
    out.WriteDWord(static_cast<std::uint32_t>(npc->Id));
    out.WriteByte(answer);
    sea::SendShip(kShipNpcHunt, out.GetBuffer());
  }
}

// Marks NPC ships whose target, which may be any listed player ship, is inside their engagement
// area. An NPC whose target has left keeps the mark it had.
void TOds_BoatManager::CheckNpcChase() {
  for (auto& npc : npcs_) {
    if (!npc || npc->TargetId == 0) continue;
    const TOds_Boat* target = BoatAt(IndexOfBoat(npc->TargetId));
    if (target && InRect(npc->EngagementArea, target->X, target->Y)) npc->Chase = 1;
  }
}

void TOds_BoatManager::Tick() {
  const std::uint32_t now = sea::Now();
  const SeaLinks& links = TheSeaLinks();
  // Each piece of work is guarded by itself, so an exception from one ship is logged and the
  // others still get their turn.
  auto guarded = [](const char* what, auto&& work) {
    try {
      work();
    } catch (const std::exception& e) {
      LogError(std::string("sea tick, ") + what + ": " + e.what());
    }
  };
  for (int i = 0; i < playerHighWater_; ++i)
    if (TOds_Boat* ship = ships_[static_cast<std::size_t>(i)].get()) guarded("ship", [&] { ship->Tick(*this, now); });
  for (int i = 0; i < shotHighWater_; ++i) {
    TOds_Ammunition* shot = shots_[static_cast<std::size_t>(i)].get();
    if (!shot || shot->Done()) continue;
    // Stays false if Step throws, so such a shot is kept and tried again on the next tick.
    bool ended = false;
    guarded("shot", [&] { ended = shot->Step(now); });
    // RemoveShot may lower the high-water mark during the loop. The condition reads it afresh each
    // round, so the loop simply ends sooner; the same holds for the NPC loop below.
    if (ended && shot->FreedByBoatManager()) RemoveShot(shot->ShotId);
  }
  for (int i = 0; i < NpcHighWater; ++i) {
    TOds_NpcBoat* npc = npcs_[static_cast<std::size_t>(i)].get();
    if (!npc) continue;
    if (npc->Remove)
      RemoveShip(npc->Id);
    else
      guarded("NPC ship", [&] { npc->Tick(*this, now); });
  }
  TickFacilities(now);
  if (BlastsActive) {
    for (int i = 0; i < blastHighWater_; ++i) {
      auto& blast = blasts_[static_cast<std::size_t>(i)];
      // Blasts are stepped while being drawn in DrawEffects; this is where the finished ones are
      // freed and the mark is lowered.
      if (blast && blast->Done()) {
        blast.reset();
        --BlastCount;
      }
    }
    RecountBlasts();
  }
  if (ShakeOn && now - ShakeTick > 100) {
    if (links.moveView) links.moveView(sea::Random(100) - 50, sea::Random(100) - 50);
    ShakeTick = now;
    if (++ShakeCount > 10) {
      ShakeCount = 0;
      ShakeOn = 0;
    }
  }
  if (RainOn) {
    for (auto& tile : rain_)
      if (tile) tile->Step(now);
    // The own ship's tick ends the rain once the ship is outside the rain square.
    if (ownShip_ && !InRect(RainRect, ownShip_->X, ownShip_->Y)) EndRain();
  }
  // Only cursors 20 and 21 are exchanged for each other, so any other cursor the player has chosen
  // stays. The change happens just when the mouse enters or leaves a hotspot, not on every frame.
  if (OnDeck && links.cursorKind && links.setCursorKind && links.mousePosition && links.viewOrigin) {
    const auto [mx, my] = links.mousePosition();
    const auto [vx, vy] = links.viewOrigin();
    // The hotspots are in scene coordinates, so the view origin is added to the mouse position
    // first.
    const bool hot = MouseOnDeckHotspot(mx + vx, my + vy);
    const std::int32_t cursor = links.cursorKind();
    if (cursor == 20 && hot) {
      links.setCursorKind(21);
      if (links.setDeckHighlight) links.setDeckHighlight(2);
    } else if (cursor == 21 && !hot) {
      links.setCursorKind(20);
      if (links.setDeckHighlight) links.setDeckHighlight(-1);
    }
  }
  // At most once in 4000 ms, as the check can send a message per NPC ship. Ships of kind 7 do not
  // take part.
  if (ownShip_ && OwnCaptain() && ownShip_->Kind != 7 && now - EngagementTick >= kHuntCheckMs) {
    EngagementTick = now;
    CheckNpcEngagement();
    CheckNpcChase();
  }
}

void TOds_BoatManager::AddToDrawList(std::int32_t vx, std::int32_t vy) {
  const auto& add = TheSeaLinks().addDrawItem;
  if (!add) return;
  // The test uses the ship's position, not its picture. The rectangle is therefore wider than a
  // bare view, with 150 to the left, so that a ship whose position is just outside is still
  // listed.
  const PixelRect view{vx - 150, vy, vx + 950, vy + 740};
  for (int i = 0; i < playerHighWater_; ++i)
    if (const TOds_Boat* ship = ships_[static_cast<std::size_t>(i)].get(); ship && ship->Listed && InRect(view, ship->X, ship->Y))
      add(ship, false, ship->X, ship->Y);
  for (int i = 0; i < NpcHighWater; ++i)
    if (const TOds_NpcBoat* npc = npcs_[static_cast<std::size_t>(i)].get(); npc && InRect(view, npc->X, npc->Y))
      add(npc, true, npc->X, npc->Y);
  if (const auto& facility = TheSeaLinks().addFacilityDrawItem)
    for (const auto& f : facilities_)
      if (f && InRect(view, f->X, f->Y)) facility(f.get(), f->X, f->Y);
}

void TOds_BoatManager::DrawEffects(std::int32_t vx, std::int32_t vy) {
  const std::uint32_t now = sea::Now();
  if (BlastsActive) {
    bool any = false;
    for (int i = 0; i < blastHighWater_; ++i) {
      if (TOds_AmmuFire* blast = blasts_[static_cast<std::size_t>(i)].get()) {
        blast->StepAndDraw(vx, vy, now, this);
        any = true;
      }
    }
    // No blast was left, so the flag goes off until AddBlast sets it again.
    if (!any) BlastsActive = 0;
  }
  if (RainOn)
    for (auto& tile : rain_)
      if (tile) tile->Draw(now);
  DrawFacilityEffects(vx, vy, now);
}

void TOds_BoatManager::DrawNames(std::int32_t vx, std::int32_t vy) const {
  const PixelRect view{vx - 150, vy, vx + 950, vy + 740};
  for (int i = 0; i < playerHighWater_; ++i)
    if (const TOds_Boat* ship = ships_[static_cast<std::size_t>(i)].get();
        ship && ship->Listed && !ship->Hidden && InRect(view, ship->X, ship->Y))
      ship->DrawName(vx, vy);
  for (int i = 0; i < NpcHighWater; ++i)
    if (const TOds_NpcBoat* npc = npcs_[static_cast<std::size_t>(i)].get(); npc && InRect(view, npc->X, npc->Y))
      npc->DrawName(vx, vy);
}

void TOds_BoatManager::DrawShots(std::int32_t vx, std::int32_t vy) {
  for (int i = 0; i < shotHighWater_; ++i)
    if (const auto& shot = shots_[static_cast<std::size_t>(i)]) shot->Draw(vx, vy);
  DrawFacilityShots(vx, vy);
}

void TOds_BoatManager::DrawDeckFires(std::int32_t vx, std::int32_t vy) {
  // The fires may still be in their slots, but are neither stepped nor drawn while the ship is not
  // burning.
  if (!Burning) return;
  const std::uint32_t now = sea::Now();
  for (const auto& fire : deckFires_) {
    if (!fire) continue;
    fire->Step(now);
    fire->Draw(vx, vy, now, *this);
  }
}

void TOds_BoatManager::PlaceDeckFires() {
  const TOds_CtrlBoat* window = CtrlBoat();
  // The window's ship kind comes first; the own ship's is used only when there is no window.
  const std::uint8_t kind = window ? window->ShipKind : (ownShip_ ? ownShip_->Kind : 0);
  if (kind >= 3 && kind <= 6) {
    const auto& points = LargeDeckFirePoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The first 18 points take fire type 1, the rest type 2, each with its own shift. A point at
      // (500, 400) places type 1 at (375, 205) and type 2 at (385, 195).
      if (i < 18)
        AddDeckFire(918, 1, points[i].x - 125, points[i].y - 195);
      else
        AddDeckFire(918, 2, points[i].x - 115, points[i].y - 205);
    }
  } else if (kind == 1 || kind == 2) {
    for (const DeckPoint& p : SmallDeckFirePoints()) AddDeckFire(918, 1, p.x - 125, p.y - 195);
  }
  // Set for every kind, even one without fire points, so GoOnDeck does not come here again during
  // the same burning.
  DeckFiresPlaced = 1;
}

void TOds_BoatManager::StartRain() {
  if (!ownShip_) return;
  // A square of 2000 by 2000 fixed where the ship is now. It does not follow the ship, and Tick
  // ends the rain once the ship has left it.
  RainRect = {ownShip_->X - 1000, ownShip_->Y - 1000, ownShip_->X + 1000, ownShip_->Y + 1000};
  RainOn = 1;
  CreateRainTiles();
}

void TOds_BoatManager::CreateRainTiles() {
  // Fifteen tiles, three steps of 300 by five steps of 100. For j = 2 and k = 3 the tile has index
  // 13 and the position (600, 300). Assigning to a slot frees the tile that was in it, so rain can
  // be started again while it is on.
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 5; ++k) rain_[static_cast<std::size_t>(5 * j + k)] = TOds_SeaRain::Create(300 * j, 100 * k, this);
}

void TOds_BoatManager::EndRain() {
  for (auto& tile : rain_) tile.reset();
  RainOn = 0;
}

Tqe_MrgFile* TOds_BoatManager::ShipArchive(int which) const {
  // Null for any other number, and also when LoadPictures did not get as far as opening the
  // archive.
  return which == 0 ? shipArchive_.get() : which == 1 ? shipArchive01_.get() : nullptr;
}

// Ids of the ships within 500 across and 400 down of the point, limits included, written one after
// another with no count in front. The own ship is left out, and NPC ships follow the player ships.
Bytes TOds_BoatManager::TargetsNearForPlayerShot(std::int32_t x, std::int32_t y) const {
  TNetCommon_Write out;
  for (int i = 0; i < playerHighWater_; ++i)
    if (const TOds_Boat* ship = ships_[static_cast<std::size_t>(i)].get();
        ship && ship->Id != OwnShipId && std::abs(ship->X - x) <= 500 && std::abs(ship->Y - y) <= 400)
      out.WriteDWord(static_cast<std::uint32_t>(ship->Id));
  for (int i = 0; i < NpcHighWater; ++i)
    if (const TOds_NpcBoat* npc = npcs_[static_cast<std::size_t>(i)].get();
        npc && std::abs(npc->X - x) <= 500 && std::abs(npc->Y - y) <= 400)
      out.WriteDWord(static_cast<std::uint32_t>(npc->Id));
  return out.GetBuffer();
}

// The same box for a shot by an NPC ship: here the own ship can be a target and NPC ships are not
// listed.
Bytes TOds_BoatManager::TargetsNearForNpcShot(std::int32_t x, std::int32_t y) const {
  TNetCommon_Write out;
  for (int i = 0; i < playerHighWater_; ++i)
    if (const TOds_Boat* ship = ships_[static_cast<std::size_t>(i)].get();
        ship && std::abs(ship->X - x) <= 500 && std::abs(ship->Y - y) <= 400)
      out.WriteDWord(static_cast<std::uint32_t>(ship->Id));
  return out.GetBuffer();
}

void TOds_BoatManager::DrawFigure(std::uint32_t figure, std::int32_t x, std::int32_t y, std::uint8_t direction,
                                  std::uint8_t frame, std::uint8_t action, std::uint8_t effect, const void* hover) {
  if (const auto& draw = TheSeaLinks().drawFigure) draw(figure, x, y, direction, frame, action, effect, hover);
}

bool TOds_BoatManager::NightLights() const {
  const auto& hour = TheSeaLinks().doubleHour;
  // Without the hook the value 6 is used, which means no lights.
  const std::uint8_t h = hour ? hour() : 6;
  return h == 0 || h == 1 || h == 11;
}

void TOds_BoatManager::DrawLights(std::uint8_t group, std::uint8_t frame, std::int32_t x, std::int32_t y) {
  // Large ships take the A pictures, medium the B, small the C.
  const std::size_t first = group == 2 ? 0 : group == 1 ? 2 : 4;
  // The lowest bit of the frame switches between the two pictures of a pair: group 1 with frame 3
  // gives index 3, BFire2.
  const Tqe_PlainPic& picture = lights_[first + (frame & 1)];
  DrawLightPicture(picture, x, y);
}

void TOds_BoatManager::DrawText(std::string_view text, std::int32_t x, std::int32_t y, std::uint16_t colour) {
  if (const auto& draw = TheSeaLinks().drawText) draw(text, x, y, colour);
}

void TOds_BoatManager::DrawMarker(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (const auto& draw = TheSeaLinks().drawPicture) draw(picture, x, y);
}

std::int32_t TOds_BoatManager::PictureNumber(std::string_view name) {
  const auto& number = TheSeaLinks().pictureNumber;
  // Gives -1 when no hook is set.
  return number ? number(name) : -1;
}

}  // namespace xv
