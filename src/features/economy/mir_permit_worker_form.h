// Tmir_PermitWorkerForm: the names of a resource area's authorised workers (189/9) and the button
// that lets the owner pick one more character on the map. One at a time.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tmir_PermitWorkerForm : public Tqe_Form {
 public:
  Tmir_PermitWorkerForm();

  static Tmir_PermitWorkerForm& Ensure();
  static void CloseInstance();

  void AddName(std::string_view name) { Names.emplace_back(name); }
  void ShowModal();
  void AuthoriseClick();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* AuthoriseButton = nullptr;
  std::vector<Bytes> Names;
};

Tmir_PermitWorkerForm* PermitWorkerForm();

// What the window reaches above it; unset members do nothing (the party test answers "no").
struct PermitWorkerPorts {
  std::function<bool()> inParty;
  // The game cursor's kind 6 with the next click on a character authorising him.
  std::function<void()> armAuthorise;
};
PermitWorkerPorts& PermitWorkerPortSet();

}  // namespace xv
