// Kind 19's window rows: each opens its window through the registry with the row's values.
#include "features/npc_services/npc_service_windows.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/npc_services/npc_service_context.h"
#include "screens/shared_dialogs.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "ui/qe_cursor.h"
#include "ui/game_clock.h"
#include "ui/qe_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "windows/celebration_windows.h"
#include "windows/ny_face_off_form.h"
#include "windows/ny_pure_list_form.h"
#include "core/npc_table.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"

namespace xv {
namespace {

// Carries out the service rows that mostly open a window, and also those for homes, ships, horses
// and marriage. WindowService switches on call.param, lets the small helpers test the conditions,
// then opens a window, sends a message or puts a question. It returns true for a service it knows,
// even a refused one, and sets `waits` for the few whose effect stays open with the window.
// Questions and target picks are answered later through callbacks, which fetch the role, sender or
// scene afresh instead of keeping pointers. Optional ports supply the game state, and each use
// decides what an unset port means.
constexpr std::uint8_t kEnterSharkArena = 19;

using namespace npc_services;

// Without an own role the action counts as allowed. On false the callers drop the service and show
// no notice themselves.
bool Rated() {
  Tqe_Role* role = OwnRoleMutable();
  return role == nullptr || role->AllowAction();
}

// Either sign is enough: a spouse id, or a name with something other than blanks. The test is
// loose because it bars a new marriage; MarriedWithName is the strict one. Id 0 with a name of
// spaces counts as single.
bool Married() {
  const Tqe_Role* role = OwnRole();
  if (role == nullptr) return false;
  const std::string_view name = role->SpouseName;
  return role->Spouse != 0 || name.find_first_not_of(' ') != std::string_view::npos;
}

// Factions 10 and 19 marry only as lay disciples (holding exactly one of their item).
bool LayDiscipleRefused() {
  const Tqe_Role* role = OwnRole();
  if (role == nullptr) return false;
  // True means refused. For example, faction 10 with no item 50060, or with two of them, is
  // refused, while a faction other than 10 and 19 passes whatever it holds.
  const std::uint16_t faction = Faction();
  return (faction == 10 && !role->CompareItemCount(50060, 2, 1)) || (faction == 19 && !role->CompareItemCount(50521, 2, 1));
}

// Faction 23 without exactly one item 50606: the marriage would betray the sect, so it is asked
// first; true when the question is on show.
bool AskSectBetrayal(std::int32_t mode) {
  const Tqe_Role* role = OwnRole();
  // False tells the caller to go on with the marriage at once; true means the answer will decide,
  // so the caller must do nothing more.
  if (role == nullptr || Faction() != 23 || role->CompareItemCount(50606, 2, 1)) return false;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return false;
  // The mode travels with the question as its tag and comes back with the answer, so one callback
  // serves both the partner request and the booking.
  ask->AskWithTag(GbkString<"贵门派结婚会触发叛派，确定要结婚吗？">(), mode, [](bool ok, std::int32_t tag) {
    if (Tqe_Role* own = OwnRoleMutable()) own->OnMarriageQuestion(ok, tag);
  });
  return true;
}

// Gives 0 without a scene, which equals none of the map numbers tested below.
std::uint16_t MapId() { return SceneCtrl() != nullptr ? SceneCtrl()->MapId : 0; }

// The shipyard menus stay closed in a party or while one is open.
void ShipyardMenu(std::int32_t a, std::int32_t b) {
  if (!InParty() && WindowInstance(RegisteredWindow::ShipyardMenu) == nullptr)
    OpenServiceWindow(RegisteredWindow::ShipyardMenu, a, b);
}

// Divorce asks for both the married flag and the spouse's name.
bool MarriedWithName() {
  // Spouse id 12 with a blank name is married for Married() but not here, so the divorce question
  // is not put.
  const Tqe_Role* role = OwnRole();
  if (role == nullptr) return false;
  const std::string_view name = role->SpouseName;
  return role->Spouse != 0 && name.find_first_not_of(' ') != std::string_view::npos;
}

// Shifting takes the lowest byte first whatever the machine's own byte order: 0x01020304 becomes
// 04 03 02 01.
Bytes LittleEndianId(std::uint32_t id) {
  Bytes out;
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((id >> shift) & 0xFF);
  return out;
}

// Takes over the callback, so each divorce service brings its own reaction. Without the form the
// callback is dropped and nothing is sent.
void AskDivorce(TaggedAnswer answer) {
  if (Tqe_OKCancelForm* ask = OKCancelForm()) ask->AskWithTag(GbkString<"你确定要离婚吗？">(), 0, std::move(answer));
}

// The divorce question's yes: the spouse must be on line (0x8A 0x0B with the spouse's id).
void OnDivorceAnswer(bool ok, std::int32_t) {
  const Tqe_Role* role = OwnRole();
  if (!ok || role == nullptr) return;
  const Tqe_PlayerManager* players = PlayerManager();
  // An index of -1 means the spouse is not among the known players. A missing player manager is
  // treated the same way, so the player gets the notice in both cases.
  if (players == nullptr || players->IndexOfId(role->Spouse) == -1) {
    Notice(GbkString<"此人目前不在线上">());
    return;
  }
  // Five bytes: the command byte 0x0B and the four of the id.
  const Bytes body = Bytes(1, '\x0B') + LittleEndianId(static_cast<std::uint32_t>(role->Spouse));
  if (Tqe_MsgSender* s = Sender()) s->SendWeddingCommand(body);
}

// A clicked known player other than the own one is the wedding's guest target (0x8A 0x0E, id).
void OnWeddingTargetPicked() {
  const Tqe_MenuHandler* menus = MenuHandler();
  const Tqe_ManManager* men = ManManager();
  // The cast gives null when nothing was hit or when the hit object is no Tqe_Man, so one null
  // test below covers both.
  const auto* man = menus != nullptr ? dynamic_cast<const Tqe_Man*>(menus->Hit) : nullptr;
  if (man == nullptr || men == nullptr || man->Id == men->OwnId || men->IndexOfId(man->Id) == -1) return;
  const Bytes body = Bytes(1, '\x0E') + LittleEndianId(static_cast<std::uint32_t>(man->Id));
  if (Tqe_MsgSender* s = Sender()) s->SendWeddingCommand(body);
}

// Ships: nothing without a boat out or while the own ship's state is 7.
bool ShipServiceOpen() {
  // The two ports default in opposite ways: without boatOut the service is closed, without
  // ownShipState the state is not held against it.
  const auto& boatOut = SceneEffectPortSet().boatOut;
  if (!boatOut || !boatOut()) return false;
  const auto& state = NpcServicePortSet().ownShipState;
  return !state || state() != 7;
}

// Calling an empty std::function throws, so the port is tested first and an unset one reads as
// false.
bool PortTrue(const std::function<bool()>& port) { return port && port(); }

bool SiegeFlag() { return PortTrue(NpcServicePortSet().siegeFlag); }

}  // namespace

// The window is looked up before it is opened, so one that is not registered gives a log line and
// false. The rows that wait depend on this result; a and b go to the window unchanged.
bool OpenServiceWindow(RegisteredWindow which, std::int32_t a, std::int32_t b) {
  if (EnsureWindow(which) == nullptr) {
    LogInfo("Tqe_SceneCtrl.RunEffect(19)! window " + std::to_string(static_cast<int>(which)) + " not registered");
    return false;
  }
  OpenWindow(which, a, b);
  return true;
}

void AskRecordArt(std::int32_t fee) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  // The fee is just shown in the question; the message sent on a yes does not carry it.
  ask->AskWithTag(GbkString<"记录武功要花银两">() + std::to_string(fee) + GbkString<"，要记录吗？">(), 0,
                  [](bool ok, std::int32_t) {
                    // The arts are recorded by the server (0x98 5).
                    if (Tqe_MsgSender* sender = Sender(); ok && sender != nullptr) sender->SendTableGameCommand(5, {});
                  });
}

