/*
 * Runs two single-instance windows opened by using an item: a repair box and a greeting card.
 * OpenRepairBox stores the box item and its uses, then collects the matching items into Items.
 * Paging and presses work on Items through Shown, which maps the visible rows to indexes, and
 * SendRepair packs the selected entries into one request and closes the window. The card picks its
 * design when it is built and closes on a press. Both take the focus and the modal state through
 * the same helper.
 */
#include "features/economy/rov_repair_box.h"

#include <algorithm>
#include <random>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "core/text_tables_events.h"
#include "features/economy/economy_windows.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// One usable item: its title, where the title is drawn, and the base of the repair kind it mends.
// CollectItems uses the base for item list 1 and the base plus 1 for list 2, so 48030 with base
// 2101 mends 2101 and 2102.
struct RepairBoxKind {
  std::uint16_t itemId;
  std::string_view title;
  std::uint16_t titleColour;
  std::int32_t titleX;
  std::int32_t repairKind;
};

// Titles of five characters start 40 further left than those of four. Boxes and packs may share a
// repair kind: 48030 and 58536 both have 2101 and differ in the title and its position.
constexpr std::int32_t kSunX = 250, kPackX = 210;
constexpr RepairBoxKind kRepairBoxes[] = {
    {48030, "日 光 宝 盒"_gbk, 0xFC00, kSunX, 2101},    {48031, "月 光 宝 盒"_gbk, 0xFFFF, kSunX, 2201},
    {48032, "星 光 宝 盒"_gbk, 0xFFFF, kSunX, 2301},    {58536, "日 光 修 复 包"_gbk, 0xFC00, kPackX, 2101},
    {58537, "月 影 修 复 包"_gbk, 0xFFFF, kPackX, 2201}, {58538, "星 河 修 复 包"_gbk, 0xFFFF, kPackX, 2301},
    {48041, "冰 系 修 复 盒"_gbk, 0xFFFF, kPackX, 2501},
};

// Null for an item that is not in the table; RepairKindOf turns that into 0 and DrawBox then draws
// nothing.
const RepairBoxKind* BoxKindOf(std::uint16_t itemId) {
  for (const RepairBoxKind& k : kRepairBoxes)
    if (k.itemId == itemId) return &k;
  return nullptr;
}

constexpr std::uint16_t kHeadingInk = 0xF800, kRowInk = 0xFFFF, kUsesInk = 0x07E0;
constexpr std::int32_t kRowsLeft = 100, kRowsRight = 390, kRowsTop = 100, kFirstRowY = 108;

std::unique_ptr<Trov_RepairBox>& RepairBoxInstance() {
  static std::unique_ptr<Trov_RepairBox> box;
  return box;
}

std::unique_ptr<TRov_ReadBeatifyCard>& CardInstance() {
  static std::unique_ptr<TRov_ReadBeatifyCard> card;
  return card;
}

TextLook RepairLook(std::uint16_t ink) { return TextLook{ink, 0, 200, 12, true, 0}; }

void FocusRepairOrCard(Tqe_GrBasic& window) {
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(&window);
    m->SetModal(true, &window);
  }
}

// The right and bottom edges are outside: with Left 90 and Width 640 the last x inside is 729.
bool InsideRepairOrCard(const Tqe_GrBasic& w, std::int32_t x, std::int32_t y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

constexpr std::uint16_t kCardInk = 0xFFF2;

}  // namespace

// The percentage is cut, not rounded, and the state is chosen in fifths of `full` without
// division. For r = 50 and full = 120 the text says 41, and 5 x 50 = 250 lies between 240 and 360,
// which gives 普通. `full` must not be 0, since it is the divisor.
RepairQuality RepairQualityOf(std::uint8_t r, std::uint8_t full) {
  RepairQuality q;
  q.text = std::to_string(r * 100 / full) + Bytes("％"_gbk);
  const int five = 5 * r;
  // Tested first because a full item would also pass the four-fifths test below and get the lesser
  // word.
  if (r == full)
    q.state = "极佳"_gbk, q.colour = 0x07FF;
  else if (five >= 4 * full)
    q.state = "佳"_gbk, q.colour = 0x07FF;
  else if (five >= 3 * full)
    q.state = "良好"_gbk, q.colour = 0x07E0;
  else if (five >= 2 * full)
    q.state = "普通"_gbk, q.colour = 0xFFFF;
  else if (five < full)
    q.state = "快坏了"_gbk, q.colour = 0xF800;
  else
    q.state = "不佳"_gbk, q.colour = 0xFFE0;
  return q;
}

