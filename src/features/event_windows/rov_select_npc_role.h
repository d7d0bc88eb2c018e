// Trov_SelectNpcRole: the hero-role choice of the NPC team tournament. The server opens it with
// the side's line-up (the scene controller's role picks); the player pages through the 36 roles
// nine at a time and clicks one, which goes to the server at once; the window counts 45 seconds
// down and leaves by itself after them. At most one exists; OK, cancel and the time-out leave it,
// which tells the server and frees the window.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "world/scene/qe_scene.h"

namespace xv {

class Trov_SelectNpcRole : public Tqe_Form {
 public:
  static constexpr int kRoles = 36, kRowsPerPage = 9, kPages = 4, kShownPicks = 5;
  static constexpr std::uint32_t kSeconds = 45;

  // 100, 60, 599 x 422, "merc02", with its OK and cancel buttons; the countdown starts now.
  Trov_SelectNpcRole();

  // Mode 1 is the individual contest (roles 34..36 refused); brought up, focused and modal.
  void ShowChoice(std::uint8_t mode);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The role whose row holds the point relative to the window, 0 for none.
  int RoleAt(std::int32_t x, std::int32_t y) const;
  // The role chosen: refused in the individual contest for 34..36, else sent (contest command
  // 15), with a warning when another member of the side holds it already.
  void ChooseRole(int role);
  // After every click: the choice sent again (0 while none is chosen), under the same rules.
  void SendChoice();
  // Seconds left of the 45 (never below 0), and whether the time is over (after 46 begun).
  std::uint32_t SecondsLeft() const;
  bool TimedOut() const;
  // Contest command 19, the modal state ended, the window queued for freeing and forgotten.
  void Leave();
  // The known members of line-up entries 1..5 whose role lies on the current page: role and
  // name, as they are drawn beside the role rows.
  std::vector<std::pair<int, Bytes>> LineUpOnPage() const;
  // The role numbers the other known members of the side hold (the own character never counts).
  std::vector<int> UsedRoles() const;

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::uint8_t Page = 1;
  std::uint8_t Chosen = 0;
  bool Individual = false;
  std::uint32_t OpenedAt = 0;
  // The preview's frame 0..6 and the tick of its last step.
  std::int32_t PreviewFrame = 0;
  std::uint32_t PreviewStepAt = 0;

 private:
  // Line-up entries 1..5 (none without a scene).
  static std::vector<Tqe_SceneCtrl::HeroRolePick> ShownPicks();
  void PaintChosen();
  std::int32_t mouseX_ = -1, mouseY_ = -1;
};

// The one window, null while none exists.
Trov_SelectNpcRole* SelectNpcRole();
// Made when missing (and added to the window manager), then shown with the mode.
Trov_SelectNpcRole& OpenSelectNpcRole(std::uint8_t mode);

}  // namespace xv
