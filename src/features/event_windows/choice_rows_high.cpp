// Rows and picks of choice-list kinds 18 to 46.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "client/server_ini.h"
#include "messages/activity_message.h"
#include "resources/resource_root.h"
#include "screens/qe_delete_role_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_editor.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "core/errors.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {


namespace choice_rows {
namespace {

// Upper limit on distinct ids in one list. IsMaterial accepts 182 + 400 = 582 ids and IsCrystal
// 11, so neither list reaches it.
constexpr std::size_t kMaterialRoom = 600;
constexpr std::size_t kServerEntries = 100;
constexpr std::size_t kCountedNameWidth = 18;
constexpr std::size_t kRecordNameWidth = 26;
constexpr std::size_t kTeamNameField = 16;
constexpr std::uint16_t kFirstCrystal = 44076, kLastCrystal = 44086;
// ConfirmStrikeTool cuts the crystal id off the front of a joined number by this length, which
// works because every id from 44076 to 44086 has five digits.
constexpr std::size_t kCrystalIdDigits = 5;
// While a material amount is asked, the shared prompt takes three digits, so at most 999 can be
// typed; the second value is put back afterwards.
constexpr std::int32_t kPromptDigits = 3, kPromptDefaultDigits = 16;
constexpr std::array<std::string_view, 3> kStorageBoxNames = {"小型置物箱"_gbk, "大型置物箱"_gbk, "特大型置物箱"_gbk};
// Positions in the deal refer to these by 1-based number: number 4 is 37272.
constexpr std::array<std::uint16_t, 10> kDealItems = {37269, 37270, 37271, 37272, 37273,
                                                      37274, 37275, 37276, 37510, 37511};
constexpr std::size_t kDealPositions = 18;
// The order is significant: skill number n is entry n - 1, and TierRows pairs entry i with level i
// of the role.
constexpr std::array<std::string_view, 11> kLifeSkillNames = {"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk,
                                                              "猎人"_gbk, "采矿"_gbk, "打铁"_gbk, "铸剑"_gbk,
                                                              "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
constexpr std::array<std::string_view, 3> kSkillGrades = {"日"_gbk, "月"_gbk, "星"_gbk};
// The number of the book in Context selects the list: this id shows the first tier, the next the
// second, the one after the third, and the four following ids show all tiers together.
constexpr std::uint16_t kFirstSkillBook = 28299;
// The maximum is only printed beside the current value; nothing here enforces it. Entry i belongs
// to the role's TrueMartial value i and to row i of the list, so the three orders must stay the
// same.
struct TrueMartialEffect {
  std::string_view name;
  std::int32_t maximum;
  std::string_view hint;
};
constexpr std::array<TrueMartialEffect, 7> kTrueMartialEffects = {{
    {"破甲霹雳式"_gbk, 800, "每1点增加角色物理攻1"_gbk},
    {"玉锁金钟诀"_gbk, 800, "每1点增加角色物理防1"_gbk},
    {"掷象爆击篇"_gbk, 650, "每10点增加角色爆击率1%"_gbk},
    {"御风闪避经"_gbk, 650, "每10点增加角色闪避率1%"_gbk},
    {"凌云反击式"_gbk, 450, "每10点增加角色反击率1%"_gbk},
    {"玄修天勤篇"_gbk, 500, "每10点增加自修所获得的熟练度+1"_gbk},
    {"傲天属性诀"_gbk, 250, "每10点增加任一属性1点"_gbk},
}};
constexpr int kDealSwaps = 10;

// The limit stays on the shared prompt until it is changed again, so whoever narrows it has to
// restore it. Does nothing while the prompt or its editor does not exist.
void LimitPrompt(std::int32_t digits) {
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(digits);
}

bool IsMaterial(std::uint16_t id) { return (id >= 41051 && id <= 41232) || (id >= 63601 && id <= 64000); }
bool IsCrystal(std::uint16_t id) { return id >= kFirstCrystal && id <= kLastCrystal; }

// Returns a number from the scene's generator when there is a scene. Otherwise a local engine
// draws from 0..n - 1; it has the default seed, so its sequence repeats in every run. n must not
// be 0, as n - 1 would wrap around; the callers use 10 and 18.
std::uint32_t DealRandom(std::uint32_t n) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->Random(n);
  static std::minstd_rand engine;
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

// Each distinct id of the item list that `wanted` takes, in order of first appearance, with its
// free count: the counted rows of the material and crystal lists.
void CountedItemRows(TOds_Form& form, int list, bool (*wanted)(std::uint16_t)) {
  // Without a role the list simply stays empty.
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& items = role->ItemList(list);
  std::vector<std::uint16_t> seen;
  // Both the stated length and the fixed room of the list bound the index, so a length larger than
  // the room can't read past the entries.
  for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom && seen.size() < kMaterialRoom; ++i) {
    const std::uint16_t id = items.Entries[static_cast<std::size_t>(i)].ItemId;
    if (!wanted(id) || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    // The count is asked of the role by id, not added up over the entries, which is why one entry
    // per id is enough.
    const std::int32_t count = role->CountFreeItem(id);
    const Bytes name = ItemName(id);
    form.AddLine(PadRight(name, kCountedNameWidth) + "   X" + std::to_string(count));
    // ValueTexts, Values1 and Values2 grow together with the lines, so index row - 1 means the
    // same item in all of them. The pick callbacks depend on that.
    form.ValueTexts.push_back(name);
    form.Values1.push_back(id);
    form.Values2.push_back(count);
  }
}

// Ends the question started by StoreMaterialChosen. The row is checked again because the list may
// have changed while the prompt was open. With a count of 12 in Values2, an amount of 12 is sent,
// while 0 and 13 only bring the notice.
void ConfirmStoredMaterial(TOds_Form& form, std::int32_t row, bool ok, std::int32_t amount) {
  // Comes before every return, so the wider limit is back on the shared prompt whichever way this
  // ends.
  LimitPrompt(kPromptDefaultDigits);
  if (!HasRow(form, row, 2)) return;
  const auto at = static_cast<std::size_t>(row - 1);
  // The amount is judged before the answer: a cancelled prompt (-1) is told so too.
  if (amount < 1 || amount > form.Values2[at]) {
    Notice("请输入正确数字"_gbk);
    return;
  }
  if (!ok) return;
  Send(Request{0x31, 0x6A, 0x00}.Word(form.Values1[at]).Word(amount));
  // The counts in the rows were taken when the list was built, so the rows are dropped after
  // sending and not corrected.
  form.ClearLines();
}

// The tag is the 0-based row index, hence tag + 1 for HasRow. In these callbacks the last argument
// of HasRow equals the number of Values lists indexed afterwards.
void ConfirmCrystalToStrike(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  // Context holds the item position that came with the list's data. That item's use goes out
  // first, then the request naming the chosen crystal.
  UseThirdListItem(form.Context);
  Send(Request{0x31, 0x7D}.Word(form.Values1[static_cast<std::size_t>(tag)]));
  form.ClearLines();
}

void ConfirmCrystalForTool(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  // Joins crystal id and position into one decimal string, as a list carries a single number:
  // crystal 44080 and position 12 become "4408012", which kind 29 stores as its Context.
  const std::string data = std::to_string(form.Values1[static_cast<std::size_t>(tag)]) + std::to_string(form.Context);
  try {
    // The joined text can fail to be a signed 32-bit number, for instance when Context is -1 and
    // it reads "44080-1". The RangeError is swallowed and the tool list does not open.
    OpenChoiceList(29, data);
  } catch (const RangeError&) {
  }
}

void ConfirmStrikeTool(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  // Reverses the joining done in ConfirmCrystalForTool: 4408012 splits into crystal 44080 and
  // position 12.
  const std::string stored = std::to_string(form.Context);
  // Five digits of crystal id, then the hammer's position; without a position nothing goes out.
  if (stored.size() <= kCrystalIdDigits) return;
  const std::int32_t crystal = DecimalOf(std::string_view(stored).substr(0, kCrystalIdDigits));
  const std::int32_t position = DecimalOf(std::string_view(stored).substr(kCrystalIdDigits));
  // The item use precedes the request, as in ConfirmCrystalToStrike. The request then carries the
  // crystal picked in the earlier list, followed by the id of the row picked in this one.
  UseThirdListItem(position);
  Send(Request{0x31, 0x7E}.Word(crystal).Word(form.Values1[static_cast<std::size_t>(tag)]));
  form.ClearLines();
}

// Asks about the bare name in ValueTexts, so count and level columns of the line stay out of the
// question. ValueTexts gets its own size check before it is indexed.
void AskAboutRowName(TOds_Form& form, std::int32_t row, std::int32_t tag, Confirmation confirm) {
  if (!HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Ask(form, Bytes("确定选择"_gbk) + Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), tag, confirm);
}


// Skill numbers start at 1. Anything outside 1..11 gives an empty name, which SecondTierRows takes
// as the sign to skip the entry.
std::string_view LifeSkillName(std::int32_t skill) {
  return skill >= 1 && skill <= static_cast<std::int32_t>(kLifeSkillNames.size())
             ? kLifeSkillNames[static_cast<std::size_t>(skill - 1)]
             : std::string_view();
}

// A grade outside 1..3 shows the first grade's name, so the index can't leave the array.
std::string_view GradeName(std::uint8_t grade) { return kSkillGrades[grade >= 1 && grade <= 3 ? grade - 1u : 0u]; }

// Adds to the line and all four value lists at once, keeping them aligned. The first value is the
// skill as sent, the second the tier or level, the third the grade.
void AddSkillRow(TOds_Form& form, const Bytes& text, std::string_view name, std::int32_t v1, std::int32_t v2,
                 std::int32_t v3) {
  form.AddLine(text);
  form.ValueTexts.emplace_back(name);
  form.Values1.push_back(v1);
  form.Values2.push_back(v2);
  form.Values3.push_back(v3);
}

Bytes LevelText(std::int32_t level) { return Bytes(" 等级:"_gbk) + std::to_string(level); }

// The first- or third-tier skills with a level, in skill order.
template <typename Levels>
void TierRows(TOds_Form& form, const Levels& levels, std::string_view prefix, std::int32_t tier) {
  for (std::size_t i = 0; i < levels.size() && i < kLifeSkillNames.size(); ++i) {
    const std::int32_t level = levels[i].Level;
    // Skills at level 0 get no row, so a row's number does not tell the skill; that is why the
    // index is stored in Values1.
    if (level == 0) continue;
    const std::string_view name = kLifeSkillNames[i];
    // With tier 0 the second value is the level, which ConfirmLifeSkill does not use for the
    // single-tier books. In the combined list it is the tier, 1 or 3, and is sent.
    AddSkillRow(form, Bytes(prefix) + Bytes(name) + LevelText(level), name, static_cast<std::int32_t>(i),
                tier == 0 ? level : tier, 0);
  }
}

// The second-tier entries with a skill; `prefix` empty gives kind 38's rows.
void SecondTierRows(TOds_Form& form, std::string_view prefix) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  for (const RoleSheetValues::AdvancedSkill& entry : role->Sheet.AdvancedSkills) {
    const std::string_view name = LifeSkillName(entry.Kind);
    if (name.empty()) continue;
    // Skills 5, 10 and 11 show no grade in the unprefixed list. Four spaces take its place, as
    // wide as two brackets around one double-byte character, so the names stay in line.
    const bool ungraded = prefix.empty() && (entry.Kind == 5 || entry.Kind == 10 || entry.Kind == 11);
    const Bytes graded = Bytes("(") + Bytes(GradeName(entry.Grade)) + ")";
    const Bytes text = Bytes(prefix) + (ungraded ? Bytes("    ") : graded) + Bytes(name) + LevelText(entry.Level);
    // The grade is stored even when the line hides it, and the combined list marks these rows with
    // tier 2 so ConfirmLifeSkill sends the grade.
    AddSkillRow(form, text, name, entry.Kind, prefix.empty() ? entry.Level : 2, entry.Grade);
  }
}

// Builds the request as skill, tier, grade, book. Book 28300 with skill 4 at grade 2 gives the
// bytes 4, 2, 2 and then the word 28300. Only the second tier carries a grade; the others send 0
// there.
void ConfirmLifeSkill(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 3)) return;
  const auto at = static_cast<std::size_t>(tag);
  const std::int32_t skill = form.Values1[at], second = form.Values2[at], grade = form.Values3[at];
  const std::int32_t book = form.Context;
  Request request{0x31, 0xA2};
  request.Byte(skill);
  if (book == kFirstSkillBook) {
    request.Byte(1).Byte(0);
  } else if (book == kFirstSkillBook + 1) {
    request.Byte(2).Byte(grade);
  } else if (book == kFirstSkillBook + 2) {
    request.Byte(3).Byte(0);
  } else if (book >= kFirstSkillBook + 3 && book <= kFirstSkillBook + 6) {
    // In the combined list the tier comes from the row itself, since the book alone does not tell
    // it.
    if (second == 2) request.Byte(2).Byte(grade);
    else request.Byte(second).Byte(0);
  } else {
    // With any other book the half-built request is discarded and the list stays as it is.
    return;
  }
  Send(request.Word(book));
  form.ClearLines();
}
}  // namespace

