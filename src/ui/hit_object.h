// Anything the window manager can find under the mouse: a widget or an object of the world
// (a character, an NPC, an item on the ground). Holders of plain references to such objects
// are told when one is destroyed, so no reference outlives its object.
#pragma once

namespace xv {

class HitObject {
 public:
  HitObject() = default;
  HitObject(const HitObject&) = delete;
  HitObject& operator=(const HitObject&) = delete;
  virtual ~HitObject();
};

class HitObjectHolder {
 public:
  // Drops every reference to `object`, which is being destroyed.
  virtual void ForgetHitObject(const HitObject* object) = 0;

 protected:
  ~HitObjectHolder() = default;
};

// The window manager and the cursor register while they live.
void WatchHitObjects(HitObjectHolder* holder);
void UnwatchHitObjects(HitObjectHolder* holder);
// Tells every holder that `object` is going. Hit objects report themselves when destroyed;
// widgets report earlier too, while their own part still exists.
void ReportHitObjectGone(const HitObject* object);

}  // namespace xv
