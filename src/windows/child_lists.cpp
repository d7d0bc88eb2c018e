/*
 * Fills the shared list window with the menus and tables about children, and turns a chosen row
 * into a command for the server or a further window. RegisterChildLists ties each builder to a
 * pair of numbers; a builder starts the form, adds rows, binds handlers and ends with ShowList.
 * Handlers get a row number counted from 1, check local state, and show a note when they refuse.
 * What a handler needs later stays on the form: in the row texts, in Values1 and ValueTexts, which
 * run parallel to the rows, and in the Context fields.
 */
#include "windows/child_lists.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "world/mir_high_level_skill.h"
#include "messages/child_messages.h"
#include "messages/child_route.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"
#include "windows/storage_lists.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBlue = 0x001F, kWhite = 0xFFFF, kYellow = 0xFFE0, kDark = 0x0841, kPink = 0xF81F;
constexpr std::uint16_t kCyan = 0x07FF, kGreen = 0x0540, kNavy = 0x0015;
constexpr std::uint8_t kCentred = 0;
// Owning either item, counted together with kBagSub, raises the limit that ChildCarryLimit
// returns.
constexpr std::uint16_t kBigBag = 58413, kSmallBag = 58415;
constexpr std::uint8_t kBagSub = 200;
constexpr std::uint32_t kDeliveryMoney = 500000;
// Widths in bytes of the two parts of a purchase row. PurchaseRow writes by them and RowCount and
// RowName20 read by them, so the row text itself stores the amount.
constexpr std::size_t kNameColumn = 20, kCountColumn = 10;
constexpr std::int32_t kGiveUpChildPurpose = 7;
// Cursor slots that ChooseChildWork loads with the files of the chosen work, the plain one and the
// one shown over a work place.
constexpr std::int32_t kWorkCursor = 64, kWorkCursorOver = 67;

void ChildListNote(std::string_view text) { AddStageNote(text, 0); }

void SendChild(int subCode, std::string_view body = {}) {
  // Without a sender the command is dropped silently, so callers get no sign of whether it went
  // out.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendChildCommand(subCode, body);
}

// Only the low byte is kept, so callers must stay within 0 to 255; SendChildShopping caps its
// count for this reason.
Bytes OneByte(std::int32_t value) { return Bytes(1, static_cast<char>(value & 0xFF)); }

bool OwnFemale() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->Sex == 2;
}

bool OwnPregnant() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->Sheet.PregnancyStart != 0;
}

// The refusals shared by delivery, cancelling and the due date.
bool RefusedNotPregnantWoman() {
  // Gender is tested before pregnancy, so a man gets the first note whatever his pregnancy field
  // holds. A false result also proves that Role() is not null, which Deliver relies on.
  if (!OwnFemale()) {
    ChildListNote("别闹了！"_gbk);
    return true;
  }
  if (!OwnPregnant()) {
    ChildListNote("目前没有怀孕"_gbk);
    return true;
  }
  return false;
}

TOds_ChildMan* ChildWithYou() {
  TOds_ChildManager* children = ChildManager();
  // A non-null result implies that the child manager exists; GiveChildToSystem and ChooseChildWork
  // use the manager on the strength of that.
  return children != nullptr ? children->OwnChild : nullptr;
}

void Deliver() {
  if (RefusedNotPregnantWoman()) return;
  const Tqe_Role& role = *Role();
  if (role.Money < kDeliveryMoney) return ChildListNote("生育教养费用不足"_gbk);
  // The party's people are its leader, first, and its members.
  const Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* party = groups != nullptr ? groups->OwnGroupOf() : nullptr;
  // MemberCount leaves out the leader, hence the 1: one member makes two people and passes, two
  // members make three and are refused.
  if (party != nullptr && party->MemberCount + 1 > 2) return ChildListNote("太多人陪产"_gbk);
  // The husband must lead the party; a party led by the wife herself is refused with the same
  // note.
  if (party == nullptr || party->LeaderId != role.Spouse) return ChildListNote("必须跟老公一起组队陪产"_gbk);
  SendChild(1);
}

void AskYesNo(std::string_view question, std::function<void()> onYes) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  // The action is moved into the callback because the answer comes after this function has
  // returned; whatever it captures must still be valid then. A "no" does nothing.
  ask->AskWithTag(question, 0, [onYes = std::move(onYes)](bool ok, std::int32_t) {
    if (ok) onYes();
  });
}

