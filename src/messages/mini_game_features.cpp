/*
 * Decodes the bodies of message 184's feature sub-codes and applies them to the own role, the
 * cursor, the men on the map, or a window or manager behind a port.
 * RegisterMiniGameFeatureSubCodes binds the numbers to the handlers, which get the body without
 * its sub-code byte. Fields are read front to back through BodyCursor, so the order of the reads
 * is the message layout. Role, cursor and man lookups can give null, and the effect on that object
 * is then skipped. Some results depend on earlier state: the command form's remembered item picks
 * a text, and PendingFigure waits on the stage until the guess timer ends.
 */
#include "messages/mini_game_features.h"

#include <cstdint>
#include <limits>
#include <string>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/mini_game_message.h"
#include "messages/mini_game_ports.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "ui/cursor_world.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// The item the own role must hold before sub-codes 177 (open the bag) and 178 (put into it) do
// their work.
constexpr std::uint16_t kStorageBagItem = 58276;
constexpr std::size_t kPouchRecords = 7;
constexpr std::uint16_t kGuessFigureSlot = 103;
constexpr std::int32_t kGuessMs = 5000;
constexpr std::int32_t kPointRemovalCursor = 11;
constexpr std::int32_t kTargetCursorSlot = 2;

const MiniGamePorts& MiniPorts() { return MiniGamePortSet(); }

// A port left unset counts as "no such window", so the opening guarded by it goes ahead. The first
// test also keeps an empty std::function from being called, which would throw.
bool PortExists(const std::function<bool()>& exists) { return exists && exists(); }

// Five bytes: id (2), value (2), sub (1). The three reads stay separate statements because their
// order is the layout. HandleStorageBag checks its body against the same five bytes.
ItemKey ReadItemKey(BodyCursor& in) {
  ItemKey key;
  key.id = in.Word();
  key.value = in.Word();
  key.sub = in.Byte();
  return key;
}

// Records of item id, value and extra byte until the body ends; one cut short ends the message.
template <typename Apply>
void ForEachItemRecord(std::string_view body, Apply&& apply) {
  BodyCursor in(body);
  // Each record is applied before the next is read. With 12 bytes, records 0 and 1 have taken
  // effect when the third starts on the two bytes left.
  for (std::size_t n = 0; in.Remaining() > 0; ++n) apply(ReadItemKey(in), n);
}

// Records of herb id and count until the body ends.
template <typename Apply>
void ForEachHerbRecord(std::string_view body, Apply&& apply) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    // The id is read in a statement of its own: with both reads as arguments of one call, C++
    // leaves their order open and id and count could swap.
    const std::uint16_t herb = in.Word();
    apply(herb, in.Word());
  }
}

// A body that must be whole records of `size` bytes before a window takes it.
void RequireRecords(std::string_view body, std::size_t size, const char* what) {
  // For records of 6 bytes, 12 passes and 13 throws. An empty body passes as zero records, so a
  // caller that treats it differently needs its own test. `size` must not be 0.
  if (body.size() % size != 0) throw RangeError(std::string("message 184: ") + what + " record cut short");
}

std::string Decimal(std::uint64_t n) { return std::to_string(n); }

// True implies that Role() is not null, and callers rely on this when they dereference Role()
// right after it.
bool HoldsStorageBag() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->CompareItemCount(kStorageBagItem, 0, 1);
}

void HandleItemValue(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const ItemKey key = ReadItemKey(in);
  // Skips the two bytes between the item key and its new value; without this the value would be
  // read from the wrong place. The fields take 5 + 2 + 2 = 9 bytes.
  in.Bytes(2);
  const std::uint16_t newValue = in.Word();
  if (Tqe_Role* role = Role()) role->SetItemValue(key, newValue);
}

void HandleCashGift(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  const std::string_view records = in.Rest();
  // Checked before the ports, so a cut record raises even while a window is open. A body of 13
  // bytes is the kind and two records of 6.
  RequireRecords(records, 6, "red packet");
  if (PortExists(MiniPorts().cashGiftExists) || !MiniPorts().startCashGift) return;
  MiniPorts().startCashGift(kind, records);
}

