/*
 * Runs the stage where a self-made art gets its four lights and its sound. OpenLightStage builds
 * the board, then the panel, computes how many pages and sounds the light level offers, and only
 * then fills the sound list, which reads that range. The board keeps the paging, the dragging and
 * the four slots; the panel reads them through BuildLight() and packs them into message 150 or
 * hands them to the demonstration port. Board and panel sit behind one owning pointer apiece, so
 * button handlers and delayed answers look them up anew and cope with null.
 */
#include "features/life_skills/ods_build_light.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/life_skills/ods_wugon_pop.h"
#include "messages/family_ports.h"
#include "messages/self_made_arts_message.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kLightArchive = "pic\\OdsGame4.mrg";
constexpr int kSoundCount = 120;
constexpr std::size_t kInnerForceType = 5;
constexpr std::int32_t kLight = 80;  // a light's frame is 80 x 80
constexpr int kLightFrames = 6;
constexpr std::uint32_t kLightFrameMs = 200;
// Sub-codes of message 150. Finishing has one code for the ordinary, the combined and the change
// kind, because the body's layout differs between them.
constexpr std::uint8_t kFinishOrdinary = 4, kPreviewCombined = 8, kFinishCombined = 9, kCancelLightCreation = 10,
                       kFinishChange = 12;
constexpr std::uint8_t kOrdinaryKind = 1, kCombinedKind = 2, kChangeKind = 3;
constexpr std::uint16_t kPageInk = 0x0841, kLabelInk = 0x001F, kSoundChosenInk = 0xFFE0;

// Entry 0 is sound 1. Some texts occur twice, for example sounds 6 and 72, so a name does not
// identify a sound; code must carry the number.
constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "行云流水"_gbk, "剑气狂啸"_gbk, "掌如雷鸣"_gbk, "剑如行云"_gbk, "剑如流水"_gbk, "平地雷响"_gbk,
    "剑风飒飒"_gbk, "石破天惊"_gbk, "排山倒海"_gbk, "招中有招"_gbk, "一气呵成"_gbk, "一挥而就"_gbk,
    "迅如雷电"_gbk, "招无虚发"_gbk, "及锋而试"_gbk, "奋力一击"_gbk, "虚虚实实"_gbk, "变化莫测"_gbk,
    "望风披靡"_gbk, "咄咄逼人"_gbk, "幻化无形"_gbk, "风驰电掣"_gbk, "席卷天下"_gbk, "绵绵不绝"_gbk,
    "致命一击"_gbk, "掌风呼啸"_gbk, "迎面而来"_gbk, "气贯日月"_gbk, "惊憾人心"_gbk, "丝丝入扣"_gbk,
    "连绵不绝"_gbk, "动人心魄"_gbk, "招招致命"_gbk, "肃杀之气"_gbk, "杀气腾腾"_gbk, "会心一击"_gbk,
    "惊天憾地"_gbk, "千变万化"_gbk, "招不虚发"_gbk, "风起云涌"_gbk, "鬼哭神号"_gbk, "疾如电光"_gbk,
    "风云际会"_gbk, "气贯山河"_gbk, "睥睨天下"_gbk, "气吞山河"_gbk, "风云变色"_gbk, "不卑不亢"_gbk,
    "游目骋怀"_gbk, "一针见血"_gbk, "英华发外"_gbk, "剑拔弩张"_gbk, "绵延百里"_gbk, "腾云驾雾"_gbk,
    "急如星火"_gbk, "踔厉风发"_gbk, "掷地有声"_gbk, "一泻千里"_gbk, "闪电凌空"_gbk, "剑气寒森"_gbk,
    "惊虹掣电"_gbk, "凌空飘飞"_gbk, "风轻夜静"_gbk, "开碑裂心"_gbk, "势如破竹"_gbk, "横扫千军"_gbk,
    "速战速决"_gbk, "憾人心弦"_gbk, "古怪诡奇"_gbk, "所向披靡"_gbk, "层见叠出"_gbk, "平地雷响"_gbk,
    "靡靡之音"_gbk, "听风辨形"_gbk, "龙吟虎啸"_gbk, "火水相济"_gbk, "电光一击"_gbk, "雷电一闪"_gbk,
    "刚猛无俦"_gbk, "激荡冲突"_gbk, "听风辨形"_gbk, "疾风闪电"_gbk, "百步穿杨"_gbk, "直撄其锋"_gbk,
    "虚无缥缈"_gbk, "变化万千"_gbk, "形相观雅"_gbk, "剑气内蕴"_gbk, "烟波浩渺"_gbk, "慈和温存"_gbk,
    "奥妙莫测"_gbk, "寒风扑面"_gbk, "曲直如意"_gbk, "雷震疾风"_gbk, "震天憾地"_gbk, "灵光一现"_gbk,
    "浑然天成"_gbk, "惊涛骇浪"_gbk, "决战天下"_gbk, "独霸一方"_gbk, "挥掌凌空"_gbk, "繁弦急管"_gbk,
    "长江三叠"_gbk, "直上凌云"_gbk, "朝阳白雾"_gbk, "拳藏袖底"_gbk, "闷雷作响"_gbk, "声震屋瓦"_gbk,
    "天际长虹"_gbk, "白虹贯日"_gbk, "拨云见日"_gbk, "掌力虚飘"_gbk, "剑绝风清"_gbk, "随心所欲"_gbk,
    "星火燎原"_gbk, "攻于无形"_gbk, "急转直下"_gbk, "先发致人"_gbk, "致命一击"_gbk, "剑气飞扬"_gbk,
};

