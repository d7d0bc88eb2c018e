#include "features/pets/ny_pet_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "resources/script_setting.h"
#include "screens/qe_close_button.h"
#include "screens/qe_message_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kPetRed = 0xF800, kPetYellow = 0xFFE0, kPetWhite = 0xFFFF, kPetBlack = 0x0000;
constexpr std::uint16_t kPetCyan = 0x07FF, kPetHint = 0xA815;
constexpr std::uint16_t kFirstFood = 54001, kLastFood = 54017;
constexpr int kFoodList = 3;
constexpr std::int32_t kLabelX = 280, kValueX = 340, kPointsX = 360;
constexpr std::uint8_t kSick = 1;
constexpr std::size_t kQuestionRoom = 20;

// How a food is given: the feeding message for the pet kinds listed (none listed: every kind),
// or one of the two item messages for every kind.
enum class FoodUse : std::uint8_t { Feed, UseItem, UsePlain };
struct FoodRow {
  std::uint16_t food;
  FoodUse use;
  std::array<std::uint16_t, 3> kinds;
};
constexpr std::array<FoodRow, 17> kFoods{{
    {54001, FoodUse::Feed, {}},
    {54002, FoodUse::Feed, {52002, 52009}},
    {54003, FoodUse::Feed, {52003}},
    {54004, FoodUse::Feed, {52004}},
    {54005, FoodUse::Feed, {52005, 52013}},
    {54006, FoodUse::Feed, {52006, 52010, 52012}},
    {54007, FoodUse::Feed, {52007}},
    {54008, FoodUse::Feed, {52001}},
    {54009, FoodUse::UseItem, {}},
    {54010, FoodUse::UsePlain, {}},
    {54011, FoodUse::Feed, {}},
    {54012, FoodUse::Feed, {52011}},
    {54013, FoodUse::Feed, {}},
    {54014, FoodUse::Feed, {52015}},
    {54015, FoodUse::Feed, {52008, 52017, 52018}},
    {54016, FoodUse::Feed, {52016, 52019}},
    {54017, FoodUse::Feed, {52014}},
}};

bool FoodFits(const FoodRow& row, std::int32_t kind) {
  if (row.kinds[0] == 0) return true;
  return std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end();
}

struct PetButtonRow {
  std::string_view picture;
  std::int32_t left, top, simplifiedTop;
  void (Tny_PetForm::*action)();
};
constexpr std::array<PetButtonRow, 8> kPetButtons{{
    {"pad006", 72, 364, 364, &Tny_PetForm::OnScold},
    {"pad007", 138, 364, 364, &Tny_PetForm::OnPunish},
    {"pad008", 205, 364, 364, &Tny_PetForm::OnAbandon},
    {"pad022", 280, 364, 364, &Tny_PetForm::OnRename},
    {"pad010", 351, 364, 362, &Tny_PetForm::OnSkills},
    {"pad011", 419, 364, 362, &Tny_PetForm::OnGrowthPoints},
    {"pet002", 172, 390, 390, &Tny_PetForm::OnPetBank},
    {"pet003", 314, 390, 390, &Tny_PetForm::OnPlayOuting},
}};

std::unique_ptr<Tny_PetForm>& PetFormInstance() {
  static std::unique_ptr<Tny_PetForm> instance;
  return instance;
}

Tqe_MsgSender* PetSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

Tny_Pet* OwnMapPet() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->Pet.get() : nullptr;
}

void MissingPetWindow(std::string_view name) {
  static std::array<bool, 4> logged{};
  static constexpr std::array<std::string_view, 4> kNames = {"pet skill window", "growth point window", "pet bank window",
                                                             "pet bank"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name && !logged[i]) {
      logged[i] = true;
      LogInfo("pet window: no " + std::string(name) + " yet");
    }
}

void AskPetName(std::string_view prompt) {
  if (Tqe_TextInputForm* input = TextInputForm())
    input->AskText(prompt, [](bool ok, const Bytes& text) {
      if (Tny_PetForm* form = PetForm()) form->RenameEntered(ok, text);
    });
}

}  // namespace

