#include "core/lzss.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/core/lzss_writer.h"

namespace xv {
namespace {

using test::LzssEncode;
using test::LzssEncodeWithHeader;
using test::LzssHeader;
using test::LzssWriter;

struct Unpacked {
  std::string bytes;
  bool overlong = false;
};

// Unpacks into a buffer of exactly `room` bytes, so the sanitizers see any write past it.
Unpacked Unpack(std::string_view block, std::size_t room = 1 << 16) {
  std::vector<std::uint8_t> out(room);
  const LzssResult result = LzssDecode(block, out);
  EXPECT_GE(result.Count, 0);
  EXPECT_LE(static_cast<std::size_t>(result.Count), room);
  return {std::string(out.begin(), out.begin() + result.Count), result.Overlong};
}

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Text made of a few repeated words: nearly every item is a match.
std::string RepetitiveText(std::size_t n, unsigned seed) {
  static const char* const kWords[] = {"sword ", "staff ", "jade ", "river ", "mountain ", "inn "};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n) s += kWords[rng() % 6];
  s.resize(n);
  return s;
}

TEST(LzssTest, ItemsOfTheStream) {
  struct Case {
    const char* name;
    std::string block;
    std::string plain;
  };
  const std::string blank18(18, ' ');
  const std::vector<Case> cases = {
      {"eight literals", std::string("\xFF") + "ABCDEFGH", "ABCDEFGH"},
      {"untouched window holds blanks", LzssWriter().Match(0, 5).Block(), "     "},
      {"match one behind the write position repeats a byte",
       LzssWriter().Literal('x').Match(LzssRing::kStart, 18).Block(), "x" + std::string(18, 'x')},
      {"pattern repeated by an overlapping match",
       LzssWriter().Literals("ab").Match(LzssRing::kStart, 7).Block(), "ababababa"},
      {"twelve-bit positions", LzssWriter().Literals("HELLO").Match(LzssRing::kStart + 1, 4).Block(), "HELLOELLO"},
      {"empty block", "", ""},
      {"header alone", LzssHeader(10), ""},
      {"flag byte without items", std::string("\xFF") + "ABCDEFGH" + "\x01", "ABCDEFGH"},
      {"match whose second byte is missing", std::string("\x01") + "A" + "\x00", "A"},
      {"flag byte alone", std::string("\x00", 1), ""},
      // A tag with size 0 is no header: its eight bytes are the stream. Flag 0x56; a match of
      // 18 blanks; literals 0x20, 0x00; a match that copies from window position 0 just
      // after the write position wrapped there; a last literal 0x00.
      {"tag with size 0 is unpacked as data", LzssHeader(0), blank18 + " " + std::string("\0 \0 \0", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Unpacked out = Unpack(c.block);
    EXPECT_EQ(out.bytes, c.plain);
    EXPECT_FALSE(out.overlong);
  }
}

TEST(LzssTest, HeaderSize) {
  EXPECT_EQ(LzssHeaderSize(LzssHeader(1234)), 1234);
  EXPECT_EQ(LzssHeaderSize(LzssHeader(0)), 0);
  EXPECT_EQ(LzssHeaderSize(LzssHeader(1234).substr(0, 7)), 0);
  EXPECT_EQ(LzssHeaderSize(std::string(8, '\0')), 0);
  std::string wrongTag = LzssHeader(1234);
  wrongTag[3] = 0x21;
  EXPECT_EQ(LzssHeaderSize(wrongTag), 0);
  // Nothing to allocate for a negative size, and nothing unpacked: the entry is damaged, and
  // unpacking it anyway would pass it off as a short one.
  const std::string negative = LzssHeader(-5) + LzssEncode("payload");
  EXPECT_EQ(LzssHeaderSize(negative), 0);
  std::vector<std::uint8_t> out(64, 0xAA);
  const LzssResult refused = LzssDecode(negative, out);
  EXPECT_TRUE(refused.Refused);
  EXPECT_EQ(refused.Count, 0);
  EXPECT_FALSE(refused.Overlong);
  EXPECT_EQ(out, std::vector<std::uint8_t>(64, 0xAA)) << "a refused block wrote to the output";
  EXPECT_FALSE(LzssDecode(LzssHeader(7) + LzssEncode("payload"), out).Refused);
}

TEST(LzssTest, RoundTripsThroughTheTestEncoder) {
  const std::vector<std::string> plains = {
      "a", "abc", RandomBytes(3000, 1), RepetitiveText(20000, 2), std::string(5000, ' '),
      RepetitiveText(3000, 3) + RandomBytes(3000, 4) + RepetitiveText(3000, 5)};
  for (const std::string& plain : plains) {
    SCOPED_TRACE(plain.size());
    EXPECT_EQ(Unpack(LzssEncode(plain)).bytes, plain);
    const std::string withHeader = LzssEncodeWithHeader(plain);
    ASSERT_EQ(LzssHeaderSize(withHeader), static_cast<std::int32_t>(plain.size()));
    const Unpacked exact = Unpack(withHeader, plain.size());
    EXPECT_EQ(exact.bytes, plain);
    EXPECT_FALSE(exact.overlong);
  }
  EXPECT_LT(LzssEncode(RepetitiveText(20000, 2)).size(), 20000u / 4);
}

TEST(LzssTest, TwoCallsInARowGiveTheSameBytes) {
  // The second block reads the window before writing it: it must see blanks again.
  const std::string block = LzssWriter().Match(100, 10).Literals("zz").Block();
  const std::string first = Unpack(LzssWriter().Literals(std::string(200, 'q')).Block()).bytes;
  EXPECT_EQ(Unpack(block).bytes, std::string(10, ' ') + "zz");
  EXPECT_EQ(Unpack(block).bytes, Unpack(block).bytes);
  EXPECT_EQ(first.size(), 200u);
}

TEST(LzssTest, OutputStopsAtTheCallersRoom) {
  const std::string plain = RepetitiveText(5000, 6);
  const std::string block = LzssEncodeWithHeader(plain);
  for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{4999}}) {
    SCOPED_TRACE(room);
    const Unpacked out = Unpack(block, room);
    EXPECT_EQ(out.bytes, plain.substr(0, room));
    EXPECT_TRUE(out.overlong);
  }
  const Unpacked roomy = Unpack(block, 6000);
  EXPECT_EQ(roomy.bytes, plain);
  EXPECT_FALSE(roomy.overlong);

  // A header that understates the size: the caller's buffer of that size is not overrun.
  const std::string lying = LzssHeader(10) + LzssEncode(plain);
  const Unpacked cut = Unpack(lying, static_cast<std::size_t>(LzssHeaderSize(lying)));
  EXPECT_EQ(cut.bytes, plain.substr(0, 10));
  EXPECT_TRUE(cut.overlong);
}

TEST(LzssTest, TruncatedBlocksGiveAPrefixOfTheOutput) {
  const std::string plain = RepetitiveText(800, 7) + RandomBytes(200, 8);
  const std::string block = LzssEncodeWithHeader(plain);
  std::size_t previous = 0;
  // Shorter than its header, a block has none and its bytes are all stream.
  for (std::size_t cut = kLzssHeaderBytes; cut < block.size(); ++cut) {
    const Unpacked out = Unpack(std::string_view(block).substr(0, cut), plain.size());
    ASSERT_EQ(out.bytes, plain.substr(0, out.bytes.size())) << cut;
    ASSERT_GE(out.bytes.size(), previous) << cut;
    previous = out.bytes.size();
  }
}

TEST(LzssTest, HostileBlocksNeverWritePastTheRoom) {
  // All matches, all of length 18: 18 bytes out for every 2 bytes in.
  const std::string allMatches = std::string("\x00", 1) + std::string(16, '\xFF');
  const Unpacked bounded = Unpack(allMatches, 100);
  EXPECT_EQ(bounded.bytes.size(), 100u);
  EXPECT_TRUE(bounded.overlong);
  EXPECT_EQ(Unpack(allMatches).bytes.size(), 8u * 18u);
  for (unsigned seed = 0; seed < 200; ++seed) {
    const std::string noise = RandomBytes(seed * 7 % 300, seed);
    const Unpacked all = Unpack(noise);
    const Unpacked some = Unpack(noise, seed % 40);
    EXPECT_EQ(some.bytes, all.bytes.substr(0, some.bytes.size()));
  }
}

// The unpacker is held to the plain one bit for bit: random streams (matches reaching into the
// blank window, overlapping repeats, streams cut anywhere), real packings, every room size.
TEST(LzssTest, TheUnpackerMatchesThePlainOneBitForBit) {
  std::vector<std::string> blocks;
  for (unsigned seed = 0; seed < 300; ++seed) {
    std::mt19937 rng(seed);
    LzssWriter w;
    const int items = static_cast<int>(rng() % 400);
    for (int i = 0; i < items; ++i) {
      if (rng() % 3 == 0)
        w.Literal(static_cast<std::uint8_t>(rng()));
      else
        w.Match(rng() % 4096, 3 + rng() % 16);
    }
    blocks.push_back(w.Block());
    blocks.push_back(w.Block().substr(0, w.Block().size() / 2));
    blocks.push_back(RandomBytes(seed * 13 % 700, seed + 1000));
  }
  blocks.push_back(LzssEncodeWithHeader(RepetitiveText(50000, 9)));
  blocks.push_back(LzssEncodeWithHeader(RandomBytes(20000, 10)));
  blocks.push_back(LzssHeader(-1) + LzssEncode("abc"));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{143}, std::size_t{144},
                             std::size_t{5000}, std::size_t{1 << 17}}) {
      std::vector<std::uint8_t> fast(room, 0x5A);
      std::vector<std::uint8_t> plain(room, 0x5A);
      const LzssResult a = LzssDecode(blocks[b], fast);
      const LzssResult p = LzssDecodeReference(blocks[b], plain);
      ASSERT_EQ(a.Count, p.Count) << "block " << b << " room " << room;
      ASSERT_EQ(a.Overlong, p.Overlong) << "block " << b << " room " << room;
      ASSERT_EQ(a.Refused, p.Refused) << "block " << b << " room " << room;
      ASSERT_EQ(fast, plain) << "block " << b << " room " << room;
    }
  }
}