std::vector<ServerPair> ReadServerList(const std::vector<ServerIniLine>& lines) {
  std::vector<ServerPair> pairs;
  for (const ServerIniLine& line : lines) {
    // Lines past the hundredth have no pair to go to.
    if (pairs.size() == kServerEntries) break;
    // The name stays GB in either script: the text renderer draws it through the BIG5 table
    // itself, and a name converted here as well came out as BIG5 bytes read as GB.
    pairs.emplace_back(line.name(), line.address());
  }
  return pairs;
}

// Stores the address, not the name, in ValueTexts, because ConfirmMigration needs it as the
// target. Values1 marks the current server with 1 so that picking it can be refused.
void ServerTransferRows(TOds_Form& form, std::string_view) {
  // A file that can't be read counts as an empty list: the window then has no rows and no error is
  // raised.
  const std::optional<std::vector<ServerIniLine>> lines = ReadServerIni(ProgramFiles());
  const auto& keyOf = ChoiceListPortSet().currentServerKey;
  const Bytes current = keyOf ? keyOf() : Bytes();
  for (const auto& [name, address] : ReadServerList(lines ? *lines : std::vector<ServerIniLine>{})) {
    // Nameless lines are dropped only here, after ReadServerList has applied its limit, so they
    // use up some of the hundred places.
    if (name.empty()) continue;
    // An unknown current key must not match a line whose address is empty, hence the first test.
    const bool here = !current.empty() && address == current;
    form.AddLine(here ? name + Bytes(" (※目前)"_gbk) : name);
    form.ValueTexts.push_back(address);
    form.Values1.push_back(here ? 1 : 0);
  }
}

