// The shop scene ("shop"): the woodcutter keeps the sample shop. His talk is granted the shop
// effect (125); the shop's service request (0x09) is answered with the stock (9) and the prices
// of the own tea (27); a sale (0x32) with its answer (52), a purchase (0x0A) with its answer (10),
// the price request (0x2B) with the prices again (27). The own character carries two teas and
// the carving knife, whose recipe window's craft request (0x1B) the server notes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::shop_scene {

inline constexpr std::string_view kName = "shop";
inline constexpr std::uint32_t kMoneyAfterSale = 1012, kMoneyAfterPurchase = 992;

ServerScene Scene();
// The world entry's items of the own character: two teas (first list) and the carving knife
// (third list).
std::vector<items_scene::WorldItem> ShopItems();
// The records that answer the woodcutter's talk; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one shop or crafting request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::shop_scene
