// The windows that toolkit start-up makes for everyone (shared message, prompt and yes/no
// dialogs, service list, text input and selection windows) and what the window manager must
// know of them. Their classes live in the layers above, which register a maker at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/qe_gr_basic.h"

namespace xv {

// In the order toolkit start-up makes them.
enum class SharedWindow : std::uint8_t {
  MessageForm,       // Tqe_MessageForm
  TextInputForm,     // Tqe_TextInputForm
  OKCancelForm,      // Tqe_OKCancelForm
  OdsForm,           // TOds_Form, the service list
  OdsOKCancelForm,   // TOds_OKCancelForm, the countdown yes/no window
  TnyTextInputForm,  // Tny_TextInputForm
  OrbSelectForm,     // TOrb_SelectForm
};
inline constexpr std::size_t kSharedWindowCount = 7;

using SharedWindowMaker = std::function<std::unique_ptr<Tqe_GrBasic>()>;
void RegisterSharedWindow(SharedWindow which, SharedWindowMaker make);
const SharedWindowMaker& SharedWindowMakerOf(SharedWindow which);
void ClearSharedWindowMakersForTests();

// The window made at start-up; null before, after shutdown, or without a maker.
Tqe_GrBasic* SharedWindowOf(SharedWindow which);
void SetSharedWindow(SharedWindow which, std::unique_ptr<Tqe_GrBasic> window);
void FreeSharedWindows();

// A shared dialog that the modal rule answers "cancel" for, when another window turns modal.
class CancellableDialog {
 public:
  virtual void Cancel() = 0;

 protected:
  ~CancellableDialog() = default;
};

// The yes/no window's question tag: 0 while it asks nothing tagged.
class TaggedQuestion {
 public:
  virtual std::int32_t QuestionTag() const = 0;

 protected:
  ~TaggedQuestion() = default;
};

// Item cells (shortcut, inventory and equipment cells) derive from this: while one is being
// dragged it hands its item to the window manager in its paint, which draws the item's icon at the
// mouse.
class ItemCellWidget {
 public:
  virtual ~ItemCellWidget() = default;

 protected:
  static void HandDraggedItem(std::int32_t itemId);
};

// What the window manager asks of the layers above; unset hooks are skipped.
struct WindowManagerHooks {
  // When `modal` is the text-entry dialog with look-up: cancel it (it closes itself), true.
  std::function<bool(const HitObject* modal)> cancelLookupDialog;
  // The id of the player whose joint-practice invitation the yes/no window asks (0 none).
  std::function<std::int32_t()> jointPracticeInviter;
  // The game-room menu or lobby.
  std::function<bool(const HitObject* window)> isGameRoomWindow;
  // Closes and frees the martial-arts self-practice window when it exists.
  std::function<void()> closeSelfPractice;
  // The message window's scrolling notice line over all windows, when it exists.
  std::function<void()> drawNoticeLine;
  // The connection's cross-server mode (set by the battle host after a hand-over).
  std::function<bool()> crossServerMode;
  // The own man's map number.
  std::function<std::int32_t()> ownManMapId;
};
WindowManagerHooks& MenuHandlerHooks();

}  // namespace xv
