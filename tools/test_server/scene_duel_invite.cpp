/*
 * Sets up a rival beside the own man and answers the requests that follow. Scene builds four timed
 * steps, and AnswerRequest turns one request into a report note and, for the memory requests, a
 * reply step due at once. Both take the step art's list from StepList. No memory of past requests
 * is kept, so what an answer holds depends on the request alone.
 */
#include "test_server/scene_duel_invite.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::duel_invite_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kKnownPlayer = 64, kManCame = 2, kServices = 185, kStepList = 48;
constexpr std::uint8_t kCharacterRequest = 0x99, kRemember = 0x1F, kTravel = 0x20;
constexpr std::uint8_t kContest = 0x9B, kInvite = 0x14, kWithdraw = 0x16, kInviteParty = 0x17, kWithdrawParty = 0x19;
constexpr int kMemorySlots = 10;
// The lantern's movement slot and the step art, whose list remembers and travels.
constexpr std::uint8_t kArtSlot = 110, kMovementSlot = 7;
constexpr std::uint16_t kStepArt = 1305;

// The step art's list (185/48): slot 1 remembers a place of the start map, slot 2 too once
// `second` is remembered; the others are empty.
Bytes StepList(bool second) {
  // One byte 48 is followed by ten triples of map, x and y, 61 bytes in all. The slots carry no
  // number, so a slot is known by its place and the empty ones must be written too. With `second`
  // the loop starts at 3 and adds eight zero triples to two filled ones; without it, it starts at
  // 2 and adds nine to one.
  BodyWriter slots;
  slots.U8(kStepList).U16(play::kStartMap).U16(play::kStartX).U16(play::kStartY);
  if (second) slots.U16(play::kStartMap).U16(play::kStartX + 40).U16(play::kStartY);
  for (int slot = second ? 3 : 2; slot <= kMemorySlots; ++slot) slots.U16(0).U16(0).U16(0);
  return slots.Body();
}

}  // namespace

ServerScene Scene() {
  fixture::PlayerFields rival;
  rival.name = fixture::Gbk(kRivalName);
  fixture::ManFields man;
  man.x = play::kStartX + 120;
  man.y = play::kStartY;
  man.direction = 6;
  man.name = rival.name;
  ServerScene scene{std::string(kName), {}};
  // The player record goes out 50 ms before the man, under the same id and name.
  scene.steps.push_back({100, kKnownPlayer, BodyWriter().U32(kRivalId).Raw(fixture::PlayerRecord(rival)).Body(),
                         "duel-invite: the rival is known"});
  scene.steps.push_back({150, kManCame, BodyWriter().U32(kRivalId).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                         "duel-invite: the rival comes onto the map"});
  scene.steps.push_back({150, kArtSlot, BodyWriter().U8(kMovementSlot).U16(kStepArt).Body(),
                         "duel-invite: the step art in the movement slot (110)"});
  scene.steps.push_back({kStepListMs, kServices, StepList(false), "duel-invite: the step art's list (185/48)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // This must come before the lines below: b[0] needs a byte, and substr(1) throws on an empty
  // view.
  if (b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string rest = ToHex(b.substr(1));
  Answer a;
  // Travelling brings the same list as remembering, with slot 2 filled even if nothing was
  // remembered before.
  if (code == kCharacterRequest && (sub == kRemember || sub == kTravel)) {
    a.note = std::string(sub == kRemember ? "duel-invite: a slot remembered " : "duel-invite: travel to the slot ") + rest +
             (sub == kRemember ? " (0x99 0x1F)" : " (0x99 0x20)");
    // The step art's list comes again after each, the remembered place listed.
    a.steps.push_back({0, kServices, StepList(true), "duel-invite: the step art's list again (185/48)"});
    return a;
  }
  if (code != kContest) return std::nullopt;
  // The duel requests are only reported: their answers carry a note and no steps.
  switch (sub) {
    case kInvite: a.note = "duel-invite: invited " + rest + " (0x9B 0x14)"; return a;
    case kInviteParty: a.note = "duel-invite: the party invited " + rest + " (0x9B 0x17)"; return a;
    case kWithdraw: a.note = "duel-invite: the invitation withdrawn (0x9B 0x16)"; return a;
    case kWithdrawParty: a.note = "duel-invite: the party's invitation withdrawn (0x9B 0x19)"; return a;
    default: return std::nullopt;
  }
}

}  // namespace xv::test_server::duel_invite_scene
