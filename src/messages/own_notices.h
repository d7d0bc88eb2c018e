// The small server messages that change the own character and report it on the notice line:
// job rewards, items received and taken, attribute values, the martial arts' progress after
// study, practice and use, intimidation, begging and pairing (72..179, one handler each).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/item_key.h"

namespace xv {

class Tqe_StageCtrl;

// What these handlers reach in windows and layers above the messages; an
// empty port does nothing (or answers "no").
struct OwnNoticePorts {
  // The job item of a running escort job and of a running post-office job (none without one).
  std::function<std::optional<ItemKey>()> escortJobItem;
  std::function<std::optional<ItemKey>()> postJobItem;
  // The martial-arts study window: when it is open it takes the "@"-joined study text as its
  // offer (true); false when it is not open.
  std::function<bool(std::string_view text)> showStudyOffer;
  // The self-practice window: the art's entry of its lists takes level and proficiency; its stop
  // flag.
  std::function<void(std::uint16_t artId, std::uint16_t level, std::uint32_t proficiency)> setPracticeEntry;
  std::function<bool()> practiceStopped;
  // The scene controller notes the frame time and sets its practice flag.
  std::function<void()> practiceStarted;
  // An open pet window refreshes its lists.
  std::function<void()> refreshPetWindow;
  // The bounty-hunter handle is freed.
  std::function<void()> freeHunterHandle;
  // The command menu's threaten pick: the NPC's number and its second value (none when no pick
  // is kept); and the battle against that NPC started (the own man halted, the battle ground
  // set, the start request sent).
  std::function<std::optional<std::pair<std::int32_t, std::int32_t>>()> threatenedNpc;
  std::function<void(std::int32_t npcNumber, std::int32_t second)> startThreatBattle;
  // The art the own character is using now (0 none).
  std::function<std::uint16_t()> artInUse;
};
OwnNoticePorts& NoticePorts();
void ResetNoticePorts();

void HandleJobReward(Tqe_StageCtrl& ctrl, std::string_view body);        // 72
void HandleEscortEntrusted(Tqe_StageCtrl& ctrl, std::string_view body);  // 74
void HandleItemsReceived(Tqe_StageCtrl& ctrl, std::string_view body);    // 75
void HandleOwnValues99(Tqe_StageCtrl& ctrl, std::string_view body);      // 99
void HandleStudyResult(Tqe_StageCtrl& ctrl, std::string_view body);      // 104
void HandleToolResult(Tqe_StageCtrl& ctrl, std::string_view body);       // 106
void HandleItemsTaken(Tqe_StageCtrl& ctrl, std::string_view body);       // 107
void HandleInnerForce(Tqe_StageCtrl& ctrl, std::string_view body);       // 111
void HandleArtProgress(Tqe_StageCtrl& ctrl, std::string_view body);      // 112
void HandleHunterLicence(Tqe_StageCtrl& ctrl, std::string_view body);    // 116
void HandleFightMark(Tqe_StageCtrl& ctrl, std::string_view body);        // 126
void HandleIntimidate(Tqe_StageCtrl& ctrl, std::string_view body);       // 127
void HandleSetArt(Tqe_StageCtrl& ctrl, std::string_view body);           // 128
void HandleRestoreResult(Tqe_StageCtrl& ctrl, std::string_view body);    // 143
void HandleBegging(Tqe_StageCtrl& ctrl, std::string_view body);          // 178
void HandlePairing(Tqe_StageCtrl& ctrl, std::string_view body);          // 179

// The failure notice of message 107 for a taken job item; empty for other items.
std::string_view TakenItemNotice(std::uint16_t itemId);

// The yes/no answer to a pairing invitation, sent for the inviter kept by the last question.
void OnPairInviteAnswer(Tqe_StageCtrl& ctrl, bool ok);

void RegisterOwnNoticeHandlers();

}  // namespace xv
