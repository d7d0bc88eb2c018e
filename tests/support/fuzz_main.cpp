// The one program of every fuzz target: the name it was started under picks the target.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/fuzz_target.h"

namespace xv::test {
namespace {

struct RegisteredTarget {
  FuzzEntry entry = nullptr;
  std::vector<std::string> flags;  // each "-name=value"
};

std::map<std::string, RegisteredTarget>& FuzzTargets() {
  static std::map<std::string, RegisteredTarget> targets;
  return targets;
}

FuzzEntry chosenTarget = nullptr;

// The target's own flags after the arguments it was given (libFuzzer reads its flags after this
// hook), each unless they name it themselves.
void AddTargetFlags(const std::vector<std::string>& flags, int* argc, char*** argv) {
  static std::vector<std::string> added;
  for (const std::string& flag : flags) {
    const std::string_view name = std::string_view(flag).substr(0, flag.find('=') + 1);
    bool named = false;
    for (int i = 1; i < *argc && !named; ++i) named = std::string_view((*argv)[i]).starts_with(name);
    if (!named) added.push_back(flag);
  }
  if (added.empty()) return;
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  for (std::string& flag : added) args.push_back(flag.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

}  // namespace

bool RegisterFuzzTarget(const char* name, FuzzEntry entry, bool keepsState) {
  RegisteredTarget& target = FuzzTargets()[name];
  target.entry = entry;
  // A target that keeps state: no leak search after each input.
  if (keepsState) target.flags.insert(target.flags.begin(), "-detect_leaks=0");
  return true;
}

bool RegisterFuzzTargetFlags(const char* name, std::initializer_list<const char*> flags) {
  std::vector<std::string>& own = FuzzTargets()[name].flags;
  own.insert(own.end(), flags.begin(), flags.end());
  return true;
}

}  // namespace xv::test

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using xv::test::FuzzTargets;
  std::string name = *argc > 0 ? (*argv)[0] : "";
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const char* chosen = std::getenv("XV_FUZZ_TARGET"); chosen != nullptr && *chosen != '\0') name = chosen;
  if (const auto found = FuzzTargets().find(name); found != FuzzTargets().end() && found->second.entry) {
    xv::test::chosenTarget = found->second.entry;
    xv::test::AddTargetFlags(found->second.flags, argc, argv);
    return 0;
  }
  std::fprintf(stderr, "no fuzz target named \"%s\"; start one of these links (or set XV_FUZZ_TARGET):\n", name.c_str());
  for (const auto& [known, target] : FuzzTargets())
    if (target.entry) std::fprintf(stderr, "  %s\n", known.c_str());
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return xv::test::chosenTarget(data, size);
}

// A fuzz run is millions of short inputs in one process. With the sanitizer's usual 256 MB
// quarantine nearly every allocation lands on fresh pages, and the page faults cost more than
// the input; 16 MB still holds what one input frees. ASAN_OPTIONS can set it otherwise.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
