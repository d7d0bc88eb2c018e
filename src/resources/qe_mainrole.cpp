/*
 * Turns a figure kind or code, a part and a direction into a slot of unpacked pictures. Static
 * tables map kinds to archives and entry names. The constructor loads palette records, item codes
 * and archives, in that order. The three Find functions check their ranges, build a key and an
 * entry name, and share Lookup, which searches the cache first and then the archives.
 * FindEquipSlot also goes through the item's appearance code and ties a newly loaded slot to a
 * palette record. One instance is held behind CreateMainRole and MainRole.
 */
#include "resources/qe_mainrole.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/code_convert.h"
#include "core/errors.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/effect_tables.h"
#include "resources/qe_mrg_file.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

constexpr std::array<std::string_view, kRoleArchiveCount> kRoleArchives = {
    "role\\boy01.mrg",  "role\\boy02.mrg",  "role\\boy03.mrg",  "role\\boy04.mrg",
    "role\\boy05.mrg",  "role\\boy06.mrg",  "role\\boy07.mrg",  "role\\boy08.mrg",
    "role\\boy09.mrg",  "role\\boy10.mrg",  "role\\boy11.mrg",  "role\\boy12.mrg",
    "role\\boy13.mrg",  "role\\boy14.mrg",  "role\\boy15.mrg",  "role\\girl.mrg",
    "role\\girl02.mrg", "role\\girl03.mrg", "role\\girl04.mrg", "role\\girl05.mrg",
    "role\\girl06.mrg", "role\\girl07.mrg", "role\\girl08.mrg", "role\\girl09.mrg",
    "role\\girl10.mrg", "role\\girl11.mrg", "role\\girl12.mrg", "role\\girl13.mrg",
    "role\\girl14.mrg", "role\\NPC.mrg",    "role\\NPC02.mrg",  "role\\NPC03.mrg",
    "role\\NPC04.mrg",  "role\\NPC05.mrg",  "role\\NPC06.mrg",  "role\\npc07.mrg",
    "role\\NPC08.mrg",  "role\\npc09.mrg",  "role\\npc10.mrg",  "role\\npc11.mrg",
    "role\\npc12.mrg",  "role\\npc13.mrg",  "pic\\npc14.mrg",   "role\\npc15.mrg",
    "role\\npc16.mrg",  "role\\npc17.mrg",  "role\\npc18.mrg",  "role\\npc19.mrg",
    "role\\npc20.mrg",  "role\\npc21.mrg",  "role\\npc22.mrg",  "role\\npc101.mrg",
    "role\\npc102.mrg", "role\\npc23.mrg",  "role\\npc24.mrg",  "role\\npc25.mrg",
    "role\\npc26.mrg",  "role\\npc27.mrg",  "role\\npc28.mrg",  "role\\npc29.mrg",
    "role\\npc30.mrg",  "role\\npc31.mrg",  "role\\npc32.mrg",  "role\\npc33.mrg",
    "role\\Horse.mrg"};

// Holds each of 30..64 once. The order matters because Lookup takes the first archive that has the
// name: an entry in both 40 and 37 comes from 40.
constexpr std::array<std::int32_t, 35> kFigureArchives = {
    40, 37, 35, 38, 36, 34, 33, 32, 31, 30, 41, 39, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};

// Loaded first, so its first record becomes record 0, the one AssignEquipPalette falls back to.
constexpr std::string_view kRequiredGirlPalette = "role\\girl.pal";
constexpr std::array<std::string_view, 7> kOptionalGirlPalettes = {
    "role\\girl2.pal",  "role\\girl3.pal",  "role\\girl04.pal", "role\\girl05.pal",
    "role\\girl06.pal", "role\\girl07.pal", "role\\girl08.pal"};
constexpr std::array<std::string_view, 2> kRequiredBoyPalettes = {"role\\boy01.pal", "role\\boy02.pal"};
// Loading order is also precedence: when two records carry the same name, the one loaded earlier
// is found.
constexpr std::array<std::string_view, 19> kOptionalLaterPalettes = {
    "role\\boy03.pal",  "role\\boy04.pal",  "role\\boy05.pal",  "role\\boy06.pal",
    "role\\boy07.pal",  "role\\boy08.pal",  "role\\boy09.pal",  "role\\boy10.pal",
    "role\\boy11.pal",  "role\\boy12.pal",  "role\\boy13.pal",  "role\\boy14.pal",
    "role\\boy15.pal",  "role\\girl09.pal", "role\\girl10.pal", "role\\girl11.pal",
    "role\\girl12.pal", "role\\girl13.pal", "role\\girl14.pal"};

