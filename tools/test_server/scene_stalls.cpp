/*
 * Plays the server's side of a stall trade by turning each request into records addressed to
 * connections. Entered or KeptByScript says who sells and who buys. The seller then fills the
 * stall (sub-code 20), prices it (22) and sets it out (24), and from then until he takes it down
 * (25) the buyer can look (47) and buy (27). All requests share goods_ and setOut_, and only the
 * first entry of goods_ is shown and sold. A connection of 0 means that nobody holds that role, so
 * real connections must not be numbered 0.
 */
#include "test_server/scene_stalls.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"

namespace xv::test_server::stalls_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kManComes = 2;
// The stall's kind: its carpet and where its goods lie around it.
constexpr std::uint8_t kStallKind = 1;
// The number the stall's first goods go by on the ground and in the requests for them (a goods
// entry numbered 0 would not lie as a stall's).
constexpr std::uint8_t kFirstGoods = 1;

Bytes ZoneBody(std::uint8_t subCode, const BodyWriter& rest) { return BodyWriter().U8(subCode).Body() + rest.Body(); }

// Reads two bytes, low byte first: 0x34 0x12 gives 0x1234. The casts to unsigned keep a byte from
// 0x80 up from being sign-extended over the high half. There is no bounds check, so the caller
// must make sure that at + 2 bytes exist.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t DWordAt(std::string_view b, std::size_t at) {
  // The low word comes first; at + 4 bytes must exist.
  return static_cast<std::uint32_t>(WordAt(b, at)) | static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16;
}

// The stall record as players see it: one goods entry shown (its number and item id), one shout
// line.
Bytes StallRecord(std::uint32_t owner, std::uint16_t goods) {
  // The length byte written before the line counts GBK bytes, not characters: the two characters
  // here take 4.
  const Bytes line = fixture::Gbk("好茶");
  return BodyWriter()
      .U32(owner)
      .U8(kStallKind)
      .U8(0)
      .U8(1)
      .U8(kFirstGoods)
      .U16(goods)
      .U8(1)
      .U8(static_cast<std::uint8_t>(line.size()))
      .Raw(line)
      .Body();
}

// Serves the playing seller and the scripted keeper alike; only the position and the name are set,
// and the other fields keep the defaults of ManFields.
Bytes StallKeeperComes(std::uint32_t id, std::uint16_t x, std::uint16_t y) {
  fixture::ManFields seller;
  seller.x = x;
  seller.y = y;
  seller.name = fixture::Gbk("摊主");
  return BodyWriter().U32(id).U16(play::kStartMap).Raw(fixture::ManRecordFull(seller)).Body();
}

}  // namespace

std::vector<items_scene::WorldItem> SellerItems() {
  // The stall item comes first, then the goods as kGoodsCarried separate entries rather than one
  // entry with a count.
  std::vector<items_scene::WorldItem> items{{sample::kSampleStallItem, 0, 0}};
  for (int i = 0; i < kGoodsCarried; ++i) items.push_back({sample::kSampleStallGoods, 0, sample::kSampleStallFullValue});
  return items;
}

std::vector<items_scene::WorldItem> BuyerItems() {
  std::vector<items_scene::WorldItem> items;
  for (int i = 0; i < kPriceItemsCarried; ++i)
    items.push_back({sample::kSampleStallPriceItem, 0, sample::kSampleStallFullValue});
  return items;
}

// Only notes who holds the role, replacing an earlier connection in it; goods and a stall already
// set out are left as they are. The buyer is sent nothing at this point.
std::vector<Relay> StallMarket::Entered(int connection, std::uint32_t ownId, bool seller) {
  if (!seller) {
    buyer_ = connection;
    buyerId_ = ownId;
    return {};
  }
  seller_ = connection;
  sellerId_ = ownId;
  return {{connection,
           {kRelayMs, kResourceZone, ZoneBody(33, BodyWriter().U16(kTradeLevel).U32(0)),
            "stalls: the seller's trade level (189/33)"}}};
}

