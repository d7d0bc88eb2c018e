#include "test_server/request_words.h"

#include <array>
#include <exception>
#include <initializer_list>
#include <optional>

#include "platform/code_page.h"
#include "test_server/server_wire.h"

namespace xv::test_server {
namespace {

// One field of a request: its width in bytes (1, 2 or 4, little-endian) and the word before it.
struct FieldLayout {
  int width;
  std::string_view label;
};

// A request's fields in words, as many whole fields as the body holds; what is left over follows
// in hex, so a layout that no longer fits the builder shows at once.
class RequestFieldWords {
 public:
  explicit RequestFieldWords(std::string_view body) : body_(body) {}

  bool Has(std::size_t bytes) const { return body_.size() - at_ >= bytes; }
  std::uint32_t Take(int width) {
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body_[at_ + static_cast<std::size_t>(i)])) << (8 * i);
    at_ += static_cast<std::size_t>(width);
    return v;
  }
  // Where the next field lies in the whole body (the sub-code counted).
  std::size_t At() const { return at_ + 1; }
  // The bytes not yet read, read.
  std::string_view TakeRest(std::size_t most = std::string_view::npos) {
    const std::string_view rest = body_.substr(at_, most);
    at_ += rest.size();
    return rest;
  }
  // " label value" for each field present; a field of width 0 ends the list.
  template <typename Layouts>
  RequestFieldWords& Fields(const Layouts& fields) {
    for (const FieldLayout& f : fields) {
      if (f.width == 0 || !Has(static_cast<std::size_t>(f.width))) break;
      const std::uint32_t v = Take(f.width);
      words_ += " ";
      if (!f.label.empty()) words_.append(f.label).append(" ");
      words_ += std::to_string(v);
    }
    return *this;
  }
  RequestFieldWords& Fields(std::initializer_list<FieldLayout> fields) { return Fields<std::initializer_list<FieldLayout>>(fields); }
  // A list of words to the end of the body.
  RequestFieldWords& Words() {
    while (Has(2)) Fields({{2, ""}});
    return *this;
  }
  RequestFieldWords& Say(std::string_view text) {
    words_.append(" ").append(text);
    return *this;
  }
  std::string Done() {
    if (at_ < body_.size()) words_ += " then " + ToHex(body_.substr(at_));
    return words_;
  }

 private:
  std::string_view body_;
  std::size_t at_ = 0;
  std::string words_;
};

struct SubCodeLayout {
  std::uint8_t sub;
  std::string_view name;
  FieldLayout fields[6];
};

