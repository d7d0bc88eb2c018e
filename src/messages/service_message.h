// Server message 185: one table routes the shared service message by its sub-code (the first
// body byte) to its owners, and the sub-codes this family owns itself (recall points, antidote
// states, the expel result). Features add their rows to the table; a sub-code without a row is
// dropped.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The table's rows: each gets the body after the sub-code (the cart rows 0..11 and the event
// pack rows 41..44 take the sub-code back from the row they sit in).
SubCodeRouter& ServiceRouter185();
// The dispatcher's handler of 185: the whole body through the table.
void HandleServiceMessage185(Tqe_StageCtrl& ctrl, std::string_view body);
// Sub-codes 31 (the recall point remembered or not), 32 (the teleport question, only above five
// bytes), 33 (the movement show: u32 character id, not negative, u8 effect kind, exactly five
// bytes) and 48 (choice list kind 8 with the whole body).
void HandleRecallAndEffects(Tqe_StageCtrl& ctrl, std::uint8_t subCode, std::string_view body);
// Sub-code 45: u8 level, u8 state; a notice only when a state begins or ends.
void HandleAntidoteStates(Tqe_StageCtrl& ctrl, std::string_view body);
// Sub-code 47: u32 apprentice id (not negative), u8 result.
void HandleExpelResult(Tqe_StageCtrl& ctrl, std::string_view body);
// 185 into the dispatcher's table and this family's rows into the 185 table (rows that a feature
// registered already stay).
void RegisterServiceMessageHandler();

}  // namespace xv