Trov_RepairBox::Trov_RepairBox() {
  SetBounds(90, 60, 640, 414);
  Picture = MenuPicture("market02");
  ListPicture = MenuPicture("market04");
  MarkPicture = MenuPicture("seaf75");
  Visible = true;
  Shown.fill(-1);
  CloseButton = &AddPictureButton(*this, 600, 20, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseRepairBox(); };
  UpButton = &AddPictureButton(*this, 400, 105, 17, 20, MenuPicture("pad018"));
  UpButton->OnClick = [this] { PreviousPage(); };
  DownButton = &AddPictureButton(*this, 400, 352, 17, 20, MenuPicture("pad019"));
  DownButton->OnClick = [this] { NextPage(); };
  RepairButton = &AddPictureButton(*this, 475, 350, 56, 30, MenuPicture("saf001"));
  RepairButton->OnClick = [this] { SendRepair(); };
}

std::int32_t Trov_RepairBox::RepairKindOf(std::uint16_t itemId) {
  const RepairBoxKind* kind = BoxKindOf(itemId);
  return kind != nullptr ? kind->repairKind : 0;
}

void Trov_RepairBox::ShowBox(std::uint16_t itemId, std::uint8_t uses) {
  BoxItem = itemId;
  Uses = uses;
  RepairKind = RepairKindOf(itemId);
  FocusRepairOrCard(*this);
}

// Rebuilds the list from the role, so earlier selections are lost. Without a role or a repair kind
// the list is empty and there is still one page.
void Trov_RepairBox::CollectItems() {
  Items.clear();
  const Tqe_Role* role = Role();
  if (role != nullptr && RepairKind != 0) {
    for (int list = 1; list <= 2; ++list) {
      const std::int32_t kind = RepairKind + (list - 1);
      const RoleItemList& items = role->ItemList(list);
      for (std::int32_t i = 0; i < items.Length && i < RoleItemList::kRoom; ++i) {
        const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
        if (e.ItemId == 0) continue;
        const ItemData& data = ItemRecord(e.ItemId);
        // The item's third effect must carry the wanted kind. Skipping a fullValue of 0 also keeps
        // RepairQualityOf from dividing by zero.
        if (data.effects[2].attribute != kind || data.fullValue == 0) continue;
        Items.push_back({e.ItemId, e.Value, e.SubValue, ItemName(e.ItemId), RepairQualityOf(e.SubValue, data.fullValue), false});
      }
    }
  }
  const auto n = static_cast<std::int32_t>(Items.size());
  // Rounds up: 10 items make 1 page and 11 make (11 + 9) / 10 = 2. An empty list would come out as
  // 0, so it is set to 1, which the clamp below needs as an upper bound not under its lower one.
  PageCount = n <= kRowsPerPage ? 1 : (n + kRowsPerPage - 1) / kRowsPerPage;
  // Page survives a new collection, so it is pulled back when the list has become shorter.
  Page = std::clamp(Page, 1, PageCount);
  FillPage();
}

// Maps the page to indexes: with 13 items page 2 starts at 10, shows 10, 11 and 12 and leaves
// seven rows at -1. The selected entries are counted over all pages, as the limit of uses applies
// to the whole request.
void Trov_RepairBox::FillPage() {
  Shown.fill(-1);
  const auto n = static_cast<std::int32_t>(Items.size());
  const std::int32_t first = (Page - 1) * kRowsPerPage;
  for (std::int32_t i = 0; i < kRowsPerPage && first + i < n; ++i) Shown[static_cast<std::size_t>(i)] = first + i;
  SelectedCount = static_cast<std::int32_t>(std::count_if(Items.begin(), Items.end(), [](const Entry& e) { return e.selected; }));
}

