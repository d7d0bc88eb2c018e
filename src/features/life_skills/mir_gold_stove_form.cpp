/*
 * Runs alchemy synthesis from the choice of a product to the end of the last timed step. A row
 * chosen in the shared list goes through SelectRecipe, which works out the possible batches, then
 * ConfirmCount, which stores the count, and StartStep, which asks the server for a step. Tick only
 * watches a step whose StepStart is already set, and asks for its end. The count and the hired
 * servant are kept in the advanced-skill holder, so most methods first check that it exists.
 * Recipes come through a hook that may be unset.
 */
#include "features/life_skills/mir_gold_stove_form.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "world/mir_high_level_skill.h"
#include "features/life_skills/window_slot.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Also the kind InterruptByPress compares with to tell that a press came while the furnace cursor
// was on.
constexpr std::int32_t kFurnaceCursor = 89;
constexpr std::string_view kFurnaceCursorFile = "cursor\\Cur64_02.ani";
constexpr std::string_view kStopSynthesis = "\xA0\x1F";
constexpr std::uint16_t kStoveText = 31, kHeaderColour = 2113;
constexpr std::uint16_t kAutoSynthesisItem = 23062;
constexpr std::int32_t kLowServerLevel = 20;
constexpr int kHighestServantLevel = 4;
constexpr std::uint32_t kProgressStepMs = 1500;
// Indexed by product level - 1: product level 3 needs alchemy level 26.
constexpr std::array<int, Tmir_GoldStoveForm::kLevels> kLevelGates = {1, 6, 26, 51, 76, 100};
constexpr std::array<std::int32_t, Tmir_GoldStoveForm::kLevels> kRecipeRowY = {38, 69, 100, 130, 161, 192};
constexpr std::array<std::string_view, Tmir_GoldStoveForm::kLevels> kProducts = {
    "第一级虚拟宝物"_gbk, "第二级虚拟宝物"_gbk, "第三级虚拟宝物"_gbk,
    "第四级虚拟宝物"_gbk, "第五级虚拟宝物"_gbk, "第六级虚拟宝物"_gbk};

std::unique_ptr<Tmir_GoldStoveForm>& StoveSlot() {
  static std::unique_ptr<Tmir_GoldStoveForm> window;
  return window;
}

Tmir_HighLevelSkill* Holder() { return HighLevelSkill(); }

// Without a holder no servant counts as hired, so the ordinary checks apply.
bool ServantHired() {
  const Tmir_HighLevelSkill* holder = Holder();
  return holder != nullptr && holder->ServantHired != 0;
}

// The first of the main window's server-kind flags.
bool ServerKindFlag() {
  const TForm1* form = Form1();
  return form != nullptr && form->ServerKindFlags[0] != 0;
}

// The aid item 58641 is active, or the worn item 23062 synthesises by itself.
bool AutoSynthesis() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  if (role->HotKeyItems.MerchantItemFlag != 0) return true;
  return std::any_of(role->Equipment.begin(), role->Equipment.end(),
                     [](const RoleEquipmentSlot& slot) { return slot.ItemId == kAutoSynthesisItem; });
}

Bytes ModeTextOf(std::uint8_t kind) {
  // The trailing space separates the kind from the "Lv:" that DrawSkillStatus appends.
  if (kind == 1) return Bytes("<<炼工具>> "_gbk);
  if (kind == 2) return Bytes("<<炼丹>> "_gbk);
  return {};
}

void DrawText(std::int32_t x, std::int32_t y, std::int32_t wrap, std::int32_t lineHeight, std::string_view text) {
  if (ChineseExists() && !text.empty()) Chinese().DrawString(x, y, 0, kStoveText, 0, wrap, lineHeight, text, GameBackSurface(), 1);
}

// A picture of the menu cache, or a strip of it, where the cache has it.
void DrawPicture(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (picture >= 0) DrawMenuPicture(picture, x, y, true);
}
void DrawStrip(std::int32_t picture, const PixelRect& strip, std::int32_t x, std::int32_t y) {
  // An empty strip is skipped, as happens with the fill at alchemy level 0 or in the first 1,500
  // ms of a step.
  if (picture >= 0 && strip.right > strip.left) DrawMenuPictureClipped(picture, strip, x, y, true);
}