// Past the window's first 4096 bytes every distance reads real output, and the unpacker copies
// each kind of match its own way: runs of one byte, short repeated patterns, copies that overlap
// what they write, far copies. Each kind, mixed with the others and with literals, at every
// length, against the plain unpacker.
TEST(LzssTest, EveryKindOfMatchPastTheWindowsStart) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> distances;
  };
  const std::vector<Case> cases = {
      {"runs of one byte", {1}},
      {"short patterns", {2, 3, 4, 5, 6, 7}},
      {"patterns of 8 to 15 bytes", {8, 9, 11, 13, 15}},
      {"copies that read what they write", {16, 17, 18, 24, 31}},
      {"far copies", {32, 33, 320, 1000, 4095, 4096}},
      {"runs beside far copies", {1, 320}},
      {"every distance", {1, 2, 3, 5, 8, 15, 16, 17, 31, 32, 320, 4096}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(77);
    LzssWriter w;
    std::size_t out = 0;
    for (; out < 4200; ++out) w.Literal(static_cast<std::uint8_t>(rng()));
    for (int item = 0; item < 3000; ++item) {
      if (rng() % 8 == 0) {
        w.Literal(static_cast<std::uint8_t>(rng() % 4));
        ++out;
        continue;
      }
      const std::uint32_t distance = c.distances[rng() % c.distances.size()];
      const std::uint32_t length = 3 + rng() % 16;
      w.Match(static_cast<std::uint32_t>(LzssRing::kStart + out - distance) & LzssRing::kMask, length);
      out += length;
    }
    // Whole, and cut inside its last groups; with exact room, too little and some to spare.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{37}}) {
      const std::string_view block = std::string_view(w.Block()).substr(0, w.Block().size() - cut);
      for (std::size_t room : {out, out - 1, out - 150, out + 64}) {
        SCOPED_TRACE(testing::Message() << "cut " << cut << " room " << room);
        std::vector<std::uint8_t> fast(room, 0x5A);
        std::vector<std::uint8_t> plain(room, 0x5A);
        const LzssResult a = LzssDecode(block, fast);
        const LzssResult p = LzssDecodeReference(block, plain);
        EXPECT_EQ(a.Count, p.Count);
        EXPECT_EQ(a.Overlong, p.Overlong);
        EXPECT_EQ(fast, plain);
      }
    }
  }
}

}  // namespace
}  // namespace xv