// Reads four-byte records: item id with the low byte first, times used, times allowed. The bytes
// 10 27 02 05 (hex) give item 10000 and "2/5"; an allowance of 0 prints as "2/N". A cut record at
// the end is ignored.
void ItemRecordRows(TOds_Form& form, std::string_view data) {
  for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
    // The casts to unsigned keep bytes above 0x7F from being sign-extended into the id.
    const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) | static_cast<std::uint8_t>(data[at + 1]) << 8);
    const auto used = static_cast<std::uint8_t>(data[at + 2]), allowed = static_cast<std::uint8_t>(data[at + 3]);
    form.AddLine("  " + PadRight(ItemName(id), kRecordNameWidth) + std::to_string(used) +
                 (allowed == 0 ? std::string("/N") : "/" + std::to_string(allowed)));
  }
}

void TeamMemberRows(TOds_Form& form, std::string_view data) {
  // Names sit in fixed 16-byte fields. substr stops at the end of the data, so 20 bytes give one
  // full field and one of four bytes.
  for (std::size_t at = 0; at < data.size(); at += kTeamNameField) form.AddLine(data.substr(at, kTeamNameField));
}

void StoredMaterialRows(TOds_Form& form, std::string_view) { CountedItemRows(form, 3, IsMaterial); }

void MaterialBoxRows(TOds_Form& form, std::string_view) {
  form.AddLine("1.存入"_gbk);
  form.AddLine("2.领取"_gbk);
}