PetFormPorts& PetFormPortSet() {
  static PetFormPorts ports;
  return ports;
}

std::uint16_t TamenessColour(std::int32_t t) {
  if (t <= 40) return kPetRed;
  if (t <= 50) return kPetYellow;
  if (t <= 100) return kPetWhite;
  return kPetBlack;
}

std::uint16_t SatietyColour(std::int32_t s, std::int32_t t) {
  if (s <= 30) return kPetRed;
  if (s <= 50) return kPetYellow;
  if (s <= 100) return kPetWhite;
  return TamenessColour(t);
}

std::uint16_t FatigueColour(std::int32_t f, std::int32_t s, std::int32_t t) {
  const std::int32_t p = FastRound(f * 100 / 200.0);
  if (p <= 60) return kPetWhite;
  if (p <= 90) return kPetYellow;
  if (p <= 100) return kPetRed;
  return SatietyColour(s, t);
}

Tny_PetForm::Tny_PetForm() {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(135, 58, 535, 421);
  Picture = MenuPicture("pad001");
  for (std::size_t i = 0; i < kPetButtons.size(); ++i) {
    const PetButtonRow& row = kPetButtons[i];
    Tqe_Button& button = AddPictureButton(*this, row.left, simplified ? row.simplifiedTop : row.top, 48, 20,
                                          LetteredPicture(row.picture));
    const auto action = row.action;
    button.OnClick = [this, action] { (this->*action)(); };
    Buttons[i] = &button;
  }
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(463, 36, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  AddPictureButton(*this, 222, 226, 16, 20, MenuPicture("pad002")).OnClick = [this] { FeedRowUp(); };
  AddPictureButton(*this, 222, 323, 16, 20, MenuPicture("pad003")).OnClick = [this] { FeedRowDown(); };
  AddPictureButton(*this, 269, 322, 21, 18, MenuPicture("pad004")).OnClick = [this] { PagePrev(); };
  AddPictureButton(*this, 465, 322, 21, 18, MenuPicture("pad005")).OnClick = [this] { PageNext(); };
  for (Tqe_ScrollButton** thumb : {&FeedThumb, &PageThumb}) {
    const bool feed = thumb == &FeedThumb;
    Tqe_ScrollButton& t = NewChild<Tqe_ScrollButton>();
    t.SetBounds(feed ? 218 : kPageThumbLeft, feed ? kFeedThumbTop : 320, 10, 10);
    t.Picture = MenuPicture("scr003");
    t.Orientation = feed ? 1 : 0;
    t.SetMinPos(feed ? kFeedThumbTop : kPageThumbLeft);
    t.SetMaxPos(feed ? kFeedThumbBottom : kPageThumbRight);
    t.OnMove = feed ? std::function<void()>([this] { FeedThumbDragged(); }) : std::function<void()>([this] { PageThumbDragged(); });
    t.OnRelease = feed ? std::function<void()>([this] { PlaceFeedThumb(); }) : std::function<void()>([this] { PlacePageThumb(); });
    t.SetVisible(true);
    *thumb = &t;
  }
  Reset();
  for (int r = 0; r < kVisibleFeedRows; ++r)
    for (int c = 0; c < kFeedColumns; ++c) {
      Tny_PetItemImage& cell = NewChild<Tny_PetItemImage>(1, c, r);
      cell.SetBounds(58 + 40 * c, 225 + 40 * r, 36, 36);
      cell.firstRow = [this] { return FirstFeedRow; };
      cell.recordAt = [this](std::int32_t, std::int32_t index) { return &FeedList[static_cast<std::size_t>(index)]; };
      // The cell's press reaches the window only while it exists (it always does here).
      cell.rightPressed = [](std::int32_t index) {
        if (Tny_PetForm* form = PetForm()) form->FeedEntry(index);
      };
      FeedCells[static_cast<std::size_t>(r * kFeedColumns + c)] = &cell;
    }
}

void Tny_PetForm::Reset() {
  Preview.Reset(GameTickMs());
  Page = 1;
  PageCount = 1;
  FirstFeedRow = 0;
  FeedRows = 0;
  VisibleFeedRows = kVisibleFeedRows;
  ClearFeedList();
}

void Tny_PetForm::ReadPetState() {
  const Tny_Pet* pet = OwnMapPet();
  const Tqe_Role* role = Role();
  if (pet == nullptr || role == nullptr) return;
  Preview.Figure = pet->Figure;
  // A longer name is cut to 10 bytes, but never inside a double-byte character.
  Name = CutOnCharacter(role->CurPetName(), kNameRoom);
  Learning = role->CurPetLearning();
  Stamina = role->CurPetStamina();
  Strength = role->CurPetStrength();
  Speed = role->CurPetSpeed();
  Tameness = role->CurPetTameness();
  Growth = role->CurPetGrowth();
  Satiety = role->CurPetSatiety();
  Fatigue = role->CurPetFatigue();
  MoodKind = role->CurPetMoodKind();
  Sickness = role->CurPetSickness();
  GrowthPoints = role->CurPetGrowthPoints();
  for (int skill = 1; skill <= 7; ++skill) SkillExps[static_cast<std::size_t>(skill - 1)] = role->CurPetSkillExp(skill);
}

void Tny_PetForm::Open() {
  ReadPetState();
  BuildFeedList();
  PlaceFeedThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  const Tqe_Role* role = Role();
  if (role != nullptr && role->CurPetMood() < 50) AddStageNote("Q宝心情不好，无法用心帮你做事"_gbk, 0);
}

void Tny_PetForm::Close() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

void Tny_PetForm::Discard() {
  std::unique_ptr<Tny_PetForm>& slot = PetFormInstance();
  if (slot.get() != this) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    slot.reset();
    return;
  }
  if (handler->ModalWindow == this) handler->SetModal(false, this);
  handler->RemoveWindow(this);
  SetVisible(false);
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(slot.release()));
}

