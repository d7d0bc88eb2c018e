/*
 * Draws the kids menu as two columns of six buttons and turns a click into one of twelve commands.
 * A click goes through CommandAt to RunCommand, which first checks whether the child's situation
 * allows the command, then closes the menu and opens a page, builds a list or sends a child
 * command. Renaming and choosing a nanny need a second input, so they finish later in NameEntered
 * and NannyPicked. Painting and clicking share the same layout constants and the numbering 1..6 on
 * the left, 7..12 on the right.
 */
#include <cmath>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/children/child_window_kit.h"
#include "features/children/child_windows.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;
using namespace xv::child_kit;

// Buttons are 42 high on a step of 50, which leaves 8 pixels between rows that belong to no
// command: the first row covers 80..122, the second starts at 130.
constexpr std::int32_t kButtonWidth = 93, kButtonHeight = 42, kRowStep = 50, kFirstRow = 80;
constexpr std::int32_t kLeftColumn = 45, kRightColumn = 175;
constexpr std::int32_t kNannyReach = 150;
constexpr std::uint16_t kBusyMap = 1802;

TOds_ChildMan* OwnChildWithYou() {
  TOds_ChildManager* children = ChildManager();
  return children != nullptr ? children->OwnChild : nullptr;
}

// True while the child has a cart or is on a boat, and for everyone on kBusyMap, even without a
// child.
bool Busy() {
  const TOds_ChildMan* own = OwnChildWithYou();
  if (own != nullptr && (own->CartId != 0 || own->OnBoat != 0)) return true;
  return TheSceneLink().MapId() == kBusyMap;
}

void OpenPage(int kind) { OpenChildMenu(kind); }

void CompactChildLists() {
  if (TOds_ChildManager* children = ChildManager()) children->CompactChildItems();
}

}  // namespace

TOds_KidsMenu::TOds_KidsMenu() {
  SetBounds(280, 65, 317, 449);
  Background = MenuPicture("lote04");
  Strip = MenuPicture("Life01");
  ButtonPicture = MenuPicture("Child01");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(289, 12, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseKidsMenu(); };
}

