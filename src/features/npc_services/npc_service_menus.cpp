// The service-list menus the NPC services fill into the shared list window: kind 19's sea-base,
// confession, weapon, element-pill and token menus, kind 27's tool groups and siege sides.
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/text_tables_events.h"
#include "core/xv_log.h"
#include "features/npc_services/confession_board.h"
#include "features/npc_services/npc_service_context.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/sea_headquarters_choices.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace npc_services;

constexpr std::uint16_t kFirstPill = 37309, kLastPill = 37313;
constexpr std::uint16_t kTitleGrey = 2113;
constexpr std::uint16_t kLineBlue = 31;

// The choices whose own handlers belong to features not built yet are logged.
void LogChoice(std::string_view menu, std::int32_t row) {
  LogInfo("TOds_Form." + std::string(menu) + "(" + std::to_string(row) + ")! not built yet");
}

void Show(TOds_Form& list, std::uint8_t mode, std::uint8_t rowHeight, std::int16_t textTop) {
  list.ShowList(mode);
  if (rowHeight != 0) list.SetRowHeight(rowHeight);
  if (mode == 1 && textTop != 0) list.SetTextTop(textTop);
}

Bytes PillName(std::uint16_t id) { return ItemIndexOf(id) != 0 ? Bytes(ItemRecord(id).name.View()) : Bytes(); }

}  // namespace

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
      list->OnRowChosen = [](std::int32_t row) { LogChoice("OnWeaponMenu", row); };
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
        if (service == 216 && Held(id) != 0) {
          held = id - kFirstPill + 1;
          continue;
        }
        list->AddLine(PillName(id));
      }
      list->Context = held;
      if (service == 215) {
        // The list's rows count from 1, as the pills do.
        list->OnRowChosen = [](std::int32_t row) { Raw(Bytes("\x31\xAF\x01", 3) + static_cast<char>(row)); };
      } else {
        // The held pill's number is left out of the choices' count.
        list->OnRowChosen = [held](std::int32_t row) {
          std::int32_t choice = row;
          if (held != 0 && choice >= held) ++choice;
          Raw(Bytes("\x31\xAF\x07", 3) + static_cast<char>(choice));
        };
      }
      Show(*list, 1, 30, 50);
      return true;
    }
    case 227:
      if (list == nullptr) return true;
      StartServerList(*list, {280, 140, 295, 326, "cwugon2", GbkString<"请点选要查询的物品效用">(), kTitleGrey, false, kLineBlue, 0});
      list->HeaderTop1 = 42;
      list->AddLine(GbkString<"根骨令牌">());
      list->AddLine(GbkString<"胆识令牌">());
      list->OnRowChosen = [](std::int32_t row) {
        if (row > 0) Raw(Bytes("\x31\xBD", 2) + static_cast<char>(row));
      };
      Show(*list, 2, 0, 0);
      return true;
    default:
      return false;
  }
}

void ShowToolGroupList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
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
  list->OnRowHover = [](std::int32_t index) { LogChoice("DrawToolGroupHint", index); };
  list->OnRowChosen = [](std::int32_t row) { LogChoice("OnToolGroupChoice", row); };
  list->ShowList(2);
}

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
