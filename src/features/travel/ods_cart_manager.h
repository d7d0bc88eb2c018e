// TOds_CartManager: the scheduled carts and ferries of the map (at most 100), the server's cart
// replies (185/0..11), the click on a vehicle with its boarding checks, the leave request and
// whether the own character looks at the inside of its vehicle. Whether the own character rides
// is the role's CartId.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/travel/ods_cart.h"

namespace xv {

inline constexpr int kCartSlots = 100;

class TOds_CartManager {
 public:
  TOds_CartManager();
  ~TOds_CartManager();

  // The frame's movement of every vehicle (the scene tick, after the characters' walk).
  void Update();
  // The vehicles within the frame's view into the map view's draw list.
  void AddVisible(std::int32_t originX, std::int32_t originY);
  // Message 185's sub-codes 0..11, the sub-code still in front.
  void HandleCartReply(std::string_view body);

  int IndexOfCart(std::int32_t id) const;
  TOds_Cart* CartAt(int slot) const;
  int FindFreeSlot() const;
  void RemoveCart(std::int32_t id);
  void ClearCarts();
  std::int32_t SeatOccupant(int slot, int seat) const;
  // A count byte and the ids of the own vehicle's other passengers on the map.
  Bytes FellowPassengerList() const;
  // The click on a vehicle; the refusals are notices.
  void OnCartClicked(TOds_Cart& cart);
  void AskToLeave();
  void OnLeaveAnswer(bool ok);
  // The leave request (153/2 alone, 153/4 with the party); empty when the slot is free.
  Bytes LeaveRequest(int slot) const;
  void SendLeaveRequest(int slot);
  // The slot of the own character's vehicle, -1 when it rides none.
  int OwnSlot() const;

  // The inside view of the own moving vehicle: the interior with the passengers on their seats
  // and the two riding buttons; left by the view switch (back to the camera on the vehicle).
  void OpenInsideView(const TOds_Cart& cart);
  void LeaveInsideView();
  // The leave button: asks to leave while the inside view shows the own vehicle.
  void GetOffCart();
  void PlacePassengersInSeats();
  void CameraToOwnCart();
  // 1: the map view takes the ferry interior's size (its own saved); 2: the saved size back.
  void FerryView(int mode);
  // Vehicles taken out of the table are freed here, at the end of the frame's step.
  void FreeRemoved();

  std::int32_t LiveCount = 0;
  float DistanceAcc = 0;
  std::array<std::unique_ptr<TOds_Cart>, kCartSlots> Carts;
  std::int32_t SavedMapWidth = 0, SavedMapHeight = 0, SavedScrollX = 0, SavedScrollY = 0;
  std::int32_t SlotsInUse = 0;
  bool InsideView = false;
  bool InsideMoving = false;
  std::int32_t OwnCartX = 0, OwnCartY = 0;
  // Set while a boarding request waits for the server.
  bool BoardingPending = false;

 private:
  int AddVehicle(std::int32_t id);
  bool SeatRecords(TOds_Cart& cart, std::string_view records, bool seating);
  void ArriveAtStation(TOds_Cart& cart, int station);
  void ArrivalNotice(const TOds_Cart& cart);
  void OwnSeated(const TOds_Cart& cart);
  void OwnAlighted(const TOds_Cart& cart);
  void ReachPieceEnd(TOds_Cart& cart);
  void ShowRidingButtons(bool shown);
  std::vector<std::unique_ptr<TOds_Cart>> removed_;
  bool unbuiltLogged_ = false;
};

// The map view's map size and scroll limits.
struct CartMapGeometry {
  std::int32_t width = 0, height = 0, maxOriginX = 0, maxOriginY = 0;
};

TOds_CartManager* CartManager();

// The clock, map and own character the vehicles read (the world's, replaceable by tests).
struct CartWorldLinks {
  std::function<CartClock()> clock;
  std::function<std::int32_t()> ownId;
  std::function<std::uint16_t()> ownCartId;
  std::function<void(std::uint16_t)> setOwnCartId;
  // A character on the map: its riding vehicle set and, with `place`, put there.
  std::function<bool(std::int32_t id)> onMap;
  std::function<void(std::int32_t id, std::int32_t cartId)> setRiding;
  std::function<void(std::int32_t id, std::int32_t x, std::int32_t y)> placeMan;
  std::function<bool(std::int32_t& x, std::int32_t& y)> ownPosition;
  std::function<void(std::int32_t x, std::int32_t y)> setViewOrigin;
  std::function<void(const TOds_Cart& cart, std::int32_t x, std::int32_t y)> addDrawItem;
  // Opens the destination window for the vehicle.
  std::function<void(const TOds_Cart& cart)> openDestination;
  std::function<int(std::uint16_t itemId)> itemCount;
  std::function<std::vector<std::int32_t>()> partyMembers;  // the own party's other members, in order
  std::function<bool()> leadsParty;  // the own character leads his party
  std::function<bool()> gameRoomOpen, escortGoods, withHorse;
  // The riding view: the interior scene loaded by name, the two vehicle buttons queued shown or
  // hidden, the leave button's caption, the weather of a map (7: the travelling interior).
  std::function<void(std::string_view name)> loadInterior;
  std::function<void(bool shown)> showRidingButtons;
  std::function<void(std::string_view caption)> setLeaveCaption;
  std::function<void(std::uint16_t mapId)> updateWeather;
  // A man's child put beside him riding the vehicle (-1: the man's own vehicle), unless it stays
  // behind; the child's riding vehicle set without moving it; a man's activity state cleared.
  std::function<void(std::int32_t manId, std::int32_t cartId)> placeChildBeside;
  std::function<void(std::int32_t manId, std::int32_t cartId)> setChildRiding;
  std::function<void(std::int32_t manId)> clearActivity;
  // The map view's size and limits, read and set; its origin and focus set exactly.
  std::function<CartMapGeometry()> mapGeometry;
  std::function<void(const CartMapGeometry& geometry)> setMapGeometry;
  std::function<void(std::int32_t x, std::int32_t y)> setOriginExactly;
  // The own vehicle halted at the edge of its map: the edge cursor and the timed cursor action.
  std::function<void()> edgeCursor;
};
CartWorldLinks& CartWorld();

// Gives the scene's world creation the cart table's maker.
void RegisterTravelWorldParts();

}  // namespace xv