// An empty pointer means that no board is open, which BuildLight() reports as null. PanelSlot does
// the same for the panel.
std::unique_ptr<TOds_BuildLight>& StageSlot() {
  static std::unique_ptr<TOds_BuildLight> stage;
  return stage;
}
std::unique_ptr<TOds_LightForm>& PanelSlot() {
  static std::unique_ptr<TOds_LightForm> panel;
  return panel;
}

// A light picture of the board's archive into `picture`; a missing entry leaves the picture as
// it was (a bad one empties it, logged).
bool LoadLightPicture(std::string_view entryName, Tqe_Mem8bit& picture) {
  // The archive is opened anew for this one entry, and the try covers opening and loading alike,
  // so a GameError costs one picture and not the whole stage.
  try {
    Tqe_MrgFile archive(kLightArchive);
    const std::int32_t entry = archive.MrgIndexOf(entryName);
    if (entry < 0) return false;
    // The key settings come after the lookup, so a missing entry changes nothing in the picture.
    picture.SetKeyMask(1);
    picture.SetKeyColour(0);
    archive.MrgSeek(entry, 0);
    return picture.LoadFromMrg(archive, entry);
  } catch (const GameError& e) {
    LogError(std::string(kLightArchive) + ": " + e.what());
    return false;
  }
}

// A light's sheet stacks its frames downwards, numbered from 1: frame 1 is rows 0 to 80, frame 6
// is rows 400 to 480.
PixelRect FrameRect(int frame) { return {0, kLight * (frame - 1), kLight, kLight * frame}; }

// Where cell 1..16 stands on the board.
std::pair<std::int32_t, std::int32_t> CellPlace(int cell) {
  // Two rows of eight with a pitch of 84, which leaves 4 pixels between lights. Cells 1 and 9 both
  // start at x 66 (84 - 18 and 756 - 690), cells 8 and 16 at x 654.
  return cell <= 8 ? std::pair{84 * cell - 18, 204} : std::pair{84 * cell - 690, 288};
}
// Slots 1 to 4 start at x 120, 280, 440 and 600.
std::int32_t SlotLeft(int slot) { return 160 * slot - 40; }
constexpr std::int32_t kSlotTop = 98;

void SendLightRequest(std::uint8_t subCode, std::string_view body) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendCmd150(subCode, body);
}

void AppendWord(Bytes& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

}  // namespace