// Selects which of an item's two codes ItemAppearance reads first.
bool IsMaleKind(std::int32_t kind) { return (kind >= 1 && kind <= 9) || (kind >= 20 && kind <= 25); }

// For these kinds ItemAppearance passes the code through DefaultAppearanceCode, so many items
// share one set.
bool UsesDefaultCode(std::int32_t kind) {
  return kind == 5 || kind == 131 || (kind >= 20 && kind <= 25) || (kind >= 146 && kind <= 151);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The figure kind's letter and number in set and palette names: m1..m9, b1..b6, g1..g8,
// f1..f5, f7.
struct KindName {
  // Stays 0 for a kind outside the ranges of KindNameOf; the name builders test it and return an
  // empty name.
  char letter = 0;
  std::int32_t number = 0;
};

// The ranges have gaps, and 151 breaks the run: 150 gives f5, 151 gives f7. Kind 22 gives b3 and
// kind 135 gives g8.
KindName KindNameOf(std::int32_t kind) {
  if (kind >= 1 && kind <= 9) return {'m', kind};
  if (kind >= 20 && kind <= 25) return {'b', kind - 19};
  if (kind >= 128 && kind <= 135) return {'g', kind - 127};
  if (kind >= 146 && kind <= 150) return {'f', kind - 145};
  if (kind == 151) return {'f', 7};
  return {};
}

std::unique_ptr<Tmainrole>& Instance() {
  static std::unique_ptr<Tmainrole> instance;
  return instance;
}

}  // namespace

std::string_view RoleArchivePath(std::int32_t number) {
  if (number < 1 || number > kRoleArchiveCount) return {};
  return kRoleArchives[static_cast<std::size_t>(number - 1)];
}

const std::array<std::int32_t, 35>& FigureArchiveOrder() { return kFigureArchives; }

// Parts 8 and 9 of kinds 1..5 and 128..131 come from the shared horse archive; the other kinds
// keep their own archive for every part. Kind 22 gives 12, kind 130 gives 18, kind 150 gives 28.
// The 0 for an unknown kind becomes a null archive in Archive, which Lookup skips.
std::int32_t KindArchive(std::int32_t kind, std::int32_t part) {
  const bool mountPart = part == 8 || part == 9;
  if (kind >= 1 && kind <= 5) return mountPart ? kHorseArchive : kind;
  if (kind >= 6 && kind <= 9) return kind;
  if (kind >= 20 && kind <= 25) return kind - 10;
  if (kind == 128) return mountPart ? kHorseArchive : 16;
  if (kind >= 129 && kind <= 131) return mountPart ? kHorseArchive : kind - 112;
  if (kind >= 132 && kind <= 135) return kind - 112;
  if (kind >= 146 && kind <= 151) return kind - 122;
  return 0;
}

std::string PadFigureCode(std::int32_t code) {
  std::string text = std::to_string(code);
  // Negative codes are left unpadded, since zeros would land in front of the minus sign.
  if (code >= 0 && text.size() < 4) text.insert(0, 4 - text.size(), '0');
  return text;
}

std::string_view FigurePartSuffix(std::int32_t part) {
  static constexpr std::array<std::string_view, 6> kSuffixes = {"w", "s", "a", "", "w-s", "s-s"};
  // Part 4 has an empty suffix too, so an empty result does not tell a bad part; FigureEntryName
  // checks the range itself.
  if (part < 1 || part > 6) return {};
  return kSuffixes[static_cast<std::size_t>(part - 1)];
}

// Kind 3, part 2 gives role\m30000.cp2, and its shadow role\b30s.cp2: the m kinds use the letter b
// for shadows. The b and f kinds all use the name b100s.cp, looked up in the kind's own archive.
std::string BodyEntryName(std::int32_t kind, std::int32_t part, bool shadow) {
  const KindName k = KindNameOf(kind);
  if (k.letter == 0) return {};
  std::string set;
  if (!shadow) {
    set = std::string("role\\") + k.letter + std::to_string(k.number) + "0000.cp";
  } else if (k.letter == 'm') {
    set = "role\\b" + std::to_string(k.number) + "0s.cp";
  } else if (k.letter == 'g') {
    set = "role\\g" + std::to_string(k.number) + "0s.cp";
  } else {
    set = "role\\b100s.cp";
  }
  return set + std::to_string(part);
}

