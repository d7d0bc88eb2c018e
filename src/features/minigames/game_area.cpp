/*
 * Loads the sprites and pictures the single-player games share and draws their common pieces. Both
 * loaders open the archive by path, find the name through FindEntry and turn a missing entry or a
 * GameError into false, so a game can go on without its pictures. The frame bars and the number
 * board ignore that result when they load their sheets; their Draw methods test Pixels() instead
 * and leave out what did not load.
 */
#include "features/minigames/game_area.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

constexpr std::int32_t kDigitWidth = 24;
constexpr std::int32_t kDigitHeight = 48;
constexpr std::int32_t kLargeDigitWidth = 48;
constexpr std::int32_t kBoardSide = 60;
constexpr std::int32_t kDigitInset = 6;
// The first digit's cell spans 6 to 30 from the plate's edge and the second 29 to 53, so the two
// overlap by one column.
constexpr std::int32_t kSecondDigitX = 29;

// The archive's entry by name, or -1 (logged once) when the name is missing; a missing archive
// is empty and noted by the archive itself.
std::int32_t FindEntry(Tqe_MrgFile& archive, std::string_view name) {
  const std::int32_t entry = archive.MrgIndexOf(name);
  static std::set<std::string> logged;
  if (entry < 0 && logged.insert(archive.Path() + "|" + std::string(name)).second)
    LogError("no entry " + std::string(name) + " in " + archive.Path());
  return entry;
}

}  // namespace

// A source 20 wide drawn at x = 64 gives left 74 and right 84: its first 10 columns are cut, the
// result is 10 wide and x becomes 74.
PixelRect ClipToGameArea(std::int32_t& x, std::int32_t& y, const PixelRect& source) {
  const std::int32_t left = std::max(x, kGameAreaRect.left);
  const std::int32_t top = std::max(y, kGameAreaRect.top);
  const std::int32_t right = std::min(x + (source.right - source.left), kGameAreaRect.right);
  const std::int32_t bottom = std::min(y + (source.bottom - source.top), kGameAreaRect.bottom);
  if (left >= right || top >= bottom) return PixelRect{};
  PixelRect dest;
  dest.left = source.left + (left - x);
  dest.top = source.top + (top - y);
  dest.right = dest.left + (right - left);
  dest.bottom = dest.top + (bottom - top);
  // Written last, since the source offsets above are measured from the old x and y.
  x = left;
  y = top;
  return dest;
}

bool LoadGameSprite(std::string_view archivePath, std::string_view entryName, Tqe_Mem8bit& sheet) {
  sheet.SetKeyMask(1);
  sheet.SetKeyColour(0);
  try {
    Tqe_MrgFile archive(archivePath);
    const std::int32_t entry = FindEntry(archive, entryName);
    if (entry < 0) return false;
    archive.MrgSeek(entry, 0);
    return sheet.LoadFromMrg(archive, entry);
  } catch (const GameError& e) {
    LogError(std::string(archivePath) + ": " + e.what());
    return false;
  }
}

