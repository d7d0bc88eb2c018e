#include "world/view/particle_system.h"

#include "core/single_instance.h"

namespace xv {

TParticleSystem* Particles() { return GlobalInstance<TParticleSystem>::Get(); }
TParticleSystem& CreateParticles() { return GlobalInstance<TParticleSystem>::Create(); }
void DestroyParticles() { GlobalInstance<TParticleSystem>::Destroy(); }

}  // namespace xv
