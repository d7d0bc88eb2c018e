/*
 * Composes lottery and games-of-chance replies, each opened by its sub-code. Purchase records and
 * the wins and winners blocks are built separately without one; the caller joins them and passes
 * the bytes to the purchases reply. Number lists of varying length go into zero-padded fields, so
 * a record's size depends only on its kind.
 */
#include "fixture_writers/lottery_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

// Cuts at the room and fills with zeros: three numbers in a room of 5 give those three and two
// zero bytes. No length is stored, so the zeros are the only sign of where a list ends.
Bytes Padded(std::string_view numbers, std::size_t room) {
  Bytes out(numbers.substr(0, room));
  out.resize(room, '\0');
  return out;
}

Bytes Numbers(const LotteryNumbers& n) { return Bytes(n.begin(), n.end()); }

}  // namespace

Bytes LotteryBody(std::uint8_t subCode, std::string_view fields) { return BodyWriter().U8(subCode).Raw(fields).Body(); }

Bytes CardRecords(const std::vector<std::pair<std::uint8_t, std::uint16_t>>& cards) {
  BodyWriter w;
  for (const auto& [card, count] : cards) w.U8(card).U16(count);
  return w.Body();
}

Bytes OwnPickBought(std::uint16_t count, std::uint32_t money, const LotteryNumbers& group) {
  return BodyWriter().U8(31).U16(count).U32(money).Raw(Numbers(group)).Body();
}

Bytes ComputerPicksBought(std::uint16_t count, std::uint32_t money, const std::vector<LotteryNumbers>& groups) {
  BodyWriter w;
  // Two zero bytes separate the money from the groups, which the own-pick reply does not have.
  w.U8(32).U16(count).U32(money).U16(0);
  for (const LotteryNumbers& g : groups) w.Raw(Numbers(g));
  return w.Body();
}

Bytes PackageBought(std::uint8_t subCode, std::uint8_t result, std::uint32_t money) {
  return BodyWriter().U8(subCode).U8(result).U32(money).Body();
}

Bytes PeriodResults(std::uint16_t period, const std::vector<LotteryPeriodResult>& results) {
  BodyWriter w;
  w.U8(36).U16(period).U16(static_cast<std::uint16_t>(results.size()));
  // Two passes keep the draws together ahead of the statistics. For two results that is 5 header
  // bytes, 14 of draws and 64 of statistics.
  for (const LotteryPeriodResult& r : results) w.Raw(Bytes(r.draw.begin(), r.draw.end()));
  for (const LotteryPeriodResult& r : results) w.Raw(WinsBlock(r.statistics));
  return w.Body();
}

Bytes PeriodDetail(std::uint8_t detail, std::string_view fields) { return BodyWriter().U8(37).U8(detail).Raw(fields).Body(); }

Bytes DrawResult(std::uint16_t period, const LotteryDraw& draw) {
  return BodyWriter().U8(37).U8(4).U16(period).Raw(Bytes(draw.begin(), draw.end())).Body();
}

Bytes Purchases(std::uint16_t period, std::uint8_t kind, std::uint16_t count, std::string_view records) {
  // The count comes from the caller and is not checked against the records, because these may
  // carry a further block that it does not cover.
  return BodyWriter().U8(38).U16(period).U8(kind).U16(count).Raw(records).Body();
}

Bytes TicketRecord(const LotteryNumbers& numbers) { return Numbers(numbers); }
Bytes FullPackageRecord(std::string_view numbers) { return Padded(numbers, 49); }
Bytes SmartPackageRecord(std::string_view preferred, std::string_view usable) {
  return Padded(preferred, 5) + Padded(usable, 48);
}
Bytes CombinationRecord(std::uint8_t k, std::string_view groupOne, std::string_view groupTwo) {
  // Both groups always take 48 bytes, which with the two leading bytes makes 98.
  return BodyWriter().U8(k).U8(0).Raw(Padded(groupOne, 48)).Raw(Padded(groupTwo, 48)).Body();
}

Bytes WinsBlock(const LotteryCounters& wins) {
  BodyWriter w;
  for (std::uint32_t v : wins) w.U32(v);
  return w.Body();
}

