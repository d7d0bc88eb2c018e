/*
 * Keeps configured values as text in one table and hands them out by name, with the caller's
 * default where nothing is set. A file is checked line by line against the list of known names and
 * their kinds, and its good values enter the table together at the end. Integers are parsed again
 * at each lookup, so a changed value shows at the next call, except in modules that keep what they
 * derived from it. Loading therefore belongs before the first use of such modules.
 */
#include "core/constants_config.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace xv {
namespace {

constexpr ConstantKind kInt = ConstantKind::Integer;
constexpr ConstantKind kText = ConstantKind::Text;

// An entry without a count is a full name. One with a count is a prefix, whose closing dot is part
// of it, so the member's number follows directly.
constexpr KnownConstant kKnown[] = {
    {"file_version", kText},
    {"glyph_file_key", kInt},
    {"launcher.token", kText},
    {"sect.reserved_names", kText},
    {"video.memory_kb", kInt},
    {"network.handover_hosts", kText},
    {"gm.operator_address", kText},
    {"word_list.key", kInt},
    {"event_text.key", kInt},
    {"map_travel.fixed_value", kInt},
    {"auto_synthesis.fixed_value", kInt},
    {"protocol.key_table_seed", kInt},
    {"protocol.code_table_seed", kInt},
    {"protocol.packet_key_1", kInt},
    {"protocol.packet_key_2", kInt},
    {"protocol.code_seed_bound", kInt},
    {"protocol.referral_addend", kInt},
    {"protocol.roster_check_key", kInt},
    {"protocol.battle_mask_key", kInt},
    {"protocol.estate_probe_reply", kInt},
    {"protocol.zone_fixed_answer", kInt},
    {"protocol.activity_reply_code", kInt},
    {"protocol.activity_reply_26", kInt},
    {"protocol.activity_reply_27", kInt},
    {"protocol.activity_reply_29", kInt},
    {"protocol.activity_reply_28", kText},
    {"protocol.activity_reply_82", kInt},
    {"protocol.furniture_probe_answer", kInt},
    {"protocol.impact_check_add", kInt},
    {"protocol.impact_check_xor", kInt},
    {"protocol.impact_check_mod", kInt},
    {"protocol.catch_add", kInt},
    {"protocol.catch_byte_mask", kInt},
    {"protocol.catch_mod", kInt},
    {"protocol.catch_word_mask", kInt},
    {"parts.kind_mask", kInt},
    {"parts.width_mask", kInt},
    {"parts.depth_mask", kInt},
    {"parts.first_mask", kInt},
    {"parts.second_mask", kInt},
    {"protocol.saved_password_key", kInt},
    {"protocol.relogin_password", kText},
    {"protocol.referral_prefixes", kText},
    {"checksum.mode0", kText},
    {"checksum.mode1", kText},
    {"checksum.mode2", kText},
    {"topup.bank_transfer_host", kText},
    {"topup.card_service_host", kText},
    {"topup.home_host", kText},
    {"topup.qr_payment_host", kText},
    {"agreement.scramble_byte", kInt},
    {"glyph_orders.scramble_byte", kInt},
    {"item_key.id", kInt},
    {"item_key.kind", kInt},
    {"item_key.effects.", kInt, 6},
    {"item_key.equip_slot", kInt},
    {"item_key.battle_base_value", kInt},
    {"item_key.full_value", kInt},
    {"item_key.price", kInt},
    {"item_key.weight", kInt},
    {"item_key.picture_number", kInt},
    {"item_field.faction", kInt},
    {"item_field.group", kInt},
    {"npc_key.id", kInt},
    {"npc_key.figure", kInt},
    {"npc_key.attribute27", kInt},
    {"npc_key.battle_hit_points", kInt},
    {"npc_key.attribute33", kInt},
    {"npc_key.attribute35", kInt},
    {"npc_key.fighter_value37", kInt},
    {"npc_key.attribute41", kInt},
    {"npc_key.attribute43", kInt},
    {"npc_key.byte_attributes47.", kInt, 7},
    {"npc_key.attribute65", kInt},
    {"npc_key.attribute69", kInt},
    {"npc_key.attribute73", kInt},
    {"npc_key.sect", kInt},
    {"npc_key.fight_values", kInt},
    {"npc_key.art_ids", kInt},
    {"npc_key.art_levels", kInt},
    {"npc_key.entry_values", kInt},
    {"gameset.option.auto_learning_points", kInt},
    {"screenshot.pattern_key", kInt},
    {"screenshot.side_add.", kInt, 8},
    {"screenshot.side_mask.", kInt, 8},
    {"battle.staff_ids", kText},
    {"battle.debug_viewer_ids", kText},
    {"battle.cell_coordinate_ids", kText},
    {"battle.debug_block_ids", kText},
    {"battle.nine_force_character_id", kInt},
    {"martial.contest_mask.", kInt, kAnyNumber},
    {"MapCoordOffsetX.", kInt, kAnyNumber},
    {"MapCoordOffsetY.", kInt, kAnyNumber},
    {"roaming_npc.spot.", kText, kAnyNumber},
    {"field_roaming_npc.spot.", kText, kAnyNumber},
    {"mail_archive.mask_multiplier", kInt},
    {"mail_archive.mask_modulus", kInt},
    {"quiz.file_key.", kInt, 7},
    {"quiz.addend_a.", kInt, 10},
    {"quiz.addend_b.", kInt, 10},
    {"protocol.activity_probe_reply", kInt},
};

// The transparent comparison lets find() take a string_view without building a string for each
// lookup.
std::map<std::string, std::string, std::less<>>& Table() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}

