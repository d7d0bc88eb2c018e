// JPEG entries from arbitrary bytes (half of them behind a valid JPEG's headers, so the decoder
// reaches the pixel data): opening and decoding rectangles never reads or writes out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mrg_file.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"

namespace {

// A valid picture's headers up to and including its start-of-scan segment: the fuzzed bytes
// then stand in for the compressed pixels.
const xv::Bytes& ValidStart() {
  static const xv::Bytes start = [] {
    const xv::Bytes jpeg = xv::test::MakeJpeg(24, 16, xv::test::JpegKind::Colour, [](int x, int y) {
      return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 9),
                                         static_cast<std::uint8_t>(y * 13), 77, 0};
    });
    const std::size_t sos = jpeg.find("\xFF\xDA");
    const std::size_t length = static_cast<std::uint8_t>(jpeg[sos + 2]) << 8 |
                               static_cast<std::uint8_t>(jpeg[sos + 3]);
    return jpeg.substr(0, sos + 2 + length);
  }();
  return start;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_jpeg_entry) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const xv::Bytes entry = (data[0] & 1) ? ValidStart() + xv::Bytes(input) : xv::Bytes(input);
  xv::test::WriteFuzzFile("j.mrg", xv::test::BuildMrgArchive({{"j", entry}}));
  xv::Tqe_MrgFile mrg("j.mrg");
  xv::TIJL_JpgToBmp jpg;
  jpg.IjlOpenEntry(0, mrg);
  if (!jpg.Open() || static_cast<long long>(jpg.Width()) * jpg.Height() > 4'000'000) return 0;
  const int w = jpg.Width() < 64 ? jpg.Width() : 64;
  const int h = jpg.Height() < 64 ? jpg.Height() : 64;
  std::vector<std::uint8_t> out(xv::TIJL_JpgToBmp::RowStride(w) * static_cast<std::size_t>(h));
  jpg.IjlDecodeRect(out, 0, 0, w, h);
  jpg.IjlDecodeRect(out, jpg.Width() - w, jpg.Height() - h, jpg.Width(), jpg.Height());
  return 0;
}
