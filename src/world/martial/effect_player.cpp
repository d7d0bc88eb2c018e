/*
 * Turns an effect id into a handle ready to draw and keeps the handles until they are cleared
 * together. StartEffect registers the id, loads a definition from the archives or builds one for a
 * self-made art, has its pictures resolved and reports the kind; an id already registered reuses
 * its handle. The registry and the effect list grow in step, so one number indexes both, and
 * ClearEffects must empty both at once.
 */
#include "world/martial/effect_player.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>

#include "core/text_tables_martial.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

// The effects whose pictures are resolved whatever the display setting says.
constexpr std::int64_t kEffectAlwaysLoaded[] = {900001, 900004, 900005, 900011, 900012, 900013, 900014};

// The pages of a self-made art's effect picture: 6 for 1001..1080, 12 for 1081..1208, none else.
int SelfMadePictureFrames(std::int32_t v) {
  if (v >= 1001 && v <= 1080) return 6;
  if (v >= 1081 && v <= 1208) return 12;
  return 0;
}

bool EffectBattleRunning() {
  const MartialBattleLink& links = MartialBattleLinks();
  return links.battleRunning && links.battleRunning();
}

}  // namespace

// Leading digits count even when other characters follow, so 12ab gives 12; a value beyond 32 bits
// gives 0.
std::int32_t EffectNameValue(std::string_view name) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
  (void)end;
  return ec == std::errc{} ? v : 0;
}

EffectPlayerLinks& EffectPlayerLinkSet() {
  static EffectPlayerLinks links;
  return links;
}

int EffectKindOfClass(int motionClass) {
  switch (motionClass) {
    case 0: return 4;
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: return 3;
    case 6: case 9: case 98: return 5;
    case 7: return 6;
    case 8: return 0;
    case 10: return 9;
    case 11: return 10;
    case 12: return 11;
    case 13: return 12;
    case 99: return 8;
    default: return -1;
  }
}

TLF_KFHandle::TLF_KFHandle(TLF_KFManager& owner) : owner_(owner) {}

std::unique_ptr<TLF_KFHandle> TLF_KFHandle::Create(TLF_KFManager& owner) {
  return std::make_unique<TLF_KFHandle>(owner);
}

void TLF_KFHandle::LoadFromArchive(Tqe_MrgFile& archive, std::int32_t entry, std::string_view name) {
  const Bytes bytes = archive.MrgReadEntry(entry);
  if (std::optional<EffectDefinition> def = ParseEffectDefinition(bytes)) {
    Definition = std::move(*def);
  } else {
    Definition = EffectDefinition{};
    LogError("effect definition " + std::string(name) + " in " + archive.Path() + " refused");
  }
  FrameInterval = Definition.FrameTime;
  const std::int32_t value = EffectNameValue(name);
  // Must be set before ResolvePictures, which may skip its work when effects are hidden.
  AlwaysLoad = std::find(std::begin(kEffectAlwaysLoaded), std::end(kEffectAlwaysLoaded), value) !=
               std::end(kEffectAlwaysLoaded);
  ResolvePictures();
}

// Returns the list position of a picture number met before, or -1 after noting it under
// `position`, where the caller must then append a record. The ring remembers the last 100 numbers,
// so an older one is searched for and stored again. Names compare by value: 7 and 007 are one
// picture.
int TLF_KFHandle::FindOrAddPicture(int position, std::string_view name) {
  const std::int32_t v = EffectNameValue(name);
  for (const auto& [number, at] : NameRing)
    if (number == v) return at;
  NameRing[static_cast<std::size_t>(RingPosition)] = {v, position};
  RingPosition = (RingPosition + 1) % kEffectNameRingSize;
  return -1;
}

bool EffectsShownNow() {
  const EffectPlayerLinks& links = EffectPlayerLinkSet();
  return !links.effectsShown || links.effectsShown();
}

