// TVex_objArray: the scene objects of the current map with the event pack they fire. Until the
// scene events are built a map has no objects.
#pragma once

#include <cstdint>

namespace xv {

class TVex_objArray {
 public:
  // The objects (and the events, conditions and effects) of the map or object set.
  void LoadSceneObjects(std::int32_t /*mapOrSet*/) {}
};

// The world's scene objects: made by the world creation, none once freed.
TVex_objArray* SceneObjects();
TVex_objArray& CreateSceneObjects();
void DestroySceneObjects();

}  // namespace xv
