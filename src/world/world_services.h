// The world's part of the stage: the scene controller built and freed with the world stage,
// and the stage controller's hooks into the scene and the own character filled in.
#pragma once

namespace xv {

// Registers the world-scene stage part and fills the scene, own-character and frame hooks of
// the stage services (start-up, after the stage services are reset).
void RegisterWorldServices();

}  // namespace xv
