/*
 * Takes each furniture message apart and applies it to the home: a static router picks the handler
 * by sub-code, the handler reads the body through a BodyCursor, then changes the home map, a
 * storage window or the scene, or shows a notice. The handlers share the floor store behind
 * HomeBuildings. ReadHomeLayout fills it, and later messages name furniture by slot, which
 * PartOfSlot turns into a part number that selects cabinet or bookcase handling. So a floor layout
 * has to arrive before the messages about its furniture. RegisterFurnitureHandlers must run once
 * before any message can reach this code.
 */
#include "features/housing/furniture_message.h"

#include <exception>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/housing/home_furnishing.h"
#include "features/housing/permit_fri_list_form.h"
#include "features/housing/housing_world.h"
#include "features/storage/storage_states.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kSlots = 120;
constexpr int kMaxNames = 101;
// Counted in bytes, not characters; ItemNotice cuts its text to this length.
constexpr std::size_t kNoticeBytes = 78;
// Inclusive upper bounds of part numbers: cabinets are 1..8 with the large ones 1..4, bookcases
// 9..16 with the large ones 9..12. Parts 17..24 count as storage for authorisations only.
constexpr int kLastStoredCabinet = 8, kLastBookcase = 16, kLastStorage = 24, kLargeCabinets = 4, kLargeBookcases = 12;

// The function-local static is built on first use, so registration and dispatch share one router
// whatever the order of static initialisation.
SubCodeRouter& FurnitureTable() {
  static SubCodeRouter router;
  return router;
}

// 0 when there is no own character.
std::uint16_t OwnMapNumber() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->MapId : 0;
}

// The furniture slot (1..120) of a body; outside it the message ends.
int ReadSlot(BodyCursor& in) {
  // Slots count from 1 in the message, while the store's records count from 0; PartOfSlot makes
  // the shift.
  const int slot = in.Byte();
  if (slot < 1 || slot > kSlots) throw RangeError("message 187: furniture slot " + std::to_string(slot) + " outside 1..120");
  return slot;
}

// Slot 1 reads record 0 and slot 120 record 119, so the slot must have passed ReadSlot. Without a
// store the result is 0, which lies in no furniture range, and callers then treat the slot as
// neither cabinet nor bookcase.
int PartOfSlot(int slot) {
  const TROV_KBuildingNPC* store = HomeBuildings();
  return store != nullptr ? store->FloorRecord(slot - 1).Part : 0;
}

void SetSceneKind(std::uint8_t kind) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kind;
}

// Names of a length byte each, to the end of the body; more than 101 end the message.
std::vector<Bytes> ReadNames(BodyCursor& in) {
  std::vector<Bytes> names;
  while (in.Remaining() > 0) {
    // Checked before the next name is read, so exactly 101 names pass and a 102nd raises. The list
    // is local, so callers get either all names or none.
    if (static_cast<int>(names.size()) == kMaxNames) throw RangeError("message 187: more than 101 names");
    const std::uint8_t length = in.Byte();
    names.emplace_back(in.Bytes(length));
  }
  return names;
}

// ---- sub-code 1: the furnishing grant ----

void StartOwnFurnishing(BodyCursor& in) {
  // Without a home map the grant is dropped before any of its records are read.
  TROV_KDraw* drawer = HomeMap();
  if (drawer == nullptr) return;
  TROV_HomeWorkForm& work = OpenHomeWorkForm();
  HomeFurnishEditor& editor = drawer->Editor();
  // Must come before the amounts below, because it overwrites every stock with the number of
  // placed parts and AddStock adds to that. With 2 parts of a group on the floor and an amount of
  // 3 in the message, the stock becomes 5.
  editor.CountPlacedByGroup();
  const int stocks = in.Byte();
  for (int i = 0; i < stocks; ++i) {
    const int group = in.Byte();
    const int amount = in.Word();
    // A group number outside the table changes no stock, but its three bytes are consumed, so the
    // following records stay aligned.
    editor.AddStock(group, amount);
  }
  work.ClearHoldingFurniture();
  // The rest of the body is three-byte records of slot, column and row, up to its end.
  while (in.Remaining() > 0) {
    const int slot = ReadSlot(in);
    const int col = in.Byte();
    const int row = in.Byte();
    work.AddHoldingFurniture(PartOfSlot(slot), col, row);
  }
  TROV_KBuildingNPC& store = drawer->Buildings();
  store.LoadFloorIntoEditor();
  // Only the plain house scene turns into the editor scene; any other scene kind is kept.
  if (const Tqe_SceneCtrl* scene = SceneCtrl(); scene != nullptr && scene->SceneKind == kSceneHouse)
    SetSceneKind(kSceneHomeEditor);
  drawer->SelectPart(0);
  // Taken after the floor was loaded, so the backup holds the layout that editing starts from. The
  // editor's LeftPress replaces it at each press while placing.
  store.BackupLayout();
  Notice("警告!重新布置或搬移,家俱授权使用名单需重新设定"_gbk);
}

