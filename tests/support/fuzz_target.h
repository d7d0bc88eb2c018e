// The entry of a fuzz target: XV_FUZZ_TARGET(fuzz_name) { ... use data and size ... return 0; }
//
// Under libFuzzer all the tree's targets are one program, which runs the target named by the
// name it was started under (each target's name is a link to it); linking one program instead
// of forty keeps the sanitizer build fast. Elsewhere each target is a program of its own, fed by
// the stand-in driver.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef XV_FUZZ_ONE_PROGRAM
namespace xv::test {
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);
bool RegisterFuzzTarget(const char* name, FuzzEntry entry);
}  // namespace xv::test

#define XV_FUZZ_TARGET(name)                                                                    \
  static int name##_Entry(const std::uint8_t* data, std::size_t size);                          \
  [[maybe_unused]] static const bool name##_Registered = ::xv::test::RegisterFuzzTarget(#name, &name##_Entry); \
  static int name##_Entry(const std::uint8_t* data, std::size_t size)
#else
#define XV_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif
