// Tab 2's fights: attack, evaluate, call for help, challenge, duel, join, watch and the arrest of a
// sect enemy, with their target picks.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/economy/escort.h"
#include "features/commands/command_checks.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "screens/command_restrictions.h"
#include "screens/ods_note_pop.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "ui/ods_form.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv::commands {
namespace {

using namespace xv::literals;

constexpr std::int32_t kGoToSeaCommand = 2038, kSeaCursor = 49;
constexpr std::int32_t kPortScene = 66, kPlayerFightScene = 1801, kLifeAndDeathArena = 2807;
constexpr std::uint16_t kFirstEventNpc = 60028, kLastEventNpc = 60063;
// The base is added to a character number in an evaluation request so that it cannot be taken for
// a player's id: 12345 is sent as 100012345.
constexpr std::int32_t kFirstFightableNpc = 10000, kEvaluatedNpcBase = 100'000'000;
// A call is refused while fewer than 2001 ms have passed, so one exactly 2000 ms after the last is
// still too early.
constexpr std::uint32_t kHelpCallGapMs = 2001;
constexpr std::uint16_t kLifeAndDeathCard = 37840;
constexpr std::int32_t kDuelCardCursor = 105, kDuelWaitSeconds = 60;
constexpr int kContestTeamDuel = 23, kContestDuel = 20;

struct ProtectionItem {
  std::uint16_t item;
  std::uint32_t experienceLimit;
};
constexpr ProtectionItem kProtectionItems[] = {{58528, 10'000'000}, {37714, 300'000'000}, {37715, 500'000'000}};

// A fight's battle kind with its three flags.
struct BattleKind {
  int kind, flag1, flag2, flag3;
};
// The values are the kind and then the three flags, passed on unchanged by Battle. Attacks on a
// player and on an NPC share kind 1 and differ in the second flag.
constexpr BattleKind kCapture{7, 0, 1, 1}, kAttackPlayer{1, 0, 1, 1}, kAttackNpc{1, 0, 0, 1}, kChallenge{2, 0, 1, 1}, kJoin{5, 0, 1, 1},
    kWatch{6, 2, 1, 0}, kMultiJoin{8, 0, 1, 1};

void Battle(std::int32_t target, const BattleKind& b, int extra) {
  // The walk and the pick are ended before the fight is asked for, so neither carries on into it.
  // The helpers in this part start their battles through here, which keeps that order in one
  // place.
  HaltOwn();
  EndCursorAction();
  StartBattle(target, b.kind, b.flag1, b.flag2, b.flag3, extra);
}

bool FightingNpcKind(int kind) { return (kind >= 10 && kind <= 40) || (kind >= 56 && kind <= 64); }

// The result need not be the clicked character's own id, as it depends on our id and team too.
// Callers that test for -1 treat it as nobody to attack.
std::int32_t AttackTargetOf(const Tqe_Man& man) { return man.AttackTargetId(OwnId(), OwnTeamId()); }

bool OwnCanStartFight() {
  const Tqe_Man* own = OwnMan();
  // Without an own character the answer is no, so the commands refuse instead of arming a pick.
  return own != nullptr && own->CanStartFight();
}

bool PlayerAttacksBarred() {
  // A port that has been set decides alone, and the form's flag is read only without one. With
  // neither, attacks are not barred.
  if (const auto& port = CommandWorldPortSet().playerAttacksBarred) return port();
  const TForm1* form = Form1();
  return form != nullptr && form->ServerKindFlags[2] != 0;
}

bool MedicineRunning() {
  if (const auto& port = CommandWorldPortSet().medicineTimerRunning) return port();
  // Either of the two timers is enough. OnAttackPlayerConfirmed asks this when the fight is about
  // to start, so a medicine taken after the command was chosen still counts.
  const Tqe_Role* role = OwnRole();
  return role != nullptr && (role->Pills.Practice.Running != 0 || role->Pills.InnerPractice.Running != 0);
}


// "PK战斗": the first protection item the own character holds below its experience limit.
std::optional<Bytes> ProtectionRefusal() {
  const Tqe_Role* role = OwnRole();
  if (role == nullptr) return std::nullopt;
  // The first match in table order names the item in the message. Item 37714 blocks attacks at an
  // experience of 299,999,999 and no longer does at 300,000,000.
  for (const ProtectionItem& p : kProtectionItems)
    if (role->CompareItemCount(p.item, 0, 1) && role->Experience < p.experienceLimit)
      return Bytes("你身上有"_gbk) + Bytes(ItemRecord(p.item).name.View()) + Bytes(" 无法攻击别人"_gbk);
  return std::nullopt;
}

// The boat manager's own ship is the ghost ship.
bool OwnShipIsGhost() {
  constexpr std::uint8_t kGhostShip = 7;
  const TOds_BoatManager* boats = BoatManager();
  const TOds_Boat* ship = boats != nullptr ? boats->OwnShip() : nullptr;
  // With no boat manager or no ship this is false, so a character on land passes the check.
  return ship != nullptr && ship->Kind == kGhostShip;
}

// A follower worth robbing: the valuable convoy (kind 0) or the wealthy official (kind 6). The
// follower's kind is the only 0..9 value a follower keeps, so it is read as its cart state.
bool RobbableEscort(const Tqe_Car& cart) { return cart.Kind == 0 || cart.Kind == 6; }

// The escort agency's own test of the combat experience (0: below).
bool OwnTooGreenToRob() {
  // The two robbery notes spell out this number in their text, so a change here has to be made
  // there as well.
  constexpr std::int64_t kRobberyExperience = 100'000;
  return TLF_BodyGaurdHandle::CompareCombatExp(kRobberyExperience) == 0;
}

Tqe_OKCancelForm* AskPlaced() { return OKCancelForm(); }

void Ask(std::string_view question, std::int32_t tag, void (*answer)(bool, std::int32_t)) {
  // The answer is a plain function and cannot capture anything, so the tag is what carries the
  // target to it. If there is no dialog the question is dropped and the answer is not called.
  if (Tqe_OKCancelForm* dialog = AskPlaced()) dialog->AskWithTag(question, tag, answer);
}

// The duel's waiting question: 60 seconds shown, no OK, Cancel at `cancelLeft`.
void AskDuelWait(std::int32_t tag, std::string_view text, std::int32_t cancelLeft) {
  TOds_OKCancelForm* ask = OdsOKCancelForm();
  if (ask == nullptr) return;
  ask->ShowCountdown = true;
  ask->AskTimed(tag, text, kDuelWaitSeconds, [](bool ok, std::int32_t answered) { CommandForm().CancelDuelInvitation(ok, answered); });
  // The OK button is hidden because the player who invites has nothing to accept; he can only wait
  // or cancel.
  if (ask->OKButton != nullptr) ask->OKButton->Visible = false;
  if (ask->CancelButton != nullptr) ask->CancelButton->Left = cancelLeft;
}

void MarkDuelPending() {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Families.DuelWaiting = true;
}

bool OwnHoldsItem(std::uint16_t item) { return OwnRole() != nullptr && OwnRole()->CompareItemCount(item, 0, 1); }

void ArmCombatPick(std::int32_t kind) {
  // The kind set here comes back as cursorKind and selects the branch in OnCombatTarget, so a new
  // kind needs a case there.
  ArmPick(kind, [](HitObject* hit, std::int32_t cursorKind) { OnCombatTarget(CommandForm(), hit, cursorKind); });
}

// Row 1 of the duel choice: the close duel's pick; row 2: a distant duel by a typed name (the list
// numbers its rows from 1).
void ChooseDuelWay(std::int32_t row) {
  constexpr std::uint8_t kNameDialog = 2;
  if (row == 1) {
    CommandForm().DuelKind = 0;
    // Kind 1 is also the challenge's, but the pick has its own callback, so the same cursor leads
    // to OnDuelTarget here and to OnChallengeTarget there.
    ArmPick(1, [](HitObject* hit, std::int32_t cursorKind) { OnDuelTarget(CommandForm(), hit, cursorKind); });
  } else if (row == 2) {
    if (TOds_TextInputForm* dialog = OpenTextInputDialog(kNameDialog))
      dialog->AskText("请输入对方姓名"_gbk, [](bool ok, const Bytes& name) { InviteDuelByName(ok, name); });
  }
}

// The invitation to `target` once he is chosen: a party's leader invites for the party, anyone
// else for himself (in the life-and-death arena at the price of a card, which the close pick
// asks to be carried).
void SendDuelInvitation(Tqe_CommandForm& form, std::int32_t target, bool cardNeeded) {
  Tqe_MsgSender* sender = Sender();
  const Bytes packed = PackDWord(static_cast<std::uint32_t>(target));
  if (OwnTeamId() != 0) {
    const Tqe_GroupManager* groups = GroupManager();
    const Tqe_Group* group = groups != nullptr ? groups->OwnGroupOf() : nullptr;
    // A missing group gets the same answer as not being its leader, so the member count below is
    // read from a group that exists.
    if (group == nullptr || group->LeaderId != OwnId()) return Note("你不是队长"_gbk);
    if (group->MemberCount == 0) return Note("人数不对"_gbk);
    form.DuelKind = 0;
    AskDuelWait(1, "等待对方回应中"_gbk, 100);
    if (sender != nullptr) sender->SendContestCommand(kContestTeamDuel, packed);
    MarkDuelPending();
    return;
  }
  form.DuelKind = 0;
  Bytes text = GbkString<"等待对方回应中">();
  // Only this arena asks for the card. In any other scene the invitation goes out with the plain
  // waiting text and cardNeeded has no effect.
  if (SceneNumber() == kLifeAndDeathArena) {
    // Without the card no invitation goes out, so no waiting window stands for one.
    if (cardNeeded && !OwnHoldsItem(kLifeAndDeathCard)) return Note("没有生死帖，无法进行生死擂台赛"_gbk);
    text += "，需扣除一张生死帖"_gbk;
  }
  // The tag tells the kinds of invitation apart when the waiting window is answered: 0 for a
  // single duel, 1 for a team's, and 2 for the one by card in OnDuelTarget.
  AskDuelWait(0, text, 70);
  if (sender != nullptr) sender->SendContestCommand(kContestDuel, packed);
  MarkDuelPending();
}

void ShowDuelChoice() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  // The order of the two rows matters, since ChooseDuelWay gets just the row number: 1 arms a pick
  // and 2 asks for a name.
  ShowChoiceList(*list, {300, 200, 194, 133, "add009", "请选择要切磋的方式"_gbk, 2113, 30, 56},
                 {Bytes("1.近距离切磋"_gbk), Bytes("2.远距离切磋"_gbk)}, ChooseDuelWay);
}

