/*
 * Turns one item (id, value, sub-value, screen point and optional price) into the text and layout
 * of a shared pop-up window. ShowItemInfo runs its steps in a fixed order: two running tops, one
 * per column, stack the labels, and a Build record carries the value and sub-value, which early
 * steps may rewrite for later ones. Weapons with a server-kept record branch off to a layout of
 * their own. The requirement lines go under the taller column, and the window is then handed to
 * the menu handler as its pop-up. The single instance lives as long as the world stage's hidden
 * windows and is reached from outside through two hooks.
 */
#include "windows/qe_item_info_form.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/lf_time.h"
#include "core/text_tables_chat.h"
#include "core/text_tables_general.h"
#include "core/text_tables_housing.h"
#include "core/text_tables_life.h"
#include "core/text_tables_martial.h"
#include "core/text_tables_places.h"
#include "messages/art_manuals.h"
#include "messages/attribute_weapons.h"
#include "messages/rule_checks.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// 16-bit colours with five bits of red, six of green and five of blue, so 0xF800 is pure red and
// 0x07E0 pure green.
constexpr std::uint16_t kInfoWhite = 0xFFFF, kInfoCyan = 0x07FF, kInfoYellow = 0xFFE0, kInfoGreen = 0x07E0,
                        kInfoRed = 0xF800, kInfoOrange = 0xFD55;
constexpr std::int32_t kTipLineStep = 18;
// First free top of each column in client coordinates. ShowItemInfo resets both running tops to
// these before it places a label.
constexpr std::int32_t kTipLeftStart = 166, kTipRightStart = 140;
// The right and bottom limits already have the 20-pixel margin taken off.
constexpr std::int32_t kTipScreenMargin = 20, kTipScreenRight = 780, kTipScreenBottom = 580;
// The window height is the taller column's next free top plus 26, and the requirements start 20
// above that height, so they begin 6 pixels below the last column line's slot.
constexpr std::int32_t kTipHeightBelowLines = 26, kTipRequirementRise = 20;

// Returned by reference so that the stage part can both fill and reset it. It is empty before the
// world stage is built and after it is torn down.
std::unique_ptr<Tqe_ItemInfoForm>& ItemInfoInstance() {
  static std::unique_ptr<Tqe_ItemInfoForm> instance;
  return instance;
}

// Joins GBK and plain ASCII pieces byte by byte. The result owns its bytes, so the views need to
// live only for the call.
Bytes TipCat(std::initializer_list<std::string_view> parts) {
  Bytes out;
  for (std::string_view p : parts) out.append(p);
  return out;
}
std::string TipNum(std::int64_t n) { return std::to_string(n); }

// Both ends count. The 64-bit parameters let ids, signed amounts and sub-values of different
// widths be compared without narrowing.
bool TipInRange(std::int64_t v, std::int64_t low, std::int64_t high) { return v >= low && v <= high; }

struct TipIdRange {
  std::uint16_t low, high;
};
// A single id is written as a range with equal ends, and an id in no range gives false.
bool TipInRanges(std::uint16_t id, std::initializer_list<TipIdRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [id](const TipIdRange& r) { return TipInRange(id, r.low, r.high); });
}

// The ids whose sub-value counts the uses left.
bool TipIsUseCountItem(std::uint16_t id) {
  // ConditionLine asks this before its other cases, so these ids show a count of uses and no wear
  // state.
  return TipInRanges(id, {{28032, 28032}, {28041, 28041}, {28062, 28062}, {28167, 28167}, {33553, 33557},
                       {33624, 33635}, {33742, 33742}, {33788, 33813}, {35053, 35053}, {38101, 38105},
                       {40781, 40781}, {45018, 45026}, {45030, 45031}, {45307, 45307}, {48005, 48010},
                       {48012, 48019}, {48021, 48022}, {48024, 48026}, {48028, 48028}, {48033, 48034},
                       {48036, 48037}, {48040, 48040}, {48042, 48043}, {56001, 57966}, {57982, 57999},
                       {58134, 58134}, {58204, 58204}, {58414, 58414}, {58514, 58527}, {58536, 58538},
                       {58636, 58636}, {63036, 63036}, {63064, 63064}, {63531, 63531}, {63535, 63535},
                       {63537, 63537}});
}
// The ids whose single use shows as one use left.
bool TipCountsAsOneUse(std::uint16_t id) {
  // These ranges all lie inside the use-count list above. ConditionLine relies on that: the
  // replaced count of 1 is printed by its use-count case, and a quoted price still shows the full
  // count instead.
  return TipInRanges(id, {{56001, 56999}, {58523, 58525}, {58536, 58538}, {63531, 63531}, {63535, 63535}, {63537, 63537}});
}
bool TipIsAttributeWeapon(std::uint16_t id) { return TipInRange(id, 15901, 15906); }
// Kind 3 and the attribute weapons are the two groups that ShowItemInfo sends to
// WeaponRecordLayout.
bool TipIsAncientWeapon(std::uint16_t id) { return SpecialItemKind(id) == 3; }

struct TipAttributeNameRow {
  std::int32_t code;
  std::string_view name;
};
// Codes 6205 and 6214 are left out on purpose of layout: an unnamed code falls through to the
// poisoning line of ShowItemInfo or to the poison value of SpecialLines. Adding them here would
// bypass the first and double the second.
constexpr TipAttributeNameRow kTipAttributeNames[] = {
    {22, "精"_gbk},       {24, "气"_gbk},         {26, "神"_gbk},       {27, "内力"_gbk},     {28, "最大内力"_gbk},
    {30, "臂力"_gbk},     {31, "胆识"_gbk},       {32, "悟性"_gbk},     {33, "福缘"_gbk},     {34, "定力"_gbk},
    {35, "机敏"_gbk},     {36, "根骨"_gbk},       {40, "学点"_gbk},     {41, "武器强度"_gbk}, {42, "防具强度"_gbk},
    {44, "武攻"_gbk},     {45, "暗攻"_gbk},       {47, "武器强度"_gbk}, {48, "防具强度"_gbk}, {52, "饱食度"_gbk},
    {54, "饮水度"_gbk},   {55, "煞气"_gbk},       {61, "声望"_gbk},     {171, "读书"_gbk},    {6201, "酒醉"_gbk},
    {6202, "内伤"_gbk},   {6203, "麻痹"_gbk},     {6204, "走火入魔"_gbk}, {6206, "封穴"_gbk}, {6207, "气血失调"_gbk},
    {6208, "流血"_gbk},   {6209, "昏迷"_gbk},     {6210, "混乱"_gbk},   {6215, "无力"_gbk},   {10007, "照明"_gbk},
};
// The position matters: entry i takes its name from AttributePoisonNames[i + 1], so 6211 reads
// name 1 and 6216 reads name 4 minus one, that is name 3 at index 2 plus 1. New codes must follow
// the order of that table.
constexpr std::int32_t kTipNamedPoisonCodes[] = {6211, 6212, 6216, 6218, 6220};

// Attribute gems: the value range, the item, the text and the amount's offset and factor.
struct TipGemRow {
  // A row applies when the item id matches and the value lies in low..high. The number shown is
  // (value - base) * factor: item 20029 with value 21003 gives 3 * 2 = 6, item 24034 with value
  // 21106 gives 6 * 1 = 6.
  std::uint16_t low, high, item;
  std::string_view text;
  std::int32_t base, factor;
};
constexpr TipGemRow kTipGemRows[] = {
    {21001, 21016, 20029, "悟性 +"_gbk, 21000, 2}, {21021, 21036, 22029, "机敏 +"_gbk, 21020, 1},
    {21041, 21056, 25027, "臂力 +"_gbk, 21040, 1}, {21061, 21076, 26035, "福缘 +"_gbk, 21060, 1},
    {21081, 21096, 27079, "定力 +"_gbk, 21080, 1}, {21101, 21116, 24034, "悟性 +"_gbk, 21100, 1},
    {21121, 21136, 24035, "机敏 +"_gbk, 21120, 1}, {21141, 21156, 24036, "臂力 +"_gbk, 21140, 1},
    {21161, 21176, 24037, "福缘 +"_gbk, 21160, 1}, {21181, 21196, 24038, "定力 +"_gbk, 21180, 1},
};