std::string_view TrimConfigText(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Control bytes other than tab and the CR of a CR LF line end mark a file that is not text.
bool IsTextLine(std::string_view line) {
  for (char c : line) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and text in GBK
    // or UTF-8 would count as control bytes.
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\t' && c != '\r') || b == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::span<const KnownConstant> KnownConstants() { return kKnown; }

std::optional<ConstantKind> KindOfConstant(std::string_view name) {
  for (const KnownConstant& k : kKnown) {
    if (k.members == 0) {
      if (name == k.name) return k.kind;
      continue;
    }
    if (!name.starts_with(k.name)) continue;
    const std::string_view index = name.substr(k.name.size());
    if (k.members == kAnyNumber) {
      // One spelling per id: "MapCoordOffsetX.1300" and "MapCoordOffsetX.0" are known,
      // "MapCoordOffsetX.01300" is not, since it would be stored under a name of its own beside
      // "1300". Nine digits at most keep the id within 32 bits.
      const bool number = !index.empty() && index.size() <= 9 && (index[0] != '0' || index.size() == 1) &&
                          index.find_first_not_of("0123456789") == std::string_view::npos;
      if (number) return k.kind;
      continue;
    }
    // A counted family takes a single digit below its count: with 6 members, 0 to 5 match, while
    // 6, 00 and the bare prefix do not. This form reaches ten members at most.
    if (index.size() == 1 && index[0] >= '0' && index[0] < '0' + k.members) return k.kind;
  }
  return std::nullopt;
}

std::string ConstantsProblem::Text() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
}

ConstantsFileResult LoadConstantsFile(const std::string& path) {
  ConstantsFileResult result;
  auto problem = [&](int line, std::string key, std::string what) {
    result.problems.push_back({path, line, std::move(key), std::move(what)});
  };
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    problem(0, {}, "the constants file does not exist");
    return result;
  }
  // Some platforms open a folder like a file and fail at the first read, so it is told apart here.
  if (std::filesystem::is_directory(status)) {
    problem(0, {}, "the constants file is a folder, not a file");
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem(0, {}, std::string("the constants file cannot be read (") + std::strerror(errno) + ")");
    return result;
  }
  // Values wait here until the whole file has been read, so a control byte or a read error further
  // down leaves the table untouched. A line that is merely wrong does not hold back the good ones.
  std::vector<std::pair<std::string, std::string>> good;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!IsTextLine(text)) {
      problem(number, {}, "not a text file (control bytes); nothing in it is used");
      return result;
    }
    const std::string_view v = TrimConfigText(text);
    // A '#' marks a comment at the start of a line; further on it belongs to the value, so "5 #
    // note" is no integer.
    if (v.empty() || v.front() == '#') continue;
    // The first '=' divides the line, and a text value may hold more of them.
    const auto eq = v.find('=');
    const std::string_view name = eq == std::string_view::npos ? std::string_view() : TrimConfigText(v.substr(0, eq));
    if (name.empty()) {
      problem(number, {}, "not a \"name = value\" line");
      continue;
    }
    const std::string key(name);
    const std::optional<ConstantKind> kind = KindOfConstant(name);
    if (!kind) {
      problem(number, key, "unknown key \"" + key + "\"");
      continue;
    }
    const std::string_view value = TrimConfigText(v.substr(eq + 1));
    // An empty value is refused for an integer but accepted for a text, where it replaces the
    // default with nothing.
    if (*kind == ConstantKind::Integer && !ParseConstantInt(value)) {
      problem(number, key, "the value of \"" + key + "\" is not a whole number (decimal or 0x-hex)");
      continue;
    }
    good.emplace_back(key, std::string(value));
  }
  // The loop ends at the end of the file as well as on a failed read; bad() picks out the latter.
  if (in.bad()) {
    problem(0, {}, std::string("the constants file cannot be read (") + std::strerror(errno) + ")");
    return result;
  }
  result.read = true;
  // Stored in file order, so the last of several lines with the same name wins. Names the file
  // leaves out keep what an earlier load set.
  for (const auto& [name, value] : good) SetConstant(name, value);
  return result;
}

