/*
 * Runs two shipyard windows: a list of the player's ships that serves seven different orders, and
 * the window for ordering a new ship. The list parses a message body whose layout depends on the
 * mode, then ChooseRow checks the clicked ship and sends the order or first asks a question. The
 * new-ship window checks money, materials and skills against a fixed table before it asks for a
 * name. Each window has one owning slot, and answers to questions look the window up there because
 * it may have closed meanwhile. Modality is dropped on closing and set again when a question is
 * declined.
 */
#include "features/sea/ods_shipyard_windows.h"

#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/sea_links.h"
#include "ui/qe_button.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kGhostType = 7, kBlastType = 8, kFirstUnconsignable = 4;
constexpr std::uint32_t kRebuildPrice = 10000;
constexpr std::int32_t kConsignCeiling = 12000000;
// The consign ceiling has eight digits, which is exactly what kPriceBytes lets the player type.
// OnConsignPrice puts the limit back to kPromptBytes.
constexpr int kPromptBytes = 16, kPriceBytes = 8;

// Sole owner of the ship list; empty while no list is open.
std::unique_ptr<TOds_SelReBuildShip>& ListSlot() {
  static std::unique_ptr<TOds_SelReBuildShip> window;
  return window;
}

std::unique_ptr<TOds_DoNewBoat>& NewBoatSlot() {
  static std::unique_ptr<TOds_DoNewBoat> window;
  return window;
}

// Without a money link this reports 0, so anything with a price above 0 is refused.
std::uint32_t YardMoney() {
  const auto& money = TheSeaLinks().ownMoney;
  return money ? money() : 0;
}

void SetPromptLimit(int bytes) {
  if (const auto& limit = TheDockLinks().setPromptLimit) limit(bytes);
}

// Indexed by mode - 1. Modes 4 and 7 share the same verb although one sells and the other
// consigns.
constexpr std::array<std::string_view, 8> kListVerbs{"改造"_gbk, "启航"_gbk, "补给"_gbk,     "变卖"_gbk,
                                                     "修理"_gbk, "装霹雳弹"_gbk, "变卖"_gbk, ""};

// Requirements of one ship type. The price counts units of 10000, and each material is an item id
// with its amount, where id 0 marks an unused place.
struct NewShipRow {
  std::uint16_t price;
  std::array<std::pair<std::uint16_t, std::uint8_t>, 3> materials;
  std::uint8_t fishing, crafting, durability, passengers;
};
// The first entry is type 1. Type 3, for example, costs 150000, needs 20, 10 and 20 of its three
// materials, fishing 40 and crafting 10.
constexpr std::array<NewShipRow, 6> kNewShips{{
    {5, {{{44155, 10}, {0, 0}, {0, 0}}}, 20, 0, 20, 1},
    {8, {{{44154, 20}, {0, 0}, {0, 0}}}, 30, 0, 25, 2},
    {15, {{{44153, 20}, {44152, 10}, {44019, 20}}}, 40, 10, 30, 4},
    {20, {{{44153, 30}, {44152, 20}, {44018, 20}}}, 50, 20, 40, 5},
    {50, {{{44151, 30}, {44169, 10}, {44017, 30}}}, 60, 30, 50, 7},
    {80, {{{44151, 40}, {44169, 20}, {44016, 30}}}, 70, 40, 60, 7},
}};

}  // namespace

// --- the ship list ---

TOds_SelReBuildShip::TOds_SelReBuildShip() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle2();
  Picture = dock::Picture("ash002");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(219, 3, 16, 16);
  CloseButton->Picture = dock::Picture("cls002");
  CloseButton->OnClick = BoundTo(this, &TOds_SelReBuildShip::CloseList);
}

Bytes TOds_SelReBuildShip::ValueText(std::int32_t value) {
  Bytes text = GbkString<"价值:">();
  text += std::to_string(value);
  text += " ";
  text += "两"_gbk;
  return text;
}

