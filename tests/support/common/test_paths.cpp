#include "support/common/test_paths.h"

namespace xv::test {

const char* SourceRootPath() { return XV_SOURCE_ROOT; }
const char* AppBinaryPath() { return XV_APP_BINARY; }
const char* TestServerProgramPath() { return XV_TEST_SERVER_PROGRAM; }
const char* MakeSampleDataProgramPath() { return XV_MAKE_SAMPLE_DATA_PROGRAM; }

std::filesystem::path GoldenFolder(std::string_view testFolder) {
  return std::filesystem::path(SourceRootPath()) / "tests" / testFolder / "golden";
}

}  // namespace xv::test
