// The one program of every fuzz target: the name it was started under picks the target.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "support/fuzz_target.h"

namespace xv::test {
namespace {

std::map<std::string, FuzzEntry>& FuzzTargets() {
  static std::map<std::string, FuzzEntry> targets;
  return targets;
}

FuzzEntry chosenTarget = nullptr;

}  // namespace

bool RegisterFuzzTarget(const char* name, FuzzEntry entry) {
  FuzzTargets()[name] = entry;
  return true;
}

}  // namespace xv::test

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using xv::test::FuzzTargets;
  std::string name = *argc > 0 ? (*argv)[0] : "";
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const char* chosen = std::getenv("XV_FUZZ_TARGET"); chosen != nullptr && *chosen != '\0') name = chosen;
  if (const auto found = FuzzTargets().find(name); found != FuzzTargets().end()) {
    xv::test::chosenTarget = found->second;
    return 0;
  }
  std::fprintf(stderr, "no fuzz target named \"%s\"; start one of these links (or set XV_FUZZ_TARGET):\n", name.c_str());
  for (const auto& [known, entry] : FuzzTargets()) std::fprintf(stderr, "  %s\n", known.c_str());
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return xv::test::chosenTarget(data, size);
}

// A fuzz run is millions of short inputs in one process. With the sanitizer's usual 256 MB
// quarantine nearly every allocation lands on fresh pages, and the page faults cost more than
// the input; 16 MB still holds what one input frees. ASAN_OPTIONS can set it otherwise.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