// Parses every record before the window is shown. A bad record logs its position and returns
// false, with the rows read so far left in Rows and the window not opened by this call.
bool TOds_SelReBuildShip::FillAndShow(std::uint8_t mode, std::string_view body) {
  Mode = mode;
  Rows.clear();
  std::size_t at = 0;
  auto bad = [&](const char* what) {
    LogError(std::string("ship list mode ") + std::to_string(mode) + ": " + what + " at byte " + std::to_string(at));
    return false;
  };
  while (at < body.size()) {
    ShipListRow row;
    // These modes put a ship number ahead of the type. Modes 1 and 6 have none, and ChooseRow
    // identifies their ships by position in the list.
    const bool numbered = (mode >= 2 && mode <= 5) || mode == 7;
    const std::size_t head = numbered ? 3 : 2;
    if (body.size() - at < head) return bad("a cut record");
    if (numbered) row.Number = static_cast<std::uint8_t>(body[at++]);
    row.Type = static_cast<std::uint8_t>(body[at++]);
    const auto n = static_cast<std::uint8_t>(body[at++]);
    // ChooseRow and the painter use the type without checking it again, so the range is enforced
    // here.
    if (row.Type < 1 || row.Type > 8) return bad("a ship type outside 1..8");
    if (body.size() - at < n) return bad("a name longer than the record");
    row.Name = Bytes(body.substr(at, n));
    at += n;
    if (mode == 1 || mode == 6) {
      if (body.size() - at < 1) return bad("a cut record");
      row.AwaitingRepair = body[at++] == 1;
    } else if (mode == 4 || mode == 5 || mode == 7) {
      if (body.size() - at < 4) return bad("a cut record");
      std::uint32_t v = 0;
      // Reads four bytes, low byte first, by starting at the last one: 10 27 00 00 gives 10000.
      for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(body[at + static_cast<std::size_t>(i)]);
      at += 4;
      row.Value = static_cast<std::int32_t>(v);
      // Later code casts the value to unsigned for the money check, where a negative one would
      // turn into a huge price.
      if (row.Value < 0) return bad("a negative value");
    }
    Rows.push_back(std::move(row));
  }
  if (mode == 7)
    if (const auto& clear = TheDockLinks().clearServiceMarker) clear();
  // Modes outside 1..7 get an empty verb, which also keeps the index inside the table.
  Title = Bytes("请选择要"_gbk) + Bytes(mode >= 1 && mode <= 7 ? kListVerbs[mode - 1u] : "") + Bytes("的船只"_gbk);
  SetVisible(true);
  dock::Focus(*this);
  dock::SetModal(this, true);
  return true;
}

// Returns a row counted from 1, or -1. Rows are 25 apart but only 16 high, so a click in the gap
// hits nothing: row 2 covers Top + 105 up to, but not including, Top + 121.
int TOds_SelReBuildShip::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const std::int32_t top = Top + 80 + 25 * static_cast<std::int32_t>(i);
    if (x >= Left + 17 && x < Left + 264 && y >= top && y < top + 16) return static_cast<int>(i) + 1;
  }
  return -1;
}

void TOds_SelReBuildShip::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row > 0) ChooseRow(row);
}

