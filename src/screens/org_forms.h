// The four organisation windows the organisation replies open: the invitation, the grade view,
// the rules and the members on line. Least until the organisation windows are built: each is made
// once, registered with the window manager, focused and modal, keeps what its reply gave it and
// logs its opening once; its answers and commands are not built yet.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_AskJoinOrgForm : public Tqe_Form {
 public:
  // The inviter's name and the invitation record, joined by "@#@"; split again at the first one.
  void SetText(std::string_view text);
  Bytes Inviter;
  Bytes Record;
};

// One member entry of the grade view and the members on line.
struct OrgMemberEntry {
  Bytes Name;
  std::uint8_t Grade = 0;
  Bytes Title;
};

class Tqe_ViewOrgRankForm : public Tqe_Form {
 public:
  std::uint16_t ValueA = 0;
  std::int64_t ValueB = 0;
  std::uint16_t ValueC = 0;
  // Seats 1..n in order.
  std::vector<OrgMemberEntry> Seats;
};

class Tqe_OrgRuleForm : public Tqe_Form {
 public:
  std::vector<Bytes> Lines;
  // First-grade members may edit the rules.
  bool Editable = false;
};

class Tqe_OrgManOnLine : public Tqe_Form {
 public:
  // Name, grade in decimal, title.
  std::vector<std::array<Bytes, 3>> Rows;
};

// The window, null while none exists.
template <class Form>
Form* OrgForm();
// Makes the window (it must not exist yet), registers it, gives it the focus and makes it modal.
template <class Form>
Form& OpenOrgForm();
// Frees the four windows (the world's end and the tests).
void DestroyOrgForms();

}  // namespace xv
