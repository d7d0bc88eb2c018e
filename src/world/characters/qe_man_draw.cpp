// Drawing a man: the body with its status mark, the ground ring and the timed effects, and the
// map view's overlay passes (status icon, chat bubble, effects, names and titles, the crossed
// swords). Everything goes through the installed painter.
#include <algorithm>
#include <array>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/small_utils.h"
#include "resources/fenmem8bit.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_utils.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kStatusNoNames = 14;
constexpr int kOptionShowNamesByte = 64;
constexpr int kOptionLifeTitlesByte = 68;
constexpr std::uint32_t kMarkTurnMs = 2001;
constexpr std::uint32_t kRemapHiddenMs = 2000;
constexpr std::int32_t kStaffIdFirst = 100, kStaffIdLast = 400;
constexpr std::uint8_t kStaffProfession = 250;
constexpr std::int32_t kNameLineStep = 18;
constexpr std::int32_t kNameWidth = 200, kNameLineHeight = 15;
constexpr std::int32_t kTitleColour = 0xFE04;
constexpr std::int32_t kRed = 0xF800, kYellow = 0xFFE0, kWhite = 0xFFFF, kCyan = 0x07FF, kGreen = 0x07E0;

bool ManOption(int number) {
  const Tqe_GameSet* settings = GameSet();
  return settings && settings->Options[static_cast<std::size_t>(number)] != 0;
}

bool ManRacing() {
  const auto& racing = TheCharacterHooks().ownRacing;
  return racing && racing();
}

bool ManSeaView() {
  const auto& sea = TheCharacterHooks().seaViewActive;
  return sea && sea();
}

bool ManCartView() {
  const auto& cartView = TheCharacterHooks().cartViewActive;
  return cartView && cartView();
}

// The scheduled cart the own character rides (0 none).
std::int32_t OwnCartId() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr ? men->OwnMan->CartId : 0;
}

// The screen point the name lines and icons hang from: the sea position in the sea view.
std::pair<std::int32_t, std::int32_t> ManAnchor(const Tqe_Man& man, std::int32_t vx, std::int32_t vy) {
  if (ManSeaView()) return {man.SeaX - vx, man.SeaY - vy};
  return {man.GetX() - vx, man.GetY() - vy};
}

}  // namespace

std::int32_t Tqe_Man::NameColour() const {
  if (PkValue > 0) return kRed;
  if (Morality > 350) return kWhite;
  if (Morality < -350) return kCyan;
  return kYellow;
}

std::vector<std::uint8_t> Tqe_Man::MarkCandidates(bool withExtraMarks) const {
  std::vector<std::uint8_t> codes;
  // Candidate order 2, 7, 3, 5, 1, 10, 4, 6, 9, then the seven extra marks.
  struct Bit {
    bool fromStatus;
    std::uint8_t bit, code;
  };
  static constexpr std::array<Bit, 9> kOrder = {{{false, 0, 2}, {false, 1, 7}, {false, 2, 3}, {false, 3, 5},
                                                 {false, 5, 1}, {false, 6, 10}, {false, 7, 4}, {true, 6, 6},
                                                 {true, 7, 9}}};
  for (const Bit& b : kOrder) {
    const std::uint8_t flags = b.fromStatus ? StatusKind : MarkFlags;
    if ((flags >> b.bit) & 1) codes.push_back(b.code);
  }
  if (withExtraMarks) {
    static constexpr std::array<std::uint8_t, 7> kExtraCodes = {28, 24, 7, 1, 26, 27, 25};
    for (std::size_t k = 0; k < ExtraMarks.size(); ++k)
      if (ExtraMarks[k] != 0) codes.push_back(kExtraCodes[k]);
  }
  // The player's mark byte joins the marks shown in turn when it is one of the marks 4..7; the
  // mark lists name no place for it, so it comes last, once.
  constexpr std::uint8_t kFirstPlayerMark = 4, kLastPlayerMark = 7;
  if (const Tqe_Player* p = Player(); p != nullptr && p->MarkByte >= kFirstPlayerMark && p->MarkByte <= kLastPlayerMark &&
                                      std::find(codes.begin(), codes.end(), p->MarkByte) == codes.end())
    codes.push_back(p->MarkByte);
  return codes;
}

std::uint8_t Tqe_Man::ChooseStatusMark(bool withExtraMarks) {
  if (MarkOverride1) return 21;
  if (MarkOverride2) return 22;
  // The night guard's robe darkens its wearer in the first three double-hours of the day.
  constexpr std::int16_t kNightLook = 27068;
  constexpr std::uint8_t kNightMark = 10, kNightHours = 3;
  if (Look[1].ItemId == kNightLook && TheSceneLink().DoubleHour() < kNightHours) return kNightMark;
  const std::vector<std::uint8_t> codes = MarkCandidates(withExtraMarks);
  if (codes.empty()) return 0;
  if (codes.size() == 1) return codes.front();
  const auto at = std::find(codes.begin(), codes.end(), StatusMark);
  if (StatusMark != 0 && at != codes.end() && FrameClock - StatusMarkTime < kMarkTurnMs) return StatusMark;
  const std::uint8_t next = (at == codes.end() || at + 1 == codes.end()) ? codes.front() : *(at + 1);
  StatusMark = next;
  StatusMarkTime = FrameClock;
  return next;
}