bool LoadGameJpeg(std::string_view archivePath, std::string_view entryName, std::int32_t width, std::int32_t height,
                  Tqe_PlainPic& picture, std::vector<std::uint8_t>& buffer) {
  picture.SetSize(width, height);
  try {
    Tqe_MrgFile archive(archivePath);
    const std::int32_t entry = FindEntry(archive, entryName);
    if (entry < 0) return false;
    archive.MrgSeek(entry, 0);
    TIJL_JpgToBmp jpeg;
    jpeg.IjlOpenEntry(entry, archive);
    if (!jpeg.Open()) return false;
    // A larger picture passes and is cropped to its top left part; a smaller one could not fill
    // the rectangle decoded below.
    if (jpeg.Width() < width || jpeg.Height() < height) {
      LogBadEntryOnce(archive, entry, "picture smaller than " + std::to_string(width) + "x" + std::to_string(height));
      return false;
    }
    const std::size_t stride = TIJL_JpgToBmp::RowStride(width);
    buffer.resize(stride * static_cast<std::size_t>(height));
    std::vector<std::uint8_t>& bgr = buffer;
    jpeg.IjlDecodeRect(bgr, 0, 0, width, height);
    // Tested again after decoding: if the decoder is no longer open, the rows are not used.
    if (!jpeg.Open()) return false;
    // Rows in the buffer start stride bytes apart, while FromRgb24 is given rows of exactly width
    // * 3 bytes, 1920 for a width of 640.
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
    for (std::int32_t row = 0; row < height; ++row)
      std::copy_n(bgr.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row)),
                  static_cast<std::ptrdiff_t>(width) * 3,
                  packed.begin() + static_cast<std::ptrdiff_t>(row) * width * 3);
    picture.FromRgb24(packed);
    return true;
  } catch (const GameError& e) {
    LogError(std::string(archivePath) + ": " + e.what());
    return false;
  }
}

FrameBars::FrameBars() {
  LoadGameSprite(kOdsGameArchive, "LRframe", leftRight_);
  LoadGameSprite(kOdsGameArchive, "UDframe", upDown_);
}

// Each sheet holds two bars. They land just inside kGameAreaRect: 74 to 85 and 703 to 714 across,
// 4 to 15 and 473 to 484 down.
void FrameBars::Draw(Tqe_PlainPic& target) const {
  if (leftRight_.Pixels() != nullptr) {
    target.DrawClipped(74, 4, leftRight_, PixelRect{0, 0, 11, 480}, 1);
    target.DrawClipped(703, 4, leftRight_, PixelRect{11, 0, 22, 480}, 1);
  }
  if (upDown_.Pixels() != nullptr) {
    target.DrawClipped(85, 4, upDown_, PixelRect{0, 0, 618, 11}, 1);
    target.DrawClipped(85, 473, upDown_, PixelRect{0, 11, 618, 22}, 1);
  }
}

TOds_Number::TOds_Number() {
  LoadGameSprite(kOdsGameArchive, "Number", DigitsPic);
  LoadGameSprite(kOdsGameArchive, "Number01", LargeDigitsPic);
  LoadGameSprite(kOdsGameArchive, "NumBoard", BoardPic);
}

void TOds_Number::Draw(std::int32_t number, Tqe_PlainPic& target) const {
  if (BoardPic.Pixels() != nullptr) target.DrawClipped(X, Y, BoardPic, PixelRect{0, 0, kBoardSide, kBoardSide}, 1);
  number = std::max(number, 0);
  if (number == 0) return;
  if (number <= 9) {
    if (LargeDigitsPic.Pixels() == nullptr) return;
    // This sheet starts at digit 1, so 7 is cut from 288 to 336; the small sheet below starts at
    // 0.
    const std::int32_t sx = (number - 1) * kLargeDigitWidth;
    target.DrawClipped(X + kDigitInset, Y + kDigitInset, LargeDigitsPic,
                       PixelRect{sx, 0, sx + kLargeDigitWidth, kDigitHeight}, 1);
    return;
  }
  if (DigitsPic.Pixels() == nullptr) return;
  const std::string digits = std::to_string(number);
  // From 10 up there are at least two characters to read; 45 takes the cells 96 to 120 and 120 to
  // 144.
  const std::int32_t first = digits[0] - '0';
  const std::int32_t second = digits[1] - '0';
  target.DrawClipped(X + kDigitInset, Y + kDigitInset, DigitsPic,
                     PixelRect{first * kDigitWidth, 0, (first + 1) * kDigitWidth, kDigitHeight}, 1);
  target.DrawClipped(X + kSecondDigitX, Y + kDigitInset, DigitsPic,
                     PixelRect{second * kDigitWidth, 0, (second + 1) * kDigitWidth, kDigitHeight}, 1);
}

}  // namespace xv
