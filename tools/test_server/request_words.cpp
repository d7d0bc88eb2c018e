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
  if (auto words = SubCodeWords(body, kSmallRequests, "/")) return *words;
  if (body.empty()) return {};
  return "/" + std::to_string(static_cast<std::uint8_t>(body[0])) + (body.size() > 1 ? " " + ToHex(body.substr(1)) : "");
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
  std::string words = w.Done() + " links " + std::to_string(links) + " text ";
  try {
    return words + platform::GbkToUtf8(body.substr(textAt));
  } catch (const std::exception&) {
    return words + ToHex(body.substr(textAt));
  }
}

std::string ItemUseWords(std::string_view body) {
  RequestFieldWords w(body);
  w.Say("use item").Fields({{2, ""}, {2, "value"}, {1, "byte"}, {1, "count"}, {4, "serial"}, {4, "target"}});
  return w.Done();
}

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
  if (auto words = SubCodeWords(body, kHomeSubCodes)) return "home command" + *words;
  if (body.empty()) return "home command";
  return "home command " + std::to_string(static_cast<std::uint8_t>(body[0])) + (body.size() > 1 ? " " + ToHex(body.substr(1)) : "");
}

std::string MessageWords(std::uint8_t code, std::string_view body) {
  constexpr std::uint8_t kNearbyChat = 4, kItemUse = 11, kSmallRequest = 49;
  constexpr std::size_t kShownBytes = 64;
  const std::string head = "message " + std::to_string(code);
  if (code == kNearbyChat) return head + NearbyChatWords(body);
  if (code == kItemUse) return head + ItemUseWords(body);
  if (code == kSmallRequest) return head + SmallRequestWords(body);
  return head + " " + ToHex(body.substr(0, kShownBytes)) + (body.size() > kShownBytes ? "..." : "");
}

}  // namespace xv::test_server
