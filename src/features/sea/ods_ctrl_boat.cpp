// The ship control window's ship state and the server's updates of it.
#include "features/sea/ods_ctrl_boat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_request.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"

namespace xv {
namespace {

using namespace xv::literals;

// Holds the single window. An empty slot is what CtrlBoat reports as null; CreateCtrlBoat fills
// it, and CloseShipWindow moves the pointer out, which leaves it empty again.
std::unique_ptr<TOds_CtrlBoat>& WindowSlot() {
  static std::unique_ptr<TOds_CtrlBoat> window;
  return window;
}

// Degrees at which headings 1 to 16 begin, heading h being entry h - 1. Heading 1 starts at 90,
// and the values rise up to heading 12 at 338, then wrap to 0 for heading 13. HeadingOfAngle is
// the reverse lookup and depends on exactly this order.
constexpr std::array<std::uint16_t, 16> kHeadingSectors{90, 113, 135, 158, 180, 203, 225, 248,
                                                        270, 293, 315, 338, 0,   23,  45,  68};
constexpr std::array<std::uint8_t, 8> kSailHeadings{5, 3, 1, 15, 5, 3, 1, 15};
constexpr std::array<int, 9> kBasePower{0, 50, 55, 60, 70, 80, 90, 55, 50};
// Sine in hundredths for whole degrees 0 to 90, so entry 30 is 50 and stands for 0.50. SineOf
// folds the other three quadrants onto this one.
constexpr std::array<std::uint8_t, 91> kSineTable{
    0,  2,  3,  5,  7,  9,  10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28, 29, 31, 33, 34, 36, 37, 39, 41, 42, 44, 45, 47, 48, 50,
    52, 53, 54, 56, 57, 59, 60, 62, 63, 64, 66, 67, 68, 69, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87,
    87, 88, 89, 90, 91, 91, 92, 93, 93, 94, 96, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};

// A duty code carries both the kind of post and its place: masts are 1..3, batteries 10..16,
// repair rooms 20..26, and 0 is standby. Taking off 1, 10 or 20 gives the index into the matching
// array, so these range checks must come before such a subtraction.
bool IsMastCode(std::uint8_t d) { return d >= 1 && d <= 3; }
bool IsBatteryCode(std::uint8_t d) { return d >= 10 && d <= 16; }
bool IsRepairCode(std::uint8_t d) { return d >= 20 && d <= 26; }

// Nearest integer, halves to even.
constexpr int kSeaAutoWorkMode = 2;
constexpr std::int32_t kAutoWorkCursor = 22;

// Relies on the default floating-point rounding mode: 25 sailors at a tenth each give 2.5, which
// becomes 2, while half of a base of 55 is 27.5, which becomes 28.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

TOds_BoatManager* Boats() { return BoatManager(); }

TOds_Boat* OwnShipObject() {
  TOds_BoatManager* boats = Boats();
  return boats ? boats->OwnShip() : nullptr;
}

// Returns 0 both when there is no boat manager and when the player is on no ship, so callers treat
// 0 as "no ship".
std::int32_t OwnShipIdValue() {
  const TOds_BoatManager* boats = Boats();
  return boats ? boats->OwnShipId : 0;
}

void SetManShip(std::int32_t id, std::int32_t ship) {
  if (const auto& set = TheSeaLinks().setManShip) set(id, ship);
}

void SetOwnShipMarks(std::int32_t ship) {
  if (const auto& set = TheSeaLinks().setOwnShip) set(ship);
}

// The mast power slot 1..3 feeding manned mast k.
int MastPowerSlot(std::uint8_t kind, int k) {
  // On kinds 2 and 7 each mast draws on slot 2, whatever k is. On kinds 4 and 6 the first mast
  // uses slot 1 and later ones slot 3. Elsewhere mast k uses slot k, and the clamp keeps the
  // result a valid slot.
  switch (kind) {
    case 2:
    case 7:
      return 2;
    case 4:
    case 6:
      return k == 1 ? 1 : 3;
    default:
      return std::clamp(k, 1, 3);
  }
}

// Item numbers outside 20..24 leave the current kind as it was, so an unknown battery never resets
// the choice.
std::uint8_t CannonKindOf(int batteryItem, std::uint8_t current) {
  if (batteryItem == 20) return 3;
  if (batteryItem == 21 || batteryItem == 22) return 2;
  if (batteryItem == 23 || batteryItem == 24) return 1;
  return current;
}

}  // namespace

const std::array<std::uint16_t, 16>& HeadingSectorTable() { return kHeadingSectors; }

// Numbered from 1 like Supplies: 1 is food, 2 sailors, 3 to 8 the ammunition kinds. Any other
// index gives an empty name.
Bytes SupplyName(int index) {
  static const std::array<std::string_view, 8> names{"粮食"_gbk,   "水手"_gbk,   "雷火弹"_gbk, "迅雷弹"_gbk,
                                                     "火鸟弹"_gbk, "天弓弹"_gbk, "火炎弹"_gbk, "霹雳弹"_gbk};
  return index >= 1 && index <= 8 ? Bytes(names[static_cast<std::size_t>(index - 1)]) : Bytes();
}

// Sectors are numbered against the angle: sector 0 straddles 0 degrees, 24..68 is sector 7, and
// the number falls to 1 at 294..338. An angle of 90 therefore gives 6. The wrapped range is tested
// first so that the later tests need only an upper limit; anything above 360 is no sector.
std::uint8_t WindSectorOf(std::uint16_t a) {
  if (a <= 23 || (a >= 339 && a <= 360)) return 0;
  if (a <= 68) return 7;
  if (a <= 113) return 6;
  if (a <= 158) return 5;
  if (a <= 203) return 4;
  if (a <= 248) return 3;
  if (a <= 293) return 2;
  if (a <= 338) return 1;
  return kNoWindSector;
}

std::uint8_t SailHeadingOf(std::uint8_t sector) { return sector < 8 ? kSailHeadings[sector] : 5; }

// An empty result means the sea map has no land scene to go back to, and the callers then leave
// the scene unchanged.
std::optional<std::uint16_t> LandSceneOf(std::uint16_t seaMap) {
  switch (seaMap) {
    case 9801: return 10400;
    case 9804: return 66;
    case 9812: return 10200;
    case 9813: return 10100;
    case 9823: return 10300;
    default: return std::nullopt;
  }
}

TOds_CtrlBoat* CtrlBoat() { return WindowSlot().get(); }

TOds_CtrlBoat& CreateCtrlBoat() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<TOds_CtrlBoat>();
  return *WindowSlot();
}

