// The character table's shared pictures, loaded once for every man, the frame counters that all
// men share (so that every man's copy of an effect runs in step), and the timed effects the table
// starts on a man.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mrg_file.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

// Fills the pictures that all men share from archives and the picture cache, steps the frame
// counters their drawing shares, and starts timed effects on single men. The constructor loads
// nearly everything at once; the effect pictures wait for the first start of their effect. An
// archive that fails to open is logged and becomes a null pointer, which the entry loader treats
// like a missing entry, so loading goes on with that picture empty. The effect starters write one
// common set of fields on the man, so a later start replaces the timing of an earlier one.
std::unique_ptr<Tqe_MrgFile> OpenManArchive(std::string_view path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const GameError& e) {
    LogError(std::string("Tqe_ManManager: ") + e.what());
    return nullptr;
  }
}

// The entry into the picture, colour-keyed with key colour 0; false (picture left empty) when
// the archive or the entry is missing.
bool LoadManPicture(Tqe_MrgFile* archive, std::string_view entry, Tqe_Mem8bit& picture) {
  bool loaded = false;
  if (archive) {
    const std::int32_t index = archive->MrgIndexOf(entry);
    if (index >= 0) {
      archive->MrgSeek(index, 0);
      loaded = picture.LoadFromMrg(*archive, index);
    }
  }
  // Reached on failure too, so an empty picture carries the same key settings as a loaded one.
  picture.SetKeyMask(1);
  picture.SetKeyColour(0);
  return loaded;
}

std::int32_t CachedPictureNumber(std::string_view name) {
  // The cache's existence is asked first; without a cache the number is -1, the same as for a name
  // it lacks.
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

// A step of a shared counter: more than `interval` ms since its last step.
bool ManCounterDue(std::uint32_t now, std::uint32_t& last, std::uint32_t interval) {
  // The unsigned difference stays right when the clock wraps: last 0xFFFFFFF0 and now 0x100 give
  // 272 ms. Exactly `interval` ms is not yet due.
  if (now - last <= interval) return false;
  // Set to now and not advanced by the interval, so a pause of 1000 ms yields one step and no
  // catching up.
  last = now;
  return true;
}

}  // namespace

// Opens the archive anew for this one picture and closes it on return; callers that need several
// entries do better to keep one archive open, as the constructor does.
bool LoadManArchivePicture(std::string_view archive, std::string_view entry, Tqe_Mem8bit& picture) {
  auto file = OpenManArchive(archive);
  return LoadManPicture(file.get(), entry, picture);
}