bool LoadConstantsFileReporting(const std::string& path,
                                const std::function<void(const std::string&)>& report) {
  const ConstantsFileResult result = LoadConstantsFile(path);
  for (const ConstantsProblem& p : result.problems) report(p.Text());
  // The good values are in the table even when this is false.
  return result.ok();
}

// Neither name nor value is checked here; an integer that does not parse makes ConstantInt fall
// back to its default.
void SetConstant(std::string_view name, std::string_view value) {
  Table()[std::string(name)] = std::string(value);
}

void ClearConstants() { Table().clear(); }

std::optional<std::int64_t> ParseConstantInt(std::string_view text) {
  // As C reads an integer of any base: decimal, 0x-hex (and octal after a leading 0).
  const std::string s(text);
  // strtoll would skip leading blanks, so they are refused beforehand.
  if (s.empty() || s.front() == ' ' || s.front() == '\t') return std::nullopt;
  char* end = nullptr;
  // strtoll leaves errno alone on success, and an old ERANGE would make a good number look out of
  // range.
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 0);
  // Refuses text without digits, anything left after the number and values beyond 64 bits. "0x1F"
  // gives 31 and "010" gives 8, but "12x" stops at the x.
  if (end == s.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

std::int64_t ConstantInt(std::string_view name, std::int64_t defaultValue) {
  // A name missing from KnownConstants() would be refused in every constants file.
  assert(KindOfConstant(name) && "list the constant's name in KnownConstants()");
  auto it = Table().find(name);
  if (it == Table().end() || it->second.empty()) return defaultValue;
  return ParseConstantInt(it->second).value_or(defaultValue);
}

std::string ConstantText(std::string_view name, std::string_view defaultValue) {
  assert(KindOfConstant(name) && "list the constant's name in KnownConstants()");
  auto it = Table().find(name);
  // A value set to empty comes back empty, unlike in ConstantInt, which then gives the default.
  return it == Table().end() ? std::string(defaultValue) : it->second;
}

bool ConstantListHas(std::string_view name, std::int64_t id) {
  // ConstantText returns a copy, which has to outlive the views cut from it below.
  const std::string list = ConstantText(name, "");
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    // An item that is no integer is passed over without ending the search: "12, abc, 0x10" holds
    // 12 and 16.
    const std::optional<std::int64_t> value = ParseConstantInt(TrimConfigText(rest.substr(0, comma)));
    if (value && *value == id) return true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace xv
