/*
 * Reads the three table files into one catalogue object and answers questions about arts from it.
 * Create loads and parses the files, the constructor indexes the names, and the archives are
 * opened last; a single slot then owns the object until it is replaced or destroyed. Many lookups
 * first take the decimal length of the id: 4 or 6 digits lead to the loaded tables, 5 or 7 to the
 * self-made arts, and the last two digits of the longer ids are the form. The self-made list is
 * public and can be replaced while the game runs, so it is scanned on each call and not indexed.
 */
#include "world/martial/lf_kf_manager.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "client/qe_stage.h"
#include "core/code_convert.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/table_file.h"
#include "core/text_tables_martial.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "resources/resource_root.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::string_view kKFNameFile = "dat\\KFName.dat";
constexpr std::string_view kKFLearnFile = "dat\\KFLearn.dat";
constexpr std::string_view kKFAttrFile = "dat\\KFAtr.dat";
// A u16 count of the largest record: the most any of the three files can mean.
constexpr std::size_t kKFMostFileBytes = 2 + 65535 * kKFLearnRecordSize;

// The numbers are put together byte by byte, low byte first, so a record may start at an odd
// address.
std::uint16_t KFWord(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int32_t KFLong(const std::uint8_t* p) {
  // The bytes are widened to unsigned before the shift; as plain int, a top byte of 128 or more
  // would be shifted into the sign bit.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}

// The first byte is the length and the text follows it. A length byte of 40 in a field with room
// for 30 gives 30 bytes, so the read stays out of the next record.
Bytes KFShortText(const std::uint8_t* p, std::size_t room) {
  const std::size_t length = std::min<std::size_t>(p[0], room);
  return Bytes(reinterpret_cast<const char*>(p + 1), length);
}

// The records the count names, as far as whole records are present.
template <typename Fn>
void KFEachRecord(std::string_view file, std::size_t size, Fn&& fn) {
  // Must come before the subtraction below, which is unsigned and would wrap to a huge number for
  // a file of 0 or 1 bytes.
  if (file.size() < 2) return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::size_t count = KFWord(bytes);
  // A file of 352 bytes with records of 35 holds (352 - 2) / 35 = 10 records, so a count of 100
  // still yields 10 calls.
  const std::size_t present = (file.size() - 2) / size;
  for (std::size_t i = 0; i < std::min(count, present); ++i) fn(bytes + 2 + i * size);
}

// Arts 5500..5529: the rule that picks their forms' names (base entry of ArtMoveNames).
enum class KFMoveRule { Five, Single, Three, Five97, FourOfFive, ByThree };
struct KFMoveRow {
  KFMoveRule rule;
  int base;
};
// Row i belongs to art 5500 + i, so a row can't be moved or left out. Each base starts right after
// the names of the row before: Five takes 5 entries, Three takes 3, FourOfFive takes 4, Single
// takes 1, and Five97 takes 7, from 97 to 103.
constexpr std::array<KFMoveRow, 30> kKFSpecialMoves = {{
    {KFMoveRule::Five, 0},         {KFMoveRule::Five, 5},         {KFMoveRule::Five, 10},
    {KFMoveRule::Five, 15},        {KFMoveRule::Five, 20},        {KFMoveRule::Five, 25},
    {KFMoveRule::Single, 30},      {KFMoveRule::Five, 31},        {KFMoveRule::Three, 36},
    {KFMoveRule::Five, 39},        {KFMoveRule::Five, 44},        {KFMoveRule::Five, 49},
    {KFMoveRule::Five, 54},        {KFMoveRule::Five, 59},        {KFMoveRule::Five, 64},
    {KFMoveRule::Five, 69},        {KFMoveRule::Five, 74},        {KFMoveRule::Five, 79},
    {KFMoveRule::Three, 84},       {KFMoveRule::Five, 87},        {KFMoveRule::Five, 92},
    {KFMoveRule::Five97, 97},      {KFMoveRule::Five, 104},       {KFMoveRule::FourOfFive, 109},
    {KFMoveRule::FourOfFive, 113}, {KFMoveRule::FourOfFive, 117}, {KFMoveRule::FourOfFive, 121},
    {KFMoveRule::FourOfFive, 125}, {KFMoveRule::FourOfFive, 129}, {KFMoveRule::ByThree, 133},
}};

// The ArtMoveNames entry of form f of a special art, or -1.
int KFSpecialMoveEntry(const KFMoveRow& row, int f) {
  switch (row.rule) {
    case KFMoveRule::Five:
      // The five names repeat over fifteen forms: with base 10, forms 2, 7 and 12 all give entry
      // 11.
      return f >= 1 && f <= 15 ? row.base + (f - 1) % 5 : -1;
    case KFMoveRule::Single:
      return f == 1 || f == 6 || f == 11 ? row.base : -1;
    case KFMoveRule::Three:
      return f >= 1 && f <= 9 ? row.base + (f - 1) % 3 : -1;
    case KFMoveRule::Five97:
      // Forms 16 and 17 have fixed entries of their own, directly behind the five names at 97 to
      // 101.
      if (f == 16) return 102;
      if (f == 17) return 103;
      return f >= 1 && f <= 15 ? row.base + (f - 1) % 5 : -1;
    case KFMoveRule::FourOfFive:
      // The fourth and fifth form of each five share the last name: with base 109, forms 4 and 5
      // both give 112.
      return f >= 1 && f <= 15 ? row.base + std::min((f - 1) % 5, 3) : -1;
    case KFMoveRule::ByThree:
      // Three forms in a row share a name: with base 133, forms 7 to 9 give 135.
      return f >= 1 && f <= 15 ? row.base + (f - 1) / 3 : -1;
  }
  return -1;
}

// The form rules' art groups, as data: [first, last] ranges.
struct KFArtRange {
  int first;
  int last;
};
// These lists are read by KFFormOf, which asks this one first; an art entered in two lists follows
// the one asked earlier.
constexpr KFArtRange kKFThreeForms[] = {
    {1027, 1029}, {1039, 1040}, {1046, 1046}, {1106, 1112}, {1114, 1123}, {1202, 1204}, {1209, 1211},
    {1521, 1521}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {2509, 2509}, {2601, 2602}, {2604, 2605},
    {2607, 2610}, {2612, 2612}, {2614, 2614}, {2616, 2617}, {2619, 2620}, {3502, 3504}, {3804, 3804},
    {3806, 3811}, {3813, 3820}, {3822, 3826}, {3831, 3831}, {3840, 3840}, {3844, 3857}, {3861, 3861},
    {3866, 3866}, {3870, 3873}, {3875, 3879}, {3881, 3882}, {3884, 3886}, {3889, 3890}, {3893, 3897},
    {3905, 3906}, {3916, 3916}, {3923, 3923}, {3931, 3931}, {3942, 3942}, {3960, 3962}, {3964, 3965},
    {3984, 3989}, {5400, 5400}};
constexpr KFArtRange kKFFiveForms[] = {
    {1206, 1207}, {1401, 1401}, {1517, 1518}, {1901, 1903}, {1909, 1909}, {2103, 2105}, {2206, 2206},
    {2208, 2208}, {2303, 2307}, {2309, 2309}, {2401, 2402}, {2405, 2405}, {3205, 3205}, {3308, 3308},
    {3800, 3800}, {3868, 3868}, {3874, 3874}, {3898, 3898}};
constexpr KFArtRange kKFTwoFormsAt50[] = {{1050, 1050}, {1125, 1125}, {1214, 1214}, {1424, 1424},
                                          {1523, 1523}, {1915, 1915}, {2130, 2130}, {2225, 2225},
                                          {2311, 2311}, {2514, 2514}, {2623, 2623}, {3207, 3207},
                                          {3314, 3314}, {3613, 3613}};

template <std::size_t N>
bool KFInRanges(const KFArtRange (&ranges)[N], std::int64_t art) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [art](const KFArtRange& r) { return art >= r.first && art <= r.last; });
}

