// The service-list menus the NPC services fill into the shared list window: kind 19's sea-base,
// confession, weapon, element-pill and token menus, kind 27's tool groups and siege sides.
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_events.h"
#include "features/npc_services/confession_board.h"
#include "features/npc_services/npc_service_context.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/sea_headquarters_choices.h"
#include "features/rooms/vex_com_choose.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace npc_services;

// The five ids must stay consecutive: the menus walk them as a range, and a pill's number is its
// id minus 37308, so 37311 is number 3.
constexpr std::uint16_t kFirstPill = 37309, kLastPill = 37313;
constexpr std::uint16_t kTitleGrey = 2113;
constexpr std::uint16_t kLineBlue = 31;
constexpr std::int16_t kSpecialWeaponRecipes = 201;
constexpr std::int32_t kStrengthenInlay = 2;

// The items of each tool group, in the order of the group list; 0 ends a group.
constexpr std::array<std::array<std::uint16_t, 4>, 27> kToolSets = {{
    {45317, 45318, 45319, 45320}, {45322, 45323, 45324}, {45349, 45350}, {45321, 45328}, {45321, 45329},
    {45321, 45330}, {45351, 45340}, {45352, 45341}, {45353, 45342}, {45337, 45340}, {45338, 45341},
    {45339, 45342}, {45343, 45340}, {45344, 45341}, {45345, 45342}, {45331, 45334}, {45332, 45335},
    {45333, 45336}, {45325, 45334, 45346}, {45326, 45335, 45347}, {45327, 45336, 45348}, {45308, 45311, 45312},
    {45309, 45311, 45355}, {45310, 45311, 45356}, {45313, 45316, 45354}, {45314, 45357, 45354}, {45315, 45358, 45354},
}};
constexpr std::uint16_t kToolSetNameColour = 2047;
constexpr std::uint16_t kToolSetVoucher = 58239;
constexpr std::uint8_t kToolSetExchange = 200;
constexpr int kToolSetSubCode = 18;
// The question's tag numbers the groups from 3.
constexpr std::int32_t kToolSetTagBase = 2;

// Zero means the list keeps its own value. The text top counts in mode 1 alone, so a caller in
// mode 2 that passes one sees no effect.
void Show(TOds_Form& list, std::uint8_t mode, std::uint8_t rowHeight, std::int16_t textTop) {
  list.ShowList(mode);
  if (rowHeight != 0) list.SetRowHeight(rowHeight);
  if (mode == 1 && textTop != 0) list.SetTextTop(textTop);
}

// An id missing from the item table gives an empty name. MenuService still adds it as a line,
// which keeps the row numbers in step with the pill numbers.
Bytes PillName(std::uint16_t id) { return ItemIndexOf(id) != 0 ? Bytes(ItemRecord(id).name.View()) : Bytes(); }

}  // namespace

