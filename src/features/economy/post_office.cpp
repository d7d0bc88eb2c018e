/*
 * Keeps one delivery-job handle and its list window in a single static unit and carries a job from
 * the offer to the hand-in. Making the handle builds the window, and freeing it drops the window.
 * ShowJobs turns the handle's Rewards into list lines, so they must be filled before it runs. A
 * press on a line goes from the list box through OnRow to OnJobChosen, which sends the reward
 * number and ends the handle. FinishJob takes the other way: it looks for a carried job item and
 * sends that.
 */
#include "features/economy/post_office.h"

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/economy/economy_windows.h"
#include "messages/family_ports.h"
#include "messages/own_notices.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/qe_talk_form.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kPostHasJobItem = "您的身上已经有打工物品"_gbk;
constexpr std::string_view kPostNoJobItem = "您的身上没有打工物品"_gbk;
constexpr std::uint8_t kPostJobKind = 1;

// The window has its own slot beside the handle, so it can be reached and dropped without a
// handle.
struct PostUnit {
  std::unique_ptr<TLF_PostOfficeHandle> handle;
  std::unique_ptr<TLF_PostOfficeWorkForm> window;
};

PostUnit& Post() {
  static PostUnit unit;
  return unit;
}

}  // namespace

TLF_PostOfficeHandle* PostOfficeHandle() { return Post().handle.get(); }

TLF_PostOfficeHandle& MakePostOfficeHandle() {
  if (!Post().handle) Post().handle = std::make_unique<TLF_PostOfficeHandle>();
  return *Post().handle;
}

void FreePostOfficeHandle() { Post().handle.reset(); }

TLF_PostOfficeWorkForm* PostOfficeWindow() { return Post().window.get(); }

// Runs before MakePostOfficeHandle has stored the pointer, so PostOfficeHandle() still answers
// null in here. The old window is dropped before the slot gets the new one.
TLF_PostOfficeHandle::TLF_PostOfficeHandle() {
  DropEconomyWindow(Post().window);
  Post().window = std::make_unique<TLF_PostOfficeWorkForm>();
}

TLF_PostOfficeHandle::~TLF_PostOfficeHandle() { DropEconomyWindow(Post().window); }

// Looks afresh on each call and refreshes JobItem on a hit. On a miss JobItem keeps its former
// value, so it counts only after an answer of true.
bool TLF_PostOfficeHandle::HasJobItem() {
  const std::optional<ItemKey> item = FindCarried({3}, IsPostJobItem);
  if (item) JobItem = *item;
  return item.has_value();
}

void TLF_PostOfficeHandle::ShowJobs() {
  if (HasJobItem()) return AddStageNote(kPostHasJobItem, 0);
  TLF_PostOfficeWorkForm* window = Post().window.get();
  if (window == nullptr) return;
  window->ListBox->Clear();
  window->ListBox->LineCount = 0;
  if (Tqe_TalkForm* talk = TalkForm()) talk->SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(window);
  window->SetVisible(true);
  // Lines are added in the order of Rewards to a list just cleared, so a row number is also the
  // index that OnJobChosen uses.
  for (const std::int32_t r : Rewards) window->ListBox->AddLine(JobLine(r));
}

// With a job item the handle stays after the request is sent. Without one it frees itself, so no
// member may be touched after that last call.
void TLF_PostOfficeHandle::FinishJob() {
  if (HasJobItem()) {
    if (Tqe_MsgSender* s = EconomySender()) s->SendPostJob(JobItem.id, JobItem.value, JobItem.sub);
    return;
  }
  AddStageNote(kPostNoJobItem, 0);
  FreePostOfficeHandle();
}

// --- the list box ---

void TLF_PostOfficeListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The range check keeps the index into Marks between 0 and kEscortMarks - 1.
  if (const std::int32_t line = LineAt(x, y); line >= 0 && line < kEscortMarks) {
    Selection = line;
    Marks[static_cast<std::size_t>(line)] = 1;
  }
  if (OnRow) OnRow(Selection);
}

void TLF_PostOfficeListBox::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (const std::int32_t line = LineAt(x, y); line >= 0 && line < kEscortMarks) Marks[static_cast<std::size_t>(line)] = 0;
}

// --- the window ---

TLF_PostOfficeWorkForm::TLF_PostOfficeWorkForm() {
  SetBounds(250, 100, 411, 368);
  Picture = MenuPicture("get003");
  ListBox = &NewChild<TLF_PostOfficeListBox>();
  ListBox->SetBounds(38, 44, 320, 280);
  ListBox->OnRow = [this](std::int32_t row) { OnJobChosen(row); };
  CloseButton = &AddPictureButton(*this, 378, 17, 16, 20, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { OnClose(); };
}

void TLF_PostOfficeWorkForm::OnJobChosen(std::int32_t row) {
  TLF_PostOfficeHandle* handle = PostOfficeHandle();
  // The row comes from the list box and is checked against Rewards before it is used as an index.
  if (handle == nullptr || row < 0 || row >= static_cast<std::int32_t>(handle->Rewards.size())) return;
  const std::int32_t reward = handle->Rewards[static_cast<std::size_t>(row)];
  // A reward of 0 is not a job that can be taken: nothing is sent and the window stays open.
  if (reward == 0) return;
  if (Tqe_MsgSender* s = EconomySender()) s->SendCmd67(kPostJobKind, static_cast<std::uint32_t>(reward));
  // Drops this window along with the handle, so it has to stay the last step.
  FreePostOfficeHandle();
}

void TLF_PostOfficeWorkForm::OnClose() {
  // The handle takes its window with it; without a handle the window goes alone.
  if (PostOfficeHandle() != nullptr) return FreePostOfficeHandle();
  DropEconomyWindow(Post().window);
}

void TLF_PostOfficeWorkForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TLF_PostOfficeWorkForm::PaintAndHitTest(PaintHandler& handler) {
  // When PaintAndClaim answers false, the base form's pass is skipped for this frame.
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- wiring ---

void RunPostOfficeService(std::int32_t service) {
  if (service == 3) MakePostOfficeHandle();
  // Makes the handle if there is none, so a job can be handed in without the list having been
  // asked for.
  if (service == 12) MakePostOfficeHandle().FinishJob();
}

void RegisterPostOffice() {
  RegisterWindowKind(RegisteredWindow::PostOffice, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                    [](Tqe_GrBasic&, std::int32_t service, std::int32_t) { RunPostOfficeService(service); }});
  Ports().freePostOfficeHandle = [] { FreePostOfficeHandle(); };
  // Searches the carried items again through HasJobItem instead of trusting a stored JobItem.
  // Without a handle the answer is empty, even if a job item is carried.
  NoticePorts().postJobItem = []() -> std::optional<ItemKey> {
    TLF_PostOfficeHandle* handle = PostOfficeHandle();
    if (handle == nullptr || !handle->HasJobItem()) return std::nullopt;
    return handle->JobItem;
  };
}

}  // namespace xv
