// The social messages of weddings and organisations: the wedding family (174: booking, gifts,
// invitations, the proposal, the marriage, divorce, the spouse's and partner's names, the
// referral prompts), organisation diplomacy (173) and the mentor recommendation (145).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

// The wedding windows and the organisation services these messages reach; an empty port does
// nothing (or answers "no window").
struct WeddingPorts {
  // TOds_BookWedding: exists, and made, registered and filled (mode 1 booking, 2 view only).
  std::function<bool()> bookingExists;
  std::function<void(int mode, std::string_view bookings)> openBooking;
  // TOds_WedGift: exists, and made, registered and opened (mode 1 without data, 2 with the
  // gifts set before).
  std::function<bool()> giftsExist;
  std::function<void(int mode, std::string_view gifts)> openGifts;
  // TOds_AskMarry: exists, and made, registered and asking the question for the proposer.
  std::function<bool()> proposalExists;
  std::function<void(std::int32_t proposerId, std::string_view question)> openProposal;
  // TOds_RcvInvit: exists; a new one listing the names delivered; failed names added to it.
  std::function<bool()> invitationResultsExist;
  std::function<void(const std::vector<Bytes>& names)> showInvitationSuccesses;
  std::function<void(const std::vector<Bytes>& names)> addInvitationFailures;
  // TOds_ReadInvit: exists, and made, registered and showing one 36-byte wedding record.
  std::function<bool()> invitationCardExists;
  std::function<void(std::string_view record)> openInvitationCard;
  // The war-news window TOds_OrgsNews made, registered and filled with the news text.
  std::function<void(std::string_view news)> openOrgNews;
  // The organisation request handler (173/11..15 and 17, the whole body) and the member list.
  std::function<void(std::string_view body)> orgRequest;
  std::function<void(std::string_view list)> orgMemberList;
  // Whether the scene waits for a choice list, and the wait ended.
  std::function<bool()> choiceListWaiting;
  std::function<void()> endChoiceListWait;
};
WeddingPorts& WeddingPortSet();
void ResetWeddingPorts();

// The names of a run of length-prefixed names; a name cut by the body's end ends the run.
std::vector<Bytes> LengthPrefixedNames(std::string_view run);
// The account prefix of the referral prompt by the main window's layout switches 1..4.
std::string_view ReferrerAccountPrefix(const std::array<std::uint8_t, 4>& switches);

void HandleWedding(Tqe_StageCtrl& ctrl, std::string_view body);          // 174
void HandleOrgDiplomacy(Tqe_StageCtrl& ctrl, std::string_view body);     // 173
void HandleMentorRecommend(Tqe_StageCtrl& ctrl, std::string_view body);  // 145

void RegisterWeddingHandlers();

}  // namespace xv
