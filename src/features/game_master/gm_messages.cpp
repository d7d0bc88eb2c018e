/*
 * Turns the server's answers to game master queries into text rows for the list windows. A
 * player's record is copied to a fixed size and decoded at fixed offsets into one set of values,
 * from which the window's rows and the monitor file's text are both built. The two lock lists have
 * different record layouts but fill the same window. The handlers open the window, clear its old
 * rows, fill in the new ones and then show them.
 */
#include "features/game_master/gm_messages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "client/qe_game.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/game_master/gm_lists.h"
#include "features/game_master/tlf_gm_form.h"
#include "messages/family_common.h"
#include "messages/horse_shark_message.h"
#include "platform/clock.h"
#include "resources/resource_root.h"
#include "ui/qe_menu_handler.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kLockListCode = 156, kGmRecordSubCode = 1;
// A lock record is id (4), reason code (1) and value (2), 7 bytes; the other list adds 2 bytes
// that are skipped, 9 in all. kMaxReasons bounds both the text count and the numbers that refer to
// the texts.
constexpr std::size_t kLockRecordBytes = 7, kReasonRecordBytes = 9, kMaxReasons = 41;
constexpr std::int32_t kFixedLines = 64;
constexpr std::size_t kShownNameBytes = 16, kItemEntries = 400;
// In an art entry the level is at +1 and the id at +7. The first block ends at 367 + 16 * 9 = 511,
// where the life skill levels start; the second ends at 4646 + 34 * 9 = 4952.
constexpr std::size_t kArtsFirst = 367, kArtsFirstCount = 16, kArtsSecond = 4646, kArtsSecondCount = 34, kArtBytes = 9;

// Label i belongs to the record byte at 74 + i, so the order here is the record's order.
constexpr std::array<std::string_view, 7> kAttributeLabels = {"臂力"_gbk, "胆识"_gbk, "悟性"_gbk, "福缘"_gbk,
                                                              "定力"_gbk, "机敏"_gbk, "根骨"_gbk};
constexpr std::array<std::string_view, 15> kBasicSkills = {
    "基本刀法等级"_gbk, "基本枪法等级"_gbk, "基本剑法等级"_gbk, "基本鞭法等级"_gbk, "基本棍法等级"_gbk,
    "基本内功等级"_gbk, "基本刺术等级"_gbk, "基本轻功等级"_gbk, "基本毒术等级"_gbk, "基本医术等级"_gbk,
    "基本阵法等级"_gbk, "搏击格斗等级"_gbk, "闪躲纵跃等级"_gbk, "拆招卸力等级"_gbk, "基本暗器等级"_gbk};
// Label i names the level at 511 + 5 * i and also life skill number i + 1 of an advanced skill.
// AdvancedSkillText cuts the last four bytes, so a label has to end in the two characters for the
// level.
constexpr std::array<std::string_view, 11> kLifeSkills = {"伐木等级"_gbk, "木匠等级"_gbk, "织布等级"_gbk, "裁缝等级"_gbk,
                                                          "猎人等级"_gbk, "采矿等级"_gbk, "打铁等级"_gbk, "铸剑等级"_gbk,
                                                          "农夫等级"_gbk, "捕鱼等级"_gbk, "厨师等级"_gbk};
constexpr std::array<std::string_view, 3> kAdvancedKinds = {"(日)"_gbk, "(月)"_gbk, "(星)"_gbk};
constexpr std::array<std::string_view, 4> kJailLabels = {"要去监狱前的场景"_gbk, "要去监狱前的x值"_gbk,
                                                         "要去监狱前的y值"_gbk, "要去监狱前的队长"_gbk};

// Reads at fixed offsets of a record whose length was checked first.
struct Record {
  std::string_view b;
  // The cast to an unsigned byte comes first: where char is signed, 0xFF would otherwise widen to
  // 0xFFFFFFFF and spoil the OR in U16.
  std::uint32_t U8(std::size_t at) const { return static_cast<std::uint8_t>(b[at]); }
  std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  double F64(std::size_t at) const {
    // Copied bytewise because a record offset need not be aligned for a double.
    double d = 0;
    std::memcpy(&d, b.data() + at, sizeof d);
    return d;
  }
  Bytes Name() const {
    // The length byte is at 4 and the text has room for 33 bytes, 5 to 37, just before the scene
    // number at 38. A larger length is cut to that room and then to the 16 bytes shown.
    std::size_t n = U8(4);
    if (n > 33) n = 33;
    if (n > kShownNameBytes) n = kShownNameBytes;
    return Bytes(b.substr(5, n));
  }
};

