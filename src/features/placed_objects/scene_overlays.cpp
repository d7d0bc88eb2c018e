/*
 * Runs the scene's wish lanterns, the battle fog, the arrow volley and the trap. Each has one slot
 * that owns its object: a start or reset function fills it, and an empty slot means it isn't
 * there. Animation advances inside the draw calls, from the tick passed in. The lantern messages
 * fill lanterns by number, and clicks go out as a home command or to the read hook.
 * DrawSceneVolleys also frees the volley and the trap when they have ended.
 */
#include "features/placed_objects/scene_overlays.h"

#include <algorithm>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/placed_objects/ods_item_npc.h"
#include "messages/family_common.h"
#include "resources/pixel_routines.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_pictures.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

// The index plus one is the lantern's number, so the order must not change. Points 21 to 36 repeat
// points 1 to 16 with y greater by 180, as (103, 720) and (103, 900) show.
constexpr std::array<std::array<std::int16_t, 2>, 36> kLanternPoints{{
    {103, 720},  {213, 683},  {323, 637},  {447, 593},  {551, 557},  {655, 522},  {751, 488},  {843, 457},  {928, 429},
    {1022, 401}, {1114, 378}, {1256, 365}, {1326, 395}, {1405, 417}, {1487, 445}, {1582, 476}, {1902, 636}, {2326, 785},
    {2701, 913}, {2799, 945}, {103, 900},  {213, 863},  {323, 817},  {447, 773},  {551, 737},  {655, 702},  {751, 668},
    {843, 637},  {928, 609},  {1022, 581}, {1114, 558}, {1256, 545}, {1326, 575}, {1405, 597}, {1487, 625}, {1582, 656},
}};
constexpr std::uint32_t kLanternStepMs = 250, kFogStepMs = 100, kArrowStepMs = 10, kTrapStepMs = 560;
constexpr int kWishHereSubCode = 0x3F;

// The slot lives in a function so that it is built on first use. The three slots below work the
// same way.
std::unique_ptr<Tmir_WhishLightHandler>& LightsSlot() {
  static std::unique_ptr<Tmir_WhishLightHandler> handler;
  return handler;
}
std::unique_ptr<Tmir_MovingPic>& FogSlot() {
  static std::unique_ptr<Tmir_MovingPic> fog;
  return fog;
}
std::unique_ptr<Tmir_MovingArrow>& ArrowSlot() {
  static std::unique_ptr<Tmir_MovingArrow> volley;
  return volley;
}
std::unique_ptr<Tmir_MovinGjiguan>& TrapSlot() {
  static std::unique_ptr<Tmir_MovinGjiguan> trap;
  return trap;
}

// A picture without size, as a failed load can leave it, is skipped.
void DrawKeyed(Tqe_PlainPic& out, const Tqe_Mem8bit& picture, std::int32_t x, std::int32_t y, const PixelRect& rect) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  out.DrawClipped(x, y, picture, rect, 1);
}

PixelRect Whole(const Tqe_Mem8bit& picture) { return {0, 0, picture.Width(), picture.Height()}; }

}  // namespace

// --- the wish lanterns ---

