/*
 * One window serves four ways of joining an item with a material; Mode picks its picture, drop
 * rules, request and closing behaviour. Drops pass AcceptEquipment or AcceptMaterial, Confirm
 * packs both cells into one body, and only mode 4 stays open for ShowStrengthenResult. The
 * one-cell grids hold the chosen items, and the material checks of modes 3 and 4 read the
 * equipment cell, so equipment must go in first there. In mode 4 an equipment drop also sets
 * StoneEntry, MaxLevel and the level texts that Confirm and Paint rely on.
 */
#include "features/economy/orb_inlay.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/ods_grid.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/item_list_kinds.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kHolesFull = "镶嵌格数已满"_gbk;
constexpr std::string_view kNoEquipment = "未放入武器防具,或武器防具不符"_gbk;
constexpr std::string_view kWrongMaterial = "请放入相对应之原料"_gbk;
constexpr std::string_view kNeedStone = "请放入强化石"_gbk;
constexpr std::string_view kAtTheTop = "已达强化上限"_gbk;
constexpr std::string_view kFailed = "强化失败"_gbk;
constexpr std::string_view kSucceeded = "强化成功"_gbk;
constexpr std::string_view kLevelledUp = "物品升级"_gbk;
constexpr std::string_view kDestroyed = "物品损毁"_gbk;
constexpr std::string_view kNoEffect = "效果无"_gbk;
constexpr std::string_view kTopReached = "已达上限"_gbk;
constexpr std::string_view kTitles[] = {"属性镶嵌"_gbk, "天勤强化"_gbk, "武防镶嵌"_gbk, "石头强化"_gbk};
constexpr std::string_view kBonusNames[] = {"攻加"_gbk, "防加"_gbk, "闪避加"_gbk, "反击加"_gbk, "爆击加"_gbk};
// The first character of the request body, indexed by Mode - 1: mode 3 sends '7'.
constexpr char kModeRows[] = {'4', '5', '7', '8'};
constexpr std::uint16_t kTitleInk = 0xFE04, kLevelInk = 0xFFFF, kMarkInk = 0xF800;
constexpr std::uint8_t kSuitStoneKind = 4;
constexpr std::uint16_t kStoneLow = 44119, kStoneMiddle = 44120, kStoneHigh = 44121;
constexpr int kPipWidth = 21;

void InlayNote(std::string_view text) { AddStageNote(text, 0); }

std::uint8_t CategoryOf(std::uint16_t id) { return ItemRecord(id).kind; }

// A missing grid or record reads as an empty key, so callers need only test id 0. The const_cast
// serves RecordAt; the record is only read here.
ItemKey CellItem(const TOds_Grid* grid) {
  if (grid == nullptr) return {};
  const rGridCell* r = const_cast<TOds_Grid*>(grid)->RecordAt(0, 0);
  return r != nullptr ? ItemKey{r->ItemId, r->Value, r->Sub} : ItemKey{};
}

// Keeps the record's fields in step: an item with id 0 also clears Kind and Draggable, so an
// emptied cell neither shows nor drags.
void SetCell(TOds_Grid* grid, const ItemKey& item) {
  if (grid == nullptr) return;
  if (rGridCell* r = grid->RecordAt(0, 0)) {
    r->ItemId = item.id;
    r->Value = item.value;
    r->Sub = item.sub;
    r->Kind = item.id != 0 ? kGridKindShown : 0;
    r->Draggable = item.id != 0 ? 1 : 0;
  }
}

void InlayText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, bool large = false) {
  const TextLook look = LineLook(colour, 400, 0, large ? 24 : 20);
  if (large)
    DrawLargeText(x, y, text, look);
  else
    DrawSmallText(x, y, text, look);
}

