// Small scene objects drawn over the world or the battle field: the 36 wish lanterns of map
// 2808 (one wish a day each player; others read it), a drifting fog over one battle ground, a
// volley of eight flying arrows and a trap that briefly stands in for a scene NPC. Each is kept
// in a global of its own; its owner updates and draws it once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "resources/qe_mem8bit.h"
#include "ui/hit_object.h"

namespace xv {

class Tqe_MapCtrl;
class Tqe_PlainPic;

inline constexpr std::uint16_t kWishLanternMap = 2808;

// One lantern: frame 0..4 of its 95 x 204 strip, its map point and number 1..36.
class Tmir_WishLight : public HitObject {
 public:
  static constexpr std::int32_t kWidth = 95, kHeight = 204;

  // Steps the frame every 250 ms, draws it at the map point less the view origin and, with a
  // wish, its glow (only while the scene's map is the own man's); the mouse over an opaque pixel
  // of the first frame makes the lantern hovered. Only on map 2808.
  void DrawInView(std::int32_t originX, std::int32_t originY, std::uint32_t now, bool ownOnMap);
  // "许愿者：" and the wisher's name under the lantern, for the hovered one with a wish.
  void DrawCaption(std::int32_t originX, std::int32_t originY) const;
  // With a wish: its reading; without: "你今天许过愿了" after the own wish of the day, else the
  // request to wish here (0x9E 0x3F with the number).
  void Click();

  std::uint8_t Frame = 0;
  std::int32_t X = 0, Y = 0;
  std::uint8_t Number = 0;
  std::int32_t Picture = -1;
  std::uint8_t Blink = 0;
  std::uint32_t LastTick = 0;
  std::uint8_t HasWish = 0;
  Bytes WisherName, WishText;
};

class Tmir_WhishLightHandler {
 public:
  // The 36 lanterns at their places, numbered 1..36, without wishes.
  Tmir_WhishLightHandler();
  // Lanterns whose point lies within the view's margins join the draw list (map 2808 only).
  void AddToDrawList(Tqe_MapCtrl& view, std::uint16_t mapId);
  Tmir_WishLight* Lantern(int number) const;  // 1..36, null otherwise

  std::array<std::unique_ptr<Tmir_WishLight>, 36> Lanterns;
  std::uint8_t ChosenLantern = 0;
  std::uint8_t WishedToday = 0;
};

// The lanterns while they exist; 188/77: byte 1 makes them when missing, 2 belongs to another
// feature, any other makes them anew.
Tmir_WhishLightHandler* WishLights();
void ResetLanterns(std::string_view body);
void FreeAllWishLights();
// 188/74 (one wish: player id, lantern number, the text to the end) and 188/75 (records of
// player id, lantern number, text length, text): each lantern takes the wisher's name ("不在线上"
// for a player not known) and the wish; the own character's wish marks today's wish made. A
// lantern number outside 1..36 ends the message there; nothing without the lanterns.
void ReadWishLantern(std::string_view body, std::uint32_t ownId);
void ReadWishLanterns(std::string_view body, std::uint32_t ownId);
// 188/76: the lantern granted for writing (its first byte); true when the lanterns exist.
bool TakeWishSlot(std::string_view body);
// What a lantern's click opens: the wish-reading window with the lantern's number.
std::function<void(int number)>& ReadWishHook();

// The fog of battle ground 645600: two big and two small fog pictures drifting up and left.
class Tmir_MovingPic {
 public:
  // `random(n)` gives 0..n-1; (offsetX, offsetY) is the battle view's offset.
  Tmir_MovingPic(const std::function<int(int)>& random, std::int32_t offsetX, std::int32_t offsetY);
  // Every 100 ms each picture moves (-5, -2); one past (-400, -300) comes back at the right.
  void Update(std::uint32_t now, const std::function<int(int)>& random);
  void Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t offsetX, std::int32_t offsetY,
            const std::function<int(int)>& random);

  std::array<std::int32_t, 4> Xs{}, Ys{};
  std::array<Tqe_Mem8bit, 4> Pictures;
  std::uint32_t LastMove = 0;
};

// The battle's fog while it lasts: made once by the battle start on its ground (at the battle
// view's offset), drawn each battle frame at the offset into the frame picture, freed with the
// battle.
void StartBattleFog(const std::function<int(int)>& random, std::int32_t offsetX, std::int32_t offsetY);
Tmir_MovingPic* BattleFog();
void DrawBattleFog(std::uint32_t now, std::int32_t offsetX, std::int32_t offsetY, const std::function<int(int)>& random);
void FreeBattleFog();

// Eight arrows from the view's corners and edges, flying every 10 ms until one leaves.
class Tmir_MovingArrow {
 public:
  Tmir_MovingArrow(std::int32_t originX, std::int32_t originY);
  void Update(std::uint32_t now);
  // Into the frame picture, colour-keyed.
  void Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t originX, std::int32_t originY);

  std::array<std::int32_t, 8> Xs{}, Ys{};
  std::array<Tqe_Mem8bit, 8> Pictures;
  std::uint32_t LastMove = 0;
  std::uint8_t Alive = 1;
};

// A trap of type 1..10 at a map point: frames 1..3 of 560 ms, then it ends and the NPC it stood
// in for comes back.
class Tmir_MovinGjiguan {
 public:
  Tmir_MovinGjiguan(std::uint8_t type, std::int32_t x, std::int32_t y);
  // True on the step that ends it.
  bool Update(std::uint32_t now);
  // The current frame into the frame picture, colour-keyed.
  void Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t originX, std::int32_t originY);
  std::int32_t FrameHeight() const { return Type == 5 || Type == 6 ? 46 : 50; }

  std::uint8_t Alive = 1, Type = 0, Frame = 0;
  std::int32_t X = 0, Y = 0;
  std::uint32_t LastTick = 0;
  Tqe_Mem8bit Picture;
};

// The trap's picture name of a type 1..10, empty for others (which make no trap).
std::string_view TrapPictureName(std::uint8_t type);

// The arrow volley (scene effect 46) and the trap (scene effect 47) of the scene: made by the
// effects, stepped and drawn each frame, freed when they end.
void StartArrowVolley(std::int32_t originX, std::int32_t originY);
void StartTrap(std::uint8_t type, std::int32_t x, std::int32_t y);
Tmir_MovingArrow* ArrowVolley();
Tmir_MovinGjiguan* Trap();
// One frame of both; `trapEnded` is told when a trap ends (its NPC comes back).
void DrawSceneVolleys(std::uint32_t now, std::int32_t originX, std::int32_t originY,
                      const std::function<void()>& trapEnded);

}  // namespace xv
