// The movement-skill show of a man: the start flash, the rise off the ground, the skill picture
// around him with his label, and for the own man the travel request once the picture played.
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "resources/qe_sound.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// Compared with the squared distance, so no root is needed: the reach is about 894 units.
constexpr std::int64_t kHearingDistance2 = 800000;
constexpr double kRiseMs = 3000.0;
constexpr double kRiseHeight = 100.0;
constexpr std::uint32_t kFlashEndMs = 1000;
constexpr std::uint32_t kRiseEndMs = 2000;
constexpr std::uint32_t kFlashFrameMs = 65;
constexpr std::uint8_t kFlashFrames = 15;
// After frame 14 the flash goes back to 15 - 12 = 3, so frames 0 to 2 play once and 3 to 14
// repeat.
constexpr std::uint8_t kFlashLoopBack = 12;
constexpr std::int32_t kFlashSide = 150;
constexpr std::uint32_t kSkillFrameMs = 100;
constexpr std::uint32_t kGiveUpMs = 10000;
constexpr std::string_view kKongFu4Archive = "pic\\KongFu4.mrg";
constexpr std::string_view kStartSound = "120402b";
constexpr std::int32_t kLabelColour = 0xFFE0;
constexpr std::int32_t kLabelLineHeight = 16;

// The skill picture of a kind: kinds 0 and 2 16 frames of 180 x 180, kinds 1 and 3 12 of 150.
struct SkillPicture {
  // Frames are square and lie one below the other; `side` is both their size and the step from one
  // to the next.
  std::uint8_t frames;
  std::int32_t side;
};
SkillPicture SkillPictureOf(std::uint8_t kind) { return kind == 0 || kind == 2 ? SkillPicture{16, 180} : SkillPicture{12, 150}; }

bool OwnManOf(const Tqe_Man& man) {
  const Tqe_ManManager* men = ManManager();
  return man.IsOwn != 0 || (men != nullptr && men->OwnMan == &man);
}

// Other men's shows are heard only near the own man.
bool InHearing(const Tqe_Man& man) {
  // The own man is at distance 0 from himself and so passes; while the manager has no own man,
  // nothing is heard.
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || men->OwnMan == nullptr) return false;
  const std::int64_t dx = man.GetX() - men->OwnMan->GetX(), dy = man.GetY() - men->OwnMan->GetY();
  return dx * dx + dy * dy < kHearingDistance2;
}

void EndModal() {
  if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(false, nullptr);
}

// A show's picture: an archive that failed once is not tried again (and said once) while the
// resource root stays, so every later show, also of other men, runs without it.
std::unique_ptr<Tqe_Mem8bit> ShowPicture(std::string_view archive, std::string_view entry) {
  static std::set<std::string, std::less<>> failed;
  static std::string failedUnder;
  if (failedUnder != ResourceRoot()) {
    failed.clear();
    failedUnder = ResourceRoot();
  }
  if (failed.count(archive) != 0) return nullptr;
  auto picture = std::make_unique<Tqe_Mem8bit>();
  if (!LoadManArchivePicture(archive, entry, *picture)) {
    // The archive alone is remembered, so one entry that fails keeps every other entry of that
    // archive from being tried too.
    failed.emplace(archive);
    LogError("movement skill: no picture " + std::string(entry) + " of " + std::string(archive) +
             "; the shows run without it");
    return nullptr;
  }
  return picture;
}

bool Loaded(const std::unique_ptr<Tqe_Mem8bit>& picture) { return picture != nullptr && picture->Width() > 0; }

// Leaving the skill motion also stops the drawing, which tests MotionState. Height and visibility
// are not restored here; a caller that needs them back does so itself, as UpdateMoveSkill does
// when it gives up.
void StopShow(Tqe_Man& man) {
  man.MoveSkill.Active = false;
  if (OwnManOf(man)) EndModal();
  man.MotionState = kMotionStanding;
}

}  // namespace

