// TLF_KFManager: the martial-arts catalogue. Names, attributes, power and move forms of every
// art, the learning rules, and the own character's self-made arts that the server sends.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/byte_string.h"
#include "world/martial/teaching_data.h"
#include "world/martial/effect_player.h"

namespace xv {

class Tqe_MrgFile;

inline constexpr std::size_t kKFNameRecordSize = 35;
inline constexpr std::size_t kKFLearnRecordSize = 86;
inline constexpr std::size_t kKFAttrRecordSize = 77;
inline constexpr std::size_t kSelfMadeArtRecordSize = 24;

struct KFNameRecord {
  std::int32_t ArtId = 0;
  Bytes Name;  // at most 30 bytes
};

struct KFLearnRecord {
  std::uint16_t ArtId = 0;
  std::uint16_t Sect = 0;  // 0 any
  std::uint8_t GenderRule = 0;
  std::int16_t LowestMorality = 0;
  std::int16_t HighestMorality = 0;
  std::uint8_t ForbiddenSkill = 0;
  std::array<std::uint8_t, 3> LifeSkillCodes{};
  std::array<std::uint8_t, 3> LifeSkillLevels{};
  std::array<std::uint8_t, 2> BasicSkillCodes{};
  std::array<std::uint16_t, 2> BasicSkillLevels{};
  std::array<std::uint16_t, 3> PrerequisiteArts{};
  std::array<std::uint16_t, 3> PrerequisiteLevels{};
  std::array<std::uint8_t, 8> AttributeCodes{};
  std::array<std::int32_t, 8> AttributeValues{};
  std::int32_t LowestItem = 0;  // 0 no item required
  std::int32_t HighestItem = 0;
};

// One attribute record; the whole record stays for the parts that read its other bytes.
struct KFAttrRecord {
  std::array<std::uint8_t, kKFAttrRecordSize> Raw{};
  std::int32_t ArtId() const;
  std::uint8_t Category(int slot) const;  // slot 0..2
  float PowerFactor() const;              // a
  float PowerBase() const;                // b
  float PowerOffset() const;              // c
  std::int16_t BattleValue() const;       // offset 64
  std::uint8_t SubKind() const { return Raw[72]; }
  std::uint8_t Class() const { return Raw[73]; }
  std::uint8_t Kind() const { return Raw[76]; }
};

// One of the own character's self-made arts, as the server sends it (24 bytes).
struct SelfMadeArtRecord {
  std::array<std::uint8_t, kSelfMadeArtRecordSize> Raw{};
  std::uint16_t ArtId() const;
  std::uint8_t Group() const { return Raw[2]; }
  std::uint8_t MoveStrength(int i) const { return Raw[4 + static_cast<std::size_t>(i)]; }  // 0..3
  std::uint8_t SoundIndex() const { return Raw[8]; }
  Bytes Name() const;  // at most 14 bytes
};

// The readers of the three table files: a u16 count, then records. Length bytes above their
// field are cut to the field; a count beyond the file's end takes the whole records present.
std::vector<KFNameRecord> ParseKFNames(std::string_view file);
std::vector<KFLearnRecord> ParseKFLearn(std::string_view file);
// Nothing when the file is shorter than its count says: the attribute table is required whole.
std::optional<std::vector<KFAttrRecord>> ParseKFAttributes(std::string_view file);

// The name of martial-art type 0..14 ("基本刀法" ...); empty outside.
std::string_view BasicSkillLabel(int type);

// The decimal length class of an art id: 4 an art, 6 a form of an art, 5 a self-made art, 7 a
// form of one; 0 for any other length (a minus sign counts).
int ArtIdLength(std::int64_t id);

struct SkillForm {
  int Form = 1;
  int Level = 1;
};

class TLF_KFManager {
 public:
  // The tables read from bytes (tests and the file loader share this).
  TLF_KFManager(std::vector<KFNameRecord> names, std::vector<KFLearnRecord> learn,
                std::vector<KFAttrRecord> attributes);
  ~TLF_KFManager();
  TLF_KFManager(const TLF_KFManager&) = delete;
  TLF_KFManager& operator=(const TLF_KFManager&) = delete;

  // Reads the three tables under the resource root and opens the effect and picture archives.
  // A missing or short "dat\KFAtr.dat" raises TableFileError.
  static std::unique_ptr<TLF_KFManager> Create();

  // A self-made art (5 or 7 digits) of a player from another server is named from that home
  // server's table (1..200) while 0 (or an unknown number) names the own server's arts.
  Bytes SkillName(std::int64_t id, int homeServer = 0) const;
  Bytes SpecialMoveName(std::int64_t id) const;
  bool IsSkillNameUsed(std::string_view name) const;
  int SkillIndex(std::int64_t id) const;
  int SkillKind(std::int64_t id) const;
  int SkillClass(std::int64_t id) const;
  int SkillSubKind(std::int64_t id) const;
  long double SkillPower(std::int64_t id, int level) const;
  int ExtraSkillGroup(std::int64_t id) const;
  int OwnSkillLevel(std::int64_t art) const;
  int OwnSkillForm(std::int64_t art) const;
  SkillForm SkillFormAtLevel(std::int64_t art, int level) const;
  // Empty when the own character may learn the art, else the first unmet rule's text.
  void CheckCanLearn(std::int64_t artId, Bytes& reason) const;