constexpr std::string_view kTipAntidoteModes[] = {
    "可以解同级与同等级以下的毒"_gbk, "只能解同级的毒"_gbk, "逐量减轻同等级的毒"_gbk,
    "可解同等级以下的毒，但只逐量减轻同等级的毒"_gbk, "逐量减轻同等级与同等级以下的毒"_gbk};

// Socket gems by code 1..15: the first, second and third slot's text.
struct TipSocketGemRow {
  std::string_view first, second, third;
};
// The row order is the gem code, starting at 1. The same gem reads differently by slot: code 4
// gives 日加15 in the first slot, 麻痹加10% in the second and 胆识加3 in the third.
constexpr TipSocketGemRow kTipSocketGems[] = {
    {"日加5"_gbk, "日加5"_gbk, "日加5"_gbk},
    {"月加5"_gbk, "月加5"_gbk, "月加5"_gbk},
    {"星加5"_gbk, "星加5"_gbk, "星加5"_gbk},
    {"日加15"_gbk, "麻痹加10%"_gbk, "胆识加3"_gbk},
    {"月加15"_gbk, "流血加10%"_gbk, "根骨加3"_gbk},
    {"星加15"_gbk, "混乱加10%"_gbk, "日攻加20、日防加100"_gbk},
    {"麻痹减10%"_gbk, "麻痹减50%"_gbk, "月攻加20、月防加100"_gbk},
    {"流血减10%"_gbk, "流血减50%"_gbk, "星攻加20、星防加100"_gbk},
    {"混乱减10%"_gbk, "混乱减50%"_gbk, ""},
    {"防加50"_gbk, "攻加50"_gbk, ""},
    {"冰加5"_gbk, "防加100"_gbk, "冰加5"_gbk},
    {"冰加15"_gbk, "冰加5"_gbk, "冰攻加20,冰防加100"_gbk},
    {"攻加30"_gbk, "", "防加200"_gbk},
    {"", "", ""},
    {"", "", "攻加100"_gbk},
};
std::string_view TipSocketGemText(std::int32_t code, int slot) {
  // Code 0, an empty socket, and codes past the table give no text, so the slot line keeps its
  // heading alone.
  if (code < 1 || code > static_cast<std::int32_t>(std::size(kTipSocketGems))) return {};
  const TipSocketGemRow& row = kTipSocketGems[code - 1];
  return slot == 0 ? row.first : slot == 1 ? row.second : row.third;
}

// Indexed by the deed's sub-value minus 2, so sub-values 2..5 are the ones with a text.
constexpr std::string_view kTipHouseKinds[] = {"村庄小房子"_gbk, "村庄大房子"_gbk, "城镇小房子"_gbk, "城镇大房子"_gbk};

// Station `index` of ticket route 1..6; empty outside the route's table.
std::string_view TipRouteStation(std::int32_t route, std::int32_t index) {
  // The index comes from a five-bit field of the ticket value and can reach 31, so it is checked
  // against the chosen route's table before it is read.
  const auto pick = [index](const auto& table) -> std::string_view {
    return table.Contains(index) ? table[index] : std::string_view{};
  };
  switch (route) {
    case 1: return pick(LineStopsCapitalHuashan);
    case 2: return pick(LineStopsReverse1);
    case 3: return pick(LineStopsWestGaochang);
    case 4: return pick(LineStopsReverse2);
    case 5: return pick(LineStopsPort1);
    case 6: return pick(LineStopsPort2);
    default: return {};
  }
}

template <typename Table>
std::string_view TipTableText(const Table& table, std::int64_t index) {
  // The range test backs up the narrowing to int: an index such as 4294967297 would narrow to 1
  // and pass Contains, but is turned away here. Callers get an empty text for an index outside the
  // table and need no check of their own.
  return table.Contains(static_cast<int>(index)) && TipInRange(index, -65536, 65536) ? table[static_cast<int>(index)]
                                                                                    : std::string_view{};
}

// Each bound belongs to the better colour: 199 is red, 200 yellow, 600 green, and 800 upwards
// cyan.
std::uint16_t TipConditionColour(std::uint16_t value) {
  if (value < 200) return kInfoRed;
  if (value < 400) return kInfoYellow;
  if (value < 600) return kInfoWhite;
  if (value < 800) return kInfoGreen;
  return kInfoCyan;
}

// The labels outlive a single show, so a line whose colour depends on the item sets it together
// with the text. UpdateBlinkColor comes after the new colour, as in the constructor.
void SetTipLine(Tqe_FixedLabel& label, std::string_view text, std::uint16_t colour) {
  label.SetCaption(text);
  label.SetFontColor(colour);
  label.UpdateBlinkColor();
}

// The label's place inside the pop-up (client coordinates).
void PlaceTipLabel(Tqe_FixedLabel& label, std::int32_t left, std::int32_t top) {
  label.Left = left;
  label.Top = top;
}

}  // namespace

// The running state of one show: the value and sub-value as the steps change them.
struct Tqe_ItemInfoForm::Build {
  // These are working copies. Steps may change value and sub to steer later steps, while ItemValue
  // and ItemSubValue keep what the caller passed. A price of -1 means that no price was given.
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::int32_t sub = 0;
  std::int32_t price = -1;
};

// The links stay empty until someone fills them in. The two helpers below test a link before
// calling it, so an unset one answers no.
ItemInfoLinks& ItemInfoServices() {
  static ItemInfoLinks links;
  return links;
}

namespace {
bool TipSlotMachineOpen() {
  const ItemInfoLinks& links = ItemInfoServices();
  return links.slotMachineWindowExists && links.slotMachineWindowExists();
}
bool TipMallShown() {
  const ItemInfoLinks& links = ItemInfoServices();
  return links.mallWindowShown && links.mallWindowShown();
}
}  // namespace

