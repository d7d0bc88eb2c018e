/*
 * Provides two horse windows: a small menu to rename or discard the player's horse, and a paged
 * stable list from which a horse is taken for a fee. The stable is filled from a server message
 * through ReadStableList, which loads the records, goes back to the first page and shows the
 * window; the menu is opened through a hook. Each window lives in a static slot that owns it,
 * while the menu handler gets a plain pointer. The windows change no horse data themselves: their
 * buttons only send requests.
 */
#include "windows/qe_horse_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_life.h"
#include "messages/family_common.h"
#include "messages/horse_shark_message.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// 16-bit colours with five bits of red, six of green and five of blue, so 31 is full blue; the
// grey 0x0841 is 1, 2, 1 and nearly black.
constexpr std::uint16_t kHorseGrey = 0x0841, kHorseBlue = 31, kHorseRed = 0xF800, kHorseGreen = 0x07E0, kHorseYellow = 0xFFE0, kHorseWhite = 0xFFFF;
constexpr std::int32_t kHorseChoiceX = 40, kHorseChoiceY = 45, kHorseChoiceStep = 20, kHorseChoiceHeight = 16;
constexpr std::int32_t kOtherPictureShift = 6;
constexpr std::uint32_t kFrameStepMs = 150;
constexpr int kFigureFrames = 7;

Tqe_MsgSender* HorseSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Returns the slot by reference so that callers can fill or empty it in place; the static inside
// is made on the first call.
std::unique_ptr<Tqe_HorseNameForm>& NameSlot() {
  static std::unique_ptr<Tqe_HorseNameForm> window;
  return window;
}

std::unique_ptr<Tqe_HorseForm>& StableSlot() {
  static std::unique_ptr<Tqe_HorseForm> window;
  return window;
}

template <typename Window>
Window& MadeAndRegistered(std::unique_ptr<Window>& slot) {
  // Made and registered in one step, so a later opening reuses the same window and does not add it
  // to the handler twice.
  if (slot == nullptr) {
    slot = std::make_unique<Window>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  return *slot;
}

template <typename Button>
Button& AddButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  std::string_view picture) {
  Button& button = form.NewChild<Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  button.SetVisible(true);
  return button;
}

void ShowInFront(Tqe_GrBasic& focus) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(&focus);
}

void ClaimWindowHit(Tqe_Form& form, PaintHandler& handler) {
  if (form.ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(&form);
}

}  // namespace

// ---- the horse menu ----

Tqe_HorseNameForm::Tqe_HorseNameForm() {
  SetBounds(290, 180, 238, 210);
  Picture = MenuPicture("add005");
  OkButton = &AddButton<Tqe_ModalButton>(*this, 50, 165, 48, 20, "yes001");
  OkButton->OnClick = [this] { OkClicked(); };
  CancelButton = &AddButton<Tqe_ModalButton>(*this, 135, 165, 48, 20, "yes002");
}

void Tqe_HorseNameForm::Show() {
  SetVisible(true);
  ShowInFront(*OkButton);
}

// A row's width is 16 pixels per byte of its text (not per character).
int Tqe_HorseNameForm::ChoiceAt(std::int32_t x, std::int32_t y) {
  for (int i = 0; i < kChoices; ++i) {
    // An 8-byte text covers x from 40 up to but not including 168. Rows are 16 high at steps of
    // 20, so y 66 hits row 1 (65 to 80), while y 62 falls in the gap and hits none.
    const std::int32_t right = kHorseChoiceX + 16 * static_cast<std::int32_t>(HorseMenu[i].size());
    const std::int32_t top = kHorseChoiceY + kHorseChoiceStep * i;
    if (x >= kHorseChoiceX && x < right && y >= top && y < top + kHorseChoiceHeight) return i;
  }
  return -1;
}

void Tqe_HorseNameForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // A click beside the rows keeps the earlier choice.
  if (const int choice = ChoiceAt(x - Left, y - Top); choice >= 0) Chosen = choice;
}

void Tqe_HorseNameForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 20, Top + 20, "请选择项目"_gbk, LineLook(kHorseGrey, 320));
}

