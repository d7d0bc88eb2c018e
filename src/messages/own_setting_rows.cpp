/*
 * Handles the sub-codes of message 50 that change one setting of the own character, a form or a
 * player's mark, or that show a notice. RegisterOwnSettingSubCodes ties a handler to each
 * sub-code; the router later calls it with the stage controller and a body that starts at the
 * handler's first value. Nothing is kept here between messages: the handlers write straight to the
 * role, forms, men and players they look up, and skip the write when such a pointer is null.
 * Values are mostly read before that test, so a short body is treated alike with or without a
 * target.
 */
#include "messages/own_setting_rows.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "core/code_convert.h"
#include "client/stage_services.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/tilemap/flash_pic_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kArtSlots = 24, kBattleValue = 25, kBattleRule = 42, kUniquePoints = 43, kUniqueLeft = 44,
                       kArtCapacity = 70, kItemInUse = 82, kBarSettings = 93, kPlayerMarks = 109, kPlayerMark = 110,
                       kArtGained = 117, kArtExperience = 118, kExpHighCount = 121, kGamePoints = 111,
                       kDeletionDate = 123, kFlashPictures = 130;
// One slot on the wire: 1 byte for First, 2 for Level, 4 for Proficiency and 2 for Id.
// HandleArtSlots must read exactly these, or each later slot shifts.
constexpr std::size_t kArtSlotBytes = 9;
constexpr std::int32_t kItemInUseOnlineTime = 1200;
constexpr int kPointsChatKind = 12;
// The deletion notice list: its fourth row cancels the deletion (0x31 0xC3).
constexpr std::int32_t kCancelDeletionRow = 4;
// 0xC3 is 195, above the 127 a signed char can hold; the cast keeps its bit pattern where char is
// signed.
constexpr char kRoleServiceCode = 0x31, kCancelDeletionSubCode = static_cast<char>(0xC3);
constexpr std::uint16_t kDeletionListColour = 2113;
constexpr std::int32_t kDeletionListWidth = 326, kDeletionListHeight = 295;

void QueueFixedReply(Tqe_StageCtrl& ctrl, int subCode) { ctrl.Commute().QueueMessage(ActivityFixedReply(subCode)); }

// A block the server sends whole: its missing bytes count as 0; only an empty body is refused.
Bytes WholeBlock(std::string_view body, std::size_t size, std::uint8_t subCode) {
  if (body.empty()) throw RangeError("message 50/" + std::to_string(subCode) + " without its block");
  // A longer body is cut here and a shorter one padded below: for a size of 9, a body of 4 bytes
  // gets 5 zero bytes after it, so callers can read the full size without checks of their own.
  Bytes block(body.substr(0, std::min(body.size(), size)));
  block.resize(size, '\0');
  return block;
}

void HandleArtSlots(Tqe_StageCtrl&, std::string_view body) {
  // A body that stops early clears the remaining arts instead of leaving their old values. With 20
  // bytes, two slots are read whole, the third gets its First and half of its Level, and zeros
  // fill the rest.
  const Bytes slots = WholeBlock(body, Tqe_Role::kMartialArts * kArtSlotBytes, kArtSlots);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  BodyCursor in(slots);
  for (RoleMartialArt& art : role->MartialArts) {
    art.First = in.Byte();
    art.Level = in.Word();
    art.Proficiency = static_cast<std::int32_t>(in.DWord());
    art.Id = in.Word();
  }
}

// Value 2 is a question and is answered even without a role. Value 1 raises the flag, 0 and any
// value above 2 clear it.
void HandleItemInUse(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint8_t value = BodyCursor(body).Byte();
  if (value == 2) return QueueFixedReply(ctrl, kItemInUse);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (value == 1) {
    // Below 1200 the message is dropped and the flag keeps its value; it is not cleared.
    if (ctrl.HunterValue >= kItemInUseOnlineTime) role->ItemInUse = 1;
    return;
  }
  role->ItemInUse = 0;
  CallPort(Ports().cancelPending);
}

void HandleBarSettings(Tqe_StageCtrl&, std::string_view body) {
  Tqe_ControlForm* bar = ControlForm();
  // The block is built even without a bar, so that an empty body is refused either way; the 80
  // then just stands in for the size. With a bar, the block has the size of SettingsBlock, which
  // keeps the copy within both.
  const Bytes block = WholeBlock(body, bar != nullptr ? bar->SettingsBlock.size() : 80, kBarSettings);
  if (bar != nullptr) std::copy_n(block.begin(), bar->SettingsBlock.size(), bar->SettingsBlock.begin());
}