// Two steps of s for each form, and the fifth from 9 on: s 5 and 6 give form 3.
int KFFiveForm(int s) {
  if (s <= 2) return 1;
  if (s <= 4) return 2;
  if (s <= 6) return 3;
  if (s <= 8) return 4;
  return 5;
}

// 0 means that the art has no cap, and KFFormOf then goes on to its next rule.
int KFCap(std::int64_t art) {
  if (art == 1022) return 18;
  if (art == 1511 || art == 3703) return 8;
  if (art == 2308) return 7;
  return 0;
}

// The rules the two form operations share; `own` picks the operation whose lists apply.
int KFFormOf(std::int64_t art, int s, int level, bool own) {
  // The value s is the level in tens, but the two callers count it differently: level 45 arrives
  // as 5 from OwnSkillForm and gives form 2, and as 4 from SkillFormAtLevel and gives form 1. Keep
  // that in mind when changing a threshold.
  if (KFInRanges(kKFThreeForms, art)) return s <= 4 ? 1 : s <= 7 ? 2 : 3;
  if (KFInRanges(kKFFiveForms, art)) return KFFiveForm(s);
  if (art == 2709) return s >= 10 ? 6 : KFFiveForm(s);
  // Art 2618 goes by level 50 for the own character and by s in the other operation. Art 1335 has
  // its second form only in the other operation; for the own character it falls through to 1.
  if (KFInRanges(kKFTwoFormsAt50, art) || (own && art == 2618) || (!own && art == 1335))
    return level < 50 ? 1 : 2;
  if (!own && art == 2618) return s < 6 ? 1 : 2;
  // The form number follows s itself up to the cap: for art 1022, s 12 gives form 12 and s 25
  // gives 18.
  if (const int cap = KFCap(art); cap > 0) return std::min(s, cap);
  if (art == 4071) return level <= 100 ? 1 : 2;
  return 1;
}