void Tmir_WishLight::DrawInView(std::int32_t originX, std::int32_t originY, std::uint32_t now, bool ownOnMap) {
  // The unsigned difference stays right when the tick counter wraps round. One call moves one
  // frame at most, however long the pause was. Frame runs 0 to 4 and round again, while Blink
  // switches between the two glow masks.
  if (now - LastTick > kLanternStepMs) {
    LastTick = now;
    Frame = static_cast<std::uint8_t>((Frame + 1) % 5);
    Blink = static_cast<std::uint8_t>(1 - Blink);
  }
  if (!ScreenPicturesExist()) return;
  const std::int32_t sx = X - originX, sy = Y - originY;
  Tqe_PlainPic& out = ScreenPic();
  // The frames lie one below the other in the picture, so frame 2 is the strip from 2 * kHeight to
  // 3 * kHeight.
  if (CachePicDBExists())
    CachePicDB().DrawToPlainPicClipped(Picture, out, {0, kHeight * Frame, kWidth, kHeight * Frame + kHeight}, sx, sy, true);
  // The glow is light, not colour: it brightens the light picture around the lantern, as every
  // glow mask of the scene does (merged into the frame's colours it would stamp the mask's
  // values over the scene as a dark square).
  if (HasWish != 0 && ownOnMap) {
    const Tqe_PlainPic& glow = LightMask(1, Blink);
    Tqe_PlainPic& light = ScreenPic2();
    if (glow.Pixels() != nullptr && light.Pixels() != nullptr) {
      // The glow is centred 45 right of and 90 below the lantern's top-left corner, then clipped
      // by hand because the blend works on raw pixels. With sx = 10 and a mask 200 wide, x0 is
      // -45, so drawing starts at screen 0 with mask column 45.
      const std::int32_t x0 = sx + 45 - glow.Width() / 2, y0 = sy + 90 - glow.Height() / 2;
      const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
      const std::int32_t right = std::min(x0 + glow.Width(), kScreenPicWidth);
      const std::int32_t bottom = std::min(y0 + glow.Height(), kScreenPicHeight);
      if (left < right && top < bottom)
        BlendMaxDoubled(glow.Pixels(), glow.Pitch(), light.Pixels(), light.Pitch(),
                        {left - x0, top - y0, right - x0, bottom - y0}, left, top);
    }
  }
  Tqe_MenuHandler* menu = MenuHandler();
  if (menu == nullptr || !CachePicDBExists()) return;
  const std::int32_t mx = menu->MouseX - sx, my = menu->MouseY - sy;
  // The pixel test uses the first frame of the strip, whichever frame is shown. A lantern drawn
  // later replaces an earlier hit, so the one on top wins.
  if (mx >= 0 && mx < kWidth && my >= 0 && my < kHeight && CachePicDB().IsOpaqueAt(Picture, mx, my)) menu->Hit = this;
}

// Only a lantern that holds a wish has a caption, as it names the wisher.
void Tmir_WishLight::DrawCaption(std::int32_t originX, std::int32_t originY) const {
  if (HasWish == 0) return;
  TheManPainter().Text(X - originX, Y - originY + 60, 0, 65535, 31, 240, 18, std::string("许愿者："_gbk) + WisherName);
}

void Tmir_WishLight::Click() {
  // A lantern with a wish is read through the hook, which may be empty. A free one asks to place a
  // wish, unless the player has already made one. Nothing changes in the lantern here; its wish
  // arrives through ReadWishLantern or ReadWishLanterns.
  if (HasWish != 0) {
    if (ReadWishHook()) ReadWishHook()(Number);
    return;
  }
  const Tmir_WhishLightHandler* lights = WishLights();
  if (lights != nullptr && lights->WishedToday != 0) return Notice("你今天许过愿了"_gbk);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
    sender->SendHomeCommand(kWishHereSubCode, Bytes(1, static_cast<char>(Number)));
}

Tmir_WhishLightHandler::Tmir_WhishLightHandler() {
  for (std::size_t i = 0; i < Lanterns.size(); ++i) {
    auto lantern = std::make_unique<Tmir_WishLight>();
    lantern->X = kLanternPoints[i][0];
    lantern->Y = kLanternPoints[i][1];
    lantern->Number = static_cast<std::uint8_t>(i + 1);
    // Numbers 1 to 11 and 21 to 31 are the points up to x = 1114, where y falls as x grows. They
    // take the second picture and the rest the first.
    const bool second = (i + 1 <= 11) || (i + 1 >= 21 && i + 1 <= 31);
    lantern->Picture = MenuPicture(second ? "glt002" : "glt001");
    Lanterns[i] = std::move(lantern);
  }
}

