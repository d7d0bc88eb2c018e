/*
 * Shows and edits one of three name lists: pages 1 and 2 are read from and written to the
 * settings, page 3 belongs to the server. On pages 1 and 2 a change alters the window's vectors at
 * once and is written by CloseAndSave; on page 3 it is a request, and the row comes or goes when
 * RefuseListResult gets the answer. The window lives in a static slot, and callbacks look it up
 * there again because it may have closed meanwhile. After a change to a list, TotalLines must be
 * set before ResetScroll, which derives the drawn rows.
 */
#include "windows/ods_stop_listen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/misc_feature_message.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/server_list.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kListTitleInk = 0x07FF, kListLabelInk = 0xFFE0, kListWhite = 0xFFFF;
constexpr std::uint16_t kListHoverInk = 0x07E0, kListHoverBack = 0xF800, kListChosenInk = 0xFFE0;
constexpr std::uint16_t kListMarkBack = 0x001F, kListTipInk = 0x0841, kListTipBack = 0xFFE0;
constexpr std::int32_t kListFirstRowTop = 80, kListMarkRight = 30, kListRowRight = 224, kListRowHeight = 16;
constexpr std::int32_t kListThumbMin = 78, kListNameHoverLeft = 10;
constexpr std::size_t kListNameBytes = 16;
constexpr std::uint8_t kRefuseAdd = 4, kRefuseRemove = 5;
constexpr std::string_view kMarked = "\xA1\xB0", kUnmarked = "__";
constexpr int kPickCursorKind = 6;

struct PageTexts {
  std::string_view title, addLabel, pickLabel, prompt;
};
// Pages run from 1 and anything outside 1..3 is pulled in, so page 0 gives the texts of page 1 and
// page 9 those of page 3.
const PageTexts& TextsOf(std::uint8_t page) {
  static const PageTexts texts[] = {
      {"拒听名单"_gbk, "设定拒听者"_gbk, "点选拒听者"_gbk, "请输入拒听者名字"_gbk},
      {"好友名单"_gbk, "设定好友"_gbk, "点选好友"_gbk, "请输入好友名字"_gbk},
      {"拒收名单"_gbk, "设定拒收者"_gbk, "点选拒收者"_gbk, "请输入拒收者名字"_gbk},
  };
  return texts[std::clamp<int>(page, 1, 3) - 1];
}

std::unique_ptr<TOds_StopListen>& ListInstance() {
  static std::unique_ptr<TOds_StopListen> window;
  return window;
}

std::int64_t OwnCharacterId() { return Role() != nullptr ? Role()->OwnId : 0; }

// The on-line player of a name, or none.
const Tqe_Player* PlayerNamed(std::string_view name) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
}

void ListText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0,
              std::int32_t width = 200) {
  DrawSmallText(x, y, text, LineLook(ink, width, back, kListRowHeight));
}

bool ListHolds(const std::vector<Bytes>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void SendRefuse(std::uint8_t subCode, std::string_view name) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd163(subCode, CutOnCharacter(name, kListNameBytes));
}

// The label boxes: add at (44, 50), pick at (140, 50); 80 wide (64 on page 2), 20 high.
bool InLabel(std::uint8_t page, std::int32_t left, std::int32_t x, std::int32_t y) {
  // At 16 pixels a character, the five-character labels of pages 1 and 3 make 80 and the
  // four-character ones of page 2 make 64.
  const std::int32_t width = page == 2 ? 64 : 80;
  return x >= left && x <= left + width && y >= 50 && y <= 70;
}

}  // namespace

