// Tqe_Horse: a man's horse. It trots to its place behind its walking man; the own horse clicked
// comes to the own man, and standing on him asks the server to mount (0x9F 2: 1); while ridden it
// moves with him. Drawn on tile maps only; the label shows its name, the own character's horse
// values and its stamina.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/hit_object.h"
#include "world/characters/follower_walk.h"

namespace xv {

class Tqe_Man;

// A kind of horse (0..5): its name, full-bar value, stamina, kind value and figure code.
struct HorseKindRecord {
  std::string_view Name;
  std::int32_t FullBar = 0;
  std::uint16_t Stamina = 0;
  std::uint16_t KindValue = 0;
  std::uint16_t Figure = 0;
};
// None for a kind outside 0..5.
const HorseKindRecord* HorseKindOf(std::int32_t kind);

// What the horse reads of the own character and opens above it; unset hooks answer none.
struct HorseHooks {
  // The own character's ride record: strength byte, kind byte (1..6, 0 none) and growth value.
  struct OwnRide {
    std::uint8_t strength = 0;
    std::uint8_t kindByte = 0;
    std::uint32_t growth = 0;
  };
  std::function<OwnRide()> ownRide;
  // The horse-name window, made on first use and shown.
  std::function<void()> openNaming;
};
HorseHooks& TheHorseHooks();

class Tqe_Horse : public HitObject {
 public:
  enum State : std::uint8_t { Standing, Following, Coming, Ridden };
  static constexpr std::uint8_t kRidden = Ridden;

  Tqe_Horse(Tqe_Man& man, std::uint8_t kind);

  // A kind outside 0..5 is not stored.
  void SetKind(std::int32_t kind);
  void PlaceAt(std::int32_t x, std::int32_t y);
  void SetRidden();
  void ResetToIdle();
  void Follow(std::int32_t x, std::int32_t y);
  void ComeToRider();
  // The click on the own horse: refused in a walking group and while guarding a valuable
  // escort; a rider dismounts; else the horse comes to him.
  void RequestMount();
  void SendDismount();
  void OpenNaming();
  void FrameUpdate();
  void Draw(std::int32_t viewX, std::int32_t viewY);
  void DrawLabel(std::int32_t viewX, std::int32_t viewY);
  bool OwnHorse() const;

  Tqe_Man* Man;
  std::uint8_t BubbleShown = 0;
  std::uint8_t MountAsked = 0;
  std::uint32_t BubbleTime = 0;
  Bytes BubbleText;
  std::int16_t Hover = 0;
  std::uint8_t Kind = 0;
  std::int32_t Figure = 0;
  Bytes Name;
  std::int32_t Stamina = 0, MaxStamina = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t KindValue = 330;
  std::uint32_t FrameTime = 0;
  std::uint8_t State = Standing;
  std::uint8_t Direction = 0;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::uint16_t FrameInterval = 120;
  CompanionWalk Walk;
  // Carried over a map change with the own man's horse.
  std::int32_t Value1 = 0;
  std::uint16_t Value2 = 0;
  // The own character's ride record: its growth value and its two 16-bit values.
  std::uint32_t Growth = 0;
  std::uint16_t ValueA = 0;
  std::uint16_t ValueB = 0;
  std::int32_t PictureOffset = 0;

 private:
  void Animate(std::int32_t interval);
};

}  // namespace xv
