// RIFF/WAVE archive entries: their chunks parsed with every length checked against the entry,
// the format record, and Tqe_WaveStream, which streams the samples of one entry as music.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "platform/audio.h"

namespace xv {

class Tqe_MrgFile;

// The wave-stream error of the sound player, with the messages "Stream has already been
// opened", "Wave is invalid" and "Stream not opend".
class WaveStreamError : public GameError {
 public:
  using GameError::GameError;
};

// The largest format record kept: the extensible form (18 bytes of the plain record and 22 of
// extension). A longer "fmt " chunk keeps only these bytes; a shorter one leaves the rest zero.
inline constexpr std::size_t kWaveFormatRecordBytes = 40;

inline constexpr std::uint16_t kWaveFormatPcm = 1;
inline constexpr std::uint16_t kWaveFormatFloat = 3;
inline constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE;

struct WaveFormatRecord {
  std::array<std::uint8_t, kWaveFormatRecordBytes> bytes{};

  std::uint16_t FormatTag() const { return Word(0); }
  std::uint16_t Channels() const { return Word(2); }
  std::uint32_t SamplesPerSec() const { return DWord(4); }
  std::uint16_t BlockAlign() const { return Word(12); }
  std::uint16_t BitsPerSample() const { return Word(14); }
  std::uint16_t ExtraSize() const { return Word(16); }
  // The extensible form's sub-format: the first two bytes of its GUID hold the format tag.
  std::uint16_t SubFormatTag() const { return Word(24); }
  bool SubFormatIsStandard() const;

 private:
  std::uint16_t Word(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
  }
  std::uint32_t DWord(std::size_t at) const {
    return static_cast<std::uint32_t>(Word(at)) | static_cast<std::uint32_t>(Word(at + 2)) << 16;
  }
};

struct WaveLayout {
  WaveFormatRecord format;
  std::int32_t formatSize = 0;   // L of the last "fmt " chunk (0: none)
  std::int32_t dataStart = -1;   // offset of the last "data" body (-1: none)
  std::int32_t dataSize = 0;     // its length, cut to what the entry holds
};

// Reads bytes of the entry at an offset; returns how many it read (fewer at the entry's end).
using WaveEntryReader = std::function<std::int32_t(std::int32_t offset, std::span<std::byte> dest)>;

// Walks the chunks after "RIFF" ... "WAVE". Raises WaveStreamError "Wave is invalid" when the
// header is wrong or a "fmt " chunk runs past the entry. A "data" chunk longer than what
// follows it is cut to the entry; any other chunk that runs past the entry ends the walk.
WaveLayout ParseWaveChunks(std::int32_t entrySize, const WaveEntryReader& readAt);
WaveLayout ParseWaveChunks(std::string_view entry);

// The sample layout the sound device is given for a parsed wave: PCM of 8, 16 or 32 bits,
// 32-bit float, or the extensible form of those; the block alignment must match. Nothing, and
// the reason in `why`, for anything else (compressed formats among them).
std::optional<platform::PcmFormat> PcmFormatOf(const WaveLayout& wave, std::string* why = nullptr);

class Tqe_WaveStream {
 public:
  // Remembers the archive (not owned; it must outlive the stream) and the entry's size.
  Tqe_WaveStream(Tqe_MrgFile& archive, std::int32_t entry);

  // Parses the entry. Marks the stream opened first, so a second call raises "Stream has
  // already been opened" even after a failure; an invalid entry raises "Wave is invalid".
  void Open();
  // The data size once opened, else 0.
  std::int32_t WaveSize() const { return opened_ ? dataSize_ : 0; }
  // Reads at the stream position inside the "data" body and advances the position; never past
  // the body's end. Raises "Stream not opend" before Open.
  std::int32_t ReadWave(std::span<std::byte> buffer);

  const WaveLayout& Layout() const { return layout_; }
  const WaveFormatRecord& Format() const { return layout_.format; }
  std::int32_t FormatSize() const { return layout_.formatSize; }
  std::int32_t Position() const { return position_; }
  void SetPosition(std::int32_t position);
  bool Opened() const { return opened_ != 0; }
  std::int32_t EntryNumber() const { return entry_; }
  std::int32_t EntrySize() const { return entrySize_; }
  Tqe_MrgFile& Archive() const { return *archive_; }

 private:
  std::int32_t dataStart_ = 0;
  std::uint8_t opened_ = 0;
  std::int32_t entrySize_ = 0;
  std::int32_t dataSize_ = 0;
  Tqe_MrgFile* archive_;
  std::int32_t entry_;
  WaveLayout layout_;
  std::int32_t position_ = 0;
};

}  // namespace xv