void Arrangement(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  // A grant for another map than the one the own character stands on is ignored, whatever its
  // result byte says.
  if (map != OwnMapNumber()) return;
  switch (in.Byte()) {
    case 1:
      StartOwnFurnishing(in);
      break;
    case 2: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // Someone else is furnishing. The notice needs a known name, but the scene goes back to the
      // plain house kind either way.
      if (const std::optional<Bytes> name = KnownPlayerName(id)) Notice(*name + Bytes("正在布置家"_gbk));
      SetSceneKind(kSceneHouse);
      break;
    }
    case 3:
      Notice("您并非屋主及租主,无权布置"_gbk);
      break;
    default:
      break;
  }
}

void CommitResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 1) {
    Notice("布置玩家的家成功"_gbk);
    // Only success copies the edited layout into effect; result 2 just gives a notice, and other
    // values do nothing.
    if (TROV_KBuildingNPC* store = HomeBuildings()) store->CommitEditLayout();
  } else if (result == 2) {
    Notice("布置玩家的家失败"_gbk);
  }
}

// ---- sub-code 3: the floor layout ----

void ReadHomeLayout(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t style = in.Byte();
  const std::uint8_t state = in.Byte();
  // Stored before the home map is looked up, so the instalments are updated even when there is no
  // map to furnish.
  if (Tmir_homeHandle* home = HomeHandle()) home->House.InstalmentsLeft = state;
  TROV_KDraw* drawer = HomeMap();
  if (drawer == nullptr) return;
  // The body carries no map number; the layout is taken to belong to the floor the own character
  // is on.
  const std::uint16_t map = OwnMapNumber();
  TROV_KBuildingNPC& store = drawer->Buildings();
  store.SelectSlot(TROV_KBuildingNPC::SlotOfMap(map));
  // The message replaces the whole floor: it is cleared, then filled from three-byte records.
  // Bytes 5, 10, 12 place part 5 at column 10, row 12.
  store.ClearFloor();
  while (in.Remaining() > 0) {
    const int part = in.Byte();
    const int col = in.Byte();
    const int row = in.Byte();
    drawer->PlacePart(part, col, row);
  }
  store.RefreshShownFlags();
  const std::uint8_t variant = HouseVariantOf(style);
  // A reference into the controller, so the new scene is remembered there, and the old value
  // passed as `current` survives when the style has no row.
  std::int32_t& interior = ctrl.Families.HouseInteriorScene;
  interior = HouseInteriorSceneOf(style, map, interior);
  if (TVex_objArray* objects = SceneObjects()) {
    // A house whose objects cannot be loaded is still furnished.
    try {
      objects->LoadSceneObjects(interior);
    } catch (const std::exception& e) {
      LogError(std::string("house objects of scene ") + std::to_string(interior) + ": " + e.what());
    }
  }
  drawer->SetupHouseInterior(map);
  store.StoreFloorCount();
  drawer->HouseKind = style;
  drawer->HouseStyle = variant;
  // Comes last, once the parts, the scene objects and the house style are all in place.
  drawer->RebuildBlockMap();
}

// ---- sub-code 4: the furniture store ----

