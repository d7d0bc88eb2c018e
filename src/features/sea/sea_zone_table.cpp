// The boat manager's share of the fortified sea zone: the facility table and its mark, the
// batteries' shots, the facilities' pictures by hit points, the ships' camps and blockhouse flags.
#include <cstdlib>

#include "core/body_cursor.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_fort.h"
#include "features/sea/sea_zone_rows.h"
#include "features/sea/sea_zone_windows.h"

namespace xv {

// The index counts from 0, while a facility's Index field counts from 1. Callers rely on the null
// for an index out of range instead of checking it themselves.
Tmir_SeaZoneEqu* TOds_BoatManager::FacilityAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < facilities_.size() ? facilities_[static_cast<std::size_t>(index)].get()
                                                                             : nullptr;
}

// Destroys the facilities together with their shots and blasts, so pointers obtained from
// FacilityAt or FacilityNear must not be kept across this call.
void TOds_BoatManager::ClearFacilities() {
  facilities_.clear();
  FacilityCount = 0;
}

// Takes ownership in either case: when the table is full, the refused facility is destroyed with
// the parameter.
bool TOds_BoatManager::AddFacility(std::unique_ptr<Tmir_SeaZoneEqu> facility) {
  if (FacilityCount >= kFacilitySlots) return false;
  // Equals the fort number used in the messages: the first facility gets 1 and is found at table
  // index 0.
  facility->Index = static_cast<std::int16_t>(FacilityCount + 1);
  facilities_.push_back(std::move(facility));
  ++FacilityCount;
  return true;
}

void TOds_BoatManager::NewMark() { mark_ = std::make_unique<Tmir_SeaZoneMark>(); }

// Fires from a battery; a facility of another kind ignores the call. Its shot manager is made at
// the first shot and lives as long as the facility.
void TOds_BoatManager::FortBatteryShot(int index, std::int32_t tx, std::int32_t ty) {
  Tmir_SeaZoneEqu* f = FacilityAt(index);
  if (!f || f->Kind != kKindBattery) return;
  if (!f->Shots) {
    try {
      f->Shots = std::make_unique<TOds_AmmuManager>();
    } catch (const std::exception&) {
      return;  // a bad throw table: the battery cannot fire (logged by the global manager's reader)
    }
  }
  // The shot leaves 100 above the foot. A battery at 5000,4000 fires from 5000,3900, with the
  // muzzle blast at 4985,3890.
  const std::int32_t sx = f->X, sy = f->Y - 100;
  f->Shots->FireShot(sx, sy, tx, ty);
  // Kept because ReadFortHits places the later explosion by this target.
  f->TargetX = static_cast<std::uint16_t>(tx);
  f->TargetY = static_cast<std::uint16_t>(ty);
  f->AddBlast(1, 0, sx - 15, sy - 10, this);
  if (const auto& play = TheSeaLinks().playSound) play("Ammu09");
}

void TOds_BoatManager::SetFortPicture(int index, std::int32_t points) {
  if (Tmir_SeaZoneEqu* f = FacilityAt(index)) f->Figure = Tmir_SeaZoneEqu::FigureFor(f->Kind, points, f->Figure);
}

// Reads five-byte entries, a 32-bit ship id and a camp byte. Ships not in the list are passed
// over.
void TOds_BoatManager::ReadShipStates(std::string_view body) {
  BodyCursor in(body);
  bool own = false;
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t camp = in.Byte();
    if (TOds_Boat* ship = BoatAt(IndexOfBoat(id))) {
      ship->Camp = camp;
      if (id == sea::OwnId()) own = true;
    }
  }
  // Done once after the loop, since the gates' blocking state depends on the own camp. It rebuilds
  // the whole facility list, so shots and blasts under way end there.
  if (own) ApplyKeptSeaZoneRecords();
}

void TOds_BoatManager::ReadShipFlags(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t flag = in.Byte();
    TOds_Boat* ship = BoatAt(IndexOfBoat(id));
    if (!ship) continue;
    // Flag 1 hides the ship and 2 shows it again; other values change nothing.
    if (flag == 1) ship->Hidden = 1;
    if (flag == 2) ship->Hidden = 0;
  }
}

void TOds_BoatManager::TickFacilities(std::uint32_t now) {
  for (const auto& f : facilities_) {
    f->Animate(now);
    if (f->Shots) f->Shots->StepAll();
    for (auto& blast : f->Blasts)
      if (blast && blast->Done()) blast.reset();
  }
}

void TOds_BoatManager::DrawFacilities(std::int32_t vx, std::int32_t vy) {
  for (const auto& f : facilities_) f->Draw(vx, vy, *this);
}

// Blasts are stepped while they are drawn, unlike the shots, which move in TickFacilities.
void TOds_BoatManager::DrawFacilityEffects(std::int32_t vx, std::int32_t vy, std::uint32_t now) {
  for (const auto& f : facilities_) {
    for (auto& blast : f->Blasts)
      if (blast) blast->StepAndDraw(vx, vy, now, this);
    f->DrawNumber(vx, vy, now);
  }
  if (mark_ && !mark_->Number.Finished) mark_->Number.Draw(vx, vy, now);
}

void TOds_BoatManager::DrawFacilityShots(std::int32_t vx, std::int32_t vy) const {
  for (const auto& f : facilities_)
    if (f->Shots) f->Shots->DrawShots(vx, vy);
}

// The rectangle reaches 60 to either side of the foot and 120 up: for a foot at 1000,2000 it is x
// 940..1060, y 1880..2000. Where two overlap, the earlier one in the table wins.
Tmir_SeaZoneEqu* TOds_BoatManager::FacilityNear(std::int32_t x, std::int32_t y) const {
  for (const auto& f : facilities_)
    if (f->Figure != 0 && std::abs(x - f->X) <= 60 && y <= f->Y && y >= f->Y - 120) return f.get();
  return nullptr;
}

std::string SeaZoneLines() {
  std::string out;
  const TOds_BoatManager* boats = BoatManager();
  for (int i = 0; boats && i < boats->FacilityCount; ++i) {
    // Not tested for null: AddFacility and ClearFacilities keep FacilityCount equal to the length
    // of the list.
    const Tmir_SeaZoneEqu* f = boats->FacilityAt(i);
    out += "facility " + std::to_string(f->Index) + " kind " + std::to_string(f->Kind) + " figure " +
           std::to_string(f->Figure) + " points " + std::to_string(f->HitPoints);
    if (f->Number && !f->Number->Finished) out += " number " + std::to_string(f->Number->Value);
    out += "\n";
  }
  for (int gate = 1; gate <= 2; ++gate)
    if (WaterGateState(gate) != 0)
      out += "water gate " + std::to_string(gate) + " state " + std::to_string(WaterGateState(gate)) + " closed " +
             std::to_string(ClosedGateCells(gate)) + "\n";
  if (const TOds_Boat* own = boats ? boats->OwnShip() : nullptr)
    out += "own ship at " + std::to_string(own->X) + "," + std::to_string(own->Y) + "\n";
  return out;
}

}  // namespace xv