void Tny_PetForm::ClearFeedList() {
  FeedList = {};
  FeedCount = 0;
}

bool Tny_PetForm::IsFeedItem(std::uint16_t id) { return id >= kFirstFood && id <= kLastFood; }

void Tny_PetForm::BuildFeedList() {
  ClearFeedList();
  if (const Tqe_Role* role = Role()) {
    const RoleItemList& list = role->ItemList(kFoodList);
    const std::int32_t length = std::clamp(list.Length, 0, RoleItemList::kRoom);
    for (std::int32_t i = 0; i < length && FeedCount < static_cast<std::int32_t>(kFeedRoom); ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (IsFeedItem(e.ItemId)) FeedList[static_cast<std::size_t>(FeedCount++)] = {e.ItemId, e.Value, e.SubValue, e.ShopValue};
    }
  }
  VisibleFeedRows = kVisibleFeedRows;
  FeedRows = FeedCount / kFeedColumns + (FeedCount % kFeedColumns != 0 ? 3 : 2);
}

void Tny_PetForm::FeedEntry(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kFeedRoom)) return;
  const std::uint16_t food = FeedList[static_cast<std::size_t>(index)].Id;
  const auto row = std::find_if(kFoods.begin(), kFoods.end(), [food](const FoodRow& r) { return r.food == food; });
  if (row == kFoods.end()) return;
  const Tqe_Role* role = Role();
  if (!FoodFits(*row, role != nullptr ? role->CurPetKind() : 0)) return AddStageNote("你喂错饲料啦...."_gbk, 0);
  Tqe_MsgSender* sender = PetSender();
  if (sender == nullptr) return;
  switch (row->use) {
    case FoodUse::Feed: sender->SendQPetItemUse(food); break;
    case FoodUse::UseItem: sender->SendQPetItemUse15(food); break;
    case FoodUse::UsePlain: sender->SendQPetCmd14(); break;
  }
}

void Tny_PetForm::FeedRowUp() {
  if (FirstFeedRow >= 1) --FirstFeedRow;
  PlaceFeedThumb();
}

