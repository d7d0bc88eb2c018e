/*
 * Runs a horse as a small state machine: standing, following, coming or ridden. Orders such as
 * Follow and ComeToRider set the state and start Walk; FrameUpdate then advances Walk and copies
 * its point back to X and Y, which Draw and DrawLabel read. Mounting takes two steps: a click
 * brings the horse to the man, and its arrival sends the request, while State turns to Ridden in
 * SetRidden. The man is held by plain pointer and read without a null test, so he has to outlive
 * the horse.
 */
#include "world/characters/qe_horse.h"

#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "client/stage_services.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kMountState = 2;
constexpr int kMount = 1, kDismount = 2;

Tqe_MsgSender* HorseSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// The kind is the position in the table, so the rows must keep their order. The negative test
// comes before the cast, which would turn -1 into a huge index. The result points into static
// storage and nobody frees it.
const HorseKindRecord* HorseKindOf(std::int32_t kind) {
  static constexpr std::array<HorseKindRecord, 6> kHorseKinds = {{
      {"汗血宝马"_gbk, 34560, 1400, 55, 20581},
      {"流云马"_gbk, 51840, 800, 50, 20582},
      {"乌孙马"_gbk, 69120, 1000, 45, 20583},
      {"黄鬃马"_gbk, 86400, 1200, 35, 20584},
      {"飞影马"_gbk, 20000000, 1400, 40, 20585},
      {"大宛马"_gbk, 103680, 1600, 30, 20586},
  }};
  if (kind < 0 || static_cast<std::size_t>(kind) >= kHorseKinds.size()) return nullptr;
  return &kHorseKinds[static_cast<std::size_t>(kind)];
}

HorseHooks& TheHorseHooks() {
  static HorseHooks hooks;
  return hooks;
}

Tqe_Horse::Tqe_Horse(Tqe_Man& man, std::uint8_t kind) : Man(&man) { SetKind(kind); }

// A refused kind leaves the former name, figure and stamina as they were. An accepted one also
// refills the stamina to its maximum.
void Tqe_Horse::SetKind(std::int32_t kind) {
  const HorseKindRecord* record = HorseKindOf(kind);
  if (record == nullptr) return;
  Hover = -1;
  Kind = static_cast<std::uint8_t>(kind);
  Name = Bytes(record->Name);
  KindValue = record->KindValue;
  Stamina = MaxStamina = record->Stamina;
  Figure = record->Figure;
}

void Tqe_Horse::PlaceAt(std::int32_t x, std::int32_t y) {
  X = Walk.X = x;
  Y = Walk.Y = y;
  Walk.Stop(FrameClock);
}

// MountAsked is cleared with the state, so the request that led here does not count against a
// later one.
void Tqe_Horse::SetRidden() {
  State = Ridden;
  MountAsked = 0;
}

void Tqe_Horse::ResetToIdle() {
  Walk.Stop(FrameClock);
  State = Standing;
}

bool Tqe_Horse::OwnHorse() const {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan == Man;
}

void Tqe_Horse::Follow(std::int32_t x, std::int32_t y) {
  // The man's follower placement counts followers 1 and 2, the horse and follower 3; the horse
  // takes the last place of the chain.
  const int place = Man->FollowerPlaceHorse();
  const auto [tx, ty] = FormationPlace(*Man, x, y, place + 1, place);
  // Walk starts from its own X and Y, so the drawn position is copied in before Begin.
  Walk.X = X;
  Walk.Y = Y;
  Walk.Begin(tx, ty, FrameClock);
  Direction = Tqe_Man::DirectionTo(X, Y, tx, ty);
  State = Following;
}

void Tqe_Horse::ComeToRider() {
  Walk.X = X;
  Walk.Y = Y;
  Walk.Begin(Man->GetX(), Man->GetY(), FrameClock);
  State = Coming;
  MountAsked = 0;
}

// The order of the tests matters: a rider in a group gets the note and sends no dismount. Riding
// itself is not changed here.
void Tqe_Horse::RequestMount() {
  if (!OwnHorse()) return;
  if (Man->InGroup) return AddStageNote("组队不可骑马"_gbk, 0);
  if (Man->Riding) return SendDismount();
  if (Man->Follower1 && Man->Follower1->IsValuableEscort()) return AddStageNote("保贵重镖无法骑马"_gbk, 0);
  ComeToRider();
}

void Tqe_Horse::SendDismount() {
  if (Tqe_MsgSender* sender = HorseSender()) sender->SendMountState(kDismount);
}

void Tqe_Horse::OpenNaming() {
  if (!OwnHorse()) return;
  if (const auto& open = TheHorseHooks().openNaming) open();
}

// FrameInterval 0 freezes the picture whatever interval is passed. A late call moves on one frame
// only.
void Tqe_Horse::Animate(std::int32_t interval) {
  if (FrameInterval == 0 || interval <= 0) return;
  if (FrameClock - FrameTime <= static_cast<std::uint32_t>(interval)) return;
  FrameTime = FrameClock;
  Frame = static_cast<std::uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
}

