// The lists the server sends on request and the client keeps for the run: the point exchange
// list and the item mall catalogue, with the requests for them and the parsers of the answers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct PointExchangeEntry {
  std::uint16_t itemId = 0;
  std::uint16_t price = 0;  // training points for one item
  bool operator==(const PointExchangeEntry&) const = default;
};

struct MallEntry {
  std::uint16_t itemId = 0;
  std::uint16_t price = 0;  // game points for one item
  // One unit a cart at most; the catalogue message never sets it.
  std::uint8_t purchaseLimit = 0;
  bool operator==(const MallEntry&) const = default;
};

struct TOrb_Series {
  Bytes name;  // at most 30 bytes
  std::vector<MallEntry> entries;
  bool operator==(const TOrb_Series&) const = default;
};

struct TOrb_Bracket {
  Bytes name;  // at most 30 bytes
  std::vector<TOrb_Series> series;
  bool operator==(const TOrb_Bracket&) const = default;
};

inline constexpr std::size_t kMallNameLength = 30;

// The own character's record of which list has arrived, so each is requested once.
class TRole_SyncInfo {
 public:
  void ResetFlags();
  bool PointExchangeReceived() const { return pointExchangeReceived_; }
  bool MallCatalogueReceived() const { return mallCatalogueReceived_; }

  // Request bodies 193 6 1 and 193 6 2, built on NetWriter; the caller queues them.
  void BuildPointExchangeRequest(Bytes& body) const;
  void BuildMallCatalogueRequest(Bytes& body) const;

  // The answers (message 93 after its bytes 9 1 and 9 2). Each replaces its list and sets its
  // flag; an empty body changes nothing. A record that the body begins but cuts short keeps
  // zero ids and prices and empty names from where it ends; records announced beyond the end
  // of the body are not created.
  void ParsePointExchangeList(std::string_view body);
  void ParseMallCatalogue(std::string_view body);

 private:
  bool pointExchangeReceived_ = false;
  bool mallCatalogueReceived_ = false;
};

// The received lists, in the order received; empty until their answer arrives.
const std::vector<PointExchangeEntry>& PointExchangeList();
const std::vector<TOrb_Bracket>& MallBrackets();
std::int32_t PointExchangeCount();
// Empties both lists (shut-down, tests).
void ClearRoleSyncLists();

}  // namespace xv