  const std::vector<KFNameRecord>& Names() const { return names_; }
  const std::vector<KFLearnRecord>& LearnRules() const { return learn_; }
  const std::vector<KFAttrRecord>& Attributes() const { return attributes_; }

  // The own self-made arts; the server's self-made-art message replaces the list.
  std::vector<SelfMadeArtRecord> SelfMadeArts;
  // 16 entries of (self-made art id, power grade) filled by a server message.
  std::array<std::pair<std::uint16_t, std::uint8_t>, 16> SelfMadePowers{};
  // Blocks other parts keep here; the catalogue only clears them.
  // The master-and-apprentice data the server sends (message 185) and the teaching windows edit.
  TeachingData Teaching;
  std::int32_t NextEffectNumber = 1;

  // The effect player: a running effect's number is its place in the list and its registry
  // index alike.
  int StartEffect(std::int64_t id, int& kind, std::int32_t owner, std::int32_t table);
  int FindOrRegisterEffect(std::int64_t id, std::int32_t owner, std::int32_t table);
  static std::int64_t EffectArchiveId(std::int64_t id);
  int EffectKindOverride(std::int64_t id, int kind) const;
  // "1" and each effect picture byte as three digits; empty names when the art is not own.
  std::array<Bytes, 4> SelfMadeArtPictures(std::int64_t art) const;
  void ClearEffects();
  bool DrawEffect(int x, int y, int tx, int ty, int n);
  bool DrawEffectKeyed(int x, int y, int tx, int ty, int n, std::uint8_t flag);
  void SetEffectSpeed(std::int32_t fighterId);
  static bool IsOnScreen(int x, int y);
  // Opens the ten effect and nine picture archives under the resource root (Create does).
  void OpenEffectArchives();
  // Effect archive 1..10 ("dat\KKF.dat", "dat\KKF2.dat" ..), picture archive 1..9
  // ("pic\KongFu.mrg", "pic\KongFu2.mrg" ..); null when not open.
  Tqe_MrgFile* EffectArchive(int number) const;
  Tqe_MrgFile* PictureArchive(int number) const;
  // The picture archives in their search order.
  std::vector<Tqe_MrgFile*> PictureSearchOrder() const;

  TLF_KFHandle* Effect(int n) const;
  int EffectCount() const { return static_cast<int>(effects_.size()); }
  const std::array<EffectRegistryEntry, kEffectRegistrySize>& Registry() const { return registry_; }
  int RegistryCount() const { return registryCount_; }

  struct EffectSpeedEntry {
    std::uint32_t Id = 0;
    std::uint16_t Status = 0;
    std::uint16_t Value = 0;
  };
  // 10 normal; smaller is faster, 0 one page per frame.
  std::uint8_t EffectSpeed = 10;
  std::vector<EffectSpeedEntry> EffectSpeeds;  // at most 255 (a count byte)
  std::int32_t DrawingFighterId = 0;
  // The status show's fighters (TROV_PureShow).
  std::array<PureShowEntry, kPureShowEntries> PureShowList{};

 private:
  int BuildSelfMadeEffect(std::int64_t id);
  int KindOfEntry(int n, std::int64_t id, int kind) const;
  // The status show exists from the first effect start on.
  void EnsureStatusShow();

  const KFAttrRecord* AttributeOf(std::int64_t id) const;
  const SelfMadeArtRecord* SelfMadeOf(std::int64_t art) const;
  int FirstAttributeIndex(std::int64_t art) const;

  std::vector<KFNameRecord> names_;
  // Art id -> the first name record with it (the scan's answer, without the scan).
  std::unordered_map<std::int32_t, std::size_t> nameIndex_;
  std::vector<KFLearnRecord> learn_;
  std::vector<KFAttrRecord> attributes_;
  std::vector<std::unique_ptr<Tqe_MrgFile>> archives_;
  std::array<EffectRegistryEntry, kEffectRegistrySize> registry_{};
  int registryCount_ = 0;
  int lastRegistered_ = 0;
  std::vector<std::unique_ptr<TLF_KFHandle>> effects_;
};

// The one catalogue, made by the main window's first initialisation.
TLF_KFManager* KFManager();
TLF_KFManager& CreateKFManager();
// Installs a catalogue built elsewhere (tests).
void SetKFManager(std::unique_ptr<TLF_KFManager> manager);
void DestroyKFManager();

// The sect contests' table of forbidden arts for contest type 12, 15, 26 or 32 (0 for any
// other): bit b forbids the arts whose id div 100 - 8 is b. Configured per type.
std::uint32_t ContestArtMask(int contestType);

// The 1-based position of the last `c` in the first 255 bytes of `t`, or 0.
int LastCharIndex(std::string_view c, std::string_view t);

}  // namespace xv