void GiveChildToSystem() {
  TOds_ChildManager* children = ChildManager();
  if (ChildWithYou() == nullptr) return ChildListNote("小孩必须带在身边"_gbk);
  const Tqe_Role* role = Role();
  if (role == nullptr || children->GuardianId != role->OwnId) return ChildListNote("你不是监护人"_gbk);
  AskYesNo("把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？"_gbk, [] {
    // A yes does not give the child away yet. It opens a second confirmation, told by its purpose
    // number what it is confirming, and the window must exist before it can be opened.
    if (EnsureWindow(RegisteredWindow::DeleteRoleConfirm) != nullptr)
      OpenWindow(RegisteredWindow::DeleteRoleConfirm, kGiveUpChildPurpose);
  });
}

// --- the lists ---

void BuildPregnancyDates(TOds_Form& form, std::string_view data) {
  StartServerList(form, {300, 180, 264, 180, "cwugon7", {}, 0, false, kBlue, 15});
  form.HoverHighlight = false;
  Bytes start, due;
  // The data is two 8-byte doubles, start and then due date. They are copied out with memcpy
  // because the text buffer need not be aligned for a double. Shorter data leaves the list without
  // rows.
  if (data.size() >= 16) {
    double a = 0, b = 0;
    std::memcpy(&a, data.data(), sizeof a);
    std::memcpy(&b, data.data() + 8, sizeof b);
    start = PregnancyDateText(a);
    due = PregnancyDateText(b);
    form.AddLine("怀孕开始的时间_"_gbk);
    form.AddLine(start);
    form.AddLine({});
    form.AddLine("预产期_"_gbk);
    form.AddLine(due);
  }
  form.ShowList(1);
  form.SetTextTop(20);
}

void BuildGuardianChoice(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 130, 274, 184, "cwugon1", "设定监护人"_gbk, kDark, true, kBlue, kCentred});
  form.AddLine("1.父亲"_gbk);
  form.AddLine("2.母亲"_gbk);
  form.AddLine("3.系统"_gbk);
  form.OnRowChosen = BoundTo(&form, &ChooseGuardian);
  form.ShowList(1);
  // With the close button hidden, the window offers its three rows as the way to answer.
  if (form.CloseButton != nullptr) form.CloseButton->SetVisible(false);
}

void BuildMidwifeMenu(TOds_Form& form, std::string_view) {
  StartServerList(form, {280, 100, 290, 340, "Child02", "产婆功能"_gbk, kPink, true, kBlue, kCentred});
  // The order of the rows is the numbering used by the switch in ChooseMidwifeService; a row moved
  // here must move there too.
  for (const std::string_view row : {"接生"_gbk, "育婴中心"_gbk, "取消怀孕状态"_gbk, "查询预产期"_gbk, "小孩送给系统"_gbk})
    form.AddLine(row);
  form.OnRowChosen = BoundTo(&form, &ChooseMidwifeService);
  form.ShowList(1);
}

Bytes PurchaseRow(std::string_view name20, std::int32_t count) {
  // A count of 12 becomes eight blanks and "12" behind the 20-byte name, so counts line up at the
  // right edge.
  return PadRight(name20, kNameColumn) + PadLeft(std::to_string(count), kCountColumn);
}

void BuildChildGoods(TOds_Form& form, std::string_view) {
  StartServerList(form, {270, 40, 317, 449, "lote04", "购买物品"_gbk, kCyan, true, kWhite, 25});
  form.Header2 = Bytes("物品名称         购买数量"_gbk);
  form.HeaderColour2 = kYellow;
  form.HeaderLeft2 = 64;
  // The list has to stay open after a row is chosen, since several goods are given amounts before
  // the order is sent.
  form.CloseOnChoice = false;
  std::vector<std::uint16_t> items;
  if (const Tqe_GameSet* settings = GameSet()) settings->CollectItemsByKind(items);
  for (const std::uint16_t id : items) {
    // The three pushes belong together: index i must mean the same item in the rows, the ids and
    // the tooltip texts. Item 100 with a full value of 50 gets the tooltip text "100@0@50".
    form.AddLine(PurchaseRow(ItemRecord(id).name.View(), 0));
    form.Values1.push_back(id);
    form.ValueTexts.push_back(std::to_string(id) + "@0@" + std::to_string(ItemRecord(id).fullValue));
  }
  if (const TOds_ChildManager* children = ChildManager()) {
    // What the child already carries, load and number of items, is noted when the list is built;
    // SetChildPurchaseAmount adds it to the order before comparing with the limit.
    form.Context = children->ChildItemLoad();
    form.Context2 = children->ChildItemCount();
  }
  form.OnRowChosen = BoundTo(&form, &AskChildPurchaseAmount);
  form.OnRowHover = BoundTo(&form, &ShowValueTextTooltip);
  form.ShowList(2);
  // The buttons keep the actions of whatever list used them last: this list sets its own.
  if (form.OkButton != nullptr) {
    form.OkButton->SetLeft(75);
    form.OkButton->SetTop(415);
    form.OkButton->SetVisible(true);
    form.OkButton->OnClick = BoundTo(&form, &SendChildShopping);
  }
  if (form.CancelButton != nullptr) {
    form.CancelButton->SetLeft(195);
    form.CancelButton->SetTop(415);
    form.CancelButton->SetVisible(true);
    form.CancelButton->OnClick = BoundTo(&form, &ClearChildPurchase);
  }
}

