#include "features/sea/sea_effects.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include "core/ground_projection.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "core/xv_log.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/screen_pictures.h"
#include "windows/ods_units.h"

namespace xv {
namespace {

constexpr int kSubPlayerImpact = 32, kSubNpcImpact = 64, kSubThrowLands = 161;
constexpr std::int32_t kShadowTop = 119, kShadowBottom = 136, kShotFrame = 21, kLargeShotFrame = 36;
constexpr std::int32_t kScreenAreaWidth = 800, kScreenAreaBottom = 490;

struct ShotLook {
  std::uint8_t firstKind, lastKind;
  const char* picture1;
  const char* picture2;
  std::uint16_t top, bottom;
};
constexpr std::array<ShotLook, 10> kShotLooks{{{1, 1, "seaf64", nullptr, 85, 102},
                                               {13, 13, "seaf64", nullptr, 85, 102},
                                               {2, 2, "seaf64", nullptr, 34, 51},
                                               {3, 3, "seaf64", nullptr, 102, 119},
                                               {4, 4, "seaf64", nullptr, 68, 85},
                                               {5, 5, "seaf64", nullptr, 0, 17},
                                               {6, 6, "seaf64", nullptr, 17, 34},
                                               {11, 11, "snowball", "seaf64", 0, 17},
                                               {12, 12, "year9201", "year9202", 0, 36},
                                               {21, 21, "year_Thi", "year9202", 0, 36}}};

std::array<std::int16_t, 31> Steps(int first, int step) {
  std::array<std::int16_t, 31> row{};
  for (int i = 0; i < 31; ++i) row[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(first + step * i);
  return row;
}

// Speed of step 4 by eight-way direction and thrower type 1..4.
int BaseSpeed(std::uint8_t direction, std::uint8_t type) {
  if (type < 1 || type > 4) return 0;
  static constexpr std::array<std::array<std::int16_t, 4>, 4> kSpeeds{
      {{500, 570, 640, 740}, {500, 530, 600, 700}, {480, 540, 610, 710}, {480, 550, 620, 720}}};
  int row = 3;
  if (direction == 1 || direction == 7) row = 0;
  if (direction == 4) row = 1;
  if (direction == 3 || direction == 5) row = 2;
  return kSpeeds[static_cast<std::size_t>(row)][type - 1u];
}

struct Band {
  std::array<std::int16_t, 3> speeds;
  float gravity;
};

// The thrower bands by direction group and elevation (an empty speed keeps the base speed).
Band ThrowBand(std::uint8_t direction, std::int32_t elevation) {
  static constexpr std::array<std::array<Band, 5>, 3> kBands{{
      {{{{420, 410, 450}, 900}, {{440, 440, 500}, 800}, {{460, 470, 550}, 730}, {{480, 500, 600}, 720}, {{0, 0, 0}, 680.8f}}},
      {{{{390, 430, 430}, 900}, {{410, 450, 480}, 800}, {{430, 480, 530}, 730}, {{450, 510, 580}, 720}, {{0, 0, 0}, 660.8f}}},
      {{{{370, 430, 500}, 1000}, {{390, 450, 550}, 900}, {{420, 490, 580}, 800}, {{450, 520, 600}, 750}, {{0, 0, 0}, 720}}},
  }};
  const std::size_t group = direction == 0 || direction == 4 ? 0 : direction == 2 || direction == 6 ? 2 : 1;
  std::size_t band = 4;
  if (elevation >= 15 && elevation <= 29) band = 0;
  if (elevation >= 30 && elevation <= 34) band = 1;
  if (elevation >= 35 && elevation <= 39) band = 2;
  if (elevation >= 40 && elevation <= 44) band = 3;
  return kBands[group][band];
}

// A missing archive is logged once: every later blast of its kind would fail the same way.
std::unique_ptr<Tqe_MrgFile> OpenArchive(const char* path) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const std::exception& e) {
    static std::set<std::string> logged;
    if (logged.insert(path).second) LogError(std::string("sea effects: ") + path + ": " + e.what());
    return nullptr;
  }
}

// The named entry as a keyed 8-bit picture; empty when the archive or the entry is missing.
std::unique_ptr<Tqe_Mem8bit> LoadEntry(Tqe_MrgFile* archive, std::string_view name) {
  auto picture = std::make_unique<Tqe_Mem8bit>();
  if (archive) {
    try {
      const std::int32_t entry = archive->MrgIndexOf(name);
      if (entry >= 0) {
        archive->MrgSeek(entry, 0);
        picture->LoadFromMrg(*archive, entry);
      }
    } catch (const std::exception& e) {
      LogError(std::string("sea effects: ") + std::string(name) + ": " + e.what());
    }
  }
  picture->SetKeyMask(1);
  picture->SetKeyColour(0);
  return picture;
}

std::unique_ptr<Tqe_Mem8bit> LoadFromOwnArchive(const char* path, std::string_view name) {
  const std::unique_ptr<Tqe_MrgFile> archive = OpenArchive(path);
  return LoadEntry(archive.get(), name);
}

// The frame rectangle added onto the frame at the screen point (x, y): the effects are drawn
// inside the map's frame, through DrawIntoFramePicture.
void AddOntoFrame(const Tqe_Mem8bit* picture, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (picture) PutOnScreen(*picture, part, x, y, kWholeScreen, true);
}

void DrawShotPart(std::int32_t picture, const PixelRect& part, std::int32_t x, std::int32_t y) {
  if (picture < 0) return;
  if (const auto& draw = TheNavalLinks().drawPicturePart) draw(picture, part, x, y);
}

void DrawShotWhole(std::int32_t picture, std::int32_t x, std::int32_t y) {
  if (picture < 0) return;
  if (const auto& draw = TheSeaLinks().drawPicture) draw(picture, x, y);
}

}  // namespace