std::uint8_t Tqe_Man::DrawnProfession() const {
  if (Id >= kStaffIdFirst && Id <= kStaffIdLast) return kStaffProfession;
  return GetProfession();
}

AppearanceItems Tqe_Man::DrawnLooks() const {
  AppearanceItems looks{static_cast<std::uint16_t>(Look[0].ItemId), static_cast<std::uint16_t>(Look[1].ItemId),
                        static_cast<std::uint16_t>(Look[2].ItemId)};
  const Tqe_Player* p = Player();
  const std::uint16_t faction = p ? p->FactionId : 0;
  // Two sects wear their robe unless the man shows his own look.
  if ((faction == 10 && LookVariant != 1) || (faction == 19 && LookVariant != 2)) looks[0] = static_cast<std::uint16_t>(-2);
  return looks;
}

void Tqe_Man::Draw(std::int32_t vx, std::int32_t vy) {
  // The scene picture lies on the screen at (0, 0), so the figure drawing's mouse point is the
  // window manager's: a man whose drawn pixel lies under it becomes the hit object.
  if (const Tqe_MenuHandler* menu = MenuHandler()) {
    FigureMouseX = menu->MouseX;
    FigureMouseY = menu->MouseY;
  }
  if ((CartId == 0 && BoatId == 0) || ManCartView())
    DrawBody(vx, vy);
  else if (ManSeaView())
    DrawOnShip(vx, vy);
  if (AuraShown) {
    const CharacterHooks& hooks = TheCharacterHooks();
    std::int32_t x = GetX() + AuraDx, y = GetY() + AuraDy;
    const Tqe_ManManager* men = ManManager();
    if (men != nullptr && men->OwnMan != nullptr && men->OwnMan->CartId != 0) {
      // While the own character rides a scheduled cart the view draws in unshifted map points.
    } else if (BoatId != 0 && ManSeaView()) {
      x = SeaX + AuraDx - vx;
      y = SeaY + AuraDy - vy;
    } else {
      x -= vx;
      y -= vy;
    }
    if (hooks.drawArtEffect) hooks.drawArtEffect(AuraEffectId, Id, AuraKind == 0, x, y);
    AuraShown = FrameClock - AuraStart < AuraLength ? 1 : 0;
  }
}

void Tqe_Man::SetAura(std::int32_t dx, std::int32_t dy, std::uint32_t length, std::uint32_t start, std::uint8_t kind,
                      std::uint32_t effectId) {
  AuraDx = dx;
  AuraDy = dy;
  AuraLength = length;
  AuraStart = start;
  AuraKind = kind;
  AuraEffectId = effectId;
}

bool Tqe_Man::SetAuraByItem(std::uint16_t itemId) {
  struct AuraItem {
    std::uint16_t item;
    std::int32_t dx, dy;
    std::uint32_t effect;
  };
  static constexpr std::array<AuraItem, 7> kAuraItems = {{{40304, -5, -40, 900001},
                                                          {40305, -1, -35, 900004},
                                                          {40306, 0, -40, 900005},
                                                          {58509, 0, -40, 900011},
                                                          {58510, 0, -40, 900012},
                                                          {58511, 0, -40, 900013},
                                                          {58512, 0, -40, 900014}}};
  constexpr std::uint32_t kAuraItemMs = 45000;
  for (const AuraItem& a : kAuraItems) {
    if (a.item != itemId) continue;
    AuraShown = 1;
    SetAura(a.dx, a.dy, kAuraItemMs, FrameClock, 0, a.effect);
    return true;
  }
  return false;
}

void Tqe_Man::DrawBody(std::int32_t vx, std::int32_t vy) {
  if (HiddenAfterRemap && !IsOwn) {
    if (FrameClock - HiddenSince <= kRemapHiddenMs) return;
    HiddenAfterRemap = 0;
    HiddenSince = 0;
  }
  std::uint8_t profession = DrawnProfession();
  // The first title holder showing his disguise is drawn as the plain figure of his group.
  if (const Tqe_PlayerManager* players = PlayerManager();
      players != nullptr && players->DisguisedHolder != 0 && players->DisguisedHolder == Id)
    profession = (GetProfession() & 0x80) != 0 ? 131 : 5;
  if (StatusHidden()) return;
  std::int32_t pictureSet = 7;
  if (MotionState == kMotionJumping)
    pictureSet = FrameClock - SegmentStartTime > static_cast<std::uint32_t>(JumpDuration) ? 7 : 1;
  else if (MotionState == kMotionWalking)
    pictureSet = 1;
  if (Riding) {
    pictureSet = pictureSet == 1 ? 8 : 9;
  } else if (ActionShown) {
    pictureSet = 4;
    if (AnimFrame == 7) ActionShown = 0;
  }
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  ManPainter& painter = TheManPainter();
  const bool tileMap = TheSceneLink().SceneKind() == 0;
  if (Tqe_ManManager* men = ManManager(); IsOwn && !HideBody && tileMap && !ManRacing() && men && men->LeapMode)
    men->DrawLeapRange(vx, vy);
  if (!HideBody && tileMap && ManRacing()) {
    DrawInRace(vx, vy, profession, pictureSet);
  } else if (!HideBody && MotionState == kMotionSkill && MoveSkill.Active) {
    DrawMoveSkill(vx, vy, pictureSet, tileMap);
  } else if (const int index = EventIndex(Id); !HideBody && index != 0 && MapId >= 17011 && MapId <= 17090) {
    DrawEventFigure(vx, vy, index, tileMap, pictureSet);
  } else if (!HideBody && SpecialFigure != 0) {
    DrawSpecialFigure(vx, vy, pictureSet, tileMap);
  } else if (!HideBody) {
    const bool lifted = (EffectBits & kFlightPictureBit) != 0;
    if (lifted) DrawFlightPicture(vx, vy);
    const std::uint8_t mark = ChooseStatusMark(true);
    painter.DressedFigure(static_cast<HitObject*>(this), x, y - (lifted ? FlightHeight : 0), profession, pictureSet,
                          Direction, AnimFrame, mark, DrawnLooks());
  }
  DrawMarksAboveHead(vx, vy);
  if (IsOwn && TheCharacterHooks().watchOwnPills) TheCharacterHooks().watchOwnPills();
  if (EffectBits & kEffectMarkRing) DrawGroundRing(vx, vy);
  DrawTimedEffect(vx, vy);
  // A man hidden from the others keeps his effect figures hidden too.
  if (!HideBody) {
    if (SpecialEffect != 0) DrawSpecialEffect(vx, vy, pictureSet);
    if (EffectKindA != 0) DrawEffectKindA(vx, vy, EffectKindA, pictureSet);
    if (EffectKindB != 0) DrawEffectKindB(vx, vy, EffectKindB, pictureSet);
    if (EffectKindC != 0) DrawEffectKindC(vx, vy, EffectKindC);
  }
  DrawEffectSlots(vx, vy);
  for (TSingleFlashPicDraw& overlay : Overlays) overlay.Draw(GetX(), GetY(), vy, vx);
}

