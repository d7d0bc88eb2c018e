/*
 * Applies rows of message 169 that each change one value elsewhere: a notice, a character's mark,
 * an art slot of the control bar, a flag. RegisterEventWindowSubCodes binds every row to its
 * sub-code in the router, and the router later calls the handler with the body. Handlers read
 * through a BodyCursor, front to back, so the order of the reads is the layout of the row. The
 * target is looked up when the row arrives; if it does not exist, the value is dropped without an
 * error. Values that break a row's rules end in a RangeError from RefuseWindowRow or are passed
 * over, depending on the row.
 */
#include "messages/event_window_rows.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form2.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kCardSale = 106, kCardSaleWithdrawn = 107, kCardBought = 108, kFirstMarks = 109,
                       kEffectEnded = 113, kStudyArts = 116, kKiteOff = 120, kSecondMarks = 187,
                       kThirdMarks = 188, kServerNames = 193, kBarArts = 194, kModeFlag = 195,
                       kZodiacGuess = 212;
constexpr int kKiteEquipSlot = 3;
// Longest server name in bytes; in the row the field takes one byte more, for the length in front.
constexpr std::size_t kPlayerServerNameRoom = 15;
constexpr std::uint8_t kDrawLogKind = 24;

// Result 1 is the first text, so the order here is part of the protocol; the array's size also
// sets the highest result accepted.
constexpr std::array<std::string_view, 5> kCardSaleResults{"储值卡贩卖成功"_gbk, "帐号或密码错误"_gbk,
                                                          "卡号已用过"_gbk, "储值卡贩卖失败"_gbk,
                                                          "卖卡数量超过1张"_gbk};
constexpr std::array<std::string_view, 2> kWithdrawResults{"取消贩卖储值卡成功"_gbk, "取消贩卖储值卡失败"_gbk};
constexpr std::array<std::string_view, 2> kBuyResults{"购买储值卡成功"_gbk, "购买储值卡失败"_gbk};
constexpr std::string_view kNoSign = "签注失败或没有签注"_gbk;
constexpr std::string_view kSignPrefix = "签注:"_gbk;
constexpr std::string_view kDrawOpened = "元宵生肖猜猜乐开奖了！"_gbk;
// Sign n stands at entry n - 1, and the array's size is the upper limit in both the guess handler
// and ZodiacSignText.
constexpr std::array<std::string_view, 12> kSigns{
    "『鼠』来珍宝"_gbk, "『牛』转乾坤"_gbk, "『虎』虎生风"_gbk, "玉『兔』呈祥"_gbk, "祥『龙』献瑞"_gbk, "灵『蛇』引财"_gbk,
    "『马』到成功"_gbk, "『羊』羊得意"_gbk, "封『猴』晋爵"_gbk, "金『鸡』报喜"_gbk, "『狗』来富贵"_gbk, "『猪』事大吉"_gbk};

// Being noreturn, it lets callers use the value they checked straight after the test, without an
// else.
[[noreturn]] void RefuseWindowRow(std::uint8_t sub, const char* what) {
  throw RangeError("message 169/" + std::to_string(sub) + ": " + what);
}

// Results 1..n name their notice; any other is refused before anything shows.
void CardResultNotice(std::string_view body, std::uint8_t sub, std::span<const std::string_view> texts) {
  const std::uint8_t result = BodyCursor(body).Byte();
  // The lower bound matters as much as the upper: result 0 would index entry -1 below. For
  // sub-code 107 with its two texts, 1 and 2 pass and 3 is refused.
  if (result < 1 || result > texts.size()) RefuseWindowRow(sub, "a result outside its range");
  Notice(texts[result - 1u]);
}

// Records of (character id, mark) while bytes remain; characters away from the map are skipped.
void SetMarks(std::string_view body, std::uint8_t sub, std::size_t mark) {
  BodyCursor in(body);
  // A record is five bytes, four of id and one of mark, and an empty body changes nothing.
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t value = in.Byte();
    // The throw stops the loop here, but marks set by earlier records of the same body stay.
    if (id < 0) RefuseWindowRow(sub, "a negative character id");
    if (Tqe_Man* man = WorldManOfId(id)) man->EventMarks[mark] = value;
  }
}

// The row carries no data that is used; its arrival alone ends the effect, and without a scene
// there is nothing to end.
void HandleEffectEnded(Tqe_StageCtrl&, std::string_view) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  scene->FinishEffect();
  scene->EffectRunning = 0;
}

void HandleStudyArts(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t a = in.Word(), b = in.Word(), c = in.Word();
  // The three words go in together, in body order; without a command form they are read and
  // dropped.
  if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->ThreeTurnValues = {a, b, c};
}

