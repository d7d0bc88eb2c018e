// The game protocol's own constants: header key tables, the code table, the packet key bytes,
// the code-seed bound and the referral addend. Shared by the client and the test server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xv {

inline constexpr int kKeyTableRows = 10;
inline constexpr int kKeyTableColumns = 110;

// Header strings put in front of an outgoing record: table A for messages of at most 250
// bytes, table B for longer ones. Rows 0..9, columns 0..109; an index outside raises
// RangeError. Entries at the same place in both tables have the same length (2..6 bytes);
// column 0 holds the ten 2-byte entries.
std::string_view ConnectionKeyTableA(int row, int column);
std::string_view ConnectionKeyTableB(int row, int column);

// The byte an outgoing code c (1..255) is sent as; a permutation of 1..255. Outside 1..255
// raises RangeError. CodeTableSource is its inverse (the server's view).
std::uint8_t CodeTableEntry(int code);
std::uint8_t CodeTableSource(int sentByte);

// The two fixed key bytes of the packet scrambler.
std::uint8_t PacketKeyByte1();
std::uint8_t PacketKeyByte2();

// The bound (five decimal digits) of the draw that turns a login reply's seed into its code.
std::uint32_t CodeSeedBound();

// Added to the value of message 148 when the referral prompt is answered (message 0x79).
std::uint32_t ReferralAddend();

// The six ASCII digits that the client logs in with, beside the own character's id, after a
// server hand-over. A secret shared with the server: callers keep it out of logs and texts.
std::string ReloginPassword();

// The byte every byte of the remembered reconnection password is combined with by exclusive-or.
std::uint8_t SavedPasswordKey();

// The two-letter distribution-channel prefixes that a referral answer may start with (upper case).
const std::vector<std::string>& ReferralChannelPrefixes();

// The check value of a battle roster entry (message 218): derived from the entry's cell and the
// own character's id with our key, 0..127 like the random tags around it.
std::uint8_t RosterCheckTag(std::uint8_t cellY, std::uint8_t cellX, std::uint32_t ownId);

// The masks of the battle messages' scrambled fields: the two click-cell bytes of 215, the 32-bit
// mask of the actor and target ids of 216 and 223, their count byte, and the result byte of 229
// and 230. Derived from the own character's id and the battle's random cursor with our key; the
// value on the wire is the field XOR its mask. No protection: both ends only agree on it.
struct BattleFieldMasks {
  std::uint8_t clickY = 0, clickX = 0;
  std::uint32_t id = 0;
  std::uint8_t count = 0;
  std::uint8_t result = 0;
};
BattleFieldMasks BattleScrambleMasks(std::uint32_t ownId, std::int32_t randomCursor);

// The fixed value that answers the server's estate probe (message 188, sub-code 97) after
// the reply code 0x25. Shared with the server; callers keep it out of logs.
std::uint32_t EstateProbeReply();
// The 7-byte value (low byte first) of the fixed answer to message 189/38.
std::uint64_t ZoneFixedAnswer();
// The fixed reply message 50 asks for by sub-code, whole as queued: 26, 27 and 29 a code byte and
// one byte each, 28 the code byte and eight letters and digits, 82 the code byte and a 32-bit
// value (low byte first); empty for other sub-codes.
std::string ActivityFixedReply(int subCode);

// The fixed value that answers the server's furniture probe (message 187, sub-code 20) after
// 0x1C 1 1. Shared with the server; callers keep it out of logs.
std::uint32_t FurnitureProbeAnswer();

// The check byte k of a shot's impact report: (own id + a value of the own character's state +
// add) exclusive-or xor, modulo mod. The server computes the same to accept the impact point.
struct ImpactCheckKeys {
  std::uint32_t add = 0, exclusive = 0, modulus = 1;
};
std::uint8_t ImpactCheckByte(std::uint32_t ownId, std::int32_t stateValue);

// The catch game's masked count (0x98 sub-code 163): the masking byte k is ((first + second +
// add) as 64 bits, exclusive-or byteMask) modulo modulus; the count goes as (count + k)
// exclusive-or wordMask. Both ends only agree on the values.
struct CatchScoreKeys {
  std::uint32_t add = 0;
  std::uint8_t byteMask = 0;
  std::uint32_t modulus = 1;
  std::uint16_t wordMask = 0;
};
CatchScoreKeys CatchScoreMasks();

// The masks of the component part files' records: kind, width and depth are stored XOR-ed with an
// 8-bit mask each, the two spare integers with a 32-bit mask each. The data files and their
// writers use the same values.
struct ComponentRecordMasks {
  std::uint8_t kind = 0, width = 0, depth = 0;
  std::uint32_t first = 0, second = 0;
};
ComponentRecordMasks PartFileMasks();

// The values come from the constants configuration (core/constants_config.h) when they are
// first used: "protocol.key_table_seed" and "protocol.code_table_seed" regenerate the tables,
// "protocol.packet_key_1", "protocol.packet_key_2", "protocol.code_seed_bound" and
// "protocol.referral_addend", "protocol.relogin_password" (six digits), "protocol.saved_password_key"
// and "protocol.referral_prefixes" (comma-separated two-letter codes), "protocol.roster_check_key",
// "protocol.battle_mask_key", "protocol.estate_probe_reply", "protocol.zone_fixed_answer",
// "protocol.activity_reply_code", "protocol.activity_reply_26", "_27", "_29", "_28" (eight letters
// and digits), "protocol.activity_reply_82",
// "protocol.furniture_probe_answer", "protocol.impact_check_add", "protocol.impact_check_xor",
// "protocol.impact_check_mod", "protocol.catch_add", "protocol.catch_byte_mask", "protocol.catch_mod",
// "protocol.catch_word_mask" and "parts.kind_mask", "parts.width_mask",
// "parts.depth_mask", "parts.first_mask", "parts.second_mask" replace the single values;
// values out of range keep the defaults.
// Call this after the configuration changed (start-up, tests).
void ReloadProtocolConstants();

}  // namespace xv
