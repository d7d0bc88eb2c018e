/*
 * Applies the sub-coded feature messages to the role, the command menu, the cursor and the scene
 * record, and sends the player's yes/no answers back. RegisterMiscFeatureRows binds the handlers
 * to the router and must run before messages can reach them. Handlers read their fields from the
 * body strictly in order through a BodyCursor. Effects on the world go through MiscFeatureLinkSet,
 * whose callbacks may be unset and are tested before use. The person search leaves its result in
 * the scene controller, from which the map windows read it through two ports set during
 * registration.
 */
#include "windows/misc_feature_rows.h"

#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "messages/family_common.h"
#include "messages/misc_feature_message.h"
#include "messages/qpet_errand_message.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "windows/qe_item_form.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kLoaded = "装弹成功 目前剩余弹发"_gbk;
constexpr std::string_view kUnloaded = "取弹成功 目前剩余弹发"_gbk;
constexpr std::string_view kLoadedBefore = " 已装过弹发"_gbk;
constexpr std::string_view kAsksNotCarrying = "邀你恩爱，但你身边携带非相关者"_gbk;
constexpr std::string_view kAsksInComa = "邀你恩爱，但你昏迷中"_gbk;
constexpr std::string_view kAsksOnCart = "邀你恩爱，但你在马车上"_gbk;
constexpr std::string_view kAgreeTo = "是否答应"_gbk;
constexpr std::string_view kAffectionRequest = "恩爱请求"_gbk;
constexpr std::string_view kSorry = "感到很抱歉，无法接受你的请求"_gbk;
constexpr std::string_view kChildQuestion = "是否要小孩？"_gbk;
constexpr std::string_view kWantsChild = "回答要小孩"_gbk;
constexpr std::string_view kWantsNoChild = "回答不要小孩"_gbk;
constexpr std::string_view kRequestEnded = "对方结束爱的请求"_gbk;
constexpr std::string_view kNotFound = "搜寻不到此人的下落"_gbk;
constexpr std::string_view kFound = "你已成功找到"_gbk;

constexpr std::uint16_t kBullet = 58214, kCandle = 58204;
constexpr std::uint8_t kBulletSubValue = 200;
// The first two are the sub codes of the replies, the last two the single answer byte that
// follows; a refusal is 2, not 0.
constexpr std::uint8_t kAffectionReply = 10, kChildReply = 12, kYes = 1, kNo = 2;
constexpr int kQuestionSeconds = 10;
constexpr int kComaStatus = 9, kComaLimit = 31;
constexpr int kAffectionBlockKind = 2;
constexpr std::int32_t kPoseCursor = 54, kHeartCursor = 61;
constexpr std::string_view kAffectionCursorFile = "cursor\\Cur25_02.ani";
// Replaces both coordinates of a found person whose place is reported as hidden.
constexpr std::int32_t kHiddenPlace = -2000;

// The field is read unsigned and reinterpreted, so values from 0x80000000 up turn negative and end
// the handler with a RangeError before anything is done with them.
std::int32_t NonNegative(BodyCursor& in, const char* what) {
  const auto v = static_cast<std::int32_t>(in.DWord());
  if (v < 0) throw RangeError(std::string("message 190: a negative ") + what);
  return v;
}

// An unknown player yields an empty name, so the notice is still shown, just without one.
Bytes NameOf(std::int32_t id) { return KnownPlayerName(id).value_or(Bytes()); }

void ReplyToQuestion(std::uint8_t subCode, std::uint8_t answer) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (Tqe_MsgSender* sender = ctrl != nullptr ? ctrl->MsgSender() : nullptr)
    sender->SendCmd163(subCode, std::string(1, static_cast<char>(answer)));
}

// The tag is kept by the dialog and can be read back while the question is open;
// HandleAffectionPoses relies on that to recognise a request. Without a dialog no question is put
// and no answer is sent from here.
void AskTimed(std::int32_t tag, std::string_view question, TaggedAnswer answer) {
  TOds_OKCancelForm* dialog = OdsOKCancelForm();
  if (dialog == nullptr) return;
  dialog->ShowCountdown = false;
  dialog->AskTimed(tag, question, kQuestionSeconds, std::move(answer));
}

// The affection cursor loaded into `slot` and shown.
Tqe_Cursor* AffectionCursor(std::int32_t slot) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return nullptr;
  cursor->LoadCursorFile(slot, kAffectionCursorFile);
  cursor->SetKind(slot);
  return cursor;
}