// Carries out the list's order for one row. Modes 4 and 7 keep the list open while a question is
// asked, and ClickedRow remembers the ship for the answer. row points into Rows, so it must not be
// used once CloseList has given the window away.
void TOds_SelReBuildShip::ChooseRow(int r) {
  if (r < 1 || r > static_cast<int>(Rows.size())) return;
  ClickedRow = r;
  const ShipListRow& row = Rows[static_cast<std::size_t>(r - 1)];
  const Bytes number(1, static_cast<char>(row.Number));
  switch (Mode) {
    case 1:
      if (row.Type == kGhostType) {
        sea::Note("幽灵船不能改造"_gbk);
      } else if (row.AwaitingRepair) {
        sea::Note("待修复，修理好才能改造"_gbk);
      } else if (YardMoney() >= kRebuildPrice) {
        // The rebuild order names the ship by its position in the list, as mode 1 records carry no
        // number. The build window is created only if none exists yet.
        sea::SendShip(10, Bytes(1, static_cast<char>(r)));
        dock::PendAskedShip(sea::OwnId());
        if (BuildShip() == nullptr) CreateBuildShip();
      } else {
        sea::Note("改造费要一万元，身上钱不够"_gbk);
      }
      CloseList();
      return;
    case 2:
    case 3:
      // Modes 2 and 3 send the ship's number without further checks and differ only in the message
      // code.
      sea::SendShip(Mode == 2 ? 12 : 25, number);
      dock::PendShipType(row.Type);
      CloseList();
      return;
    case 4: {
      const auto& ask = TheSeaLinks().ask;
      if (!ask) return;
      Bytes question = GbkString<"你的船">();
      question += ValueText(row.Value);
      question += "，确定要卖吗？"_gbk;
      ask(question, 0, [](bool ok, std::int32_t) {
        // The captured state is nothing but the answer; the ship is found again through
        // ClickedRow.
        if (TOds_SelReBuildShip* w = RebuildShipWindow()) w->OnSellAnswer(ok);
      });
      return;
    }
    case 5:
      if (row.Type == kGhostType)
        sea::Note("幽灵船不能修复"_gbk);
      else if (YardMoney() < static_cast<std::uint32_t>(row.Value))
        sea::Note(Bytes("修理费要"_gbk) + std::to_string(row.Value));
      else
        sea::SendShip(45, number);
      CloseList();
      return;
    case 6:
      if (row.Type == kGhostType)
        sea::Note("幽灵船不能补给弹药"_gbk);
      else if (row.Type == kBlastType)
        sea::Note("爆炸船不能补给弹药"_gbk);
      else
        sea::SendShip(53, Bytes(1, static_cast<char>(r)));
      CloseList();
      return;
    case 7: {
      // Types 1 to 3 can be consigned. A refusal here leaves the list open, while the refusals of
      // modes 1, 5 and 6 close it.
      if (row.Type >= kFirstUnconsignable) {
        sea::Note("此等级的船不能寄卖"_gbk);
        return;
      }
      SetPromptLimit(kPriceBytes);
      const auto& ask = TheDockLinks().askNumber;
      if (!ask) return;
      Bytes question = GbkString<"请输入要卖">();
      question += dock::ShipTypeName(row.Type);
      question += "_";
      question += row.Name;
      question += "」号的价钱"_gbk;
      ask(question, [](bool ok, std::int32_t number) {
        if (TOds_SelReBuildShip* w = RebuildShipWindow()) w->OnConsignPrice(ok, number);
      });
      return;
    }
    default:
      return;
  }
}

// The row is checked again because the list may have been refilled while the question was open. A
// refusal or a row that no longer exists makes the list modal again and sends nothing.
void TOds_SelReBuildShip::OnSellAnswer(bool ok) {
  if (!ok || ClickedRow < 1 || ClickedRow > static_cast<int>(Rows.size())) {
    dock::SetModal(this, true);
    return;
  }
  sea::SendShip(28, Bytes(1, static_cast<char>(Rows[static_cast<std::size_t>(ClickedRow - 1)].Number)));
  CloseList();
}

void TOds_SelReBuildShip::OnConsignPrice(bool ok, std::int32_t number) {
  // Restored before any return, so the short price limit doesn't carry over to the next prompt.
  SetPromptLimit(kPromptBytes);
  if (!ok) {
    dock::SetModal(this, true);
    return;
  }
  if (number < 0 || number > kConsignCeiling) {
    sea::Note("金额不正确"_gbk);
    CloseList();
    return;
  }
  Bytes body(1, static_cast<char>(ClickedRow));
  // The price follows the row byte, low byte first: 70000 is sent as 70 11 01 00.
  for (int i = 0; i < 4; ++i) body += static_cast<char>((static_cast<std::uint32_t>(number) >> (8 * i)) & 0xFF);
  sea::SendShip(65, body);
  CloseList();
}

