/*
 * Loads one archive entry into memory, checks its JPEG header and decodes rectangles of it on
 * request. Opening keeps the compressed bytes and the picture's size; each decode reads those
 * bytes again, and no decoded pixels are kept. A refused header or a failed decode stores an error
 * text, logs it and closes, after which decodes return at once until another entry is opened.
 */
#include "resources/ijl_jpg_to_bmp.h"

#include "platform/jpeg_decoder.h"
#include "resources/bad_entry_log.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem_sur.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

std::span<const std::uint8_t> AsBytes(const Bytes& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::size_t TIJL_JpgToBmp::RowStride(std::int32_t width) {
  // A width of 5 gives 15 + 3 = 18, cut to 16; a width of zero or less gives 0.
  return (3 * static_cast<std::size_t>(width > 0 ? width : 0) + 3) & ~std::size_t{3};
}

std::string TIJL_JpgToBmp::IjlErrorText(int status) {
  return platform::JpegStatusText(status) + "(" + std::to_string(status) + ")";
}

// Leaves the size and errorText_ alone, so the text can still be read after a failure.
void TIJL_JpgToBmp::Close() {
  open_ = false;
  stream_.clear();
  stream_.shrink_to_fit();
}

void TIJL_JpgToBmp::IjlOpenEntry(std::int32_t entry, Tqe_MrgFile& archive) {
  Close();
  errorText_.clear();
  archive_ = &archive;
  entry_ = entry;
  stream_ = archive.MrgReadEntry(entry);
  if (stream_.empty()) {
    LogBadEntryOnce(archive, entry, "no JPEG picture in the entry");
    return;
  }
  platform::JpegInfo info;
  std::string detail;
  const int status = platform::ReadJpegHeader(AsBytes(stream_), info, detail);
  // A readable header with a refused size still has status kJpegOk, so the error text below
  // reports kJpegUnsupported in its place.
  if (status == platform::kJpegOk && !IsPictureSize(info.width, info.height)) {
    detail = "picture of " + std::to_string(info.width) + "x" + std::to_string(info.height);
  } else if (status == platform::kJpegOk) {
    width_ = info.width;
    height_ = info.height;
    channels_ = info.channels;
    open_ = true;
    return;
  }
  errorText_ = IjlErrorText(status == platform::kJpegOk ? platform::kJpegUnsupported : status);
  LogBadEntryOnce(archive, entry, errorText_ + " " + detail);
  Close();
}

void TIJL_JpgToBmp::IjlDecodeRect(std::span<std::uint8_t> out, std::int32_t left,
                                  std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // Turning away empty rectangles also keeps the stride above zero for the division below.
  if (!open_ || right <= left || bottom <= top) return;
  const std::size_t stride = RowStride(right - left);
  if (out.size() / stride < static_cast<std::size_t>(bottom - top)) return;
  std::string detail;
  const int status =
      platform::DecodeJpegRect(AsBytes(stream_), left, top, right, bottom, out, stride, detail);
  if (status == platform::kJpegOk) return;
  errorText_ = IjlErrorText(status);
  // Logged, not shown in a box: animation frames and tiles reopen their entry every time they
  // are drawn, so one damaged entry would raise a box on every pass and stop the game.
  if (archive_) LogBadEntryOnce(*archive_, entry_, errorText_ + " " + detail);
  Close();
}

bool TIJL_JpgToBmp::BitmapToRgb565(std::span<const std::uint8_t> bgr, std::int32_t width,
                                   std::int32_t height, std::size_t stride,
                                   std::span<std::uint16_t> out) {
  if (width < 0 || height < 0) return false;
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  if (h == 0 || w == 0) return true;
  // The last row needs only its pixels, not a full stride: 5 x 2 pixels at stride 16 need 16 + 15
  // = 31 bytes. The size test against 3 * w comes first so that the subtraction cannot wrap.
  if (stride < 3 * w || out.size() / w < h || bgr.size() < 3 * w ||
      (bgr.size() - 3 * w) / stride < h - 1)
    return false;
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* row = bgr.data() + y * stride;
    for (std::size_t x = 0; x < w; ++x)
      out[y * w + x] = Rgb565FromBgr(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  return true;
}

}  // namespace xv