std::unique_ptr<TLF_KFManager>& KFManagerSlot() {
  static std::unique_ptr<TLF_KFManager> manager;
  return manager;
}

}  // namespace

std::int32_t KFAttrRecord::ArtId() const { return KFLong(Raw.data()); }
std::uint8_t KFAttrRecord::Category(int slot) const { return Raw[7 + static_cast<std::size_t>(slot)]; }
// The four bytes are the bits of a float. bit_cast keeps them as they are, where an ordinary cast
// would convert the integer's value.
float KFAttrRecord::PowerFactor() const { return std::bit_cast<float>(KFLong(Raw.data() + 28)); }
float KFAttrRecord::PowerBase() const { return std::bit_cast<float>(KFLong(Raw.data() + 32)); }
float KFAttrRecord::PowerOffset() const { return std::bit_cast<float>(KFLong(Raw.data() + 36)); }
std::int16_t KFAttrRecord::BattleValue() const { return static_cast<std::int16_t>(KFWord(Raw.data() + 64)); }

std::uint16_t SelfMadeArtRecord::ArtId() const { return KFWord(Raw.data()); }
// The length byte is at 9 and the text at 10 to 23, which ends exactly with the 24-byte record.
Bytes SelfMadeArtRecord::Name() const { return KFShortText(Raw.data() + 9, 14); }

std::vector<KFNameRecord> ParseKFNames(std::string_view file) {
  std::vector<KFNameRecord> out;
  KFEachRecord(file, kKFNameRecordSize, [&](const std::uint8_t* p) {
    out.push_back(KFNameRecord{KFLong(p), KFShortText(p + 4, 30)});
  });
  return out;
}

