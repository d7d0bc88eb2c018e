/*
 * Lets the player page through boarded pets, see what a pet has gained during its stay, and send a
 * request to get it back for a fee. Reset takes the count and first figure from the role's pet
 * slots, the arrows move ShownSlot, and each paint reads that slot's record afresh. The fee and
 * both gains rest on one day count, DaysBoarded, whose -1 for a date it cannot measure is carried
 * on by its callers. Gains are worked out for display and are not written back to the record. One
 * window is kept in a function-local static and reached through the free functions at the end.
 */
#include "features/pets/ny_pet_list_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/game_calendar.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kListLeft = 100, kListTop = 60, kListWidth = 599, kListHeight = 422;
constexpr std::uint16_t kListName = 0x07FF, kListHint = 0xFD55, kListCounter = 0x07E0, kListLabel = 0xFFE0,
                        kListValue = 0xFFFF, kListRed = 0xF800;

std::unique_ptr<Tny_PetListForm>& ListInstance() {
  static std::unique_ptr<Tny_PetListForm> instance;
  return instance;
}

// Slots count from 1 and Records from 0, so slot 1 reads Records[0]. Null means no role or a slot
// out of range; a record that does come back may be unused, so callers that need a pet test InUse
// themselves.
const RolePetRecord* SlotRecord(std::uint8_t slot) {
  const Tqe_Role* role = Role();
  if (role == nullptr || slot < 1 || slot > RolePetState::kSlots) return nullptr;
  return &role->Pets.Records[slot - 1u];
}

std::uint32_t DateNow() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->GameDateNow() : 0;
}

std::int32_t Gain(std::uint32_t boarded, std::uint32_t now, std::int32_t cap) {
  const std::int32_t days = Tny_PetListForm::DaysBoarded(boarded, now);
  return days < 0 ? -1 : std::min(days, cap);
}

// A date ahead gains -1; a stored 0 then still shows 0, not -1.
std::int32_t Grown(std::int32_t value, std::int32_t gain, std::int32_t cap) {
  // A value at or over the cap is returned as it stands, so a tameness of 70 is not pulled down to
  // 50. Below the cap the sum is held there: 30 with a gain of 40 shows 50, not 70.
  return value >= cap ? value : std::clamp(value + gain, 0, cap);
}

}  // namespace

