// The main window's own configuration files: "Other.dat" (two window-option bytes),
// "GameSetting.ini" (script mode), "version\XVHSVer.ini" (language type) and
// "setting\Setting.ini" (the special martial-art switch of the scene tick).
#pragma once

#include <cstdint>

#include "platform/game_path.h"

namespace xv {

// "Other.dat": byte 0 the full-screen mode, byte 1 the silent display-switch byte as read (written
// back as the automatic-reconnection switch, or byte 0).
struct OtherDatBytes {
  std::uint8_t fullScreenMode = 0;
  std::uint8_t switchSilently = 0;
};
// Applies the file to `bytes`: byte 0 only when it is 0 or 1 (others leave the mode as it is),
// byte 1 only when the file has one (else 0). False (nothing changed) when there is no file.
bool ReadOtherDat(const platform::GameFiles& files, OtherDatBytes& bytes);
// Both bytes as they are; written through a temporary file, so a crash leaves the old file.
bool WriteOtherDat(const platform::GameFiles& files, const OtherDatBytes& bytes);

// Section "LanguageType", key "Type" of "version\XVHSVer.ini"; 0 when there is no file.
std::int32_t ReadLanguageType(const platform::GameFiles& resourceFiles);

// Section "ChineseTranslate", key "ChineseType" of "GameSetting.ini"; a missing file is created
// empty and gives 0.
std::int32_t ReadChineseTranslate(const platform::GameFiles& programFiles);
// Writes the value only when the file exists.
bool SaveChineseTranslate(const platform::GameFiles& programFiles, std::int32_t chineseType);

struct FightSettings {
  std::uint8_t spWugonOpen = 0;
  std::uint32_t spWugonProcessTimeMs = 0;
};
// "setting\Setting.ini", section "SpWugon": "Sp_Wugon_Open" and "Sp_Wugon_ProcessTime" (seconds,
// kept in milliseconds; negative values give 0, huge ones the largest count). Defaults without
// the file.
FightSettings LoadFightSettings(const platform::GameFiles& currentFiles);

}  // namespace xv
