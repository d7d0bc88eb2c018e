// The command buttons' screen places, kept per character in a small file of (x, y) records.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

constexpr std::string_view kLayoutSharedPath = "FightDat\\Button.dat";
constexpr std::string_view kLayoutDefaultPath = "FightDat\\BtDefine.dat";
constexpr std::string_view kLayoutFolder = "prlfile";
constexpr std::size_t kLayoutRecordBytes = 8;

std::string LayoutOwnPath(std::int32_t owner) { return std::string(kLayoutFolder) + "\\Btn" + std::to_string(owner) + ".prl"; }

std::int32_t LayoutOwner() {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? own() : 0;
}

enum class LayoutRead { kEnd, kStopped, kError };

// Reads records into buttons 0, 1, ... up to the end of the file. With `owner`, reading stops
// after record 0 when it names another character. More records than buttons, or a last record
// cut short, is an error; the buttons read before it keep their places.
LayoutRead LayoutReadFile(TGU_Fight& f, platform::ReadOnlyFile& file, std::optional<std::int32_t> owner) {
  for (std::size_t k = 0;; ++k) {
    std::array<unsigned char, kLayoutRecordBytes> record{};
    const std::size_t got = file.Read(record.data(), record.size());
    if (got == 0) return LayoutRead::kEnd;
    if (got != record.size() || k >= f.CommandButtons.size()) return LayoutRead::kError;
    // The records' words are signed little-endian.
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    const std::int32_t x = DWordOf(bytes), y = DWordOf(bytes.substr(4));
    f.CommandButtons[k].X = x;
    f.CommandButtons[k].Y = y;
    if (k == 0 && owner && x != *owner) return LayoutRead::kStopped;
  }
}

// The four buff buttons in a row and button 26 below them.
void LayoutBuffDefaults(TGU_Fight& f) {
  for (int i = 0; i < 4; ++i) {
    f.CommandButtons[static_cast<std::size_t>(22 + i)].X = 30 + 40 * i;
    f.CommandButtons[static_cast<std::size_t>(22 + i)].Y = 400;
  }
  f.CommandButtons[26].X = 15;
  f.CommandButtons[26].Y = 440;
}

bool LayoutBuffsAll(const TGU_Fight& f, std::int32_t x) {
  for (int k = 22; k <= 25; ++k)
    if (f.CommandButtons[static_cast<std::size_t>(k)].X != x) return false;
  return true;
}

}  // namespace

void TGU_Fight::LoadButtonLayout() {
  const std::int32_t owner = LayoutOwner();
  const platform::GameFiles& files = ResourceFiles();
  const std::string ownPath = LayoutOwnPath(owner);
  const bool ownExists = files.FileExists(ownPath);
  if (std::optional<platform::ReadOnlyFile> file = files.OpenForReading(ownExists ? ownPath : std::string(kLayoutSharedPath))) {
    if (LayoutReadFile(*this, *file, owner) != LayoutRead::kError && (LayoutBuffsAll(*this, 0) || LayoutBuffsAll(*this, owner)))
      LayoutBuffDefaults(*this);
  }
  if (CommandButtons[0].X != owner) {
    if (std::optional<platform::ReadOnlyFile> file = files.OpenForReading(kLayoutDefaultPath)) {
      if (LayoutReadFile(*this, *file, std::nullopt) == LayoutRead::kError) {
        if (const auto& box = BattlePortSet().messageBox) box("BtDefine.dat Error");
        LogError("FightDat\\BtDefine.dat: more records than buttons or a record cut short");
      } else {
        if (LayoutBuffsAll(*this, 0)) LayoutBuffDefaults(*this);
        if (CommandButtons[34].X == 0) {
          CommandButtons[34].X = 700;
          CommandButtons[34].Y = 370;
        }
        for (int i = 0; i < 4; ++i) {
          TableStructure& b = CommandButtons[static_cast<std::size_t>(30 + i)];
          if (b.X != 0) continue;
          b.X = 50 + 44 * i;
          b.Y = 15;
        }
      }
    }
  }
  if (!ownExists) SaveButtonLayout();
}

void TGU_Fight::SaveButtonLayout() {
  std::string bytes;
  bytes.reserve(CommandButtons.size() * kLayoutRecordBytes);
  for (std::size_t k = 0; k < CommandButtons.size(); ++k) {
    bytes += PackDWord(static_cast<std::uint32_t>(k == 0 ? Side1[0].Id : CommandButtons[k].X));
    bytes += PackDWord(static_cast<std::uint32_t>(CommandButtons[k].Y));
  }
  const platform::GameFiles& files = ResourceFiles();
  const std::string path = LayoutOwnPath(LayoutOwner());
  if (!files.CreateFolders(kLayoutFolder) || !files.WriteFileAtomically(path, bytes))
    LogError("the command button layout could not be written to " + path);
}

}  // namespace xv