void TOds_KidsMenu::Open() {
  Names.clear();
  // The order is the command number: the label at index n - 1 belongs to case n in RunCommand, so
  // both must change together.
  for (const std::string_view name : {"小孩状况"_gbk, "装备物品"_gbk, "贩卖物品"_gbk, "练习技能"_gbk, "放置物品"_gbk,
                                      "更改名字"_gbk, "技能列表"_gbk, "购买物品"_gbk, "战斗辅助"_gbk, "保留资源"_gbk,
                                      "取出物品"_gbk, "更换保姆"_gbk})
    Names.emplace_back(name);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_KidsMenu::Close() { CloseKidsMenu(); }

void TOds_KidsMenu::Paint() {
  DrawMenuPictureClipped(Background, PixelRect{0, 0, Width, 350}, Left, Top, true);
  // Source rows 350..399 are left out, joining the bottom edge directly to the upper part for a
  // picture 400 high.
  DrawMenuPictureClipped(Background, PixelRect{0, 399, Width, 449}, Left, Top + 350, true);
  DrawMenuPictureClipped(Strip, PixelRect{0, 0, 150, 34}, Left + 69, Top + 27, true);
  // The right end of the strip starts where the first piece stops, 69 + 150 = 219.
  DrawMenuPictureClipped(Strip, PixelRect{300, 0, 323, 34}, Left + 219, Top + 27, true);
  DrawSmallText(Left + 112, Top + 37, "小孩功能表"_gbk, {0xFFE0, 0, 250, 30, true, 0});
  for (int i = 0; i < 6; ++i) {
    DrawMenuPictureClipped(ButtonPicture, PixelRect{0, 0, kButtonWidth, kButtonHeight}, Left + kLeftColumn, Top + kFirstRow + kRowStep * i, true);
    DrawMenuPictureClipped(ButtonPicture, PixelRect{0, 0, kButtonWidth, kButtonHeight}, Left + kRightColumn, Top + kFirstRow + kRowStep * i, true);
  }
}

// Edges count as inside; gaps give 0. For example, (180, 135) lies in the second row, 130..172,
// misses the left column, 45..138, and hits the right one, 175..268, giving 1 + 7 = 8.
int TOds_KidsMenu::CommandAt(std::int32_t x, std::int32_t y) {
  for (int i = 0; i < 6; ++i) {
    const std::int32_t top = kFirstRow + kRowStep * i;
    if (y < top || y > top + kButtonHeight) continue;
    if (x >= kLeftColumn && x <= kLeftColumn + kButtonWidth) return i + 1;
  }
  for (int i = 0; i < 6; ++i) {
    const std::int32_t top = kFirstRow + kRowStep * i;
    if (y < top || y > top + kButtonHeight) continue;
    if (x >= kRightColumn && x <= kRightColumn + kButtonWidth) return i + 7;
  }
  return 0;
}

void TOds_KidsMenu::PaintAndHitTest(PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  if (!PaintAndClaim(handler)) return;
  const int over = CommandAt(mx, my);
  // Names stays empty until Open, so no labels are drawn before that. Command 8 lands in row 7 % 6
  // = 1 of the right column, matching CommandAt.
  for (std::size_t n = 1; n <= Names.size() && n <= kCommands; ++n) {
    const int row = static_cast<int>((n - 1) % 6);
    const std::int32_t x = n <= 6 ? 61 : 191;
    DrawSmallText(Left + x, Top + 93 + kRowStep * row, Names[n - 1],
                  {0x07FF, static_cast<std::uint16_t>(over == static_cast<int>(n) ? 0x001F : 0), 192, 16,
                   over != static_cast<int>(n), 0});
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_KidsMenu::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int n = CommandAt(x - Left, y - Top);
  if (n != 0) RunCommand(n);
}

void TOds_KidsMenu::RunCommand(int n) {
  // Only commands 1, 2, 6 and 7 are allowed while busy.
  if (Busy() && n != 1 && n != 2 && n != 6 && n != 7) {
    Note("目前状态，无法使用此指令"_gbk);
    return Close();
  }
  // A second check for the commands listed here: Activity 1..6 refuses them, 7 asks the player to
  // stop the skill first. Command 2 passes the busy check on a cart but can still be refused here.
  // Without a child the state is 0 and passes.
  if (n == 2 || n == 3 || n == 5 || n == 8 || n == 11 || n == 12) {
    const TOds_ChildMan* own = OwnChildWithYou();
    const std::uint8_t state = own != nullptr ? own->Activity : 0;
    if (state >= 1 && state <= 6) {
      Note("目前状态，无法使用此指令"_gbk);
      return Close();
    }
    if (state == 7) {
      Note("请先停止小孩做技能状态"_gbk);
      return Close();
    }
  }
  // The menu gives up its modal state before a page takes it. Renaming keeps the menu, since the
  // prompt answers to this object. After Close the other cases must not touch members.
  if (n != 6) Close();
  switch (n) {
    case 1: return OpenPage(TOds_ChildMenu::kProfilePage);
    case 2:
      // Compacted before the page opens, because opening fills it from the child's data.
      CompactChildLists();
      return OpenPage(TOds_ChildMenu::kEquipmentPage);
    case 3:
      CompactChildLists();
      return OpenPage(TOds_ChildMenu::kSellPage);
    case 4: return BuildServerList(255, 112, {});
    case 5: return OpenPage(TOds_ChildMenu::kGivePage);
    case 6:
      SetVisible(false);
      if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskText("请输入小孩的名字"_gbk, BoundTo(this, &TOds_KidsMenu::NameEntered));
      return;
    case 7: return SendChild(13);
    case 8: return BuildServerList(255, 111, {});
    case 9: return BuildServerList(255, 113, {});
    case 10: return OpenPage(TOds_ChildMenu::kKeepPage);
    case 11:
      CompactChildLists();
      return OpenPage(TOds_ChildMenu::kTakePage);
    case 12:
      if (Tqe_Cursor* cursor = GameCursor()) {
        cursor->SetKind(6);
        // Captures nothing, as the menu is already closed when the click comes. A click on
        // anything but a Tqe_Man does nothing.
        cursor->ArmAction([](std::int32_t, platform::ShiftState) {
          const Tqe_MenuHandler* handler = MenuHandler();
          const auto* man = handler != nullptr ? dynamic_cast<const Tqe_Man*>(handler->Hit) : nullptr;
          if (man != nullptr) NannyPicked(man->Id, man->GetX(), man->GetY());
        });
      }
      return;
    default: return;
  }
}

void TOds_KidsMenu::NameEntered(bool ok, const Bytes& text) {
  // A cancelled or empty entry sends nothing. A refused name, or a missing stage, shows the
  // notice; in every case the menu then closes, so there is no second prompt.
  if (ok && !text.empty()) {
    const Tqe_StageCtrl* stage = StageCtrl();
    if (stage != nullptr && stage->IsNameAllowed(text))
      SendChild(12, text);
    else
      Note("请输入适当的文字"_gbk);
  }
  Close();
}

void TOds_KidsMenu::NannyPicked(std::int32_t id, std::int32_t x, std::int32_t y) {
  const Tqe_Role* role = Role();
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  if (role == nullptr || own == nullptr) return;
  if (id != role->Spouse) return Note("对方不是你的配偶"_gbk);
  const double dx = x - own->GetX(), dy = y - own->GetY();
  // The distance is rounded before comparing: offsets 90 and 120 give 150 and pass, 91 and 120
  // give 150.6, rounded to 151, and are refused.
  if (std::lround(std::sqrt(dx * dx + dy * dy)) > kNannyReach) return Note("距离太远"_gbk);
  SendChild(22, PackDWord(static_cast<std::uint32_t>(id)));
  // Set at once, without waiting for an answer from the server.
  if (TOds_ChildManager* children = ChildManager()) children->NannyId = id;
}

}  // namespace xv