// Records of player id and mark while bytes remain; unknown players are skipped.
void HandlePlayerMarks(Tqe_StageCtrl&, std::string_view body, bool one) {
  BodyCursor in(body);
  // The first record is read before the remaining bytes are tested, so a caller that allows an
  // empty body has to test for it first. A record takes 5 bytes, which makes a 10-byte body two
  // records; with `one` set, bytes after the first record are ignored.
  do {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t mark = in.Byte();
    if (Tqe_Player* player = PlayerOfId(id)) player->MarkByte = mark;
  } while (!one && in.Remaining() > 0);
}

Bytes ArtName(std::uint16_t id) {
  const TLF_KFManager* arts = KFManager();
  return arts != nullptr ? arts->SkillName(id, 0) : Bytes();
}

void DeletionNoticeChosen(std::int32_t row) {
  // Rows count from 1 and include the blank ones: the list has two blank rows, then the
  // acknowledgement as row 3 and the cancelling line as row 4. Adding or moving a row in
  // ShowRoleDeletionList means changing kCancelDeletionRow with it.
  if (row != kCancelDeletionRow) return;
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(Bytes{kRoleServiceCode, kCancelDeletionSubCode});
}

void ShowRoleDeletionList(double date) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->ResetList();
  list->PictureName = Bytes("cwugon2");
  list->SetBounds(280, 140, kDeletionListWidth, kDeletionListHeight);
  list->Header1 = Bytes("您的角色将于下列时间被删除"_gbk);
  list->HeaderColour1 = kDeletionListColour;
  list->HeaderTop1 = 60;
  list->Header2 = DateTimeToGbText(date);
  list->HeaderColour2 = kDeletionListColour;
  list->HeaderTop2 = 90;
  // Centres the date, reckoning 8 units of width to a byte: 19 bytes give 163 - 76 = 87. The clamp
  // comes before the cast because the field is a single byte; 41 bytes would give -1, which would
  // wrap to 255 instead of 0.
  list->HeaderLeft2 = static_cast<std::uint8_t>(
      std::clamp<std::int32_t>(kDeletionListWidth / 2 - 4 * static_cast<std::int32_t>(list->Header2.size()), 0, 255));
  list->RowColour = 31;
  list->OnRowChosen = DeletionNoticeChosen;
  for (std::string_view row : {""_gbk, ""_gbk, "1.我已了解角色即将被删除"_gbk, "2.我要取消删角设定"_gbk, ""_gbk, ""_gbk})
    list->AddLine(row);
  list->ShowList(1);
}

void HandleDeletionDate(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const double date = DoubleOf(in.Bytes(8));
  // Stored before the test, so a date of 0 replaces an earlier one without opening the list.
  CommandForm().DeletionDate = date;
  if (date != 0) ShowRoleDeletionList(date);
}

// The flash-picture overlays of a character: the own one by its id, else a man on the map.
void HandleFlashPictures(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t mode = in.Byte();
  // Mode 0 carries no id, so it has to return before the id is read.
  if (mode == 0) return;
  const auto id = static_cast<std::int32_t>(in.DWord());
  const Tqe_Role* role = Role();
  const bool own = role != nullptr && static_cast<std::uint32_t>(id) == role->OwnId;
  Tqe_Man* man = own ? OwnMan() : WorldManOfId(id);
  if (man == nullptr) return;
  const TFlashPicManager* table = FlashPics();
  // Tells the player about the own character's pictures alone, and just those the table knows by
  // name. The lead text ends with an opening bracket, which is closed here.
  const auto tell = [&](std::uint16_t picture, std::string_view lead) {
    if (own && table != nullptr && table->Knows(picture)) Notice(Bytes(lead) + table->Name(picture) + "]");
  };
  switch (mode) {
    case 1:
      // Three records of 6 bytes follow the mode and the id, 23 bytes in all. The duration is read
      // even when the picture is 0, since the next record starts after it.
      for (int k = 0; k < 3; ++k) {
        const std::uint16_t picture = in.Word();
        const auto duration = static_cast<std::int32_t>(in.DWord());
        if (picture != 0) man->ShowOverlay(picture, duration);
      }
      return;
    case 2:
    case 4: {
      const std::uint16_t picture = in.Word();
      const auto duration = static_cast<std::int32_t>(in.DWord());
      // Modes 2 and 4 show the overlay alike, but 4 does so without a notice. In mode 2 the notice
      // also waits for ShowOverlay to report success.
      if (picture != 0 && man->ShowOverlay(picture, duration) && mode == 2) tell(picture, "恭喜你！获得光影["_gbk);
      return;
    }
    case 3: {
      const std::uint16_t picture = in.Word();
      if (picture != 0 && man->HideOverlay(picture)) tell(picture, "你已删除光影["_gbk);
      return;
    }
    default: return;
  }
}

}  // namespace

