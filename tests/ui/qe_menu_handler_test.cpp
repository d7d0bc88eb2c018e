/*
 * Exercises the window manager that MenuHandler() returns: its stack of registered windows, its
 * show, hide and free queues, and its pointers to the focused, hit, modal, popped-up and dragged
 * widgets. The tests call the manager directly, then compare its public fields and a shared log of
 * paint, enter and leave events. Queued changes take effect in ProcessQueues. PaintWindows finds
 * the widget under the mouse, and the TrackHover of the following frame acts on it, so a hover
 * event needs two frames. The manager holds plain pointers to its windows, so it has to drop them
 * when a window leaves or dies.
 */
#include "ui/qe_menu_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "core/item_table.h"
#include "resources/qe_dx_sur_item_db.h"
#include "support/resources/picture_writer.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/shared_windows.h"

namespace xv {
namespace {

using test::RecordingControl;
using test::RecordingDialog;
using test::RecordingWindow;

// Members are destroyed in reverse order: the windows go first, while the log they write to and
// the toolkit scope still exist. Keep scope first and windows last when adding members.
class MenuHandlerTest : public ::testing::Test {
 protected:
  MenuHandlerTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    handler = MenuHandler();
  }

  // A registered, hidden window with one control; owned by the test.
  RecordingWindow& Window(const std::string& name, std::int32_t left = 0) {
    auto window = std::make_unique<RecordingWindow>(name, &log);
    window->SetBounds(left, 0, 100, 100);
    auto& control = window->NewChild<RecordingControl>(name + ".c", &log);
    control.SetBounds(10, 10, 20, 20);
    handler->AddWindow(window.get());
    // The vector owns the windows through pointers, so a reference returned earlier stays valid
    // when a later call makes the vector grow.
    windows.push_back(std::move(window));
    return *windows.back();
  }
  Tqe_GrBasic& ControlOf(Tqe_GrBasic& window) { return *window.Children.Items(0); }
  // Lists the windows bottom to top, so back() is the topmost one.
  std::vector<Tqe_GrBasic*> Stack() const {
    std::vector<Tqe_GrBasic*> out;
    for (std::int32_t i = 0; i < handler->Windows.Count(); ++i) out.push_back(handler->Windows.Items(i));
    return out;
  }
  // Hover runs before painting and therefore sees the hit that the previous frame's painting
  // found.
  void Frame() {
    handler->TrackHover();
    handler->PaintWindows();
  }

