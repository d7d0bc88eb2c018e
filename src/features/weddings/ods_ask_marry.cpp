/*
 * Puts a marriage proposal on screen and turns the player's reaction into one outgoing reply.
 * OpenAskMarry fills the single slot, registers the window and shows the question; the buttons,
 * the follow-up dialog and the time limit checked while painting then lead to SendAnswer and
 * Close. Accepting first passes the marriage and faction checks, which may end the window without
 * a reply or hand the decision to a dialog. Close gives up the slot's window, so callers return
 * right after it.
 */
#include "features/weddings/ods_ask_marry.h"

#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kWeddingAnswerAsk = 0x07, kAcceptAsk = 1, kRefuseAsk = 2;
constexpr int kOpEqualAsk = 2;
constexpr std::uint16_t kYellowAsk = 0xFFE0;

// A faction whose members need exactly one of an item to marry.
struct AskFactionRule {
  std::uint16_t faction, item;
};
constexpr AskFactionRule kLayFactionAsk{10, 50060};
constexpr AskFactionRule kDefectingFactionsAsk[] = {{19, 50521}, {23, 50606}};

std::unique_ptr<TOds_AskMarry>& AskSlot() {
  static std::unique_ptr<TOds_AskMarry> window;
  return window;
}

bool AskMarried(const Tqe_Role& role) {
  // Either sign is enough: a non-zero spouse id, or a spouse name holding something other than
  // spaces. An empty name also gives npos and so counts as unmarried.
  return role.Spouse != 0 || role.SpouseName.find_first_not_of(' ') != Bytes::npos;
}

}  // namespace

TOds_AskMarry::TOds_AskMarry() {
  SetBounds(222, 100, 352, 255);
  Picture = MenuPicture("mag008");
  AcceptButton = &NewChild<Tqe_Button>();
  AcceptButton->SetBounds(83, 182, 56, 30);
  AcceptButton->Picture = MenuPicture("Buy002");
  AcceptButton->OnClick = [this] { AcceptClick(); };
  RefuseButton = &NewChild<Tqe_Button>();
  RefuseButton->SetBounds(217, 182, 56, 30);
  RefuseButton->Picture = MenuPicture("Buy003");
  RefuseButton->OnClick = [this] { RefuseClick(); };
}

void TOds_AskMarry::ShowProposal(std::string_view text) {
  Text = Bytes(text);
  ShownAt = FrameClock;
  ShowFocusedAndModal(*this);
}

void TOds_AskMarry::AcceptClick() {
  if (answered_) return;
  const Tqe_Role* role = Role();
  if (role != nullptr && AskMarried(*role)) {
    Notice("你已婚"_gbk);
    Close();
    return;
  }
  // Without a role the faction is 0, which matches none of the rules below, so their role-> calls
  // are not reached with a null pointer.
  const std::uint16_t faction = role != nullptr ? role->GetFactionId() : 0;
  if (faction == kLayFactionAsk.faction && !role->CompareItemCount(kLayFactionAsk.item, kOpEqualAsk, 1)) {
    Notice("俗家弟子才能结婚"_gbk);
    Close();
    return;
  }
  for (const AskFactionRule& rule : kDefectingFactionsAsk)
    if (faction == rule.faction && !role->CompareItemCount(rule.item, kOpEqualAsk, 1)) {
      // The window stays open, with its time limit still running, while the dialog waits. The
      // callback therefore looks the window up again instead of capturing this, and does nothing
      // if it is gone.
      if (Tqe_OKCancelForm* dialog = OKCancelForm())
        dialog->AskWithTag("贵门派结婚会触发叛派，确定要结婚吗？"_gbk, 0, [](bool ok, std::int32_t) {
          if (TOds_AskMarry* w = AskMarryWindow()) w->DefectAnswer(ok);
        });
      return;
    }
  SendAnswer(kAcceptAsk);
  Close();
}

void TOds_AskMarry::RefuseClick() {
  SendAnswer(kRefuseAsk);
  Close();
}

void TOds_AskMarry::DefectAnswer(bool yes) {
  if (!yes) {
    RefuseClick();
    return;
  }
  SendAnswer(kAcceptAsk);
  Close();
}

void TOds_AskMarry::SendAnswer(std::uint8_t answer) {
  if (answered_) return;
  // Set before the stage is checked, so an answer counts as given even when there is no sender to
  // carry it.
  answered_ = true;
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || stage->MsgSender() == nullptr) return;
  stage->MsgSender()->SendWeddingCommand(Bytes(1, static_cast<char>(kWeddingAnswerAsk)) +
                                         PackDWord(static_cast<std::uint32_t>(ProposerId)) +
                                         Bytes(1, static_cast<char>(answer)));
}

void TOds_AskMarry::Close() { FreeClosedWindow(std::move(AskSlot())); }

void TOds_AskMarry::Paint() {
  if (Picture > 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  DrawSmallText(Left + 170, Top + 48, Text, LineLook(kYellowAsk, 144, 0, 16));
}

void TOds_AskMarry::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The limit is tested here, so it takes effect at a paint of the visible window. RefuseClick
  // closes the window, hence the return before drawing.
  if (FrameClock - ShownAt > kAnswerTimeMs) {
    RefuseClick();
    return;
  }
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_AskMarry* AskMarryWindow() { return AskSlot().get(); }

TOds_AskMarry& OpenAskMarry(std::int32_t proposerId, std::string_view text) {
  // While a proposal is open, a second one is dropped whole: its proposer and text are ignored and
  // the caller gets the existing window.
  if (AskSlot() == nullptr) {
    AskSlot() = std::make_unique<TOds_AskMarry>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(AskSlot().get());
    AskSlot()->ProposerId = proposerId;
    AskSlot()->ShowProposal(text);
  }
  return *AskSlot();
}

}  // namespace xv
