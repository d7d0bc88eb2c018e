// The skill effect player: running effects (TLF_KFHandle), each an animation of pages of
// pictures with sounds, drawn in place or flying from a source to a target point. Started,
// registered and cleared through the catalogue (TLF_KFManager::StartEffect, ClearEffects) and
// drawn through it each frame (TLF_KFManager::DrawEffect).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lf_time.h"
#include "world/martial/cache_pictures.h"
#include "world/martial/effect_definition.h"

namespace xv {

class TLF_KFManager;
class Tqe_MrgFile;
class Tqe_PlainPic;

inline constexpr int kEffectRegistrySize = 2000;
// Up to this many registrations an effect is told apart by its owner too.
inline constexpr int kEffectOwnerKeyedEntries = 250;
inline constexpr int kEffectNameRingSize = 100;
// The archive number that marks a self-made effect.
inline constexpr int kSelfMadeEffectArchive = 99;

inline constexpr int kPureShowEntries = 500;
// A fighter whose status flash is showing (the status show of the battle).
struct PureShowEntry {
  std::int32_t Id = 0;  // 0 free
  std::int32_t Counter = 0;
};

struct EffectRegistryEntry {
  std::int64_t EffectId = -1;
  std::int32_t Owner = 0;
  std::int32_t Table = 0;
  std::int32_t MotionClass = -1;
};

// What drawing an effect reaches outside the catalogue; each unset entry has a plain default.
struct EffectPlayerLinks {
  // The skill-effect display setting of the per-character settings (unset: shown).
  std::function<bool()> effectsShown;
  // Where effects are drawn (unset: the frame picture).
  std::function<Tqe_PlainPic*()> target;
  // Every sound of an effect (unset: played once, a repeat within 720 ms dropped).
  std::function<void(std::string_view name)> playSound;
  // A number below `m` (unset: the local generator).
  std::function<int(int m)> random;
};
EffectPlayerLinks& EffectPlayerLinkSet();
bool EffectsShownNow();
// Where effects, the light and the status show are drawn; null when there is no such picture.
Tqe_PlainPic* EffectDrawTarget();
// The decimal value of a picture name; 0 for a name that is no number.
std::int32_t EffectNameValue(std::string_view name);

class TLF_KFHandle {
 public:
  explicit TLF_KFHandle(TLF_KFManager& owner);
  static std::unique_ptr<TLF_KFHandle> Create(TLF_KFManager& owner);

  // Reads the definition from the entry (a refused definition leaves an effect without pages,
  // logged once), then resolves the pictures.
  void LoadFromArchive(Tqe_MrgFile& archive, std::int32_t entry, std::string_view name);
  void ResolvePictures();
  int FindOrAddPicture(int position, std::string_view name);

  bool Draw(int x, int y, int tx, int ty);
  bool DrawKeyed(int x, int y, int tx, int ty);
  bool DrawPage(int px, int py, int lx, int ly);
  bool DrawPageKeyed(int px, int py, int lx, int ly);
  bool AdvancePage();
  void StepPath(int& cx, int& cy, int tx, int ty);
  void SpreadPath();
  // Back to the start of a cycle (the state DrawEffect resets).
  void ResetCycle();

  EffectDefinition Definition;
  std::vector<EffectPictureRecord> PictureList;
  std::array<std::pair<std::int32_t, std::int32_t>, kEffectNameRingSize> NameRing{};
  int RingPosition = 0;
  bool AlwaysLoad = false;
  bool SelfMade = false;

  // Drawing state.
  int Page = 0;
  bool InPlace = true;
  bool BuildPath = true;
  bool SoundPlayed = false;
  bool SoundGiven = false;
  int SourceX = 0, SourceY = 0;
  std::vector<int> PathX, PathY;
  int Step = 0;
  int StepCount = 0;
  int Phase = 0;
  float Distance = 0;
  int WholeDistance = 0;
  int CurX = 0, CurY = 0;
  int StartX = 0, StartY = 0;
  int FrameInterval = 15;
  TlfTime PageClock;
  TlfTime SoundClock;

 private:
  const EffectPage* PageAt(int p) const;
  bool FirstNameIs(const EffectPage* page, std::string_view name) const;
  void PlayPageSounds(const EffectPage* page, bool visible);
  void BuildFlightPath(int tx, int ty, bool keyed);
  bool DrawPathClass(int x, int y, int tx, int ty, bool keyed);
  bool DrawAny(int px, int py, int lx, int ly, bool keyed) { return keyed ? DrawPageKeyed(px, py, lx, ly) : DrawPage(px, py, lx, ly); }
  void Restart();
  // Draws the page's items at the point; false when an item lay off the screen window.
  bool DrawItems(const EffectPage& page, int px, int py, bool keyed);

  TLF_KFManager& owner_;
};

// The kind a motion class gives StartEffect's caller; -1 leaves the caller's value.
int EffectKindOfClass(int motionClass);

}  // namespace xv