  test::ToolkitScope scope;
  std::vector<std::string> log;
  Tqe_MenuHandler* handler = nullptr;
  std::vector<std::unique_ptr<RecordingWindow>> windows;
};

TEST_F(MenuHandlerTest, FocusingAControlShowsItsWindowAndBringsItToTheTop) {
  auto& a = Window("a");
  auto& b = Window("b");
  EXPECT_EQ(Stack(), (std::vector<Tqe_GrBasic*>{&a, &b}));
  // SetFocusControl returns the focus it replaces, which is null here because nothing had it yet.
  EXPECT_EQ(handler->SetFocusControl(&ControlOf(a)), nullptr);
  EXPECT_TRUE(a.Visible);
  EXPECT_TRUE(ControlOf(a).Focused);
  EXPECT_EQ(Stack(), (std::vector<Tqe_GrBasic*>{&b, &a}));
  // The same focus again changes nothing.
  ControlOf(a).Focused = false;
  EXPECT_EQ(handler->SetFocusControl(&ControlOf(a)), &ControlOf(a));
  // The flag was cleared by hand above. It stays false because focusing the current focus returns
  // early instead of setting it again.
  EXPECT_FALSE(ControlOf(a).Focused);
  // A widget of no registered window becomes the focus without its flag.
  RecordingControl loose("loose", nullptr);
  EXPECT_EQ(handler->SetFocusControl(&loose), &ControlOf(a));
  EXPECT_EQ(handler->Focus, &loose);
  EXPECT_FALSE(loose.Focused);
}

// Focusing through Hit raises the window in the stack and leaves its visibility alone, unlike
// SetFocusControl. A null Hit takes the focus away and clears the old widget's flag.
TEST_F(MenuHandlerTest, FocusByClickNeverShowsAWindow) {
  auto& a = Window("a");
  Window("b");
  handler->Hit = &ControlOf(a);
  handler->FocusHitWidget();
  EXPECT_EQ(handler->Focus, &ControlOf(a));
  EXPECT_FALSE(a.Visible);
  // a was registered first and so lay at the bottom; finding it at the back shows that the click
  // raised it.
  EXPECT_EQ(Stack().back(), &a);
  RecordingControl world("world", nullptr);
  handler->Hit = nullptr;
  handler->FocusHitWidget();
  EXPECT_EQ(handler->Focus, nullptr);
  EXPECT_FALSE(ControlOf(a).Focused);
}

TEST_F(MenuHandlerTest, QueuesRunHideThenShowThenFreeOncePerPass) {
  auto& a = Window("a");
  auto& b = Window("b");
  auto& c = Window("c");
  handler->QueueHide(&a);
  handler->QueueShow(&a);  // hidden and shown in one frame: shown, focused, on top
  handler->QueueShow(&b);
  handler->QueueShow(&c);
  handler->QueueHide(&c);  // shown then hidden: still shown, since hiding runs first
  // One pass handles all hide entries before the show entries, whatever order they were queued in.
  // Each shown window is raised in turn, so c, queued last, ends on top with the focus and a loses
  // its flag.
  handler->ProcessQueues();
  EXPECT_TRUE(a.Visible);
  EXPECT_TRUE(b.Visible);
  EXPECT_TRUE(c.Visible);
  EXPECT_EQ(Stack(), (std::vector<Tqe_GrBasic*>{&a, &b, &c}));
  EXPECT_EQ(handler->Focus, &c);
  EXPECT_TRUE(c.Focused);
  EXPECT_FALSE(a.Focused);
  EXPECT_TRUE(handler->ShowQueue.empty());
  EXPECT_TRUE(handler->HideQueue.empty());

  // An entry withdrawn before the pass has no effect. Had a been shown again it would have
  // replaced c on top, and had b been hidden it would no longer be visible.
  handler->QueueShow(&a);
  handler->UnqueueShow(&a);
  handler->QueueHide(&b);
  handler->UnqueueHide(&b);
  handler->ProcessQueues();
  EXPECT_EQ(Stack().back(), &c);
  EXPECT_TRUE(b.Visible);
}

// AddWindow does not look for duplicates and RemoveWindow takes out one entry per call, so the
// calls have to be paired. The count goes 2, 1, 0 and stays at 0 for a window that is not listed.
TEST_F(MenuHandlerTest, AWindowAddedTwiceIsListedTwice) {
  auto& a = Window("a");
  handler->AddWindow(&a);
  EXPECT_EQ(handler->WindowCount, 2 + 0);
  EXPECT_EQ(handler->Windows.Count(), 2);
  handler->RemoveWindow(&a);
  EXPECT_EQ(handler->WindowCount, 1);
  handler->RemoveWindow(&a);
  handler->RemoveWindow(&a);  // not registered: nothing
  EXPECT_EQ(handler->WindowCount, 0);
}

// The references point partly at the window and partly at its control, since removal has to clear
// both kinds. Losing the modal window also resets ModalFlag.
TEST_F(MenuHandlerTest, RemovingAWindowDropsEveryReferenceIntoIt) {
  auto& a = Window("a");
  auto& b = Window("b");
  handler->SetFocusControl(&ControlOf(a));
  handler->Hit = &ControlOf(a);
  handler->PrevHit = &a;
  handler->SetModal(true, &a);
  handler->Popup = &ControlOf(a);
  handler->PopList = &a;
  handler->DragWidget = &ControlOf(a);
  handler->RemoveWindow(&a);
  EXPECT_EQ(handler->Focus, nullptr);
  EXPECT_EQ(handler->Hit, nullptr);
  EXPECT_EQ(handler->PrevHit, nullptr);
  EXPECT_EQ(handler->ModalWindow, nullptr);
  EXPECT_EQ(handler->ModalFlag, 0);
  EXPECT_EQ(handler->Popup, nullptr);
  EXPECT_EQ(handler->PopList, nullptr);
  EXPECT_EQ(handler->DragWidget, nullptr);
  // References into other windows stay.
  handler->Popup = &b;
  handler->RemoveWindow(&a);
  EXPECT_EQ(handler->Popup, &b);
}

// The window dies without a RemoveWindow call, so its destruction itself has to clear the stack,
// the count, the modal state and the pointers to its control.
TEST_F(MenuHandlerTest, AWindowDestroyedWithoutLeavingIsForgottenEverywhere) {
  auto window = std::make_unique<RecordingWindow>("gone", &log);
  auto& control = window->NewChild<RecordingControl>("gone.c", &log);
  handler->AddWindow(window.get());
  handler->SetModal(true, window.get());
  handler->SetFocusControl(&control);
  handler->Hit = &control;
  handler->DragWidget = &control;
  handler->QueueShow(window.get());
  // This entry names a child control rather than a window, so the queues must also cope with
  // children that die along with their window.
  handler->QueueHide(&control);
  window.reset();
  EXPECT_EQ(handler->Windows.Count(), 0);
  EXPECT_EQ(handler->WindowCount, 0);
  EXPECT_EQ(handler->Focus, nullptr);
  EXPECT_EQ(handler->Hit, nullptr);
  EXPECT_EQ(handler->DragWidget, nullptr);
  EXPECT_EQ(handler->ModalFlag, 0);
  handler->ProcessQueues();  // the queued entries are skipped
  handler->PaintWindows();
}

// A window may ask for its own deletion while one of its methods is still running. QueueFree takes
// the ownership and the object lives on until ProcessQueues, which also unregisters it and clears
// the focus.
TEST_F(MenuHandlerTest, AWindowFreesItselfFromItsOwnHandlerThroughTheQueue) {
  struct SelfFreeing : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {
      MenuHandler()->QueueFree(std::move(self));
      Note();  // still alive: freed at the next pass
    }
    void Note() { alive = true; }
    // The window owns itself until the press hands this pointer to the queue.
    std::unique_ptr<Tqe_GrBasic> self;
    bool alive = false;
  };
  auto owned = std::make_unique<SelfFreeing>("self", &log);
  // The plain pointer has to be taken before the move below empties owned.
  SelfFreeing* window = owned.get();
  window->self = std::move(owned);
  handler->AddWindow(window);
  handler->SetFocusControl(window);
  window->MouseLeftDown(0, 0, 0);
  EXPECT_TRUE(window->alive);
  EXPECT_EQ(handler->WindowCount, 1);
  handler->ProcessQueues();
  // The window is gone after the pass, so from here on just the manager's state may be read.
  EXPECT_EQ(handler->WindowCount, 0);
  EXPECT_EQ(handler->Focus, nullptr);
}