// Builds all labels once from a table; later shows only change their text, colour and place. Many
// starting places coincide, because PlaceLeft and PlaceRight give the labels their real tops on
// each show while their left edges stay as set here.
Tqe_ItemInfoForm::Tqe_ItemInfoForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = MenuPicture("add014");
  struct Place {
    Tqe_FixedLabel** field;
    std::int32_t left, top, width;
    std::uint8_t align;
    std::uint16_t colour, back;
    bool blink;
  };
  const Place places[] = {
      {&NameLabel, 0, 148, 160, 1, kInfoWhite, 0, false},
      {&PriceLabel, 0, 166, 160, 1, kInfoCyan, 0, false},
      {&BonusLabel1, 170, 140, 128, 0, kInfoYellow, 0, false},
      {&BonusLabel2, 170, 158, 128, 0, kInfoGreen, 0, false},
      {&BonusLabel3, 170, 176, 128, 0, kInfoCyan, 0, false},
      {&ExtraLabel, 170, 176, 128, 0, kInfoCyan, 0, false},
      {&RequirementLabel1, 12, 200, 276, 0, kInfoGreen, 0, false},
      {&RequirementLabel2, 12, 220, 276, 0, kInfoGreen, 0, false},
      {&PoisonLabel1, 12, 200, 276, 0, kInfoGreen, 0, false},
      {&PoisonLabel2, 12, 220, 276, 0, kInfoGreen, 0, false},
      {&PoisonLabel3, 12, 220, 276, 0, kInfoGreen, 0, false},
      {&WarningLabel, 12, 240, 276, 1, kInfoRed, kInfoGreen, true},
      {&NoteLabel, 12, 260, 276, 1, kInfoRed, kInfoYellow, true},
      {&WeightLabel, 170, 220, 128, 0, kInfoWhite, 0, false},
      {&ConditionLabel, 170, 220, 128, 0, kInfoWhite, 0, false},
      {&SlotLabel1, 12, 172, 276, 0, kInfoWhite, 0, false},
      {&SlotLabel2, 12, 192, 276, 0, kInfoWhite, 0, false},
      {&SlotLabel3, 12, 212, 276, 0, kInfoWhite, 0, false},
      {&RecordLabels[0], 12, 248, 256, 0, kInfoGreen, 0, false},
      {&RecordLabels[1], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[2], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[3], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[4], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[5], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[6], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&RecordLabels[7], 12, 210, 276, 0, kInfoYellow, 0, false},
      {&ProficiencyLabel, 170, 170, 276, 0, kInfoRed, kInfoGreen, true},
  };
  // The labels are children of the window and the named fields merely point at them. They are all
  // made visible at once: from here on an unused line is hidden by an empty caption, not by its
  // Visible flag.
  for (const Place& p : places) {
    Tqe_FixedLabel& label = NewChild<Tqe_FixedLabel>();
    label.SetBounds(p.left, p.top, p.width, 15);
    label.SetFontSize(0);
    label.SetFontColor(p.colour);
    label.SetBackColor(p.back);
    label.Blinking = p.blink ? 1 : 0;
    label.UpdateBlinkColor();
    label.SetAlignment(p.align);
    label.SetVisible(true);
    *p.field = &label;
  }
  PriceLabel->SetCaption("1234567890");
  RequirementLabel1->SetCaption("aaaaaa");
  RequirementLabel2->SetCaption("bbbbbbbbbbb");
  WarningLabel->SetCaption("gfggfgdggdgggdg");
  NoteLabel->SetCaption("gfggfgdggdgggdg");
  // Hidden until BecomeCurrent shows it.
  Visible = false;
}

// The name comes back with a trailing space, so a caller can append the amount: code 30 with
// amount 5 becomes "臂力 +5". An empty result means that the code has no name here, and ShowItemInfo
// uses it to try its other cases.
Bytes Tqe_ItemInfoForm::AttributeName(std::int32_t Code) {
  for (const TipAttributeNameRow& row : kTipAttributeNames)
    if (row.code == Code) return TipCat({row.name, " "});
  for (int i = 0; i < static_cast<int>(std::size(kTipNamedPoisonCodes)); ++i)
    if (kTipNamedPoisonCodes[i] == Code) return TipCat({AttributePoisonNames[i + 1], " "});
  return {};
}

// Splits the value into 6, 5 and 5 bits from the top. 5353 is 5 * 1024 + 7 * 32 + 9 and gives 5, 7
// and 9.
std::array<std::int32_t, 3> Tqe_ItemInfoForm::UnpackTicketNumbers(std::uint16_t value) {
  return {value >> 10, (value >> 5) & 0x1F, value & 0x1F};
}

// Decodes a deed value into map and plot and looks up the plot's name. 23105 gives map 21001 and
// 24205 gives map 22002; a value outside both ranges gives an empty name.
Bytes HouseLotName(std::uint16_t value) {
  std::int32_t area = 0;
  if (TipInRange(value, 23001, 23999)) area = (value % 23000) / 100 + 21000;
  else if (TipInRange(value, 24001, 24999)) area = (value % 24000) / 100 + 22000;
  else return {};
  // Two neighbouring values share a plot: the last two digits 05 and 06 both give plot 3.
  const std::int32_t lot = ((value % 100) + 1) / 2;
  // The table is read from index 1, and the first entry with both the map and the plot wins. A
  // plot that is not listed gives an empty name.
  for (int i = 1; i <= 384; ++i) {
    const ParcelTableEntry& space = EmptySpaces[i];
    if (space.mapNumber == area && space.plotNumber == lot) return Bytes(space.name);
  }
  return {};
}

// Gives the label the next free row of the right column and moves the column on by 18. The order
// of the calls is therefore the order on screen, and a call with an empty caption leaves a blank
// row.
void Tqe_ItemInfoForm::PlaceRight(Tqe_FixedLabel& label) {
  label.Top = rightPos_;
  rightPos_ += kTipLineStep;
}

// The same for the left column, which carries the price line and the applied-poison lines.
void Tqe_ItemInfoForm::PlaceLeft(Tqe_FixedLabel& label) {
  label.Top = leftPos_;
  leftPos_ += kTipLineStep;
}

// As the menu handler's pop-up the window is shown and replaced by the handler. Without a handler
// it simply makes itself visible.
void Tqe_ItemInfoForm::BecomeCurrent() {
  if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetPopup(this);
  else SetVisible(true);
}

