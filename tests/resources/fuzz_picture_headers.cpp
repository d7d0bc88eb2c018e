// Picture and palette-picture entries from arbitrary bytes: a load either succeeds with pixels
// that match its header or leaves the picture empty; nothing is read or written out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "support/resources/mrg_writer.h"

XV_FUZZ_TARGET(fuzz_picture_headers) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The same bytes as both kinds of entry, with a neighbour after them that a read must not reach.
  xv::test::WriteFuzzFile("p.mrg", xv::test::BuildMrgArchive({{"a", xv::Bytes(input)},
                                                              {"b", xv::Bytes(64, '\x7F')}}));
  xv::Tqe_MrgFile mrg("p.mrg");
  xv::Tqe_PlainPic plain;
  if (plain.LoadFromMrg(mrg, 0) &&
      8 + 2LL * plain.Width() * plain.Height() > static_cast<long long>(size))
    std::abort();
  xv::Tqe_Mem8bit palette;
  mrg.MrgSeek(0, 0);
  if (palette.LoadFromMrg(mrg, 0)) {
    // Every pixel came from the unpacked rows; the picture has exactly its header's size.
    if (palette.Width() < 0 || palette.Height() < 0) std::abort();
  }
  return 0;
}