void HandleServerNames(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    // The whole field is taken before the player is looked up, so skipping an unknown player still
    // leaves the cursor at the next record, 20 bytes after the last.
    const std::string_view field = in.Bytes(kPlayerServerNameRoom + 1);
    // The first byte is the name's length, cast to unsigned so that 128 and above do not turn
    // negative, then held to 15. A length of 6 takes bytes 1 to 6 of the field; a length of 40
    // takes bytes 1 to 15.
    const Bytes name(field.substr(1, std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), kPlayerServerNameRoom)));
    Tqe_Player* player = PlayerOfId(id);
    if (player == nullptr) continue;
    player->ServerName = name;
    if (Tqe_PlayerManager* players = PlayerManager()) players->ServerName = name;
  }
}

// A slot that holds the art takes the new values; else the first free slot takes the art; with
// neither the record is dropped.
void HandleBarArts(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const auto art = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t value = in.Word();
    const auto value2 = static_cast<std::int32_t>(in.DWord());
    // Looked up after the record's ten bytes are read, so the loop moves forward and ends even
    // without a control bar.
    Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr) continue;
    auto& slots = bar->BarArts;
    // Searching for the art before a free slot keeps one art from filling two slots; an ArtId of 0
    // marks a slot as free.
    auto slot = std::find_if(slots.begin(), slots.end(), [art](const auto& s) { return s.ArtId == art; });
    if (slot == slots.end()) slot = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.ArtId == 0; });
    if (slot == slots.end()) continue;
    // The slot is replaced as a whole, name included; without the art manager the name is left
    // empty.
    const TLF_KFManager* arts = KFManager();
    *slot = {art, value, value2, arts != nullptr ? arts->SkillName(art, 0) : Bytes()};
  }
}

void HandleModeFlag(Tqe_StageCtrl& ctrl, std::string_view) { ctrl.Commute().ModeFlag = 1; }

// The first byte chooses the form: 1 answers the own guess with a notice, 2 announces the drawn
// sign, 3 sets bit 0 of the role's OwnFlags. Other values are ignored.
void HandleZodiacGuess(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  switch (in.Byte()) {
    case 1: {
      const std::uint8_t sign = in.Byte();
      // Sign 0 is valid here and gives the notice for no sign, so just the upper end is refused;
      // 12 is the last entry, kSigns[11].
      if (sign > kSigns.size()) RefuseWindowRow(kZodiacGuess, "a sign above 12");
      return Notice(sign == 0 ? Bytes(kNoSign) : Bytes(kSignPrefix) + Bytes(kSigns[sign - 1u]));
    }
    case 2: {
      const std::uint8_t sign = in.Byte();
      // Unlike the guess above, a drawn sign outside 1..12 is dropped silently, before the log
      // line or the port sees it.
      if (sign < 1 || sign > kSigns.size()) return;
      if (Tqe_NoteForm2* log = NoteForm2()) log->AddLine(kDrawOpened, kDrawLogKind);
      // The log line and the port do not depend on each other: a missing note form does not stop
      // the draw from being shown.
      if (EventPortSet().showZodiacDraw) EventPortSet().showZodiacDraw(sign);
      return;
    }
    case 3:
      if (Tqe_Role* role = Role()) role->Events.OwnFlags |= 1u;
      return;
    default: return;
  }
}

}  // namespace

std::string_view ZodiacSignText(std::uint8_t sign) { return sign >= 1 && sign <= kSigns.size() ? kSigns[sign - 1u] : std::string_view(); }

void RegisterEventWindowSubCodes(SubCodeRouter& router) {
  // The handlers shared by several rows are wrapped in lambdas that add the sub-code for the error
  // text and the table or mark index the row uses.
  router.Register(kCardSale, [](Tqe_StageCtrl&, std::string_view body) { CardResultNotice(body, kCardSale, kCardSaleResults); });
  router.Register(kCardSaleWithdrawn, [](Tqe_StageCtrl&, std::string_view body) {
    CardResultNotice(body, kCardSaleWithdrawn, kWithdrawResults);
  });
  router.Register(kCardBought, [](Tqe_StageCtrl&, std::string_view body) { CardResultNotice(body, kCardBought, kBuyResults); });
  router.Register(kFirstMarks, [](Tqe_StageCtrl&, std::string_view body) { SetMarks(body, kFirstMarks, 0); });
  router.Register(kSecondMarks, [](Tqe_StageCtrl&, std::string_view body) { SetMarks(body, kSecondMarks, 1); });
  router.Register(kThirdMarks, [](Tqe_StageCtrl&, std::string_view body) { SetMarks(body, kThirdMarks, 2); });
  router.Register(kEffectEnded, HandleEffectEnded);
  router.Register(kStudyArts, HandleStudyArts);
  router.Register(kKiteOff, [](Tqe_StageCtrl&, std::string_view) {
    if (Tqe_Role* role = Role()) role->Unequip(kKiteEquipSlot);
  });
  router.Register(kServerNames, HandleServerNames);
  router.Register(kBarArts, HandleBarArts);
  router.Register(kModeFlag, HandleModeFlag);
  router.Register(kZodiacGuess, HandleZodiacGuess);
}

}  // namespace xv