// Up to level 34 the smallest range holds; from there each started step of 5 levels adds a page
// and 10 sounds. Level 50 first fits under bound 54, which is row 4, so it gets 12 pages and 70
// sounds. The sounds stop at 120 from level 75 on, while the pages grow to 18.
LightRange LightRangeOfLevel(int level) {
  if (level > 84) return {18, kSoundCount};
  for (int bound = 34, row = 0; bound <= 84; bound += 5, ++row)
    if (level <= bound) return {8 + row, std::min(30 + 10 * row, kSoundCount)};
  return {18, kSoundCount};
}

// With all three levels at 100 the sum is 2.5 + 2.5 + 45 = 50. The reference art weighs most; the
// other two together add at most a tenth of that here.
int LightLevelOf(int typeLevel, int innerForceLevel, int referenceLevel) {
  // The default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(0.025 * typeLevel + 0.025 * innerForceLevel + 0.45 * referenceLevel));
}

std::string_view SoundDisplayName(int sound) {
  if (sound < 1 || sound > kSoundCount) return {};
  return kSoundNames[static_cast<std::size_t>(sound - 1)];
}

// The count is clamped to the 120 existing sounds, and that clamp is what lets the loop end: while
// fewer than 120 numbers are taken, a free one can be found.
std::vector<int> DrawSoundNumbers(int count, const std::function<int(int bound)>& random) {
  count = std::clamp(count, 0, kSoundCount);
  std::vector<bool> taken(kSoundCount + 1, false);
  std::vector<int> numbers;
  constexpr int kRedraws = 64;
  while (static_cast<int>(numbers.size()) < count) {
    int n = 0;
    // Here n == 0 means nothing drawn yet. After 64 draws that hit taken numbers, the walk below
    // steps to the next free one, going from 120 back to 1. An empty `random` yields 1 at each
    // draw, so the result is then simply 1 to count.
    for (int tries = 0; tries < kRedraws && (n == 0 || taken[static_cast<std::size_t>(n)]); ++tries)
      n = 1 + (random ? std::clamp(random(kSoundCount), 0, kSoundCount - 1) : 0);
    while (taken[static_cast<std::size_t>(n)]) n = n % kSoundCount + 1;
    taken[static_cast<std::size_t>(n)] = true;
    numbers.push_back(n);
  }
  // Ordered as text and not by value: 1 to 12 come out as 1, 10, 11, 12, 2, 3 and so on. The rows
  // of the sound list follow this order.
  std::sort(numbers.begin(), numbers.end(),
            [](int a, int b) { return std::to_string(a) < std::to_string(b); });
  return numbers;
}

// Light 7 gives "L07" and light 100 gives "L100". The clamp to 999 limits the text to four
// characters, so it fits the buffer with its terminator.
std::string LightEntryName(int light) {
  char name[8];
  std::snprintf(name, sizeof name, light >= 100 ? "L%03d" : "L%02d", std::clamp(light, 0, 999));
  return name;
}

// --- the board ---

TOds_BuildLight::TOds_BuildLight(const LightStageArt& art) : Art(art) {
  // LoadLightPicture sets the key mask to 1, so the board's own mask of 0 has to be set after the
  // load. The range is not computed here; until ComputeLightRange runs, the defaults of 8 pages
  // and 30 sounds stand.
  LoadLightPicture("cwugon", Board);
  Board.SetKeyMask(0);
  LoadLightPicture("cwtitle", Title);
  ReloadLights();
}

// Turns the stage to kind 3. The name comes from the catalogue; without a catalogue the name given
// at opening stays.
void TOds_BuildLight::PrepareChange(std::uint16_t artId) {
  Art.kind = kChangeKind;
  Art.artId = artId;
  if (const TLF_KFManager* arts = KFManager()) Art.name = Bytes(arts->SkillName(artId));
  ComputeLightRange();
}