// The value word packs two six-bit counts: bits 2 to 7 hold the first number of the notice, bits
// 10 to 15 the second. For 3092 these are 5 and 3. The notice needs no role, so it comes before
// the role check; the inventory and the command menu's gun follow only when they exist.
void GunChanged(std::string_view body, bool loaded) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t sub = in.Byte();
  const auto left = static_cast<std::uint8_t>((value >> 2) & 0x3F);
  const auto before = static_cast<std::uint8_t>((value >> 10) & 0x3F);
  Notice(Bytes(loaded ? kLoaded : kUnloaded) + std::to_string(left) + Bytes(kLoadedBefore) + std::to_string(before));
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Loading takes a bullet item out of the ready items, unloading puts one back.
  if (loaded)
    role->RemoveItem({kBullet, 0, kBulletSubValue}, ItemState::Ready);
  else
    role->AddItem({kBullet, 0, kBulletSubValue}, ItemState::Ready);
  Tqe_CommandForm* menu = CommandFormIfMade();
  // CurrentGun is 1-based and 0 means none, so it is checked at both ends before it becomes an
  // index.
  if (menu == nullptr || menu->CurrentGun < 1 || static_cast<std::size_t>(menu->CurrentGun) > menu->Guns.size()) return;
  Tqe_CommandForm::CommandGun& gun = menu->Guns[static_cast<std::size_t>(menu->CurrentGun - 1)];
  // An item is found by id, value and sub value together. The old key must be removed before the
  // gun's fields are overwritten, or the entry could no longer be named; the new key is then added
  // in its place.
  role->RemoveItem({gun.ItemId, gun.Value, gun.SubValue}, ItemState::Ready);
  gun.ItemId = id;
  gun.Value = value;
  gun.SubValue = sub;
  role->AddItem({id, value, sub}, ItemState::Ready);
  gun.ShotsLeft = left;
  gun.FreeRoom = static_cast<std::uint8_t>(gun.Capacity - before);
}

}  // namespace

MiscFeatureLinks& MiscFeatureLinkSet() {
  static MiscFeatureLinks links;
  return links;
}

// Set when a pose with the own character starts and cleared when one ends, both in
// HandleAffectionPoses; the returned reference lets other code read or change it.
bool& AffectionPoseFlag() {
  static bool flag = false;
  return flag;
}

void HandleArtsLoseAFifth(Tqe_StageCtrl&, std::string_view) {
  if (Tqe_Role* role = Role()) role->ScaleArtLevels(4, 5);
}

void HandleGunLoaded(Tqe_StageCtrl&, std::string_view body) { GunChanged(body, true); }
void HandleGunUnloaded(Tqe_StageCtrl&, std::string_view body) { GunChanged(body, false); }

// Three states refuse on the player's behalf, and the first that applies picks the wording:
// company carried along, coma, then riding a cart. Such a refusal is shown and answered with no at
// once, without a question. Otherwise the player is asked, provided that the requester's name is
// known.
void HandleAffectionRequest(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto requester = static_cast<std::int32_t>(in.DWord());
  const Tqe_Role* role = Role();
  std::string_view refusal;
  if (Tqe_ItemForm::BlockReason(kAffectionBlockKind) != 0)
    refusal = kAsksNotCarrying;
  else if (role != nullptr && role->Status[kComaStatus] >= kComaLimit)
    refusal = kAsksInComa;
  else if (role != nullptr && role->CartId != 0)
    refusal = kAsksOnCart;
  if (!refusal.empty()) {
    Notice(NameOf(requester) + Bytes(refusal));
    return ReplyToQuestion(kAffectionReply, kNo);
  }
  const std::optional<Bytes> name = KnownPlayerName(requester);
  if (!name) return;
  // The requester's id serves as the tag, so that the end of this request can later be matched to
  // the open question.
  AskTimed(requester, Bytes(kAgreeTo) + *name + Bytes(kAffectionRequest), OnAffectionAnswer);
}

void HandleAffectionAnswer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = NonNegative(in, "player id");
  const bool accepted = in.Byte() == 1;
  if (!accepted) {
    if (const std::optional<Bytes> name = KnownPlayerName(player)) Notice(*name + Bytes(kSorry));
    return;
  }
  // Reached only on acceptance. The pose cursor is put into target mode, and the pair pose starts
  // with the own character first and the other player second.
  if (Tqe_Cursor* cursor = AffectionCursor(kPoseCursor)) cursor->SetTargetMode(true);
  const Tqe_Man* own = OwnMan();
  if (own != nullptr && MiscFeatureLinkSet().startPairPose) MiscFeatureLinkSet().startPairPose(own->Id, player);
}

void HandleChildWishQuestion(Tqe_StageCtrl&, std::string_view) { AskTimed(0, kChildQuestion, OnChildWishAnswer); }

void HandleChildWishAnswer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = NonNegative(in, "player id");
  const bool yes = in.Byte() == 1;
  if (const std::optional<Bytes> name = KnownPlayerName(player)) Notice(*name + Bytes(yes ? kWantsChild : kWantsNoChild));
}