void Tny_PetForm::FeedRowDown() {
  if (FirstFeedRow < FeedRows - VisibleFeedRows) ++FirstFeedRow;
  PlaceFeedThumb();
}

void Tny_PetForm::PlaceFeedThumb() {
  const std::int32_t span = FeedRows - VisibleFeedRows;
  if (span <= 0) return;
  FeedThumb->Top = kFeedThumbTop + (kFeedThumbBottom - kFeedThumbTop) * FirstFeedRow / span;
}

void Tny_PetForm::FeedThumbDragged() {
  FirstFeedRow = std::max(0, (FeedThumb->Top - kFeedThumbTop) * (FeedRows - VisibleFeedRows) / (kFeedThumbBottom - kFeedThumbTop));
}

void Tny_PetForm::PagePrev() {
  if (Page > 1) --Page;
  if (Page == 0) Page = 1;
  PlacePageThumb();
}

void Tny_PetForm::PageNext() {
  if (Page < PageCount) ++Page;
  if (Page > PageCount) Page = PageCount;
  PlacePageThumb();
}

void Tny_PetForm::PlacePageThumb() {
  PageThumb->Left = PageCount <= 1 ? kPageThumbLeft
                                   : kPageThumbLeft + (kPageThumbRight - kPageThumbLeft) * (Page - 1) / (PageCount - 1);
}

void Tny_PetForm::PageThumbDragged() {
  Page = static_cast<std::uint8_t>((PageThumb->Left - kPageThumbLeft) * (PageCount - 1) / (kPageThumbRight - kPageThumbLeft) + 1);
}

void Tny_PetForm::OnScold() {
  if (Tqe_MsgSender* sender = PetSender()) sender->SendScoldQPet(Sickness == kSick);
}

void Tny_PetForm::OnPunish() {
  if (Tqe_MsgSender* sender = PetSender()) sender->SendPunishQPet(Sickness == kSick);
}

void Tny_PetForm::OnAbandon() {
  const Tqe_Role* role = Role();
  if (role != nullptr && (role->CurPetMoney() != 0 || role->Pets.HasItems))
    return AddStageNote("目前Q宝还有金钱或物品,无法抛弃"_gbk, 0);
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag(CutOnCharacter(Bytes("确定要抛弃"_gbk) + Name, kQuestionRoom), 0, [](bool ok, std::int32_t) {
      if (Tny_PetForm* form = PetForm()) form->AbandonConfirmed(ok);
    });
}

void Tny_PetForm::AbandonConfirmed(bool ok) {
  if (!ok) return;
  const Tqe_Role* role = Role();
  if (Tqe_MsgSender* sender = PetSender(); sender != nullptr && role != nullptr) sender->SendQPetCmd12(role->Pets.CurrentSlot);
  Close();
}

void Tny_PetForm::OnRename() { AskPetName("请输入新的名字"_gbk); }

void Tny_PetForm::RenameEntered(bool ok, std::string_view text) {
  if (!ok) return;
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr && stage->ContainsDirtyWord(text)) {
    if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage("请输入正确名称"_gbk);
    return;
  }
  if (text.empty()) return AskPetName("名字不可为空白!请输入新的名字"_gbk);
  if (text.size() > kNameRoom) return AskPetName("名称最长五个中文字(十个英文字)!请输入新的名字"_gbk);
  if (Tqe_MsgSender* sender = PetSender()) sender->SendRenameQPet(text);
}

void Tny_PetForm::OnSkills() {
  if (std::all_of(SkillExps.begin(), SkillExps.end(), [](std::int32_t e) { return e <= 0; })) {
    if (Tqe_MessageForm* box = MessageForm()) box->ShowMessage(Name + Bytes("未学会任何技能"_gbk));
    return;
  }
  const auto open = PetFormPortSet().openSkills;
  Discard();
  if (open) open();
  else MissingPetWindow("pet skill window");
}

void Tny_PetForm::OnGrowthPoints() {
  if (const auto& open = PetFormPortSet().openGrowthPoints) open();
  else MissingPetWindow("growth point window");
}

