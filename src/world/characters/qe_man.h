// Tqe_Man: one character standing on the current map (the own one or another player's body):
// position, direction and motion, with its name and codes kept in the player entry of its id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_Player;

// Motion states of a man.
enum : std::uint8_t { kMotionStanding = 0, kMotionWalking = 1 };

// A piece of equipment as the body picture shows it.
struct ManLook {
  std::int16_t ItemId = 0;
  std::int16_t Value = 0;
  std::uint8_t Flag = 0;
};

class Tqe_Man {
 public:
  static constexpr std::size_t kFigureBlockSize = 50;
  static constexpr std::uint16_t kSpecialFigureMap = 3345;
  static constexpr std::uint16_t kSpecialFigureOfMap = 10102;

  Tqe_Man();

  // Stores the id and links the man to the player entry of that id, adding an entry with only
  // the id when there is none (no link when the player table is full or absent).
  void SetId(std::int32_t id);
  // The linked entry; none when the link is absent or the entry has gone.
  Tqe_Player* Player() const;

  // Read through the player link; an absent link reads as empty and 0.
  Bytes GetName() const;
  Bytes GetNickname() const;
  std::uint8_t GetAppearance() const;
  std::uint8_t GetProfession() const;
  // Store into the player entry; without a link they do nothing.
  void SetName(std::string_view name);
  void SetAppearance(std::uint8_t code);
  void SetProfession(std::uint8_t code);

  void SetMapId(std::uint16_t id) { MapId = id; }
  std::int32_t GetX() const { return x_; }
  std::int32_t GetY() const { return y_; }
  void SetX(std::int32_t x) { x_ = x; }
  void SetY(std::int32_t y) { y_ = y; }

  // Changes state, first frame, interval and frame count only when the state differs.
  void SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval,
                 std::uint8_t frameCount);
  // Position and destination (x, y), a new segment from there, standing, facing `direction`.
  void PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction);

  // The own character's 50-byte map record of the world entry: names into the player entry
  // (the name cleaned of barred characters), position, figure number (also the man's map id),
  // facing down, standing.
  // A block shorter than 50 bytes raises RangeError and changes nothing.
  void ReadFigureBlock(std::string_view block);

  // Equipment slot 1, 3 or 6 shows as look 1, 2 or 3; other slots are not drawn.
  void SetLook(int slot, std::uint16_t itemId, std::uint8_t flag, std::uint16_t value);
  void ClearLook(int slot);

  std::int32_t Id = 0;
  std::uint16_t MapId = 0;
  std::int32_t DestX = 0;
  std::int32_t DestY = 0;
  std::int32_t SegmentStartX = 0;
  std::int32_t SegmentStartY = 0;
  std::uint32_t SegmentStartTime = 0;
  std::int32_t Speed = 260;
  std::uint32_t WalkFrameInterval = 100;
  std::uint8_t Visible = 1;
  std::uint8_t MotionState = kMotionStanding;
  std::uint8_t Direction = 0;
  std::uint8_t AnimFrame = 0;
  std::uint8_t AnimFrameCount = 8;
  std::uint16_t AnimInterval = 100;
  std::uint32_t AnimFrameTime = 0;
  std::int32_t Morality = 0;
  std::int32_t PkValue = 0;
  std::uint32_t Vitality = 100;
  std::uint8_t StatusKind = 0;
  std::uint8_t MarkFlags = 0;
  std::uint8_t LookVariant = 0;
  std::uint8_t RankTitle = 0;
  std::array<std::uint8_t, 7> ExtraMarks{};
  std::uint8_t MarkOverride1 = 0;
  std::uint8_t MarkOverride2 = 0;
  std::array<ManLook, 3> Look{};
  // The figure number of the own character's map record (the map he stands on).
  std::uint16_t FigureNumber = 0;
  std::uint8_t SpecialFigure = 0;
  std::uint16_t SpecialFigureId = 0;

 private:
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  int playerSlot_ = -1;
};

}  // namespace xv
