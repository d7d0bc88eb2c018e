// The child windows scene ("child-windows"): a married, pregnant sample woman with money for the
// delivery (123: sex 2, money 600,000; 191/95), her husband on the map (64, 2),
// with her own child beside her (191/68) carrying a medicine, a lamp and a look-change item, and a
// storage bag in her own bag. The delivery (0xA4 1), the selling trip (0xA4 15) and the child's new
// look (0x91) are reported; the nursery visit
// (0xA4 6) is answered by one growing daughter (191/67) and her visits (191/84); the bag request
// (0x98 175) by an empty bag (184/177) and the store (0x98 173) by its done answer (184/178).
// Each talk of the woodcutter is granted the midwife's child services, and she joins the party her
// husband leads (42, 47/1); the delivery ends the party (43).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::child_windows_scene {

inline constexpr std::string_view kName = "child-windows";
inline constexpr std::int32_t kSpouseId = 4243;
inline constexpr std::uint16_t kStorageBag = 58276;
inline constexpr std::uint16_t kVisitedChildId = 77;
inline constexpr int kProfileMs = 700;

ServerScene Scene(std::uint32_t ownId);
// The woodcutter's talk granted the midwife's child services; none for another event.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, std::uint32_t ownId);
// The own items: the storage bag, a medicine and the lamp.
std::vector<items_scene::WorldItem> Items();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one child or bag request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::child_windows_scene