void BuildChildWork(TOds_Form& form, std::string_view) {
  StartServerList(form, {280, 100, 290, 340, "Child02", "选择技能"_gbk, kGreen, true, kBlue, kCentred});
  // The first four rows index kWorks in ChooseChildWork and the fifth stops the work, so the order
  // is fixed.
  for (const std::string_view row : {"伐木"_gbk, "采矿"_gbk, "农夫"_gbk, "捕鱼"_gbk, "停止工作"_gbk}) form.AddLine(row);
  form.OnRowChosen = BoundTo(&form, &ChooseChildWork);
  form.ShowList(1);
}

void BuildBattleAid(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 150, 238, 200, "add003", "战斗辅助"_gbk, kDark, true, kBlue, kCentred});
  for (const std::string_view row : {"设定捡取物品"_gbk, "设定补气值"_gbk, "设定补内力值"_gbk}) form.AddLine(row);
  form.OnRowChosen = BoundTo(&form, &ChooseChildBattleAid);
  form.ShowList(1);
}

void BuildNursery(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 160, 238, 200, "add003", "育婴中心"_gbk, kPink, true, kBlue, kCentred});
  for (const std::string_view row : {"探视未成年小孩"_gbk, "接回小孩"_gbk, "寄放小孩"_gbk}) form.AddLine(row);
  form.OnRowChosen = BoundTo(&form, &ChooseNursery);
  form.ShowList(1);
}

void BuildFetchList(TOds_Form& form, std::string_view data) {
  StartServerList(form, {285, 85, 295, 326, "cwugon2", "接回小孩"_gbk, kPink, true, kBlue, 45});
  for (const FetchEntry& entry : ParseFetchList(data)) {
    form.AddLine(entry.name);
    // The state is kept as text and the id as a number, both parallel to the names; TakeBackChild
    // reads them by row.
    form.ValueTexts.push_back(std::to_string(entry.state));
    form.Values1.push_back(entry.id);
  }
  form.OnRowChosen = BoundTo(&form, &TakeBackChild);
  form.ShowList(1);
}

void BuildResourcePlace(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 160, 238, 200, "add003", "设定资源归放处"_gbk, kNavy, true, kBlue, kCentred});
  for (const std::string_view row : {"小孩身上"_gbk, "钱庄"_gbk, "保险箱"_gbk}) form.AddLine(row);
  form.OnRowChosen = BoundTo(&form, &ChooseResourcePlace);
  form.ShowList(1);
}

bool HasChildRow(const TOds_Form& form, std::int32_t row) {
  // Rows count from 1, so a valid row still needs 1 taken off before it indexes a vector.
  return row >= 1 && row <= static_cast<std::int32_t>(form.Rows.size());
}

// A purchase row's count: characters 21..30 of its text.
std::int32_t RowCount(const TOds_Form& form, std::size_t index) {
  const Bytes& text = form.Rows[index].text;
  // A text no longer than the name column has no count field and counts as 0.
  if (text.size() <= kNameColumn) return 0;
  std::string_view field = std::string_view(text).substr(kNameColumn, kCountColumn);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  std::int32_t count = 0;
  // If no number can be read, from_chars leaves count at its initial 0, so a blank field also
  // means that nothing is ordered.
  std::from_chars(field.data(), field.data() + field.size(), count);
  return count;
}

std::string_view RowName20(const TOds_Form& form, std::size_t index) {
  const Bytes& text = form.Rows[index].text;
  // The view points into the row's own text. Rewriting the row from it works because PurchaseRow
  // builds a complete new string before the assignment.
  return std::string_view(text).substr(0, std::min(text.size(), kNameColumn));
}

