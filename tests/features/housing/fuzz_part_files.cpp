// The component part files from arbitrary bytes: the first byte picks the editor, the second how
// the rest splits into picture table and component file; every part number of the file is read.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/housing/part_files.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_part_files) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto editor = (data[0] & 1) != 0 ? xv::ComponentPartFiles::Editor::Home : xv::ComponentPartFiles::Editor::Hall;
  const std::size_t split = std::min<std::size_t>(data[1] * 9u, size - 2);
  auto parts = std::make_unique<xv::ComponentPartFiles>(editor);
  parts->ReadPictureTable(bytes.substr(2, split));
  parts->ReadComponentFile(bytes.substr(2 + split));
  xv::TComponentInfo info;
  for (int part = -1; part <= parts->PartCount() + 1; ++part) parts->ReadRecord(part, info);
  (void)parts->PictureInfo(static_cast<std::uint16_t>(size));
  return 0;
}