TOds_StopListen::TOds_StopListen() {
  SetBounds(290, 85, 260, 350);
  Picture = MenuPicture("add010");
  TrackPicture = MenuPicture("scr004");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseAndSave(); };
  UpButton = &NewChild<Tqe_Button>();
  UpButton->SetBounds(230, 60, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &NewChild<Tqe_Button>();
  DownButton->SetBounds(230, Height - 32, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(231, kListThumbMin, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->MinPos = kListThumbMin;
  // Height is 350 here, so the thumb travels from 78 to 300, a span of 222.
  Thumb->MaxPos = Height - 50;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  SetVisible(false);
}

// Page selects the source and the vectors: 1 fills Ids and Names, 2 the three friend vectors, 3
// Names alone from data, which the other pages ignore. Vectors of one page run in parallel, one
// index per entry, so they must be changed together. Old rows are dropped first, unsaved changes
// with them.
void TOds_StopListen::Reload(std::string_view data) {
  Names.clear();
  Ids.clear();
  FriendNames.clear();
  FriendMarks.clear();
  FriendIds.clear();
  ChosenIndex = -1;
  bool damaged = false;
  Tqe_GameSet* settings = GameSet();
  if (Page == 1 && settings != nullptr) {
    for (IgnoreListEntry& e : settings->ReadIgnoreList(OwnCharacterId(), damaged)) {
      Ids.push_back(std::move(e.id));
      Names.push_back(std::move(e.name));
    }
  } else if (Page == 2 && settings != nullptr) {
    for (FriendListEntry& e : settings->ReadFriendList(OwnCharacterId(), damaged)) {
      FriendMarks.push_back(std::move(e.mark));
      FriendNames.push_back(std::move(e.name));
      FriendIds.push_back(std::move(e.id));
    }
  } else if (Page == 3) {
    // Short names while whole ones remain.
    while (!data.empty()) {
      // A length byte and that many bytes: 03 ABC 02 DE gives ABC and DE. When the length claims
      // more than is left, reading stops and the names so far stay.
      const std::size_t n = static_cast<std::uint8_t>(data[0]);
      if (data.size() < 1 + n) break;
      Names.emplace_back(data.substr(1, n));
      data.remove_prefix(1 + n);
    }
  }
  if (damaged) AddStageNote("读档不完整"_gbk);
  TotalLines = static_cast<std::int32_t>(Page == 2 ? FriendNames.size() : Names.size());
}

void TOds_StopListen::OpenPage(std::uint8_t page, std::string_view data) {
  Page = static_cast<std::uint8_t>(std::clamp<int>(page, 1, 3));
  // Order matters: Reload looks at Page, and ResetScroll needs the TotalLines that Reload counts.
  Reload(data);
  ResetScroll();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_StopListen::MakeModal() {
  // A window already taken out of the slot by a close must not become modal again.
  if (ListInstance().get() != this) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
}

void TOds_StopListen::ResetScroll() {
  FirstLine = 0;
  // DrawnCount is set nowhere else in here, so a list change without this call would leave new
  // rows undrawn and unclickable while the list is short.
  DrawnCount = std::min(TotalLines, kRows);
  PlaceThumb();
}

void TOds_StopListen::ScrollUp() {
  if (FirstLine < 1) return;
  --FirstLine;
  PlaceThumb();
}

void TOds_StopListen::ScrollDown() {
  if (FirstLine >= TotalLines - kRows) return;
  ++FirstLine;
  PlaceThumb();
}

void TOds_StopListen::ScrollToEnd() {
  while (FirstLine < TotalLines - kRows) ScrollDown();
}

void TOds_StopListen::ThumbMoved() {
  if (TotalLines <= kRows || Thumb->MaxPos <= Thumb->MinPos) return;
  // With kRows + 6 lines and the range 78..300, a thumb at 189 gives 111 * 6 / 222 = 3. PlaceThumb
  // reverses this: 78 + 222 * 3 / 6 = 189.
  FirstLine = (Thumb->Top - Thumb->MinPos) * (TotalLines - kRows) / (Thumb->MaxPos - Thumb->MinPos);
}

void TOds_StopListen::PlaceThumb() {
  Thumb->SetTop(TotalLines <= kRows ? Thumb->MinPos
                                    : Thumb->MinPos + (Thumb->MaxPos - Thumb->MinPos) * FirstLine / (TotalLines - kRows));
}

void TOds_StopListen::AskForName() {
  if (Page == 3) {
    if (static_cast<std::int32_t>(Names.size()) >= kMaxRefused) return AddStageNote("设定人数已满"_gbk);
    if (Tqe_TextInputForm* prompt = TextInputForm())
      prompt->AskText(TextsOf(3).prompt, [](bool ok, const Bytes& text) {
        if (TOds_StopListen* w = StopListenWindow()) w->AddRefusedByName(ok, text);
      });
    return;
  }
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText(TextsOf(Page).prompt, [](bool ok, const Bytes& text) {
      if (TOds_StopListen* w = StopListenWindow()) w->AddByName(ok, text);
    });
}

void TOds_StopListen::ArmPick() {
  if (Page == 3 && static_cast<std::int32_t>(Names.size()) >= kMaxRefused) return AddStageNote("设定人数已满"_gbk);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->SetKind(kPickCursorKind);
  cursor->ArmAction([](std::int32_t, platform::ShiftState) {
    if (TOds_StopListen* w = StopListenWindow()) w->PickFromMap();
  });
}

// Adds a typed name on page 1 or 2. Each path ends in MakeModal, so that the window is modal again
// once the prompt is done.
void TOds_StopListen::AddByName(bool ok, std::string_view text) {
  if (!ok) return MakeModal();
  const Bytes trimmed = orb::TrimText(text);
  if (trimmed.empty()) {
    AddStageNote("姓名不能空白"_gbk);
    return MakeModal();
  }
  const Bytes name = CutOnCharacter(trimmed, kListNameBytes);
  const Tqe_Player* player = PlayerNamed(name);
  if (Page == 1) {
    if (ListHolds(Names, name)) AddStageNote("已经设定过"_gbk);
    else if (player == nullptr) AddStageNote("此人目前不在线上"_gbk);
    else {
      Ids.push_back(std::to_string(player->Id));
      Names.push_back(name);
      // The new id goes to the running settings at once; the file waits for CloseAndSave.
      if (Tqe_GameSet* settings = GameSet()) settings->IgnoreIds.push_back(Ids.back());
    }
    TotalLines = static_cast<std::int32_t>(Names.size());
  } else if (Page == 2) {
    // Page 2 takes a name that is not on line, with id 0, but passes silently over an on-line
    // player whose id is at or below kHighestStaffId.
    if (ListHolds(FriendNames, name)) AddStageNote("已经设定过"_gbk);
    else if (player == nullptr || player->Id > kHighestStaffId) {
      FriendNames.push_back(name);
      FriendMarks.emplace_back(kUnmarked);
      FriendIds.push_back(player == nullptr ? "0" : std::to_string(player->Id));
    }
    TotalLines = static_cast<std::int32_t>(FriendNames.size());
  }
  ResetScroll();
  MakeModal();
}

// The name is only sent and remembered here; RefuseListResult adds it to Names once the server
// agrees. MakeModal comes first so that a cancelled or blank prompt leaves the window modal too.
void TOds_StopListen::AddRefusedByName(bool ok, std::string_view text) {
  MakeModal();
  const Bytes name = CutOnCharacter(orb::TrimText(text), kListNameBytes);
  if (!ok || name.empty()) return;
  SendRefuse(kRefuseAdd, name);
  CommandForm().RefuseListName = name;
}

void TOds_StopListen::PickFromMap() {
  const CommandMenuPorts& ports = CommandMenuPortSet();
  // An unset port counts as nobody under the mouse, id 0; that and the own character are passed
  // over.
  const std::int64_t id = ports.characterUnderMouse ? ports.characterUnderMouse() : 0;
  const Tqe_PlayerManager* players = PlayerManager();
  if (id == 0 || id == OwnCharacterId() || players == nullptr) return;
  const Tqe_Player* player = players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(id)));
  if (player == nullptr) return;
  const Bytes name = orb::TrimText(player->Name);
  if (Page == 1) {
    if (ListHolds(Names, name)) return AddStageNote("已经设定过"_gbk);
    Names.push_back(name);
    Ids.push_back(std::to_string(player->Id));
    TotalLines = static_cast<std::int32_t>(Names.size());
  } else if (Page == 2) {
    if (ListHolds(FriendNames, name)) return AddStageNote("已经设定过"_gbk);
    if (player->Id <= kHighestStaffId) return;
    FriendNames.push_back(name);
    FriendMarks.emplace_back(kUnmarked);
    FriendIds.push_back(std::to_string(player->Id));
    TotalLines = static_cast<std::int32_t>(FriendNames.size());
  } else {
    // Checked again, as the list may have filled up between arming the cursor and the click.
    if (static_cast<std::int32_t>(Names.size()) >= kMaxRefused) return AddStageNote("设定人数已满"_gbk);
    SendRefuse(kRefuseAdd, name);
    CommandForm().RefuseListName = name;
    return;
  }
  ResetScroll();
}

void TOds_StopListen::RemoveConfirmed(bool ok) {
  const auto at = static_cast<std::size_t>(ChosenIndex);
  if (ok && ChosenIndex >= 0) {
    if (Page == 1 && at < Names.size()) {
      Names.erase(Names.begin() + ChosenIndex);
      // The other vectors lose the same index, which keeps them parallel: removing entry 1 moves
      // entry 2 of each to 1.
      if (at < Ids.size()) Ids.erase(Ids.begin() + ChosenIndex);
      TotalLines = static_cast<std::int32_t>(Names.size());
    } else if (Page == 2 && at < FriendNames.size()) {
      FriendNames.erase(FriendNames.begin() + ChosenIndex);
      if (at < FriendMarks.size()) FriendMarks.erase(FriendMarks.begin() + ChosenIndex);
      if (at < FriendIds.size()) FriendIds.erase(FriendIds.begin() + ChosenIndex);
      TotalLines = static_cast<std::int32_t>(FriendNames.size());
    }
    // Every index after the erased row has shifted, so the choice is dropped; a refusal keeps it
    // and the row stays marked.
    ChosenIndex = -1;
    ResetScroll();
  }
  MakeModal();
}

void TOds_StopListen::RemoveRefusedConfirmed(bool ok) {
  if (ok && ChosenIndex >= 0 && static_cast<std::size_t>(ChosenIndex) < Names.size()) {
    // The row stays until the server confirms; its index waits in the command form, because
    // ChosenIndex may change before the answer comes.
    SendRefuse(kRefuseRemove, Names[static_cast<std::size_t>(ChosenIndex)]);
    CommandForm().SetPendingValue(PendingFeature::RefuseList, ChosenIndex);
  }
  MakeModal();
}

// Applies the server's answer, an operation byte and a result byte where 1 is success: 01 01
// appends the name remembered by the last request, 02 01 erases the row at the pending index.
// Shorter data is ignored.
void TOds_StopListen::RefuseListResult(std::string_view data) {
  if (data.size() < 2) return;
  const auto operation = static_cast<std::uint8_t>(data[0]);
  const bool success = static_cast<std::uint8_t>(data[1]) == 1;
  if (!success) return AddStageNote("新增失败"_gbk);
  Tqe_CommandForm& menu = CommandForm();
  if (operation == 1) {
    if (menu.RefuseListName.empty()) return;
    Names.push_back(menu.RefuseListName);
    TotalLines = static_cast<std::int32_t>(Names.size());
    ResetScroll();
    ScrollToEnd();
  } else if (operation == 2) {
    const std::optional<std::int32_t> index = menu.PendingValueOf(PendingFeature::RefuseList);
    // The list may have changed since the request, so the index is checked afresh.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= Names.size()) return;
    Names.erase(Names.begin() + *index);
    TotalLines = static_cast<std::int32_t>(Names.size());
    ChosenIndex = -1;
    ResetScroll();
  }
}

void TOds_StopListen::ToggleMark(std::int32_t entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= FriendMarks.size()) return;
  Bytes& mark = FriendMarks[static_cast<std::size_t>(entry)];
  // Whatever is not exactly kMarked counts as unmarked, so an odd mark from the file turns into
  // kMarked at the first click.
  mark = mark == kMarked ? Bytes(kUnmarked) : Bytes(kMarked);
}