void Tmir_WhishLightHandler::AddToDrawList(Tqe_MapCtrl& view, std::uint16_t mapId) {
  if (mapId != kWishLanternMap) return;
  const std::int32_t ox = view.OriginX, oy = view.OriginY;
  for (const auto& lantern : Lanterns) {
    // Lanterns partly outside the view are kept too: the margin is one lantern size at the left
    // and top, and reaches 895 and 744 from the origin at the right and bottom.
    if (lantern->X < ox - Tmir_WishLight::kWidth || lantern->X >= ox + 895 || lantern->Y < oy - Tmir_WishLight::kHeight ||
        lantern->Y >= oy + 744)
      continue;
    // The list gets a plain pointer and the handler keeps ownership, so the lanterns must not be
    // freed while the list is in use.
    view.AddDrawItem(lantern.get(), DrawKind::WishLight, 0, lantern->X, lantern->Y);
  }
}

Tmir_WishLight* Tmir_WhishLightHandler::Lantern(int number) const {
  // Numbers count from 1; 0 and anything above 36 give null, which FillLantern relies on to reject
  // a bad number.
  return number >= 1 && number <= 36 ? Lanterns[static_cast<std::size_t>(number - 1)].get() : nullptr;
}

Tmir_WhishLightHandler* WishLights() { return LightsSlot().get(); }

void FreeAllWishLights() { LightsSlot().reset(); }

void ResetLanterns(std::string_view body) {
  // Mode 2 changes nothing, and mode 1 creates the lanterns only when there are none. Any other
  // mode, and an empty body, builds them anew, which drops all wishes and the WishedToday mark.
  const std::uint8_t mode = body.empty() ? 0 : static_cast<std::uint8_t>(body[0]);
  if (mode == 2) return;
  if (mode == 1 && LightsSlot()) return;
  FreeAllWishLights();
  LightsSlot() = std::make_unique<Tmir_WhishLightHandler>();
}

namespace {

// One lantern's wish; false when its number lies outside 1..36.
bool FillLantern(std::uint32_t playerId, std::uint8_t number, std::string_view text, std::uint32_t ownId) {
  Tmir_WhishLightHandler* lights = WishLights();
  Tmir_WishLight* lantern = lights != nullptr ? lights->Lantern(number) : nullptr;
  if (lantern == nullptr) return false;
  const std::optional<Bytes> name = KnownPlayerName(static_cast<std::int32_t>(playerId));
  // The name is copied when the message is read. A wisher who isn't known then keeps the
  // placeholder, even if he appears later.
  lantern->WisherName = name ? *name : Bytes("不在线上"_gbk);
  lantern->WishText = Bytes(text);
  lantern->HasWish = 1;
  if (playerId == ownId) lights->WishedToday = 1;
  return true;
}

}  // namespace

void ReadWishLantern(std::string_view body, std::uint32_t ownId) {
  if (WishLights() == nullptr) return;
  BodyCursor in(body);
  const std::uint32_t player = in.DWord();
  const std::uint8_t number = in.Byte();
  // The text has no length byte here and runs to the end of the body, unlike the records of
  // ReadWishLanterns.
  FillLantern(player, number, in.Bytes(in.Remaining()), ownId);
}

void ReadWishLanterns(std::string_view body, std::uint32_t ownId) {
  if (WishLights() == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint32_t player = in.DWord();
    const std::uint8_t number = in.Byte();
    // The inner call reads the length byte before the outer one takes that many bytes of text.
    const std::string_view text = in.Bytes(in.Byte());
    // A bad lantern number ends the list; the wishes read before it stay.
    if (!FillLantern(player, number, text, ownId)) return;
  }
}

bool TakeWishSlot(std::string_view body) {
  Tmir_WhishLightHandler* lights = WishLights();
  if (lights == nullptr || body.empty()) return false;
  lights->ChosenLantern = static_cast<std::uint8_t>(body[0]);
  return true;
}

// Returns the stored hook itself, so a caller sets it by assignment. It starts empty, which is why
// Click tests it first.
std::function<void(int number)>& ReadWishHook() {
  static std::function<void(int)> hook;
  return hook;
}

// --- the fog ---