// "name fields" for a known sub-code (the first byte), else nothing.
template <std::size_t N>
std::optional<std::string> SubCodeWords(std::string_view body, const std::array<SubCodeLayout, N>& table,
                                        std::string_view before = " ") {
  if (body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  for (const SubCodeLayout& row : table) {
    if (row.sub != sub) continue;
    RequestFieldWords w(body.substr(1));
    w.Say("(" + std::string(row.name) + ")").Fields(row.fields);
    return std::string(before) + std::to_string(sub) + w.Done();
  }
  return std::nullopt;
}

// As SubCodeWords; a sub-code without a layout by number, its bytes in hex.
template <std::size_t N>
std::string SubCodeOrHex(std::string_view body, const std::array<SubCodeLayout, N>& table, std::string_view before) {
  if (auto words = SubCodeWords(body, table, before)) return *words;
  if (body.empty()) return {};
  return std::string(before) + std::to_string(static_cast<std::uint8_t>(body[0])) +
         (body.size() > 1 ? " " + ToHex(body.substr(1)) : "");
}

// A GBK text as UTF-8; bytes that are no GBK text stay in hex.
std::string TextWords(std::string_view text) {
  try {
    return platform::GbkToUtf8(text);
  } catch (const std::exception&) {
    return ToHex(text);
  }
}

// By the stall builders' rules: the portable stall's sub-codes 20..27, the rented stall's 41..48,
// and the look at a stall's goods on the ground.
const std::array<SubCodeLayout, 15> kStallSubCodes = {{
    {20, "goods into the stall", {{2, "item"}, {2, "value"}, {1, "byte"}, {2, "count"}}},
    {21, "goods out of the stall", {{2, "item"}, {2, "value"}, {2, "count"}}},
    {22, "price", {{2, "item"}, {2, "value"}, {2, "price item"}, {2, "count"}, {4, "money"}}},
    {23, "shout", {}},
    {24, "set out", {}},
    {25, "taken down", {}},
    {27, "buy", {{4, "from"}, {1, "slot"}, {2, "count"}}},
    {41, "goods into the rented stall", {{2, "item"}, {2, "value"}, {1, "byte"}, {2, "count"}}},
    {42, "goods out of the rented stall", {{2, "item"}, {2, "value"}, {2, "count"}}},
    {43, "rented stall's price", {{2, "item"}, {2, "value"}, {2, "price item"}, {2, "count"}, {4, "money"}}},
    {44, "rented stall's shout", {}},
    {46, "rented stall taken down", {}},
    {47, "goods on the ground looked at", {{4, "owner"}, {1, "slot"}}},
    {48, "buy at the rented stall", {{4, "from"}, {1, "slot"}, {2, "count"}}},
    {49, "stall left", {}},
}};

// The home stalls' sub-codes, by the housing windows' builders.
const std::array<SubCodeLayout, 7> kHomeSubCodes = {{
    {17, "buy-up order", {{1, "number"}, {2, "item"}, {2, "count"}, {4, "total"}}},
    {19, "sell to order", {{1, "number"}}},
    {21, "goods on sale", {{1, "row"}, {2, "item"}, {2, "value"}, {1, "byte"}, {4, "price"}}},
    {23, "buy", {}},
    {28, "sell stall left", {}},
    {29, "buy-up stall left", {}},
    {33, "game table", {}},
}};

// Code 49's small requests, each a sub-code byte and its fields (the duel answer, whose first
// byte is the answer, is read apart).
const std::array<SubCodeLayout, 15> kSmallRequests = {{
    {0x04, "a timed state ended", {}},
    {0x07, "the first pill timer ran out", {}},
    {0x09, "quiz answer", {{1, ""}}},
    {0x0A, "quiz score", {}},
    {0x0B, "quiz prize exchange", {{2, "cost"}, {2, "count"}}},
    {0x20, "quiz left", {}},
    {0x1D, "resistance point given back", {{1, "resistance"}}},
    {0x35, "weapon category", {{1, ""}}},
    {0x5B, "third-turn arts", {{2, "kind 1"}, {2, "kind 2"}, {2, "kind 3"}}},
    {0x5D, "item destroyed", {{2, "item"}, {2, "count"}}},
    {0x77, "mall catalogue", {}},
    {0x7C, "event game result", {{2, "values"}, {2, ""}, {2, ""}, {1, "lost"}}},
    {0xAA, "confession board", {{1, "list"}, {4, "tag"}}},
    {0xB3, "player picked", {{1, "kind"}, {4, "id"}}},
    {0xC0, "zodiac", {{1, "step"}, {1, "sign"}}},
}};

std::string SmallRequestWords(std::string_view body) {
  constexpr std::uint8_t kDuelYes = 1, kDuelNo = 2;
  constexpr std::size_t kDuelAnswerBytes = 5;
  if (body.size() == kDuelAnswerBytes && (body[0] == kDuelYes || body[0] == kDuelNo)) {
    RequestFieldWords w(body.substr(1));
    w.Say(std::string("duel answer ") + (body[0] == kDuelYes ? "yes" : "no")).Fields({{4, "to"}});
    return w.Done();
  }
  return SubCodeOrHex(body, kSmallRequests, "/");
}

// The nearby chat: the men on the sender's screen, the link block (a count, five bytes a link),
// then the line.
std::string NearbyChatWords(std::string_view body) {
  constexpr std::size_t kIdBytes = 4, kLinkBytes = 5;
  if (body.empty()) return {};
  const std::size_t men = static_cast<std::uint8_t>(body[0]);
  const std::size_t linksAt = 1 + men * kIdBytes;
  if (body.size() <= linksAt) return " " + ToHex(body);
  const std::size_t links = static_cast<std::uint8_t>(body[linksAt]);
  const std::size_t textAt = linksAt + 1 + links * kLinkBytes;
  if (body.size() < textAt) return " " + ToHex(body);
  RequestFieldWords w(body.substr(1, men * kIdBytes));
  w.Say("(nearby chat) to");
  for (std::size_t i = 0; i < men; ++i) w.Fields({{4, ""}});
  return w.Done() + " links " + std::to_string(links) + " text " + TextWords(body.substr(textAt));
}

std::string ItemUseWords(std::string_view body) {
  RequestFieldWords w(body);
  w.Say("use item").Fields({{2, ""}, {2, "value"}, {1, "byte"}, {1, "count"}, {4, "serial"}, {4, "target"}});
  return w.Done();
}

// Code 152's requests: the game room's lobby, the boards of chess, Go and five-in-a-row, both
// mahjong tables and the card table, the catch game's count, the bag and the sky lantern.
const std::array<SubCodeLayout, 35> kTableGameRequests = {{
    {22, "room", {{1, "kind"}, {1, "page"}}},
    {24, "seat left", {{1, "kind"}, {1, "table"}}},
    {27, "owner starts", {{1, "kind"}, {1, "table"}}},
    {28, "own table closed", {{1, "kind"}, {1, "table"}}},
    {41, "mahjong count-down", {{1, "mark"}, {1, "table"}}},
    {49, "mahjong discard", {{1, "mark"}, {1, "table"}, {1, "piece"}}},
    {51, "mahjong score page", {{1, "mark"}, {1, "table"}, {1, "seat"}, {1, "choice"}}},
    {60, "chess pending move", {{1, "table"}, {1, "piece"}, {1, "at"}, {1, "second"}, {1, "pending"}}},
    {61, "chess first button", {{1, "table"}}},
    {62, "chess first answer", {{1, "table"}, {1, "answer"}}},
    {63, "chess second button", {{1, "table"}, {1, "what"}}},
    {65, "chess second answer", {{1, "table"}, {1, "answer"}}},
    {66, "chess move", {{1, "table"}, {1, "piece"}, {1, "at"}, {1, "second"}}},
    {80, "go stone", {{1, "table"}, {1, "seat"}, {1, "colour"}, {1, "x"}, {1, "y"}}},
    {81, "go button", {{1, "table"}, {1, "seat"}}},
    {82, "go update", {{1, "table"}, {1, "seat"}, {1, "what"}, {1, "answer"}}},
    {83, "go answer", {{1, "table"}, {1, "answer"}}},
    {110, "gobang stone", {{1, "table"}, {1, "seat"}, {1, "colour"}, {1, "x"}, {1, "y"}}},
    {111, "gobang update", {{1, "table"}, {1, "seat"}, {1, "what"}, {1, "answer"}}},
    {112, "gobang answer", {{1, "table"}, {1, "answer"}}},
    {113, "gobang five", {{1, "table"}, {1, "seat"}, {1, "colour"}, {1, "x"}, {1, "y"}, {1, "line"}}},
    {163, "catch score", {{1, "key"}, {2, "masked"}}},
    {175, "bag", {}},
    {183, "mahjong dealing shown", {{1, "table"}}},
    {184, "mahjong table action", {{1, "table"}, {1, "action"}}},
    {185, "mahjong table discard", {{1, "table"}, {1, "piece"}}},
    {186, "mahjong table result", {{1, "table"}, {1, "answer"}}},
    {187, "mahjong table emote", {{1, "table"}, {1, "emote"}}},
    {189, "card animation ended", {{1, "table"}, {1, "animation"}}},
    {191, "card result", {{1, "table"}, {1, "answer"}}},
    {192, "card emote", {{1, "table"}, {1, "emote"}}},
    {193, "stake", {{1, "kind"}, {1, "table"}, {1, "currency"}, {4, ""}}},
    {182, "stake of a quick table", {{1, "table"}, {1, "stake"}, {1, "currency"}}},
    {188, "stake of a slow table", {{1, "table"}, {1, "stake"}, {1, "currency"}}},
    {1, "sky lantern", {{4, "to"}, {2, "kind"}}},
}};

std::string TableGameWords(std::string_view body) {
  constexpr std::uint8_t kPasswordConfirm = 13, kTableSettings = 25, kTableJoined = 26, kMahjongWin = 44, kArtsNotKnown = 181,
                         kCardPlay = 190;
  constexpr std::size_t kTablePasswordBytes = 6;
  if (body.empty()) return {};
  const auto sub = static_cast<std::uint8_t>(body[0]);
  RequestFieldWords w(body.substr(1));
  const std::string head = "/" + std::to_string(sub);
  // A table's password is not logged; a blank one (an open table) is told as blank.
  const auto password = [&w] {
    const std::string_view typed = w.TakeRest(kTablePasswordBytes);
    w.Say(typed.find_first_not_of(' ') == std::string_view::npos ? "password blank" : "password (withheld)");
  };
  switch (sub) {
    case kPasswordConfirm:
      return head + " (password confirmation) withheld";
    case kTableSettings:
      w.Say("(table settings)").Fields({{1, "kind"}, {1, "table"}});
      if (!w.Has(kTablePasswordBytes + 1)) return head + w.Done();
      password();
      w.Fields({{1, "move time"}}).Say("text " + TextWords(w.TakeRest()));
      return head + w.Done();
    case kTableJoined:
      w.Say("(table joined)").Fields({{1, "kind"}, {1, "table"}});
      if (w.Has(1)) password();
      return head + w.Done();
    case kMahjongWin: {
      // The total, the hand, the concealed kongs, each a count and its pieces, then the scoring list.
      w.Say("(mahjong win)").Fields({{1, "mark"}, {1, "table"}, {1, "total"}});
      for (const std::string_view list : {"pieces", "kongs"}) {
        if (!w.Has(1)) break;
        const std::uint32_t n = w.Take(1);
        if (!w.Has(n)) {
          w.Say(std::string(list) + " " + std::to_string(n));
          return head + w.Done();
        }
        w.Say(list);
        for (std::uint32_t i = 0; i < n; ++i) w.Fields({{1, ""}});
      }
      if (w.Has(1)) w.Say("scoring");
      while (w.Has(1)) w.Fields({{1, ""}});
      return head + w.Done();
    }
    case kArtsNotKnown:
      w.Say("(arts not known)").Words();
      return head + w.Done();
    case kCardPlay: {
      static constexpr std::array<std::string_view, 6> kWhat = {"what 0", "play", "pass", "leave", "seen", "last seen"};
      w.Say("(table play)").Fields({{1, "table"}});
      if (!w.Has(1)) return head + w.Done();
      const std::uint32_t what = w.Take(1);
      w.Say(what < kWhat.size() ? kWhat[what] : "what " + std::to_string(what));
      if (what == 1) {
        w.Fields({{1, "kind"}}).Say("cards");
        while (w.Has(1)) w.Fields({{1, ""}});
      }
      return head + w.Done();
    }
    default:
      return SubCodeOrHex(body, kTableGameRequests, "/");
  }
}

// Code 155's requests: the contests, duels and the answers the event windows send.
const std::array<SubCodeLayout, 13> kContestRequests = {{
    {5, "choice", {{1, ""}}},
    {8, "faction", {{4, ""}}},
    {15, "role chosen", {{1, ""}}},
    {19, "role choice left", {}},
    {20, "duel invite", {{4, "to"}}},
    {21, "duel invitation answered", {{4, "from"}, {1, "answer"}}},
    {42, "sprint", {}},
    {43, "race finished", {}},
    {44, "race checkpoint", {{2, ""}}},
    {45, "race move", {{2, "x"}, {2, "y"}}},
    {0x34, "ring answer", {{4, "to"}, {1, "answer"}, {2, "ring"}}},
    {0x35, "item", {{2, ""}, {2, "value"}, {1, "byte"}}},
    {0x36, "summons answer", {{4, "to"}, {1, "answer"}}},
}};

std::string ContestWords(std::string_view body) {
  constexpr std::uint8_t kPrizeOrder = 6, kQuery = 13, kRepair = 29;
  if (body.empty()) return {};
  const auto sub = static_cast<std::uint8_t>(body[0]);
  RequestFieldWords w(body.substr(1));
  const std::string head = "/" + std::to_string(sub);
  switch (sub) {
    case kPrizeOrder:
      w.Say("(prize order)").Words();
      return head + w.Done();
    case kRepair:
      // The repair box and its uses left, then each blade chosen with its durability.
      w.Say("(repair)").Fields({{2, "box"}, {2, "value"}, {1, "uses"}});
      while (w.Has(5)) w.Fields({{2, "item"}, {2, "value"}, {1, "durability"}});
      return head + w.Done();
    case kQuery:
      w.Say("(query)").Fields({{1, "kind"}});
      if (w.Has(1)) w.Say("text " + TextWords(w.TakeRest()));
      return head + w.Done();
    default:
      return SubCodeOrHex(body, kContestRequests, "/");
  }
}

// Code 0x97's requests: the pet, the mercenaries and the pet trade, named as their builders are;
// the numbered commands without a name keep their bytes in hex.
const std::array<SubCodeLayout, 19> kPetRequests = {{
    {4, "mercenary collected", {{1, "position"}}},
    {5, "mercenary dismissed", {{1, "number"}}},
    {9, "pet claimed", {}},
    {10, "pet fostered", {}},
    {11, "boarded pet fetched", {{1, "number"}}},
    {13, "item used", {{2, ""}}},
    {15, "item used 15", {{2, ""}}},
    {16, "pet punished", {}},
    {17, "pet scolded", {}},
    {19, "pet healed", {}},
    {20, "pet rested", {}},
    {21, "target", {{4, ""}}},
    {22, "trade step", {{1, ""}}},
    {24, "trade money", {{4, ""}}},
    {25, "pet information", {}},
    {26, "mercenary list", {}},
    {31, "bank amount", {{4, ""}}},
    {32, "bank amount", {{4, ""}}},
    {43, "ghost item used", {{2, ""}, {2, "value"}, {1, "slot"}}},
}};

// Code 0xA2's requests: the word balls and the lotteries.
const std::array<SubCodeLayout, 10> kLotteryRequests = {{
    {1, "cards", {}},
    {3, "word choice", {{1, "position"}}},
    {5, "answer", {{4, "to"}, {1, ""}}},
    {7, "confirm", {}},
    {8, "trade", {}},
    {11, "number", {{4, ""}}},
    {21, "lotto numbers", {{1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, ""}}},
    {22, "lotto tickets", {{2, ""}}},
    {26, "prize claim", {{2, ""}, {2, ""}}},
    {29, "prize query", {{2, ""}}},
}};

// Code 0xA3's requests the affection window sends.
const std::array<SubCodeLayout, 3> kAffectionRequests = {{
    {9, "spouse picked", {{4, ""}}},
    {10, "answer", {{1, ""}}},
    {13, "affection", {}},
}};

}  // namespace

