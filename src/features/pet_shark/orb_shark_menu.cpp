/*
 * Runs the shark window and the attribute window it opens. Buttons and item cells check the shared
 * shark record, then send a request whose first byte is the sub-code. Using an item reserves it in
 * the window's list and in the role's list; the server's reply, or closing the attribute window
 * unsent, then removes or frees it through `Selected`. The attribute window works on a copy of the
 * attributes and sends the result when confirmed. The window registry creates the shark window,
 * while the attribute window is a single instance held here.
 */
#include "features/pet_shark/orb_shark_menu.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/minigames/orb_game_kit.h"
#include "messages/pet_shark_record.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kTrainRequest = 9, kFeedRequest = 12, kGameRequest = 13, kRenameRequest = 16,
                       kAbandonRequest = 17, kPointsRequest = 18, kItemRequest = 28, kPillRequest = 29;
constexpr std::int32_t kTrainingGame = 57, kCatchingGame = 58;
// The shark must be above 9 in satiety to train or play, and an attribute moves between 20 and 100
// in the attribute window.
constexpr std::uint8_t kSatisfied = 9, kDailyLimit = 10, kAttributeFloor = 20, kAttributeTop = 100;
constexpr int kTicketList = 3;
constexpr std::uint16_t kFirstSharkItem = 54101, kLastSharkItem = 54106;
// Indexed by the attribute window's Mode, so the order has to follow the mode values.
constexpr std::string_view kTitles[] = {"调整属性"_gbk, "鲨鱼乾坤丹"_gbk, "属性重整丹"_gbk};
// In the same order as the values gathered in RefreshTexts; Paint pairs the two by index.
constexpr std::string_view kLabels[] = {"力量:"_gbk, "速度:"_gbk, "体力:"_gbk, "爆发力:"_gbk,
                                        "训练度:"_gbk, "饱食度:"_gbk, "点数:"_gbk};
// Indexed by the reply code less one: code 1 shows the first note, code 6 the last.
constexpr std::string_view kReplyNotes[] = {"目前鲨鱼还不饿"_gbk, "已经有强化丹的药效"_gbk, "已有服用大补丸"_gbk,
                                            "不可与敏捷丹同时使用"_gbk, "已有服用敏捷丹"_gbk, "不可与大补丸同时使用"_gbk};

void SharkNote(std::string_view text) { AddStageNote(text, 0); }

void SharkText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width = 200) {
  DrawSmallText(x, y, text, LineLook(colour, width));
}

// The state byte of an entry of the own character's third list (the shark items' list).
void SetListState(std::int32_t index, std::uint8_t state) {
  // A missing role or an index outside the list is ignored. The index is the place found by
  // ListSharkItems, so it holds only as long as the role's list keeps its order.
  Tqe_Role* role = Role();
  if (role == nullptr || index < 0 || index >= RoleItemList::kRoom) return;
  role->ItemList(kTicketList).Entries[static_cast<std::size_t>(index)].State = state;
}

}  // namespace

Tqe_Button& SharkPictureButton(Tqe_Form& form, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                          std::string_view picture) {
  Tqe_Button& b = form.NewChild<Tqe_Button>();
  b.SetBounds(x, y, w, h);
  b.Picture = MenuPicture(picture);
  return b;
}

// The sub-code leads and the fields follow: a rename sends byte 16 and then the name. Without a
// stage or sender the request is dropped silently.
void SendSharkRequest(std::uint8_t subCode, std::string_view fields) {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendCmd159(Bytes(1, static_cast<char>(subCode)) + Bytes(fields));
}

// Showing, focusing and making modal belong together; HideSharkWindow takes the modal state back,
// so a window shown here should be closed through it.
void ShowSharkWindowModal(Tqe_GrBasic& window) {
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetWindowVisible(&window, true);
    m->SetFocusControl(&window);
    m->SetModal(true, &window);
  }
}

void HideSharkWindow(Tqe_GrBasic& window) {
  window.SetVisible(false);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(false, &window);
}

