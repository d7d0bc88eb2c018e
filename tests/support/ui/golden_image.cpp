/*
 * Compares a drawn picture with a stored one, or stores it when an update is requested.
 * CompareWithGolden drives the rest: it either encodes and writes the picture, or reads, decodes
 * and compares pixel by pixel. An empty string means success there but failure in ReadGoldenFile.
 */
#include "support/ui/golden_image.h"

#include <zlib.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace xv::test {
namespace {

// Only the exact value "1" counts; unset or anything else means compare.
bool UpdateRequested() {
  const char* flag = std::getenv("XV_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

std::string GoldenStoredName(const std::filesystem::path& file) { return file.string() + ".gz"; }

}  // namespace

std::string ReadGoldenFile(const std::filesystem::path& file) {
  gzFile in = gzopen(GoldenStoredName(file).c_str(), "rb");
  if (in == nullptr) return {};
  std::string out;
  char chunk[1 << 16];
  int got = 0;
  while ((got = gzread(in, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(got));
  // gzread returns -1 on an error, so what was unpacked before it is dropped instead of passing
  // for a whole file.
  const bool damaged = got < 0;
  gzclose(in);
  return damaged ? std::string() : out;
}

bool WriteGoldenFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ignored;
  // A failure here is not reported by itself; gzopen then fails and the result is false.
  std::filesystem::create_directories(file.parent_path(), ignored);
  gzFile out = gzopen(GoldenStoredName(file).c_str(), "wb9");
  if (out == nullptr) return false;
  // gzwrite returns 0 on an error, so an empty `bytes` skips the call.
  const bool written = bytes.empty() ||
                       gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size())) == static_cast<int>(bytes.size());
  // gzclose stands first so that the file is closed even after a failed write; it also flushes, so
  // some write errors only show here.
  return gzclose(out) == Z_OK && written;
}

Bytes EncodeGoldenPpm(const Tqe_MemSur& picture) {
  Bytes out = "P6\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    for (std::int32_t x = 0; x < picture.Width(); ++x) {
      const std::uint16_t p = picture.Pixel(x, y);
      const int r = p >> 11 & 31, g = p >> 5 & 63, b = p & 31;
      // The top bits are repeated at the bottom, so 31 becomes 255 and 20 becomes 160 | 5 = 165.
      // Decoding shifts them off again: 165 >> 3 is 20.
      out += static_cast<char>(r << 3 | r >> 2);
      out += static_cast<char>(g << 2 | g >> 4);
      out += static_cast<char>(b << 3 | b >> 2);
    }
  }
  return out;
}

bool DecodeGoldenPpm(const std::string& bytes, std::int32_t& width, std::int32_t& height,
                     std::vector<std::uint16_t>& pixels) {
  std::istringstream in(bytes);
  std::string magic;
  int w = 0, h = 0, max = 0;
  if (!(in >> magic >> w >> h >> max) || magic != "P6" || max != 255 || w <= 0 || h <= 0) return false;
  // Skips just the one line break after 255. Reading with >> would also swallow pixel bytes that
  // look like white space.
  in.get();
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (bytes.size() - start != 3 * count) return false;
  std::vector<std::uint16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto r = static_cast<std::uint8_t>(bytes[start + 3 * i]);
    const auto g = static_cast<std::uint8_t>(bytes[start + 3 * i + 1]);
    const auto b = static_cast<std::uint8_t>(bytes[start + 3 * i + 2]);
    out[i] = static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
  }
  // The results are set only after every check has passed, so a failure leaves all three
  // untouched.
  width = w;
  height = h;
  pixels = std::move(out);
  return true;
}

std::string CompareWithGolden(const Tqe_MemSur& picture, const std::filesystem::path& file) {
  if (UpdateRequested()) return WriteGoldenFile(file, EncodeGoldenPpm(picture)) ? "" : "cannot write " + file.string();
  const std::string bytes = ReadGoldenFile(file);
  if (bytes.empty()) return "no golden image " + file.string() + " (run with XV_UPDATE_GOLDEN=1 to make it)";
  std::int32_t w = 0, h = 0;
  std::vector<std::uint16_t> expected;
  if (!DecodeGoldenPpm(bytes, w, h, expected)) return "golden image " + file.string() + " is damaged";
  // The sizes must agree before the loop, which uses the golden's size to index both pictures.
  if (w != picture.Width() || h != picture.Height()) {
    return "size " + std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()) +
           ", golden " + std::to_string(w) + "x" + std::to_string(h);
  }
  std::size_t differing = 0;
  std::string first;
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      const std::uint16_t want = expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
      if (picture.Pixel(x, y) == want) continue;
      // Every difference is counted but only the first is described, with raw 5-6-5 values in
      // decimal: pure red is 63488.
      if (differing++ == 0) {
        first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                std::to_string(picture.Pixel(x, y)) + " instead of " + std::to_string(want);
      }
    }
  }
  return differing == 0 ? "" : std::to_string(differing) + " pixels differ from " + file.string() + ";" + first;
}

}  // namespace xv::test
