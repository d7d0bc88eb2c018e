#include "support/common/test_paths.h"

#include <cstdlib>

namespace xv::test {

namespace {

// The end-to-end entries can be told to start another build's programs (scripts/test.sh names
// the release build that scripts/run.sh plays), through their environment rather than a compile
// line, so that no object depends on which build they play.
const char* PlayedProgram(const char* variable, const char* ownBuild) {
  const char* other = std::getenv(variable);
  return other != nullptr && *other != '\0' ? other : ownBuild;
}

}  // namespace

const char* SourceRootPath() { return XV_SOURCE_ROOT; }
const char* AppBinaryPath() { return PlayedProgram("XV_PLAYED_CLIENT", XV_APP_BINARY); }
const char* TestServerProgramPath() { return PlayedProgram("XV_PLAYED_SERVER", XV_TEST_SERVER_PROGRAM); }
const char* MakeSampleDataProgramPath() {
  return PlayedProgram("XV_PLAYED_SAMPLE_DATA_TOOL", XV_MAKE_SAMPLE_DATA_PROGRAM);
}

std::filesystem::path GoldenFolder(std::string_view testFolder) {
  return std::filesystem::path(SourceRootPath()) / "tests" / testFolder / "golden";
}

}  // namespace xv::test
