/*
 * Plays two picture strips over the battle, each added onto the effect draw target. Both work
 * alike: a counter picks the frame, a clock moves the counter on, and reaching the end value
 * finishes the strip. The combined-attack light lives in one global slot and is freed by
 * DrawCooperateLight once it ends. The status show keeps a counter per fighter in the catalogue's
 * list, and on finishing it clears the fighter's own status bytes through the pointers in
 * ShowFighter.
 */
#include "world/martial/status_show.h"

#include "core/text_tables_martial.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "world/martial/effect_player.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

std::unique_ptr<TROV_CooperateLight>& CooperateLightSlot() {
  static std::unique_ptr<TROV_CooperateLight> light;
  return light;
}

std::unique_ptr<TROV_PureShow>& PureShowSlot() {
  static std::unique_ptr<TROV_PureShow> show;
  return show;
}

// Frames are squares of `frame` pixels stacked downwards in the picture. Kind 2 has the same data
// as kind 0 but loops.
struct ShowLightKind {
  std::string_view archive;
  std::string_view entry;
  std::int32_t frame;
  std::uint8_t frames;  // the counter value that ends (or restarts) the strip
};
constexpr std::array<ShowLightKind, 3> kShowLightKinds = {{
    {"pic\\KongFu6.mrg", "383", 180, 17},
    {"pic\\KongFu7.mrg", "399", 80, 8},
    {"pic\\KongFu6.mrg", "383", 180, 17},
}};

constexpr std::uint8_t kShowFlashSteps = 17;

// Wider than the set StatusText can name: 34 to 42 pass here yet have no text there.
bool ShowFlashStatus(std::uint8_t s) {
  return (s >= 17 && s <= 19) || (s >= 21 && s <= 42) || (s >= 59 && s <= 62);
}
bool ShowInnerStatus(std::uint8_t s) { return (s >= 34 && s <= 43) || s == 73; }

}  // namespace

TMyImage1::TMyImage1(const TLF_KFManager& catalogue, std::string_view name) {
  // The first archive that knows the name settles it; if loading from it fails, later archives are
  // not tried and Picture stays empty.
  for (Tqe_MrgFile* archive : catalogue.PictureSearchOrder()) {
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    Picture = std::make_unique<Tqe_Mem8bit>();
    archive->MrgSeek(entry, 0);
    if (!Picture->LoadFromMrg(*archive, entry)) Picture.reset();
    return;
  }
}

TMyImage1::~TMyImage1() = default;

TROV_CooperateLight::TROV_CooperateLight() = default;
TROV_CooperateLight::~TROV_CooperateLight() = default;

// The kind is checked before anything is stored, since Advance and Draw index the table with Kind
// unchecked.
bool TROV_CooperateLight::Load(int kind) {
  if (kind < 0 || kind > 2) return false;
  Kind = kind;
  const ShowLightKind& k = kShowLightKinds[static_cast<std::size_t>(kind)];
  Tqe_MrgFile archive(k.archive);
  const std::int32_t entry = archive.MrgIndexOf(k.entry);
  // Created even when the entry is missing, because the key settings below need an object.
  Picture = std::make_unique<Tqe_Mem8bit>();
  if (entry >= 0) {
    archive.MrgSeek(entry, 0);
    Picture->LoadFromMrg(archive, entry);
  }
  Picture->SetKeyMask(1);
  Picture->SetKeyColour(0);
  Playing = true;
  Counter = 0;
  return true;
}

void TROV_CooperateLight::Advance() {
  Clock.Start();
  const std::int32_t w = kShowLightKinds[static_cast<std::size_t>(Kind)].frame;
  // The rectangle is set before the counter can move, so the end value itself is not drawn.
  // Counter 2 of kind 0 gives rows 360 to 540.
  Rect = PixelRect{0, Counter * w, w, Counter * w + w};
  if (Clock.Expired(50)) ++Counter;
}

bool TROV_CooperateLight::Draw() {
  if (!Playing) return false;
  Advance();
  Tqe_PlainPic* target = EffectDrawTarget();
  if (target && target->Allocated() && Picture && Picture->Allocated())
    target->DrawAdditiveClipped(X, Y, *Picture, Rect, 1);
  const std::uint8_t last = kShowLightKinds[static_cast<std::size_t>(Kind)].frames;
  // The looping kind reports false throughout, so it stays until it is freed or replaced.
  if (Kind == 2) {
    if (Counter == last) Counter = 0;
    return false;
  }
  if (Counter != last) return false;
  Counter = 0;
  Playing = false;
  return true;
}

TROV_CooperateLight* CooperateLight() { return CooperateLightSlot().get(); }

bool StartCooperateLight(int kind) {
  // Loaded before the slot is touched, so a refused kind leaves a running light alone.
  auto light = std::make_unique<TROV_CooperateLight>();
  if (!light->Load(kind)) return false;
  CooperateLightSlot() = std::move(light);
  return true;
}

void DrawCooperateLight() {
  TROV_CooperateLight* light = CooperateLight();
  if (light && light->Draw()) FreeCooperateLight();
}

void FreeCooperateLight() { CooperateLightSlot().reset(); }

// List refers to the catalogue's array, so the catalogue must outlive the show.
TROV_PureShow::TROV_PureShow(TLF_KFManager& catalogue) : Image(catalogue, "048"), List(catalogue.PureShowList) {}

