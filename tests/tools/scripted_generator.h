// A scripted client's mini-game generator (a fixed seed) set for this process, and the frame's
// pictures the games draw into, so that a game played here draws what the client's draws.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "resources/screen_pictures.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct ScriptedGenerator {
  ScriptedGenerator() {
    SetMiniGameRandomSource([engine = std::make_shared<std::mt19937>(1u)](std::uint32_t n) {
      return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(*engine);
    });
    CreateScreenPictures();
  }
  ~ScriptedGenerator() {
    SetMiniGameRandomSource(nullptr);
    DestroyScreenPictures();
  }
  ScriptedGenerator(const ScriptedGenerator&) = delete;
  ScriptedGenerator& operator=(const ScriptedGenerator&) = delete;
};

}  // namespace xv