void HandleArtRecords(Tqe_StageCtrl&, std::string_view body) {
  RequireRecords(body, 4, "martial-art record");
  if (PortExists(MiniPorts().recordWugonExists)) return;
  // An empty body gets this far because zero bytes count as whole records. The test follows the
  // window check, so the notice stays away while the record window exists.
  if (body.empty()) return Notice("目前没有任何武功记录"_gbk);
  if (MiniPorts().openRecordWugon) MiniPorts().openRecordWugon(body);
}

// The armed action's target cursor: the actions of kinds 47, 65 and 67 aim with it.
void HandleTargetCursor(Tqe_StageCtrl&, std::string_view) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  // Kind is copied once, so the tests and the SetKind call below work with the same value whatever
  // the calls between them do to the cursor.
  const std::int32_t kind = cursor->Kind;
  if (kind == 47 || kind == 65 || kind == 67) {
    // Of the three aiming kinds only 65 also moves to stage 2 here; 47 and 65's other neighbour 67
    // keep the stage they have.
    if (kind == 65) cursor->ActionStage = 2;
    cursor->LoadCursorFile(kTargetCursorSlot, "cursor\\cur50_02.ani");
    cursor->SetKind(kind);
    cursor->SetTargetMode(true);
  }
  // Stamped for every kind, including those that do not aim.
  cursor->ActionTime = FrameClock;
  if (const Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->Visible) CursorWorldOf().FocusChatInput();
}

void HandlePracticeBroken(Tqe_StageCtrl&, std::string_view) {
  Notice("修练武学秘笈时，被PK走火入魔"_gbk);
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  CursorWorldOf().SetSceneWorkPending(false, FrameClock);
}

void HandlePracticeProgress(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t skill = in.Word();
  const std::uint16_t level = in.Word();
  const std::uint32_t proficiency = in.DWord();
  if (Tqe_Role* role = Role()) role->SetSkillProgress(skill, level, proficiency);
  // Without the port the name is empty and the notice shows empty brackets; level and proficiency
  // still appear, even when there is no role to store them in.
  const Bytes name = Ports().skillName ? Ports().skillName(skill) : Bytes();
  Notice(std::string("修练「"_gbk) + name + std::string("」，等级："_gbk) + Decimal(level) +
         std::string("，熟练度："_gbk) + Decimal(proficiency));
}

void HandleResumeEventTalk(Tqe_StageCtrl&, std::string_view) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ShowEffectTalk();
}

// A window made only while none of its kind exists, handed the body.
void OpenUnlessOpen(const std::function<bool()>& exists, const std::function<void(std::string_view)>& open,
                    std::string_view body) {
  if (!PortExists(exists) && open) open(body);
}

// The position of a record is its slot: the first goes to slot 0, the seventh to slot 6. Later
// records are still read but not stored, and slots the body does not reach are not written here.
void HandlePouchFill(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  ForEachItemRecord(body, [role](const ItemKey& key, std::size_t n) {
    if (role != nullptr && n < kPouchRecords) role->SetPouchSlot(key, 0, static_cast<int>(n));
  });
}

void HandlePouchRelease(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  ForEachItemRecord(body, [role](const ItemKey& key, std::size_t) {
    if (role != nullptr) role->SettlePouchSlot(key);
  });
}

void HandlePouchUnlock(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  ForEachItemRecord(body, [role](const ItemKey& key, std::size_t) {
    if (role != nullptr) role->ClearItemState(key, ItemState::FromPouch);
  });
}

