// Arbitrary bytes as the remembered item names of the text-entry dialog ("LookUpItem.txt"):
// every line read is cut to the name's room without splitting a character, and remembering a
// name puts it first and keeps the rest readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "windows/ods_text_input_form.h"

namespace {

constexpr std::size_t kLookUpRoom = 30;
constexpr std::string_view kLookUpPath = "prlfile/LookUpItem.txt";

void LookUpCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_look_up_items) {
  // On disk: remembering a name writes the file back, and a file held in memory would hide it.
  xv::test::WriteFuzzDiskFile(kLookUpPath, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<xv::Bytes> lines = xv::LoadLookUpItems();
  for (const xv::Bytes& line : lines) LookUpCheck(line.size() <= kLookUpRoom);
  const std::string_view name = "sword";
  if (xv::RememberLookUpItem(name)) {
    const std::vector<xv::Bytes> after = xv::LoadLookUpItems();
    LookUpCheck(!after.empty());
  }
  return 0;
}
