// Sprite-set entries from arbitrary bytes: the head is refused or holds N of 8..201, and a
// loaded direction has rising frame ends inside the entry and holds exactly its frames' pixels;
// nothing is read or written out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string_view>

#include "resources/figure_sets.h"
#include "resources/qe_mrg_file.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "support/resources/mrg_writer.h"

namespace {

template <std::int32_t kFrames>
void LoadEveryDirection(xv::Tqe_MrgFile& mrg, const xv::SpriteSetHeader& header) {
  for (std::int32_t d = 0; d < xv::kSetDirections; ++d) {
    xv::DirectionFrames<kFrames> frames;
    if (!xv::LoadSetDirection(mrg, 0, header, d, frames).empty()) continue;
    std::size_t pixels = 0;
    std::int32_t previous = d == 0 ? 0 : header.frames[static_cast<std::size_t>(d * frames.frameCount - 1)].end;
    for (std::int32_t k = 0; k < frames.frameCount; ++k) {
      if (frames.info[k].end < previous || header.dataStart + static_cast<std::int64_t>(frames.info[k].end) > header.entrySize)
        std::abort();
      previous = frames.info[k].end;
      const auto frame = frames.Frame(k);
      if (frame.size() != static_cast<std::size_t>(frames.info[k].width) * frames.info[k].height) std::abort();
      pixels += frame.size();
    }
    if (pixels != frames.pixels.size() || frames.bytes != static_cast<std::int32_t>(pixels)) std::abort();
  }
}

// Random bytes seldom make a usable head, so half the inputs are shaped into one: N from the
// first byte, frame sizes from the input, end offsets made rising, the rest as packed blocks.
xv::Bytes ShapedEntry(std::string_view input) {
  const std::int32_t count = 8 * (1 + static_cast<std::uint8_t>(input[1 % input.size()]) % 25);
  xv::Bytes entry;
  xv::test::AppendInt32(entry, count);
  entry.append(xv::kSetPaletteBytes, '\x01');
  std::size_t at = 2;
  const auto next = [&] { return static_cast<std::uint8_t>(at < input.size() ? input[at++] : 0); };
  std::int32_t end = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    entry += static_cast<char>(next());
    entry += static_cast<char>(next());
    entry += static_cast<char>(next());
    entry += static_cast<char>(next());
    entry += static_cast<char>(next() % 40);  // width
    entry += '\0';
    entry += static_cast<char>(next() % 40);  // height
    entry += '\0';
    end += next() % 64;
    xv::test::AppendInt32(entry, end);
  }
  entry += input.substr(std::min(at, input.size()));
  return entry;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_sprite_set) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const xv::Bytes input = size > 0 && (data[0] & 1) ? ShapedEntry(raw) : xv::Bytes(raw);
  size = input.size();
  xv::test::WriteFuzzFile("s.mrg", xv::test::BuildMrgArchive({{"a", input}, {"b", xv::Bytes(64, '\x7F')}}));
  xv::Tqe_MrgFile mrg("s.mrg");
  for (const std::int32_t limit : {15, 20}) {
    xv::SpriteSetHeader header;
    if (!xv::ReadSpriteSetHeader(mrg, 0, limit, header).empty()) continue;
    if (header.count < 8 || header.count > xv::kMaxSetFrames || header.count / 8 > limit ||
        header.entrySize != static_cast<std::int64_t>(size))
      std::abort();
    if (limit == 15) {
      LoadEveryDirection<15>(mrg, header);
    } else {
      LoadEveryDirection<20>(mrg, header);
    }
  }
  return 0;
}
