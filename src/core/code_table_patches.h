// The start-up patch lists of the code tables: "dat\FontAr.dat" (GBOrder) and
// "dat\FontAr_BIG5.dat" (Big5Order), one "slot,HEXCODE" entry per line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace xv {

struct CodeTablePatchResult {
  bool gbListFound = false;
  bool big5ListFound = false;
  int applied = 0;
  // One line per refused entry, naming the file, line number and text, for the error log.
  std::vector<std::string> refused;
};

// Reads both lists under the resource root and applies every entry through AddGBOrder or
// AddBID5Order. A missing list is skipped; a bad or refused line is reported and the next one
// read. Blank lines are ignored.
CodeTablePatchResult LoadCodeTablePatches(const std::filesystem::path& resourceRoot);

}  // namespace xv
