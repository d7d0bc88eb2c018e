// TParticleSystem: the rockets and sparks of the world's fireworks. A burst schedules rockets
// over a ground area; each rises to a fixed height, turns into a source that throws 50 sparks
// every 200 ms for four seconds, and the sparks fall in a tilted three-dimensional frame that is
// projected onto the map. After drawing, the character fireworks are ticked.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <utility>

namespace xv {

class TParticleSystem {
 public:
  static constexpr std::int32_t kMaxCount = 5000;
  static constexpr std::uint16_t kWaiting = 7, kRising = 5, kSource = 6;

  struct Vec {
    float x = 0, y = 0, z = 0;
  };
  struct Particle {
    std::uint16_t Colour = 0, Row = 0, State = 0, BurstKind = 0;
    Vec Pos, Start, Vel;
    float T0 = 0, Frame = 0, TopZ = 0;
  };

  TParticleSystem();

  void Clear();
  // One step of every particle at the frame clock; a failing step clears them all.
  void Update();
  // The particles projected onto the view, then the character fireworks ticked.
  void Draw(std::int32_t originX, std::int32_t originY);
  // `count` rockets over the area (0: 400 x 150, 1: 800 x 400; any other area: nothing) around a
  // map point, launched 2 seconds apart.
  void Burst(std::int32_t x, std::int32_t y, std::int32_t area, std::int32_t count);
  // A waiting rocket, unless the system is full.
  void AddParticle(std::uint16_t colour, std::uint16_t burstKind, const Vec& position, float launchTime, float topZ);
  // The character fireworks ticked through their hook with the view's origin.
  void TickCharFires(std::int32_t originX, std::int32_t originY);

  // The frame clock in time units of 10 ms.
  float Now() const;
  // Where a point of the tilted frame lands on the screen: (x, 0.5 y + 0.866 z) less the view's
  // origin, each rounded to the nearest integer, halves to the even one.
  static std::pair<std::int32_t, std::int32_t> ScreenPoint(const Vec& p, std::int32_t originX, std::int32_t originY);

  float FloorZ = -100.0f;
  std::int32_t LiveCount = 0;
  std::int32_t MaxCount = kMaxCount;
  std::list<Particle> List;
  std::array<std::pair<float, float>, 360> CosSin{};
  std::array<std::int32_t, 5> SparkPictures{};
  std::array<std::int32_t, 5> RocketPictures{};
  // Draws 0 .. bound-1 and reals in [0, 1); tests set fixed ones.
  std::function<int(int bound)> RandomInt;
  std::function<double()> RandomReal;

 private:
  void Emit(std::list<Particle>::iterator source);
  void UpdateOne(std::list<Particle>::iterator& at, float now);
  void LoadPictures();
  bool picturesLoaded_ = false;
};

// The character fireworks' tick with the view's origin, set by the windows that hold them.
std::function<void(std::int32_t originX, std::int32_t originY)>& CharFireTickHook();

// Made by the scene controller's constructor, freed by its destructor.
TParticleSystem* Particles();
TParticleSystem& CreateParticles();
void DestroyParticles();

}  // namespace xv