bool PutOnScreen(const Tqe_MemSur& picture, const PixelRect& part, std::int32_t x, std::int32_t y, const PixelRect& clip,
                 bool additive) {
  const SurfaceView& back = GameBackSurface();
  if (back.pixels == nullptr || picture.Pixels() == nullptr) return false;
  if (part.left < 0 || part.top < 0 || part.right > picture.Width() || part.bottom > picture.Height()) return false;
  const std::int32_t left = std::max({x, clip.left, 0}), top = std::max({y, clip.top, 0});
  const std::int32_t right = std::min({x + part.right - part.left, clip.right, back.width});
  const std::int32_t bottom = std::min({y + part.bottom - part.top, clip.bottom, back.height});
  if (left >= right || top >= bottom) return false;
  const PixelRect source{part.left + left - x, part.top + top - y, part.left + right - x, part.top + bottom - y};
  if (additive)
    BlendAddKeyed(picture.Pixels(), picture.Pitch(), back.pixels, back.pitch, source, left, top, picture.KeyColour());
  else
    CopyKeyed(picture.Pixels(), picture.Pitch(), back.pixels, back.pitch, source, left, top, picture.KeyColour());
  return true;
}

void DrawIntoFramePicture(const std::function<void()>& draw) {
  struct BackSurfaceKept {
    SurfaceView back = GameBackSurface();
    ~BackSurfaceKept() { SetGameBackSurface(back); }
  } kept;
  if (ScreenPicturesExist()) SetGameBackSurface(ViewOf(ScreenPic()));
  draw();
}

