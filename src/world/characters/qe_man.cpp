#include "world/characters/qe_man.h"

#include <algorithm>

#include "core/errors.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

// Offsets inside the own character's map record.
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kNicknameAt = 21;
constexpr std::size_t kFigureAt = 38;
constexpr std::size_t kXAt = 42;
constexpr std::size_t kYAt = 46;

// A length byte and up to 16 characters; a length above the room reads the whole room.
std::string_view NameField(std::string_view block, std::size_t at) {
  const std::size_t n = std::min<std::size_t>(ByteAt0(block, at), Tqe_Player::kNameRoom);
  return block.substr(at + 1, n);
}

int LookIndexOfSlot(int slot) {
  switch (slot) {
    case 1: return 0;
    case 3: return 1;
    case 6: return 2;
    default: return -1;
  }
}

}  // namespace

Tqe_Man::Tqe_Man() : AnimFrameTime(FrameClock) {}

void Tqe_Man::SetId(std::int32_t id) {
  Id = id;
  playerSlot_ = -1;
  Tqe_PlayerManager* players = PlayerManager();
  if (!players) return;
  playerSlot_ = players->IndexOfId(id);
  if (playerSlot_ < 0) playerSlot_ = players->AddPlayer(id);
}

Tqe_Player* Tqe_Man::Player() const {
  Tqe_PlayerManager* players = PlayerManager();
  if (!players) return nullptr;
  Tqe_Player* p = players->PlayerAt(playerSlot_);
  return p && p->Id == Id ? p : nullptr;
}

Bytes Tqe_Man::GetName() const {
  const Tqe_Player* p = Player();
  return p ? p->Name : Bytes();
}

Bytes Tqe_Man::GetNickname() const {
  const Tqe_Player* p = Player();
  return p ? p->Nickname : Bytes();
}

std::uint8_t Tqe_Man::GetAppearance() const {
  const Tqe_Player* p = Player();
  return p ? p->Appearance : 0;
}

std::uint8_t Tqe_Man::GetProfession() const {
  const Tqe_Player* p = Player();
  return p ? p->Profession : 0;
}

void Tqe_Man::SetName(std::string_view name) {
  if (Tqe_Player* p = Player()) p->SetName(name);
}

void Tqe_Man::SetAppearance(std::uint8_t code) {
  if (Tqe_Player* p = Player()) p->Appearance = code;
}

void Tqe_Man::SetProfession(std::uint8_t code) {
  if (Tqe_Player* p = Player()) p->Profession = code;
}

void Tqe_Man::SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval,
                        std::uint8_t frameCount) {
  if (state == MotionState) return;
  MotionState = state;
  AnimFrame = frame;
  AnimFrameCount = frameCount;
  AnimInterval = interval;
}

void Tqe_Man::PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  DestX = x;
  DestY = y;
  x_ = x;
  y_ = y;
  SegmentStartX = x;
  SegmentStartY = y;
  SegmentStartTime = FrameClock;
  SetMotion(kMotionStanding, 0, 100, 8);
  Direction = direction;
}

void Tqe_Man::ReadFigureBlock(std::string_view block) {
  if (block.size() < kFigureBlockSize) throw RangeError("figure block shorter than 50 bytes");
  if (Tqe_Player* p = Player()) {
    p->SetName(Tqe_ManManager::CleanName(NameField(block, kNameAt)));
    p->SetNickname(NameField(block, kNicknameAt));
  }
  x_ = WordAt(block, kXAt + 1);
  y_ = WordAt(block, kYAt + 1);
  FigureNumber = WordAt(block, kFigureAt + 1);
  // The record's own map: the field that makes 3345's figure special is the map the character
  // stands on, which the world entry then enters.
  MapId = FigureNumber;
  if (FigureNumber == kSpecialFigureMap) {
    SpecialFigure = 1;
    SpecialFigureId = kSpecialFigureOfMap;
  }
  Direction = 4;
  SetMotion(kMotionStanding, 0, 100, 8);
}

void Tqe_Man::SetLook(int slot, std::uint16_t itemId, std::uint8_t flag, std::uint16_t value) {
  const int i = LookIndexOfSlot(slot);
  if (i < 0) return;
  Look[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(itemId),
                                       static_cast<std::int16_t>(value), flag};
}

void Tqe_Man::ClearLook(int slot) {
  const int i = LookIndexOfSlot(slot);
  if (i >= 0) Look[static_cast<std::size_t>(i)] = {};
}

}  // namespace xv