void SetFurnaceCursor(bool on) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  // The file is loaded under its kind before that kind is selected.
  if (on) cursor->LoadCursorFile(kFurnaceCursor, kFurnaceCursorFile);
  cursor->SetKind(on ? kFurnaceCursor : 0);
  cursor->SetTargetMode(on);
}

Tqe_MsgSender* StoveSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// A typed count: its digits as a number, at most the largest 32-bit count.
std::int32_t CountOf(std::string_view digits) {
  // Expects digits only, which ConfirmCount checks beforehand; an empty text gives 0.
  std::int64_t n = 0;
  for (const char c : digits) {
    n = n * 10 + (c - '0');
    // Tested after every digit, so n never grows past ten times the 32-bit limit plus 9 and a long
    // text cannot overflow it.
    if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(n);
}

}  // namespace

GoldStoveHooks& GoldStoveHookSet() {
  static GoldStoveHooks hooks;
  return hooks;
}

std::uint8_t AlchemyKind() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->LifeSkillWork.ServantKind : 0;
}

std::int32_t AlchemyLevel() {
  const Tqe_Role* role = Role();
  return role != nullptr ? static_cast<std::uint8_t>(role->LifeSkillWork.ServantValue) : 0;
}

std::int32_t AlchemyExperience() {
  const Tqe_Role* role = Role();
  return role != nullptr ? static_cast<std::int32_t>(role->LifeSkillWork.ServantTime) : 0;
}