std::string EquipEntryName(std::int32_t kind, std::int32_t part, std::string_view setCode) {
  const KindName k = KindNameOf(kind);
  if (k.letter == 0) return {};
  // Only b and f become capitals here: kind 21, part 1, set WA01 gives role\B2WA01.cp1, while kind
  // 4 keeps its small m.
  const char letter = k.letter == 'm' || k.letter == 'g' ? k.letter : static_cast<char>(std::toupper(k.letter));
  return std::string("role\\") + letter + std::to_string(k.number) + std::string(setCode) + ".cp" +
         std::to_string(part);
}

// Here the letter is a capital for every kind, to match the upper-cased record names. Kind 3 with
// MA01 gives M3MA01; longer names are cut to the six characters a record can hold.
std::string EquipPaletteName(std::int32_t kind, std::string_view setCode) {
  const KindName k = KindNameOf(kind);
  if (k.letter == 0) return {};
  std::string name = static_cast<char>(std::toupper(k.letter)) + std::to_string(k.number) + std::string(setCode);
  if (name.size() > 6) name.resize(6);
  return name;
}

// Code 7, part 5 gives role\0007w-s.cp.
std::string FigureEntryName(std::int32_t code, std::int32_t part) {
  if (part < 1 || part > 6) return {};
  return "role\\" + PadFigureCode(code) + std::string(FigurePartSuffix(part)) + ".cp";
}

// The comparison is case-sensitive and relies on codes stored through AppearanceCode::Assign. The
// last two digits of a replaced code are 00, so the item's palette number is lost as well: MC0312
// becomes set MA01, palette 0.
std::string DefaultAppearanceCode(std::string_view code) {
  const std::string_view prefix = code.substr(0, std::min<std::size_t>(code.size(), 2));
  if (prefix == "MA" || prefix == "MB" || prefix == "MC") return "MA0100";
  if (prefix == "PA" || prefix == "PB" || prefix == "PC" || prefix == "PD") return "PA0100";
  if (prefix.size() == 2 && prefix[0] == 'W' && prefix[1] >= 'A' && prefix[1] <= 'F')
    return std::string(prefix) + "0100";
  return std::string(code);
}

void AppearanceCode::Assign(std::string_view text) {
  // Cutting before the copy keeps it inside the six-character array. Characters left over from a
  // longer earlier code stay behind, but View stops at length.
  const std::string upper = Upper(text.substr(0, std::min<std::size_t>(text.size(), chars.size())));
  length = static_cast<std::uint8_t>(upper.size());
  std::copy(upper.begin(), upper.end(), chars.begin());
}

Tmainrole::Tmainrole() {
  BuildEffectTables();
  buffer_.SetSize(kFigureBufferSide, kFigureBufferSide);
  body_.Clear();
  equip_.Clear();
  sprite_.Clear();
  palettes_.clear();
  const auto required = [this](std::string_view path) {
    if (!LoadPaletteFile(path)) throw GameError("cannot read " + std::string(path));
  };
  required(kRequiredGirlPalette);
  for (std::string_view path : kOptionalGirlPalettes) LoadPaletteFile(path);
  for (std::string_view path : kRequiredBoyPalettes) required(path);
  for (std::string_view path : kOptionalLaterPalettes) LoadPaletteFile(path);
  // Must come before any equipment lookup: AssignEquipPalette compares names exactly, against
  // capitals.
  for (PaletteRecord& record : palettes_) record.name = Upper(record.name);
  LoadItemCodes();
  // Index 0 stays null so that archive numbers can be used directly as indexes.
  for (std::int32_t n = 1; n <= kRoleArchiveCount; ++n)
    archives_[static_cast<std::size_t>(n)] = OpenUsableArchive(RoleArchivePath(n), "role archive");
}

Tmainrole::~Tmainrole() = default;

bool Tmainrole::LoadPaletteFile(std::string_view path) {
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(path);
  if (!file) return false;
  // The space left under the record limit, in bytes, so a file that would overflow the table is
  // read only up to it.
  const std::size_t room = (kMaxPaletteRecords - palettes_.size()) * kPaletteRecordBytes;
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file->Size(), room)), '\0');
  if (file->ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) return false;
  if (file->Size() > room)
    LogError("palette records beyond " + std::to_string(kMaxPaletteRecords) + " dropped from " + std::string(path));
  // Integer division ignores an incomplete record at the end.
  const std::size_t records = bytes.size() / kPaletteRecordBytes;
  for (std::size_t r = 0; r < records; ++r) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + r * kPaletteRecordBytes;
    PaletteRecord& record = palettes_.emplace_back();
    // Byte 0 is the name's length, limited to the six bytes reserved for it.
    record.name.assign(reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], 6));
    for (std::size_t k = 0; k < kPalettesPerRecord; ++k)
      for (std::size_t i = 0; i < 256; ++i) {
        // A record is 7 bytes of name followed by six palettes of 256 two-byte colours, low byte
        // first. The last colour (k = 5, i = 255) starts at 7 + 2560 + 510 = 3077 and ends on the
        // last of the 3079 bytes.
        const std::uint8_t* w = p + 7 + 512 * k + 2 * i;
        record.palettes[k][i] = static_cast<std::uint16_t>(w[0] | w[1] << 8);
      }
  }
  return true;
}