std::vector<KFLearnRecord> ParseKFLearn(std::string_view file) {
  std::vector<KFLearnRecord> out;
  KFEachRecord(file, kKFLearnRecordSize, [&](const std::uint8_t* p) {
    // The offsets are the file's layout and must add up to the 86 bytes of a record: the last
    // field, at 82, ends it. Bytes 0, 3, 44 and 45 are not kept.
    KFLearnRecord r;
    r.ArtId = KFWord(p + 1);
    r.Sect = KFWord(p + 4);
    r.GenderRule = p[6];
    // The cast makes the limits signed: the stored word 0xFFFF becomes -1.
    r.LowestMorality = static_cast<std::int16_t>(KFWord(p + 7));
    r.HighestMorality = static_cast<std::int16_t>(KFWord(p + 9));
    r.ForbiddenSkill = p[11];
    for (std::size_t i = 0; i < 3; ++i) {
      r.LifeSkillCodes[i] = p[12 + i];
      r.LifeSkillLevels[i] = p[15 + i];
      r.PrerequisiteArts[i] = KFWord(p + 24 + 2 * i);
      r.PrerequisiteLevels[i] = KFWord(p + 30 + 2 * i);
    }
    for (std::size_t i = 0; i < 2; ++i) {
      r.BasicSkillCodes[i] = p[18 + i];
      r.BasicSkillLevels[i] = KFWord(p + 20 + 2 * i);
    }
    for (std::size_t i = 0; i < 8; ++i) {
      r.AttributeCodes[i] = p[36 + i];
      r.AttributeValues[i] = KFLong(p + 46 + 4 * i);
    }
    r.LowestItem = KFLong(p + 78);
    r.HighestItem = KFLong(p + 82);
    out.push_back(r);
  });
  return out;
}

// Unlike the two readers above, this one takes all records or none. A count of 0 gives an empty
// table, which is a valid result and not the same as nullopt.
std::optional<std::vector<KFAttrRecord>> ParseKFAttributes(std::string_view file) {
  if (file.size() < 2) return std::nullopt;
  const std::size_t count = KFWord(reinterpret_cast<const std::uint8_t*>(file.data()));
  // Checked before the copy loop, which relies on it: a count of 2 needs 2 + 2 * 77 = 156 bytes.
  if (file.size() - 2 < count * kKFAttrRecordSize) return std::nullopt;
  std::vector<KFAttrRecord> out(count);
  for (std::size_t i = 0; i < count; ++i)
    std::memcpy(out[i].Raw.data(), file.data() + 2 + i * kKFAttrRecordSize, kKFAttrRecordSize);
  return out;
}

int ArtIdLength(std::int64_t id) {
  const std::size_t length = std::to_string(id).size();
  return length >= 4 && length <= 7 ? static_cast<int>(length) : 0;
}

TLF_KFManager::TLF_KFManager(std::vector<KFNameRecord> names, std::vector<KFLearnRecord> learn,
                             std::vector<KFAttrRecord> attributes)
    : names_(std::move(names)), learn_(std::move(learn)), attributes_(std::move(attributes)) {
  // emplace leaves an existing key alone, so the first record wins when an art occurs twice;
  // assigning through [] would keep the last.
  for (std::size_t i = 0; i < names_.size(); ++i) nameIndex_.emplace(names_[i].ArtId, i);
}

// Defined here and not in the header because the header only declares Tqe_MrgFile, and destroying
// the unique_ptr members needs the full type.
TLF_KFManager::~TLF_KFManager() = default;

std::unique_ptr<TLF_KFManager> TLF_KFManager::Create() {
  const platform::GameFiles& files = ResourceFiles();
  std::vector<KFNameRecord> names;
  // The three files are treated differently. Without names the catalogue is built with empty
  // names, without learning rules a message is shown and CheckCanLearn finds no rule to apply, and
  // without attributes nothing is built.
  if (auto bytes = files.ReadWholeFile(kKFNameFile, kKFMostFileBytes)) names = ParseKFNames(*bytes);
  std::vector<KFLearnRecord> learn;
  if (auto bytes = files.ReadWholeFile(kKFLearnFile, kKFMostFileBytes))
    learn = ParseKFLearn(*bytes);
  else
    ShowDisplayMessage("no KFLearn.dat");
  const std::optional<std::string> attrBytes = files.ReadWholeFile(kKFAttrFile, kKFMostFileBytes);
  std::optional<std::vector<KFAttrRecord>> attributes =
      attrBytes ? ParseKFAttributes(*attrBytes) : std::nullopt;
  if (!attributes) throw TableFileError("dat\\KFAtr.dat is missing or shorter than its count");
  auto manager = std::make_unique<TLF_KFManager>(std::move(names), std::move(learn), std::move(*attributes));
  manager->OpenEffectArchives();
  return manager;
}

