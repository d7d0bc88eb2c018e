// Stand-in for libFuzzer where the compiler has none, as the fuzz program's main: picks the target
// by the name the program was started under (fuzz_main.cpp), then feeds it the files of the
// folders named after the run count (inputs that once found a fault) and a fixed number of
// seeded pseudo-random inputs of varied length, so a fuzz target still runs in every build.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  for (int a = 2; a < argc; ++a) {
    if (argv[a][0] == '-') continue;  // libFuzzer's flags (a target's -detect_leaks=0)
    for (const auto& entry : std::filesystem::directory_iterator(argv[a])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::vector<uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      LLVMFuzzerTestOneInput(input.data(), input.size());
    }
  }
  std::mt19937 rng(1);
  std::vector<uint8_t> buf;
  for (long i = 0; i < runs; ++i) {
    size_t len = rng() % (i % 16 == 0 ? 8192 : 256);
    buf.resize(len);
    for (auto& b : buf) b = static_cast<uint8_t>(rng());
    LLVMFuzzerTestOneInput(buf.data(), buf.size());
  }
  return 0;
}
