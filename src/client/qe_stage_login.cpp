// The stage controller's connection events: connect and log in, the login message on connect,
// closes and errors, the resume decision and the host of a server hand-over.
#include "client/qe_stage_login.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kMaxHostNameLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

// Takes the text apart at the dots, one part per turn; with no dot left, substr takes the rest and
// the loop ends. "1.2.3" passes part by part and fails only on the final count.
bool IsIpv4(std::string_view text) {
  int parts = 0;
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    // Three digits at most keep the value at 999 or below, so from_chars cannot overflow and its
    // result needs no check. The empty test refuses "1..2" and a trailing dot.
    if (part.empty() || part.size() > 3) return false;
    for (char c : part)
      if (c < '0' || c > '9') return false;
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    if (value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return parts == 4;
}

bool IsHostName(std::string_view text) {
  if (text.empty() || text.size() > kMaxHostNameLength) return false;
  bool allDigitsAndDots = true;
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view label = text.substr(0, dot);
    // An empty label means a leading, trailing or doubled dot, so a fully qualified name ending in
    // a dot is refused too.
    if (label.empty() || label.size() > kMaxLabelLength) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      const bool digit = c >= '0' && c <= '9';
      if (!letter && !digit && c != '-') return false;
      // A hyphen counts as a non-digit here: "1-2" can be a host name, "12" cannot.
      if (!digit) allDigitsAndDots = false;
    }
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  // Digits and dots that are no IPv4 address ("1.2.3", "300.1.1.1") are no host name either.
  return !allDigitsAndDots;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The step through unsigned char is needed because tolower is undefined for negative values
  // other than EOF, which a signed char can give.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Compares whole entries without regard to case; there is no wildcard or suffix match. A setting
// with no entry left after trimming (empty, or only commas and blanks) lets every host pass, while
// a single real entry makes the list binding.
bool OnAllowList(std::string_view host) {
  const std::string list = ConstantText("network.handover_hosts", "");
  // The items are views into the local string, which therefore has to stay alive through the loop.
  std::string_view rest = list;
  bool any = false;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (!item.empty()) {
      any = true;
      if (Lower(item) == Lower(host)) return true;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return !any;
}

}  // namespace

void ShowThenCloseSession(Tqe_StageCtrl& ctrl, std::string_view text) {
  ShowStageMessageThen(text, [&ctrl] { ctrl.CloseSession(); });
}

void ResumeOrReport(Tqe_StageCtrl& ctrl, std::string_view text) {
  if (ctrl.ResumingApplies()) {
    // Set before the close: while it stands, ResumingApplies answers false, so a further failure
    // shows its text instead of starting a second resume.
    ctrl.ResumeInProgress = true;
    ctrl.CloseSession();
  } else {
    ShowThenCloseSession(ctrl, text);
  }
}

Bytes UnscrambleSavedPassword(std::string_view text) {
  const std::uint8_t key = SavedPasswordKey();
  Bytes out(text);
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
  return out;
}

std::optional<Bytes> ParseHandOverHost(std::string_view text) {
  if (!IsIpv4(text) && !IsHostName(text)) return std::nullopt;
  if (!OnAllowList(text)) return std::nullopt;
  return Bytes(text);
}

// ServerHost and ServerPort must be set before the call. Account and password are stored first
// because SendLogin reads them later, from the connect callback, and the callbacks are in place
// before Connect so that no event is missed.
void Tqe_StageCtrl::ConnectAndLogin(std::string_view account, const SecretText& password) {
  Account = Bytes(account);
  password_ = password;
  commute_->SetOnConnect([this] { SendLogin(); });
  commute_->SetOnDisconnect([this] { OnConnectionClosed(); });
  commute_->SetOnError(
      [this](platform::SocketErrorKind kind) { OnConnectionError(static_cast<int>(kind)); });
  commute_->Connect(ServerHost, ServerPort);
  ConnectPending = true;
  ConnectStartedAt = FrameClock;
}

// Uses the connection that is already there: the record goes out directly and not through
// SendLogin, so the send queues stay as they are. The waiting time is counted afresh.
void Tqe_StageCtrl::ResendLogin(std::string_view account, const SecretText& password) {
  Account = Bytes(account);
  password_ = password;
  if (msgSender_) msgSender_->SendLoginRecord(Account, password_.Reveal());
  ConnectPending = true;
  ConnectStartedAt = FrameClock;
}

void Tqe_StageCtrl::SendLogin() {
  // Cleared ahead of the login record, so nothing queued earlier goes out before it on the new
  // connection.
  commute_->ClearSendQueues();
  ConnectPending = false;
  commute_->Connected = true;
  // A connection that comes after "connecting fail" was shown logs nothing in.
  if (ConnectFailureShown) return;
  if (msgSender_) msgSender_->SendLoginRecord(Account, password_.Reveal());
}

bool Tqe_StageCtrl::ResumingApplies() const {
  const Tqe_GameSet* settings = GameSet();
  if (settings == nullptr || settings->Options[kOptionAutoReconnect] == 0) return false;
  if (ResumeInProgress) return false;
  // Asked last, so the search runs only when the setting allows a resume and none is under way.
  // Without the service nothing is resumed.
  return Services().findActivityToResume && Services().findActivityToResume();
}

void Tqe_StageCtrl::OnConnectionClosed() {
  const std::uint32_t ticket = hooks_.transferTicket ? hooks_.transferTicket() : kNoTransferTicket;
  // Both 0 and kNoTransferTicket stand for no hand-over. With a real ticket and an uncompleted
  // transfer, the close belongs to the hand-over: it is only noted, with no message and no resume.
  if (ticket != 0 && ticket != kNoTransferTicket && !commute_->TransferCompleted) {
    commute_->TransferPending = true;
    return;
  }
  // Our own close (CloseSession, shutdown) is no lost connection.
  if (closing_ || (hooks_.destroying && hooks_.destroying())) {
    commute_->Connected = false;
    return;
  }
  if (!ServerEndedSession) {
    StageServices& services = Services();
    if (services.pokeBoardOpen && services.pokeBoardOpen() && services.closePokeBoard)
      services.closePokeBoard();
    // A player who asked to quit gets the text and the close, never a resume.
    if (QuitRequested) {
      ShowThenCloseSession(*this, "server connected broken. type: 12");
    } else {
      ResumeOrReport(*this, "server connected broken. type: 12");
    }
  } else if (stage_ != kStageWorld) {
    // In the world stage message 5 has already told the player.
    ResumeOrReport(*this, "网路传输中断，游戏即将结束"_gbk);
  }
  commute_->Connected = false;
}

void Tqe_StageCtrl::OnConnectionError(int errorKind) {
  // The socket raises nothing of its own: this callback is the whole handling.
  constexpr int kSend = 1, kReceive = 2, kDisconnect = 4;
  if (errorKind == kSend || errorKind == kReceive) ++SocketErrorCount;
  // The first 50 send and receive errors pass in silence and the 51st ends the session. The count
  // is not reset here, so from then on an error of any kind takes this branch.
  if (SocketErrorCount > kMaxSocketErrors) {
    ResumeOrReport(*this, "网路传输错误，游戏即将结束"_gbk);
  } else if (errorKind == kDisconnect) {
    ResumeOrReport(*this, "网路传输中断，游戏即将结束"_gbk);
  }
}

bool Tqe_StageCtrl::AcceptHandOverHost(std::string_view host) {
  const std::optional<Bytes> parsed = ParseHandOverHost(host);
  // A refusal leaves ServerHost as it was, and the log names only the length of the refused text,
  // not the text itself.
  if (!parsed) {
    LogError("server hand-over refused: the named host (" + std::to_string(host.size()) +
             " bytes) is not an allowed address or host name");
    return false;
  }
  ServerHost = *parsed;
  LogInfo("server hand-over to " + ServerHost + ":" + std::to_string(ServerPort));
  return true;
}

void Tqe_StageCtrl::ForgetSavedPassword() {
  // Overwritten before clear(), which only sets the length to zero and may leave the old bytes in
  // the buffer.
  WipeBytes(SavedPassword.data(), SavedPassword.size());
  SavedPassword.clear();
  AutoReconnect = 0;
  // Switched off in the settings as well, since that is the value ResumingApplies reads.
  if (Tqe_GameSet* settings = GameSet()) settings->Options[kOptionAutoReconnect] = 0;
}

// Being a destructor, it runs however the scope is left, by return or by exception. Unlike
// ForgetSavedPassword it leaves the auto-reconnect setting alone. The owner must outlive it.
Tqe_StageCtrl::SavedPasswordWipe::~SavedPasswordWipe() {
  WipeBytes(owner->SavedPassword.data(), owner->SavedPassword.size());
  owner->SavedPassword.clear();
}

}  // namespace xv