struct Field {
  std::string_view label;  // without the colon
  std::string value;
};

// The fields shown and kept, in the window's order up to the sect skill level; the monitor file
// takes another order and labels of its own.
struct Values {
  Bytes name;
  std::int64_t id, scene, x, y, battleExp, online;
  std::array<std::uint32_t, 7> attributes;
  std::int64_t study, load, maxLoad, drink, aura, pk, bounty, money, fame, sex, sect, master, exp;
  std::int64_t reading, trading, sectSkill;
  std::array<std::uint32_t, 11> life;
  std::array<std::uint32_t, 15> basic;
  std::array<std::int64_t, 4> jail;
};

// Decodes the record once for either output. The 64-bit fields take signed and unsigned 32-bit
// values alike, so 0xFFFFFFFF stays 4294967295 when read with U32 and becomes -1 with I32.
Values ValuesOf(const Record& r) {
  Values v{};
  v.name = r.Name();
  v.id = r.U32(0);
  v.scene = r.U32(38);
  v.x = r.U32(42);
  v.y = r.U32(46);
  v.battleExp = r.U32(92);
  // Widened before the multiplication, which could overflow 32 bits. The factor comes to 75: a
  // stored 4 gives 4 * 15 * 60 / 12 = 300.
  v.online = static_cast<std::int64_t>(r.U32(187)) * 15 * 60 / 12;
  for (std::size_t i = 0; i < 7; ++i) v.attributes[i] = r.U8(74 + i);
  v.study = r.U16(82);
  v.load = r.U16(116);
  v.maxLoad = r.U16(121);
  v.drink = r.U8(123);
  v.aura = r.I32(124);
  v.pk = r.U8(128);
  v.bounty = r.I32(133);
  v.money = r.I32(137);
  v.fame = r.U32(141);
  v.sex = r.U8(195);
  v.sect = r.U16(196);
  v.master = r.I32(198);
  v.exp = r.U32(206);
  v.sectSkill = r.U8(216);
  // Reading and trading are entries 15 and 16 of the six-byte table whose first 15 entries are the
  // basic skills; they lie at 353 and 359.
  v.reading = r.U16(263 + 6 * 15);
  v.trading = r.U16(263 + 6 * 16);
  for (std::size_t i = 0; i < 11; ++i) v.life[i] = r.U8(511 + 5 * i);
  for (std::size_t i = 0; i < 15; ++i) v.basic[i] = r.U16(263 + 6 * i);
  v.jail = {r.U16(4446), r.I32(4448), r.I32(4452), r.I32(4456)};
  return v;
}

std::string Num(std::int64_t n) { return std::to_string(n); }

// An entry is 8 bytes: kind, skill, 16-bit level and 32-bit points. Kind 0 gives an empty text,
// which GmRecordLines takes as no line. A kind above 3 or a skill outside 1 to 11 leaves its part
// of the text blank.
Bytes AdvancedSkillText(const Record& r, std::size_t entry) {
  const std::size_t at = 3712 + 8 * entry;
  const std::uint32_t kind = r.U8(at), skill = r.U8(at + 1), level = r.U16(at + 2);
  const std::int64_t points = r.I32(at + 4);
  if (kind == 0) return {};
  Bytes text = kind <= kAdvancedKinds.size() ? Bytes(kAdvancedKinds[kind - 1]) : Bytes();
  text += "_";
  // Drops the ending 等级, two GBK characters of two bytes, as the level gets its own label below.
  if (skill >= 1 && skill <= kLifeSkills.size()) text += Bytes(kLifeSkills[skill - 1]).substr(0, kLifeSkills[skill - 1].size() - 4);
  // The progress is measured against (level + 4) squared times 10: level 6 needs 1000, so 250
  // points show as 25%. The 4 keeps the divisor at 160 or more, so level 0 does not divide by
  // zero.
  const std::int64_t base = static_cast<std::int64_t>(level + 4) * (level + 4) * 10;
  return text + Bytes(" 等级:"_gbk) + Num(level) + "/" + Num(points * 100 / base) + "%";
}

