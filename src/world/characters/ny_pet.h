// Tny_Pet: a man's pet on the map: its id, kind and name. Its moods, errands, movement and
// drawing come with the pets themselves.
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"

namespace xv {

class Tny_Pet {
 public:
  std::int32_t Id = 0;
  std::uint16_t Kind = 0;
  Bytes Name;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  // The pet roams on its own (either flag): it does not follow its man's planned walks.
  std::uint8_t Roaming = 0;
  std::uint8_t RoamingAlone = 0;
  // The own character's current pet keeps its values here too (the pet windows read them off the
  // map pet); skill experiences 1..7.
  std::int32_t Money = 0;
  std::uint8_t Tameness = 0;
  std::int32_t Growth = 0;
  std::uint8_t Satiety = 0;
  std::uint8_t Fatigue = 0;
  std::uint8_t Learning = 0;
  std::uint8_t Strength = 0;
  std::uint8_t Stamina = 0;
  std::uint8_t Speed = 0;
  std::uint8_t Mood = 0;
  std::uint8_t MoodKind = 0;
  std::uint8_t GrowthPoints = 0;
  std::array<std::int32_t, 7> SkillExps{};
  // The work the pet did before (its low byte tells whether it worked).
  std::int32_t WorkDoneBefore = 0;

  void SetKind(std::uint16_t kind) { Kind = kind; }

  // Sent after its man, stopped with him, one frame of its own.
  void FollowTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
  void Halt() {}
  void FrameUpdate() {}
};

}  // namespace xv
