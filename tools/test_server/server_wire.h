// The scripted test server's side of the wire: records as the server writes them, packets, and
// the parsing of the client's headed records. Written apart from the client's framing on purpose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xv::test_server {

using Bytes = std::string;

struct ClientMessage {
  std::uint8_t code = 0;  // the logical code (the code table undone)
  Bytes body;             // the bytes after the code
};

// The header selectors the server has announced.
struct Selectors {
  int row = 0;
  int column = 0;
};

// The packet scrambler with the shared key bytes.
Bytes Scrambled(std::string_view plain);
Bytes Descrambled(std::string_view scrambled);

// A record in the server's forms: short (8E 63, total length byte, code, body) when it fits in
// 255 bytes, else long (FB 93, 16-bit total, code, body).
Bytes ServerRecord(std::uint8_t code, std::string_view body);
Bytes ShortRecord(std::uint8_t code, std::string_view body);
Bytes LongRecord(std::uint8_t code, std::string_view body);
// The long login reply whose code the client draws from `seed`.
Bytes SeededRecord(std::uint16_t seed, std::string_view body);
// The code byte the client draws from a seed.
std::uint8_t CodeFromSeed(std::uint16_t seed);

// 16-bit length, then the bytes scrambled as one unit.
Bytes Packet(std::string_view record);
// A record scrambled as one unit, then cut into two packets after `firstBytes` bytes (the login
// reply's way; the client can only wait for the rest while it has fewer than 7 bytes).
std::vector<Bytes> PacketsOfOneUnit(std::string_view record, std::size_t firstBytes);
// A record cut into `parts` pieces, each scrambled as its own packet (the way of later records).
std::vector<Bytes> PacketsOfPieces(std::string_view record, int parts);

// The value of a selector announcement (message 153, first byte 4) that selects row and column.
std::uint32_t SelectorValue(Selectors s);

// One packet payload from the client (after its 2-byte length) as a message, trying each of
// the given selectors; nothing when no header matches.
std::optional<ClientMessage> ParseClientPacket(std::string_view payload,
                                               const std::vector<Selectors>& candidates);

Bytes ToHex(std::string_view bytes);
// Hex digits, blanks ignored; nothing for an odd count or a non-hex character.
std::optional<Bytes> FromHex(std::string_view hex);

}  // namespace xv::test_server
