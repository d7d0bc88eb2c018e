// The hot-key bar's rules of the items that open a window or a prompt, the weapon items, the
// self-castration book and the sect books. Windows that later features build are ports; a
// missing one is logged once and the use goes no further.
#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/attribute_weapons.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_editor.h"
#include "windows/item_list_choices.h"
#include "windows/choice_list_table.h"
#include "windows/hot_key_rules.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_direct.h"
#include "windows/item_use_steps.h"
#include "windows/life_skill_steps.h"
#include "windows/ny_face_off_form.h"
#include "windows/ods_item_form.h"
#include "windows/qiankun_list.h"
#include "windows/ods_text_input_form.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man_manager.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
// A namespace of this file's own, so that its helpers never meet other item-use files' helpers
// of the same name in one unity unit.
namespace hot_key_window_rules {
namespace {

namespace hkw = hot_key_steps;
using WindowOut = HotKeyOutcome;

// Positions in the role's BasicSkills and Equipment arrays; both are 5, but they index different
// things.
constexpr std::size_t kWinInnerForceBasic = 5;
constexpr std::size_t kWinHandSlot = 5;  // the weapon in hand, the sixth equipment slot

// A text prompt's answer through a port that is logged once while unset.
TextPromptAnswer PromptPort(const std::function<void(bool, const Bytes&)>& port, std::string_view name) {
  // The answer holds its own copy of the port, so it stays callable however long the prompt is
  // open. An unset port is logged when the prompt is made, and the answer then does nothing.
  if (!port) hkw::MissingPort(name);
  return [port](bool ok, const Bytes& text) {
    if (port) port(ok, text);
  };
}

void AskShared(std::string_view prompt, TextPromptAnswer answer) {
  // Without the shared form the question is dropped along with its answer; the callers still make
  // the slot pending.
  if (Tqe_TextInputForm* ask = TextInputForm()) ask->AskText(prompt, std::move(answer));
}

// The item is split over two forms: the sub-value goes to the command form and the id to the
// control bar, if there is one.
void RememberTravelItem(const HotKeyUse& use) {
  CommandForm().RememberedSubValue = use.sub;
  if (Tqe_ControlForm* bar = ControlForm()) bar->TravelItemId = use.id;
}

// A missing role means the item is not usable, so callers need no role check of their own.
bool UsableHere() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->CanUseItemHere();
}

// ---- travel and recall ----

WindowOut RecallList(const HotKeyUse& use) {
  // Refused silently and with Done; only a use that opened the list reports KindRule.
  if (!UsableHere()) return WindowOut::Done;
  OpenQiankunList();
  RememberTravelItem(use);
  hkw::SetPendingSlot(use.slot);
  return WindowOut::KindRule;
}

WindowOut TravelPrompt(const HotKeyUse& use) {
  // The place check is skipped only for 58117, only during a battle and only on map 1624. Item
  // 48022 always has to pass UsableHere.
  const bool exempt = use.id == 58117 && BattleExists() && hkw::SceneMap() == 1624;
  if (!exempt && !UsableHere()) return WindowOut::Done;
  item_use_steps::AskTravelDestination(use.id);
  RememberTravelItem(use);
  hkw::SetPendingSlot(use.slot);
  return WindowOut::KindRule;
}

// ---- text prompts ----

WindowOut WishPrompt(const HotKeyUse& use) {
  constexpr std::int32_t kWishBytes = 32;
  // The limit is put on the shared form's editor before the question opens, so it already holds
  // for the first typed character.
  if (Tqe_TextInputForm* ask = TextInputForm(); ask != nullptr && ask->PlainEditor != nullptr)
    ask->PlainEditor->SetMaxLength(kWishBytes);
  AskShared("请输入你的许愿语"_gbk, PromptPort(HotKeyUsePortSet().wishTextEntered, "OnWishTextEntered"));
  hkw::SetPendingSlot(use.slot);
  return WindowOut::Done;
}

WindowOut HuntPrompt(const HotKeyUse& use) {
  // The prompt's answer receives just the button and the text, so the item is stored in the role
  // beforehand for whoever handles the name.
  if (Tqe_Role* role = Role()) {
    role->HotKeyItems.HuntItemId = use.id;
    role->HotKeyItems.HuntItemValue = use.value;
    role->HotKeyItems.HuntItemSub = use.sub;
  }
  AskShared("输入要追杀的玩家名字"_gbk, PromptPort(HotKeyUsePortSet().huntNameEntered, "OnHuntNameEntered"));
  hkw::SetPendingSlot(use.slot);
  return WindowOut::Done;
}

WindowOut FireworkText(const HotKeyUse& use) {
  if (BattleExists()) return WindowOut::Done;
  // The prompt depends on the item still being there, but the slot is forgotten and made pending
  // either way. A battle returns earlier and leaves the slot alone.
  if (hkw::Find(use))
    AskShared("请输入烟火要产生的字(最多8个字)"_gbk,
              PromptPort(HotKeyUsePortSet().fireworkTextEntered, "OnFireworkTextEntered"));
  hkw::Forget(use.slot);
  hkw::SetPendingSlot(use.slot);
  return WindowOut::Done;
}

WindowOut GhostItem(const HotKeyUse&) {
  // In battle the result is KindRule without any action, whereas a normal use ends with Done.
  if (BattleExists()) return WindowOut::KindRule;
  life_skill_steps::TendGhost();
  return WindowOut::Done;
}

// ---- windows of their own ----

WindowOut ItemGrid(const HotKeyUse&) {
  life_skill_steps::OpenPoisonGrid();
  return WindowOut::Done;
}

WindowOut FaceOff(const HotKeyUse& use) {
  Tqe_Role* role = Role();
  if (role == nullptr) return WindowOut::Done;
  // While any 40785 is counted on the role the window is refused; the return comes before Forget,
  // so the slot survives the refusal.
  if (role->CountItem(40785) > 0) return hkw::Note("请先卸下盟主令牌"_gbk), WindowOut::Done;
  if (const std::optional<Tqe_Role::FoundEntry> found = hkw::Find(use)) {
    hot_key_rules::SetEntryState(*found, 0);
    FaceOffFormMadeOnce().Open(role->Appearance, role->Profession, 1);
  }
  hkw::Forget(use.slot);
  return WindowOut::Done;
}

// The send-flowers and sky-lantern windows, given the item.
WindowOut ItemWindow(const HotKeyUse& use) {
  // Only 40497 to 40499 open the lantern window. The other ids routed here, 40304 to 40306 and
  // 58509 to 58512, open the flower window.
  const bool lantern = use.id >= 40497 && use.id <= 40499;
  if (const std::optional<Tqe_Role::FoundEntry> found = hkw::Find(use)) {
    hot_key_rules::SetEntryState(*found, 0);
    const auto& open = lantern ? HotKeyUsePortSet().openSkyLantern : HotKeyUsePortSet().openGiveFlower;
    if (open) {
      open(use.id);
    } else {
      hkw::MissingPort(lantern ? "sky-lantern window" : "send-flowers window");
    }
  }
  hkw::Forget(use.slot);
  return WindowOut::Done;
}

WindowOut GreetingCard(const HotKeyUse& use) {
  if (BattleExists()) return hkw::Note("战斗中不能使用"_gbk), WindowOut::Done;
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  // A card that is already open ends the press here, so pressing again does not use a second item.
  if (ports.greetingCardExists && ports.greetingCardExists()) return WindowOut::Done;
  if (ports.openGreetingCard) {
    ports.openGreetingCard();
  } else {
    hkw::MissingPort("greeting-card window");
  }
  hkw::Use(use);
  return WindowOut::Done;
}

// The sect manuals: the same check as their use from the inventory (the own sect's asks the
// server, another's is refused on the notice line).
WindowOut SpecialTool(const HotKeyUse& use) {
  Tqe_ItemForm::CheckSectManual(use.id);
  return WindowOut::Done;
}

// ---- the weapon items ----

std::uint16_t WeaponInHand() {
  // Zero stands for a missing role; AncientWeaponReady reads it as no weapon.
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Equipment[kWinHandSlot].ItemId : 0;
}

// Not in battle (silently) and an ancient weapon of the stage controller's table in hand.
bool AncientWeaponReady() {
  if (BattleExists()) return false;
  const Tqe_StageCtrl* stage = StageCtrl();
  const std::uint16_t weapon = WeaponInHand();
  // A missing stage controller, an empty hand and a weapon outside the table all give the same
  // notice. The first two are tested first because the lookup dereferences the controller.
  if (stage == nullptr || weapon == 0 || AncientWeaponOfItem(*stage, weapon, std::nullopt, 40) == 0)
    return hkw::Note("请先装备上古武器"_gbk), false;
  return true;
}

WindowOut RestoreDoll(const HotKeyUse& use) {
  if (!AncientWeaponReady()) return WindowOut::Done;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return WindowOut::Done;
  // The slot travels as the question's tag, so the confirmation learns which key was pressed.
  // Nothing is used until it answers.
  ask->AskWithTag("确定使用还原娃娃?"_gbk, use.slot, ConfirmRestoreDollHotKey);
  return WindowOut::Done;
}

WindowOut AncientChoiceList(const HotKeyUse&) {
  if (!AncientWeaponReady()) return WindowOut::Done;
  // Only the range error is caught, so a bad list ends the press quietly; any other exception
  // passes on to the caller.
  try {
    OpenChoiceList(24, {});
  } catch (const RangeError&) {
    // The list stays empty and hidden.
  }
  return WindowOut::Done;
}

WindowOut AncientUse(const HotKeyUse& use) {
  if (AncientWeaponReady()) hkw::Use(use);
  return WindowOut::Done;
}

WindowOut AttributeWeaponUse(const HotKeyUse& use) {
  if (BattleExists()) return WindowOut::Done;
  const Tqe_Role* role = Role();
  const auto& table = DirectUsePortSet().attributeWeaponValue;
  if (!table) hkw::MissingPort("attribute-weapon table");
  // The order matters: the role is tested before its equipment is read, and the port before it is
  // called. The table is asked about the weapon's Value and not its item id, and an unset port
  // refuses the use.
  if (role == nullptr || !table || !table(role->Equipment[kWinHandSlot].Value))
    return hkw::Note("请先装备属性武器"_gbk), WindowOut::Done;
  hkw::Use(use);
  return WindowOut::Done;
}

WindowOut AncientAttributes(const HotKeyUse& use) {
  item_use_steps::ShowAncientWeaponAttributes(use.id);
  return WindowOut::Done;
}

// ---- the faction's medicine list ----

WindowOut MedicineList(const HotKeyUse&) {
  life_skill_steps::OpenFactionMedicineList();
  return WindowOut::Done;
}

// ---- table G's books ----

Bytes ArtName(std::uint16_t art) {
  const TLF_KFManager* arts = KFManager();
  // Without the arts manager the name is empty, and the notices built from it show only their
  // fixed text.
  return arts != nullptr ? arts->SkillName(art) : Bytes{};
}

// The conditions are tested one after another and the first that fails gives the only notice. The
// item is used directly or a question is asked only once they have passed.
WindowOut CastrationBook(const HotKeyUse& use) {
  constexpr std::uint16_t kBookArt = 3004;
  Tqe_Role* role = Role();
  if (role == nullptr) return WindowOut::Done;
  const bool known = std::any_of(role->MartialArts.begin(), role->MartialArts.end(),
                                 [](const RoleMartialArt& a) { return a.Id == kBookArt; });
  if (known) return hkw::Note(Bytes("你已经学会"_gbk) + ArtName(kBookArt)), WindowOut::Done;
  // The limits are inclusive: courage 30, insight 40, agility 50, seasoning 46000 and basic level
  // 100 are just enough.
  if (role->Courage < 30) return hkw::Note("胆识不足"_gbk), WindowOut::Done;
  if (role->Insight < 40) return hkw::Note("悟性不足"_gbk), WindowOut::Done;
  if (role->Agility < 50) return hkw::Note("机敏不足"_gbk), WindowOut::Done;
  if (role->Seasoning < 46000) return hkw::Note("江湖历练不足"_gbk), WindowOut::Done;
  if (role->BasicSkills[kWinInnerForceBasic].Level < 100) return hkw::Note("基本内功不足"_gbk), WindowOut::Done;
  const TForm1* main = Form1();
  // The on-line counter is consulted only under this flag; without a main form or with an unset
  // port the test is skipped.
  if (main != nullptr && main->ServerKindFlags[0] == 1) {
    const auto& online = HotKeyUsePortSet().onlineCounter;
    if (!online) hkw::MissingPort("on-line counter");
    if (online && online() * 75 / 3600 > 1000) return hkw::Note("上线时数不足"_gbk), WindowOut::Done;
  }
  // A role whose Castration is already set uses the book at once; the question is only for the
  // others.
  if (role->Castration != 0) return hkw::Use(use), WindowOut::Done;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return WindowOut::Done;
  const auto& answer = HotKeyUsePortSet().castrationAnswer;
  if (!answer) hkw::MissingPort("self-castration answer");
  // The answer port is copied into the callback, because the question outlives this call. The tag
  // is a plain 0, so unlike RestoreDoll's question it does not carry the slot.
  ask->AskWithTag("欲练神功，引刀自宫"_gbk, 0, [answer](bool ok, std::int32_t tag) {
    if (answer) answer(ok, tag);
  });
  return WindowOut::Done;
}

WindowOut SectBook(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  // An id that the item table does not know ends here, before its record is read for the linked
  // art.
  if (role == nullptr || ItemIndexOf(use.id) == 0) return WindowOut::Done;
  const std::uint16_t art = ItemRecord(use.id).linkedArt;
  const int level = role->SkillLevel(art);
  // Levels 1 to 199 pass: 0 gets the first notice, 200 already gets the second.
  if (level < 1) return hkw::Note(ArtName(art) + Bytes("等级不足"_gbk)), WindowOut::Done;
  if (level >= 200) return hkw::Note(ArtName(art) + Bytes("等级超过200级"_gbk)), WindowOut::Done;
  // The inventory's check of the same books: a lifetime sect member with the art, sect skill,
  // experience, points, basic skills and full pools; it arms the study cursor.
  if (!Tqe_ItemForm::CheckMemberStudy(art)) return WindowOut::Done;
  hkw::Use(use);
  hot_key_rules::RememberItem(use);
  return WindowOut::Done;
}

constexpr const char* kWinF = "windows";
constexpr const char* kWinG = "checked uses";

}  // namespace

