/*
 * Turns the bodies of the placed-object and barbecue sub-codes into changes of the item manager,
 * the barbecue window, the carried items and the log. RegisterPlacedObjectSubCodes ties each
 * sub-code to a handler, which reads its fields in their order in the body through a BodyCursor
 * and then acts. Handlers that bring objects onto the map go through EnsureKind first, so the
 * manager and the kind's pictures are there before an item is added. The campfire changes and
 * removals only look the manager up and do nothing without one. Carried items are taken away
 * through RemoveCarried.
 */
#include "features/placed_objects/placed_object_messages.h"

#include <optional>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/placed_objects/ods_barbecue.h"
#include "features/placed_objects/ods_item_npc.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_common.h"
#include "resources/qe_sound.h"
#include "screens/qe_command_form.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kWishKind = kWishTreeKind, kCastleKind = kSandCastleKind;
// The completion a castle announced by sub-code 92 begins with, and the completion handed to
// SetItemNpcValue as the finished mark.
constexpr std::uint8_t kCastleStart = 15, kCastleDone = 100;
constexpr std::uint16_t kCastleItem = 63012, kWishItem = 58108, kCampfireItem = 45028, kGrillItem = 45029;
// The third part of the item key when a used-up campfire, grill, castle or wish item is taken
// away. It has to match the carried item's own value, as the key is looked up as a whole.
constexpr std::uint8_t kUsedUpExtra = 200;
// Upper limits in bytes, not characters. CutOnCharacter does the cutting, because a GBK character
// takes two bytes and a plain cut could split one.
constexpr std::size_t kGrillNoticeBytes = 78, kCookedNoticeBytes = 100;
constexpr int kLogChannel = 14;
constexpr std::uint16_t kHighestItemIndex = 30000;

// An id the message declares not negative.
std::uint32_t ObjectId(BodyCursor& in) {
  // Ids from 0x80000000 up are negative as signed numbers and throw; 0xFFFFFFFF reads as -1. In a
  // list the throw ends the reading, and the records before it stay added.
  const std::uint32_t id = in.DWord();
  if (static_cast<std::int32_t>(id) < 0) throw RangeError("placed object: negative id");
  return id;
}

// Both loads run only while the manager reports the kind as not loaded: first the manager's own,
// then the drawing pictures. Call it before adding an item of the kind.
TOds_ItemNpcManager& EnsureKind(std::uint8_t kind) {
  TOds_ItemNpcManager& manager = EnsureItemNpcManager();
  if (!manager.KindLoaded(kind)) {
    manager.LoadKindPictures(kind);
    LoadItemNpcPictures(kind);
  }
  return manager;
}

// Gives 0 while there is no stage.
std::uint32_t OwnIdNow() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}

// One carried item taken away: in state 0 when there is one, else from the hot-key bar.
void RemoveCarried(const ItemKey& item) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The hot-key bar is tried only when the first removal reports failure, so an item held in both
  // places loses just the ready one.
  if (!role->RemoveItem(item, ItemState::Ready)) role->RemoveItem(item, ItemState::OnHotKeys);
}

// Fire sizes 0..2 and 255 (unlit), grill items 0..5 and 255 have pictures; the record of any
// other is refused and logged.
bool CampfireValuesKnown(std::uint32_t id, std::uint8_t size, std::uint8_t item) {
  // Both values must be known for a true result: size 3 with item 2 is refused. A caller with only
  // one value to check passes 0 for the other, which passes in either place.
  if ((size <= 2 || size == 255) && (item <= 5 || item == 255)) return true;
  LogError("campfire " + std::to_string(id) + ": fire size " + std::to_string(size) + " or grill item " +
           std::to_string(item) + " unknown, refused");
  return false;
}

// An unknown player gives an empty name, so the line in HandleWish is still written, with nothing
// before its colon.
std::string NameOf(std::int32_t id) { return KnownPlayerName(id).value_or(Bytes()); }

void HandleCampfires(Tqe_StageCtrl&, std::string_view body) {
  TOds_ItemNpcManager& manager = EnsureKind(kCampfireKind);
  BodyCursor in(body);
  // Each record takes 10 bytes: id 4, x 2, y 2, grill item 1, fire size 1. All fields are read
  // before any test, so a skipped record still leaves the cursor at the start of the next one.
  while (in.Remaining() > 0) {
    const std::uint32_t id = ObjectId(in);
    const std::uint16_t x = in.Word(), y = in.Word();
    const std::uint8_t item = in.Byte(), size = in.Byte();
    // A fire already known keeps its present state. Grill item 0 is stored as 255, the same value
    // HandleCampfire gives a newly lit fire.
    if (manager.IndexOfItemNpc(id, kCampfireKind) < 0 && CampfireValuesKnown(id, size, item))
      manager.AddItemNpc(id, kCampfireKind, x, y, item == 0 ? 255 : item, size);
  }
}