void Tmainrole::LoadItemCodes() {
  constexpr std::string_view kItemFile = "dat\\item3.dat";
  // The file is only tested for existence; the codes come from ItemTable in memory. When it is
  // absent every code stays empty, the default item's too, and FindEquipSlot returns -1.
  if (!ResourceFiles().FileExists(kItemFile)) {
    ShowDisplayMessage(ResourceRoot() + std::string(kItemFile) + " not found!");
    return;
  }
  // Rows count from 1, so ItemCount itself is included. When two rows share an id, the later one
  // wins.
  for (std::size_t i = 1; i <= ItemCount && i < ItemTable.size(); ++i) {
    const ItemData& item = ItemTable[i];
    if (item.id == 0) continue;
    itemCodes_[item.id].female.Assign(item.appearance.View());
    itemCodes_[item.id].male.Assign(item.appearanceSecond.View());
  }
  // Set after the loop, so a table row with this id cannot replace it.
  itemCodes_[kDefaultAppearanceItem].female.Assign("MA0101");
  itemCodes_[kDefaultAppearanceItem].male.Assign("MA0101");
}

void Tmainrole::ItemAppearance(std::uint16_t item, std::int32_t kind, std::string& setCode,
                               std::int32_t& palette) const {
  const ItemCodePair& pair = itemCodes_[item];
  const bool male = IsMaleKind(kind);
  std::string code(male ? pair.male.View() : pair.female.View());
  if (UsesDefaultCode(kind)) code = DefaultAppearanceCode(code);
  // An item with no code for this sex borrows the other one. This follows the default replacement,
  // so a borrowed code is used as stored.
  if (code.empty()) code = std::string(male ? pair.female.View() : pair.male.View());
  setCode = code.substr(0, std::min<std::size_t>(code.size(), 4));
  palette = 0;
  // Characters 5 and 6 are the palette number, read up to the first non-digit: MA0101 gives set
  // MA01 and palette 1. The result lies in 0..99.
  for (std::size_t i = 4; i < std::min<std::size_t>(code.size(), 6); ++i) {
    if (code[i] < '0' || code[i] > '9') break;
    palette = palette * 10 + (code[i] - '0');
  }
}

void Tmainrole::AssignEquipPalette(std::int32_t slot, std::string_view name) {
  if (slot < 0 || slot >= equip_.SlotCount()) return;
  // A name with no record keeps 0, so the slot gets the first record.
  std::int32_t found = 0;
  for (std::size_t r = 0; r < palettes_.size(); ++r)
    if (palettes_[r].name == name) {
      found = static_cast<std::int32_t>(r);
      break;
    }
  equip_.At(slot).paletteRecord = found;
}

void Tmainrole::SetBudgets(const std::array<std::uint32_t, 3>& budgets) {
  body_.SetBudget(budgets[0]);
  equip_.SetBudget(budgets[1]);
  sprite_.SetBudget(budgets[2]);
}

Tqe_MrgFile* Tmainrole::Archive(std::int32_t number) const {
  if (number < 1 || number > kRoleArchiveCount) return nullptr;
  return archives_[static_cast<std::size_t>(number)].get();
}

