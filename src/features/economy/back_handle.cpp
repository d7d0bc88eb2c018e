/*
 * Keeps a packed list of stored item records in one shared handle and shows them in a window, from
 * which they can be claimed or a fresh list requested. Incoming messages reach the handle through
 * the ports set in RegisterBackHandle: a list replaces the records, a claim result removes one by
 * its key, and the list box is then filled again. A click on a row only sends the claim, and the
 * record stays until the result arrives. Rows and record slots share their numbering, so the used
 * slots have to stay together at the front.
 */
#include "features/economy/back_handle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/net_common.h"
#include "features/economy/economy_windows.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/screen_drawing.h"
#include "ui/item_info_port.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/qe_talk_form.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kBackpackFull = "背包已有物品,暂时无法刷新"_gbk;
constexpr std::string_view kTooEarly = "还未到刷新时间"_gbk;
constexpr std::string_view kNothing = "您没有任何物品"_gbk;
constexpr std::string_view kClaimed = "恭喜您领取了"_gbk;
constexpr std::string_view kStored = "已存放"_gbk;
constexpr std::string_view kBackKinds = "种物品"_gbk;
constexpr std::string_view kRefreshIn = "刷新时间:"_gbk;
constexpr std::string_view kSeconds = "秒"_gbk;
constexpr std::string_view kRefreshable = "刷新时间:可刷新"_gbk;

// Requests start with code, family and a sub-code that tells a claim from a refresh.
constexpr std::uint8_t kStorageCode = 0xC1, kStorageFamily = 0x01, kClaimSub = 0x02, kRefreshSub = 0x03;
constexpr std::uint16_t kBackGreen = 0x07E0, kBackYellow = 0xFFE0;

// Single owner of the handle, made on first use. BackHandle, ExistingBackHandle and
// DiscardBackHandle go through it, and so does the world set-up.
std::unique_ptr<TLF_BackHandle>& Slot() {
  static std::unique_ptr<TLF_BackHandle> handle;
  return handle;
}

void Note(std::string_view text) { AddStageNote(text, 0); }

void HideTalk() {
  if (Tqe_TalkForm* talk = TalkForm()) talk->SetVisible(false);
}

// Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
Bytes LeU32(std::uint32_t v) {
  Bytes out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
  return out;
}

std::int32_t LeI32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  // The detour through an unsigned byte keeps values from 0x80 up from being sign-extended and
  // spoiling the higher bytes. The caller guarantees four bytes from the given offset.
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

// The range is tested before the id is narrowed to 16 bits; otherwise 65537 would pass as item 1.
bool KnownItem(std::int32_t id) { return id > 0 && id <= 0xFFFF && ItemIndexOf(static_cast<std::uint16_t>(id)) != 0; }

}  // namespace

BackRecord BackRecord::FromBytes(std::string_view bytes) {
  // The buffer starts zeroed, so a short record reads as zeros past its end and a longer one is
  // cut. The fixed-offset reads below thus stay within the buffer for input of any length.
  char raw[kBackRecordBytes] = {};
  std::copy_n(bytes.data(), std::min<std::size_t>(bytes.size(), kBackRecordBytes), raw);
  const std::string_view b(raw, kBackRecordBytes);
  return {LeI32(b, 0), LeI32(b, 4), LeI32(b, 8), LeI32(b, 12)};
}

// --- the handle ---

TLF_BackHandle::TLF_BackHandle() {
  Reset();
  Window = std::make_unique<TLF_BackFormReciveObj>();
  Window->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Window.get());
}

TLF_BackHandle::~TLF_BackHandle() {
  if (Window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The menu handler has plain pointers to this window, possibly in its show and hide queues and
    // as the modal window. They are withdrawn before the window is freed.
    handler->UnqueueShow(Window.get());
    handler->UnqueueHide(Window.get());
    if (handler->ModalWindow == Window.get()) handler->SetModal(false, Window.get());
    handler->RemoveWindow(Window.get());
  }
}

void TLF_BackHandle::Reset() {
  RefreshWatch.Reset();
  RecordCount = 0;
  Records.fill(BackRecord{});
}

