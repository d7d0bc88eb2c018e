/*
 * Decodes the two hero files into a table of hero records and keeps the fourteen player records,
 * which the Apply functions fill from byte blocks of fixed layout. Both stores are function-local
 * statics handed out by reference, so every caller works on the same data. Loading copies the raw
 * bytes first and decodes the heroes from that copy, while notes stay raw and are decoded at each
 * request. Hero, skill, level, note and record numbers count from 1 and pass through one range
 * check that turns them into array indexes.
 */
#include "features/battleground/battlefield_data.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/text_tables_martial.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

// The files' bytes as read (a short read keeps what came in), and the hero records read from them.
struct HeroFiles {
  // Kept between loads: a short file overwrites only the front of the array, and the bytes behind
  // it stay from before.
  std::array<std::uint8_t, kHeroFileSize> heroBytes{};
  std::array<std::uint8_t, kHeroNoteFileSize> noteBytes{};
  std::array<HeroRecord, kHeroCount> heroes;
};

// Built on the heap at first use. The const covers the pointer only, so callers may change the
// tables.
HeroFiles& HeroStore() {
  static const std::unique_ptr<HeroFiles> files = std::make_unique<HeroFiles>();
  return *files;
}

// Value-initialised, so each PlayerId starts at 0 and all records start free.
std::array<BattlefieldPlayer, kBattlefieldPlayerCount>& BattlefieldPlayerStore() {
  static std::array<BattlefieldPlayer, kBattlefieldPlayerCount> players{};
  return players;
}

// Hero 51 in the range 1..51 gives index 50; hero 0 throws with `what` as the message.
std::size_t BattlefieldIndex(int n, int first, int last, const char* what) {
  if (n < first || n > last) throw RangeError(what);
  return static_cast<std::size_t>(n - first);
}

// Low byte first, read bytewise so that odd offsets work: 39 30 (hex) gives 0x3039, 12345. The
// caller must have checked the length.
std::uint16_t DataWord(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned before its shift, which keeps a top byte of 0x80 or more out of
// signed arithmetic. Four FF bytes give -1.
std::int32_t DataLong(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
// A length byte and up to `room` bytes of text.
std::string DataText(const std::uint8_t* p, std::size_t room) {
  // A length byte larger than the field is cut to `room`, so the text cannot run into the field
  // after it.
  return std::string(reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], room));
}

// The name takes a length byte at 4 and text at 5..22, which puts Kind at 23. Bytes 32..39 and
// those from 44 on are not read.
SkillLevelEntry ReadSkillLevel(const std::uint8_t* p) {
  SkillLevelEntry e;
  e.SkillId = DataLong(p);
  e.Name = DataText(p + 4, 18);
  e.Kind = p[23];
  e.PowerCost = DataWord(p + 24);
  e.Carried = p[26];
  e.Reach = p[27];
  e.Cooldown = DataWord(p + 28);
  e.RequiredLevel = p[30];
  e.AimingMode = p[31];
  e.SecondReach = static_cast<std::uint32_t>(DataLong(p + 40));
  return e;
}

// Skills start at byte 2, 360 bytes (5 levels of 72) each: skill 2 at level 3 lies at 2 + 360 +
// 144 = 506. Four skills end at 1442, where the name's length byte stands; its 16 text bytes end
// before 1459.
HeroRecord ReadHero(const std::uint8_t* p) {
  HeroRecord h;
  h.HeroClass = p[1];
  for (std::size_t s = 0; s < kHeroSkills; ++s)
    for (std::size_t l = 0; l < kHeroSkillLevels; ++l)
      h.Skills[s][l] = ReadSkillLevel(p + 2 + 360 * s + kSkillLevelEntrySize * l);
  h.Name = DataText(p + 1442, 16);
  h.AttackReach = p[1459];
  return h;
}

// Copies what the file holds up to the table's size; true when the whole table came in.
template <std::size_t N>
bool TakeFileBytes(const std::string& file, std::array<std::uint8_t, N>& into) {
  const std::size_t n = std::min(file.size(), N);
  std::memcpy(into.data(), file.data(), n);
  return n == N;
}

// A longer block passes, and its extra bytes are ignored.
void CheckBlock(std::string_view block, std::size_t size) {
  if (block.size() < size) throw RangeError("battleground record block cut short");
}

const std::uint8_t* BlockBytes(std::string_view block) { return reinterpret_cast<const std::uint8_t*>(block.data()); }


// Index 0 is hero 1. An id does not lead back to one hero: heroes 4 and 13 share 60252.
constexpr std::array<std::uint16_t, kHeroCount> kHeroNpcIds = {
    60257, 60255, 60254, 60252, 60251, 60253, 60256, 60261, 60258, 60259, 60260, 20262, 60252,
    60251, 60253, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807,
    60808, 60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820,
    60821, 60797, 60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};
