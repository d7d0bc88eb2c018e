/*
 * Keeps twenty lanterns with their riddles, draws them with their glow, tests the mouse against
 * them and applies the server's updates. The handler sits in one static slot; its constructor
 * places the lanterns and reads the riddle table, and message bodies later fill in riddle, answer,
 * winner and prize. Lanterns near the view are handed to it as raw pointers, and a click sends the
 * lantern's number to the server. GuessLights returns null before CreateGuessLights and after
 * ClearGuessLights, which also ends the life of the lantern pointers handed out.
 */
#include "windows/guess_light.h"

#include <algorithm>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/quiz_constants.h"
#include "messages/family_common.h"
#include "resources/pixel_routines.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::array<std::array<std::int16_t, 2>, TOds_GuessLightHandler::kLanterns> kLtRiddleLanternPoints{{
    {103, 760},  {213, 723},  {323, 677},  {447, 633},  {551, 597},  {655, 562},  {751, 528},
    {843, 497},  {928, 469},  {1022, 441}, {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457},
    {1487, 485}, {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945},
}};
constexpr std::size_t kLtMostRiddleFileBytes = 4 + 225 * 100000;
constexpr std::size_t kLtPrizeNoticeBytes = 74;
constexpr std::uint8_t kLtLanternClick = 15;

std::unique_ptr<TOds_GuessLightHandler>& RiddleLightsSlot() {
  static std::unique_ptr<TOds_GuessLightHandler> handler;
  return handler;
}

// False as well while the scene, the man manager or the own man does not exist; DrawLightMask then
// draws no glow.
bool LanternOwnOnMap() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_ManManager* men = ManManager();
  return scene != nullptr && men != nullptr && men->OwnMan != nullptr && men->OwnMan->MapId == scene->MapId;
}

}  // namespace

void TOds_GuessLight::DrawLantern(std::int32_t originX, std::int32_t originY, std::uint32_t now) {
  // The unsigned difference stays right when the clock wraps. However late the call comes, one
  // step is taken, and a gap of exactly 250 ms does not step yet. This runs before the picture
  // check, so the animation goes on while nothing can be drawn.
  if (now - AnimationTick > kStepMs) {
    AnimationTick = now;
    Frame = (Frame + 1) % kFrames;
    HalfStep = 1 - HalfStep;
  }
  if (!ScreenPicturesExist() || !CachePicDBExists()) return;
  // The frames lie one below another in the picture: frame 2 is the strip from row 408 to row 612.
  CachePicDB().DrawToPlainPicClipped(Picture, ScreenPic(), {0, kHeight * Frame, kWidth, kHeight * (Frame + 1)}, X - originX,
                                     Y - originY, true);
}

void TOds_GuessLight::DrawLightMask(int kind, std::int32_t centreX, std::int32_t centreY) const {
  if (kind < 1 || kind > 4 || !LanternOwnOnMap() || !ScreenPicturesExist()) return;
  const Tqe_PlainPic& mask = LightMask(kind, HalfStep % 2);
  Tqe_PlainPic& light = ScreenPic2();
  if (mask.Pixels() == nullptr || light.Pixels() == nullptr) return;
  // The mask is clipped to the screen and the kept part is passed on in mask coordinates. A mask
  // 100 wide centred at x 30 has x0 -20, so left becomes 0 and the source starts at column 20.
  const std::int32_t x0 = centreX - mask.Width() / 2, y0 = centreY - mask.Height() / 2;
  const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
  const std::int32_t right = std::min(x0 + mask.Width(), kScreenPicWidth);
  const std::int32_t bottom = std::min(y0 + mask.Height(), kScreenPicHeight);
  if (left >= right || top >= bottom) return;
  BlendMaxDoubled(mask.Pixels(), mask.Pitch(), light.Pixels(), light.Pitch(), {left - x0, top - y0, right - x0, bottom - y0},
                  left, top);
}