void RegisterAttack() {
  RegisterCommandAction(2000, [](Tqe_CommandForm&) {
    // The whole list is worked out before Refused sees it, so a check cannot lean on an earlier
    // one having passed. That is why helpers such as OwnCanStartFight deal with a missing
    // character themselves.
    if (Refused({SilentIf(IsCombatExemptId(OwnId())), InGroup(SceneGroup::Arena), InGroup(SceneGroup::Prison),
                 InGroup(SceneGroup::Tournament, "武林大会中无法PK"_gbk), InGroup(SceneGroup::NoCommand),
                 InGroup(SceneGroup::OrganisationHall), InGroup(SceneGroup::PlayerHome),
                 InGroup(SceneGroup::PrivateFightFree), Banned(1),
                 RefuseIf(!OwnCanStartFight(), "目前无法攻击别人"_gbk),
                 RefuseIf(OwnShipIsGhost(), "幽灵船不能肉搏"_gbk)}))
      return;
    if (const auto refusal = ProtectionRefusal()) {
      Note(*refusal);
      return;
    }
    // The cursor kind is passed on because the targets differ: AttackManTarget goes ahead only
    // with kind 2, while AttackNpcTarget also takes 10 for fighting NPCs.
    ArmPick(10, [](HitObject* hit, std::int32_t cursorKind) { OnAttackTarget(hit, cursorKind); });
  });
  RegisterCommandAction(2001, [](Tqe_CommandForm&) {
    ArmPick(6, [](HitObject* hit, std::int32_t) { OnEvaluateTarget(CommandForm(), hit); });
  });
}