// Takes window coordinates and gives an index into the list, not a row: with FirstLine 4, a point
// at y 85 lies in the first band, 80 to 96, and gives 4. Points outside the bands and rows past
// the end give -1.
std::int32_t TOds_StopListen::EntryAt(std::int32_t x, std::int32_t y) const {
  if (x < 0 || x > kListRowRight) return -1;
  for (std::int32_t i = 0; i < DrawnCount; ++i) {
    const std::int32_t top = kListFirstRowTop + kRowStep * i;
    if (y >= top && y <= top + kListRowHeight && FirstLine + i < TotalLines) return FirstLine + i;
  }
  return -1;
}

std::int32_t TOds_StopListen::HoveredEntry(std::int32_t x, std::int32_t y) const {
  // On pages 1 and 3 the leftmost 10 pixels do not light a row; page 2 has its mark column there.
  if (Page != 2 && x < kListNameHoverLeft) return -1;
  return EntryAt(x, y);
}

void TOds_StopListen::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  if (InLabel(Page, 44, x, y)) return AskForName();
  if (InLabel(Page, 140, x, y)) return ArmPick();
  const std::int32_t entry = EntryAt(x, y);
  if (entry < 0) return;
  // On page 2 the strip up to x 30 is the mark and flips at once; beyond it, and from x 30 on the
  // other pages, a click asks to remove the name.
  if (Page == 2 && x <= kListMarkRight) return ToggleMark(entry);
  if (x < kListMarkRight) return;
  // Stored before the question is asked, since the callbacks read ChosenIndex and not the tag they
  // are given.
  ChosenIndex = entry;
  const Bytes& name = Page == 2 ? FriendNames[static_cast<std::size_t>(entry)] : Names[static_cast<std::size_t>(entry)];
  Tqe_OKCancelForm* question = OKCancelForm();
  if (question == nullptr) return;
  Bytes text;
  text += "确定要移除「"_gbk;
  text += name;
  text += "」"_gbk;
  if (Page == 3)
    question->AskWithTag(text, entry, [](bool ok, std::int32_t) {
      if (TOds_StopListen* w = StopListenWindow()) w->RemoveRefusedConfirmed(ok);
    });
  else
    question->AskWithTag(text, entry, [](bool ok, std::int32_t) {
      if (TOds_StopListen* w = StopListenWindow()) w->RemoveConfirmed(ok);
    });
}

