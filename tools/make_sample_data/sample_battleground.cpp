#include "make_sample_data/sample_battleground.h"

#include "fixture_writers/battlefield_bodies.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

void WriteBattlegroundFiles(const std::filesystem::path& root) {
  WriteDataFile(root / "dat" / "Dota.dat", fixture::HeroFileBytes());
  WriteDataFile(root / "dat" / "Dota_Note.DAT", fixture::HeroNoteFileBytes());
}

}  // namespace xv::sample
