/*
 * Plays a game server towards a client: it logs accounts in, builds the world entry, and answers
 * client messages for the scenes chosen in the options. Handle takes a message, finds the
 * connection's session and either returns records to send at once or queues timed ones through
 * PlayFromNow, which the caller fetches later with DueRecords. Accounts hold characters and
 * outlive a connection; sessions hold what one connection has done and end in Closed. A session
 * logs in, enters the world and reports its map loaded, and that report starts the chosen scenes.
 * Times come from Now(), which follows the real clock until FramesDone is first called and counted
 * frames after that.
 */
#include "test_server/play_mode.h"

#include "core/card_secret.h"

#include <algorithm>
#include <cstring>

#include "core/gbk_text.h"
#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/body_writer.h"
#include "core/protocol_constants.h"
#include "platform/code_page.h"
#include "platform/frame_timer.h"
#include "test_server/play_scenes.h"
#include "test_server/request_words.h"
#include "test_server/scene_options_topup.h"
#include "test_server/scene_battleground_play.h"
#include "test_server/scene_card_album.h"
#include "test_server/scene_furnishing.h"
#include "test_server/scene_housing.h"
#include "test_server/scene_hall.h"
#include "test_server/scene_siege.h"
#include "test_server/scene_formation.h"
#include "test_server/scene_choice.h"
#include "test_server/scene_events.h"
#include "test_server/scene_dock.h"
#include "test_server/scene_duel_games.h"
#include "test_server/scene_mover_games.h"
#include "test_server/scene_clock_games.h"
#include "test_server/scene_thrown_items.h"
#include "test_server/scene_npc_services.h"
#include "test_server/scene_table_games.h"
#include "test_server/scene_contests.h"
#include "test_server/scene_sail.h"
#include "test_server/scene_fort.h"
#include "test_server/scene_sea_gate.h"
#include "test_server/scene_sea_zone.h"
#include "test_server/scene_assistant.h"
#include "test_server/scene_study.h"
#include "test_server/scene_economy_windows.h"
#include "test_server/scene_cart.h"
#include "test_server/scene_gm.h"
#include "test_server/scene_hot_keys.h"
#include "test_server/scene_weather.h"
#include "test_server/scene_auction.h"
#include "test_server/scene_strongbox.h"
#include "test_server/scene_logistics.h"
#include "test_server/scene_rebirth.h"
#include "test_server/scene_furnace.h"
#include "test_server/scene_offline_study.h"
#include "test_server/scene_point_items.h"
#include "test_server/scene_self_made_arts.h"
#include "test_server/scene_porter.h"
#include "test_server/scene_dice.h"
#include "test_server/scene_festive.h"
#include "test_server/scene_shark.h"
#include "test_server/scene_repair.h"
#include "test_server/scene_little_ghost.h"
#include "test_server/scene_pets.h"
#include "test_server/scene_bank.h"
#include "test_server/scene_post.h"
#include "test_server/scene_champion.h"
#include "test_server/scene_confession.h"
#include "test_server/scene_mail.h"
#include "test_server/scene_sect.h"
#include "test_server/scene_shop.h"
#include "test_server/scene_orgs.h"
#include "test_server/scene_ground.h"
#include "test_server/scene_companions.h"
#include "test_server/scene_child.h"
#include "test_server/scene_child_windows.h"
#include "test_server/scene_chance.h"
#include "test_server/scene_lottery.h"
#include "test_server/scene_placed_objects.h"
#include "test_server/scene_wish_lanterns.h"
#include "test_server/scene_cross_server.h"
#include "test_server/scene_wedding.h"
#include "test_server/scene_mentor.h"
#include "test_server/scene_duel_invite.h"
#include "test_server/scene_hall_talk.h"
#include "test_server/scene_game_room.h"
#include "test_server/scene_board_games.h"
#include "test_server/scene_four_seat_tables.h"
#include "test_server/scene_town.h"

namespace xv::test_server {
namespace {

using namespace xv::literals;
using namespace play;

// These texts are held as GBK bytes, the form in which they go into record bodies, so their sizes
// are byte counts and names are compared byte by byte. Printable turns such text into UTF-8 for
// the log.
constexpr std::string_view kSampleName = "示例侠客"_gbk;
constexpr std::string_view kSampleNickname = "无名"_gbk;
constexpr std::string_view kWelcome = "欢迎来到本地测试服务器"_gbk;
// The sample character starts with these seven values, and so does a new account until it asks for
// others. They are copied into the session at login, because a new account has no character yet to
// keep them.
constexpr std::array<std::uint8_t, 7> kStartAttributes = {10, 10, 10, 10, 10, 10, 10};
// The server kind announced at login: kind 2 gives the new-character window 12 points.
constexpr std::uint8_t kServerKind = 2;
// The figure fields fill this exactly: 4 bytes of id, two names of 1 + 16 bytes and six 16-bit
// numbers, 4 + 34 + 12 = 50. A field added to the figure needs this size changed with it, or the
// resize in WorldEntryBody would cut it off.
constexpr std::size_t kFigureBlockBytes = 50;
constexpr std::size_t kAttributeBlockBytes = 879;  // base block and extension
constexpr std::size_t kWorldEntryTailBytes = 22;
// Nine records of five bytes: a 16-bit id, a 16-bit value and a one-byte sub-value.
constexpr std::size_t kEquipmentBytes = 45;

// A scene message's leading 32-bit little-endian sum of the bytes after it.
bool ByteSumOk(std::string_view body) {
  // A body too short to hold the sum counts as wrong. The sum is read lowest byte first: 03 00 00
  // 00 01 02 gives 3, and the two bytes after it add up to 1 + 2 = 3, so it passes. Nothing after
  // the sum must add up to zero.
  if (body.size() < 4) return false;
  std::uint32_t sum = 0, actual = 0;
  for (int i = 0; i < 4; ++i) sum |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(body[i])) << (8 * i);
  // The cast to an unsigned byte matters where char is signed: without it a byte of 0xFF would
  // count as -1 instead of 255, and the sums of bodies with bytes above 127 would differ from the
  // client's.
  for (const char c : body.substr(4)) actual += static_cast<std::uint8_t>(c);
  return sum == actual;
}

// Reads a client body; every read past the end leaves `ok` false and yields zeros.
class BodyReader {
 public:
  // The reader keeps a view and copies nothing, so the message body must outlive both the reader
  // and the pieces it hands out. Callers that store a piece, such as a name, turn it into Bytes
  // first.
  explicit BodyReader(std::string_view body) : body_(body) {}
  // A failure stays until the reader is gone. That lets a caller read a whole row of fields and
  // test once at the end, as long as nothing is done with the values before the test.
  bool ok() const { return ok_; }
  // Take sets last_ before the conditional picks a side, so last_[0] is the byte just taken and
  // not one from an earlier read.
  std::uint8_t U8() { return Take(1).empty() ? 0 : static_cast<std::uint8_t>(last_[0]); }
  std::uint16_t U16() {
    const std::string_view b = Take(2);
    // Lowest byte first: 34 12 reads as 0x1234. A single leftover byte is not used as a half
    // number; the read fails and gives 0.
    return b.size() < 2 ? 0
                        : static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) |
                                                     static_cast<std::uint8_t>(b[1]) << 8);
  }
  // A length byte, then that many bytes. When the length itself is missing, U8 gives 0, and the
  // Take(0) that follows still returns nothing because the reader has already failed.
  std::string_view Str8() { return Take(U8()); }
  std::string_view Str16() { return Take(U16()); }
  // Everything not yet read. With nothing left this succeeds and gives an empty view, so callers
  // use Rest().empty() to demand that a message ends exactly where its fields do. After a failed
  // read it is empty as well, hence the test of ok() next to it.
  std::string_view Rest() { return Take(body_.size() - at_); }

 private:
  std::string_view Take(std::size_t n) {
    // The remaining length is compared instead of at_ + n, so a huge n cannot overflow the sum.
    // The subtraction cannot wrap either, since at_ grows only by amounts that were found to fit.
    // A failed read leaves at_ where it was.
    if (!ok_ || body_.size() - at_ < n) {
      ok_ = false;
      last_ = {};
      return last_;
    }
    last_ = body_.substr(at_, n);
    at_ += n;
    return last_;
  }

  std::string_view body_;
  std::size_t at_ = 0;
  bool ok_ = true;
  std::string_view last_;
};