// True means the service belongs here, even when a notice refused it or no list window exists, so
// RunRow stops; false passes the id on to WindowService. Each menu takes the same path: start the
// list, add the lines, bind the row handler, show it. The handler runs later, when a row is
// chosen.
bool MenuService(std::int32_t service) {
  TOds_Form* list = OdsForm();
  const NpcServicePorts& ports = NpcServicePortSet();
  switch (service) {
    case 132:
      if (ports.siegeFlag && ports.siegeFlag())
        return Notice(GbkString<"你码帮帮忙!外面打得火热,您跑来里面乘凉...">()), true;
      if (!ports.ownsSeaBase || !ports.ownsSeaBase()) return Notice(GbkString<"你不是海上总坛组织人员">()), true;
      if (list == nullptr) return true;
      StartServerList(*list, {280, 140, 295, 326, "cwugon2", GbkString<"海上总坛">(), 1344, true, kLineBlue, 40});
      for (const Bytes& line : {GbkString<"1.布置海上总坛">(), GbkString<"2.蛟龙特殊合成">(), GbkString<"3.圣兽喂养">(),
                                GbkString<"4.">() + GbkString<"设定收购金额">()})
        list->AddLine(line);
      list->OnRowChosen = ChooseSeaHeadquartersService;
      Show(*list, 2, 0, 0);
      return true;
    case 208: {
      if (list == nullptr) return true;
      // Entry 0 of the menu table is the title and entries 1 to 4 are the choices, so a chosen row
      // equals the entry's index.
      StartServerList(*list, {280, 120, 238, 210, "add005", ConfessionMenu[0], 1397, false, kLineBlue, 0});
      for (int i = 1; i <= 4; ++i) list->AddLine(ConfessionMenu[i]);
      list->OnRowChosen = ConfessionMenuChosen;
      Show(*list, 1, 30, 70);
      if (ports.clearMailListFlags) ports.clearMailListFlags();
      if (Tqe_MsgSender* s = Sender()) {
        s->SendMailListRequest(1);
        s->SendMailListRequest(3);
      }
      return true;
    }
    case 214:
      if (list == nullptr) return true;
      StartServerList(*list, {302, 228, 196, 144, "add004", {}, 0, false, kLineBlue, 0});
      list->AddLine(GbkString<"制作天勤武器">());
      list->AddLine(GbkString<"强化天勤武器">());
      list->OnRowChosen = SpecialWeaponMenuChosen;
      Show(*list, 1, 30, 50);
      return true;
    case 215:
    case 216: {
      if (service == 216 && ports.innerForceInUse && ports.innerForceInUse())
        return Notice(GbkString<"请先卸劲">()), true;
      if (list == nullptr) return true;
      StartServerList(*list, {280, 120, 238, 210, "add005",
                              service == 215 ? GbkString<"选择五行内丹">() : GbkString<"选择要转换的五行内丹">(), kTitleGrey,
                              false, kLineBlue, 0});
      list->HeaderTop1 = 16;
      std::int32_t held = 0;
      for (std::uint16_t id = kFirstPill; id <= kLastPill; ++id) {
        // In a conversion a held pill is no possible choice, so it gets no line. Holding 37311
        // sets held to 3 and leaves lines for pills 1, 2, 4 and 5.
        if (service == 216 && Held(id) != 0) {
          held = id - kFirstPill + 1;
          continue;
        }
        list->AddLine(PillName(id));
      }
      // Carries the left-out number to PillConversionChosen, as the chosen row alone can't tell
      // which pill was skipped; 0 means no gap.
      list->Context = held;
      // PillChosen needs just the row, as its list is complete. The conversion handler also reads
      // the form's Context, hence the binding.
      if (service == 215)
        list->OnRowChosen = PillChosen;
      else
        list->OnRowChosen = BoundTo(list, [](TOds_Form& f, std::int32_t row) { PillConversionChosen(f, row); });
      Show(*list, 1, 30, 50);
      return true;
    }
    case 227:
      if (list == nullptr) return true;
      StartServerList(*list, {280, 140, 295, 326, "cwugon2", GbkString<"请点选要查询的物品效用">(), kTitleGrey, false, kLineBlue, 0});
      list->HeaderTop1 = 42;
      list->AddLine(GbkString<"根骨令牌">());
      list->AddLine(GbkString<"胆识令牌">());
      list->OnRowChosen = TokenQueryChosen;
      Show(*list, 2, 0, 0);
      return true;
    default:
      return false;
  }
}

void ShowToolGroupList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  // Built on the first call and kept. The order must match kToolSets: a line's position here picks
  // the item set there, so a group moved in one table alone would show the items of another.
  static const std::array<Bytes, 27> kGroups = {
      GbkString<"进阶渔夫工具组">(),     GbkString<"进阶猎人工具组">(),     GbkString<"进阶厨师工具组">(),
      GbkString<"进阶日系农夫工具组">(), GbkString<"进阶月系农夫工具组">(), GbkString<"进阶星系农夫工具组">(),
      GbkString<"进阶日系工匠工具组">(), GbkString<"进阶月系工匠工具组">(), GbkString<"进阶星系工匠工具组">(),
      GbkString<"进阶日系裁缝工具组">(), GbkString<"进阶月系裁缝工具组">(), GbkString<"进阶星系裁缝工具组">(),
      GbkString<"进阶日系铸剑工具组">(), GbkString<"进阶月系铸剑工具组">(), GbkString<"进阶星系铸剑工具组">(),
      GbkString<"进阶日系打铁工具组">(), GbkString<"进阶月系打铁工具组">(), GbkString<"进阶星系打铁工具组">(),
      GbkString<"进阶日系织布工具组">(), GbkString<"进阶月系织布工具组">(), GbkString<"进阶星系织布工具组">(),
      GbkString<"进阶日系采矿工具组">(), GbkString<"进阶月系采矿工具组">(), GbkString<"进阶星系采矿工具组">(),
      GbkString<"进阶日系伐木工具组">(), GbkString<"进阶月系伐木工具组">(), GbkString<"进阶星系伐木工具组">(),
  };
  StartServerList(*list, {280, 85, 411, 368, "get003", GbkString<"请选择工具组">(), 65028, false, 65535, 45});
  list->HeaderTop1 = 22;
  list->SetUpButtonLook(362, 1, 0, 0, {});
  list->SetDownButtonLook(362, 313, 0, 0, {});
  list->SetThumbLook(362, 1, 15, static_cast<std::uint16_t>(368 - 87), {});
  // The scroll bar moves left by 2 and the rows up by 28 (the buttons stay at the top).
  list->ShiftScrollBar(-2, 0);
  list->TextTop = static_cast<std::int16_t>(list->TextTop - 28);
  for (const Bytes& group : kGroups) list->AddLine(group);
  // The two handlers count differently: hovering passes an index from 0, choosing a row from 1.
  // The third group is index 2 for DrawToolSetItems and row 3 for ChooseToolSet.
  list->OnRowHover = BoundTo(list, [](TOds_Form& f, std::int32_t index) { DrawToolSetItems(f, index); });
  list->OnRowChosen = ChooseToolSet;
  list->ShowList(2);
}