struct Art {
  std::uint32_t id, level;
};

std::vector<Art> ArtsOf(const Record& r) {
  std::vector<Art> arts;
  const auto block = [&](std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = first + kArtBytes * i;
      if (const std::uint32_t id = r.U16(at + 7); id != 0) arts.push_back({id, r.U16(at + 1)});
    }
  };
  block(kArtsFirst, kArtsFirstCount);
  block(kArtsSecond, kArtsSecondCount);
  return arts;
}

Bytes ArtName(std::uint32_t id) {
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(id) : Bytes();
}

Bytes ItemLine(const Record& r, std::size_t entry) {
  const std::size_t at = 645 + 5 * entry;
  const auto id = static_cast<std::uint16_t>(r.U16(at));
  return ItemName(id) + ":" + Num(id) + Bytes("   保存度:"_gbk) + Num(r.U8(at + 4));
}

// The record as copied into its place: a body cut short fills what it holds, the rest is zero.
Bytes CopiedRecord(std::string_view record) {
  Bytes copy(record.substr(0, std::min(record.size(), kGmPlayerRecordBytes)));
  // The zero fill keeps the fixed offsets in bounds for a short body, down to an empty one; a
  // missing number then reads as 0 and a missing art or advanced skill as absent.
  copy.resize(kGmPlayerRecordBytes, '\0');
  return copy;
}

Bytes Line(std::string_view label, std::string_view value) { return Bytes(label) + Bytes(value); }

}  // namespace

GmRecordListing GmRecordLines(std::string_view record) {
  // Record is only a view, so the copy has to live as long as r is read.
  const Bytes copy = CopiedRecord(record);
  const Record r{copy};
  const Values v = ValuesOf(r);
  GmRecordListing out;
  auto& lines = out.lines;
  int extras = 0;
  lines.push_back(Bytes("玩家姓名:"_gbk) + v.name);
  lines.push_back(Line("玩家ID:"_gbk, Num(v.id)));
  lines.push_back(Line("所在场景编号:"_gbk, Num(v.scene)));
  lines.push_back(Line("玩家 X 座标:"_gbk, Num(v.x)));
  lines.push_back(Line("玩家 Y 座标:"_gbk, Num(v.y)));
  lines.push_back(Line("实战经验:"_gbk, Num(v.battleExp)));
  lines.push_back(Line("累计上线时间:"_gbk, Num(v.online)));
  for (std::size_t i = 0; i < 7; ++i) lines.push_back(Bytes(kAttributeLabels[i]) + ":" + Num(v.attributes[i]));
  const std::array<std::pair<std::string_view, std::int64_t>, 13> middle = {{{"学习点数:"_gbk, v.study},
                                                                             {"负重:"_gbk, v.load},
                                                                             {"最大负重:"_gbk, v.maxLoad},
                                                                             {"饮水:"_gbk, v.drink},
                                                                             {"煞气:"_gbk, v.aura},
                                                                             {"PK值:"_gbk, v.pk},
                                                                             {"悬赏累积金额:"_gbk, v.bounty},
                                                                             {"钱:"_gbk, v.money},
                                                                             {"名声:"_gbk, v.fame},
                                                                             {"性别:"_gbk, v.sex},
                                                                             {"门派:"_gbk, v.sect},
                                                                             {"师承:"_gbk, v.master},
                                                                             {"江湖历练:"_gbk, v.exp}}};
  for (const auto& [label, value] : middle) lines.push_back(Line(label, Num(value)));
  if (const double pregnancy = r.F64(3840); pregnancy != 0) {
    lines.push_back(Bytes("可怀孕时间:"_gbk) + DateTimeToGbText(pregnancy));
    ++extras;
  }
  lines.push_back(Line("读书识字等级:"_gbk, Num(v.reading)));
  lines.push_back(Line("交易之道等级:"_gbk, Num(v.trading)));
  lines.push_back(Line("门派技能等级:"_gbk, Num(v.sectSkill)));
  for (std::size_t i = 0; i < 11; ++i) lines.push_back(Bytes(kLifeSkills[i]) + ":" + Num(v.life[i]));
  // The 16 entries of 8 bytes from 3712 end at 3840, where the time read above starts.
  for (std::size_t i = 0; i < 16; ++i) {
    if (Bytes text = AdvancedSkillText(r, i); !text.empty()) {
      lines.push_back(std::move(text));
      ++extras;
    }
  }
  for (std::size_t i = 0; i < 15; ++i) lines.push_back(Bytes(kBasicSkills[i]) + ":" + Num(v.basic[i]));
  for (std::size_t i = 0; i < 4; ++i) lines.push_back(Bytes(kJailLabels[i]) + ":" + Num(v.jail[i]));
  lines.push_back(Bytes("----- 武功 -----"_gbk));
  const std::vector<Art> arts = ArtsOf(r);
  for (std::size_t n = 0; n < arts.size(); ++n) {
    // Numbers the arts that were found, not their slots: with only slots 3 and 7 filled they are
    // numbered 1 and 2. An art takes two lines.
    const std::string number = Num(static_cast<std::int64_t>(n + 1));
    lines.push_back(Bytes("特殊武功"_gbk) + number + ":" + Num(arts[n].id) + " " + ArtName(arts[n].id));
    lines.push_back(Bytes("特殊武功"_gbk) + number + Bytes("等级:"_gbk) + Num(arts[n].level));
  }
  out.arts = static_cast<int>(arts.size());
  lines.push_back(Bytes("=== 拥有武功数量累计:"_gbk) + Num(out.arts));
  lines.push_back(Bytes("----- 物品 -----"_gbk));
  int items = 0;
  for (std::size_t i = 0; i < kItemEntries; ++i) {
    // Entries with id 0 get a line too, so the list keeps the record's order and its 400 places;
    // the count takes only the others.
    lines.push_back(ItemLine(r, i));
    if (r.U16(645 + 5 * i) != 0) ++items;
  }
  // This is not the number of lines held. With no optional lines, 2 arts and 3 items it is 64 + 0
  // + 2 + 3 = 69, while the item entries alone add 400 lines to the list.
  out.lineCount = kFixedLines + extras + out.arts + items;
  return out;
}

