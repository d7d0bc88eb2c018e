/*
 * Fills a TOds_Form with either the own man's showing overlays or his running timed effects. For
 * overlays, ShowLightShadowList writes the rows and keeps their picture ids in ShadowIds; a chosen
 * row goes through LightShadowChosen to a question, and a yes ends in ConfirmDeleteLightShadow,
 * which sends the request. The effects list is for reading: pill timers and effect operators both
 * pass through AddTimerRow, which lays out name and time.
 */
#include "features/commands/effect_lists.h"

#include <array>
#include <cmath>
#include <string>

#include "client/msg_sender.h"
#include "core/effect_table.h"
#include "core/gbk_text.h"
#include "core/lf_time.h"
#include "features/commands/command_checks.h"
#include "features/commands/command_world.h"
#include "screens/effect_manager.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/weak_handle.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/tilemap/flash_pic_manager.h"

namespace xv {

namespace {

// These three lengths count bytes, and a Chinese character takes two in GBK, so 20 bytes hold ten
// such characters.
constexpr std::size_t kLongestTimerName = 20;
constexpr std::size_t kPaddedBelow = 15;
constexpr std::size_t kPaddedTo = 16;
constexpr double kMsPerDay = 86400000.0;

// The own man's overlay of that picture, when it still shows it. The man's lookup falls back
// on his last overlay when none holds the picture; that one does not count.
const TSingleFlashPicDraw* ShowingOverlay(std::int32_t pictureId) {
  Tqe_Man* man = commands::OwnMan();
  if (man == nullptr) return nullptr;
  const TSingleFlashPicDraw& overlay = man->OverlayOf(pictureId);
  return overlay.IsShowing() && overlay.PictureId() == pictureId ? &overlay : nullptr;
}

Bytes PictureName(std::int32_t pictureId) {
  const TFlashPicManager* pictures = FlashPics();
  return pictures != nullptr ? pictures->Name(pictureId) : Bytes();
}

}  // namespace

void ShowLightShadowList(TOds_Form& form) {
  form.ClearLines();
  // Zeroed before the early return, so no id of an earlier list stays behind; 0 marks a row
  // without an overlay.
  form.ShadowIds = {0, 0, 0};
  const Tqe_Man* man = commands::OwnMan();
  const TFlashPicManager* pictures = FlashPics();
  if (man == nullptr || pictures == nullptr) return;
  std::size_t row = 0;
  for (const TSingleFlashPicDraw& overlay : man->Overlays) {
    if (!overlay.IsShowing() || !pictures->Knows(overlay.PictureId())) continue;
    form.AddLine(pictures->Name(overlay.PictureId()) + "  " + overlay.TimeLeftText());
    // The index moves on only for a listed overlay, so skipped ones leave no gap and row n stays
    // at ShadowIds[n - 1].
    form.ShadowIds[row++] = overlay.PictureId();
  }
}

void LightShadowChosen(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(form.ShadowIds.size())) return;
  const std::int32_t id = form.ShadowIds[static_cast<std::size_t>(row - 1)];
  Tqe_OKCancelForm* ask = OKCancelForm();
  // The overlay may have run out since the list was filled, so it is looked up again before
  // asking.
  if (id == 0 || ShowingOverlay(id) == nullptr || ask == nullptr) return;
  Bytes question = GbkString<"是否要删除光影[">();
  question += PictureName(id);
  question += "]";
  // The id travels as the question's tag, so the answer does not depend on ShadowIds, which a
  // refill may have changed by then.
  ask->AskWithTag(question, id, BoundTo(&form, [](TOds_Form& f, bool ok, std::int32_t tag) {
                    ConfirmDeleteLightShadow(f, ok, tag);
                  }));
}

void ConfirmDeleteLightShadow(TOds_Form& form, bool ok, std::int32_t id) {
  if (!ok) return;
  Bytes body("\x3A\x03", 2);
  // The id goes out as two bytes, low byte first: 300 (0x012C) becomes 2C 01. Higher bits are
  // dropped.
  body += static_cast<char>(id & 0xFF);
  body += static_cast<char>((id >> 8) & 0xFF);
  if (Tqe_MsgSender* sender = commands::Sender()) sender->SendCmd159(body);
  form.CloseList();
}

void ShowEffectList(TOds_Form& form, double nowDays) {
  if (const Tqe_Role* role = commands::OwnRole()) {
    const std::array<std::pair<const RolePillTimer*, std::string_view>, 3> timers{{
        {&role->Pills.AntiEvil, "煞气不减丹"_gbk},
        {&role->Pills.Practice, "练功丹"_gbk},
        {&role->Pills.InnerPractice, "内力不减丹"_gbk},
    }};
    for (const auto& [timer, name] : timers) {
      if (timer->Running == 0) continue;
      // Whole seconds, taken from the nearest millisecond so a date's rounding does not lose one.
      const std::int64_t elapsed = std::llround((nowDays - timer->StartDays) * kMsPerDay) / 1000;
      // A timer exactly at its limit gives no row. With a limit of 3600 and a start 10.4 seconds
      // ago, elapsed is 10 and the row shows 3590 seconds, passed on as 3590000 ms.
      if (elapsed < static_cast<std::int64_t>(timer->LimitSeconds))
        AddTimerRow(form, name, (static_cast<std::int64_t>(timer->LimitSeconds) - elapsed) * 1000);
    }
  }
  TEffectManager* effects = EffectManager();
  if (effects == nullptr) return;
  // Slots count from 1, and one without an operator or with effect id 0 is passed over.
  for (int slot = 1; slot <= effects->Count(); ++slot) {
    const TEffectOperator* op = effects->SlotAt(slot);
    if (op == nullptr || op->EffectId() == 0) continue;
    const std::string_view name = op->Record() != nullptr ? op->Record()->shortName.View() : std::string_view();
    AddTimerRow(form, name, op->RemainingMs());
  }
}

void AddTimerRow(TOds_Form& form, std::string_view name, std::int64_t ms) {
  if (name.size() > kLongestTimerName) return;
  Bytes row(name);
  // A 6-byte name gets 10 blanks. Names of 15 to 20 bytes stay as they are, so their time follows
  // directly.
  if (row.size() < kPaddedBelow) row.resize(kPaddedTo, ' ');
  row += TlfTime_New::FormatMsSpan(false, ms);
  form.AddLine(row);
}

}  // namespace xv