void HandleLobbyValue(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t value = BodyCursor(body).DWord();
  // The bound keeps the cast to a signed value in range, and it is tested before the role lookup,
  // so a too large value raises even without a role. The stored value is shifted: 60000 on the
  // wire gives 0, and 0 gives -60000, so LobbyValue itself may be negative.
  if (value > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    throw RangeError("message 184/43: negative lobby value");
  if (Tqe_Role* role = Role()) role->LobbyValue = static_cast<std::int32_t>(value) - 60000;
}

void HandleLimitResult(Tqe_StageCtrl&, std::string_view body) {
  // Any byte but 1 means the contest has not begun. With 1 the body does not say which item hit
  // its limit, so the text follows the item the command form remembers; an item not listed shows
  // nothing.
  if (BodyCursor(body).Byte() != 1) return Notice("比赛未开始"_gbk);
  switch (CommandForm().RememberedItemId) {
    case 44232: return Notice("只能同时种一株南瓜"_gbk);
    case 58106: return Notice("只能同时堆一雪人"_gbk);
    case 63012: return Notice("只能同时堆一沙堡"_gbk);
    default: return;
  }
}

// Sub-codes 151 (`received` true) and 152 add herbs in the same way; only 151 also marks the chest
// as received. The mark is set for an empty body too, but not when a cut record ends the loop
// early.
void HandleChestAdd(std::string_view body, bool received) {
  Tqe_Role* role = Role();
  ForEachHerbRecord(body, [role](std::uint16_t herb, std::uint16_t count) {
    if (role != nullptr) role->AddChestHerb(herb, count);
  });
  if (received && role != nullptr) role->ChestReceived = 1;
}

// Sub-codes 153 (`carried` true) and 154 both take from the chest. Only 153 passes the same id and
// count on to the role's items.
void HandleChestTake(std::string_view body, bool carried) {
  Tqe_Role* role = Role();
  ForEachHerbRecord(body, [role, carried](std::uint16_t herb, std::uint16_t count) {
    if (role == nullptr) return;
    role->TakeChestHerb(herb, count);
    if (carried) role->ChangeItemCount(herb, count, 0);
  });
}

// 161 makes the shot manager as 160 does, but its body is a landing, never a throw.
void HandleThrow(std::string_view body, bool lands) {
  if (!lands && MiniPorts().startThrow) MiniPorts().startThrow(body);
  if (lands && MiniPorts().landThrow) MiniPorts().landThrow(body);
}

void HandleWeather(Tqe_StageCtrl&, std::string_view) { CallPort(MiniPorts().switchOnWeather); }

// Does not look for an open quiz itself. Sub-code 96 tests for one before calling, while 174, 182
// and 184 leave the replacing to the port.
void HandleQuiz(std::uint8_t quizType, std::string_view body) {
  if (MiniPorts().openQuiz) MiniPorts().openQuiz(quizType, body);
}

void HandleRandomWaitEnd(Tqe_StageCtrl&, std::string_view body) {
  // Any other byte leaves the event pack waiting.
  if (BodyCursor(body).Byte() != 1) return;
  if (TVex_EventPack* pack = EventPack()) pack->FWaitRandom = false;
}

void HandleStorageBag(Tqe_StageCtrl&, std::string_view body) {
  // Comes before the item test, so a body that is not whole 5-byte records raises even for a role
  // without the bag.
  RequireRecords(body, 5, "storage bag");
  if (!HoldsStorageBag()) return;
  // The last choice in the service list decides the mode: 1 gives mode 1, 2 gives mode 2 once the
  // load and space tests pass, and anything else, or an unset port, gives mode 0.
  const int choice = MiniPorts().serviceListChoice ? MiniPorts().serviceListChoice() : 0;
  int mode = 0;
  if (choice == 1) mode = 1;
  if (choice == 2) {
    // Role() is not null here, because HoldsStorageBag() has just returned true.
    const Tqe_Role& role = *Role();
    // A load equal to the maximum still passes; only a greater one is refused.
    if (role.MaxLoad() < role.CurrentLoad()) return Notice("身上负重已满"_gbk);
    // 299 held items pass, 300 are refused.
    if (role.HeldItemCount(true) > 299) return Notice("空间不足"_gbk);
    mode = 2;
  }
  if (MiniPorts().openStorageBag) MiniPorts().openStorageBag(mode, body);
}

void HandleBagPut(Tqe_StageCtrl&, std::string_view body) {
  if (!HoldsStorageBag()) return;
  Tqe_Role& role = *Role();
  if (!body.empty()) {
    Notice("放置物品成功"_gbk);
    role.BagFlag = 1;
  }
  ForEachItemRecord(body, [&role](const ItemKey& key, std::size_t) {
    // The item may lie ready or on the hot keys. The second removal runs only when the first
    // fails, so one record does not take the item from both places.
    if (!role.RemoveItem(key, ItemState::Ready)) role.RemoveItem(key, ItemState::OnHotKeys);
  });
}

void HandleBagTake(Tqe_StageCtrl&, std::string_view body) {
  if (!body.empty()) Notice("取出物品成功"_gbk);
  Tqe_Role* role = Role();
  ForEachItemRecord(body, [role](const ItemKey& key, std::size_t) {
    if (role != nullptr) role->AddItem(key, ItemState::Ready);
  });
}

void HandleBagFlag(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t flag = BodyCursor(body).Byte();
  // Stores only 0 or 1, whatever other byte arrives.
  if (Tqe_Role* role = Role()) role->BagFlag = flag == 1 ? 1 : 0;
}

void HandleTargetRefused(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t reason = BodyCursor(body).Byte();
  if (Tqe_Cursor* cursor = GameCursor()) cursor->RefuseTargetUse(reason);
}

// The guess ends: the own man takes the pending figure.
void EndGuessWait(std::int32_t) {
  Tqe_Man* own = OwnMan();
  const Tqe_StageCtrl* ctrl = StageCtrl();
  if (own != nullptr && ctrl != nullptr) {
    own->SpecialFigure = 1;
    own->SpecialFigureId = ctrl->PendingFigure;
  }
  Notice("猜错了"_gbk);
}

// Figures for which the man also records the tick at which they began. HandleFigureChanges
// compares after MapFigureCode, so these are mapped numbers, not the received codes.
bool IsTimedFigure(std::uint16_t figure) { return figure == 41107 || figure == 41109 || figure == 41111; }

// Leaves the own man's new figure with the command form. The flag is set for figure 0 as well, so
// a return to the normal figure is also passed on. Sub-codes 150 and 181 share it.
void SetOwnFigureChange(std::uint16_t figure) {
  Tqe_CommandForm& menu = CommandForm();
  menu.OwnFigureCode = figure;
  menu.OwnFigureFlag = 1;
}

}  // namespace

