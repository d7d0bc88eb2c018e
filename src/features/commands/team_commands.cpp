// Tab 2's commands that are not fights: the team, threats, begging and alms, the team's dice, the
// companion pet and the mercenary, the refusal list, affection, porters and servants, inlaying,
// page boys and the house tax.
#include <optional>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_chat.h"
#include "features/commands/command_checks.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/storage/save_stuff_form.h"
#include "screens/command_restrictions.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_cursor.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::commands {
namespace {

using namespace xv::literals;

// Each target test compares with one of these bounds. The reach is held squared, 12100 being 110
// times 110, so OnAffectionTarget needs no square root. The box of 85 by 40 lies wholly inside
// that reach, since 85 squared plus 40 squared is 8825, so the reach test only decides which of
// two notices a distant target gives.
constexpr int kThreateningSect = 32, kBeggarSect = 26, kMonasterySect = 10;
constexpr std::int32_t kLastTalkableNpc = 40000;
constexpr int kPetTradeOption = 74;
constexpr std::uint32_t kPageBoyCost = 1000;
constexpr std::int32_t kEdgeMargin = 149;
constexpr int kAffectionVigour = 50, kComaLimit = 31, kComaStatus = 9;
constexpr std::int64_t kAffectionReachSquared = 12'100;
constexpr std::int32_t kCircleDx = 85, kCircleDy = 40;

// Before the own man or role exists these tests answer false, so a condition built on them does
// not hold rather than dereferencing null.
bool OwnRiding() { return OwnMan() != nullptr && OwnMan()->Riding != 0; }
bool OwnVehicle() { return OwnRole() != nullptr && OwnRole()->CartId != 0; }
bool OwnSailing() { return OwnRole() != nullptr && OwnRole()->ShipId != 0; }
bool InBattle() { return SceneMode() == 2; }

// Current below maximum div 5.
bool LowVigour() { return OwnRole() != nullptr && OwnRole()->Jing < OwnRole()->MaxJing / 5; }
// The division drops the remainder: a maximum of 104 gives a limit of 20, so 19 counts as low and
// 20 does not. A maximum under 5 gives a limit of 0.
bool LowSpirit() { return OwnRole() != nullptr && OwnRole()->Shen < OwnRole()->MaxShen / 5; }

// Only the low six bits of the status decide; higher bits may be set without making the character
// busy.
bool OwnBusy() { return OwnMan() != nullptr && (OwnMan()->StatusKind & 0x3F) != 0; }

bool HasPet() { return OwnRole() != nullptr && OwnRole()->Pets.CurrentSlot != 0; }
// The pet that follows the own man on the map: its own out and practice flags say whether it is
// at hand.
const Tny_Pet* FollowingPet() { return OwnMan() != nullptr ? OwnMan()->Pet.get() : nullptr; }
// Either source is enough: the following pet's own flag, or the role's Out flag, which also
// answers when no pet object follows. Without a pet and without that flag the result is false, so
// callers test for a missing pet separately.
bool PetAway() {
  const Tny_Pet* pet = FollowingPet();
  return (pet != nullptr && pet->Away()) || (OwnRole() != nullptr && OwnRole()->Pets.Out);
}

// The port's callback may be unset; the group dice then count as closed.
bool GroupDiceOpen() { return CommandWorldPortSet().groupDiceOpen && CommandWorldPortSet().groupDiceOpen(); }

Bytes NotOfSect(int sect) { return Bytes("你不是"_gbk) + Bytes(SectName(sect)) + Bytes("弟子"_gbk); }

bool OwnMerchant() { return OwnMan() != nullptr && IsMerchantCode(OwnMan()->GetProfession()); }

// Yields null for a null hit and for a hit of another type, so callers need just one test.
Tqe_NPC* NpcHit(HitObject* hit) { return dynamic_cast<Tqe_NPC*>(hit); }

// The inlay list's rows count from 1: the first inlays weapons and armour, the second strengthens
// stones; each opens the inlay window afresh in its mode.
void ChooseInlayMode(std::int32_t row) {
  constexpr std::int32_t kInlayMode = 3, kStrengthenMode = 4;
  if (row == 1) OpenRegistered(RegisteredWindow::Inlay, "TOrb_Inlay", kInlayMode);
  if (row == 2) OpenRegistered(RegisteredWindow::Inlay, "TOrb_Inlay", kStrengthenMode);
}

// The conditions in a Refused list are all evaluated before Refused itself runs, so no entry can
// rely on an earlier one having stopped the command. Each must cope with a missing man or role on
// its own, or the handler must return beforehand.
void RegisterTeam() {
  RegisterCommandAction(2008, [](Tqe_CommandForm&) {
    if (Refused({RefuseIf(OwnRiding(), "骑马不可组队"_gbk), InGroup(SceneGroup::NoCommand),
                 RefuseIf(InSceneGroup(SceneGroup::PlayerHome, SceneNumber()) && OwnTeamMembers() > 0,
                          "玩家的家无法组队"_gbk),
                 Banned(0), SilentIf(IsCombatExemptId(OwnId())), RefuseIf(OwnTeamId() != 0, "无法组队"_gbk)}))
      return;
    // Only the conditions for asking are tested above. The name goes out from OnTeamName once the
    // prompt is answered, and that handler tests the vehicle at that later moment.
    AskText("请输入队伍名称"_gbk, [](bool ok, const Bytes& text) { OnTeamName(ok, text); });
  });
  RegisterCommandAction(2009, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(OwnRiding(), "骑马不可组队"_gbk), InGroup(SceneGroup::NoCommand),
                 RefuseIf(!OwnTeamLeader(), "你不是队长"_gbk), Banned(0)}))
      return;
    // The press checks who is asking; who may be recruited is judged in OnRecruitTarget when
    // something is picked.
    ArmPick(6, [](HitObject* hit, std::int32_t) { OnRecruitTarget(hit); });
  });
  RegisterCommandAction(2010, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(OwnRiding(), "骑马不可组队"_gbk),
                 RefuseIf(!OwnTeamLeader(), "你不是队长"_gbk)}))
      return;
    ArmPick(6, [](HitObject* hit, std::int32_t) { OnExpelTarget(hit); });
  });
  RegisterCommandAction(2011, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), SilentIf(GroupDiceOpen() || OwnTeamId() == 0)})) return;
    // The leader and an ordinary member send different commands here. Command 2012 below sends the
    // leader's one too, but ignores members and does nothing in scene mode 4.
    if (Tqe_MsgSender* sender = Sender()) OwnTeamLeader() ? sender->SendCmd39() : sender->SendCmd41();
  });
  RegisterCommandAction(2012, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), SilentIf(GroupDiceOpen())})) return;
    if (SceneMode() != 4 && OwnTeamLeader() && OwnTeamId() != 0)
      if (Tqe_MsgSender* sender = Sender()) sender->SendCmd39();
  });
  RegisterCommandAction(2016, [](Tqe_CommandForm&) {
    // The team's dice need a leader with at least one member, so a leader alone gets the same
    // notice as a member.
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(!OwnTeamLeader() || OwnTeamMembers() == 0, "非队长或无队员"_gbk),
                 RefuseIf(InBattle() || OwnBusy(), "目前无法进行康乐活动"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendDiceTable(2);
  });
}