void SpecialWeaponMenuChosen(std::int32_t row) {
  if (row == 1) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(0);
    TVex_ComChooseForm2& recipes = OpenComChooseForm2();
    recipes.ShowRecipesForItem(kSpecialWeaponRecipes);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&recipes);
  } else if (row == 2) {
    // The inlay window's open replaces one still open and shows the new one modal.
    OpenServiceWindow(RegisteredWindow::Inlay, kStrengthenInlay);
  }
}

// Row 3 sends 31 AF 01 03; a negative row is no choice and sends nothing.
void PillChosen(std::int32_t row) {
  // The list's rows count from 1, as the pills do.
  if (row >= 0) Raw(Bytes("\x31\xAF\x01", 3) + static_cast<char>(row));
}

// Undoes the gap MenuService left in the list. With pill 3 held, rows 1, 2, 3 and 4 mean pills 1,
// 2, 4 and 5: row 2 is below 3 and stays, row 3 becomes 4.
void PillConversionChosen(TOds_Form& form, std::int32_t row) {
  if (row < 0) return;
  // The held pill's number is left out of the choices' count (none held: none left out).
  std::int32_t pill = row;
  if (form.Context != 0 && pill >= form.Context) ++pill;
  // The bag is read again because it can change while the list is open. A pill held by now, or a
  // number outside 1 to 5, sends nothing; row 0 ends here too.
  if (pill < 1 || pill > kLastPill - kFirstPill + 1 || Held(static_cast<std::uint16_t>(kFirstPill - 1 + pill)) != 0) return;
  Raw(Bytes("\x31\xAF\x07", 3) + static_cast<char>(pill));
}

void TokenQueryChosen(std::int32_t row) {
  if (row > 0) Raw(Bytes("\x31\xBD", 2) + static_cast<char>(row));
}

// The group counts from 0 and isn't checked here, so the caller must keep it within 0 to 26;
// ChooseToolSet does so before it passes row - 1. An id missing from the item table adds no name,
// though a separator before it stays.
Bytes ToolSetItemNames(std::int32_t group, std::string_view separator) {
  Bytes names;
  for (const std::uint16_t id : kToolSets[static_cast<std::size_t>(group)]) {
    if (id == 0) break;
    if (!names.empty()) names += separator;
    if (ItemIndexOf(id) != 0) names += ItemRecord(id).name.View();
  }
  return names;
}

// An index outside the table draws nothing. The names stand 20 apart: the first at Top + 120, a
// fourth at Top + 180.
void DrawToolSetItems(const TOds_Form& form, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kToolSets.size())) return;
  const auto& items = kToolSets[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < items.size() && items[i] != 0; ++i) {
    const std::string_view name = ItemIndexOf(items[i]) != 0 ? ItemRecord(items[i]).name.View() : std::string_view();
    DrawSmallText(form.Left + 220, form.Top + 120 + 20 * static_cast<std::int32_t>(i), name,
                  LineLook(kToolSetNameColour, 150));
  }
}

// Sends nothing itself: the item names go into the question, and the tag keeps the group for
// ConfirmToolSet. Row 1 asks with tag 3, row 27 with tag 29.
void ChooseToolSet(std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(kToolSets.size())) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  Bytes question = GbkString<"确定要兑换">();
  question += ToolSetItemNames(row - 1, ",");
  question += "?";
  ask->AskWithTag(question, row + kToolSetTagBase, ConfirmToolSet);
}

// The tag comes back as ChooseToolSet gave it and goes out as the last byte, without being turned
// back into a row. The first group sends the body 7F E3 00 00 C8 03, the voucher's id with its low
// byte first.
void ConfirmToolSet(bool ok, std::int32_t tag) {
  Tqe_MsgSender* sender = Sender();
  if (!ok || sender == nullptr) return;
  Bytes body;
  body += static_cast<char>(kToolSetVoucher & 0xFF);
  body += static_cast<char>(kToolSetVoucher >> 8);
  body += std::string(2, '\0');
  body += static_cast<char>(kToolSetExchange);
  body += static_cast<char>(tag);
  sender->SendCmd163(kToolSetSubCode, body);
}

// The third line, the cancel, reaches ChooseFortWarSide like the other two, so the handler has to
// tell the rows apart.
void ShowSiegeSideList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartServerList(*list, {280, 140, 295, 326, "cwugon2", GbkString<"总坛攻防战时间已到，欲加入何方？">(), 21, false, 31, 40});
  list->HeaderTop1 = 40;
  list->AddLine(GbkString<"1.加入攻方">());
  list->AddLine(GbkString<"2.加入守方">());
  list->AddLine(GbkString<"3.取消">());
  list->OnRowChosen = ChooseFortWarSide;
  list->ShowList(2);
}

}  // namespace xv
