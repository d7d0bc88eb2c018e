/*
 * Draws the resistance and attribute-weapon parts of the character sheet and answers their clicks.
 * ConnectResistancePage hands the four entry functions to the sheet's hook set, so the sheet can
 * call them only after it has run. Giving a point back takes two steps: AskRemoveResistancePoint
 * checks the role and puts up the question, then RemoveResistancePoint queues the request once it
 * is confirmed. No state is kept here between calls; role, stage and dialog are looked up each
 * time and may be null.
 */
#include "features/event_windows/resistance_page.h"

#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/event_windows/rov_exchange_point.h"
#include "features/event_windows/rov_ok_cancel_form.h"
#include "messages/attribute_weapons.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "screens/qe_new_role_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/character_sheet.h"
#include "windows/choice_list_table.h"
#include "windows/qe_info_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::int32_t kResistanceRemainingX = 506;
constexpr std::uint16_t kFirstAttributeWeapon = 15901, kLastAttributeWeapon = 15906;
constexpr std::int32_t kPointButtonX = 348, kPointButtonY = 290, kNoSectDrop = 17;
constexpr std::uint8_t kWeaponPointChoice = 6;
constexpr std::uint8_t kResistanceActivity = 0x31, kRemoveResistanceCode = 0x1D;

void DrawWeaponLine(std::int32_t x, std::int32_t y, std::uint16_t colour, std::string_view text) {
  if (!ChineseExists() || text.empty()) return;
  Chinese().DrawString(x, y, 0, colour, 0, 200, 30, text, GameBackSurface(), 1);
}

}  // namespace

void DrawResistancePage(Tqe_InfoForm&) {
  if (const Tqe_Role* role = Role()) DrawTechniqueRows(*role, kResistanceRemainingX);
}

void DrawWeaponPoints(Tqe_InfoForm& sheet) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // With no sect, d is 17: the button goes to y 307 and the text lines to 319 and 336. With a sect
  // they stand at 290, 302 and 319.
  const std::int32_t d = role->GetFactionId() == 0 ? kNoSectDrop : 0;
  // The button stands where the lines do: it moves back once a sect is joined.
  sheet.WeaponGrowthButton->SetBounds(kPointButtonX, kPointButtonY + d, 15, 15);
  const RoleEquipmentSlot& weapon = role->Equipment[5];
  if (weapon.ItemId < kFirstAttributeWeapon || weapon.ItemId > kLastAttributeWeapon) return;
  const Tqe_StageCtrl* stage = StageCtrl();
  // A null stage gives record 0 and leaves at the next check, which is what allows the code below
  // it to dereference stage.
  const int record = stage != nullptr ? AttributeWeaponBySerial(*stage, weapon.Value) : 0;
  if (record == 0) return;
  const WeaponRecordView view = AttributeWeaponRecord(*stage, record);
  DrawWeaponLine(368, 302 + d, kSheetCaption, "熟练值"_gbk);
  DrawWeaponLine(368, 319 + d, kSheetCaption, "属性点"_gbk);
  DrawWeaponLine(458, 302 + d, kSheetValue, std::to_string(view.Proficiency()));
  DrawWeaponLine(458, 319 + d, kSheetValue, std::to_string(view.FreePoints()));
  if (view.FreePoints() > 0) {
    // Visible is only ever set to true here, so with no free points the button keeps the state it
    // had.
    sheet.WeaponGrowthButton->Id = view.Serial();
    sheet.WeaponGrowthButton->Visible = true;
  }
}

void AskRemoveResistancePoint(std::int32_t resistance) {
  const Tqe_Role* role = Role();
  if (role == nullptr || resistance < 1 || resistance > 5) return;
  // Resistances count from 1 and Values from 0, so resistance 5 reads Values[4]. The range check
  // must come first, because 0 would become a huge index.
  if (role->Techniques.Values[static_cast<std::size_t>(resistance - 1)] == 0) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  Bytes question;
  question.append("确定扣除「"_gbk).append(TechniqueName(resistance)).append("」"_gbk).append("属性"_gbk).append("的点数"_gbk);
  // The resistance travels as the dialog's tag, so the callback captures nothing and depends on no
  // object that could be gone by the time of the answer.
  ask->AskWithTag(question, resistance, [](bool ok, std::int32_t tag) { RemoveResistancePoint(ok, tag); });
}

void RemoveResistancePoint(bool ok, std::int32_t resistance) {
  if (!ok || resistance < 1 || resistance > 5) return;
  choice_rows::Send(choice_rows::Request{kResistanceActivity, kRemoveResistanceCode}.Byte(resistance));
}

void OpenWeaponPointChoice(std::int32_t recordId) { OpenChoiceList(kWeaponPointChoice, std::to_string(recordId)); }

void ConnectResistancePage() {
  CharacterSheetHooks& hooks = CharacterSheetHookSet();
  hooks.drawResistancePage = DrawResistancePage;
  hooks.drawWeaponPoints = DrawWeaponPoints;
  hooks.onResistancePointClick = AskRemoveResistancePoint;
  hooks.onWeaponGrowthPointClick = OpenWeaponPointChoice;
}

}  // namespace xv