void Tqe_Man::DrawInRace(std::int32_t vx, std::int32_t vy, std::uint8_t profession, std::int32_t pictureSet) {
  const CharacterHooks& hooks = TheCharacterHooks();
  if (IsOwn && hooks.drawRaceMarkers) hooks.drawRaceMarkers(vx, vy);
  constexpr std::uint16_t kMerchantMount = 20581;
  std::int32_t mount = -1;
  std::uint8_t shown = profession;
  if (IsMerchantProfession(profession)) {
    // Merchants race as the plain figure on the first horse.
    shown = (profession & 0x80) != 0 ? 128 : 1;
    mount = kMerchantMount;
  } else if (hooks.raceHorseKind) {
    if (const HorseKindRecord* horse = HorseKindOf(hooks.raceHorseKind(Id))) mount = horse->Figure;
  }
  if (mount < 0 || (pictureSet != 1 && pictureSet != 7)) return;
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  const bool walking = pictureSet == 1;
  ManPainter& painter = TheManPainter();
  painter.Figure(static_cast<HitObject*>(this), x, y, mount, walking ? 1 : 2, Direction, AnimFrame, false);
  painter.DressedFigure(static_cast<HitObject*>(this), x, y - 20, shown, walking ? 8 : 9, Direction, AnimFrame,
                        ChooseStatusMark(true), DrawnLooks());
}

void Tqe_Man::LoadKongFuPictures() {
  const ManPictureNames& names = ManPictureEntries();
  BurstPictures = std::make_shared<std::array<Tqe_Mem8bit, 3>>();
  LoadManArchivePicture(names.kongFu3Archive, "217", (*BurstPictures)[0]);
  LoadManArchivePicture(names.kongFu3Archive, "218", (*BurstPictures)[1]);
  LoadManArchivePicture(names.kongFuArchive, "117", (*BurstPictures)[2]);
  BurstTick = FrameClock;
}

void Tqe_Man::DrawKongFuBurst(std::int32_t vx, std::int32_t vy) {
  constexpr std::uint32_t kBurstStepMs = 200;
  if (FrameClock - BurstTick > kBurstStepMs) {
    BurstTick = FrameClock;
    if (++BurstFrames[0] >= 5 && ++BurstFrames[1] >= 22) ++BurstFrames[2];
  }
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  if (BurstPictures) {
    ManPainter& painter = TheManPainter();
    // The frames of each picture stand in rows.
    const auto frame = [&](const Tqe_Mem8bit& picture, std::int32_t index, std::int32_t size, std::int32_t left) {
      painter.Additive(picture, left, y - 150, {0, index * size, size, index * size + size}, {0, 0, 800, 600});
    };
    if (BurstFrames[0] < 29) frame((*BurstPictures)[0], BurstFrames[0], 200, x - 100);
    if (BurstFrames[1] > 0 && BurstFrames[1] < 22) frame((*BurstPictures)[1], BurstFrames[1], 200, x - 100);
    if (BurstFrames[2] > 0 && BurstFrames[2] < 25) frame((*BurstPictures)[2], BurstFrames[2], 240, x - 125);
  }
  if (BurstFrames[2] >= 25) {
    ActivityShown = 0;
    BurstFrames = {};
    BurstPictures.reset();
  }
}

bool Tqe_Man::HasTitleMark() const {
  const Tqe_Player* p = Player();
  return p != nullptr && p->TitlePicture >= 4 && p->TitlePicture <= 10;
}

