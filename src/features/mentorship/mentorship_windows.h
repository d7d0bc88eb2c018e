// The master-and-apprentice windows wired to the rest of the client: the message rows' ports
// (the offer window, the teaching window, the study window in learn-from-master mode) and the
// master's command list ("为人师表"), whose first two rows open the teaching window and the
// list of teaching entries whose learning conditions the master sets.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_Man;

// The master's command list in the shared service list (0x99 0x0F sent first).
void OpenMasterCommandList();
// Its row handler (1-based): 1 the teaching window, 2 the learning-conditions list, 3 a world
// click that takes an apprentice, 4..6 the apprentice list for a warning letter, its cancel or
// the expulsion, 7 the apprentice list to look at.
void ChooseMasterCommand(std::int32_t row);
// The apprentice list's row handler (1-based), by the command menu's apprentice action.
void ChooseApprentice(std::int32_t row);
// The world click of row 3 on another character: asks him to become the own apprentice.
void TakeClickedApprentice(const Tqe_Man& target);
// Taking a master: the pick armed after the rule pages, and its click on another character: one
// of another sect is refused to a character who has a sect; else 0x99 0x07 with his id.
void ArmTakeMaster();
void AskClickedMaster(const Tqe_Man& target);
// "Become an apprentice" after the rule pages: the master-and-apprentice switch on, no master yet,
// no apprentices and not a merchant's figure; then the pick of the master.
void SeekMaster();
enum ApprenticeActionKind : std::uint8_t { kExpel = 1, kWarningLetter = 2, kCancelWarning = 3 };
// The master inquiry ("请选择": "直接点选玩家", "输入玩家名字"): row 1 arms a world click on another
// character, row 2 asks a name; a known player other than the own character is asked about
// (0x99 0x14, then 0x99 0x06 with his id) and kept as the inquiry target; the command menu is then
// viewing a master.
void ChooseInquiryWay(std::int32_t row);
void InquireClicked(const Tqe_Man& target);
void InquireByName(bool ok, std::string_view name);
std::int32_t MasterInquiryTarget();
// Learning from a master (the click of the learn-and-reset pick): the same sect, the own master
// for a trainee, a home or town interior, not fainted; then, unless the study window is open,
// the learning mode set and the master asked about as the inquiry does.
void LearnFromClickedMaster(const Tqe_Man& target);
// The learning-conditions list's row handler (1-based).
void ChooseTeachingLimitArt(std::int32_t row);
// Fills the mentorship ports and the command menu's "take an apprentice" entry.
// Once per session (the command menu's greeted flag), when the own master's man stands within
// 130 x 115 pixels on a map or 100 x 75 in scene kinds 1, 6 and 8: the own man bows (action 27)
// and the bow goes out with the ids of the characters in view.
void BowToMaster();

void ConnectMentorshipWindows();
// The windows freed (tests, logout).
void DiscardMentorshipWindows();

}  // namespace xv