// Shows the window as modal. The first opening asks for a refresh and leaves the list to
// ReadRewardList; later ones show the records already held.
void TLF_BackHandle::Open() {
  HideTalk();
  Window->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Window.get());
    handler->SetModal(true, Window.get());
  }
  if (FirstOpen == 1) {
    // Cleared before the attempt, so a refresh refused for lack of room or time is not tried again
    // by the next opening. The refresh button remains for that.
    FirstOpen = 0;
    TryRefresh();
  } else {
    ListItems();
  }
}

void TLF_BackHandle::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // With a menu handler the hiding is queued, not done on the spot; modal state is given up at
    // once.
    handler->QueueHide(Window.get());
    handler->SetModal(false, Window.get());
  } else {
    Window->SetVisible(false);
  }
  HideTalk();
}

// Tests bag space first and the waiting time second, so a full bag gives its own note even when
// the wait is not over.
void TLF_BackHandle::TryRefresh() {
  const std::int32_t free = FreeSlots();
  if (free < kBackRefreshFreePlaces) return Note(kBackpackFull);
  if (!RefreshWatch.Passed(kBackRefreshMs)) return Note(kTooEarly);
  SendRefresh(free);
  // The wait starts only after the request was made, so refused attempts do not lengthen it.
  RefreshWatch.Start();
}

void TLF_BackHandle::SendRefresh(std::int32_t free) {
  if (free == 0) return;
  // The free places travel in one byte, and a number that is negative or above the record limit is
  // sent as 0. With 12 free the message is C1 01 03 0C.
  const auto places = static_cast<char>(free > kBackRecords || free < 0 ? 0 : free);
  if (Tqe_MsgSender* s = EconomySender())
    s->SendRaw(Bytes{static_cast<char>(kStorageCode), static_cast<char>(kStorageFamily), static_cast<char>(kRefreshSub), places});
}

// Sends the record's key in four bytes and the row, counted from 1, in one. Key 258 in row 3 gives
// C1 01 02 02 01 00 00 03.
void TLF_BackHandle::SendClaim(std::int32_t key, std::int32_t row) {
  Bytes message{static_cast<char>(kStorageCode), static_cast<char>(kStorageFamily), static_cast<char>(kClaimSub)};
  message += LeU32(static_cast<std::uint32_t>(key));
  message += static_cast<char>(row & 0xFF);
  if (Tqe_MsgSender* s = EconomySender()) s->SendRaw(message);
}

void TLF_BackHandle::ListItems() {
  TLF_ListBoxBack& box = *Window->ListBox;
  box.LineCount = 0;
  box.Clear();
  if (RecordCount == 0) return Note(kNothing);
  // Reads the first RecordCount slots without testing them, which is right only while Compact
  // leaves no gaps in front.
  for (std::int32_t i = 0; i < RecordCount; ++i) {
    const BackRecord& r = Records[static_cast<std::size_t>(i)];
    char name[64];
    // Pads the name to 15 bytes so that the counts line up. A four-byte name gets 11 spaces; a
    // longer name pushes its count to the right.
    std::snprintf(name, sizeof name, "%-15s", ItemName(static_cast<std::uint16_t>(r.ItemId)).c_str());
    box.AddLine(Bytes(name) + " X " + std::to_string(r.Count));
  }
}

void TLF_BackHandle::ReadRewardList(TNetCommon_Read& in) {
  Window->ListBox->LineCount = 0;
  Window->ListBox->Clear();
  // A zero here means that no list follows: the records held are kept and merely shown again.
  if (in.ReadByte() != 0) {
    RecordCount = 0;
    Records.fill(BackRecord{});
    // The announced count is not taken over as RecordCount; StoreRecord counts what it really
    // places, and records beyond the last free slot are dropped.
    const std::uint16_t count = in.ReadWord();
    // A count beyond the body ends the list where the body ends.
    for (std::uint16_t i = 0; i < count && in.HasBytes(2); ++i) StoreRecord(BackRecord::FromBytes(in.ReadString16()));
    if (RecordCount == 0) Note(kNothing);
  }
  ListItems();
}

void TLF_BackHandle::ReadClaimResult(TNetCommon_Read& in) {
  const auto key = static_cast<std::int32_t>(in.ReadDWord());
  // The byte after the key is read past and has no influence on the result.
  in.ReadByte();
  ClaimResult(key);
}