void TOds_GuessLight::PaintAndHitTest(std::int32_t originX, std::int32_t originY, std::uint32_t now, bool) {
  DrawLantern(originX, originY, now);
  const std::int32_t sx = X - originX, sy = Y - originY;
  if (Answerable) DrawLightMask(1, sx + 45, sy + 90);
  Tqe_MenuHandler* menu = MenuHandler();
  if (menu == nullptr || !CachePicDBExists()) return;
  const std::int32_t mx = menu->MouseX - sx, my = menu->MouseY - sy;
  // The point is tested against the frame now shown, hence the row shift by kHeight * Frame. A
  // later hit overwrites Hit, so where lanterns overlap the one painted last gets the mouse.
  if (mx >= 0 && mx < kWidth && my >= 0 && my < kHeight && CachePicDB().IsOpaqueAt(Picture, mx, my + kHeight * Frame))
    menu->Hit = this;
}

void TOds_GuessLight::DrawInfo(std::int32_t originX, std::int32_t originY) const {
  const std::int32_t x = X - originX, y = Y - originY;
  DrawSmallText(x, y + 40, RiddleText, LineLook(0xFFFF, 128, 0x001F, 18));
  // Rounds up to lines of 16 bytes so that the answer starts below the riddle: 40 bytes give 3
  // lines and put the answer at y + 100. An empty riddle takes no line.
  const auto lines = static_cast<std::int32_t>((RiddleText.size() + 15) / 16);
  DrawSmallText(x, y + 40 + 20 * lines, AnswerText, LineLook(0xFFFF, 128, 0xF800, 18));
  // Without an answer text the winner and prize lines are left out too.
  if (AnswerText.empty()) return;
  DrawSmallText(x, y + 60 + 20 * lines, std::string("答对者："_gbk) + WinnerName, LineLook(0xFFFF, 240, 0x001F, 18));
  DrawSmallText(x, y + 80 + 20 * lines, std::string("奖品："_gbk) + PrizeName, LineLook(0xFFFF, 240, 0x0540, 18));
}

void TOds_GuessLight::Click() {
  TOds_GuessLightHandler* lights = GuessLights();
  if (lights == nullptr || lights->QuizOpen || !Answerable) return;
  // Set before the sender is looked up, so the lantern is remembered even when there is no stage
  // to send through.
  lights->ClickedLantern = static_cast<std::uint8_t>(Number);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendCmd148(kLtLanternClick, 0, {}, Number);
}

TOds_GuessLightHandler::TOds_GuessLightHandler() {
  for (int i = 0; i < kLanterns; ++i) {
    auto lantern = std::make_unique<TOds_GuessLight>();
    // Lantern() relies on this order: index i holds lantern number i + 1.
    lantern->Number = i + 1;
    lantern->X = kLtRiddleLanternPoints[static_cast<std::size_t>(i)][0];
    lantern->Y = kLtRiddleLanternPoints[static_cast<std::size_t>(i)][1];
    lantern->Picture = MenuPicture(i + 1 <= 11 ? "glt002" : "glt001");
    Lanterns[static_cast<std::size_t>(i)] = std::move(lantern);
  }
  // If the read or the decoding fails, Riddles stays empty and Riddle() gives null for each
  // number; the lanterns still exist and can be clicked, but show no riddle text.
  if (auto bytes = ResourceFiles().ReadWholeFile(QuizFileName(2), kLtMostRiddleFileBytes))
    if (auto read = ReadQuestionFile(*bytes, QuizFileKey(2))) Riddles = std::move(*read);
}

void TOds_GuessLightHandler::AddVisibleLanterns(Tqe_MapCtrl& view, std::uint16_t sceneMap) {
  if (sceneMap != kRiddleLanternMap) return;
  // The margins let in a lantern that is only partly in view: with OriginX 1000, X from 905 to
  // 1895 passes.
  const std::int32_t ox = view.OriginX, oy = view.OriginY;
  for (const auto& lantern : Lanterns)
    if (lantern->X >= ox - TOds_GuessLight::kWidth && lantern->X <= ox + 895 && lantern->Y >= oy - TOds_GuessLight::kHeight &&
        lantern->Y <= oy + 744)
      view.AddDrawItem(lantern.get(), DrawKind::RiddleLantern, 0, lantern->X, lantern->Y);
}

