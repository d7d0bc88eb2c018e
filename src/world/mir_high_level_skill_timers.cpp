// The advanced skills' timers: the in-use reminder, the four pill timers, the seventeen timed
// item effects, and the logistics centre's two store answers.
#include <array>
#include <string>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// Watches running item effects against the clock and walks the player through storing goods.
// TickTimers compares each start stamp with FrameClock, where a stamp of 0 means not running, and
// on expiry sends a request, shows a text or simply clears the slot. A store answer runs in two
// stages: the quantity is checked and packed into PendingStore, then the agreement to a question
// triggers the money check and the request. The two lists share this path and differ in their
// request and in the StoreKey put before the second one.
constexpr std::uint32_t kInUseReminderMs = 600000, kPillExpiryMs = 1200000;
constexpr std::uint8_t kPillEnded = 0x4A, kEffectEnded = 0x50, kStoreA = 0x29, kStoreB = 0x2E;
// The second byte of both the pill and the effect request.
constexpr std::uint8_t kEndedFlag = 2;
// A minimum the role must hold before the request goes out. Nothing is deducted here.
constexpr std::uint32_t kStoreMoney = 10000;
// Zero-based index of the thirteenth row, whose end is a stored date and time instead of a start
// plus a lifetime.
constexpr int kLongEffect = 12;

// What TickTimers does once a slot is cleared: send the end request and show the text, show the
// text alone, do nothing more, or post an empty note. Silent rows still carry a text, which
// TimedEffectEndText returns.
enum class Expiry : std::uint8_t { RequestAndText, TextOnly, Silent, EmptyText };

struct TimedEffect {
  std::string_view endText;
  // In milliseconds: 7200000 is two hours. The 0 of the long effect is not compared, as its date
  // decides.
  std::uint32_t lifetimeMs;
  Expiry expiry;
};

// The row number is the slot number in BuffSlots and, plus one, the number sent in the end
// request, so rows must not be reordered. The table is built once, on the first call.
const std::array<TimedEffect, Tmir_HighLevelSkill::kBuffSlots>& TimedEffects() {
  static const std::array<TimedEffect, Tmir_HighLevelSkill::kBuffSlots> effects{{
      {"自修加倍丹药效结束"_gbk, 7200000, Expiry::RequestAndText},
      {"海洋之心药效结束"_gbk, 600000, Expiry::RequestAndText},
      {"圣洁之心药效结束"_gbk, 600000, Expiry::RequestAndText},
      {"热血之心药效结束"_gbk, 600000, Expiry::RequestAndText},
      {"涌泉之心药效结束"_gbk, 600000, Expiry::RequestAndText},
      {"正露丸药效结束"_gbk, 180000, Expiry::RequestAndText},
      {"战斗狼烟药效结束"_gbk, 1800000, Expiry::RequestAndText},
      {"朝阳无极丹药效结束"_gbk, 1800000, Expiry::RequestAndText},
      {"烈阳乾坤丹药效结束"_gbk, 900000, Expiry::RequestAndText},
      {"炽阳扭转丹药效结束"_gbk, 300000, Expiry::RequestAndText},
      {"幸运之星药效结束"_gbk, 7200000, Expiry::RequestAndText},
      {"无敌幸运之星药效结束"_gbk, 43200000, Expiry::RequestAndText},
      {"自修加倍丹(大)药效结束"_gbk, 0, Expiry::TextOnly},
      {"无极武卷结束使用"_gbk, 600000, Expiry::Silent},
      {"无极铠卷结束使用"_gbk, 600000, Expiry::Silent},
      {{}, 1200000, Expiry::EmptyText},
      {{}, 1200000, Expiry::EmptyText},
  }};
  return effects;
}

Tqe_MsgSender* TimerSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void SendHomeBytes(std::uint8_t subCode, std::string_view body) {
  if (Tqe_MsgSender* sender = TimerSender()) sender->SendHomeCommand(subCode, body);
}

// Low byte first, with higher bytes dropped: 58681 in two bytes is 39 E5. The count must not
// exceed 4, since shifting a 32-bit value by 32 or more is undefined.
std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return out;
}

// The shared list's modal state released (the quantity dialog's list).
void ReleaseStoreList() {
  Tqe_MenuHandler* handler = MenuHandler();
  TOds_Form* list = OdsForm();
  if (handler != nullptr && list != nullptr) handler->SetModal(false, list);
}

using StoreEntries = std::vector<Tmir_HighLevelSkill::StoreEntry>;