Bytes GmMonitorText(std::string_view record, int year, int month, int day, int hour, int minute, int second,
                    int millisecond) {
  const Bytes copy = CopiedRecord(record);
  const Record r{copy};
  const Values v = ValuesOf(r);
  Bytes text;
  // The last line ends with CR LF as well, so a block appended later starts on a new line.
  const auto line = [&text](const Bytes& l) { text += l + "\r\n"; };
  line(Bytes("今天是"_gbk) + Num(year) + Bytes("年"_gbk) + Num(month) + Bytes("月"_gbk) + Num(day) + Bytes("日现在是"_gbk) +
       Num(hour) + Bytes("时"_gbk) + Num(minute) + Bytes("分"_gbk) + Num(second) + "." + Num(millisecond) +
       Bytes("秒"_gbk));
  line(Bytes("⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒"_gbk));
  line(Bytes("玩家姓名："_gbk) + v.name);
  const std::array<std::pair<std::string_view, std::int64_t>, 6> head = {{{"玩家ID："_gbk, v.id},
                                                                          {"所在场景编号："_gbk, v.scene},
                                                                          {"玩家 X 座标："_gbk, v.x},
                                                                          {"玩家 Y 座标："_gbk, v.y},
                                                                          {"实战经验："_gbk, v.battleExp},
                                                                          {"累计上线时间："_gbk, v.online}}};
  for (const auto& [label, value] : head) line(Line(label, Num(value)));
  const std::array<std::string_view, 7> attributes = {"臂力："_gbk, "胆识："_gbk, "悟性："_gbk, "福缘："_gbk,
                                                      "定力："_gbk, "机敏: "_gbk,  "根骨："_gbk};
  for (std::size_t i = 0; i < 7; ++i) line(Line(attributes[i], Num(v.attributes[i])));
  const std::array<std::pair<std::string_view, std::int64_t>, 16> middle = {{{"学习点数："_gbk, v.study},
                                                                             {"负重："_gbk, v.load},
                                                                             {"最大负重："_gbk, v.maxLoad},
                                                                             {"饮水："_gbk, v.drink},
                                                                             {"煞气："_gbk, v.aura},
                                                                             {"PK值："_gbk, v.pk},
                                                                             {"悬赏累积金额："_gbk, v.bounty},
                                                                             {"钱_"_gbk, v.money},
                                                                             {"名声："_gbk, v.fame},
                                                                             {"性别："_gbk, v.sex},
                                                                             {"门派："_gbk, v.sect},
                                                                             {"师承："_gbk, v.master},
                                                                             {"江湖历练："_gbk, v.exp},
                                                                             {"读书识字等级："_gbk, v.reading},
                                                                             {"交易之道等级："_gbk, v.trading},
                                                                             {"门派技能等级："_gbk, v.sectSkill}}};
  for (const auto& [label, value] : middle) line(Line(label, Num(value)));
  for (std::size_t i = 0; i < 11; ++i) line(Bytes(kLifeSkills[i]) + Bytes("："_gbk) + Num(v.life[i]));
  for (std::size_t i = 0; i < 15; ++i) line(Bytes(kBasicSkills[i]) + Bytes("："_gbk) + Num(v.basic[i]));
  constexpr std::array<std::string_view, 9> kWideDigits = {"１"_gbk, "２"_gbk, "３"_gbk, "４"_gbk, "５"_gbk,
                                                           "６"_gbk, "７"_gbk, "８"_gbk, "９"_gbk};
  // Goes over the slots of the first block alone and writes empty ones too, so here the number is
  // the slot, unlike in the window.
  for (std::size_t i = 0; i < kArtsFirstCount; ++i) {
    // There are wide digits for 1 to 9 only: slot index 8 gives ９ and index 9 gives a plain 10.
    const Bytes number = i < kWideDigits.size() ? Bytes(kWideDigits[i]) : Bytes(Num(static_cast<std::int64_t>(i + 1)));
    const std::size_t at = kArtsFirst + kArtBytes * i;
    line(Bytes("特殊武功"_gbk) + number + Bytes("："_gbk) + Num(r.U16(at + 7)));
    line(Bytes("特殊武功"_gbk) + number + Bytes("等级："_gbk) + Num(r.U16(at + 1)));
  }
  for (std::size_t i = 0; i < 4; ++i) line(Bytes(kJailLabels[i]) + Bytes("："_gbk) + Num(v.jail[i]));
  std::size_t items = 0;
  for (std::size_t i = 0; i < kItemEntries; ++i)
    if (r.U16(645 + 5 * i) != 0) ++items;
  for (std::size_t i = 0; i < items; ++i) line(ItemLine(r, i));
  line(Bytes("　"_gbk));
  line(Bytes("　"_gbk));
  return text;
}

std::vector<Bytes> GmLockLines(std::string_view body) {
  static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 9> kReasons = {{{1, "没有login"_gbk},
                                                                                      {2, "太多命令"_gbk},
                                                                                      {3, "档头错误"_gbk},
                                                                                      {4, "发送一样的封包"_gbk},
                                                                                      {5, "gm"},
                                                                                      {7, "偷修改资料"_gbk},
                                                                                      {10, "Local 锁"_gbk},
                                                                                      {11, "gm锁人"_gbk},
                                                                                      {12, "吃公家饭"_gbk}}};
  std::vector<Bytes> lines;
  // Declared outside the loop so that it carries over; until a known code has been met it is
  // empty.
  Bytes reason;
  BodyCursor in(body);
  // A rest shorter than one record is dropped: 15 bytes give two lines and leave one byte unread.
  while (in.Remaining() >= kLockRecordBytes) {
    const std::uint32_t id = in.DWord();
    const std::uint8_t code = in.Byte();
    const std::uint16_t value = in.Word();
    for (const auto& [c, text] : kReasons)
      if (c == code) reason = Bytes(text);
    lines.push_back(Num(id) + "    " + reason + "   " + Num(value));
  }
  return lines;
}