// --- the shark window ---

TOrb_SharkMenu::TOrb_SharkMenu() {
  SetBounds(133, 90, 534, 420);
  Picture = MenuPicture("OrbF005");
  CloseButton = &SharkPictureButton(*this, 505, 13, 16, 16, "cls002");
  CloseButton->OnClick = [this] { CloseShark(); };
  static constexpr std::string_view kButtonPictures[] = {"OrbB011", "OrbB012", "OrbB013", "OrbB014", "OrbB015", "OrbB016"};
  // Places the six buttons 81 apart, at x 28, 109 and so on up to 433. The array order ties each
  // picture to the click handler set below.
  for (std::size_t i = 0; i < Buttons.size(); ++i)
    Buttons[i] = &SharkPictureButton(*this, 28 + 81 * static_cast<std::int32_t>(i), 367, 72, 28, kButtonPictures[i]);
  Buttons[0]->OnClick = [this] { Train(); };
  Buttons[1]->OnClick = [this] { AskFeed(); };
  Buttons[2]->OnClick = [this] { PlayGame(); };
  Buttons[3]->OnClick = [this] { OpenPointsWindow(); };
  Buttons[4]->OnClick = [this] { AskRename(); };
  Buttons[5]->OnClick = [this] { AskAbandon(); };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      TOrb_ItemImage& cell = NewChild<TOrb_ItemImage>();
      cell.SetBounds(75 + 40 * c, 226 + 40 * r, 42, 42);
      // Ids count from 1, row by row: row 1, column 2 is cell 7. UseSharkItem gets this number as
      // its tag and counts on it starting at 1.
      cell.Id = 4 * r + c + 1;
      cell.OnRightPress = [this](Tqe_GrBasic*, std::int32_t tag) { UseSharkItem(tag); };
      Cells[static_cast<std::size_t>(4 * r + c)] = &cell;
    }
  Scroll = std::make_unique<TOrb_Scroll>(*this);
  Scroll->SetParts({{252, 217, 20, 18}, "OrbB017U", {252, 332, 20, 18}, "OrbB017D", {248, 235, 24, 100}, "Scr003", 240, 308});
  Scroll->OnChange = [this](TOrb_Scroll*) { RefreshItems(); };
  FeedAni = TOrb_Ani::CreateFromCache(MenuPicture("OrbSAni1"), 340, 260, 16, 1);
  FeedAni->EndMode = 2;
  FeedOverlay = MenuPicture("OrbSF1");
}

// The attribute window is only ever opened from this one: it goes with it, while the window
// manager still exists.
TOrb_SharkMenu::~TOrb_SharkMenu() { FreeSharkPointWindow(); }

void TOrb_SharkMenu::RefreshTexts() {
  const PetSharkRecord& shark = PetShark();
  // Seven values for the seven texts and labels; a new line has to be added in all three places.
  const std::int32_t values[7] = {shark.Attribute(0), shark.Attribute(1), shark.Attribute(2), shark.Attribute(3),
                                  shark.Training(), shark.Satiety(), shark.Points()};
  for (std::size_t i = 0; i < Texts.size(); ++i) Texts[i] = std::to_string(values[i]);
}

void TOrb_SharkMenu::OpenShark() {
  ShowSharkWindowModal(*this);
  RefreshTexts();
  static constexpr std::string_view kKindPictures[] = {"OrbS2", "OrbS3", "OrbS1", "OrbS4"};
  const std::uint8_t kind = PetShark().Kind();
  // The pictures are not in number order: kind 1 shows OrbS2 and kind 3 shows OrbS1. Any kind
  // outside 1 to 4 gives -1, and Paint then draws none.
  KindPicture = kind >= 1 && kind <= 4 ? MenuPicture(kKindPictures[kind - 1]) : -1;
  // The items are listed before the cells are refreshed, because the cells draw from that list.
  ListSharkItems();
  RefreshItems();
}