void StorageBoxRows(TOds_Form& form, std::string_view) {
  // Context is the box number already reduced by the first box's id. Raising here, before any line
  // is added, keeps the window from being shown and lets StorageBoxMenuChosen rely on 0..2.
  if (form.Context < 0 || form.Context >= static_cast<std::int32_t>(kStorageBoxNames.size()))
    throw RangeError("choice list 25: not a storage box");
  form.Header1 = Bytes(kStorageBoxNames[static_cast<std::size_t>(form.Context)]);
  form.AddLine("1.领取"_gbk);
  form.AddLine("2.存入"_gbk);
  form.AddLine("3.离开"_gbk);
}

void CrystalRows(TOds_Form& form, std::string_view) { CountedItemRows(form, 4, IsCrystal); }

// Lists all eleven crystals without looking at what the role carries.
void StrikeToolRows(TOds_Form& form, std::string_view) {
  for (std::uint16_t id = kFirstCrystal; id <= kLastCrystal; ++id) {
    const Bytes name = ItemName(id);
    form.AddLine(PadRight(name, kCountedNameWidth));
    form.ValueTexts.push_back(name);
    form.Values1.push_back(id);
  }
}

// Builds a deal in which each of the ten items occurs at least once. The positions hold item
// numbers from 1, and swapping only moves them, so the guarantee survives the shuffle.
Bytes DealtItemsBody(const std::function<std::uint32_t(std::uint32_t)>& random) {
  std::array<std::uint8_t, kDealPositions> positions{};
  // Positions 0 to 9 take numbers 1 to 10 in order, and the other eight are drawn: a draw of 3
  // becomes number 4.
  for (std::size_t i = 0; i < positions.size(); ++i)
    positions[i] = static_cast<std::uint8_t>(i < kDealItems.size() ? i + 1 : random(kDealItems.size()) + 1);
  for (int i = 0; i < kDealSwaps; ++i) {
    const std::uint32_t a = random(kDealPositions), b = random(kDealPositions);
    // The generator is supplied by the caller, so a draw past the last position skips the swap and
    // does not write outside the array.
    if (a < kDealPositions && b < kDealPositions) std::swap(positions[a], positions[b]);
  }
  Bytes body = "s";
  for (const std::uint8_t number : positions) {
    // A number outside 1..10 falls back to the first item for the same reason.
    const std::size_t item = number >= 1 && number <= kDealItems.size() ? number - 1u : 0u;
    body += "\x01" + PackWord(kDealItems[item]) + "\x01";
  }
  return body;
}