// Layout: item (2), map (2), player id (4), x (4), y (4), wish (8), which makes 24 bytes, then the
// sender's name up to the end of the body.
void HandleSkyLantern(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t itemId = in.Word();
  std::uint16_t mapId = in.Word();
  const auto playerId = static_cast<std::int32_t>(in.DWord());
  auto x = static_cast<std::int32_t>(in.DWord());
  auto y = static_cast<std::int32_t>(in.DWord());
  const std::string_view wish = in.Bytes(8);
  Bytes name;
  // A player known here supplies the name, and the one in the body is not read.
  if (const Tqe_Player* player = PlayerOfId(playerId)) {
    name = player->GetNoticeName();
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(playerId)) : nullptr;
    if (man != nullptr && MiniPorts().vehicleOf)
      if (const std::optional<VehiclePlace> vehicle = MiniPorts().vehicleOf(playerId)) {
        // Map and place are replaced together, so a lantern sent from a vehicle starts where that
        // vehicle is shown. With no man, port or vehicle the message's own values stay.
        mapId = man->MapId;
        x = vehicle->x;
        y = vehicle->y;
      }
  } else {
    // Blanks and control bytes are trimmed at both ends. The casts to unsigned matter: where char
    // is signed, GBK bytes from 0x80 up would be negative, count as below a space and be cut off.
    std::string_view rest = in.Rest();
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);
    while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ') rest.remove_suffix(1);
    name = Bytes(rest);
  }
  // The lantern manager is made on first need and fetched again afterwards, since the line below
  // dereferences it.
  if (SkyLanterns() == nullptr) CreateSkyLanterns();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  // Without a scene the lantern is added as if on a tile map.
  SkyLanterns()->Add(name, itemId, mapId, FrameClock, x, y, wish, scene != nullptr ? scene->SceneKind : std::uint8_t{kSceneTileMap});
}