// Undoes what the amount prompt changed: the list becomes modal again and highlights rows under
// the mouse.
void ChildListModalAgain(TOds_Form& form) {
  form.HoverHighlight = true;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, &form);
}

}  // namespace

std::vector<FetchEntry> ParseFetchList(std::string_view data) {
  static constexpr std::string_view kMark = "@#@";
  std::vector<FetchEntry> entries;
  if (data.size() < 3) return entries;
  // The first three bytes are skipped unread. What follows is triples of state, id and name:
  // "1@#@25@#@A@#@0@#@26@#@B" gives state 1, id 25, "A" and then state 0, id 26, "B".
  data.remove_prefix(3);
  auto field = [&data](bool last, std::string_view& out) {
    const std::size_t at = data.find(kMark);
    if (at == std::string_view::npos) {
      // Only the last field of a triple may end with the data instead of a mark, and then it must
      // not be empty. A state or id without a mark after it makes the triple incomplete.
      if (!last || data.empty()) return false;
      out = data;
      data = {};
      return true;
    }
    out = data.substr(0, at);
    data.remove_prefix(at + kMark.size());
    return true;
  };
  auto number = [](std::string_view text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number: "12a" fails because parsing stops before its end, and an
    // empty field fails too.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
  };
  while (!data.empty()) {
    std::string_view state, id, name;
    std::int64_t stateValue = 0, idValue = 0;
    if (!field(false, state) || !field(false, id) || !field(true, name)) break;
    // A bad triple ends the parsing, because the start of the next one can no longer be relied on;
    // entries read before it are kept.
    if (!number(state, stateValue) || !number(id, idValue) || idValue < INT32_MIN || idValue > INT32_MAX) break;
    entries.push_back({static_cast<std::uint16_t>(stateValue & 0xFFFF), static_cast<std::int32_t>(idValue), Bytes(name)});
  }
  return entries;
}

Bytes PregnancyDateText(double dateTime) {
  const auto t = DecodeDateTime(dateTime);
  if (!t) return {};
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", t->year, t->month, t->day, t->hour, t->minute, t->second);
  return text;
}

std::int32_t ChildCarryLimit() {
  const TOds_ChildManager* children = ChildManager();
  if (children == nullptr) return 50;
  // The big bag is tested first, so a child with both bags gets 300 and not 200. The result limits
  // weight and number of items alike.
  if (children->CountChildItem(kBigBag, kBagSub) > 0) return 300;
  if (children->CountChildItem(kSmallBag, kBagSub) > 0) return 200;
  return 50;
}

std::int16_t TakeChildRoute() {
  TOds_ChildManager* children = ChildManager();
  if (children == nullptr) return 0;
  // A region code of 0 means it has not been determined yet, so it is set before the route is
  // looked up.
  if (children->RegionCode == 0) children->SetRegionCode();
  std::int16_t town = static_cast<std::int16_t>(children->RegionCode == 9804 ? 7000 : children->RegionCode);
  // The third code starts from the stored trip and the second from 0, so these values are carried
  // over wherever RouteOfMap leaves them alone.
  std::int16_t second = 0, third = children->TripCodes[2];
  TChild_Route::RouteOfMap(town, second, third);
  children->TripCodes = {town, second, third};
  // A new trip begins at its first stop. This function changes the manager, and the child's route
  // when there is a child and a route table, so it should run only when a trip really starts.
  children->TripIndex = 0;
  if (TOds_ChildMan* own = children->OwnChild)
    if (const ChildRouteSource* routes = ChildRouteTables()) own->Route = routes->GetRoute(static_cast<std::uint16_t>(town));
  return town;
}

void RegisterChildLists() {
  RegisterServerListKind(191, 63, BuildPregnancyDates);
  RegisterServerListKind(191, 64, BuildGuardianChoice);
  RegisterServerListKind(255, 110, BuildMidwifeMenu);
  RegisterServerListKind(255, 111, BuildChildGoods);
  RegisterServerListKind(255, 112, BuildChildWork);
  RegisterServerListKind(255, 113, BuildBattleAid);
  RegisterServerListKind(255, 116, BuildNursery);
  RegisterServerListKind(255, 117, BuildFetchList);
  RegisterServerListKind(255, 120, BuildResourcePlace);
}

