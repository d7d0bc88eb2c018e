// The map view's firework show: its slots, their ageing and the show's spawning steps.

#include "ui/game_clock.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Both tables are indexed by number minus one and need as many entries as the two counts below,
// because AddFirework checks its arguments against those counts.
constexpr std::uint16_t kFireworkParticles[] = {30, 30, 30, 40, 30};  // kinds 1..5
constexpr std::uint8_t kFireworkSpread[] = {10, 20, 5, 1, 1};        // colour styles 1..5
constexpr int kFireworkKinds = 5;
constexpr int kFireworkStyleCount = 5;
constexpr std::uint32_t kShowStepMs = 300;
struct ShowPoint {
  std::int32_t x, y;
};
// These are window positions; AddFirework adds the camera's origin.
constexpr ShowPoint kShowPoints[] = {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}};

int ShowDraw(const Tqe_MapCtrl& view, int bound) {
  if (view.ShowRandom) return view.ShowRandom(bound);
  return FireworkRandom(bound);
}

}  // namespace

// The slot's sprite particles start at the point's map position.
void Tqe_MapCtrl::AddFirework(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t style) {
  // A kind or style out of range (a server message's) is dropped rather than indexed.
  if (kind < 1 || kind > kFireworkKinds || style < 1 || style > kFireworkStyleCount) return;
  for (std::size_t i = 0; i < Fireworks.size(); ++i) {
    FireworkSlot& slot = Fireworks[i];
    if (slot.Kind != 0) continue;
    slot.Kind = static_cast<std::uint8_t>(kind);
    slot.Count = kFireworkParticles[kind - 1];
    slot.Spread = kFireworkSpread[style - 1];
    // An empty range gives 0 without asking the generator.
    const TOds_Fire::Random random = [this](int bound) { return bound <= 0 ? 0 : ShowDraw(*this, bound); };
    slot.Particles.clear();
    slot.Particles.reserve(slot.Count);
    for (int n = 0; n < slot.Count; ++n) {
      // With the origin at (500, 200), the window point (100, 100) becomes map point (600, 300).
      // The sparks therefore stay over the same ground while the camera moves.
      TOds_Fire& fire = slot.Particles.emplace_back(kind, x + OriginX, y + OriginY, style, random);
      fire.Speed += fire.Lift;
      // A spread of 20 adds 0 to 19, or -10 to 9 for a spark with Motion set.
      fire.Drag = static_cast<std::int16_t>(fire.Drag + random(slot.Spread) - (fire.Motion != 0 ? 10 : 0));
    }
    // Age 0 means a free slot to UpdateFireworks and is not drawn, so a new firework starts at 1.
    FireAge[i] = 1;
    return;
  }
}

void Tqe_MapCtrl::UpdateFireworks() {
  // Waiting for the first counted step keeps a new show, whose slots are all still free, from
  // being ended at once.
  if (ShowOn == 0 || ShowCount < 1) return;
  int empty = 0;
  for (std::size_t i = 0; i < Fireworks.size(); ++i) {
    FireworkSlot& slot = Fireworks[i];
    std::int16_t& age = FireAge[i];
    if (age <= 0) {
      ++empty;
    } else if (slot.Kind != 0 && age < kFireworkAgeLimit) {
      const TOds_Fire::Random random = [this](int bound) { return bound <= 0 ? 0 : ShowDraw(*this, bound); };
      // Sparks step with ages 1 to 99; the hundredth update frees the slot.
      for (TOds_Fire& fire : slot.Particles) fire.Step(age, FrameClock, random);
      ++age;
    } else if (slot.Kind != 0) {
      slot = {};
      age = 0;
    }
  }
  // A slot freed in this call is counted as empty from the next one, so the show ends one update
  // after the last slot is freed.
  if (empty == kFireworkSlots) ShowOn = 0;
}

void Tqe_MapCtrl::StepFireworkShow() {
  if (ShowOn == 0 || ShowCount >= kShowSteps) return;
  if (ShowStyle >= 1 && ShowStyle <= 3) SpawnStyledFirework(ShowStyle);
  else SpawnShowFirework();
  if (FrameClock - ShowTick > kShowStepMs) {
    ++ShowCount;
    // Restarts from the current clock, so a long frame counts as one step and is not caught up.
    ShowTick = FrameClock;
  }
}

void Tqe_MapCtrl::DrawFireworks() const {
  for (std::size_t i = 0; i < Fireworks.size(); ++i) {
    // A slot at age 100 is still taken but no longer drawn.
    if (FireAge[i] < 1 || FireAge[i] >= kFireworkAgeLimit || Fireworks[i].Kind == 0) continue;
    for (const TOds_Fire& fire : Fireworks[i].Particles) fire.Draw(OriginX, OriginY);
  }
}

void Tqe_MapCtrl::SpawnShowFirework() {
  if (ShowFirst != 0) {
    AddFirework(kShowPoints[0].x, kShowPoints[0].y, 5, 2);
    ShowFirst = 0;
    return;
  }
  // Frames within one step share point and kind: at ShowCount 7, n is 2, giving kind 3 at (300,
  // 150) in a random style from 1 to 5.
  const int n = ShowCount % 5;
  const int r = ShowDraw(*this, kFireworkStyleCount) + 1;
  constexpr std::int32_t kKindByStep[] = {5, 2, 3, 1, 4};
  AddFirework(kShowPoints[n].x, kShowPoints[n].y, kKindByStep[n], n == 0 ? 2 : r);
}

void Tqe_MapCtrl::SpawnStyledFirework(std::int32_t style) {
  const int n = ShowCount % 5;
  struct KindPair {
    std::int32_t first, second;  // steps 0..2, steps 3 and 4
  };
  // Styles other than 2 and 3 take the last pair. Style 2 at ShowCount 8 has n = 3 and sends kind
  // 5 to (530, 380).
  const KindPair kinds = style == 2 ? KindPair{4, 5} : style == 3 ? KindPair{1, 4} : KindPair{2, 3};
  AddFirework(kShowPoints[n].x, kShowPoints[n].y, n <= 2 ? kinds.first : kinds.second, 2);
}

}  // namespace xv