void Trov_RepairBox::PreviousPage() {
  Page = Page > 1 ? Page - 1 : 1;
  FillPage();
}

void Trov_RepairBox::NextPage() {
  Page = std::min(Page + 1, PageCount);
  FillPage();
}

void Trov_RepairBox::SendRepair() {
  if (SelectedCount == 0) return;
  // The head is 7 bytes with the item id low byte first: 48030 is 0xBB9E and goes out as 9E BB.
  // Each selected item adds 5 bytes, id and value low byte first and then the durability, so two
  // items make 17 bytes.
  Bytes request{'\x9B', '\x1D', static_cast<char>(BoxItem & 0xFF), static_cast<char>(BoxItem >> 8), '\0', '\0',
                static_cast<char>(Uses)};
  // Goes through Items, not Shown, so selections on other pages are sent too.
  for (const Entry& e : Items) {
    if (!e.selected) continue;
    request += {static_cast<char>(e.itemId & 0xFF), static_cast<char>(e.itemId >> 8), static_cast<char>(e.value & 0xFF),
                static_cast<char>(e.value >> 8), static_cast<char>(e.durability)};
  }
  if (Tqe_MsgSender* sender = EconomySender()) sender->SendRaw(request);
  CloseRepairBox();
}

void Trov_RepairBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (x < Left + kRowsLeft || x > Left + kRowsRight) return;
  for (std::int32_t i = 0; i < kRowsPerPage; ++i) {
    // Rows are 27 high from Top + 100, so a press at Top + 160 falls in row 2, which covers 154 to
    // 180. The row text starts 8 lower, at kFirstRowY.
    const std::int32_t top = Top + kRowsTop + kRowHeight * i;
    if (y < top || y >= top + kRowHeight) continue;
    const std::int32_t index = Shown[static_cast<std::size_t>(i)];
    if (index < 0) return;
    Entry& e = Items[static_cast<std::size_t>(index)];
    // Only a new selection is limited: with Uses at 3 a fourth item is refused, while a selected
    // one can still be released.
    if (!e.selected && SelectedCount + 1 > Uses) return AddStageNote("修复数量已达上限"_gbk, 0);
    // Compares the displayed text, so it depends on the exact form RepairQualityOf writes. As the
    // percentage is cut, 199 of 200 shows 99 and can still be chosen.
    if (!e.selected && e.quality.text == Bytes("100") + Bytes("％"_gbk)) return AddStageNote("此物品良率完整,无须修复"_gbk, 0);
    e.selected = !e.selected;
    // Counts the selection again; without this the limit check and SendRepair would work with an
    // old SelectedCount.
    FillPage();
    return;
  }
}

// Draws the parts that depend on the box and its items. It comes after Paint, so the text and
// marks lie on top of the background pictures.
void Trov_RepairBox::DrawBox() const {
  const RepairBoxKind* kind = BoxKindOf(BoxItem);
  if (kind == nullptr) return;
  DrawLargeText(Left + kind->titleX, Top + 40, kind->title, TextLook{kind->titleColour, 0, 200, 12, true, 1});
  DrawSmallText(Left + 400, Top + 50, Bytes("剩余使用次数:"_gbk) + std::to_string(Uses), RepairLook(kUsesInk));
  for (std::int32_t i = 0; i < kRowsPerPage; ++i) {
    const std::int32_t index = Shown[static_cast<std::size_t>(i)];
    if (index < 0) continue;
    const Entry& e = Items[static_cast<std::size_t>(index)];
    const std::int32_t y = Top + kFirstRowY + kRowHeight * i;
    DrawSmallText(Left + 135, y, e.name, RepairLook(kRowInk));
    DrawSmallText(Left + 288, y, e.quality.text, RepairLook(kRowInk));
    if (e.selected) DrawMenuPicture(MarkPicture, Left + 105, y, true);
    DrawSmallText(Left + 332, y, e.quality.state, RepairLook(e.quality.colour));
  }
}

