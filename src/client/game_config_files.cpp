/*
 * Loads and saves small settings files through GameFiles, one as raw bytes and the others as INI
 * text. A missing file gives defaults or leaves the caller's values alone.
 */
#include "client/game_config_files.h"

#include <algorithm>
#include <string>

#include "client/ini_file.h"

namespace xv {
namespace {

constexpr char kOtherDat[] = "Other.dat";
constexpr char kGameSetting[] = "GameSetting.ini";

}  // namespace

bool ReadOtherDat(const platform::GameFiles& files, OtherDatBytes& bytes) {
  const auto data = files.ReadWholeFile(kOtherDat, kMaxIniBytes);
  if (!data) return false;
  // An empty file still counts as read: the mode stays, the second byte becomes 0 and the result
  // is true.
  if (!data->empty()) {
    const auto first = static_cast<std::uint8_t>((*data)[0]);
    if (first == 0 || first == 1) bytes.fullScreenMode = first;
  }
  bytes.switchSilently = data->size() >= 2 ? static_cast<std::uint8_t>((*data)[1]) : 0;
  return true;
}

bool WriteOtherDat(const platform::GameFiles& files, const OtherDatBytes& bytes) {
  // The braces build a string from the two values themselves, zero bytes included, so the file
  // gets both bytes.
  const std::string data{static_cast<char>(bytes.fullScreenMode),
                         static_cast<char>(bytes.switchSilently)};
  return files.WriteFileAtomically(kOtherDat, data);
}

std::int32_t ReadLanguageType(const platform::GameFiles& resourceFiles) {
  const auto ini = ReadIniFile(resourceFiles, "version\\XVHSVer.ini");
  return ini ? ini->ReadInteger("LanguageType", "Type", 0) : 0;
}

std::int32_t ReadChineseTranslate(const platform::GameFiles& programFiles) {
  if (const auto ini = ReadIniFile(programFiles, kGameSetting))
    return ini->ReadInteger("ChineseTranslate", "ChineseType", 0);
  // The existence test keeps a file that is there but could not be read from being replaced by an
  // empty one. Creating it lets SaveChineseTranslate, which needs an existing file, work later.
  if (!programFiles.FileExists(kGameSetting)) programFiles.WriteFileAtomically(kGameSetting, "");
  return 0;
}

bool SaveChineseTranslate(const platform::GameFiles& programFiles, std::int32_t chineseType) {
  return WriteIniInteger(programFiles, kGameSetting, "ChineseTranslate", "ChineseType",
                         chineseType);
}

FightSettings LoadFightSettings(const platform::GameFiles& currentFiles) {
  FightSettings settings;
  const auto ini = ReadIniFile(currentFiles, "setting\\Setting.ini");
  if (!ini) return settings;
  settings.spWugonOpen = static_cast<std::uint8_t>(ini->ReadInteger("SpWugon", "Sp_Wugon_Open", 0));
  // Seconds in 64 bits keep the product from overflowing: 5 gives 5000, -3 gives 0, and 5000000 is
  // cut to 4294967295.
  const std::int64_t seconds = ini->ReadInteger("SpWugon", "Sp_Wugon_ProcessTime", 0);
  settings.spWugonProcessTimeMs =
      static_cast<std::uint32_t>(std::clamp<std::int64_t>(seconds * 1000, 0, UINT32_MAX));
  return settings;
}

}  // namespace xv