void Tqe_Man::AdvanceMarkCounters() {
  constexpr std::uint32_t kTitleStepMs = 80;
  // The last frame of the title pictures of values 4..10.
  static constexpr std::array<std::int16_t, 7> kLastTitleFrame = {14, 16, 17, 13, 27, 16, 15};
  if (WearsGlowItem() && FrameClock - GlowTick > kTitleStepMs) {
    GlowCounterA = GlowCounterA >= 10 ? 0 : static_cast<std::uint8_t>(GlowCounterA + 1);
    GlowCounterB = GlowCounterB >= 28 ? 0 : static_cast<std::uint8_t>(GlowCounterB + 1);
    GlowTick = FrameClock;
  }
  if (HasTitleMark() && FrameClock - TitleTick > kTitleStepMs) {
    for (std::size_t k = 0; k < kLastTitleFrame.size(); ++k) {
      std::int16_t& frame = TitleFrames[k + 3];
      frame = frame >= kLastTitleFrame[k] ? 0 : static_cast<std::int16_t>(frame + 1);
    }
    TitleTick = FrameClock;
  }
  // The effect slots step by their pictures' intervals (a negative one every frame); a one-shot
  // slot ends after its last frame.
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr) return;
  for (std::size_t i = 0; i < EffectSlots.size(); ++i) {
    EffectSlot& slot = EffectSlots[i];
    const Tqe_ManManager::GenFlashRecord& picture = men->GenFlash[i];
    if (!slot.Active) continue;
    if (picture.FrameInterval >= 0 && FrameClock - slot.LastTick <= static_cast<std::uint32_t>(picture.FrameInterval)) continue;
    slot.LastTick = FrameClock;
    if (++slot.Frame < picture.FrameCount) continue;
    slot.Frame = 0;
    if (slot.OneShot) slot.Active = false;
  }
}

void Tqe_Man::DrawMarksAboveHead(std::int32_t vx, std::int32_t vy) {
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr) return;
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  ManPainter& painter = TheManPainter();
  // Every picture holds its frames side by side.
  const auto frame = [&](const Tqe_Mem8bit& picture, std::int32_t index, std::int32_t w, std::int32_t h, std::int32_t left,
                         std::int32_t top) {
    painter.Additive(picture, left, top, {index * w, 0, index * w + w, h}, {0, 0, 800, 600});
  };
  if (HasTitleMark()) {
    const std::uint8_t value = Player()->TitlePicture;
    const std::int32_t size = value == 7 ? 210 : 200;
    frame(men->TitlePics[value - 4u], TitleFrames[value - 1u], size, size, x - 102, y - 137);
  }
  if (ActivityShown) DrawKongFuBurst(vx, vy);
  const bool tileMap = TheSceneLink().SceneKind() == 0;
  if (const Tqe_PlayerManager* players = PlayerManager()) {
    struct Place {
      std::int32_t w, h, dx, dy;
    };
    static constexpr std::array<Place, 3> kOnMaps = {{{240, 240, -120, -150}, {240, 240, -120, -170}, {102, 69, -50, -40}}};
    static constexpr std::array<Place, 3> kOnScenes = {{{206, 210, -100, -150}, {178, 194, -90, -150}, {136, 92, -70, -50}}};
    const ManPictureNames& names = ManPictureEntries();
    for (std::size_t k = 0; k < players->TitleHolders.size(); ++k) {
      if (players->TitleHolders[k] == 0 || players->TitleHolders[k] != Id) continue;
      const Place& p = tileMap ? kOnMaps[k] : kOnScenes[k];
      const std::uint8_t picture = tileMap ? names.rankedOnMaps[k] : names.rankedOnScenes[k];
      if (picture < 1 || picture > men->TenthPics.size()) continue;
      frame(men->TenthPics[picture - 1u], men->RankedFrame[k], p.w, p.h, x + p.dx, y + p.dy);
    }
  }
  const auto& leader = TheCharacterHooks().unionLeaderId;
  const std::int32_t leaderId = leader ? leader() : 0;
  if (leaderId != 0 && leaderId == Id) frame(men->LeaderPic, men->Phase16, 200, 200, x - 100, y - 140);
}

void Tqe_Man::DrawOnShip(std::int32_t vx, std::int32_t vy) {
  if (StatusHidden()) return;
  const std::uint8_t mark = ChooseStatusMark(false);
  if (TheSceneLink().SceneKind() != 0) return;
  const std::int32_t pictureSet = MotionState == kMotionWalking ? 1 : 7;
  if (EffectBits & kEffectMarkRing) DrawGroundRing(vx, vy);
  const bool lifted = (EffectBits & kFlightPictureBit) != 0;
  if (lifted) DrawFlightPicture(vx, vy);
  TheManPainter().DressedFigure(static_cast<HitObject*>(this), SeaX - vx, SeaY - vy - (lifted ? FlightHeight : 0),
                                DrawnProfession(), pictureSet, Direction, AnimFrame, mark, DrawnLooks());
}