void LifeSkillRows(TOds_Form& form, std::string_view) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Depends on Context having been set from the data: 28299 gives 0 and 28302 gives 3. An id
  // outside the seven books raises RangeError, which stops the list before it is shown.
  switch (form.Context - kFirstSkillBook) {
    case 0: TierRows(form, role->LifeSkills, {}, 0); break;
    case 1: SecondTierRows(form, {}); break;
    case 2: TierRows(form, role->Sheet.ThirdTierSkills, {}, 0); break;
    case 3:
    case 4:
    case 5:
    case 6:
      // These four books list all tiers, each with its own prefix, and pass the tier on so that it
      // lands in Values2.
      TierRows(form, role->LifeSkills, "一阶  "_gbk, 1);
      SecondTierRows(form, "二阶  "_gbk);
      TierRows(form, role->Sheet.ThirdTierSkills, "三阶  "_gbk, 3);
      break;
    default: throw RangeError("choice list 37..43: not a skill book");
  }
}

void TrueMartialRows(TOds_Form& form, std::string_view) {
  const Tqe_Role* role = Role();
  for (std::size_t i = 0; i < kTrueMartialEffects.size(); ++i) {
    // Without a role the rows still appear, with 0 as the current value.
    const std::int32_t value = role != nullptr ? role->Events.TrueMartial[i] : 0;
    form.AddLine("    " + PadRight(kTrueMartialEffects[i].name, 20) + std::to_string(value) + "/" +
                 std::to_string(kTrueMartialEffects[i].maximum));
  }
}

// Feeds the deal into the normal receiving path, so it is handled like an activity message from
// the server.
void DealtItems(std::string_view) { RecvActivityMessage(DealtItemsBody(DealRandom)); }

}  // namespace choice_rows


namespace {

// The chosen server's address waits in the password window (purpose 8), which sends it with
// the password and second code the player types; the list's addresses go.
void ConfirmMigration(TOds_Form& form, std::int32_t tag) {
  // Undoes the offset MigrationServerChosen added: row 1 arrives as tag 17.
  const std::int32_t row = tag - 16;
  if (!choice_rows::HasRow(form, row, 1)) return;
  if (static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Tqe_DeleteRoleForm& confirm = EnsureDeleteRoleForm();
  // The target is set before the window asks, so it is in place when the player's answer arrives.
  confirm.MigrationTarget = form.ValueTexts[static_cast<std::size_t>(row - 1)];
  confirm.Ask(Tqe_DeleteRoleForm::kMigrationPurpose);
  // With the addresses gone, the size checks here and in MigrationServerChosen turn away further
  // picks until the list is built again.
  form.ValueTexts.clear();
}

}  // namespace

void MigrationServerChosen(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  if (form.Values1[static_cast<std::size_t>(row - 1)] == 1) {
    choice_rows::Notice("不可「移民」至原伺服器,请重新设定"_gbk);
    return;
  }
  // Only the current server's row carries more than the name.
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(form.Rows[static_cast<std::size_t>(row - 1)].text) + Bytes("？"_gbk),
                   row + 16, ConfirmMigration);
}

