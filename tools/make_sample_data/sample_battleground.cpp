/*
 * Writes the battleground mode's hero files and store table, and appends the items that the
 * table's rows refer to. Both functions take the goods' ids from the same header constants, which
 * ties each store row to its item record.
 */
#include "make_sample_data/sample_battleground.h"

#include "fixture_writers/battlefield_bodies.h"
#include "make_sample_data/sample_tables.h"
#include "core/gbk_text.h"
#include "support/core/item_file_writer.h"

namespace xv::sample {

void WriteBattlegroundFiles(const std::filesystem::path& root) {
  WriteDataFile(root / "dat" / "Dota.dat", fixture::HeroFileBytes());
  WriteDataFile(root / "dat" / "Dota_Note.DAT", fixture::HeroNoteFileBytes());
  // The store of map 17001 (store kind 0): three goods, the second dearer than the round's gold.
  WriteDataFile(root / "dat" / "dthing.tbl",
                fixture::StoreTableBytes({{1, static_cast<std::int16_t>(kSampleStoreGood), 1, 100},
                                          {2, static_cast<std::int16_t>(kSampleStoreDearGood), 1, 900},
                                          {3, static_cast<std::int16_t>(kSampleSoldGood), 5, 50}}));
}

// The ids match the three rows of dthing.tbl, so a good added to the store needs an item here too.
void AddSampleBattlegroundItems(std::vector<ItemData>& items) {
  items.push_back(test::PlainItem(kSampleStoreGood, "回春丹"_gbk));
  items.push_back(test::PlainItem(kSampleStoreDearGood, "大还丹"_gbk));
  items.push_back(test::PlainItem(kSampleSoldGood, "飞刀"_gbk));
}

}  // namespace xv::sample
