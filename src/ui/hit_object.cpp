#include "ui/hit_object.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace xv {
namespace {

// Never destroyed: holders kept in statics (the menu handler, the shared windows) unwatch from
// their destructors at exit, in whatever order the statics go.
std::vector<HitObjectHolder*>& Holders() {
  static auto* holders = new std::vector<HitObjectHolder*>;
  return *holders;
}

// Counts the holders that stopped watching, so that a report looks a holder up again only when
// one went meanwhile: every bound event is a holder, and a look-up per holder for every
// destroyed object made closing a stage quadratic in the events.
std::uint64_t& HoldersGone() {
  static std::uint64_t gone = 0;
  return gone;
}

}  // namespace

HitObject::~HitObject() { ReportHitObjectGone(this); }

void ReportHitObjectGone(const HitObject* object) {
  // A holder may free further objects while forgetting this one; work on a copy.
  const std::vector<HitObjectHolder*> holders = Holders();
  const std::uint64_t goneBefore = HoldersGone();
  for (HitObjectHolder* h : holders) {
    if (HoldersGone() == goneBefore || std::find(Holders().begin(), Holders().end(), h) != Holders().end())
      h->ForgetHitObject(object);
  }
}

void WatchHitObjects(HitObjectHolder* holder) {
  if (std::find(Holders().begin(), Holders().end(), holder) == Holders().end()) {
    Holders().push_back(holder);
  }
}

void UnwatchHitObjects(HitObjectHolder* holder) {
  if (std::erase(Holders(), holder) != 0) ++HoldersGone();
}

}  // namespace xv