// The crew marks are cleared first because the roster that lists them belongs to the window. Once
// the pointer is moved out, CtrlBoat returns null, even if the window object itself still exists
// for a while. A second call finds no window and does nothing, so the control bar is not switched
// on again.
void CloseShipWindow() {
  TOds_CtrlBoat* window = CtrlBoat();
  if (window == nullptr) return;
  window->ClearCrewAboard();
  window->ShowWindow(false);
  // The window may be closing from inside one of its own handlers: it is freed after them.
  std::unique_ptr<TOds_CtrlBoat> closing = std::move(WindowSlot());
  if (const auto& release = TheSeaLinks().releaseWindow) release(std::move(closing));
  SetOwnShipMarks(0);
  if (const auto& bar = TheSeaLinks().showControlBar) bar(true);
}

// Without a suitable tool nothing happens at all, not even the move to the deck. Otherwise the
// cursor picture is loaded under its number before that number is made current; three tool numbers
// select the first picture, all others the second.
void TOds_CtrlBoat::StartAutoWorkOnDeck() {
  const SeaLinks& links = TheSeaLinks();
  const std::optional<std::uint16_t> tool = links.seaAutoWorkTool ? links.seaAutoWorkTool() : std::nullopt;
  if (!tool) return;
  if (TOds_BoatManager* boats = Boats()) boats->GoOnDeck();
  if (links.startAutoWork) links.startAutoWork(kSeaAutoWorkMode);
  const bool rod = *tool == 45002 || *tool == 45405 || *tool == 45425;
  if (links.loadCursor) links.loadCursor(kAutoWorkCursor, rod ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani");
  if (links.setCursorKind) links.setCursorKind(kAutoWorkCursor);
}

// A ship goes by the player id of its captain, so the two ids are simply compared. The test for 0
// keeps a player without a ship from counting as captain.
bool TOds_CtrlBoat::Captain() const { return OwnShipIdValue() != 0 && sea::OwnId() == OwnShipIdValue(); }

void TOds_CtrlBoat::LoadShipItems() { ShipItems = LoadShipItemFile(); }

std::uint8_t TOds_CtrlBoat::ItemAmountOf(std::uint8_t key) const {
  const int at = FindFirstShipItem(ShipItems, key);
  return at < 0 ? 0 : ShipItems[static_cast<std::size_t>(at)].Amount;
}

Bytes TOds_CtrlBoat::ItemNameOf(std::uint8_t key) const {
  const int at = FindFirstShipItem(ShipItems, key);
  return at < 0 ? Bytes() : ShipItems[static_cast<std::size_t>(at)].Name;
}

// Slots are numbered from 1, so 0 is free to mean "not aboard". An empty record has Id 0, so a
// search for id 0 finds the first empty slot; callers with an id from the server must rule out 0
// themselves.
int TOds_CtrlBoat::CrewSlotOf(std::int32_t id) const {
  for (int i = 0; i < kCrewSlots; ++i)
    if (Roster[static_cast<std::size_t>(i)].Id == id) return i + 1;
  return 0;
}

// Uses that search for id 0; the result is 0 when the roster is full.
int TOds_CtrlBoat::FreeCrewSlot() const { return CrewSlotOf(0); }

void TOds_CtrlBoat::LoadEquipment(std::string_view list) {
  MastCount = BatteryCount = RepairRoomCount = 0;
  EquipmentPower = 0;
  MastPower = {};
  std::array<std::uint16_t, 3> extra{};
  int durability = 0;
  EquipmentItems.clear();
  const TOds_BoatManager* boats = Boats();
  // Each record is three bytes: slot, item number, durability. A cut-off record at the end is
  // ignored.
  for (std::size_t at = 0; at + 3 <= list.size(); at += 3) {
    const auto slot = static_cast<std::uint8_t>(list[at]);
    const auto item = static_cast<std::uint8_t>(list[at + 1]);
    const auto itemDurability = static_cast<std::uint8_t>(list[at + 2]);
    // The tens digit is the item's class: 21 is class 2, a battery. Class 1 is a mast and class 5
    // a repair room.
    const int c = item / 10;
    if (c == 3 || c == 8 || c == 9) {
      const std::size_t total = c == 3 ? 0 : c == 8 ? 1 : 2;
      PlacedTotals[total] = static_cast<std::uint16_t>(PlacedTotals[total] + ItemAmountOf(item));
    }
    if (c == 1 || c == 2 || c == 5) EquipmentItems.push_back(std::to_string(item));
    durability += itemDurability;
    int p = 0;
    if (boats != nullptr)
      if (const int found = boats->FindShipItem(item); found >= 0) p = boats->ShipItems[static_cast<std::size_t>(found)].Power;
    // Only masts in slots 4 to 6 supply sail power, stored at index 0 to 2. A mast in another slot
    // is still counted but adds none.
    if (c == 1 && slot >= 4 && slot <= 6) {
      MastPower[static_cast<std::size_t>(slot - 4)] = static_cast<std::uint16_t>(p);
      ++MastCount;
    } else if (c == 1) {
      ++MastCount;
    }
    // Class 6 items in slots 1 to 3 strengthen the mast of the same rank. Their power is kept
    // apart until the loop ends, because a mast record later in the list assigns MastPower and
    // would overwrite it.
    if (c == 6 && slot >= 1 && slot <= 3) extra[static_cast<std::size_t>(slot - 1)] = static_cast<std::uint16_t>(p);
    // Classes 1 and 6 are left out: their power goes into MastPower and counts only through a
    // manned mast, while EquipmentPower applies whoever is at work.
    if (c == 2 || c == 3 || c == 4 || c == 5 || c == 8 || c == 9) EquipmentPower = static_cast<std::int16_t>(EquipmentPower + p);
    if (c == 2) ++BatteryCount;
    if (c == 5) ++RepairRoomCount;
  }
  // These are sorted as text, which matches numeric order because classes 1, 2 and 5 have
  // two-digit numbers only. BatteryItems inherits the order, and RebuildDuties uses it to match
  // battery codes to items.
  std::sort(EquipmentItems.begin(), EquipmentItems.end());
  // The first roster entry is the captain, whose player id is the ship's id.
  Roster[0].Id = OwnShipIdValue();
  Roster[0].Name = sea::NameOf(OwnShipIdValue());
  for (std::size_t k = 0; k < 3; ++k) MastPower[k] = static_cast<std::uint16_t>(MastPower[k] + extra[k]);
  Durability = MaxDurability = ShownDurability = static_cast<std::uint16_t>(durability);
  if (TOds_Boat* own = OwnShipObject()) {
    own->Durability = static_cast<std::int16_t>(durability);
    own->MaxDurability = static_cast<std::uint16_t>(durability);
  }
  BatteryItems.clear();
  for (const Bytes& item : EquipmentItems)
    if (std::stoi(item) / 10 == 2) BatteryItems.push_back(item);
  if (!Captain()) RebuildDuties();
}

// Rebuilds the four duty arrays from the roster. For the captain the Own... mast, battery and
// repair fields are input, set beforehand by AssignDuties; for anyone else they are output,
// cleared here and set again from the player's own roster entry. The loop starts at entry 1, since
// the captain is handled before it and stays on standby even while holding posts.
void TOds_CtrlBoat::RebuildDuties() {
  Masts = {};
  Batteries = {};
  RepairRooms = {};
  Standby = {};
  std::size_t n = 0;
  const std::int32_t own = sea::OwnId();
  const std::uint8_t sail = SailHeadingOf(WindSector);
  // The counter runs on past the end of the array, so surplus people are dropped instead of being
  // written outside it.
  auto standby = [&](std::int32_t id, const Bytes& name) {
    if (n < Standby.size()) Standby[n] = {id, name, 0};
    ++n;
  };
  if (Captain()) {
    OwnStandby = true;
    const Bytes name = sea::NameOf(own);
    standby(own, name);
    if (OwnAtMast && OwnMastSlot >= 1 && OwnMastSlot <= 3) Masts[OwnMastSlot - 1u] = {own, name, sail};
    if (OwnAtBattery && IsBatteryCode(OwnBatteryCode)) Batteries[OwnBatteryCode - 10u] = {own, name, OwnBatteryCode};
    if (OwnAtRepair && IsRepairCode(OwnRepairCode)) RepairRooms[OwnRepairCode - 20u] = {own, name, OwnRepairCode};
  } else {
    OwnAtMast = OwnAtBattery = OwnAtRepair = OwnStandby = false;
    OwnMastSlot = OwnBatteryCode = OwnRepairCode = 0;
    standby(OwnShipIdValue(), sea::NameOf(OwnShipIdValue()));
  }
  for (std::size_t i = 1; i < Roster.size(); ++i) {
    const TOds_Sailor& s = Roster[i];
    // An empty record counts as duty 0 whatever code it still holds. It therefore takes up a blank
    // standby place and can never occupy a post.
    const std::uint8_t d = s.Id == 0 ? 0 : s.Duty;
    const bool mine = s.Id != 0 && s.Id == own;
    if (d == 0) {
      standby(s.Id, s.Name);
      if (mine) OwnStandby = true;
    } else if (IsMastCode(d)) {
      // For a mast, Duty holds the sail heading, not the mast code; the place in the array already
      // tells which mast it is. If two people hold the same code, the later roster entry replaces
      // the earlier one.
      Masts[d - 1u] = {s.Id, s.Name, sail};
      if (mine) {
        OwnAtMast = true;
        OwnMastSlot = d;
      }
    } else if (IsBatteryCode(d)) {
      Batteries[d - 10u] = {s.Id, s.Name, d};
      if (mine) {
        OwnAtBattery = true;
        OwnBatteryCode = d;
      }
    } else if (IsRepairCode(d)) {
      RepairRooms[d - 20u] = {s.Id, s.Name, d};
      if (mine) {
        OwnAtRepair = true;
        OwnRepairCode = d;
      }
    }
  }
  PlaceCrewOnDeck();
  for (Tqe_Button* button : CannonButtons)
    if (button) button->SetVisible(OwnAtBattery);
  // Code 10 is the first entry of BatteryItems. With items 20 and 23, code 11 picks 23 and so
  // cannon kind 1. A code beyond the list keeps the previous kind.
  if (OwnAtBattery && OwnBatteryCode >= 10) {
    const std::size_t at = OwnBatteryCode - 10u;
    if (at < BatteryItems.size()) CannonKind = CannonKindOf(std::stoi(BatteryItems[at]), CannonKind);
  }
}

// Fills MastRecords without gaps: a mast code nobody holds is skipped and takes no record.
// MannedMasts must be set before ComputeMaxPower, which reads that many records. The Power set
// here takes each mast at full strength; ComputePower is what brings in the wind.
void TOds_CtrlBoat::RebuildMasts() {
  double power = 0;
  int m = 0;
  for (const TOds_Sailor& s : Roster)
    if (IsMastCode(s.Duty)) ++m;
  // More holders than records: the records hold three masts, one per mast code.
  m = std::min(m, 3);
  MastRecords = {};
  int record = 0;
  for (int k = 1; k <= m; ++k) {
    const auto holder = std::find_if(Roster.begin(), Roster.end(), [k](const TOds_Sailor& s) { return s.Duty == k; });
    if (holder == Roster.end()) continue;
    const std::uint16_t mastPower = MastPower[static_cast<std::size_t>(MastPowerSlot(ShipKind, k) - 1)];
    // HeadingIndex counts from 1; the clamp turns an unset 0 into heading 1, which is 90 degrees.
    const std::size_t heading = std::clamp<std::size_t>(HeadingIndex, 1, 16) - 1;
    MastRecords[static_cast<std::size_t>(record++)] = {holder->Id, kHeadingSectors[heading],
                                                        static_cast<std::uint8_t>(mastPower)};
    power += mastPower;
  }
  MannedMasts = static_cast<std::uint8_t>(record);
  MastCount = MannedMasts;
  Power = Round(power + Supplies[2] * 0.1);
  ComputeMaxPower();
}

// Each mast gives its power times the sine of the angle between wind and sail. With wind 120, one
// sail at 90 and power 40 the mast gives 20; add 3 for 30 rowing sailors, base 50 and equipment 10
// for a total of 83. Without sailors the base is halved and rowing gives nothing, leaving 20 + 25
// + 10 = 55. Sail terms can be negative, hence the floor at 0.
void TOds_CtrlBoat::ComputePower() {
  int b = 0;
  if (!SailsFurled && WindAngle != kNoWind) {
    for (int k = 0; k < std::min<int>(MannedMasts, 5); ++k) {
      const MastRecord& mast = MastRecords[static_cast<std::size_t>(k)];
      const int diff = std::abs(static_cast<int>(WindAngle) - static_cast<int>(mast.Angle));
      b += Round(SineOf(diff) * mast.Power);
    }
  }
  const int sailors = Supplies[2];
  const int c = Rowing ? Round(sailors * 0.1) : 0;
  const int base = kBasePower[std::clamp<std::size_t>(ShipKind, 1, 8)];
  int power = sailors > 0 ? b + c + base + EquipmentPower : b + Round(base * 0.5) + EquipmentPower;
  Power = std::max(power, 0);
}

// The upper limit assumes a perfect wind angle for each manned mast, full rowing and the whole
// base, whatever the sails and oars are doing now.
void TOds_CtrlBoat::ComputeMaxPower() {
  int sum = 0;
  for (int k = 0; k < MannedMasts && k < 5; ++k) sum += MastRecords[static_cast<std::size_t>(k)].Power;
  MaxPower = sum + Round(Supplies[2] * 0.1) + kBasePower[std::clamp<std::size_t>(ShipKind, 1, 8)] + EquipmentPower;
}

// Reflects the angle into 0..90 and sets the sign: 150 reads entry 30 and gives 0.50, 210 reads
// the same entry and gives -0.50. Angles outside 0..360 give 0.
double TOds_CtrlBoat::SineOf(int a) {
  if (a == 360) a = 0;
  if (a >= 0 && a <= 90) return kSineTable[static_cast<std::size_t>(a)] / 100.0;
  if (a >= 91 && a <= 180) return kSineTable[static_cast<std::size_t>(180 - a)] / 100.0;
  if (a >= 181 && a <= 270) return -kSineTable[static_cast<std::size_t>(a - 180)] / 100.0;
  if (a >= 271 && a <= 359) return -kSineTable[static_cast<std::size_t>(360 - a)] / 100.0;
  return 0;
}

// The adjusted heading is worked out from the requested one, which stays untouched, so successive
// wind changes do not build on each other.
void TOds_CtrlBoat::SetWind() {
  WindSector = WindSectorOf(WindAngle);
  AdjustedHeading = AdjustHeadingForWind(RequestedHeading);
}

// Turns a heading by half a circle, 8 of 16 steps, where the row for the wind sector says so. In
// sector 0 heading 7 becomes 15, 9 becomes 1 and 14 stays. Upward ranges end at 8 or lower and
// downward ones start at 9 or higher, which keeps results within 1..16. An unknown sector or
// heading is returned unchanged.
std::uint8_t TOds_CtrlBoat::AdjustHeadingForWind(std::uint8_t sector, std::uint8_t h) {
  struct Rule {
    std::uint8_t upFrom, upTo, downFrom, downTo, sixteen;
  };
  // h + 8 for upFrom..upTo, h - 8 for downFrom..downTo (0 0: none), what 16 becomes.
  static constexpr std::array<Rule, 9> kRules{{{6, 8, 9, 13, 16},
                                               {4, 8, 9, 11, 16},
                                               {1, 8, 0, 0, 16},
                                               {1, 7, 0, 0, 8},
                                               {1, 4, 13, 15, 8},
                                               {1, 2, 11, 15, 8},
                                               {0, 0, 9, 15, 8},
                                               {7, 8, 9, 14, 8},
                                               {0, 0, 0, 0, 16}}};
  if (sector > 8 || h < 1 || h > 16) return h;
  const Rule& r = kRules[sector];
  if (h == 16) return r.sixteen;
  if (r.upFrom != 0 && h >= r.upFrom && h <= r.upTo) return static_cast<std::uint8_t>(h + 8);
  if (r.downFrom != 0 && h >= r.downFrom && h <= r.downTo) return static_cast<std::uint8_t>(h - 8);
  return h;
}

// A heading reaches from its own table angle up to the next one, so 120 is heading 2 and 100 still
// heading 1. The loop covers the rising part of the table; the tests after it handle the wrap past
// 338, and 68 to 89 end up at 16. Just one full turn is taken off, so 450 becomes 90.
std::uint8_t TOds_CtrlBoat::HeadingOfAngle(int a) {
  if (a > 360) a -= 360;
  for (std::size_t k = 0; k < 11; ++k)
    if (kHeadingSectors[k] <= a && a < kHeadingSectors[k + 1]) return static_cast<std::uint8_t>(k + 1);
  if (a >= 338 && a < 360) return 12;
  if (a >= 0 && a < 23) return 13;
  if (a >= 23 && a < 45) return 14;
  if (a >= 45 && a < 68) return 15;
  return 16;
}

void TOds_CtrlBoat::RecountSupplies() {
  ShownFood = Supplies[1];
  ShownSailors = Supplies[2];
  TotalAmmunition = 0;
  for (std::size_t i = 3; i <= 8; ++i) TotalAmmunition += Supplies[i];
  StatusCounter = 0;
  SelectFirstAmmunition();
}

// Ammunition kind k is stored at Supplies[k + 2], and the lowest kind in stock wins. When all are
// empty the last selection stays, so HasAmmunition has to be checked before SelectedAmmunition is
// relied on.
void TOds_CtrlBoat::SelectFirstAmmunition() {
  for (int k = 1; k <= 6; ++k) {
    if (Supplies[static_cast<std::size_t>(k + 2)] != 0) {
      SelectedAmmunition = static_cast<std::uint8_t>(k);
      SetAmmunitionIcon();
      HasAmmunition = true;
      return;
    }
  }
  HasAmmunition = false;
}

// Limiting k first keeps k + 2 within the supplies. Kind 0 must be refused because it would land
// on index 2, the sailors. Using the last round of a kind moves the selection on to the first kind
// still in stock.
void TOds_CtrlBoat::UseAmmunition(int k) {
  if (k < 0 || k >= 7) return;
  std::uint16_t& stock = Supplies[static_cast<std::size_t>(k + 2)];
  if (k == 0 || stock == 0) return;
  --stock;
  if (TotalAmmunition > 0) --TotalAmmunition;
  if (stock == 0) SelectFirstAmmunition();
}

// Blanks the entry without shifting the others, since an array position identifies a post. The
// search stops at the first match, so someone listed at a post and on standby loses just the post.
// The roster is separate and is left to the caller.
void TOds_CtrlBoat::RemoveFromDuties(std::int32_t id) {
  auto clearFirst = [id](auto& entries) {
    for (TOds_Sailor& s : entries) {
      if (s.Id == id) {
        s = {};
        return true;
      }
    }
    return false;
  };
  if (clearFirst(Masts) || clearFirst(Batteries) || clearFirst(RepairRooms)) return;
  clearFirst(Standby);
}

void TOds_CtrlBoat::MarkCrewAboard() {
  for (const TOds_Sailor& s : Roster)
    if (s.Id != 0) SetManShip(s.Id, OwnShipIdValue());
}

// Undoes MarkCrewAboard and works from the roster, so it has to run while the roster is still
// filled.
void TOds_CtrlBoat::ClearCrewAboard() {
  for (const TOds_Sailor& s : Roster)
    if (s.Id != 0) SetManShip(s.Id, 0);
}

// Moves only people with a zero coordinate, which is taken as not yet placed; anyone already
// standing somewhere is left there. This lets RebuildDuties call it each time without resetting
// positions.
void TOds_CtrlBoat::PlaceCrewOnDeck() {
  const SeaLinks& links = TheSeaLinks();
  if (!links.manPosition || !links.moveMan || ShipKind == 8) return;
  const bool small = ShipKind == 1 || ShipKind == 2 || ShipKind == 7;
  const std::int32_t x = small ? 790 : 560, y = small ? 590 : 540;
  for (const TOds_Sailor& s : Roster) {
    if (s.Id == 0) continue;
    const auto p = links.manPosition(s.Id);
    if (p && (p->first == 0 || p->second == 0)) links.moveMan(s.Id, x, y, false);
  }
}

void TOds_CtrlBoat::RememberAnchorPoint() {
  if (const TOds_Boat* own = OwnShipObject()) {
    AnchorX = own->X;
    AnchorY = own->Y;
  }
}

// Gives the captain the first mast, first battery and first repair room the ship has. Items 11, 12
// and 20 produce two records, with codes 1 and 10. Each record is the captain's id followed by the
// code, the layout AssignDuties reads back.
Bytes TOds_CtrlBoat::BuildDefaultDuties() const {
  Bytes body;
  bool mast = false, battery = false, repair = false;
  const auto ship = static_cast<std::uint32_t>(OwnShipIdValue());
  for (const Bytes& item : EquipmentItems) {
    const int c = std::stoi(item) / 10;
    std::uint8_t code = 0;
    if (c == 1 && !mast) {
      mast = true;
      code = 1;
    } else if (c == 2 && !battery) {
      battery = true;
      code = 10;
    } else if (c == 5 && !repair) {
      repair = true;
      code = 20;
    }
    if (code != 0) body += PackDWord(ship) + Bytes(1, static_cast<char>(code));
  }
  return body;
}

void TOds_CtrlBoat::SendDefaultDuties() {
  const Bytes body = BuildDefaultDuties();
  // CaptainMastCode is 0 until an assignment puts the captain at a mast, so an existing choice is
  // not overwritten by the defaults.
  if (CaptainMastCode == 0 && !body.empty()) sea::SendShip(kShipDutyAssign, body);
}

// --- server updates ---

void TOds_CtrlBoat::HandleShipUpdate(std::string_view body) {
  // The first byte selects the update and the rest is its content; an empty message has no code to
  // read.
  if (body.empty()) return;
  HandleUpdateBody(static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void TOds_CtrlBoat::AssignDuties(std::string_view body) {
  BodyCursor in(body);
  if (in.Byte() != 1) {
    sea::Note("分配工作失败"_gbk);
    return;
  }
  // The message is a complete list: anyone it does not name falls back to standby.
  for (TOds_Sailor& s : Roster) s.Duty = 0;
  OwnAtMast = OwnAtBattery = OwnAtRepair = false;
  OwnMastSlot = OwnBatteryCode = OwnRepairCode = 0;
  const bool captain = Captain();
  const std::int32_t own = sea::OwnId();
  std::uint8_t captainMast = 0;
  while (in.Remaining() >= 5) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t code = in.Byte();
    const int slot = CrewSlotOf(id);
    // Id 0 needs its own test, because CrewSlotOf(0) would return an empty slot and give it a
    // duty.
    if (id == 0 || slot == 0) continue;
    // The captain's fields are filled here because RebuildDuties only reads them in that case. One
    // message may give the captain several posts, one of each kind.
    if (captain && id == own) {
      if (IsMastCode(code)) {
        OwnAtMast = true;
        OwnMastSlot = code;
      } else if (IsBatteryCode(code)) {
        OwnAtBattery = true;
        OwnBatteryCode = code;
      } else if (IsRepairCode(code)) {
        OwnAtRepair = true;
        OwnRepairCode = code;
      }
    }
    Crew(slot).Duty = code;
    if (slot == 1 && IsMastCode(code)) captainMast = code;
    TOds_BoatManager* boats = Boats();
    // OwnStandby still has its value from before this message, as RebuildDuties runs after the
    // loop. A player who was on standby and on deck is thus taken off it when given an entry.
    if (OwnStandby && boats && boats->OnDeck && id == own) boats->LeaveDeck();
  }
  CaptainMastCode = captainMast;
  RebuildDuties();
  RebuildMasts();
}

void TOds_CtrlBoat::HandleUpdateBody(std::uint8_t sub, std::string_view body) {
  BodyCursor in(body);
  TOds_BoatManager* boats = Boats();
  const std::int32_t own = sea::OwnId();
  switch (sub) {
    case 16: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const std::uint8_t answer = in.Byte();
      if (answer == 1)
        if (TOds_InvitManGetOnShip* invitation = InvitationWindow()) invitation->Boarded.push_back(sea::NameOf(id));
      sea::Note(sea::NameOf(id) + Bytes(answer == 1 ? "愿意跟你一起遨游大海"_gbk : "不愿意上你的船"_gbk));
      break;
    }
    case 18: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // Boarding counts only before departure, and the player's own boarding is not handled here.
      // With no free slot the message is dropped.
      if ((boats && boats->AtSea) || id == own) break;
      const int slot = FreeCrewSlot();
      if (slot == 0) break;
      Crew(slot) = {id, sea::NameOf(id), 0};
      SetManShip(id, OwnShipIdValue());
      if (Captain())
        if (TOds_InvitManGetOnShip* invitation = InvitationWindow()) invitation->Boarded.push_back(sea::NameOf(id));
      sea::Note(sea::NameOf(id) + Bytes("已经登上船"_gbk));
      break;
    }
    case 19: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      SetManShip(id, 0);
      // The player has been put ashore. Ship id and marks are cleared before CloseShipWindow gives
      // up this very object, so the method must return straight after it and touch no member.
      if (id == own) {
        if (boats) {
          boats->AtSea = 0;
          boats->OwnShipId = 0;
        }
        if (const auto land = LandSceneOf(sea::MapId()))
          if (const auto& change = TheSeaLinks().changeToLand) change(*land);
        ClearCrewAboard();
        SetOwnShipMarks(0);
        if (boats) boats->ClearForMapChange();
        sea::Note("船长请你下船"_gbk);
        CloseShipWindow();
        return;
      }
      if (const int slot = CrewSlotOf(id); slot != 0) {
        const Bytes name = sea::NameOf(id);
        if (TOds_InvitManGetOnShip* invitation = InvitationWindow())
          std::erase(invitation->Boarded, name);
        // The duty arrays hold copies of roster entries, so both have to be cleared. The blank
        // roster entry is then free for the next person.
        RemoveFromDuties(id);
        Crew(slot) = {};
        sea::Note(name + Bytes("已经离开船"_gbk));
      }
      break;
    }
    case 20:
      AssignDuties(body);
      break;
    case 21:
    case 22:
    case 54:
      break;
    case 23: {
      const std::uint16_t heading = in.Word();
      const std::uint16_t x = in.Word(), y = in.Word();
      const std::uint8_t direction = in.Byte();
      if (TOds_Boat* ship = OwnShipObject()) {
        ship->Heading = heading;
        ship->Direction = direction & 7;
        // The captain's client takes over heading and direction but is not steered by this
        // message; the others follow to the given point.
        if (!Captain() && boats) ship->SteerTo(*boats, x, y);
      }
      break;
    }
    case 24: {
      const std::uint8_t mast = in.Byte();
      const std::uint16_t angle = in.Word();
      // MastRecords accepts masts 1 to 5, whereas Masts may be shorter, which is why its size is
      // tested separately below. The value written there is a heading: angle 120 is stored as 2.
      if (mast < 1 || mast > 5) throw RangeError("ship update 24: mast " + std::to_string(mast) + " outside 1..5");
      MastRecords[mast - 1u].Angle = angle;
      if (mast <= Masts.size()) Masts[mast - 1u].Duty = HeadingOfAngle(angle);
      break;
    }
    case 25: {
      const std::uint8_t start = in.Byte();
      // A 1 starts the voyage; any other value ends it. AtSea is what makes update 18 refuse
      // further boarding, and the window, the hidden control bar and the aboard mark apply to the
      // captain only.
      if (start == 1) {
        SendDefaultDuties();
        if (boats) boats->AtSea = 1;
        MarkCrewAboard();
        SetOwnShipMarks(OwnShipIdValue());
        if (Captain()) {
          ReturnGuard = 0;
          ShowWindow(true);
          Focus();
          if (const auto& bar = TheSeaLinks().showControlBar) bar(false);
          if (const auto& aboard = TheSeaLinks().setManAboard) aboard(sea::OwnId(), true);
        }
        if (TOds_Boat* ship = OwnShipObject()) ship->State = kBoatMoving;
        RememberAnchorPoint();
        if (boats) boats->SeaZoneNameText = SeaZoneName(sea::MapId());
        if (const auto& cursor = TheSeaLinks().setCursorKind) cursor(11);
        if (const auto& pictures = TheSeaLinks().loadBattlePictures) pictures();
        StartAutoWorkOnDeck();
      } else {
        if (!Captain() && ArrivedFromLand)
          if (const auto land = LandSceneOf(sea::MapId()))
            if (const auto& change = TheSeaLinks().changeToLand) change(*land);
        ClearCrewAboard();
        SetOwnShipMarks(0);
        if (boats) {
          boats->AtSea = 0;
          boats->OwnShipId = 0;
          boats->ClearForMapChange();
        }
        CloseShipWindow();
        return;
      }
      break;
    }
    case 26:
      if (boats) boats->LeaveShip();
      return;
    case 31:
      // Bare four-byte ids, each given the next free slot with duty 0. Once the roster is full the
      // rest are read and dropped.
      while (in.Remaining() >= 4) {
        const auto id = static_cast<std::int32_t>(in.DWord());
        if (const int slot = FreeCrewSlot(); slot != 0) Crew(slot) = {id, sea::NameOf(id), 0};
      }
      break;
    case 32:
      // Here the code comes before the id, the reverse of the order in AssignDuties. Only people
      // already in the roster are updated.
      while (in.Remaining() >= 5) {
        const std::uint8_t code = in.Byte();
        const auto id = static_cast<std::int32_t>(in.DWord());
        if (const int slot = CrewSlotOf(id); slot != 0 && id != 0) Crew(slot) = {id, sea::NameOf(id), code};
      }
      break;
    // The captain first gets the supply window, the question or the invitation window, depending
    // on map and ship kind. Everyone then continues into the supply list below; the cursor has not
    // been moved yet, so it still starts at the first entry.
    case 33:
      if (Captain()) {
        const std::uint16_t map = sea::MapId();
        if (!IsSeaMap(map) || (map >= 9853 && map <= 9856)) {
          CreateSeaSupplyWindow(1).FillAndShow(body);
        } else if (ShipKind == 1) {
          if (const auto& ask = TheSeaLinks().ask)
            ask(Bytes("确定要出海吗？"_gbk), 927, [](bool ok, std::int32_t) { TOds_BoatManager::AnswerSetSail(ok); });
        } else if (InvitationWindow() == nullptr) {
          CreateInvitationWindow().Open();
        }
      }
      [[fallthrough]];
    case 41: {
      if (sub == 41) {
        const std::uint32_t money = in.DWord();
        if (const auto& set = TheSeaLinks().setOwnMoney) set(money);
      }
      // Index and value pairs, three bytes each; supplies not named keep their amounts. An index
      // above 8 throws after the earlier pairs have been stored but before the recount.
      while (in.Remaining() >= 3) {
        const std::uint8_t index = in.Byte();
        const std::uint16_t value = in.Word();
        if (index > 8)
          throw RangeError("ship update " + std::to_string(sub) + ": supply " + std::to_string(index) + " outside 0..8");
        Supplies[index] = value;
      }
      RecountSupplies();
      break;
    }
    case 43: {
      const auto repairer = static_cast<std::int32_t>(in.DWord());
      const std::uint16_t value = in.Word();
      Durability = ShownDurability = value;
      if (TOds_Boat* ship = OwnShipObject()) {
        ship->Durability = static_cast<std::int16_t>(value);
        if (boats) boats->SetDamageLook(*ship, value, ship->MaxDurability);
      }
      sea::Note(sea::NameOf(repairer) + Bytes("辛苦修复船只，耐久度为 "_gbk) + std::to_string(value));
      break;
    }
    case 50: {
      const std::uint8_t battery = in.Byte();
      const std::uint8_t seconds = in.Byte();
      // Batteries are numbered from 1 and their codes from 10, so battery 3 matches code 12. Other
      // batteries' reloads are ignored.
      if (OwnBatteryCode != 0 && battery + 9 == OwnBatteryCode) {
        // Values 1 to 5 are used as they are, 6 means 3, and anything else, including 0, becomes
        // 5.
        const std::int16_t duration = seconds >= 1 && seconds <= 5 ? seconds : seconds == 6 ? 3 : 5;
        ReloadBar = std::make_unique<TOds_TimeBar>();
        ReloadBar->Setup(4, {74, 138, 143, 145}, {19, 142, 87, 149}, 0x0841, 0xF800, duration);
        Reloading = 1;
      }
      break;
    }
    case 61:
      WindAngle = in.Word();
      SetWind();
      break;
    case 70:
      // The hint names what the button will do next, not the present state: 1 offers anchoring,
      // anything else offers weighing anchor. In the second case the ship is lying still, so its
      // position is remembered.
      if (in.Byte() == 1) {
        Hints[2] = Bytes("停泊"_gbk);
      } else {
        Hints[2] = Bytes("起锚"_gbk);
        RememberAnchorPoint();
      }
      if (CommandButtons[2]) CommandButtons[2]->SetHint(Hints[2]);
      break;
    case 71:
      SailsFurled = in.Byte() != 1;
      break;
    case 72:
      Rowing = in.Byte() == 1;
      break;
    case 73:
      CreateSeaSupplyWindow(3).FillAndShow(body);
      break;
    case 74: {
      Supplies[1] = in.Word();
      Supplies[2] = in.Word();
      StatusCounter = in.Byte();
      const std::uint16_t value = in.Word();
      Durability = value;
      if (TOds_Boat* ship = OwnShipObject()) {
        ship->Durability = static_cast<std::int16_t>(value);
        // A sinking ship keeps its look; the durability is still taken over.
        if (ship->State != kBoatSinking && boats) boats->SetDamageLook(*ship, value, ship->MaxDurability);
      }
      ShownFood = Supplies[1];
      ShownSailors = Supplies[2];
      ShownDurability = value;
      break;
    }
    case 76: {
      TotalAmmunition = 0;
      // The six ammunition stocks arrive without indexes, in the order of Supplies 3 to 8, so the
      // total is summed afresh and the selection repeated.
      for (std::size_t k = 3; k <= 8; ++k) {
        Supplies[k] = in.Word();
        TotalAmmunition += Supplies[k];
      }
      SelectFirstAmmunition();
      break;
    }
    case 81: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const std::uint16_t x = in.Word(), y = in.Word();
      const SeaLinks& links = TheSeaLinks();
      // The man is moved only if a position is known for him, and only on the screen of a player
      // on standby; the player's own movement is not echoed back.
      if (!OwnStandby || id == own || !links.manPosition || !links.moveMan || !links.manPosition(id)) break;
      links.moveMan(id, x, y, boats && boats->OnDeck);
      break;
    }
    default:
      break;
  }
}

