// Unpacks arbitrary bytes twice: once with room for anything a block can hold, once into a
// smaller buffer that must take exactly a prefix of the same output and say it was cut. Both
// must match the plain unpacker bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "core/lzss.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_lzss) {
  const std::span<const std::uint8_t> block(data, size);
  if (xv::LzssHeaderSize(block) < 0) std::abort();

  // At most 18 bytes out for every 2 bytes in.
  std::vector<std::uint8_t> full(size * 9 + 1);
  const xv::LzssResult all = xv::LzssDecode(block, full);
  if (all.Overlong || all.Count < 0 || static_cast<std::size_t>(all.Count) >= full.size()) std::abort();

  const std::size_t room = size == 0 ? 0 : data[size - 1] % (static_cast<std::size_t>(all.Count) + 1);
  std::vector<std::uint8_t> part(room);
  const xv::LzssResult some = xv::LzssDecode(block, part);
  if (static_cast<std::size_t>(some.Count) != room) std::abort();
  if (some.Overlong != (room < static_cast<std::size_t>(all.Count))) std::abort();
  if (room != 0 && std::memcmp(part.data(), full.data(), room) != 0) std::abort();

  for (std::size_t space : {full.size(), room}) {
    std::vector<std::uint8_t> fast(space, 0x5A);
    std::vector<std::uint8_t> plain(space, 0x5A);
    const xv::LzssResult a = xv::LzssDecode(block, fast);
    const xv::LzssResult b = xv::LzssDecodeReference(block, plain);
    if (a.Count != b.Count || a.Overlong != b.Overlong || a.Refused != b.Refused || fast != plain) std::abort();
  }
  return 0;
}