std::vector<Relay> StallMarket::Request(int connection, std::string_view body) {
  if (body.empty()) return {};
  const auto sub = static_cast<std::uint8_t>(body[0]);
  // From here on offsets and size checks leave out the sub-code, so b[0] is the second byte of the
  // body.
  const std::string_view b = body.substr(1);
  std::vector<Relay> out;
  // Goods are one entry when both id and value match; the sub value is not compared. The pointer
  // goes into goods_ and holds only until the vector grows.
  const auto find = [this](std::uint16_t id, std::uint16_t value) -> Goods* {
    for (Goods& g : goods_)
      if (g.id == id && g.value == value) return &g;
    return nullptr;
  };
  if (sub == 20 && connection == seller_ && b.size() >= 7) {
    // Seven bytes: id, value, one byte of sub value at 4, then the count at 5.
    const std::uint16_t id = WordAt(b, 0), value = WordAt(b, 2), count = WordAt(b, 5);
    const auto subValue = static_cast<std::uint8_t>(b[4]);
    Goods* g = find(id, value);
    // A new entry starts with a count of 0 and the sum below fills it, so putting in 1 and later 2
    // of the same goods leaves one entry of 3. The answer repeats the count of this request, not
    // the total.
    if (g == nullptr) g = &goods_.emplace_back(Goods{id, value, subValue});
    g->count = static_cast<std::uint16_t>(g->count + count);
    out.push_back({connection,
                   {kRelayMs, kResourceZone, ZoneBody(22, BodyWriter().U16(id).U16(value).U8(subValue).U16(count)),
                    "stalls: " + std::to_string(count) + " of " + std::to_string(id) + " into the stall (189/22)"}});
  } else if (sub == 22 && connection == seller_ && b.size() >= 12) {
    // Twelve bytes: id, value, price item and price count as words, then the money as a double
    // word at 8.
    const std::uint16_t id = WordAt(b, 0), value = WordAt(b, 2);
    Goods* g = find(id, value);
    // Pricing goods that are not in the stall changes nothing and is answered with result 2
    // instead of 1. The note below reads the price from the request, since g may be null there.
    const std::uint8_t result = g != nullptr ? 1 : 2;
    if (g != nullptr) {
      g->priceItem = WordAt(b, 4);
      g->priceCount = WordAt(b, 6);
      g->money = DWordAt(b, 8);
    }
    out.push_back({connection,
                   {kRelayMs, kResourceZone, ZoneBody(24, BodyWriter().U16(id).U16(value).U8(result)),
                    "stalls: price of " + std::to_string(id) + " " + std::to_string(WordAt(b, 6)) + " x " +
                        std::to_string(WordAt(b, 4)) + " + " + std::to_string(DWordAt(b, 8)) + " (189/24)"}});
  } else if (sub == 24 && connection == seller_ && !goods_.empty()) {
    // The branch asks for at least one goods entry because the record is built from
    // goods_.front().
    setOut_ = true;
    const Bytes record = StallRecord(sellerId_, goods_.front().id);
    out.push_back({connection, {kRelayMs, kResourceZone, ZoneBody(26, BodyWriter().Raw(record)),
                                "stalls: the seller's stall is set out (189/26)"}});
    // The announcement goes to a buyer who is already connected. The owner's man is sent ahead of
    // the stall record, which refers to him by sellerId_.
    if (buyer_ != 0) {
      out.push_back({buyer_, {kRelayMs, kManComes, StallKeeperComes(sellerId_, play::kStartX, play::kStartY),
                              "stalls: the seller comes onto the buyer's map (2)"}});
      out.push_back({buyer_, {kRelayMs, kResourceZone, ZoneBody(26, BodyWriter().Raw(record)),
                              "stalls: the buyer sees the stall (189/26)"}});
    }
  } else if (sub == 47 && connection == buyer_ && b.size() >= 5 && setOut_ && !goods_.empty()) {
    // The buyer pressed the goods on the ground: the goods of that slot are shown to him.
    const Goods& g = goods_.front();
    // A press that names another owner or another goods number gets no answer.
    if (DWordAt(b, 0) == sellerId_ && static_cast<std::uint8_t>(b[4]) == kFirstGoods)
      out.push_back({connection, {kRelayMs, kResourceZone,
                                  ZoneBody(28, BodyWriter().U16(g.id).U16(g.value).U16(g.count).U16(g.priceItem).U16(g.priceCount).U32(g.money)),
                                  "stalls: the buyer is shown the goods (189/28)"}});
  } else if (sub == 27 && connection == buyer_ && b.size() >= 7 && setOut_ && !goods_.empty()) {
    const std::uint32_t owner = DWordAt(b, 0);
    // The request holds the owner at 0, the slot byte at 4 and the wanted count at 5.
    const std::uint16_t wanted = WordAt(b, 5);
    Goods& g = goods_.front();
    // Sales are capped by the stock: 5 wanted of 3 sells 3 and leaves 0, and the next purchase is
    // answered with 0 sold. An owner other than the stall's also gives 0, so the subtraction below
    // cannot go under zero.
    const std::uint16_t sold = owner == sellerId_ ? std::min(wanted, g.count) : 0;
    g.count = static_cast<std::uint16_t>(g.count - sold);
    const std::string what = "stalls: " + std::to_string(sold) + " of " + std::to_string(g.id) + " bought from " +
                             std::to_string(owner) + " slot " + std::to_string(static_cast<std::uint8_t>(b[4]));
    // No seller is connected when the keeper is scripted or the seller has left; the stock still
    // goes down and the buyer still gets his record.
    if (seller_ != 0)
      out.push_back({seller_, {kRelayMs, kResourceZone, ZoneBody(29, BodyWriter().U8(1).U16(g.id).U16(g.value).U16(sold)),
                               what + ", told to the seller (189/29)"}});
    // The town's stall keeper is told nothing: the buyer's line says what was bought.
    out.push_back({connection, {kRelayMs, kResourceZone, ZoneBody(29, BodyWriter().U8(2).U16(g.id).U16(g.value).U16(sold)),
                                seller_ != 0 ? std::string("stalls: the purchase told to the buyer (189/29)")
                                             : what + ", told to the buyer (189/29)"}});
  } else if (sub == 25 && connection == seller_ && setOut_) {
    // goods_ keeps its entries and prices, so the same stall can be set out again with sub-code
    // 24.
    setOut_ = false;
    for (int to : {seller_, buyer_})
      if (to != 0)
        out.push_back({to, {kRelayMs, kResourceZone, ZoneBody(27, BodyWriter().U32(sellerId_)),
                            "stalls: the stall is taken down (189/27)"}});
  }
  return out;
}

