// Small things every message family uses: the sub-code tables that route a family's bodies,
// and the own character's and the item table's answers the handlers ask for.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/byte_string.h"
#include "core/small_utils.h"

namespace xv {

class Tqe_StageCtrl;
class Tqe_Man;

using FamilyHandler = std::function<void(Tqe_StageCtrl& ctrl, std::string_view body)>;

// One family's sub-codes: each built feature registers its handler for its sub-codes; a sub-code
// without a handler is ignored.
class SubCodeRouter {
 public:
  void Register(std::uint8_t subCode, FamilyHandler handler) { handlers_[subCode] = std::move(handler); }
  bool Has(std::uint8_t subCode) const { return static_cast<bool>(handlers_[subCode]); }
  // False when no handler took the body.
  bool Route(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body) const {
    if (!handlers_[subCode]) return false;
    handlers_[subCode](ctrl, body);
    return true;
  }
  // The first body byte is the sub-code, the rest goes to its handler; an empty body reaches
  // nothing (false).
  bool RouteBody(Tqe_StageCtrl& ctrl, std::string_view body) const {
    if (body.empty()) return false;
    return Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
  }
  void Clear() { handlers_ = {}; }

 private:
  std::array<FamilyHandler, 256> handlers_{};
};

// The professions of the merchants, whom duels and parties leave alone (core/small_utils.cpp).
bool IsMerchantProfession(std::uint8_t profession);
Tqe_Man* OwnMan();
std::uint8_t OwnProfession();
// The name of an item id from the item table (empty for an id without a record).
Bytes ItemName(std::uint16_t itemId);
class Tqe_Player;
// The entry of a player the player table holds; none for an unknown id.
Tqe_Player* PlayerOfId(std::int32_t id);
// The name of a player the player table holds; none for an unknown id.
std::optional<Bytes> KnownPlayerName(std::int32_t id);
// A body shorter than the `size` bytes its handler reads ends the message (RangeError naming
// the code).
void RequireBodyBytes(std::string_view body, std::size_t size, std::uint8_t code);
// A notice line of the message window, colour code 0 (ordinary) or 2 (highlighted).
void Notice(std::string_view text, int colour = 0);

}  // namespace xv
