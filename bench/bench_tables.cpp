// Loading the start-up tables at their largest (29,998 item records, 10,000 NPCs with a second
// file merged in, 2,000 effects) from files the page cache already holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "client/startup_tables.h"
#include "core/day_login_table.h"
#include "core/effect_table.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "core/record_codec.h"

namespace {

using namespace xv;

// The buffer is sized from the same Record type that RecordToBytes writes, because that call gets
// a bare pointer and no length.
template <typename Record>
std::string FileBytes(const Record& record) {
  std::string out(RecordFileSize<Record>(), '\0');
  RecordToBytes(record, out.data());
  return out;
}

// The parent directories are made first because an ofstream does not create them. Binary mode
// keeps newline bytes in the records as they are, and the temporary stream closes at the end of
// its statement, so the file is complete on return.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Four bytes, lowest first, whatever the byte order of the machine: 2000 is 0x07D0 and gives D0 07
// 00 00.
std::string CountPrefix(std::int32_t n) {
  const auto u = static_cast<std::uint32_t>(n);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
          static_cast<char>(u >> 24)};
}

// A resource root with every table at its largest, made once per run.
class TableSet {
 public:
  TableSet() {
    // The random suffix keeps runs that share the temporary directory out of each other's files.
    root_ = std::filesystem::temp_directory_path() /
            ("xv_bench_tables_" + std::to_string(std::random_device{}()));
    const ItemFileKeys itemKeys = CurrentItemFileKeys();
    std::string items[2];
    for (int i = 0; i < kMaxItemFileRecords; ++i) {
      ItemData r{};
      r.id = static_cast<std::uint16_t>(1 + i);
      r.name.Assign("item" + std::to_string(i));
      r.description.Assign(std::string(120, 'd'));
      r.price = i;
      // Scrambled last: a field assigned after this call would go into the file in plain form.
      ToggleItemScrambling(r, itemKeys);
      // Ids 1 to 20000 go to the first file, 20001 to 29998 to the second.
      items[i < 20000 ? 0 : 1] += FileBytes(r);
    }
    WriteFile(root_ / "Dat" / "Item3.dat", items[0]);
    WriteFile(root_ / "Dat" / "Item4.dat", items[1]);

    // 9,900 even ids in the main file; the second file inserts 100 odd ones among them.
    const NpcFileKeys npcKeys = CurrentNpcFileKeys();
    auto npc = [&](int id) {
      NpcRecord r{};
      r.id = static_cast<std::uint16_t>(id);
      r.name.Assign("npc" + std::to_string(id));
      ToggleNpcScrambling(r, npcKeys);
      return FileBytes(r);
    };
    // Both files open with a record of id 0, ahead of the NPCs counted below.
    std::string main = npc(0), second = npc(0);
    for (int i = 1; i <= 9900; ++i) main += npc(2 * i);
    // The ids run from 195 (i = 1) to 19401 (i = 100), all below the main file's last id 19800.
    // Each falls between two even neighbours, 195 between 194 and 196, so none repeats.
    for (int i = 1; i <= 100; ++i) second += npc(2 * (i * 97) + 1);
    WriteFile(root_ / "Dat" / "Npc3.Dat", main);
    WriteFile(root_ / "Dat" / "Npc4.Dat", second);

    std::string effects = CountPrefix(2000);
    for (int i = 1; i <= 2000; ++i) {
      EffectRecord r{};
      r.id = i;
      r.list1.Assign("AddMaxLife:100;AddNowLife:50;CheckPlayTime:3600");
      r.list2.Assign("ResistCondition:1");
      effects += FileBytes(r);
    }
    // On a case-sensitive file system "dat" and "Dat" are two directories, so the spelling here
    // has to match the path BM_LoadEffects asks for.
    WriteFile(root_ / "dat" / "Effect.dat", effects);
    std::string gifts = CountPrefix(30);
    for (int day = 1; day <= 30; ++day) {
      DayLoginItemRecord r{};
      r.day = day;
      r.gifts[0] = {static_cast<std::uint16_t>(100 + day), 1};
      gifts += FileBytes(r);
    }
    WriteFile(root_ / "dat" / "DayLoginItem.dat", gifts);
  }
  ~TableSet() {
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The files are written on the first call and removed at program exit. Each benchmark calls this
// before its timed loop, so the writing is not measured.
const TableSet& Tables() {
  static const TableSet set;
  return set;
}

void BM_LoadItemTable(benchmark::State& state) {
  const auto& root = Tables().root();
  for (auto _ : state) {
    LoadItemTable(root);
    FillItemIndexMap();
    benchmark::DoNotOptimize(ItemCount);
  }
}
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);

void BM_LoadNpcTable(benchmark::State& state) {
  const auto& root = Tables().root();
  for (auto _ : state) {
    // Emptied inside the loop so that no pass loads on top of the one before; the reset is part of
    // the measured time.
    ResetNpcTables();
    LoadNpcTable(0, root, {});
    FillNpcSlotIndex();
    benchmark::DoNotOptimize(NpcCount);
  }
}
BENCHMARK(BM_LoadNpcTable)->Unit(benchmark::kMillisecond);

void BM_LoadEffects(benchmark::State& state) {
  const auto& root = Tables().root();
  TEffectTBManager table;
  for (auto _ : state) benchmark::DoNotOptimize(table.LoadFromFile(root, "dat\\Effect.dat"));
}
BENCHMARK(BM_LoadEffects)->Unit(benchmark::kMillisecond);

void BM_LoadStartupTables(benchmark::State& state) {
  const auto& root = Tables().root();
  for (auto _ : state) {
    ResetItemTables();
    ResetNpcTables();
    benchmark::DoNotOptimize(LoadStartupTables(root, {}).ok);
  }
}
BENCHMARK(BM_LoadStartupTables)->Unit(benchmark::kMillisecond);

}  // namespace