// The pointer leads into Riddles, so it holds only until that vector changes. Number 0, the mark
// of an answered lantern, gives null.
const QuizQuestion* TOds_GuessLightHandler::Riddle(int riddleNumber) const {
  return riddleNumber >= 1 && static_cast<std::size_t>(riddleNumber) <= Riddles.size() ? &Riddles[static_cast<std::size_t>(riddleNumber - 1)]
                                                                                        : nullptr;
}

TOds_GuessLight* TOds_GuessLightHandler::Lantern(int number) const {
  return number >= 1 && number <= kLanterns ? Lanterns[static_cast<std::size_t>(number - 1)].get() : nullptr;
}

void TOds_GuessLightHandler::SetRiddles(std::string_view body) {
  // Each lantern takes two bytes, low byte first: 2C 01 is riddle 300. A short body leaves the
  // remaining lanterns as they were, and an odd last byte is ignored.
  for (int i = 1; i <= kLanterns && body.size() >= 2; ++i, body.remove_prefix(2)) {
    const int riddle = static_cast<std::uint8_t>(body[0]) | static_cast<std::uint8_t>(body[1]) << 8;
    TOds_GuessLight& lantern = *Lantern(i);
    lantern.RiddleNumber = riddle;
    lantern.Answerable = riddle != 0;
    // A riddle number outside the table leaves the lantern without a riddle text.
    const QuizQuestion* record = Riddle(riddle);
    lantern.RiddleText = riddle == 0 ? std::string("已被答过！"_gbk) : record != nullptr ? record->question : std::string();
  }
}

void TOds_GuessLightHandler::SetRiddle(int number, int riddleNumber) {
  TOds_GuessLight* lantern = Lantern(number);
  if (lantern == nullptr) return;
  lantern->RiddleNumber = riddleNumber;
  const QuizQuestion* record = Riddle(riddleNumber);
  lantern->RiddleText = riddleNumber == 0 ? std::string("已被答过！"_gbk) : record != nullptr ? record->question : std::string();
  // Clearing these texts keeps DrawInfo from showing the last answer, winner and prize beneath the
  // new riddle.
  lantern->AnswerText.clear();
  lantern->WinnerName.clear();
  lantern->PrizeName.clear();
  lantern->Answerable = true;
}

void TOds_GuessLightHandler::Disable(int number) {
  if (TOds_GuessLight* lantern = Lantern(number)) lantern->Answerable = false;
}

void TOds_GuessLightHandler::SetAnswered(std::string_view body) {
  if (body.size() < 7) return;
  TOds_GuessLight* lantern = Lantern(static_cast<std::uint8_t>(body[0]));
  if (lantern == nullptr) return;
  // The number is put together low byte first; the cast to an unsigned byte keeps 0x80 and above
  // from spreading a sign bit over the higher bytes. Body 05 01 02 00 00 2C 01 means lantern 5,
  // winner 513, prize 300.
  std::int32_t winner = 0;
  for (int i = 0; i < 4; ++i) winner |= static_cast<std::int32_t>(static_cast<std::uint8_t>(body[1 + i])) << (8 * i);
  const auto prize = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[5]) | static_cast<std::uint8_t>(body[6]) << 8);
  lantern->Answerable = false;
  if (const QuizQuestion* record = Riddle(lantern->RiddleNumber)) {
    lantern->RiddleText = record->question;
    lantern->AnswerText = record->answers[0];
  }
  // An unknown player leaves WinnerName as it was, whereas the prize name is replaced on each
  // call.
  if (auto name = KnownPlayerName(winner)) lantern->WinnerName = *name;
  lantern->PrizeName = ItemName(prize);
  const Tqe_Man* own = OwnMan();
  if (own != nullptr && own->Id == winner)
    Notice(CutOnCharacter(std::string("获得奖品："_gbk) + lantern->PrizeName, kLtPrizeNoticeBytes));
}

TOds_GuessLightHandler* GuessLights() { return RiddleLightsSlot().get(); }

// A second call returns the existing handler with its riddles and answers; a fresh start needs
// ClearGuessLights first.
TOds_GuessLightHandler& CreateGuessLights() {
  if (!RiddleLightsSlot()) RiddleLightsSlot() = std::make_unique<TOds_GuessLightHandler>();
  return *RiddleLightsSlot();
}

void ClearGuessLights() {
  RiddleLightsSlot().reset();
}

}  // namespace xv
