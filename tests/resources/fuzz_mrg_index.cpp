// Archive headers, records and name blocks from arbitrary bytes: opening either refuses the
// archive or gives one whose look-ups and reads stay inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "resources/qe_mrg_file.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"

XV_FUZZ_TARGET(fuzz_mrg_index) {
  xv::test::WriteFuzzFile("f.mrg", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    xv::Tqe_MrgFile mrg("f.mrg");
    std::byte buffer[64];
    for (std::int32_t i = -1; i <= mrg.Count() && i < 40; ++i) {
      mrg.MrgReadAt(i, buffer, 0);
      mrg.MrgReadNext(i, buffer);
      mrg.MrgCursorOffset(i);
      mrg.MrgSeek(i, 3);
      mrg.MrgReadNext(i, buffer);
      if (mrg.MrgEntrySize(i) < (1 << 20)) mrg.MrgReadEntry(i);
    }
    for (const std::string& name : mrg.Names()) {
      if (mrg.MrgIndexOf(name) < 0) std::abort();
    }
    mrg.MrgIndexOf("a");
  } catch (const xv::ArchiveError&) {
  }
  return 0;
}