void TLF_KFManager::OpenEffectArchives() {
  // The missing-archive boxes depend on the own character's extension flag, which is off until
  // the server's data arrives: at creation a missing archive is simply empty.
  archives_.clear();
  // The order of these calls is the index used later: effect archives 1 to 10 land at 0 to 9,
  // picture archives 1 to 9 at 10 to 18. The first file of each row has no number in its name.
  archives_.push_back(std::make_unique<Tqe_MrgFile>("dat\\KKF.dat"));
  for (int i = 2; i <= 10; ++i)
    archives_.push_back(std::make_unique<Tqe_MrgFile>("dat\\KKF" + std::to_string(i) + ".dat"));
  archives_.push_back(std::make_unique<Tqe_MrgFile>("pic\\KongFu.mrg"));
  for (int i = 2; i <= 9; ++i)
    archives_.push_back(std::make_unique<Tqe_MrgFile>("pic\\KongFu" + std::to_string(i) + ".mrg"));
}

Tqe_MrgFile* TLF_KFManager::EffectArchive(int number) const {
  if (number < 1 || number > 10 || archives_.size() < 19) return nullptr;
  return archives_[static_cast<std::size_t>(number - 1)].get();
}

Tqe_MrgFile* TLF_KFManager::PictureArchive(int number) const {
  if (number < 1 || number > 9 || archives_.size() < 19) return nullptr;
  // Picture archive 1 is at index 10, behind the ten effect archives.
  return archives_[static_cast<std::size_t>(9 + number)].get();
}

// Archive 2 comes first, then 9 down to 3, and 1 last. The list is empty while the archives are
// not open.
std::vector<Tqe_MrgFile*> TLF_KFManager::PictureSearchOrder() const {
  std::vector<Tqe_MrgFile*> order;
  for (int number : {2, 9, 8, 7, 6, 5, 4, 3, 1})
    if (Tqe_MrgFile* archive = PictureArchive(number)) order.push_back(archive);
  return order;
}

const KFAttrRecord* TLF_KFManager::AttributeOf(std::int64_t id) const {
  const int length = ArtIdLength(id);
  if (length != 4 && length != 6) return nullptr;
  // A form id loses its last two digits: 150203 looks up art 1502. The test against 9999 keeps a
  // negative id such as -12345, which also has six characters, from being divided.
  const int index = FirstAttributeIndex(length == 6 && id > 9999 ? id / 100 : id);
  return index < 0 ? nullptr : &attributes_[static_cast<std::size_t>(index)];
}

// The first match counts. The position itself matters to callers, since SkillIndex hands it out
// and SkillPower reads the table with it.
int TLF_KFManager::FirstAttributeIndex(std::int64_t art) const {
  for (std::size_t i = 0; i < attributes_.size(); ++i)
    if (attributes_[i].ArtId() == art) return static_cast<int>(i);
  return -1;
}

// The result points into SelfMadeArts and is good only until that list changes.
const SelfMadeArtRecord* TLF_KFManager::SelfMadeOf(std::int64_t art) const {
  for (const SelfMadeArtRecord& record : SelfMadeArts)
    if (record.ArtId() == art) return &record;
  return nullptr;
}