// The window's own SetVisible does not tell the manager, so the modal state outlives it.
// SetWindowVisible ends that state even though the window is already hidden by then.
TEST_F(MenuHandlerTest, HidingThroughTheManagerEndsTheModalStateButTheWindowsOwnHidingDoesNot) {
  auto& a = Window("a");
  handler->SetModal(true, &a);
  a.SetVisible(false);
  EXPECT_EQ(handler->ModalFlag, 1);
  handler->SetWindowVisible(&a, false);
  EXPECT_EQ(handler->ModalFlag, 0);
  EXPECT_EQ(handler->ModalWindow, nullptr);
  // An unregistered window keeps its flag, but the manager's references still go.
  RecordingWindow loose("loose", nullptr);
  loose.Visible = true;
  handler->Hit = &loose;
  handler->SetWindowVisible(&loose, false);
  EXPECT_TRUE(loose.Visible);
  EXPECT_EQ(handler->Hit, nullptr);
}

TEST_F(MenuHandlerTest, ANewModalWindowDismissesTheSharedDialogsOnly) {
  auto dialog = std::make_unique<RecordingDialog>("yesno", &log);
  // Kept for the checks, because the shared window slot takes over the ownership on the next line.
  RecordingDialog* yesNo = dialog.get();
  SetSharedWindow(SharedWindow::OKCancelForm, std::move(dialog));
  handler->AddWindow(yesNo);
  auto& game = Window("game");
  auto& other = Window("other");

  handler->SetModal(true, yesNo);
  // Replacing the shared dialog as modal window cancels it immediately, but its hiding waits in
  // the queue.
  handler->SetModal(true, &game);
  EXPECT_EQ(yesNo->cancels, 1);  // answered at once
  EXPECT_EQ(handler->HideQueue, (std::vector<Tqe_GrBasic*>{yesNo}));
  EXPECT_EQ(handler->ModalWindow, &game);
  // A game window that was modal simply loses the modal state.
  handler->SetModal(true, &other);
  EXPECT_EQ(handler->ModalWindow, &other);
  EXPECT_EQ(handler->HideQueue.size(), 1u);
  // Switching modal off clears the state even though the window passed in, game, is not the modal
  // one, other.
  handler->SetModal(false, &game);
  EXPECT_EQ(handler->ModalFlag, 0);
  EXPECT_EQ(handler->ModalWindow, nullptr);

  // The look-up text dialog is the layer above's to cancel.
  std::vector<const HitObject*> asked;
  MenuHandlerHooks().cancelLookupDialog = [&](const HitObject* modal) {
    asked.push_back(modal);
    return true;
  };
  // No window is modal at this point, so the hook is not asked. The next call replaces game, and
  // the hook receives that outgoing window, not the new one.
  handler->SetModal(true, &game);
  handler->SetModal(true, &other);
  EXPECT_EQ(asked, (std::vector<const HitObject*>{&game}));
}

