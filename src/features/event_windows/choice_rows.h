// The rows and picks of the numbered choice lists, shared by the settings table
// (choice_kinds.cpp) and the row builders of the kinds (choice_rows_*.cpp). Every pick
// callback takes the list window it was bound to and the 1-based picked row; every row builder
// takes the reset window and the kind's data string and may raise RangeError.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/server_ini.h"
#include "core/byte_string.h"
#include "ui/ods_form.h"
#include "windows/choice_list_table.h"

namespace xv {

class Tqe_MsgSender;

namespace choice_rows {

using RowBuilder = void (*)(TOds_Form& form, std::string_view data);
using RowPick = void (*)(TOds_Form& form, std::int32_t row);
using Confirmation = void (*)(TOds_Form& form, std::int32_t tag);

// The shared yes/no question; OK runs `confirm` on the list window with the tag.
void Ask(TOds_Form& form, std::string_view question, std::int32_t tag, Confirmation confirm);
Bytes ItemName(std::uint16_t itemId);
// A decimal data string as a whole signed 32-bit number; RangeError otherwise.
std::int32_t DecimalOf(std::string_view text);
// "「" + text + "」".
Bytes Quoted(std::string_view text);
// The item use of the third item list at a position taken from data: 0..514 only.
void UseThirdListItem(std::int32_t position);

// ---- kinds 1 to 17 ----
void TreasureRewardRows(TOds_Form& form, std::string_view data);
void TrainingPuppetRows(TOds_Form& form, std::string_view data);
void PrizeRows(TOds_Form& form, std::string_view data);
void PrizeOptionRows(TOds_Form& form, std::string_view data);
void WeaponCategoryRows(TOds_Form& form, std::string_view data);
void CrystalWeaponRows(TOds_Form& form, std::string_view data);
void VirtualItemRows(TOds_Form& form, std::string_view data);
void NameChangeRows(TOds_Form& form, std::string_view data);
void ExpelMemberRows(TOds_Form& form, std::string_view data);
void PokeJackpotRows(TOds_Form& form, std::string_view data);
void IslandRows(TOds_Form& form, std::string_view data);

// ---- the weapon lists (kinds 6, 7, 23, 24) ----
void WeaponAttributeRows(TOds_Form& form, std::string_view data);
void BurstArtRows(TOds_Form& form, std::string_view data);
void WeaponArtRows(TOds_Form& form, std::string_view data);
void AttributeToForgetRows(TOds_Form& form, std::string_view data);

// ---- the step art, the rebirth treasure and the guardians (kinds 8, 9, 11, 15, 32 to 36) ----
// Kind 8 keeps its memory-point records as the first second-list text for kind 9; kind 9's
// first data byte (2 remember, 3 travel) sets its title and pick; kind 33 stops unshown
// (RangeError) while no guardian record 1 or 2 is shown.
void StepActionRows(TOds_Form& form, std::string_view data);
void MemoryPointRows(TOds_Form& form, std::string_view data);
void PetMerchantRows(TOds_Form& form, std::string_view data);
void RebirthTreasureRows(TOds_Form& form, std::string_view data);
void OfferingRows(TOds_Form& form, std::string_view data);
void FlowerOfferingRows(TOds_Form& form, std::string_view data);
void EnshrineGuardianRows(TOds_Form& form, std::string_view data);
void RecallGuardianRows(TOds_Form& form, std::string_view data);
void DismissGuardianRows(TOds_Form& form, std::string_view data);

// ---- kinds 18 to 46 ----
void ServerTransferRows(TOds_Form& form, std::string_view data);
// The migration list's servers: (name, address) of each line of "server.ini" (at most 100; an
// empty list without the file), the names as the file holds them (GB) in either script.
using ServerPair = std::pair<Bytes, Bytes>;
std::vector<ServerPair> ReadServerList(const std::vector<ServerIniLine>& lines);
void ItemRecordRows(TOds_Form& form, std::string_view data);
void TeamMemberRows(TOds_Form& form, std::string_view data);
void StoredMaterialRows(TOds_Form& form, std::string_view data);
void MaterialBoxRows(TOds_Form& form, std::string_view data);
void StorageBoxRows(TOds_Form& form, std::string_view data);
void AwardItemRows(TOds_Form& form, std::string_view data);
void CrystalRows(TOds_Form& form, std::string_view data);
void LifeSkillRows(TOds_Form& form, std::string_view data);
void TrueMartialRows(TOds_Form& form, std::string_view data);
void StrikeToolRows(TOds_Form& form, std::string_view data);
// Kind 44: the ten deal items at positions 1..10, eight more drawn at random, ten random swaps;
// each position 0x01, the item id, 0x01 after the sub-code "s".
Bytes DealtItemsBody(const std::function<std::uint32_t(std::uint32_t n)>& random);
void DealtItems(std::string_view data);

}  // namespace choice_rows

// The pick callbacks, bound to the list window by the settings table.
void ChooseTreasureReward(TOds_Form& form, std::int32_t row);
void ChooseTrainingDummy(TOds_Form& form, std::int32_t row);
void AskPrize(TOds_Form& form, std::int32_t row);
void AskBonusPrize(TOds_Form& form, std::int32_t row);
void AskWeaponCategory(TOds_Form& form, std::int32_t row);
void AskWeaponAttribute(TOds_Form& form, std::int32_t row);
void AskBurstArt(TOds_Form& form, std::int32_t row);
void AskBurstArtChange(TOds_Form& form, std::int32_t row);
void AskForgetAttribute(TOds_Form& form, std::int32_t row);
void PickCrystalWeapon(TOds_Form& form, std::int32_t row);
void ChooseRename(TOds_Form& form, std::int32_t row);
void PickVirtualItem(TOds_Form& form, std::int32_t row);
void ChooseMemberToExpel(TOds_Form& form, std::int32_t row);
// The command menu's item removal list ("物品消除"): `Values1` the carried count, `Values2` the
// item id of each row. A row asks an amount of 1..count - 1; the amount sends 0x31 0x5D id, amount.
void ChooseItemToDestroy(TOds_Form& form, std::int32_t row);
void DestroyItemAmount(TOds_Form& form, bool ok, std::int32_t number);
void ChoosePrizeItem(TOds_Form& form, std::int32_t row);
void ChooseIsland(TOds_Form& form, std::int32_t row);
void MigrationServerChosen(TOds_Form& form, std::int32_t row);
void StoreMaterialChosen(TOds_Form& form, std::int32_t row);
void MaterialBoxMenuChosen(TOds_Form& form, std::int32_t row);
void StorageBoxMenuChosen(TOds_Form& form, std::int32_t row);
void AskExtraPrize(TOds_Form& form, std::int32_t row);
void LifeSkillChosen(TOds_Form& form, std::int32_t row);
void ShowTrueMartialHint(TOds_Form& form, std::int32_t index);
void PickCrystalToStrike(TOds_Form& form, std::int32_t row);
void PickCrystalForTool(TOds_Form& form, std::int32_t row);
void PickStrikeTool(TOds_Form& form, std::int32_t row);
void ChooseMovementArtAction(TOds_Form& form, std::int32_t row);
void ChooseMemorySlotToSet(TOds_Form& form, std::int32_t row);
void GoToMemorySlot(TOds_Form& form, std::int32_t row);
void ChooseTreasureOption(TOds_Form& form, std::int32_t row);
void PickPetMerchantService(TOds_Form& form, std::int32_t row);
void OfferingChosen(TOds_Form& form, std::int32_t row);
void OfferFlowers(TOds_Form& form, std::int32_t row);
void EnshrineDeityChosen(TOds_Form& form, std::int32_t row);
void RecallDeityChosen(TOds_Form& form, std::int32_t row);
void SendAwayDeityChosen(TOds_Form& form, std::int32_t row);

}  // namespace xv
