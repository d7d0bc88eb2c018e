/*
 * Checks both directions of the wire format against hand-worked bytes and against the test
 * server's own implementation. Outgoing, a message (code byte plus body) gets a header from a key
 * table, a length and a table-coded code, and goes behind a two-byte packet length. Incoming,
 * RecordReceiver collects raw bytes into packets, descrambles them, gathers records in a parse
 * buffer and queues code and body. The fixtures build on each other: Framing fixes the keys,
 * Receiving turns first-packet mode off, FirstPacket turns it on again for login replies.
 */
#include "client/qe_framing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "support/common/temp_dir.h"
#include "test_server/server_wire.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::FromHex;
namespace wire = test_server;

// Known key bytes and seed bound, so that the vectors below can be worked out by hand.
class Framing : public ::testing::Test {
 protected:
  // The protocol code works from loaded values, so changed constants count after
  // ReloadProtocolConstants; TearDown reloads too, or the test keys would stay in force.
  void SetUp() override {
    ClearConstants();
    SetConstant("protocol.packet_key_1", "0x11");
    SetConstant("protocol.packet_key_2", "0x22");
    SetConstant("protocol.code_seed_bound", "10000");
    ReloadProtocolConstants();
  }
  void TearDown() override {
    ClearConstants();
    ReloadProtocolConstants();
  }
};

// With two or more bytes, the last two take the keys 0x11 and 0x22, and each earlier byte takes
// the still plain byte two places on. For 01 02 03 04 05: 01^03=02, 02^04=06, 03^05=06, 04^11=15,
// 05^22=27. Undoing has to start at the end, because 03 comes back only from the restored 05.
TEST_F(Framing, ScrambleFixedVectors) {
  struct Case {
    const char* plain;
    const char* scrambled;
  };
  const Case cases[] = {
      {"", ""},
      {"05", "14"},                          // one byte: first key only
      {"01 02", "10 20"},                    // two bytes: both keys
      {"01 02 03", "02 13 21"},              // b0 ^= b2, then the keys
      {"01 02 03 04 05", "02 06 06 15 27"},  // every byte but the last two takes b[i+2]
  };
  for (const Case& c : cases) {
    Bytes b = FromHex(c.plain);
    ScrambleChain(b);
    EXPECT_EQ(b, FromHex(c.scrambled)) << c.plain;
    DescrambleChain(b);
    EXPECT_EQ(b, FromHex(c.plain)) << c.plain;
  }
}

TEST_F(Framing, ScrambleRoundTripsAndMatchesTheServer) {
  std::mt19937 rng(7);
  for (std::size_t n = 0; n < 300; ++n) {
    Bytes plain(n, '\0');
    for (char& c : plain) c = static_cast<char>(rng());
    Bytes b = plain;
    ScrambleChain(b);
    EXPECT_EQ(b, wire::Scrambled(plain)) << n;
    DescrambleChain(b);
    EXPECT_EQ(b, plain) << n;
  }
}

TEST_F(Framing, ShortFormRecordLayout) {
  const Bytes header(ConnectionKeyTableA(0, 0));
  ASSERT_EQ(header.size(), 2u);
  Bytes m = "\x06" "ab";
  WrapMessage(m, HeaderSelector{});
  Bytes expected = header;
  // The length byte counts the whole record: two header bytes, itself, and three message bytes,
  // code included, 6 in all. The message's code byte is replaced by its table entry, not kept
  // beside it.
  expected += static_cast<char>(2 + 1 + 3);
  expected += static_cast<char>(CodeTableEntry(6));
  expected += "ab";
  EXPECT_EQ(m, expected);
}

// 250 message bytes give 2 + 1 + 250 = 253, which a one-byte length holds. At 251 the record takes
// a header of table B and a two-byte length, low byte first: 2 + 2 + 251 = 255, FF 00, which moves
// the code from index 3 to 4.
TEST_F(Framing, TwoHundredFiftyBytesIsTheLastShortForm) {
  Bytes m250(250, 'x');
  m250[0] = '\x07';
  WrapMessage(m250, HeaderSelector{});
  EXPECT_EQ(m250.substr(0, 2), ConnectionKeyTableA(0, 0));
  EXPECT_EQ(static_cast<std::uint8_t>(m250[2]), 253);
  EXPECT_EQ(static_cast<std::uint8_t>(m250[3]), CodeTableEntry(7));
  EXPECT_EQ(m250.size(), 253u);

  Bytes m251(251, 'x');
  m251[0] = '\x07';
  WrapMessage(m251, HeaderSelector{});
  EXPECT_EQ(m251.substr(0, 2), ConnectionKeyTableB(0, 0));
  EXPECT_EQ(m251.substr(2, 2), FromHex("FF 00"));  // 2 + 2 + 251
  EXPECT_EQ(static_cast<std::uint8_t>(m251[4]), CodeTableEntry(7));
}