void RegisterHelpAndChallenge() {
  RegisterCommandAction(2002, [](Tqe_CommandForm& form) {
    // A call for help needs a running fight, shown by scene mode 2, and a character without a
    // team. The time check comes as a silent refusal, so repeated clicks bring up no notes.
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(SceneMode() != 2, "非战斗中，不得执行本指令"_gbk),
                 RefuseIf(OwnTeamId() != 0, "组队无法求救"_gbk), SilentIf(FrameNow() - form.HelpTime < kHelpCallGapMs)}))
      return;
    std::vector<std::uint32_t> ids;
    if (const auto& visible = CommandMenuPortSet().visibleManIds) ids = visible();
    // The visible characters may include the own one, which is taken out so that the call is not
    // addressed to the caller.
    std::erase(ids, static_cast<std::uint32_t>(OwnId()));
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendHelpCall(ids);
    // The time is stored only when a call has got this far, so a refused attempt does not lengthen
    // the wait.
    form.HelpTime = FrameNow();
  });
  RegisterCommandAction(2003, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(IsCombatExemptId(OwnId())), InGroup(SceneGroup::Arena), InGroup(SceneGroup::NoCommand),
                 InGroup(SceneGroup::Tournament, "武林大会中无法叫战"_gbk), InGroup(SceneGroup::Prison),
                 InGroup(SceneGroup::OrganisationHallInner), InGroup(SceneGroup::PlayerHome),
                 InGroup(SceneGroup::PrivateFightFree), RefuseIf(!OwnCanStartFight(), "目前无法攻击别人"_gbk),
                 Banned(7)}))
      return;
    // Kind 1 leads through OnCombatTarget to OnChallengeTarget.
    ArmCombatPick(1);
  });
  RegisterCommandAction(2004, [](Tqe_CommandForm&) {
    if (Refused({InGroup(SceneGroup::Tournament, "武林大会中无法切磋"_gbk), InGroup(SceneGroup::NoCommand),
                 Banned(2), SilentIf(IsCombatExemptId(OwnId()))}))
      return;
    ShowDuelChoice();
  });
}