// Each block holds its archives only for its own pictures, so they are closed before the next
// block opens others.
Tqe_ManManager::Tqe_ManManager() : men_(kSlots) {
  const ManPictureNames& names = ManPictureEntries();
  FightIconPicNo = CachedPictureNumber(names.fightIcon);
  for (std::size_t k = 0; k < AnimPicNo.size(); ++k) AnimPicNo[k] = CachedPictureNumber(names.anim[k]);
  SeaMarkPicNo = CachedPictureNumber(names.seaMark);
  {
    auto king = OpenManArchive(names.kingArchive);
    LoadManPicture(king.get(), names.king, KingPic);
    LoadManPicture(king.get(), names.kings, KingsPic);
  }
  {
    auto tenth = OpenManArchive(names.tenthArchive);
    // Loaded in the order 3, 6, 2, 5, 1, 4 (each into the place of its number).
    for (const int n : {3, 6, 2, 5, 1, 4})
      LoadManPicture(tenth.get(), std::to_string(n), TenthPics[static_cast<std::size_t>(n - 1)]);
  }
  {
    auto god = OpenManArchive(names.godArchive);
    for (std::size_t k = 0; k < GodPics.size(); ++k)
      LoadManPicture(god.get(), std::string(names.godPrefix) + std::to_string(k + 1), GodPics[k]);
  }
  {
    auto first = OpenManArchive(names.flashArchive1);
    auto second = OpenManArchive(names.flashArchive2);
    for (std::size_t k = 0; k < 14; ++k) {
      const std::string entry = std::to_string(names.firstFlashEntry + k);
      // The second archive is tried only when the first lacks the entry or could not be opened.
      if (!LoadManPicture(first.get(), entry, FlashPics[k])) LoadManPicture(second.get(), entry, FlashPics[k]);
    }
  }
  {
    auto kongFu = OpenManArchive(names.kongFuArchive);
    LoadManPicture(kongFu.get(), "076", KongFuPic076);
  }
  {
    auto kongFu3 = OpenManArchive(names.kongFu3Archive);
    LoadManPicture(kongFu3.get(), "217", KongFuPic217);
    // These go in from index 17, so the list of names may hold at most 7 entries before it would
    // pass the 24 places.
    for (std::size_t k = 0; k < names.kongFu3Flashes.size(); ++k)
      LoadManPicture(kongFu3.get(), names.kongFu3Flashes[k], FlashPics[17 + k]);
    LoadManPicture(kongFu3.get(), "238", KongFuPic238);
    LoadManPicture(kongFu3.get(), "217", KongFuPic217b);
    LoadManPicture(kongFu3.get(), "218", KongFuPic218);
    LoadManPicture(kongFu3.get(), "184", KongFuPic184);
  }
  LeapCellPicture.SetSize(16, 16);
  for (std::int32_t y = 0; y < 16; ++y)
    for (std::int32_t x = 0; x < 16; ++x) LeapCellPicture.Pixel(x, y) = names.leapCellColour;
  OrgFirstPicNo = CachedPictureNumber(names.orgFirst);
  {
    auto flash = OpenManArchive(names.genFlashArchive);
    for (std::size_t k = 0; k < GenFlash.size(); ++k) {
      GenFlashRecord& r = GenFlash[k];
      // A record whose picture failed keeps its zero frame count and sizes.
      if (!LoadManPicture(flash.get(), std::string(names.genFlashPrefix) + std::to_string(k + 1), r.Picture)) continue;
      // Record 0 has 24 frames, records 1 to 5 have 8, and record 6 has 13 with its own mode and
      // the smaller size of 150.
      r.FrameCount = k == 0 ? 24 : k == 6 ? 13 : 8;
      r.Mode = k == 6 ? 2 : 1;
      r.Width = r.Height = k == 6 ? 150 : 320;
      r.FrameInterval = 100;
    }
  }
  // The pictures the drawing adds to the shared set.
  StatusIconPicNo.fill(-1);
  // Only the listed kinds are written, and a kind must be below 16; the fill before gives the
  // others -1, since their initial 0 would not read as "none".
  for (const auto& [kind, name] : names.statusIcons) StatusIconPicNo[kind] = CachedPictureNumber(name);
  {
    auto titles = OpenManArchive(names.titleArchive);
    for (std::size_t k = 0; k < TitlePics.size(); ++k) LoadManPicture(titles.get(), names.titles[k], TitlePics[k]);
  }
  {
    auto leader = OpenManArchive(names.leaderArchive);
    LoadManPicture(leader.get(), names.leader, LeaderPic);
  }
}

Tqe_ManManager::~Tqe_ManManager() = default;

void Tqe_ManManager::StepSharedCounters(std::uint32_t now) {
  constexpr std::uint32_t kSlowStep = 200, kFastStep = 100;
  if (ManCounterDue(now, Phase6Time, kSlowStep)) Phase6 = (Phase6 + 1) % 6;
  const Tqe_PlayerManager* players = PlayerManager();
  for (std::size_t k = 0; k < RankedFrame.size(); ++k) {
    // Without a holder the frame stands still and its step time is left alone.
    if (!players || players->TitleHolders[k] == 0) continue;
    // Runs from 0 up to 12 once, then repeats 5 to 12: after 12 comes 5, not 0.
    if (ManCounterDue(now, RankedFrameTime[k], kSlowStep)) RankedFrame[k] = RankedFrame[k] >= 12 ? 5 : RankedFrame[k] + 1;
  }
  const auto& union_ = TheCharacterHooks().unionPosition;
  // The due test must come last because it records the step time; while the position is 0 or less,
  // neither the counter nor its time moves. The counter runs 1 to 16.
  if (union_ && union_() > 0 && ManCounterDue(now, Phase16Time, kFastStep)) Phase16 = Phase16 >= 16 ? 1 : Phase16 + 1;
  if (ManCounterDue(now, Phase4Time, kSlowStep)) Phase4 = (Phase4 + 1) % 4;
}

