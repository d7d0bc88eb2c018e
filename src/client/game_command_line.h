// The launcher's command line ("-r" token, gateway address and port, names, account, password,
// "-showcontract", "-showlog") and the password's removal from what other processes can see.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/secret_text.h"
#include "core/byte_string.h"

namespace xv {

struct LauncherOptions {
  Bytes loginServerName;  // "-lsname": window caption
  Bytes gatewayName;      // "-gwsname": window caption
  Bytes gatewayAddress;   // "-gwsip"
  std::uint16_t gatewayPort = 0;  // "-gwsport"
  Bytes account;          // "-account": remembered for the login screen
  SecretText password;    // "-password" or XV_PASSWORD: remembered for the login screen
  bool showContract = false;
  bool showLog = false;
};

// Why the launcher's options cannot start the game; the caller shows LauncherMessage and halts.
enum class CommandLineFault { None, MissingToken, WrongToken, MissingAddress, MissingPort, BadPort };

struct CommandLineResult {
  LauncherOptions options;
  CommandLineFault fault = CommandLineFault::None;
  bool ok() const { return fault == CommandLineFault::None; }
};

// The environment variable through which a launcher may hand over the password instead of the
// command line (which every local user can read).
inline constexpr char kPasswordEnvironmentName[] = "XV_PASSWORD";

// Reads the launcher's options from argv[1..argc-1]: option names in any case, each value the
// next argument (empty when the option is last), unknown arguments skipped. The value of
// "-password" is overwritten in argv's memory as soon as it is read, so the process's visible
// command line no longer holds it; XV_PASSWORD is read and wiped from the environment the same
// way (the command line wins when both are given).
CommandLineResult ParseCommandLine(int argc, char** argv);

// The login server's number: the decimal digits that lead the "-lsname" value (0 when it does
// not start with one, or when they do not fit 31 bits). Its band chooses the top-up ways.
std::int32_t LoginServerNumber(const LauncherOptions& options);

// The option name and value, for tests that build argv from strings.
CommandLineResult ParseCommandLine(std::vector<std::string>& args);

}  // namespace xv