void TOrb_SharkMenu::RefreshAttributes() { RefreshTexts(); }

void TOrb_SharkMenu::CloseShark() {
  // Playing also blocks the question in AskFeed, so stopping the animation here lets the shark be
  // fed again once the window is reopened.
  FeedAni->Playing = 0;
  HideSharkWindow(*this);
}

// Checks the local record before anything is sent: satiety 9 is refused and 10 passes, and a daily
// count of 9 still allows the tenth go. Training and playing have separate counts. The request
// goes out before the game starts, and the window closes last.
void TOrb_SharkMenu::StartSharkGame(bool training) {
  const PetSharkRecord& shark = PetShark();
  if (shark.Satiety() <= kSatisfied) return SharkNote("鲨鱼肚子饿了，无法进行！"_gbk);
  if (training && shark.TrainingsToday() >= kDailyLimit) return SharkNote("鲨鱼今天已经很累了，不适宜再训练！"_gbk);
  if (!training && shark.GamesToday() >= kDailyLimit) return SharkNote("鲨鱼今天已经很累了，不适宜再玩游戏！"_gbk);
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueHide(this);
  SendSharkRequest(training ? kTrainRequest : kGameRequest);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartMiniGame(training ? kTrainingGame : kCatchingGame);
  CloseShark();
}

void TOrb_SharkMenu::Train() { StartSharkGame(true); }
void TOrb_SharkMenu::PlayGame() { StartSharkGame(false); }

void TOrb_SharkMenu::AskFeed() {
  // No second question while the feeding animation still runs.
  if (FeedAni->Playing != 0) return;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithText("喂食一次需花费10000两。"_gbk, {}, [](bool ok, const Bytes&) {
    // The answer comes later, when the window may be gone, so it is looked up again instead of
    // being captured. If it is gone, nothing is sent.
    TOrb_SharkMenu* menu = SharkMenu();
    if (!ok || menu == nullptr) return;
    menu->FeedAni->Play(menu->Left + 97, menu->Top + 80, 200, 0);
    SendSharkRequest(kFeedRequest);
  });
}

void TOrb_SharkMenu::AskRename() {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskText("请输入新的名字"_gbk, [](bool ok, const Bytes& name) {
    if (!ok) return;
    const Tqe_StageCtrl* stage = StageCtrl();
    // The word check comes before the test for an empty name, and each has its own message.
    // Nothing is sent unless both pass.
    if (stage != nullptr && stage->ContainsDirtyWord(name)) {
      if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage("请输入正确名称"_gbk);
      return;
    }
    if (name.empty()) return SharkNote("输入错误"_gbk);
    SendSharkRequest(kRenameRequest, name);
  });
}

void TOrb_SharkMenu::AskAbandon() {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithText("确定要抛弃鲨鱼"_gbk, {}, [](bool ok, const Bytes&) {
    if (!ok) return;
    // Sent whether or not the window still exists; the lookup below is just for closing it.
    SendSharkRequest(kAbandonRequest);
    if (TOrb_SharkMenu* menu = SharkMenu()) menu->CloseShark();
  });
}

void TOrb_SharkMenu::OpenPointsWindow() { EnsureSharkPointWindow().OpenPoints(TOrb_SharkPoint::kFreePoints, 0, {}); }

void TOrb_SharkMenu::ListSharkItems() {
  Items.clear();
  if (const Tqe_Role* role = Role()) {
    const RoleItemList& list = role->ItemList(kTicketList);
    // Going through the ids on the outside groups the items by id in rising order, whatever their
    // order in the role's list. The index `i` is kept so that the state can be written back to the
    // right entry.
    for (std::uint16_t id = kFirstSharkItem; id <= kLastSharkItem; ++id)
      for (std::int32_t i = 0; i < list.Length && i < RoleItemList::kRoom && Items.size() < kMostItems; ++i) {
        const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
        if (e.ItemId == id) Items.push_back({e.ItemId, e.Value, e.SubValue, 0, i});
      }
  }
  // The highest position puts the last row on top: 13 items give 12 / 4 = 3, and 12 items give 11
  // / 4 = 2. The empty list is handled apart, as it has no last item.
  Scroll->SetMax(Items.empty() ? 0 : (static_cast<std::int32_t>(Items.size()) - 1) / 4);
}

