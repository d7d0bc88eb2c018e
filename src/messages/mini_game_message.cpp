/*
 * Routes message 184 by its first byte through one table, shows the plain result notices and
 * translates received figure codes. RegisterMiniGameHandlers fills the table with the notices and
 * the feature handlers before it hooks HandleMiniGameMessage into the server message table. More
 * sub-codes can be added through MiniGameRouter(), which returns the same table.
 */
#include "messages/mini_game_message.h"

#include <array>
#include <string>

#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "messages/family_common.h"
#include "messages/mini_game_features.h"

namespace xv {
namespace {

constexpr std::uint16_t kSharedFigure = 41087;
constexpr std::uint16_t kSharedFigureCodes[] = {40022, 41011, 41012, 41028, 41038, 41051};
constexpr std::uint16_t kLastPlainFigure = 10000;

// Built on first use, so it exists whichever code registers first.
SubCodeRouter& MiniGameTable() {
  static SubCodeRouter router;
  return router;
}

struct ResultTexts {
  std::uint8_t subCode;
  // Texts for the results 1..4 (empty: nothing shown for it).
  std::array<std::string_view, 4> byResult;
  // The text for every other result (empty: none).
  std::string_view otherwise;
};

constexpr std::string_view kRight = "答对了"_gbk, kWrong = "答错了"_gbk;
constexpr ResultTexts kResultNotices[] = {
    {2, {"抹施毒成功"_gbk}, "抹施毒失败"_gbk},
    {6, {"武功记录成功"_gbk}, "武功记录失败"_gbk},
    {97, {kRight}, kWrong},
    {175, {kRight, kWrong, "有默契喔"_gbk, "默契有待加强"_gbk}, {}},
    {183, {kRight, kWrong}, {}},
    {185, {kRight, kWrong}, {}},
};

void ShowResultNotice(const ResultTexts& entry, std::string_view body) {
  const std::uint8_t result = BodyCursor(body).Byte();
  // Sub-code 97: result 1 shows the first text, while 2 finds an empty slot and falls back to
  // `otherwise`, as 0 and 5 do. Sub-code 183 has no fallback, so its result 3 shows nothing.
  const std::string_view text =
      result >= 1 && result <= entry.byResult.size() && !entry.byResult[result - 1u].empty() ? entry.byResult[result - 1u]
                                                                                            : entry.otherwise;
  if (!text.empty()) Notice(text);
}

void HandleSandCastleCount(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t count = BodyCursor(body).DWord();
  Notice(std::string("目前组织沙堡总数量："_gbk) + std::to_string(count) + std::string("个"_gbk));
}

}  // namespace

std::uint16_t MapFigureCode(std::uint16_t code) {
  // These six codes lie above 10000, so they must be caught before the NPC lookup at the end.
  for (std::uint16_t shared : kSharedFigureCodes)
    if (code == shared) return kSharedFigure;
  // The three small ranges move 5..7 to 6..8, 8..10 to 128..130 and 11..13 to 132..134. Each
  // returns at once, so 7 becomes 8 and is not moved again.
  if (code >= 5 && code <= 7) return static_cast<std::uint16_t>(code + 1);
  if (code >= 8 && code <= 10) return static_cast<std::uint16_t>(code + 120);
  if (code >= 11 && code <= 13) return static_cast<std::uint16_t>(code + 121);
  if (code <= kLastPlainFigure) return code;
  return NpcTable[NpcSlotIndex[code]].figure;
}

SubCodeRouter& MiniGameRouter() { return MiniGameTable(); }

void HandleMiniGameMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 184 without a sub-code");
  MiniGameTable().Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void RegisterMiniGameHandlers() {
  // The lambda keeps a reference to its entry, which holds because kResultNotices has static
  // storage; a local table would leave it dangling.
  for (const ResultTexts& entry : kResultNotices)
    MiniGameTable().Register(entry.subCode, [&entry](Tqe_StageCtrl&, std::string_view body) { ShowResultNotice(entry, body); });
  MiniGameTable().Register(98, HandleSandCastleCount);
  RegisterMiniGameFeatureSubCodes(MiniGameTable());
  RegisterServerMessageHandler(kMiniGameMessageCode, HandleMiniGameMessage);
}

}  // namespace xv