void Tqe_Man::DrawStatusIcon(std::int32_t vx, std::int32_t vy) {
  const std::uint8_t kind = StatusKind & 0x3F;
  int frames = 0;
  switch (kind) {
    case 2: frames = 6; break;
    case 3: case 4: case 5: case 6: case 11: case 15: frames = 3; break;
    case 13: frames = 2; break;
    default: return;
  }
  if (BoatId != 0 && !((kind == 2 && BoatId == Id) || (kind != 2 && kind == 4))) return;
  if (FrameClock - StatusIconTime > 240) {
    StatusIconTime = FrameClock;
    StatusIconFrame = static_cast<std::uint8_t>(StatusIconFrame + 1 >= frames ? 0 : StatusIconFrame + 1);
  }
  if (StatusIconFrame >= frames) StatusIconFrame = 0;
  const Tqe_ManManager* men = ManManager();
  const std::int32_t picture = men ? men->StatusIconPicNo[kind] : -1;
  const std::int32_t fw = kind == 2 ? 80 : 64, fh = kind == 2 ? 60 : 64;
  const PixelRect source{StatusIconFrame * fw, 0, StatusIconFrame * fw + fw, fh};
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  PixelRect target;
  if (TheSceneLink().SceneKind() == 0) {
    const std::int32_t w = kind == 2 ? 40 : 32, h = kind == 2 ? 30 : 32;
    const auto [ax, ay] = ManSeaView() ? std::pair{SeaX - 16, SeaY - 140} : std::pair{x - 16, y - 120};
    target = {ax, ay, ax + w, ay + h};
  } else if (kind == 11) {
    target = {x - 16, y - 150, x + 16, y - 118};
  } else if (kind == 2) {
    target = {x - 24, y - 150, x + 36, y - 105};
  } else {
    target = {x - 24, y - 150, x + 24, y - 102};
  }
  TheManPainter().CacheStretched(picture, source, target);
}

void Tqe_Man::ShowChatBubble(std::string_view text) {
  BubbleOffsetX = -83;
  BubbleOffsetY = -118;
  BubbleShown = 1;
  BubbleTime = FrameClock;
  // Another player's links show only when the message log holds them (a link he made up does
  // not name an item in his bubble); the own man's show as they are.
  BubbleText = ExpandItemLinks(text, !IsOwn);
}

void Tqe_Man::DrawBubble(std::int32_t vx, std::int32_t vy) {
  if (StatusHidden()) return;
  const std::int32_t ownCart = OwnCartId();
  const bool cartView = ownCart != 0 && ManCartView();
  if (ownCart != 0 && !cartView) return;
  if (!BubbleText.empty() && BubbleShown) {
    std::pair<std::int32_t, std::int32_t> anchor{GetX() - vx, GetY() - vy};
    const Tqe_ManManager* men = ManManager();
    const bool ownAboard = men != nullptr && men->OwnMan != nullptr && men->OwnMan->BoatId != 0;
    if (cartView) {
      // Ferries (cart ids whose hundreds are 5 or 6) scroll with the map; a cart's view does not.
      const std::int32_t hundreds = ownCart / 100 % 10;
      if (hundreds != 5 && hundreds != 6) anchor = {GetX(), GetY()};
    } else if (ownAboard && ManSeaView()) {
      anchor = {SeaX - vx, SeaY - vy};
    }
    const auto [x, y] = anchor;
    const std::int32_t ax = x + BubbleOffsetX, ay = y + BubbleOffsetY;
    const std::int32_t nameColour = PkValue > 0 ? kRed : Morality > 0 ? kWhite : Morality == 0 ? kYellow : kCyan;
    ManPainter& painter = TheManPainter();
    painter.Text(ax + 10, ay + 8, 0, nameColour, 0, 128, 18, GetName());
    painter.Text(ax + 6, ay + 26, 0, kWhite, 0, 168, 18, BubbleText);
  }
  DrawFace(vx, vy);
}

void Tqe_Man::StartFightIcon() {
  FightIconShown = 1;
  FightIconTime = FrameClock;
}

void Tqe_Man::DrawFightIcon(std::int32_t vx, std::int32_t vy) {
  if (!FightIconShown) return;
  if (FrameClock - FightIconTime >= 8001) {
    FightIconShown = 0;
    return;
  }
  if (StatusHidden()) return;
  const Tqe_ManManager* men = ManManager();
  const std::int32_t frame = static_cast<std::int32_t>((FrameClock - FightIconTime) / 120 % 6);
  const std::int32_t x = GetX() - vx - 40, y = GetY() - vy - 140;
  TheManPainter().CacheStretched(men ? men->FightIconPicNo : -1, {frame * 80, 0, frame * 80 + 80, 40},
                                 {x, y, x + 80, y + 40});
}

void Tqe_Man::StepEffectFrames(int frames) {
  while (EffectFrameInterval > 0 &&
         FrameClock - EffectTime > static_cast<std::uint32_t>(EffectFrameInterval) * static_cast<std::uint32_t>(EffectFrameCounter)) {
    ++EffectFrameCounter;
    EffectFrame = EffectFrame + 1 >= frames ? 0 : EffectFrame + 1;
  }
}

void Tqe_Man::DrawEffectA(std::int32_t vx, std::int32_t vy) {
  constexpr std::uint32_t kEffectAMs = 15000;
  StepEffectFrames(15);
  if (FrameClock - EffectTime > kEffectAMs) {
    EffectBits &= ~kEffectA;
    return;
  }
  const Tqe_ManManager* men = ManManager();
  if (!men || (EffectKind != 1 && EffectKind != 2)) return;
  const Tqe_Mem8bit& picture = men->EffectAPics[static_cast<std::size_t>(EffectKind - 1)];
  TheManPainter().Additive(picture, GetX() - vx - 50, GetY() - vy - 100,
                           {0, EffectFrame * 110, 100, EffectFrame * 110 + 110}, {0, 0, 800, 490});
}

