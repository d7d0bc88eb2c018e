// Flash-picture overlays: the manager of the overlay pictures ("dat\SingleFlashPic.dat") and
// the single overlay that a character carries and draws at its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/record_text.h"
#include "resources/qe_mem8bit.h"

namespace xv {

inline constexpr char kFlashPicFile[] = "dat\\SingleFlashPic.dat";

// One overlay of the table, 283 bytes in the file.
struct FlashPicRecord {
  std::int32_t Id = 0;
  std::uint8_t Enabled = 0;
  ShortText<50> ArchiveName{};
  ShortText<50> EntryName{};
  std::uint8_t PictureKind = 0;  // 1 an 8-bit picture of the archive; 2 and 3 none
  std::uint8_t Unread[6]{};
  std::uint16_t LoopFrame = 0;
  std::uint16_t FrameMs = 0;
  std::uint8_t FrameSizeFrom = 0;  // 0 the picture's own frame size, 1 the two below
  std::int32_t FrameWidth = 0, FrameHeight = 0;
  std::uint8_t AnchorMode = 0;  // 1 top-left at the point plus offset, 2 centred there
  std::int32_t OffsetX = 0, OffsetY = 0;
  std::uint8_t Kind2Mode = 0;
  std::int32_t Kind2X = 0, Kind2Y = 0;
  std::uint8_t Kind0Mode = 0;
  std::int32_t Kind0X = 0, Kind0Y = 0;
  ShortText<128> DisplayName{};

  template <typename R, typename V>
  static constexpr void Fields(R& r, V& v) {
    v(r.Id, r.Enabled, r.ArchiveName, r.EntryName, r.PictureKind, r.Unread, r.LoopFrame, r.FrameMs, r.FrameSizeFrom,
      r.FrameWidth, r.FrameHeight, r.AnchorMode, r.OffsetX, r.OffsetY, r.Kind2Mode, r.Kind2X, r.Kind2Y, r.Kind0Mode,
      r.Kind0X, r.Kind0Y, r.DisplayName);
  }
};

// The records of the file's bytes: an int32 count, then that many records. A negative count
// reads none; a file shorter than its count gives the whole records it holds. Each shortfall
// is named in `fault` (left empty for a sound file).
std::vector<FlashPicRecord> ParseFlashPicTable(std::string_view bytes, std::string* fault = nullptr);

// A loaded overlay picture with its frame layout.
struct TSingleFlashPicMem {
  const FlashPicRecord* Record = nullptr;
  Tqe_Mem8bit Picture;
  std::int32_t FrameW = 0, FrameH = 0;
  std::int32_t FrameCount = 0;
  std::uint8_t Orientation = 0;  // 1 frames side by side, 2 stacked
};

class TFlashPicManager {
 public:
  // Reads the table under the resource root; a missing file leaves it empty.
  void Load();
  // The table of these bytes, every picture forgotten.
  void LoadFrom(std::string_view bytes);
  const FlashPicRecord* Find(std::int32_t id) const;
  // The loaded picture of the id, loading it on first use; none for kinds other than 1, a
  // missing archive or entry, an empty picture and ids outside 1..n (logged).
  TSingleFlashPicMem* Get(std::int32_t id);
  TSingleFlashPicMem* LoadEntry(std::int32_t id);
  bool Knows(std::int32_t id) const { return Find(id) != nullptr; }
  // The overlay's shown name; empty for an id the table does not hold.
  Bytes Name(std::int32_t id) const;
  std::size_t Count() const { return records_.size(); }

 private:
  std::vector<FlashPicRecord> records_;
  std::vector<std::unique_ptr<TSingleFlashPicMem>> pictures_;
};

class TSingleFlashPicDraw {
 public:
  // Binds the picture (unless another is bound: false) and starts it; seconds 0 never expire.
  bool Start(std::int32_t id, std::int32_t seconds);
  void Clear();
  bool IsShowing() const;
  bool IsUnbound() const { return pic_ == nullptr; }
  std::int32_t PictureId() const;
  TSingleFlashPicMem* FlashPic() const { return pic_; }
  std::int32_t SecondsLeft() const { return secondsLeft_; }
  // The current frame at the carrier's map point (x, y) less the view origin (b, a), then the
  // animation's step; the expiry is reported to the server as the count reaches 1.
  void Draw(std::int32_t x, std::int32_t y, std::int32_t a, std::int32_t b);
  // "(1天1时)", "(59秒)", "(永久)"; "失效" when unbound.
  Bytes TimeLeftText() const;

 private:
  TSingleFlashPicMem* pic_ = nullptr;
  std::int32_t frame_ = 0;
  std::uint32_t lastTick_ = 0;
  std::int32_t secondsLeft_ = 0;
  std::int32_t msAccu_ = 0;
  std::uint8_t on_ = 0;
};

TFlashPicManager* FlashPics();
TFlashPicManager& CreateFlashPics();
void DestroyFlashPics();

}  // namespace xv