// The rows have static storage, so the returned span stays valid after the call. They are grouped
// by table and handler, not sorted by id, and both ends of a row belong to it.
std::span<const HotKeyRuleRow> WindowRuleRows() {
  static constexpr HotKeyRuleRow kRows[] = {
      // Table F.
      {58118, 58118, RecallList, kWinF}, {48022, 48022, TravelPrompt, kWinF}, {58117, 58117, TravelPrompt, kWinF},
      {58108, 58108, WishPrompt, kWinF}, {48036, 48036, HuntPrompt, kWinF}, {37012, 37012, FireworkText, kWinF},
      {45030, 45030, GhostItem, kWinF}, {40759, 40759, FaceOff, kWinF}, {40304, 40306, ItemWindow, kWinF},
      {58509, 58512, ItemWindow, kWinF}, {40497, 40499, ItemWindow, kWinF}, {37125, 37125, GreetingCard, kWinF},
      {58423, 58423, GreetingCard, kWinF}, {37114, 37114, RestoreDoll, kWinF}, {37116, 37116, AncientChoiceList, kWinF},
      {37111, 37112, AncientUse, kWinF}, {37115, 37115, AncientUse, kWinF}, {44048, 44050, AttributeWeaponUse, kWinF},
      {44097, 44097, AncientAttributes, kWinF}, {58184, 58194, SpecialTool, kWinF}, {64806, 64807, SpecialTool, kWinF},
      {33542, 33542, SpecialTool, kWinF}, {33617, 33617, SpecialTool, kWinF}, {33781, 33781, SpecialTool, kWinF},
      {58099, 58099, MedicineList, kWinF}, {45016, 45016, ItemGrid, kWinF},
      // Table G.
      {58005, 58005, CastrationBook, kWinG}, {33618, 33619, SectBook, kWinG}, {33782, 33784, SectBook, kWinG},
  };
  return kRows;
}

}  // namespace hot_key_window_rules