void TLF_BackHandle::ClaimResult(std::int32_t key) {
  if (key <= 0) return;
  const std::int32_t slot = FindRecord(key);
  if (slot < 0) return;
  // A copy, because RemoveRecord empties the slot and moves others up, while the note below still
  // needs the item and count.
  const BackRecord record = Records[static_cast<std::size_t>(slot)];
  // For an item the table does not know, the record stays in the list and no note appears.
  if (!KnownItem(record.ItemId)) return;
  if (!RemoveRecord(key)) return;
  char count[16];
  std::snprintf(count, sizeof count, "*%d", record.Count);
  Note(Bytes(kClaimed) + ItemName(static_cast<std::uint16_t>(record.ItemId)) + count);
  ListItems();
}

void TLF_BackHandle::StoreRecord(const BackRecord& record) {
  // A record without key or item would leave its slot free yet be counted: the count would run
  // past the slots in use (and past the 50 slots) and the list would show rows of nothing.
  if (!record.InUse()) return;
  // Takes the first free slot and counts only when one was found. Keys are not compared, so two
  // records with the same key take two slots.
  for (BackRecord& slot : Records)
    if (!slot.InUse()) {
      slot = record;
      ++RecordCount;
      return;
    }
}

// Gives the first slot with this key, or -1. Empty slots are passed over, whatever key is asked
// for.
std::int32_t TLF_BackHandle::FindRecord(std::int32_t key) const {
  if (RecordCount == 0) return -1;
  for (std::size_t i = 0; i < Records.size(); ++i)
    if (Records[i].InUse() && Records[i].Key == key) return static_cast<std::int32_t>(i);
  return -1;
}

// Empties each slot that has the key and lowers the count once for each, then closes the gaps. The
// result tells whether anything was removed.
bool TLF_BackHandle::RemoveRecord(std::int32_t key) {
  bool removed = false;
  for (BackRecord& slot : Records)
    if (slot.InUse() && slot.Key == key) {
      slot = BackRecord{};
      --RecordCount;
      removed = true;
    }
  Compact();
  return removed;
}

// Fills each gap with the next used slot behind it, so the order is kept: A, gap, B, C becomes A,
// B, C, gap. Without this a row in the list box would stand for the wrong slot.
void TLF_BackHandle::Compact() {
  for (std::size_t i = 0; i + 1 < Records.size(); ++i) {
    if (Records[i].InUse()) continue;
    for (std::size_t j = i + 1; j < Records.size(); ++j)
      if (Records[j].InUse()) {
        Records[i] = Records[j];
        Records[j] = BackRecord{};
        break;
      }
  }
}

// Makes the handle, and with it the window, if there is none. Painting and mouse code use
// ExistingBackHandle instead, which does not create one as a side effect.
TLF_BackHandle& BackHandle() {
  if (!Slot()) Slot() = std::make_unique<TLF_BackHandle>();
  return *Slot();
}

TLF_BackHandle* ExistingBackHandle() { return Slot().get(); }

void DiscardBackHandle() { Slot().reset(); }

// --- the list box ---

void TLF_ListBoxBack::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Clicks that follow too quickly are dropped, so a double click does not send two claims.
  if (!ClickWatch.Passed(kBackClickMs)) return;
  ClickWatch.Start();
  // Selection counts from 1, hence the step back by one when the slot is read. A click beside the
  // rows leaves it as it was.
  if (const std::int32_t row = RowAt(x, y); row >= 0) Selection = row + 1;
  TLF_BackHandle* handle = ExistingBackHandle();
  if (handle == nullptr || Selection < 1 || Selection > kBackRecords) return;
  handle->SendClaim(handle->Records[static_cast<std::size_t>(Selection - 1)].Key, Selection);
}

// The row counts from 0 here, unlike Selection. Records have no value or sub-value to pass on, so
// both are given as 0.
void TLF_ListBoxBack::ShowRowInfo(std::int32_t row, std::int32_t x, std::int32_t y) {
  const TLF_BackHandle* handle = ExistingBackHandle();
  if (handle == nullptr || row < 0 || row >= kBackRecords) return;
  ShowItemInfo(static_cast<std::uint16_t>(handle->Records[static_cast<std::size_t>(row)].ItemId), 0, 0, x, y, -1);
}

// --- the window ---