// The inlay record's holes made and whether hole k (1..3) holds a stone.
int HolesMade(const InlayRecord& r) { return r.rest[3]; }
// Each hole takes four bytes in the record, so holes 1, 2 and 3 are tested at bytes 8, 12 and 16.
// The caller must keep k within 1..3.
bool HoleFilled(const InlayRecord& r, int k) { return r.rest[static_cast<std::size_t>(4 + 4 * k)] != 0; }

}  // namespace

InlayLinks& InlayLinkSet() {
  static InlayLinks links;
  return links;
}

// The registry hands out a base window, hence the cast; the result is null when no inlay window is
// open, and callers test for that.
TOrb_Inlay* OrbInlay() { return dynamic_cast<TOrb_Inlay*>(WindowInstance(RegisteredWindow::Inlay)); }

// The clamp keeps Mode - 1 a valid index into kTitles and kModeRows, whatever number the opener
// passes.
TOrb_Inlay::TOrb_Inlay(int mode) : Mode(std::clamp(mode, 1, 4)) {
  const bool strengthen = Mode == 4;
  // The modes on "psn001" cover that picture, 363 wide and 483 high, as the feeding window does:
  // no press on its lower part, below the buttons, reaches what lies under it.
  if (strengthen)
    SetBounds(199, 24, 402, 500);
  else
    SetBounds(277, 24, 363, 483);
  Picture = MenuPicture(strengthen ? "Suit001" : "psn001");
  const auto grid = [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const char* picture) -> TOds_Grid& {
    TOds_Grid& g = NewChild<TOds_Grid>();
    g.SetBounds(x, y, w, h);
    g.SetPicture(picture);
    return g;
  };
  Inventory = &grid(strengthen ? 85 : 64, strengthen ? 110 : 131, 232, 168, "market03");
  Inventory->SetupInlayItems(static_cast<std::uint8_t>(Mode));
  // Only the target index matters for an item going back; the item itself is not checked.
  Inventory->OnItemDropped = [this](std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t index, const Bytes&) {
    return AcceptReturn(index);
  };
  EquipmentCell = &grid(strengthen ? 127 : 110, strengthen ? 350 : 322, 38, 38, "itmcell");
  EquipmentCell->Setup(1, 1, 0, 2);
  EquipmentCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t value, std::uint8_t, std::uint8_t, std::uint16_t,
                                        const Bytes&) { return AcceptEquipment(id, value); };
  MaterialCell = &grid(strengthen ? 232 : 204, strengthen ? 350 : 322, 38, 38, "itmcell");
  MaterialCell->Setup(1, 1, 0, 3);
  MaterialCell->OnItemDropped = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t,
                                       const Bytes&) { return AcceptMaterial(id); };
  const auto button = [this](std::int32_t x, std::int32_t y, const char* picture) -> Tqe_Button& {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(x, y, 70, 30);
    b.Picture = MenuPicture(picture);
    return b;
  };
  OkButton = &button(strengthen ? 114 : 100, strengthen ? 410 : 385, "famark24");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &button(strengthen ? 219 : 200, strengthen ? 410 : 385, "advskl01");
  CancelButton->OnClick = [] { CloseInstance(); };
}

TOrb_Inlay::~TOrb_Inlay() = default;

// Any earlier inlay window is closed first, so cells and stone data never carry over from one mode
// to another.
TOrb_Inlay& TOrb_Inlay::Create(int mode) {
  CloseInstance();
  SetWindowInstance(RegisteredWindow::Inlay, std::make_unique<TOrb_Inlay>(mode));
  TOrb_Inlay& window = *OrbInlay();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&window);
  window.ShowModal();
  return window;
}

void TOrb_Inlay::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOrb_Inlay::CloseInstance() {
  // Taking the window out of the registry first leaves this local as the owner. The modal state is
  // released while the pointer is still valid, and only then is the window queued; with no menu
  // handler it is freed on return.
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::Inlay);
  if (!window) return;
  // The window may be closing from inside its own button: freed after the frame.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->QueueFree(std::move(window));
  }
}