void TOrb_SharkMenu::RefreshItems() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      TOrb_ItemImage& cell = *Cells[static_cast<std::size_t>(4 * r + c)];
      // Each scroll step moves one row of four: at position 1 the first cell shows index 4, the
      // fifth item.
      const std::size_t k = static_cast<std::size_t>(4 * Scroll->Position + 4 * r + c);
      if (k < Items.size() && Items[k].ItemId != 0) {
        cell.SetItem(Items[k].ItemId, Items[k].SubValue, Items[k].Mode, 0, TOrb_ItemImage::kNoPrice);
        cell.SetEnabled(true);
      } else {
        cell.SetItem(0, 0, 0, 0, TOrb_ItemImage::kNoPrice);
        cell.SetEnabled(false);
      }
    }
}

// Packs the item's key, then either opens the attribute window or sends the item straight away,
// and reserves it afterwards. `Selected` is cleared first, so a refused use leaves nothing
// selected.
void TOrb_SharkMenu::UseSharkItem(std::int32_t tag) {
  Selected = -1;
  // Counts from 1 like the tag: at position 2, tag 3 gives 11, which is index 10, the same entry
  // RefreshItems put in that cell.
  const std::int32_t k = tag + 4 * Scroll->Position;
  if (k < 1 || k > static_cast<std::int32_t>(Items.size())) return;
  SharkItemEntry& entry = Items[static_cast<std::size_t>(k - 1)];
  // Five bytes: id and value with the low byte first, then the sub-value. Item 54101 is 0xD355 and
  // goes out as 55 D3.
  Bytes itemText;
  itemText += static_cast<char>(entry.ItemId & 0xFF);
  itemText += static_cast<char>(entry.ItemId >> 8);
  itemText += static_cast<char>(entry.Value & 0xFF);
  itemText += static_cast<char>(entry.Value >> 8);
  itemText += static_cast<char>(entry.SubValue);
  const PetSharkRecord& shark = PetShark();
  if (entry.ItemId == kRebalancingPill) {
    if (shark.OnePillTaken() == 1) return SharkNote(Bytes("你的鲨鱼已经服用过"_gbk) + Bytes("属性重整丹"_gbk));
    EnsureSharkPointWindow().OpenPoints(TOrb_SharkPoint::kRebalancing, 0, itemText);
  } else if (entry.ItemId == kSharkElixir) {
    // The count is of pills already taken, so at 9 the tenth is still accepted and at 10 it is
    // refused.
    if (shark.SecondPills() > 9) return SharkNote("你的鲨鱼已经吃过10颗鲨鱼乾坤丹..."_gbk);
    EnsureSharkPointWindow().OpenPoints(TOrb_SharkPoint::kElixir, 1, itemText);
  } else {
    SendSharkRequest(kItemRequest, itemText);
  }
  Selected = k - 1;
  // Marked in the window's copy and in the role's list alike. The success reply removes the item
  // by this state, and ReleaseSelected has to undo both.
  entry.Mode = kReservedItem;
  SetListState(entry.ListIndex, kReservedItem);
  RefreshItems();
}

// Puts the selected item back in use, after a refusing reply or when the attribute window closes
// without sending.
void TOrb_SharkMenu::ReleaseSelected() {
  if (Selected < 0 || Selected >= static_cast<std::int32_t>(Items.size())) return;
  SharkItemEntry& entry = Items[static_cast<std::size_t>(Selected)];
  entry.Mode = 0;
  SetListState(entry.ListIndex, 0);
  RefreshItems();
}

