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
  bool keepsState = false;
};

std::map<std::string, RegisteredTarget>& FuzzTargets() {
  static std::map<std::string, RegisteredTarget> targets;
  return targets;
}

FuzzEntry chosenTarget = nullptr;

// A target that keeps state gets -detect_leaks=0 after the arguments it was given (libFuzzer
// reads its flags after this hook), unless they name the flag themselves.
void NoLeakSearchAfterEachInput(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::string_view((*argv)[i]).starts_with("-detect_leaks=")) return;
  static std::vector<char*> args;
  static char flag[] = "-detect_leaks=0";
  args.assign(*argv, *argv + *argc);
  args.push_back(flag);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

}  // namespace

bool RegisterFuzzTarget(const char* name, FuzzEntry entry, bool keepsState) {
  FuzzTargets()[name] = {entry, keepsState};
  return true;
}

}  // namespace xv::test

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using xv::test::FuzzTargets;
  std::string name = *argc > 0 ? (*argv)[0] : "";
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const char* chosen = std::getenv("XV_FUZZ_TARGET"); chosen != nullptr && *chosen != '\0') name = chosen;
  if (const auto found = FuzzTargets().find(name); found != FuzzTargets().end()) {
    xv::test::chosenTarget = found->second.entry;
    if (found->second.keepsState) xv::test::NoLeakSearchAfterEachInput(argc, argv);
    return 0;
  }
  std::fprintf(stderr, "no fuzz target named \"%s\"; start one of these links (or set XV_FUZZ_TARGET):\n", name.c_str());
  for (const auto& [known, target] : FuzzTargets()) std::fprintf(stderr, "  %s\n", known.c_str());
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return xv::test::chosenTarget(data, size);
}

// A fuzz run is millions of short inputs in one process. With the sanitizer's usual 256 MB
// quarantine nearly every allocation lands on fresh pages, and the page faults cost more than
// the input; 16 MB still holds what one input frees. ASAN_OPTIONS can set it otherwise.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
