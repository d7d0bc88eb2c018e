// Writes the code tables' patch lists ("dat\FontAr.dat", "dat\FontAr_BIG5.dat") for tests and the
// sample data, each line scrambled with the configured key exactly as the loader expects.
#pragma once

#include <string>
#include <vector>

namespace xv::test {

// The file bytes: each line scrambled and ended by CR LF. Throws std::invalid_argument for a line
// whose scrambled form holds CR or LF (the format cannot keep it).
std::string GlyphOrderFileBytes(const std::vector<std::string>& lines);

}  // namespace xv::test
