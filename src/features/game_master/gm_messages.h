// The answers to the game master's queries: a player's whole record (172/1) listed in the
// attribute window and, while a player is monitored, kept in a file; the two lock lists (156
// with the reasons' codes, 154/4 with their texts) in the lock window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

inline constexpr std::size_t kGmPlayerRecordBytes = 5678;
inline constexpr std::string_view kGmMonitorFile = "ROV_GM_monitor.txt";

struct GmRecordListing {
  std::vector<Bytes> lines;
  std::int32_t lineCount = 0;  // the rows the window shows
  int arts = 0;
};
// The record's lines in the attribute window's order; a record shorter than
// kGmPlayerRecordBytes reads as zero where it is missing.
GmRecordListing GmRecordLines(std::string_view record);
// The monitor file's block for the record, headed by the time given.
Bytes GmMonitorText(std::string_view record, int year, int month, int day, int hour, int minute, int second,
                    int millisecond);
// The lock list's lines of message 156 (7-byte records; an unknown reason repeats the one before).
std::vector<Bytes> GmLockLines(std::string_view body);
// The lines of 154/4 (after the sub-code), appended to `lines` as they are read; false when a
// range error ended the reading.
bool GmReasonLockLines(std::string_view body, std::vector<Bytes>& lines);

// 172/1 (the body after the sub-code), 156 and 154/4 (after the sub-code).
void HandleGmPlayerRecord(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleGmLockList(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleLockListWithReasons(std::string_view body);

// 156 in the message table, 172/1 in the player-information router.
void RegisterGameMasterHandlers();

}  // namespace xv