// Every show rebuilds the texts from the item record and the arguments. Price is -1 for an item
// without a quoted price. The tops must be reset before the first PlaceLeft or PlaceRight, and the
// window is made current last, once its texts are in place.
void Tqe_ItemInfoForm::ShowItemInfo(std::uint16_t ItemId_, std::uint16_t Value, std::uint8_t SubValue, std::int32_t X,
                                    std::int32_t Y, std::int32_t Price) {
  // 1. Placement, centred on the point and kept 20 pixels inside the screen.
  std::int32_t left = X - Width / 2;
  // The left edge is tested first, then the right: X = 10 puts the centred edge at or below 10,
  // which becomes 20. Height is the full kHeight here, because ShowRequirements puts it back at
  // the end of a show.
  if (left < kTipScreenMargin) left = kTipScreenMargin;
  else if (left > kTipScreenRight - Width) left = kTipScreenRight - Width;
  std::int32_t top = Y - Height / 2;
  if (top < kTipScreenMargin) top = kTipScreenMargin;
  else if (top > kTipScreenBottom - Height) top = kTipScreenBottom - Height;
  Left = left;
  Top = top;
  ItemId = ItemId_;
  ItemValue = Value;
  ItemSubValue = SubValue;
  const ItemData& record = ItemRecord(ItemId_);
  // From here the steps work on this copy, so that a value may be reinterpreted without touching
  // the stored item.
  Build b{ItemId_, Value, SubValue, Price};
  leftPos_ = kTipLeftStart;
  rightPos_ = kTipRightStart;

  // 2. Name.
  Bytes name(record.name.View());
  // With the game-master flag set the name also carries the id, value and sub-value as passed in,
  // before any step changes them.
  if (GameMasterFlag != 0) name += TipCat({"(", TipNum(ItemId_), "-", TipNum(Value), "-", TipNum(SubValue), ")"});
  NameLabel->SetCaption(name);

  // 3. Price or sale line; the record's price times 70 % fits 64 bits for any record.
  const std::int32_t category = record.kind;
  const std::int64_t max = record.fullValue;
  // A quoted price takes the price line outright; the poison kinds' wording and the resale price
  // appear only without one.
  if (Price != -1) {
    PriceLabel->SetCaption(TipCat({"价格 "_gbk, TipNum(Price), " ", "两"_gbk}));
    leftPos_ += kTipLineStep;
  } else {
    std::string_view poison;
    if (category == 32) poison = "用毒物"_gbk;
    else if (category == 33) poison = "施毒物"_gbk;
    else if (category == 36) poison = "抹毒物"_gbk;
    PriceLabel->SetCaption(poison);
    if (category == 51) {
      // Widened before the multiplication, and multiplied before dividing: a record price of 1000
      // gives a sale price of 700.
      const std::int64_t sale = static_cast<std::int64_t>(record.price) * 70 / 100;
      PriceLabel->SetCaption(TipCat({"价格 "_gbk, TipNum(record.price), " ", "两"_gbk}));
      // A partly used item sells in proportion: 50 of 100 at a sale price of 700 shows 350.
      // SubValue is at least 1 here, so SubValue < max also keeps max above zero for the division.
      // Sub-value 199 shows the whole 700, and the remaining values keep the record's price.
      if (TipInRange(SubValue, 1, 198) && SubValue < max)
        PriceLabel->SetCaption(TipCat({"卖价 "_gbk, TipNum(sale * SubValue / max), " ", "两"_gbk}));
      else if (SubValue == 199)
        PriceLabel->SetCaption(TipCat({"卖价 "_gbk, TipNum(sale), " ", "两"_gbk}));
    }
    // Just the four kinds that may have written the price line take up its row. For others the
    // line is blank and the left column still starts at 166.
    if (category == 32 || category == 33 || category == 36 || category == 51) leftPos_ += kTipLineStep;
  }

  // 4. Attribute lines.
  Tqe_FixedLabel* bonus[3] = {BonusLabel1, BonusLabel2, BonusLabel3};
  // The three effects share the right column, and an effect without a line takes no row: if the
  // second is empty, the third moves up to 158.
  for (int i = 0; i < 3; ++i) {
    const std::int32_t code = record.effects[i].attribute;
    const std::int32_t amount = record.effects[i].amount;
    Tqe_FixedLabel& label = *bonus[i];
    if (code == 0) {
      label.SetCaption("");
      continue;
    }
    const Bytes n = AttributeName(code);
    if (!n.empty()) {
      // The plus sign has to be written out, while a negative number brings its own minus.
      if (amount >= 0) SetTipLine(label, TipCat({n, "+", TipNum(amount)}), kInfoYellow);
      else SetTipLine(label, TipCat({n, " ", TipNum(amount)}), kInfoGreen);
      PlaceRight(label);
    } else if (code == 6205) {
      // An amount below 1 reads as poisoning, 1 or more as a cure.
      SetTipLine(label, TipCat({amount < 1 ? "中毒 "_gbk : "解毒 "_gbk, TipNum(amount)}), kInfoYellow);
      PlaceRight(label);
    } else {
      // Left blank and unplaced, so that SpecialLines can still use the label, for example for
      // code 6214 or the beast-food codes 8001..8004.
      label.SetCaption("");
    }
  }

  // 5. Room for the proficiency line of the self-practice items.
  const int special = SpecialItemKind(ItemId_);
  // The row is reserved now so that it stays directly under the attributes. Its text follows in
  // SlotLines, after the clearing below; that clearing empties the caption but keeps the row.
  if (special == 2 || special == 6) PlaceRight(*ProficiencyLabel);

  // 6. Weapons whose data the server keeps finish the show their own way.
  if (TipIsAttributeWeapon(ItemId_) || TipIsAncientWeapon(ItemId_)) {
    // That method calls BecomeCurrent on its own, so the remaining steps are skipped.
    WeaponRecordLayout(b, record);
    return;
  }

  // 7..9. The lines of single ids and kinds.
  SpecialLines(b, record);
  // Leftovers of the previous item are removed before WoundLines and SlotLines write. Clearing
  // later would wipe out their new texts.
  for (Tqe_FixedLabel* label : {SlotLabel1, SlotLabel2, SlotLabel3, PoisonLabel1, PoisonLabel2, PoisonLabel3,
                                ProficiencyLabel})
    label->SetCaption("");
  for (int i = 1; i < kRecordLabels; ++i) RecordLabels[static_cast<std::size_t>(i)]->SetCaption("");
  WoundLines();
  RecordLabels[0]->SetCaption("");
  SlotLines(b, record);

  // 10, 11. Weight and condition.
  WeightLabel->SetCaption(TipCat({"重量 "_gbk, TipNum(record.weight)}));
  PlaceRight(*WeightLabel);
  ConditionLine(b, record);
  // The row is taken even if ConditionLine left the label blank.
  PlaceRight(*ConditionLabel);

  // 12. Description.
  DescriptionSuffix(b, record);

  // 13. Height, requirements, show.
  Height = std::max(leftPos_, rightPos_) + kTipHeightBelowLines;
  ShowRequirements();
  BecomeCurrent();
}

// Picks the first case that fits, and the order matters: some items store something other than
// wear in the sub-value and must be caught before the general scale at the end.
void Tqe_ItemInfoForm::ConditionLine(const Build& b, const ItemData& record) {
  const std::int64_t max = record.fullValue;
  const std::int32_t sub = TipCountsAsOneUse(b.id) ? 1 : b.sub;
  Tqe_FixedLabel& label = *ConditionLabel;
  if (TipIsUseCountItem(b.id)) {
    // An item with a quoted price shows the full number of uses from its record, an owned one the
    // uses left.
    SetTipLine(label, TipCat({"可使用次数 "_gbk, TipNum(b.price != -1 ? max : sub)}), kInfoGreen);
  } else if (record.kind == 51) {
    if (TipInRange(sub, 1, 198)) SetTipLine(label, TipCat({"可使用次数 "_gbk, TipNum(sub)}), kInfoGreen);
    else label.SetCaption("");
  } else if (b.id == 40840) {
    // A house deed keeps the kind of house in its sub-value, so no condition is derived from it.
    label.SetCaption("");
  } else if (b.id == 23045 || b.id == 23046) {
    // The sub-value of these items is part of a player number, so the wording is fixed.
    SetTipLine(label, "状况：极佳"_gbk, kInfoCyan);
  } else if (SpecialItemKind(b.id) == 2) {
    // Here the value, not the sub-value, is the measure. SlotLines may have set it to 1000, which
    // shows as 1000/1000 in cyan.
    SetTipLine(label, TipCat({TipNum(b.value), "/1000"}), TipConditionColour(b.value));
  } else if (sub == 0) {
    label.SetCaption("");
  } else {
    std::string_view state;
    std::uint16_t colour = kInfoCyan;
    // Comparing five times the sub-value with multiples of max avoids fractions. With max 200, 200
    // itself is 极佳, 160 is 佳, 120 is 良好, 80 is 普通, 40 is 不佳 and 39 is 快坏了.
    const std::int64_t s5 = 5 * static_cast<std::int64_t>(sub);
    if (sub == max) state = "状况：极佳"_gbk;
    else if (s5 >= 4 * max) state = "状况：佳"_gbk;
    else if (s5 >= 3 * max) state = "状况：良好"_gbk, colour = kInfoGreen;
    else if (s5 >= 2 * max) state = "状况：普通"_gbk, colour = kInfoWhite;
    else if (s5 >= max) state = "状况：不佳"_gbk, colour = kInfoYellow;
    else state = "状况：快坏了"_gbk, colour = kInfoRed;
    if (GameMasterFlag != 0) SetTipLine(label, TipCat({state, "(", TipNum(sub), "/200)"}), colour);
    else SetTipLine(label, state, colour);
  }
}

