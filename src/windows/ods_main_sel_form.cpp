/*
 * Runs one list window that is either a menu of fixed rows or, for kind 3, a list read from packed
 * ship records. Setup picks layout and colours and empties the lists, FillAndShow loads the rows
 * and takes the modal state, and a click runs through RowAt into ChooseRow, which sends a ship
 * command, asks for a text or opens another window. In the market kind RowTexts, ShipIds and
 * RowNameLengths are parallel and must change together; the menus fill RowTexts alone. The window
 * registry owns the window, so late answers look it up again through MainSelForm().
 */
#include "windows/ods_main_sel_form.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "screens/qe_note_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/ods_scroll_bar.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace xv::literals;

// Indexed by the record's type less one. ReadMarketRecord refuses types outside 1..8, which keeps
// the index in range, so a longer table needs that check widened too.
constexpr std::array<std::string_view, 8> kMarketTypeNames{"小艇"_gbk,   "快艇"_gbk,       "虎级战船"_gbk, "龙级战船"_gbk,
                                                           "楼船"_gbk,   "铁甲大战船"_gbk, "幽灵快艇"_gbk, "爆炸船"_gbk};
constexpr std::uint8_t kMarketKind = 3, kHarbourKind = 2;
// Price and skill level are inclusive limits: exactly 200000 and exactly level 5 pass in
// ChooseRow.
constexpr std::uint32_t kShipPrice = 200000;
constexpr std::uint8_t kFishingForShip = 5;
// Counted in bytes: a Chinese character takes two in GBK, so eight of them fill it.
constexpr std::size_t kBoughtNameBytes = 16;

// The link replaces the sender instead of adding to it, so a command goes out once at most; with
// neither present it is dropped.
void SendShip(int sub, std::string_view body) {
  if (const auto& send = ShipyardMenus().sendShip) {
    send(sub, body);
    return;
  }
  if (Tqe_MsgSender* sender = ListSender()) sender->SendShipCommand(sub, body);
}

void MenuNote(std::string_view text) {
  if (const auto& note = ShipyardMenus().note) {
    note(text);
    return;
  }
  if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, 0);
}

// With neither a link nor an input form the answer is dropped uncalled, so nothing may depend on
// it coming.
void AskMenuText(std::string_view prompt, std::function<void(bool, const Bytes&)> answer) {
  if (const auto& ask = ShipyardMenus().askText) {
    ask(prompt, std::move(answer));
    return;
  }
  if (Tqe_TextInputForm* input = TextInputForm()) input->AskText(prompt, std::move(answer));
}

// An unset check lets every name pass.
bool NameAllowed(std::string_view name) {
  const auto& allowed = ShipyardMenus().nameAllowed;
  return !allowed || allowed(name);
}

// The menu rows by menu type.
std::vector<std::string_view> MenuRows(std::uint8_t type) {
  // ChooseRow acts on the position of a row, so a row moved or inserted here must be moved there
  // as well. Type 5 is type 3 with a fifth row at the end, which lets both share one switch.
  switch (type) {
    case 2:
      return {"造 新 船"_gbk, "改    造"_gbk, "修    理"_gbk};
    case 3:
      return {"领船出海"_gbk, "买    船"_gbk, "卖    船"_gbk, "补    给"_gbk};
    case 5:
      return {"领船出海"_gbk, "买    船"_gbk, "卖    船"_gbk, "补    给"_gbk, "寄卖船只"_gbk};
    case 4:
      return {"补    给"_gbk, "修    理"_gbk};
    default:
      return {};
  }
}

// With `right` the blanks go in front, so numbers end at the same column: "200000" at width 10
// gets four blanks before it. A text at or over the width comes back whole, not cut, and shifts
// what follows it.
Bytes Padded(std::string_view text, std::size_t width, bool right) {
  const Bytes t(text);
  if (t.size() >= width) return t;
  return right ? Bytes(width - t.size(), ' ') + t : t + Bytes(width - t.size(), ' ');
}

void MenuText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width, std::uint16_t back,
              std::uint16_t colour) {
  if (ChineseExists() && !text.empty())
    Chinese().DrawString(x, y, 0, colour, back, width, 20, text, GameBackSurface(), 1);
}

}  // namespace

ShipyardMenuPorts& ShipyardMenus() {
  static ShipyardMenuPorts ports;
  return ports;
}