// Sub-codes 39 and 40 bring the eight time bytes of a pill, and 38 the result of using an item;
// others are ignored. The empty test at the top makes reading the first byte valid.
void TOrb_SharkMenu::OnSharkReply(std::uint8_t subCode, std::string_view body) {
  if (body.empty()) return;
  if (subCode == 39 || subCode == 40) {
    if (body.size() < 8) return;
    PetShark().SetTimeBytes(subCode == 39 ? PetSharkRecord::kFirstPillTime : PetSharkRecord::kSecondPillTime, body.substr(0, 8));
    return;
  }
  if (subCode != 38) return;
  const auto r = static_cast<std::uint8_t>(body[0]);
  const bool selected = Selected >= 0 && Selected < static_cast<std::int32_t>(Items.size());
  if (r == 0) {
    if (selected) {
      // A reference into Items, so the removal and both counters must be done before
      // ListSharkItems clears that list.
      const SharkItemEntry& entry = Items[static_cast<std::size_t>(Selected)];
      if (Tqe_Role* role = Role())
        role->RemoveItem(ItemKey{entry.ItemId, entry.Value, entry.SubValue}, static_cast<ItemState>(kReservedItem));
      PetSharkRecord& shark = PetShark();
      if (entry.ItemId == kRebalancingPill) shark.SetOnePillTaken(static_cast<std::uint8_t>(shark.OnePillTaken() + 1));
      if (entry.ItemId == kSharkElixir) shark.SetSecondPills(static_cast<std::uint8_t>(shark.SecondPills() + 1));
      Selected = -1;
    }
    // The removal may have shifted the role's list, so the stored indexes are rebuilt before the
    // cells are drawn again.
    ListSharkItems();
    RefreshItems();
    return;
  }
  if (r > std::size(kReplyNotes)) return;
  SharkNote(kReplyNotes[r - 1]);
  ReleaseSelected();
}

void TOrb_SharkMenu::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  SharkText(Left + 66, Top + 180, PetShark().Name(), 0xFFFF);
  if (KindPicture >= 0) DrawMenuPicture(KindPicture, Left + 139, Top + 45, true);
  for (std::size_t i = 0; i < Texts.size(); ++i)
    SharkText(Left + 309, Top + 189 + 23 * static_cast<std::int32_t>(i), Bytes(kLabels[i]) + Texts[i], 0xFFFF);
}

void TOrb_SharkMenu::PaintAndHitTest(PaintHandler& handler) {
  PaintWindow(handler);
  if (!Visible || FeedAni->Playing == 0) return;
  if (FeedOverlay >= 0) DrawMenuPicture(FeedOverlay, Left + 92, Top + 75, true);
  // The animation advances by one step per paint, so it stands still while the window is not
  // painted.
  FeedAni->Step();
}

// --- the attribute window ---

TOrb_SharkPoint::TOrb_SharkPoint() {
  SetBounds(250, 150, 254, 240);
  Picture = MenuPicture("ash002");
  for (int i = 0; i < 4; ++i) {
    Tqe_Button& give = SharkPictureButton(*this, 116, 65 + 20 * i, 15, 15, "new005");
    // The loop index is captured by value, which ties each pair of buttons to its own attribute.
    give.OnClick = [this, i] { GivePoint(i); };
    Tqe_Button& take = SharkPictureButton(*this, 136, 65 + 20 * i, 15, 15, "new006");
    take.OnClick = [this, i] { TakePoint(i); };
  }
  SharkPictureButton(*this, 225, 13, 16, 16, "cls002").OnClick = [this] { ClosePoints(); };
  SharkPictureButton(*this, 70, 200, 48, 20, "yes001").OnClick = [this] { ConfirmPoints(); };
  SharkPictureButton(*this, 140, 200, 48, 20, "yes002").OnClick = [this] { ClosePoints(); };
}