Tmir_MovingPic::Tmir_MovingPic(const std::function<int(int)>& random, std::int32_t offsetX, std::int32_t offsetY) {
  static constexpr std::array<const char*, 4> kNames{"BFog1", "BFog2", "SFog1", "SFog2"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    LoadManArchivePicture("pic\\ItemNpc3.mrg", kNames[i], Pictures[i]);
    Xs[i] = random(1200) + offsetX - 200;
    Ys[i] = random(800) + offsetY - 200;
  }
}

void Tmir_MovingPic::Update(std::uint32_t now, const std::function<int(int)>& random) {
  // However late the call comes, the fog moves a single step: 5 to the left and 2 up.
  if (now - LastMove >= kFogStepMs) {
    LastMove = now;
    for (std::size_t i = 0; i < Xs.size(); ++i) {
      Xs[i] -= 5;
      Ys[i] -= 2;
    }
  }
  // A cloud that has left by the left or the top edge gets both coordinates anew near the lower
  // right corner, from where it drifts across again.
  for (std::size_t i = 0; i < Xs.size(); ++i)
    if (Xs[i] < -400 || Ys[i] < -300) {
      Xs[i] = random(800) + kScreenPicWidth - 100;
      Ys[i] = random(400) + kScreenPicHeight - 250;
    }
}

void Tmir_MovingPic::Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t offsetX, std::int32_t offsetY,
                          const std::function<int(int)>& random) {
  Update(now, random);
  for (std::size_t i = 0; i < Xs.size(); ++i) DrawKeyed(out, Pictures[i], Xs[i] + offsetX, Ys[i] + offsetY, Whole(Pictures[i]));
}

void StartBattleFog(const std::function<int(int)>& random, std::int32_t offsetX, std::int32_t offsetY) {
  // A fog already running stays as it is, and the new offset is ignored until FreeBattleFog has
  // been called.
  if (!FogSlot()) FogSlot() = std::make_unique<Tmir_MovingPic>(random, offsetX, offsetY);
}

Tmir_MovingPic* BattleFog() { return FogSlot().get(); }

void DrawBattleFog(std::uint32_t now, std::int32_t offsetX, std::int32_t offsetY, const std::function<int(int)>& random) {
  if (FogSlot() && ScreenPicturesExist()) FogSlot()->Draw(ScreenPic(), now, offsetX, offsetY, random);
}

void FreeBattleFog() { FogSlot().reset(); }

// --- the arrows ---

Tmir_MovingArrow::Tmir_MovingArrow(std::int32_t originX, std::int32_t originY) {
  static constexpr std::array<const char*, 8> kNames{"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4", "FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"};
  // Even arrows start at the left edge and odd ones 800 further right, so each pair shares a
  // height. This order has to fit kSteps in Update: arrow 2 starts low on the left and flies right
  // and up.
  static constexpr std::array<std::int32_t, 8> kDy{0, 0, 600, 600, 200, 200, 400, 400};
  for (std::size_t i = 0; i < Xs.size(); ++i) {
    LoadManArchivePicture("pic\\ItemNpc5.mrg", kNames[i], Pictures[i]);
    Xs[i] = originX + (i % 2 == 0 ? 0 : 800);
    Ys[i] = originY + kDy[i];
  }
}

void Tmir_MovingArrow::Update(std::uint32_t now) {
  static constexpr std::array<std::array<std::int32_t, 2>, 4> kSteps{{{61, 35}, {-58, 41}, {67, -39}, {-55, -46}}};
  if (now - LastMove >= kArrowStepMs) {
    LastMove = now;
    for (std::size_t i = 0; i < Xs.size(); ++i) {
      Xs[i] += kSteps[i % 4][0];
      Ys[i] += kSteps[i % 4][1];
    }
  }
  // One arrow past a limit ends the whole volley. From origin (0, 0) arrow 7 starts at y = 400 and
  // rises 46 a step: after ten steps it is at -60, after eleven at -106, and Alive becomes 0.
  for (std::size_t i = 0; i < Xs.size(); ++i)
    if (Xs[i] < -100 || Ys[i] < -80) Alive = 0;
}