// The close hook runs when the dialog's tag equals the inviter's id, here 4711, unless the window
// passed to SetModal is the message form or a game room. A null window counts as neither, so it
// closes too. With the tag at 0 the ids differ and the count stays at 2.
TEST_F(MenuHandlerTest, TheJointPracticeQuestionClosesSelfPracticeUnlessTheMessageOrGameRoomTurnsModal) {
  auto dialog = std::make_unique<RecordingDialog>("yesno", &log);
  RecordingDialog* yesNo = dialog.get();
  SetSharedWindow(SharedWindow::OKCancelForm, std::move(dialog));
  auto message = std::make_unique<RecordingWindow>("message", &log);
  RecordingWindow* messageForm = message.get();
  SetSharedWindow(SharedWindow::MessageForm, std::move(message));
  auto& room = Window("room");
  auto& game = Window("game");
  int closed = 0;
  MenuHandlerHooks().jointPracticeInviter = [] { return 4711; };
  MenuHandlerHooks().isGameRoomWindow = [&](const HitObject* w) { return w == &room; };
  MenuHandlerHooks().closeSelfPractice = [&] { ++closed; };
  yesNo->tag = 4711;
  handler->SetModal(true, messageForm);
  handler->SetModal(true, &room);
  EXPECT_EQ(closed, 0);
  handler->SetModal(false, nullptr);  // whatever On is
  EXPECT_EQ(closed, 1);
  handler->SetModal(true, &game);
  EXPECT_EQ(closed, 2);
  yesNo->tag = 0;
  handler->SetModal(true, &game);
  EXPECT_EQ(closed, 2);
}

TEST_F(MenuHandlerTest, PopupsReplaceEachOtherAndAreQueuedForShowing) {
  auto& a = Window("a");
  auto& b = Window("b");
  // Set by hand, because SetPopup merely queues the showing. Otherwise the check that a gets
  // hidden would pass without any hiding.
  a.Visible = true;
  handler->SetPopup(&a);
  handler->SetPopup(&b);
  EXPECT_FALSE(a.Visible);
  EXPECT_EQ(handler->Popup, &b);
  // Replacing the pop-up hides a at once but leaves its earlier show entry in the queue.
  EXPECT_EQ(handler->ShowQueue, (std::vector<Tqe_GrBasic*>{&a, &b}));
  handler->SetPopList(&a);
  handler->SetPopList(nullptr);
  EXPECT_EQ(handler->PopList, nullptr);
}

TEST_F(MenuHandlerTest, WindowsPaintBottomToTopAndTheTopmostClaimsTheMouse) {
  auto& a = Window("a");
  auto& b = Window("b", 50);
  handler->QueueShow(&a);
  handler->QueueShow(&b);
  handler->ProcessQueues();
  // a spans x 0 to 100 and b 50 to 150, so x 60 lies in both. It is also the left edge of b's
  // control, which starts at 50 + 10.
  handler->SetMousePos(60, 20);
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a:paint", "a.c:paint", "b:paint", "b.c:paint"}));
  EXPECT_EQ(handler->Hit, &ControlOf(b));
  // Bringing a to the top changes who claims the point.
  handler->SetFocusControl(&ControlOf(a));
  Frame();
  // With a on top the point is still inside a but outside its control, which spans x 10 to 30, so
  // the window itself is hit.
  EXPECT_EQ(handler->Hit, &a);
}