// The body is a run of nine-byte records: two ids of four bytes and one action byte, so 18 bytes
// make two records. A player on a cart ignores the whole message.
void HandleAffectionPoses(Tqe_StageCtrl&, std::string_view body) {
  const Tqe_Role* role = Role();
  const Tqe_Man* own = OwnMan();
  if (role != nullptr && role->CartId != 0) return;
  const MiscFeatureLinks& links = MiscFeatureLinkSet();
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::int32_t a = NonNegative(in, "man");
    const std::int32_t b = NonNegative(in, "man");
    const std::uint8_t action = in.Byte();
    // A pose is shown only among men on the same side of the water as the own one.
    if (const Tqe_Man* manA = WorldManOfId(a); manA != nullptr && own != nullptr) {
      if (own->Aboard != 0 && manA->Aboard != 0 && manA->BoatId != own->BoatId) return;
      if (own->Aboard == 0 && manA->Aboard != 0) return;
    }
    // True when the own character is either of the two; the pose flag follows only such records.
    const bool ownPart = own != nullptr && (own->Id == a || own->Id == b);
    switch (action) {
      case 1:
        if (links.showHeart) links.showHeart(a);
        // Only the first of the pair gets the heart cursor, and the target is armed only if that
        // cursor could be loaded.
        if (own != nullptr && own->Id == a && AffectionCursor(kHeartCursor) != nullptr && links.armAffectionTarget)
          links.armAffectionTarget();
        break;
      case 2:
        if (links.startPairPose) links.startPairPose(a, b);
        if (ownPart) AffectionPoseFlag() = true;
        break;
      case 3:
        // The open question is answered with no only if its tag is the first id of the record. The
        // child question carries tag 0, so the end of a pose with a nonzero first id leaves it
        // open.
        if (TOds_OKCancelForm* dialog = OdsOKCancelForm(); dialog != nullptr && dialog->Visible && dialog->Tag() == a) {
          dialog->Answer(false);
          Notice(kRequestEnded);
        }
        if (ownPart) AffectionPoseFlag() = false;
        if (links.endPairPose) links.endPairPose(a, b);
        break;
      // The record has been read in full by now, so an unknown action is skipped and the next
      // record still starts at the right byte.
      default: break;
    }
  }
}

void HandlePersonSearch(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  // An id of 0 means that nobody was found; the map and coordinates are not read, and the last
  // traced place stays as it was.
  if (player == 0) return Notice(kNotFound);
  const std::uint16_t map = in.Word();
  auto x = static_cast<std::int32_t>(in.DWord());
  auto y = static_cast<std::int32_t>(in.DWord());
  bool hidden = false;
  // Must run before the test of hidden, which it sets along with returning the text for the place.
  const Bytes place = FoundPersonPlace(map, hidden);
  if (hidden) x = y = kHiddenPlace;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) {
    // The tick marks when the person was found, and the map windows get it together with the place
    // through the foundPlayer port.
    scene->TracedTick = FrameClock;
    scene->TracedMap = map;
    scene->TracedX = x;
    scene->TracedY = y;
  }
  Notice(Bytes(kFound) + NameOf(player) + place);
}

void HandleCandleUsedUp(Tqe_StageCtrl&, std::string_view) {
  Tqe_Role* role = Role();
  const Tqe_CommandForm* menu = CommandFormIfMade();
  if (role == nullptr) return;
  // The sub value comes from the command menu, which remembers it; without a menu 0 is used.
  const ItemKey candle{kCandle, 0, menu != nullptr ? menu->RememberedSubValue : std::uint8_t{0}};
  // A candle among the ready items is taken first, and one on the hot keys only if that removal
  // fails, so a single message uses up one candle at most.
  if (!role->RemoveItem(candle, ItemState::Ready)) role->RemoveItem(candle, ItemState::OnHotKeys);
}

void HandleItemAdded(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t sub = in.Byte();
  if (Tqe_Role* role = Role()) role->AddItem({id, value, sub}, ItemState::Ready);
}

// The tag is not needed for the reply, which carries the answer alone and no player id.
void OnAffectionAnswer(bool ok, std::int32_t) { ReplyToQuestion(kAffectionReply, ok ? kYes : kNo); }
void OnChildWishAnswer(bool ok, std::int32_t) { ReplyToQuestion(kChildReply, ok ? kYes : kNo); }

void RegisterMiscFeatureRows() {
  SubCodeRouter& router = MiscFeatureRouter();
  router.Register(3, HandleArtsLoseAFifth);
  router.Register(9, HandleGunLoaded);
  router.Register(10, HandleGunUnloaded);
  router.Register(kAffectionRequestSubCode, HandleAffectionRequest);
  router.Register(kAffectionAnswerSubCode, HandleAffectionAnswer);
  router.Register(13, HandleChildWishQuestion);
  router.Register(14, HandleChildWishAnswer);
  router.Register(kAffectionPoseSubCode, HandleAffectionPoses);
  router.Register(17, HandlePersonSearch);
  router.Register(19, HandleCandleUsedUp);
  router.Register(51, HandleItemAdded);
  // The map windows mark the last person found (by the search or by the pet's errand) from the
  // scene controller's record; the area map forgets its arrival once the mark has had its minute.
  MapFormPorts& map = MapFormPortSet();
  map.foundPlayer = []() -> std::optional<FoundPlayerRecord> {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    // The record counts as empty only when map and tick are both 0. After clearFoundArrival has
    // zeroed the tick, a nonzero map therefore still yields a record, now with tick 0.
    if (scene == nullptr || (scene->TracedMap == 0 && scene->TracedTick == 0)) return std::nullopt;
    return FoundPlayerRecord{scene->TracedMap, scene->TracedX, scene->TracedY, scene->TracedTick};
  };
  map.clearFoundArrival = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->TracedTick = 0;
  };
}

}  // namespace xv