Tny_PetListForm::Tny_PetListForm() {
  SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  Picture = MenuPicture("alf001");
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(552, 30, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  FetchButton = &AddPictureButton(*this, 165, 350, 56, 30, MenuPicture("saf001"));
  FetchButton->OnClick = [this] { OnFetch(); };
  CancelButton = &AddPictureButton(*this, 365, 350, 56, 30, MenuPicture("saf002"));
  CancelButton->OnClick = [this] { Close(); };
  PrevButton = &AddPictureButton(*this, 30, 310, 25, 25, MenuPicture("map011"));
  PrevButton->OnClick = [this] { PrevPet(); };
  NextButton = &AddPictureButton(*this, 545, 310, 25, 25, MenuPicture("map012"));
  NextButton->OnClick = [this] { NextPet(); };
}

// Subtracts field by field, borrowing a 30-day month and a 12-month year. Boarded on day 20 of
// month 12, now day 10 of month 1 a year later: the day becomes 40 and the month 0, then the month
// becomes 12 and the year drops by one, leaving 20 days. Days must borrow first, because that
// borrow can push the month below the boarding month.
std::int32_t Tny_PetListForm::DaysBoarded(std::uint32_t boarded, std::uint32_t now) {
  // A date without a valid year (from the server) counts as one that lies ahead.
  if (boarded >= kFirstDateWithoutYear || now >= kFirstDateWithoutYear) return -1;
  const GameDate b = DecodeGameDate(boarded);
  const GameDate c = DecodeGameDate(now);
  std::int32_t year = c.year, month = c.month, day = c.day;
  if (day < b.day) {
    day += 30;
    --month;
  }
  if (month < b.month) {
    month += 12;
    --year;
  }
  // After both borrows the day and month differences cannot be negative, so the year alone tells
  // whether the boarding date lies ahead.
  if (year < b.year) return -1;
  return (year - b.year) * 360 + (month - b.month) * 30 + (day - b.day);
}

// The -1 is passed on unmultiplied, because OnFetch tells an unmeasurable date from a real fee by
// its sign; 20 days cost 200.
std::int32_t Tny_PetListForm::FetchFee(std::uint32_t boarded, std::uint32_t now) {
  const std::int32_t days = DaysBoarded(boarded, now);
  return days < 0 ? -1 : days * kFeePerDay;
}

std::int32_t Tny_PetListForm::TamenessGain(std::uint32_t boarded, std::uint32_t now) {
  return Gain(boarded, now, kTamenessCap);
}

std::int32_t Tny_PetListForm::MoodGain(std::uint32_t boarded, std::uint32_t now) { return Gain(boarded, now, kMoodCap); }

std::int32_t Tny_PetListForm::ShownTameness(std::int32_t tameness, std::uint32_t boarded, std::uint32_t now) {
  return Grown(tameness, TamenessGain(boarded, now), kTamenessCap);
}

std::int32_t Tny_PetListForm::ShownMood(std::int32_t mood, std::uint32_t boarded, std::uint32_t now) {
  return Grown(mood, MoodGain(boarded, now), kMoodCap);
}

// PetCount becomes the upper limit for ShownSlot, so paging relies on the used slots being filled
// from 1 without gaps. With no pet in use the count and the figure stay 0 and neither arrow moves.
void Tny_PetListForm::Reset() {
  ShownSlot = 1;
  PetCount = 0;
  Preview.Reset(GameTickMs());
  Preview.Figure = 0;
  if (const RolePetRecord* r = SlotRecord(1); r != nullptr && r->InUse == 1) Preview.Figure = Tqe_Role::PetSpriteOfKind(r->Kind);
  for (std::uint8_t slot = 1; slot <= RolePetState::kSlots; ++slot)
    if (const RolePetRecord* r = SlotRecord(slot); r != nullptr && r->InUse == 1) ++PetCount;
}

void Tny_PetListForm::Open() {
  Reset();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  SetVisible(true);
}

void Tny_PetListForm::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tny_PetListForm::PrevPet() {
  if (ShownSlot <= 1) return;
  // The figure has to change together with ShownSlot: the text is read from the slot at each
  // paint, but the preview keeps its own figure.
  --ShownSlot;
  if (const RolePetRecord* r = SlotRecord(ShownSlot)) Preview.Figure = Tqe_Role::PetSpriteOfKind(r->Kind);
}

void Tny_PetListForm::NextPet() {
  if (ShownSlot >= PetCount) return;
  ++ShownSlot;
  if (const RolePetRecord* r = SlotRecord(ShownSlot)) Preview.Figure = Tqe_Role::PetSpriteOfKind(r->Kind);
}

// The fee is worked out at the moment of the press. A fee of -1 is sent whatever the role's money;
// otherwise the role must hold at least the fee, so 12 days need 120. No money is deducted here.
void Tny_PetListForm::OnFetch() {
  const RolePetRecord* r = SlotRecord(ShownSlot);
  Fee = FetchFee(r != nullptr ? r->BoardingDate : 0, DateNow());
  const Tqe_Role* role = Role();
  // Widened to 64 bits so that the money and the signed fee compare by value; without a role even
  // a fee of 0 is not covered.
  const bool covered = role != nullptr && static_cast<std::int64_t>(role->Money) >= Fee;
  if (Fee < 0 || covered) {
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendFetchBoardedPet(ShownSlot, Fee);
  } else {
    Notice("银两不足,无法领取Q宝"_gbk);
  }
  Close();
}

void Tny_PetListForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tny_PetListForm::DrawPetInfo() {
  const RolePetRecord* r = SlotRecord(ShownSlot);
  if (r == nullptr || r->InUse != 1) return;
  const std::uint32_t now = DateNow();
  const auto text = [this](std::int32_t x, std::int32_t y, std::string_view t, std::uint16_t colour) {
    DrawSmallText(Left + x, Top + y, t, LineLook(colour, 200, 0, 12));
  };
  // Centres the name in a 168-pixel field from x 290, allowing 14 pixels a byte: 6 bytes take 84
  // and leave 42 on each side, so the text starts at 332. A name over 12 bytes starts left of the
  // field.
  const std::int32_t nameX = 290 + (168 - 14 * static_cast<std::int32_t>(r->Name.size())) / 2;
  DrawLargeText(Left + nameX, Top + 275, r->Name, LineLook(kListName, 168, 0, 24));
  text(206, 44, "请选择你要领取的Q宝"_gbk, kListHint);
  text(488, 90, std::to_string(ShownSlot) + "/" + std::to_string(PetCount), kListCounter);
  const std::int32_t mood = ShownMood(r->Mood, r->BoardingDate, now);
  const std::uint8_t moodKind = Tqe_Role::PetMoodKindOf(mood);
  const std::string_view moodText = moodKind == 2   ? "高兴"_gbk
                                    : moodKind == 3 ? "愤怒"_gbk
                                    : moodKind == 4 ? "伤心"_gbk
                                                    : "正常"_gbk;
  const std::uint16_t moodInk = moodKind == 3 ? kListRed : moodKind == 4 ? kListLabel : kListValue;
  struct Row {
    std::string_view label;
    std::int32_t x, y;
    std::string value;
    std::int32_t valueX;
    std::uint16_t ink = kListValue;
  };
  // Values are owned strings, as a view of a std::to_string temporary would dangle. A boarding
  // date without a valid year leaves its own row blank, while the fee row then reads -1.
  const Row rows[] = {
      {"驯服度"_gbk, 80, 95, std::to_string(ShownTameness(r->Tameness, r->BoardingDate, now)), 140},
      {"成长值"_gbk, 80, 115, std::to_string(r->Growth), 140},
      {"饱食度"_gbk, 80, 135, std::to_string(r->Satiety), 140},
      {"疲劳值"_gbk, 80, 155, std::to_string(r->Fatigue), 140},
      {"学习力"_gbk, 80, 175, std::to_string(r->Learning), 140},
      {"力量"_gbk, 80, 195, std::to_string(r->Strength), 140},
      {"体能"_gbk, 80, 215, std::to_string(r->Stamina), 140},
      {"速度"_gbk, 80, 235, std::to_string(r->Speed), 140},
      {"情绪"_gbk, 80, 255, std::string(moodText), 140, moodInk},
      {"状态"_gbk, 80, 275, std::string(r->Sickness == 1 ? "生病"_gbk : "正常"_gbk), 140,
       r->Sickness == 1 ? kListRed : kListValue},
      {"成长点数"_gbk, 80, 295, std::to_string(r->GrowthPoints), 160},
      {"寄养时间"_gbk, 280, 95, r->BoardingDate < kFirstDateWithoutYear ? FormatGameDate(r->BoardingDate, 1) : std::string(), 360},
      {"领取金额"_gbk, 280, 115, std::to_string(FetchFee(r->BoardingDate, now)), 360},
  };
  for (const Row& row : rows) {
    text(row.x, row.y, row.label, kListLabel);
    text(row.valueX, row.y, row.value, row.ink);
  }
}

void Tny_PetListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawPetInfo();
  if (const RolePetRecord* r = SlotRecord(ShownSlot)) Preview.Interval = PetFigurePreview::IntervalOf(r->Sickness, r->MoodKind);
  Preview.Draw(PetPreviewPlace::KeeperList, Left, Top, GameTickMs());
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tny_PetListForm& OpenPetListForm() {
  if (ListInstance() == nullptr) {
    ListInstance() = std::make_unique<Tny_PetListForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ListInstance().get());
  }
  ListInstance()->Open();
  return *ListInstance();
}

Tny_PetListForm* PetListForm() { return ListInstance().get(); }

// Moving the pointer out first makes PetListForm return null during the removal. The window itself
// lives until the function ends, after the manager has been told to remove it.
void DestroyPetListForm() {
  std::unique_ptr<Tny_PetListForm> window = std::move(ListInstance());
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(window.get());
}

}  // namespace xv