const std::array<std::array<std::int16_t, 31>, 12>& CannonSpeedTable() {
  static const std::array<std::array<std::int16_t, 31>, 12> table = [] {
    std::array<std::array<std::int16_t, 31>, 12> t{};
    t[0] = Steps(840, 2);
    t[1] = {680, 690, 700, 710, 720, 730, 740, 750, 760, 770, 780, 790, 800, 810, 820, 830,
            840, 850, 860, 870, 880, 890, 900, 913, 926, 939, 952, 965, 978, 991, 1020};
    t[2] = {600, 625, 650, 675, 690, 720, 745, 775, 790, 805, 820, 830, 837, 843, 849, 855,
            861, 867, 873, 879, 885, 891, 897, 903, 909, 915, 921, 927, 942, 957, 972};
    t[3] = t[2];
    t[4] = {600, 620, 640, 660, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 830, 845,
            860, 875, 890, 905, 920, 935, 950, 965, 980, 995, 1010, 1025, 1040, 1055, 1075};
    t[5] = {600, 615, 630, 645, 660, 675, 690, 705, 720, 735, 750, 765, 780, 795, 815, 830,
            845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1035, 1060, 1100, 1120, 1140};
    t[6] = Steps(540, 8);
    t[7] = {600, 610, 620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815,
            830, 845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1030, 1050, 1070, 1090};
    t[8] = {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 750, 770, 790, 810, 825,
            840, 855, 870, 885, 900, 915, 930, 945, 960, 975, 990, 1005, 1025, 1045, 1065};
    t[9] = {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 745, 760, 775, 790, 805,
            820, 835, 850, 865, 880, 895, 910, 925, 940, 955, 970, 985, 1000, 1015, 1020};
    t[10] = {620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 825, 835,
             845, 855, 865, 875, 885, 895, 905, 915, 930, 945, 960, 975, 990, 1005, 1020};
    t[11] = Steps(740, 10);
    return t;
  }();
  return table;
}

// --- TOds_Ammunition ---

std::unique_ptr<TOds_Ammunition> TOds_Ammunition::Create(std::uint8_t kind, std::int32_t elevation, std::int32_t x0,
                                                         std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                                         std::uint8_t type, const TOds_AmmuManager* refiner,
                                                         std::uint32_t now) {
  auto shot = std::make_unique<TOds_Ammunition>();
  TOds_Ammunition& s = *shot;
  s.ShotKind = kind;
  s.Type = type;
  s.Elevation = static_cast<std::uint8_t>(std::clamp(elevation, 0, 255));
  for (const ShotLook& look : kShotLooks) {
    if (kind < look.firstKind || kind > look.lastKind) continue;
    s.RowTop = look.top;
    s.RowBottom = look.bottom;
    s.Picture1 = TOds_BoatManager::PictureNumber(look.picture1);
    if (look.picture2) s.Picture2 = TOds_BoatManager::PictureNumber(look.picture2);
  }
  if (kind >= 7 && kind <= 10) s.Picture1 = TOds_BoatManager::PictureNumber("seaf64");
  s.X0 = x0;
  s.Y0 = y0;
  s.X1 = x1;
  s.Y1 = y1;
  s.Direction = static_cast<std::uint8_t>(DirectionOf(x0, y0, x1, y1));
  if (type == 4 && refiner) {
    switch (s.Direction) {
      case 0: s.Y0 -= 50; break;
      case 1: case 2: case 3: s.X0 -= 30; s.Y0 -= 25; break;
      case 4: s.Y0 += 10; break;
      default: s.X0 += 30; s.Y0 -= 25; break;
    }
    s.Direction = refiner->RefineDirection(s.Direction, s.X0, s.Y0, x1, y1);
  }
  s.Speed = BaseSpeed(s.Direction, type);
  s.StartSide = 0;
  s.StartSide = s.SideOfLine(x1, y1 - 10);
  if (!s.SetBallistics(elevation)) return nullptr;
  const GroundPoint g0 = UnprojectToGround(s.X0, s.Y0);
  s.GroundX0 = static_cast<std::int32_t>(g0.X);
  s.GroundY0 = static_cast<std::int32_t>(g0.Y);
  const double range = s.Gravity != 0 ? 2 * s.Vx * s.Vz / s.Gravity : 0;
  if (kind >= 1 && kind <= 10 && s.Direction == 4)
    s.Y1 = s.Y0 + static_cast<std::int32_t>(0.6 * range);
  else if (kind == 11 && s.Direction == 6)
    s.Y1 = s.Y0 + static_cast<std::int32_t>(1.1 * range);
  else if (kind >= 1 && kind <= 11 && s.Direction == 0)
    s.Y1 = s.Y0 - static_cast<std::int32_t>(0.7 * range);
  const GroundPoint g1 = UnprojectToGround(s.X1, s.Y1);
  s.GroundX1 = static_cast<std::int32_t>(g1.X);
  s.GroundY1 = static_cast<std::int32_t>(g1.Y);
  s.X = s.X0;
  s.Y = s.Y0;
  s.ShadowX = s.X0;
  s.ShadowY = s.Y0;
  s.FrameCount = kind == 12 || kind == 21 ? 5 : 4;
  s.FrameTime = 100;
  s.StartTick = now;
  if (type == 5) {
    s.Speed = 250;
    s.StraightDistance = static_cast<float>(std::hypot(static_cast<double>(s.X1 - s.X0), static_cast<double>(s.Y1 - s.Y0)));
    s.ArcHeight = static_cast<std::uint16_t>(std::lround(static_cast<double>(s.StraightDistance) * 2.0 / 3.0));
  }
  return shot;
}

