#include "ui/hit_object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace xv {
namespace {

// Never destroyed: holders kept in statics (the menu handler, the shared windows) unwatch from
// their destructors at exit, in whatever order the statics go.
std::vector<HitObjectHolder*>& Holders() {
  static auto* holders = new std::vector<HitObjectHolder*>;
  return *holders;
}

// The holders of one object each, by the object.
std::unordered_multimap<const HitObject*, HitObjectHolder*>& OneObjectHolders() {
  static auto* holders = new std::unordered_multimap<const HitObject*, HitObjectHolder*>;
  return *holders;
}

// Counts the holders of all objects that stopped watching, so that a report looks a holder up
// again only when one went meanwhile.
std::uint64_t& HoldersGone() {
  static std::uint64_t gone = 0;
  return gone;
}

// The copies of the holders that reports work on, one per report in progress (a holder may free
// further objects while forgetting one), kept with their room from report to report: a stage's
// windows destroy thousands of widgets, and a copy made anew for each was an allocation apiece.
struct ReportCopies {
  std::vector<std::unique_ptr<std::vector<HitObjectHolder*>>> copies;
  std::size_t inUse = 0;
};

ReportCopies& Copies() {
  static auto* copies = new ReportCopies;
  return *copies;
}

class BorrowedCopy {
 public:
  BorrowedCopy() : copies_(Copies()) {
    if (copies_.inUse == copies_.copies.size()) copies_.copies.push_back(std::make_unique<std::vector<HitObjectHolder*>>());
    holders_ = copies_.copies[copies_.inUse++].get();
    holders_->assign(Holders().begin(), Holders().end());
  }
  ~BorrowedCopy() {
    holders_->clear();
    --copies_.inUse;
  }
  BorrowedCopy(const BorrowedCopy&) = delete;
  BorrowedCopy& operator=(const BorrowedCopy&) = delete;
  const std::vector<HitObjectHolder*>& List() const { return *holders_; }

 private:
  ReportCopies& copies_;
  std::vector<HitObjectHolder*>* holders_ = nullptr;
};

}  // namespace

HitObject::~HitObject() { ReportHitObjectGone(this); }

void ReportHitObjectGone(const HitObject* object) {
  {
    const BorrowedCopy copy;
    const std::uint64_t goneBefore = HoldersGone();
    for (HitObjectHolder* h : copy.List()) {
      if (HoldersGone() == goneBefore || std::find(Holders().begin(), Holders().end(), h) != Holders().end())
        h->ForgetHitObject(object);
    }
  }
  // The object's own holders are taken out before they are told, so that a holder going while
  // another is told (or watching the object anew) finds the registry as it is.
  auto& own = OneObjectHolders();
  for (auto found = own.find(object); found != own.end(); found = own.find(object)) {
    HitObjectHolder* holder = found->second;
    own.erase(found);
    holder->ForgetHitObject(object);
  }
}

void WatchHitObject(HitObjectHolder* holder, const HitObject* object) {
  if (object != nullptr) OneObjectHolders().emplace(object, holder);
}

void UnwatchHitObject(HitObjectHolder* holder, const HitObject* object) {
  auto& own = OneObjectHolders();
  const auto [first, last] = own.equal_range(object);
  for (auto at = first; at != last; ++at)
    if (at->second == holder) {
      own.erase(at);
      return;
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