std::string_view Tqe_Man::MoveSkillLabel(std::uint8_t kind) {
  switch (kind) {
    case 0: return "踏雪无痕"_gbk;
    case 1: return "御风行"_gbk;
    case 2: return "挪动时空仪"_gbk;
    default: return "缩地成寸"_gbk;
  }
}

// With `on` false the kind is ignored and the show just stops. Otherwise all of the show's state
// is reset, so a start during a running show begins again from the first phase.
void Tqe_Man::StartKongFuEffect(bool on, std::uint8_t kind) {
  MoveSkillShow& show = MoveSkill;
  show.Active = on;
  show.SoundPlayed = false;
  if (!on) {
    StopShow(*this);
    return;
  }
  const bool own = OwnManOf(*this);
  show.Kind = kind;
  show.LiftedY = GetY();
  const CharacterHooks& hooks = TheCharacterHooks();
  // A request still pending from an earlier show would keep UpdateMoveSkill from asking for the
  // travel at the end of this one.
  if (own && hooks.setOwnTravelPending) hooks.setOwnTravelPending(false);
  show.Flash.reset();
  show.Skill.reset();
  show.StartTick = FrameClock;
  // GroundY stays where the show began and carries the flash; LiftedY starts equal to it and
  // carries the body through the rise.
  show.GroundY = GetY();
  show.FlashFrame = 0;
  show.SkillFrame = 0;
  const ManPictureNames& names = ManPictureEntries();
  show.Flash = ShowPicture(names.kongFu3Archive, "179");
  show.Skill = kind == 0 || kind == 2 ? ShowPicture(kKongFu4Archive, "242") : ShowPicture(names.kongFuArchive, "002");
  MotionState = kMotionSkill;
  show.Elapsed = 0;
  if (InHearing(*this)) PlaySoundOnce(kStartSound, 0);
}

// Runs the show by the time since its start: up to 1000 ms the flash alone, up to 2000 ms the
// rise, then one skill frame each 100 ms. Sixteen frames are over at 3600 ms, twelve at 3200 ms.
void Tqe_Man::UpdateMoveSkill() {
  MoveSkillShow& show = MoveSkill;
  // A start tick ahead of the clock must wait: the unsigned subtraction below would turn it into a
  // huge elapsed time.
  if (!show.Active || FrameClock < show.StartTick) return;
  const CharacterHooks& hooks = TheCharacterHooks();
  if (hooks.battleRunning && hooks.battleRunning()) {
    StopShow(*this);
    return;
  }
  const bool own = OwnManOf(*this);
  const std::uint32_t elapsed = show.Elapsed = FrameClock - show.StartTick;
  // At 1300 ms this gives 20, which the loop brings to 8. Counts above 255 restart at 0.
  std::uint32_t flash = elapsed / kFlashFrameMs;
  if (flash > 255) flash = 0;
  while (flash >= kFlashFrames) flash -= kFlashLoopBack;
  show.FlashFrame = static_cast<std::uint8_t>(flash);
  if (elapsed > kFlashEndMs && elapsed <= kRiseEndMs) {
    // The sine runs over 3000 ms but is used between 1000 and 2000 ms: from 30 degrees, 50 units
    // up, to 60 degrees, about 87. LiftedY then keeps the last value while the skill picture
    // plays.
    const double rise = std::sin(elapsed / kRiseMs * std::numbers::pi / 2.0) * kRiseHeight;
    show.LiftedY = show.GroundY - static_cast<std::int32_t>(std::lround(rise));
    return;
  }
  if (elapsed <= kRiseEndMs) return;
  const SkillPicture picture = SkillPictureOf(show.Kind);
  // A skill picture that never loaded plays its time all the same, so the travel is asked and
  // the show ends.
  if (show.SkillFrame < picture.frames) {
    if (!show.SoundPlayed && Loaded(show.Skill)) {
      if (InHearing(*this)) PlaySoundOnce(show.Kind == 0 || show.Kind == 2 ? "391308b" : "391801a", 0);
      // Set even when the man was out of hearing, so the sound does not start in the middle of the
      // picture when the own man comes near.
      show.SoundPlayed = true;
    }
    std::uint32_t frame = (elapsed - kRiseEndMs) / kSkillFrameMs;
    if (frame > 255) frame = 0;
    // The frame count itself stands for "finished" and is no drawable frame. At 2950 ms the frame
    // is 9; a late update is held at 16 or 12.
    show.SkillFrame = static_cast<std::uint8_t>(std::min<std::uint32_t>(frame, picture.frames));
    // Reached once per show, because the outer test fails as soon as SkillFrame equals the frame
    // count.
    if (show.SkillFrame >= picture.frames) {
      if (own && !(hooks.ownTravelPending && hooks.ownTravelPending())) {
        if (hooks.sendOwnTravel) hooks.sendOwnTravel(show.Kind);
        if (hooks.setOwnTravelPending) hooks.setOwnTravelPending(true);
      }
      show.Skill.reset();
    }
  }
  // The own man waits for the answer to his travel request until 10 seconds after the start, then
  // is put back on the ground and shown. Other men's shows are not ended by time here.
  if (own && elapsed >= kGiveUpMs && hooks.ownTravelPending && hooks.ownTravelPending()) {
    if (hooks.setOwnTravelPending) hooks.setOwnTravelPending(false);
    StopShow(*this);
    SetY(show.GroundY);
    Visible = 1;
  }
}

