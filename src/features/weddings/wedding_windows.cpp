/*
 * Fills the wedding message's ports with functions that open, query or feed the wedding windows,
 * and closes those windows together. The functions capture nothing and look the window up at each
 * call, so the ports never hold a pointer to a closed window.
 */
#include "features/weddings/wedding_windows.h"

#include "features/weddings/ods_ask_marry.h"
#include "features/weddings/ods_book_wedding.h"
#include "features/weddings/ods_invitations.h"
#include "features/weddings/ods_wed_gift.h"
#include "messages/wedding_messages.h"

namespace xv {

void ConnectWeddingWindows() {
  WeddingPorts& ports = WeddingPortSet();
  ports.bookingExists = [] { return BookWeddingWindow() != nullptr; };
  ports.openBooking = [](int mode, std::string_view bookings) { OpenBookWedding().ShowBookings(mode, bookings); };
  ports.giftsExist = [] { return WedGiftWindow() != nullptr; };
  ports.openGifts = [](int mode, std::string_view gifts) { OpenWedGift(mode, gifts); };
  ports.proposalExists = [] { return AskMarryWindow() != nullptr; };
  ports.openProposal = [](std::int32_t proposerId, std::string_view question) { OpenAskMarry(proposerId, question); };
  ports.invitationResultsExist = [] { return InvitationResultsWindow() != nullptr; };
  ports.showInvitationSuccesses = [](const std::vector<Bytes>& names) { OpenInvitationResults().ShowSuccesses(names); };
  // Failures do not open the window as successes do; without an open one they are dropped.
  ports.addInvitationFailures = [](const std::vector<Bytes>& names) {
    if (TOds_RcvInvit* w = InvitationResultsWindow()) w->AddFailures(names);
  };
  ports.invitationCardExists = [] { return InvitationCardWindow() != nullptr; };
  ports.openInvitationCard = [](std::string_view record) { OpenInvitationCard(record); };
}

void CloseWeddingWindows() {
  CloseInvitationWindows();
  if (TOds_BookWedding* w = BookWeddingWindow()) w->Close();
  if (TOds_AskMarry* w = AskMarryWindow()) w->Close();
  if (TOds_WedGift* w = WedGiftWindow()) {
    // Close shows the notice about the received cards in mode 1, so mode 0 keeps this forced
    // closing silent.
    w->Mode = 0;
    w->Close();
  }
}

}  // namespace xv