TEST_F(Framing, HeaderSelectorsPickTheEntry) {
  // Row 9 is the last one; row 10 is refused below. Headers differ in length, so the length byte
  // is looked up at header.size().
  const HeaderSelector s{9, 109};
  Bytes m = "\x01";
  WrapMessage(m, s);
  const Bytes header(ConnectionKeyTableA(9, 109));
  EXPECT_EQ(m.substr(0, header.size()), header);
  EXPECT_EQ(static_cast<std::uint8_t>(m[header.size()]), header.size() + 2);
  EXPECT_THROW(SelectHeader(1, HeaderSelector{10, 0}), RangeError);
  EXPECT_THROW(SelectHeader(3, HeaderSelector{}), RangeError);
  EXPECT_EQ(SelectHeader(2, s), ConnectionKeyTableB(9, 109));
}

TEST_F(Framing, CodeZeroHasNoTableEntryAndStays) {
  Bytes m("\0z", 2);
  WrapMessage(m, HeaderSelector{});
  EXPECT_EQ(m[3], '\0');
}

TEST_F(Framing, LongestMessageFitsUnderEveryHeader) {
  HeaderSelector six{};
  bool found = false;
  // A longer header leaves less of the 16-bit length for the message, so the limit is tested with
  // a six-byte one: 65,535 - 6 - 2 leaves 65,527 bytes.
  for (int c = 1; c < kKeyTableColumns && !found; ++c) {
    if (ConnectionKeyTableB(0, c).size() == 6) {
      six = HeaderSelector{0, c};
      found = true;
    }
  }
  ASSERT_TRUE(found);
  Bytes longest(kMaxMessageLength, 'q');
  WrapMessage(longest, six);
  EXPECT_EQ(longest.size(), 65535u);
  EXPECT_EQ(longest.substr(6, 2), FromHex("FF FF"));
  Bytes tooLong(kMaxMessageLength + 1, 'q');
  EXPECT_THROW(WrapMessage(tooLong, six), RangeError);
  EXPECT_EQ(tooLong.size(), kMaxMessageLength + 1);
}

TEST_F(Framing, FramedMessageIsWhatTheServerReads) {
  for (std::size_t size : {1u, 2u, 250u, 251u, 4000u}) {
    Bytes m(size, 'm');
    m[0] = '\x2A';
    for (const HeaderSelector s : {HeaderSelector{0, 0}, HeaderSelector{4, 57}}) {
      const Bytes packet = FrameMessage(m, s);
      ASSERT_EQ(static_cast<std::uint8_t>(packet[0]) | static_cast<std::uint8_t>(packet[1]) << 8,
                static_cast<int>(packet.size() - 2));
      const auto parsed = wire::ParseClientPacket(packet.substr(2), {{s.row, s.column}});
      ASSERT_TRUE(parsed) << size;
      EXPECT_EQ(parsed->code, 0x2A);
      EXPECT_EQ(parsed->body, m.substr(1));
    }
  }
}

// A seeded record carries a 16-bit seed, low byte first, where the code would be. ReseedCode puts
// one code byte in place of the two, so the record shrinks by one, yet its length field keeps the
// old value (09 00 for eight bytes).
TEST_F(Framing, ReseedCodeDrawsFromTheSeed) {
  // state = 1 * 134775813 + 1; (state * 10000) div 2^32 = 313, whose low byte is 0x39.
  EXPECT_EQ(ReseedCode(FromHex("FB 93 09 00 01 00 AA BB CC")), FromHex("FB 93 09 00 39 AA BB CC"));
  EXPECT_EQ(ReseedCode(FromHex("FB 93 06 00 34 12")), FromHex("FB 93 06 00 01"));  // 2305
  EXPECT_EQ(wire::CodeFromSeed(1), 0x39);
  EXPECT_THROW(ReseedCode(FromHex("FB 93 06 00 01")), RangeError);
}

// --- receiving ---