void StoreContents(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  if (in.Word() != OwnMapNumber()) return;
  // The entries are read only when the form has to be opened. With the form already there the rest
  // of the body is skipped and the existing list is just redrawn, so entries are not added twice.
  if (HomeStoreForm() == nullptr) {
    TROV_HomeStoreForm& form = OpenHomeStoreForm();
    while (in.Remaining() > 0) {
      const int part = in.Byte();
      const int count = in.Word();
      form.AddEntry(part, count);
    }
  }
  HomeStoreForm()->RefreshList();
}

// ---- sub-codes 5..8: storage furniture ----

void UseStorage(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const int slot = ReadSlot(in);
  switch (in.Byte()) {
    case 1: {
      // Remembered only when use is granted. A part above 16 still sets the slot but opens no
      // window: part 5 opens the box, part 9 the book, part 17 neither.
      ctrl.Families.FurnitureSlotInUse = slot;
      const int part = PartOfSlot(slot);
      if (part >= 1 && part <= kLastStoredCabinet)
        OpenPlayerBox(slot);
      else if (part > kLastStoredCabinet && part <= kLastBookcase)
        OpenPlayerBook(slot);
      break;
    }
    case 2: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // Unlike the furnishing notice, this one appears for an unknown player too, just without a
      // name in front.
      Notice(KnownPlayerName(id).value_or(Bytes()) + Bytes("正在使用此家俱"_gbk));
      break;
    }
    case 3:
      Notice("您无权使用此柜"_gbk);
      break;
    default:
      break;
  }
}

// Row by row, five to a row; a 41st record ends the message.
void FillGrid(BodyCursor& in, StorageGrid& grid) {
  // Each record takes five bytes: two words and a byte. The index counts from 0, so index 7 falls
  // in the second row, third place.
  for (int index = 0; in.Remaining() > 0; ++index) {
    const std::uint16_t id = in.Word();
    const std::uint16_t value = in.Word();
    const std::uint8_t extra = in.Byte();
    if (!grid.Put(index, id, value, extra)) throw RangeError("message 187: more than 40 storage items");
  }
}

void StorageContents(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int part = PartOfSlot(ReadSlot(in));
  if (part >= 1 && part <= kLastStoredCabinet) {
    ROV_PlayerBoxHandle* box = PlayerBox();
    // Contents need their window: if UseStorage has not opened it, or it is closed again, the
    // records are dropped.
    if (box == nullptr) return;
    // Parts 1..4 get scroll kind 2, parts 5..8 kind 1; the bookcases below divide the same way at
    // part 12.
    box->Window().SetScrollKind(part <= kLargeCabinets ? 2 : 1);
    FillGrid(in, box->Grid);
  } else if (part > kLastStoredCabinet && part <= kLastBookcase) {
    ROV_PlayerBookHandle* book = PlayerBook();
    if (book == nullptr) return;
    book->Window().SetScrollKind(part <= kLargeBookcases ? 2 : 1);
    FillGrid(in, book->Grid);
  }
}

void ItemNotice(std::string_view head, std::uint16_t itemId) {
  // GBK characters take two bytes, so a plain cut at the limit could leave half a character;
  // CutOnCharacter avoids that.
  Notice(CutOnCharacter(Bytes(head) + ItemName(itemId), kNoticeBytes));
}

void Deposited(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The slot's value is not used, but reading it checks its range and moves the cursor to the item
  // number.
  ReadSlot(in);
  const std::uint16_t id = in.Word();
  in.Word();
  if (ROV_PlayerBookHandle* book = PlayerBook()) --book->SecondCount;
  ItemNotice("您已经成功存入"_gbk, id);
}

void Withdrawn(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int part = PartOfSlot(ReadSlot(in));
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t extra = in.Byte();
  if (part >= 1 && part <= kLastStoredCabinet) {
    // The count is lowered only above 0, so a repeated message cannot take it below empty.
    if (ROV_PlayerBoxHandle* box = PlayerBox(); box != nullptr && box->Grid.ItemCount > 0) --box->Grid.ItemCount;
  } else if (part > kLastStoredCabinet && part <= kLastBookcase) {
    if (ROV_PlayerBookHandle* book = PlayerBook(); book != nullptr && book->Grid.ItemCount > 0) {
      --book->Grid.ItemCount;
      // A withdrawn manual also goes into the book's own list, with the value and extra byte from
      // the message; the cabinet branch only lowers its count.
      book->AddManual(id, value, 0, extra);
    }
  }
  // Shown even when the window is closed or the part is no storage furniture.
  ItemNotice("您已经成功提出"_gbk, id);
}

