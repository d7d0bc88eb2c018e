/*
 * Finds the format and the sample data inside a RIFF wave entry, checks that the device can play
 * them, and reads the data piece by piece. ParseWaveChunks walks the chunks through a reader
 * callback, so the same code serves an entry in memory and one still in its archive. PcmFormatOf
 * then turns the layout into a device format or a reason for refusal. Tqe_WaveStream must be
 * opened before it is read, and its positions count from the start of the data, not of the entry.
 */
#include "resources/qe_wave_stream.h"

#include <algorithm>
#include <cstring>

#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

constexpr std::int32_t kRiffHeaderBytes = 12;
constexpr std::int32_t kChunkHeaderBytes = 8;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;

// The GUID tail that every standard sub-format shares (…-0000-0010-8000-00AA00389B71).
constexpr std::array<std::uint8_t, 14> kStandardGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Built from the top byte down, so the result does not depend on the machine's byte order: 10 00
// 00 00 gives 16.
std::uint32_t LittleEndian32(const std::array<std::byte, kChunkHeaderBytes>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 4; i-- > 0;) v = v << 8 | std::to_integer<std::uint8_t>(b[at + i]);
  return v;
}

// The array size admits only four-character identifiers, so the space in "fmt " has to be written.
bool IdIs(const std::array<std::byte, kChunkHeaderBytes>& header, const char (&id)[5]) {
  return std::memcmp(header.data(), id, 4) == 0;
}

[[noreturn]] void Invalid() { throw WaveStreamError("Wave is invalid"); }

std::optional<platform::SampleType> SampleTypeOf(std::uint16_t tag, std::uint16_t bits) {
  if (tag == kWaveFormatPcm) {
    if (bits == 8) return platform::SampleType::U8;
    if (bits == 16) return platform::SampleType::S16;
    if (bits == 32) return platform::SampleType::S32;
  }
  if (tag == kWaveFormatFloat && bits == 32) return platform::SampleType::F32;
  return std::nullopt;
}

// `why` may be null when the caller does not want the reason.
std::optional<platform::PcmFormat> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

// The sub-format GUID starts at byte 24 and its first two bytes are the format tag; the 14 shared
// bytes therefore run from 26 to 39.
bool WaveFormatRecord::SubFormatIsStandard() const {
  return std::equal(kStandardGuidTail.begin(), kStandardGuidTail.end(), bytes.begin() + 26);
}

// Throws for a bad RIFF header or a broken format chunk; a missing format or data chunk is left
// for PcmFormatOf to report. In an entry of 1,044 bytes with a 16-byte format chunk at 12, the
// data header is at 36, dataStart is 44 and dataSize 1,000.
WaveLayout ParseWaveChunks(std::int32_t entrySize, const WaveEntryReader& readAt) {
  std::array<std::byte, kRiffHeaderBytes> riff{};
  if (entrySize < kRiffHeaderBytes || readAt(0, riff) != kRiffHeaderBytes) Invalid();
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) Invalid();

  WaveLayout wave;
  // 64 bits, because a chunk length can be up to 4,294,967,295 and would overflow a 32-bit sum.
  std::int64_t cursor = kRiffHeaderBytes;
  while (cursor + kChunkHeaderBytes <= entrySize) {
    std::array<std::byte, kChunkHeaderBytes> header{};
    if (readAt(static_cast<std::int32_t>(cursor), header) != kChunkHeaderBytes) break;
    if (LittleEndian32(header, 0) == 0) break;  // zero identifier: the chunks have ended
    const std::int64_t length = LittleEndian32(header, 4);
    const std::int64_t body = cursor + kChunkHeaderBytes;
    const std::int64_t left = entrySize - body;
    if (IdIs(header, "fmt ")) {
      if (length > left) Invalid();
      // Cleared so that a second, shorter format chunk keeps no bytes of the first.
      wave.format = {};
      const auto keep = static_cast<std::size_t>(std::min<std::int64_t>(length, kWaveFormatRecordBytes));
      auto dest = std::as_writable_bytes(std::span(wave.format.bytes)).first(keep);
      if (readAt(static_cast<std::int32_t>(body), dest) != static_cast<std::int32_t>(keep)) Invalid();
      // The full length, even when fewer bytes were kept; PcmFormatOf judges by it which fields
      // are present.
      wave.formatSize = static_cast<std::int32_t>(length);
      cursor = body + length;
    } else if (IdIs(header, "data")) {
      wave.dataStart = static_cast<std::int32_t>(body);
      // A data chunk that claims more than the entry holds is cut, not refused: 5,000 claimed with
      // 1,000 left gives 1,000.
      wave.dataSize = static_cast<std::int32_t>(std::min(length, left));
      cursor = body + wave.dataSize;
    } else {
      // An overlong chunk of another kind ends the walk but keeps what was found before it.
      if (length > left) break;
      cursor = body + length;
    }
  }
  return wave;
}