// One new fire, with grill item 255 and size 0 because the body carries only id and position. A
// repeated id adds nothing.
void HandleCampfire(Tqe_StageCtrl&, std::string_view body) {
  TOds_ItemNpcManager& manager = EnsureKind(kCampfireKind);
  BodyCursor in(body);
  const std::uint32_t id = in.DWord();
  const std::uint16_t x = in.Word(), y = in.Word();
  if (manager.IndexOfItemNpc(id, kCampfireKind) < 0) manager.AddItemNpc(id, kCampfireKind, x, y, 255, 0);
}

void HandleFoods(Tqe_StageCtrl&, std::string_view body) {
  std::vector<std::uint16_t> foods;
  BodyCursor in(body);
  while (in.Remaining() >= 2) foods.push_back(in.Word());
  // An open barbecue is given the new list and stays; only without one is a barbecue created and
  // opened. A single byte left over at the end of the body is ignored by the loop above.
  if (TOds_Barbecue* open = Barbecue()) return open->SetGrillItems(foods);
  CreateBarbecue().Open(foods);
}

void HandleFoodOnGrill(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t extra = in.Byte();
  // Tested before the notice and the removal, so a bad id throws with nothing shown and nothing
  // taken. Index 30000 itself still passes.
  if (ItemIndexOf(id) > kHighestItemIndex) throw RangeError("barbecue: item index out of range");
  Notice(CutOnCharacter(ItemName(id) + Bytes("已经置入烤肉架"_gbk), kGrillNoticeBytes));
  RemoveCarried({id, value, extra});
}

void HandleCookedFood(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), value = in.Word();
  const std::uint8_t extra = in.Byte();
  Tqe_CommandForm& commands = CommandForm();
  // A run of the same food shows the notice once: the ids 5, 5, 7 give two notices. The food is
  // added to the role below in every case.
  if (id != commands.LastItemId) {
    Notice(CutOnCharacter(Bytes("香喷喷，热腾腾的"_gbk) + ItemName(id) + Bytes("，好烫哦！趁热吃吧！"_gbk), kCookedNoticeBytes));
    commands.LastItemId = id;
  }
  if (Tqe_Role* role = Role()) role->AddItem({id, value, extra}, ItemState::Ready);
}

// Answers the own request to set out a campfire (1) or a grill (2). The item is taken away only on
// result 1; any other result leaves it and shows a notice. Other first bytes do nothing.
void HandlePlacingResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t what = in.Byte(), result = in.Byte();
  if (what == 1) {
    if (result == 1) RemoveCarried({kCampfireItem, 0, kUsedUpExtra});
    else Notice("造营火数量客满，请稍待..."_gbk);
  } else if (what == 2) {
    if (result == 1) RemoveCarried({kGrillItem, 0, kUsedUpExtra});
    else Notice("放置烤肉架失败"_gbk);
  }
}

// The castle takes the name of its builder's organisation when the builder is on line and his
// organisation is known.
void NameCastle(ItemNpc& castle) {
  // A castle's id is its builder's player id, which is why it can be looked up among the players.
  // When the builder or the organisation isn't found, the castle keeps the name it has.
  const Tqe_Player* builder = PlayerOfId(static_cast<std::int32_t>(castle.Id));
  const Tqe_OrgManager* orgs = OrgManager();
  if (builder == nullptr || orgs == nullptr) return;
  if (const Tqe_Organization* org = orgs->OrgAt(orgs->IndexOfId(builder->OrgId))) castle.Name = org->Name;
}

// The own character's organisation name while it is known.
std::optional<Bytes> OwnOrganisationName() {
  // No value means the name isn't known, which differs from an organisation with an empty name;
  // sub-code 91 passes a null pointer for it.
  const Tqe_Player* own = PlayerOfId(static_cast<std::int32_t>(OwnIdNow()));
  const Tqe_OrgManager* orgs = OrgManager();
  if (own == nullptr || orgs == nullptr) return std::nullopt;
  const Tqe_Organization* org = orgs->OrgAt(orgs->IndexOfId(own->OrgId));
  if (org == nullptr) return std::nullopt;
  return org->Name;
}