// False means that writing failed and the window stays open with its lists intact, so closing can
// be tried again. Without settings, pages 1 and 2 close unsaved.
bool TOds_StopListen::CloseAndSave() {
  Tqe_GameSet* settings = GameSet();
  if (Page == 1 && settings != nullptr) {
    std::vector<IgnoreListEntry> list;
    for (std::size_t i = 0; i < Names.size() && i < Ids.size(); ++i) list.push_back({Ids[i], Names[i]});
    if (!settings->WriteIgnoreList(OwnCharacterId(), list)) return false;
  } else if (Page == 2 && settings != nullptr) {
    std::vector<FriendListEntry> list;
    for (std::size_t i = 0; i < FriendNames.size() && i < FriendMarks.size() && i < FriendIds.size(); ++i)
      list.push_back({FriendMarks[i], FriendNames[i], FriendIds[i]});
    if (!settings->WriteFriendList(OwnCharacterId(), list)) return false;
  } else if (Page == 3) {
    // The server already holds this list; just the remembered request is reset.
    CommandForm().RefuseListName.clear();
    CommandForm().SetPendingValue(PendingFeature::RefuseList, 0);
  }
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(0);
  if (ListInstance().get() != this) return true;
  // The slot is emptied first, so StopListenWindow gives none from here on. The handler then takes
  // ownership through QueueFree, as the close button's own handler may be what is running.
  std::unique_ptr<TOds_StopListen> gone = std::move(ListInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, gone.get());
    handler->RemoveWindow(gone.get());
    handler->QueueFree(std::move(gone));
  }
  return true;
}

