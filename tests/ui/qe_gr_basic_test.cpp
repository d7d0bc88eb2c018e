/*
 * Checks the behaviour that windows and controls share: the parent tree and its ownership,
 * coordinates, visibility and focus, the mouse hit, and the binary record. Widgets are built as
 * children of a window, which owns them, so the references from NewChild hold only while that
 * window and child live. Recording widgets append "name:event" strings to a vector supplied by the
 * test, which shows the order of painting and destruction. Stream tests save one widget, load the
 * bytes into a fresh one and compare, or damage the bytes first to see the load refused.
 */
#include "ui/qe_gr_basic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/test_windows.h"
#include "ui/qe_form.h"

namespace xv {
namespace {

using test::RecordingControl;
using test::RecordingWindow;

// A control that notes its own destruction.
struct Noisy : RecordingControl {
  using RecordingControl::RecordingControl;
  // Noted while the base part, which holds the name and the log, still exists. The log must
  // outlive the widget, so the tests declare it outside the window's scope.
  ~Noisy() override { Note("gone"); }
};

// The paint pass's handler, as the window manager offers it.
struct Pass : PaintHandler {
  std::int32_t x = 0, y = 0;
  // Each claim overwrites the one before, so after a pass this holds the last claimant. It has to
  // be set back to null before the next pass, or an old hit would look like a new one.
  HitObject* hit = nullptr;
  std::int32_t PaintMouseX() const override { return x; }
  std::int32_t PaintMouseY() const override { return y; }
  void ClaimHit(HitObject* object) override { hit = object; }
};

// Containment runs downwards at any depth and includes the widget itself, but not its parent or
// siblings. Null counts as contained even in a control without children, so a true result does not
// prove there is a widget to use.
TEST(GrBasic, ContainsItsSubtreeAndNone) {
  RecordingWindow window("w", nullptr);
  auto& a = window.NewChild<RecordingControl>("a", nullptr);
  auto& b = window.NewChild<RecordingControl>("b", nullptr);
  auto& inner = a.NewChild<RecordingControl>("inner", nullptr);
  RecordingWindow other("o", nullptr);
  EXPECT_TRUE(window.Contains(nullptr));
  EXPECT_TRUE(b.Contains(nullptr));
  EXPECT_TRUE(window.Contains(&window));
  EXPECT_TRUE(window.Contains(&inner));
  EXPECT_TRUE(a.Contains(&inner));
  EXPECT_FALSE(a.Contains(&window));
  EXPECT_FALSE(a.Contains(&b));
  EXPECT_FALSE(window.Contains(&other));
  EXPECT_EQ(window.ChildCount, 2);
  EXPECT_EQ(a.Parent, &window);
  EXPECT_EQ(window.Children.Items(0), &a);  // new children go last
}

TEST(GrBasic, SettersClampWhereTheGameDoesAndBoundsDoNot) {
  RecordingControl c("c", nullptr);
  c.SetLeft(-5);
  EXPECT_EQ(c.Left, 0);
  c.SetWidth(-1);
  EXPECT_EQ(c.Width, 0);
  // SetBounds stores negative values as given, and the rectangle is plain addition: right is -5 +
  // -7 = -12 and bottom is -6 + 8 = 2.
  c.SetBounds(-5, -6, -7, 8);
  EXPECT_EQ(c.GetBoundsRect(), (WidgetRect{-5, -6, -12, 2}));
  EXPECT_FALSE(c.Visible);
  EXPECT_FALSE(c.Enabled);
  EXPECT_EQ(c.Picture, 0);
}

TEST(GrBasic, VisibilityFollowsTheSubtreeButFocusClearsOneLevel) {
  RecordingWindow window("w", nullptr);
  auto& a = window.NewChild<RecordingControl>("a", nullptr);
  auto& inner = a.NewChild<RecordingControl>("inner", nullptr);
  window.SetVisible(true);
  EXPECT_TRUE(inner.Visible);
  // The flags are written directly so that all three levels start focused, whatever SetFocused
  // does to children.
  for (Tqe_GrBasic* w : std::vector<Tqe_GrBasic*>{&window, &a, &inner}) w->Focused = true;
  window.SetFocused(false);
  EXPECT_FALSE(window.Focused);
  EXPECT_FALSE(a.Focused);
  EXPECT_TRUE(inner.Focused);
  // Hiding reaches the whole subtree and also drops the focus that SetFocused(false) left on the
  // inner control.
  window.SetVisible(false);
  EXPECT_FALSE(inner.Visible);
  EXPECT_FALSE(inner.Focused);
}

TEST(GrBasic, DestroyingAWindowFreesItsControlsLastFirst) {
  std::vector<std::string> log;
  {
    RecordingWindow window("w", nullptr);
    for (const char* name : {"a", "b", "c"}) window.NewChild<Noisy>(name, &log);
    auto& b = *window.Children.Items(1);
    // FreeChild destroys the control at once, so the reference b must not be used afterwards. The
    // remaining a and c go with the window, last first.
    window.FreeChild(&b);
    EXPECT_EQ(window.ChildCount, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:gone"}));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"b:gone", "c:gone", "a:gone"}));
}

TEST(GrBasic, ADetachedChildStaysOwnedAndIsFreedWithItsParent) {
  std::vector<std::string> log;
  {
    RecordingWindow window("w", nullptr);
    auto& a = window.NewChild<Noisy>("a", &log);
    // Detaching clears the parent link and the child count but destroys nothing: the window still
    // owns the control and frees it at the end of the block.
    window.DetachChild(&a);
    EXPECT_EQ(a.Parent, nullptr);
    EXPECT_EQ(window.ChildCount, 0);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a:gone"}));
}

TEST(GrBasic, ClientOriginAndRectangle) {
  RecordingWindow window("w", nullptr);
  window.SetBorderWidth(3);
  window.TitleHeight = 20;
  // The client area lies inside the border and below the title: the origin is 100 + 3 = 103 and 50
  // + 3 + 20 = 73, the far corner 100 + 200 - 3 = 297 and 50 + 120 - 3 = 167. A child's position
  // counts from that origin.
  window.SetBounds(100, 50, 200, 120);
  EXPECT_EQ(window.GetClientOrigin(), (WidgetPoint{103, 73}));
  EXPECT_EQ(window.GetClientRect(), (WidgetRect{103, 73, 297, 167}));
  auto& c = window.NewChild<RecordingControl>("c", nullptr);
  c.SetBounds(10, 5, 20, 10);
  EXPECT_EQ(c.ScreenRect(), (WidgetRect{113, 78, 133, 88}));
  window.SetBorderWidth(-2);
  EXPECT_EQ(window.BorderWidth, 0);
}

TEST(GrBasic, HitTestingThroughNestedWidgetsTakesTheLastClaimant) {
  std::vector<std::string> log;
  RecordingWindow window("w", &log);
  window.SetBounds(0, 0, 100, 100);
  auto& front = window.NewChild<RecordingControl>("front", &log);
  auto& back = window.NewChild<RecordingControl>("back", &log);
  front.SetBounds(10, 10, 30, 30);
  back.SetBounds(20, 20, 30, 30);
  window.SetVisible(true);
  Pass pass;
  const struct {
    std::int32_t x, y;
    HitObject* hit;
  } cases[] = {
      {25, 25, &front},   // both claim; child 0 is painted last and wins
      {45, 45, &back},    // only the back control
      {5, 5, &window},    // the window itself
      {40, 10, &window},  // right edge of front is outside
      {39, 39, &front},
      {100, 50, nullptr},  // right edge of the window is outside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    pass.x = c.x;
    pass.y = c.y;
    pass.hit = nullptr;
    log.clear();
    window.PaintAndHitTest(pass);
    EXPECT_EQ(pass.hit, c.hit);
    // Painting does not depend on the mouse: the same three widgets paint in every case, the
    // window first and then its children from the last index down to 0.
    EXPECT_EQ(log, (std::vector<std::string>{"w:paint", "back:paint", "front:paint"}));
  }
  back.SetVisible(false);
  pass.x = pass.y = 45;
  pass.hit = nullptr;
  window.PaintAndHitTest(pass);
  EXPECT_EQ(pass.hit, &window);
}

TEST(GrBasic, TheWidgetRecordHasTheHintOnlyWithShowHint) {
  RecordingControl c("c", nullptr);
  c.SetCaption("OK");
  WidgetStream s1;
  c.SaveToStream(s1);
  // A record is 47 bytes plus the caption, here 47 + 2. The hint adds 7 more below: 3 for its text
  // and 4 besides.
  EXPECT_EQ(s1.Data().size(), 49u);
  c.SetShowHint(true);
  c.SetHint("abc");
  WidgetStream s2;
  c.SaveToStream(s2);
  EXPECT_EQ(s2.Data().size(), 56u);

  c.Id = 7;
  c.SetBounds(1, 2, 3, 4);
  c.TextX = 5;
  c.TextY = 6;
  c.CursorKind = 8;
  c.UserBytes = {9, 10, 11, 12};
  c.BackColor = 0x1234;
  c.FontColor = 0xFFFF;
  c.InputColor = 0x07E0;
  WidgetStream s3;
  c.SaveToStream(s3);
  // Id and Left come first, as four bytes each with the low byte in front.
  EXPECT_EQ(s3.Data().substr(0, 8), std::string("\x07\0\0\0\x01\0\0\0", 8));
  RecordingControl d("d", nullptr);
  d.LoadFromStream(s3);
  WidgetStream again;
  d.SaveToStream(again);
  // Saving the loaded copy again and comparing bytes covers all recorded fields at once.
  EXPECT_EQ(again.Data(), s3.Data());
  EXPECT_EQ(d.Hint, "abc");
  EXPECT_EQ(d.UserBytes[3], 12);
}

TEST(GrBasic, AStreamThatEndsEarlyFailsWithTheFieldsReadSoFar) {
  RecordingControl c("c", nullptr);
  c.Id = 42;
  c.Left = 9;
  c.SetCaption("caption");
  WidgetStream full;
  c.SaveToStream(full);
  RecordingControl d("d", nullptr);
  // The caption's text starts at byte 46, so the cut leaves three of its seven characters. Fields
  // before it are already stored when the load throws, while the caption stays empty rather than
  // half filled.
  WidgetStream cut(full.Data().substr(0, 46 + 3));
  EXPECT_THROW(d.LoadFromStream(cut), StreamReadError);
  EXPECT_EQ(d.Id, 42);
  EXPECT_EQ(d.Left, 9);
  EXPECT_TRUE(d.Caption.empty());

  Bytes lying = full.Data();
  lying[42] = '\xFF';  // a caption longer than the stream
  WidgetStream bad(lying);
  EXPECT_THROW(d.LoadFromStream(bad), StreamReadError);
}

TEST(GrBasic, AWindowRecordMakesItsChildrenByKind) {
  // A kind pairs a maker, used on loading, with a test that recognises its widgets on saving. The
  // nested window below matches no kind, so it is left out and two children come back instead of
  // three.
  RegisterWidgetKind(kStreamKindLabel, [](Tqe_Form& parent) -> Tqe_GrBasic& {
    return parent.NewChild<RecordingControl>("label", nullptr);
  }, [](const Tqe_GrBasic& w) { return dynamic_cast<const RecordingControl*>(&w) != nullptr; });
  RecordingWindow window("w", nullptr);
  window.SetCaption("win");
  window.NewChild<RecordingControl>("a", nullptr).SetCaption("first");
  window.NewChild<RecordingControl>("b", nullptr).SetCaption("second");
  window.NewChild<RecordingWindow>("unrecorded", nullptr);
  WidgetStream stream;
  window.SaveToStream(stream);

  RecordingWindow loaded("l", nullptr);
  loaded.LoadFromStream(stream);
  EXPECT_EQ(loaded.ChildCount, 2);
  EXPECT_EQ(loaded.Children.Count(), 2);
  EXPECT_EQ(loaded.Caption, "win");
  EXPECT_EQ(loaded.Children.Items(0)->Caption, "first");
  EXPECT_EQ(loaded.Children.Items(1)->Caption, "second");
  EXPECT_NE(loaded.Children.Items(0), loaded.Children.Items(1));

  Bytes unknownKind = stream.Data();
  // The child count takes four bytes after the window's own record, and the first child's kind
  // follows it. Kind 9 has no maker here, so loading throws.
  const std::size_t countAt = 47 + 3;  // after the window's record with caption "win"
  unknownKind[countAt + 4] = 9;        // the first child's kind
  WidgetStream bad(unknownKind);
  RecordingWindow refused("r", nullptr);
  EXPECT_THROW(refused.LoadFromStream(bad), StreamReadError);
  // The registered kinds are shared state, not part of a window, and would otherwise still be
  // there for later tests.
  ClearWidgetKindsForTests();
}

TEST(GrBasic, EnterAndLeaveFireTheirCallbacks) {
  RecordingControl c("c", nullptr);
  int entered = 0, left = 0;
  c.MouseEnter();  // unbound: skipped
  c.OnMouseEnter = [&] { ++entered; };
  c.OnMouseLeave = [&] { ++left; };
  c.MouseEnter();
  c.MouseLeave();
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace xv
