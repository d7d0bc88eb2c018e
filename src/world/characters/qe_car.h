// Tqe_Car: a follower that trails a man (escort cart or convoy, escorted passenger, mercenary,
// hired NPC, event companion): its type and kind, figure and name, its walk to its place in the
// formation behind the man, its drawing, name and speech bubble, and the lines it says.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/hit_object.h"
#include "world/characters/follower_walk.h"

namespace xv {

class Tqe_Man;

// What the followers read of the own character and open above them; unset hooks answer none.
struct FollowerHooks {
  // The own character's wear level of an item (0 green, 1 yellow, 2 red, -1 none held).
  std::function<int(std::int32_t itemId)> itemWearLevel;
  // The mercenary window opened for the current mercenary and its list asked for; false when
  // the own character has none.
  std::function<bool()> openMercenaryWindow;
};
FollowerHooks& TheFollowerHooks();

class Tqe_Car : public HitObject {
 public:
  Tqe_Car(Tqe_Man& owner, std::int32_t type);

  // Kind, figure and name by the type; other types leave them as they were.
  void SetType(std::int32_t type);
  void SetName(std::string_view name) { Name = Bytes(name); }
  const Bytes& GetName() const { return Name; }
  void PlaceAt(std::int32_t x, std::int32_t y);
  // The walk to the follower's place behind (ox, oy) in the formation.
  void FollowTo(std::int32_t ox, std::int32_t oy);
  void Halt();
  void FrameUpdate();
  void DrawAt(std::int32_t cameraX, std::int32_t cameraY);
  void DrawName(std::int32_t cameraX, std::int32_t cameraY);
  void DrawBubble(std::int32_t cameraX, std::int32_t cameraY);
  void Talk();
  void Say(std::string_view text);
  void OpenMercenaryWindow();
  bool IsValuableEscort() const;
  // The line the follower says on a click (empty: none), by its kind and the random draws.
  Bytes ChooseLine();

  Tqe_Man* Owner;
  std::int32_t BubbleDx = -83, BubbleDy = -118;
  std::uint8_t BubbleShown = 0;
  std::uint32_t BubbleTime = 0;
  Bytes BubbleText;
  std::int32_t NameColour = 0xFFFF;
  std::int32_t Type = 0;
  std::int32_t Kind = -1;
  std::int32_t FigureCode = 0;
  Bytes Name;
  std::int32_t X = 0, Y = 0;
  std::int32_t Speed = 330;
  std::uint32_t FrameTime = 0;
  std::uint8_t MotionState = 0;
  std::uint8_t Facing = 0;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::uint16_t FrameInterval = 120;
  CompanionWalk Walk;

 private:
  Bytes PassengerLine(int rule);
  Bytes MercenaryLine();
  bool OwnedByOwnMan() const;
};

}  // namespace xv