// Takes the player out through the exit that belongs to the current map. Everything that can fail
// is tested first, so a party, a missing scene or port, or a map without an exit leaves no message
// sent and no flag raised.
void LeaveHome() {
  if (InParty()) return;
  Tqe_SceneCtrl* scene = SceneCtrl();
  const auto& houseExit = SceneEffectPortSet().houseExit;
  if (scene == nullptr || !houseExit) return;
  const std::optional<HouseExit> exit = houseExit(scene->MapId);
  if (!exit) {
    LogInfo("Tqe_SceneCtrl.RunEffect(19)! map " + std::to_string(scene->MapId) + " has no house exit");
    return;
  }
  if (Tqe_MsgSender* s = Sender()) s->SendCmd36Sub5(2);
  // The flag and its time are set and the own man is halted before the request goes out, so the
  // character is not still walking when the change is asked for.
  scene->SendChangeScene = 1;
  scene->ChangeTime = FrameClock;
  if (Tqe_ManManager* men = ManManager(); men != nullptr && men->OwnMan != nullptr) men->OwnMan->Halt();
  // Mind the argument order: the direction stands between x and y.
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendSceneChange(exit->map, exit->x, exit->direction, exit->y);
}

// True means the service number belongs here, whether or not anything was opened. `waits` is
// written by services 37, 99 and 100 and otherwise left as it came, so the caller must set it
// beforehand.
bool WindowService(const ServiceCall& call, bool& waits) {
  using W = RegisteredWindow;
  const std::int32_t service = call.param;
  Tqe_MsgSender* s = Sender();
  switch (service) {
    case 3:
      OpenServiceWindow(W::PostOffice, 3);
      if (s) s->SendOpenPostOffice();
      return true;
    case 4:
    case 5:
      // The last value picks the escort page: 1 for service 4 and 2 for service 5; services 6 and
      // 11 below pass 3 and 4.
      if (Rated()) OpenServiceWindow(W::Escort, service, service == 4 ? 1 : 2);
      return true;
    case 6: OpenServiceWindow(W::Escort, 6, 3); return true;
    case 7:
    case 40: OpenServiceWindow(W::Bank, service); return true;
    case 8:
      if (s) s->SendOpenBank();
      OpenServiceWindow(W::Bank, 8, 0);
      return true;
    case 9:
      if (Rated()) OpenServiceWindow(W::Bank, 9);
      return true;
    case 10:
      // Tested before the bank request, so a refused player sends nothing to the server.
      if (!Rated()) return true;
      if (s) s->SendOpenBank();
      OpenServiceWindow(W::Bank, 10, 1);
      return true;
    case 11: OpenServiceWindow(W::Escort, 11, 4); return true;
    case 12: OpenServiceWindow(W::PostOffice, 12); return true;
    case 13:
      if (s) s->SendBillboardRequest(9);
      return true;
    case 14:
    case 18:
    case 19:
      // One board at a time: an open billboard or ten board blocks the row. Services 14, 18 and 19
      // pass 1, 2 and 3.
      if (WindowInstance(W::Billboard) == nullptr && TenBoard() == nullptr)
        OpenServiceWindow(W::Billboard, service == 14 ? 1 : service == 18 ? 2 : 3);
      return true;
    case 15:
    case 16: OpenServiceWindow(W::Bounty, service); return true;
    case 17:
      // The registered instance is cleared before opening, so no earlier window is found under
      // this entry. Services 26, 27 and 150 do the same.
      SetWindowInstance(W::SkillDeletion, nullptr);
      OpenServiceWindow(W::SkillDeletion);
      return true;
    case 24:
      OpenServiceWindow(W::Mercenary, 2);
      if (s) s->SendMercenaryCmd3();
      return true;
    case 26:
      SetWindowInstance(W::Escort, nullptr);
      OpenServiceWindow(W::Escort, 26, 3);
      return true;
    case 27:
      SetWindowInstance(W::Lottery, nullptr);
      OpenServiceWindow(W::Lottery);
      return true;
    case 32:
    case 34: {
      // The list's jail is the one of the keeper's sect; the request goes out with it.
      const std::uint16_t slot = call.npcId != 0 ? FindNpc(call.npcId) : 0;
      // Slot 0 stands for no keeper, either because the row names none or because the table has no
      // match, and leads to jail 0.
      const std::int32_t jail = slot != 0 ? Tny_PureListForm::JailMapOfSect(NpcTable[slot].sect) : 0;
      OpenServiceWindow(W::JailList, service == 32 ? 0 : 2, jail);
      // A keeper whose sect has no jail (or an unknown sect) asks for no list.
      if (jail > 0 && s) s->SendRescuePrisoner(jail);
      return true;
    }
    case 35: {
      const Tqe_Role* role = OwnRole();
      // Without an own role the form is opened with appearance 0.
      FaceOffFormMadeOnce().Open(role != nullptr ? role->Appearance : 0, OwnProfession(), 0);
      return true;
    }
    case 37:
      // The effect waits only if the window really opened. With an unregistered window there would
      // be nothing to end the wait.
      waits = OpenServiceWindow(W::ZoneStoreRes);
      return true;
    case 51:
    case 52:
    case 53:
      // Services 51, 52 and 53 pass 1, 0 and 2 in that order, so the second value does not follow
      // the service number.
      if (WindowInstance(W::OptionPop5) == nullptr) OpenServiceWindow(W::OptionPop5, 3, service == 51 ? 1 : service == 52 ? 0 : 2);
      return true;
    case 63:
    case 64:
      // The comma runs the notice and then returns true: the service was handled, though refused.
      if (WindowInstance(W::GameRoom) != nullptr) return Notice(GbkString<"请先离开娱乐场">()), true;
      // Service 63 opens the menu with 1 and 2. Service 64 passes 2 and then 5 on map 66, or 3 on
      // another map.
      ShipyardMenu(service == 63 ? 1 : 2, service == 63 ? 2 : MapId() == 66 ? 5 : 3);
      return true;
    case 69: ShipyardMenu(2, 4); return true;
    case 88:
      if (!Simplified()) OpenServiceWindow(W::NpcTournament);
      return true;
    case 99:
      waits = OpenServiceWindow(W::SelectNumber);
      return true;
    case 100:
      waits = OpenServiceWindow(W::NumberGift);
      return true;
    case 102: OpenServiceWindow(W::DeleteRoleConfirm, 6); return true;
    case 122: {
      const std::uint16_t faction = Faction();
      // Numbers above 100 are passed as they are and the rest become 101: faction 105 stays 105,
      // faction 10 gives 101.
      OpenServiceWindow(W::FactionRace, faction > 100 ? faction : 101);
      return true;
    }
    case 123: {
      if (InParty()) {
        Notice(GbkString<"请解散队伍">());
        return true;
      }
      if (WindowInstance(W::EminentSelectNpc) == nullptr) OpenServiceWindow(W::EminentSelectNpc, 2, 1);
      return true;
    }
    case 149: OpenServiceWindow(W::ItemMall); return true;
    case 150:
      SetWindowInstance(W::Inlay, nullptr);
      OpenServiceWindow(W::Inlay, 1);
      return true;
    case 152: OpenServiceWindow(W::StrongBox, 3); return true;
    case 156:
      if (MapId() == 17011) OpenServiceWindow(W::DotaStore);
      return true;
    case 160:
      if (PortTrue(NpcServicePortSet().startModeSet)) return true;
      if (Online25Hours())
        OpenServiceWindow(W::SlotPrizeChoice);
      else
        Notice(GbkString<"上线时数,需大于25小时才能开启此战役">());
      return true;
    case 206: OpenServiceWindow(W::LogoutStudy); return true;
    case 209:
      OpenServiceWindow(W::GameBoard);
      if (NpcServicePortSet().raiseBoardGameFlag) NpcServicePortSet().raiseBoardGameFlag();
      return true;
    case 47: {
      // Nothing may start while the hall talk is open, so this comes before the command NPC is
      // changed.
      if (PortTrue(NpcServicePortSet().hallTalkOpen)) return true;
      if (call.npcId != 0 && NpcServicePortSet().setCommandNpc) NpcServicePortSet().setCommandNpc(call.npcId);
      // An unset port gives -1, which matches neither branch below, so no talk opens and no battle
      // starts.
      const std::int32_t siege = NpcServicePortSet().siegeState ? NpcServicePortSet().siegeState() : -1;
      const auto& talk = NpcServicePortSet().showHallTalk;
      if (siege == 1) {
        if (talk) talk(3);
      } else if (siege == 0) {
        // In state 0 the holder of item 53071 starts the battle; without the item the player gets
        // talk 4 instead.
        if (Held(53071) != 0) {
          if (NpcServicePortSet().startArenaBattle) NpcServicePortSet().startArenaBattle();
        } else if (talk) {
          talk(4);
        }
      }
      return true;
    }
    case 130: {
      const std::int32_t used = NpcServicePortSet().specialPointsUsed ? NpcServicePortSet().specialPointsUsed() : 0;
      // The bounds are the last counts that pass: 209 used still opens the window and 210 is
      // refused, or 249 and 250 with the extension.
      if (used > (PortTrue(NpcServicePortSet().pointExtension) ? 249 : 209)) return Notice(GbkString<"无剩余绝技点数">()), true;
      OpenServiceWindow(W::ExchangePoint);
      return true;
    }
    case 147:
    case 148:
      if (!PortTrue(NpcServicePortSet().sharkOwned)) return Notice(GbkString<"你没有鲨鱼了！">()), true;
      if (service == 147) return OpenServiceWindow(W::SharkMenu), true;
      // Fullness must be at least 11. An unset port reads as 0 and is refused too.
      if ((NpcServicePortSet().sharkFullness ? NpcServicePortSet().sharkFullness() : 0) <= 10)
        return Notice(GbkString<"饱食度不足，无法参与比赛...">()), true;
      // The arena's enter request; the menu opens with no match listed.
      if (s) s->SendCmd159(Bytes(1, static_cast<char>(kEnterSharkArena)));
      OpenServiceWindow(W::SharkRace);
      return true;
    // Ships.
    case 59:
    case 60:
      // One ship command with a one-byte body serves three services: 59 sends 1, 60 sends 2 and 61
      // below sends 3.
      if (ShipServiceOpen() && s) s->SendShipCommand(50, service == 59 ? "\x01" : "\x02");
      return true;
    case 61:
      // A search already under way stops the row here, so the area is not marked again and no
      // second request goes out.
      if (!ShipServiceOpen() || PortTrue(NpcServicePortSet().boatSearching)) return true;
      if (NpcServicePortSet().markSearchArea) NpcServicePortSet().markSearchArea();
      if (s) s->SendShipCommand(50, "\x03");
      return true;
    case 62: {
      if (MapId() == 9857 && SiegeFlag()) return true;
      const auto& raise = NpcServicePortSet().raiseShipRequest;
      // The raise port can veto the request by returning false; unset, it does not stand in the
      // way. It is called before the sender is tested, so it runs even if nothing can be sent.
      if ((!raise || raise()) && s) s->SendShipCommand(19, {});
      return true;
    }
    case 133:
      if (Tqe_OKCancelForm* ask = OKCancelForm())
        ask->AskWithTag(GbkString<"要买爆炸船吗?(一艘2万)">(), 0, [](bool ok, std::int32_t) {
          if (Tqe_MsgSender* sender = Sender(); ok && sender != nullptr) sender->SendHomeCmd72();
        });
      return true;
    // Horses and the ship's name.
    case 67:
    case 68: {
      const Tqe_ManManager* men = ManManager();
      const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
      const bool horse = own != nullptr && own->Horse != nullptr;
      if (service == 67) {
        if (horse) return Notice(GbkString<"已有马匹跟随">()), true;
        if (s) s->SendCallHorse();
        return true;
      }
      if (!horse) return Notice(GbkString<"无马匹跟随">()), true;
      // A rider sends the mount state first and the stable request after it. `own` needs no test
      // here, because a horse was found through it.
      if (s && own->Riding != 0) s->SendMountState(2);
      if (s) s->SendStableHorse();
      return true;
    }
    case 78:
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskText(GbkString<"请输入船名">(), [](bool ok, std::string_view text) {
          if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SendAnswerText(ok, text);
        });
      return true;
    case 219:
      if (!Online25Hours()) return Notice(GbkString<"上线时数不足">()), true;
      // 9999 is enough, 9998 is refused.
      if (Money() <= 9998) return Notice(GbkString<"钱不够">()), true;
      if (Tqe_Cursor* cursor = GameCursor()) {
        // The row ends at once, and the cursor keeps the action until a target is picked. The
        // scene is looked up at that moment.
        cursor->SetKind(6);
        cursor->ArmAction([](std::int32_t, platform::ShiftState) {
          if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->OnPlayerTargetPicked();
        });
      }
      return true;
    // Marriage: faction 23 marries outside the sect only after its question (tag 1 asks for the
    // partner, tag 0 books the wedding); the answer goes to the own character.
    case 20:
      // The sect question stands last in the chain because testing it already puts it on show; a
      // player refused for another reason must not see it. When no question is needed, the role
      // gets a yes with tag 1 directly.
      if (Married()) {
        Notice(GbkString<"你已婚">());
      } else if (LayDiscipleRefused()) {
        Notice(GbkString<"俗家弟子才能结婚">());
      } else if (!AskSectBetrayal(1)) {
        if (Tqe_Role* role = OwnRoleMutable()) role->OnMarriageQuestion(true, 1);
      }
      return true;
    case 28:
      if (LayDiscipleRefused()) {
        Notice(GbkString<"俗家弟子才能结婚">());
      } else if (Money() <= 1999) {
        // 2000 is the least that passes this check.
        Notice(GbkString<"钱不够">());
      } else if (Married()) {
        // Booking tests the money before the marriage, so a married player with 1999 reads the
        // notice about money.
        Notice(GbkString<"已婚者不能预约婚礼">());
      } else if (!AskSectBetrayal(0) && s) {
        s->SendWeddingCommand("\x01");
      }
      return true;
    case 29:
      if (s) s->SendWeddingCommand("\x09");
      return true;
    case 21:
      // Both the id and the name are needed, since the yes sends the spouse's id to the server.
      if (!MarriedWithName()) return Notice(GbkString<"你不是已婚者">()), true;
      AskDivorce(OnDivorceAnswer);
      return true;
    case 83:
      // Needs 3000000 in hand. Unlike service 21, the yes here sends a single byte without the
      // spouse's id and does not look whether the spouse is on line.
      if (Money() <= 2999999) return Notice(GbkString<"身上钱不够">()), true;
      AskDivorce([](bool ok, std::int32_t) {
        if (Tqe_MsgSender* sender = Sender(); ok && sender != nullptr) sender->SendWeddingCommand("\x12");
      });
      return true;
    case 36:
      if (Tqe_Cursor* cursor = GameCursor()) {
        cursor->SetKind(6);
        // The guest is chosen by a later click, and OnWeddingTargetPicked then checks what was hit
        // before sending.
        cursor->ArmAction([](std::int32_t, platform::ShiftState) { OnWeddingTargetPicked(); });
      }
      return true;
    case 39:
      if (s) s->SendWeddingCommand("\x0D");
      return true;
    default:
      // Tells the caller that this number is not handled here; nothing has been opened or sent and
      // `waits` is unchanged.
      return false;
  }
}

}  // namespace xv