void TOds_StopListen::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(TrackPicture, {0, 0, 20, 40}, Left + 239, Top + 85, true);
  DrawMenuPictureClipped(TrackPicture, {0, 100, 20, 297}, Left + 239, Top + 125, true);
  const PageTexts& texts = TextsOf(Page);
  DrawLargeText(Left + 76, Top + 15, texts.title, LineLook(kListTitleInk, 160, 0, 24));
  ListText(Left + 44, Top + 50, texts.addLabel, kListLabelInk);
  ListText(Left + 140, Top + 50, texts.pickLabel, kListLabelInk);
}

void TOds_StopListen::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  const PageTexts& texts = TextsOf(Page);
  if (InLabel(Page, 44, mx, my)) ListText(Left + 44, Top + 50, texts.addLabel, kListHoverInk, kListHoverBack);
  if (InLabel(Page, 140, mx, my)) ListText(Left + 140, Top + 50, texts.pickLabel, kListHoverInk, kListHoverBack);
  const std::int32_t hovered = HoveredEntry(mx, my);
  bool tip = false;
  for (std::int32_t i = 0; i < DrawnCount && FirstLine + i < TotalLines; ++i) {
    const std::int32_t entry = FirstLine + i;
    const std::int32_t y = Top + kListFirstRowTop + kRowStep * i;
    const bool chosen = entry == ChosenIndex, hover = entry == hovered;
    const auto at = static_cast<std::size_t>(entry);
    if (Page == 2) {
      // Over the mark only the mark gets the hover background, while over the name both do; the
      // tip belongs to the mark.
      const bool onMark = hover && mx <= kListMarkRight;
      tip = tip || onMark;
      ListText(Left + 13, y, FriendMarks[at], chosen ? kListChosenInk : hover ? kListChosenInk : kListWhite,
               hover ? kListHoverBack : kListMarkBack, 24);
      ListText(Left + 40, y, FriendNames[at], chosen || hover ? kListChosenInk : kListWhite, hover && !onMark ? kListHoverBack : 0);
    } else {
      ListText(Left + 26, y, Names[at], chosen || hover ? kListChosenInk : kListWhite, hover ? kListHoverBack : 0);
    }
  }
  // Drawn after the rows, so none of them covers it.
  if (tip)
    ListText(handler.PaintMouseX() + 12, handler.PaintMouseY() + 12, "设定交谈对象"_gbk, kListTipInk, kListTipBack, 100);
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_StopListen* StopListenWindow() { return ListInstance().get(); }