WaveLayout ParseWaveChunks(std::string_view entry) {
  if (entry.size() > static_cast<std::size_t>(INT32_MAX)) Invalid();
  return ParseWaveChunks(static_cast<std::int32_t>(entry.size()),
                         [entry](std::int32_t offset, std::span<std::byte> dest) -> std::int32_t {
                           if (offset < 0 || static_cast<std::size_t>(offset) > entry.size()) return 0;
                           const std::size_t n = std::min(dest.size(), entry.size() - static_cast<std::size_t>(offset));
                           std::memcpy(dest.data(), entry.data() + offset, n);
                           return static_cast<std::int32_t>(n);
                         });
}

std::optional<platform::PcmFormat> PcmFormatOf(const WaveLayout& wave, std::string* why) {
  const WaveFormatRecord& f = wave.format;
  if (wave.formatSize < static_cast<std::int32_t>(kPlainFormatBytes)) return Refuse(why, "no format record");
  std::uint16_t tag = f.FormatTag();
  if (tag == kWaveFormatExtensible) {
    if (wave.formatSize < static_cast<std::int32_t>(kExtensibleFormatBytes) || !f.SubFormatIsStandard())
      return Refuse(why, "unknown extensible sub-format");
    tag = f.SubFormatTag();
  }
  const auto type = SampleTypeOf(tag, f.BitsPerSample());
  if (!type)
    return Refuse(why, "unsupported format " + std::to_string(f.FormatTag()) + " with " +
                           std::to_string(f.BitsPerSample()) + " bits");
  platform::PcmFormat format{*type, f.Channels(), 0};
  // Checked while still unsigned, since a rate such as 4,000,000,000 would turn negative as an
  // int.
  if (f.SamplesPerSec() > static_cast<std::uint32_t>(platform::kMaxPcmRate))
    return Refuse(why, "sample rate " + std::to_string(f.SamplesPerSec()));
  format.rate = static_cast<int>(f.SamplesPerSec());
  if (!platform::IsPlayableFormat(format))
    return Refuse(why, std::to_string(format.channels) + " channels at " + std::to_string(format.rate) + " Hz");
  // The frame size in the file must match the one the device works with, for example 4 bytes for
  // 16-bit stereo.
  if (f.BlockAlign() != format.FrameBytes()) return Refuse(why, "block alignment " + std::to_string(f.BlockAlign()));
  if (wave.dataStart < 0) return Refuse(why, "no data chunk");
  return format;
}

// The archive is borrowed and must outlive the stream.
Tqe_WaveStream::Tqe_WaveStream(Tqe_MrgFile& archive, std::int32_t entry)
    : entrySize_(archive.MrgEntrySize(entry)), archive_(&archive), entry_(entry) {}

void Tqe_WaveStream::Open() {
  if (opened_) throw WaveStreamError("Stream has already been opened");
  // Set before parsing, so a stream whose Open threw cannot be opened again.
  opened_ = 1;
  layout_ = ParseWaveChunks(entrySize_, [this](std::int32_t offset, std::span<std::byte> dest) {
    return archive_->MrgReadAt(entry_, dest, offset);
  });
  dataStart_ = std::max(layout_.dataStart, 0);
  dataSize_ = layout_.dataSize;
  position_ = 0;
}

// The end itself is allowed; ReadWave gives 0 there.
void Tqe_WaveStream::SetPosition(std::int32_t position) { position_ = std::clamp(position, 0, dataSize_); }

std::int32_t Tqe_WaveStream::ReadWave(std::span<std::byte> buffer) {
  if (!opened_) throw WaveStreamError("Stream not opend");
  const std::int32_t left = dataSize_ - position_;
  if (left <= 0) return 0;
  const std::size_t want = std::min(buffer.size(), static_cast<std::size_t>(left));
  // Seeks before every read from its own position: with data at 44 and position 1,000 it goes to
  // 1,044. A short read moves the position only by what arrived, so the next call continues from
  // there.
  archive_->MrgSeek(entry_, dataStart_ + position_);
  const std::int32_t got = archive_->MrgReadNext(entry_, buffer.first(want));
  position_ += got;
  return got;
}

}  // namespace xv
