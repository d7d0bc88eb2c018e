/*
 * Answers the requests of a shop window from fixed stock, prices and money. The talk answer grants
 * the shop effect; after that each request code leads to its own reply, and the scene itself has
 * no timed steps. Sales and purchases are read as runs of fixed-size records and answered record
 * by record, but neither stock nor money is tracked between requests.
 */
#include "test_server/scene_shop.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/shop_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_shop.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::shop_scene {
namespace {

constexpr std::uint8_t kStock = 9, kBought = 10, kPrices = 27, kSold = 52;
constexpr std::uint32_t kTeaPrice = 20, kJadePrice = 30, kTeaOffer = 12;

// Reads a word with its low byte first. The caller has to make sure that at + 1 is inside the
// body, since nothing is checked here.
std::uint16_t WordOf(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Used both when the shop opens and when prices are asked again, so the two offers cannot differ.
Bytes PricesBody() {
  return fixture::ShopOfferBody({{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue, kTeaOffer}});
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<items_scene::WorldItem> ShopItems() {
  return {{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue},
          {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue},
          {sample::kSampleCraftTool, 0, 1}};
}

// Any other map or event gets an empty list, which leaves that talk without a shop.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter()
                                          .U32(event)
                                          .U16(static_cast<std::uint16_t>(sample::kSampleShopEffect))
                                          .Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  Answer a;
  switch (code) {
    // The service number is only reported: every service gets the same stock. The stock is listed
    // ahead of the prices.
    case 0x09:
      if (b.size() < 2) return std::nullopt;
      a.note = "shop: service " + std::to_string(WordOf(b, 0)) + " opened (9, 27)";
      a.steps.push_back({0, kStock,
                         fixture::ShopStockBody(0, {{sample::kSampleStallGoods, 0, kTeaPrice},
                                                    {sample::kSampleStallPriceItem, 0, kJadePrice}}),
                         "shop: the stock (9)"});
      a.steps.push_back({0, kPrices, PricesBody(), "shop: the prices (27)"});
      return a;
    case 0x32: {
      std::vector<fixture::ShopResult> sold;
      // Each sold item takes nine bytes, of which the first five are read. A trailing part is
      // ignored: 20 bytes give two records. Each result carries the fixed 1012, whatever the
      // number of items.
      for (std::size_t at = 0; at + 9 <= b.size(); at += 9)
        sold.push_back({1, WordOf(b, at), WordOf(b, at + 2), static_cast<std::uint8_t>(b[at + 4]), kMoneyAfterSale});
      a.note = "shop: sale of " + std::to_string(sold.size()) + " (0x32)";
      a.steps.push_back({0, kSold, fixture::SellResultBody(sold), "shop: the sale answered (52)"});
      return a;
    }
    case 0x0A: {
      std::vector<fixture::ShopResult> bought;
      // Records are eight bytes here, not nine, and only the two leading words are read. The fixed
      // money of 992 is the 1012 after a sale less one tea at 20.
      for (std::size_t at = 0; at + 8 <= b.size(); at += 8)
        bought.push_back({1, WordOf(b, at), WordOf(b, at + 2), 0, kMoneyAfterPurchase});
      a.note = "shop: purchase of " + std::to_string(bought.size()) + " (0x0A)";
      // An empty purchase (a sale's answer sends the buy selection, empty or not) is answered as
      // any other, with no records: the shop waits for this answer before it may close.
      a.steps.push_back({0, kBought, fixture::BuyResultBody(bought), "shop: the purchase answered (10)"});
      return a;
    }
    case 0x2B:
      a.note = "shop: prices asked (43)";
      a.steps.push_back({0, kPrices, PricesBody(), "shop: the prices again (27)"});
      return a;
    case 0x24:
      // Only a two-byte body that starts with 5 belongs to the shop; other uses of this code are
      // left unhandled. A second byte of 1 means closed and any other value is reported as shown.
      if (b.size() != 2 || b[0] != 5) return std::nullopt;
      a.note = std::string("shop: ") + (b[1] == 1 ? "closed" : "shown") + " (0x24)";
      return a;
    // The craft request is reported without a reply, so no item is made or used up by it.
    case 0x1B:
      if (b.size() < 2) return std::nullopt;
      a.note = "craft: recipe " + std::to_string(WordOf(b, 0)) + " (0x1B)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::shop_scene