// Each of these three commands belongs to one sect and works in two steps: the press checks the
// own character and arms the cursor, and the target handler checks the NPC and sends the request.
void RegisterNpcAsks() {
  RegisterCommandAction(2013, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsStaffId(OwnId())), InGroup(SceneGroup::OrganisationHallInner, "总坛内无法威吓"_gbk),
                 InGroup(SceneGroup::PlayerHome, "玩家的家内无法威吓"_gbk),
                 RefuseIf(OwnSect() != kThreateningSect, "你不具备此项技能"_gbk), RefuseIf(LowVigour(), "精不足"_gbk),
                 RefuseIf(LowSpirit(), "神不足"_gbk), RefuseIf(OwnTeamId() != 0, "组队不能威吓"_gbk)}))
      return;
    // The form is fetched again at the moment of the pick instead of being captured from the
    // press.
    ArmPick(6, [](HitObject* hit, std::int32_t) { OnThreatenTarget(CommandForm(), hit); });
  });
  RegisterCommandAction(2015, [](Tqe_CommandForm&) {
    if (IsStaffId(OwnId())) return;
    if (OwnSect() != kBeggarSect) return Note(NotOfSect(kBeggarSect));
    ArmPick(45, [](HitObject* hit, std::int32_t) { OnBegTarget(hit); });
  });
  RegisterCommandAction(2020, [](Tqe_CommandForm&) {
    if (IsStaffId(OwnId())) return;
    // The sect is tested ahead of vigour and spirit, so an outsider is told about the sect and not
    // about a shortage.
    if (OwnSect() != kMonasterySect) return Note(NotOfSect(kMonasterySect));
    if (Refused({RefuseIf(LowVigour(), "精不足"_gbk), RefuseIf(LowSpirit(), "神不足"_gbk)})) return;
    ArmPick(45, [](HitObject* hit, std::int32_t) { OnAlmsTarget(hit); });
  });
}

