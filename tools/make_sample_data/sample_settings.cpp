#include "make_sample_data/sample_settings.h"

#include "client/prl_files.h"
#include "client/qe_gameset.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

void WriteSampleSettings(const std::filesystem::path& root) {
  Tqe_GameSet settings;
  settings.SetDefaults();
  settings.Options[64] = 1;  // names shown
  // Every picture group the settings can drop is kept, as with no stored file.
  settings.KeepBlockA.fill(1);
  settings.KeepBlockB.fill(1);
  const std::string name = "gn3" + PaddedId(kSampleCharacterId, 10) + ".prl";
  WriteDataFile(root / kPrlFolder / name, settings.BuildRecord());
}

}  // namespace xv::sample