// A change of lights goes by the level of the art itself, a new art by the weighted level of
// LightLevelOf. Without a role its levels count as 0. Run this before FillSoundList, which draws
// as many sounds as Range allows.
void TOds_BuildLight::ComputeLightRange() {
  const Tqe_Role* role = Role();
  if (Art.kind == kChangeKind) {
    LightLevel = role != nullptr ? role->SkillLevel(Art.artId) : 0;
  } else {
    const int inner = role != nullptr ? role->BasicSkills[kInnerForceType].Level : 0;
    LightLevel = LightLevelOf(Art.typeLevel, inner, Art.referenceLevel);
  }
  Range = LightRangeOfLevel(LightLevel);
}

void TOds_BuildLight::ReloadLights() {
  for (int cell = 1; cell <= 16; ++cell)
    LoadLightPicture(LightEntryName(FirstLight + cell - 1), CellPictures[static_cast<std::size_t>(cell - 1)]);
}

void TOds_BuildLight::Paint() {
  if (!ScreenPicturesExist()) return;
  Tqe_PlainPic& screen = ScreenPic();
  if (Board.Width() > 0) screen.DrawTo(0, 0, Board, 0);
  const TextLook pageLook = LineLook(kPageInk, 20);
  DrawSmallText(750, 263, std::to_string(Page), pageLook);
  DrawSmallText(750, 278, "/", pageLook);
  DrawSmallText(750, 293, std::to_string(Range.pages), pageLook);
  // The title sheet holds two strips of 60 rows; the simplified mode takes the lower one.
  if (Title.Width() > 0) {
    const std::int32_t top = IsSimplifiedMode(false) ? 60 : 0;
    screen.DrawClipped(255, 27, Title, {0, top, 294, top + 60}, 1);
  }
  // Frame is 0 until the first Tick, and FrameRect(0) would lie above the sheet, so no light is
  // drawn before then.
  if (Frame < 1) return;
  for (int slot = 1; slot <= 4; ++slot)
    if (Slots[static_cast<std::size_t>(slot - 1)] != 0 && SlotPictures[static_cast<std::size_t>(slot - 1)].Width() > 0)
      screen.DrawClipped(SlotLeft(slot), kSlotTop, SlotPictures[static_cast<std::size_t>(slot - 1)], FrameRect(Frame), 1);
  for (int cell = 1; cell <= 16; ++cell) {
    const Tqe_Mem8bit& light = CellPictures[static_cast<std::size_t>(cell - 1)];
    if (light.Width() == 0) continue;
    const auto [x, y] = CellPlace(cell);
    screen.DrawClipped(x, y, light, FrameRect(Frame), 1);
  }
  // The dragged light is centred on the pointer and drawn last, over the board. It waits for a
  // first move, because a mere press has not set DragX and DragY yet.
  if (DraggedCell != 0 && DragMoved && DraggedLight.Width() > 0)
    screen.DrawAdditiveClipped(DragX - kLight / 2, DragY - kLight / 2, DraggedLight, FrameRect(Frame), 1);
}

// The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x000000E0
// it is 240, which is over 200 and steps the frame. Frames run 1 to 6 and back to 1.
void TOds_BuildLight::Tick(std::uint32_t nowMs) {
  if (nowMs - LastTickMs <= kLightFrameMs) return;
  LastTickMs = nowMs;
  Frame = Frame >= kLightFrames ? 1 : Frame + 1;
}

// Right and bottom edges are exclusive, so the gaps hit nothing: cell 1 covers x 66 to 145, cell 2
// begins at 150.
int TOds_BuildLight::CellAt(std::int32_t x, std::int32_t y) {
  for (int cell = 1; cell <= 16; ++cell) {
    const auto [left, top] = CellPlace(cell);
    if (x >= left && x < left + kLight && y >= top && y < top + kLight) return cell;
  }
  return 0;
}

// Light numbers start at 1, so 0 can stand for an empty slot.
bool TOds_BuildLight::SlotsFilled() const {
  return std::all_of(Slots.begin(), Slots.end(), [](std::uint8_t s) { return s != 0; });
}

void TOds_BuildLight::MouseDown(platform::MouseButton button, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  const int cell = CellAt(x, y);
  if (cell == 0) return;
  DraggedCell = cell;
  DragMoved = false;
  LoadLightPicture(LightEntryName(FirstLight + cell - 1), DraggedLight);
}