void RegisterCompanions() {
  RegisterCommandAction(2017, [](Tqe_CommandForm&) {
    // A missing pet object and an empty current slot give the same notice, but both are needed:
    // the first looks at the own man on the map, the second at the role's data.
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(FollowingPet() == nullptr, "目前无Q宝跟随,无法使用此指令"_gbk),
                 RefuseIf(PetAway(), "Q宝外出或修行去,无法使用此指令"_gbk),
                 RefuseIf(!HasPet(), "目前无Q宝跟随,无法使用此指令"_gbk)}))
      return;
    // When the port supplies a window opener, it takes over completely and the information request
    // below is not sent from here.
    if (const auto& open = CommandWorldPortSet().openPetWindow) return open();
    LogUnjoinedOnce("Tny_PetForm");
    if (Tqe_MsgSender* sender = Sender()) sender->SendQPetInfoRequest();
  });
  RegisterCommandAction(2018, [](Tqe_CommandForm&) {
    const Tqe_Role* role = OwnRole();
    // Worked out ahead of the list because role may be null. Money or items on the pet block the
    // trade, so both have to be taken off it first.
    const bool petCarries = role != nullptr && (role->Pets.Money != 0 || role->Pets.HasItems);
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(InMatch(), "比赛中无法使用本指令"_gbk),
                 RefuseIf(petCarries, "目前Q宝还有金钱或物品,无法进行Q宝交易"_gbk),
                 RefuseIf(FollowingPet() == nullptr, "目前无Q宝跟随,无法使用此指令"_gbk),
                 RefuseIf(PetAway(), "Q宝外出或修行去,无法使用此指令"_gbk),
                 RefuseIf(!OptionOn(kPetTradeOption), "请先打开Q宝交易开关"_gbk)}))
      return;
    // This pick can outlast one click: PickPetTradePartner arms the cursor again when an NPC was
    // clicked.
    ArmPick(6, [](HitObject* hit, std::int32_t) { PickPetTradePartner(hit); });
  });
  RegisterCommandAction(2019, [](Tqe_CommandForm&) {
    // The null test sits inside the same condition as the mercenary id, so the short circuit
    // protects the call on the role.
    if (Refused({SilentIf(IsStaffId(OwnId())),
                 RefuseIf(OwnRole() == nullptr || OwnRole()->CurMercenaryId() == 0, "目前无佣兵跟随,无法使用此指令"_gbk)}))
      return;
    OpenRegistered(RegisteredWindow::Mercenary, "Tny_MercenaryForm");
    if (Tqe_MsgSender* sender = Sender()) sender->SendMercenaryListRequest();
  });
}

// At sea the sea coordinates are used, otherwise the map ones. The comparisons are strict: on a
// map 2000 wide, x from 150 to 1850 is accepted, while 149 and 1851 count as near the edge.
// Without an own man or a map view the answer is false, so this test then refuses nothing.
bool OwnPositionNearEdge() {
  const Tqe_Man* own = OwnMan();
  const Tqe_MapCtrl* view = MapView();
  if (own == nullptr || view == nullptr) return false;
  const std::int32_t x = OwnSailing() ? own->SeaX : own->GetX(), y = OwnSailing() ? own->SeaY : own->GetY();
  return !(x > kEdgeMargin && y > kEdgeMargin && view->MapWidth - x > kEdgeMargin && view->MapHeight - y > kEdgeMargin);
}