// The slot is emptied before the window is unregistered and released, so RebuildShipWindow already
// returns null by then. A second call stops at the empty slot.
void TOds_SelReBuildShip::CloseList() {
  dock::SetModal(this, false);
  std::unique_ptr<TOds_SelReBuildShip> self = std::move(ListSlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

void TOds_SelReBuildShip::Paint() {
  dock::DrawPicture(Picture, Left, Top);
  dock::Text(Title, Left + 50, Top + 25, 20, 300, 0, 1344);
  dock::Text("船类"_gbk, Left + 50, Top + 50, 20, 300, 0, 21);
  dock::Text("船号"_gbk, Left + 162, Top + 50, 20, 300, 0, 21);
}

// Draws the rows here and not in Paint because their colours depend on the mouse. RowAt decides
// both the highlight and the click, so the lit row is the one that gets chosen.
void TOds_SelReBuildShip::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Paint();
  const int hover = RowAt(mx, my);
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const ShipListRow& row = Rows[i];
    const std::int32_t y = Top + 80 + 25 * static_cast<std::int32_t>(i);
    const bool lit = hover == static_cast<int>(i) + 1;
    const std::uint16_t back = lit ? 31 : 0, colour = lit ? 2047 : 31;
    dock::Text(dock::ShipTypeName(row.Type), Left + 17, y, 20, 128, back, colour);
    // In mode 1 a ship awaiting repair has its name in a separate colour, since ChooseRow will
    // refuse it; the highlight takes precedence.
    dock::Text(row.Name, Left + 112, y, 20, 128, back, !lit && Mode == 1 && row.AwaitingRepair ? 0xF800 : colour);
    if (lit && Mode == 4) dock::Text(ValueText(row.Value), mx + 20, my, 20, 300, 0xF800, 0xFFFF);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the new ship window ---

TOds_DoNewBoat::TOds_DoNewBoat(std::uint8_t kind) : Kind(kind) {
  SetBounds(180, 100, 489, 331);
  Picture = dock::Picture("seaf09");
  StripPicture = dock::Picture("seaf36");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(463, 3, 23, 23);
  CloseButton->Picture = dock::Picture("seaf08");
  CloseButton->OnClick = BoundTo(this, &TOds_DoNewBoat::CloseWindow);
  // Copies the table into Matters shifted by one, so that Matters can be indexed by ship type.
  // Names are looked up only for places that hold an item.
  for (std::size_t t = 0; t < kNewShips.size(); ++t) {
    TOds_BoatMatter& m = Matters[t + 1];
    const NewShipRow& row = kNewShips[t];
    m.Price = row.price;
    for (std::size_t i = 0; i < 3; ++i) {
      m.MaterialIds[i] = row.materials[i].first;
      m.MaterialCounts[i] = row.materials[i].second;
      if (m.MaterialIds[i] != 0) m.MaterialNames[i] = dock::ItemName(m.MaterialIds[i]);
    }
    m.Fishing = row.fishing;
    m.Crafting = row.crafting;
    m.Durability = row.durability;
    m.Passengers = row.passengers;
  }
}

// Only kind 1 has rows. The texts are appended without clearing, so this is meant to run once per
// window.
void TOds_DoNewBoat::FillAndShow() {
  if (Kind == 1)
    for (int t = 1; t <= 6; ++t) {
      const Bytes name = dock::ShipTypeName(t);
      RowTexts.push_back(name);
      // Centres the name in 200 pixels at 8 pixels per byte; a GBK Chinese character takes two
      // bytes. A six-byte name is 48 wide and starts at 76.
      RowOffsets.push_back((200 - 8 * static_cast<std::int32_t>(name.size())) / 2);
    }
  SetVisible(true);
  dock::Focus(*this);
  dock::SetModal(this, true);
}

// The hit area is exactly as wide as the text, so it relies on the same offsets and 8 pixels per
// byte as FillAndShow.
int TOds_DoNewBoat::RowAt(std::int32_t x, std::int32_t y) const {
  for (std::size_t i = 0; i < RowTexts.size(); ++i) {
    const std::int32_t left = Left + RowOffsets[i], top = Top + FirstRowOffset + RowPitch * static_cast<std::int32_t>(i);
    if (x >= left && x < left + 8 * static_cast<std::int32_t>(RowTexts[i].size()) && y >= top && y < top + 16)
      return static_cast<int>(i) + 1;
  }
  return -1;
}

// Stops at the first requirement that fails and shows a notice for that one alone, in the order
// money, materials, fishing, crafting. It changes nothing and deducts nothing.
bool TOds_DoNewBoat::CheckRequirements(int type) const {
  if (type < 1 || type > 6) return false;
  const TOds_BoatMatter& m = Matters[static_cast<std::size_t>(type)];
  // The table price is multiplied by 10000 in 64 bits: price 15 needs 150000.
  if (static_cast<std::uint64_t>(YardMoney()) < static_cast<std::uint64_t>(m.Price) * 10000) {
    sea::Note("钱不够"_gbk);
    return false;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (m.MaterialIds[i] == 0) continue;
    if (!dock::Holds(m.MaterialIds[i], m.MaterialCounts[i])) {
      sea::Note(m.MaterialNames[i] + Bytes("数量不够"_gbk));
      return false;
    }
  }
  if (dock::LifeSkill(10) < m.Fishing) {
    sea::Note("捕鱼技能等级不足"_gbk);
    return false;
  }
  if (dock::LifeSkill(2) < m.Crafting) {
    sea::Note("工匠技能等级不足"_gbk);
    return false;
  }
  return true;
}

// ShownType changes even if the check fails, but ChosenType only after it passes. From then on the
// chosen row stays lit and its details stay on show while the name is asked.
void TOds_DoNewBoat::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int type = RowAt(x, y);
  if (type < 1) return;
  ShownType = static_cast<std::uint8_t>(type);
  if (!CheckRequirements(type)) return;
  ChosenType = type;
  const auto& ask = TheDockLinks().askText;
  if (!ask) return;
  Bytes prompt = GbkString<"请为你的「">();
  prompt += dock::ShipTypeName(type);
  prompt += "」命名"_gbk;
  ask(prompt, [](bool ok, const Bytes& text) {
    if (TOds_DoNewBoat* w = NewBoatWindow()) w->OnShipName(ok, text);
  });
}

void TOds_DoNewBoat::OnShipName(bool ok, const Bytes& text) {
  if (!ok) {
    // Clearing the choice lets the details follow the mouse again.
    ChosenType = -1;
    dock::SetModal(this, true);
    return;
  }
  if (text.empty()) return;
  const auto& allowed = TheDockLinks().nameAllowed;
  if (allowed && !allowed(text)) {
    sea::Note("请输入适当的文字"_gbk);
    return;
  }
  // Taken into a local because the order, the pending type and the message all need it before
  // CloseWindow gives this object away.
  const auto type = static_cast<std::uint8_t>(ChosenType);
  dock::PendShipType(type);
  sea::SendShip(1, Bytes(1, static_cast<char>(type)) + text);
  CloseWindow();
  if (BuildShip() == nullptr) CreateBuildShip();
}

// Follows the same order as CloseList: modality off, slot emptied, then unregistered and released.
void TOds_DoNewBoat::CloseWindow() {
  dock::SetModal(this, false);
  std::unique_ptr<TOds_DoNewBoat> self = std::move(NewBoatSlot());
  if (!self) return;
  dock::Register(*self, false);
  dock::Release(std::move(self));
}

std::vector<TOds_DoNewBoat::PaneText> TOds_DoNewBoat::PaneTexts(int type) const {
  std::vector<PaneText> texts;
  if (type < 1 || type > 6) return texts;
  const TOds_BoatMatter& m = Matters[static_cast<std::size_t>(type)];
  auto add = [&texts](Bytes text, std::int32_t x, std::int32_t y) {
    // Labels are recognised purely by their column, so a value placed at x 185 or 335 would be
    // painted as a label.
    const bool label = x == 185 || x == 335;
    texts.push_back({std::move(text), x, y, label});
  };
  add(Bytes("金钱："_gbk), 185, 183);
  add(std::to_string(m.Price) + Bytes("万"_gbk), 233, 183);
  add(Bytes("木材："_gbk), 185, 203);
  add(m.MaterialNames[0] + " " + std::to_string(m.MaterialCounts[0]), 233, 203);
  // The second material continues under the wood label, and the third has its own iron label.
  // Places with a count of 0 are left out.
  if (m.MaterialCounts[1] != 0) add(m.MaterialNames[1] + " " + std::to_string(m.MaterialCounts[1]), 233, 223);
  if (m.MaterialCounts[2] != 0) {
    add(Bytes("铁："_gbk), 185, 253);
    add(m.MaterialNames[2] + " " + std::to_string(m.MaterialCounts[2]), 217, 253);
  }
  add(Bytes("捕鱼："_gbk), 335, 92);
  add(std::to_string(m.Fishing) + " " + Bytes("级"_gbk), 383, 92);
  // Without a crafting requirement the lines below move up by 20: durability is at 112 for type 1
  // and at 132 for type 3.
  std::int32_t y = 112;
  if (m.Crafting != 0) {
    add(Bytes("工匠："_gbk), 335, 112);
    add(std::to_string(m.Crafting) + " " + Bytes("级"_gbk), 383, 112);
    y = 132;
  }
  add(Bytes("船耐久度："_gbk), 335, y);
  add(std::to_string(m.Durability), 415, y);
  add(Bytes("限乘人数："_gbk), 335, y + 20);
  add(std::to_string(m.Passengers) + Bytes("人"_gbk), 415, y + 20);
  return texts;
}

void TOds_DoNewBoat::Paint() { dock::DrawPicture(Picture, Left, Top); }

void TOds_DoNewBoat::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  Paint();
  const int hover = RowAt(mx, my);
  // While no type is chosen, the details follow the mouse. 255 means no row is hovered and fails
  // the 1..6 test below, so the pane stays empty.
  if (ChosenType < 1) ShownType = hover > 0 ? static_cast<std::uint8_t>(hover) : 255;
  for (std::size_t i = 0; i < RowTexts.size(); ++i) {
    const bool lit = hover == static_cast<int>(i) + 1 || ChosenType == static_cast<int>(i) + 1;
    dock::Text(RowTexts[i], Left + RowOffsets[i], Top + FirstRowOffset + RowPitch * static_cast<std::int32_t>(i), 18, 256,
               lit ? 21 : 0, lit ? 2047 : 21);
  }
  if (ShownType >= 1 && ShownType <= 6) {
    const int t = ShownType;
    // The strip holds one 170-pixel picture per type; type 3 is cut from x 340 to 510.
    dock::DrawPicturePart(StripPicture, 170 * (t - 1), 0, 170 * t, 105, Left + 150, Top + 85);
    dock::Text("【所需材料与技能等级】"_gbk, Left + 220, Top + 57, 18, 300, 0, 2016);
    for (const PaneText& p : PaneTexts(t))
      dock::Text(p.text, Left + p.x, Top + p.y, 18, 300, 0xFC00, p.label ? 0xFFE0 : 0xFFFF);
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the one windows ---

TOds_SelReBuildShip* RebuildShipWindow() { return ListSlot().get(); }

// Closing first lets an old list drop its modality and registration; merely overwriting the slot
// would destroy it without those steps.
TOds_SelReBuildShip& CreateRebuildShipWindow() {
  CloseRebuildShipWindow();
  ListSlot() = std::make_unique<TOds_SelReBuildShip>();
  dock::Register(*ListSlot(), true);
  return *ListSlot();
}

void CloseRebuildShipWindow() {
  if (TOds_SelReBuildShip* w = RebuildShipWindow()) w->CloseList();
}

TOds_DoNewBoat* NewBoatWindow() { return NewBoatSlot().get(); }

TOds_DoNewBoat& CreateNewBoatWindow() {
  CloseNewBoatWindow();
  // Kind 1 is the kind for which FillAndShow creates rows.
  NewBoatSlot() = std::make_unique<TOds_DoNewBoat>(1);
  dock::Register(*NewBoatSlot(), true);
  return *NewBoatSlot();
}

void CloseNewBoatWindow() {
  if (TOds_DoNewBoat* w = NewBoatWindow()) w->CloseWindow();
}

}  // namespace xv