std::string BattleRequestWords(std::string_view body) {
  RequestFieldWords w(body);
  w.Fields({{4, "opponent"}, {1, "values"}, {1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, "kind"}, {4, "battle"},
            {4, "target"}, {2, "extras"}, {2, ""}, {4, "serial"}});
  return "battle request" + w.Done();
}

std::string StallRequestWords(std::string_view body) {
  return "stall request" + SubCodeWords(body, kStallSubCodes).value_or(" " + ToHex(body));
}

std::string TradeRequestWords(std::string_view body) {
  constexpr std::uint8_t kTradeFamily = 1, kInvite = 1, kStatus = 2, kGood = 3, kMoney = 4;
  if (body.size() < 2 || body[0] != kTradeFamily) return "trade request " + ToHex(body);
  RequestFieldWords w(body.substr(2));
  switch (static_cast<std::uint8_t>(body[1])) {
    case kInvite:
      w.Say("invite").Fields({{4, ""}});
      break;
    case kStatus: {
      if (!w.Has(1)) break;
      static constexpr std::array<std::string_view, 5> kStatuses = {"cancel", "confirm", "status 2", "final yes", "final no"};
      const std::uint32_t status = w.Take(1);
      w.Say(status < kStatuses.size() ? kStatuses[status] : "status " + std::to_string(status));
      break;
    }
    case kGood: {
      // The good's id and value go as a text of their four bytes.
      constexpr std::uint32_t kGoodBytes = 4;
      if (!w.Has(3)) break;
      w.Say(w.Take(1) == 1 ? "offer" : "take back");
      if (const std::uint32_t length = w.Take(2); length != kGoodBytes) {
        w.Say("length " + std::to_string(length));
        break;
      }
      w.Fields({{2, "item"}, {2, "value"}, {1, "byte"}, {1, "count"}});
      break;
    }
    case kMoney:
      w.Say("money").Fields({{4, ""}});
      break;
    default:
      w.Say("row " + std::to_string(static_cast<std::uint8_t>(body[1])));
      break;
  }
  return "trade request" + w.Done();
}

