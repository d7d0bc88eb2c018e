// The data-file checksum report that the server asks for at login and on demand, and the small
// text helpers for names: squeezing blanks out, making received names showable.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/byte_string.h"

namespace xv {

namespace platform {
class GameFiles;
}

inline constexpr std::size_t kChecksumFileCount = 17;
inline constexpr std::size_t kChecksumReportSize = kChecksumFileCount * 4;

// The seventeen files of the report, in report order, relative to the resource root.
extern const std::array<std::string_view, kChecksumFileCount> kChecksumDataFiles;

// The sum of one file in mode 0, 1 or 2 (any other mode sums to 0). Raises GameError when the
// file cannot be opened.
std::uint32_t ChecksumDataFile(const platform::GameFiles& files, std::string_view path,
                               std::uint8_t mode);
// The 68-byte report: each file's sum as four bytes, lowest first. Raises the GameError of the
// first file that cannot be opened: the server is never sent a partial or made-up report.
Bytes ReportDataChecksums(const platform::GameFiles& files, std::uint8_t mode);
// The same over the resource root.
Bytes ReportDataChecksums(std::uint8_t mode);

// The name without blanks, zero bytes and blank-looking double-byte characters, trimmed.
Bytes SqueezeText(std::string_view text);
// The two plain symbols that stand for a double-byte character that cannot be shown.
std::pair<char, char> NameSubstituteSymbols(std::uint8_t lead, std::uint8_t trail);
// The name with every unshowable character replaced by symbols (same length), or the empty
// text when it ends in a lone lead byte.
Bytes MakeNameDisplayable(std::string_view name);

}  // namespace xv
