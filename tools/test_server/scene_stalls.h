// The stalls scene ("stalls"), played between two clients on one server: the sample account sets
// out a stall and the second sample account buys from it. The seller's requests (family 0xA0) are
// answered as the game server would (189/22, 24, 26), the stall is announced to the buyer with its
// owner's man (2, 189/26), the goods lying around it; the buyer's press on the goods (0xA0/47)
// shows them to him (189/28), and his purchase (0xA0/27) is told to both (189/29: the seller's
// sale, the buyer's purchase).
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

class StallMarket {
 public:
  // A world entry of the scene: the seller gets the trade level (189/33).
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool seller);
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
