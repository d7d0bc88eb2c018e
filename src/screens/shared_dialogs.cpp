/*
 * Ties each shared dialog class to its shared window slot: registration only stores a maker, and
 * the accessors look up the made window and cast it back to its class.
 */
#include "screens/shared_dialogs.h"

#include <memory>

#include "ui/shared_windows.h"

namespace xv {
namespace {

template <class T>
void Register(SharedWindow which) {
  RegisterSharedWindow(which, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterSharedDialogs() {
  Register<Tqe_MessageForm>(SharedWindow::MessageForm);
  Register<Tqe_TextInputForm>(SharedWindow::TextInputForm);
  Register<Tqe_OKCancelForm>(SharedWindow::OKCancelForm);
  Register<TOds_Form>(SharedWindow::OdsForm);
  Register<TOds_OKCancelForm>(SharedWindow::OdsOKCancelForm);
}

Tqe_MessageForm* MessageForm() {
  // The cast gives null for an empty slot and for a window of another class alike, so a caller has
  // to test the result.
  return dynamic_cast<Tqe_MessageForm*>(SharedWindowOf(SharedWindow::MessageForm));
}

Tqe_TextInputForm* TextInputForm() {
  return dynamic_cast<Tqe_TextInputForm*>(SharedWindowOf(SharedWindow::TextInputForm));
}

Tqe_OKCancelForm* OKCancelForm() {
  return dynamic_cast<Tqe_OKCancelForm*>(SharedWindowOf(SharedWindow::OKCancelForm));
}

TOds_OKCancelForm* OdsOKCancelForm() {
  return dynamic_cast<TOds_OKCancelForm*>(SharedWindowOf(SharedWindow::OdsOKCancelForm));
}

TOds_Form* OdsForm() { return dynamic_cast<TOds_Form*>(SharedWindowOf(SharedWindow::OdsForm)); }

}  // namespace xv
