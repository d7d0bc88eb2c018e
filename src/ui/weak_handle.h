// Weak references to widgets and other hit objects, cleared by the destruction report, and
// events bound to an object through one: once the object is gone the event does nothing (and
// an event with a result answers the result type's default, false for a bool).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "ui/hit_object.h"

namespace xv {

template <class T>
class WeakHandle {
 public:
  WeakHandle() = default;
  explicit WeakHandle(T* object) {
    if (object != nullptr) watch_ = std::make_shared<Watch>(object);
  }

  T* get() const { return watch_ != nullptr ? watch_->object : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { watch_.reset(); }

 private:
  struct Watch final : HitObjectHolder {
    explicit Watch(T* o) : object(o) { WatchHitObject(this, o); }
    ~Watch() {
      if (object != nullptr) UnwatchHitObject(this, object);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void ForgetHitObject(const HitObject* gone) override {
      if (object != nullptr && static_cast<const HitObject*>(object) == gone) object = nullptr;
    }
    T* object;
  };
  // Shared so that copies of an event share one registration.
  std::shared_ptr<Watch> watch_;
};

// An event handler that calls `method` on `object` while the object lives.
template <class T, class R, class... Args>
auto BoundTo(T* object, R (T::*method)(Args...)) {
  return [handle = WeakHandle<T>(object), method](Args... args) -> R {
    T* target = handle.get();
    if constexpr (std::is_void_v<R>) {
      if (target != nullptr) (target->*method)(std::forward<Args>(args)...);
    } else {
      if (target == nullptr) return R{};
      return (target->*method)(std::forward<Args>(args)...);
    }
  };
}

// The same with a callable that takes the object first.
template <class T, class F>
auto BoundTo(T* object, F f) {
  return [handle = WeakHandle<T>(object), f](auto&&... args) {
    using R = decltype(f(*handle.get(), std::forward<decltype(args)>(args)...));
    T* target = handle.get();
    if constexpr (std::is_void_v<R>) {
      if (target != nullptr) f(*target, std::forward<decltype(args)>(args)...);
    } else {
      if (target == nullptr) return R{};
      return f(*target, std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace xv
