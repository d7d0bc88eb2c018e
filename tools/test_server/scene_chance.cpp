/*
 * Runs three small games of chance against fixed outcomes. Each game has a scene function for its
 * opening step and an answer function that tells requests apart by message code and first byte,
 * then returns a report line with any replies. The slot machine alone keeps state: the picks store
 * their first item and a later spin reads it back, so the picks have to come before the spin. The
 * other replies are built from constants and the request itself.
 */
#include "test_server/scene_chance.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/lottery_bodies.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::chance_scene {
namespace {

constexpr std::uint8_t kGameDate = 51, kChance = 50, kGameRequest = 0x31;
constexpr std::uint8_t kPicks = 0x3F, kSpin = 0x40, kCollect = 0x41, kLeaveSlot = 0x42, kPoke = 0x46, kLeavePoke = 0x47;
constexpr std::uint8_t kSlotOpen = 96, kSlotTarget = 97, kOpened = 1, kConsolation = 3;
constexpr std::size_t kPickCount = 9;
constexpr std::uint8_t kItemList = 36, kUseItem = 0x0B, kBoxPrizes = 115, kBoxResult = 116;
constexpr std::uint8_t kKeyOpened = 0x99, kEndBox = 0x9C, kFirstButton = 0xA3;
constexpr std::size_t kItemListHeader = 9;  // not read by the client
// The special box's result: ten of it, which its ring shows as one prize 37276.
constexpr std::uint8_t kSpecialCount = 10;

// The first picked item of the last picks; the spin's target.
std::uint16_t& FirstPick() {
  // Starts at 0, so a spin before any picks would be answered with target 0. The value stays until
  // the next picks overwrite it, and several spins in a row get the same target.
  static std::uint16_t item = 0;
  return item;
}

// Reads a little-endian word, 0x9C 0x91 giving 37276. Without the unsigned casts both bytes would
// be negative where char is signed. The caller checks the size first.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene SlotScene() {
  return {std::string(kSlotName),
          {{100, kGameDate, fixture::BodyWriter().U32(0).U32(kOnlineTime).Body(), "slot-machine: the online time (51)"}}};
}

ServerScene PokeScene() {
  // Row 1 has its first cell opened already.
  std::string cells(100, '\0');
  cells[0] = static_cast<char>(kOpened);
  return {std::string(kPokeName),
          {{200, kChance, fixture::PokeBoardBody(kPokeNumber, kPokeKey, cells), "poke-board: the board opened (50/101)"}}};
}

ServerScene BoxScene() {
  fixture::BodyWriter items;
  // Each entry is 5 bytes, the item's id and three zero bytes, with no count in it. Two treasure
  // boxes are therefore two entries.
  for (const std::uint16_t id : {sample::kSampleSpecialBox, sample::kSampleSilverKey, sample::kSampleTreasureBox, sample::kSampleTreasureBox})
    items.U16(id).U16(0).U8(0);
  return {std::string(kBoxName),
          {{kBoxItemsMs, kItemList, Bytes(kItemListHeader, '\0') + items.Body(),
            "treasure-box: the special box, a silver key and two boxes given (36)"}}};
}

namespace {

// The ordinary ring's 18 prizes, each (kind, item, count) once.
std::vector<fixture::ChancePrize> BoxPrizes() {
  std::vector<fixture::ChancePrize> prizes;
  const std::uint16_t items[] = {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37510};
  // The count is the outer loop, so entries 0 to 8 are the nine items once and entries 9 to 17 the
  // same items twice. AnswerBoxRequest picks a prize by its index, so a change of order here
  // changes the box's result.
  for (const std::uint8_t count : {1, 2})
    for (const std::uint16_t item : items) prizes.push_back({1, item, count});
  return prizes;
}

}  // namespace

