/*
 * Edits a text made of a prefix, a dot and words in a modal window that can be dragged. Edit sets
 * the prefix aside, spreads the words over the memo's lines and keeps the answer callback. OK
 * joins the lines behind the prefix again, Cancel yields an empty text, and both go through
 * Finish, which calls the answer at most once per Edit.
 */
#include "screens/qe_edit_org_rule.h"

#include <algorithm>
#include <utility>

#include "core/qe_util.h"
#include "core/text_helpers.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/ods_memo.h"

namespace xv {
namespace {

constexpr std::int32_t kRuleRightParked = 780, kRuleBottomParked = 580, kRuleScreenWidth = 800, kRuleScreenHeight = 600;

}  // namespace

Tqe_EditOrgRule::Tqe_EditOrgRule(std::uint8_t kind) : Kind(kind) {
  SetBounds(214, 209, 353, 217);
  Picture = LetteredPicture("org016");
  ExtraPicture = LetteredPicture("myteam07", "myteam08");
  OkButton = &NewChild<Tqe_ModalButton>();
  OkButton->SetBounds(120, 169, 48, 20);
  OkButton->Picture = LetteredPicture("org007");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_ModalButton>();
  CancelButton->SetBounds(189, 169, 48, 20);
  CancelButton->Picture = LetteredPicture("org008");
  CancelButton->OnClick = [this] { Cancel(); };
  Memo = &NewChild<TOds_Memo>();
  Memo->SetBounds(49, 57, 252, 100);
  Memo->SetMaxLength(kRuleBytes);
  Memo->WrapBytes = kLineBytes;
  SetVisible(false);
}

std::vector<Bytes> Tqe_EditOrgRule::SplitLines(std::string_view words) {
  std::vector<Bytes> lines;
  if (words.size() > static_cast<std::size_t>(kLineBytes)) {
    do {
      // j is the 1-based start of the next character and steps by 2 over a double-byte one, so a
      // cut never splits it. With a limit of 10, plain letters give lines of 9 bytes and
      // double-byte characters lines of 10. A remainder of exactly the limit is cut once more,
      // which can leave an empty last line.
      std::size_t j = 1;
      while (j < static_cast<std::size_t>(kLineBytes)) j += static_cast<std::uint8_t>(words[j - 1]) >= 0x80 ? 2 : 1;
      const std::size_t cut = std::min(j - 1, words.size());
      lines.emplace_back(words.substr(0, cut));
      words.remove_prefix(cut);
    } while (words.size() >= static_cast<std::size_t>(kLineBytes));
  }
  lines.emplace_back(words);
  return lines;
}

void Tqe_EditOrgRule::Edit(std::string_view text, Answer answer) {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Memo);
    handler->SetModal(true, this);
  }
  // The rule comes in GBK as the server keeps it; reading it as BIG5 would change every Chinese
  // character of it, and the edit would send those back.
  const std::size_t dot = text.find('.');
  Prefix = Bytes(text.substr(0, dot));
  const std::string_view words = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  Memo->UpdateLayout();
  std::vector<Bytes> lines = SplitLines(words);
  // Copied before the lines are moved away; SplitLines returns at least one line, so back() is
  // valid.
  const Bytes last = lines.back();
  Memo->Lines = std::move(lines);
  Memo->LoadLine(static_cast<std::int32_t>(Memo->Lines.size()) - 1);
  Memo->SetText(last);
  answer_ = std::move(answer);
}

Bytes Tqe_EditOrgRule::EditedText() const {
  Bytes text = Prefix + ".";
  for (std::size_t i = 0; i < Memo->Lines.size(); ++i)
    text += TrimControlBytes(static_cast<std::int32_t>(i) == Memo->CurrentLine ? Memo->LineText : Memo->Lines[i]);
  // The limit covers prefix and dot too: a prefix of 2 bytes leaves the words 3 bytes less than
  // kRuleBytes.
  return CutOnCharacter(text, static_cast<std::size_t>(kRuleBytes));
}

void Tqe_EditOrgRule::Confirm() { Finish(true); }
void Tqe_EditOrgRule::Cancel() { Finish(false); }

void Tqe_EditOrgRule::Finish(bool ok) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  // Moved out and reset before the call, so an answer that starts another Edit keeps its new
  // callback.
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(ok, ok ? EditedText() : Bytes());
}

void Tqe_EditOrgRule::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  Dragging = true;
  // The grab point within the window: pressed at x 300 with Left 214 gives 86, and moving to 350
  // puts Left at 264.
  DragX = x - Left;
  DragY = y - Top;
}

void Tqe_EditOrgRule::MouseDrag(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Dragging) return;
  SetLeft(x - DragX);
  SetTop(y - DragY);
}

void Tqe_EditOrgRule::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  Dragging = false;
  // Dropped at Left 805, the window returns to 780 and shows a strip of 20 pixels to grab; at 799
  // it stays.
  if (Left >= kRuleScreenWidth) SetLeft(kRuleRightParked);
  if (Top >= kRuleScreenHeight) SetTop(kRuleBottomParked);
}

void Tqe_EditOrgRule::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (Kind == 1) DrawMenuPictureClipped(ExtraPicture, {0, 0, 62, 40}, Left + 172, Top + 17, true);
}

void Tqe_EditOrgRule::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The window claims the hit before the base pass runs, so claims made there come later.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