void TOds_BuildLight::MouseMove(std::int32_t x, std::int32_t y) {
  if (DraggedCell == 0) return;
  DragMoved = true;
  DragX = x;
  DragY = y;
}

// A drop over a slot replaces what it held; the same light may fill several slots. The drag state
// is cleared whether or not a slot was hit.
void TOds_BuildLight::MouseUp(platform::MouseButton button, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  if (DraggedCell != 0)
    for (int slot = 1; slot <= 4; ++slot) {
      if (x < SlotLeft(slot) || x > SlotLeft(slot) + kLight || y < kSlotTop || y > kSlotTop + kLight) continue;
      // The cell is turned into a light number by the page shown. The highest is 144, cell 16 on
      // page 18, which still fits the slot's byte.
      const int light = FirstLight + DraggedCell - 1;
      Slots[static_cast<std::size_t>(slot - 1)] = static_cast<std::uint8_t>(light);
      LoadLightPicture(LightEntryName(light), SlotPictures[static_cast<std::size_t>(slot - 1)]);
      break;
    }
  DraggedCell = 0;
  DragMoved = false;
  DragX = DragY = 0;
}

// Pages 1 and 2 both show lights 1 to 16, so going from 2 to 1 changes only the number. From page
// 2 on, FirstLight is 1 + 8 * (Page - 2); both paging methods must keep that.
void TOds_BuildLight::PreviousPage() {
  if (Page <= 1) return;
  --Page;
  if (Page < 2) return;
  FirstLight -= 8;
  ReloadLights();
}

void TOds_BuildLight::NextPage() {
  if (Page >= Range.pages) return;
  ++Page;
  // Page 3 is the first that scrolls, to lights 9 to 24. On the last page the final cell is light
  // 8 * pages, for example 64 with 8 pages.
  if (Page < 3) return;
  FirstLight += 8;
  ReloadLights();
}

// --- the panel ---

TOds_LightForm::TOds_LightForm() {
  SetBounds(0, 380, 800, 120);
  // Remembered so that CloseLightForm can put it back. It has to be read before OpenLightStage
  // sets the stage's own scene kind.
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) FoundSceneKind = scene->SceneKind;
  LabelBar = MenuPicture("cwugon26");
  CellFrame = MenuPicture("cwugon28");
  OkButton = &AddPictureButton(*this, 302, 66, 48, 20, MenuPicture("yes001"));
  OkButton->OnClick = [this] { Finish(); };
  CancelButton = &AddPictureButton(*this, 450, 66, 48, 20, MenuPicture("yes002"));
  CancelButton->OnClick = [this] { Cancel(); };
  ListButton = &AddPictureButton(*this, 332, 18, 17, 20, MenuPicture("ivt005"));
  ListButton->OnClick = [this] {
    if (SoundList) SoundList->PopupAt(Left + 164, Top + 37);
  };
  TestButton = &AddPictureButton(*this, 435, 16, 90, 25, LetteredPicture("cwugon17", "cwugon18"));
  TestButton->OnClick = [this] {
    if (const std::string_view entry = EffectEntryName(ChosenSound); !entry.empty()) PlaySoundOnce(entry, 0);
  };
  PreviewButton = &AddPictureButton(*this, 575, 16, 90, 25, LetteredPicture("cwugon13", "cwugon14"));
  PreviewButton->OnClick = [this] { Preview(); };
  // The negative tops place the paging buttons above the panel, over the board: 380 - 147 is
  // screen row 233.
  PreviousButton = &AddPictureButton(*this, 744, -147, 21, 31, MenuPicture("cwugon8"));
  PreviousButton->OnClick = [] {
    if (TOds_BuildLight* stage = BuildLight()) stage->PreviousPage();
  };
  NextButton = &AddPictureButton(*this, 744, -72, 21, 31, MenuPicture("cwugon9"));
  NextButton->OnClick = [] {
    if (TOds_BuildLight* stage = BuildLight()) stage->NextPage();
  };
  SoundList = std::make_unique<TOds_WugonPop>(TOds_WugonPop::kSoundList);
  SoundList->OnRowChosen = [this](int row) { SelectSound(row); };
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(SoundList.get());
  SoundList->CreateScrollParts();
}