void RegisterHousehold() {
  RegisterCommandAction(2023, [](Tqe_CommandForm&) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCmd24();
    if (const auto& want = CommandMenuPortSet().wantTaxList) want();
  });
  RegisterCommandAction(2025, [](Tqe_CommandForm&) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd163(3, {});
  });
  RegisterCommandAction(2027, [](Tqe_CommandForm&) {
    const Tqe_Role* role = OwnRole();
    // Has to come before the list, whose entries read through role directly.
    if (role == nullptr) return;
    if (Refused({RefuseIf(OwnVehicle(), "目前状态，无法使用此指令"_gbk),
                 RefuseIf(role->Sex == 1 && role->Jing < kAffectionVigour, "精不足,无法使用"_gbk),
                 RefuseIf(role->Sex == 2 && role->Shen < kAffectionVigour, "神不足,无法使用"_gbk),
                 RefuseIf(role->Status[kComaStatus] >= kComaLimit, "昏迷中......"_gbk),
                 RefuseIf(OwnPositionNearEdge(), "此位置不行"_gbk)}))
      return;
    // This opens the affection command with sub-command 13. The chosen partner follows separately
    // from OnAffectionTarget, as sub-command 9 with the partner's id.
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd163(13, {});
  });
  RegisterCommandAction(2035, [](Tqe_CommandForm&) {
    TOds_Form* list = OdsForm();
    if (list == nullptr) return;
    ShowChoiceList(*list, {280, 120, 238, 130, "add005", "镶嵌强化"_gbk, 2113, 30, 75},
                   {Bytes("武防镶嵌"_gbk), Bytes("石头强化"_gbk)}, ChooseInlayMode);
  });
  RegisterCommandAction(2036, [](Tqe_CommandForm&) {
    Tqe_Role* role = OwnRole();
    if (role == nullptr) return;
    // Exactly 1000 is enough to hire. The money is only compared here, not deducted from the role.
    if (Refused({RefuseIf(role->Money < kPageBoyCost, "金钱不足 无法雇用书僮"_gbk),
                 RefuseIf(role->SelfPractice.BookBoy != 0, "已经有雇用书僮了"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCmd55(1);
    // The flag changes at once, without waiting for an answer, so a second press meets the refusal
    // above. Command 2037 sets it back to 0, which makes hiring possible again.
    role->SelfPractice.BookBoy = 1;
  });
  RegisterCommandAction(2037, [](Tqe_CommandForm&) {
    Tqe_Role* role = OwnRole();
    if (role == nullptr || role->SelfPractice.BookBoy == 0) return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCmd55(2);
    role->SelfPractice.BookBoy = 0;
  });
}

// The servant flag lives behind the port: an unset getter reads as 0, meaning no servant, and an
// unset setter drops the change.
std::uint8_t ServantFlag() { return CommandWorldPortSet().servantFlag ? CommandWorldPortSet().servantFlag() : 0; }
void SetServantFlag(std::uint8_t flag) {
  if (CommandWorldPortSet().setServantFlag) CommandWorldPortSet().setServantFlag(flag);
}
bool PorterActive() { return CommandWorldPortSet().porterActive && CommandWorldPortSet().porterActive(); }

// Both ends of a range are included, and a single scene is written as a pair of equal numbers.
// Scene 9124 is found in the second range; 9125 lies between ranges and gives false.
bool PorterFreeScene(std::int32_t s) {
  static constexpr std::int32_t kRanges[][2] = {{2885, 2885},   {9116, 9124},   {9134, 9134},   {9140, 9141},
                                                {9801, 9825},   {10100, 10109}, {10200, 10201}, {10300, 10311},
                                                {10400, 10404}};
  for (const auto& r : kRanges)
    if (s >= r[0] && s <= r[1]) return true;
  return false;
}

// Both commands serve two cases: a merchant hires or dismisses a servant, anyone else a porter.
// The merchant branch returns first, so the porter's scene and state refusals do not apply to
// servants.
void RegisterPorters() {
  RegisterCommandAction(2033, [](Tqe_CommandForm&) {
    Tqe_MsgSender* sender = Sender();
    if (OwnMerchant()) {
      if (ServantFlag() != 0) return Note("已经有雇用仆人了"_gbk);
      if (sender != nullptr) sender->SendHomeCmd52();
      // Set locally with the request, so the next press is answered by the notice that a servant
      // is already hired.
      SetServantFlag(1);
      return Note("已经成功雇用仆人了"_gbk);
    }
    if (Refused({RefuseIf(PorterActive(), "脚夫雇用中..."_gbk),
                 RefuseIf(PorterFreeScene(SceneNumber()), "此处不可使用脚夫指令"_gbk),
                 RefuseIf(InBattle() || OwnTeamId() != 0 || OwnSailing() || OwnVehicle() || OwnRiding(),
                          "目前状态无法使用"_gbk)}))
      return;
    if (TOds_Form* list = OdsForm())
      ShowChoiceList(*list, {300, 200, 194, 133, "add009", "请选择要存放的方式"_gbk, 2113, 30, 56},
                     {Bytes("1.") + Bytes("存放钱庄"_gbk), Bytes("2.") + Bytes("存放保险箱"_gbk)},
                     [](std::int32_t row) { ChoosePorterStorage(row); });
    // This request carries no storage choice. The row picked in the list goes to
    // ChoosePorterStorage on its own.
    if (sender != nullptr) sender->SendHomeCmd37();
  });
  RegisterCommandAction(2034, [](Tqe_CommandForm&) {
    Tqe_MsgSender* sender = Sender();
    if (OwnMerchant()) {
      // Only the notice depends on a servant being hired; for a merchant the flag is cleared and
      // the dismissal sent in either case.
      if (ServantFlag() != 0) Note("脚夫功能已取消"_gbk);
      SetServantFlag(0);
      if (sender != nullptr) sender->SendHomeCmd53();
      return;
    }
    // With no active porter the command ends silently. Otherwise the local porter state is cleared
    // first, then the server is told and the notice shown.
    if (!PorterActive()) return;
    if (CommandWorldPortSet().clearPorter) CommandWorldPortSet().clearPorter();
    if (sender != nullptr) sender->SendCancelPorter();
    Note("成功取消雇用脚夫"_gbk);
  });
}

}  // namespace

void OnTeamName(bool ok, std::string_view text) {
  // A cancelled prompt sends nothing. Command 2008 tests riding but not the vehicle, so the
  // vehicle is caught here.
  if (!ok || OwnVehicle()) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendTeamName(text);
}

void OnRecruitTarget(HitObject* hit) {
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  // Ids from 100 to 400, both ends included, are passed over without a notice; 401 goes on to the
  // checks below.
  if (man == nullptr || (man->Id >= 100 && man->Id <= 400)) return;
  const Tqe_ManManager* men = ManManager();
  // A recruit must be someone else, belong to no team and be reachable on foot according to the
  // man manager. A missing manager leads to the notice as well.
  if (man->Id != OwnId() && man->GroupId == 0 && men != nullptr && men->CanWalkToMan(man->Id)) {
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd44(static_cast<std::uint32_t>(man->Id));
    return;
  }
  Note("所选对象无法加入队伍"_gbk);
}

// How the pick ends depends on the target. A man known to the manager ends the cursor action,
// whether the offer is sent or refused; an NPC gives a hint and keeps the pick going; an empty hit
// or another object simply returns.
void PickPetTradePartner(HitObject* hit) {
  if (auto* man = dynamic_cast<Tqe_Man*>(hit)) {
    const std::int32_t id = man->SoloTargetId(OwnId());
    const Tqe_ManManager* men = ManManager();
    if (id == -1 || men == nullptr || men->IndexOfId(id) < 0) return;
    // A pet object with an id of 0 or less counts as having no pet, so such a player can still
    // receive the offer.
    if (man->Pet == nullptr || man->Pet->Id <= 0) {
      if (Tqe_MsgSender* sender = Sender()) sender->SendQPetTarget(static_cast<std::uint32_t>(id));
    } else {
      Note("无法与身上已有Q宝的玩家进行交易"_gbk);
    }
    return EndCursorAction();
  }
  if (dynamic_cast<Tqe_NPC*>(hit) == nullptr) return;
  Note("欲进行Q宝交易请点选玩家"_gbk);
  // The press disarmed the cursor; the pick goes on until a player is clicked.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->Armed = true;
}

void OnExpelTarget(HitObject* hit) {
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  // Only another member of the own team can be expelled; picking oneself or an outsider gives the
  // notice and sends nothing.
  if (man->Id == OwnId() || man->GroupId != OwnTeamId()) return Note("所选对象无法加入队伍"_gbk);
  if (Tqe_MsgSender* sender = Sender()) sender->SendTeamExpel(static_cast<std::uint32_t>(man->Id));
}

void OnThreatenTarget(Tqe_CommandForm& form, HitObject* hit) {
  Tqe_NPC* npc = NpcHit(hit);
  if (npc == nullptr) return;
  // The NPC's id and index are stored in the form under the Threaten feature before the request
  // leaves, so they are already in place when an answer arrives.
  form.SetPendingValue(PendingFeature::Threaten, npc->Id);
  form.SetPendingValue2(PendingFeature::Threaten, NpcIndexOf(*npc));
  if (npc->Id <= kLastTalkableNpc)
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd104(npc->Id);
}

void OnBegTarget(HitObject* hit) {
  const Tqe_NPC* npc = NpcHit(hit);
  // Id 40000 is the last one that may be asked; from 40001 on the pick is ignored without a
  // notice.
  if (npc != nullptr && npc->Id <= kLastTalkableNpc)
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd143(npc->Id);
}

void OnAlmsTarget(HitObject* hit) {
  const Tqe_NPC* npc = NpcHit(hit);
  if (npc == nullptr) return;
  // NPCs of sects 10 to 37, both ends included, cannot be asked for alms. The range includes the
  // asker's own sect, 10.
  if (npc->Kind.sect >= 10 && npc->Kind.sect <= 37) return Note("你找错对象了"_gbk);
  if (npc->Id <= kLastTalkableNpc)
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd154(npc->Id);
}

// Every failed check ends the affection mode, most of them after a notice. A successful pick sends
// the request and leaves the mode running as far as this handler goes.
void OnAffectionTarget(Tqe_CommandForm& form, HitObject* hit) {
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  const Tqe_Role* role = OwnRole();
  const Tqe_Man* own = OwnMan();
  if (man == nullptr || role == nullptr || own == nullptr) return form.EndAffectionMode();
  if (man->Id != role->Spouse) {
    Note("对方必须是自己的配偶"_gbk);
    return form.EndAffectionMode();
  }
  if (man == own) return form.EndAffectionMode();
  // The two professions must differ in bit 0x80: 0x05 with 0x85 passes, 0x05 with 0x06 is turned
  // down.
  if ((man->GetProfession() & 0x80) == (own->GetProfession() & 0x80)) {
    Note("请选择适当人选"_gbk);
    return form.EndAffectionMode();
  }
  // The own state picks the coordinates for both people, so the difference is never taken between
  // a sea position and a map position.
  const bool sea = OwnSailing();
  const std::int64_t dx = (sea ? own->SeaX : own->GetX()) - (sea ? man->SeaX : man->GetX());
  const std::int64_t dy = (sea ? own->SeaY : own->GetY()) - (sea ? man->SeaY : man->GetY());
  // The 64-bit differences keep the squares from overflowing. With dx 100 and dy 50 the sum is
  // 12500, above 12100, so the partner is too far away. With dx 90 and dy 30 it is 9000 and
  // passes, but 90 exceeds 85 and the circle test below refuses it.
  if (dx * dx + dy * dy > kAffectionReachSquared) {
    Note("距离太远"_gbk);
    return form.EndAffectionMode();
  }
  if (dx > kCircleDx || dx < -kCircleDx || dy > kCircleDy || dy < -kCircleDy) {
    Note("对方要站在圈圈内"_gbk);
    return form.EndAffectionMode();
  }
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd163(9, PackDWord(static_cast<std::uint32_t>(man->Id)));
  Note("爱的讯息已送出，请耐心等候"_gbk);
}

// The five groups register different command numbers, so none of them takes over another's
// command.
void RegisterTeamCommands() {
  RegisterTeam();
  RegisterNpcAsks();
  RegisterCompanions();
  RegisterHousehold();
  RegisterPorters();
}

}  // namespace xv::commands
