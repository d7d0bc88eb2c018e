// The stalls scene ("stalls"), played between two clients on one server: the sample account sets
// out a stall and the second sample account buys from it. The seller's requests (family 0xA0) are
// answered as the game server would (189/22, 24, 26), the stall is announced to the buyer with its
// owner's man (2, 189/26), the goods lying around it; the buyer's press on the goods (0xA0/47)
// shows them to him (189/28), and his purchase (0xA0/27) is told to both (189/29: the seller's
// sale, the buyer's purchase). In the town a scripted stall keeper keeps such a stall for the own
// character.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::stalls_scene {

inline constexpr std::string_view kName = "stalls";
inline constexpr std::string_view kBuyerAccount = "buyer";
inline constexpr std::uint8_t kStallFamily = 0xA0;
inline constexpr std::uint8_t kResourceZone = 189;
// The seller's trade level (189/33) and the buyer's money.
inline constexpr std::uint16_t kTradeLevel = 30;
// The goods the seller carries, and the price items the buyer carries.
inline constexpr int kGoodsCarried = 3, kPriceItemsCarried = 4;
inline constexpr int kRelayMs = 0;

// The world-entry items of the seller and of the buyer.
std::vector<items_scene::WorldItem> SellerItems();
std::vector<items_scene::WorldItem> BuyerItems();

// One record for a connection, sent `afterMs` from now.
struct Relay {
  int connection = 0;
  SceneStep step;
};

// The town's stall keeper: a scripted player who keeps a stall of teas for money, answered as the
// seller of the scene's stall is, for the own character alone.
inline constexpr std::string_view kKeptName = "town-stall";
inline constexpr std::uint32_t kKeeperId = 20052;
inline constexpr std::uint16_t kKeptTeas = 3;
inline constexpr std::uint32_t kKeptTeaPrice = 200;

class StallMarket {
 public:
  // A world entry of the scene: the seller gets the trade level (189/33).
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool seller);
  // The stall keeper comes up at (x, y) on the start map with his stall set out, seen by the own
  // character of `connection` (2, 189/26); the own character is its buyer from now on.
  std::vector<Relay> KeptByScript(int connection, std::uint32_t ownId, std::uint16_t x, std::uint16_t y);
  // A request of family 0xA0; the answers and relays (none for a body cut short).
  std::vector<Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  struct Goods {
    std::uint16_t id = 0, value = 0;
    std::uint8_t sub = 0;
    std::uint16_t count = 0, priceItem = 0, priceCount = 0;
    std::uint32_t money = 0;
  };
  int seller_ = 0, buyer_ = 0;
  std::uint32_t sellerId_ = 0, buyerId_ = 0;
  std::vector<Goods> goods_;
  bool setOut_ = false;
};

}  // namespace xv::test_server::stalls_scene
