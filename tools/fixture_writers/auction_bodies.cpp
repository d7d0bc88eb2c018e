/*
 * Packs auction state into flat bodies by chaining BodyWriter calls, so the order of the calls is
 * the byte layout.
 */
#include "fixture_writers/auction_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes AuctionOfferBody(std::uint8_t channel, const AuctionBatch& batch, std::int32_t bidder, std::uint8_t counter,
                       std::int32_t price, const std::vector<AuctionBatch>& queue) {
  BodyWriter w;
  w.U8(channel).U16(batch.id).U16(batch.value).U8(batch.sub).U8(batch.count).I32(bidder).U8(counter).I32(price);
  // The queue has no count of its own: 16 fixed bytes come first, then 6 per batch, so two queued
  // batches make 28 bytes and an empty queue leaves 16.
  for (const AuctionBatch& q : queue) w.U16(q.id).U16(q.value).U8(q.sub).U8(q.count);
  return w.Body();
}

Bytes AuctionResultBody(std::uint8_t kind, std::uint8_t channel, const AuctionBatch& batch, std::int32_t value) {
  return BodyWriter().U8(kind).U8(channel).U16(batch.id).U16(batch.value).U8(batch.sub).U8(batch.count).I32(value).Body();
}

Bytes AuctionBidBody(std::uint32_t bidder, std::uint8_t channel, std::int32_t price) {
  return BodyWriter().U32(bidder).U8(channel).I32(price).Body();
}

Bytes AuctionCounterBody(std::uint8_t channel, std::uint8_t counter) { return BodyWriter().U8(channel).U8(counter).Body(); }

}  // namespace xv::fixture