// Goes through the cases one after another without returning, since an item can match by id, by
// kind or by its first effect. Where an item packs its own data into value or sub, the case shows
// it and then neutralises the field for the steps that follow.
void Tqe_ItemInfoForm::SpecialLines(Build& b, const ItemData& record) {
  const std::int32_t attr1 = record.effects[0].attribute, amount1 = record.effects[0].amount;
  // A. The slot machine's prizes show their prize values.
  if (TipSlotMachineOpen() && TipInRange(b.id, 24034, 24038)) b.value = static_cast<std::uint16_t>(21106 + 20 * (b.id - 24034));
  // B. Attribute gems.
  ExtraLabel->SetCaption("");
  for (const TipGemRow& row : kTipGemRows) {
    if (row.item != b.id || !TipInRange(b.value, row.low, row.high)) continue;
    SetTipLine(*ExtraLabel, TipCat({row.text, TipNum((b.value - row.base) * row.factor)}), kInfoOrange);
    PlaceRight(*ExtraLabel);
    break;
  }
  // C. Poison value.
  if (attr1 == 6214) {
    if (amount1 < 1) SetTipLine(*BonusLabel1, TipCat({"毒值 "_gbk, TipNum(amount1)}), kInfoRed);
    else SetTipLine(*BonusLabel1, TipCat({"解毒值 "_gbk, TipNum(amount1)}), kInfoGreen);
    PlaceRight(*BonusLabel1);
    if (amount1 < 0 && record.grade != 0) {
      SetTipLine(*BonusLabel2, TipCat({"毒等 "_gbk, TipNum(record.grade)}), kInfoGreen);
      PlaceRight(*BonusLabel2);
    }
  }
  // D. Antidotes: the mode text wraps over three lines.
  if (record.kind == 18 && record.grade != 0) {
    SetTipLine(*BonusLabel2, TipCat({"解药等级："_gbk, TipNum(record.grade)}), kInfoGreen);
    PlaceRight(*BonusLabel2);
    // Here linkedArt is read as the antidote's mode. Values outside 1..5 leave the mode text
    // empty.
    const auto mode = static_cast<std::int16_t>(record.linkedArt);
    const std::string_view modeText = TipInRange(mode, 1, 5) ? kTipAntidoteModes[mode - 1] : std::string_view{};
    SetTipLine(*BonusLabel3, TipCat({"解毒："_gbk, modeText}), kInfoYellow);
    BonusLabel3->Top = rightPos_;
    rightPos_ += 3 * kTipLineStep;
  }
  // E. Guns: loaded shots and shots left; the value means nothing further on.
  if (TipInRange(b.id, 14901, 14908)) {
    // Bits 2..7 hold the loaded shots, and the top six bits are deducted from the record's full
    // value. Value 3092 is 3 * 1024 + 5 * 4: with a full value of 30 it shows 5 loaded and 30 - 3
    // + 5 = 32 left.
    const std::int32_t loaded = (b.value >> 2) & 0x3F;
    SetTipLine(*BonusLabel2, TipCat({"已装填:"_gbk, TipNum(loaded), "发"_gbk}), kInfoYellow);
    PlaceRight(*BonusLabel2);
    SetTipLine(*BonusLabel3, TipCat({"还能发射"_gbk, TipNum(record.fullValue - (b.value >> 10) + loaded), "次"_gbk}), kInfoYellow);
    PlaceRight(*BonusLabel3);
    // Otherwise AppliedPoisonLines could read the packed shots as a poison.
    b.value = 0;
  }
  // F. Summon items.
  if (b.id == 23045 || b.id == 23046) {
    // Value 0 together with sub-value 200 is the state before a player has been chosen.
    if (b.value == 0 && b.sub == 200) {
      SetTipLine(*BonusLabel2, "尚未指定召唤对象"_gbk, kInfoRed);
      PlaceRight(*BonusLabel2);
    } else {
      SetTipLine(*BonusLabel2, "召唤:"_gbk, kInfoYellow);
      PlaceRight(*BonusLabel2);
      // The player number is put together from both fields, with the lowest bit of the sub-value
      // dropped: sub 3 and value 10 give 1 * 65536 + 10 = 65546.
      const std::int64_t playerId = static_cast<std::int64_t>(b.sub / 2) * 65536 + b.value;
      const Tqe_PlayerManager* players = PlayerManager();
      // Without a player manager, or with a number below 1, the index is -1, which ends in the
      // same text as a player who is not found.
      const int index = players && playerId >= 1 ? players->IndexOfId(static_cast<std::int32_t>(playerId)) : -1;
      const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
      if (player == nullptr) SetTipLine(*BonusLabel3, "被召唤人不在线上"_gbk, kInfoRed);
      else SetTipLine(*BonusLabel3, TipCat({"  ", player->GetName()}), kInfoYellow);
      PlaceRight(*BonusLabel3);
    }
  }
  // G. House deeds.
  if (b.id == 40840) {
    SetTipLine(*BonusLabel2, HouseLotName(b.value), kInfoYellow);
    PlaceRight(*BonusLabel2);
    SetTipLine(*BonusLabel3, TipInRange(b.sub, 2, 5) ? kTipHouseKinds[b.sub - 2] : std::string_view{}, kInfoCyan);
    PlaceRight(*BonusLabel3);
  }
  // H. Tickets: a long station name takes two lines.
  if (record.kind == 28 && b.id < 38100) {
    // Ids 38001..38006 are routes 1..6, and other ids give empty station names. Value 11280 is 2 *
    // 8 + 4 * 256 + 5 * 2048: from station 2 to station 5 with 4 passengers.
    const std::int32_t route = b.id - 38000;
    const std::string_view from = TipRouteStation(route, (b.value >> 3) & 0x1F);
    const std::string_view to = TipRouteStation(route, (b.value >> 11) & 0x1F);
    for (auto [label, head, station] : {std::tuple{BonusLabel1, "起站： "_gbk, from}, std::tuple{BonusLabel2, "讫站： "_gbk, to}}) {
      SetTipLine(*label, TipCat({head, station}), kInfoYellow);
      label->Top = rightPos_;
      // The size counts bytes, and a Chinese character takes two in GBK: up to six characters use
      // one row, seven or more use two.
      rightPos_ += station.size() < 14 ? kTipLineStep : 2 * kTipLineStep;
    }
    SetTipLine(*BonusLabel3, TipCat({"搭乘人数： "_gbk, TipNum((b.value >> 8) & 0x07)}), kInfoGreen);
    PlaceRight(*BonusLabel3);
  }
  // I. Courage and root items.
  constexpr std::string_view kTipSteps[] = {"1", "3", "5"};
  if (TipInRange(b.id, 14909, 14911) || TipInRange(b.id, 58404, 58406)) {
    // The two id groups lie far apart, so one comparison tells them apart, and the distance from
    // the group's first id picks the number: 14910 shows 3, 58406 shows 5.
    const bool courage = b.id < 20000;
    SetTipLine(*BonusLabel1, TipCat({courage ? "胆识:"_gbk : "根骨:"_gbk, kTipSteps[b.id - (courage ? 14909 : 58404)]}), kInfoYellow);
    PlaceRight(*BonusLabel1);
  }
  // J. Holy-beast food; the sub-value means nothing further on.
  if (TipInRange(attr1, 8001, 8004)) {
    // The sign is written separately, so the number itself has to be positive. It is widened
    // before negation so that the smallest 32-bit amount does not overflow.
    const std::int64_t magnitude = amount1 < 0 ? -static_cast<std::int64_t>(amount1) : amount1;
    SetTipLine(*BonusLabel1, TipCat({"喂养单位值:"_gbk, amount1 > 0 ? "  +" : "  -", TipNum(magnitude)}), kInfoYellow);
    PlaceRight(*BonusLabel1);
    // ConditionLine then judges 200 instead of the item's own sub-value.
    b.sub = 200;
  }
  // K. The timer item: the second countdown while the mouse is over the control bar's column.
  if (b.id == 37148) {
    const Tqe_ControlForm* bar = ControlForm();
    const Tqe_MenuHandler* menus = MenuHandler();
    const std::int32_t mx = menus ? menus->MouseX : 0, my = menus ? menus->MouseY : 0;
    // The lower bounds count and the upper ones do not. The mouse position is read at this moment
    // to choose between the two countdowns.
    const bool second = mx >= 553 && mx < 633 && my >= 107 && my < 352;
    Tqe_ControlForm::ItemCountdown countdown;
    if (bar) countdown = bar->Countdowns[second ? 1 : 0];
    std::int64_t remaining = countdown.seconds;
    // A running countdown loses the whole seconds since its start: 120 seconds after 45500 ms
    // leaves 75. A frozen one keeps its stored seconds. The text is made once per show and does
    // not tick while the pop-up stays open.
    if (!countdown.frozen) remaining -= static_cast<std::int64_t>(GameTickMs() - countdown.start) / 1000;
    if (remaining < 0) remaining = 0;
    SetTipLine(*BonusLabel1, countdown.frozen ? "剩余时间:(冻结)"_gbk : "剩余时间:"_gbk, kInfoYellow);
    PlaceRight(*BonusLabel1);
    SetTipLine(*BonusLabel2, FormatDuration(static_cast<std::int32_t>(remaining)), kInfoYellow);
    PlaceRight(*BonusLabel2);
  }
}