// Figures repeat independently of the NPC ids: heroes 3 and 18 share 10690 but have different
// NPCs.
constexpr std::array<std::uint16_t, kHeroCount> kHeroFigures = {
    10684, 10680, 10690, 10692, 10694, 10695, 10687, 10505, 10693, 10691, 10682, 10688, 10692,
    10694, 10695, 10724, 10732, 10690, 10738, 10726, 10725, 10744, 10741, 10746, 10745, 10739,
    10751, 10731, 10742, 10753, 10752, 10736, 10743, 10740, 10735, 10754, 10734, 10747, 10723,
    10749, 10724, 10690, 10725, 10744, 10741, 10745, 10754, 10734, 10747, 10723, 10749};

}  // namespace

// The size check comes before the first write, so a short block leaves the record as it was. Bytes
// 6..7 are skipped, and PlayerId is not part of the block.
void ApplyBlockA(BattlefieldPlayer& r, std::string_view block) {
  CheckBlock(block, kBlockASize);
  const std::uint8_t* p = BlockBytes(block);
  r.Level = p[0];
  r.Hero = p[1];
  r.Team = p[2];
  r.SightRange = p[3];
  r.StepWord = DataWord(p + 4);
  r.AttackLow = DataWord(p + 8);
  r.AttackHigh = DataWord(p + 10);
  r.Attribute2 = DataWord(p + 12);
  r.Attribute3 = DataWord(p + 14);
  r.Attribute4 = DataWord(p + 16);
  r.Attribute5 = DataWord(p + 18);
  // The bonuses are signed: the word 0xFFFB becomes -5.
  r.AttackBonus = static_cast<std::int16_t>(DataWord(p + 20));
  r.Attribute2Bonus = static_cast<std::int16_t>(DataWord(p + 22));
  r.Attribute3Bonus = static_cast<std::int16_t>(DataWord(p + 24));
  r.Attribute4Bonus = static_cast<std::int16_t>(DataWord(p + 26));
  r.Attribute5Bonus = static_cast<std::int16_t>(DataWord(p + 28));
  r.Experience = DataLong(p + 30);
  r.ExperienceNeeded = DataLong(p + 34);
  r.Gold = DataLong(p + 38);
  std::copy(p + 42, p + 47, r.SkillLevels.begin());
  r.UnspentPoints = p[47];
}

void ApplyBlockB(BattlefieldPlayer& r, std::string_view block) {
  CheckBlock(block, kBlockBSize);
  const std::uint8_t* p = BlockBytes(block);
  r.HitPoints = DataLong(p);
  r.MaxHitPoints = DataLong(p + 4);
  r.Power = DataLong(p + 8);
  r.MaxPower = static_cast<std::uint32_t>(DataLong(p + 12));
}

// The whole 8 bytes are required although only the first 4 are read.
void ApplyBlockC(BattlefieldPlayer& r, std::string_view block) {
  CheckBlock(block, kBlockCSize);
  const std::uint8_t* p = BlockBytes(block);
  r.CellRow = DataWord(p);
  r.CellColumn = DataWord(p + 2);
}

void ApplyBlockE(BattlefieldPlayer& r, std::string_view block) {
  CheckBlock(block, kBlockESize);
  const std::uint8_t* p = BlockBytes(block);
  // Entries lie 6 bytes apart with the last 2 unread; 12 of them fill the 72 bytes.
  for (std::size_t k = 0; k < kBattlefieldEffects; ++k, p += 6) r.Effects[k] = {p[0], DataWord(p + 1), p[3]};
}

void ApplyBlockI(BattlefieldPlayer& r, std::string_view block) {
  CheckBlock(block, kBlockISize);
  const std::uint8_t* p = BlockBytes(block);
  for (std::size_t k = 0; k < kBattlefieldItemPlaces; ++k, p += 3) r.Items[k] = {DataWord(p), p[2]};
}

// The reference points into the shared table and stays valid across reloads, which rewrite the
// records in place.
HeroRecord& HeroEntry(int hero) { return HeroStore().heroes[BattlefieldIndex(hero, 1, kHeroCount, "hero outside 1..51")]; }

const SkillLevelEntry& HeroSkillLevel(int hero, int skill, int level) {
  const HeroRecord& h = HeroEntry(hero);
  return h.Skills[BattlefieldIndex(skill, 1, kHeroSkills, "hero skill outside 1..4")]
                 [BattlefieldIndex(level, 1, kHeroSkillLevels, "hero skill level outside 1..5")];
}

const std::string& HeroName(int hero) { return HeroEntry(hero).Name; }
std::uint8_t HeroClassOf(int hero) { return HeroEntry(hero).HeroClass; }
std::uint8_t HeroAttackReach(int hero) { return HeroEntry(hero).AttackReach; }