bool TOds_Ammunition::SetBallistics(std::int32_t elevation) {
  if (Type == 4) {
    if (elevation < 15 || elevation > 45 || Direction > 11) return false;
    Speed = CannonSpeedTable()[Direction][static_cast<std::size_t>(elevation - 15)];
    Gravity = 1800;
  } else {
    const Band band = ThrowBand(Direction, elevation);
    if (Type >= 1 && Type <= 3 && band.speeds[0] != 0) Speed = band.speeds[Type - 1u];
    Gravity = band.gravity;
  }
  const double e = 2.0 * elevation * std::numbers::pi / 360.0;
  Vx = Speed * std::cos(e);
  Vz = Speed * std::fabs(std::sin(e));
  V = Speed;
  return true;
}

std::int8_t TOds_Ammunition::SideOfLine(std::int32_t px, std::int32_t py) const {
  const std::int64_t s = static_cast<std::int64_t>(Y1 - Y0) * (px - X0) - static_cast<std::int64_t>(X1 - X0) * (py - Y0);
  if (s > std::numeric_limits<std::int32_t>::max() || s < std::numeric_limits<std::int32_t>::min()) return 7;
  return s > 0 ? 1 : s < 0 ? -1 : 7;
}

bool TOds_Ammunition::Step(std::uint32_t now) {
  const std::uint32_t elapsed = now - StartTick;
  if (elapsed == 0 || elapsed > 0x7FFFFFFFu) return false;
  bool ended = false;
  if (State == kShotBallistic) {
    if (GroundX1 == GroundX0 && GroundY1 == GroundY0) {
      State = kShotEnded;
      return true;
    }
    ended = StepBallistic(elapsed);
    if (ended) {
      if (Report)
        SendReport();
      else if (ThrowReport >= 1 && ThrowReport <= 3)
        SendReport();
    }
  } else if (State == kShotStraight) {
    StepStraight(elapsed);
    ended = State == kShotEnded;
  }
  if (FrameTime != 0 && now - FrameTick > FrameTime) {
    FrameTick = now;
    Frame = static_cast<std::uint8_t>((Frame + 1) % std::max<std::uint8_t>(FrameCount, 1));
  }
  return ended;
}