void RegisterJoinWatchAndArrest() {
  // Two commands share one set of checks and differ in cursor and notice: 2005 arms 31 for
  // OnMultiJoinTarget, and 2006 arms 6 for OnJoinTarget.
  for (const auto& [number, cursor, notice] : {std::tuple{2005, 31, "武林大会中无法交战"_gbk},
                                               std::tuple{2006, 6, "武林大会中无法参战"_gbk}}) {
    // Cursor and notice are captured by value, because the action runs long after this loop and
    // its variables are gone.
    RegisterCommandAction(number, [cursor = cursor, notice = notice](Tqe_CommandForm&) {
      if (Refused({SilentIf(IsStaffId(OwnId())), InGroup(SceneGroup::Tournament, notice),
                   InGroup(SceneGroup::OrganisationHallInner), InGroup(SceneGroup::PlayerHome)}))
        return;
      ArmCombatPick(cursor);
    });
  }
  RegisterCommandAction(2007, [](Tqe_CommandForm&) {
    // Ids up to 400 skip the hall and home checks: 400 may watch from there and 401 may not. The
    // check on scenes without commands holds for both.
    const bool player = OwnId() > 400;
    if (Refused({player ? InGroup(SceneGroup::OrganisationHallInner) : Passed(),
                 player ? InGroup(SceneGroup::PlayerHome) : Passed(), InGroup(SceneGroup::NoCommand)}))
      return;
    ArmCombatPick(12);
  });
  RegisterCommandAction(2014, [](Tqe_CommandForm&) {
    // Pairs of first and last scene, both ends included, so a single scene is written twice.
    // Scenes 1706 and 1721 are both barred, 1722 is not.
    static constexpr std::int32_t kArrestFree[][2] = {{64, 64}, {1706, 1721}, {1744, 1744}, {6460, 6462}, {17108, 17108}};
    const std::int32_t scene = SceneNumber();
    const bool special = std::any_of(std::begin(kArrestFree), std::end(kArrestFree),
                                     [scene](const std::int32_t(&r)[2]) { return scene >= r[0] && scene <= r[1]; });
    if (Refused({SilentIf(IsCombatExemptId(OwnId())), InGroup(SceneGroup::Arena),
                 RefuseIf(special, "特殊场景不能使用此指令"_gbk), InGroup(SceneGroup::Prison),
                 RefuseIf(!OwnCanStartFight(), "目前无法攻击别人"_gbk), Banned(6)}))
      return;
    // This pick uses the attack's kind 10 but has its own callback, so the click asks for an
    // arrest and does not start a fight.
    ArmPick(10, [](HitObject* hit, std::int32_t) { OnPickSectEnemy(CommandForm(), hit); });
  });
  // Going to sea: the shore point is picked with the sea cursor; the landing note names this cell.
  RegisterCommandAction(kGoToSeaCommand, [](Tqe_CommandForm&) {
    Tqe_Cursor* cursor = GameCursor();
    if (cursor == nullptr) return;
    // The cursor's file is loaded under its number before ArmPick asks for that number.
    cursor->LoadCursorFile(kSeaCursor, "cursor\\cur55_02.ani");
    ArmPick(kSeaCursor, [](HitObject*, std::int32_t) {
      const Tqe_MenuHandler* handler = MenuHandler();
      const Tqe_MapCtrl* view = MapView();
      if (handler == nullptr) return;
      // The mouse position is within the view, so the view's origin is added to get map pixels:
      // mouse x 300 with an origin of 1200 is map x 1500. The hit object is ignored because a
      // place is wanted, not a character.
      OnPickSeaPoint(handler->MouseX + (view != nullptr ? view->OriginX : 0),
                     handler->MouseY + (view != nullptr ? view->OriginY : 0));
    });
  });
}