void Tqe_Man::DrawEffectB(std::int32_t vx, std::int32_t vy) {
  constexpr std::uint32_t kEffectBMs = 10000;
  const int frames = EffectKind == 3 ? 16 : EffectKind == 4 ? 14 : 10;
  StepEffectFrames(frames);
  if (FrameClock - EffectTime > kEffectBMs) {
    EffectBits &= ~kEffectB;
    return;
  }
  const Tqe_ManManager* men = ManManager();
  if (!men || EffectKind < 1 || EffectKind > 4) return;
  const std::int32_t size = EffectKind == 3 ? 230 : EffectKind == 4 ? 200 : 150;
  const std::int32_t dx = EffectKind == 3 ? -130 : EffectKind == 4 ? -100 : -75;
  const std::int32_t dy = EffectKind == 3 ? -140 : EffectKind == 4 ? -120 : -110;
  const Tqe_Mem8bit& picture = men->EffectBPics[static_cast<std::size_t>(EffectKind - 1)];
  TheManPainter().Additive(picture, GetX() - vx + dx, GetY() - vy + dy,
                           {0, EffectFrame * size, size, EffectFrame * size + size}, {0, 0, 800, 600});
}

void Tqe_Man::DrawFlightName(std::int32_t vx, std::int32_t vy) {
  if (!Flying) return;
  const auto [x, y] = ManAnchor(*this, vx, vy);
  TheManPainter().Text(x - 50, y, 0, NameColour(), 0, kNameWidth, kNameLineHeight, GetDisplayName());
}

void Tqe_Man::RunFlightTiming() {
  const bool sea = BoatId != 0;
  const std::int32_t x = sea ? SeaX : x_, y = sea ? SeaY : y_;
  const std::int64_t flown = static_cast<std::uint32_t>(FrameClock - FlightStart);
  const std::int64_t length = static_cast<std::int64_t>(FlightSeconds) * 1000;
  constexpr std::int64_t kLastRushMs = 3500;
  constexpr std::int32_t kRushSpeed = 255, kLandingSpeed = 100;
  if (!Landing && flown + kLastRushMs > length) FlightSpeedPercent = kRushSpeed;
  if (!Landing && flown > length) {
    // Straight down from where the man flies; a new segment starts there now.
    SegmentStartX = x;
    SegmentStartY = y;
    SegmentStartTime = FrameClock;
    DestX = x;
    DestY = y + FlightHeight;
    FlightSpeedPercent = kLandingSpeed;
    Landing = 1;
  }
  if (Landing && y < DestY) FlightHeight = DestY - y;
}

void Tqe_Man::DrawFlightPicture(std::int32_t vx, std::int32_t vy) {
  const Tqe_ManManager* men = ManManager();
  if (!men) return;
  RunFlightTiming();
  if (FrameClock - FlightPicTime > FlightPicInterval) {
    FlightPicTime = FrameClock;
    FlightPicFrame = FlightPicFrame >= 14 ? 0 : FlightPicFrame + 1;
  }
  // The second of a pair shares the first one's carrier; both pictures show while the pair flies.
  if (FlightPicShown != 1 || !Flying) return;
  const PixelRect frame{FlightPicFrame * 180, 0, FlightPicFrame * 180 + 180, 180};
  ManPainter& painter = TheManPainter();
  const std::int32_t movingY = BoatId != 0 ? SeaY : y_;
  painter.Additive(men->HeartPic2, CentreX - vx - 120, movingY - vy - 145, frame, {0, 0, 800, 600});
  painter.Additive(men->HeartPic1, CentreX - vx - 120, CentreY - vy - 100, frame, {0, 0, 800, 600});
}

void Tqe_Man::DrawGroundRing(std::int32_t vx, std::int32_t vy) {
  const Tqe_ManManager* men = ManManager();
  if (!men) return;
  if (EffectFrameInterval > 0 && FrameClock - RingFrameTime > static_cast<std::uint32_t>(EffectFrameInterval)) {
    RingFrameTime = FrameClock;
    RingFrame = RingFrame >= 13 ? 0 : RingFrame + 1;
  }
  const std::uint8_t kind = TheSceneLink().SceneKind();
  std::int32_t dy = 0;
  if (kind == 0 || kind == 8)
    dy = -105;
  else if (kind == 1 || kind == 6)
    dy = -120;
  else
    return;
  TheManPainter().Additive(men->MarkPic, GetX() - vx - 75, GetY() - vy + dy, {0, RingFrame * 150, 150, RingFrame * 150 + 150},
                           {0, 0, 800, 600});
}

void Tqe_Man::DrawTimedEffect(std::int32_t vx, std::int32_t vy) {
  if (TimedEffectKind < 1 || TimedEffectKind > 4) return;
  TheManPainter().MaxGlow(TimedEffectKind, AnimFrame, x_ - vx, y_ - vy);
}

void Tqe_Man::DrawEffects(std::int32_t vx, std::int32_t vy) {
  if (EffectBits & kEffectA) DrawEffectA(vx, vy);
  if (EffectBits & kFlightPictureBit) DrawFlightName(vx, vy);
  if (EffectBits & kEffectB) DrawEffectB(vx, vy);
  DrawEmote(vx, vy);
}

