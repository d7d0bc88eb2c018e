/*
 * Turns the bytes of a cursor, icon or animated cursor file into frames, an order of steps and a
 * time for each step. ParseCursorFile branches on the leading tag: a RIFF file goes to
 * ParseAnimation, which sends its "icon" chunks through ParseIconDirectory, while other files go
 * there directly; DecodeImage then makes the pixels. One Failure travels down the whole path with
 * the caller's error text and a pixel budget shared by all frames. Sizes and offsets read from the
 * file are checked with Has or ChunkAt before the bytes behind them are read. StepAt later turns
 * elapsed time into a step.
 */
#include "platform/cursor_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace xv::platform {
namespace {

// All frames of one file together; a file of many huge frames is refused rather than expanded.
constexpr std::size_t kMaxTotalPixels = 4u << 20;
constexpr std::size_t kMaxImagesPerFile = 64;
// One jiffy is 1/60 s.
constexpr std::uint32_t kJiffyMsNumerator = 1000;
constexpr std::uint32_t kJiffiesPerSecond = 60;

// Little-endian reads that never leave the bytes they were given.
class ByteView {
 public:
  explicit ByteView(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t size() const { return data_.size(); }
  // Subtracts instead of adding, so a huge offset or count cannot wrap round: of 100 bytes, offset
  // 90 leaves 10, and a count of 11 fails.
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  // This and the other number reads check nothing; the caller must have asked Has for the range.
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(data_[at]) | static_cast<std::uint32_t>(data_[at + 1]) << 8 |
           static_cast<std::uint32_t>(data_[at + 2]) << 16 |
           static_cast<std::uint32_t>(data_[at + 3]) << 24;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  // Checks its own range, so a tag past the end simply does not match.
  bool Tag(std::size_t at, std::string_view tag) const {
    return Has(at, tag.size()) && std::memcmp(data_.data() + at, tag.data(), tag.size()) == 0;
  }
  std::uint8_t operator[](std::size_t at) const { return data_[at]; }
  std::span<const std::uint8_t> Sub(std::size_t offset, std::size_t count) const {
    return data_.subspan(offset, count);
  }

 private:
  std::span<const std::uint8_t> data_;
};

// Notes a reason and returns nullopt, so `return fail(...)` suits a function returning any
// optional. The budget is held by pointer, which lets a const Failure still share what is left of
// it.
struct Failure {
  std::string* error;
  std::size_t* pixelBudget;