Bytes WinnersBlock(const std::vector<std::pair<std::string_view, std::uint16_t>>& gbkNames) {
  BodyWriter w;
  // Always ten records, 190 bytes in all. A free place is 19 zero bytes, the size of a filled one
  // (17 for the name field and 2 for the count), and names after the tenth are left out.
  for (std::size_t i = 0; i < 10; ++i) {
    if (i < gbkNames.size())
      w.FixedName(gbkNames[i].first, 16).U16(gbkNames[i].second);
    else
      w.Raw(Bytes(19, '\0'));
  }
  return w.Body();
}

Bytes ClaimResults(const std::vector<std::uint8_t>& kinds) {
  BodyWriter w;
  w.U8(39).U16(0).U32(0);
  // Each claim takes 33 bytes, of which only the kind is set.
  for (std::uint8_t kind : kinds) w.U8(kind).Raw(Bytes(32, '\0'));
  return w.Body();
}

Bytes PrizePool(std::uint16_t period, std::int64_t total, const std::array<std::pair<std::int64_t, std::uint32_t>, 4>& pools) {
  BodyWriter w;
  w.U8(41).U16(period).U64(static_cast<std::uint64_t>(total));
  // A pool takes 12 bytes, so the total and the four pools make 8 + 48 = 56.
  for (const auto& [pool, winning] : pools) w.U64(static_cast<std::uint64_t>(pool)).U32(winning);
  return w.Body();
}

Bytes LottoCounts(const std::array<std::int32_t, 4>& counts) {
  BodyWriter w;
  w.U8(42);
  for (std::int32_t c : counts) w.I32(c);
  return w.Body();
}

Bytes ChanceBody(std::uint8_t subCode, std::string_view fields) { return BodyWriter().U8(subCode).Raw(fields).Body(); }

Bytes ChancePrizes(std::uint8_t subCode, const std::vector<ChancePrize>& prizes) {
  BodyWriter w;
  w.U8(subCode);
  for (const ChancePrize& p : prizes) w.U8(p.kind).U16(p.item).U8(p.count);
  return w.Body();
}

Bytes PokeBoardBody(std::uint16_t number, std::uint32_t key, std::string_view cells) {
  // The cells are copied as given, so the caller has to supply the full board.
  return BodyWriter().U8(101).U16(number).U32(key).Raw(cells).Body();
}

Bytes PokeUpdateBody(std::uint32_t key, std::uint8_t column, std::uint8_t row, std::array<std::uint8_t, 3> left) {
  // The two zero bytes stand where the board reply has its number, which keeps the key at offset 3
  // in both.
  return BodyWriter().U8(102).U16(0).U32(key).U8(column).U8(row).U8(left[0]).U8(left[1]).U8(left[2]).Body();
}

Bytes PokeResultBody(std::uint32_t key, std::uint8_t column, std::uint8_t row, std::uint8_t outcome, std::uint16_t item,
                     std::uint8_t count) {
  // Same layout as the update reply up to the row; only the tail differs.
  return BodyWriter().U8(103).U16(0).U32(key).U8(column).U8(row).U8(outcome).U16(item).U8(count).Body();
}

Bytes BoxRankingBody(std::uint16_t own, const std::vector<BoxRankEntry>& entries) {
  BodyWriter w;
  w.U8(120).U16(own);
  for (const BoxRankEntry& e : entries) {
    // Converted first, so that lengths and padding count GBK bytes and not UTF-8 ones.
    const Bytes player = Gbk(e.player), server = Gbk(e.server);
    w.U32(1).U32(2).I32(e.boxes);
    // A length other than 0xFF is written as it is, whatever the name, while the field keeps its
    // 16 bytes. The record therefore stays at 12 + 17 + 13 = 42 bytes even when length and text
    // disagree.
    w.U8(e.playerLength == 0xFF ? static_cast<std::uint8_t>(player.size()) : e.playerLength).Raw(Padded(player, 16));
    w.U8(e.serverLength == 0xFF ? static_cast<std::uint8_t>(server.size()) : e.serverLength).Raw(Padded(server, 12));
  }
  return w.Body();
}

}  // namespace xv::fixture