void Tqe_HorseNameForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const int hovered = ChoiceAt(handler.PaintMouseX() - Left, handler.PaintMouseY() - Top);
  for (int i = 0; i < kChoices; ++i) {
    const std::string_view text = HorseMenu[i];
    const std::int32_t width = 16 * static_cast<std::int32_t>(text.size());
    // The hover look comes before the chosen one, so the chosen row loses its red while the
    // pointer is on it.
    const TextLook look = i == hovered ? LineLook(kHorseBlue, width, kHorseGreen) : LineLook(i == Chosen ? kHorseRed : kHorseGrey, width);
    DrawSmallText(Left + kHorseChoiceX, Top + kHorseChoiceY + kHorseChoiceStep * i, text, look);
  }
  ClaimWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tqe_HorseNameForm::OkClicked() {
  // Row 0 asks for a new name; the other branch discards the horse, but only after a confirmation.
  // Both callbacks capture nothing and fetch the sender when the answer comes, so they do not
  // depend on this window or the stage still being there.
  if (Chosen == 0) {
    if (Tqe_TextInputForm* prompt = TextInputForm())
      prompt->AskText("请输入新名字"_gbk, [](bool ok, const Bytes& name) {
        if (Tqe_MsgSender* sender = HorseSender(); ok && sender != nullptr) sender->SendMountCmd1(name);
      });
  } else if (Tqe_OKCancelForm* ask = OKCancelForm()) {
    ask->AskWithTag("确定要丢弃马匹吗？"_gbk, 0, [](bool ok, std::int32_t) {
      if (Tqe_MsgSender* sender = HorseSender(); ok && sender != nullptr) sender->SendMountCmd5();
    });
  }
}

// ---- the stable ----

Tqe_HorseForm::Tqe_HorseForm() {
  SetBounds(120, 50, 599, 422);
  Picture = MenuPicture("alf001");
  OkButton = &AddButton<Tqe_ModalButton>(*this, 165, 350, 56, 30, "saf001");
  OkButton->OnClick = [this] { TakeHorse(); };
  CancelButton = &AddButton<Tqe_ModalButton>(*this, 365, 350, 56, 30, "saf002");
  PreviousButton = &AddPictureButton(*this, 30, 310, 25, 25, MenuPicture("map011"));
  PreviousButton->OnClick = [this] { PreviousPage(); };
  NextButton = &AddPictureButton(*this, 545, 310, 25, 25, MenuPicture("map012"));
  NextButton->OnClick = [this] { NextPage(); };
}

// Replaces the whole list. Page is left alone, so Show must follow to bring it back into the new
// range.
void Tqe_HorseForm::LoadHorses(std::string_view body) {
  Count = 0;
  for (std::size_t at = 0; at < body.size() && Count < kMaxHorses; at += StableHorse::kBytes) {
    // A cut last record is still a horse: the bytes it lacks read as 0, its name stops at the
    // body's end.
    const std::string_view present = body.substr(at, StableHorse::kBytes);
    Bytes record(present);
    record.resize(StableHorse::kBytes, '\0');
    const std::string_view r = record;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(r[i]); };
    // Low byte first: 0x2C followed by 0x01 reads as 0x012C, which is 300.
    const auto word = [&](std::size_t i) { return static_cast<std::uint16_t>(byte(i) | byte(i + 1) << 8); };
    StableHorse horse;
    horse.Number = byte(0);
    horse.Kind = byte(1);
    // Kinds in the message count from 1, the table from 0. A record of unknown kind takes no place
    // in Horses, so the pages stay without gaps.
    if (HorseKindOf(horse.Kind - 1) == nullptr) continue;
    // The name comes from the bytes present and not from the padded record, so no zero bytes get
    // into it. The start is capped because substr throws beyond the end: a 2-byte remnant starts
    // at 2 and gives an empty name. The copy into Bytes lets the horse outlive the message body.
    horse.Name = Bytes(present.substr(std::min<std::size_t>(3, present.size()),
                                      std::min<std::size_t>(byte(2), StableHorse::kNameBytes)));
    horse.Stamina = word(17);
    horse.MaxStamina = word(19);
    horse.Tameness = byte(21);
    // The fee is not part of the record; every horse costs the same constant.
    horse.Fee = kFee;
    Horses[static_cast<std::size_t>(Count++)] = horse;
  }
  // With no usable horse this is -1: NextPage cannot move, and the Page >= Count tests stop
  // TakeHorse and the lower part of Paint.
  LastPage = Count - 1;
}

void Tqe_HorseForm::Show() {
  Page = 0;
  SetVisible(true);
  ShowInFront(*this);
}

void Tqe_HorseForm::PreviousPage() {
  if (Page > 0) --Page;
}

void Tqe_HorseForm::NextPage() {
  if (Page < LastPage) ++Page;
}

void Tqe_HorseForm::TakeHorse() {
  // Guards the index, as the window can be open with an empty list.
  if (Page < 0 || Page >= Count) return;
  const StableHorse& horse = Horses[static_cast<std::size_t>(Page)];
  const Tqe_Role* role = Role();
  const std::uint64_t money = role != nullptr ? role->Money : 0;
  // Without a role the money counts as 0, so a fee above 0 is refused. The comparison is made in
  // 64 bits, the width of the money.
  if (std::uint64_t{horse.Fee} > money) return AddStageNote("钱不够"_gbk, 0);
  // Sends the number the stable gave the horse, not the page: skipped records can make the two
  // differ.
  if (Tqe_MsgSender* sender = HorseSender()) sender->SendHorseChoice(horse.Number);
}