void AttackManTarget(const Tqe_Man& man, std::int32_t cursorKind) {
  if (cursorKind != 2 || PlayerAttacksBarred()) return;
  // His escort cart rides as his first follower.
  if (man.Follower1 && RobbableEscort(*man.Follower1) && OwnTooGreenToRob()) return Note("实战经验不足100000,无法劫镖"_gbk);
  if (InSceneGroup(SceneGroup::Inn, SceneNumber())) return Note(SceneGroupNotice(SceneGroup::Inn));
  if (InSceneGroup(SceneGroup::NoAttack, SceneNumber())) return Note(SceneGroupNotice(SceneGroup::NoAttack));
  if (InMatch()) return Note("比赛中无法PK其他玩家"_gbk);
  const std::int32_t target = AttackTargetOf(man);
  if (target == -1) return;
  // In this scene the warning is skipped, but the call goes through the same function, so its
  // remaining checks still apply.
  if (SceneNumber() == kPlayerFightScene) return OnAttackPlayerConfirmed(true, target);
  HaltOwn();
  EndCursorAction();
  // The target travels as the question's tag and is looked up again once the answer comes.
  Ask("PK其它玩家会有严重后果，确定要攻击吗？"_gbk, target, OnAttackPlayerConfirmed);
}

void AttackNpcTarget(Tqe_NPC& npc, std::int32_t cursorKind) {
  if (npc.Id >= kFirstEventNpc && npc.Id <= kLastEventNpc) return;
  const int kind = npc.Kind.sect;
  // Kind 0 means no sect, so two characters without one do not count as fellow members.
  if (kind != 0 && kind == OwnSect()) {
    if (cursorKind != 2) return;
    HaltOwn();
    // The tag is the NPC's index here, not its id; OnAttackNpcConfirmed turns it back into the
    // number.
    Ask("PK同门派NPC会有严重后果，确定要攻击吗？"_gbk, NpcIndexOf(npc), OnAttackNpcConfirmed);
    return;
  }
  if ((cursorKind != 2 && cursorKind != 10) || !FightingNpcKind(kind)) return;
  // The pick ends before the last checks, so a click on a fighting NPC with a number below 10000
  // uses it up without a battle.
  EndCursorAction();
  const int index = NpcIndexOf(npc);
  if (npc.Id < kFirstFightableNpc || index < 0) return;
  // The battle gets both the number, as the target, and the index, as the extra value.
  // OnAttackNpcConfirmed passes the same pair.
  Battle(npc.Id, kAttackNpc, index);
}

