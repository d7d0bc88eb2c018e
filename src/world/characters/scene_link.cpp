/*
 * Keeps one replaceable scene link in a static pointer and falls back to a shared default object.
 */
#include "world/characters/scene_link.h"

namespace xv {
namespace {

SceneLink*& Installed() {
  static SceneLink* link = nullptr;
  return link;
}

}  // namespace

SceneLink& TheSceneLink() {
  static SceneLink none;
  return Installed() ? *Installed() : none;
}

void SetSceneLink(SceneLink* link) { Installed() = link; }

}  // namespace xv
