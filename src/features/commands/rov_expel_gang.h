// The guild officer's expulsion window: a member's name typed and sent for the server to expel
// (by id when the player is known, else by name), or the member list asked for to pick from.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Editor;

class TRov_ExpelGang : public Tqe_Form {
 public:
  TRov_ExpelGang();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Made when missing (the scene's member-list flag cleared), then focused and modal.
  static TRov_ExpelGang& Open();
  static TRov_ExpelGang* Instance();
  void ShowModal();
  void Confirm();
  void AskMemberList();
  static void Close();

  Tqe_Editor* NameEditor = nullptr;
};

}  // namespace xv