// An open window is reused and reloaded for the new page, without saving what the old one held.
TOds_StopListen& OpenStopListen(std::uint8_t page, std::string_view data) {
  if (!ListInstance()) {
    ListInstance() = std::make_unique<TOds_StopListen>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ListInstance().get());
  }
  ListInstance()->OpenPage(page, data);
  return *ListInstance();
}

// Drops the window without saving, unlike CloseAndSave. The handler was given a plain pointer, so
// it has to let go before the window is freed.
void DestroyStopListen() {
  if (!ListInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, ListInstance().get());
    handler->RemoveWindow(ListInstance().get());
  }
  ListInstance().reset();
}

void RegisterStopListen() {
  // A list that arrives while a window is open is dropped, whatever page it shows.
  MiscFeatureRouter().Register(kRefuseListSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    if (StopListenWindow() == nullptr) OpenStopListen(3, body);
  });
  MiscFeatureRouter().Register(kRefuseResultSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_StopListen* w = StopListenWindow()) w->RefuseListResult(body);
  });
  // The command menu opens a page only while no list window is open.
  CommandMenuPortSet().openStopListen = [](int page) {
    if (StopListenWindow() == nullptr) OpenStopListen(static_cast<std::uint8_t>(page));
  };
}

}  // namespace xv