std::int32_t Tqe_HorseForm::FigureOf(int kind, int profession) {
  const HorseKindRecord* record = HorseKindOf(kind - 1);
  if (record == nullptr) return 0;
  // These two profession ranges use a second picture of the same horse, 6 codes further on:
  // profession 7 or 133 gets Figure + 6, profession 5 plain Figure.
  const bool otherPicture = (profession >= 6 && profession <= 8) || (profession >= 132 && profession <= 134);
  return record->Figure + (otherPicture ? kOtherPictureShift : 0);
}

void Tqe_HorseForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  constexpr std::string_view kTitle[] = {"领"_gbk, "取"_gbk, "马"_gbk, "匹"_gbk};
  for (int i = 0; i < 4; ++i) DrawLargeText(Left + 136 + 100 * i, Top + 20, kTitle[i], LineLook(kHorseYellow, 40));
  constexpr std::string_view kLabels[] = {"马匹姓名"_gbk, "目前体力"_gbk, "最大体力"_gbk, "领取费用"_gbk, "驯服度"_gbk};
  for (int i = 0; i < 5; ++i) DrawSmallText(Left + 80, Top + 100 + 30 * i, kLabels[i], LineLook(kHorseYellow, 80));
  // The title and labels are drawn even when there is no horse; everything below needs one.
  if (Page < 0 || Page >= Count) return;
  const StableHorse& horse = Horses[static_cast<std::size_t>(Page)];
  // Same order as kLabels, since label and value are paired by row index.
  const Bytes values[] = {horse.Name, Bytes(std::to_string(horse.Stamina)), Bytes(std::to_string(horse.MaxStamina)),
                          Bytes(std::to_string(horse.Fee)), Bytes(std::to_string(horse.Tameness))};
  for (int i = 0; i < 5; ++i) DrawSmallText(Left + 160, Top + 100 + 30 * i, values[i], LineLook(kHorseWhite, 200));
  const std::string page = std::to_string(Page + 1) + "/" + std::to_string(LastPage + 1);
  // The text is moved left by 8 pixels per byte to end at Left + 515: "1/3" starts at 491, "10/12"
  // at 475.
  DrawSmallText(Left + 515 - 8 * static_cast<std::int32_t>(page.size()), Top + 90, page, LineLook(kHorseWhite, 80));
  // The horse trots on the spot: a frame of seven every 150 ms.
  const std::uint32_t now = GameTickMs();
  // Frames advance only while the window is painted, one at most per paint, and the unsigned
  // difference survives a wrap of the tick count.
  if (now - FrameTick > kFrameStepMs) {
    Frame = static_cast<std::uint8_t>((Frame + 1) % kFigureFrames);
    FrameTick = now;
  }
  if (!MainRoleExists()) return;
  const Tqe_ManManager* men = ManManager();
  // An unknown profession becomes 0, which is outside both ranges in FigureOf and so gives the
  // plain figure.
  const int profession = men != nullptr && men->OwnMan != nullptr ? men->OwnMan->GetProfession() : 0;
  FigureDraw d;
  // Screen coordinates, not offsets from the window: with the window at 120, 50 they fall 380, 270
  // inside it. Changed bounds need these changed too.
  d.x = 500;
  d.y = 320;
  d.code = FigureOf(horse.Kind, profession);
  d.part = 1;
  d.direction = 3;
  d.frameCounter = Frame;
  MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
}

void Tqe_HorseForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- made on first use ----

Tqe_HorseNameForm* HorseNameForm() { return NameSlot().get(); }
// Like HorseNameForm, reads the slot without making a window: null before the first opening and
// again after FreeHorseWindows.
Tqe_HorseForm* HorseForm() { return StableSlot().get(); }

void OpenHorseNameForm() { MadeAndRegistered(NameSlot()).Show(); }

void ReadStableList(std::string_view body) {
  // An empty list gives only a note; a stable window already made keeps its earlier horses.
  if (body.empty()) return AddStageNote("没有马匹可领"_gbk, 0);
  Tqe_HorseForm& stable = MadeAndRegistered(StableSlot());
  stable.LoadHorses(body);
  stable.Show();
}

void FreeHorseWindows() {
  const auto free = [](auto& slot) {
    if (slot == nullptr) return;
    // The handler must let go of its plain pointer before reset destroys the window, or it would
    // be left pointing at freed memory. Emptied slots can be filled again by the next opening.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(slot.get());
    slot.reset();
  };
  free(NameSlot());
  free(StableSlot());
}

void RegisterHorseWindows() {
  // Sub-code 8 carries the stable list; its whole body goes to ReadStableList.
  HorseSharkRouter().Register(8, [](Tqe_StageCtrl&, std::string_view body) { ReadStableList(body); });
  TheHorseHooks().openNaming = OpenHorseNameForm;
}

}  // namespace xv