std::string HomeCommandWords(std::string_view body) {
  constexpr std::uint8_t kBuy = 23;
  if (!body.empty() && body[0] == kBuy) {
    // The rows bought, six bytes each.
    RequestFieldWords w(body.substr(1));
    w.Say("(buy)");
    while (w.Has(6)) w.Fields({{1, "row"}, {2, "item"}, {2, "count"}, {1, "byte"}});
    return "home command 23" + w.Done();
  }
  return "home command" + SubCodeOrHex(body, kHomeSubCodes, " ");
}

std::string PetRequestWords(std::string_view body) {
  constexpr std::uint8_t kPoints = 18, kTradeOffer = 23;
  constexpr std::size_t kOfferBytes = 6;
  if (!body.empty() && body[0] == kPoints) {
    // The attributes raised, each its number and by how much.
    RequestFieldWords w(body.substr(1));
    w.Say("(points)");
    while (w.Has(2)) w.Fields({{1, "attribute"}, {1, "by"}});
    return "pet request 18" + w.Done();
  }
  if (body.empty() || body[0] != kTradeOffer) return "pet request" + SubCodeOrHex(body, kPetRequests, " ");
  // What is offered or withdrawn, six bytes an item ending in its mark; the chooser sends all its
  // places, the empty ones (item 0) are counted.
  RequestFieldWords w(body.substr(1));
  w.Say("(trade offer)").Fields({{1, "kind"}});
  int empty = 0;
  while (w.Has(kOfferBytes)) {
    if (body[w.At()] == 0 && body[w.At() + 1] == 0) {
      ++empty;
      w.TakeRest(kOfferBytes);
      continue;
    }
    w.Fields({{2, "item"}, {2, "value"}, {1, "byte"}, {1, "mark"}});
  }
  if (empty > 0) w.Say("empty places " + std::to_string(empty));
  return "pet request 23" + w.Done();
}

