// The test server and the sample-data tool read our constants file through the client's reader:
// a file that cannot be used wholly stops them with exit code 1, naming file, line and key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/common/test_paths.h"
#include "support/common/temp_dir.h"
#include "tools/child_process.h"

namespace xv {
namespace {

TEST(ConstantsFile, TheServerAndTheDataToolStopOnTheSameProblemsAsTheClient) {
  test::TempDir dir, logs, data;
  dir.Write("folder.ini/x", "");
  const struct {
    const char* name;
    std::string contents;  // not written when empty
    std::string said;      // after the file's path
  } cases[] = {
      {"missing.ini", "", ": the constants file does not exist"},
      {"folder.ini", "", ": the constants file is a folder"},
      {"binary.ini", std::string("word_list.key = 1\n\x01secret\n"), ":2: not a text file"},
      {"unknown.ini", "protocol.packet_key = 0x5eed\n", ":1: unknown key \"protocol.packet_key\""},
      {"number.ini", "\nprotocol.packet_key_1 = 0x5eedz\n",
       ":2: the value of \"protocol.packet_key_1\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir.path() / c.name).string();
    if (!c.contents.empty()) dir.Write(c.name, c.contents);
    const std::vector<std::vector<std::string>> programs = {
        {test::TestServerProgramPath(), "--port", "0", "--constants", file},
        {test::MakeSampleDataProgramPath(), data.path().string(), "--constants", file}};
    for (const auto& args : programs) {
      test::ChildProcess program(args, logs.path());
      EXPECT_EQ(program.Wait(), 1) << args[0];
      EXPECT_NE(program.Stderr().find(file + c.said), std::string::npos) << args[0] << ": " << program.Stderr();
      for (const char* value : {"5eed", "secret"}) EXPECT_EQ(program.Stderr().find(value), std::string::npos);
      EXPECT_EQ(program.Stdout().find("LISTEN"), std::string::npos) << args[0];
    }
  }
}

}  // namespace
}  // namespace xv
