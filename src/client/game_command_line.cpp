/*
 * Turns the launcher's arguments into options and at most one fault, and takes the password out of
 * argv and the environment on the way. Both ParseCommandLine forms hand Parse an accessor and an
 * eraser, so real argv and string vectors follow one path. Parse walks the arguments first, then
 * empties the environment variable, and judges token, address and port last, so the password is
 * removed even when the launch is refused.
 */
#include "client/game_command_line.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "client/startup_constants.h"

namespace xv {
namespace {

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// from_chars has to use up the whole text, so "80x", "+80" and "" give nothing; 65535 passes and
// 65536 does not.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFF)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Takes the password out of the environment, wiping the bytes the process was started with
// (which /proc shows) before the variable is removed.
std::optional<SecretText> TakePasswordFromEnvironment() {
  char* value = std::getenv(kPasswordEnvironmentName);
  if (value == nullptr) return std::nullopt;
  // The copy has to come first: the wipe overwrites the very bytes that getenv points at.
  SecretText secret(value);
  WipeBytes(value, std::strlen(value));
  ::unsetenv(kPasswordEnvironmentName);
  return secret;
}

// Reads the options from `count` arguments; `wipe(i)` erases argument i in place.
template <typename ArgAt, typename Wipe>
CommandLineResult Parse(int count, ArgAt argAt, Wipe wipe) {
  CommandLineResult result;
  LauncherOptions& o = result.options;
  std::optional<Bytes> token;
  bool addressGiven = false;
  std::optional<Bytes> portText;
  bool passwordGiven = false;
  for (int i = 1; i < count; ++i) {
    const std::string name = LowerAscii(argAt(i));
    const bool hasValue = i + 1 < count;
    // Advancing i steps over the value, so a value that looks like an option name is not read as
    // one.
    auto takeValue = [&]() -> Bytes { return hasValue ? Bytes(argAt(++i)) : Bytes(); };
    if (name == "-r") {
      token = takeValue();
    } else if (name == "-gwsip") {
      o.gatewayAddress = takeValue();
      addressGiven = true;
    } else if (name == "-gwsport") {
      portText = takeValue();
    } else if (name == "-lsname") {
      o.loginServerName = takeValue();
    } else if (name == "-gwsname") {
      o.gatewayName = takeValue();
    } else if (name == "-account") {
      o.account = takeValue();
    } else if (name == "-password") {
      // Straight from the argument into the secret, then off the visible command line.
      o.password = hasValue ? SecretText(argAt(++i)) : SecretText();
      if (hasValue) wipe(i);
      // Set even when the option came last without a value: the empty password then still outranks
      // the environment's.
      passwordGiven = true;
    } else if (name == "-showcontract") {
      o.showContract = true;
    } else if (name == "-showlog") {
      o.showLog = true;
    }
  }
  // The environment is always emptied of the password, also when the command line gave one.
  if (auto fromEnvironment = TakePasswordFromEnvironment(); fromEnvironment && !passwordGiven)
    o.password = std::move(*fromEnvironment);

  // The first failing test in this order names the fault. A trailing "-gwsport" leaves an empty
  // text and so gives BadPort, not MissingPort.
  if (!token) {
    result.fault = CommandLineFault::MissingToken;
  } else if (LowerAscii(*token) != LowerAscii(LauncherToken())) {
    result.fault = CommandLineFault::WrongToken;
  } else if (!addressGiven) {
    result.fault = CommandLineFault::MissingAddress;
  } else if (!portText) {
    result.fault = CommandLineFault::MissingPort;
  } else if (auto port = ParsePort(*portText)) {
    o.gatewayPort = *port;
  } else {
    result.fault = CommandLineFault::BadPort;
  }
  return result;
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, char** argv) {
  return Parse(
      argc, [argv](int i) { return std::string_view(argv[i]); },
      [argv](int i) { WipeBytes(argv[i], std::strlen(argv[i])); });
}

CommandLineResult ParseCommandLine(std::vector<std::string>& args) {
  return Parse(
      static_cast<int>(args.size()), [&args](int i) { return std::string_view(args[i]); },
      [&args](int i) { WipeBytes(args[i].data(), args[i].size()); });
}

std::int32_t LoginServerNumber(const LauncherOptions& options) {
  std::int64_t n = 0;
  for (char c : options.loginServerName) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Testing after each digit keeps n far below the 64-bit limit however long the name is:
    // "12abc" gives 12, "2147483648" gives 0.
    if (n > 0x7FFFFFFF) return 0;
  }
  return static_cast<std::int32_t>(n);
}

}  // namespace xv
