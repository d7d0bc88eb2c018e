/*
 * Plays a house owner and a visitor trading through two stalls, with the server keeping both
 * purses. Scene brings a client into the house on a timer, and from then on HomeStallDesk drives
 * the exchange from the requests it is given. The desk ties the two connections to their roles and
 * keeps the posted orders, the rows on sale and the money, so a request by one side can produce
 * relays to the other. The stages lean on one another: rows must be set before the visitor can be
 * shown them, and the purchase is what brings him the orders.
 */
#include "test_server/scene_home_stalls.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_home_stalls.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"

namespace xv::test_server::home_stalls_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kEstate = 188, kParcelList = 16;
constexpr std::uint8_t kOrderList = 17, kOrderPosted = 18, kPaidForSale = 21, kBoughtUp = 23, kSellRows = 24,
                       kRowSet = 26, kPurchased = 28, kSoldToBuyer = 30;
constexpr std::uint8_t kPlaceOrder = 17, kSellToOrder = 19, kPutOnSale = 21, kBuy = 23, kLeaveSellStall = 28,
                       kLeaveBuyUpStall = 29, kUseGameTable = 33;
constexpr std::uint8_t kFurniture = 187, kFloorLayout = 3, kGameTableAnswer = 43, kGameTableOpen = 1;
constexpr std::uint8_t kHouseStyle = 1, kDone = 1;

// Puts the sub-code in front of the fields, as the messages of this family begin with it.
Bytes Estate(std::uint8_t subCode, const BodyWriter& rest) { return Bytes(1, static_cast<char>(subCode)) + rest.Body(); }

// Reads the low byte first, so 0x34 0x12 gives 0x1234. There is no length check; callers test the
// body size beforehand.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The low word comes first. Widening to 32 unsigned bits before the shift keeps a high word of
// 0x8000 or more from overflowing a signed int.
std::uint32_t DWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(WordAt(b, at)) | static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16;
}

// The other character standing in the house, as the map's population shows him.
stalls_scene::Relay ManComes(int connection, std::uint32_t id, std::string_view utf8Name, std::uint16_t x) {
  fixture::ManFields man;
  man.x = x;
  man.y = sample::kSampleHouseY;
  man.name = fixture::Gbk(utf8Name);
  constexpr std::uint8_t kManComes = 2;
  // The record carries the name in GBK, while the note keeps the UTF-8 text.
  return {connection, {0, kManComes, BodyWriter().U32(id).U16(kHouseFloor).Raw(fixture::ManRecordFull(man)).Body(),
                       "home stalls: " + std::string(utf8Name) + " seen in the house (2)"}};
}

stalls_scene::Relay To(int connection, Bytes body, std::string note) {
  return {connection, {0, kEstate, std::move(body), "home stalls: " + std::move(note)}};
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  using namespace sample;
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kIntoHouseMs, play::kOwnMapChange,
                         BodyWriter().U16(kHouseFloor).U16(kSampleHouseX).U16(kSampleHouseY).U8(4).Body(),
                         "home stalls: into the owner's house 23001"});
  scene.steps.push_back({kIntoHouseMs + 50, play::kSceneReady, {}, "home stalls: house ready"});
  // The house is recorded under kOwnerId and not ownId, so the visitor's client also sees it as
  // the owner's.
  scene.steps.push_back({kParcelListMs, kEstate,
                         Bytes(1, static_cast<char>(kParcelList)) + BodyWriter().U16(kSampleVillageId).Body() +
                             fixture::HouseRecord({kOwnerId, 0, kSampleHouseParcel, kHouseStyle, 1, 1, 0, {}}),
                         "home stalls: the village's parcel list (188/16)"});
  // The visitor gets no stall here; the desk shows him the stalls later, in answer to requests.
  if (ownId == kOwnerId)
    scene.steps.push_back({kBuyUpOpensMs, kEstate, Bytes(1, static_cast<char>(kOrderList)),
                           "home stalls: the owner's buy-up stall opens (188/17)"});
  return scene;
}

