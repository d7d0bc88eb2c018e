// Writers of the sect bodies of message 191: the 1,570-byte rules block (6), the storage list
// (17), the personnel list (8), the blacklist (43), the punishment list (49) and the 104-byte
// sect record (7).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct SectPunishmentLine {
  std::uint8_t ticked = 0;
  std::int32_t from = 0, to = 0;
  std::uint8_t kind = 0, minutes = 0;
};
struct SectRules {
  std::vector<std::string> lines;  // UTF-8, at most 15
  std::array<SectPunishmentLine, 5> punishments{};
};
Bytes SectRulesBlock(const SectRules& rules);
SectRules SampleSectRules();

struct SectStoredItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
  std::uint16_t count = 0;
};
// The count, then the 7-byte records.
Bytes SectStorageList(const std::vector<SectStoredItem>& items);

// A 17-byte name field of GBK text.
Bytes SectNameField(std::string_view utf8);
struct SectPersonnel {
  std::string name, title;  // UTF-8
  bool fullMember = true;
};
Bytes SectPersonnelList(const std::vector<SectPersonnel>& members);
struct SectBlacklisted {
  std::int32_t id = 0;
  std::string name;
  std::uint8_t letters = 0;
  std::uint16_t votes = 0;
  bool mayVote = true;
};
Bytes SectBlacklist(std::uint16_t elders, const std::vector<SectBlacklisted>& rows);
// The 104-byte record with the member count, the merge votes and the merge state.
Bytes SectRecord(std::uint16_t members, std::uint16_t votes, std::uint16_t state);


// The status body of 191/7: the 104-byte sect record, the duty block (four commands' two
// holders) and the member list.
struct SectStatus {
  std::string head, founder, name;  // UTF-8
  std::uint32_t money = 0, expenses = 0, paymentDay = 0, founded = 0;
  std::uint16_t members = 0;
  std::uint8_t points = 0, skillTotal = 0;
  std::uint32_t skillCount = 0;
  std::array<std::int16_t, 10> arts{};
  std::uint16_t dismissal = 0, merge = 0;
  std::array<std::string, 8> seats{};
  std::vector<SectPersonnel> people;
};
Bytes SectStatusRecord(const SectStatus& status);
Bytes SectStatusBody(const SectStatus& status);
SectStatus SampleSectStatus();
// The features body of 191/20: unassigned points and the ten art values.
Bytes SectFeatures(std::uint8_t points, const std::array<std::int16_t, 10>& arts);
// The notes body of 191/27: fifteen 117-byte records (title padded to 16, then the content);
// missing notes are empty.
struct SectNote {
  std::string title, content;  // UTF-8
};
Bytes SectNotesBody(const std::vector<SectNote>& notes);

}  // namespace xv::fixture
