// The definition of a skill effect as an effect archive's entry holds it: opening pages, motion
// class, pages of picture items, frame time and two sounds with the pages they play at.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kEffectPictureItemSize = 75;
inline constexpr std::size_t kEffectExtraItemSize = 77;
inline constexpr std::size_t kEffectNameRoom = 50;
inline constexpr std::size_t kEffectSoundRoom = 60;
// Page indexes are held below 80, so no definition may have more pages.
inline constexpr int kEffectMostLastPage = 79;

struct EffectPictureItem {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t Flag = 0;
  Bytes Name;               // the decimal picture number
  std::uint16_t Slot = 0;   // position in the effect's picture list once resolved
  std::uint8_t Spare = 0;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct EffectPage {
  std::vector<EffectPictureItem> Pictures;
  std::vector<Bytes> Extras;  // kept as read, never used
};

struct EffectDefinition {
  std::array<std::uint8_t, 3> Header{};
  std::uint8_t LoopPage = 0;
  std::uint8_t MotionClass = 0;
  std::uint8_t LastPage = 0;
  std::vector<EffectPage> Pages;
  std::int16_t FrameTime = 0;
  Bytes Sound1, Sound2;
  std::int16_t Sound1Page = -1;
  std::int16_t Sound2Page = -1;
  std::int32_t TotalFrames = 0;  // self-made arts only
};

// Reads an entry from its first byte. Nothing when a count runs past the entry or the last page
// index is above 79; a loop page beyond the last page is taken as the last page; names and
// sounds longer than their room are cut to it.
std::optional<EffectDefinition> ParseEffectDefinition(std::string_view entry);

}  // namespace xv