void Tqe_Man::DrawNames(std::int32_t vx, std::int32_t vy) {
  if (HideBody || StatusHidden()) return;
  const auto [px, py] = ManAnchor(*this, vx, vy);
  const std::int32_t xl = px - 40;
  std::int32_t line = py - (LoweredNames() ? 20 : 118);
  ManPainter& painter = TheManPainter();
  const Tqe_Player* player = Player();
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_OrgManager* orgs = OrgManager();
  const std::uint16_t orgId = player ? player->OrgId : 0;
  const auto put = [&](std::int32_t colour, std::string_view text, bool outlined = false) {
    painter.Text(xl, line, outlined ? 1 : 0, colour, 0, kNameWidth, kNameLineHeight, text);
    line += kNameLineStep;
  };

  // The badges of the guild places the man's guild holds, from place 8 down, then place 9.
  if (orgs) {
    const int held = orgs->PlacesHeldBy(orgId);
    if (held > 0) {
      static constexpr std::array<std::int32_t, 9> kBase = {0, -74, -92, -92, -110, -110, -128, -128, -146};
      static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 9> kOffsets = {
          {{0, 0}, {-28, -78}, {-5, -78}, {14, -60}, {-50, -60}, {30, -42}, {-71, -42}, {49, -24}, {-90, -24}}};
      const std::int32_t h = py + kBase[static_cast<std::size_t>(std::min(held, 8))];
      int left = held;
      for (const int place : {7, 6, 5, 4, 3, 2, 1, 0, 8}) {
        if (orgs->PlaceOwners[static_cast<std::size_t>(place)] != orgId || left <= 0 || left > 8) continue;
        const auto [dx, dy] = kOffsets[static_cast<std::size_t>(left)];
        painter.CachePicture(orgs->PlaceBadges[static_cast<std::size_t>(place)], px + dx, h + dy);
        --left;
      }
    }
  }
  // In debug mode every name carries the man's id.
  if (DebugFlag != 0) put(kYellow, std::to_string(Id));
  if (players && players->SelfMadeMaster != 0 && players->SelfMadeMaster == Id) put(kTitleColour, "自创第一人"_gbk, true);
  if (players) {
    static constexpr std::array<std::string_view, 3> kRanked = {"武林盟主"_gbk, "武林霸主"_gbk, "武林少主"_gbk};
    for (std::size_t k = 0; k < kRanked.size(); ++k)
      if (players->TitleHolders[k] != 0 && players->TitleHolders[k] == Id) put(kTitleColour, kRanked[k], true);
    if (players->WarGod != 0 && players->WarGod == Id) put(kTitleColour, "战神"_gbk);
  }
  const bool topGuild = orgs && orgId != 0 && orgs->FirstOrgId == orgId;
  if (topGuild) {
    const Tqe_ManManager* men = ManManager();
    if (men && men->OrgFirstPicNo >= 0) {
      painter.CachePicture(men->OrgFirstPicNo, xl, line);
      line += 20;
    } else {
      put(kTitleColour, "天下第一帮"_gbk);
    }
    put(kRed, Tqe_ManManager::OrgNameOf(orgId), true);
  }
  if (const auto& leader = TheCharacterHooks().unionLeaderId; leader && player) {
    const std::int32_t leaderId = leader();
    if (leaderId != 0 && leaderId == player->Id) put(kYellow, "群雄之首"_gbk);
  }
  if (player && player->FactionId != 0) {
    Bytes text;
    if (player->FactionId >= 10 && player->FactionId <= 41)
      text = Tqe_ManManager::FactionNameOf(player->FactionId);
    else if (player->FactionId > 99)
      text = SectNameOnTitleLine(*player) + " " + player->FactionTitle;
    if (const Tqe_FactionManager* factions = FactionManager()) text += factions->TitleOf(Id, GetProfession());
    put(kGreen, text);
  }
  if (!topGuild && orgId != 0) put(kRed, Tqe_ManManager::OrgNameOf(orgId), true);
  if (RankTitle != 0 && ManOption(kOptionLifeTitlesByte)) put(kTitleColour, LifeSkillTitle(RankTitle));
  const std::int32_t nicknameLine = line;
  const Bytes nickname = GetNickname();
  if (!nickname.empty()) put(NameColour(), nickname);
  const std::int32_t outline = player && player->EventFlagB ? 0xA815 : player && player->EventFlagA ? 0x001F : 0;
  painter.Text(xl, line, 1, NameColour(), outline, kNameWidth, kNameLineHeight, GetDisplayName());
  const Tqe_ManManager* men = ManManager();
  constexpr std::int32_t kRaceMap = 6457;
  if (ManRacing() && men != nullptr && men->OwnMan != nullptr && men->OwnMan->MapId == kRaceMap)
    DrawRaceLines(xl, nicknameLine);
}

// On a battle host the players of other servers bring their sects: the name comes from the
// home server's table the host sent, not from this server's sect list.
Bytes Tqe_Man::SectNameOnTitleLine(const Tqe_Player& player) const {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || !stage->Commute().CrossServerMode) return player.FactionName;
  return stage->CrossServer.SectName(HomeServerNo, player.FactionId).value_or(Bytes());
}