// Uses fixed places outside the two columns, so it does not move them. It has to follow the
// clearing of the record labels in ShowItemInfo, since it writes labels 4, 5 and 6.
void Tqe_ItemInfoForm::WoundLines() {
  if (ItemId != 63026 && ItemId != 63027) return;
  Tqe_ControlForm::WoundRecord wound;
  // Without a control bar the lines show a default wound record.
  if (const Tqe_ControlForm* bar = ControlForm()) wound = bar->Wound;
  Tqe_FixedLabel& w = *RecordLabels[4];
  Tqe_FixedLabel& a = *RecordLabels[5];
  Tqe_FixedLabel& s = *RecordLabels[6];
  w.SetCaption(TipCat({"受创值:    "_gbk, TipNum(wound.wound), "/", TipNum(wound.maximum)}));
  PlaceTipLabel(w, 30, 180);
  SetTipLine(a, TipCat({"属性值:    "_gbk, TipNum(wound.attribute)}), kInfoYellow);
  PlaceTipLabel(a, 30, 200);
  s.SetCaption(TipCat({"附加状态:  "_gbk, TipTableText(DebuffNames, wound.status)}));
  PlaceTipLabel(s, 30, 220);
}

// The special kind decides how the packed value is read. Kinds 1 and 2 also rewrite fields that
// ConditionLine reads afterwards, so this has to run first.
void Tqe_ItemInfoForm::SlotLines(Build& b, const ItemData& record) {
  const int kind = SpecialItemKind(b.id);
  const std::uint16_t v = b.value;
  if (kind == 1) {
    if (v == 0) return;
    if (b.id == 26098 || b.id == 26099) {
      SlotLabel1->SetCaption(v == 1000 ? "效果未启用"_gbk : "效果已启用"_gbk);
    } else {
      // From the top the value holds 4 bits of attribute, 3 of amount, 4 of attribute, 3 of amount
      // and 2 that extend the sub-value. Low bits 3 with sub-value 232 make 3 * 256 + 232 = 1000,
      // the state shown as not enabled.
      const std::int32_t a = v >> 12, amountA = (v >> 9) & 7, c = (v >> 5) & 0xF, amountC = (v >> 2) & 7;
      const std::int32_t charge = (v & 3) * 256 + b.sub;
      if (a != 0) SlotLabel1->SetCaption(TipCat({TipTableText(AttributeLabels, a), amountA > 0 ? "+" : "-", TipNum(amountA)}));
      if (c != 0) SlotLabel2->SetCaption(TipCat({TipTableText(AttributeLabels, c), amountC > 0 ? "+" : "-", TipNum(amountC)}));
      SlotLabel3->SetCaption(charge == 1000 ? "效果未启用"_gbk : "效果已启用"_gbk);
    }
    // The sub-value was part of the charge and not wear, so the condition is set to full.
    b.sub = record.fullValue;
  } else if (kind == 2) {
    // Sub-value 200 is shown as step 1 at full 1000. The mall test comes second, so it overrides
    // this with step 3 while the mall is shown.
    if (b.sub == 200) b.sub = 1, b.value = 1000;
    if (TipMallShown()) b.value = 1000, b.sub = 3;
    // The check guards the index into PercentSteps. The label already has its row from
    // ShowItemInfo.
    if (TipInRange(b.sub, 1, 10)) ProficiencyLabel->SetCaption(TipCat({"自修熟练度 +"_gbk, PercentSteps[b.sub]}));
  } else if (kind == 4) {
    const std::int32_t index = SuitStoneIndexOf(b.id);
    if (index < 1) return;
    const SuitStoneData& stone = SuitStoneTable[static_cast<std::size_t>(index)];
    Bytes marks;
    // Reached levels get the closing bracket and the rest the opening one: level 2 of 5 shows
    // 」」「「「.
    for (int i = 1; i <= stone.maxLevel; ++i) marks += v < i ? "「"_gbk : "」"_gbk;
    SlotLabel1->SetCaption(TipCat({"等级:"_gbk, marks}));
    if (v == 0) {
      SlotLabel2->SetCaption("效果:"_gbk);
    } else {
      // A level past the record's fifteen bonuses names the bonus without a number.
      const std::string bonus = v <= std::size(stone.bonus) ? TipNum(stone.bonus[v - 1]) : std::string{};
      const bool percent = stone.bonusKind >= 3 && stone.bonusKind <= 5;
      SlotLabel2->SetCaption(TipCat({"效果:"_gbk, TipTableText(BonusKindNames, stone.bonusKind), bonus, percent ? "%" : ""}));
    }
  } else if (kind == 6) {
    if (v != 0) ProficiencyLabel->SetCaption(TipCat({"自修熟练度额外+"_gbk, TipNum(v)}));
  } else if (record.handlingClass == 11) {
    // Bits 2 and 3 give the number of open slots, and the three upper nibbles the gem codes from
    // top to bottom. 0x1248 has two open slots: the first shows code 1, the second code 2, and the
    // third code, 4, stays hidden.
    const std::int32_t slots = (v >> 2) & 3;
    const std::int32_t gems[3] = {v >> 12, (v >> 8) & 0xF, (v >> 4) & 0xF};
    constexpr std::string_view kHeads[3] = {"人: "_gbk, "地: "_gbk, "天: "_gbk};
    Tqe_FixedLabel* labels[3] = {SlotLabel1, SlotLabel2, SlotLabel3};
    for (int i = 0; i < 3; ++i) {
      labels[i]->SetCaption("");
      if (slots >= i + 1) labels[i]->SetCaption(TipCat({kHeads[i], TipSocketGemText(gems[i], i)}));
    }
  } else {
    AppliedPoisonLines(b, record);
  }
}