// A robbery of the cart a player escorts, asked first.
void AttackEscortCart(const Tqe_Car& cart) {
  static constexpr std::int32_t kCartInns[] = {1309, 3309, 3320};
  if (!RobbableEscort(cart) || cart.Owner == nullptr) return;
  if (OwnTooGreenToRob()) return Note("实战经验不足100000,无法劫镖"_gbk);
  if (std::find(std::begin(kCartInns), std::end(kCartInns), SceneNumber()) != std::end(kCartInns))
    return Note(SceneGroupNotice(SceneGroup::Inn));
  if (InMatch()) return Note("比赛中无法PK其他玩家"_gbk);
  // The fight is with the cart's owner, not the cart, which is why a cart without an owner was
  // dropped above. After the question it goes on as an ordinary attack on a player.
  const std::int32_t target = AttackTargetOf(*cart.Owner);
  if (target == -1) return;
  HaltOwn();
  EndCursorAction();
  Ask("是否要劫走玩家的镖?"_gbk, target, OnAttackPlayerConfirmed);
}

}  // namespace

void OnCombatTarget(Tqe_CommandForm& form, HitObject* hit, std::int32_t cursorKind) {
  (void)form;
  // Each kind matches one that a command arms or the cursor reports; a kind without a case does
  // nothing.
  switch (cursorKind) {
    case 1: OnChallengeTarget(hit); break;
    case 2: OnAttackTarget(hit, cursorKind); break;
    case 6: OnJoinTarget(hit); break;
    case 12: OnWatchTarget(hit); break;
    case 31: OnMultiJoinTarget(hit); break;
    default: break;
  }
}

// The inn and sect checks come first; the capture request goes only for another character.
void OnPickSeaPoint(std::int32_t x, std::int32_t y) {
  constexpr std::int32_t kSeaReach = 300, kShipPutToSea = 0x36;
  Tqe_Cursor* cursor = GameCursor();
  // The pick is ended first, so every refusal below leaves the normal cursor and the player has to
  // choose the command again.
  if (cursor != nullptr) cursor->CancelAction();
  const Tqe_Man* own = OwnMan();
  if (own == nullptr) return;
  // The reach is measured on each axis, so it is a square: 300 pixels away on both axes is
  // accepted, 301 on either one is too far.
  if (std::abs(x - own->GetX()) > kSeaReach || std::abs(y - own->GetY()) > kSeaReach)
    return Note("距离太远，无法出海"_gbk);
  const TVex_Draw* map = TileMap();
  // A shore point is a blocked cell that is not sea. The sea test takes pixels and the block test
  // takes 16-pixel cells, so x 1500 is looked up as cell 93.
  if (map == nullptr || map->IsSeaCell(x, y) || !map->IsBlocked16(x / 16, y / 16)) return;
  // The request carries the point as two 16-bit words: a point off that range is no shore.
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) return;
  if (cursor != nullptr) {
    cursor->TargetPointX = static_cast<std::uint16_t>(x);
    cursor->TargetPointY = static_cast<std::uint16_t>(y);
  }
  if (Tqe_MsgSender* sender = Sender())
    sender->SendShipCommand(kShipPutToSea, PackWord(static_cast<std::uint16_t>(x)) + PackWord(static_cast<std::uint16_t>(y)));
}

