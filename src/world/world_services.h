// The world's part of the stage: the scene controller built and freed with the world stage,
// and the stage controller's hooks into the scene and the own character filled in.
#pragma once

#include <cstdint>

namespace xv {

// Registers the world-scene stage part and fills the scene, own-character and frame hooks of
// the stage services (start-up, after the stage services are reset).
void RegisterWorldServices();
// A battle against the NPC of the id asked of the server: the battle's field settings filled for
// it (SceneHooks::setBattleGround, which gives the battle number; the own map without it), then
// the start request.
void StartNpcBattle(std::uint32_t npcId);

}  // namespace xv