void Tmir_MovingArrow::Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t originX, std::int32_t originY) {
  Update(now);
  for (std::size_t i = 0; i < Xs.size(); ++i) DrawKeyed(out, Pictures[i], Xs[i] - originX, Ys[i] - originY, Whole(Pictures[i]));
}

// --- the trap ---

std::string_view TrapPictureName(std::uint8_t type) {
  static constexpr std::array<std::string_view, 10> kNames{"jiguan11", "jiguan1", "jiguan22", "jiguan2", "jiguan33",
                                                           "jiguan3",  "jiguan44", "jiguan4", "jiguan55", "jiguan5"};
  // Types count from 1, so type 1 is the first name. Any other type gives an empty name, which
  // StartTrap uses to refuse it.
  return type >= 1 && type <= 10 ? kNames[type - 1u] : std::string_view();
}

Tmir_MovinGjiguan::Tmir_MovinGjiguan(std::uint8_t type, std::int32_t x, std::int32_t y) : Type(type), X(x), Y(y) {
  if (const std::string_view name = TrapPictureName(type); !name.empty())
    LoadManArchivePicture("pic\\ItemNpc5.mrg", name, Picture);
}

// True only on the call that ends the trap. Frame 3 is the last one: the step after it clears
// Alive instead of counting on.
bool Tmir_MovinGjiguan::Update(std::uint32_t now) {
  if (Alive == 0 || now - LastTick <= kTrapStepMs) return false;
  LastTick = now;
  if (Frame >= 3) {
    Alive = 0;
    return true;
  }
  ++Frame;
  return false;
}

void Tmir_MovinGjiguan::Draw(Tqe_PlainPic& out, std::uint32_t now, std::int32_t originX, std::int32_t originY) {
  Update(now);
  const std::int32_t h = FrameHeight();
  // The frames are stacked in a strip 38 wide; frame 2 covers the rows from 2h to 3h.
  DrawKeyed(out, Picture, X - originX, Y - originY, {0, h * Frame, 38, h * (Frame + 1)});
}

void StartArrowVolley(std::int32_t originX, std::int32_t originY) {
  // One volley at a time: a start while another is flying is ignored. StartTrap keeps the same
  // rule.
  if (!ArrowSlot()) ArrowSlot() = std::make_unique<Tmir_MovingArrow>(originX, originY);
}

void StartTrap(std::uint8_t type, std::int32_t x, std::int32_t y) {
  if (!TrapSlot() && !TrapPictureName(type).empty()) TrapSlot() = std::make_unique<Tmir_MovinGjiguan>(type, x, y);
}

Tmir_MovingArrow* ArrowVolley() { return ArrowSlot().get(); }
Tmir_MovinGjiguan* Trap() { return TrapSlot().get(); }

void DrawSceneVolleys(std::uint32_t now, std::int32_t originX, std::int32_t originY,
                      const std::function<void()>& trapEnded) {
  // Into the frame picture, which the stage presents after the scene is drawn: what went onto
  // the back surface before that would be painted over.
  Tqe_PlainPic* out = ScreenPicturesExist() ? &ScreenPic() : nullptr;
  // Without screen pictures the volley and the trap are still updated, so they run out and free
  // their slots.
  if (Tmir_MovingArrow* volley = ArrowVolley()) {
    if (out != nullptr) volley->Draw(*out, now, originX, originY);
    else volley->Update(now);
    if (volley->Alive == 0) ArrowSlot().reset();
  }
  if (Tmir_MovinGjiguan* trap = Trap()) {
    if (out != nullptr) trap->Draw(*out, now, originX, originY);
    else trap->Update(now);
    if (trap->Alive == 0) {
      // The slot is emptied before the callback runs, so the callback can start the next trap;
      // StartTrap would refuse it while the slot is full. `trap` must not be used after this line.
      TrapSlot().reset();
      if (trapEnded) trapEnded();
    }
  }
}

}  // namespace xv