void Trov_RepairBox::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(ListPicture, Left + 100, Top + 100, true);
  DrawSmallText(Left + 95, Top + 80, "↓点选"_gbk, RepairLook(kHeadingInk));
  DrawSmallText(Left + 165, Top + 80, "物品"_gbk, RepairLook(kHeadingInk));
  DrawSmallText(Left + 288, Top + 80, "良率"_gbk, RepairLook(kHeadingInk));
  DrawSmallText(Left + 345, Top + 80, "状况"_gbk, RepairLook(kHeadingInk));
}

void Trov_RepairBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Every paint takes the focus and the modal state again; the box and its uses stay as shown.
  FocusRepairOrCard(*this);
  DrawBox();
  if (InsideRepairOrCard(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Trov_RepairBox* RepairBox() { return RepairBoxInstance().get(); }

// An open window is used again for another box. ShowBox must come before CollectItems because it
// sets the RepairKind that the collection filters by.
Trov_RepairBox& OpenRepairBox(std::uint16_t itemId, std::uint8_t uses) {
  if (!RepairBoxInstance()) {
    RepairBoxInstance() = std::make_unique<Trov_RepairBox>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(RepairBoxInstance().get());
  }
  Trov_RepairBox& box = *RepairBoxInstance();
  box.ShowBox(itemId, uses);
  box.CollectItems();
  return box;
}

void CloseRepairBox() {
  // Its own buttons close it: freed after the frame.
  FreeClosedWindow(std::move(RepairBoxInstance()));
}

std::string_view GreetingCardLine(int design, int line) {
  // Both numbers count from 1; one outside its range gives an empty text and does not reach the
  // table.
  if (design < 1 || design > TRov_ReadBeatifyCard::kDesigns || line < 1 || line > TRov_ReadBeatifyCard::kLines) return {};
  return GreetingCardLines.At(design, line);
}

// Returns a reference so that the generator can be replaced before a card is built. The
// distribution includes both ends, hence bound - 1; bound must be at least 1.
std::function<int(int bound)>& GreetingCardRandom() {
  static std::function<int(int)> random = [](int bound) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
  };
  return random;
}

TRov_ReadBeatifyCard::TRov_ReadBeatifyCard() {
  SetBounds(250, 140, 376, 251);
  Picture = MenuPicture("Beatify");
  Visible = true;
  // The generator gives 0 to 5, so the design is 1 to 6. It is drawn once per card, and the text
  // stays the same from paint to paint.
  Design = 1 + GreetingCardRandom()(kDesigns);
}

void TRov_ReadBeatifyCard::ShowModal() { FocusRepairOrCard(*this); }

void TRov_ReadBeatifyCard::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (int line = 1; line <= kLines; ++line)
    DrawSmallText(Left + 55, Top + 18 + 22 * line, GreetingCardLine(Design, line), TextLook{kCardInk, 0, 400, 20, true, 0});
  DrawSmallText(Left + 230, Top + 200, "霞境录敬贺"_gbk, TextLook{kCardInk, 0, 200, 20, true, 0});
}

void TRov_ReadBeatifyCard::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (InsideRepairOrCard(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TRov_ReadBeatifyCard::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { CloseGreetingCard(); }

TRov_ReadBeatifyCard* GreetingCard() { return CardInstance().get(); }

// If a card is already open, it keeps its design and only takes the focus and modal state again.
// Unlike the repair box, the card does not repeat this on each paint.
TRov_ReadBeatifyCard& OpenGreetingCard() {
  if (!CardInstance()) {
    CardInstance() = std::make_unique<TRov_ReadBeatifyCard>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(CardInstance().get());
  }
  CardInstance()->ShowModal();
  return *CardInstance();
}

void CloseGreetingCard() { FreeClosedWindow(std::move(CardInstance())); }

}  // namespace xv
