// The row handlers of the member and discipline lists and of the shipyard keeper's menu: a
// chosen member is pardoned, voted out or expelled after a yes/no question, with one message
// to the server; the lists stay open and become modal again after every answer.
#pragma once

#include <cstdint>

#include "ui/ods_form.h"

namespace xv {

void AskPardon(TOds_Form& form, std::int32_t row);
void ConfirmPardon(TOds_Form& form, bool ok);
void AskExpelVote(TOds_Form& form, std::int32_t row);
void ConfirmExpelVote(TOds_Form& form, bool ok);
void AskExpelTrainee(TOds_Form& form, std::int32_t row);
void ConfirmExpelTrainee(TOds_Form& form, bool ok);
void ConfirmPunishList(TOds_Form& form);

// Row 1 the errand (marker 156 in Values1, ship command 27), row 2 buying a ship (66).
void ChooseShipyardService(TOds_Form& form, std::int32_t row);
inline constexpr std::int32_t kShipyardErrandMarker = 156;

// The ship equipment list's buttons: the ship still for sale as the menu window shows it is
// named through a prompt, else "船已售出"; either way back to the shipyard menu, modal again.
void ConfirmShipPurchase(TOds_Form& form);
void CancelShipPurchase(TOds_Form& form);

// The sect roster's hover: "上线中" beside the hovered row of a member on line (Values1 holds
// the 1-based rows of those members), drawn every frame it is hovered.
void DrawMemberOnline(TOds_Form& form, std::int32_t index);

// Removes the row with its values, keeping the scrolled list's place.
void RemoveListRow(TOds_Form& form, std::int32_t row);

}  // namespace xv