void HandleCastrationResult(Tqe_StageCtrl&, std::string_view) {
  Notice("自宫成功"_gbk);
  if (Tqe_Role* role = Role()) role->Castration = 1;
}

// Records of man id (4) and figure code (2), with one optional flag byte at the very end. A record
// for the own man with flag 1 starts the guess wait instead of changing the figure at once.
void HandleFigureChanges(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const Tqe_Man* own = OwnMan();
  while (in.Remaining() > 0) {
    const auto manId = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t figure = MapFigureCode(in.Word());
    const bool ownRecord = own != nullptr && own->Id == manId;
    // The flag exists only when exactly one byte is left after a record. With 13 bytes, 7 remain
    // after the first record and 1 after the second, so that one is the flag; with 12 bytes, 6 and
    // then 0 remain and no flag is read.
    const std::uint8_t ownFlag = in.Remaining() == 1 ? in.Byte() : 0;
    if (ownRecord && ownFlag == 1) {
      if (Tqe_Cursor* cursor = GameCursor()) {
        cursor->LoadCursorFile(kGuessFigureSlot, "cursor\\cur40_02.ani");
        cursor->StartTimedMode(kGuessMs, EndGuessWait);
      }
      // The figure is held back: EndGuessWait gives it to the own man after the 5000 set above.
      // Returning here loses no record, because the flag was the last byte.
      ctrl.PendingFigure = figure;
      return;
    }
    // Done before the lookup below, so the command form learns of the change even if the manager
    // has no such man.
    if (ownRecord) SetOwnFigureChange(figure);
    Tqe_ManManager* men = ManManager();
    Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(manId)) : nullptr;
    if (man == nullptr) continue;
    if (IsTimedFigure(figure)) man->FigureStartTick = FrameClock;
    man->SpecialFigure = 1;
    man->SpecialFigureId = figure;
    // Figure 0 ends the special figure, so the flag set above is cleared again. The exception is
    // kSpecialFigureMap, where the flag stays 1 and the man takes that map's own figure.
    if (figure != 0) continue;
    if (man->MapId == Tqe_Man::kSpecialFigureMap) man->SpecialFigureId = Tqe_Man::kSpecialFigureOfMap;
    else man->SpecialFigure = 0;
  }
}

// The same 6-byte records as HandleFigureChanges but without a flag byte. The id is the man's, and
// his child is found from it; a man without one changes nothing on the map, though an own record
// still reaches the command form.
void HandleChildFigureChanges(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const Tqe_Man* own = OwnMan();
  while (in.Remaining() > 0) {
    const auto id = static_cast<std::int32_t>(in.DWord());
    const std::uint16_t figure = MapFigureCode(in.Word());
    if (own != nullptr && own->Id == id) SetOwnFigureChange(figure);
    const auto childId = ChildIdOfMan(id);
    if (TOds_ChildManager* children = ChildManager(); children != nullptr && childId) children->SetTransform(*childId, figure);
  }
}

void HandlePointRemovalEnd(Tqe_StageCtrl&, std::string_view) {
  CommandForm().QuickSpending = 0;
  Notice("你的快速消点状态 已经结束了"_gbk);
}

// The server lets the study window's pending request go: the window sends it from this tick on
// (at once, or once the quick mode's wait has passed).
void HandlePointRemovalStart(Tqe_StageCtrl&, std::string_view) {
  CommandForm().StudyStartTick = FrameClock;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(kPointRemovalCursor);
    cursor->SetTargetMode(true);
  }
}

void HandlePointPillResult(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t amount = BodyCursor(body).DWord();
  std::string_view pill;
  // The answer carries only the amount, so the pill's name comes from the item the command form
  // remembers.
  switch (CommandForm().RememberedItemId) {
    case 28165: pill = "你的生生造化丹消了"_gbk; break;
    case 28201: pill = "你的神佑丹消了"_gbk; break;
    case 63555: pill = "你的特级神佑丹消了"_gbk; break;
    default: break;
  }
  // For an item not listed the text is empty, and showMessage is still called with it.
  const std::string text = pill.empty() ? std::string() : std::string(pill) + Decimal(amount) + std::string("学点"_gbk);
  if (Services().showMessage) Services().showMessage(text);
}

