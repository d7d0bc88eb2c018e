// The trade scene ("trade"), played between two clients on one server: once both are in the
// world the second account asks the sample account for a secure trade (31 to both). The trade
// requests (code 28, family 1) are answered as the game server would: an item offered or taken
// back (32) and a money offer (33) told to both, a cancel (35/0) told to both and the trade
// started afresh, each confirmation told to the other (35/1), both confirmed asks both the final
// question (35/4) and both yes complete the trade (34).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "test_server/scene_stalls.h"

namespace xv::test_server::trade_scene {

inline constexpr std::string_view kName = "trade";
inline constexpr std::string_view kTraderAccount = "trader";
inline constexpr std::uint8_t kTradeRequest = 28;
inline constexpr int kStartMs = 200;

// The world-entry items of the sample account and of the trader.
std::vector<items_scene::WorldItem> SampleItems();
std::vector<items_scene::WorldItem> TraderItems();

using stalls_scene::Relay;

class TradeDesk {
 public:
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool sample);
  // A trade request (the body after the code); none for a body cut short.
  std::vector<Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  std::vector<Relay> ToBoth(int afterMs, std::uint8_t code, const Bytes& body, const std::string& note) const;
  std::vector<Relay> StartTrade(int afterMs);
  int sample_ = 0, trader_ = 0;
  std::uint32_t sampleId_ = 0, traderId_ = 0;
  bool confirmed_[2] = {false, false}, yes_[2] = {false, false};
};

}  // namespace xv::test_server::trade_scene