class Receiving : public Framing {
 protected:
  void SetUp() override {
    Framing::SetUp();
    r.SetFirstPacketMode(false);
    r.SetErrorSink([this](std::string_view text, std::string_view) { errors.emplace_back(text); });
  }
  void Feed(const Bytes& bytes) { r.ReceiveBytes(bytes); }
  std::vector<ReceivedRecord> Take() {
    std::vector<ReceivedRecord> out(r.Records().begin(), r.Records().end());
    r.Records().clear();
    return out;
  }

  RecordReceiver r;
  std::vector<std::string> errors;
};

TEST_F(Receiving, ShortAndLongRecords) {
  Feed(wire::Packet(wire::ShortRecord(9, "hello")));
  Feed(wire::Packet(wire::LongRecord(10, Bytes(300, 'L'))));
  const auto got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].code, 9);
  EXPECT_EQ(got[0].body, "hello");
  EXPECT_EQ(got[1].code, 10);
  EXPECT_EQ(got[1].body, Bytes(300, 'L'));
  EXPECT_TRUE(errors.empty());
}

// 8E 63 opens a short record, FB 93 a long one. Length 4 is header 2, length 1 and code 1; length
// 5 is the same with a two-byte length. Nothing is left for a body.
TEST_F(Receiving, ShortestLengthsGiveEmptyBodies) {
  Feed(wire::Packet(FromHex("8E 63 04 21")));
  Feed(wire::Packet(FromHex("FB 93 05 00 22")));
  const auto got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].code, 0x21);
  EXPECT_EQ(got[0].body, "");
  EXPECT_EQ(got[1].code, 0x22);
  EXPECT_EQ(got[1].body, "");
  EXPECT_EQ(r.ParseErrorCount(), 0u);
}

// The code is read from its fixed place whatever the length says, and the rest of the buffer is
// dropped. With 8E 63 00 01 02 the code is 01 and 02 is lost; taking length minus 4 unchecked
// would give a negative body size.
TEST_F(Receiving, LengthsShorterThanTheHeaderGiveEmptyBodies) {
  struct Case {
    const char* record;
    int code;
  };
  for (const Case& c : {Case{"8E 63 00 01 02", 1}, Case{"8E 63 03 01 02", 1}, Case{"FB 93 04 00 01 02", 1},
                        Case{"FB 93 00 00 07", 7}}) {
    Feed(wire::Packet(FromHex(c.record)));
    const auto got = Take();
    ASSERT_EQ(got.size(), 1u) << c.record;
    EXPECT_EQ(got[0].code, c.code) << c.record;
    EXPECT_EQ(got[0].body, "") << c.record;
    EXPECT_TRUE(r.ParseBuffer().empty()) << c.record;
  }
  EXPECT_EQ(r.ParseErrorCount(), 0u);
  // A long record of four bytes has no code byte to give: it is counted and dropped.
  Feed(wire::Packet(FromHex("FB 93 04 00")));
  EXPECT_EQ(r.ParseErrorCount(), 1u);
  EXPECT_TRUE(Take().empty());
  Feed(wire::Packet(wire::ShortRecord(3, "ok")));
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].body, "ok");
}

// The tail is a complete short record of its own (length 5, code 7, body z) and is still dropped:
// parsing takes one record from the buffer and clears the rest.
TEST_F(Receiving, BytesAfterARecordAreDropped) {
  Feed(wire::Packet(wire::ShortRecord(4, "ab") + "\x8E\x63\x05\x07z"));
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].body, "ab");
  EXPECT_TRUE(r.ParseBuffer().empty());
}

TEST_F(Receiving, RecordSplitOverPacketsWaits) {
  const Bytes record = wire::LongRecord(77, Bytes(1000, 'S'));
  const auto packets = wire::PacketsOfPieces(record, 7);
  for (std::size_t i = 0; i + 1 < packets.size(); ++i) {
    Feed(packets[i]);
    EXPECT_TRUE(r.Records().empty());
  }
  Feed(packets.back());
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, 77);
  EXPECT_EQ(got[0].body, Bytes(1000, 'S'));
}

