// The 24 story scenes of the dialogue window (talk kinds 17..40): one line a page with its
// speaker, the option pop-up's kind after the last page, and the closing code of the message a
// scene left unfinished sends.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace xv {

inline constexpr std::uint8_t kFirstStoryKind = 17, kLastStoryKind = 40;
// Speaker id of a page nobody speaks: no portrait, figure or name.
inline constexpr std::uint16_t kNoStorySpeaker = 65535;

struct StoryScene {
  std::uint8_t story = 0;                   // 1..10
  std::span<const std::uint16_t> speakers;  // one a page; 0 the own character
  std::span<const std::string_view> lines;  // one a page; empty when the event texts hold them
  std::int32_t firstEventText = 0;          // the first page's scene event text, else 0
  std::uint8_t popKind = 0;                 // the option pop-up's kind after the last page
  std::size_t Pages() const { return speakers.size(); }
};

// Kinds 17..40; none outside.
const StoryScene* StorySceneOf(int kind);
// 169/46's talk number and group (1..10): the kind, or 0 when it is no story scene.
std::uint8_t StoryKindOf(std::uint8_t number, std::uint8_t group);
// What group 1..10 adds to the talk number; 0 for any other group.
std::uint8_t StoryGroupOffset(std::uint8_t group);
// The last byte of the closing message (0x9B 0x1C 0x02 c) a scene sends when its time runs out;
// 0 for kind 27 (its task ends with its last page) and kinds outside 17..40.
std::uint8_t StoryClosingCode(int kind);

}  // namespace xv