void Tny_PetForm::OnPetBank() {
  const PetFormPorts& ports = PetFormPortSet();
  if ((ports.petBankExists && ports.petBankExists()) || OwnMapPet() == nullptr) return;
  const auto open = ports.openPetBank;
  Discard();
  if (open) open();
  else MissingPetWindow("pet bank window");
}

void Tny_PetForm::OnPlayOuting() {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->PetActionTick = GameTickMs();
  if (Tny_Pet* pet = OwnMapPet()) {
    pet->PlayAllowed = true;
    pet->WorkDoneBefore = 0;
  }
  if (Tqe_MsgSender* sender = PetSender()) sender->SendPetCmd35();
  Discard();
}

void Tny_PetForm::DrawPetStats() {
  ReadPetState();
  const std::int32_t nameX = Left + 146 - 7 * static_cast<std::int32_t>(Name.size());
  DrawLargeText(nameX, Top + 189, Name, LineLook(kPetCyan, 160, 0, 24));
  DrawSmallText(Left + 124, Top + 22, "欲喂食Q宝请在饲料图形上按下滑鼠右键"_gbk, LineLook(kPetHint, 320, 0, 12));
  if (Page != 1) return;
  const auto row = [this](std::int32_t y, std::string_view label, std::string_view value, std::uint16_t colour,
                          std::int32_t valueX = kValueX) {
    DrawSmallText(Left + kLabelX, Top + y, label, LineLook(kPetYellow, 80, 0, 12));
    if (!value.empty()) DrawSmallText(Left + valueX, Top + y, value, LineLook(colour, 120, 0, 12));
  };
  row(65, "驯服度"_gbk, std::to_string(Tameness), TamenessColour(Tameness));
  row(85, "成长值"_gbk, std::to_string(Growth), kPetWhite);
  row(105, "饱食度"_gbk, std::to_string(Satiety), SatietyColour(Satiety, Tameness));
  row(125, "疲劳值"_gbk, std::to_string(Fatigue), FatigueColour(Fatigue, Satiety, Tameness));
  row(145, "学习力"_gbk, std::to_string(Learning), kPetWhite);
  row(165, "力量"_gbk, std::to_string(Strength), kPetWhite);
  row(185, "体能"_gbk, std::to_string(Stamina), kPetWhite);
  row(205, "速度"_gbk, std::to_string(Speed), kPetWhite);
  switch (MoodKind) {
    case 0: row(225, "情绪"_gbk, "正常"_gbk, kPetWhite); break;
    case 2: row(225, "情绪"_gbk, "高兴"_gbk, kPetWhite); break;
    case 3: row(225, "情绪"_gbk, "愤怒"_gbk, kPetRed); break;
    case 4: row(225, "情绪"_gbk, "伤心"_gbk, kPetYellow); break;
    default: row(225, "情绪"_gbk, {}, kPetWhite); break;
  }
  if (Sickness == kSick) row(245, "状态"_gbk, "生病"_gbk, kPetRed);
  else row(245, "状态"_gbk, "正常"_gbk, kPetWhite);
  row(265, "成长点数"_gbk, std::to_string(GrowthPoints), kPetWhite, kPointsX);
}

void Tny_PetForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tny_PetForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Preview.Interval = PetFigurePreview::IntervalOf(Sickness, MoodKind);
  Preview.Draw(PetPreviewPlace::PetWindow, Left, Top, GameTickMs());
  DrawPetStats();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Tny_PetForm* PetForm() { return PetFormInstance().get(); }

Tny_PetForm& PetFormMadeOnce() {
  if (!PetFormInstance()) {
    PetFormInstance() = std::make_unique<Tny_PetForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PetFormInstance().get());
  }
  return *PetFormInstance();
}

void OpenPetWindow() {
  Tny_PetForm& form = PetFormMadeOnce();
  if (Tqe_MsgSender* sender = PetSender()) sender->SendQPetInfoRequest();
  form.Open();
}

void DestroyPetForm() {
  if (!PetFormInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == PetFormInstance().get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(PetFormInstance().get());
  }
  PetFormInstance().reset();
}

}  // namespace xv
