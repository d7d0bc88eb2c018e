// The word-ball trade scene ("word-ball-trade"), played between two clients on one server: once
// both are in the world each sees the other come onto the map (2) and the second account is asked
// to trade word balls with the sample account (151/15). His yes (0xA2 5) is told to the sample
// (151/16); each count request (0xA2 1) is answered with the asker's balls (151/11). An offer of
// words (0xA2 6) goes to the other side (151/17), as does money (0xA2 11, 151/22); a confirm
// (0xA2 7) is told to both (151/20) and a trade step (0xA2 8) to the other (151/18); both traded
// end the trade for both (151/19 1).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "test_server/scene_stalls.h"

namespace xv::test_server::word_ball_scene {

inline constexpr std::string_view kName = "word-ball-trade";
inline constexpr std::string_view kPartnerAccount = "trader";
inline constexpr std::uint8_t kLotteryRequest = 0xA2;
inline constexpr int kStartMs = 2000;

using stalls_scene::Relay;

class WordBallDesk {
 public:
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool sample);
  // A word-ball request (the body after the code); none for requests of no trade.
  std::vector<Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  std::vector<Relay> ToBoth(const Bytes& body, const std::string& note) const;
  int sample_ = 0, partner_ = 0;
  std::uint32_t sampleId_ = 0, partnerId_ = 0;
  bool traded_[2] = {false, false};
};

}  // namespace xv::test_server::word_ball_scene