// Starts the amount question; ConfirmStoredMaterial finishes it and judges the number. Only the
// row is captured, so the item id and count are read from the list at answer time.
void StoreMaterialChosen(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 2) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  const auto at = static_cast<std::size_t>(row - 1);
  // Set only once the prompt is known to exist and the row is valid, because the early returns
  // above would not restore it.
  choice_rows::LimitPrompt(choice_rows::kPromptDigits);
  prompt->AskNumber(Bytes("确定选择"_gbk) + choice_rows::Quoted(form.ValueTexts[at]) + Bytes("？"_gbk) + Bytes("  请输入数量 1.."_gbk) +
                        std::to_string(form.Values2[at]),
                    0, BoundTo(&form, [row](TOds_Form& f, bool ok, std::int32_t amount) { choice_rows::ConfirmStoredMaterial(f, row, ok, amount); }));
}

void MaterialBoxMenuChosen(TOds_Form&, std::int32_t row) {
  if (row == 1) {
    OpenChoiceList(21, {});
  } else if (row == 2) {
    choice_rows::Send(choice_rows::Request{0x31, 0x69});
  }
}

// The third row, leaving, has no branch and so sends nothing. The box number sent or opened is the
// one StorageBoxRows checked.
void StorageBoxMenuChosen(TOds_Form& form, std::int32_t row) {
  if (row == 1) {
    choice_rows::Send(choice_rows::Request{0x31, 0x7A}.Byte(form.Context));
  } else if (row == 2) {
    if (const auto& open = ChoiceListPortSet().openStorageBox) open(form.Context);
  }
}

// The tag is the row plus 30, so the two awards arrive as 31 and 32 and are sent as 1 and 2. The
// row is checked against the fixed award array because it indexes that and not the list's values.
void AskExtraPrize(TOds_Form& form, std::int32_t row) {
  constexpr std::array<std::uint16_t, 2> kAwards = {58591, 58592};
  if (row < 1 || row > static_cast<std::int32_t>(kAwards.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::ItemName(kAwards[static_cast<std::size_t>(row - 1)])), row + 30,
      [](TOds_Form&, std::int32_t tag) {
        if (tag < 31 || tag > 32) return;
        // Two requests go out for one confirmation, this one first and then the one with the
        // award's number.
        choice_rows::Send(choice_rows::Request{0x31, 0x32, 0x01});
        choice_rows::Send(choice_rows::Request{0x31, 0x34}.Byte(tag - 30));
      });
}

// The tag passed on is row - 1, the 0-based index that ConfirmLifeSkill uses directly; the three
// crystal picks below follow the same scheme.
void LifeSkillChosen(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutRowName(form, row, row - 1, choice_rows::ConfirmLifeSkill); }

// Hover passes a 0-based index, unlike the 1-based rows of the pick callbacks. An index outside
// the effects table, or a text renderer that does not exist yet, draws nothing.
void ShowTrueMartialHint(TOds_Form&, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(choice_rows::kTrueMartialEffects.size()) || !ChineseExists()) return;
  const std::string_view hint = choice_rows::kTrueMartialEffects[static_cast<std::size_t>(index)].hint;
  // Ten pixels a byte: wider than the hint itself, so it never wraps.
  Chinese().DrawString(333, 320, 0, 31, 0, 10 * static_cast<std::int32_t>(hint.size()), 16, hint, GameBackSurface(), 1);
}

void PickCrystalToStrike(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutRowName(form, row, row - 1, choice_rows::ConfirmCrystalToStrike); }
void PickCrystalForTool(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutRowName(form, row, row - 1, choice_rows::ConfirmCrystalForTool); }
void PickStrikeTool(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutRowName(form, row, row - 1, choice_rows::ConfirmStrikeTool); }

}  // namespace xv
