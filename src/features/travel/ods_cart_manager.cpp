/*
 * Keeps a table of scheduled vehicles that server replies fill, the frame tick moves and the map
 * view draws. A reply creates or updates a vehicle, its seats and the riding state of its
 * passengers; Update then steps the vehicles and keeps the camera on the one the own character
 * rides. Clicks and leave requests change no seats here: they check conditions, ask or send, and
 * the seats follow with a later reply. World access goes through the optional functions in
 * CartWorld(), so an unset link means a default value or no action. Removed vehicles stay
 * allocated until the end of Update.
 */
#include "features/travel/ods_cart_manager.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "features/travel/cart_lines.h"
#include "features/travel/cart_route_tables.h"
#include "features/travel/ods_boat_menu_temp.h"
#include "features/travel/ods_cart_goal.h"
#include "messages/family_common.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "world/scene/world_parts.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kLeaveAlone = 2, kLeaveWithParty = 4;
constexpr std::int32_t kNoticeHalfWidth = 500, kNoticeHalfHeight = 400, kBoardingReach = 500;

// Seat places 1..20 of the interiors, by route group (routes 1-2, 3-4, 5-6).
constexpr std::array<std::array<CartPoint, kCartSeats>, 3> kSeatPlaces = {{
    {{{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334}, {492, 353}, {552, 373}, {612, 393}, {371, 354}, {432, 373},
      {492, 394}, {552, 414}, {314, 374}, {372, 393}, {432, 414}, {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}}},
    {{{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430}, {354, 374}, {391, 392}, {430, 413}, {471, 431}, {513, 453},
      {309, 391}, {350, 411}, {391, 433}, {431, 453}, {471, 473}, {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}}},
    {{{610, 410}, {670, 390}, {750, 370}, {810, 350}, {870, 330}, {930, 310}, {730, 550}, {790, 510}, {870, 490}, {930, 470},
      {990, 450}, {1050, 410}, {550, 430}, {590, 510}, {1030, 330}, {1090, 350}, {650, 550}, {1130, 310}, {1190, 310}, {530, 550}}},
}};

// Seats count from 1 while the table counts from 0, and routes share a row in pairs: route 3, seat
// 5 reads row 1, entry 4, which is {553, 430}. There is no range check, so callers must pass a
// seat in 1..kCartSeats.
CartPoint SeatPlace(int route, int seat) {
  const int group = route <= 2 ? 0 : route <= 4 ? 1 : 2;
  return kSeatPlaces[static_cast<std::size_t>(group)][static_cast<std::size_t>(seat - 1)];
}

// A forward cursor over a message body with little-endian numbers. The read methods do no bounds
// checks, so Has must cover the bytes before they are read. For example, 0x2D 0x01 read by U16
// gives 0x012D, or 301.
struct Reader {
  std::string_view b;
  std::size_t at = 0;
  // The subtraction is unsigned, so it holds only while the cursor has not passed the end; one
  // step beyond would make the remainder huge and the answer true.
  bool Has(std::size_t n) const { return b.size() - at >= n; }
  std::uint8_t U8() { return static_cast<std::uint8_t>(b[at++]); }
  std::uint16_t U16() {
    const std::uint16_t v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
    at += 2;
    return v;
  }
  std::int32_t I32() {
    const std::uint32_t lo = U16(), hi = U16();
    return static_cast<std::int32_t>(lo | hi << 16);
  }
};

// With no clock linked this is a default CartClock. The own ids below fall back to 0 in the same
// way, and a cart id of 0 is read throughout as not riding.
CartClock Now() { return CartWorld().clock ? CartWorld().clock() : CartClock{}; }
std::int32_t OwnId() { return CartWorld().ownId ? CartWorld().ownId() : 0; }
std::uint16_t OwnCartId() { return CartWorld().ownCartId ? CartWorld().ownCartId() : 0; }
void SetOwnCartId(std::uint16_t id) {
  if (CartWorld().setOwnCartId) CartWorld().setOwnCartId(id);
}
bool OnMap(std::int32_t id) { return CartWorld().onMap && CartWorld().onMap(id); }
void SetRiding(std::int32_t id, std::int32_t cart) {
  if (CartWorld().setRiding) CartWorld().setRiding(id, cart);
}
void PlaceMan(std::int32_t id, CartPoint p) {
  if (CartWorld().placeMan) CartWorld().placeMan(id, p.x, p.y);
}
bool Flag(const std::function<bool()>& f) { return f && f(); }
void PlaceChildBeside(std::int32_t man, std::int32_t cart) {
  if (CartWorld().placeChildBeside) CartWorld().placeChildBeside(man, cart);
}
void UpdateWeather(std::uint16_t map) {
  if (CartWorld().updateWeather) CartWorld().updateWeather(map);
}
// The interior a route's passengers see.
std::string_view InteriorOf(int route) { return route >= 5 ? "109" : route >= 3 ? "61" : "0007"; }
constexpr std::uint16_t kTravellingWeather = 7;
constexpr std::int32_t kFerryWidth = 1555, kFerryHeight = 1023, kFerryMaxOriginX = 755, kFerryMaxOriginY = 533;