void TLF_KFHandle::ResolvePictures() {
  // With effects hidden the archive searches are skipped and the list stays as it was; in a new
  // handle it is empty, so DrawItems finds nothing to draw.
  const EffectPage* current = PageAt(Page);
  if (current && !current->Pictures.empty() && !EffectsShownNow() && !AlwaysLoad &&
      current->Pictures[0].Name != "160")
    return;
  // Filled with -1 and not 0, since 0 is the value of a name that is no number and would match an
  // unused place.
  NameRing.fill({-1, -1});
  RingPosition = 0;
  PictureList.clear();
  const std::vector<Tqe_MrgFile*> archives = owner_.PictureSearchOrder();
  for (EffectPage& page : Definition.Pages) {
    std::size_t resolved = 0;
    for (std::size_t i = 0; i < page.Pictures.size(); ++i) {
      const EffectPictureItem& item = page.Pictures[i];
      if (item.Name.empty() && item.Flag == 0) continue;
      int k = FindOrAddPicture(static_cast<int>(PictureList.size()), item.Name);
      if (k < 0) {
        EffectPictureRecord record;
        for (Tqe_MrgFile* archive : archives) {
          const std::int32_t entry = archive->MrgIndexOf(item.Name);
          if (entry < 0) continue;
          record.Number = EffectNameValue(item.Name);
          record.Archive = archive;
          record.Entry = entry;
          archive->ReadValueAt(entry, record.Width, 0);
          break;
        }
        k = static_cast<int>(PictureList.size());
        // Added even when no archive has the name, so that positions agree with those noted in the
        // ring; DrawItems passes over empty records.
        PictureList.push_back(record);
      }
      // Written to the page's n-th resolved item, n counting the resolved items so far.
      page.Pictures[resolved++].Slot = static_cast<std::uint16_t>(k);
    }
  }
}

const EffectPage* TLF_KFHandle::PageAt(int p) const {
  if (p < 0 || static_cast<std::size_t>(p) >= Definition.Pages.size()) return nullptr;
  return &Definition.Pages[static_cast<std::size_t>(p)];
}

bool TLF_KFHandle::FirstNameIs(const EffectPage* page, std::string_view name) const {
  return page && !page->Pictures.empty() && page->Pictures[0].Name == name;
}

// Leaves InPlace, the sound flags and the page clock alone. The old path points stay too, until
// BuildPath has them replaced.
void TLF_KFHandle::ResetCycle() {
  Page = 0;
  CurX = CurY = 0;
  Step = 0;
  StepCount = 0;
  Phase = 0;
  StartX = StartY = 0;
  Distance = 0;
  WholeDistance = 0;
  BuildPath = true;
}

int TLF_KFManager::StartEffect(std::int64_t id, int& kind, std::int32_t owner, std::int32_t table) {
  if (id == 132101) id = 102703;
  // The archive id only picks the definition; the registry keeps the effect's own id.
  const std::string name = std::to_string(EffectArchiveId(id));
  const int n = FindOrRegisterEffect(id, owner, table);
  EnsureStatusShow();
  if (n >= 0) {
    kind = KindOfEntry(n, id, kind);
    return n;
  }
  const int entryIndex = lastRegistered_;
  int number = 0;
  if (id > 999999) {
    number = BuildSelfMadeEffect(id);
  } else {
    number = static_cast<int>(effects_.size());
    effects_.push_back(TLF_KFHandle::Create(*this));
    TLF_KFHandle& handle = *effects_.back();
    bool loaded = false;
    // Higher archive numbers take precedence. If none has the name, entry 0 of archive 1 stands
    // in, and without that archive the handle keeps an empty definition.
    for (int archiveNumber = 10; archiveNumber >= 1 && !loaded; --archiveNumber) {
      Tqe_MrgFile* archive = EffectArchive(archiveNumber);
      const std::int32_t entry = archive ? archive->MrgIndexOf(name) : -1;
      if (entry < 0) continue;
      handle.LoadFromArchive(*archive, entry, name);
      loaded = true;
    }
    if (!loaded) {
      if (Tqe_MrgFile* fallback = EffectArchive(1)) handle.LoadFromArchive(*fallback, 0, name);
    }
  }
  NextEffectNumber = static_cast<std::int32_t>(effects_.size());
  // Kept in the registry so that a later start of the same entry can work out the kind. entryIndex
  // equals number, as a registration adds exactly one handle.
  registry_[static_cast<std::size_t>(entryIndex)].MotionClass = effects_[static_cast<std::size_t>(number)]->Definition.MotionClass;
  kind = KindOfEntry(entryIndex, id, kind);
  return number;
}

