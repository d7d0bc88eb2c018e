/*
 * Supplies both halves of a scripted wedding: Scene gives the timed steps that run without any
 * request, and AnswerRequest the replies to the client's three requests. No state is kept between
 * requests, so each is answered from its own bytes and the order booking, gifts, proposal comes
 * from the client. An empty result means the message is not this scene's or has the wrong length,
 * while an Answer without steps is still reported.
 */
#include "test_server/scene_wedding.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/own_notice_bodies.h"
#include "fixture_writers/wedding_bodies.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::wedding_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kWedding = 174, kWeddingRequest = 0x8A, kCelebration = 177, kMiniGames = 184;
constexpr std::uint8_t kBook = 0x02, kGifts = 0x03, kProposalAnswer = 0x07;
constexpr std::uint8_t kCharacterFirework = 2, kFireworkColour = 3;

fixture::ManFields Man(std::uint16_t x, std::uint16_t y, const char* name) {
  // Fields not set here keep the defaults of ManFields; the name is converted to GBK for the
  // record.
  fixture::ManFields man;
  man.x = x;
  man.y = y;
  man.direction = 2;
  man.name = fixture::Gbk(name);
  return man;
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, 2, BodyWriter().U32(kGroomId).U16(play::kStartMap).Raw(fixture::ManRecordFull(Man(kGroomX, kGroomY, "新郎"))).Body(),
                         "wedding: the groom comes onto the map"});
  scene.steps.push_back({150, 2,
                         BodyWriter().U32(kGuestId).U16(play::kStartMap).Raw(fixture::ManRecordFull(Man(kGroomX - 120, kGroomY + 40, "宾客"))).Body(),
                         "wedding: a guest comes onto the map"});
  // The third gift is left empty, so the list also shows a record with an unfilled gift place.
  const std::array<fixture::WeddingGiftFields, 3> gifts{{{items_scene::kMedicine, 1, 1}, {items_scene::kSword, 50, 100}, {}}};
  // Times count 96 units to a day, and the cells fit day * 4 + quarter + 1: base + 96 is day 1,
  // quarter 0, cell 5; base + 4 * 96 + 72 is day 4, quarter 3, cell 20.
  scene.steps.push_back({kBookingMs, kWedding,
                         fixture::BookingListBody(1, kBaseDate,
                                                  {{5, fixture::WeddingRecord(kBaseDate + 96, fixture::Gbk("宾客"), gifts)},
                                                   {20, fixture::WeddingRecord(kBaseDate + 4 * 96 + 72, fixture::Gbk("一二三四五六七八九十"))}}),
                         "wedding: the booking list (174/1)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kWeddingRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  Answer a;
  if (sub == kBook && b.size() == 5) {
    // Little-endian. The top byte is widened to unsigned before the shift by 24, which could
    // otherwise reach the sign bit of an int.
    const std::int32_t time = static_cast<std::int32_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8 |
                                                        static_cast<std::uint8_t>(b[3]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[4])) << 24);
    // The time serves only for the note, and whichever slot it names gets the same confirmation. A
    // time of kBaseDate + 456 gives day 4 and 456 % 96 / 24 = 3.
    a.note = "wedding: booked at day " + std::to_string((time - kBaseDate) / 96) + " third " + std::to_string((time - kBaseDate) % 96 / 24) +
             " (0x8A 0x02)";
    a.steps.push_back({0, kWedding, BodyWriter().U8(2).U16(1).Body(), "wedding: the booking confirmed (174/2)"});
    return a;
  }
  if (sub == kGifts && b.size() == 16) {
    a.note = "wedding: the gifts " + ToHex(b.substr(1)) + " (0x8A 0x03)";
    a.steps.push_back({0, kWedding, BodyWriter().U8(3).U8(1).Body(), "wedding: the gifts set (174/3)"});
    // Comes 300 ms after the gifts are set, so the proposal does not overtake that reply.
    a.steps.push_back({300, kWedding, BodyWriter().U8(5).U32(kGroomId).Body(), "wedding: the groom proposes (174/5)"});
    return a;
  }
  if (sub == kProposalAnswer && b.size() == 6) {
    a.note = "wedding: the proposal answered " + ToHex(b.substr(1)) + " (0x8A 0x07)";
    // The last byte is the answer and 1 accepts. Another value is noted but starts no marriage.
    if (b[5] != 1) return a;
    a.steps.push_back({0, kWedding, BodyWriter().U8(6).U32(ownId).U32(kGroomId).Body(), "wedding: married, the show (174/6)"});
    // This delay and the two below all count from the accept, not from one another.
    a.steps.push_back({kShortShowMs, kWedding, BodyWriter().U8(13).Body(), "wedding: the show cut short (174/13)"});
    a.steps.push_back({kTextFireworkMs, kCelebration,
                       fixture::CelebrationBody(kCharacterFirework, play::kStartX, play::kStartY + 150, kFireworkColour, 0, "百年好合"),
                       "wedding: a character firework (177/2)"});
    std::vector<fixture::CashGiftRecord> gifts;
    // Six gifts from 150 left of the start point to 150 right of it, 60 apart, with y alternating
    // between 80 and 90 past the start.
    for (int i = 0; i < 6; ++i)
      gifts.push_back({kPacketItem, static_cast<std::uint16_t>(play::kStartX - 150 + 60 * i), static_cast<std::uint16_t>(play::kStartY + 80 + 10 * (i % 2))});
    a.steps.push_back({kThrowMs, kMiniGames, fixture::CashGiftThrowBody(2, gifts), "wedding: paper gifts thrown (184/4)"});
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::wedding_scene