TEST_F(MenuHandlerTest, EnterAndLeaveFollowTheHitButWaitWhileTheLeftButtonIsHeld) {
  auto& a = Window("a");
  auto& b = Window("b", 200);
  handler->QueueShow(&a);
  handler->QueueShow(&b);
  handler->ProcessQueues();
  handler->SetMousePos(15, 15);
  // This frame's painting finds the control; the enter event follows in the next frame, ahead of
  // the painting.
  Frame();
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a.c:enter", "a:paint", "a.c:paint", "b:paint", "b.c:paint"}));
  handler->MouseFlags = kMouseLeftHeld;
  // The point is over b's control, which starts at x 210. Two frames follow because a single one
  // would not have shown a leave event anyway.
  handler->SetMousePos(215, 15);
  log.clear();
  Frame();
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.c:leave"), 0);
  handler->MouseFlags = 0;
  log.clear();
  // One frame is enough after the release, since the held frames had already found the new hit.
  // The leave comes before the enter.
  Frame();
  EXPECT_EQ(log.front(), "a.c:leave");
  EXPECT_EQ(log[1], "b.c:enter");
}

TEST_F(MenuHandlerTest, AHintShowsAfterFourHundredMillisecondsOfRest) {
  auto window = std::make_unique<test::PictureWindow>();
  test::PictureWindow& w = *window;
  w.SetBounds(0, 0, 50, 50);
  w.SetShowHint(true);
  handler->AddWindow(&w);
  handler->QueueShow(&w);
  handler->ProcessQueues();
  FrameClock = 1000;
  handler->SetMousePos(10, 10);
  Frame();
  // Exactly 400 ms have passed, which is not yet enough; at 1401 the hint is drawn, and again in
  // each later frame of rest.
  FrameClock = 1400;
  Frame();
  EXPECT_EQ(w.hintsDrawn, 0);
  FrameClock = 1401;
  Frame();
  FrameClock = 1402;
  handler->SetMousePos(10, 10);  // the same position does not restart the delay
  Frame();
  EXPECT_EQ(w.hintsDrawn, 2);

  Window("popup");
  // An open pop-up suppresses the hint, and so does a cursor that carries something, although the
  // mouse has rested long enough.
  handler->Popup = windows.back().get();
  Frame();
  EXPECT_EQ(w.hintsDrawn, 2);
  handler->Popup = nullptr;
  GameCursor()->Carrying = true;
  Frame();
  EXPECT_EQ(w.hintsDrawn, 2);
  GameCursor()->Carrying = false;
  // Moving by one pixel starts the delay again, so no hint appears while the clock stays at 1402.
  handler->SetMousePos(11, 10);
  Frame();
  EXPECT_EQ(w.hintsDrawn, 2);
  handler->RemoveWindow(&w);
}

// The icon is drawn just for a dragged widget that is also an ItemCellWidget. It is centred on the
// mouse: 36 pixels around 100 cover 82 to 117, so pixel 118 stays empty.
TEST_F(MenuHandlerTest, TheDraggedItemCellsIconIsDrawnAtTheMouse) {
  struct Cell : RecordingControl, ItemCellWidget {
    using RecordingControl::RecordingControl;
  };
  // Item id 900 leads through the index map to table slot 1, whose picture number 42 names the
  // archive entry bm00042.
  ItemTable[1].id = 900;
  ItemTable[1].pictureNumber = 42;
  ItemIndexMap[900] = 1;
  scope.resources().dir().Write(
      "pic/items.mrg",
      test::BuildMrgArchive({{"bm00042", test::PlainPictureEntry(36, 36, std::vector<std::uint16_t>(36 * 36, 0x07E0))}}));
  CreateDXSurItemDB(ItemRingSizesFor(0));
  DXSurItemDB().OpenArchives("pic\\items.mrg");
  Cell cell("cell", nullptr);
  RecordingControl plain("plain", nullptr);
  handler->SetMousePos(100, 100);
  handler->DragWidget = &plain;
  handler->DragItemId = 900;
  handler->PaintWindows();
  EXPECT_EQ(scope.canvas().Pixel(82, 82), 0);  // only item cells drag icons
  EXPECT_EQ(handler->DragItemId, 0);
  handler->DragWidget = &cell;
  // PaintWindows resets the id to 0 whether or not it drew an icon, so each frame of a drag has to
  // set it anew.
  handler->DragItemId = 900;
  handler->PaintWindows();
  EXPECT_EQ(scope.canvas().Pixel(82, 82), 0x07E0);
  EXPECT_EQ(scope.canvas().Pixel(117, 117), 0x07E0);
  EXPECT_EQ(scope.canvas().Pixel(118, 118), 0);
  EXPECT_EQ(handler->DragItemId, 0);
  handler->DragWidget = nullptr;
  DestroyDXSurItemDB();
  // These tables are global and outlive the test, so the entries are put back.
  ItemTable[1] = ItemData{};
  ItemIndexMap[900] = 0;
}

}  // namespace
}  // namespace xv
