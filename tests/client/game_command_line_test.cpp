/*
 * Feeds argument lists and environment values to ParseCommandLine and compares the fault and
 * options that come back. The list-based tests go through Parse, while one uses the argc and argv
 * form because it must see the caller's own bytes change. The password variable and the constants
 * belong to the whole process, so tests that depend on them set or clear them first. The last test
 * exercises SecretText, the type that carries the password, on its own.
 */
#include "client/game_command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/startup_constants.h"
#include "core/constants_config.h"

namespace xv {
namespace {

// The list is taken by value, so putting the program name in front leaves the caller's table row
// as it was.
CommandLineResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "xiaverse");
  return ParseCommandLine(args);
}

TEST(ParseCommandLine, FaultsOfTheLauncherOptions) {
  ::unsetenv(kPasswordEnvironmentName);
  struct Case {
    std::vector<std::string> args;
    CommandLineFault fault;
  };
  // The empty list lacks token, address and port yet gives MissingToken, so the token is judged
  // first. A port must be a whole number that fits 16 bits: 80x, -1 and 65536 fail, 1 and 7000
  // pass.
  const std::vector<Case> cases = {
      {{}, CommandLineFault::MissingToken},
      {{"-gwsip", "1.2.3.4", "-gwsport", "80"}, CommandLineFault::MissingToken},
      {{"-r", "nottoken", "-gwsip", "1.2.3.4", "-gwsport", "80"}, CommandLineFault::WrongToken},
      {{"-r", "XVLAUNCH", "-gwsport", "80"}, CommandLineFault::MissingAddress},
      {{"-r", "XVLAUNCH", "-gwsip", "1.2.3.4"}, CommandLineFault::MissingPort},
      {{"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "80x"}, CommandLineFault::BadPort},
      {{"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "-1"}, CommandLineFault::BadPort},
      {{"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "65536"}, CommandLineFault::BadPort},
      {{"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport"}, CommandLineFault::BadPort},  // empty value
      // The token in any case, "-r" anywhere, option names in any case.
      {{"-GWSIP", "h", "-GwsPort", "7000", "-R", "xvLaunch"}, CommandLineFault::None},
      // "-gwsip" last: an empty address still counts as given.
      {{"-r", "XVLAUNCH", "-gwsport", "7000", "-gwsip"}, CommandLineFault::None},
      // Unknown arguments are skipped.
      {{"--frames", "3", "-r", "XVLAUNCH", "junk", "-gwsip", "h", "-gwsport", "1"}, CommandLineFault::None},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(Parse(c.args).fault, c.fault) << joined;
  }
}

TEST(ParseCommandLine, ReadsEveryOption) {
  ::unsetenv(kPasswordEnvironmentName);
  // The two flags stand directly before other options, so a flag that swallowed its neighbour
  // would lose a value here.
  const CommandLineResult r =
      Parse({"-lsname", "Ls", "-gwsname", "Gw", "-showcontract", "-showlog", "-account", "acc",
             "-r", "XVLAUNCH", "-gwsip", "10.0.0.1", "-gwsport", "6001"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.options.loginServerName, "Ls");
  EXPECT_EQ(r.options.gatewayName, "Gw");
  EXPECT_EQ(r.options.gatewayAddress, "10.0.0.1");
  EXPECT_EQ(r.options.gatewayPort, 6001);
  EXPECT_EQ(r.options.account, "acc");
  EXPECT_TRUE(r.options.showContract);
  EXPECT_TRUE(r.options.showLog);
  EXPECT_TRUE(r.options.password.empty());
}

TEST(ParseCommandLine, FlagsTakeNoValue) {
  // The argument after "-showlog" is read as the next option.
  const CommandLineResult r = Parse({"-showlog", "-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "2"});
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.options.showLog);
  EXPECT_FALSE(r.options.showContract);
}

TEST(ParseCommandLine, TheTokenIsConfigurable) {
  SetConstant("launcher.token", "Other");
  EXPECT_TRUE(Parse({"-r", "OTHER", "-gwsip", "h", "-gwsport", "2"}).ok());
  EXPECT_EQ(Parse({"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "2"}).fault,
            CommandLineFault::WrongToken);
  // Constants outlive a test: left in place, this one would make XVLAUNCH a wrong token for later
  // tests in the same process.
  ClearConstants();
}

TEST(ParseCommandLine, ThePasswordLeavesTheVisibleCommandLine) {
  ::unsetenv(kPasswordEnvironmentName);
  std::string a0 = "xiaverse", a1 = "-password", a2 = "s3cret", a3 = "-r", a4 = "XVLAUNCH";
  // argv points into the strings' own buffers, so the parser's writes show up in a2. Its length
  // stays 6, hence the comparison with six zero bytes and not with an empty string.
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
  const CommandLineResult r = ParseCommandLine(5, argv);
  EXPECT_EQ(r.options.password.Reveal(), "s3cret");
  EXPECT_EQ(a2, std::string(6, '\0'));  // the process's own argument bytes are wiped
  EXPECT_EQ(std::string(argv[1]), "-password");
}

TEST(ParseCommandLine, ThePasswordMayComeFromTheEnvironment) {
  ::setenv(kPasswordEnvironmentName, "fromenv", 1);
  // Parsing removes the variable from the environment, so it is set again before the second parse.
  CommandLineResult r = Parse({"-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "2"});
  EXPECT_EQ(r.options.password.Reveal(), "fromenv");
  EXPECT_EQ(std::getenv(kPasswordEnvironmentName), nullptr);

  // The command line wins; the environment is emptied all the same.
  ::setenv(kPasswordEnvironmentName, "fromenv", 1);
  r = Parse({"-password", "cli", "-r", "XVLAUNCH", "-gwsip", "h", "-gwsport", "2"});
  EXPECT_EQ(r.options.password.Reveal(), "cli");
  EXPECT_EQ(std::getenv(kPasswordEnvironmentName), nullptr);
}

TEST(SecretText, WipesWhatItHeld) {
  SecretText secret("abc");
  SecretText moved = std::move(secret);
  // The standard leaves a moved-from std::string unspecified, so being empty here is a promise of
  // SecretText's own move.
  EXPECT_TRUE(secret.empty());
  EXPECT_EQ(moved.Reveal(), "abc");
  moved.Wipe();
  EXPECT_TRUE(moved.empty());
}

}  // namespace
}  // namespace xv