std::string_view MarketRowName(std::string_view row) {
  // 16 is the width ReadMarketRecord pads names to, so a longer name comes out cut. The result is
  // a view into the row and must be copied before the row changes.
  std::string_view name = row.substr(0, std::min<std::size_t>(row.size(), 16));
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// The button is made before Setup because ApplyKindLayout places it and sets its picture without a
// null test.
TOds_MainSelForm::TOds_MainSelForm(std::uint8_t kind, std::uint8_t type) {
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->OnClick = BoundTo(this, &TOds_MainSelForm::CloseMenu);
  Setup(kind, type);
}

// Also runs on an existing window when the registry opens it, hence the emptied lists and the
// dropped selection. It loads no rows; FillAndShow has to follow.
void TOds_MainSelForm::Setup(std::uint8_t kind, std::uint8_t type) {
  MenuKind = kind;
  MenuType = type;
  RowTexts.clear();
  ShipIds.clear();
  RowNameLengths.clear();
  SelectedRow = -1;
  ApplyKindLayout();
  // Indexed by menu type, with slot 0 unused. The pitch spreads the rows over the picture: type 2
  // has its three rows at 135, 198 and 261, type 4 its two at 135 and 230.
  static constexpr std::array<std::uint8_t, 6> kPitches{0, 21, 63, 47, 95, 38};
  RowPitch = type >= 1 && type <= 5 ? kPitches[type] : 21;
  // RowAt and PaintAndHitTest hold the same 100 and 135 as literals, so a new offset must be put
  // there too.
  FirstRowOffset = kind == kMarketKind ? 100 : 135;
  NormalColour = kind == 1 ? 31 : kind == kHarbourKind ? 2047 : 0xFFFF;
}

void TOds_MainSelForm::ApplyKindLayout() {
  const bool market = MenuKind == kMarketKind;
  SetBounds(280, market ? 15 : 45, market ? 399 : 335, market ? 507 : 436);
  const std::string_view back = MenuKind == 1 ? "seaf01" : MenuKind == kHarbourKind ? "seaf06" : "seaf17";
  // Without the picture cache this is -1, which Paint takes as nothing to draw.
  Picture = CachePicDBExists() ? MenuPicture(back) : -1;
  CloseButton->SetBounds(296, 1, 23, 23);
  CloseButton->Picture = CachePicDBExists() ? MenuPicture(market ? "seaf20" : "seaf08") : -1;
  // Setup can run more than once on a window; the null test keeps a second market layout from
  // creating another scroll bar.
  if (market && ScrollBar == nullptr) {
    ScrollBar = &TOds_ScrollBar::Create(*this);
    ScrollBar->SetBounds(360, 87, 15, 360);
  }
}

// A record is id, type, four price bytes, name length and name. The lists and the cursor change
// after the last check, so a bad record leaves both as they were.
bool TOds_MainSelForm::ReadMarketRecord(std::string_view body, std::size_t& at) {
  // Callers keep `at` within the body, so this unsigned subtraction can't wrap; passing it makes
  // the later "- 7" fit too.
  if (body.size() - at < 7) return false;
  const auto id = static_cast<std::uint8_t>(body[at]);
  const auto type = static_cast<std::uint8_t>(body[at + 1]);
  std::uint32_t price = 0;
  // The price is little-endian and read from its highest byte down: 40 0D 03 00 becomes
  // 0x00030D40, which is 200000.
  for (int i = 3; i >= 0; --i) price = price << 8 | static_cast<std::uint8_t>(body[at + 2 + static_cast<std::size_t>(i)]);
  const auto n = static_cast<std::uint8_t>(body[at + 6]);
  // Read as signed, a price from 0x80000000 up is negative and refused. A name length of 0 is
  // accepted, so the shortest record has 7 bytes.
  if (type < 1 || type > 8 || static_cast<std::int32_t>(price) < 0 || body.size() - at - 7 < n) return false;
  const std::string_view name = body.substr(at + 7, n);
  at += 7 + n;
  // Columns of 16, 2, 10 and 10 bytes make a 38-byte row when the name fits. The longest type name
  // is exactly 10 bytes.
  RowTexts.push_back(Padded(name, 16, false) + "  " + Padded(kMarketTypeNames[type - 1u], 10, false) +
                     Padded(std::to_string(price), 10, true));
  ShipIds.push_back(id);
  // The padding hides where the name ended; OnBoughtShipName needs this length to cut the exact
  // old name out of the row.
  RowNameLengths.push_back(n);
  return true;
}

// On a bad record it returns before showing the window or taking the modal state, but the rows
// read up to then stay in the lists.
bool TOds_MainSelForm::FillAndShow(std::string_view body) {
  RowTexts.clear();
  ShipIds.clear();
  RowNameLengths.clear();
  if (MenuKind == kMarketKind) {
    std::size_t at = 0;
    // Records follow one another without a count. Each good one moves the cursor by at least 7, so
    // the loop ends; an empty body gives an empty list that is still shown.
    while (at < body.size())
      if (!ReadMarketRecord(body, at)) {
        LogError("ship market list: a bad record at byte " + std::to_string(at));
        return false;
      }
    if (ScrollBar) ScrollBar->SetCount(static_cast<std::int32_t>(RowTexts.size()));
    LoadShipItemTable();
  } else {
    // ShipIds and RowNameLengths stay empty here, so code for the menus must not index them.
    for (std::string_view row : MenuRows(MenuType)) RowTexts.emplace_back(row);
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  return true;
}

// Reads one record and ignores bytes after it. The row goes to the end, so the selected index
// still means the same ship; an id already listed is not looked for.
void TOds_MainSelForm::AddMarketRow(std::string_view record) {
  std::size_t at = 0;
  if (!ReadMarketRecord(record, at)) {
    LogError("ship market row: a bad record");
    return;
  }
  if (ScrollBar) ScrollBar->SetCount(static_cast<std::int32_t>(RowTexts.size()));
}

// The first byte, the ship id, is all that is read. An unknown id removes nothing.
void TOds_MainSelForm::RemoveMarketRow(std::string_view record) {
  if (record.empty()) return;
  const auto id = static_cast<std::uint8_t>(record[0]);
  for (std::size_t i = 0; i < ShipIds.size(); ++i) {
    if (ShipIds[i] != id) continue;
    const auto at = static_cast<std::ptrdiff_t>(i);
    ShipIds.erase(ShipIds.begin() + at);
    RowTexts.erase(RowTexts.begin() + at);
    RowNameLengths.erase(RowNameLengths.begin() + at);
    // Keeps the selection on the same ship, since OnBoughtShipName reads it later: with row 5
    // selected, removing row 2 makes it 4, and removing row 5 itself makes it -1.
    if (SelectedRow == static_cast<std::int32_t>(i)) SelectedRow = -1;
    else if (SelectedRow > static_cast<std::int32_t>(i)) --SelectedRow;
    // The erase moved the next row into place i, so going on with ++i would skip it.
    break;
  }
  if (ScrollBar) ScrollBar->SetCount(static_cast<std::int32_t>(RowTexts.size()));
}

void TOds_MainSelForm::LoadShipItemTable() {
  const auto& names = ShipyardMenus().shipItemNames;
  // Replaces the whole table at each market fill; without a link it becomes empty.
  ShipItems = names ? names() : std::vector<std::pair<std::uint8_t, Bytes>>{};
}

// The first entry with the key wins, and an unknown key gives an empty name.
Bytes TOds_MainSelForm::ShipItemName(std::uint8_t key) const {
  for (const auto& [k, name] : ShipItems)
    if (k == key) return name;
  return {};
}

// Gives an index into RowTexts, with the scroll position added for the market. The areas must
// match the places PaintAndHitTest draws at.
int TOds_MainSelForm::RowAt(std::int32_t x, std::int32_t y) const {
  if (MenuKind == kMarketKind) {
    const std::int32_t top = ScrollBar ? ScrollBar->TopRow : 0;
    const std::int32_t shown = ScrollBar && ScrollBar->VisibleRows > 0 ? ScrollBar->VisibleRows : 16;
    for (std::int32_t i = 0; i < shown && top + i < static_cast<std::int32_t>(RowTexts.size()); ++i) {
      // Each row is live for 16 of its 21 pixels and the gap below hits nothing. With TopRow 3, a
      // point at Top + 145 lies in the band from 142 to 157 (i = 2) and gives entry 5.
      const std::int32_t ry = Top + 100 + i * 21;
      if (x >= Left + 40 && x < Left + 350 && y >= ry && y < ry + 16) return top + i;
    }
    return -1;
  }
  for (std::size_t i = 0; i < RowTexts.size(); ++i) {
    const std::int32_t ry = Top + 135 + static_cast<std::int32_t>(i) * RowPitch;
    if (x >= Left + 135 && x < Left + 224 && y >= ry && y < ry + 16) return static_cast<int>(i);
  }
  return -1;
}

void TOds_MainSelForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row >= 0) ChooseRow(row);
}