// ---- sub-codes 9..13: authorisations ----

void AuthorisedFriends(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int part = PartOfSlot(ReadSlot(in));
  const std::uint8_t organisation = in.Byte();
  // Names and flags are handed over together; the last flag is true for parts 1..24, the storage
  // furniture.
  AddPermitNames(organisation == 1, ReadNames(in), part >= 1 && part <= kLastStorage);
}

void NamesNotice(std::string_view body, std::string_view head) {
  BodyCursor in(body);
  // Two leading bytes are skipped. The names after them are joined without a separator, and a bad
  // list raises before any notice is shown.
  in.Bytes(2);
  Bytes text(head);
  for (const Bytes& name : ReadNames(in)) text += name;
  Notice(text + Bytes("成功"_gbk));
}

void Authorised(Tqe_StageCtrl&, std::string_view body) { NamesNotice(body, "授权给"_gbk); }
void AuthorisationWithdrawn(Tqe_StageCtrl&, std::string_view body) { NamesNotice(body, "取消授权给"_gbk); }

void OrganisationAuthorised(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  const std::uint8_t result = in.Byte();
  if (result == 1) Notice("授权给组织使用此家俱成功"_gbk);
  if (result == 2) Notice("授权给组织使用此家俱失败"_gbk);
}

void OrganisationWithdrawn(Tqe_StageCtrl&, std::string_view) { Notice("取消授权给组织使用此家俱成功"_gbk); }

// ---- sub-codes 14..19: tax notices ----

void TaxNotice(std::string_view body, bool reminder, bool plotMark, std::string_view text) {
  // `reminder` says whether the body holds a third field, the days left; the notices of a seizure
  // carry none, so reading it there would run past their layout.
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  const std::uint8_t plot = in.Byte();
  const std::uint8_t days = reminder ? in.Byte() : 0;
  Bytes notice;
  // Has to come first, because it assigns the text rather than appending. For an unknown map the
  // notice simply starts with the plot number: map 21001, plot 12 gives the second village's name,
  // then 12.
  PlotPlaceName(map, notice);
  notice += std::to_string(plot);
  if (plotMark) notice += Bytes(" 号"_gbk);
  notice += Bytes(text);
  if (reminder) notice += Bytes(" 还剩"_gbk) + std::to_string(days) + Bytes(" 天到期"_gbk);
  Notice(notice);
}

void LandTaxDue(Tqe_StageCtrl&, std::string_view body) { TaxNotice(body, true, true, "  此地请赶快缴交地税,"_gbk); }
void HouseTaxDue(Tqe_StageCtrl&, std::string_view body) { TaxNotice(body, true, true, "  此屋请赶快缴交房税,"_gbk); }
void LoanDue(Tqe_StageCtrl&, std::string_view body) { TaxNotice(body, true, true, "  此屋请赶快缴交房贷,"_gbk); }
void LandTaken(Tqe_StageCtrl&, std::string_view body) { TaxNotice(body, false, true, "  因为地税没缴,地被没收"_gbk); }
void HouseTaken(Tqe_StageCtrl&, std::string_view body) {
  TaxNotice(body, false, false, "  因为房税没缴,地和房子被没收"_gbk);
}
void LoanTaken(Tqe_StageCtrl&, std::string_view body) {
  TaxNotice(body, false, false, "  因为房贷没缴,地和房子被没收"_gbk);
}

// The probe is answered at once with our fixed value; the value is never logged.
void AnswerFurnitureProbe(Tqe_StageCtrl& ctrl, std::string_view) {
  TNetCommon_Write reply;
  reply.WriteByte(kFurnitureProbeAnswerCode);
  reply.WriteByte(1);
  reply.WriteByte(1);
  reply.WriteInteger(static_cast<std::int32_t>(FurnitureProbeAnswer()));
  // The reply is only queued here; the request's own body is not looked at.
  ctrl.Commute().QueueMessage(reply.GetBuffer());
}

}  // namespace