ItemKey TOrb_Inlay::Equipment() const { return CellItem(EquipmentCell); }
ItemKey TOrb_Inlay::Material() const { return CellItem(MaterialCell); }
void TOrb_Inlay::SetEquipment(const ItemKey& item) { SetCell(EquipmentCell, item); }
void TOrb_Inlay::SetMaterial(const ItemKey& item) { SetCell(MaterialCell, item); }

// Decides whether a dropped item may enter the equipment cell. Modes 1 to 3 only test it; mode 4
// also loads the stone's data into the window, so a successful call there has side effects.
bool TOrb_Inlay::AcceptEquipment(std::uint16_t id, std::uint16_t value) {
  switch (Mode) {
    case 1:
      if (IsItemListKind4(CategoryOf(id))) return false;
      // Bits 5 to 8 of the value must be zero once it reaches 4096: 4096 itself passes, while 4128
      // gives (4128 >> 5) & 15 = 1 and is refused as full.
      if (value >= 4096 && ((value >> 5) & 0xF) != 0) {
        InlayNote(kHolesFull);
        return false;
      }
      return true;
    case 2:
      return !IsItemListKind3(CategoryOf(id));
    case 3: {
      // The call needs somewhere to put the flag, but only its return value decides.
      std::int32_t flag = 0;
      return ItemFlagNone(id, flag) != 0;
    }
    default: {
      if (SpecialItemKind(id) != kSuitStoneKind) return false;
      const std::int32_t entry = SuitStoneIndexOf(id);
      // Tested before any member changes, so a refused stone leaves the previous one's data
      // intact. The limit also keeps levels within the range bonusAt accepts.
      if (entry > 0 && SuitStoneTable[static_cast<std::size_t>(entry)].maxLevel > kMaxLevel) {
        LogInfo("inlay: suit stone " + std::to_string(id) + " with a maximum level above 15 refused");
        return false;
      }
      // Cleared first because an entry of 0 or less is still accepted into the cell; StoneEntry
      // then stays -1 and Confirm returns without sending.
      StoneEntry = -1;
      MaxLevel = 0;
      if (entry > 0) {
        StoneEntry = entry;
        MaxLevel = SuitStoneTable[static_cast<std::size_t>(entry)].maxLevel;
        // Centres the row of pips: with Width 402 and MaxLevel 10 this is (402 - 210) / 2 = 96.
        PipOffset = (Width - kPipWidth * MaxLevel) / 2;
        // Comes after StoneEntry and MaxLevel are set, since ShowLevel reads both; the item's
        // value is its current level.
        ShowLevel(value);
      }
      return true;
    }
  }
}

// Modes 1 and 2 judge the material by its own kind, the reverse of their equipment test. Modes 3
// and 4 judge it against the item in the equipment cell and refuse it with a note when that cell
// is empty.
bool TOrb_Inlay::AcceptMaterial(std::uint16_t id) {
  const ItemKey equipment = Equipment();
  switch (Mode) {
    case 1:
      return IsItemListKind4(CategoryOf(id));
    case 2:
      return IsItemListKind3(CategoryOf(id));
    case 3: {
      // The inlay record is looked up by the equipment's value, not its id; an empty cell gives -1
      // and falls into the refusal below.
      const std::int32_t inlay = equipment.id != 0 ? FindInlayEntry(equipment.value) : -1;
      const std::int32_t stone = SuitStoneIndexOf(id);
      if (equipment.id == 0 || SpecialItemKind(id) != kSuitStoneKind || inlay < 0 || stone < 0) {
        InlayNote(kNoEquipment);
        return false;
      }
      const int hole = SuitStoneTable[static_cast<std::size_t>(stone)].slotKind;
      const InlayRecord& record = InlayTable[static_cast<std::size_t>(inlay)];
      // Only holes 1..3 have a slot in the record to be filled; a stone for another hole is
      // judged by the number of holes alone.
      const bool filled = hole >= 1 && hole <= 3 && HoleFilled(record, hole);
      // With two holes made, a stone for hole 3 is refused, and one for hole 1 passes only while
      // byte 8 of the record is zero.
      if (hole > HolesMade(record) || filled) {
        InlayNote(kWrongMaterial);
        return false;
      }
      return true;
    }
    default: {
      if (equipment.id == 0) {
        InlayNote(kNoEquipment);
        return false;
      }
      const int level = equipment.value;
      // Levels 0 to 2 need 44119, 3 to 6 need 44120 and 7 to 10 need 44121; from 11 on needed is 0
      // and the id is not compared.
      const std::uint16_t needed = level < 3 ? kStoneLow : level < 7 ? kStoneMiddle : level < 11 ? kStoneHigh : 0;
      if (needed != 0 && id != needed) {
        InlayNote(kNeedStone);
        return false;
      }
      return true;
    }
  }
}