bool hot_key_rules::OutsideFaction19() {
  const Tqe_Role* role = Role();
  const int faction = role != nullptr ? role->GetFactionId() : 0;
  // Returns false without a notice for a missing role and for any faction number outside 1 to 99.
  // Faction 7 gets the notice and true, faction 0 gets neither, so a role without a faction is not
  // stopped by this test.
  if (faction == 19 || faction < 1 || faction > 99) return false;
  hot_key_steps::Note(Bytes("你不是"_gbk) + Tqe_ManManager::FactionNameOf(19) + Bytes("弟子"_gbk));
  return true;
}

void item_use_steps::AskTravelDestination(std::uint16_t itemId) {
  constexpr std::uint8_t kTravelPromptKind = 5;
  TOds_TextInputForm* prompt = TextInputDialog();
  // A dialog that already exists is reused as it is; the kind matters only when a new one has to
  // be opened.
  if (prompt == nullptr) prompt = OpenTextInputDialog(kTravelPromptKind);
  if (prompt == nullptr) return;
  const bool first = itemId == 58117;
  // Captures only which item asked and fetches the role again when the answer comes, as the role
  // may be gone by then. Item 58117 answers through OnTeleportChosen1, any other through
  // OnTeleportChosen3.
  prompt->AskText("请选择欲到达之地点"_gbk, [first](bool ok, const Bytes& place) {
    Tqe_Role* role = Role();
    if (role == nullptr) return;
    if (first) return role->OnTeleportChosen1(ok, place);
    role->OnTeleportChosen3(ok, place);
  });
}

std::span<const HotKeyRuleRow> hot_key_rules::WindowRows() { return hot_key_window_rules::WindowRuleRows(); }

}  // namespace xv