// Lowest byte first, and bits above the sixteenth are dropped: 1027, which is 0x0403, becomes 03
// 04. Callers have to pass values that fit.
void PutU16(Bytes& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A field of fixed room: the length byte, then the text cut to the room and padded with zeros.
void PutFixedName(Bytes& out, std::string_view text, std::size_t room) {
  // The field takes room + 1 bytes whatever the text, which keeps the fields behind it in place. A
  // text of 4 bytes in a room of 16 gives the byte 4, the text and 12 zeros, 17 in all. The cut
  // counts bytes, not characters.
  const std::size_t n = std::min(text.size(), room);
  out += static_cast<char>(n);
  out.append(text.substr(0, n));
  out.append(room - n, '\0');
}

// Accounts as the client sends them: blanks gone, ASCII in lower case.
std::string AccountKey(std::string_view account) {
  // The result is the key of accounts_, so each name from outside has to pass through here before
  // a lookup: " Play ER" and "player" are one account. Applying it to a key again changes nothing,
  // which is why CharacterOf may be given either form.
  std::string key;
  for (char c : account) {
    // The cast keeps GBK bytes of 0x80 and above in the name; as signed chars they would be
    // negative and be dropped as blanks.
    if (static_cast<unsigned char>(c) <= ' ') continue;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

std::string Printable(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

// Passwords reach the log through here and leave only their length: a text of three bytes becomes
// "(3 bytes)".
std::string Secret(std::string_view text) { return "(" + std::to_string(text.size()) + " bytes)"; }

// A list of switches as "number=value" pairs; a lone last byte, which no pair explains, in hex.
std::string SwitchPairs(std::string_view pairs) {
  // The bytes 1, 0, 5, 1 become "1=0 5=1". With a fifth byte, the loop stops at 4 because 4 + 2
  // exceeds 5, and the line below adds that byte in hex.
  std::string out;
  std::size_t at = 0;
  for (; at + 2 <= pairs.size(); at += 2)
    out += (at ? " " : "") + std::to_string(static_cast<std::uint8_t>(pairs[at])) + "=" +
           std::to_string(static_cast<std::uint8_t>(pairs[at + 1]));
  if (at < pairs.size()) out += (at ? " " : "") + ToHex(pairs.substr(at));
  return out;
}

// Bodies built in this code get their code and framing here, both those returned at once and those
// queued. StepsOfRecords undoes the same framing and has to agree with it.
Bytes Record(std::uint8_t code, std::string_view body) { return ServerRecord(code, body); }

}  // namespace

Bytes LoginReplyBody(std::string_view marker, const PlayCharacter& c, std::uint8_t serverKind) {
  // In order: the byte 1, a 32-bit zero, the marker and the name each behind a length byte, the
  // seven values, the id and the kind twice. The lengths take one byte, so marker and name must
  // stay below 256 bytes. The marker tells the client whether it has a character; for a new
  // account the name is empty and the id 0.
  Bytes body = "\x01";
  PutU32(body, 0);
  body += static_cast<char>(marker.size());
  body.append(marker);
  body += static_cast<char>(c.name.size());
  body += c.name;
  body.append(reinterpret_cast<const char*>(c.attributes.data()), c.attributes.size());
  PutU32(body, c.id);
  // A new account's reply names the kind in the byte after the id, an existing character's in
  // the byte after that; each is read only when a byte follows it, so the kind goes in both.
  body += static_cast<char>(serverKind);
  body += static_cast<char>(serverKind);
  return body;
}

// The line's kind comes first as a single byte, then the text without a length, since it runs to
// the end of the record.
Bytes WelcomeLineBody() { return static_cast<char>(kSystemLineKind) + Bytes(kWelcome); }

// Both are entered as learnt arts in each world entry. The fist art is also set for the bare
// hands; the sword art is set in slot 0 only when the entry is armed.
constexpr std::uint16_t kSampleFistArt = 1027, kSampleSwordArt = 1206;

// The claw's own slot is the bare hands' and its class fits slot 0: armed, the art attack offers
// the arts of both slots.
Bytes WorldEntryBody(const PlayCharacter& c, std::uint32_t gameClock, bool withItems, bool armed, bool formation) {
  // The parts follow one another without markers: clock, item count and items, equipment, figure,
  // attributes, tail. Only the item list varies, so the body is 1002 + 5n bytes for n items: 4 + 2
  // + 45 + 50 + 879 + 22 and five per item. A part with the wrong length would shift all that
  // follow it.
  Bytes body;
  PutU32(body, gameClock);
  // withItems replaces the character's own bag for this one record; c.items itself is not changed.
  const std::vector<items_scene::WorldItem> items =
      withItems ? items_scene::WorldEntryItems() : c.items;
  // The count comes before the items and is what tells the reader where the equipment begins, so
  // it must be taken from the same list the loop runs over.
  PutU16(body, static_cast<std::uint16_t>(items.size()));
  for (const items_scene::WorldItem& item : items) {
    PutU16(body, item.id);
    PutU16(body, item.value);
    body += static_cast<char>(item.sub);
  }
  // The offset is kept because the item list in front has no fixed length. The block is laid down
  // as zeros first and the worn pieces are then written over it.
  const std::size_t equipmentAt = body.size();
  body.append(kEquipmentBytes, '\0');  // nothing equipped
  for (std::size_t slot = 0; slot < c.equipment.size(); ++slot) {
    const items_scene::WorldItem& worn = c.equipment[slot];
    // An id of 0 marks an empty slot, whose five zero bytes are already there.
    if (worn.id == 0) continue;
    Bytes record;
    PutU16(record, worn.id);
    PutU16(record, worn.value);
    record += static_cast<char>(worn.sub);
    // Five bytes replace five, so the body keeps its length. The slot must stay below nine: slot 8
    // fills bytes 40 to 44, the last of the block.
    body.replace(equipmentAt + 5 * slot, record.size(), record);
  }
  if (armed) {
    // Slot 6 of the nine (id, value, sub-value) records: the weapon in hand.
    constexpr std::size_t kWeaponRecordAt = 5 * 5;
    // Written after the worn pieces, the claw wins over anything the character has in that slot.
    // Just id and serial are replaced, four of the record's five bytes, so the sub-value stays as
    // it was. The offset 25 is the sixth record, counted from one.
    Bytes weapon;
    PutU16(weapon, items_scene::kClaw);
    PutU16(weapon, items_scene::kClawSerial);
    body.replace(equipmentAt + kWeaponRecordAt, weapon.size(), weapon);
  }
  const std::size_t figureAt = body.size();
  PutU32(body, c.id);
  PutFixedName(body, c.name, 16);
  PutFixedName(body, c.nickname, 16);
  PutU16(body, c.map);  // the map the own character stands on, which the client enters
  PutU16(body, 0);
  // The entry place is the same for each character; of the place, only the map is the character's
  // own.
  PutU16(body, kStartX);
  PutU16(body, 0);
  PutU16(body, kStartY);
  PutU16(body, 0);
  // Pins the figure to its fixed size before the attribute block starts. The fields above already
  // come to 50 bytes, so nothing is added as they stand.
  body.resize(figureAt + kFigureBlockBytes, '\0');

  // Positions not written below go out as zero. Two ways of counting are used on this block: at16
  // and at32 count from 1, while direct block[...] writes count from 0, so block[316] is position
  // 317.
  Bytes block(kAttributeBlockBytes, '\0');
  // Position 1 is index 0: at16(1, 100) writes block[0] = 100 and block[1] = 0.
  auto at16 = [&](std::size_t pos, std::uint32_t v) {
    block[pos - 1] = static_cast<char>(v & 0xFF);
    block[pos] = static_cast<char>(v >> 8 & 0xFF);
  };
  // at32(88, 1000) fills the indexes 87 to 90 with E8 03 00 00, lowest byte first.
  auto at32 = [&](std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) block[pos - 1 + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  // A pool is full because its two numbers are equal. The first and third pool use 16-bit pairs
  // and the second and fourth 32-bit pairs; the last number ends at index 23, just before the
  // seven values that start at index 24.
  at16(1, 100);  // the four pools, full
  at16(3, 100);
  at32(5, 200);
  at32(9, 200);
  at16(13, 100);
  at16(15, 100);
  at32(17, 50);
  at32(21, 50);
  for (std::size_t i = 0; i < c.attributes.size(); ++i)
    block[24 + i] = static_cast<char>(c.attributes[i]);
  at32(88, 1000);   // money
  block[137 + 4] = static_cast<char>(c.birthMonth);  // the birth record's fifth and sixth bytes
  block[137 + 5] = static_cast<char>(c.birthDay);
  block[145] = static_cast<char>(c.sex);
  at32(153, static_cast<std::uint32_t>(c.spouse));
  at16(161, 2000);  // neutral standing and leaning, sent with 2000 added
  at16(172, 2000);
  // The sample fist art, learnt to level 20 and set as the bare hands' attack art (slot 11): the
  // battle's art attack uses it. Two learnt arts (count at 317), as (first, level, proficiency,
  // id) from 318: the fist art and the sword art at level 10 (the second record, from 327),
  // which the martial-arts window offers to equip.
  at16(184 + 2 * 11, kSampleFistArt);
  // This is the count at position 317, written by index. The records after it are nine bytes long:
  // first flag at 318, level at 319, proficiency at 321, id at 325; 318 + 9 = 327 starts the
  // second. The proficiency is not written and stays 0. A third art would need the count raised as
  // well.
  block[316] = 2;
  block[317] = 1;
  at16(319, 20);
  at16(325, kSampleFistArt);
  block[326] = 1;
  at16(328, 10);
  at16(334, kSampleSwordArt);
  // Armed, the sword art is set in slot 0.
  if (armed) at16(184, kSampleSwordArt);
  // The formation scene: the group formation art in the formation slot (10).
  if (formation) at16(184 + 2 * 10, formation_scene::kFormationArt);
  // Face and body lie next to each other in the block's extension. The body decides which figure
  // is drawn, while the sex has its own byte at index 145; EnterWorld derives that one from the
  // face.
  block[516] = static_cast<char>(c.face);  // appearance
  block[517] = static_cast<char>(c.body);  // profession: the figure kind the body is drawn with
  body += block;

  // The tail's bytes are set by index and in no particular order. The top-up switches are one
  // 16-bit number split over the bytes 19 and 20, low byte first.
  Bytes tail(kWorldEntryTailBytes, '\0');
  tail[0] = 1;   // the organisation-battle schedule is open
  tail[11] = 1;  // the assistant may be used
  tail[19] = static_cast<char>(c.topUpFlags & 0xFF);  // the top-up switches
  tail[20] = static_cast<char>(c.topUpFlags >> 8);
  tail[1] = c.gameMaster ? 1 : 0;
  body += tail;
  return body;
}

// The sample character is built up scene by scene and stored at the very end. Partner accounts are
// copies of it taken midway, so they get what was set before their block and nothing set after. A
// scene that gives items replaces the bag rather than adding to it: with several such scenes
// chosen, the last one in this order decides.
PlayServer::PlayServer(PlayOptions options) : options_(std::move(options)) {
  PlayCharacter sample;
  sample.id = NextId();
  sample.name = Bytes(kSampleName);
  sample.nickname = Bytes(kSampleNickname);
  sample.attributes = kStartAttributes;
  // The stalls scene: the sample character sells, a second sample account buys.
  if (SceneChosen(stalls_scene::kName)) {
    sample.items = stalls_scene::SellerItems();
    // The copy brings nickname, starting values and looks along; id, name and bag are then
    // replaced. An own id is needed because the market and the scenes tell characters apart by it.
    PlayCharacter buyer = sample;
    buyer.id = NextId();
    buyer.name = fixture::Gbk("示例买家");
    buyer.items = stalls_scene::BuyerItems();
    // Writing through the key creates the account, so this buyer can log in straight away and goes
    // to the world instead of the new-character window.
    accounts_[AccountKey(stalls_scene::kBuyerAccount)].character = buyer;
  }
  if (SceneChosen(hot_keys_scene::kName)) sample.items = hot_keys_scene::Items();
  if (SceneChosen(weather_scene::kName)) sample.equipment[weather_scene::kLeapGearSlot] = {weather_scene::kLeapGear, 0, 0};
  if (SceneChosen(festive_scene::kName)) sample.items = festive_scene::Items();
  if (SceneChosen(confession_scene::kName)) sample.items = confession_scene::Items();
  if (SceneChosen(options_topup_scene::kName)) sample.topUpFlags = options_topup_scene::kTopUpFlags;
  // The game master's account: a character of the staff's ids with the GM switch.
  if (SceneChosen(gm_scene::kName)) {
    PlayCharacter master = sample;
    // The id is a fixed one from the staff's range instead of the next free one. The bag is
    // emptied, since the copy may carry items from scenes handled above.
    master.id = gm_scene::kGmId;
    master.name = fixture::Gbk("示例巡查");
    master.items = {};
    master.gameMaster = true;
    accounts_[AccountKey(gm_scene::kAccount)].character = master;
  }
  if (SceneChosen(study_scene::kName)) sample.items = study_scene::Items();
  if (SceneChosen(study_scene::kSectManualName)) sample.items = study_scene::SectManualItems();
  if (SceneChosen(economy_windows_scene::kName)) sample.items = economy_windows_scene::Items();
  if (SceneChosen(economy_windows_scene::kRepairName)) sample.items = economy_windows_scene::RepairItems();
  if (SceneChosen(assistant_scene::kName)) sample.items = assistant_scene::Items();
  if (SceneChosen(shop_scene::kName)) sample.items = shop_scene::ShopItems();
  if (SceneChosen(bank_scene::kName)) sample.items = bank_scene::BankItems();
  if (SceneChosen(porter_scene::kName)) sample.items = porter_scene::Items();
  if (SceneChosen(repair_scene::kName)) sample.items = repair_scene::Items();
  if (SceneChosen(pets_scene::kName)) sample.items = pets_scene::Items();
  if (SceneChosen(pet_bank_scene::kName)) sample.items = pet_bank_scene::Items();
  if (SceneChosen(little_ghost_scene::kName)) sample.items = little_ghost_scene::Items();
  if (SceneChosen(auction_scene::kWindowName)) sample.items = auction_scene::WindowItems();
  if (SceneChosen(sect_scene::kName)) sample.items = items_scene::WorldEntryItems();
  if (SceneChosen(post_scene::kName)) sample.items = post_scene::PostItems();
  if (SceneChosen(game_room_scene::kSlotName)) sample.items = game_room_scene::SlotItems();
  if (SceneChosen(card_album_scene::kName)) sample.items = card_album_scene::Items();
  if (SceneChosen(ground_scene::kName)) sample.items = ground_scene::Items();
  if (SceneChosen(furnish_scene::kName)) sample.items = furnish_scene::Items();
  if (SceneChosen(cabinet_scene::kName)) sample.items = cabinet_scene::Items();
  if (SceneChosen(cart_scene::kName)) sample.items = cart_scene::Items();
  if (SceneChosen(cart_scene::kFerryName)) sample.items = cart_scene::FerryItems();
  // The trade scene: a second sample account trades with the sample character.
  if (SceneChosen(trade_scene::kName)) {
    // The bag is set before the copy, yet the trader does not keep it: his own items replace it a
    // few lines on. The sample character's bag is what stays from this line.
    sample.items = trade_scene::SampleItems();
    PlayCharacter trader = sample;
    trader.id = NextId();
    trader.name = fixture::Gbk("示例商人");
    trader.items = trade_scene::TraderItems();
    accounts_[AccountKey(trade_scene::kTraderAccount)].character = trader;
  }
  // The pet trade scene: the sample character trades his pet to a second sample account.
  if (SceneChosen(pet_trade_scene::kName)) {
    sample.items = pet_trade_scene::OwnerItems();
    PlayCharacter partner = sample;
    partner.id = NextId();
    partner.name = fixture::Gbk("示例买家");
    partner.items = pet_trade_scene::PartnerItems();
    accounts_[AccountKey(pet_trade_scene::kPartnerAccount)].character = partner;
  }
  // The word-ball trade scene: the sample character trades word balls with a second sample account.
  if (SceneChosen(word_ball_scene::kName)) {
    // Here the bag is left as copied, so the partner holds whatever items the sample character had
    // at this point.
    PlayCharacter partner = sample;
    partner.id = NextId();
    partner.name = fixture::Gbk("示例买家");
    accounts_[AccountKey(word_ball_scene::kPartnerAccount)].character = partner;
  }
  // The home stalls scene: the sample character owns the house, a second sample account visits.
  if (SceneChosen(home_stalls_scene::kName)) {
    sample.items = home_stalls_scene::OwnerItems();
    PlayCharacter visitor = sample;
    visitor.id = NextId();
    visitor.name = fixture::Gbk("示例访客");
    visitor.items = {};
    accounts_[AccountKey(home_stalls_scene::kVisitorAccount)].character = visitor;
  }
  // The affection scene: the sample character's wife is a second sample account.
  if (SceneChosen(affection_scene::kName)) {
    // Husband and wife have to name each other, so she is copied and given her id first, and only
    // then does the sample character's spouse become that id. Her own copy was taken before that
    // and gets his id instead.
    PlayCharacter wife = sample;
    wife.id = NextId();
    wife.name = fixture::Gbk("示例侠女");
    wife.sex = 2;
    wife.body = affection_scene::kWifeProfession;
    wife.spouse = static_cast<std::int32_t>(sample.id);
    sample.spouse = static_cast<std::int32_t>(wife.id);
    accounts_[AccountKey(affection_scene::kSpouseAccount)].character = wife;
  }
  // The town's bag holds what each of its services works on.
  if (SceneChosen(town_scene::kName)) sample.items = town_scene::Items();
  if (SceneChosen(child_scene::kName)) sample.spouse = child_scene::kSpouseId;
  if (SceneChosen(child_windows_scene::kName)) {
    sample.spouse = child_windows_scene::kSpouseId;
    sample.items = child_windows_scene::Items();
  }
  // The mentors scene's player holds the storage bag, whose menu the inventory's bag button opens.
  if (SceneChosen("mentors")) sample.items = {{child_windows_scene::kStorageBag, 0, 1}};
  // The play account plays the sample character unless a scene gave it its own (run.sh's
  // XV_ACCOUNT=gmaster stays the game master).
  std::optional<PlayCharacter>& own = accounts_[AccountKey(options_.sampleAccount)].character;
  // Stored only now, the sample character carries the changes made by the scenes above. An account
  // that a scene has already filled keeps its character, and the sample one is then not stored
  // under it.
  if (!own) own = sample;
}

// A relay names its own receiver: what one player asks for may have to be told to another
// connection. Each step is queued by its own delay, counted from now.
void PlayServer::PlayRelays(const std::vector<stalls_scene::Relay>& relays) {
  for (const stalls_scene::Relay& relay : relays) PlayFromNow(relay.connection, {relay.step});
}

// Looks up with find and not with [], so asking about an unknown account does not create it. Null
// means either an unknown account or one that has logged in without having made a character yet.
const PlayCharacter* PlayServer::CharacterOf(const std::string& account) const {
  auto it = accounts_.find(AccountKey(account));
  return it == accounts_.end() || !it->second.character ? nullptr : &*it->second.character;
}

// Names are compared byte for byte, upper and lower case being different. The sample character and
// the partners of the chosen scenes count too, so a new player cannot take their names.
bool PlayServer::NameTaken(std::string_view name) const {
  return std::any_of(accounts_.begin(), accounts_.end(), [&](const auto& a) {
    return a.second.character && a.second.character->name == name;
  });
}

// The time played has to be added before the session is erased, since enteredAt is kept there. A
// session entered at 10 s and closed at 160 s adds 150 s, which GameDate counts on in the
// account's next session. A connection that never entered the world adds nothing.
void PlayServer::Closed(int connection) {
  if (const auto s = sessions_.find(connection); s != sessions_.end() && s->second.enteredAt && !s->second.account.empty())
    accounts_[s->second.account].online += Now() - *s->second.enteredAt;
  sessions_.erase(connection);
  // The desks keep their own notes of who is present, apart from sessions_, so each has to be told
  // as well.
  stallMarket_.Closed(connection);
  tradeDesk_.Closed(connection);
  homeStallDesk_.Closed(connection);
  petTradeDesk_.Closed(connection);
  wordBallDesk_.Closed(connection);
  affectionDesk_.Closed(connection);
  // What is still queued for the connection goes with it; otherwise DueRecords would later hand
  // out records for a connection that is gone. Removing entries leaves the others in order, so no
  // new sort is needed.
  std::erase_if(timed_, [connection](const TimedRecord& t) { return t.connection == connection; });
}

void PlayServer::StartScenes(int connection, Session& s) {
  // Once a session: the scenes' own map changes are acknowledged as loaded too.
  if (s.scenesStarted || options_.scenes.empty() || s.account.empty() || !accounts_[s.account].character) return;
  // Set before anything is queued. The client reports a loaded map after each change, also after
  // changes a scene causes itself, and without this mark the scenes would start over each time.
  s.scenesStarted = true;
  // One start time serves all chosen scenes, so their steps interleave by delay: a step at 500 ms
  // of one scene comes between those at 0 and 1000 ms of another.
  const Clock::time_point start = Now();
  for (const ServerScene& scene : PlayScenes(accounts_[s.account].character->id)) {
    // The options are asked directly and not through SceneChosen. A scene opened by a talk in the
    // town counts as chosen there, but its scripted steps are not to be played at a later login.
    if (std::find(options_.scenes.begin(), options_.scenes.end(), scene.name) == options_.scenes.end()) continue;
    // The town's mailbox is the mail scene's: the post scene's notice would be a second one.
    if (scene.name == post_scene::kName && SceneChosen(town_scene::kName)) continue;
    // New mail is told only while some is unread.
    if (scene.name == mail_scene::kName && !accounts_[s.account].mailbox.HasUnread()) continue;
    for (const SceneStep& step : scene.steps) {
      timed_.push_back({connection, start + std::chrono::milliseconds(step.afterMs), Record(step.code, step.body),
                        step.note});
      // Marked when the step is queued and not when it is sent, so keep-alive answers stop giving
      // their own date at once and cannot get ahead of the scene's.
      if (step.code == kGameDate) s.dateFromScene = true;
    }
  }
  // DueRecords and NextDue look only at the front, so the queue has to be in order of due time.
  // The stable sort keeps records due at the same moment in the order they were queued, which a
  // scene relies on when several steps share one delay.
  std::stable_sort(timed_.begin(), timed_.end(),
                   [](const TimedRecord& a, const TimedRecord& b) { return a.due < b.due; });
}

// Queues an answer's steps with delays counted from this moment. A step with a delay of 0 is due
// at once but still goes through the queue, so it leaves with the next DueRecords and not with the
// records Handle returns.
void PlayServer::PlayFromNow(int connection, const std::vector<SceneStep>& steps) {
  const Clock::time_point start = Now();
  for (const SceneStep& step : steps) {
    timed_.push_back({connection, start + std::chrono::milliseconds(step.afterMs), Record(step.code, step.body), step.note});
    if (step.code == kGameDate) sessions_[connection].dateFromScene = true;
  }
  std::stable_sort(timed_.begin(), timed_.end(),
                   [](const TimedRecord& a, const TimedRecord& b) { return a.due < b.due; });
}

// A scene counts as chosen when the options name it or when a talk in the town has started it. The
// second list belongs to the server and not to a session: once one player has opened a service,
// its requests are answered for the others too.
bool PlayServer::SceneChosen(std::string_view name) const {
  return std::find(options_.scenes.begin(), options_.scenes.end(), name) != options_.scenes.end() ||
         std::find(startedInTown_.begin(), startedInTown_.end(), name) != startedInTown_.end();
}

// Takes out what is due up to and including now, earliest first, and pairs it with its connection.
// With steps due at 0, 500 and 1000 ms, a call at 500 returns two and leaves one. The given time
// has to be on the clock Now() uses, because the due times were made from that.
std::vector<std::pair<int, Bytes>> PlayServer::DueRecords(Clock::time_point now, const Report& report) {
  std::vector<std::pair<int, Bytes>> due;
  while (!timed_.empty() && timed_.front().due <= now) {
    // The report reads the front entry before its record is moved out and the entry erased.
    report("SCENE " + std::to_string(timed_.front().connection) + " " + timed_.front().note);
    due.emplace_back(timed_.front().connection, std::move(timed_.front().record));
    timed_.erase(timed_.begin());
  }
  return due;
}

// Sessions, the queue and the town's talks take their time from here, which is why switching to
// counted frames moves them together.
PlayServer::Clock::time_point PlayServer::Now() const { return frameTime_ ? *frameTime_ : Clock::now(); }

void PlayServer::FramesDone(std::uint64_t framesDone) {
  constexpr std::chrono::milliseconds kFrame{platform::kFrameIntervalMs};
  // The argument is a running total, and a total below the last one means that the count has begun
  // again. From 100 to 103 is an advance of 3 frames; from 100 to 4 it is 4, the frames done since
  // the new start.
  const std::uint64_t advance = framesDone >= lastFrames_ ? framesDone - lastFrames_ : framesDone;
  // The first call starts the frame clock at the zero time point and takes Now() off the real
  // clock. Times taken before that call cannot be compared with later ones.
  frameTime_ = frameTime_.value_or(Clock::time_point{}) + kFrame * static_cast<std::int64_t>(advance);
  lastFrames_ = framesDone;
}

// Tells the caller how long it may wait. No value means that nothing is queued.
std::optional<PlayServer::Clock::time_point> PlayServer::NextDue() const {
  if (timed_.empty()) return std::nullopt;
  return timed_.front().due;
}

// The switch deals with the codes that have a fixed meaning; break there passes the message on to
// the chosen scenes below and, if none takes it, to the log at the end. Returning an empty list
// means handled with nothing to send at once, though steps may have been queued.
std::vector<Bytes> PlayServer::Handle(int connection, const ClientMessage& m,
                                      const Report& report) {
  // The first message of a connection creates its session, so nothing has to be announced
  // beforehand. Until Login fills s.account the session is without one, which many branches test.
  Session& s = sessions_[connection];
  const std::string who = "PLAY " + std::to_string(connection) + " ";
  // This reader serves the cases of the switch. A case that reads some fields and then breaks does
  // no harm to the scenes below, since they are given m.body and start at its beginning.
  BodyReader in(m.body);
  switch (m.code) {
    case kKeepAlive:
      if (m.body.empty()) {
        // The client sends one every 30 s: the first is logged, then the count every tenth, so
        // that the log shows what the player did.
        constexpr int kKeepAlivesPerLine = 10;
        // With ten to a line, the keep-alives 1, 10, 20 and so on are reported and the rest pass
        // silently.
        if (++s.keepAlives == 1)
          report("KEEPALIVE " + std::to_string(connection));
        else if (s.keepAlives % kKeepAlivesPerLine == 0)
          report("KEEPALIVE " + std::to_string(connection) + " (" + std::to_string(s.keepAlives) + " so far)");
        // The client's clock runs on by itself for a few units only, and its online time not at
        // all: each whole unit passed since the world entry is sent with the next keep-alive's
        // answer. (The world entry's own clock stands for the first.)
        // A scene that gives its own online time (the slot machine's, the sect's) keeps it: its
        // services test that time.
        if (s.enteredAt && !s.dateFromScene &&
            (Now() - *s.enteredAt) / std::chrono::seconds(kGameDateUnitSeconds) > s.dateUnitsSent) {
          // GameDate also notes the units as sent, so the same unit is not told twice. With units
          // of 75 s, a keep-alive 60 s after the entry gets no date and one at 90 s gets unit 1.
          // If the next comes at 240 s, a single date with unit 3 makes up for the gap.
          std::string said;
          Bytes date = GameDate(s, &said);
          report(who + said);
          return {Record(kGameDate, date)};
        }
        return {};
      }
      break;
    case kLogin:
      return Login(s, m.body, report, who);
    case kSetPasswords:
    case kChangePasswords: {
      // A change carries one string more in front of the two new ones. It is read past to reach
      // them and compared with nothing.
      if (m.code == kChangePasswords) in.Str16();
      const std::string_view first = in.Str16(), second = in.Str16();
      if (!in.ok() || s.account.empty()) break;
      report(who + "passwords set for " + Printable(s.account) + ": password " + Secret(first) +
             ", second password " + Secret(second));
      // The answer is the same for any two strings that could be read. They are not kept, and the
      // log gets their lengths alone.
      return {Record(kPasswordResult, "\x01")};
    }
    case kRequestByte: {
      const std::uint8_t value = in.U8();
      if (!in.ok() || value != 3) break;
      // New starting values, different on every request and the same on every run.
      ++s.rerolls;
      // The leading 3 repeats the request's value. The values lie between 8 and 14: the first
      // request gives 11, 9, 14, 12, 10, 8, 13. Steps of 5 taken modulo 7 reach each remainder
      // once over the seven values, so the remainders sum to 21 and the total is 77 on each
      // request.
      Bytes body = "\x03";
      for (std::size_t i = 0; i < s.attributes.size(); ++i)
        body += static_cast<char>(8 + (s.rerolls * 3 + static_cast<int>(i) * 5) % 7);
      // Copied from the body so that session and client hold the same numbers; EnterWorld gives
      // them to a character made by name alone. The + 1 skips the leading 3.
      for (std::size_t i = 0; i < s.attributes.size(); ++i)
        s.attributes[i] = static_cast<std::uint8_t>(body[i + 1]);
      report(who + "new starting values asked for");
      return {Record(kNewAttributes, body)};
    }
    case kRoleName:
      return NameQuestion(s, m.body, report, who);
    case kEnterStep: {
      // The entry runs first because it may create the character whose id the desks are told. A
      // refused name also returns a record, so a non-empty list is not proof of an entry, and the
      // character is tested as well. The last argument tells a desk whether this is the sample
      // account or the partner.
      std::vector<Bytes> entered = EnterWorld(s, m.body, report, who);
      if (SceneChosen(stalls_scene::kName) && !entered.empty() && accounts_[s.account].character)
        PlayRelays(stallMarket_.Entered(connection, accounts_[s.account].character->id,
                                        s.account == AccountKey(options_.sampleAccount)));
      if (SceneChosen(trade_scene::kName) && !entered.empty() && accounts_[s.account].character)
        PlayRelays(tradeDesk_.Entered(connection, accounts_[s.account].character->id,
                                      s.account == AccountKey(options_.sampleAccount)));
      if (SceneChosen(pet_trade_scene::kName) && !entered.empty() && accounts_[s.account].character)
        PlayRelays(petTradeDesk_.Entered(connection, accounts_[s.account].character->id,
                                         s.account == AccountKey(options_.sampleAccount)));
      if (SceneChosen(word_ball_scene::kName) && !entered.empty() && accounts_[s.account].character)
        PlayRelays(wordBallDesk_.Entered(connection, accounts_[s.account].character->id,
                                         s.account == AccountKey(options_.sampleAccount)));
      if (SceneChosen(affection_scene::kName) && !entered.empty() && accounts_[s.account].character)
        PlayRelays(affectionDesk_.Entered(connection, accounts_[s.account].character->id,
                                          s.account == AccountKey(options_.sampleAccount)));
      // The home stalls' desk is just told who is there; unlike the others it gives nothing to
      // relay at the entry.
      if (SceneChosen(home_stalls_scene::kName) && !entered.empty() && accounts_[s.account].character)
        homeStallDesk_.Entered(connection, accounts_[s.account].character->id);
      return entered;
    }
    case stalls_scene::kStallFamily:
      // Answered for the two-player market and for the stall that a talk in the town sets up. In
      // other runs the message goes on to the general answers.
      if (!SceneChosen(stalls_scene::kName) && !SceneChosen(stalls_scene::kKeptName)) break;
      report(who + StallRequestWords(m.body));
      PlayRelays(stallMarket_.Request(connection, m.body));
      return {};
    case trade_scene::kTradeRequest:
      // This branch is for a town run without the trade scene. With that scene chosen, the partner
      // is a second account and the branch further down answers.
      if (SceneChosen(town_scene::kName) && !SceneChosen(trade_scene::kName) && !s.account.empty() &&
          accounts_[s.account].character) {
        // In the town the groom's horse dealer is the scripted partner; what is not his trade goes on
        // to the other answers.
        const std::vector<stalls_scene::Relay> taken =
            tradeDesk_.ScriptedInvite(connection, accounts_[s.account].character->id, town_scene::kDealerId, m.body);
        // The scripted partner is tried first. What he does not take goes to the ordinary desk,
        // and if that has no answer either, break hands the message to the scenes below.
        const std::vector<stalls_scene::Relay> answer = taken.empty() ? tradeDesk_.Request(connection, m.body) : taken;
        if (answer.empty()) break;
        report(who + TradeRequestWords(m.body) + (taken.empty() ? "" : " (the town's partner)"));
        PlayRelays(answer);
        return {};
      }
      if (!SceneChosen(trade_scene::kName)) break;
      report(who + TradeRequestWords(m.body));
      PlayRelays(tradeDesk_.Request(connection, m.body));
      return {};
    case kClientState:
      report(who + "client state " + ToHex(m.body));
      return {};
    case kSceneCommand: {
      const std::uint8_t sub = in.U8();
      const std::uint8_t value = in.U8();
      if (!in.ok()) break;
      // One sub-code reports a loaded map and is what sets the chosen scenes going. The others are
      // settings: the log line is made from the whole body, so the two bytes read here appear in
      // it as its first pair.
      if (sub == kSceneLoadedSubCode) {
        report("SCENE LOADED " + std::to_string(connection) + " value " + std::to_string(value));
        StartScenes(connection, s);
      } else {
        report(who + "option switches " + SwitchPairs(m.body));
      }
      return {};
    }
    case kChannelSwitches: {
      report(who + "channel switches " + SwitchPairs(m.body));
      return {};
    }
    case kMapEntryDone:
      report(who + "map entry done");
      // The cabinet and home-stalls scenes lay out the floor of each map entered (the house's is the one
      // that counts).
      if (SceneChosen(cabinet_scene::kName)) PlayFromNow(connection, {cabinet_scene::FloorStep()});
      if (SceneChosen(home_stalls_scene::kName)) PlayFromNow(connection, {home_stalls_scene::FloorStep()});
      return {};
    case party_scene::kTeamAnswer: {
      const std::uint8_t answer = in.U8();
      // The two halves are read in separate declarators, which run from left to right, so the low
      // half is the one that comes first in the body.
      const std::uint16_t low = in.U16(), high = in.U16();
      if (!in.ok() || s.account.empty() || !accounts_[s.account].character) break;
      // A low half of 1 and a high half of 2 make 0x00020001, or 131073.
      const std::uint32_t inviter = low | static_cast<std::uint32_t>(high) << 16;
      report(who + "team answer " + ToHex(m.body) + " (" + std::to_string(answer) + " to " + std::to_string(inviter) +
             ")");
      // The records go back only for a yes to the scripted leader while the party scene is among
      // the options. A no, or an answer to someone else, is logged and settled with an empty list.
      std::vector<Bytes> replies;
      if (answer == 1 && inviter == party_scene::kLeaderId &&
          std::find(options_.scenes.begin(), options_.scenes.end(), "party") != options_.scenes.end())
        for (const auto& [code, body] : party_scene::JoinedAndLeft(accounts_[s.account].character->id))
          replies.push_back(Record(code, body));
      return replies;
    }
    case kGroupCommand: {
      const std::uint8_t value = in.U8();
      if (!in.ok()) break;
      report(who + "group command " + std::to_string(value));
      return {};
    }
    case kWalk: {
      // From, to, the distance walked since the last one; every fourth carries one byte more.
      const std::uint16_t fromX = in.U16(), fromY = in.U16(), toX = in.U16(), toY = in.U16();
      // The extra byte of each fourth walk is not read, and what follows the distance is not
      // tested, so both lengths are accepted; the size in the log tells them apart.
      const std::uint16_t distance = in.U16();
      if (!in.ok()) break;
      report(who + "walk from " + std::to_string(fromX) + "," + std::to_string(fromY) + " to " +
             std::to_string(toX) + "," + std::to_string(toY) + " distance " + std::to_string(distance) + " (" +
             std::to_string(m.body.size()) + " bytes)");
      return {};
    }
    case kPlaceAt: {
      const std::uint8_t sub = in.U8();
      const std::uint16_t x = in.U16(), y = in.U16();
      const std::uint8_t kind = in.U8();
      if (!in.ok() || sub != 1) break;
      report(who + "placed at " + std::to_string(x) + "," + std::to_string(y) + " kind " +
             std::to_string(kind));
      return {};
    }
    case kChecksumReport: {
      // There is no test of ok() here: an empty body is logged as mode 0 with 0 bytes. The sums
      // themselves are counted and not compared.
      const std::uint8_t mode = in.U8();
      const std::string_view sums = in.Rest();
      report(who + "checksum report mode " + std::to_string(mode) + " (" +
             std::to_string(sums.size()) + " bytes)");
      return {};
    }
    case kEstateProbeAnswer: {
      const std::uint32_t value = in.U16() | static_cast<std::uint32_t>(in.U16()) << 16;
      const bool right = m.body.size() == 4 && value == EstateProbeReply();
      report(who + "estate probe answer " + (right ? "right" : "wrong"));
      return {};
    }
    case kStartBattle: {
      report(who + BattleRequestWords(m.body));
      // The self-made arts' self-challenge is answered as won by the scene, in place of a battle.
      if (SceneChosen(self_made_arts_scene::kName) && self_made_arts_scene::IsSelfChallengeBattle(m.body)) return {};
      // The fight scene has the battle to itself and returns before the other battle scenes are
      // asked. Hit points and the declared-attack mark are set anew, so a second battle in the
      // same session starts against an unhurt NPC.
      if (SceneChosen(fight_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
        s.fightNpcHp = fight_scene::kNpcHp;
        s.fightAttackDeclared = false;
        PlayFromNow(connection, FightAnswer(m.body, accounts_[s.account].character->id));
        return {};
      }
      if (SceneChosen("battle") && !s.account.empty()) PlayFromNow(connection, BattleAnswer(m.body, accounts_[s.account].character->id));
      if (SceneChosen(field_battle_scene::kName) && !s.account.empty())
        PlayFromNow(connection, FieldBattleAnswer(m.body, accounts_[s.account].character->id));
      if ((SceneChosen("battle-commands") || SceneChosen(battle_scene::kArtsName)) && !s.account.empty())
        PlayFromNow(connection, CommandsBattleAnswer(m.body, accounts_[s.account].character->id));
      // Where no scene fights, the companions' monster battle is declined.
      const bool fought = SceneChosen("battle") || SceneChosen(field_battle_scene::kName) ||
                          SceneChosen("battle-commands") || SceneChosen(battle_scene::kArtsName);
      if (!fought && (SceneChosen(companions_scene::kName) || SceneChosen(stable_scene::kName))) {
        if (auto answer = companions_scene::AnswerRequest(0, kStartBattle, m.body)) {
          report(who + answer->note);
          PlayFromNow(connection, answer->steps);
        }
      }
      return {};
    }
    case kEventFired:
      return EventFired(connection, s, m.body, report, who);
    case kEventEffect: {
      // The message is fourteen bytes: the 32-bit sum, the map, a 32-bit serial, the event and the
      // effect. Fields not needed are read all the same, since the reader moves only by reading.
      in.U16();
      in.U16();  // the byte sum, checked over the whole rest below
      const std::uint16_t map = in.U16();
      in.U16();
      in.U16();  // the action serial
      const std::uint16_t event = in.U16(), effect = in.U16();
      if (!in.ok() || !in.Rest().empty()) {
        report(who + "bad event effect " + ToHex(m.body));
        return {};
      }
      // A wrong sum is noted in the log line and has no further consequence, as this message is
      // not answered in either case.
      report(who + "event effect map " + std::to_string(map) + " event " + std::to_string(event) + " effect " +
             std::to_string(effect) + " sum " + (ByteSumOk(m.body) ? "ok" : "BAD"));
      return {};
    }
    case kSceneChangeRequest:
    case kSceneChangeInRegion: {
      // The two requests differ by the four leading bytes that the first one has; from the map on
      // they are read alike.
      if (m.code == kSceneChangeRequest) {
        in.U16();
        in.U16();  // the action serial
      }
      const std::uint16_t map = in.U16(), x = in.U16(), y = in.U16();
      const std::uint8_t direction = in.U8();
      if (!in.ok() || s.account.empty()) break;
      report(who + "scene change request " + (m.code == kSceneChangeRequest ? "8" : "0x5D") + " map " +
             std::to_string(map) + " at " + std::to_string(x) + "," + std::to_string(y) + " facing " +
             std::to_string(direction));
      PlayFromNow(connection, SceneChosen(fight_scene::kName) ? FightSceneChangeAnswer(map, x, y, direction)
                                                              : SceneChangeAnswer(map, x, y, direction));
      return {};
    }
    case kChooseArt: {
      const std::uint8_t slot = in.U8();
      const std::uint16_t art = in.U16();
      // A slot number outside the art slots is not granted, and the message goes on to the scenes
      // and the log.
      if (!in.ok() || slot >= kArtSlots) break;
      report(who + MessageWords(m.code, m.body) + " art choice granted");
      // Three bytes, the slot and the art: slot 0 with art 1206 gives 00 B6 04. The art is granted
      // as asked, without a look at what the character has learnt.
      Bytes answer(1, static_cast<char>(slot));
      PutU16(answer, art);
      return {Record(kArtSlot, answer)};
    }
    case kChannelChat: {
      const std::uint8_t channel = in.U8();
      const std::uint8_t links = in.U8();
      // The text begins behind the links, which take five bytes each: with two links that is byte
      // 12. The size is tested before substr is called, which throws when it is told to start past
      // the end.
      if (!in.ok() || channel == 0xFF || m.body.size() < 2u + links * 5u) break;
      const std::string_view text = std::string_view(m.body).substr(2u + links * 5u);
      report(who + "chat channel " + std::to_string(channel) + " " + Printable(text));
      // The line comes back from a staff id, without links, on the channel it went out on.
      Bytes line(1, static_cast<char>(channel));
      for (int i = 0; i < 4; ++i) line += static_cast<char>((kChatEchoSender >> (8 * i)) & 0xFF);
      // This zero is the link count, in the place where the client's own message has one after its
      // channel. The echoed line is therefore channel, four bytes of sender, 0 and the text.
      line += '\0';
      line += text;
      if (SceneChosen(logistics_scene::kName)) {
        // In the logistics scene a chat text can also be a command. Its steps are queued beside
        // the echo, which is returned in either case.
        if (auto answer = logistics_scene::AnswerChat(text)) {
          report(who + answer->note);
          PlayFromNow(connection, answer->steps);
        }
      }
      return {Record(kChatLine, line)};
    }
    default:
      // The fight scene is asked before the other battle scenes. An empty optional means that the
      // report was not its own; an optional with an empty list means that it was taken and needs
      // no record, so the two must not be confused.
      if (auto answer = FightReport(connection, s, m, report, who)) return *answer;
      if ((SceneChosen("battle") || SceneChosen("battle-commands") || SceneChosen(battle_scene::kArtsName) ||
           SceneChosen(field_battle_scene::kName)) &&
          !s.account.empty() && accounts_[s.account].character) {
        const std::uint32_t own = accounts_[s.account].character->id;
        // A line comes back only for a code and body that form a battle report, which makes this
        // both the test and the text for the log. Anything else leaves the switch for the scenes
        // below.
        if (auto line = battle_scene::DecodeReport(static_cast<std::uint8_t>(m.code), m.body, own)) {
          report(who + *line);
          // The attack declaration byte for byte, for the tests that check the whole message.
          if (m.code == 215) report(who + "battle report 215 bytes " + ToHex(m.body));
          // Two kinds of answer may follow one report: the steps queued here and, from
          // AnswerReport, one record sent at once.
          PlayFromNow(connection, battle_scene::OutcomeAnswer(static_cast<std::uint8_t>(m.code)));
          if (m.code == 216 && SceneChosen(battle_scene::kArtsName))
            PlayFromNow(connection, {battle_scene::NpcKnockedOut(battle_scene::kKnockOutMs)});
          if (auto answer = battle_scene::AnswerReport(static_cast<std::uint8_t>(m.code), m.body, own))
            return {Record(answer->first, answer->second)};
          return {};
        }
      }
      break;
  }
  // From here the chosen scenes are asked in turn, and the first that answers ends the search.
  // Where two scenes know the same code, the order of these blocks decides, so a new block's place
  // matters. The four blocks that compare the code themselves take any message of that code while
  // their scene is chosen.
  if (SceneChosen(pet_trade_scene::kName) && m.code == pet_trade_scene::kPetFamily) {
    report(who + PetRequestWords(m.body));
    PlayRelays(petTradeDesk_.Request(connection, m.body));
    return {};
  }
  if (SceneChosen(word_ball_scene::kName) && m.code == word_ball_scene::kLotteryRequest) {
    report(who + WordBallRequestWords(m.body));
    PlayRelays(wordBallDesk_.Request(connection, m.body));
    return {};
  }
  if (SceneChosen(affection_scene::kName) && m.code == affection_scene::kAffectionRequest) {
    report(who + AffectionRequestWords(m.body));
    PlayRelays(affectionDesk_.Request(connection, m.body));
    return {};
  }
  if (SceneChosen(home_stalls_scene::kName) && m.code == home_stalls_scene::kHomeCommand) {
    report(who + HomeCommandWords(m.body));
    PlayRelays(homeStallDesk_.Request(connection, m.body));
    return {};
  }
  // The order of these tests counts: accounts_[...] creates an entry for a name it does not know,
  // so the account must be known not to be empty before it is used as a key. The same guard stands
  // before the other scenes that need the player's id.
  if (SceneChosen(housing_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    // Scenes compare codes as single bytes, hence the cast. No value means that the message is not
    // the scene's and the search goes on.
    if (auto steps = housing_scene::Answer(static_cast<std::uint8_t>(m.code), m.body, accounts_[s.account].character->id)) {
      report(who + MessageWords(m.code, m.body) + " parcel purchase answered");
      PlayFromNow(connection, *steps);
      return {};
    }
  }
  if (SceneChosen(formation_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = formation_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(siege_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = siege_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(hall_scene::kName) || SceneChosen(hall_scene::kSiegeHallName)) {
    if (auto answer = hall_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(sea_zone_scene::kName)) {
    if (auto answer = sea_zone_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      // In the town the sea guide's steps pass through the town scene, which gets the request as
      // well and returns the steps to be played.
      if (SceneChosen(town_scene::kName)) answer->steps = town_scene::SeaGuideWays(m.body, std::move(answer->steps));
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(sea_gate_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    const PlayCharacter& own = *accounts_[s.account].character;
    if (auto answer = sea_gate_scene::AnswerRequest(own.id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(fort_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    const PlayCharacter& own = *accounts_[s.account].character;
    if (auto answer = fort_scene::AnswerRequest(own.id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if ((SceneChosen(dock_scene::kDockName) || SceneChosen(dock_scene::kDepartName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    if (auto answer = dock_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(furnish_scene::kName)) {
    if (auto answer = furnish_scene::Answer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->first + " " + ToHex(m.body));
      PlayFromNow(connection, answer->second);
      return {};
    }
  }
  if (SceneChosen(cabinet_scene::kName)) {
    if (auto answer = cabinet_scene::Answer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->first);
      PlayFromNow(connection, answer->second);
      return {};
    }
  }
  if (SceneChosen(furnishing_scene::kName)) {
    // This scene has nothing to send back; a note alone marks the message as taken.
    if (auto note = furnishing_scene::ProbeAnswerNote(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + *note);
      return {};
    }
  }
  if (auto answer = SceneChosen(orgs_scene::kName) ? orgs_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)
                                                  : std::nullopt) {
    report(who + answer->note);
    PlayFromNow(connection, answer->steps);
    return {};
  }
  // The NPC-services scene keeps a shop as well: its service request is answered as the shop
  // scene answers it (the busy messages stay the scene's acknowledgements).
  if (SceneChosen(npc_services_scene::kName) && m.code == 0x09) {
    // Asked ahead of the shop scene's own block, so with both chosen this one answers and marks
    // its log line. Without an answer the message goes on as usual.
    if (auto answer = shop_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + "npc services: " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(shop_scene::kName)) {
    if (auto answer = shop_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if ((SceneChosen(companions_scene::kName) || SceneChosen(stable_scene::kName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    if (auto answer = companions_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(ground_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = ground_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(thrown_items_scene::kName)) {
    if (auto answer = thrown_items_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(hall_talk_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = hall_talk_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(hall_talk_scene::kStoryName)) {
    if (auto answer = hall_talk_scene::StoryAnswer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(economy_windows_scene::kName)) {
    if (auto answer = economy_windows_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(wish_lanterns_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = wish_lanterns_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(cross_server_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = cross_server_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(mentor_scene::kName)) {
    if (auto answer = mentor_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(duel_invite_scene::kName)) {
    if (auto answer = duel_invite_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(wedding_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = wedding_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(placed_objects_scene::kName)) {
    if (auto answer = placed_objects_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if ((SceneChosen(cart_scene::kName) || SceneChosen(cart_scene::kFerryName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    if (auto answer = cart_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body, accounts_[s.account].character->id)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The slot machine and the poke board.
  if (SceneChosen(chance_scene::kSlotName)) {
    if (auto answer = chance_scene::AnswerSlotRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(chance_scene::kPokeName)) {
    if (auto answer = chance_scene::AnswerPokeRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(chance_scene::kBoxName)) {
    if (auto answer = chance_scene::AnswerBoxRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(lottery_scene::kName)) {
    if (auto answer = lottery_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The pet shark.
  if (SceneChosen(shark_scene::kName)) {
    if (auto answer = shark_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(shark_scene::kArenaName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = shark_scene::AnswerArenaRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(festive_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = festive_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The dice tables.
  if (SceneChosen(dice_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = dice_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(bank_scene::kName)) {
    if (auto answer = bank_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(auction_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = auction_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(strongbox_scene::kName)) {
    if (auto answer = strongbox_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(logistics_scene::kName)) {
    if (auto answer = logistics_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(rebirth_scene::kName)) {
    if (auto answer = rebirth_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(self_made_arts_scene::kName)) {
    if (auto answer = self_made_arts_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(point_items_scene::kName)) {
    if (auto answer = point_items_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(offline_study_scene::kName)) {
    if (auto note = offline_study_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + *note);
      return {};
    }
  }
  if (SceneChosen(furnace_scene::kName)) {
    if (auto answer = furnace_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(auction_scene::kWindowName)) {
    if (auto answer = auction_scene::AnswerWindowRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // In the town the pet bank's pet follows the pets scene's: the pet bank answers first.
  if (SceneChosen(pet_bank_scene::kName)) {
    // When the pet bank has no answer, the pets scene below gets the same message, so requests
    // about pets that are not in the bank still reach it.
    if (auto answer = pet_bank_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(pets_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = pets_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(pet_keeper_scene::kName)) {
    if (auto answer = pet_keeper_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      // Only the note is used here: the keeper's requests are logged and get no reply.
      report(who + answer->note);
      return {};
    }
  }
  if (SceneChosen(little_ghost_scene::kName)) {
    if (auto answer = little_ghost_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(porter_scene::kName)) {
    if (auto answer = porter_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(repair_scene::kName)) {
    if (auto answer = repair_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The events scene's quiz and clan battle requests; the holy-beast scene's beast window.
  if (SceneChosen(events_scene::kName) || SceneChosen(events_scene::kHolyBeastName)) {
    if (auto answer = events_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(child_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = child_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(child_windows_scene::kName)) {
    if (auto answer = child_windows_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(sect_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = sect_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(champion_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = champion_scene::AnswerRequest(accounts_[s.account].character->name, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(confession_scene::kName)) {
    if (auto answer = confession_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(mail_scene::kName) && !s.account.empty()) {
    // The mailbox belongs to the account and not to the session, so it outlasts a reconnection.
    // StartScenes looks into the same mailbox before it announces new mail.
    if (auto answer = mail_scene::AnswerRequest(accounts_[s.account].mailbox, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(card_album_scene::kName)) {
    if (auto answer = card_album_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(post_scene::kName)) {
    if (auto answer = post_scene::AnswerRequest(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(sail_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = sail_scene::AnswerRequest(accounts_[s.account].character->id, static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(assistant_scene::kName) && !s.account.empty()) {
    if (auto answer = assistant_scene::Answer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if ((SceneChosen(game_room_scene::kRoomName) || SceneChosen(game_room_scene::kSlotName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    const auto code = static_cast<std::uint8_t>(m.code);
    // The room is asked first and the slot machine only for what the room leaves, so that one
    // message gets one answer when both are chosen.
    auto answer = SceneChosen(game_room_scene::kRoomName)
                      ? game_room_scene::AnswerRoomRequest(accounts_[s.account].character->id, code, m.body)
                      : std::nullopt;
    if (!answer && SceneChosen(game_room_scene::kSlotName)) answer = game_room_scene::AnswerSlotRequest(code, m.body);
    if (answer) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The four-seat tables of the game room (chess mahjong, the card game): answered while the
  // lobby last asked for is of their kinds, before the board games' (which answer any set-up).
  if ((SceneChosen(four_seat_scene::kMahjongName) || SceneChosen(four_seat_scene::kCardName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    const auto code = static_cast<std::uint8_t>(m.code);
    const std::uint32_t ownId = accounts_[s.account].character->id;
    constexpr std::uint8_t kTableList = 22, kMahjongKind = 5, kCardKind = 6;
    // A request for a lobby's table list is known by its body: 22, the kind, then 1. The kind
    // stays in the session, because the moves that follow do not name it. After 22, 5, 1 the
    // messages go to chess mahjong until a list of another kind is asked for.
    if (m.body.size() >= 3 && static_cast<std::uint8_t>(m.body[0]) == kTableList && m.body[2] == 1)
      s.fourSeatKind = static_cast<std::uint8_t>(m.body[1]);
    std::optional<game_room_scene::Answer> answer;
    // At most one of the two games is asked, as the kind cannot be 5 and 6 at once. A kind of
    // neither leaves the answer empty, and the blocks below have their turn.
    if (s.fourSeatKind == kMahjongKind && SceneChosen(four_seat_scene::kMahjongName))
      answer = four_seat_scene::AnswerMahjong(ownId, code, m.body);
    if (s.fourSeatKind == kCardKind && SceneChosen(four_seat_scene::kCardName))
      answer = four_seat_scene::AnswerCards(ownId, code, m.body);
    if (answer) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The mahjong tables (kind 3): answered while the lobby last asked for is theirs, before the
  // board games' (which answer any set-up).
  if (SceneChosen(board_games_scene::kMahjongName) && !s.account.empty() && accounts_[s.account].character) {
    constexpr std::uint8_t kTableList = 22, kMahjongKind = 3;
    // The field is shared with the block above, so entering one lobby leaves the other. Kind 3 is
    // none of the kinds that block answers, and 5 or 6 is none of this one's.
    if (m.body.size() >= 3 && static_cast<std::uint8_t>(m.body[0]) == kTableList && m.body[2] == 1)
      s.fourSeatKind = static_cast<std::uint8_t>(m.body[1]);
    if (s.fourSeatKind == kMahjongKind) {
      if (auto answer = board_games_scene::AnswerMahjong(accounts_[s.account].character->id,
                                                          static_cast<std::uint8_t>(m.code), m.body)) {
        report(who + MessageWords(m.code, m.body) + " " + answer->note);
        PlayFromNow(connection, answer->steps);
        return {};
      }
    }
  }
  if ((SceneChosen(board_games_scene::kGoName) || SceneChosen(board_games_scene::kGoBangName)) && !s.account.empty() &&
      accounts_[s.account].character) {
    const auto code = static_cast<std::uint8_t>(m.code);
    const std::uint32_t ownId = accounts_[s.account].character->id;
    // With both games played, the lobby the player last asked for decides whose table it is.
    constexpr std::uint8_t kTableList = 22, kGoBangKind = 4;
    // Two bytes are enough here, whatever follows the kind. It goes into a field of its own, apart
    // from the four-seat tables' kind.
    if (m.body.size() >= 2 && static_cast<std::uint8_t>(m.body[0]) == kTableList)
      s.boardKind = static_cast<std::uint8_t>(m.body[1]);
    // With a single game chosen, that game answers whatever the kind. With both, kind 4 means
    // go-bang, and any other kind, also before a lobby was asked for, means Go.
    const bool goBang = !SceneChosen(board_games_scene::kGoName) ||
                        (SceneChosen(board_games_scene::kGoBangName) && s.boardKind == kGoBangKind);
    // The chess table of a chess lobby is the chess scene's (below).
    constexpr std::uint8_t kChessKind = 2;
    // A chess lobby has to be left alone here, because Go and go-bang would otherwise take its
    // table set-up before the chess block is reached.
    const bool chess = SceneChosen(board_games_scene::kChessName) && s.boardKind == kChessKind;
    // The session's board table is handed to whichever of the games answers, the chess block below
    // included.
    auto answer = chess    ? std::nullopt
                  : goBang ? board_games_scene::AnswerGoBang(ownId, code, m.body, s.boardTable)
                           : board_games_scene::AnswerGo(ownId, code, m.body, s.boardTable);
    if (answer) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The small table games' leave requests.
  if (std::any_of(std::begin(table_games_scene::kNames), std::end(table_games_scene::kNames),
                  [this](std::string_view name) { return SceneChosen(name); })) {
    // Leaving is all that is dealt with here: the games themselves are started by the talk in
    // WoodcutterServices, and the note needs no reply.
    if (auto note = table_games_scene::LeaveNote(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + *note);
      return {};
    }
  }
  // The Chinese chess table.
  if (SceneChosen(board_games_scene::kChessName) && !s.account.empty() && accounts_[s.account].character) {
    const auto code = static_cast<std::uint8_t>(m.code);
    if (auto answer = board_games_scene::AnswerChess(accounts_[s.account].character->id, code, m.body, s.boardTable)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(study_scene::kName) && !s.account.empty()) {
    if (auto answer = study_scene::Answer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  // The battleground round that waits for the player (scene_battleground_play).
  const bool battlegroundRound =
      SceneChosen(battleground_play_scene::kName) || SceneChosen(battleground_play_scene::kWhisperName);
  if (battlegroundRound && !s.account.empty() && accounts_[s.account].character) {
    if (auto answer = battleground_play_scene::Answer(static_cast<std::uint8_t>(m.code), m.body,
                                                       accounts_[s.account].character->id)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(gm_scene::kName) && !s.account.empty() && accounts_[s.account].character) {
    // The scene is told whether the character has the GM switch and can so tell the master's
    // account from the sample one.
    if (auto answer = gm_scene::Answer(static_cast<std::uint8_t>(m.code), m.body, accounts_[s.account].character->gameMaster)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (SceneChosen(hot_keys_scene::kName) && !s.account.empty()) {
    if (auto answer = hot_keys_scene::Answer(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  if (std::find(options_.scenes.begin(), options_.scenes.end(), items_scene::kName) != options_.scenes.end() &&
      !s.account.empty() && accounts_[s.account].character) {
    // The two session fields let the scene keep track of how many equips and uses it has answered
    // in this session; a new connection starts them afresh.
    if (auto answer = items_scene::Answer(accounts_[s.account].character->id, m.code, m.body, s.equipsAnswered,
                                            s.usesAnswered)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      // When the scene has a line to say, it goes out as a second record right behind the answer.
      // Both are returned directly and do not pass through the queue.
      if (!answer->systemLine.empty())
        return {Record(answer->code, answer->body), Record(kSystemText, static_cast<char>(kSystemLineKind) + answer->systemLine)};
      return {Record(answer->code, answer->body)};
    }
  }
  // Both functions have the same form, so one loop asks them in this order. The pair takes in
  // whether the scene is chosen, and an unchosen one is skipped before its function is called.
  for (const auto& [chosen, answerOf] : {std::pair{SceneChosen(tournament_scene::kName), &tournament_scene::AnswerRequest},
                                          std::pair{SceneChosen(duel_scene::kName), &duel_scene::AnswerRequest}}) {
    if (!chosen) continue;
    if (auto answer = answerOf(static_cast<std::uint8_t>(m.code), m.body)) {
      report(who + MessageWords(m.code, m.body) + " " + answer->note);
      PlayFromNow(connection, answer->steps);
      return {};
    }
  }
  constexpr std::uint8_t kMonstersMet = 0x82, kMonstersLeft = 0x83;
  // Tested ahead of the other log lines, which would print parts of the body. For such a message
  // the code and the size are all that is written.
  if (CarriesCardSecret(static_cast<std::uint8_t>(m.code), m.body)) {
    report(who + "message " + std::to_string(m.code) + " (" + std::to_string(m.body.size()) + " bytes withheld)");
  } else if ((m.code == kMonstersMet || m.code == kMonstersLeft) && !m.body.empty() && m.body.size() % 2 == 0) {
    // The roaming monsters of the map whose home square the own man stepped into or out of, by id.
    std::string ids;
    // Ids are 16-bit, lowest byte first: 05 00 2C 01 becomes "5 300". An empty or odd-sized body
    // is no such list and falls to the general words below.
    for (std::size_t at = 0; at < m.body.size(); at += 2)
      ids += (at ? " " : "") + std::to_string(static_cast<std::uint8_t>(m.body[at]) | static_cast<std::uint8_t>(m.body[at + 1]) << 8);
    report(who + "roaming monsters " + ids + (m.code == kMonstersMet ? " met (0x82)" : " left (0x83)"));
  } else {
    report(who + MessageWords(m.code, m.body));
  }
  return {};
}

// In the fight scene's battle only the player's hits on the NPC lower him; the outcome report
// leads back to the map.
std::optional<std::vector<Bytes>> PlayServer::FightReport(int connection, Session& s, const ClientMessage& m,
                                                          const Report& report, const std::string& who) {
  // An empty optional tells Handle to try the other scenes. It is returned when this scene is not
  // chosen, when there is no character and, below, when the message is no battle report.
  if (!SceneChosen(fight_scene::kName) || s.account.empty() || !accounts_[s.account].character) return std::nullopt;
  const std::uint32_t own = accounts_[s.account].character->id;
  const auto code = static_cast<std::uint8_t>(m.code);
  const auto line = battle_scene::DecodeReport(code, m.body, own);
  if (!line) return std::nullopt;
  report(who + *line);
  // Asked for each report, not just the hits: by the code the scene decides whether steps follow,
  // such as the way back to the map after the outcome.
  PlayFromNow(connection, FightOutcomeAnswer(code));
  if (code == 215) {
    if (auto answer = battle_scene::AnswerReport(code, m.body, own)) {
      // A declared attack pays for one hit. The mark is set only if the declaration was answered,
      // and it is cleared by the first hit report counted against it.
      s.fightAttackDeclared = true;
      return std::vector<Bytes>{Record(answer->first, answer->second)};
    }
  }
  // An art reports its blow (223) and then its effect's hits (216): one declared attack is one hit.
  if (code == 216 || code == 223) {
    const auto ids = battle_scene::HitIds(m.body, own);
    // Four things must hold: the ids could be read, an attack is open, the NPC still stands, and
    // he is among those hit. Blows that strike others leave the mark set, so the attack can still
    // land.
    if (ids && s.fightAttackDeclared && s.fightNpcHp > 0 &&
        std::find(ids->begin(), ids->end(), battle_scene::kNpcFighterId) != ids->end()) {
      // An art sends 223 and then 216. The first lowers the hit points and clears the mark; the
      // second finds it cleared and changes nothing. Without this, an art would do double damage.
      s.fightAttackDeclared = false;
      // The floor of 0 keeps the last blow from sending a negative number.
      s.fightNpcHp = std::max(0, s.fightNpcHp - fight_scene::kHitDamage);
      report(who + "fight: the NPC's hit points to " + std::to_string(s.fightNpcHp));
      return std::vector<Bytes>{
          Record(216, fixture::BattleBodyWriter::HitPoints({{battle_scene::kNpcFighterId, s.fightNpcHp}}))};
    }
  }
  // The report was this scene's and needs no record now; the empty list keeps Handle from offering
  // it to the other battle scenes.
  return std::vector<Bytes>{};
}

// The fired event checked byte for byte; the scripted reply of its map's event, once a session
// but for a portal's. A repeated event goes unanswered, as a server that has settled it would
// leave it.
std::vector<Bytes> PlayServer::EventFired(int connection, Session& s, std::string_view body, const Report& report,
                                          const std::string& who) {
  // The fixed part is 18 bytes: sum 4, map 2, serial 4, event 2, sign 1, value 4, condition count
  // 1. The conditions and then the effects follow as 16-bit numbers, so two conditions and three
  // effects make 18 + 4 + 6 = 28 bytes.
  BodyReader in(body);
  in.U16();
  in.U16();  // the byte sum
  const std::uint16_t map = in.U16();
  in.U16();
  in.U16();  // the action serial
  const std::uint16_t event = in.U16();
  const std::uint8_t sign = in.U8();
  const std::uint16_t valueLow = in.U16(), valueHigh = in.U16();
  // Put together unsigned and then turned signed, so two halves of 0xFFFF give -1.
  const auto value = static_cast<std::int32_t>(valueLow | static_cast<std::uint32_t>(valueHigh) << 16);
  const std::uint8_t count = in.U8();
  std::string conditions, effects;
  // The count comes from the client and may promise more than is there. The reader then fails and
  // yields zeros, the loop ends after at most 255 turns, and the test below rejects the message.
  for (std::uint8_t i = 0; i < count; ++i) conditions += (i ? "," : "") + std::to_string(in.U16());
  const std::string_view tail = in.Rest();
  // The effects have no count of their own: they run to the end, so the rest must divide into
  // pairs of bytes.
  if (!in.ok() || tail.size() % 2 != 0) {
    report(who + "bad event message " + ToHex(body));
    return {};
  }
  for (std::size_t i = 0; i < tail.size(); i += 2)
    effects += (i ? "," : "") + std::to_string(static_cast<std::uint8_t>(tail[i]) |
                                               static_cast<std::uint8_t>(tail[i + 1]) << 8);
  // The sign byte has to agree with the value: 1 for zero and above, anything else for below zero.
  // A sign of 1 with -5 counts as bad even when the byte sum is right.
  const bool sumOk = ByteSumOk(body) && (sign == 1) == (value >= 0);
  report(who + "event fired map " + std::to_string(map) + " event " + std::to_string(event) + " value " +
         std::to_string(value) + " conditions [" + conditions + "] effects [" + effects + "] sum " +
         (sumOk ? "ok" : "BAD"));
  if (!sumOk) return {};
  // Id 0 stands for a session without a character, so the talks can be asked without a further
  // test.
  const std::uint32_t ownId = !s.account.empty() && accounts_[s.account].character ? accounts_[s.account].character->id : 0;
  if (SceneChosen(town_scene::kName)) {
    // The client asks again for an NPC under its man each time an answer ends its wait, as long as
    // the man stands on him: asked again at once, the talk has been given, and nothing more is.
    constexpr auto kSameTouch = std::chrono::seconds(1);
    const std::pair<std::uint16_t, std::uint16_t> talk{map, event};
    // The comparison is with the last request and not with the first. Asked at 0, 0.6 and 1.2 s,
    // the second and third are held back, being 0.6 s after the one before; a request at 2.5 s is
    // a new touch and gets the talk again.
    if (s.lastTownTalk == talk && Now() - s.lastTownTalkAt < kSameTouch) {
      s.lastTownTalkAt = Now();
      report(who + "town: event " + std::to_string(event) + " asked again while the player stands on the NPC: nothing more (125)");
      // The reply has the form of a grant with an empty list: the event's id in 32 bits and no
      // effects behind it. It has to be sent, because silence would leave the client waiting.
      Bytes nothing;
      PutU32(nothing, event);
      return {Record(kSceneEffects, nothing)};
    }
    if (std::optional<town_scene::TalkAnswer> answer = town_scene::Talk(map, event, ownId)) {
      s.lastTownTalk = talk;
      s.lastTownTalkAt = Now();
      report(who + answer->note);
      PlayFromNow(connection, answer->steps);
      // The talk may open a service. Its scene is added once, and from the next message on
      // SceneChosen lets Handle ask that scene for answers.
      if (!answer->scene.empty() && !SceneChosen(answer->scene)) startedInTown_.emplace_back(answer->scene);
      // The stall kept by script has to exist in the market before the player's requests reach it,
      // so it is set up with the talk that leads to it.
      if (answer->scene == stalls_scene::kKeptName)
        PlayRelays(stallMarket_.KeptByScript(connection, ownId, town_scene::kStallKeeperX, town_scene::kStallKeeperY));
      if (const std::optional<std::uint32_t> talkClock = town_scene::TalkClock(map, event); talkClock && s.enteredAt) {
        // The session's clock runs on from the talk's; its later game dates carry it on.
        const std::int64_t units = (Now() - *s.enteredAt) / std::chrono::seconds(kGameDateUnitSeconds);
        // The shift makes the clock equal the talk's at this moment. With a game clock of 100, a
        // talk clock of 130 and 4 units since the entry it is 130 - 100 - 4 = 26; GameDate then
        // gives 100 + 26 + 4 = 130, and 131 one unit later.
        s.clockShift = static_cast<std::int64_t>(*talkClock) - options_.gameClock - units;
        std::string said;
        // The shift must be set before GameDate is called. The date goes behind the talk's own
        // records, and its units count as sent, so the next keep-alive does not repeat them.
        answer->records.push_back(Record(kGameDate, GameDate(s, &said)));
        report(who + said);
      }
      return answer->records;
    }
    // In the town the services have NPCs of their own: the woodcutter keeps his question.
  } else if (std::optional<std::vector<Bytes>> answer = WoodcutterServices(map, event, ownId, report, who)) {
    return *answer;
  }
  for (const EventReply& reply : EventReplies()) {
    if (reply.map != map || reply.event != event) continue;
    const std::pair<std::uint16_t, std::uint16_t> key{map, event};
    // The break leads to the "not answered" line below. The mark is kept per session, so a new
    // connection can have the same event answered again; replies meant for each time, such as a
    // portal's, are never marked.
    if (std::find(s.answeredEvents.begin(), s.answeredEvents.end(), key) != s.answeredEvents.end()) break;
    if (!reply.everyTime) s.answeredEvents.push_back(key);
    Bytes granted;
    // The event's id in 32 bits, then each effect in 16: event 7 granting 12 and 13 gives 07 00 00
    // 00 0C 00 0D 00.
    PutU32(granted, event);
    std::string list;
    for (const std::uint16_t e : reply.granted) {
      PutU16(granted, e);
      list += (list.empty() ? "" : ",") + std::to_string(e);
    }
    report(who + "event " + std::to_string(event) + " granted effects [" + list + "]");
    return {Record(kSceneEffects, granted)};
  }
  report(who + "event " + std::to_string(event) + " not answered");
  return {};
}

// The scenes whose service the woodcutter's talk is granted in their scripted tests.
std::optional<std::vector<Bytes>> PlayServer::WoodcutterServices(std::uint16_t map, std::uint16_t event,
                                                                 std::uint32_t ownId, const Report& report,
                                                                 const std::string& who) {
  // The scenes are tried in a fixed order, and the first that has something for this map and event
  // answers alone. A scene without an answer leaves its counter untouched, so talks at other NPCs
  // do not use up a turn.
  for (const ServerScene& mover : mover_games_scene::Scenes()) {
    if (!SceneChosen(mover.name)) continue;
    mover_games_scene::TalkReply reply = mover_games_scene::TalkAnswer(mover.name, map, event, moverTalks_);
    if (reply.records.empty()) continue;
    // The counter belongs to the server and is shared by the movers and by the sessions. It moves
    // after the answer, so the first talk is number 0.
    ++moverTalks_;
    report(who + reply.report);
    return reply.records;
  }
  if (SceneChosen(duel_games_scene::kName)) {
    duel_games_scene::TalkReply reply = duel_games_scene::TalkAnswer(map, event, duelTalks_);
    if (!reply.records.empty()) {
      ++duelTalks_;
      report(who + reply.report);
      return reply.records;
    }
  }
  if (SceneChosen(duel_games_scene::kSpotName)) {
    // This scene gives the same talk each time, so it passes a fixed number in place of a counter.
    duel_games_scene::TalkReply reply = duel_games_scene::TalkAnswer(map, event, duel_games_scene::kSpotTalk);
    if (!reply.records.empty()) {
      report(who + reply.report);
      return reply.records;
    }
  }
  if (SceneChosen(duel_games_scene::kPuzzlesName)) {
    // The remainder by 3 goes 0, 1, 2, 0, so three neighbouring talks come round in turn, starting
    // with the acupoint one.
    duel_games_scene::TalkReply reply =
        duel_games_scene::TalkAnswer(map, event, duel_games_scene::kAcupointTalk + puzzleTalks_ % 3);
    if (!reply.records.empty()) {
      ++puzzleTalks_;
      report(who + reply.report);
      return reply.records;
    }
  }
  if (SceneChosen(clock_games_scene::kName)) {
    if (std::vector<Bytes> answer = clock_games_scene::TalkAnswer(map, event, clockTalks_); !answer.empty()) {
      // The answer was made with the counter as it stood, and the note is chosen by the same value
      // before it goes up: even talks give the catching game, odd ones the blade duel. The
      // increment sits in this line, so the counter would stand still without it.
      report(who + (clockTalks_++ % 2 == 0 ? "clock games: the talk is granted the catching game 60"
                                             : "clock games: the talk is granted the blade duel"));
      return answer;
    }
  }
  if (SceneChosen(clock_games_scene::kCatchName)) {
    // The call fills this in with the number of the game it granted, for the log line below.
    int game = 0;
    if (std::vector<Bytes> answer = clock_games_scene::CatchTalkAnswer(map, event, catchTalks_, game); !answer.empty()) {
      ++catchTalks_;
      report(who + "clock catch: the talk is granted the catching game " + std::to_string(game));
      return answer;
    }
  }
  if (SceneChosen(clock_games_scene::kToadName)) {
    // The -1 takes the place of a talk counter and asks for the fire toad, which the counted talks
    // do not give.
    if (std::vector<Bytes> answer = clock_games_scene::TalkAnswer(map, event, -1); !answer.empty()) {
      report(who + "clock games: the talk is granted the fire toad");
      return answer;
    }
  }
  if (SceneChosen(thrown_items_scene::kName)) {
    if (std::vector<Bytes> answer = thrown_items_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "thrown items: the talk throws " + std::to_string(thrown_items_scene::kThrownItems) + " items (169/211)");
      return answer;
    }
  }
  if (SceneChosen(shop_scene::kName)) {
    if (std::vector<Bytes> answer = shop_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "shop: the talk opens the shop (125)");
      return answer;
    }
  }
  if (SceneChosen(bank_scene::kName)) {
    if (std::vector<Bytes> answer = bank_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "bank: the talk is granted the clerk's next service (125)");
      return answer;
    }
  }
  if (SceneChosen(post_scene::kName)) {
    if (std::vector<Bytes> answer = post_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "post: the talk is granted the next service (125)");
      return answer;
    }
  }
  if (SceneChosen(strongbox_scene::kName)) {
    if (std::vector<Bytes> answer = strongbox_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "strongbox: the talk tells the money and offers the strongbox (185/35, 185/34)");
      return answer;
    }
  }
  if (SceneChosen(logistics_scene::kName)) {
    if (std::vector<Bytes> answer = logistics_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "logistics: the talk lists the centre's or the bank's goods (188/46, 188/48)");
      return answer;
    }
  }
  if (SceneChosen(rebirth_scene::kName)) {
    if (std::vector<Bytes> answer = rebirth_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "rebirth: the talk opens the rebirth window in mode 2 (176/4)");
      return answer;
    }
  }
  if (SceneChosen(choice_scene::kName)) {
    if (std::vector<Bytes> answer = choice_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "choice: the talk opens the weapon-category list (169/151 kind 5)");
      return answer;
    }
  }
  if (SceneChosen(cart_scene::kName)) {
    if (std::vector<Bytes> answer = cart_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "cart: the talk opens a cart window (125)");
      return answer;
    }
  }
  if (SceneChosen(chance_scene::kSlotName)) {
    if (std::vector<Bytes> answer = chance_scene::SlotTalkAnswer(map, event); !answer.empty()) {
      report(who + "slot-machine: the talk is granted the prize choice (125)");
      return answer;
    }
  }
  if (SceneChosen(champion_scene::kName)) {
    if (std::vector<Bytes> answer = champion_scene::TalkAnswer(map, event, championTalks_, ownId); !answer.empty()) {
      // The note has to describe the talk just given, so it gets the counter's old value while the
      // counter moves on.
      report(who + champion_scene::TalkNote(championTalks_++));
      return answer;
    }
  }
  if (SceneChosen(lottery_scene::kName)) {
    if (std::vector<Bytes> answer = lottery_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "lottery: the talk opens the ticket window (125)");
      return answer;
    }
  }
  if (SceneChosen(game_room_scene::kSlotName)) {
    if (std::vector<Bytes> answer = game_room_scene::SlotTalkAnswer(map, event); !answer.empty()) {
      report(who + "slot: the talk is granted the slot machine");
      return answer;
    }
  }
  if (SceneChosen(economy_windows_scene::kName)) {
    // The last argument picks the window: false for the treasure box here, true for the zodiac
    // guess in the next block. With both scenes chosen the treasure box is asked first.
    if (std::vector<Bytes> answer = economy_windows_scene::TalkAnswer(map, event, false); !answer.empty()) {
      report(who + "economy windows: the talk opens the treasure box (188/79)");
      return answer;
    }
  }
  if (SceneChosen(economy_windows_scene::kZodiacName)) {
    if (std::vector<Bytes> answer = economy_windows_scene::TalkAnswer(map, event, true); !answer.empty()) {
      report(who + "economy windows: the talk is granted the zodiac guess (125)");
      return answer;
    }
  }
  if (SceneChosen(study_scene::kName)) {
    if (std::vector<Bytes> answer = study_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "study: the talk is granted the study effect (125)");
      return answer;
    }
  }
  if (SceneChosen(pet_keeper_scene::kName)) {
    if (std::vector<Bytes> answer = pet_keeper_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "pet-keeper: the talk lists the boarded pets (183/12)");
      return answer;
    }
  }
  if (SceneChosen(tournament_scene::kName)) {
    if (std::vector<Bytes> answer = tournament_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "tournament: the talk is granted the NPC tournament window (125)");
      return answer;
    }
  }
  if (SceneChosen(orgs_scene::kName)) {
    if (std::vector<Bytes> answer = orgs_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "orgs: the talk is granted the top-ten chooser (125)");
      return answer;
    }
  }
  // The pet shark's window.
  if (SceneChosen(shark_scene::kName)) {
    if (std::vector<Bytes> answer = shark_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "shark: the talk is granted the shark window (125)");
      return answer;
    }
  }
  if (SceneChosen(shark_scene::kArenaName)) {
    if (std::vector<Bytes> answer = shark_scene::ArenaTalkAnswer(map, event); !answer.empty()) {
      report(who + "shark arena: the talk is granted the arena (125)");
      return answer;
    }
  }
  if (SceneChosen(festive_scene::kName)) {
    if (std::vector<Bytes> answer = festive_scene::TalkAnswer(map, event, festiveTalks_); !answer.empty()) {
      // Only the first talk gives the merchant; from the second on it is the rescue, with no
      // return to the start.
      report(who + (festiveTalks_++ == 0 ? "festive: the talk is granted the mercenary merchant (125)"
                                         : "festive: the talk is granted the jail keeper's rescue (125)"));
      return answer;
    }
  }
  // The dice table.
  if (SceneChosen(dice_scene::kName)) {
    if (std::vector<Bytes> answer = dice_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "dice: the talk is granted the dice table (125)");
      return answer;
    }
  }
  if (SceneChosen(child_windows_scene::kName)) {
    if (std::vector<Bytes> answer = child_windows_scene::TalkAnswer(map, event, ownId); !answer.empty()) {
      report(who + "child-windows: the talk is granted the midwife's child services (125), she joins her husband's party (42, 47/1)");
      return answer;
    }
  }
  if (SceneChosen(repair_scene::kName)) {
    if (std::vector<Bytes> answer = repair_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "repair: the talk is granted the NPC's repair service (125)");
      return answer;
    }
  }
  // The events scene's woodcutter: the clan battle NPC, then the role-play NPC.
  if (SceneChosen(events_scene::kName)) {
    if (std::vector<Bytes> answer = events_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "events: the talk is granted an event NPC's service (125)");
      return answer;
    }
  }
  if (SceneChosen(confession_scene::kName)) {
    if (std::vector<Bytes> answer = confession_scene::TalkAnswer(map, event); !answer.empty()) {
      // The number of records tells the two talks apart: the confession board comes as a single
      // record, the migration list as more.
      report(who + (answer.size() == 1 ? "confession: the talk is granted the confession board (125)"
                                       : "confession: the talk opens the migration list (169/151/18)"));
      return answer;
    }
  }
  if (SceneChosen(npc_services_scene::kName)) {
    if (std::vector<Bytes> answer = npc_services_scene::TalkAnswer(map, event); !answer.empty()) {
      report(who + "npc services: the talk is granted a refused service, the shop and the jigsaw");
      return answer;
    }
  }
  // The small table games: each scene's talk starts its game.
  for (const std::string_view name : table_games_scene::kNames) {
    // Each game has a scene name of its own, which is passed on so that one function can serve
    // them all.
    if (!SceneChosen(name)) continue;
    if (std::vector<Bytes> answer = table_games_scene::TalkAnswer(name, map, event); !answer.empty()) {
      report(who + "table games: the talk is granted the " + std::string(name) + " game");
      return answer;
    }
  }
  // Nothing here knew the event, so EventFired goes on to its table of scripted replies.
  return std::nullopt;
}

std::vector<Bytes> PlayServer::Login(Session& s, std::string_view body, const Report& report,
                                     const std::string& who) {
  BodyReader in(body);
  // The first byte is read past and not used. Account, password and version follow, each behind a
  // 16-bit length.
  in.U8();
  const std::string account = AccountKey(in.Str16());
  const std::string_view password = in.Str16();
  const std::string_view version = in.Str16();
  // A name made only of blanks is empty after AccountKey and is refused like a record cut short,
  // since an empty s.account means not logged in elsewhere.
  if (!in.ok() || account.empty()) {
    report(who + "login record refused: cut short or without an account");
    // The length 2 has to be given, because the text begins with a zero byte and would otherwise
    // be taken as empty.
    return {Record(kLogin, Bytes("\x00\x01", 2))};
  }
  // The session keeps the finished key, so later lookups use it as it is. The password is not
  // compared with anything: an account is whatever name is sent, and the next line creates it when
  // it is new.
  s.account = account;
  Account& a = accounts_[account];
  report(who + "login " + Printable(account) + " password " + Secret(password) + " version " +
         std::string(version) + (a.character ? " -> world" : " -> new account"));
  if (a.character) return {Record(kLogin, LoginReplyBody(kPlayMarker, *a.character, kServerKind))};
  // The blank character serves this reply alone. The account stays without one until EnterWorld
  // accepts a name, so a player who leaves in between is greeted as new again.
  PlayCharacter blank;
  blank.id = 0;
  blank.attributes = kStartAttributes;
  s.attributes = kStartAttributes;
  return {Record(kLogin, LoginReplyBody(kNewAccountMarker, blank, kServerKind))};
}

std::vector<Bytes> PlayServer::NameQuestion(Session& s, std::string_view body, const Report& report,
                                            const std::string& who) {
  BodyReader in(body);
  const std::uint8_t step = in.U8();
  const std::string_view name = in.Rest();
  if (!in.ok() || s.account.empty()) {
    report(who + "name question without a login");
    return {};
  }
  // An empty name counts as taken, which keeps nameless characters out.
  const bool taken = name.empty() || NameTaken(name);
  // Step 1 stores the name even when it is taken. EnterWorld may later use it for a record that
  // brings no name of its own, and it checks again whether it is free.
  if (step == 1) s.pendingName = Bytes(name);
  report(who + "name question step " + std::to_string(step) + " " + Printable(name) +
         (taken ? " -> taken" : " -> free"));
  // One byte: 1 for taken, 0 for free. The zero is built by count, since a literal holding just a
  // zero would give an empty body.
  return {Record(kNameCheck, taken ? "\x01" : Bytes(1, '\0'))};
}

std::vector<Bytes> PlayServer::EnterWorld(Session& s, std::string_view body, const Report& report,
                                          const std::string& who) {
  BodyReader in(body);
  const std::uint8_t step = in.U8();
  // The step byte is the least an enter request has to carry. What follows it matters only for an
  // account without a character.
  if (!in.ok() || s.account.empty()) {
    report(who + "enter request without a login");
    return {};
  }
  Account& a = accounts_[s.account];
  if (!a.character) {
    // The new-character record: start map, name, nickname, seven values, face, body, birthday.
    PlayCharacter c;
    // The fields are read without tests in between; a short record yields zeros and empty names,
    // and the one test below then sets the whole reading aside.
    c.map = in.U16();
    c.name = Bytes(in.Str8());
    c.nickname = Bytes(in.Str8());
    for (auto& v : c.attributes) v = in.U8();
    c.face = in.U8();
    c.body = in.U8();
    c.birthMonth = in.U8();
    c.birthDay = in.U8();
    // The sex is not sent but follows from the face: 130 gives 2 and 5 gives 1.
    constexpr std::uint8_t kFirstFemaleHead = 128;
    c.sex = c.face >= kFirstFemaleHead ? 2 : 1;
    // A record counts only if it was complete, ended exactly after the birthday and has a name. An
    // enter request of just the step byte fails at the map number and so takes the other way.
    if (!in.ok() || !in.Rest().empty() || c.name.empty()) {
      // Not a new-character record: the enter request names the character the name question
      // asked about.
      if (s.pendingName.empty()) {
        report(who + "enter request step " + std::to_string(step) +
               " before any name was asked about");
        return {};
      }
      // Starts from a clean character, because the failed reading may have left some fields
      // filled. The seven values are those last shown to the player, from the login or from a
      // later request for new ones.
      c = PlayCharacter{};
      c.name = s.pendingName;
      c.attributes = s.attributes;
    }
    // Tested again at this point, since another account may have taken the name after the question
    // about it, and a full record may bring a name that was never asked about.
    if (NameTaken(c.name)) {
      report(who + "new character " + Printable(c.name) + " refused: the name is taken");
      return {Record(kNameCheck, "\x01")};
    }
    // The start town chosen is a town of the game's world, which the sample world does not
    // have: every new character starts where the sample character does.
    const std::uint16_t town = c.map;
    // The chosen town is kept in a variable for the log, as the character's own map is overwritten
    // here.
    c.map = kStartMap;
    // The id is drawn after the refusals above, so a refused name uses none up.
    c.id = NextId();
    a.character = c;
    report(who + "new character " + Printable(c.name) + " (" + Printable(c.nickname) + ") id " +
           std::to_string(c.id) + " body " + std::to_string(c.body) + " face " + std::to_string(c.face) +
           ", start town " + std::to_string(town) + ", on map " + std::to_string(c.map) + ", name bytes " +
           ToHex(c.name));
  }
  report(who + "enter world step " + std::to_string(step) + " as " + Printable(a.character->name));
  // In the town the bag is the one the constructor gave the character, so the items scene must not
  // put its own list in its place.
  const bool withItems = SceneChosen(items_scene::kName) && !SceneChosen(town_scene::kName);
  // GameDate counts its units and Closed the time played from this moment.
  s.enteredAt = Now();
  // The world entry comes first, then the ready record and last the welcome line.
  return {Record(kWorldEntry, WorldEntryBody(*a.character, options_.gameClock, withItems,
                                                         SceneChosen(battle_scene::kArtsName), SceneChosen(formation_scene::kName))),
          Record(kSceneReady, ""),
          Record(kSystemText, WelcomeLineBody())};
}

Bytes PlayServer::GameDate(Session& s, std::string* said) {
  const auto unit = std::chrono::seconds(kGameDateUnitSeconds);
  // Whole units since the entry, the rest cut off. Storing them here is what keeps Handle from
  // sending the same unit with the next keep-alive.
  s.dateUnitsSent = s.enteredAt ? (Now() - *s.enteredAt) / unit : 0;
  // The clock is the options' start value plus the talk's shift and this session's units, so it
  // begins anew with each session, while the online time below goes on from the account's earlier
  // ones.
  const auto clock = static_cast<std::uint32_t>(options_.gameClock + s.clockShift + s.dateUnitsSent);
  // Earlier and present time are added before the division, so left-over seconds are not lost: 100
  // s before and 60 s now are 160 s, which is 2 units of 75 s, while divided one by one they would
  // give 1 + 0.
  const auto online = static_cast<std::uint32_t>((accounts_[s.account].online + (Now() - s.enteredAt.value_or(Now()))) / unit);
  if (said) *said = "game date: clock " + std::to_string(clock) + ", online " + std::to_string(online) + " units of 75 s (51)";
  Bytes body;
  PutU32(body, clock);
  PutU32(body, online);
  return body;
}

namespace {

// A client body field: 16-bit length (little-endian), then the bytes.
Bytes LoginField(std::string_view text) {
  // The counterpart of BodyReader's Str16: "x" becomes 01 00 78. Texts have to stay below 65536
  // bytes.
  Bytes b;
  b += static_cast<char>(text.size() & 0xFF);
  b += static_cast<char>(text.size() >> 8);
  b.append(text);
  return b;
}

// The records in the server's short and long forms, back as code and body.
std::vector<SceneStep> StepsOfRecords(const std::vector<Bytes>& records, const std::string& note) {
  std::vector<SceneStep> steps;
  for (const Bytes& r : records) {
    // A first byte of 0xFB marks the long form with a header of five bytes; the short one has
    // four. In both the code is the header's last byte and the body comes right after it.
    const bool isLong = r.size() >= 5 && static_cast<std::uint8_t>(r[0]) == 0xFB;
    const std::size_t head = isLong ? 5 : 4;
    // A record shorter than its header has no code to read and is left out.
    if (r.size() < head) continue;
    // The delay is 0, since these records were returned to be sent at once.
    steps.push_back({0, static_cast<std::uint8_t>(r[head - 1]), r.substr(head), note});
  }
  return steps;
}

}  // namespace

std::vector<ServerScene> LoginExchanges() {
  const PlayOptions options;
  const Bytes version = LoginField("1.0.0.1");
  const Bytes password = LoginField("x");  // the play mode takes any password and never repeats it
  // Login skips the zero byte put in front. The new account asks about the sample character's
  // name, which is taken, and then about a free one, which replaces it as the pending name. Its
  // enter request is only a step byte, so the character gets that name and the values 11, 9, 14,
  // 12, 10, 8, 13. The refused login ends before an account can be read.
  const std::vector<std::pair<std::string, std::vector<ClientMessage>>> logins = {
      {"login-sample",
       {{kLogin, '\0' + LoginField(options.sampleAccount) + password + version}, {kEnterStep, "\x01"}}},
      {"login-new-account",
       {{kLogin, '\0' + LoginField("newcomer") + password + version},
        {kSetPasswords, password + password},
        {kRequestByte, "\x03"},
        {kRoleName, "\x01" + Bytes(kSampleName)},
        {kRoleName, "\x01" + Bytes("新侠客"_gbk)},
        {kEnterStep, "\x01"}}},
      {"login-refused", {{kLogin, Bytes(1, '\0')}}},
  };
  std::vector<ServerScene> scenes;
  for (const auto& [name, messages] : logins) {
    // A server of its own for each exchange keeps the accounts made in one out of the next. The
    // default options are used, so the replies do not depend on how the running server was
    // started.
    PlayServer server(options);
    ServerScene scene{name, {}};
    for (const ClientMessage& m : messages) {
      // The messages go through Handle in order on one connection, since each builds on the
      // session left by the last. Only what Handle returns is gathered; the queue is not read, and
      // the log lines are thrown away.
      const std::vector<SceneStep> steps =
          StepsOfRecords(server.Handle(1, m, [](const std::string&) {}), "answer to message " + std::to_string(m.code));
      scene.steps.insert(scene.steps.end(), steps.begin(), steps.end());
    }
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

}  // namespace xv::test_server