std::vector<items_scene::WorldItem> OwnerItems() {
  return {{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue}, {sample::kSampleBuyUpGinseng, 0, 1}};
}

SceneStep FloorStep() {
  return {0, kFurniture,
          BodyWriter().U8(kFloorLayout).U8(kHouseStyle).U8(0).U8(kGameTablePart).U8(kGameTableCol).U8(kGameTableRow).Body(),
          "home stalls: the floor with the game table (187/3)"};
}

// Every id other than kOwnerId takes the visitor's place, and a later visitor replaces an earlier
// one. Money, orders and rows belong to the desk, so entering again does not reset them.
void HomeStallDesk::Entered(int connection, std::uint32_t ownId) {
  if (ownId == kOwnerId) {
    owner_ = connection;
    return;
  }
  visitor_ = connection;
  visitorId_ = ownId;
}

// Each branch tests the sub-code, the sender's role and the body length together. A request from
// the wrong side, too early or cut short falls through and returns an empty list.
std::vector<stalls_scene::Relay> HomeStallDesk::Request(int connection, std::string_view body) {
  if (body.empty()) return {};
  const auto sub = static_cast<std::uint8_t>(body[0]);
  const std::string_view b = body.substr(1);
  std::vector<stalls_scene::Relay> out;
  // Zero stands for a side that is not connected, so it must never match a sender.
  const bool fromOwner = connection == owner_ && owner_ != 0, fromVisitor = connection == visitor_ && visitor_ != 0;
  // Nine bytes are the order's number (1), item id (2), count (2) and total (4).
  if (sub == kPlaceOrder && fromOwner && b.size() >= 9) {
    const Order order{static_cast<std::uint8_t>(b[0]), WordAt(b, 1), WordAt(b, 3), DWordAt(b, 5)};
    // The total is the price of the whole order, not of one piece. Testing it first keeps the
    // unsigned purse from wrapping below zero.
    if (order.total > ownerMoney_) return {};
    // The money is set aside on posting: an order for 300 takes the purse from 1000 to 700, and
    // 700 is what the reply reports.
    ownerMoney_ -= order.total;
    orders_.push_back(order);
    out.push_back(To(connection,
                     Estate(kOrderPosted, BodyWriter().U8(kDone).U8(order.number).U16(order.id).U16(order.count).U32(ownerMoney_)),
                     "order " + std::to_string(order.number) + " of " + std::to_string(order.count) + " x " +
                         std::to_string(order.id) + " for " + std::to_string(order.total) + " posted (188/18)"));
  } else if (sub == kLeaveBuyUpStall && fromOwner && rows_.empty()) {
    out.push_back(To(connection, Bytes(1, static_cast<char>(kSellRows)), "the owner's sell stall opens (188/24)"));
  } else if (sub == kPutOnSale && fromOwner && b.size() >= 10) {
    // The byte at offset 0 is skipped. The fields that are read end at offset 9, hence the minimum
    // of ten bytes.
    const Row row{WordAt(b, 1), WordAt(b, 3), static_cast<std::uint8_t>(b[5]), DWordAt(b, 6)};
    rows_.push_back(row);
    out.push_back(To(connection,
                     Estate(kRowSet, BodyWriter().U8(kDone).U8(static_cast<std::uint8_t>(rows_.size())).U16(row.id)
                                         .U16(row.value).U8(row.sub).U32(row.price)),
                     "row " + std::to_string(rows_.size()) + " of " + std::to_string(row.id) + " at " +
                         std::to_string(row.price) + " set (188/26)"));
  } else if (sub == kLeaveSellStall && fromOwner && visitor_ != 0 && !rows_.empty() && !sold_) {
    BodyWriter list;
    // Rows go out in the order they were set and without a number, so their position has to match
    // the numbers given to the owner.
    for (const Row& row : rows_) list.U16(row.id).U16(row.value).U8(row.sub).U32(row.price);
    // Each sees the other in the house from now on.
    out.push_back(ManComes(visitor_, kOwnerId, "示例侠客", sample::kSampleHouseX + 64));
    // The figures stand 64 to either side of the house's sample point, so they do not overlap on
    // one spot.
    out.push_back(ManComes(owner_, visitorId_, "示例访客", sample::kSampleHouseX - 64));
    out.push_back(To(visitor_, Estate(kSellRows, list), "the visitor is shown the sell stall (188/24)"));
  } else if (sub == kBuy && fromVisitor && !sold_ && b.size() >= 6 && b.size() % 6 == 0) {
    sold_ = true;
    BodyWriter sold;
    std::uint32_t sum = 0;
    // A purchase is a run of six-byte entries, of which just the first byte, the row number, is
    // used. Price and goods come from the desk's own rows, not from the client.
    for (std::size_t at = 0; at + 6 <= b.size(); at += 6) {
      const std::uint8_t number = static_cast<std::uint8_t>(b[at]);
      // Numbers start at 1, so row 1 is rows_[0]. Rejecting 0 and numbers past the last row keeps
      // the index within the list.
      if (number < 1 || number > rows_.size()) return {};
      const Row& row = rows_[number - 1u];
      sum += row.price;
      sold.U16(row.id).U16(row.value).U8(row.sub);
    }
    if (sum > visitorMoney_) return {};
    // The sum moves from one purse to the other: with 1000 each and a row at 300, the visitor is
    // left with 700 and the owner gains 300.
    visitorMoney_ -= sum;
    ownerMoney_ += sum;
    out.push_back(To(connection, Bytes(1, static_cast<char>(kPurchased)), "the purchase told to the visitor (188/28)"));
    out.push_back(To(owner_, Estate(kSoldToBuyer, BodyWriter().U32(visitorId_).U32(ownerMoney_).Raw(sold.Body())),
                     "the sale for " + std::to_string(sum) + " told to the owner (188/30)"));
    BodyWriter orders;
    for (const Order& o : orders_) orders.U8(o.number).U16(o.id).U16(o.count).U32(o.total);
    out.push_back(To(connection, Estate(kOrderList, orders), "the visitor is shown the orders (188/17)"));
  } else if (sub == kUseGameTable && fromVisitor && visitorMoney_ >= kGameTableFee) {
    // The branch condition has already made sure the fee is covered, so a visitor with 1000 is
    // left with 900 and a poorer one gets no answer.
    visitorMoney_ -= kGameTableFee;
    out.push_back(To(connection, Estate(kGameTableAnswer, BodyWriter().U8(kGameTableOpen).U32(visitorMoney_)),
                     "the game table's board for the visitor, " + std::to_string(kGameTableFee) + " paid (188/43)"));
  } else if (sub == kSellToOrder && fromVisitor && !b.empty()) {
    const auto number = static_cast<std::uint8_t>(b[0]);
    for (const Order& o : orders_) {
      if (o.number != number) continue;
      // Only the visitor's purse changes, because the owner's money was taken when the order was
      // posted. The relay to the owner accordingly carries the order's total and no new balance.
      visitorMoney_ += o.total;
      out.push_back(To(connection, Estate(kPaidForSale, BodyWriter().U32(visitorMoney_)),
                       "the visitor paid " + std::to_string(o.total) + " for order " + std::to_string(number) + " (188/21)"));
      out.push_back(To(owner_, Estate(kBoughtUp, BodyWriter().U32(visitorId_).U16(o.id).U16(o.count).U32(o.total)),
                       "order " + std::to_string(number) + " bought up, told to the owner (188/23)"));
    }
  }
  return out;
}

// Frees the role, so the desk stops matching or relaying to a closed connection as that side until
// Entered sets it again. A connection with neither role changes nothing.
void HomeStallDesk::Closed(int connection) {
  if (connection == owner_) owner_ = 0;
  if (connection == visitor_) visitor_ = 0;
}

}  // namespace xv::test_server::home_stalls_scene