bool TOds_Ammunition::StepBallistic(std::uint32_t elapsed) {
  const std::int32_t previousX = X, previousY = Y, previousShadowX = ShadowX, previousShadowY = ShadowY;
  const double gdx = GroundX1 - GroundX0, gdy = GroundY1 - GroundY0;
  const auto distance = static_cast<float>(std::sqrt(gdx * gdx + gdy * gdy));
  const double e = elapsed;
  const double gx = GroundX0 + gdx * Vx * e / (distance * 2000.0);
  const double gy = GroundY0 + gdy * Vz * e / (distance * 2000.0);
  const double z = e * V / 2000.0;
  std::int32_t gxi = static_cast<std::int32_t>(gx);
  const auto gyi = static_cast<std::int32_t>(gy);
  if (gxi + gyi > 0 && (gxi + gyi) % 2 != 0) ++gxi;
  const double t = e / 1000.0;
  const double h = Vz * t - Gravity * t * t / 2.0;
  Height = static_cast<float>(h);
  const auto y2 = static_cast<std::int32_t>(gyi - h);
  if (h < 0 && LandingMark == 0) {
    const std::int32_t m = std::abs(y2 - GroundY0);
    LandingMark = GroundY0 > GroundY1 ? GroundY0 - m / 2 : GroundY0 < GroundY1 ? GroundY0 + m / 2 : m;
    Landed = 1;
  }
  const GroundPoint p = ProjectPoint3D(gxi, y2, -z);
  X = static_cast<std::int32_t>(p.X);
  Y = static_cast<std::int32_t>(p.Y);
  ShadowX = X;
  const double r = X1 == X0 ? static_cast<double>(X - X0) : static_cast<double>(X - X0) / (X1 - X0);
  ShadowY = static_cast<std::int32_t>((Y1 - Y0) * r + Y0);
  const bool upDown = ShotKind >= 1 && ShotKind <= 10 && (Direction == 0 || Direction == 4);
  const bool snowUpRight = ShotKind == 11 && (Direction == 0 || Direction == 6);
  if (upDown || snowUpRight) {
    const std::uint8_t d = ShotKind == 11 ? 6 : 4;
    bool end = false;
    if (Y1 >= Y0)
      end = (Direction == d && Y >= LandingMark && Landed) || Y >= Y1;
    else if (Landed)
      end = (Direction == 0 && Y >= LandingMark) || Y >= Y1;
    if (end) State = kShotEnded;
    return end;
  }
  const std::int8_t side = SideOfLine(X, Y);
  const bool crossed = (StartSide > 0 && side == -1) || (StartSide == -1 && side > 0);
  if (!crossed) return false;
  State = kShotEnded;
  X = previousX;
  Y = previousY;
  ShadowX = previousShadowX;
  ShadowY = previousShadowY;
  return true;
}

void TOds_Ammunition::StepStraight(std::uint32_t elapsed) {
  const std::int64_t d = static_cast<std::int64_t>(elapsed) * Speed / 1000;
  if (d < 0) return;
  if (static_cast<float>(d) >= StraightDistance) {
    X = X1;
    Y = Y1;
    ArcOffset = 0;
    State = kShotEnded;
    return;
  }
  const double r = static_cast<double>(d) / StraightDistance;
  X = X0 + static_cast<std::int32_t>(std::lround((X1 - X0) * r));
  Y = Y0 + static_cast<std::int32_t>(std::lround((Y1 - Y0) * r));
  const auto i = static_cast<std::size_t>(std::clamp<long>(std::lround(r * 180.0), 0, 360));
  ArcOffset = static_cast<std::int32_t>(std::lround(ArcTable()[i] * ArcHeight));
}

std::optional<Bytes> TOds_Ammunition::ImpactBody(std::uint8_t k, const Bytes& targets) const {
  const std::int64_t x = static_cast<std::int64_t>(X) + k, y = static_cast<std::int64_t>(Y) + k;
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF) return std::nullopt;
  TNetCommon_Write out;
  out.WriteWord(static_cast<std::uint16_t>(ShotId));
  out.WriteWord(static_cast<std::uint16_t>(x));
  out.WriteWord(static_cast<std::uint16_t>(y));
  out.WriteByte(k);
  return out.GetBuffer() + targets;
}