TEST_F(Receiving, PacketsCutAnywhereAndSeveralInOneRead) {
  Bytes stream;
  for (int i = 0; i < 20; ++i) stream += wire::Packet(wire::ServerRecord(static_cast<std::uint8_t>(i), Bytes(i * 15, 'a' + i)));
  // Byte by byte.
  for (char c : stream) Feed(Bytes(1, c));
  auto got = Take();
  ASSERT_EQ(got.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(got[i].body, Bytes(i * 15, 'a' + i));
  // All at once.
  Feed(stream);
  got = Take();
  ASSERT_EQ(got.size(), 20u);
  EXPECT_EQ(got[19].code, 19);
  EXPECT_TRUE(r.RawBuffer().empty());
}

// Bytes without a known header are given up at once when 0x44 or 0xB3 is among them; bytes without
// these wait, as the next test shows.
TEST_F(Receiving, UnheadedBytesWithMarkerBytesAreDropped) {
  Feed(wire::Packet("\x01\x02\x44\x03"));
  EXPECT_EQ(r.ParseErrorCount(), 1u);
  Feed(wire::Packet("\x01\x02\xB3\x03"));
  EXPECT_EQ(r.ParseErrorCount(), 2u);
  EXPECT_TRUE(r.ParseBuffer().empty());
}

// Exactly 10,000 waiting bytes are kept; one more makes the receiver drop them all, count one
// error and call the sink. Without a limit, headerless data would fill the buffer without end.
TEST_F(Receiving, UnheadedBytesWaitUpToTenThousand) {
  Feed(wire::Packet(Bytes(5000, '\x11')));
  Feed(wire::Packet(Bytes(5000, '\x11')));
  EXPECT_EQ(r.ParseBuffer().size(), 10000u);
  EXPECT_EQ(r.ParseErrorCount(), 0u);
  Feed(wire::Packet("\x11"));
  EXPECT_TRUE(r.ParseBuffer().empty());
  EXPECT_EQ(r.ParseErrorCount(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "网路资料接收错误！！"_gbk);
  // And the connection reads on.
  Feed(wire::Packet(wire::ShortRecord(8, "go")));
  EXPECT_EQ(Take().size(), 1u);
}

// A code-153 record whose first byte is 4 carries a 32-bit value, low byte first. The row is the
// value mod 10 and the column the value div 10, mod 110: 4,294,967,295 gives row 5 and 429,496,729
// mod 110 = 79.
TEST_F(Receiving, SelectorRecordSetsTheHeaderSelectors) {
  Bytes body = "\x04";
  const std::uint32_t v = wire::SelectorValue({7, 93});
  for (int i = 0; i < 4; ++i) body += static_cast<char>(v >> (8 * i));
  Feed(wire::Packet(wire::ShortRecord(153, body)));
  EXPECT_EQ(r.Selector().row, 7);
  EXPECT_EQ(r.Selector().column, 93);
  EXPECT_EQ(Take().size(), 1u);  // the record still reaches the queue
  EXPECT_EQ(HeaderSelectorFromValue(0xFFFFFFFFu).row, 5);
  EXPECT_EQ(HeaderSelectorFromValue(0xFFFFFFFFu).column, 429496729 % 110);
  // Too short to carry a value: counted, selectors unchanged.
  Feed(wire::Packet(wire::ShortRecord(153, "\x04\x01\x02")));
  EXPECT_EQ(r.ParseErrorCount(), 1u);
  EXPECT_EQ(r.Selector().row, 7);
  // Other first bytes leave the selectors.
  Feed(wire::Packet(wire::ShortRecord(153, Bytes("\x05\0\0\0\0", 5))));
  EXPECT_EQ(r.Selector().column, 93);
}

// --- first-packet mode ---

class FirstPacket : public Receiving {
 protected:
  void SetUp() override {
    Receiving::SetUp();
    r.SetFirstPacketMode(true);
  }
};

// Code 1 with result byte 1 accepts and ends the mode in the middle of the read, so the rest of
// the same bytes must already go through the ordinary path.
TEST_F(FirstPacket, AcceptanceEndsTheModeAndLaterPacketsAreReadAtOnce) {
  // Three packets in one read: the reply and two ordinary records behind it.
  Feed(wire::Packet(wire::ShortRecord(1, "\x01welcome")) + wire::Packet(wire::ShortRecord(49, "w")) +
       wire::Packet(wire::ShortRecord(50, "x")));
  EXPECT_FALSE(r.FirstPacketMode());
  const auto got = Take();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].body, "\x01welcome");
  EXPECT_EQ(got[2].code, 50);
}