void OnPickSectEnemy(Tqe_CommandForm& form, HitObject* hit) {
  if (hit == nullptr) return;
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  if (man != nullptr && InSceneGroup(SceneGroup::Inn, SceneNumber())) return Note("客栈内无法攻击"_gbk);
  if (man == nullptr || man == OwnMan()) return Note("欲抓拿门派公敌请点选玩家"_gbk);
  if (OwnSect() == 0) return Note("你目前未加入任何门派，不可使用抓拿公敌指令"_gbk);
  if (man->Id == -1) return;
  const Tqe_ManManager* men = ManManager();
  // The index is kept for StartCaptureBattle, while the request carries the id. No fight begins
  // here.
  form.CaptureTargetIndex = men != nullptr ? men->IndexOfId(man->Id) : -1;
  if (Tqe_MsgSender* sender = Sender()) sender->SendArrestEnemy(static_cast<std::uint32_t>(man->Id), true);
}

void StartCaptureBattle(Tqe_CommandForm& form) {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men != nullptr ? men->ManAt(form.CaptureTargetIndex) : nullptr;
  if (man == nullptr) return;
  // The target is worked out from the character now at the remembered index, so his present state
  // counts and not the one at the click.
  const std::int32_t target = AttackTargetOf(*man);
  if (!men->CanWalkToMan(target)) return;
  Battle(target, kCapture, 0);
}

void OnPickAppraiseTarget(Tqe_CommandForm& form, HitObject* hit, int subCode) {
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  if (man == nullptr) return;
  if (const Tqe_PlayerManager* players = PlayerManager())
    if (const Tqe_Player* player = players->PlayerAt(players->IndexOfId(man->Id))) form.EvaluationTarget = player->GetName();
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd148(subCode, static_cast<std::uint32_t>(man->Id), {}, 0);
}

void OnEvaluateTarget(Tqe_CommandForm& form, HitObject* hit) {
  Tqe_MsgSender* sender = Sender();
  if (auto* man = dynamic_cast<Tqe_Man*>(hit)) {
    // A click on oneself is dropped before the name is stored, so the last target's name is not
    // overwritten.
    if (man->Id == OwnId()) return;
    if (const Tqe_PlayerManager* players = PlayerManager())
      if (const Tqe_Player* player = players->PlayerAt(players->IndexOfId(man->Id))) form.EvaluationTarget = player->GetName();
    if (sender != nullptr) sender->SendCmd102(static_cast<std::uint32_t>(man->Id));
  } else if (auto* npc = dynamic_cast<Tqe_NPC*>(hit)) {
    form.EvaluationTarget = npc->Name;
    if (sender != nullptr) sender->SendCmd102(static_cast<std::uint32_t>(npc->Id + kEvaluatedNpcBase));
  }
}

void OnAttackTarget(HitObject* hit, std::int32_t cursorKind) {
  if (hit == nullptr) return;
  if (SceneNumber() == kPortScene) return Note("港口禁止战斗"_gbk);
  // The type of the clicked object picks the handler, and each branch returns. A monster handles
  // its own click, and an object of any other type is ignored.
  if (auto* man = dynamic_cast<Tqe_Man*>(hit)) return AttackManTarget(*man, cursorKind);
  if (auto* npc = dynamic_cast<Tqe_NPC*>(hit)) return AttackNpcTarget(*npc, cursorKind);
  if (auto* monster = dynamic_cast<Tqe_Hunter*>(hit)) return monster->AttackClick();
  if (auto* cart = dynamic_cast<Tqe_Car*>(hit)) AttackEscortCart(*cart);
}

void OnAttackPlayerConfirmed(bool ok, std::int32_t target) {
  if (!ok) return;
  const Tqe_ManManager* men = ManManager();
  // The player may have taken his time over the question, so the target is checked afresh: still
  // present, available, no merchant and within walking reach. These checks belong here and not
  // before the question.
  if (men == nullptr || men->IndexOfId(target) < 0) return;
  if (const auto& unavailable = CommandMenuPortSet().characterUnavailable; unavailable && unavailable(target)) return;
  if (IsMerchantInTable(target)) return Note("无法攻击商人"_gbk);
  if (MedicineRunning()) return Note("药效期间内，不得PK其他玩家"_gbk);
  if (!men->CanWalkToMan(target)) return;
  Battle(target, kAttackPlayer, 0);
}

