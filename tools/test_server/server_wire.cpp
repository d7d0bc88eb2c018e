/*
 * Builds what the test server sends and reads what the client sends back. Outgoing data goes from
 * code and body to a record with its marker and length, then through the scrambler into
 * length-prefixed packets. Incoming payloads are descrambled once and matched against the
 * key-table headers of the candidate selectors. The functions keep no state of their own, so a
 * caller has to track which selectors are in force.
 */
#include "test_server/server_wire.h"

#include <algorithm>
#include <cstddef>

#include "core/protocol_constants.h"

namespace xv::test_server {
namespace {

// Plain char may be signed; without the cast a byte such as 0xFF would widen to -1 and spoil
// comparisons and shifts. The index is not checked, so callers test the size first.
std::uint8_t U8(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

Bytes LittleEndian16(std::size_t v) {
  return Bytes{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// The last piece takes the remainder: 10 bytes in 3 parts give 3, 3 and 4. With fewer bytes than
// parts, the leading pieces are empty. The views point into the caller's buffer.
std::vector<std::string_view> Cut(std::string_view s, int parts) {
  std::vector<std::string_view> out;
  if (parts < 1) parts = 1;
  const std::size_t size = s.size() / static_cast<std::size_t>(parts);
  for (int i = 0; i < parts; ++i) {
    const std::size_t from = static_cast<std::size_t>(i) * size;
    out.push_back(i + 1 == parts ? s.substr(from) : s.substr(from, size));
  }
  return out;
}

}  // namespace

// Plain 01 02 03 becomes 02 (01 ^ 03), 02 ^ key 1, 03 ^ key 2.
Bytes Scrambled(std::string_view in) {
  const std::size_t n = in.size();
  Bytes out(in);
  // Each byte but the last two takes the plain byte two places on; the last two take the keys.
  for (std::size_t i = 0; i + 2 < n; ++i) out[i] = static_cast<char>(U8(in, i) ^ U8(in, i + 2));
  if (n == 1) out[0] = static_cast<char>(U8(in, 0) ^ PacketKeyByte1());
  if (n >= 2) {
    out[n - 2] = static_cast<char>(U8(in, n - 2) ^ PacketKeyByte1());
    out[n - 1] = static_cast<char>(U8(in, n - 1) ^ PacketKeyByte2());
  }
  return out;
}

Bytes Descrambled(std::string_view in) {
  const std::size_t n = in.size();
  Bytes out(in);
  if (n == 1) out[0] = static_cast<char>(U8(in, 0) ^ PacketKeyByte1());
  if (n < 2) return out;
  out[n - 1] = static_cast<char>(U8(in, n - 1) ^ PacketKeyByte2());
  out[n - 2] = static_cast<char>(U8(in, n - 2) ^ PacketKeyByte1());
  // Through plain pointers: the server descrambles every packet, unoptimised in the sanitizer build.
  const auto* from = reinterpret_cast<const unsigned char*>(in.data());
  auto* to = reinterpret_cast<unsigned char*>(out.data());
  // Runs from the third-last byte to the front, because each byte needs the plain byte two places
  // on, which must already be restored.
  for (std::size_t k = 3; k <= n; ++k) {
    const std::size_t i = n - k;
    to[i] = static_cast<unsigned char>(from[i] ^ to[i + 2]);
  }
  return out;
}

Bytes ShortRecord(std::uint8_t code, std::string_view body) {
  Bytes r = "\x8E\x63";
  // The 4 counts two marker bytes, the length byte itself and the code.
  r += static_cast<char>((4 + body.size()) & 0xFF);
  r += static_cast<char>(code);
  r.append(body);
  return r;
}

Bytes LongRecord(std::uint8_t code, std::string_view body) {
  Bytes r = "\xFB\x93" + LittleEndian16(5 + body.size());
  r += static_cast<char>(code);
  r.append(body);
  return r;
}

Bytes ServerRecord(std::uint8_t code, std::string_view body) {
  // A 251-byte body still goes short with total 255; 252 bytes go long with total 257.
  return body.size() + 4 <= 255 ? ShortRecord(code, body) : LongRecord(code, body);
}

Bytes SeededRecord(std::uint16_t seed, std::string_view body) {
  // The 6 covers marker, length and seed; no code byte is written.
  Bytes r = "\xFB\x93" + LittleEndian16(6 + body.size()) + LittleEndian16(seed);
  r.append(body);
  return r;
}

std::uint8_t CodeFromSeed(std::uint16_t seed) {
  // The product wraps at 32 bits by design of the generator. Taking the high half of the scaled
  // value maps it below the bound: seed 1 gives 134775814, which a bound of 100 would turn into 3.
  const std::uint32_t next = static_cast<std::uint32_t>(seed) * 134775813u + 1u;
  const std::uint64_t scaled = static_cast<std::uint64_t>(next) * CodeSeedBound();
  return static_cast<std::uint8_t>((scaled >> 32) & 0xFF);
}

Bytes Packet(std::string_view record) { return LittleEndian16(record.size()) + Scrambled(record); }

// The receiver must join both payloads before descrambling, since bytes depend on later ones
// across the cut. If firstBytes covers the whole record, the second packet has length 0.
std::vector<Bytes> PacketsOfOneUnit(std::string_view record, std::size_t firstBytes) {
  const Bytes whole = Scrambled(record);
  const std::string_view w = whole;
  const std::string_view first = w.substr(0, std::min(firstBytes, w.size()));
  const std::string_view rest = w.substr(first.size());
  return {LittleEndian16(first.size()) + Bytes(first), LittleEndian16(rest.size()) + Bytes(rest)};
}

std::vector<Bytes> PacketsOfPieces(std::string_view record, int parts) {
  std::vector<Bytes> out;
  for (std::string_view piece : Cut(record, parts)) out.push_back(Packet(piece));
  return out;
}

std::uint32_t SelectorValue(Selectors s) {
  return static_cast<std::uint32_t>(s.column * kKeyTableRows + s.row);
}

std::optional<ClientMessage> ParseClientPacket(std::string_view payload,
                                               const std::vector<Selectors>& candidates) {
  const Bytes d = Descrambled(payload);
  const std::string_view v = d;
  // The first matching candidate wins, so their order matters.
  for (const Selectors& s : candidates) {
    const std::string_view a = ConnectionKeyTableA(s.row, s.column);
    const std::string_view b = ConnectionKeyTableB(s.row, s.column);
    const std::size_t h = a.size();
    std::size_t codeAt = 0;
    // The length counts the whole payload, header included, and only its low byte is sent. With a
    // 6-byte header, 257 bytes are still short (code and body make 250) and carry length byte 1.
    if (v.size() >= h + 2 && v.substr(0, h) == a && U8(v, h) == (v.size() & 0xFF) &&
        v.size() - h - 1 <= 250) {
      codeAt = h + 1;
    } else if (v.size() >= h + 3 && v.substr(0, h) == b &&
               (U8(v, h) | U8(v, h + 1) << 8) == static_cast<int>(v.size()) && v.size() - h - 2 > 250) {
      codeAt = h + 2;
    } else {
      continue;
    }
    const std::uint8_t sent = U8(v, codeAt);
    ClientMessage m;
    // Code 0 bypasses the table and stays 0.
    m.code = sent == 0 ? 0 : CodeTableSource(sent);
    m.body = Bytes(v.substr(codeAt + 1));
    return m;
  }
  return std::nullopt;
}

Bytes ToHex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  // Sized once and written in place: every message the server logs passes here, and the
  // sanitizer build's server is unoptimised, where an append per digit was a fifth of its time.
  Bytes out(2 * bytes.size(), '\0');
  char* to = out.data();
  const char* from = bytes.data();
  const std::size_t count = bytes.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto b = static_cast<std::uint8_t>(from[i]);
    to[2 * i] = digits[b >> 4];
    to[2 * i + 1] = digits[b & 0xF];
  }
  return out;
}

// Blanks may even split a byte's two digits, and empty input gives empty bytes, not nothing.
std::optional<Bytes> FromHex(std::string_view hex) {
  Bytes out;
  int high = -1;
  for (char c : hex) {
    int v;
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return std::nullopt;
    if (high < 0) {
      high = v;
    } else {
      out += static_cast<char>(high << 4 | v);
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return out;
}

}  // namespace xv::test_server
