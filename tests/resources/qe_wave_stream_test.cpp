/*
 * Checks how a RIFF wave entry is parsed, judged for playback and streamed out of an MRG archive.
 * The chunk tests hand raw bytes to ParseWaveChunks and feed the resulting layout to PcmFormatOf,
 * so damaged lengths and unsupported formats are told apart. The fixture tests write a real
 * archive, open a Tqe_WaveStream on an entry's index and then read it. Open must come before
 * ReadWave and may succeed only once; after it, reads stay inside the data chunk.
 */
#include "resources/qe_wave_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/qe_mrg_file.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/resources/wave_writer.h"

namespace xv {
namespace {

using test::Chunk;
using test::FormatChunk;
using test::MakeWave;
using test::RiffWave;
using test::Samples16;
using test::WaveSpec;

// Folds both outcomes of PcmFormatOf into one string, so a table can list either "playable" or the
// exact reason for refusal.
std::string Why(const WaveLayout& wave) {
  std::string why;
  return PcmFormatOf(wave, &why) ? std::string("playable") : why;
}

TEST(WaveChunks, FindsFormatAndDataPastOtherChunks) {
  const Bytes samples = Samples16(10, 2, 7);
  const Bytes entry = RiffWave({Chunk("LIST", "abc"), FormatChunk({}), Chunk("junk", "12345"),
                                Chunk("data", samples), Chunk("LIST", "tail")});
  const WaveLayout wave = ParseWaveChunks(entry);
  // The walk steps by the exact chunk length. With a 12-byte RIFF header and 8-byte chunk headers,
  // the "fmt " header starts at 12 + 8 + 3 = 23; rounding the odd length 3 up to 4 would look for
  // it at 24 and lose every later chunk.
  EXPECT_EQ(wave.formatSize, 16);
  EXPECT_EQ(wave.format.Channels(), 2);
  EXPECT_EQ(wave.format.SamplesPerSec(), 44100u);
  EXPECT_EQ(wave.dataSize, 40);
  EXPECT_EQ(entry.substr(static_cast<std::size_t>(wave.dataStart), 40), samples);  // no pad byte after "abc"
  const auto format = PcmFormatOf(wave);
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(*format, (platform::PcmFormat{platform::SampleType::S16, 2, 44100}));
}

TEST(WaveChunks, LengthsAreCheckedAgainstTheEntry) {
  // A format record longer than the kept record: only its first 40 bytes are copied.
  WaveSpec big{};
  big.extraFormat = Bytes(2, '\x16') + Bytes(200, '\xEE');
  WaveLayout wave = ParseWaveChunks(MakeWave(big));
  // formatSize keeps the declared length, 16 + 2 + 200 = 218, although fewer bytes are kept. Byte
  // 39 is the last one kept.
  EXPECT_EQ(wave.formatSize, 218);
  EXPECT_EQ(wave.format.bytes[39], 0xEE);
  EXPECT_EQ(Why(wave), "playable");

  // A data length past the entry is cut to what the entry holds.
  wave = ParseWaveChunks(RiffWave({FormatChunk({}), Chunk("data", Samples16(3, 2, 1), 0xFFFFFFF0)}));
  EXPECT_EQ(wave.dataSize, 12);

  // Another chunk running past the entry ends the walk without a crash or a loop.
  wave = ParseWaveChunks(RiffWave({FormatChunk({}), Chunk("data", "abcd"), Chunk("LIST", "x", 0x7FFFFFFF)}));
  EXPECT_EQ(wave.dataSize, 4);
  // A length that would wrap the cursor backwards as a signed number ends the walk too.
  wave = ParseWaveChunks(RiffWave({Chunk("LIST", "", 0xFFFFFFF8), FormatChunk({})}));
  // 0xFFFFFFF8 is -8 when signed, which cancels the 8-byte header and would bring the walk back to
  // the same chunk for ever. The format chunk behind it is therefore not reached.
  EXPECT_EQ(wave.formatSize, 0);

  // A zero identifier ends the chunks; a header cut short at the end is not read.
  wave = ParseWaveChunks(RiffWave({FormatChunk({}), Bytes(8, '\0'), Chunk("data", "abcd")}));
  EXPECT_EQ(wave.dataStart, -1);
  wave = ParseWaveChunks(RiffWave({FormatChunk({}), "dat"}));
  EXPECT_EQ(wave.formatSize, 16);
}

TEST(WaveChunks, InvalidEntriesRaise) {
  // Overlong data is cut, but a format record that claims 400 bytes and holds 16 raises.
  const std::vector<Bytes> bad = {
      "", "RIFF", "RIFX\x04\0\0\0WAVE", "RIFF\x04\0\0\0AVI ",
      RiffWave({Chunk("fmt ", Bytes(16, '\0'), 400)}),  // format record past the entry
  };
  for (const Bytes& entry : bad) {
    try {
      ParseWaveChunks(entry);
      ADD_FAILURE() << "accepted " << HexDump(entry);
    } catch (const WaveStreamError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid");
    }
  }
}

TEST(WaveChunks, FormatsTheDeviceTakes) {
  // The GUID after its first two bytes: 00 00, 0000, 0010, 80 00 00 AA 00 38 9B 71.
  const Bytes guidTail("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
  // Builds the 24 bytes that follow the 16-byte base record, giving 40 in all. The leading 22
  // counts what comes after itself: 2 for the bits, 4 for the channel mask, 2 for the sub-format
  // and 14 for the GUID tail.
  auto extensible = [&](std::uint16_t sub, std::uint16_t bits) {
    Bytes extra;
    test::AppendLittleEndian(extra, 22, 2);
    test::AppendLittleEndian(extra, bits, 2);
    test::AppendLittleEndian(extra, 3, 4);
    test::AppendLittleEndian(extra, sub, 2);
    return extra + guidTail;
  };
  struct Case {
    WaveSpec spec;
    std::string expected;
  };
  // A refused sub-format is reported under the outer tag, 65534. Block alignment must equal
  // channels times sample bytes: 2 channels of 16 bits need 4, so 3 is refused.
  const std::vector<Case> cases = {
      {{.formatTag = 1, .channels = 1, .rate = 22050, .bits = 8}, "playable"},
      {{.formatTag = 1, .channels = 2, .rate = 48000, .bits = 32}, "playable"},
      {{.formatTag = 3, .channels = 2, .rate = 44100, .bits = 32}, "playable"},
      {{.formatTag = 0xFFFE, .bits = 16, .extraFormat = extensible(1, 16)}, "playable"},
      {{.formatTag = 0xFFFE, .bits = 32, .extraFormat = extensible(3, 32)}, "playable"},
      {{.formatTag = 0xFFFE, .bits = 16, .extraFormat = extensible(2, 16)}, "unsupported format 65534 with 16 bits"},
      {{.formatTag = 0xFFFE, .bits = 16}, "unknown extensible sub-format"},
      {{.formatTag = 2, .channels = 1, .bits = 4, .blockAlign = 256}, "unsupported format 2 with 4 bits"},
      {{.formatTag = 1, .bits = 24}, "unsupported format 1 with 24 bits"},
      {{.formatTag = 1, .channels = 0}, "0 channels at 44100 Hz"},
      {{.formatTag = 1, .channels = 2, .rate = 400000}, "sample rate 400000"},
      {{.formatTag = 1, .channels = 2, .bits = 16, .blockAlign = 3}, "block alignment 3"},
  };
  for (const Case& c : cases) {
    WaveSpec spec = c.spec;
    // Gives each case a data chunk, so that "no data chunk" cannot hide the reason under test.
    spec.samples = Bytes(64, '\0');
    EXPECT_EQ(Why(ParseWaveChunks(MakeWave(spec))), c.expected) << spec.formatTag;
  }
  EXPECT_EQ(Why(ParseWaveChunks(RiffWave({Chunk("data", "abcd")}))), "no format record");
  EXPECT_EQ(Why(ParseWaveChunks(RiffWave({FormatChunk({})}))), "no data chunk");
}

class WaveStreamTest : public ::testing::Test {
 protected:
  // The archive is written and opened under names that differ in case and separator. A second call
  // destroys the previous archive, and with it the reference returned earlier.
  Tqe_MrgFile& Archive(const std::vector<test::MrgEntrySpec>& entries) {
    scope_.dir().Write("sound/music.mrg", test::BuildMrgArchive(entries));
    archive_ = std::make_unique<Tqe_MrgFile>("Sound\\Music.mrg");
    return *archive_;
  }

  // Declared before archive_, so the archive is closed before its directory goes away.
  test::ResourceScope scope_;
  std::unique_ptr<Tqe_MrgFile> archive_;
};

TEST_F(WaveStreamTest, ReadsTheDataBodyOnly) {
  Bytes samples;
  for (int i = 0; i < 40; ++i) samples += static_cast<char>('a' + i % 26);
  Tqe_MrgFile& mrg = Archive({{"M", RiffWave({FormatChunk({}), Chunk("data", samples), Chunk("LIST", "zzzz")})}});
  Tqe_WaveStream stream(mrg, mrg.MrgIndexOf("M"));
  EXPECT_EQ(stream.WaveSize(), 0);
  stream.Open();
  EXPECT_EQ(stream.WaveSize(), 40);
  EXPECT_EQ(stream.FormatSize(), 16);
  std::string buffer(32, '.');
  EXPECT_EQ(stream.ReadWave(std::as_writable_bytes(std::span(buffer))), 32);
  EXPECT_EQ(buffer, samples.substr(0, 32));
  EXPECT_EQ(stream.ReadWave(std::as_writable_bytes(std::span(buffer))), 8);  // never into "LIST"
  EXPECT_EQ(buffer.substr(0, 8), samples.substr(32));
  EXPECT_EQ(stream.ReadWave(std::as_writable_bytes(std::span(buffer))), 0);
  // Positions count from the start of the data body: 40 - 38 leaves 2 bytes.
  stream.SetPosition(38);
  EXPECT_EQ(stream.ReadWave(std::as_writable_bytes(std::span(buffer))), 2);
}

TEST_F(WaveStreamTest, ErrorsOfTheStream) {
  Tqe_MrgFile& mrg = Archive({{"GOOD", test::StereoWave(4)}, {"BAD", "RIFX-not-a-wave"}});
  Tqe_WaveStream good(mrg, mrg.MrgIndexOf("good"));
  std::byte buffer[4];
  EXPECT_THROW(
      {
        try {
          // Rethrown after the message check so that EXPECT_THROW still sees the type.
          good.ReadWave(buffer);
        } catch (const WaveStreamError& e) {
          EXPECT_STREQ(e.what(), "Stream not opend");
          throw;
        }
      },
      WaveStreamError);
  good.Open();
  try {
    good.Open();
    ADD_FAILURE();
  } catch (const WaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Stream has already been opened");
  }
  Tqe_WaveStream bad(mrg, mrg.MrgIndexOf("bad"));
  try {
    bad.Open();
    ADD_FAILURE();
  } catch (const WaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Wave is invalid");
  }
  // A failed Open leaves the stream marked as opened.
  EXPECT_TRUE(bad.Opened());
  Tqe_WaveStream missing(mrg, 99);
  EXPECT_THROW(missing.Open(), WaveStreamError);
}

}  // namespace
}  // namespace xv
