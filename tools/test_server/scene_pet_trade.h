// The pet trade scene ("pettrade"), played between two clients on one server: once both are in
// the world the sample account, who keeps a pet, trades it to the second account. The sample's
// pet is chosen (183/22, 183/14), then the trade starts on both (183/27). Offers (0x97 0x17) come
// back to both as 183/28 and money (0x97 0x18) as 183/29; each confirmation (0x97 0x16 1) is told
// to both (183/31 state 1) and both confirmed complete the trade (183/30); a cancel (0x97 0x16 0
// or 2) is told to both as 183/31 with that state.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "test_server/scene_stalls.h"

namespace xv::test_server::pet_trade_scene {

inline constexpr std::string_view kName = "pettrade";
inline constexpr std::string_view kPartnerAccount = "trader";
inline constexpr std::uint8_t kPetFamily = 0x97;
inline constexpr int kStartMs = 2500;

std::vector<items_scene::WorldItem> OwnerItems();
std::vector<items_scene::WorldItem> PartnerItems();

using stalls_scene::Relay;

class PetTradeDesk {
 public:
  std::vector<Relay> Entered(int connection, std::uint32_t ownId, bool owner);
  // A Q-pet request (the body after the code); none for requests of no trade.
  std::vector<Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  std::vector<Relay> ToBoth(int afterMs, const Bytes& body, const std::string& note) const;
  int owner_ = 0, partner_ = 0;
  std::uint32_t ownerId_ = 0, partnerId_ = 0;
  bool confirmed_[2] = {false, false};
};

}  // namespace xv::test_server::pet_trade_scene