std::uint8_t HouseVariantOf(std::uint8_t style) {
  switch (style) {
    case 1: case 2: case 7: case 8: return 1;
    case 3: case 4: case 5: case 6: case 9: case 10: case 11: return 4;
    case 12: case 13: case 17: case 18: return 5;
    case 14: case 15: case 16: case 19: case 20: return 7;
    default: return 0;
  }
}

std::int32_t HouseInteriorSceneOf(std::uint8_t style, std::uint16_t map, std::int32_t current) {
  struct Row {
    std::uint8_t lowest, highest, firstVariant, secondVariant;
    std::int32_t first, second, even;
  };
  static constexpr Row kRows[] = {
      {1, 6, 1, 4, 23001, 23004, 23002},
      {7, 11, 1, 4, 23037, 23006, 23038},
      {12, 16, 5, 7, 24001, 24003, 24002},
      {17, 20, 5, 7, 24025, 24007, 24026},
  };
  const std::uint8_t v = HouseVariantOf(style);
  for (const Row& row : kRows) {
    if (style < row.lowest || style > row.highest) continue;
    // An even map has one scene for the whole row, whatever the variant. Style 3 has variant 4, so
    // it gives 23004 on an odd map and 23002 on an even one; style 18 gives 24025 or 24026.
    if (map % 2 == 0) return row.even;
    if (v == row.firstVariant) return row.first;
    if (v == row.secondVariant) return row.second;
    return current;
  }
  return current;
}

void PlotPlaceName(std::uint16_t map, Bytes& text) {
  static constexpr std::string_view kVillages[] = {"百花村"_gbk, "雁阳村"_gbk, "绿柳村"_gbk, "剑芫村"_gbk, "怀湘村"_gbk,
                                                   "天禄村"_gbk, "梅村"_gbk,   "欣合村"_gbk, "沁扬村"_gbk, "青郎村"_gbk};
  static constexpr std::string_view kTowns[] = {"大理镇"_gbk,   "京城小镇"_gbk, "西夏镇"_gbk, "扬州小镇"_gbk,
                                                "艋□小镇"_gbk, "打狗小镇"_gbk, "莞香镇"_gbk};
  // The bounds follow the table sizes, so the villages cover 21000..21009 and the towns
  // 22000..22006, and a name added to a table extends its range. Map 22002 gives the third town.
  if (map >= 21000 && map < 21000 + std::size(kVillages))
    text = Bytes(kVillages[map - 21000]);
  else if (map >= 22000 && map < 22000 + std::size(kTowns))
    text = Bytes(kTowns[map - 22000]);
}

SubCodeRouter& FurnitureRouter() { return FurnitureTable(); }

void HandleFurnitureMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  // Must precede the read of the first byte, which an empty body does not have.
  if (body.empty()) throw RangeError("message 187 without a sub-code");
  // The handler gets a view into the caller's bytes, not a copy, so it must not keep it after
  // returning.
  FurnitureTable().Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void RegisterFurnitureHandlers() {
  SubCodeRouter& t = FurnitureTable();
  t.Register(1, Arrangement);
  t.Register(2, CommitResult);
  t.Register(3, ReadHomeLayout);
  t.Register(4, StoreContents);
  t.Register(5, UseStorage);
  t.Register(6, StorageContents);
  t.Register(7, Deposited);
  t.Register(8, Withdrawn);
  t.Register(9, AuthorisedFriends);
  t.Register(10, Authorised);
  t.Register(11, AuthorisationWithdrawn);
  t.Register(12, OrganisationAuthorised);
  t.Register(13, OrganisationWithdrawn);
  t.Register(14, LandTaxDue);
  t.Register(15, HouseTaxDue);
  t.Register(16, LoanDue);
  t.Register(17, LandTaken);
  t.Register(18, HouseTaken);
  t.Register(19, LoanTaken);
  t.Register(kFurnitureProbe, AnswerFurnitureProbe);
  // Done last, so the table is complete before the message code leads to it.
  RegisterServerMessageHandler(kFurnitureMessageCode, HandleFurnitureMessage);
}

}  // namespace xv
