// Arbitrary bytes as the client's own files: INI text, "server.ini" lines and the settings
// record: nothing may crash or read past its input, and what is read keeps its ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/ini_file.h"
#include "client/qe_gameset.h"
#include "client/server_ini.h"
#include "support/fuzz_target.h"

namespace {

void SettingsCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_settings_files) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const xv::IniText ini(bytes);
  ini.ReadInteger("ChineseTranslate", "ChineseType", 0);
  ini.ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0);
  xv::IniText copy = ini;
  copy.SetValue("ChineseTranslate", "ChineseType", "1");
  SettingsCheck(xv::IniText(copy.Text()).ReadInteger("ChineseTranslate", "ChineseType", 0) == 1);

  std::size_t fields = 0;
  for (const auto& line : xv::ParseServerIni(bytes)) {
    SettingsCheck(!line.fields.empty());
    fields += line.fields.size();
    line.address();
  }
  SettingsCheck(fields <= size + 1);

  xv::Tqe_GameSet settings;
  if (settings.ApplyRecord(bytes)) {
    SettingsCheck(settings.QuickBarPageNumber >= 1 && settings.QuickBarPageNumber <= xv::kQuickBarPageCount);
    SettingsCheck(settings.Options[xv::kOptionNeverKept] == 0);
  }
  SettingsCheck(settings.BuildRecord().size() ==
        xv::kSettingsRecordSize + xv::kKeepBlockASize + xv::kKeepBlockBSize);
  return 0;
}