// Sets the window up from the current record. Start stays fixed as the reference for the limits
// while Working changes: four attributes, then the points. With a pill the pool begins at 0, so a
// point must be taken from one attribute before it can be given to another.
void TOrb_SharkPoint::OpenPoints(std::uint8_t mode, std::uint8_t limit, std::string_view itemText) {
  ShowSharkWindowModal(*this);
  Sent = 0;
  // Capped so that the mode stays within kTitles.
  Mode = std::min<std::uint8_t>(mode, kRebalancing);
  const PetSharkRecord& shark = PetShark();
  Start = {shark.Attribute(0), shark.Attribute(1), shark.Attribute(2), shark.Attribute(3), shark.Points()};
  Working = Start;
  ItemText = Bytes(itemText);
  Limit = limit;
  Free = Mode == kFreePoints ? Start[4] : 0;
  Title = Bytes(kTitles[Mode]);
}

void TOrb_SharkPoint::GivePoint(int i) {
  if (i < 0 || i > 3 || Free <= 0) return;
  const auto k = static_cast<std::size_t>(i);
  if (Working[k] >= kAttributeTop) return;
  if (Mode == kRebalancing) {
    // A start above 30 may rise by a fifth, a lower one by two fifths: 50 has the bound 60, and 25
    // has 35.
    const double bound = Start[k] > 30 ? Start[k] * 1.2 : Start[k] * 1.4;
    if (Working[k] > bound) return SharkNote("已达调整限制"_gbk);
  }
  --Free;
  ++Working[k];
}

bool TOrb_SharkPoint::WithinPillLimit() const {
  // Starts at 2 to count the exchange about to be made, one point taken and one given. With limit
  // 1 and nothing moved, 2 / 2 = 1 passes; after one full exchange, 4 / 2 = 2 does not. The points
  // entry adds nothing, as it does not change while a pill is used.
  std::int32_t moved = 2;
  for (std::size_t k = 0; k < Working.size(); ++k) moved += std::abs(Working[k] - Start[k]);
  return moved / 2 <= Limit;
}

void TOrb_SharkPoint::TakePoint(int i) {
  if (i < 0 || i > 3) return;
  const auto k = static_cast<std::size_t>(i);
  if (Working[k] <= kAttributeFloor) return SharkNote("已达属性下限"_gbk);
  if (Mode == kElixir) {
    if (Free >= Limit) return;
    // A point above the start value may be taken back without the limit check, since that undoes
    // an exchange. With limit 1, after 50 to 49 and 40 to 41, the 41 can be lowered again but a
    // third attribute cannot.
    if (Working[k] <= Start[k] && !WithinPillLimit()) return;
  } else if (Mode == kRebalancing) {
    // The lower bound mirrors the upper one: a start of 50 stops at 40.
    const double bound = Start[k] > 30 ? Start[k] * 0.8 : Start[k] * 0.6;
    if (Working[k] <= bound) return SharkNote("已达调整限制"_gbk);
  } else if (Working[k] <= Start[k]) {
    return;
  }
  ++Free;
  --Working[k];
}

void TOrb_SharkPoint::ConfirmPoints() {
  if (Mode == kFreePoints) {
    // An unchanged pool means that nothing was spent, and the window closes without a request.
    if (Free != Start[4]) {
      // What remains in the pool becomes the fifth byte, after the four attributes.
      Working[4] = static_cast<std::uint8_t>(Free);
      SendSharkRequest(kPointsRequest, Bytes(Working.begin(), Working.end()));
      Sent = 1;
    }
    return ClosePoints();
  }
  if (Free > 0) return SharkNote("尚有点数未分配！"_gbk);
  // Nine bytes after the sub-code: the five of the item, then the four attributes.
  SendSharkRequest(kPillRequest, ItemText + Bytes(Working.begin(), Working.begin() + 4));
  // Set before ClosePoints, which would otherwise free the item that has just been used.
  Sent = 1;
  ClosePoints();
}