void Tqe_Man::DrawRaceLines(std::int32_t xl, std::int32_t yn) {
  const CharacterHooks& hooks = TheCharacterHooks();
  const HorseKindRecord* horse = hooks.raceHorseKind ? HorseKindOf(hooks.raceHorseKind(Id)) : nullptr;
  if (horse == nullptr) return;
  constexpr std::int32_t kRaceWidth = 300;
  ManPainter& painter = TheManPainter();
  Bytes text(horse->Name);
  if (IsOwn && hooks.ownRaceSprint && hooks.ownRaceSprint()) text += " (状态:冲刺)"_gbk;
  painter.Text(xl, yn + 38, 0, kYellow, 0, kRaceWidth, kNameLineHeight, text);
  if (!IsOwn) return;
  const std::int32_t speed = hooks.ownRaceSpeed ? hooks.ownRaceSpeed() : 0;
  const std::int32_t colour = speed >= 10 ? kGreen : speed >= 6 ? kYellow : kRed;
  if (speed > 0) painter.Fill({xl, yn + 56, xl + 10 * speed, yn + 59}, colour);
  painter.Text(xl, yn + 60, 0, kCyan, 0, kRaceWidth, kNameLineHeight, "Speed:" + std::to_string(speed) + "/10");
}

void Tqe_Man::DrawNamesInCart(std::int32_t vx, std::int32_t vy) {
  if (StatusHidden()) return;
  const bool unshifted = CartId <= 500;
  const std::int32_t x = unshifted ? GetX() : GetX() - vx, y = unshifted ? GetY() : GetY() - vy;
  std::int32_t line = y - 118;
  ManPainter& painter = TheManPainter();
  const Tqe_Player* player = Player();
  const auto put = [&](std::int32_t colour, std::string_view text, bool outlined = false) {
    painter.Text(x - 40, line, outlined ? 1 : 0, colour, 0, kNameWidth, kNameLineHeight, text);
    line += kNameLineStep;
  };
  // The badges of the guild places 1..8 the man's guild holds, from place 8 down; the cart's seats
  // leave room for five of them.
  const Tqe_OrgManager* orgs = OrgManager();
  const std::uint16_t orgId = player ? player->OrgId : 0;
  if (orgs != nullptr && orgId != 0) {
    constexpr int kCartPlaces = 8;
    int held = 0;
    for (int place = 0; place < kCartPlaces; ++place)
      if (orgs->PlaceOwners[static_cast<std::size_t>(place)] == orgId) ++held;
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 6> kOffsets = {
        {{0, 0}, {-18, -78}, {-40, -60}, {4, -60}, {-56, -42}, {20, -42}}};
    const std::int32_t base = held == 1 ? y - 74 : held <= 3 ? y - 92 : held <= 5 ? y - 110 : (unshifted ? 0 : -vy);
    int left = held;
    for (int place = kCartPlaces - 1; place >= 0 && left > 0; --place) {
      if (orgs->PlaceOwners[static_cast<std::size_t>(place)] != orgId) continue;
      if (left < static_cast<int>(kOffsets.size())) {
        const auto [dx, dy] = kOffsets[static_cast<std::size_t>(left)];
        painter.CachePicture(orgs->PlaceBadges[static_cast<std::size_t>(place)], x + dx, base + dy);
      }
      --left;
    }
  }
  if (DebugFlag != 0) put(kYellow, std::to_string(Id));
  if (player && player->FactionId != 0) {
    Bytes text = Tqe_ManManager::FactionNameOf(player->FactionId);
    if (const Tqe_FactionManager* factions = FactionManager()) text += factions->TitleOf(Id, GetProfession());
    put(kGreen, text);
  }
  if (player && player->OrgId != 0) put(kRed, Tqe_ManManager::OrgNameOf(player->OrgId), true);
  if (RankTitle != 0 && ManOption(kOptionLifeTitlesByte)) put(kTitleColour, LifeSkillTitle(RankTitle));
  const Bytes nickname = GetNickname();
  if (!nickname.empty()) put(NameColour(), nickname);
  put(NameColour(), GetName());
}

Bytes Tqe_Man::LifeSkillTitle(std::uint8_t title) {
  static constexpr std::array<std::string_view, 11> kTrades = {"伐木"_gbk, "工匠"_gbk, "织布"_gbk, "裁缝"_gbk,
                                                               "猎人"_gbk, "采矿"_gbk, "打铁"_gbk, "铸剑"_gbk,
                                                               "农夫"_gbk, "捕鱼"_gbk, "厨师"_gbk};
  static constexpr std::array<std::string_view, 10> kLevels = {"新手"_gbk, "初学者"_gbk, "见习生"_gbk, "学徒"_gbk,
                                                               "好手"_gbk, "高手"_gbk, "专家"_gbk, "名人"_gbk,
                                                               "大师"_gbk, "宗师"_gbk};
  // Titles above 110 have no trade: they read as the last one.
  const int n = std::min<int>(title, 110) - 1;
  if (n < 0) return {};
  return Bytes(kTrades[static_cast<std::size_t>(n / 10)]) + Bytes(kLevels[static_cast<std::size_t>(n % 10)]);
}

bool Tqe_Man::NamesShown() const {
  return ManOption(kOptionShowNamesByte) && CartId == 0 && BoatId == 0 && StatusKind != kStatusNoNames;
}

bool& Tqe_Man::LoweredNames() {
  static bool lowered = false;
  return lowered;
}

}  // namespace xv