// The market keeps its window open and the row selected for the later name answer. In the menus
// the meaning of a row depends on MenuType.
void TOds_MainSelForm::ChooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(RowTexts.size())) return;
  SelectedRow = row;
  const ShipyardMenuPorts& ports = ShipyardMenus();
  if (MenuKind == kMarketKind) {
    // ShipIds has an entry per row in the market kind alone, so this lookup must stay inside the
    // branch. The name is taken from the padded column and loses anything past 16 bytes.
    AskedShipId = ShipIds[static_cast<std::size_t>(row)];
    AskedShipName = Bytes(MarketRowName(RowTexts[static_cast<std::size_t>(row)]));
    SendShip(68, Bytes(1, static_cast<char>(AskedShipId)));
    return;
  }
  if (MenuType == 2) {
    // CloseMenu empties the lists and gives the window away; what follows uses just `row` and the
    // static ports, no member.
    CloseMenu();
    if (row == 0) {
      if (ports.openNewShipWindow) ports.openNewShipWindow();
    } else {
      SendShip(row == 1 ? 9 : 22, {});
    }
    return;
  }
  if (MenuType == 4) {
    if (row == 0) {
      // The link returns false when it opened nothing; that, or no link at all, falls back to the
      // supply request.
      if (!ports.openOwnShipSupply || !ports.openOwnShipSupply()) SendShip(24, {});
    } else {
      SendShip(22, {});
    }
    CloseMenu();
    return;
  }
  // Types 3 and 5 get here. Type 3 has four rows, so the range check above leaves case 4 to type
  // 5.
  switch (row) {
    case 0: {
      // An empty text, or no link, means no refusal. The menu closes either way.
      const Bytes refusal = ports.boardingRefusal ? ports.boardingRefusal() : Bytes();
      if (refusal.empty())
        SendShip(11, {});
      else
        MenuNote(refusal);
      CloseMenu();
      return;
    }
    case 1:
      // A missing link counts as 0 and so refuses the purchase. Both refusals leave the menu open.
      if ((ports.money ? ports.money() : 0) < kShipPrice) {
        MenuNote("钱不够"_gbk);
      } else if ((ports.fishingLevel ? ports.fishingLevel() : 0) < kFishingForShip) {
        MenuNote("捕鱼技能不足"_gbk);
      } else {
        // Captures nothing, because the menu may be gone when the answer comes; it is looked up
        // then, and without one the answer is ignored.
        AskMenuText("请输入船名"_gbk, [](bool ok, const Bytes& text) {
          if (TOds_MainSelForm* menu = MainSelForm()) menu->OnNewShipName(ok, text);
        });
      }
      return;
    case 2:
      SendShip(27, {});
      CloseMenu();
      return;
    case 3:
      SendShip(24, {});
      CloseMenu();
      return;
    case 4:
      CloseMenu();
      BuildServerList(255, 105, {});
      return;
    default:
      return;
  }
}