// Steps 1..3 of a store answer on one list; true when the question was asked.
bool AskToStore(Tmir_HighLevelSkill& skills, const StoreEntries& list, std::size_t room, bool ok, std::int32_t quantity,
                void (Tmir_HighLevelSkill::*confirm)(bool)) {
  // A cancelled dialog, -1 and 0 all end the store quietly, with the list released and no note.
  if (!ok || quantity == -1 || quantity == 0) return ReleaseStoreList(), false;
  const std::int32_t row = skills.ChosenStoreRow;
  // The row is one-based and must lie within both the list's fixed room and its current length,
  // otherwise the index below would run outside the list.
  if (row < 1 || static_cast<std::size_t>(row) > room || static_cast<std::size_t>(row) > list.size() || quantity < 0)
    return ReleaseStoreList(), false;
  const Tmir_HighLevelSkill::StoreEntry& entry = list[static_cast<std::size_t>(row - 1)];
  if (quantity > entry.Count) {
    AddStageNote(std::string("您没有那么多 "_gbk) + entry.Name + std::string(" 请重新输入"_gbk));
    ReleaseStoreList();
    return false;
  }
  skills.StoreQuantity = static_cast<std::uint16_t>(quantity);
  // Six bytes, the key in four and the quantity in two. They are packed now because the
  // confirmation arrives later and receives just a yes or no.
  skills.PendingStore = LittleEndian(entry.Key, 4) + LittleEndian(static_cast<std::uint32_t>(quantity), 2);
  Tqe_OKCancelForm* question = OKCancelForm();
  if (question == nullptr) return false;
  question->AskWithTag(entry.Name + std::string("请问您愿意储存吗"_gbk), 0,
                       [confirm](bool yes, std::int32_t) {
                         // The holder is looked up again when the player answers, so a holder that
                         // is gone by then means no call through a stale reference.
                         if (Tmir_HighLevelSkill* holder = HighLevelSkill()) (holder->*confirm)(yes);
                       });
  return true;
}

// Step 4: the store request when the player agreed and has the money.
bool MayStore(bool ok) {
  // Comes first so that the list is released on a refusal and on too little money as well as on
  // success.
  ReleaseStoreList();
  if (!ok) return false;
  const Tqe_Role* role = Role();
  if (role == nullptr || role->Money < kStoreMoney) {
    AddStageNote("金钱不够 交易失败"_gbk);
    return false;
  }
  return true;
}

}  // namespace

// Gives 0 for an index outside the table and also for the long effect, so 0 does not by itself
// mean a bad index.
std::uint32_t Tmir_HighLevelSkill::TimedEffectLifetime(int effect) {
  if (effect < 0 || effect >= kBuffSlots) return 0;
  return TimedEffects()[static_cast<std::size_t>(effect)].lifetimeMs;
}

std::string_view Tmir_HighLevelSkill::TimedEffectEndText(int effect) {
  if (effect < 0 || effect >= kBuffSlots) return {};
  return TimedEffects()[static_cast<std::size_t>(effect)].endText;
}

void Tmir_HighLevelSkill::TickTimers() {
  const std::uint32_t now = FrameClock;
  if (InUseTick != 0 && now - InUseTick > kInUseReminderMs) {
    // Restamping makes the reminder return every ten minutes while the item stays in use.
    InUseTick = now;
    AddStageNote(InUseName + std::string(" 使用中"_gbk));
  }
  for (std::size_t pill = 0; pill < DefencePills.size(); ++pill) {
    const auto start = static_cast<std::uint32_t>(DefencePills[pill]);
    // The body is the pill's one-based number and the ended flag: the third pill sends 03 02.
    if (start != 0 && now - start >= kPillExpiryMs)
      SendHomeBytes(kPillEnded, std::string{static_cast<char>(pill + 1), static_cast<char>(kEndedFlag)});
  }
  for (std::size_t i = 0; i < BuffSlots.size(); ++i) {
    BuffSlot& slot = BuffSlots[i];
    const auto start = static_cast<std::uint32_t>(slot.Running);
    if (start == 0) continue;
    const TimedEffect& effect = TimedEffects()[i];
    // The long effect ends by the date and time, all others by elapsed clock milliseconds.
    const bool over = static_cast<int>(i) == kLongEffect ? NowDateTime() > LongEffectEnd : now - start >= effect.lifetimeMs;
    if (!over) continue;
    // Clearing before the switch makes the end count once, as the next tick finds a start of 0.
    // The effect row belongs to the table and is not touched by this.
    slot = {};
    switch (effect.expiry) {
      case Expiry::RequestAndText:
        // The cleared entry's item id, value and sub-value (all 0 by now) follow the index.
        SendHomeBytes(kEffectEnded, std::string{static_cast<char>(i + 1), static_cast<char>(kEndedFlag)} + std::string(5, '\0'));
        AddStageNote(effect.endText);
        break;
      case Expiry::TextOnly:
        LongEffectEnd = 0;
        AddStageNote(effect.endText);
        break;
      case Expiry::EmptyText: AddStageNote(std::string_view{}); break;
      case Expiry::Silent: break;
    }
  }
}

void Tmir_HighLevelSkill::AnswerStoreQuantity(bool ok, std::int32_t quantity) {
  // The result is not needed: when the question was asked, its callback goes on to ConfirmStore.
  AskToStore(*this, StoreListA, kStoreListA, ok, quantity, &Tmir_HighLevelSkill::ConfirmStore);
}

void Tmir_HighLevelSkill::ConfirmStore(bool ok) {
  if (MayStore(ok)) SendHomeBytes(kStoreA, PendingStore);
}

void Tmir_HighLevelSkill::AnswerStoreQuantity2(bool ok, std::int32_t quantity) {
  AskToStore(*this, StoreListB, kStoreListB, ok, quantity, &Tmir_HighLevelSkill::ConfirmStore2);
}

void Tmir_HighLevelSkill::ConfirmStore2(bool ok) {
  // The second list's request has StoreKey in four bytes before the six of PendingStore, ten in
  // all.
  if (MayStore(ok)) SendHomeBytes(kStoreB, LittleEndian(static_cast<std::uint32_t>(StoreKey), 4) + PendingStore);
}

}  // namespace xv
