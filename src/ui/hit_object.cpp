#include "ui/hit_object.h"

#include <algorithm>
#include <vector>

namespace xv {
namespace {

std::vector<HitObjectHolder*>& Holders() {
  static std::vector<HitObjectHolder*> holders;
  return holders;
}

}  // namespace

HitObject::~HitObject() { ReportHitObjectGone(this); }

void ReportHitObjectGone(const HitObject* object) {
  // A holder may free further objects while forgetting this one; work on a copy.
  const std::vector<HitObjectHolder*> holders = Holders();
  for (HitObjectHolder* h : holders) {
    if (std::find(Holders().begin(), Holders().end(), h) != Holders().end()) h->ForgetHitObject(object);
  }
}

void WatchHitObjects(HitObjectHolder* holder) {
  if (std::find(Holders().begin(), Holders().end(), holder) == Holders().end()) {
    Holders().push_back(holder);
  }
}

void UnwatchHitObjects(HitObjectHolder* holder) { std::erase(Holders(), holder); }

}  // namespace xv
