// TParticleSystem: the scene's particles (sparks, smoke, petals) over the map view; until they
// are built it holds none, so its step, drawing and clearing do nothing.
#pragma once

#include <cstdint>

namespace xv {

class TParticleSystem {
 public:
  void Clear() {}
  void Update() {}
  void Draw(std::int32_t /*originX*/, std::int32_t /*originY*/) const {}
  // A burst of `count` particles at a point over an area.
  void Burst(std::int32_t /*x*/, std::int32_t /*y*/, std::int32_t /*area*/, std::int32_t /*count*/) {}
};

// Made by the scene controller's constructor, freed by its destructor.
TParticleSystem* Particles();
TParticleSystem& CreateParticles();
void DestroyParticles();

}  // namespace xv