std::string HeroNoteNumber(int n) {
  // Note 1020 starts at 1019 * 101 = 102919, the last 101 bytes of the table.
  const std::size_t at = BattlefieldIndex(n, 1, kHeroNotes, "hero note outside 1..1020") * kHeroNoteSize;
  return DataText(HeroStore().noteBytes.data() + at, kHeroNoteSize - 1);
}

std::string HeroNote(int hero, int skill, int level) {
  // Checked one by one because the sum below would hide a bad part: skill 1 at level 6 would give
  // number 6, which is skill 2 at level 1.
  BattlefieldIndex(hero, 1, kHeroCount, "hero outside 1..51");
  BattlefieldIndex(skill, 1, kHeroSkills, "hero skill outside 1..4");
  BattlefieldIndex(level, 1, kHeroSkillLevels, "hero skill level outside 1..5");
  // Hero 2, skill 3, level 4 gives 20 + 10 + 4 = 34.
  return HeroNoteNumber(20 * (hero - 1) + 5 * (skill - 1) + level);
}

BattlefieldPlayer& BattlefieldPlayerRecord(int record) {
  return BattlefieldPlayerStore()[BattlefieldIndex(record, 1, kBattlefieldPlayerCount, "battleground record outside 1..14")];
}

int FindBattlefieldPlayer(std::int32_t id) {
  // Free records carry id 0, so searching for it would return one of them as a player.
  if (id == 0) return 0;
  const auto& players = BattlefieldPlayerStore();
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].PlayerId == id) return static_cast<int>(i) + 1;
  return 0;
}

// Reserves nothing: the same number comes back until the caller sets that record's PlayerId.
int FirstFreeBattlefieldPlayer() {
  const auto& players = BattlefieldPlayerStore();
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i].PlayerId == 0) return static_cast<int>(i) + 1;
  return 0;
}

void ClearBattlefieldPlayers() { BattlefieldPlayerStore() = {}; }

void ResetBattlefieldData() {
  HeroFiles& files = HeroStore();
  files.heroBytes.fill(0);
  files.noteBytes.fill(0);
  for (HeroRecord& h : files.heroes) h = HeroRecord{};
  ClearBattlefieldPlayers();
}

std::string_view HeroNames(int hero) {
  return BattlegroundHeroNames[BattlefieldIndex(hero, 0, kHeroCount, "hero name outside 0..51")];
}
std::uint16_t HeroNpcIds(int hero) { return kHeroNpcIds[BattlefieldIndex(hero, 1, kHeroCount, "hero NPC outside 1..51")]; }
std::uint16_t HeroFigures(int hero) {
  return kHeroFigures[BattlefieldIndex(hero, 1, kHeroCount, "hero figure outside 1..51")];
}

void LoadBattlefieldBytes(const std::string* heroFile, const std::string* noteFile) {
  if (!heroFile) return;
  HeroFiles& files = HeroStore();
  const bool whole = TakeFileBytes(*heroFile, files.heroBytes);
  // Decoding runs before the size error is raised, so a short file still delivers the heroes it
  // holds.
  for (std::size_t h = 0; h < kHeroCount; ++h) files.heroes[h] = ReadHero(files.heroBytes.data() + h * kHeroRecordSize);
  if (!whole) throw GameError("dat\\Dota.dat: " + std::to_string(heroFile->size()) + " bytes, 75123 needed");
  if (!noteFile) return;
  if (!TakeFileBytes(*noteFile, files.noteBytes))
    throw GameError("dat\\Dota_Note.DAT: " + std::to_string(noteFile->size()) + " bytes, 103020 needed");
}

void LoadBattlefieldData() {
  const platform::GameFiles& files = ResourceFiles();
  // Reads a file up to `size` bytes (the file is closed when it goes out of scope, also after
  // a short read); none when it is missing.
  const auto readUpTo = [&files](std::string_view path, std::size_t size) -> std::optional<std::string> {
    std::optional<platform::ReadOnlyFile> file = files.OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // Cut to the bytes actually read; otherwise the zero padding would make a short file look
    // whole.
    bytes.resize(file->Read(bytes.data(), size));
    return bytes;
  };
  const std::optional<std::string> hero = readUpTo(kHeroFile, kHeroFileSize);
  if (!hero) return;
  // The hero table is taken (and a short file refused) before the note file is looked at.
  LoadBattlefieldBytes(&*hero, nullptr);
  const std::optional<std::string> notes = readUpTo(kHeroNoteFile, kHeroNoteFileSize);
  // The hero bytes go in again because notes are taken only together with a hero file; the table
  // is decoded a second time with the same result.
  if (notes) LoadBattlefieldBytes(&*hero, &*notes);
}

}  // namespace xv