void ChooseMidwifeService(TOds_Form&, std::int32_t row) {
  switch (row) {
    case 1: return Deliver();
    // The nursery menu is opened locally with no data, through the same registration that
    // RegisterChildLists made for 255 and 116.
    case 2: return BuildServerList(255, 116, {});
    case 3:
      if (RefusedNotPregnantWoman()) return;
      // Cancelling is confirmed first, while the due date below is a mere question to the server
      // and goes out at once.
      return AskYesNo("确定取消怀孕状态？"_gbk, [] { SendChild(2); });
    case 4:
      if (RefusedNotPregnantWoman()) return;
      return SendChild(3);
    case 5: return GiveChildToSystem();
    default: return;
  }
}

void ChooseNursery(TOds_Form& form, std::int32_t row) {
  if (row == 1 || row == 2) {
    if (row == 2 && ChildWithYou() != nullptr) return ChildListNote("一次只能带一个"_gbk);
    // Visiting and fetching send the same command, so the chosen row is stored on the form to tell
    // them apart afterwards.
    form.Context = row;
    return SendChild(6);
  }
  if (row == 3) {
    if (ChildWithYou() == nullptr) return ChildListNote("小孩必须带在身边"_gbk);
    SendChild(24);
  }
}

void TakeBackChild(TOds_Form& form, std::int32_t row) {
  // The ids and states are checked as well as the rows, because all three vectors are indexed
  // below.
  if (!HasChildRow(form, row) || row > static_cast<std::int32_t>(form.Values1.size()) ||
      row > static_cast<std::int32_t>(form.ValueTexts.size()))
    return;
  const auto index = static_cast<std::size_t>(row - 1);
  // State "1" marks a child that has already been fetched; the note names it and nothing is sent.
  if (form.ValueTexts[index] == "1") return ChildListNote(form.Rows[index].text + Bytes("已被接回"_gbk));
  SendChild(7, PackWord(static_cast<std::uint16_t>(form.Values1[index])));
}

void AskChildPurchaseAmount(TOds_Form& form, std::int32_t row) {
  if (!HasChildRow(form, row)) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  form.HoverHighlight = false;
  Bytes name(RowName20(form, static_cast<std::size_t>(row - 1)));
  // Takes out the blanks that pad the name to its column, which would otherwise show inside the
  // quotation marks of the prompt.
  std::erase(name, ' ');
  prompt->AskNumber(Bytes("请输入购买「"_gbk) + name + Bytes("」物品的数量"_gbk), 0, BoundTo(&form, &SetChildPurchaseAmount));
}

void SetChildPurchaseAmount(TOds_Form& form, bool ok, std::int32_t n) {
  // The prompt returns only a number, so the row it was asked for is taken from the form; it is
  // checked again before use.
  const std::int32_t row = form.ChosenRow;
  if (ok && HasChildRow(form, row) && row <= static_cast<std::int32_t>(form.Values1.size())) {
    const std::int32_t limit = ChildCarryLimit();
    const auto chosen = static_cast<std::size_t>(row - 1);
    if (n < 0 || n > limit) {
      ChildListNote("数量过多"_gbk);
    } else {
      std::int64_t amounts = 0, weights = 0;
      for (std::size_t i = 0; i < form.Rows.size() && i < form.Values1.size(); ++i) {
        // The chosen row is left out of the totals because n replaces its old amount instead of
        // adding to it.
        if (i == chosen) continue;
        const std::int32_t count = RowCount(form, i);
        amounts += count;
        weights += static_cast<std::int64_t>(count) * ItemRecord(static_cast<std::uint16_t>(form.Values1[i])).weight;
      }
      const std::int64_t weight = ItemRecord(static_cast<std::uint16_t>(form.Values1[chosen])).weight;
      // Reaching the limit exactly is allowed. With a limit of 50, 10 already carried, 20 in other
      // rows and an item weight of 5, n = 4 gives 50 and passes, while n = 5 gives 55 and is
      // refused.
      if (limit < weights + n * weight + form.Context || limit < amounts + form.Context2 + n)
        ChildListNote("空间或负重不足"_gbk);
      else
        form.Rows[chosen].text = PurchaseRow(RowName20(form, chosen), n);
    }
  }
  // Runs on every path, including a cancelled prompt or a refused amount; otherwise the list would
  // stay without its highlight and modal state.
  ChildListModalAgain(form);
}