// An item may return to an empty cell only, except that a page with a count of 0 accepts it
// without looking at the cell. A missing record counts as empty.
bool TOrb_Inlay::AcceptReturn(std::int32_t index) {
  if (Inventory == nullptr) return false;
  const std::int32_t page = Inventory->CurrentPage();
  if (Inventory->PageCounts(static_cast<std::size_t>(page)) == 0) return true;
  const rGridCell* r = Inventory->RecordAt(page, index);
  return r == nullptr || r->ItemId == 0;
}

// Sends the contents of both cells as one request. Modes 1 to 3 then close the window, while mode
// 4 leaves it open with its cells untouched until the result arrives.
void TOrb_Inlay::Confirm() {
  const ItemKey e = Equipment(), m = Material();
  if (Mode == 4) {
    // Mode 4 sends nothing without a known stone, or once its level has reached the maximum: value
    // 10 with MaxLevel 10 gives only the note.
    if (StoneEntry < 0) return;
    if (e.value >= MaxLevel) return InlayNote(kAtTheTop);
  }
  Bytes body(1, kModeRows[Mode - 1]);
  // Words go low byte first: 44119, which is 0xAC57, becomes 0x57 then 0xAC. This order and the
  // field order below are the request's format.
  const auto word = [&body](std::uint16_t v) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>(v >> 8);
  };
  word(e.id);
  word(e.value);
  body += static_cast<char>(e.sub);
  word(m.id);
  // Modes 1 and 2 end after the material's id, 8 bytes in all; modes 3 and 4 add its value and sub
  // for 11.
  if (Mode >= 3) {
    word(m.value);
    body += static_cast<char>(m.sub);
  }
  if (Tqe_StageCtrl* ctrl = StageCtrl(); ctrl != nullptr && ctrl->MsgSender() != nullptr) ctrl->MsgSender()->SendCmd159(body);
  // The hook is optional, so it is tested before the call.
  if (Mode == 2)
    if (const auto& clear = InlayLinkSet().clearHammerEffects) clear();
  if (Mode != 4) CloseInstance();
}

// Applies a strengthening result to the cells. Level 0 means the item is gone, any other level
// becomes the item's new value, and result only chooses the first note.
void TOrb_Inlay::ShowStrengthenResult(int result, int level) {
  if (Mode != 4) return;
  // Refused before anything changes, so both cells keep their items.
  if (level > kMaxLevel) {
    LogInfo("inlay: a strengthening result of level " + std::to_string(level) + " refused");
    return;
  }
  if (result == 0) InlayNote(kFailed);
  if (result == 1) InlayNote(kSucceeded);
  // The material is used up whatever the result was.
  SetMaterial({});
  ItemKey e = Equipment();
  if (level > 0) {
    // Only a rise is announced: from 5 to 6 adds the note, while an equal or lower level is
    // written silently.
    if (e.value < level) InlayNote(kLevelledUp);
    e.value = static_cast<std::uint16_t>(level);
    SetEquipment(e);
    ShowLevel(level);
    return;
  }
  InlayNote(kDestroyed);
  SetEquipment({});
}