  std::nullopt_t operator()(const char* why) const {
    // The first reason wins; failures of later images do not overwrite it.
    if (error != nullptr && error->empty()) *error = why;
    return std::nullopt;
  }
};

// Bytes in a row, padded to a multiple of four: 5 pixels of 24 bits need 15 bytes and take 16, and
// 33 pixels of 1 bit take 8.
std::size_t RowStride(std::size_t width, std::size_t bits) { return (width * bits + 31) / 32 * 4; }

// One device-independent bitmap of an icon directory: colour rows then the AND mask rows,
// both from the bottom up.
std::optional<CursorFrame> DecodeImage(const ByteView& image, int hotX, int hotY, const Failure& fail) {
  static constexpr std::array<std::uint8_t, 8> kPng{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (image.Has(0, kPng.size()) && std::equal(kPng.begin(), kPng.end(), image.Sub(0, 8).begin())) {
    return fail("PNG cursor images are not supported");
  }
  if (!image.Has(0, 40)) return fail("cursor image header cut short");
  const std::uint32_t headerSize = image.U32(0);
  const std::int32_t width = image.I32(4);
  // Counts the colour rows and the mask rows together, so a picture 32 pixels high says 64.
  const std::int32_t doubledHeight = image.I32(8);
  const std::uint16_t bits = image.U16(14);
  const std::uint32_t compression = image.U32(16);
  const std::uint32_t coloursUsed = image.U32(32);
  // A longer header is accepted, as the palette is looked for after `headerSize` bytes and not
  // after 40.
  if (headerSize < 40 || !image.Has(0, headerSize)) return fail("cursor image header size");
  if (width <= 0 || width > kMaxCursorSide) return fail("cursor image width");
  // Negative heights, which mark rows stored from the top down, are refused here too.
  if (doubledHeight < 2 || doubledHeight / 2 > kMaxCursorSide) return fail("cursor image height");
  if (compression != 0) return fail("compressed cursor images are not supported");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    return fail("cursor image bit depth");
  }
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(doubledHeight / 2);
  // Compared with what earlier frames left, before memory is taken for the pixels. It also keeps
  // ParseAnimation's subtraction from going below zero.
  if (w * h > *fail.pixelBudget) return fail("cursor file holds too many pixels");

  std::size_t paletteEntries = 0;
  if (bits <= 8) {
    // Zero stands for the full palette of the bit depth, 16 entries at 4 bits.
    paletteEntries = coloursUsed != 0 ? coloursUsed : (std::size_t{1} << bits);
    if (paletteEntries > (std::size_t{1} << bits)) return fail("cursor palette too long");
  }
  // Palette, colour rows and mask follow each other without gaps. For 32 x 32 at 4 bits with a
  // 40-byte header, the palette is at 40, the colours at 104 (32 rows of 16 bytes) and the mask at
  // 616 (32 rows of 4), ending at 744.
  const std::size_t paletteAt = headerSize;
  const std::size_t colourAt = paletteAt + 4 * paletteEntries;
  const std::size_t colourStride = RowStride(w, bits);
  const std::size_t maskAt = colourAt + colourStride * h;
  const std::size_t maskStride = RowStride(w, 1);
  if (!image.Has(paletteAt, 4 * paletteEntries)) return fail("cursor palette cut short");
  if (!image.Has(colourAt, colourStride * h)) return fail("cursor colour rows cut short");
  // A missing mask is no failure yet, since a 32-bit image with alpha does without one.
  const bool hasMask = image.Has(maskAt, maskStride * h);

  CursorFrame frame;
  frame.width = width;
  frame.height = static_cast<int>(h);
  // A hot spot outside the picture moves to its nearest edge.
  frame.hotX = std::clamp(hotX, 0, width - 1);
  frame.hotY = std::clamp(hotY, 0, frame.height - 1);
  frame.argb.resize(w * h);

  auto paletteColour = [&](std::size_t index) -> std::uint32_t {
    if (index >= paletteEntries) return 0;  // an index past the palette shows black
    const std::size_t at = paletteAt + 4 * index;
    // Entries are stored blue, green, red and a fourth byte that is ignored, giving 0x00RRGGBB.
    return static_cast<std::uint32_t>(image[at]) | static_cast<std::uint32_t>(image[at + 1]) << 8 |
           static_cast<std::uint32_t>(image[at + 2]) << 16;
  };
  bool anyAlpha = false;
  for (std::size_t row = 0; row < h; ++row) {
    const std::size_t from = colourAt + (h - 1 - row) * colourStride;
    std::uint32_t* out = frame.argb.data() + row * w;
    for (std::size_t x = 0; x < w; ++x) {
      std::uint32_t colour = 0;
      switch (bits) {
        // The leftmost pixel sits in the highest bit: x = 9 is bit 6 of the second byte. With 4
        // bits, even pixels take the high half.
        case 1: colour = paletteColour(image[from + x / 8] >> (7 - x % 8) & 1); break;
        case 4: colour = paletteColour(image[from + x / 2] >> (x % 2 == 0 ? 4 : 0) & 0xF); break;
        case 8: colour = paletteColour(image[from + x]); break;
        case 24: {
          const std::size_t at = from + 3 * x;
          colour = static_cast<std::uint32_t>(image[at]) | static_cast<std::uint32_t>(image[at + 1]) << 8 |
                   static_cast<std::uint32_t>(image[at + 2]) << 16;
          break;
        }
        default: colour = image.U32(from + 4 * x); break;
      }
      // A 32-bit image whose alpha is zero throughout would be invisible, so it gets its opacity
      // from the mask instead.
      if (bits == 32 && (colour >> 24) != 0) anyAlpha = true;
      out[x] = colour;
    }
  }
  if (bits == 32 && anyAlpha) return frame;  // the alpha channel says everything
  if (!hasMask) return fail("cursor mask rows cut short");
  for (std::size_t row = 0; row < h; ++row) {
    const std::size_t from = maskAt + (h - 1 - row) * maskStride;
    std::uint32_t* out = frame.argb.data() + row * w;
    for (std::size_t x = 0; x < w; ++x) {
      // A clear mask bit shows the colour opaque; a set bit over black is transparent.
      const bool screenKept = (image[from + x / 8] >> (7 - x % 8) & 1) != 0;
      const std::uint32_t rgb = out[x] & 0xFFFFFF;
      // A kept screen pixel with colour would invert the screen, which a colour cursor cannot
      // do; black keeps such outlines visible on the game's mostly bright windows.
      if (screenKept) out[x] = rgb != 0 ? 0xFF000000u : 0;
      else out[x] = 0xFF000000u | rgb;
    }
  }
  return frame;
}

// An icon directory (".cur", ".ico", or a frame of an ".ani"): the first image that decodes.
std::optional<CursorFrame> ParseIconDirectory(const ByteView& file, const Failure& fail) {
  if (!file.Has(0, 6)) return fail("cursor header cut short");
  const std::uint16_t reserved = file.U16(0);
  const std::uint16_t type = file.U16(2);
  const std::uint16_t count = file.U16(4);
  if (reserved != 0 || (type != 1 && type != 2)) return fail("not a cursor file");
  if (count == 0 || count > kMaxImagesPerFile) return fail("cursor image count");
  if (!file.Has(6, 16u * count)) return fail("cursor directory cut short");
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    // Only type 2, a cursor, holds a hot spot in these fields. In an icon they mean something
    // else, so its hot spot is the top left.
    const int hotX = type == 2 ? file.U16(entry + 4) : 0;
    const int hotY = type == 2 ? file.U16(entry + 6) : 0;
    const std::uint32_t size = file.U32(entry + 8);
    const std::uint32_t offset = file.U32(entry + 12);
    if (!file.Has(offset, size)) {
      // The reason is noted but the next entry still gets its turn; ParseCursorFile clears the
      // text if the file parses after all.
      fail("cursor image outside the file");
      continue;
    }
    // The image gets a view of its own bytes, so its offsets count from its start and cannot reach
    // a neighbour.
    if (auto frame = DecodeImage(ByteView(file.Sub(offset, size)), hotX, hotY, fail)) return frame;
  }
  return std::nullopt;
}

std::uint32_t JiffiesToMs(std::uint32_t jiffies) {
  // 64 bits hold the product for any 32-bit count. 10 jiffies give 166 ms; 0 is raised to 1 so
  // that no step is without length.
  const std::uint64_t ms = std::uint64_t{jiffies} * kJiffyMsNumerator / kJiffiesPerSecond;
  return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(ms, 1, 60'000));
}

struct Chunk {
  std::size_t dataAt = 0;
  std::size_t size = 0;
  std::size_t next = 0;
};

// The chunk at `at` inside [.., end); nothing when its header or data passes `end`.
std::optional<Chunk> ChunkAt(const ByteView& file, std::size_t at, std::size_t end) {
  // `at` is compared first, as `end - at` would wrap if it were larger.
  if (at > end || end - at < 8) return std::nullopt;
  const std::size_t size = file.U32(at + 4);
  if (size > end - at - 8) return std::nullopt;
  // Data of odd size is followed by a pad byte: a chunk at 12 of size 5 has its data at 20 and the
  // next chunk at 26. If the pad is missing at the very end, `next` is one past `end`, which
  // simply stops the loops.
  Chunk c{at + 8, size, at + 8 + size + (size & 1)};
  return c;
}

// Collects the chunks in whatever order they come and checks them against each other only after
// the loop. One frame that fails to decode refuses the whole animation.
std::optional<CursorShape> ParseAnimation(const ByteView& file, const Failure& fail) {
  if (!file.Has(0, 12) || !file.Tag(8, "ACON")) return fail("not an animated cursor");
  // The RIFF size leaves out the first 8 bytes. Bytes after the stated end are ignored, and a size
  // beyond the file is cut to it.
  const std::size_t end = std::min<std::size_t>(file.size(), 8 + std::size_t{file.U32(4)});
  bool haveHeader = false;
  std::uint32_t frameCount = 0, stepCount = 0, defaultRate = 0, flags = 0;
  std::vector<std::uint32_t> rates, sequence;
  CursorShape shape;

  auto readWords = [&](const Chunk& c, std::vector<std::uint32_t>& out) {
    // Words past the step limit and an incomplete last word are dropped.
    const std::size_t n = std::min(c.size / 4, kMaxCursorSteps);
    out.clear();
    for (std::size_t i = 0; i < n; ++i) out.push_back(file.U32(c.dataAt + 4 * i));
  };

  for (std::size_t at = 12; at < end;) {
    const auto chunk = ChunkAt(file, at, end);
    if (!chunk) return fail("animated cursor chunk cut short");
    if (file.Tag(at, "anih")) {
      // 36 bytes reach just past the last field read, the flags at 32.
      if (chunk->size < 36) return fail("animated cursor header cut short");
      frameCount = file.U32(chunk->dataAt + 4);
      stepCount = file.U32(chunk->dataAt + 8);
      defaultRate = file.U32(chunk->dataAt + 28);
      flags = file.U32(chunk->dataAt + 32);
      haveHeader = true;
    } else if (file.Tag(at, "rate")) {
      readWords(*chunk, rates);
    } else if (file.Tag(at, "seq ")) {
      readWords(*chunk, sequence);
    } else if (file.Tag(at, "LIST") && chunk->size >= 4 && file.Tag(chunk->dataAt, "fram")) {
      const std::size_t listEnd = chunk->dataAt + chunk->size;
      // Starts after the "fram" tag and is bounded by the list's own end, so a frame cannot run
      // into the chunks behind it.
      for (std::size_t in = chunk->dataAt + 4; in < listEnd;) {
        const auto icon = ChunkAt(file, in, listEnd);
        if (!icon) return fail("animated cursor frame cut short");
        if (file.Tag(in, "icon")) {
          if (shape.frames.size() >= kMaxCursorFrames) return fail("animated cursor has too many frames");
          auto frame = ParseIconDirectory(ByteView(file.Sub(icon->dataAt, icon->size)), fail);
          if (!frame) return std::nullopt;
          *fail.pixelBudget -= frame->argb.size();
          shape.frames.push_back(std::move(*frame));
        }
        in = icon->next;
      }
    }
    at = chunk->next;
  }
  if (!haveHeader) return fail("animated cursor without header");
  if ((flags & 1) == 0) return fail("animated cursor of raw bitmaps is not supported");
  // The header's frame count is only held to the limit; the frames really read decide which ones a
  // step may name.
  if (frameCount > kMaxCursorFrames || stepCount > kMaxCursorSteps) {
    return fail("animated cursor counts past the limits");
  }
  if (shape.frames.empty()) return fail("animated cursor without frames");
  // Without a step count, each frame gets one step.
  if (stepCount == 0) stepCount = static_cast<std::uint32_t>(shape.frames.size());
  for (std::uint32_t step = 0; step < stepCount; ++step) {
    // Steps past the sequence show the frame of their own number: {0, 2} with three steps plays 0,
    // 2, 2. Steps past the rates take the default rate.
    const std::uint32_t frame = step < sequence.size() ? sequence[step] : step;
    if (frame >= shape.frames.size()) return fail("animated cursor step names a missing frame");
    shape.sequence.push_back(frame);
    shape.stepMs.push_back(JiffiesToMs(step < rates.size() ? rates[step] : defaultRate));
  }
  return shape;
}

}  // namespace

std::size_t CursorShape::StepAt(std::uint64_t elapsedMs) const {
  if (sequence.size() <= 1) return 0;
  std::uint64_t cycle = 0;
  for (std::uint32_t ms : stepMs) cycle += ms;
  // The animation repeats, so whole cycles are dropped: with steps of 100, 50 and 100 ms, 370
  // leaves 120, which is 20 ms into step 1.
  std::uint64_t t = cycle == 0 ? 0 : elapsedMs % cycle;
  for (std::size_t step = 0; step < stepMs.size(); ++step) {
    if (t < stepMs[step]) return step;
    t -= stepMs[step];
  }
  return 0;
}

std::optional<CursorShape> ParseCursorFile(std::span<const std::uint8_t> bytes, std::string* error) {
  // Must come first, because Failure writes only into an empty text.
  if (error != nullptr) error->clear();
  std::size_t pixelBudget = kMaxTotalPixels;
  const Failure fail{error, &pixelBudget};
  if (bytes.size() > kMaxCursorFileBytes) return fail("cursor file too large");
  const ByteView file(bytes);
  if (file.Tag(0, "RIFF")) {
    auto shape = ParseAnimation(file, fail);
    if (shape && error != nullptr) error->clear();
    return shape;
  }
  auto frame = ParseIconDirectory(file, fail);
  if (!frame) return std::nullopt;
  if (error != nullptr) error->clear();
  CursorShape shape;
  shape.frames.push_back(std::move(*frame));
  shape.sequence.push_back(0);
  // This 1 ms is never measured, as StepAt answers 0 at once for a single step.
  shape.stepMs.push_back(1);
  return shape;
}

}  // namespace xv::platform