Tmir_GoldStoveForm::Tmir_GoldStoveForm() {
  SetBounds(280, 120, 236, 312);
  SetBorderWidth(8);
  Picture = MenuPicture("lote02");
  StovePicture = MenuPicture("gstove");
  LevelFrame = MenuPicture("gstove1");
  LevelFill = MenuPicture("gstove2");
  ProgressFrame = MenuPicture("life05");
  ProgressFill = MenuPicture("life06");
  // Worked out from Left and Top, so it must follow SetBounds.
  LevelZone = {Left + 17, Top + 196, Left + 247, Top + 222};
  RecipeButton = &NewChild<Tqe_Button>();
  RecipeButton->SetBounds(82, 292, 90, 40);
  RecipeButton->Picture = MenuPicture(IsSimplifiedMode(false) ? "gstove4s" : "gstove4");
  RecipeButton->OnClick = [this] { ShowRecipeList(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(232, 0, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [] { CloseGoldStoveForm(); };
  // Set here because the recipe list's header uses it, perhaps before the mouse has ever rested on
  // the level bar.
  ModeText = ModeTextOf(AlchemyKind());
}

Tmir_GoldStoveForm::~Tmir_GoldStoveForm() = default;

void Tmir_GoldStoveForm::Paint() {
  DrawPicture(Picture, Left, Top);
  // Two strips of the same background lengthen the window below its picture, making room for the
  // progress bar and the recipe button.
  DrawStrip(Picture, {0, 10, 262, 60}, Left, Top + 288);
  DrawStrip(Picture, {0, 292, 262, 312}, Left, Top + 333);
  DrawPicture(StovePicture, Left + 11, Top + 12);
  // The frame is shortened by drawing its first 230 columns and then its end piece, columns 292 to
  // 302, leaving out what lies between.
  DrawStrip(ProgressFrame, {0, 0, 230, 26}, Left + 11, Top + 260);
  DrawStrip(ProgressFrame, {292, 0, 302, 26}, Left + 240, Top + 260);
  if (StepStart != 0) DrawStrip(ProgressFill, {0, 0, ProgressWidth(FrameClock), 26}, Left + 22, Top + 266);
}

void Tmir_GoldStoveForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The status text is drawn before the level bar, so the bar covers it where they overlap and the
  // text appears to slide out from beneath. Leaving the zone resets the slide for the next time.
  if (LevelZone.Contains(handler.PaintMouseX(), handler.PaintMouseY()))
    DrawSkillStatus();
  else
    SlideOffset = 0;
  DrawPicture(LevelFrame, Left + 11, Top + 190);
  // Level 100 fills 230 pixels, level 50 fills 115.
  DrawStrip(LevelFill, {0, 0, AlchemyLevel() * 230 / 100, 26}, Left + 17, Top + 196);
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_GoldStoveForm::ShowModal() { ShowFocusedModal(*this); }

void Tmir_GoldStoveForm::DrawSkillStatus() {
  // Moves 3 pixels per paint and stops at the first value not below 25, which is 27 after nine
  // paints.
  if (SlideOffset < 25) SlideOffset = static_cast<std::uint8_t>(SlideOffset + 3);
  ModeText = ModeTextOf(AlchemyKind());
  const Bytes text = ModeText + Bytes("Lv:") + std::to_string(AlchemyLevel()) + Bytes(" Exp:") +
                     std::to_string(AlchemyExperience());
  // Centred on Left + 132, counting 8 pixels per byte: a text of 20 bytes starts 80 pixels to the
  // left of it.
  DrawText(Left + 132 - static_cast<std::int32_t>(text.size() * 8) / 2, Top + 210 + SlideOffset, 210, 20, text);
}

std::int32_t Tmir_GoldStoveForm::ProgressWidth(std::uint32_t now) const {
  if (StepStart == 0) return 0;
  // The division by 1,500 comes first and drops the remainder, so the bar grows in jumps: 4,500 ms
  // give 3 pixels and a full 300,000 ms give 220. The unsigned difference stays right when the
  // tick counter wraps.
  return static_cast<std::int32_t>((now - StepStart) / kProgressStepMs * 110 / 100);
}

void Tmir_GoldStoveForm::ShowRecipeList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->PictureName = Bytes("add005");
  list->SetBounds(280, 120, 238, 210);
  list->Header1 = Bytes("炼金术"_gbk) + ModeText;
  list->HeaderColour1 = kHeaderColour;
  list->HeaderTop1 = 14;
  list->RowColour = kStoveText;
  // Both callbacks look the furnace up when they run instead of holding this, since the shared
  // list does not belong to this window and may outlast it.
  list->OnRowChosen = [](std::int32_t row) {
    if (Tmir_GoldStoveForm* stove = GoldStoveForm()) stove->SelectRecipe(row);
  };
  list->OnRowHover = [](std::int32_t row) {
    if (Tmir_GoldStoveForm* stove = GoldStoveForm()) stove->ShowRecipe(row);
  };
  for (const std::string_view product : kProducts) list->AddLine(product);
  list->ShowList(1);
  list->SetRowHeight(28);
  list->SetTextTop(40);
}

void Tmir_GoldStoveForm::ShowRecipe(std::int32_t row) {
  if (row < 0 || row >= kLevels) return;
  const std::int32_t y = kRecipeRowY[static_cast<std::size_t>(row)];
  DrawPicture(MenuPicture("add004"), Left + 175, Top + y);
  // Hovered rows count from 0 and product levels from 1. Without an alchemy kind the key is 0 and
  // the panel stays without text.
  const std::uint16_t key = RecipeKeyOf(AlchemyKind(), row + 1);
  if (key == 0 || !GoldStoveHookSet().recipe) return;
  const std::optional<FurnaceRecipe> recipe = GoldStoveHookSet().recipe(key);
  if (!recipe) return;
  std::int32_t i = 0;
  for (const FurnaceIngredient& ingredient : recipe->Ingredients) {
    if (ingredient.PerBatch <= 0) break;
    const Bytes text = ItemName(ingredient.ItemId) + Bytes("x") + std::to_string(ingredient.PerBatch);
    DrawText(Left + 185, Top + y + 30 + 20 * i, 10 * static_cast<std::int32_t>(text.size()), 16, text);
    ++i;
  }
}

void Tmir_GoldStoveForm::SelectRecipe(std::int32_t row) {
  Tmir_HighLevelSkill* holder = Holder();
  const Tqe_Role* role = Role();
  // Chosen rows count from 1, unlike the hovered rows of ShowRecipe, so the row is the product
  // level itself.
  if (holder == nullptr || role == nullptr || row < 1 || row > kLevels) return;
  holder->SynthesisLevel = static_cast<std::uint8_t>(row);
  if (AlchemyLevel() < LevelGate(row)) return AddStageNote("等级不足"_gbk);
  const std::uint8_t kind = AlchemyKind();
  if (ServantHired()) {
    if (row > kHighestServantLevel) return AddStageNote("请先取消雇用仆人才能练制5级以上虚拟宝物"_gbk);
    if (role->Money < FurnaceMoneyThreshold(row, kind)) return AddStageNote("雇用仆人状态下 金钱不足"_gbk);
  }
  const std::uint16_t key = RecipeKeyOf(kind, row);
  if (key == 0) return;
  // The window's key is what SendStepItem asks with; the holder's copy survives the window's
  // closing.
  RecipeKey = holder->SynthesisKey = key;
  const std::optional<FurnaceRecipe> recipe =
      GoldStoveHookSet().recipe ? GoldStoveHookSet().recipe(key) : std::nullopt;
  std::array<std::int32_t, 5> batches{};
  if (recipe) {
    for (std::size_t i = 0; i < recipe->Ingredients.size(); ++i) {
      const FurnaceIngredient& ingredient = recipe->Ingredients[i];
      if (ingredient.PerBatch <= 0) break;
      // Whole batches only: 17 carried at 5 per batch make 3.
      batches[i] = role->CountItem(ingredient.ItemId) / ingredient.PerBatch;
      // Leaves the loop at the first ingredient, before the shortage check, so a servant or a low
      // level on a flagged server may go on with nothing carried. It also comes before the
      // automatic case, which therefore does not apply here.
      if ((ServerKindFlag() && AlchemyLevel() <= kLowServerLevel) || ServantHired()) break;
      if (AutoSynthesis()) {
        // Raised first so that the limit check in ConfirmCount lets the full 144 through; no
        // prompt is shown.
        MaxCount = kAutoCount;
        ConfirmCount(true, std::to_string(kAutoCount));
        return;
      }
      if (batches[i] == 0) return AddStageNote("原料不够"_gbk);
    }
  }
  MaxCount = batches[0];
  // The scarcest ingredient decides: batches of 7, 3, 0, 0, 0 give 3. Zeros are passed over
  // because they mark entries that were not counted, such as those past the recipe's end.
  for (std::size_t i = 1; i < batches.size(); ++i)
    if (batches[i] != 0 && batches[i] < MaxCount) MaxCount = batches[i];
  Bytes prompt;
  if ((ServerKindFlag() && MaxCount == 0) || ServantHired())
    prompt = Bytes("你要系统自动帮你合成吗？"_gbk);
  else
    prompt = Bytes("目前身上有"_gbk) + std::to_string(MaxCount) + Bytes("份原料可以合成「"_gbk) + ItemName(key) +
             Bytes("」，你要系统自动帮你合成吗？"_gbk);
  if (Tqe_TextInputForm* ask = TextInputForm())
    ask->AskText(prompt, [](bool ok, const Bytes& text) {
      if (Tmir_GoldStoveForm* stove = GoldStoveForm()) stove->ConfirmCount(ok, text);
    });
}

void Tmir_GoldStoveForm::ConfirmCount(bool ok, std::string_view text) {
  if (!IsDigits(text)) return AddStageNote("请输入正确数字"_gbk);
  Tmir_HighLevelSkill* holder = Holder();
  if (!ok || holder == nullptr) return;
  const bool servant = ServantHired();
  // A servant's run takes 144 whatever was typed.
  const std::int32_t count = servant ? kAutoCount : CountOf(text);
  // A count of 0 (or nothing typed) starts nothing; a refused count leaves the remaining count of
  // a run in progress as it was.
  if (count == 0) return;
  // The same condition that ends the counting early in SelectRecipe. MaxCount then covers the
  // first ingredient alone and is no limit, so the two conditions must change together.
  const bool unchecked = (ServerKindFlag() && AlchemyLevel() <= kLowServerLevel) || servant;
  if (!unchecked && count > MaxCount) return AddStageNote("超过可合成数量数量"_gbk);
  // Stored before the step starts, because StartStep sets it back to 0 when the character is
  // overloaded.
  holder->SynthesisCount = count;
  StartStep();
}

void Tmir_GoldStoveForm::SendStepItem() const {
  const std::optional<FurnaceRecipe> recipe =
      GoldStoveHookSet().recipe ? GoldStoveHookSet().recipe(static_cast<std::uint16_t>(RecipeKey)) : std::nullopt;
  // Without a recipe the request still goes out, with index 0. The step's timer is not started
  // here.
  if (Tqe_MsgSender* sender = StoveSender()) sender->SendGoldStoveItem(recipe ? recipe->RecordIndex : 0);
  SetFurnaceCursor(true);
}

void Tmir_GoldStoveForm::ResumeRun(std::uint32_t productKey) {
  RecipeKey = productKey;
  SendStepItem();
}

void Tmir_GoldStoveForm::StartStep() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // A load equal to the maximum already counts as overloaded.
  if (role->CurrentLoad() < static_cast<int>(role->MaxLoad())) {
    SendStepItem();
    return;
  }
  AddStageNote("负重超载,无法合成"_gbk);
  if (Tmir_HighLevelSkill* holder = Holder()) holder->SynthesisCount = 0;
  StopRun();
}

void Tmir_GoldStoveForm::Tick() {
  const Tmir_HighLevelSkill* holder = Holder();
  // A count of 0 stops the timing even if StepStart is still set.
  if (StepStart == 0 || holder == nullptr || holder->SynthesisCount == 0) return;
  const std::uint32_t now = FrameClock;
  if (now - StepStart < (DebugFlag != 0 ? kDebugStepMs : kStepMs)) return;
  // The flag limits the end request to one: once cleared, later passes send nothing while it stays
  // 0.
  if (StepReady != 0) {
    if (Tqe_MsgSender* sender = StoveSender()) sender->SendGoldStoveCmd30();
    StepReady = 0;
  }
  // Restarted whether or not a request was sent, so the progress bar begins again from zero.
  StepStart = now;
}

void Tmir_GoldStoveForm::InterruptByPress(std::int32_t cursorKind) {
  Tmir_HighLevelSkill* holder = Holder();
  // Only a servant's run needs the server told; the player's own run is ended below by clearing
  // the count and the timer.
  if (cursorKind == kFurnaceCursor && holder != nullptr && holder->ServantHired != 0) {
    Tqe_MsgSender* sender = StoveSender();
    if (sender != nullptr) sender->SendCancelPorter();
    holder->ServantHired = 0;
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(Bytes(kStopSynthesis));
    AddStageNote("合成中断"_gbk);
  }
  if (holder != nullptr) holder->SynthesisCount = 0;
  StopRun();
}

void Tmir_GoldStoveForm::StopRun() {
  // The remaining count is left as it is, so callers that give up the run, StartStep and
  // InterruptByPress, clear it themselves.
  StepStart = 0;
  SetFurnaceCursor(false);
}

bool Tmir_GoldStoveForm::IsDigits(std::string_view text) {
  // An empty text passes too; ConfirmCount then reads it as 0 and starts nothing.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint16_t Tmir_GoldStoveForm::RecipeKeyOf(int kind, int level) {
  // The two kinds' keys adjoin, so the range check matters: level 0 of kind 1 would give 61537,
  // which is level 6 of kind 2.
  if (level < 1 || level > kLevels) return 0;
  if (kind == 1) return static_cast<std::uint16_t>(61537 + level);
  if (kind == 2) return static_cast<std::uint16_t>(61531 + level);
  return 0;
}

int Tmir_GoldStoveForm::LevelGate(int level) {
  // Outside 1 to 6 the gate is 0, which every level meets, so callers must check the range
  // themselves, as SelectRecipe does.
  return level >= 1 && level <= kLevels ? kLevelGates[static_cast<std::size_t>(level - 1)] : 0;
}

Tmir_GoldStoveForm* GoldStoveForm() { return StoveSlot().get(); }

Tmir_GoldStoveForm& EnsureGoldStoveForm() {
  if (!StoveSlot()) {
    StoveSlot() = std::make_unique<Tmir_GoldStoveForm>();
    // The manager gets a plain pointer while the slot keeps ownership, so the window has to be
    // closed through CloseGoldStoveForm.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(StoveSlot().get());
  }
  return *StoveSlot();
}

bool CloseGoldStoveForm() { return FreeWindowSlot(StoveSlot()); }

}  // namespace xv