// Anchors the ship, then requests the battle. The map depends on both hulls: two big ones use
// 9900, a big and a small one 9901, everything else 9904, including a boat that cannot be found,
// whose kind counts as 0. Kind 4 against kind 1 thus gives the map value 990100.
void TOds_CtrlBoat::StartBoardingFight(std::int32_t a, std::int32_t b) {
  AnchorSet = true;
  Hints[2] = Bytes("起锚"_gbk);
  if (CommandButtons[2]) CommandButtons[2]->SetHint(Hints[2]);
  sea::SendShip(kShipAnchor, Bytes(1, '\x02'));
  if (const auto& cancel = TheSeaLinks().cancelCursor) cancel();
  TOds_BoatManager* boats = Boats();
  const std::int32_t ownShip = boats ? boats->OwnShipId : 0;
  const std::int32_t other = a == ownShip ? b : a;
  const TOds_Boat* ownBoat = boats ? boats->BoatAt(boats->IndexOfBoat(ownShip)) : nullptr;
  const TOds_Boat* otherBoat = boats ? boats->BoatAt(boats->IndexOfBoat(other)) : nullptr;
  const int ko = ownBoat ? ownBoat->Kind : 0, kt = otherBoat ? otherBoat->Kind : 0;
  auto big = [](int k) { return k >= 3 && k <= 6; };
  auto small = [](int k) { return k == 1 || k == 2; };
  // A ghost or explosion ship has no battle map of its own: it fights on the small ships' map.
  std::int32_t map = 9904;
  if (big(ko) && big(kt))
    map = 9900;
  else if ((big(ko) && small(kt)) || (small(ko) && big(kt)))
    map = 9901;
  const std::int32_t mapValue = map * 100;
  const auto seed = static_cast<std::int32_t>(sea::Random(kBattleRequestSeedBound));
  static constexpr std::array<std::uint8_t, 6> kOptions = {1, 1, 1, 8, 0, 1};
  // The stored request and the one sent must carry the same options, map value and seed, so the
  // seed is drawn once and used for both.
  if (const auto& store = TheSeaLinks().storeBattleRequest) store(kOptions, mapValue, seed);
  if (const auto& start = TheSeaLinks().sendStartBattle)
    start(static_cast<std::uint32_t>(b), kOptions[0], kOptions[1], kOptions[2], kOptions[3], kOptions[4], kOptions[5],
          static_cast<std::uint32_t>(mapValue), static_cast<std::uint32_t>(seed), 0, 0);
}

}  // namespace xv