void TOds_Ammunition::SendReport() const {
  const auto& value = TheNavalLinks().ownCheckValue;
  const std::uint8_t k = ImpactCheckByte(static_cast<std::uint32_t>(sea::OwnId()), value ? value() : 0);
  if (Report) {
    Bytes targets;
    if (!IsInSafeZone(X, Y))
      if (const TOds_BoatManager* boats = BoatManager())
        targets = NpcShooter ? boats->TargetsNearForNpcShot(X, Y) : boats->TargetsNearForPlayerShot(X, Y);
    if (const auto body = ImpactBody(k, targets)) sea::SendShip(NpcShooter ? kSubNpcImpact : kSubPlayerImpact, *body);
    return;
  }
  const auto body = ImpactBody(k, TOds_AmmuManager::TargetNear(X, Y));
  if (!body) return;
  if (const auto& send = TheNavalLinks().sendTableGame) send(kSubThrowLands, *body);
}

void TOds_Ammunition::Draw(std::int32_t vx, std::int32_t vy) const {
  const PixelRect shadow{0, kShadowTop, kShotFrame, kShadowBottom};
  const PixelRect frame{Frame * kShotFrame, RowTop, (Frame + 1) * kShotFrame, RowBottom};
  const PixelRect large{Frame * kLargeShotFrame, RowTop, (Frame + 1) * kLargeShotFrame, RowBottom};
  const bool small = (ShotKind >= 1 && ShotKind <= 6);
  if (State == kShotBallistic) {
    if (small) {
      DrawShotPart(Picture1, shadow, ShadowX - vx, ShadowY - vy);
      DrawShotPart(Picture1, frame, X - vx, Y - vy);
    } else if (ShotKind == 11) {
      DrawShotPart(Picture2, shadow, ShadowX - vx, ShadowY - vy);
      DrawShotPart(Picture1, frame, X - vx, Y - vy);
    } else if (ShotKind == 12 || ShotKind == 21) {
      DrawShotWhole(Picture2, ShadowX - vx, ShadowY - vy);
      DrawShotPart(Picture1, large, X - vx, Y - vy);
    }
  } else if (State == kShotStraight) {
    if (small || ShotKind == 13) {
      DrawShotPart(Picture1, shadow, X - vx, Y - vy);
      DrawShotPart(Picture1, frame, X - vx, Y + ArcOffset - vy);
    } else if (ShotKind == 11) {
      DrawShotPart(Picture2, shadow, X - vx, Y - vy);
      DrawShotPart(Picture1, frame, X - vx, Y + ArcOffset - vy);
    } else if (ShotKind == 12) {
      DrawShotWhole(Picture2, X - vx, Y - vy);
      DrawShotPart(Picture1, large, X - vx, Y + ArcOffset - vy);
    }
  }
}

// --- TOds_AmmuFire ---

const BlastLook* BlastLookOf(std::uint8_t type) {
  static constexpr std::array<BlastLook, 13> kLooks{{{1, "Ammu01", 0, 70, 50, 8, 100},
                                                     {2, "Ammu02", 0, 230, 210, 14, 100},
                                                     {3, "Ammu03", 0, 250, 210, 17, 100},
                                                     {4, "BigW", 0, 78, 105, 5, 100},
                                                     {6, "SmlW", 0, 23, 48, 5, 100},
                                                     {7, "mwood", 1, 248, 247, 5, 100},
                                                     {8, "bwood", 1, 320, 320, 7, 100},
                                                     {9, "bfire3", 1, 120, 180, 10, 100},
                                                     {10, "bfire5", 1, 110, 110, 10, 100},
                                                     {11, "sdrop", 2, 100, 100, 6, 60},
                                                     {12, "sdman", 2, 60, 60, 3, 60},
                                                     {15, "torpedo2", 3, 96, 96, 9, 60},
                                                     {16, "torpedo3", 3, 144, 144, 9, 60}}};
  for (const BlastLook& look : kLooks)
    if (look.type == type) return &look;
  return nullptr;
}

TOds_AmmuFire::~TOds_AmmuFire() = default;

