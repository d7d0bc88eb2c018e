// The bodies of the auction's server messages as the game server writes them: a channel's offer
// (55), the results of the own requests (56), a new highest bid (58) and a channel's counter (60).
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct AuctionBatch {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0, count = 0;
};

Bytes AuctionOfferBody(std::uint8_t channel, const AuctionBatch& batch, std::int32_t bidder, std::uint8_t counter,
                       std::int32_t price, const std::vector<AuctionBatch>& queue = {});
Bytes AuctionResultBody(std::uint8_t kind, std::uint8_t channel, const AuctionBatch& batch, std::int32_t value);
Bytes AuctionBidBody(std::uint32_t bidder, std::uint8_t channel, std::int32_t price);
Bytes AuctionCounterBody(std::uint8_t channel, std::uint8_t counter);

}  // namespace xv::fixture
