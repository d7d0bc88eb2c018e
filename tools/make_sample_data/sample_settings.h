// The sample player's stored settings, as the client keeps them in the resource folder.
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

// The play server's sample character: the first id it gives.
inline constexpr std::uint32_t kSampleCharacterId = 10001;

// Writes "prlfile\gn3<id>.prl" for the sample character: the client's defaults with the people's
// names shown (the special-settings window's "显示人名" switched on), as a player who turned them on
// keeps them between sessions.
void WriteSampleSettings(const std::filesystem::path& root);

}  // namespace xv::sample
