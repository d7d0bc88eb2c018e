// Who is told when a hit object goes: the holders of every object (the window manager, the
// cursor) of each one, and a weak handle of its own object alone, however many handles and
// objects there are and in whatever order handles and objects go.
#include "ui/hit_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/weak_handle.h"

namespace xv {
namespace {

struct Probe : HitObject {};

// A holder of every object that records what it was told, as the window manager does.
struct AllObjects final : HitObjectHolder {
  AllObjects() { WatchHitObjects(this); }
  ~AllObjects() { UnwatchHitObjects(this); }
  AllObjects(const AllObjects&) = delete;
  AllObjects& operator=(const AllObjects&) = delete;
  void ForgetHitObject(const HitObject* object) override { told.push_back(object); }
  std::vector<const HitObject*> told;
};

TEST(HitObjectReports, AHandleFollowsItsOwnObjectAloneAndTheWholeHoldersHearOfEvery) {
  const AllObjects all;
  auto a = std::make_unique<Probe>();
  auto b = std::make_unique<Probe>();
  const Probe* const aAt = a.get();
  const Probe* const bAt = b.get();
  const WeakHandle<Probe> toA(a.get());
  const WeakHandle<Probe> alsoToA(a.get());
  const WeakHandle<Probe> copyOfA = toA;
  WeakHandle<Probe> toB(b.get());
  WeakHandle<Probe> earlyGone(b.get());
  // A handle gone before its object leaves nothing behind that the object's report would reach.
  earlyGone.reset();
  b.reset();
  EXPECT_EQ(toB.get(), nullptr);
  EXPECT_EQ(toA.get(), aAt);
  EXPECT_EQ(alsoToA.get(), aAt);
  // An object made later has handles of its own only.
  auto c = std::make_unique<Probe>();
  const WeakHandle<Probe> toC(c.get());
  a.reset();
  EXPECT_EQ(toA.get(), nullptr);
  EXPECT_EQ(alsoToA.get(), nullptr);
  EXPECT_EQ(copyOfA.get(), nullptr);
  EXPECT_NE(toC.get(), nullptr);
  const HitObject* const cAt = c.get();
  c.reset();
  EXPECT_EQ(toC.get(), nullptr);
  EXPECT_EQ(all.told, (std::vector<const HitObject*>{bAt, aAt, cAt}));
}

// A holder of every object may free further objects while it is told of one (a window freeing
// its controls): their handles are told too, and the handles of the first object still are.
TEST(HitObjectReports, ObjectsFreedWhileAnotherIsReportedReachTheirHandles) {
  struct Freeing final : HitObjectHolder {
    Freeing() { WatchHitObjects(this); }
    ~Freeing() { UnwatchHitObjects(this); }
    Freeing(const Freeing&) = delete;
    Freeing& operator=(const Freeing&) = delete;
    void ForgetHitObject(const HitObject* object) override {
      if (object == trigger) inner.reset();
    }
    const HitObject* trigger = nullptr;
    std::unique_ptr<Probe> inner = std::make_unique<Probe>();
  };
  Freeing freeing;
  auto outer = std::make_unique<Probe>();
  freeing.trigger = outer.get();
  const WeakHandle<Probe> toOuter(outer.get());
  const WeakHandle<Probe> toInner(freeing.inner.get());
  outer.reset();
  EXPECT_EQ(freeing.inner, nullptr);
  EXPECT_EQ(toInner.get(), nullptr);
  EXPECT_EQ(toOuter.get(), nullptr);
}

}  // namespace
}  // namespace xv
