// The entry of a fuzz target: XV_FUZZ_TARGET(fuzz_name) { ... use data and size ... return 0; }
//
// All the tree's targets are one program, which runs the target named by the name it was
// started under (each target's name is a link to it): a libFuzzer program in the sanitizer
// build, elsewhere one fed by the stand-in driver. Linking one program instead of eighty keeps
// both builds fast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

//
// XV_FUZZ_TARGET_KEEPING_STATE(fuzz_name) marks a target that keeps what inputs make (a world,
// a game) from input to input, so that most inputs allocate more than they free. libFuzzer would
// take each of those for a possible leak: run it a second time and scan the whole kept heap,
// which costs more than the input. Such a target is started with -detect_leaks=0 (unless its
// command line says otherwise), and LeakSanitizer's check at the end of the run still fails the
// run on any block no longer reachable.
//
// XV_FUZZ_TARGET_FLAGS(fuzz_name, "-flag=value" ...) gives a target libFuzzer flags of its own,
// added to every start of it (the test run's entry, scripts/fuzz.sh, scripts/fuzz_rates.sh, a
// reproduction by hand) unless its command line names the flag itself: a setting that one
// target's speed needs travels with the target instead of with each script that starts it.
namespace xv::test {
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);
bool RegisterFuzzTarget(const char* name, FuzzEntry entry, bool keepsState = false);
bool RegisterFuzzTargetFlags(const char* name, std::initializer_list<const char*> flags);
}  // namespace xv::test

#define XV_FUZZ_TARGET_REGISTERED(name, keepsState)                                            \
  static int name##_Entry(const std::uint8_t* data, std::size_t size);                          \
  [[maybe_unused]] static const bool name##_Registered =                                       \
      ::xv::test::RegisterFuzzTarget(#name, &name##_Entry, keepsState);                         \
  static int name##_Entry(const std::uint8_t* data, std::size_t size)
#define XV_FUZZ_TARGET(name) XV_FUZZ_TARGET_REGISTERED(name, false)
#define XV_FUZZ_TARGET_KEEPING_STATE(name) XV_FUZZ_TARGET_REGISTERED(name, true)
#define XV_FUZZ_TARGET_FLAGS(name, ...)                      \
  [[maybe_unused]] static const bool name##_FlagsRegistered = \
      ::xv::test::RegisterFuzzTargetFlags(#name, {__VA_ARGS__})
