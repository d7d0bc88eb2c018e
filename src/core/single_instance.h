// The game's one-of-a-kind table objects: owned here, reached through the game's global pointer,
// created (or in tests replaced) by an explicit call and kept until the process ends.
#pragma once

#include <memory>
#include <utility>

namespace xv {

template <typename T>
T* CreateSingleInstance(T*& global) {
  static std::unique_ptr<T> owned;
  owned = std::make_unique<T>();
  global = owned.get();
  return global;
}

}  // namespace xv

namespace xv {

// One owned instance of T while the explicit Create and Destroy calls say so; Get answers none
// before the first Create and after Destroy, so a freed world object is never reached.
template <typename T>
class GlobalInstance {
 public:
  static T* Get() { return Slot().get(); }
  template <typename... Args>
  static T& Create(Args&&... args) {
    Slot().reset();
    Slot() = std::make_unique<T>(std::forward<Args>(args)...);
    return *Slot();
  }
  static void Destroy() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace xv