// Castle variants 1..3 have pictures; a castle of another variant is refused and logged.
bool CastleVariantKnown(std::uint32_t id, std::uint8_t variant) {
  if (variant >= 1 && variant <= 3) return true;
  LogError("sand castle " + std::to_string(id) + ": variant " + std::to_string(variant) + " unknown, refused");
  return false;
}

// The castle and wish lines go into the log with item links read, as every other player line.
constexpr int kLinksOn = 1;
// The log lines name the player in their text; no line is a message from him.
constexpr std::int32_t kNoSender = -1;

// Handles the six castle sub-codes. EnsureKind runs before the switch, so even a removal creates
// the manager and loads the castle pictures when they are absent.
void HandleSandCastle(std::uint8_t sub, std::string_view body) {
  TOds_ItemNpcManager& manager = EnsureKind(kCastleKind);
  BodyCursor in(body);
  switch (sub) {
    case 90:
      // The castles of the map: 10-byte records (id, x, y, variant, completion); a castle already
      // known is kept as it is, so a list sent again adds no second one.
      while (in.Remaining() > 0) {
        const std::uint32_t id = ObjectId(in);
        const std::uint16_t x = in.Word(), y = in.Word();
        const std::uint8_t variant = in.Byte(), completion = in.Byte();
        if (manager.IndexOfItemNpc(id, kCastleKind) >= 0 || !CastleVariantKnown(id, variant)) continue;
        if (ItemNpc* castle = manager.ItemNpcAt(manager.AddItemNpc(id, kCastleKind, x, y, variant, completion)))
          NameCastle(*castle);
      }
      return;
    case 91: {
      // The id takes 4 bytes and the completion 1; a shorter body is dropped before anything is
      // read.
      if (body.size() < 5) return;
      const std::uint32_t id = ObjectId(in);
      const std::uint8_t completion = in.Byte();
      const std::optional<Bytes> own = OwnOrganisationName();
      // The pointer leads into `own`, which lives until this case returns.
      manager.SetItemNpcValue(kCastleKind, id, completion, kCastleDone, own ? &*own : nullptr);
      return;
    }
    case 92: {
      const std::uint32_t owner = ObjectId(in);
      const std::uint16_t x = in.Word(), y = in.Word();
      const std::uint8_t variant = in.Byte();
      if (CastleVariantKnown(owner, variant))
        if (ItemNpc* castle = manager.ItemNpcAt(manager.AddItemNpc(owner, kCastleKind, x, y, variant, kCastleStart)))
          NameCastle(*castle);
      // Only the builder's own cursor drops its placing action; castles of other players leave it
      // alone. This runs for a refused variant as well.
      if (owner == OwnIdNow())
        if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
      return;
    }
    case 93:
      manager.RemoveItemNpc(in.DWord(), kCastleKind);
      return;
    case 94:
      if (in.Byte() == 1) {
        // The flag and the removal of the castle item both wait for result 1, so a failed attempt
        // costs the player nothing.
        manager.OwnCastle = true;
        RemoveCarried({kCastleItem, 0, kUsedUpExtra});
      } else {
        Notice("堆沙堡失败"_gbk);
      }
      return;
    case 95: {
      const std::uint32_t owner = in.DWord(), total = in.DWord();
      // A castle that isn't on this map gets no effect and no sound, but the log line below is
      // still written.
      if (ItemNpc* castle = manager.ItemNpcOf(owner, kCastleKind)) {
        castle->EffectOn = true;
        if (owner == OwnIdNow()) PlaySoundOnce("sg16", 0);
      }
      const std::optional<Bytes> name = KnownPlayerName(static_cast<std::int32_t>(owner));
      // Without a known builder name no line is logged; the effect set above stays on.
      if (!name) return;
      // The total is kept in hundredths of a castle, and the division drops the rest: 1250 is
      // shown as 12.
      AddStageChatLine(std::string("<沙堡讯息>"_gbk) + *name + std::string("堆好沙堡，目前组织累计沙堡数为"_gbk) +
                           std::to_string(total / 100) + std::string("个"_gbk),
                       kLogChannel, kLinksOn, kNoSender);
      return;
    }
    default:
      return;
  }
}

// HandleWish later looks the tree up by the scene's MapId, so it finds this tree only when the id
// sent here is the map's.
void HandleWishObject(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word(), x = in.Word(), y = in.Word(), picture = in.Word();
  EnsureKind(kWishKind).AddWishTree(id, x, y, picture);
}