std::unique_ptr<TOds_AmmuFire> TOds_AmmuFire::Create(std::uint8_t type, const TOds_BoatManager* boats) {
  const BlastLook* look = BlastLookOf(type);
  if (!look) return nullptr;
  auto blast = std::make_unique<TOds_AmmuFire>();
  blast->Type = type;
  blast->FrameWidth = look->width;
  blast->FrameHeight = look->height;
  blast->LastFrame = look->lastFrame;
  blast->FrameTime = look->frameTime;
  if (look->archive <= 1)
    blast->Picture = LoadEntry(boats ? boats->ShipArchive(look->archive) : nullptr, look->picture);
  else
    blast->Picture = LoadFromOwnArchive(look->archive == 2 ? "pic\\ItemNpc1.mrg" : "pic\\OdsShip.mrg", look->picture);
  return blast;
}

void TOds_AmmuFire::Step(std::uint32_t now, TOds_BoatManager* boats) {
  if (Finished) return;
  if (Type <= 10) {
    if (now - FrameTick > 100) {
      ++Frame;
      if (Frame > LastFrame) {
        Finished = true;
        if (boats) {
          if (Type == 7 || Type == 8) ThrowDebris(*boats);
          boats->RecountBlasts();
        }
      }
      FrameTick = now;
    }
    if (AttachedIndex >= 0 && boats) {
      if (AttachedNpc) {
        if (const TOds_NpcBoat* npc = boats->NpcAt(AttachedIndex)) {
          X = npc->X - OffsetX;
          Y = npc->Y - OffsetY;
        }
      } else if (const TOds_Boat* ship = boats->BoatAt(AttachedIndex)) {
        X = ship->X - OffsetX;
        Y = ship->Y - OffsetY;
      }
    }
    return;
  }
  if (now - FrameTick > 60) {
    ++Frame;
    if (Frame > LastFrame) {
      Frame = 0;
      Finished = true;
    }
    FrameTick = now;
  }
}

void TOds_AmmuFire::ThrowDebris(TOds_BoatManager& boats) const {
  for (int round = 0; round < 2; ++round) {
    const int r1 = sea::Random(100), r2 = sea::Random(100);
    boats.AddBlast(0, 6, X - r1 + 60, Y - r2 + 100, 0);
    const int r3 = sea::Random(100), r4 = sea::Random(100);
    boats.AddBlast(0, 6, X + r3 + 200, Y + r4 + 240, 0);
    const int r5 = sea::Random(100), r6 = sea::Random(100);
    boats.AddBlast(0, 6, X + r5 + 200, Y - r6 + 100, 0);
    const int r7 = sea::Random(100), r8 = sea::Random(100);
    boats.AddBlast(0, 6, X - r7 + 60, Y + r8 + 240, 0);
  }
}

void TOds_AmmuFire::StepAndDraw(std::int32_t vx, std::int32_t vy, std::uint32_t now, TOds_BoatManager* boats) {
  Step(now, boats);
  if (Finished) return;
  AddOntoFrame(Picture.get(), {0, FrameHeight * Frame, FrameWidth, FrameHeight * (Frame + 1)}, X - vx, Y - vy);
}

std::optional<PixelRect> TOds_AmmuFire::ScreenPart(std::int32_t sx, std::int32_t sy) const {
  const std::int32_t left = std::max(sx, 0), top = std::max(sy, 0);
  const std::int32_t right = std::min(sx + FrameWidth, kScreenAreaWidth);
  const std::int32_t bottom = std::min(sy + FrameHeight, kScreenAreaBottom);
  if (left >= right || top >= bottom) return std::nullopt;
  return PixelRect{left - sx, top - sy, right - sx, bottom - sy};
}

void TOds_AmmuFire::StepAndDrawAdditive(std::int32_t vx, std::int32_t vy, std::uint32_t now) {
  Step(now, nullptr);
  if (Finished || !Picture) return;
  const std::int32_t sx = X - vx, sy = Y - vy;
  if (!ScreenPart(sx, sy)) return;
  PutOnScreen(*Picture, {0, FrameHeight * Frame, FrameWidth, FrameHeight * (Frame + 1)}, sx, sy,
              {0, 0, kScreenAreaWidth, kScreenAreaBottom}, true);
}