void SendChildShopping(TOds_Form& form) {
  Bytes entries;
  int count = 0;
  // The number of entries travels in a single byte, so the loop stops at 255.
  for (std::size_t i = 0; i < form.Rows.size() && i < form.Values1.size() && count < 255; ++i) {
    const std::int32_t n = RowCount(form, i);
    if (n == 0) continue;
    // Each entry is four bytes, the item id and then the amount, one word each; rows with amount 0
    // take no space.
    entries += PackWord(static_cast<std::uint16_t>(form.Values1[i])) + PackWord(static_cast<std::uint16_t>(n));
    ++count;
  }
  if (count > 0) {
    // The route is taken only when something is ordered, since taking it resets the child's trip.
    // The list closes either way.
    const std::int16_t route = TakeChildRoute();
    SendChild(14, PackWord(static_cast<std::uint16_t>(route)) + OneByte(count) + entries);
  }
  form.CloseList();
}

void ClearChildPurchase(TOds_Form& form) {
  // Resets the amounts in the row texts and leaves the list open; no separate total needs
  // clearing.
  for (std::size_t i = 0; i < form.Rows.size(); ++i) form.Rows[i].text = PurchaseRow(RowName20(form, i), 0);
}

void ChooseChildWork(TOds_Form&, std::int32_t row) {
  struct Work {
    std::string_view cursor, cursorOver;
    std::uint8_t kind;
  };
  // The kind sent to the manager is not the row number: rows 1 to 4 stand for kinds 1, 3, 4 and 2.
  static constexpr Work kWorks[] = {{"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
                                    {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
                                    {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
                                    {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};
  if (row == 5) return SendChild(17);
  if (row < 1 || row > 4) return;
  TOds_ChildManager* children = ChildManager();
  const TOds_ChildMan* own = ChildWithYou();
  // A child whose Activity is 1 to 6 cannot be given new work here, and the choice is ignored
  // without a note.
  if (own == nullptr || (own->Activity >= 1 && own->Activity <= 6)) return;
  const Work& work = kWorks[row - 1];
  if (Tqe_Cursor* cursor = GameCursor()) {
    // Both files are loaded before the cursor switches to slot 64, so it does not show what an
    // earlier work left there.
    cursor->LoadCursorFile(kWorkCursor, work.cursor);
    cursor->LoadCursorFile(kWorkCursorOver, work.cursorOver);
    cursor->SetKind(kWorkCursor);
    // The map view picks the work place: no place found yet; its cursor shows 67 over one.
    if (TVex_Draw* tiles = TileMap()) {
      tiles->ChildWorkTest = true;
      tiles->ChildWorkKind = -1;
      tiles->ChildWorkHit = false;
    }
    cursor->ArmAction([](std::int32_t, platform::ShiftState) {
      // The manager is looked up again at the click, because the world may have been left since
      // the cursor was armed.
      if (TOds_ChildManager* c = ChildManager()) c->WorkAtCursor();
    });
  }
  children->WorkKind = work.kind;
}

void ChooseChildBattleAid(TOds_Form&, std::int32_t row) {
  if (row == 1) {
    if (const auto& open = TheChildWindowPorts().openChildWindow) open(8);
    return;
  }
  if (row == 3) {
    if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskNumber("设定补内力的最低值"_gbk, 0, &SetInnerPowerFloor);
  }
}

void SetInnerPowerFloor(bool ok, std::int32_t n) {
  // Zero is treated like a cancelled prompt: nothing is sent and the old floor stays.
  if (!ok || n == 0) return;
  const Tqe_Role* role = Role();
  // Without a role the maximum is 0, so any other number is refused as too large.
  const std::int32_t most = role != nullptr ? role->MaxInnerForce : 0;
  if (n < 0 || n > most) return ChildListNote("数量过多"_gbk);
  SendChild(21, PackDWord(static_cast<std::uint32_t>(n)));
  // The local copy is set at once, without waiting for an answer from the server.
  if (TOds_ChildManager* children = ChildManager()) children->MinInnerForce = n;
}

void ChooseResourcePlace(TOds_Form&, std::int32_t row) {
  if (row < 1 || row > 3) return;
  if (row == 3) {
    // The strongbox is the one place with a condition: the skills must be loaded and show that the
    // player owns one.
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (skills == nullptr || skills->HasStrongBox == 0) return ChildListNote("你没有保险箱"_gbk);
  }
  // Places are sent counting from 0, so row 3 goes out as 2, whereas ChooseGuardian sends its row
  // number unchanged.
  SendChild(30, OneByte(row - 1));
}

void ChooseGuardian(TOds_Form&, std::int32_t row) {
  if (row >= 1 && row <= 3) SendChild(4, OneByte(row));
}

}  // namespace xv