TLF_BackFormReciveObj::TLF_BackFormReciveObj() {
  SetBounds(230, 80, 232, 278);
  SetBorderWidth(4);
  Picture = MenuPicture("get003");
  ListBox = &NewChild<TLF_ListBoxBack>();
  ListBox->SetBounds(38, 44, 320, 280);
  PageUpButton = &AddPictureButton(*this, 357, 34, 18, 20, MenuPicture("Scr001"));
  PageUpButton->FontColor = kBackYellow;
  PageUpButton->OnClick = [this] { PageUp(); };
  PageDownButton = &AddPictureButton(*this, 357, 313, 18, 20, MenuPicture("Scr002"));
  PageDownButton->FontColor = kBackYellow;
  PageDownButton->OnClick = [this] { PageDown(); };
  OkButton = &AddPictureButton(*this, 210, 329, 48, 20, MenuPicture("yes002"));
  // Closing goes through the handle, which also gives up the modal state and hides the talk
  // window; hiding the window alone would leave it modal.
  OkButton->OnClick = [] { BackHandle().Close(); };
  RefreshButton = &AddPictureButton(*this, 140, 329, 48, 20, MenuPicture("yes001"));
  RefreshButton->OnClick = [this] { OnRefreshClick(); };
  CloseButton = &AddPictureButton(*this, 370, 20, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { BackHandle().Close(); };
}

void TLF_BackFormReciveObj::PageUp() {
  // Moves by whole pages and only if a full page lies above, so the first row cannot become
  // negative.
  if (ListBox->FirstRow >= kBankListPage) ListBox->FirstRow -= kBankListPage;
}

void TLF_BackFormReciveObj::PageDown() {
  if (ListBox->LineCount >= ListBox->FirstRow + kBankListPage) ListBox->FirstRow += kBankListPage;
}

void TLF_BackFormReciveObj::OnRefreshClick() {
  // This watch belongs to the window and only spaces out the clicks by kBackClickMs. The handle
  // has its own for the longer wait between refreshes, which TryRefresh tests.
  if (!RefreshWatch.Passed(kBackClickMs)) return Note(kTooEarly);
  RefreshWatch.Start();
  BackHandle().TryRefresh();
}

Bytes TLF_BackFormReciveObj::RefreshTimeText(std::int64_t elapsedMs) {
  if (elapsedMs > static_cast<std::int64_t>(kBackRefreshMs) || elapsedMs < 0) return Bytes(kRefreshable);
  // Whole seconds, rounded down: 2500 ms left shows 2. Less than a second left would show 0, so it
  // is raised to 1 until the time is up.
  std::int64_t seconds = (static_cast<std::int64_t>(kBackRefreshMs) - elapsedMs) / 1000;
  if (seconds <= 0) seconds = 1;
  return Bytes(kRefreshIn) + std::to_string(seconds) + Bytes(kSeconds);
}

void TLF_BackFormReciveObj::Paint() {
  if (!Visible) return;
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  const TLF_BackHandle* handle = ExistingBackHandle();
  const TextLook look = LineLook(kBackGreen, 180, 0, 18);
  DrawSmallText(Left + 270, Top + 337, Bytes(kStored) + std::to_string(handle != nullptr ? handle->RecordCount : 0), look);
  DrawSmallText(Left + 340, Top + 337, kBackKinds, look);
  // The remaining time is worked out again at each paint from the handle's watch, so it counts
  // down without a timer. Without a handle the line is left out and the stored count reads 0.
  if (handle != nullptr) DrawSmallText(Left + 20, Top + 337, RefreshTimeText(handle->RefreshWatch.Elapsed()), look);
}

void TLF_BackFormReciveObj::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- wiring ---

void RegisterBackHandle() {
  RegisterWindowKind(RegisteredWindow::RefreshableStorage, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                            [](Tqe_GrBasic&, std::int32_t, std::int32_t) { BackHandle().Open(); }});
  // Each world set-up makes the storage afresh, its window hidden with the window manager, so
  // the first opening in this world asks for a refresh.
  RegisterStagePart(StagePart::WorldBank, {[](Tqe_StageCtrl&) { Slot() = std::make_unique<TLF_BackHandle>(); }, {}});
  // The ports look the handle up when a message arrives instead of holding a reference, so they
  // reach the current handle after a world set-up has replaced it.
  Ports().readRewardList = [](TNetCommon_Read& in) { BackHandle().ReadRewardList(in); };
  Ports().readClaimResult = [](TNetCommon_Read& in) { BackHandle().ReadClaimResult(in); };
}

}  // namespace xv