// Result 0, a missing result, and the codes 5 and 146 leave the mode on, yet each reply still
// reaches the queue. With xyz that packet is 7 bytes long, so it is not the six-byte case below.
TEST_F(FirstPacket, RefusalsKeepTheMode) {
  // A code-1 reply cut short of its result byte counts as a refusal; the 3 bytes after it wait.
  for (const Bytes& record : {wire::ShortRecord(1, Bytes("\0bad", 4)), wire::ShortRecord(1, "") + "xyz",
                              wire::ShortRecord(5, "bye"), wire::ShortRecord(146, "busy")}) {
    RecordReceiver fresh;
    fresh.ReceiveBytes(wire::Packet(record));
    EXPECT_TRUE(fresh.FirstPacketMode()) << test_server::ToHex(record);
    EXPECT_EQ(fresh.Records().size(), 1u) << test_server::ToHex(record);
  }
  Feed(wire::Packet(wire::ShortRecord(5, "bye")));
  Feed(wire::Packet(wire::ShortRecord(1, "\x02ok")));
  EXPECT_FALSE(r.FirstPacketMode());
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(FirstPacket, SixBytePacketIsParsedAloneAndKeepsTheMode) {
  Feed(wire::Packet(wire::ShortRecord(88, "zz")));
  EXPECT_TRUE(r.FirstPacketMode());
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, 88);
}

// Here the pieces are scrambled together, so the receiver must collect the full record before
// descrambling; in ordinary mode the packets of a split record are descrambled one by one.
TEST_F(FirstPacket, ReplySplitOverPacketsIsDescrambledAsOneUnit) {
  const auto packets = wire::PacketsOfOneUnit(wire::ShortRecord(1, "\x01" + Bytes(40, 'r')), 5);
  Feed(packets[0]);
  EXPECT_TRUE(r.Records().empty());
  Feed(packets[1]);
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].body, "\x01" + Bytes(40, 'r'));
  EXPECT_FALSE(r.FirstPacketMode());
}

TEST_F(FirstPacket, SeededReplyTakesItsCodeFromTheSeed) {
  // Seed 1 gives 0x39, as worked out for ReseedCode. The seeded form itself accepts: no result
  // byte is looked for.
  Feed(wire::Packet(wire::SeededRecord(1, "body!")));
  const auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, 0x39);
  EXPECT_EQ(got[0].body, "body!");
  EXPECT_FALSE(r.FirstPacketMode());
}

TEST_F(FirstPacket, RepliesShorterThanTheirHeaderGiveEmptyBodies) {
  // A seeded reply whose length stops inside its seed is still an acceptance, its body empty.
  Feed(wire::Packet(FromHex("FB 93 05 00 01 00 07")));
  // With its seed replaced the record reads FB 93 05 00 39 07; length 5 ends at the code, so 07 is
  // dropped.
  EXPECT_EQ(r.ParseErrorCount(), 0u);
  auto got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].body, "");
  EXPECT_FALSE(r.FirstPacketMode());
  // A short reply of length byte 3: code 1 without its result byte is a refusal.
  r.ResetForNewLogin();
  Feed(wire::Packet(FromHex("8E 63 03 01 00 00 00")));
  got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, 1);
  EXPECT_EQ(got[0].body, "");
  EXPECT_TRUE(r.FirstPacketMode());
}

// No waiting for more here, unlike ordinary mode: eight bytes without a known header are an error
// at once, and the mode stays on for the next reply.
TEST_F(FirstPacket, UnrecognisedReplyIsLostAndReported) {
  Feed(wire::Packet("\x01\x02\x03\x04\x05\x06\x07\x08"));
  EXPECT_EQ(r.ParseErrorCount(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "message receive error !");
  EXPECT_TRUE(r.FirstPacketMode());
}

// The 100 headerless bytes wait in the parse buffer, the unfinished packet behind them in the raw
// buffer. Left in place, either would be put before the first reply of the next login.
TEST_F(FirstPacket, ResetClearsBothBuffers) {
  r.SetFirstPacketMode(false);
  Feed(wire::Packet(Bytes(100, '\x11')) + "\x05\x00\x01");
  EXPECT_FALSE(r.RawBuffer().empty());
  EXPECT_FALSE(r.ParseBuffer().empty());
  r.ResetForNewLogin();
  EXPECT_TRUE(r.RawBuffer().empty());
  EXPECT_TRUE(r.ParseBuffer().empty());
  EXPECT_TRUE(r.FirstPacketMode());
  EXPECT_EQ(r.ParseErrorCount(), 0u);
}

}  // namespace
}  // namespace xv