bool GmReasonLockLines(std::string_view body, std::vector<Bytes>& lines) {
  try {
    BodyCursor in(body);
    // The body is a count, that many texts with a length byte before them, then 9-byte records up
    // to the end. A partial record is an error here, unlike in GmLockLines.
    const std::uint8_t count = in.Byte();
    if (count > kMaxReasons) return false;
    std::vector<Bytes> reasons;
    for (std::uint8_t i = 0; i < count; ++i) reasons.emplace_back(in.Bytes(in.Byte()));
    while (in.Remaining() > 0) {
      if (in.Remaining() < kReasonRecordBytes) return false;
      const auto id = static_cast<std::int32_t>(in.DWord());
      const std::uint8_t number = in.Byte();
      const std::uint16_t value = in.Word();
      in.Bytes(2);
      // The numbers start at 1, so number 1 takes reasons[0] and 0 is refused before the
      // subtraction below. An id with the top bit set is negative here and refused too.
      if (id < 0 || number < 1 || number > kMaxReasons || number > reasons.size()) return false;
      lines.push_back(Num(id) + " " + reasons[number - 1u] + " " + Num(value));
    }
    return true;
  } catch (const RangeError&) {
    return false;
  }
}

void HandleGmPlayerRecord(Tqe_StageCtrl&, std::string_view body) {
  const GmRecordListing listing = GmRecordLines(body);
  TLF_ShowAtrForm& window = OpenShowAtrForm();
  window.ClearRows();
  window.Rows = listing.lines;
  if (TLF_GMForm* panel = GmForm(); panel != nullptr && panel->Visible)
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      // The modal state is taken from the panel before it is hidden, or a hidden window would go
      // on holding it. Another modal window is left alone.
      if (handler->ModalWindow == panel) handler->SetModal(false, panel);
      handler->QueueHide(panel);
    }
  window.ShowRows(listing.lineCount, false);
  const TForm1* form = Form1();
  // Without the monitor flag, which the panel sets when a player id is entered for command 15, the
  // file is not touched.
  if (form == nullptr || !form->GmMonitorOn) return;
  const TLF_GMForm* panel = GmForm();
  Bytes text;
  if (panel != nullptr && panel->MonitorMinutes != 0) {
    const platform::LocalDateTime t = platform::NowLocal();
    text = GmMonitorText(body, t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
  }
  // The file is made (empty) when missing and otherwise only ever appended to: a query without
  // a monitoring period keeps what the earlier periods wrote.
  if (!ResourceFiles().WritePrivateFile(kGmMonitorFile, text, platform::GameFiles::PrivateWrite::Append))
    LogError(std::string("the monitor file ") + std::string(kGmMonitorFile) + " cannot be written");
}

void HandleGmLockList(Tqe_StageCtrl&, std::string_view body) {
  TLF_LockForm& window = OpenLockForm();
  window.ClearRows();
  window.Rows = GmLockLines(body);
  window.ShowRows(static_cast<std::int32_t>(window.Rows.size()), false);
}

// Reads straight into the window's rows, so the old ones are gone even when this throws; the
// caller has to deal with the RangeError.
void HandleLockListWithReasons(std::string_view body) {
  TLF_LockForm& window = OpenLockForm();
  window.ClearRows();
  // A range error keeps the lines read so far but leaves the window as it was.
  if (!GmReasonLockLines(body, window.Rows)) throw RangeError("lock list with reasons: out of range");
  window.ShowRows(static_cast<std::int32_t>(window.Rows.size()), false);
}

// The tables take handlers of one form, which is why both functions have a stage parameter they do
// not use.
void RegisterGameMasterHandlers() {
  RegisterServerMessageHandler(kLockListCode, HandleGmLockList);
  HorseSharkRouter().Register(kGmRecordSubCode, HandleGmPlayerRecord);
}

}  // namespace xv