// The menu handler knows the list by plain pointer, as the open popup and as a window. Both must
// go before the member is freed, or the handler would keep a dangling pointer.
TOds_LightForm::~TOds_LightForm() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->PopList == SoundList.get()) handler->SetPopList(nullptr);
    handler->RemoveWindow(SoundList.get());
  }
}

void TOds_LightForm::Paint() {
  DrawMenuPicture(LabelBar, Left + 157, Top + 12, true);
  DrawSmallText(Left + 85, Top + 20, "音效挑选"_gbk, LineLook(kLabelInk, 200));
  DrawSmallText(Left + 170, Top + 21, ChosenText, LineLook(kSoundChosenInk, 200));
}

void TOds_LightForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (const TOds_BuildLight* stage = BuildLight()) {
    // While a light is dragged the frame stays on the cell it came from; otherwise it follows the
    // pointer.
    const int framed = stage->DraggedCell != 0 ? stage->DraggedCell : TOds_BuildLight::CellAt(mx, my);
    if (framed != 0) {
      const auto [x, y] = CellPlace(framed);
      DrawMenuPicture(CellFrame, x - 1, y - 1, true);
    }
  }
  PaintWindow(handler);
}

// Draws a fresh random choice of sounds. Row k of the list and SoundNumbers[k] belong together,
// which SelectSound relies on; the number shown before the name is the row's and not the sound's.
void TOds_LightForm::FillSoundList() {
  const TOds_BuildLight* stage = BuildLight();
  SoundNumbers = DrawSoundNumbers(stage != nullptr ? stage->Range.sounds : 0, Ports().random);
  std::vector<Bytes> rows;
  for (std::size_t k = 0; k < SoundNumbers.size(); ++k)
    rows.push_back(std::to_string(k + 1) + "." + std::string(SoundDisplayName(SoundNumbers[k])));
  SoundList->SetRows(std::move(rows));
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

// A row outside the list leaves the earlier choice in place.
void TOds_LightForm::SelectSound(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= SoundNumbers.size()) return;
  ChosenText = SoundList->Rows[static_cast<std::size_t>(row)];
  ChosenSound = SoundNumbers[static_cast<std::size_t>(row)];
}

void TOds_LightForm::Preview() {
  const TOds_BuildLight* stage = BuildLight();
  if (stage == nullptr || !stage->SlotsFilled()) return;
  if (ChosenSound == 0) {
    AddStageNote("请选择音效"_gbk);
    return;
  }
  if (stage->Art.kind == kCombinedKind) {
    // Nine bytes: the partner's id with its low byte first, the four lights and the sound. Here
    // the server gets the request instead of the local demonstration.
    Bytes body;
    const std::int32_t partner = CommandForm().PendingValueOf(PendingFeature::PendingPartner).value_or(0);
    for (int i = 0; i < 4; ++i) body += static_cast<char>((static_cast<std::uint32_t>(partner) >> (8 * i)) & 0xFF);
    for (const std::uint8_t light : stage->Slots) body += static_cast<char>(light);
    body += static_cast<char>(ChosenSound);
    SendLightRequest(kPreviewCombined, body);
    return;
  }
  const LightStagePorts& ports = LightStagePortSet();
  // Hiding keeps the panel and its choices alive; ShowLightFormAgain brings it back.
  HideLightForm();
  if (ports.demoOpen && ports.demoOpen()) return;
  if (ports.startDemo) ports.startDemo(stage->Slots, EffectEntryName(ChosenSound));
}

