// Message 169's player-to-player requests (90..93): a pair of rings offered and a summons, asked
// of the receiver, answered through message 155, and their outcome told to the requester.
#pragma once

#include <cstdint>

namespace xv {

class SubCodeRouter;

// The two rings that may be offered as a pair.
inline constexpr std::uint16_t kPairRingA = 23045, kPairRingB = 23046;

// The ring question's answer: sent only while the cursor still holds one of the two rings.
void AnswerRingProposal(std::int32_t proposerId, bool accepted);
void AnswerSummons(std::int32_t summonerId, bool accepted);
// Busy for a summons: self-practising, in the hall keeper's talk, in a team or keeping a stall.
bool SummonsFindsOwnBusy();

void RegisterRingSummonsSubCodes(SubCodeRouter& events);

}  // namespace xv