// Later rules win: class mapping, battle exceptions, then EffectKindOverride. Art 1915 with class
// 10 maps to 9, becomes 10 in battle from level 50, and the override leaves it so.
int TLF_KFManager::KindOfEntry(int n, std::int64_t id, int kind) const {
  const int motionClass = registry_[static_cast<std::size_t>(n)].MotionClass;
  if (const int mapped = EffectKindOfClass(motionClass); mapped >= 0) kind = mapped;
  if (EffectBattleRunning()) {
    const MartialBattleLink& links = MartialBattleLinks();
    const int level = links.ownFighterArtLevel ? links.ownFighterArtLevel() : 0;
    const std::int64_t art = id / 100;
    if (level >= 50 && (art == 1915 || art == 3314) && motionClass == 10) kind = 10;
    if (level >= 200 && art == 5507 && motionClass == 4) kind = 0;
  }
  return EffectKindOverride(id, kind);
}

// Returns the entry already held, or -1 after adding one, whose index is then in lastRegistered_.
// While entries are keyed, two owners of one id get separate handles, each with its own page and
// path; past that count the first entry with the id is shared. Id 801401 stays keyed at any count.
int TLF_KFManager::FindOrRegisterEffect(std::int64_t id, std::int32_t owner, std::int32_t table) {
  const bool keyed = registryCount_ <= kEffectOwnerKeyedEntries || id == 801401;
  for (int i = 0; i < registryCount_; ++i) {
    const EffectRegistryEntry& e = registry_[static_cast<std::size_t>(i)];
    if (e.EffectId != id) continue;
    if (!keyed || (e.Owner == owner && e.Table == table)) return i;
  }
  // The ring would wrap here and part from the list of running effects: start both afresh.
  if (registryCount_ >= kEffectRegistrySize) ClearEffects();
  EffectRegistryEntry& entry = registry_[static_cast<std::size_t>(registryCount_)];
  entry = EffectRegistryEntry{id, owner, table, -1};
  lastRegistered_ = registryCount_;
  ++registryCount_;
  return -1;
}

// Lets groups of ids borrow another effect's definition: 190503 loads 801001.
std::int64_t TLF_KFManager::EffectArchiveId(std::int64_t id) {
  if (id >= 999999) return id;
  if (id >= 110800 && id <= 110810) return 110705;
  if (id >= 360900 && id <= 360910) return 360800;
  if ((id >= 190500 && id <= 190510) || (id >= 382900 && id <= 382910)) return 801001;
  if (id >= 151105 && id <= 151106) return 151107;
  if (id >= 330700 && id <= 330710) return 800901;
  return id;
}

// Works on the art number, so 151107 falls under 1511 and gives 5. For arts 5527 to 5529 the own
// skill level decides, and below level 1 the incoming kind stands.
int TLF_KFManager::EffectKindOverride(std::int64_t id, int kind) const {
  const std::int64_t art = id / 100;
  switch (art) {
    case 1334: case 1337: case 1338: case 1339: case 2129: case 2130: case 2212: case 2727: return 10;
    case 1511: return 5;
    case 2230: case 3937: return 4;
    case 3942: return 1;
    case 5527: case 5528: case 5529: {
      const int level = OwnSkillLevel(art);
      if (level >= 200) return 0;
      if (level >= 180) return 10;
      if (level >= 1) return 9;
      return kind;
    }
    default: return kind;
  }
}

std::array<Bytes, 4> TLF_KFManager::SelfMadeArtPictures(std::int64_t art) const {
  std::array<Bytes, 4> names;
  const SelfMadeArtRecord* record = SelfMadeOf(art);
  if (!record) return names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    char text[8];
    // A raw value of 16 becomes 1016. An art without a record keeps four empty names, which give
    // no pages in BuildSelfMadeEffect.
    std::snprintf(text, sizeof text, "1%.3d", record->Raw[4 + i]);
    names[i] = text;
  }
  return names;
}

