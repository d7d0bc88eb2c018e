// What the files of the hot-key bar's id rules share: the message builder, the command menu's
// remembered item, the marks on inventory entries, and each file's rows for the one ordered table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "windows/hot_key_use.h"

namespace xv {

class Tqe_MsgSender;

namespace hot_key_rules {

Tqe_MsgSender* Sender();
// The command menu remembers item, value and sub-value.
void RememberItem(const HotKeyUse& use);
// An entry's state code (low seven bits) set, its shop mark kept: mark is code 4, unmark 0.
void SetEntryState(const Tqe_Role::FoundEntry& entry, std::uint8_t code);
// The own faction is another one than 19 (ids 1..99): its notice shown.
bool OutsideFaction19();

// The cursor actions, the work and crafting tools and the seeds.
std::span<const HotKeyRuleRow> CursorAndToolRows();
// The windows and prompts of later windows, the self-castration book and the sect books.
std::span<const HotKeyRuleRow> WindowRows();

}  // namespace hot_key_rules
}  // namespace xv
