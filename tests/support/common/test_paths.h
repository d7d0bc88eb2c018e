// Where test programs find the checkout and the programs they start. The paths live in one small
// file compiled on its own, so that no other file's compiled form depends on where the checkout
// or its build lies (a clone elsewhere reuses the compiler cache's objects).
#pragma once

#include <filesystem>
#include <string_view>

namespace xv::test {

const char* SourceRootPath();
const char* AppBinaryPath();
const char* TestServerProgramPath();
const char* MakeSampleDataProgramPath();

// The golden pictures of the tests of one folder: <checkout>/tests/<folder>/golden.
std::filesystem::path GoldenFolder(std::string_view testFolder);

}  // namespace xv::test