void HandleBattleGainText(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto fighter = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t amount = in.Word();
  if (MiniPorts().showBattleGain) MiniPorts().showBattleGain(fighter, Decimal(amount), FrameClock);
}

// Fills the router that RegisterMiniGameHandlers passes in, which already holds 2, 6, 97, 98, 175,
// 183 and 185; a new number here must differ from those. The lambdas call MiniPorts() when a
// message arrives, not at registration, so ports that are set or reset later take effect.
void RegisterMiniGameFeatureSubCodes(SubCodeRouter& router) {
  router.Register(1, HandleSkyLantern);
  router.Register(3, HandleItemValue);
  router.Register(4, HandleCashGift);
  router.Register(5, HandleArtRecords);
  router.Register(7, HandleTargetCursor);
  router.Register(8, HandlePracticeBroken);
  router.Register(9, HandlePracticeProgress);
  router.Register(10, HandleResumeEventTalk);
  // Written out instead of using OpenUnlessOpen because this port takes a second argument: mode 0,
  // which shows the spot given in the body.
  router.Register(11, [](Tqe_StageCtrl&, std::string_view body) {
    if (!PortExists(MiniPorts().treasureExists) && MiniPorts().openTreasure) MiniPorts().openTreasure(body, 0);
  });
  router.Register(13, [](Tqe_StageCtrl&, std::string_view body) { OpenUnlessOpen(MiniPorts().bonusExists, MiniPorts().openBonus, body); });
  router.Register(16, HandleCastrationResult);
  router.Register(17, HandlePouchFill);
  router.Register(18, HandlePouchRelease);
  router.Register(19, HandlePouchUnlock);
  router.Register(43, HandleLobbyValue);
  // Unlike 174, 182 and 184 below, this quiz is dropped while another is open.
  router.Register(96, [](Tqe_StageCtrl&, std::string_view body) {
    if (!PortExists(MiniPorts().quizExists)) HandleQuiz(3, body);
  });
  router.Register(99, HandleLimitResult);
  router.Register(150, HandleFigureChanges);
  router.Register(151, [](Tqe_StageCtrl&, std::string_view body) { HandleChestAdd(body, true); });
  router.Register(152, [](Tqe_StageCtrl&, std::string_view body) { HandleChestAdd(body, false); });
  router.Register(153, [](Tqe_StageCtrl&, std::string_view body) { HandleChestTake(body, true); });
  router.Register(154, [](Tqe_StageCtrl&, std::string_view body) { HandleChestTake(body, false); });
  router.Register(160, [](Tqe_StageCtrl&, std::string_view body) { HandleThrow(body, false); });
  router.Register(161, [](Tqe_StageCtrl&, std::string_view body) { HandleThrow(body, true); });
  router.Register(164, HandleWeather);
  router.Register(170, HandlePointRemovalEnd);
  router.Register(171, HandlePointRemovalStart);
  router.Register(172, HandlePointPillResult);
  router.Register(173, HandleBattleGainText);
  // The quiz of these types replaces an open one (the port closes it first).
  router.Register(174, [](Tqe_StageCtrl&, std::string_view body) { HandleQuiz(5, body); });
  router.Register(182, [](Tqe_StageCtrl&, std::string_view body) { HandleQuiz(6, body); });
  router.Register(184, [](Tqe_StageCtrl&, std::string_view body) { HandleQuiz(7, body); });
  router.Register(176, HandleRandomWaitEnd);
  router.Register(177, HandleStorageBag);
  router.Register(178, HandleBagPut);
  router.Register(179, HandleBagTake);
  router.Register(180, HandleBagFlag);
  router.Register(181, HandleChildFigureChanges);
  router.Register(210, HandleTargetRefused);
}

}  // namespace xv
