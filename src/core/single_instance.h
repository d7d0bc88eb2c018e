// The game's one-of-a-kind table objects: owned here, reached through the game's global pointer,
// created (or in tests replaced) by an explicit call and kept until the process ends.
#pragma once

#include <memory>

namespace xv {

template <typename T>
T* CreateSingleInstance(T*& global) {
  static std::unique_ptr<T> owned;
  owned = std::make_unique<T>();
  global = owned.get();
  return global;
}

}  // namespace xv