// Shows a poison on the item to a character skilled enough to notice it, in the left column. The
// ids listed first never get these lines.
void Tqe_ItemInfoForm::AppliedPoisonLines(const Build& b, const ItemData& record) {
  if (TipInRanges(b.id, {{11179, 11179}, {12180, 12180}, {13104, 13104}, {14094, 14094}, {15118, 15118}, {18119, 18119}}))
    return;
  // Ten skill levels per grade, at most 100: grade 3 asks for 30. Either of the two skills is
  // enough, and without a role both count as 0.
  const std::int64_t threshold = std::min<std::int64_t>(10 * static_cast<std::int64_t>(record.grade), 100);
  const Tqe_Role* role = Role();
  const std::int64_t poisonSkill = role ? role->BasicSkills[8].Level : 0;
  const std::int64_t medicineSkill = role ? role->BasicSkills[9].Level : 0;
  if (poisonSkill < threshold && medicineSkill < threshold) return;
  // The top four bits name the poison, the next four count the uses left and bits 2..7 give its
  // level. 0x1528 is poison 1 with 5 uses left at level 10. The level is shown for poison 1 alone.
  const std::int32_t k = b.value >> 12;
  const std::string_view poison = TipTableText(PoisonNames, k);
  const Bytes level = TipCat({"毒等级 "_gbk, TipNum((b.value >> 2) & 0x3F)});
  if (TipInRange(record.kind, 1, 9) && b.value != 0) {
    SetTipLine(*PoisonLabel1, TipCat({"抹了"_gbk, poison}), kInfoYellow);
    PlaceLeft(*PoisonLabel1);
    SetTipLine(*PoisonLabel2, TipCat({"剩余毒 "_gbk, TipNum((b.value >> 8) & 0xF), " 次"_gbk}), kInfoYellow);
    PlaceLeft(*PoisonLabel2);
    if (k == 1) {
      SetTipLine(*PoisonLabel3, level, kInfoGreen);
      PlaceLeft(*PoisonLabel3);
    }
  } else if (TipInRange(record.kind, 21, 24) && b.value != 0) {
    // Kinds 21 to 24 show no remaining uses, so the level moves up to the second label.
    SetTipLine(*PoisonLabel1, TipCat({"施了"_gbk, poison}), kInfoYellow);
    PlaceLeft(*PoisonLabel1);
    if (k == 1) {
      SetTipLine(*PoisonLabel2, level, kInfoGreen);
      PlaceLeft(*PoisonLabel2);
    }
  }
}

// Starts from the record's text and adds what a few ids pack into their value. Paint draws the
// result itself, so it needs no label.
void Tqe_ItemInfoForm::DescriptionSuffix(const Build& b, const ItemData& record) {
  Description = Bytes(record.description.View());
  if (b.id == 40322) {
    const Tqe_Role* role = Role();
    const auto n = UnpackTicketNumbers(b.value);
    Description = TipCat({"第"_gbk, TipNum(role ? role->WordLotteryIssue : 0), "戳"_gbk, record.description.View(), "       ",
                       "号码:"_gbk, TipNum(n[0]), " ", TipNum(n[1]), " ", TipNum(n[2])});
  } else if (b.id == 40916) {
    // 1507 means day 15 and the branch at index 6. If the last two digits are 00 the index is -1,
    // and the name stays empty.
    Description += TipCat({"          场次："_gbk, TipNum(b.value / 100), "日 "_gbk, TipTableText(EarthlyBranches, b.value % 100 - 1),
                        "时"_gbk});
  } else if (b.id == 41014 || b.id == 37180) {
    Description += TipCat({" (", TipNum(b.value & 0xFF), " 级宝藏)"_gbk});
  }
}

// Fills the pop-up from the weapon's server record, found by the serial number in the value. It
// uses fixed places for the record lines instead of the running columns.
void Tqe_ItemInfoForm::WeaponRecordLayout(Build& b, const ItemData& record) {
  const bool attribute = TipIsAttributeWeapon(b.id);
  for (Tqe_FixedLabel* label : {WeightLabel, ConditionLabel, SlotLabel1, SlotLabel2, SlotLabel3}) label->SetCaption("");
  if (!attribute) ProficiencyLabel->SetCaption("");
  DescriptionSuffix(b, record);
  const Tqe_StageCtrl* ctrl = StageCtrl();
  const int entry = !ctrl ? 0 : attribute ? AttributeWeaponBySerial(*ctrl, b.value) : AncientWeaponBySerial(*ctrl, b.value);
  // Called at both exits, after the other texts, so that its numbers win while the slot machine is
  // open. Attribute weapons are left as they are.
  const auto slotMachineOverride = [this, attribute] {
    if (attribute || !TipSlotMachineOpen()) return;
    RecordLabels[4]->SetCaption(TipCat({"武器强度   +"_gbk, "610"}));
    RecordLabels[2]->SetCaption("1000");
    RecordLabels[3]->SetCaption("1000");
  };
  // Without an entry the name, attributes and description are already set, so the window is shown
  // with those.
  if (entry == 0) {
    slotMachineOverride();
    BecomeCurrent();
    return;
  }
  const WeaponRecordView view = attribute ? AttributeWeaponRecord(*ctrl, entry) : AncientWeaponRecord(*ctrl, entry);
  if (attribute) NameLabel->SetCaption(TipTableText(AncientWeaponNames, view.WeaponKind()));
  std::int64_t strength = view.BaseStrength();
  // Kind 15 adds 50 per level: base 500 at level 3 shows 650. The second pair is consulted only if
  // the first is of another kind; kind 16 works the same way for the armour line below.
  if (view.Kind1() == 15) strength += view.Level1() * 50;
  else if (view.Kind2() == 15) strength += view.Level2() * 50;
  SetTipLine(*RecordLabels[4], TipCat({"武器强度   +"_gbk, TipNum(strength)}), RecordLabels[4]->FontColor);
  PlaceTipLabel(*RecordLabels[4], 154, 130);
  Bytes armour;
  if (view.Kind1() == 16) armour = TipCat({"防具强度   +"_gbk, TipNum(view.Level1() * 50)});
  else if (view.Kind2() == 16) armour = TipCat({"防具强度   +"_gbk, TipNum(view.Level2() * 50)});
  RecordLabels[6]->SetCaption(armour);
  PlaceTipLabel(*RecordLabels[6], 154, 149);
  const bool armoured = !armour.empty();
  // An armour line at 149 pushes the weight to 168 and the durability to 187. Without it both move
  // up by 19.
  const std::int32_t t = armoured ? 187 : 168;
  // This caption leaves a gap before the slash, and the current and maximum durability are
  // separate labels laid over it, so the current one can be red. Four digits start 4 pixels
  // further left than three.
  SetTipLine(*RecordLabels[1], "耐久度：    /"_gbk, kInfoCyan);
  PlaceTipLabel(*RecordLabels[1], 154, t);
  SetTipLine(*RecordLabels[2], TipNum(view.Durability()), kInfoRed);
  PlaceTipLabel(*RecordLabels[2], view.Durability() > 999 ? 215 : 219, t);
  RecordLabels[3]->SetCaption(TipNum(view.MaxDurability()));
  PlaceTipLabel(*RecordLabels[3], view.MaxDurability() > 999 ? 258 : 262, t);
  SetTipLine(*RecordLabels[5], TipCat({"重量 "_gbk, TipNum(record.weight)}), kInfoWhite);
  PlaceTipLabel(*RecordLabels[5], 154, armoured ? 168 : 149);
  Height = kHeight;
  // Has to come before the two texts below, because it writes WarningLabel and NoteLabel itself.
  // The full height makes the requirements start at kHeight - 20.
  ShowRequirements();
  WarningLabel->SetCaption(attribute ? WeaponAttributeText4(entry, 1) : WeaponAttributeText(entry, 1));
  WarningLabel->Top = Height - 80;
  NoteLabel->SetCaption(attribute ? WeaponAttributeText4(entry, 2) : WeaponAttributeText(entry, 2));
  NoteLabel->Top = Height - 60;
  const std::uint8_t flags = view.Flags();
  std::string_view flagText;
  if (attribute && (flags & 2) != 0) flagText = "已使用过还原粉"_gbk;
  if (!attribute && (flags & 1) != 0) flagText = "无毁水晶效果存在"_gbk;
  RecordLabels[7]->SetCaption(flagText);
  PlaceTipLabel(*RecordLabels[7], 90, 250);
  slotMachineOverride();
  BecomeCurrent();
}