// --- TOds_BoatFire ---

const std::array<DeckPoint, 28>& LargeDeckFirePoints() {
  static constexpr std::array<DeckPoint, 28> kPoints{
      {{223, 390},  {380, 330},  {169, 386}, {267, 450},  {313, 630},  {745, 655}, {815, 686},
       {825, 630},  {900, 650},  {907, 528}, {946, 466},  {688, 463},  {752, 515}, {1414, 654},
       {1235, 574}, {778, 825},  {1634, 750}, {787, 283}, {840, 530},  {988, 542}, {757, 444},
       {385, 614},  {1173, 579}, {1308, 603}, {551, 704}, {985, 855},  {1550, 627}, {1107, 480}}};
  return kPoints;
}

const std::array<DeckPoint, 14>& SmallDeckFirePoints() {
  static constexpr std::array<DeckPoint, 14> kPoints{{{784, 644}, {822, 667}, {880, 638}, {963, 697}, {1015, 677},
                                                      {1055, 720}, {944, 554}, {1005, 558}, {1174, 652}, {1235, 660},
                                                      {1350, 709}, {630, 615}, {586, 575}, {885, 372}}};
  return kPoints;
}

TOds_BoatFire::~TOds_BoatFire() = default;

std::unique_ptr<TOds_BoatFire> TOds_BoatFire::Create(std::uint8_t type, const TOds_BoatManager* boats) {
  if (type != 1 && type != 2) return nullptr;
  auto fire = std::make_unique<TOds_BoatFire>();
  fire->Type = type;
  fire->FrameWidth = type == 1 ? 230 : 250;
  fire->FrameHeight = 210;
  fire->LastFrame = type == 1 ? 12 : 16;
  fire->LoopStart = type == 1 ? 4 : 8;
  fire->Frame = fire->LoopStart;
  fire->Picture = LoadEntry(boats ? boats->ShipArchive(0) : nullptr, type == 1 ? "Ammu02" : "Ammu03");
  return fire;
}

void TOds_BoatFire::Step(std::uint32_t now) {
  if (now - FrameTick > 100) {
    ++Frame;
    if (Frame > LastFrame) Frame = LoopStart;
    FrameTick = now;
  }
  if (now - LightTick > 250) {
    Light = static_cast<std::uint8_t>(1 - Light);
    LightTick = now;
  }
}

void TOds_BoatFire::Draw(std::int32_t vx, std::int32_t vy, std::uint32_t now, TOds_BoatManager& boats) {
  Step(now);
  AddOntoFrame(Picture.get(), {0, FrameHeight * Frame, FrameWidth, FrameHeight * (Frame + 1)}, X - vx, Y - vy);
  // The glow: the large ships' light picture, first or second by the flicker.
  boats.DrawLights(2, Light, X - vx, Y - vy + 50);
}

// --- TOds_SeaRain ---

TOds_SeaRain::~TOds_SeaRain() = default;

std::unique_ptr<TOds_SeaRain> TOds_SeaRain::Create(std::int32_t x, std::int32_t y, const TOds_BoatManager* boats) {
  auto rain = std::make_unique<TOds_SeaRain>();
  rain->X = x;
  rain->Y = y;
  for (std::size_t i = 0; i < rain->Pictures.size(); ++i)
    rain->Pictures[i] = LoadEntry(boats ? boats->ShipArchive(0) : nullptr, "rain0" + std::to_string(i + 1));
  return rain;
}

void TOds_SeaRain::Step(std::uint32_t now) {
  if (now - FrameTick <= 60) return;
  Frame = Frame >= LastFrame ? 0 : static_cast<std::uint8_t>(Frame + 1);
  FrameTick = now;
}

void TOds_SeaRain::Draw(std::uint32_t now) {
  Step(now);
  if (const Tqe_Mem8bit* picture = Pictures[Frame].get())
    PutOnScreen(*picture, {0, 0, picture->Width(), picture->Height()}, X, Y, kWholeScreen, true);
}

}  // namespace xv