// Sub-codes 26 to 29 stand as plain numbers in the loop; the others use the constants above.
void RegisterOwnSettingSubCodes(SubCodeRouter& router) {
  router.Register(kArtSlots, HandleArtSlots);
  router.Register(kBattleValue, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint16_t v = BodyCursor(body).Word();
    if (Tqe_Role* role = Role()) role->BattleValue = v;
  });
  // The sub-code is captured by value, because the handler runs long after the loop variable is
  // gone. The body is ignored.
  for (std::uint8_t sub : {26, 27, 28, 29})
    router.Register(sub, [sub](Tqe_StageCtrl& ctrl, std::string_view) { QueueFixedReply(ctrl, sub); });
  router.Register(kBattleRule, [](Tqe_StageCtrl&, std::string_view) {
    // This row can set the flag but not clear it, and reads nothing from the body.
    if (Tqe_Role* role = Role()) role->BattleRuleFlag = 1;
  });
  router.Register(kUniquePoints, [](Tqe_StageCtrl&, std::string_view body) {
    // Byte by byte: a value the body does not hold ends the message, those before it stay.
    BodyCursor in(body);
    Tqe_Role* role = Role();
    // The count comes from a default-made state, so it is known without a role and the body is
    // read to the same length in both cases.
    for (std::size_t k = 0; k < RoleTechniqueState{}.Values.size(); ++k) {
      const std::uint8_t value = in.Byte();
      if (role != nullptr) role->Techniques.Values[k] = value;
    }
  });
  router.Register(kUniqueLeft, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint16_t v = BodyCursor(body).Word();
    if (Tqe_Role* role = Role()) role->Techniques.RemainingPoints = v;
  });
  router.Register(kArtCapacity, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint16_t v = BodyCursor(body).Word();
    if (Tqe_ControlForm* bar = ControlForm()) bar->ArtCapacity = v;
  });
  router.Register(kItemInUse, HandleItemInUse);
  router.Register(kBarSettings, HandleBarSettings);
  router.Register(kPlayerMarks, [](Tqe_StageCtrl& ctrl, std::string_view body) {
    // An empty list is valid for 109 and is caught here, ahead of the read that HandlePlayerMarks
    // does first. 110 has no such test, as it must carry its one record.
    if (!body.empty()) HandlePlayerMarks(ctrl, body, false);
  });
  router.Register(kPlayerMark, [](Tqe_StageCtrl& ctrl, std::string_view body) { HandlePlayerMarks(ctrl, body, true); });
  router.Register(kArtGained, [](Tqe_StageCtrl&, std::string_view body) {
    Notice(Bytes("获得武功:"_gbk) + ArtName(BodyCursor(body).Word()));
  });
  router.Register(kArtExperience, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    // Id and experience are read in separate statements because operands of + may be evaluated in
    // any order, which could swap the two reads.
    const std::uint16_t id = in.Word();
    const std::uint32_t experience = in.DWord();
    Notice(Bytes("得到:"_gbk) + ArtName(id) + "  " + Bytes("经验值:"_gbk) + std::to_string(experience));
  });
  router.Register(kGamePoints, [](Tqe_StageCtrl& ctrl, std::string_view body) {
    const std::uint32_t points = BodyCursor(body).DWord();
    // The role is updated first, so whatever reads GamePoints from here on finds the new value.
    // The line is requested even when there is no role to store it in.
    if (Tqe_Role* role = Role()) role->GamePoints = points;
    if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->ShowPointsLine();
  });
  router.Register(kDeletionDate, HandleDeletionDate);
  router.Register(kFlashPictures, HandleFlashPictures);
  router.Register(kExpHighCount, [](Tqe_StageCtrl& ctrl, std::string_view body) { ctrl.CombatExpHigh = BodyCursor(body).Byte(); });
}

}  // namespace xv