void OnAttackNpcConfirmed(bool ok, std::int32_t npcIndex) {
  if (!ok || npcIndex == -1) return;
  // The index is turned into a number at this point because the NPC may have gone while the
  // question was open; a negative number ends it.
  const std::int32_t number = NpcNumberAt(npcIndex);
  if (number < 0) return;
  EndCursorAction();
  if (number < kFirstFightableNpc) return;
  Battle(number, kAttackNpc, npcIndex);
}

void OnChallengeTarget(HitObject* hit) {
  if (hit == nullptr) return;
  if (SceneNumber() == kPortScene) return Note("港口禁止战斗"_gbk);
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  if (InSceneGroup(SceneGroup::Inn, SceneNumber())) return Note(SceneGroupNotice(SceneGroup::Inn));
  const std::int32_t target = AttackTargetOf(*man);
  if (target == -1) return;
  if (IsMerchantInTable(target)) return Note("无法对商人进行叫战"_gbk);
  // Unlike an attack, a challenge starts at once, with no question and no test of whether the
  // target can be walked to.
  Battle(target, kChallenge, 0);
}

namespace {
void JoinBattleOf(HitObject* hit, const BattleKind& kind) {
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  // The id comes from the fight the clicked character is in, so -1 means there is none for us to
  // enter. Joining, multi-joining and watching differ only in the battle kind passed in.
  const std::int32_t target = man->FightJoinId(OwnId(), OwnTeamId());
  if (target == -1) return;
  Battle(target, kind, 0);
}
}  // namespace

void OnJoinTarget(HitObject* hit) { JoinBattleOf(hit, kJoin); }
void OnMultiJoinTarget(HitObject* hit) { JoinBattleOf(hit, kMultiJoin); }
void OnWatchTarget(HitObject* hit) { JoinBattleOf(hit, kWatch); }

void OnDuelTarget(Tqe_CommandForm& form, HitObject* hit, std::int32_t cursorKind) {
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  const std::int32_t target = AttackTargetOf(*man);
  // The clicked character may lead to an id other than his own, so the comparison with oneself is
  // made on the result.
  if (target == -1 || target == OwnId()) return;
  if (IsMerchantInTable(target)) return Note("无法与商人进行切磋"_gbk);
  form.DuelKind = 0;
  // The card's cursor has its own request and DuelKind 2, and does nothing for a character in a
  // team. Every other cursor goes the common way, where the team's leader may invite.
  if (cursorKind == kDuelCardCursor) {
    if (OwnTeamId() != 0) return;
    form.DuelKind = 2;
    AskDuelWait(2, "等待对方回应中，需扣除一张比武帖"_gbk, 70);
    if (Tqe_MsgSender* sender = Sender()) sender->SendDuelInvite(static_cast<std::uint32_t>(target));
    MarkDuelPending();
    return;
  }
  SendDuelInvitation(form, target, true);
}

void InviteDuelByName(bool ok, std::string_view name) {
  if (!ok) return;
  if (name.empty()) return Note("姓名不可为空白"_gbk);
  const Tqe_PlayerManager* players = PlayerManager();
  // An unknown name and a player who is not online both end as a null player and share one
  // message.
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (player == nullptr) return Note("输入名称错误或玩家不在线上"_gbk);
  if (player->Id == OwnId()) return Note("切磋对象不能是自己"_gbk);
  if (IsMerchantInTable(player->Id)) return Note("无法与商人进行切磋"_gbk);
  // The false leaves out the card check, so in the arena an invitation by name goes out without
  // looking for the card.
  SendDuelInvitation(CommandForm(), player->Id, false);
}

void RegisterCombatCommands() {
  // This only fills the command table; the checks inside each action run when the player chooses
  // the command.
  RegisterAttack();
  RegisterHelpAndChallenge();
  RegisterJoinWatchAndArrest();
}

}  // namespace xv::commands
