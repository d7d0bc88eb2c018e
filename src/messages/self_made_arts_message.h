// Server message 182, the self-made martial arts and a few small values of other features: the
// first body byte is the sub-code, removed before its handler runs. A sub-code without a handler
// yet is ignored.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::uint8_t kSelfMadeArtsMessageCode = 182;
inline constexpr std::uint8_t kEffectSpeedEntries = 19;

// Built so far: the catalogue's first page (3, which also takes a self-practice up again after a
// re-login) and later pages (21..27), one catalogue record (16), a new set of self-made arts
// (18) and the effect speed entries (19).

// An empty body raises RangeError.
void HandleSelfMadeArts(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& SelfMadeArtsRouter();
// Message 182 into the dispatcher's table with the sub-codes built so far.
void RegisterSelfMadeArtsHandlers();

}  // namespace xv