// Cancel, an empty text, a refused name and a sent one all end in closing the menu, unlike
// OnBoughtShipName.
void TOds_MainSelForm::OnNewShipName(bool ok, const Bytes& text) {
  if (ok && !text.empty()) {
    if (NameAllowed(text))
      SendShip(51, text);
    else
      MenuNote("请输入适当的文字"_gbk);
  }
  CloseMenu();
}

// Cancel gives the modal state back to the list; a blank or refused name returns with the windows
// untouched; a sent request closes the list and makes this window modal again.
void TOds_MainSelForm::OnBoughtShipName(bool ok, const Bytes& text) {
  Tqe_MenuHandler* handler = MenuHandler();
  TOds_Form* list = OdsForm();
  if (!ok) {
    if (handler && list) handler->SetModal(true, list);
    return;
  }
  // The whole typed name counts, not only its first 16 bytes that the request keeps.
  if (text.find_first_not_of(' ') == Bytes::npos) return;
  if (!NameAllowed(text)) {
    MenuNote("请输入适当的文字"_gbk);
    return;
  }
  // The ship may have been removed while the name was typed, which sets SelectedRow to -1.
  if (SelectedRow < 0 || SelectedRow >= static_cast<std::int32_t>(RowTexts.size())) return;
  const auto row = static_cast<std::size_t>(SelectedRow);
  const std::uint8_t n = RowNameLengths[row];
  const Bytes old = RowTexts[row].substr(0, n);
  // The body is the id, the old name's length, the old name and up to 16 bytes of the new one,
  // which needs no length as it runs to the end. Ship 7 renamed from "Star" to "Moon" gives 07 04
  // Star Moon, 10 bytes.
  SendShip(67, Bytes(1, static_cast<char>(ShipIds[row])) + Bytes(1, static_cast<char>(n)) + old +
                   text.substr(0, kBoughtNameBytes));
  if (list) list->CloseList();
  if (handler) handler->SetModal(true, this);
}