void TOds_LightForm::Finish() {
  const TOds_BuildLight* stage = BuildLight();
  if (stage == nullptr) return;
  if (!stage->SlotsFilled()) {
    AddStageNote("请挑选武功光影"_gbk);
    return;
  }
  if (ChosenSound == 0) return;
  Tqe_OKCancelForm* question = OKCancelForm();
  if (question == nullptr) return;
  // The answer arrives later, when the stage may be gone, so the callback captures nothing and
  // looks up board and panel again.
  question->AskWithTag(std::string("确定要完成此自创「"_gbk) + stage->Art.name + std::string("」武功？"_gbk), 0,
                       [](bool ok, std::int32_t) {
                         const TOds_BuildLight* built = BuildLight();
                         const TOds_LightForm* panel = LightForm();
                         if (built == nullptr || panel == nullptr) return;
                         // A refusal does not lead back to the panel: it cancels the creation and
                         // closes the stage.
                         if (!ok) {
                           SendLightRequest(kCancelLightCreation, {});
                           CloseLightStage();
                           return;
                         }
                         // The body is the art id, the partner's art id (kind 2), the type code
                         // (kinds 1 and 2), four lights, the sound and the name (kinds 1 and 2).
                         // Before the name that makes 8 bytes for kind 1 and 10 for kind 2; kind 3
                         // is 7 bytes in all. `art` refers into the board, so the stage is closed
                         // only after the body is sent.
                         const LightStageArt& art = built->Art;
                         Bytes body;
                         AppendWord(body, art.artId);
                         if (art.kind == kCombinedKind) AppendWord(body, art.partnerArtId);
                         if (art.kind != kChangeKind) body += static_cast<char>(art.typeCode);
                         for (const std::uint8_t light : built->Slots) body += static_cast<char>(light);
                         body += static_cast<char>(panel->ChosenSound);
                         if (art.kind != kChangeKind) body += art.name;
                         const std::uint8_t subCode =
                             art.kind == kOrdinaryKind ? kFinishOrdinary : art.kind == kCombinedKind ? kFinishCombined : kFinishChange;
                         SendLightRequest(subCode, body);
                         CloseLightStage();
                       });
}

void TOds_LightForm::Cancel() {
  const TOds_BuildLight* stage = BuildLight();
  // Kind 3 creates no art, so leaving it sends nothing.
  if (stage != nullptr && stage->Art.kind != kChangeKind) SendLightRequest(kCancelLightCreation, {});
  CloseLightStage();
}

LightStagePorts& LightStagePortSet() {
  static LightStagePorts ports;
  return ports;
}

TOds_BuildLight* BuildLight() { return StageSlot().get(); }
TOds_LightForm* LightForm() { return PanelSlot().get(); }

// The old stage is closed first, so its panel restores the scene kind before the new one records
// it; otherwise closing would lead back into the light stage. For the same reason `art` must not
// refer into the board that is being closed.
void OpenLightStage(const LightStageArt& art) {
  CloseLightStage();
  StageSlot() = std::make_unique<TOds_BuildLight>(art);
  PanelSlot() = std::make_unique<TOds_LightForm>();
  TOds_BuildLight& stage = *StageSlot();
  if (art.kind == kChangeKind) stage.PrepareChange(art.artId);
  stage.ComputeLightRange();
  TOds_LightForm& panel = *PanelSlot();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&panel);
  panel.SetVisible(true);
  panel.FillSoundList();
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kSceneLightBuilder;
}

void CloseLightForm() {
  // Moving the pointer out makes LightForm() null at once, although the panel itself lives on
  // until it is freed. Without a menu handler it is freed at the end of this block.
  if (std::unique_ptr<TOds_LightForm> panel = std::move(PanelSlot())) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = panel->FoundSceneKind;
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->RemoveWindow(panel.get());
      // Closing runs inside one of the panel's own clicks: freed after the frame.
      handler->QueueFree(std::move(panel));
    }
  }
}

void FreeLightBoard() { StageSlot().reset(); }

void CloseLightStage() {
  CloseLightForm();
  FreeLightBoard();
}

void HideLightForm() {
  if (TOds_LightForm* panel = LightForm()) panel->SetVisible(false);
}

void ShowLightFormAgain() {
  if (TOds_LightForm* panel = LightForm()) panel->SetVisible(true);
}

}  // namespace xv
