// The second message log's AddLine of a 200-byte line of single- and double-byte characters into a
// full log (the oldest rows dropping, the view following the end), beside a plain deque append of
// the same line.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "screens/qe_note_form2.h"

namespace {

std::string MixedLine() {
  std::string line;
  while (line.size() < 200) line += (line.size() % 7 == 0) ? std::string("\xD6\xD0", 2) : std::string("a");
  return line.substr(0, 200);
}

void BM_NoteForm2AddLineIntoFullLog(benchmark::State& state) {
  const std::string line = MixedLine();
  xv::Tqe_NoteForm2 log;
  for (int i = 0; i < xv::Tqe_NoteForm2::kCapacity; ++i) log.AddLine("row", 23);
  for (auto _ : state) {
    log.AddLine(line, 24);
    benchmark::DoNotOptimize(log.Rows.back().data());
  }
}
BENCHMARK(BM_NoteForm2AddLineIntoFullLog);

void BM_PlainDequeAppend(benchmark::State& state) {
  const std::string line = MixedLine();
  std::deque<std::string> rows(xv::Tqe_NoteForm2::kCapacity, "row");
  for (auto _ : state) {
    rows.pop_front();
    rows.push_back(line);
    benchmark::DoNotOptimize(rows.back().data());
  }
}
BENCHMARK(BM_PlainDequeAppend);

}  // namespace