void Tqe_ManManager::StartYearEffect(int slot) {
  const ManPictureNames& names = ManPictureEntries();
  if (!EffectAPicsLoaded) {
    auto archive = OpenManArchive(names.itemNpcArchive);
    for (std::size_t k = 0; k < EffectAPics.size(); ++k)
      LoadManPicture(archive.get(), std::string(names.yearPrefix) + std::to_string(k + 1), EffectAPics[k]);
    // Set even when the archive or an entry was missing, so a failed load is not tried again.
    EffectAPicsLoaded = true;
  }
  Tqe_Man* man = ManAt(slot);
  if (!man) return;
  // The bit is added to those already set, but the fields below are shared by the effects and are
  // overwritten.
  man->EffectBits |= kEffectA;
  man->EffectFrame = 0;
  man->EffectLength = 15000;
  man->EffectTime = FrameClock;
  man->EffectFrameCounter = 0;
  man->EffectKind = EffectVariant;
  // Variant 1 gets 125 with 250 ms a frame; any other variant gets 100 with 180 ms.
  man->EffectExtra = EffectVariant == 1 ? 125 : 100;
  man->EffectFrameInterval = EffectVariant == 1 ? 250 : 180;
}

void Tqe_ManManager::StartArtEffect(int slot) {
  const ManPictureNames& names = ManPictureEntries();
  if (!EffectBPicsLoaded) {
    auto kongFu = OpenManArchive(names.kongFuArchive);
    auto kongFu3 = OpenManArchive(names.kongFu3Archive);
    LoadManPicture(kongFu.get(), "029", EffectBPics[0]);
    LoadManPicture(kongFu.get(), "076", EffectBPics[1]);
    LoadManPicture(kongFu.get(), "086", EffectBPics[2]);
    LoadManPicture(kongFu3.get(), "187", EffectBPics[3]);
    EffectBPicsLoaded = true;
  }
  Tqe_Man* man = ManAt(slot);
  if (!man) return;
  man->EffectBits |= kEffectB;
  man->EffectFrame = 0;
  man->EffectLength = 10000;
  man->EffectTime = FrameClock;
  man->EffectFrameCounter = 0;
  man->EffectKind = EffectVariant;
  // For other variants both fields keep what they held before.
  if (EffectVariant >= 1 && EffectVariant <= 4) {
    man->EffectExtra = 0;
    man->EffectFrameInterval = 80;
  }
}

void Tqe_ManManager::StartMarkEffect(std::int32_t id) const {
  if (!MarkPicLoaded) {
    auto kongFu3 = OpenManArchive(ManPictureEntries().kongFu3Archive);
    LoadManPicture(kongFu3.get(), "199", MarkPic);
    MarkPicLoaded = true;
  }
  // An unknown id gives index -1, for which ManAt answers none.
  Tqe_Man* man = ManAt(IndexOfId(id));
  if (!man) return;
  man->EffectBits |= kEffectMarkRing;
  man->EffectFrame = 0;
  man->EffectLength = 15000;
  man->EffectTime = FrameClock;
  man->EffectFrameCounter = 0;
  man->EffectKind = EffectVariant;
  man->EffectExtra = 0;
  man->EffectFrameInterval = 180;
}

void Tqe_ManManager::StopMarkEffect(std::int32_t id) const {
  // Clears this one bit; other running effects and the timing fields stay untouched.
  if (Tqe_Man* man = ManAt(IndexOfId(id))) man->EffectBits &= ~kEffectMarkRing;
}

}  // namespace xv