std::string WordBallRequestWords(std::string_view body) {
  constexpr std::uint8_t kGiftExchange = 2, kWordExchange = 6;
  if (body.empty() || (body[0] != kGiftExchange && body[0] != kWordExchange))
    return "word-ball request" + SubCodeOrHex(body, kLotteryRequests, " ");
  // The words given, a kind and a count each, after the gift's code.
  RequestFieldWords w(body.substr(1));
  if (body[0] == kGiftExchange) w.Say("(gift exchange)").Fields({{1, "code"}});
  else w.Say("(word exchange)");
  while (w.Has(3)) w.Fields({{1, "kind"}, {2, "count"}});
  return "word-ball request " + std::to_string(static_cast<std::uint8_t>(body[0])) + w.Done();
}

std::string AffectionRequestWords(std::string_view body) { return "affection request" + SubCodeOrHex(body, kAffectionRequests, " "); }

std::string MessageWords(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kNearbyChat = 4, kItemUse = 11, kDrop = 13, kEquip = 21, kSmallRequest = 49,
                         kLotteryNumbers = 132, kTableGame = 152, kContest = 155;
  constexpr std::size_t kShownBytes = 64;
  const std::string head = "message " + std::to_string(code);
  if (code == kNearbyChat) return head + NearbyChatWords(body);
  if (code == kItemUse) return head + ItemUseWords(body);
  if (code == kSmallRequest) return head + SmallRequestWords(body);
  if (code == kTableGame) return head + TableGameWords(body);
  if (code == kContest) return head + ContestWords(body);
  if (code == kDrop || code == kEquip || code == kLotteryNumbers) {
    RequestFieldWords w(body);
    if (code == kDrop) w.Say("(drop)").Fields({{2, "item"}, {2, "value"}, {1, "slot"}, {2, "x"}, {2, "y"}});
    if (code == kEquip) w.Say("(equip)").Fields({{1, "slot"}, {2, "item"}, {2, "value"}, {1, "byte"}});
    if (code == kLotteryNumbers) w.Say("(lottery numbers)").Fields({{1, ""}, {1, ""}, {1, ""}});
    return head + w.Done();
  }
  return head + " " + ToHex(body.substr(0, kShownBytes)) + (body.size() > kShownBytes ? "..." : "");
}

}  // namespace xv::test_server