std::optional<Answer> AnswerBoxRequest(std::uint8_t code, std::string_view b) {
  Answer a;
  // Use of any other item falls through to the next check, which turns it away because its code is
  // not kGameRequest.
  if (code == kUseItem && b.size() >= 2 && WordAt(b, 0) == sample::kSampleSpecialBox) {
    a.note = "treasure-box: the special box used from its ring (0x0B)";
    a.steps.push_back({0, kChance, fixture::ChancePrizes(kBoxResult, {{1, sample::kSampleSpecialBox, kSpecialCount}}),
                       "treasure-box: the special box's result (50/116)"});
    return a;
  }
  if (code != kGameRequest || b.size() != 1) return std::nullopt;
  // The cast is needed for the labels, which are above 127: a plain signed char would hold a
  // negative value and match none of them.
  switch (static_cast<std::uint8_t>(b[0])) {
    case kKeyOpened:
      a.note = "treasure-box: a box opened with a key (0x31 0x99)";
      a.steps.push_back({0, kChance, fixture::ChancePrizes(kBoxPrizes, BoxPrizes()), "treasure-box: the ring's prizes (50/115)"});
      return a;
    case kFirstButton:
      a.note = "treasure-box: the first button (0x31 0xA3)";
      // Entry 12 is the fourth item of the second round, two of 37272. Taking it from BoxPrizes()
      // makes sure the result is one of the prizes the ring was sent.
      a.steps.push_back({0, kChance, fixture::ChancePrizes(kBoxResult, {BoxPrizes()[12]}), "treasure-box: the box's result (50/116)"});
      return a;
    case kEndBox:
      a.note = "treasure-box: the box closed (0x31 0x9C)";
      return a;
    default:
      return std::nullopt;
  }
}

// Keeps no count of talks, so the prize choice can be opened again with each talk.
std::vector<Bytes> SlotTalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleSlotPrizeEffect)).Body())};
}

std::optional<Answer> AnswerSlotRequest(std::uint8_t code, std::string_view b) {
  if (code != kGameRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kPicks: {
      // Nine words after the first byte make 19 bytes. The last pick is read at 1 + 2 * 8 = 17, so
      // a shorter message must not get past this line.
      if (b.size() != 1 + 2 * kPickCount) return std::nullopt;
      FirstPick() = WordAt(b, 1);
      std::string items;
      for (std::size_t k = 0; k < kPickCount; ++k) items += (k == 0 ? "" : ",") + std::to_string(WordAt(b, 1 + 2 * k));
      a.note = "slot-machine: prizes picked " + items + " (0x31 0x3F)";
      a.steps.push_back({0, kChance, fixture::ChanceBody(kSlotOpen, std::string(1, '\1')), "slot-machine: the machine opened (50/96)"});
      return a;
    }
    case kSpin: {
      a.note = "slot-machine: a spin (0x31 0x40)";
      const std::uint16_t item = FirstPick();
      a.steps.push_back({0, kChance, fixture::ChanceBody(kSlotTarget, fixture::BodyWriter().U16(item).Body()),
                         "slot-machine: the target " + std::to_string(item) + " (50/97)"});
      return a;
    }
    case kCollect:
      a.note = "slot-machine: the prize collected (0x31 0x41)";
      return a;
    case kLeaveSlot:
      a.note = "slot-machine: left (0x31 0x42)";
      return a;
    default:
      return std::nullopt;
  }
}

std::optional<Answer> AnswerPokeRequest(std::uint8_t code, std::string_view b) {
  if (code != kGameRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kPoke: {
      // Number (2), key (4), column, row.
      if (b.size() != 9) return std::nullopt;
      // The number fills bytes 1 and 2 and the key bytes 3 to 6, which puts the column at 7 and
      // the row at 8. The key received is not read; the replies carry kPokeKey, the one PokeScene
      // opened the board with.
      const auto column = static_cast<std::uint8_t>(b[7]), row = static_cast<std::uint8_t>(b[8]);
      a.note = "poke-board: row " + std::to_string(row) + " column " + std::to_string(column) + " poked on board " +
               std::to_string(WordAt(b, 1)) + " (0x31 0x46)";
      // This step and the next both have a delay of 0, so their order in the list is what puts the
      // opened cell ahead of the prize.
      a.steps.push_back({0, kChance, fixture::PokeUpdateBody(kPokeKey, column, row, {40, 54, 5}), "poke-board: the cell opened (50/102)"});
      a.steps.push_back({0, kChance, fixture::PokeResultBody(kPokeKey, column, row, kConsolation, kPokePrize, 1),
                         "poke-board: a consolation prize (50/103)"});
      return a;
    }
    case kLeavePoke:
      a.note = "poke-board: left (0x31 0x47)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::chance_scene
