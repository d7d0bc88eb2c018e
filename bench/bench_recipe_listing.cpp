// The recipe listing over a full table of 17,000 records: a kind code (the kind listing with its
// skill and ingredient tests) and a forge tool (45205), beside one pass that only reads the
// product ids, the least any listing does.
#include <benchmark/benchmark.h>

#include <string>

#include "features/rooms/recipe_listing.h"
#include "features/rooms/vex_com_pos.h"

namespace {

// One 55-byte record: the product, one ingredient, a basic skill, group 0.
std::string Record(std::uint16_t product) {
  std::string r(xv::RecipeRecord::kBytes, '\0');
  const auto put16 = [&r](std::size_t at, std::uint32_t v) {
    r[at] = static_cast<char>(v & 0xFF);
    r[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put16(0, product);
  put16(2, 44001);
  put16(4, 1);
  put16(34, 190010 & 0xFFFF);
  put16(36, 190010 >> 16);
  put16(38, 1);
  return r;
}

const xv::TVex_ComPos& FullTable() {
  static const xv::TVex_ComPos table = [] {
    std::string file;
    for (int n = 0; n < xv::TVex_ComPos::kRoom; ++n) file += Record(static_cast<std::uint16_t>(11000 + n * 3 % 50000));
    xv::TVex_ComPos t;
    t.LoadFromBytes(file);
    return t;
  }();
  return table;
}

xv::RecipeListingContext Context() {
  xv::RecipeListingContext c;
  c.hasSkillLevel = [](int, int, int) { return true; };
  return c;
}

void BM_ListKindCode(benchmark::State& state) {
  const xv::TVex_ComPos& table = FullTable();
  const xv::RecipeListingContext context = Context();
  for (auto _ : state) benchmark::DoNotOptimize(xv::ListRecipes(table, 12, context).rows.size());
}
BENCHMARK(BM_ListKindCode);

void BM_ListForgeTool(benchmark::State& state) {
  const xv::TVex_ComPos& table = FullTable();
  const xv::RecipeListingContext context = Context();
  for (auto _ : state) benchmark::DoNotOptimize(xv::ListRecipes(table, 45205, context).rows.size());
}
BENCHMARK(BM_ListForgeTool);

void BM_ReadProductIds(benchmark::State& state) {
  const xv::TVex_ComPos& table = FullTable();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int n = 1; n < xv::TVex_ComPos::kRoom; ++n) sum += table.RecordAt(n).Product;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadProductIds);

}  // namespace