// Reads Height as the caller left it to place its lines, then restores the full height. It works
// from ItemId and the role, so ItemId must already be set. Every check can only lower usable,
// never raise it again.
void Tqe_ItemInfoForm::ShowRequirements() {
  const ItemData& record = ItemRecord(ItemId);
  const Tqe_Role* role = Role();
  const std::int32_t base = Height - kTipRequirementRise;
  bool usable = true;
  // 1. The martial art; art 3607's users who hold its successor 3616 are asked for that.
  std::uint16_t art = record.requiredArt, level = record.requiredArtLevel;
  if (art == 3607 && !KnowsArtAtLevel(3607, 1) && KnowsArtAtLevel(3616, 1)) art = 3616, level = 60;
  std::int32_t e = 0;
  if (art != 0) {
    usable = KnowsArtAtLevel(art, level);
    const TLF_KFManager* kf = KFManager();
    RequirementLabel1->SetCaption(TipCat({"使用条件 "_gbk, kf ? kf->SkillName(art) : Bytes{}, " ", TipNum(level), "级"_gbk}));
    RequirementLabel1->Top = base;
    e = kTipLineStep;
  } else {
    RequirementLabel1->SetCaption("");
  }
  // 2. The second requirement.
  const std::int32_t kind = record.secondRequirement;
  const std::int32_t need = record.secondRequirementMin;
  // h is the offset of the next free line below base: 0, 18 or 36, depending on how many
  // requirements were written.
  std::int32_t h = e;
  if (kind == 0) {
    RequirementLabel2->SetCaption("");
  } else {
    RequirementLabel2->Top = base + e;
    h = e + kTipLineStep;
    Bytes text;
    // 170 and 172 are tested before the general split, which would read them as skill 17, a number
    // outside the basic skills.
    if (kind == 170) {
      text = TipCat({"使用条件 "_gbk, "读书识字 "_gbk, TipNum(need), " ", "级"_gbk});
      usable = usable && role && role->ReadingLevel >= need;
    } else if (kind == 172) {
      text = TipCat({"使用条件 "_gbk, "交易之道 "_gbk, TipNum(need), " ", "级"_gbk});
      usable = usable && role && role->TradeLevel >= need;
    } else {
      // Kinds of no basic skill or no comparison name nothing and compare nothing.
      const std::int32_t skill = (kind / 10) % 100, compare = kind % 10;
      const bool known = TipInRange(skill, 0, 14);
      std::string_view unit;
      if (compare == 1) unit = "级"_gbk;
      else if (compare == 2) unit = "点"_gbk;
      text = TipCat({"使用条件 "_gbk, TipTableText(BasicSkillNames, skill), " ", TipNum(need), " ", unit});
      if (known && (compare == 1 || compare == 2)) {
        // Only reached for skills 0..14, which keeps the index inside the array. Without a role
        // the character counts as having a default, empty skill.
        const RoleSkill held = role ? role->BasicSkills[static_cast<std::size_t>(skill)] : RoleSkill{};
        const std::int64_t have = compare == 1 ? held.Level : held.Proficiency;
        usable = usable && have >= need;
      }
    }
    RequirementLabel2->SetCaption(text);
  }
  // 3. Gender.
  if (record.requiredSex != 0 && (!role || record.requiredSex != role->Sex)) usable = false;
  // 4. The refusal line.
  if (!usable) {
    WarningLabel->SetCaption("无法使用此道具"_gbk);
    WarningLabel->Top = base + h;
    h += kTipLineStep;
  } else {
    WarningLabel->SetCaption("");
  }
  NoteLabel->SetCaption("");
  // 5. Holy-beast items.
  constexpr std::string_view kBeastTexts[] = {"『日系』圣兽专用"_gbk, "『月系』圣兽专用"_gbk, "『星系』圣兽专用"_gbk,
                                              "圣兽专用"_gbk};
  const std::int32_t attr1 = record.effects[0].attribute;
  // Reuses the warning label. If the refusal was written before, h has already moved on, so this
  // text replaces it one line lower.
  if (TipInRange(attr1, 8001, 8004)) {
    WarningLabel->SetCaption(kBeastTexts[attr1 - 8001]);
    WarningLabel->Top = base + h;
    h += kTipLineStep;
  }
  // 6. Hosting items: the end of the first matching hosting entry.
  if (TipInRange(ItemId, 37186, 37191)) {
    if (const Tqe_StageCtrl* ctrl = StageCtrl()) {
      for (const auto& hosting : ctrl->Hosting) {
        // Kinds are matched by their distance from 37185, so kind 1 belongs to item 37186. Entries
        // without an end time are passed over.
        if (hosting.kind + 37185 != ItemId || !(hosting.endTime > 0)) continue;
        WarningLabel->SetCaption(TipCat({"托管结束时间"_gbk, DateTimeToGbText(hosting.endTime)}));
        WarningLabel->Top = base + h;
        break;
      }
    }
  }
  // The shorter height served only to place the lines. The next show centres and clamps the window
  // by this full height.
  Height = kHeight;
}

// Draws the background, the item's picture and the wrapped description. The other texts are child
// labels and are not drawn here.
void Tqe_ItemInfoForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (DXSurItemDBExists()) DXSurItemDB().DrawItemPicture(Left + 28, Top + 28, ItemId);
  TextLook look;
  look.font = kInfoWhite;
  look.back = 0;
  look.width = 128;
  look.lineHeight = 16;
  DrawSmallText(Left + DescriptionX + 4, Top + DescriptionY + 4, Description, look);
}

void Tqe_ItemInfoForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The tooltip never takes the mouse: the cell under it keeps its hover.
  Paint();
  // The base call follows Paint so that the background does not cover what it draws.
  Tqe_Form::PaintAndHitTest(handler);
}

Tqe_ItemInfoForm* ItemInfoForm() { return ItemInfoInstance().get(); }

// Registers a build step and a tear-down step for the world stage's hidden windows; nothing is
// created at the time of this call.
void ConnectItemInfoForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       ItemInfoInstance() = std::make_unique<Tqe_ItemInfoForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(ItemInfoInstance().get());
                       SetItemInfoHook([](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x,
                                          std::int32_t y, std::int32_t price) {
                         // The hook looks the window up on each call instead of keeping a pointer,
                         // so a missing window makes the request do nothing.
                         if (Tqe_ItemInfoForm* form = ItemInfoForm()) form->ShowItemInfo(id, value, sub, x, y, price);
                       });
                       SetItemInfoVisibleHook([] {
                         const Tqe_ItemInfoForm* form = ItemInfoForm();
                         return form != nullptr && form->Visible;
                       });
                     },
                     [](Tqe_StageCtrl&) {
                       // Undoes the build step in a safe order for pointers: the hooks go first so
                       // that no new show can start, then the menu handler drops the pop-up and
                       // the window, and the object is destroyed last. Destroying it earlier would
                       // leave the handler with a dangling pointer.
                       if (!ItemInfoInstance()) return;
                       SetItemInfoHook(nullptr);
                       SetItemInfoVisibleHook(nullptr);
                       if (Tqe_MenuHandler* m = MenuHandler()) {
                         if (m->Popup == ItemInfoInstance().get()) m->SetPopup(nullptr);
                         m->RemoveWindow(ItemInfoInstance().get());
                       }
                       ItemInfoInstance().reset();
                     }});
}

}  // namespace xv
