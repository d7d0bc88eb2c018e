// The affection scene ("affection"), played between two clients on one server: the sample
// character and his wife (the second account "spouse", married to him) each see the other come
// onto the map, she a step east of him, and each knows the other's name (64). His "恩爱" command
// (0xA3 13) shows his heart to both (190/15 action 1), which arms his pick; his pick of her
// (0xA3 9 with her id) asks her (190/11); her answer (0xA3 10 with 1 or 2) is told to him (190/12)
// and, when she said yes, both take the shared pose (190/15 action 2).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "test_server/scene_stalls.h"

namespace xv::test_server::affection_scene {

inline constexpr std::string_view kName = "affection";
inline constexpr std::string_view kSpouseAccount = "spouse";
inline constexpr std::uint8_t kAffectionRequest = 0xA3;
inline constexpr int kStartMs = 200;
// Where she stands from his start point: inside his pick's circle (at most 85 across, 40 up or
// down).
inline constexpr int kSpouseOffsetX = 60;
// Her figure: a profession code with the high bit, the other sex's.
inline constexpr std::uint8_t kWifeProfession = 0x81;

using stalls_scene::Relay;

class AffectionDesk {
 public:
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool sample);
  // An affection request (the body after the code); none for another one.
  std::vector<Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  std::vector<Relay> ToBoth(std::uint8_t sub, const Bytes& body, const std::string& note) const;
  int husband_ = 0, wife_ = 0;
  std::uint32_t husbandId_ = 0, wifeId_ = 0;
};

}  // namespace xv::test_server::affection_scene
