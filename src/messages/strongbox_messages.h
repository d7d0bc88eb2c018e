// Message 185's strongbox, porter and character-state rows: the status flags of characters on
// the map mirrored into a running battle (29), the strongbox's application, contents, listing,
// withdrawals and rent (34..36, 38, 39) and the porter storage's fee and window (37, 40).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "messages/family_common.h"

namespace xv {

class Tqe_StageCtrl;

// What the rows reach in the battle layer above; unset hooks do nothing.
struct CharacterStatePorts {
  // The fighter of the character id hidden (value 2 shows it) or its status word set.
  std::function<void(std::int32_t id, std::uint8_t value)> setFighterHidden;
  std::function<void(std::int32_t id, std::uint8_t value, int state)> setFighterStatus;
  // 190/18: every hidden fighter shown.
  std::function<void()> revealHiddenFighters;
};
CharacterStatePorts& CharacterStatePortSet();

inline constexpr std::uint32_t kStrongboxApplyMoney = 3000000;

// 29: records of u32 character id (not negative), u8 kind, u8 value.
void HandleCharacterStates(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleStrongboxApply(Tqe_StageCtrl& ctrl, std::string_view body);
// 35: u32 money (not negative), then records of id, value, sub-value, u16 count removed.
void HandleStoredItems(Tqe_StageCtrl& ctrl, std::string_view body);
// 36: records of id, value, sub-value, u16 count into the strongbox list, which is shown.
void HandleStrongboxList(Tqe_StageCtrl& ctrl, std::string_view body);
// 37: u16 item id, u32 fee per item: the porter window's question.
void HandleStoreOffer(Tqe_StageCtrl& ctrl, std::string_view body);
// 38: records of withdrawn items into the bag; the chosen row lowered by the last count.
void HandleWithdrawnItems(Tqe_StageCtrl& ctrl, std::string_view body);
// 39: u32 rent: the renewal question, tagged with the rent.
void HandleStrongboxRent(Tqe_StageCtrl& ctrl, std::string_view body);
void HandlePorterStorage(Tqe_StageCtrl& ctrl, std::string_view body);
// The renewal answer: paid (153/40) when the rent is negative or the money covers it.
void OnStrongboxRentAnswer(bool ok, std::int32_t rent);
// The row of sub-code 34..40 for the 185 table.
FamilyHandler StrongboxRow(std::uint8_t subCode);

}  // namespace xv
