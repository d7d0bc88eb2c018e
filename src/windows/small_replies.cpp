/*
 * Turns the bodies of six server messages into notes, chat lines, chat switches or dialogs.
 * RegisterSmallReplyHandlers has to run before such messages arrive; the dispatcher then passes
 * each handler the body. The verdict and the battle counts get their text from ExamineVerdictText
 * and BattleCountLines, which touch no shared state, while the chat ban writes the global chat
 * switches.
 */
#include "windows/small_replies.h"

#include <array>
#include <memory>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/qe_talk_form.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kTalkLineCode = 94, kExamineCode = 117, kTradeLineCode = 120, kChatBanCode = 140,
                       kIdAddressCode = 141, kMessageBoxCode = 255;
constexpr int kTradeChannelKind = 15;
constexpr std::size_t kStatEntryBytes = 3;
constexpr int kStatLines = 6;

// Indexed by the verdict itself, so slot 0 is only a filler. Entries 1 to 6 open with a blank
// because the target's name goes before them; 7 to 9 are whole sentences without a name.
constexpr std::array<std::string_view, 10> kVerdicts = {
    ""_gbk,
    " 简直就是不堪一击!"_gbk,
    " 这种对手"_gbk,
    " 要往哪里跑?"_gbk,
    " 看起来好像很好欺负的样子"_gbk,
    " 看起来比你弱小一些"_gbk,
    " 看起来跟你旗鼓相当"_gbk,
    "你需要些运气才能打败这样的敌人..."_gbk,
    "看来你可能需要很多的运气跟一些超级装备!"_gbk,
    "你为什么不干脆先帮自己挖好坟墓呢?"_gbk,
};

void HandleTalkLine(std::string_view body) {
  if (Tqe_TalkForm* talk = TalkForm()) talk->SetFirstLine(body);
}

void HandleExamineVerdict(std::string_view body) {
  if (body.empty()) throw RangeError("117 without its verdict");
  // Without a command form the target's name is empty, and the note is still added.
  const Tqe_CommandForm* menu = CommandFormIfMade();
  const Bytes target = menu != nullptr ? menu->EvaluationTarget : Bytes();
  if (const auto text = ExamineVerdictText(static_cast<std::uint8_t>(body[0]), target)) AddStageNote(*text, 0);
}

void HandleTradeLine(std::string_view body) {
  AddStageChatLine(Bytes("<卖>: "_gbk) + Bytes(body), kTradeChannelKind, 1, -1);
}

void HandleChatBanAndStats(std::string_view body) {
  if (body.empty()) throw RangeError("140 without its sub-code");
  // Sub-codes 1 and 3 each clear one switch and leave the other as it was, though their note is
  // the same; 2 sets both. A sub-code without a case, such as 4, is ignored.
  switch (static_cast<std::uint8_t>(body[0])) {
    case 1:
      ChatMaySpeak = false;
      AddStageNote("您已经被禁言了"_gbk, 0);
      break;
    case 2:
      ChatMaySpeak = ChatPublicChannelOn = true;
      AddStageNote("您已经被解言了"_gbk, 0);
      break;
    case 3:
      ChatPublicChannelOn = false;
      AddStageNote("您已经被禁言了"_gbk, 0);
      break;
    case 5: {
      const std::string_view entries = body.substr(1);
      // Less than one whole entry opens no window, not even one full of zeros.
      if (entries.size() < kStatEntryBytes) return;
      if (const auto& show = BattleCountPortSet().showBattleCounts) show(BattleCountLines(entries));
      break;
    }
    default:
      break;
  }
}

void HandleIdAddressLine(std::string_view body) {
  // Exactly four bytes are accepted: the id is shown with nothing after "IP: ".
  if (body.size() < 4) throw RangeError("141 of " + std::to_string(body.size()) + " bytes ends before its text");
  AddStageNote(std::to_string(DWordOf(body)) + std::string(" IP: ") + std::string(body.substr(4)), 0);
}

void HandleMessageBox(std::string_view body) { ShowStageMessage(std::to_string(body.size())); }

}  // namespace

BattleCountPorts& BattleCountPortSet() {
  static BattleCountPorts ports;
  return ports;
}

// The range test keeps the table index valid. Verdicts 2 and 3 put the name in the middle of the
// sentence, 1 and 4 to 6 put it first, and 7 to 9 ignore the target.
std::optional<Bytes> ExamineVerdictText(std::uint8_t verdict, std::string_view target) {
  if (verdict < 1 || verdict > 9) return std::nullopt;
  const std::string_view text = kVerdicts[verdict];
  if (verdict >= 7) return Bytes(text);
  if (verdict == 2) return Bytes("你赤手空拳就可以打败 "_gbk) + Bytes(target) + Bytes(text);
  if (verdict == 3) return Bytes("嘿嘿! 这下看 "_gbk) + Bytes(target) + Bytes(text);
  return Bytes(target) + Bytes(text);
}

std::vector<Bytes> BattleCountLines(std::string_view entries) {
  const std::size_t count = entries.size() / kStatEntryBytes;
  std::vector<Bytes> lines;
  std::int64_t total = 0;
  // The total covers every whole entry, also those past the six shown: seven entries of 10 fights
  // show six lines of 10 but a total of 70. With fewer than six entries the remaining lines show
  // zeros.
  for (std::size_t i = 0; i < count; ++i) total += WordOf(entries.substr(i * kStatEntryBytes));
  for (std::size_t i = 0; i < static_cast<std::size_t>(kStatLines); ++i) {
    const bool held = i < count;
    const std::uint16_t fights = held ? WordOf(entries.substr(i * kStatEntryBytes)) : 0;
    const std::uint8_t second = held ? static_cast<std::uint8_t>(entries[i * kStatEntryBytes + 2]) : 0;
    lines.push_back(Bytes("获得实战:"_gbk) + std::to_string(fights) + Bytes(" 场次"_gbk) + std::to_string(second));
  }
  lines.emplace_back();
  lines.push_back(Bytes("获得总实战:"_gbk) + std::to_string(total));
  return lines;
}


void RegisterSmallReplyHandlers() {
  const auto add = [](std::uint8_t code, void (*handler)(std::string_view)) {
    RegisterServerMessageHandler(code, [handler](Tqe_StageCtrl&, std::string_view body) { handler(body); });
  };
  add(kTalkLineCode, HandleTalkLine);
  add(kExamineCode, HandleExamineVerdict);
  add(kTradeLineCode, HandleTradeLine);
  add(kChatBanCode, HandleChatBanAndStats);
  add(kIdAddressCode, HandleIdAddressLine);
  add(kMessageBoxCode, HandleMessageBox);
}

}  // namespace xv