void Tqe_Horse::FrameUpdate() {
  const std::uint32_t now = FrameClock;
  // The horse is 20 faster than its man, so it can catch up with him. The sum is also the divisor
  // of the frame interval below.
  const std::int32_t speed = Man->WalkSpeed() + 20;
  Walk.X = X;
  Walk.Y = Y;
  switch (State) {
    case Following:
      if (!Walk.Step(speed, now)) State = Standing;
      break;
    case Coming:
      if (!Walk.Step(speed, now)) {
        Walk.Stop(now);
        // The walk has ended, but the man may have moved meanwhile. Only on his exact point is the
        // mount asked for, and MountAsked keeps the following frames from sending it again.
        if (Walk.X == Man->GetX() && Walk.Y == Man->GetY()) {
          if (MountAsked == 0) {
            MountAsked = 1;
            if (Tqe_MsgSender* sender = HorseSender()) sender->SendMountState(kMount);
          }
        } else {
          const bool walking = Man->MotionState == kMotionWalking;
          // A walking man is met at his destination instead of being chased point by point.
          Walk.Begin(walking ? Man->DestX : Man->GetX(), walking ? Man->DestY : Man->GetY(), now);
        }
      }
      break;
    case Ridden:
      Walk.X = Man->GetX();
      Walk.Y = Man->GetY();
      Walk.Stop(now);
      Direction = Man->Direction;
      break;
    default: break;
  }
  X = Walk.X;
  Y = Walk.Y;
  std::int32_t interval = FrameInterval;
  // Faster walking shortens the frame time: at speed 200 a frame lasts 26000 / 200 = 130. The
  // ridden case tests for a speed above 0 because it divides by the man's own speed.
  if (State == Following) interval = 26000 / speed;
  else if (State == Ridden && Man->MotionState == kMotionWalking && Man->WalkSpeed() > 0)
    interval = 26000 / Man->WalkSpeed();
  Animate(interval);
  if (BubbleShown && now - BubbleTime > 2000) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}

void Tqe_Horse::Draw(std::int32_t viewX, std::int32_t viewY) {
  if (TheSceneLink().SceneKind() != 0) return;
  if ((Man->StatusKind & 0x3F) == 10 || Man->CartId != 0) return;
  const int profession = Man->GetProfession();
  if (Man->Riding && (Between(profession, 20, 25) || Between(profession, 146, 151))) return;
  const bool walking = State == Following || State == Coming ||
                       (State == Ridden && Man->MotionState == kMotionWalking);
  TheManPainter().Figure(static_cast<HitObject*>(this), X - viewX, Y - viewY, Figure, walking ? 1 : 2, Direction, Frame,
                         true);
}

void Tqe_Horse::DrawLabel(std::int32_t viewX, std::int32_t viewY) {
  ManPainter& painter = TheManPainter();
  // Each byte of the name counts as 8 pixels, so half the width is 4 per byte: a name of 8 bytes
  // starts 32 pixels left of the horse.
  const std::int32_t x0 = X - viewX - 4 * static_cast<std::int32_t>(Name.size()), y0 = Y - viewY - 118;
  painter.Text(x0, y0, 0, 0xFFE0, 0, 200, 15, Name);
  // The name under the mouse makes the horse the object under it, as an NPC's name does.
  if (Tqe_MenuHandler* menu = MenuHandler()) {
    const std::int32_t mx = menu->MouseX, my = menu->MouseY;
    if (mx >= x0 && mx < x0 + 8 * static_cast<std::int32_t>(Name.size()) && my >= y0 && my < y0 + 15) menu->ClaimHit(this);
  }
  const auto& rideHook = TheHorseHooks().ownRide;
  const HorseHooks::OwnRide ride = rideHook ? rideHook() : HorseHooks::OwnRide{};
  if (OwnHorse()) painter.Text(x0, y0 + 20, 0, 0xFFFF, 0, 200, 15, Bytes("攻"_gbk) + std::to_string(ride.strength));
  painter.Text(x0, y0 + 40, 0, 0x07FF, 0, 200, 15, "Lf");
  // A refused kind or a full bar of 0 draws no Lf bar.
  std::int32_t growthWidth = -1;
  if (ride.kindByte == 5) {
    growthWidth = 50;
  } else if (const HorseKindRecord* kind = HorseKindOf(ride.kindByte - 1); kind != nullptr && kind->FullBar > 0) {
    // The kind byte counts from 1 and the table from 0. The product is taken in 64 bits because
    // growth times 50 can pass 32 bits; kind byte 1 with growth 17280 gives 17280 * 50 / 34560 =
    // 25 pixels.
    growthWidth = static_cast<std::int32_t>(static_cast<std::int64_t>(ride.growth) * 50 / kind->FullBar);
  }
  if (growthWidth > 0) painter.Fill({x0 + 18, y0 + 46, x0 + 18 + growthWidth, y0 + 49}, 0x07FF);
  if (MaxStamina > 0) {
    // The bar is 50 pixels when full, and its colour goes by that width: stamina 27 of 55 gives
    // 24, the middle colour.
    const std::int32_t w = Stamina * 50 / MaxStamina;
    const std::int32_t colour = w >= 34 ? 0x07E0 : w < 18 ? 0xF800 : 0xFFE0;
    if (w > 0) painter.Fill({x0, y0 + 56, x0 + w, y0 + 59}, colour);
  }
  painter.Text(x0, y0 + 60, 0, 0xFC00, 0, 200, 15, std::to_string(Stamina) + "/" + std::to_string(MaxStamina));
}

}  // namespace xv