// On a miss, Find leaves in chosen the slot that Store will fill, so no other lookup in this cache
// may come between them. The set is built in a local Slot and stored only when complete; a failed
// load stores nothing.
template <typename Slot, typename Key>
std::int32_t Tmainrole::Lookup(PictureSetCache<Slot>& cache, const Key& key,
                               std::span<const std::int32_t> archives, std::string_view entryName,
                               std::int32_t maxFrames, bool* loadedNow) {
  std::int32_t chosen = 0;
  if (const std::int32_t found = cache.Find(key, chosen); found >= 0) return found;
  if (entryName.empty()) return -1;
  for (std::int32_t number : archives) {
    Tqe_MrgFile* archive = Archive(number);
    if (archive == nullptr) continue;
    const std::int32_t entry = archive->MrgIndexOf(entryName);
    if (entry < 0) continue;
    // The first archive that holds the name is the set's, usable or not.
    SpriteSetHeader header;
    Slot loaded;
    std::string fault = ReadSpriteSetHeader(*archive, entry, maxFrames, header);
    // The direction is unpacked only when the header was read without a fault, since it depends on
    // the header.
    if (fault.empty()) fault = LoadSetDirection(*archive, entry, header, key.direction, loaded);
    if (!fault.empty()) {
      LogBadEntryOnce(*archive, entry, "sprite set: " + fault);
      return -1;
    }
    // Compiled only for slot types that have a palette member.
    if constexpr (requires { loaded.palette; }) loaded.palette = header.palette;
    loaded.key = key;
    // A cache hit leaves the flag untouched, so the caller must start it at false.
    if (loadedNow) *loadedNow = true;
    return cache.Store(chosen, std::move(loaded));
  }
  return -1;
}

std::int32_t Tmainrole::FindBodySlot(std::int32_t kind, std::int32_t part, std::int32_t direction,
                                     std::int32_t shadow) {
  // The range check must precede the narrowing casts: kind 257 would otherwise become 1 and match
  // another figure's key.
  if (kind < 1 || kind > 255 || part < 0 || part > 255 || direction < 0 || direction > 7 ||
      shadow < 0 || shadow > 255)
    return -1;
  const BodyKey key{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(part),
                    static_cast<std::uint8_t>(direction), static_cast<std::uint8_t>(shadow)};
  const std::array<std::int32_t, 1> archive = {KindArchive(kind, part)};
  // Only shadow 1 selects the shadow entry, but the raw value is in the key, so 0 and 2 would
  // cache the same pictures twice.
  return Lookup(body_, key, archive, BodyEntryName(kind, part, shadow == 1), kMaxBodyFrames,
                nullptr);
}

// palette is written even when the result is -1. It is not part of the key: items MA0101 and
// MA0103 share one slot and differ only in the palette returned.
std::int32_t Tmainrole::FindEquipSlot(std::int32_t kind, std::int32_t part, std::int32_t direction,
                                      std::uint16_t item, std::int32_t& palette) {
  std::string setCode;
  ItemAppearance(item, kind, setCode, palette);
  if (setCode.empty()) return -1;
  // Kind 4 has parts 2 and 3 exchanged in its MB sets. The swap precedes the key and the name, so
  // part 2 of MB01 is cached as part 3 and read from role\m4MB01.cp3.
  if (kind == 4 && setCode.find("MB") != std::string::npos) {
    if (part == 2) {
      part = 3;
    } else if (part == 3) {
      part = 2;
    }
  }
  if (kind < 1 || kind > 255 || part < 0 || part > 255 || direction < 0 || direction > 7) return -1;
  EquipKey key{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(part),
               static_cast<std::uint8_t>(direction), setCode};
  const std::array<std::int32_t, 1> archive = {KindArchive(kind, part)};
  bool loaded = false;
  const std::int32_t slot =
      Lookup(equip_, key, archive, EquipEntryName(kind, part, setCode), kMaxBodyFrames, &loaded);
  // Needed only after a fresh load: the record depends on kind and set code, both in the key, so a
  // cached slot already has the right one.
  if (loaded) AssignEquipPalette(slot, EquipPaletteName(kind, setCode));
  return slot;
}

std::int32_t Tmainrole::FindSpriteSlot(std::int32_t code, std::int32_t part, std::int32_t direction) {
  // Code 0 means no figure. The part must be 1..6, the range that has entry names.
  if (code == 0 || part < 1 || part > 6 || direction < 0 || direction > 7) return -1;
  const SpriteKey key{code, static_cast<std::uint8_t>(part), static_cast<std::uint8_t>(direction)};
  return Lookup(sprite_, key, kFigureArchives, FigureEntryName(code, part), kMaxFigureFrames, nullptr);
}

Tmainrole& CreateMainRole() {
  // The old instance is freed before the new one is built, so both never hold their caches at
  // once. If the constructor throws, no instance remains and MainRoleExists is false.
  Instance().reset();
  Instance() = std::make_unique<Tmainrole>();
  return *Instance();
}

void DestroyMainRole() { Instance().reset(); }

bool MainRoleExists() { return Instance() != nullptr; }

// The reference lasts until the next CreateMainRole or DestroyMainRole, so it should not be kept
// across either.
Tmainrole& MainRole() {
  if (!Instance()) throw GameError("the figure sets do not exist");
  return *Instance();
}

}  // namespace xv
