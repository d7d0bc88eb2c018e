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

// The window manager and the cursor register while they live, told of every object that goes.
void WatchHitObjects(HitObjectHolder* holder);
void UnwatchHitObjects(HitObjectHolder* holder);
// A holder of one object alone (a weak handle, one per bound event), told only when that object
// goes: a stage's windows hold thousands of such handles and destroy thousands of widgets, and
// telling every handle of every widget made closing them quadratic. The registration ends with
// that report, or earlier with UnwatchHitObject.
void WatchHitObject(HitObjectHolder* holder, const HitObject* object);
void UnwatchHitObject(HitObjectHolder* holder, const HitObject* object);
// Tells every holder of all objects, then the holders of this one, that `object` is going. Hit
// objects report themselves when destroyed; widgets report earlier too, while their own part
// still exists.
void ReportHitObjectGone(const HitObject* object);

}  // namespace xv