Bytes TLF_KFManager::SkillName(std::int64_t id, int homeServer) const {
  const int length = ArtIdLength(id);
  if (length == 4 || length == 6) {
    // Catches only form ids: 550107 / 100 is 5501, while the plain art 5501 gives 55 and is named
    // from the table like any other.
    if (id / 100 >= 5500 && id / 100 <= 5529) return SpecialMoveName(id);
    const std::int64_t art = length == 6 && id > 9999 ? id / 100 : id;
    const auto found = nameIndex_.find(static_cast<std::int32_t>(art));
    return found == nameIndex_.end() ? Bytes{} : names_[found->second].Name;
  }
  if (length == 5 || length == 7) {
    // A seven-digit id drops its form: 1234567 becomes 12345.
    const std::int64_t art = id > 99999 ? id / 100 : id;
    if (homeServer >= 1 && homeServer <= CrossServerTables::kServers) {
      const Tqe_StageCtrl* stage = StageCtrl();
      const HomeServerArt* brought = stage != nullptr ? stage->CrossServer.Art(homeServer, static_cast<int>(art)) : nullptr;
      // An art missing from the other server's table stays nameless; it is not looked up among the
      // own arts, where the same number may be a different art.
      if (brought == nullptr) return {};
      SelfMadeArtRecord record;
      record.Raw = *brought;
      return record.Name();
    }
    const SelfMadeArtRecord* record = SelfMadeOf(art);
    return record ? record->Name() : Bytes{};
  }
  return {};
}

// Expects the six-digit form id. 552305 is art 5523, form 5, and gives entry 112; form 16 of that
// art has no entry and gives an empty name.
Bytes TLF_KFManager::SpecialMoveName(std::int64_t id) const {
  const std::int64_t art = id / 100;
  if (art < 5500 || art > 5529) return {};
  const int entry = KFSpecialMoveEntry(kKFSpecialMoves[static_cast<std::size_t>(art - 5500)],
                                       static_cast<int>(id % 100));
  return entry < 0 ? Bytes{} : Bytes(ArtMoveNames[entry]);
}

// Looks through both the table and the self-made arts, comparing the names byte for byte.
bool TLF_KFManager::IsSkillNameUsed(std::string_view name) const {
  for (const KFNameRecord& record : names_)
    if (record.Name == name) return true;
  for (const SelfMadeArtRecord& record : SelfMadeArts)
    if (record.Name() == name) return true;
  return false;
}

int TLF_KFManager::SkillIndex(std::int64_t id) const {
  const int length = ArtIdLength(id);
  if (length == 4 || length == 6) return FirstAttributeIndex(length == 6 && id > 9999 ? id / 100 : id);
  if (length == 5 || length == 7) {
    const SelfMadeArtRecord* record = SelfMadeOf(id > 99999 ? id / 100 : id);
    // A self-made art has no record of its own; its group byte serves as the position in the
    // attribute table. It is not checked against the table's size here, so a caller must do that
    // before indexing.
    return record ? record->Group() : -1;
  }
  return -1;
}

int TLF_KFManager::SkillKind(std::int64_t id) const {
  const int length = ArtIdLength(id);
  // 7 stands for ids that are not table arts, and 0 for a table id without a record, so the two
  // cases can be told apart. SkillClass does the same with 3 and 0.
  if (length != 4 && length != 6) return 7;
  const KFAttrRecord* record = AttributeOf(id);
  return record ? record->Kind() : 0;
}

int TLF_KFManager::SkillClass(std::int64_t id) const {
  const int length = ArtIdLength(id);
  if (length != 4 && length != 6) return 3;
  const KFAttrRecord* record = AttributeOf(id);
  return record ? record->Class() : 0;
}

int TLF_KFManager::SkillSubKind(std::int64_t id) const {
  // No length test is needed: AttributeOf gives null for self-made ids, so these end up as 0 too.
  const KFAttrRecord* record = AttributeOf(id);
  return record ? record->SubKind() : 0;
}

// Computes factor * base^level + offset. With factor 2, base 1.5, offset 10 and level 2 that is 2
// * 2.25 + 10 = 14.5. An art without a record gives -1.
long double TLF_KFManager::SkillPower(std::int64_t id, int level) const {
  const int index = SkillIndex(id);
  // A self-made art's group may lie past the table: it has no record to read.
  if (index < 0 || static_cast<std::size_t>(index) >= attributes_.size()) return -1.0L;
  const KFAttrRecord& record = attributes_[static_cast<std::size_t>(index)];
  long double power = 1.0L;
  const long double base = record.PowerBase();
  for (int i = 0; i < (level < 0 ? -level : level); ++i) power *= base;
  // The loop multiplied by the level without its sign, so a negative level takes the reciprocal:
  // base 2 at level -2 gives 1/4.
  if (level < 0) power = 1.0L / power;
  return static_cast<long double>(record.PowerFactor()) * power + record.PowerOffset();
}

