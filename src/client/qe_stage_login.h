// The login side of the connection events: the remembered password's scrambling and the strict
// reading of the host that a server hand-over names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

// The box, then CloseSession: the one shape of every report that ends the session.
void ShowThenCloseSession(Tqe_StageCtrl& ctrl, std::string_view text);
// A session that can resume closes at once and silently (keeping the remembered login); any
// other shows the text first.
void ResumeOrReport(Tqe_StageCtrl& ctrl, std::string_view text);

// Every byte combined by exclusive-or with the saved-password key; the same routine scrambles.
Bytes UnscrambleSavedPassword(std::string_view text);

// The host of a hand-over when it is a dotted IPv4 address or a host name (letters, digits,
// hyphens, dot-separated labels of 1..63 bytes, 253 at most) and, when the setting
// "network.handover_hosts" lists hosts (comma-separated), one of them. Anything else is
// refused whole: a host is never cut or cleaned into another one.
std::optional<Bytes> ParseHandOverHost(std::string_view text);

// The frame tick's connect time-out in the login stage.
inline constexpr std::uint32_t kConnectTimeoutMs = 50000;
// More send and receive errors than this end the session.
inline constexpr std::int32_t kMaxSocketErrors = 50;
// The transfer ticket of a start that is no hand-over.
inline constexpr std::uint32_t kNoTransferTicket = 384679;

}  // namespace xv