// Builds the texts for the present and the next level, and leaves the old ones alone when no stone
// is known. A bonusKind outside 1..5 gives an empty name.
void TOrb_Inlay::ShowLevel(int level) {
  if (StoneEntry < 0) return;
  const SuitStoneData& stone = SuitStoneTable[static_cast<std::size_t>(StoneEntry)];
  const int kind = stone.bonusKind;
  const Bytes name = kind >= 1 && kind <= 5 ? Bytes(kBonusNames[kind - 1]) : Bytes();
  // Bonuses are stored from level 1 at index 0, so level 3 reads bonus[2]; levels outside
  // 1..kMaxLevel give 0 instead of reading past the table.
  const auto bonusAt = [&stone](int n) { return n >= 1 && n <= kMaxLevel ? stone.bonus[n - 1] : 0; };
  CurrentText = level > 0 ? std::to_string(level) + GbkString<"级:">() + name + std::to_string(bonusAt(level))
                          : "0" + GbkString<"级:">() + Bytes(kNoEffect);
  NextText = level >= MaxLevel ? Bytes(kTopReached)
                               : std::to_string(level + 1) + GbkString<"级:">() + name + std::to_string(bonusAt(level + 1));
}

void TOrb_Inlay::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  if (Mode != 4) {
    InlayText(Left + 132, Top + 58, kTitles[Mode - 1], kTitleInk);
    return;
  }
  const ItemKey e = Equipment();
  // MaxLevel outlives the stone it came from, so an empty cell must count as 0 here to hide the
  // pips and level texts.
  const int max = e.id != 0 ? MaxLevel : 0;
  const std::int32_t pips = MenuPicture("Suit002");
  for (int i = 0; i < max; ++i) {
    // The picture holds the unlit pip in its left half and the lit one in its right: at value 3 of
    // 10, pips 0 to 2 are lit and seven stay unlit.
    const PixelRect half = i < e.value ? PixelRect{19, 0, 38, 20} : PixelRect{0, 0, 19, 20};
    DrawMenuPictureClipped(pips, half, Left + PipOffset + kPipWidth * i, Top + 290, true);
  }
  if (max > 0) {
    const std::int32_t centre = Left + Width / 2;
    // Ends the present level's text 16 left of the centre by allowing 8 per byte: 10 bytes start
    // at centre - 96. The next level's text starts 16 right of it.
    InlayText(centre - 8 * static_cast<std::int32_t>(CurrentText.size()) - 16, Top + 320, CurrentText, kLevelInk);
    InlayText(centre + 16, Top + 320, NextText, kLevelInk);
    InlayText(Left + 193, Top + 320, "=>", kTitleInk);
  }
  InlayText(Left + 153, Top + 40, kTitles[3], kTitleInk, true);
  InlayText(Left + 189, Top + 360, "?", kMarkInk, true);
}

void TOrb_Inlay::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

void HandleStrengthenResult(Tqe_StageCtrl&, std::string_view body) {
  // The body is two bytes, result then level. It is read even with no window open, and the answer
  // is then dropped.
  BodyCursor in(body);
  const std::uint8_t result = in.Byte(), level = in.Byte();
  if (TOrb_Inlay* window = OrbInlay()) window->ShowStrengthenResult(result, level);
}

void RegisterInlayWindow() {
  // The plain factory needs some mode and uses 1; the opener passes the requested mode to Create,
  // which replaces any open inlay window.
  RegisterWindowKind(RegisteredWindow::Inlay,
                     {[] { return std::make_unique<TOrb_Inlay>(1); },
                      [](Tqe_GrBasic&, std::int32_t mode, std::int32_t) { TOrb_Inlay::Create(mode); }});
}

}  // namespace xv