// Makes one page per frame of the art's four pictures: at most 4 * 12 = 48, which fits the byte
// fields and the page limit.
int TLF_KFManager::BuildSelfMadeEffect(std::int64_t id) {
  const std::int64_t art = id / 100;
  const int number = static_cast<int>(effects_.size());
  effects_.push_back(TLF_KFHandle::Create(*this));
  TLF_KFHandle& handle = *effects_.back();
  EffectDefinition& def = handle.Definition;
  handle.SelfMade = true;
  const std::array<Bytes, 4> names = SelfMadeArtPictures(art);
  def.MotionClass = OwnSkillLevel(art) >= 50 ? 99 : 98;
  int total = 0;
  for (const Bytes& name : names) {
    const int frames = SelfMadePictureFrames(EffectNameValue(name));
    const std::int32_t w = name == "1016" ? 348 : 350;
    for (int f = 0; f < frames; ++f) {
      EffectPictureItem item;
      item.X = -1;
      item.Y = 9;
      item.Flag = 1;
      item.Name = name;
      item.Spare = 1;
      item.Left = 0;
      // Frames are stacked downwards in the picture: with w at 350, frame 2 covers rows 700 to
      // 1049.
      item.Top = f * w;
      item.Right = w;
      item.Bottom = f * w + w - 1;
      EffectPage page;
      page.Pictures.push_back(std::move(item));
      def.Pages.push_back(std::move(page));
    }
    total += frames;
  }
  // An art whose pictures give no pages has nothing to draw.
  def.LoopPage = static_cast<std::uint8_t>(total);
  // LoopPage lies beyond LastPage, so Draw plays all the pages in place: 24 pages give LoopPage 24
  // and LastPage 23.
  def.LastPage = static_cast<std::uint8_t>(total > 0 ? total - 1 : 0);
  def.TotalFrames = total;
  def.FrameTime = 25;
  if (const SelfMadeArtRecord* record = SelfMadeOf(art)) {
    const int sound = record->SoundIndex();
    // The sound pages stay at -1, so it is the rule for names from 1000 up in PlayPageSounds that
    // plays Sound1, once per cycle.
    if (EffectCodes.Contains(sound)) def.Sound1 = def.Sound2 = Bytes(EffectCodes[sound]);
  }
  handle.ResolvePictures();
  return number;
}

// Destroys the handles, so pointers from Effect become invalid, and numbers given out before find
// nothing until new effects take them.
void TLF_KFManager::ClearEffects() {
  registry_.fill(EffectRegistryEntry{});
  registryCount_ = 0;
  lastRegistered_ = 0;
  effects_.clear();
  NextEffectNumber = 0;
  if (Tqe_CachePictures* cache = CachePictures()) cache->Clear();
}

// The pointer is borrowed and lives until ClearEffects, which a registration also triggers once
// 2000 entries are held.
TLF_KFHandle* TLF_KFManager::Effect(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= effects_.size()) return nullptr;
  return effects_[static_cast<std::size_t>(n)].get();
}

// Lower values turn pages faster, as AdvancePage scales its interval by them. Only the fighter
// being drawn can leave the normal 10, through its first entry with status 3004: a value of 85
// gives 4.
void TLF_KFManager::SetEffectSpeed(std::int32_t fighterId) {
  const std::uint8_t before = EffectSpeed;
  EffectSpeed = 10;
  if (fighterId != DrawingFighterId || fighterId <= 0) return;
  for (const EffectSpeedEntry& entry : EffectSpeeds) {
    if (entry.Id != static_cast<std::uint32_t>(fighterId) || entry.Status != 3004) continue;
    const int v = entry.Value;
    if (v < 20) EffectSpeed = 10;
    else if (v < 40) EffectSpeed = 9;
    else if (v < 60) EffectSpeed = 8;
    else if (v < 80) EffectSpeed = 6;
    else if (v < 100) EffectSpeed = 4;
    else if (v < 300) EffectSpeed = 2;
    else if (v <= 600) EffectSpeed = 0;
    // Above 600 the speed stays as it was before this call.
    else EffectSpeed = before;
    return;
  }
}

// DrawItems passes a picture's upper left corner, so the margin of 200 keeps pictures that begin
// left of or above 0 in view. The bounds are inclusive.
bool TLF_KFManager::IsOnScreen(int x, int y) { return x >= -200 && x <= 800 && y >= -200 && y <= 600; }

}  // namespace xv