// Command 69 goes out for the market list of type 1 and for no other menu.
void TOds_MainSelForm::CloseMenu() {
  if (MenuKind == kMarketKind && MenuType == 1) SendShip(69, {});
  RowTexts.clear();
  ShipIds.clear();
  RowNameLengths.clear();
  // A window that is not the registered one stops here, or it would take a different menu out of
  // the registry.
  if (MainSelForm() != this) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::ShipyardMenu);
  // This often runs inside the window's own click, so the window is queued for freeing instead of
  // deleted here. Without a handler `self` dies at the return, so callers must not touch members
  // afterwards.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueFree(std::move(self));
}

void TOds_MainSelForm::Paint() {
  if (Picture >= 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  if (MenuKind == kMarketKind) {
    MenuText("船名"_gbk, Left + 40, Top + 60, 100, 0, 2047);
    MenuText("等级"_gbk, Left + 182, Top + 60, 100, 0, 2047);
    MenuText("价钱"_gbk, Left + 310, Top + 60, 100, 0, 2047);
  }
}

void TOds_MainSelForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Worked out anew at each paint, so the highlight follows both the mouse and the scrolling.
  const int hover = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  auto draw = [&](int entry, std::int32_t x, std::int32_t y, std::int32_t width) {
    const bool lit = entry == hover || entry == SelectedRow;
    MenuText(RowTexts[static_cast<std::size_t>(entry)], x, y, width, lit ? HighlightBack : 0,
             lit ? HighlightText : NormalColour);
  };
  if (MenuKind == kMarketKind) {
    const std::int32_t top = ScrollBar ? ScrollBar->TopRow : 0;
    for (std::int32_t i = 0; i < 16 && top + i < static_cast<std::int32_t>(RowTexts.size()); ++i)
      draw(top + i, Left + 40, Top + 100 + i * 21, 350);
  } else {
    for (std::size_t i = 0; i < RowTexts.size(); ++i)
      draw(static_cast<int>(i), Left + 135, Top + 135 + static_cast<std::int32_t>(i) * RowPitch, 144);
  }
  // The whole rectangle is claimed, gaps between rows included.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_MainSelForm* MainSelForm() {
  // The cast is unchecked and relies on the ShipyardMenu slot holding this class; an empty slot
  // gives null.
  return static_cast<TOds_MainSelForm*>(WindowInstance(RegisteredWindow::ShipyardMenu));
}

// The returned menu has no rows and is not yet shown; FillAndShow does both.
TOds_MainSelForm& CreateMainSelForm(std::uint8_t kind, std::uint8_t type) {
  DestroyMainSelForm();
  auto menu = std::make_unique<TOds_MainSelForm>(kind, type);
  // Taken before the move, which leaves `menu` null.
  TOds_MainSelForm& made = *menu;
  SetWindowInstance(RegisteredWindow::ShipyardMenu, std::move(menu));
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&made);
  return made;
}

// Unlike CloseMenu it deletes at once and sends no command 69, so it must not be called from one
// of the menu's own methods.
void DestroyMainSelForm() {
  TOds_MainSelForm* menu = MainSelForm();
  if (menu == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, menu);
  TakeWindowInstance(RegisteredWindow::ShipyardMenu).reset();
}

void RegisterShipyardMenuKind() {
  RegisterWindowKind(RegisteredWindow::ShipyardMenu,
                     {[] { return std::make_unique<TOds_MainSelForm>(1, 2); },
                      [](Tqe_GrBasic& window, std::int32_t kind, std::int32_t type) {
                        // The factory's kind 1 and type 2 are placeholders that Setup replaces.
                        // With the empty body a market opens without rows, to be filled by
                        // AddMarketRow.
                        auto& menu = static_cast<TOds_MainSelForm&>(window);
                        menu.Setup(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(type));
                        menu.FillAndShow({});
                      }});
}

}  // namespace xv