// The group is returned plus one so that 0 can mean "not an own art". The result is held to one
// byte, so group 255 comes out as 0 as well.
int TLF_KFManager::ExtraSkillGroup(std::int64_t id) const {
  const std::int64_t art = id >= 1000000 ? id / 100 : id;
  for (const SelfMadeArtRecord& record : SelfMadeArts)
    if (record.ArtId() == static_cast<std::uint16_t>(art)) return (record.Group() + 1) & 0xFF;
  return 0;
}

// Takes the plain art id, without form digits. 0 means no role, an art not learnt, or a stored
// level of 0.
int TLF_KFManager::OwnSkillLevel(std::int64_t art) const {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  for (const RoleMartialArt& entry : role->MartialArts)
    if (entry.Id == art) return entry.Level;
  return 0;
}

int TLF_KFManager::OwnSkillForm(std::int64_t art) const {
  int level = 1;
  int s = 1;
  bool found = false;
  if (const Tqe_Role* role = Role()) {
    for (const RoleMartialArt& entry : role->MartialArts) {
      if (entry.Id == art) {
        level = entry.Level;
        // Levels 0 to 9 give 1 and 10 to 19 give 2, one step ahead of SkillFormAtLevel.
        s = level / 10 + 1;
        found = true;
        break;
      }
    }
  }
  // An art that is missing or at level 0 counts as level 1; with s at 1 as well, every rule in
  // KFFormOf then gives form 1.
  if (!found || level == 0) level = 1;
  return KFFormOf(art, s, level, true);
}

SkillForm TLF_KFManager::SkillFormAtLevel(std::int64_t art, int level) const {
  if (art > 9999) art /= 100;
  // Levels 0 to 19 all give 1, and 20 to 29 give 2. A level of 0 is raised to 1 afterwards, and
  // the raised level is also what the caller gets back.
  const int s = std::max(level / 10, 1);
  if (level == 0) level = 1;
  return SkillForm{KFFormOf(art, s, level, false), level};
}

TLF_KFManager* KFManager() { return KFManagerSlot().get(); }

// The new catalogue is complete before it replaces the old one, so if Create throws, the slot
// keeps what it had. The reference is valid until the slot is next set or reset.
TLF_KFManager& CreateKFManager() {
  KFManagerSlot() = TLF_KFManager::Create();
  return *KFManagerSlot();
}

// Takes ownership and destroys the catalogue held so far, so pointers obtained from KFManager()
// before this call must not be used after it.
void SetKFManager(std::unique_ptr<TLF_KFManager> manager) { KFManagerSlot() = std::move(manager); }

void DestroyKFManager() { KFManagerSlot().reset(); }

// Type 12 reads the setting "martial.contest_mask.12". Without a setting the mask is 0 and forbids
// nothing. By the bit rule, art 1502 belongs to bit 15 - 8 = 7.
std::uint32_t ContestArtMask(int contestType) {
  if (contestType != 12 && contestType != 15 && contestType != 26 && contestType != 32) return 0;
  const std::string name = "martial.contest_mask." + std::to_string(contestType);
  return static_cast<std::uint32_t>(ConstantInt(name, 0));
}

// "a" in "banana" gives 6. A search text that is not exactly one byte long gives 0, so a two-byte
// GBK character is not found.
int LastCharIndex(std::string_view c, std::string_view t) {
  if (c.size() != 1) return 0;
  const std::size_t limit = std::min<std::size_t>(t.size(), 255);
  int last = 0;
  for (std::size_t i = 0; i < limit; ++i)
    if (t[i] == c[0]) last = static_cast<int>(i) + 1;
  return last;
}

}  // namespace xv