// Appends the low n bytes of v, lowest first, which is the order Reader takes them in: 301 with n
// = 2 becomes 0x2D 0x01.
void PutBytes(Bytes& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

CartWorldLinks& CartWorld() {
  static CartWorldLinks links;
  return links;
}

TOds_CartManager::TOds_CartManager() {
  LoadCartStations();
  LoadCartPaths();
}

// The destination window and the ferry bar are not members of the manager, so they are closed
// explicitly when it goes.
TOds_CartManager::~TOds_CartManager() {
  TOds_CartGoal::CloseWindow();
  CloseFerryBar();
}

// SlotsInUse is one past the highest occupied slot, not a count of vehicles, so the range can
// contain empty slots and each pointer is tested before use.
int TOds_CartManager::IndexOfCart(std::int32_t id) const {
  for (int i = 0; i < SlotsInUse; ++i)
    if (Carts[static_cast<std::size_t>(i)] && Carts[static_cast<std::size_t>(i)]->Id == id) return i;
  return -1;
}

TOds_Cart* TOds_CartManager::CartAt(int slot) const {
  return slot >= 0 && slot < SlotsInUse ? Carts[static_cast<std::size_t>(slot)].get() : nullptr;
}

// Equal counters mean there are no holes, so the next slot is appended, or -1 is returned at
// kCartSlots. Otherwise the first hole is reused: with slots 0..4 in use and slot 2 empty,
// LiveCount is 4, SlotsInUse is 5 and the result is 2.
int TOds_CartManager::FindFreeSlot() const {
  if (SlotsInUse == LiveCount) return SlotsInUse < kCartSlots ? SlotsInUse : -1;
  for (int i = 0; i < SlotsInUse; ++i)
    if (!Carts[static_cast<std::size_t>(i)]) return i;
  return -1;
}

// A known id keeps its slot and its object, so a repeated reply updates the vehicle instead of
// adding a second one. The result is -1 only when the table is full, and callers must test it
// before indexing Carts.
int TOds_CartManager::AddVehicle(std::int32_t id) {
  int slot = IndexOfCart(id);
  if (slot == -1) {
    slot = FindFreeSlot();
    if (slot == -1) return -1;
    ++LiveCount;
    // Only an appended slot extends the range; filling a hole raises LiveCount alone. FindFreeSlot
    // depends on these two counters staying in step.
    if (slot == SlotsInUse) ++SlotsInUse;
    Carts[static_cast<std::size_t>(slot)] = std::make_unique<TOds_Cart>(Now().now);
  }
  TOds_Cart& c = *Carts[static_cast<std::size_t>(slot)];
  c.Id = id;
  // The id packs route and run as route * 100 + run, so 301 is route 3, run 1. ApplyRouteKind
  // comes after both fields are set.
  c.Route = static_cast<std::uint8_t>(id / 100);
  c.RunNo = static_cast<std::uint8_t>(id % 100);
  c.ApplyRouteKind();
  return slot;
}

void TOds_CartManager::RemoveCart(std::int32_t id) {
  const int slot = IndexOfCart(id);
  if (slot == -1) return;
  --LiveCount;
  // Ownership moves to the removed list instead of ending here, so a pointer to this vehicle taken
  // earlier stays valid until FreeRemoved runs. The move also leaves the slot null, which marks it
  // as free.
  removed_.push_back(std::move(Carts[static_cast<std::size_t>(slot)]));
  // Removing the last slot also drops the empty ones before it: with slots 0..4 in use and slot 3
  // already empty, removing slot 4 takes SlotsInUse from 5 to 3. A removal further down just
  // leaves a hole.
  if (slot == SlotsInUse - 1)
    while (SlotsInUse > 0 && !Carts[static_cast<std::size_t>(SlotsInUse - 1)]) --SlotsInUse;
}

void TOds_CartManager::ClearCarts() {
  for (auto& c : Carts)
    if (c) removed_.push_back(std::move(c));
  LiveCount = SlotsInUse = 0;
}

// Returns 0 for an empty seat, an empty slot and an out-of-range slot or seat alike, so 0 does not
// prove that the vehicle exists.
std::int32_t TOds_CartManager::SeatOccupant(int slot, int seat) const {
  const TOds_Cart* c = CartAt(slot);
  return c != nullptr && seat >= 1 && seat <= kCartSeats ? c->Seats[static_cast<std::size_t>(seat)] : 0;
}

int TOds_CartManager::OwnSlot() const {
  const std::uint16_t own = OwnCartId();
  return own == 0 ? -1 : IndexOfCart(own);
}

// Seats (sub-codes 1, 4, 6) or frees (2) the passenger records; false when a record is bad,
// which ends the message.
bool TOds_CartManager::SeatRecords(TOds_Cart& cart, std::string_view records, bool seating) {
  // Each record is five bytes, a four-byte character id and a seat byte. Records are applied as
  // they are read, so those before a bad one keep their effect.
  Reader r{records};
  while (r.at < records.size()) {
    if (!r.Has(5)) return false;
    const std::int32_t c = r.I32();
    const int seat = r.U8();
    if (c < 0 || seat < 1 || seat > kCartSeats) return false;
    if (seating) {
      cart.Seats[static_cast<std::size_t>(seat)] = c;
      // The seat is recorded even for a character who is not on the map; only the riding state and
      // the placing need him there. PlacePassengersInSeats can then place him later.
      if (OnMap(c)) {
        SetRiding(c, cart.Id);
        PlaceMan(c, SeatPlace(cart.Route, seat));
        PlaceChildBeside(c, -1);
      }
    } else {
      if (c == OwnId()) OwnAlighted(cart);
      if (OnMap(c)) {
        SetRiding(c, 0);
        // The place to step off comes from the station already stored in the vehicle, so the
        // arrival must be applied before this runs. Routes 2, 3 and 6 use one side of the station
        // and the others the opposite entry: route 3 takes Alight236, route 4 Alight145.
        const TCartStation* station = CartStationAt(StationIndexById(cart.StationId));
        CartPoint place;
        if (station != nullptr)
          place = cart.Route == 2 || cart.Route == 3 || cart.Route == 6 ? station->Alight236 : station->Alight145;
        PlaceMan(c, place);
        PlaceChildBeside(c, 0);
      }
      cart.Seats[static_cast<std::size_t>(seat)] = 0;
    }
  }
  return true;
}

void TOds_CartManager::ArriveAtStation(TOds_Cart& cart, int station) {
  const int s = StationIndexById(station);
  // The stage lookup reads the old SectionNo, so it has to come before that field is overwritten
  // below. Stage 4, for example, gives stop 4 / 2 + 1 = 3.
  const int stage = StageOfStation(station, cart.Route, cart.SectionNo);
  const int k = stage / 2 + 1;
  cart.PlaceAtStop(k, s);
  // PlaceAtStop has just set the position; copying it into both the leg's start and its target
  // leaves no distance to cover while the vehicle stands.
  cart.TargetX = cart.LegStartX = cart.X;
  cart.TargetY = cart.LegStartY = cart.Y;
  cart.Moving = 0;
  cart.PointNo = 0;
  cart.StationId = static_cast<std::uint8_t>(station);
  cart.AtStop = 1;
  cart.SectionNo = static_cast<std::uint8_t>(SectionOfStop(cart.Route, 0, k));
  // The section is tested as well as the station, and it must be the section just computed. A
  // cleared NotTerminus makes the arrival notice announce the end of the line and makes a click
  // refuse boarding.
  if (station == CartTerminalStation(cart.Route) && cart.SectionNo != 0) cart.NotTerminus = 0;
}

void TOds_CartManager::ArrivalNotice(const TOds_Cart& cart) {
  std::int32_t x = 0, y = 0;
  const CartClock clock = Now();
  if (!clock.tileMap || !CartWorld().ownPosition || !CartWorld().ownPosition(x, y)) return;
  // The notice is shown only inside a box around the vehicle, edges included: at cart.X + 500 the
  // own character still gets it, at cart.X + 501 he does not.
  if (x < cart.X - kNoticeHalfWidth || x > cart.X + kNoticeHalfWidth || y < cart.Y - kNoticeHalfHeight ||
      y > cart.Y + kNoticeHalfHeight)
    return;
  // Stations without a name get no notice.
  const std::string_view station = CartStationName(cart.StationId);
  Bytes text(CartLineName(cart.Route));
  if (cart.NotTerminus != 0) {
    if (station.empty()) return;
    text += "的"_gbk;
    text += station;
    text += cart.IsFerry() ? "已靠港，请把握时间上下船"_gbk : "已靠站，请把握时间上下车"_gbk;
  } else {
    text += "的第 "_gbk;
    text += std::to_string(cart.RunNo);
    text += cart.IsFerry() ? " 班船已到终点站"_gbk : " 班车已到终点站"_gbk;
  }
  Notice(text);
}

void TOds_CartManager::HandleCartReply(std::string_view body) {
  if (body.empty()) return;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  // The cursor starts at 1 because byte 0 is the sub-code.
  Reader r{body, 1};
  const CartClock clock = Now();
  switch (sub) {
    case 1:
      while (r.at < body.size()) {
        if (!r.Has(4)) return;
        const std::uint16_t id = r.U16();
        const int stage = r.U8(), n = r.U8();
        const int slot = AddVehicle(id);
        if (slot == -1) return;
        TOds_Cart& c = *Carts[static_cast<std::size_t>(slot)];
        const int station = StationOfStage(stage, c.Route);
        c.StationId = static_cast<std::uint8_t>(station);
        c.SectionNo = static_cast<std::uint8_t>(SectionOfStop(c.Route, stage, 0));
        c.SetStage(stage, clock);
        if (c.IsFerry()) c.FrameInterval = 120;
        // Each passenger takes five bytes, so a count of 3 needs 15. If fewer remain, the records
        // present are still applied and the message ends, because the start of the next vehicle
        // can no longer be found.
        const std::size_t size = static_cast<std::size_t>(n) * 5;
        if (!r.Has(size)) {
          SeatRecords(c, body.substr(r.at), true);
          return;
        }
        if (!SeatRecords(c, body.substr(r.at, size), true)) return;
        r.at += size;
        c.LegStartTick = clock.now;
      }
      return;
    case 2: {
      if (!r.Has(3)) return;
      const std::uint16_t id = r.U16();
      const int station = r.U8();
      int slot = IndexOfCart(id);
      // Only a vehicle already in the table is left alone here; one not yet known is still added
      // below, so later replies can find it.
      if (StationIndexById(station) == -1 && slot != -1) return;  // an unknown station: nothing changes
      if (slot == -1) {
        slot = AddVehicle(id);
        if (slot == -1) return;
        TOds_Cart& c = *Carts[static_cast<std::size_t>(slot)];
        if (c.IsFerry()) c.FrameInterval = 120;
        if (StageOfStation(station, c.Route, c.SectionNo) == 0) {
          // No stop of the route serves the station: the vehicle stays unplaced.
          c.StationId = static_cast<std::uint8_t>(station);
        } else {
          ArriveAtStation(c, station);
        }
      } else {
        ArriveAtStation(*Carts[static_cast<std::size_t>(slot)], station);
      }
      TOds_Cart& c = *Carts[static_cast<std::size_t>(slot)];
      // The passengers leave after the arrival has been applied, since their places on the ground
      // are taken from the new StationId.
      SeatRecords(c, body.substr(r.at), false);
      ArrivalNotice(c);
      c.Countdown = 30;
      c.CountdownTick = c.LegStartTick = clock.now;
      return;
    }
    case 3: {
      if (!r.Has(3)) return;
      const int slot = IndexOfCart(r.U16());
      const int station = r.U8();
      if (TOds_Cart* c = CartAt(slot)) {
        c->Moving = 1;
        c->StationId = static_cast<std::uint8_t>(station);
        c->LegStartTick = clock.now;
        c->AtStop = 0;
        InsideMoving = true;
      }
      return;
    }
    case 4: {
      if (!r.Has(3)) return;
      TOds_Cart* c = CartAt(IndexOfCart(r.U16()));
      r.U8();
      if (c == nullptr) return;
      // Boarding has its own loop instead of using SeatRecords: it marks the passengers and their
      // children as riding without moving anyone to a seat place, and runs OwnSeated when the own
      // character is among them.
      Reader records{body.substr(r.at)};
      while (records.at < records.b.size()) {
        if (!records.Has(5)) return;
        const std::int32_t id = records.I32();
        const int seat = records.U8();
        if (id < 0 || seat < 1 || seat > kCartSeats) return;
        if (id == OwnId()) OwnSeated(*c);
        if (OnMap(id)) {
          SetRiding(id, c->Id);
          if (CartWorld().setChildRiding) CartWorld().setChildRiding(id, c->Id);
        }
        c->Seats[static_cast<std::size_t>(seat)] = id;
      }
      return;
    }
    case 5: {
      if (!r.Has(2)) return;
      TOds_Cart* c = CartAt(IndexOfCart(r.U16()));
      if (c == nullptr) return;
      // These records hold only an id, so the seat is found by searching the whole vehicle. Fewer
      // than four bytes left over at the end are ignored.
      while (r.Has(4)) {
        const std::int32_t id = r.I32();
        if (id == OwnId()) SetOwnCartId(0);
        if (OnMap(id)) {
          SetRiding(id, 0);
          if (CartWorld().clearActivity) CartWorld().clearActivity(id);
          PlaceChildBeside(id, 0);
        }
        for (int s = 1; s <= kCartSeats; ++s)
          if (c->Seats[static_cast<std::size_t>(s)] == id) c->Seats[static_cast<std::size_t>(s)] = 0;
      }
      return;
    }
    case 6: {
      if (!r.Has(3)) return;
      const std::uint16_t id = r.U16();
      const int stage = r.U8();
      const int slot = AddVehicle(id);
      if (slot == -1) return;
      TOds_Cart& c = *Carts[static_cast<std::size_t>(slot)];
      c.StationId = static_cast<std::uint8_t>(StationOfStage(stage, c.Route));
      c.SectionNo = static_cast<std::uint8_t>(SectionOfStop(c.Route, stage, 0));
      c.AtStop = 0;
      if (c.IsFerry()) c.FrameInterval = 120;
      c.PlaceInSection(clock);
      const bool seated = SeatRecords(c, body.substr(r.at), true);
      const std::int32_t own = OwnId();
      for (int s = 1; s <= kCartSeats; ++s)
        if (own != 0 && c.Seats[static_cast<std::size_t>(s)] == own) {
          ShowRidingButtons(false);
          InsideView = false;
          SetOwnCartId(static_cast<std::uint16_t>(c.Id));
          if (CartWorld().setViewOrigin) CartWorld().setViewOrigin(c.X - 400, c.Y - 270);
          // SeatRecords may have just put the own character on an interior seat. This moves him
          // back to the vehicle's map position, because the outside view is the one shown here.
          PlaceMan(own, {c.X, c.Y});
          InsideMoving = true;
        }
      if (seated) c.LegStartTick = clock.now;
      return;
    }
    case 7:
      if (r.Has(2)) RemoveCart(r.U16());
      return;
    case 8: Notice("马车空位不足"_gbk); return;
    case 9:
      BoardingPending = false;
      Notice("上车失败"_gbk);
      return;
    case 10: Notice("下车失败"_gbk); return;
    case 11:
      if (!r.Has(1)) return;
      if (body[1] == 1) Notice("买票成功"_gbk);
      if (body[1] == 2) Notice("买票失败"_gbk);
      return;
    default: return;
  }
}

void TOds_CartManager::Update() {
  const CartClock clock = Now();
  const std::uint16_t own = OwnCartId();
  for (int i = 0; i < SlotsInUse; ++i) {
    TOds_Cart* c = Carts[static_cast<std::size_t>(i)].get();
    if (c == nullptr) continue;
    const bool ended = c->Step(clock.now);
    if (own == 0 || c->Id != own) continue;
    OwnCartX = c->X;
    OwnCartY = c->Y;
    // While the inside view is open the camera and the character stay in the interior; following
    // the vehicle would pull both back to the map each frame.
    if (!InsideView) {
      if (CartWorld().setViewOrigin) CartWorld().setViewOrigin(c->X - 400, c->Y - 270);
      PlaceMan(OwnId(), {c->X, c->Y});
    }
    if (ended) ReachPieceEnd(*c);
  }
  // Freeing comes after the loop and its use of the vehicle pointers, and it also clears what
  // replies removed since the last tick.
  FreeRemoved();
}

// Runs for the own vehicle only, when its step reports an end. A point that is not one of the
// route's stops triggers the edge cursor. Then routes 1-2 keep the inside view but count as
// halted, routes 3-4 return to the outside view, and higher routes change only the weather.
void TOds_CartManager::ReachPieceEnd(TOds_Cart& cart) {
  const std::span<const std::uint8_t> stops = CartStopPoints(cart.Route);
  if (std::find(stops.begin(), stops.end(), cart.ToPoint) == stops.end() && CartWorld().edgeCursor) CartWorld().edgeCursor();
  if (cart.Route <= 2) {
    InsideMoving = false;
  } else if (cart.Route <= 4) {
    InsideView = false;
    CameraToOwnCart();
    ShowRidingButtons(false);
  }
  UpdateWeather(Now().mapId);
}

void TOds_CartManager::FreeRemoved() { removed_.clear(); }

void TOds_CartManager::ShowRidingButtons(bool shown) {
  if (CartWorld().showRidingButtons) CartWorld().showRidingButtons(shown);
}

// Completes a boarding: sets the own cart id, loads the interior and ends the wait for the server.
// It leaves InsideView alone, so the camera goes on following the vehicle until OpenInsideView is
// called.
void TOds_CartManager::OwnSeated(const TOds_Cart& cart) {
  SetOwnCartId(static_cast<std::uint16_t>(cart.Id));
  if (CartWorld().loadInterior) CartWorld().loadInterior(InteriorOf(cart.Route));
  if (cart.IsFerry() && FerryBar() == nullptr) OpenFerryBar();
  BoardingPending = false;
}

void TOds_CartManager::OwnAlighted(const TOds_Cart& cart) {
  if (cart.IsFerry()) {
    FerryView(2);
    std::int32_t x = 0, y = 0;
    if (CartWorld().ownPosition && CartWorld().ownPosition(x, y) && CartWorld().setOriginExactly)
      CartWorld().setOriginExactly(x - 400, y - 300);
  }
  SetOwnCartId(0);
  ShowRidingButtons(false);
  InsideView = false;
  CloseFerryBar();
}

void TOds_CartManager::OpenInsideView(const TOds_Cart& cart) {
  InsideMoving = cart.Moving == 1;
  InsideView = true;
  PlacePassengersInSeats();
  if (cart.IsFerry()) FerryView(1);
  if (CartWorld().setLeaveCaption) CartWorld().setLeaveCaption(cart.IsFerry() ? "下船"_gbk : "下车"_gbk);
  ShowRidingButtons(true);
  if (InsideMoving) UpdateWeather(kTravellingWeather);
}

void TOds_CartManager::LeaveInsideView() {
  if (InsideView) {
    InsideView = false;
    CameraToOwnCart();
    // Ids are route * 100 + run, so this picks routes 5 and up; 501 is route 5, run 1. Their
    // inside view replaced the map geometry, which has to be put back.
    if (OwnCartId() > 500) FerryView(2);
  }
  ShowRidingButtons(false);
  UpdateWeather(Now().mapId);
}

void TOds_CartManager::GetOffCart() {
  if (OwnSlot() != -1 && InsideView) AskToLeave();
}

void TOds_CartManager::PlacePassengersInSeats() {
  const TOds_Cart* c = CartAt(OwnSlot());
  if (c == nullptr) return;
  for (int s = 1; s <= kCartSeats; ++s) {
    const std::int32_t id = c->Seats[static_cast<std::size_t>(s)];
    if (id == 0 || !OnMap(id)) continue;
    PlaceMan(id, SeatPlace(c->Route, s));
    PlaceChildBeside(id, c->Id);
  }
}

void TOds_CartManager::CameraToOwnCart() {
  const TOds_Cart* c = CartAt(OwnSlot());
  if (c == nullptr) return;
  // Puts the vehicle 400 right of and 270 below the view's corner: a vehicle at (1000, 900) gives
  // the origin (600, 630).
  if (CartWorld().setViewOrigin) CartWorld().setViewOrigin(c->X - 400, c->Y - 270);
  PlaceMan(OwnId(), {c->X, c->Y});
}

void TOds_CartManager::FerryView(int mode) {
  CartWorldLinks& w = CartWorld();
  if (mode == 1) {
    if (w.mapGeometry) {
      // The geometry must be read before the ferry's values replace it, as this copy is what mode
      // 2 restores.
      const CartMapGeometry saved = w.mapGeometry();
      SavedMapWidth = saved.width;
      SavedMapHeight = saved.height;
      SavedScrollX = saved.maxOriginX;
      SavedScrollY = saved.maxOriginY;
    }
    if (w.setMapGeometry) w.setMapGeometry({kFerryWidth, kFerryHeight, kFerryMaxOriginX, kFerryMaxOriginY});
    std::int32_t x = 0, y = 0;
    if (w.ownPosition && w.ownPosition(x, y) && w.setOriginExactly) w.setOriginExactly(x - 400, y - 245);
    return;
  }
  // A zero saved size means nothing has been stored yet, so mode 2 then does nothing.
  if (mode == 2 && SavedMapWidth != 0 && SavedMapHeight != 0 && w.setMapGeometry)
    w.setMapGeometry({SavedMapWidth, SavedMapHeight, SavedScrollX, SavedScrollY});
}

void TOds_CartManager::AddVisible(std::int32_t originX, std::int32_t originY) {
  const CartClock clock = Now();
  if (!clock.tileMap || !CartWorld().addDrawItem) return;
  for (int i = 0; i < SlotsInUse; ++i) {
    TOds_Cart* c = Carts[static_cast<std::size_t>(i)].get();
    // The margins keep a vehicle listed while its anchor point is somewhat outside the view. With
    // originX at 1000, X from 850 to 1949 passes.
    if (c == nullptr || c->X < originX - 150 || c->Y < originY - 10 || c->X >= originX + 950 || c->Y >= originY + 640)
      continue;
    CartWorld().addDrawItem(*c, c->X, c->Y);
  }
}

Bytes TOds_CartManager::FellowPassengerList() const {
  Bytes ids;
  int count = 0;
  if (const TOds_Cart* c = CartAt(OwnSlot())) {
    const std::int32_t own = OwnId();
    for (int s = 1; s <= kCartSeats; ++s) {
      const std::int32_t id = c->Seats[static_cast<std::size_t>(s)];
      if (id == 0 || id == own || !OnMap(id)) continue;
      PutBytes(ids, static_cast<std::uint32_t>(id), 4);
      ++count;
    }
  }
  // The count goes in front although it is known only after the loop. It cannot exceed kCartSeats,
  // so one byte holds it, and without a vehicle the result is a single zero byte.
  return Bytes(1, static_cast<char>(count)) + ids;
}

// The order of the checks decides which notice appears, since the first one that fails ends the
// click. A rider clicking his own moving vehicle gets the inside view; the ticket checks are
// reached only by someone who rides nothing, at a standing vehicle.
void TOds_CartManager::OnCartClicked(TOds_Cart& cart) {
  const std::uint16_t own = OwnCartId();
  if (Flag(CartWorld().gameRoomOpen)) return Notice("请先离开娱乐场"_gbk);
  if (cart.Moving == 0 && cart.AtStop == 0) return Notice("还未靠站请稍候"_gbk);
  if (own == 0 && cart.Moving == 1) return Notice("龙马公车，绝对安全"_gbk);
  std::int32_t x = 0, y = 0;
  if (CartWorld().ownPosition && CartWorld().ownPosition(x, y)) {
    const double dx = x - cart.X, dy = y - cart.Y;
    if (std::sqrt(dx * dx + dy * dy) > kBoardingReach) return Notice("距离太远无法上车"_gbk);
  }
  if (cart.Moving == 1 || cart.AtStop == 0) {
    if (own == cart.Id && cart.Moving == 1) OpenInsideView(cart);
    return;
  }
  if (cart.NotTerminus == 0)
    return Notice(cart.IsFerry() ? "此艘船已到终点站，请搭下一班"_gbk : "此班车已到终点站，请搭下一班"_gbk);
  if (own != 0) {
    if (own == cart.Id) AskToLeave();
    return;
  }
  const std::vector<std::int32_t> party = CartWorld().partyMembers ? CartWorld().partyMembers() : std::vector<std::int32_t>{};
  if (Flag(CartWorld().escortGoods)) return Notice("很抱歉，运镖不能搭马车"_gbk);
  if (Flag(CartWorld().withHorse)) return Notice("带马不能上马车"_gbk);
  const int free = kCartSeats - cart.OccupiedSeats();
  // The party list leaves out the own character, hence the + 1: with three other members and three
  // free seats, four are needed and boarding is refused.
  if (free == 0 || (!party.empty() && free < static_cast<int>(party.size()) + 1)) return Notice("座位已满"_gbk);
  // A second click is ignored while a request is open; OwnSeated or the failure reply (sub-code 9)
  // clears the flag.
  if (BoardingPending) return;
  bool ticket = false;
  const auto count = [](std::uint16_t item) { return CartWorld().itemCount ? CartWorld().itemCount(item) : 0; };
  // Any one of four consecutive pass items will do, or else the ticket item of this route. Only
  // possession is tested here, not which stations the ticket covers.
  for (std::uint16_t pass = kFirstCartPass; pass <= kFirstCartPass + 3; ++pass) ticket = ticket || count(pass) > 0;
  ticket = ticket || count(static_cast<std::uint16_t>(kCartTicketBase + cart.Route)) > 0;
  if (!ticket) return Notice("身上无此路线的车票"_gbk);
  if (CartWorld().openDestination) CartWorld().openDestination(cart);
}

void TOds_CartManager::AskToLeave() {
  const TOds_Cart* c = CartAt(OwnSlot());
  if (c == nullptr) return;
  if (c->Moving == 1 || c->AtStop == 0) return Notice("还未靠站请稍候"_gbk);
  // The callback looks the manager up again instead of capturing this, so an answer given after
  // the manager is gone has no effect.
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag(c->IsFerry() ? "确定要在此站下船？"_gbk : "确定要在此站下车？"_gbk, 0, [](bool ok, std::int32_t) {
      if (TOds_CartManager* carts = CartManager()) carts->OnLeaveAnswer(ok);
    });
}

void TOds_CartManager::OnLeaveAnswer(bool ok) {
  // The slot is looked up anew because the vehicle may have been removed while the question was
  // open. The own cart id is not cleared here; that happens when a reply reports the character off
  // the vehicle.
  const int slot = OwnSlot();
  if (!ok || slot == -1) return;
  SendLeaveRequest(slot);
  ShowRidingButtons(false);
  InsideView = false;
  CameraToOwnCart();
  if (CartAt(slot)->Moving == 1) CloseFerryBar();
}

Bytes TOds_CartManager::LeaveRequest(int slot) const {
  const TOds_Cart* c = CartAt(slot);
  if (c == nullptr) return {};
  const std::int32_t own = OwnId();
  // Starts one past the last seat, so 21 is sent when the own character is not found on any of the
  // 20 seats.
  int ownSeat = kCartSeats + 1;
  for (int s = 1; s <= kCartSeats; ++s)
    if (c->Seats[static_cast<std::size_t>(s)] == own) {
      ownSeat = s;
      break;
    }
  const std::vector<std::int32_t> party = CartWorld().partyMembers ? CartWorld().partyMembers() : std::vector<std::int32_t>{};
  // Alone, the body is code, vehicle, station and seat: vehicle 301 at station 7 from seat 5 gives
  // 02 2D 01 07 05. With a party the own id goes before the seat, and an id and seat pair follows
  // for each member seated in this vehicle; members elsewhere are left out.
  Bytes body(1, static_cast<char>(party.empty() ? kLeaveAlone : kLeaveWithParty));
  PutBytes(body, static_cast<std::uint32_t>(c->Id), 2);
  body.push_back(static_cast<char>(c->StationId));
  if (!party.empty()) PutBytes(body, static_cast<std::uint32_t>(own), 4);
  body.push_back(static_cast<char>(ownSeat));
  for (std::int32_t member : party)
    for (int s = 1; s <= kCartSeats; ++s)
      if (c->Seats[static_cast<std::size_t>(s)] == member) {
        PutBytes(body, static_cast<std::uint32_t>(member), 4);
        body.push_back(static_cast<char>(s));
      }
  return body;
}

void TOds_CartManager::SendLeaveRequest(int slot) {
  const Bytes body = LeaveRequest(slot);
  if (body.empty()) return;
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendCmd153(body);
}

TOds_CartManager* CartManager() { return GlobalInstance<TOds_CartManager>::Get(); }

// Hands the world a pair of functions, one to create the single manager and one to destroy it; no
// manager is made by this call itself.
void RegisterTravelWorldParts() {
  SetWorldPartMaker(WorldPart::CartManager, {[](std::uint32_t) { GlobalInstance<TOds_CartManager>::Create(); },
                                             [] { GlobalInstance<TOds_CartManager>::Destroy(); }});
}

}  // namespace xv
