// Values the game's formats need whose values are our own choice (scrambling keys, key tables,
// checksums, version text). Each module declares its defaults; a "name=value" file may replace them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xv {

// Loads "name = value" lines ('#' starts a comment). Values are decimal, 0x-hex or text.
// Returns false (and keeps the defaults) when the file cannot be read; bad lines are skipped.
bool LoadConstantsFile(const std::string& path);
// Replaces one value (tests, and the loader above).
void SetConstant(std::string_view name, std::string_view value);
void ClearConstants();

// The configured value of `name`, or the caller's default.
std::int64_t ConstantInt(std::string_view name, std::int64_t defaultValue);
std::string ConstantText(std::string_view name, std::string_view defaultValue);

}  // namespace xv