// Hands the modal state back to the shark window if that is still visible. A pill window closed
// without sending frees its reserved item; the free-points mode has none.
void TOrb_SharkPoint::ClosePoints() {
  HideSharkWindow(*this);
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueHide(this);
  TOrb_SharkMenu* menu = SharkMenu();
  if (menu != nullptr && menu->Visible) ShowSharkWindowModal(*menu);
  if (Sent == 0 && Mode != kFreePoints && menu != nullptr) menu->ReleaseSelected();
}

void TOrb_SharkPoint::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  // Centres the title at 12 pixels a byte, two bytes to a Chinese character: four characters take
  // 96, so the title starts (254 - 96) / 2 = 79 from the left edge.
  DrawLargeText(Left + (Width - 12 * static_cast<std::int32_t>(Title.size())) / 2, Top + 20, Title, LineLook(0x001F, 240, 0, 24));
  static constexpr std::string_view kNames[] = {"力量:"_gbk, "速度:"_gbk, "体力:"_gbk, "爆发力:"_gbk};
  for (int i = 0; i < 4; ++i) {
    const std::int32_t y = Top + 65 + 20 * i;
    const auto k = static_cast<std::size_t>(i);
    SharkText(Left + 18, y, kNames[k], 0x0841, 70);
    // The value at opening stands on the left and the working value on the right of the buttons,
    // so the change can be seen before confirming.
    SharkText(Left + 88, y, std::to_string(Start[k]), 0x001F, 30);
    SharkText(Left + 168, y, std::to_string(Working[k]), 0x001F, 30);
  }
  SharkText(Left + 18, Top + 145, "点数:"_gbk, 0x0841, 50);
  SharkText(Left + 68, Top + 145, std::to_string(Free), 0x001F, 50);
}

// --- instances ---

TOrb_SharkMenu* SharkMenu() { return dynamic_cast<TOrb_SharkMenu*>(WindowInstance(RegisteredWindow::SharkMenu)); }

namespace {
// The sole owner of the attribute window. The window manager is given a plain pointer, which must
// be withdrawn before this one is released.
std::unique_ptr<TOrb_SharkPoint>& PointInstance() {
  static std::unique_ptr<TOrb_SharkPoint> window;
  return window;
}
}  // namespace

TOrb_SharkPoint* SharkPointWindow() { return PointInstance().get(); }

TOrb_SharkPoint& EnsureSharkPointWindow() {
  if (!PointInstance()) {
    PointInstance() = std::make_unique<TOrb_SharkPoint>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(PointInstance().get());
  }
  return *PointInstance();
}

void FreeSharkPointWindow() {
  // Moved out first, so SharkPointWindow() already answers null during the clean-up and a second
  // call finds nothing to do. The window itself is destroyed on return, after the manager has
  // dropped its pointer.
  std::unique_ptr<TOrb_SharkPoint> window = std::move(PointInstance());
  if (!window) return;
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetModal(false, window.get());
    m->RemoveWindow(window.get());
  }
}

void RegisterSharkWindows() {
  RegisterWindowKind(RegisteredWindow::SharkMenu,
                     {[] { return std::make_unique<TOrb_SharkMenu>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        if (auto* menu = dynamic_cast<TOrb_SharkMenu*>(&window)) menu->OpenShark();
                      }});
  SharkMessagePorts& ports = SharkMessagePortSet();
  // The ports look the window up at every call, so they can be set before one exists and do
  // nothing while there is none.
  ports.refreshSharkWindow = [] {
    if (TOrb_SharkMenu* menu = SharkMenu()) menu->RefreshTexts();
  };
  ports.closeSharkWindow = [] {
    if (TOrb_SharkMenu* menu = SharkMenu()) menu->CloseShark();
  };
  ports.sharkWindowMessage = [](std::uint8_t subCode, std::string_view body) {
    // Replies reach the window only while it is visible; those arriving after it was closed are
    // dropped here.
    if (TOrb_SharkMenu* menu = SharkMenu(); menu != nullptr && menu->Visible) menu->OnSharkReply(subCode, body);
  };
}

}  // namespace xv
