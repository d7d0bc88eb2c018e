// Items thrown out of a point of the map: each flies in a hop from the source to its own landing
// point and then lies there as an ordinary ground item. One manager holds every item in flight;
// it ends itself once none is left. While the event's kind is 1 its NPC stands at the source.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace xv {

class Tqe_MapCtrl;

class TOrb_GushItem {
 public:
  explicit TOrb_GushItem(std::uint16_t itemNumber) : ItemNumber(itemNumber) {}
  // Starts the hop from (X, Y) to the landing point at the frame's tick; a landing point under
  // 5 pixels away lands without flying.
  void Launch();
  // One step of the hop once 50 ms have passed since the last one.
  void Advance();
  // The ground shadow and the item at its height (view origin); nothing once landed.
  void Draw(std::int32_t viewX, std::int32_t viewY) const;

  std::int32_t X = 0, Y = 0, Z = 0;  // Z < 0 is above the ground
  std::int32_t TargetX = 0, TargetY = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::uint8_t Landed = 0;
  std::int32_t Distance = 0;
  std::int32_t Speed = 0;  // ground pixels per second
  std::int32_t HalfDistance = 0;
  std::int32_t Peak = 0;  // the height at the top of the hop, -50 .. -149
  double Curve = 0;
  double DirX = 0, DirY = 0, Slope = 0, Heading = 0;
  std::uint32_t StepTick = 0, StartTick = 0;
  std::uint16_t ItemNumber = 0;
  std::uint16_t SubValue = 0;
  std::uint8_t StateByte = 0;
  std::uint8_t Active = 1;
};

class TOrb_GushItemMrg {
 public:
  static constexpr int kSlots = 2000;
  static constexpr int kMostItems = 1999;
  static constexpr std::size_t kHeaderBytes = 5, kRecordBytes = 9;
  // The NPC standing at the source while an event of kind 1 throws.
  static constexpr std::uint16_t kThrowerNpc = 38708;

  // The kind, the source point and the 9-byte item records (a cut record ends them); nothing is
  // thrown while a battle runs. Records beyond the 1999th item in flight are ignored.
  void AddFromMessage(std::string_view body);
  // The items whose ground point lies in the view of a map scene into the map view's list.
  void AddToDrawList(Tqe_MapCtrl& view, std::int32_t viewX, std::int32_t viewY) const;
  // Every item a step on; a landed one lies on the ground from now on (not while a battle runs).
  // True when no item was left in flight: the manager is done and its owner frees it.
  bool Update();
  // The first free slot below Count, else -1.
  int FindFree() const;
  int IndexOf(std::uint16_t itemNumber, std::uint16_t subValue, std::int32_t landingX, std::int32_t landingY,
              std::uint8_t stateByte) const;
  // The item picked up before it landed vanishes and never lies on the ground.
  void Remove(std::uint16_t itemNumber, std::uint16_t subValue, std::int32_t landingX, std::int32_t landingY,
              std::uint8_t stateByte);
  void Retire(int slot);
  void Clear();
  // The global manager freed (by its owner, never from inside one of its own calls).
  static void FreeManager();
  TOrb_GushItem* Item(int slot) const {
    return slot >= 0 && slot < kSlots ? Items[static_cast<std::size_t>(slot)].get() : nullptr;
  }

  std::int32_t Count = 0;  // the highest slot in use + 1
  std::uint8_t Kind = 0;
  std::array<std::unique_ptr<TOrb_GushItem>, kSlots> Items;
};

// The manager of the items in flight, none while nothing flies.
TOrb_GushItemMrg* GushItemManager();
TOrb_GushItemMrg& CreateGushItemManager();
// The event's throw: the manager made when there is none, the body added.
void HandleGushItems(std::string_view body);
// The map view's step of each frame, after drawing: the manager freed once it is done.
void UpdateGushItems();
// The event row, the map view's hooks, the ground removal's fallback and the map change's step.
void ConnectGushItems();

}  // namespace xv