std::vector<Relay> StallMarket::KeptByScript(int connection, std::uint32_t ownId, std::uint16_t x, std::uint16_t y) {
  // With no seller connection the filling, pricing, setting out and taking down branches match
  // nobody, while looking and buying work through sellerId_ as for a playing seller.
  seller_ = 0;
  sellerId_ = kKeeperId;
  buyer_ = connection;
  buyerId_ = ownId;
  // Assigning the list drops whatever was in the stall and refills the stock to kKeptTeas on each
  // call. Price item and price count are 0, so the price is money alone.
  goods_ = {Goods{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue, kKeptTeas, 0, 0, kKeptTeaPrice}};
  setOut_ = true;
  return {{connection, {kRelayMs, kManComes, StallKeeperComes(kKeeperId, x, y), "stalls: the stall keeper comes up (2)"}},
          {connection, {kRelayMs, kResourceZone, ZoneBody(26, BodyWriter().Raw(StallRecord(kKeeperId, goods_.front().id))),
                        "stalls: the stall keeper's stall is set out (189/26)"}}};
}

void StallMarket::Closed(int connection) {
  // Only the connection is forgotten. The ids, the goods and setOut_ stay, so a stall left
  // standing can still be bought from.
  if (connection == seller_) seller_ = 0;
  if (connection == buyer_) buyer_ = 0;
}

}  // namespace xv::test_server::stalls_scene
