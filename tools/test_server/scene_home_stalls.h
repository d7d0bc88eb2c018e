// The home stalls scene ("home-stalls"), played between two clients on one server: the sample
// character (the house's owner) and the second sample account "visitor" both stand in the owner's
// house. The owner's buy-up stall opens on the server's clock (188/17, as its furniture would open
// it); his orders (0x9E 17) are posted (188/18). When he leaves it (0x9E 29) his sell stall opens
// (188/24), the rows he puts on sale (0x9E 21) are set (188/26), and when he leaves that (0x9E 28)
// the visitor is shown them (188/24). The visitor's purchase (0x9E 23) is told to both (188/28,
// 188/30); then the visitor is shown the orders (188/17), and his sale to one (0x9E 19) is told to
// both (188/21, 188/23). The floor (187/3, sent at each map entry done) holds the game table
// (part 77) at cell (22, 24); the visitor's press on it (0x9E 33) is answered with the board, the
// table's fee paid (188/43).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"
#include "test_server/scene_stalls.h"

namespace xv::test_server::home_stalls_scene {

inline constexpr std::string_view kName = "home-stalls";
inline constexpr std::string_view kVisitorAccount = "visitor";
inline constexpr std::uint8_t kHomeCommand = 0x9E;
// The house's owner: the play mode's first character.
inline constexpr std::uint32_t kOwnerId = 10001;
inline constexpr std::uint16_t kHouseFloor = 23001;
inline constexpr int kIntoHouseMs = 100, kParcelListMs = 200, kBuyUpOpensMs = 400;
// The money both characters enter the world with.
inline constexpr std::uint32_t kEntryMoney = 1000;
inline constexpr std::uint8_t kGameTablePart = 77, kGameTableCol = 22, kGameTableRow = 24;
inline constexpr std::uint32_t kGameTableFee = 100;

// Each character into the owner's house; the owner's buy-up stall opened.
ServerScene Scene(std::uint32_t ownId);
// The owner's goods: the sample tea and ginseng in the first list.
std::vector<items_scene::WorldItem> OwnerItems();
// The house floor's layout with the game table.
SceneStep FloorStep();

class HomeStallDesk {
 public:
  void Entered(int connection, std::uint32_t ownId);
  // A request of the home command family; the answers and relays (none for a body cut short).
  std::vector<stalls_scene::Relay> Request(int connection, std::string_view body);
  void Closed(int connection);

 private:
  struct Order {
    std::uint8_t number = 0;
    std::uint16_t id = 0, count = 0;
    std::uint32_t total = 0;
  };
  struct Row {
    std::uint16_t id = 0, value = 0;
    std::uint8_t sub = 0;
    std::uint32_t price = 0;
  };
  int owner_ = 0, visitor_ = 0;
  std::uint32_t visitorId_ = 0;
  std::uint32_t ownerMoney_ = kEntryMoney, visitorMoney_ = kEntryMoney;
  std::vector<Order> orders_;
  std::vector<Row> rows_;
  bool sold_ = false;
};

}  // namespace xv::test_server::home_stalls_scene
