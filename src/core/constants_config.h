// Values the game's formats need whose values are our own choice (scrambling keys, key tables,
// checksums, version text). Each module declares its defaults; a "name=value" file may replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xv {

enum class ConstantKind : std::uint8_t { Integer, Text };
// A name some module reads. A family of numbered names ("item_key.effects.0" ..) is written as
// its prefix with the count of members, or kAnyNumber for a family numbered by ids
// ("MapCoordOffsetX.1300").
inline constexpr int kAnyNumber = -1;
struct KnownConstant {
  std::string_view name;
  ConstantKind kind = ConstantKind::Integer;
  int members = 0;
};
// Every name the modules read: a module that reads a new name adds it here, or a file that
// sets it is refused as holding an unknown key.
std::span<const KnownConstant> KnownConstants();
std::optional<ConstantKind> KindOfConstant(std::string_view name);

// One thing wrong with a constants file. It names the key, never the value: the values are keys.
struct ConstantsProblem {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string key;
  std::string what;
  // "FILE:LINE: what", the key quoted inside `what` where there is one.
  std::string Text() const;
};

struct ConstantsFileResult {
  bool read = false;  // the file could be opened and read as text
  std::vector<ConstantsProblem> problems;
  bool ok() const { return read && problems.empty(); }
  explicit operator bool() const { return ok(); }
};

// Loads "name = value" lines ('#' starts a comment). Integer values are decimal or 0x-hex.
// Lines with a known name and a good value are taken; every other line, and a file that is
// missing, a folder, unreadable or not text, is a problem.
ConstantsFileResult LoadConstantsFile(const std::string& path);
// LoadConstantsFile with each problem's Text() handed to `report`; true when it had none.
// The client, the test server and the sample-data tool all read their file through this and
// stop (exit code 1) when it is false.
bool LoadConstantsFileReporting(const std::string& path,
                                const std::function<void(const std::string&)>& report);
// Replaces one value (tests, and the loader above).
void SetConstant(std::string_view name, std::string_view value);
void ClearConstants();

// The configured value of `name`, or the caller's default.
std::int64_t ConstantInt(std::string_view name, std::int64_t defaultValue);
std::string ConstantText(std::string_view name, std::string_view defaultValue);
// Whether `id` is one of a text constant's comma-separated ids (an unset list holds none).
bool ConstantListHas(std::string_view name, std::int64_t id);
// An integer as the file writes it: decimal, or hexadecimal after 0x.
std::optional<std::int64_t> ParseConstantInt(std::string_view text);

}  // namespace xv
