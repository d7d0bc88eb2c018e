/*
 * Keeps one slot per window kind, holding its maker, its open operation and at most one owned
 * instance. EnsureWindow makes the instance and adds it to the window manager, and OpenWindow then
 * runs the open operation on it, so the two are called in that order. Wherever an instance leaves
 * its slot, it is taken out of the manager first.
 */
#include "ui/window_registry.h"

#include <array>

#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(RegisteredWindow::kCount);

struct Slot {
  RegisteredWindowKind kind;
  std::unique_ptr<Tqe_GrBasic> instance;
};

std::array<Slot, kKinds>& Slots() {
  // Built on first use, so registrations made during static initialisation already find the slots.
  static std::array<Slot, kKinds> slots;
  return slots;
}

Slot& SlotOf(RegisteredWindow which) { return Slots()[static_cast<std::size_t>(which)]; }

// Gives a door kind an instance, without which OpenWindow would do nothing; it neither draws nor
// claims the mouse.
class WindowDoor : public Tqe_Form {
 public:
  void Paint() override {}
  void PaintAndHitTest(PaintHandler&) override {}
};

}  // namespace

void RegisterWindowKind(RegisteredWindow which, RegisteredWindowKind kind) { SlotOf(which).kind = std::move(kind); }

void RegisterWindowDoor(RegisteredWindow which, std::function<void(std::int32_t a, std::int32_t b)> open) {
  RegisterWindowKind(which, {[] { return std::make_unique<WindowDoor>(); },
                             [open = std::move(open)](Tqe_GrBasic&, std::int32_t a, std::int32_t b) { open(a, b); }});
}

Tqe_GrBasic* WindowInstance(RegisteredWindow which) { return SlotOf(which).instance.get(); }
bool WindowKindRegistered(RegisteredWindow which) { return static_cast<bool>(SlotOf(which).kind.make); }

void SetWindowInstance(RegisteredWindow which, std::unique_ptr<Tqe_GrBasic> window) {
  Slot& slot = SlotOf(which);
  // The assignment below frees the old window, so the manager has to drop its pointer before that.
  // The new window is not added to the manager here.
  if (slot.instance != nullptr)
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->RemoveWindow(slot.instance.get());
  slot.instance = std::move(window);
}

std::unique_ptr<Tqe_GrBasic> TakeWindowInstance(RegisteredWindow which) {
  Slot& slot = SlotOf(which);
  if (slot.instance != nullptr)
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->RemoveWindow(slot.instance.get());
  // The move leaves the slot empty but keeps the kind, so a later EnsureWindow makes a fresh
  // window.
  return std::move(slot.instance);
}

Tqe_GrBasic* EnsureWindow(RegisteredWindow which) {
  Slot& slot = SlotOf(which);
  if (slot.instance != nullptr) return slot.instance.get();
  if (!slot.kind.make) return nullptr;
  slot.instance = slot.kind.make();
  if (slot.instance != nullptr)
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(slot.instance.get());
  return slot.instance.get();
}

void OpenWindow(RegisteredWindow which, std::int32_t a, std::int32_t b) {
  Slot& slot = SlotOf(which);
  if (slot.instance != nullptr && slot.kind.open) slot.kind.open(*slot.instance, a, b);
}

void ClearRegisteredWindows() {
  for (Slot& slot : Slots()) {
    if (slot.instance != nullptr)
      if (Tqe_MenuHandler* manager = MenuHandler()) manager->RemoveWindow(slot.instance.get());
    slot.instance.reset();
    slot.kind = {};
  }
}

}  // namespace xv
