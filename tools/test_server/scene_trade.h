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

// The town's scripted partner: a player on the map who takes up the sample's trade invite
// (0x1C 1 1 naming him) at once, offers his goods, and confirms and says yes after the sample;
// a cancel ends the trade.
inline constexpr int kScriptedOfferMs = 300;
inline constexpr std::uint8_t kInvite = 1;

class TradeDesk {
 public:
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool sample);
  // A trade request (the body after the code); none for a body cut short.
  std::vector<Relay> Request(int connection, std::string_view body);
  // The sample's invite of `partnerId`, taken up by the scripted partner; none for another body
  // or while a trade between two clients is set up.
  std::vector<Relay> ScriptedInvite(int connection, std::uint32_t ownId, std::uint32_t partnerId, std::string_view body);
  void Closed(int connection);

 private:
  std::vector<Relay> ToBoth(int afterMs, std::uint8_t code, const Bytes& body, const std::string& note) const;
  std::vector<Relay> StartTrade(int afterMs);
  std::vector<Relay> Answer(int side, std::string_view body);
  int sample_ = 0, trader_ = 0;
  std::uint32_t sampleId_ = 0, traderId_ = 0;
  bool confirmed_[2] = {false, false}, yes_[2] = {false, false};
  bool scripted_ = false;  // the trader's side is the scripted partner's
};

}  // namespace xv::test_server::trade_scene