// A wish at the map's tree: its text rises as a firework over the tree, the wish card is used
// up, the tree's lights come on again and the wish goes into the log.
void HandleWish(Tqe_StageCtrl&, std::string_view body) {
  TOds_ItemNpcManager* manager = ItemNpcManager();
  Tqe_SceneCtrl* scene = SceneCtrl();
  // The manager, the scene and the tree are all required before the body is read. Without any one
  // of them the whole message is skipped, with no firework, no card taken and no log line.
  if (manager == nullptr || scene == nullptr) return;
  ItemNpc* tree = manager->ItemNpcOf(scene->MapId, kWishKind);
  if (tree == nullptr) return;
  BodyCursor in(body);
  const std::uint32_t sender = in.DWord();
  const std::string_view text = in.Rest();
  const Tqe_StageCtrl* stage = StageCtrl();
  // Gives 0 when there is no stage or it has no generator, which puts the firework at the corner
  // of its range.
  const auto random = [stage](std::uint32_t n) {
    return stage != nullptr && stage->RandomBelow ? static_cast<std::int32_t>(stage->RandomBelow(n)) : 0;
  };
  const Tqe_MapCtrl* view = MapView();
  // Turns a map position over the tree into a screen position. With tree Left 1000, a random 12
  // and view origin 400 the firework starts at x = 1000 + 85 + 12 - 400 = 697.
  const std::int32_t x = tree->Left + 85 + random(30) - (view != nullptr ? view->OriginX : 0);
  const std::int32_t y = tree->Top + 270 + random(60) - (view != nullptr ? view->OriginY : 0);
  scene->LaunchTextFirework(x, y, text);
  RemoveCarried({kWishItem, 0, kUsedUpExtra});
  tree->FloatNumber = 1;
  AddStageChatLine(std::string("<圣诞心愿>"_gbk) + NameOf(static_cast<std::int32_t>(sender)) + ":" + std::string(text),
                   kLogChannel, kLinksOn, kNoSender);
}

}  // namespace

void RegisterPlacedObjectSubCodes(SubCodeRouter& router) {
  router.Register(20, HandleCampfires);
  router.Register(21, HandleCampfire);
  router.Register(22, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint32_t id = BodyCursor(body).DWord();
    if (TOds_ItemNpcManager* m = ItemNpcManager()) m->SetGrillItem(id, 1);
  });
  router.Register(23, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint32_t id = ObjectId(in);
    const std::uint8_t size = in.Byte();
    // The message carries only the size, so the grill item is passed as 0 to satisfy the check.
    // Sub-code 24 does the same with the size.
    if (TOds_ItemNpcManager* m = ItemNpcManager(); m && CampfireValuesKnown(id, size, 0)) m->SetFireState(id, size);
  });
  router.Register(24, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint32_t id = ObjectId(in);
    const std::uint8_t item = in.Byte();
    if (TOds_ItemNpcManager* m = ItemNpcManager(); m && CampfireValuesKnown(id, 0, item)) m->SetGrillItem(id, item);
  });
  router.Register(25, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint32_t id = BodyCursor(body).DWord();
    if (TOds_ItemNpcManager* m = ItemNpcManager()) m->RemoveItemNpc(id, kCampfireKind);
  });
  router.Register(26, HandleFoods);
  // Sub-codes 27 and 28 change a barbecue that is already open and are ignored otherwise; only 26
  // opens one.
  router.Register(27, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint16_t id = BodyCursor(body).Word();
    if (TOds_Barbecue* open = Barbecue()) open->AddGrillItem(id);
  });
  router.Register(28, [](Tqe_StageCtrl&, std::string_view body) {
    const std::uint16_t id = BodyCursor(body).Word();
    if (TOds_Barbecue* open = Barbecue()) open->RemoveGrillItem(id);
  });
  router.Register(29, HandleFoodOnGrill);
  router.Register(30, HandleCookedFood);
  router.Register(31, HandlePlacingResult);
  // The six castle codes share one handler, and each lambda holds its own copy of `sub`. A
  // reference to the loop variable would dangle once the loop has ended.
  for (std::uint8_t sub = 90; sub <= 95; ++sub)
    router.Register(sub, [sub](Tqe_StageCtrl&, std::string_view body) { HandleSandCastle(sub, body); });
  router.Register(162, HandleWishObject);
  router.Register(163, HandleWish);
}

}  // namespace xv