// 17 to 33 map straight onto names 138 to 154; 59 and 60 are swapped in the table, hence the
// single cases.
Bytes TROV_PureShow::StatusText(std::uint8_t s) {
  int entry = -1;
  if (s >= 17 && s <= 33) entry = 138 + (s - 17);
  else if (s == 60) entry = 155;
  else if (s == 59) entry = 156;
  else if (s == 61) entry = 157;
  else if (s == 62) entry = 158;
  return entry < 0 ? Bytes{} : Bytes(ShowStatusNames[entry]);
}

bool TROV_PureShow::IsListed(std::int32_t id) const {
  for (const PureShowEntry& e : List)
    if (e.Id == id) return true;
  return false;
}

// An id of 0 marks a free entry. Duplicates are not looked for here, so call IsListed first.
bool TROV_PureShow::AddFighter(std::int32_t id) {
  for (PureShowEntry& e : List) {
    if (e.Id != 0) continue;
    e = PureShowEntry{id, 0};
    return true;
  }
  return false;
}

// The index must be a valid list entry. Rect is shared by all fighters and has to be set just
// before each draw; counter 2 selects rows 300 to 449.
void TROV_PureShow::Advance(int mode, int i) {
  Clock.Start();
  if (mode != 2) return;
  const std::int32_t c = List[static_cast<std::size_t>(i)].Counter;
  Image.Rect = PixelRect{0, 150 * c, 150, 150 * c + 149};
  if (Clock.Expired(20)) ++List[static_cast<std::size_t>(i)].Counter;
}

void TROV_PureShow::DrawFighter(int mode, int x, int y, ShowFighter f) {
  if (!f.Status1 || !f.Status2 || !f.InnerStatus) return;
  if (!ShowFlashStatus(*f.Status1) && !ShowInnerStatus(*f.InnerStatus)) return;
  if (!IsListed(f.Id)) AddFighter(f.Id);
  // Id 0 would match a free entry in the search below.
  if (f.Id == 0) return;
  int i = -1;
  for (int k = 0; k < kPureShowEntries && i < 0; ++k)
    if (List[static_cast<std::size_t>(k)].Id == f.Id) i = k;
  if (i < 0) return;
  PureShowEntry& entry = List[static_cast<std::size_t>(i)];
  Tqe_PlainPic* target = EffectDrawTarget();
  const bool canDraw = target && target->Allocated();
  auto addPicture = [&] {
    if (canDraw && Image.Picture && Image.Picture->Allocated())
      target->DrawAdditiveClipped(x - 75, y - 120, *Image.Picture, Image.Rect, 1);
  };
  auto text = [&](int tx, int ty, std::string_view t, std::int32_t colour) {
    if (canDraw && !t.empty() && ChineseExists())
      Chinese().DrawStringToPic(tx, ty, kStyleBox, colour, 0, 200, 16, t, *target, 1);
  };
  if (mode == 2) {
    // The strip is over: the entry is freed for another fighter, and zeroing the statuses keeps
    // the next call from starting it again.
    if (entry.Counter == kShowFlashSteps) {
      entry = PureShowEntry{};
      *f.Status1 = 0;
      *f.Status2 = 0;
      return;
    }
    // Advance may raise the counter, so the old value is kept to match the colour to the frame
    // drawn.
    const std::int32_t c = entry.Counter;
    Advance(2, i);
    addPicture();
    Bytes name = StatusText(*f.Status1);
    if (name.empty()) name = StatusText(*f.Status2);
    static constexpr std::array<std::int32_t, 4> kColours = {0xF800, 0x0000, 0xFFFF, 0xFFE0};
    text(x - 35, y - 60, name, kColours[static_cast<std::size_t>(c % 4)]);
    return;
  }
  // A flash status alone also gets past the first test, and would give a wrong index into the
  // inner names.
  if (mode != 3 || !ShowInnerStatus(*f.InnerStatus)) return;
  if (entry.Counter == kShowFlashSteps) {
    entry = PureShowEntry{};
    *f.InnerStatus = 0;
    *f.Status2 = 0;
    return;
  }
  const std::int32_t c = entry.Counter;
  // Passes 2 although the mode is 3, because Advance animates for 2 alone.
  Advance(2, i);
  if (*f.InnerStatus == 43) addPicture();
  // Statuses 34..43 name entries 1..10 of the inner arts, 73 entry 12.
  const int s = *f.InnerStatus;
  const Bytes name(InnerArtNames[s == 73 ? 12 : s - 33]);
  static constexpr std::array<std::int32_t, 4> kInnerColours = {0xA800, 0x0000, 0xFFFF, 0xAD60};
  text(x - 35, y - 109, name, kInnerColours[static_cast<std::size_t>(c % 4)]);
}

TROV_PureShow* PureShow() { return PureShowSlot().get(); }
void TROV_PureShow::FreeShow() { PureShowSlot().reset(); }
// An existing show is kept, whichever catalogue is passed.
void EnsurePureShow(TLF_KFManager& catalogue) {
  if (!PureShowSlot()) PureShowSlot() = std::make_unique<TROV_PureShow>(catalogue);
}

void TLF_KFManager::EnsureStatusShow() { EnsurePureShow(*this); }

}  // namespace xv