void Tqe_Man::DrawMoveSkill(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet, bool small) {
  if (MotionState != kMotionSkill) return;
  const MoveSkillShow& show = MoveSkill;
  ManPainter& painter = TheManPainter();
  const std::int32_t x = GetX() - vx, lifted = show.LiftedY - vy;
  if (Loaded(show.Flash)) {
    // Flash frames lie one below the other: frame 4 covers rows 600 to 750. The flash is centred
    // on GroundY and does not rise with the body.
    const std::int32_t top = show.FlashFrame * kFlashSide;
    painter.Additive(*show.Flash, x - kFlashSide / 2, show.GroundY - vy - kFlashSide / 2,
                     {0, top, kFlashSide, top + kFlashSide}, {0, 0, 800, 600});
  }
  // The body vanishes before the skill picture ends: at 2800 ms for kinds 1 and 3, at 2900 ms for
  // kinds 0 and 2.
  const std::uint8_t bodyFrames = show.Kind == 1 || show.Kind == 3 ? 8 : 9;
  if (show.SkillFrame < bodyFrames) {
    if (SpecialFigure != 0 && SpecialFigureId >= 10000)
      painter.Figure(static_cast<HitObject*>(this), x, lifted, SpecialFigureId, pictureSet, Direction, AnimFrame, small);
    else
      painter.SizedDressedFigure(static_cast<HitObject*>(this), x, lifted,
                                 SpecialFigure != 0 ? SpecialFigureId : DrawnProfession(), pictureSet, Direction,
                                 AnimFrame, 0, DrawnLooks(), small);
    // The label goes into the work picture with the body, so later figures cover it.
    const bool device = show.Kind == 2;
    const std::int32_t width = device ? 100 : show.Kind == 3 ? 80 : 50;
    painter.PictureText(x - (device ? 35 : 20), lifted - 50, kLabelColour, width, kLabelLineHeight,
                        MoveSkillLabel(show.Kind));
  }
  const SkillPicture picture = SkillPictureOf(show.Kind);
  // SkillFrame is 0 from the start, so without the time test the first skill frame would already
  // show during flash and rise. The picture's lower edge lies 20 below the lifted man.
  if (Loaded(show.Skill) && show.Elapsed > kRiseEndMs && show.SkillFrame < picture.frames) {
    const std::int32_t side = picture.side, top = show.SkillFrame * side;
    painter.Additive(*show.Skill, x - side / 2, lifted - side + 20, {0, top, side, top + side}, {0, 0, 800, 600});
  }
}

}  // namespace xv
