// The command menu's commands of tabs 2 (combat, team and household), 3 (inner force), 5
// (organisation) and 6 (personal and service), registered as command actions, and the target
// picks and prompt answers they arm, open for the tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class HitObject;
class Tqe_CommandForm;

// Registers the rows of the four tabs (start-up, after the world's command-menu links).
void RegisterCommandMenuCommands();

namespace commands {

void RegisterCombatCommands();
void RegisterTeamCommands();
void RegisterOrgCommands();
void RegisterForceCommands();
void RegisterPersonalCommands();

// Tab 2's picks; `cursorKind` is the cursor's kind at the click.
void OnCombatTarget(Tqe_CommandForm& form, HitObject* hit, std::int32_t cursorKind);
void OnEvaluateTarget(Tqe_CommandForm& form, HitObject* hit);
// 2014's pick: another character, captured as a sect enemy (0x8B 3) when the own man has a sect
// and stands in no inn; his place in the character table is kept for the capture battle.
void OnPickSectEnemy(Tqe_CommandForm& form, HitObject* hit);
// The server's yes to that capture: a fight of kind 7 against the kept character, when the own
// man can walk to him.
void StartCaptureBattle(Tqe_CommandForm& form);
// The undoing of either binding talisman (3008, 3010) appraises the clicked character: 0x94 with
// sub-code 12 or 23 and his id; a known player's name is kept for the answer's text.
void OnPickAppraiseTarget(Tqe_CommandForm& form, HitObject* hit, int subCode);
// The go-to-sea command's pick at a map point: within 300 pixels of the own man, a blocked cell
// that is no sea cell is the shore the ship puts out from (0x9C 0x36 with the point).
void OnPickSeaPoint(std::int32_t x, std::int32_t y);
void OnAttackTarget(HitObject* hit, std::int32_t cursorKind);
// The pursuit item's name prompt: an on-line player of that name (the first in the table), not
// the own character, is pursued with the used item's three fields (0x9E 0x57); an unknown name
// is told "不在线上...".
void OnPursuitNameAnswer(bool ok, std::string_view name);
// The seeking item's (48021) name prompt: a player known by that name is asked for with the sub-value
// of the item used, and one such item is spent.
void SeekPersonByName(bool ok, std::string_view name);
// The auction look-up prompt (8017): "0" cancels the last look-up (0x94 0x11 0 0); an item name
// is looked up by its id and goes to the top of the look-up history unless it is there; unknown
// and unsellable kinds (4, 5, 8, 9, 12) are told.
void OnAuctionLookupAnswer(bool ok, std::string_view text);
void OnAttackPlayerConfirmed(bool ok, std::int32_t target);
void OnAttackNpcConfirmed(bool ok, std::int32_t npcIndex);
void OnChallengeTarget(HitObject* hit);
void OnJoinTarget(HitObject* hit);
void OnMultiJoinTarget(HitObject* hit);
void OnWatchTarget(HitObject* hit);
void OnDuelTarget(Tqe_CommandForm& form, HitObject* hit, std::int32_t cursorKind);
// The distant duel's typed name (also the chat line pop-up's): refused when empty, unknown, the
// own or a merchant standing on the map; then invited as the close pick invites.
void InviteDuelByName(bool ok, std::string_view name);

void OnTeamName(bool ok, std::string_view text);
void OnRecruitTarget(HitObject* hit);
// The pet-trade pick: a player without a pet is asked to trade (an NPC keeps the pick going).
void PickPetTradePartner(HitObject* hit);
void OnExpelTarget(HitObject* hit);
void OnThreatenTarget(Tqe_CommandForm& form, HitObject* hit);
void OnBegTarget(HitObject* hit);
void OnAlmsTarget(HitObject* hit);
void OnAffectionTarget(Tqe_CommandForm& form, HitObject* hit);

void OnDeclareWarName(Tqe_CommandForm& form, bool ok, std::string_view text);
void OnAskHelpName(Tqe_CommandForm& form, bool ok, std::string_view text);
void OnMakePeaceName(Tqe_CommandForm& form, bool ok, std::string_view text);
void OnAllianceName(bool ok, std::string_view text);
void OnEndAllianceName(bool ok, std::string_view text);
void OnDeposeConfirmed(bool ok);
void OnMailAllOrgConfirmed(bool ok);

void OnRapportTarget(HitObject* hit);
void OnCancelRapportConfirmed(bool ok);
// The castration warning window after self-castration's pictures: refused to a woman and to a
// character castrated already.
void OpenCastration();
// The item use's question before an item that needs self-castration: OK runs command 3011.
void OnSelfCastrationConfirmed(Tqe_CommandForm& form, bool ok);

void OnNewNickname(bool ok, std::string_view text);
// The rename item's tagged name prompt answered: the new name and the item's id, in a raw request.
void RenameByItem(bool ok, std::string_view text, std::int32_t itemId);
// The tip list's row: the tip's text in the text panel (an open one closed first); nothing for a
// tip without text.
void ShowTip(std::int32_t row);
void OnAuthoriseName(bool ok, std::string_view text);
void OnTradeTarget(HitObject* hit);

}  // namespace commands
}  // namespace xv
