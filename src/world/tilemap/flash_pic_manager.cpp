/*
 * Keeps the table of overlay pictures, loads each picture when it is first asked for, and runs the
 * animation of one overlay on its carrier. Load parses the table into records; Get finds a record
 * and has LoadEntry fetch the picture and work out its frames. Start needs the manager created and
 * its table loaded, and borrows a picture that the manager goes on owning. From then on Draw does
 * everything: it paints the frame, advances the animation, counts down the time and reports the
 * expiry.
 */
#include "world/tilemap/flash_pic_manager.h"

#include <cstdlib>
#include <optional>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/record_codec.h"
#include "core/single_instance.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "resources/resource_root.h"
#include "ui/game_clock.h"
#include "world/characters/man_painter.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

constexpr std::size_t kFlashPicRecordBytes = 283;
// The parser steps through the file by this constant, so a change to the record's field list must
// keep the sum at 283.
static_assert(RecordFileSize<FlashPicRecord>() == kFlashPicRecordBytes);
// Far more than the table's few hundred overlays; a larger file is not read.
constexpr std::size_t kMostFlashPicFileBytes = 4 + kFlashPicRecordBytes * 65536;
constexpr std::uint8_t kFlashPicExpired = 58;
// Screen points this far off are not drawn at all.
constexpr std::int64_t kFarOff = 1 << 24;

// The id travels as its low 16 bits, low byte first: 300 goes out as 44, 1. Without a stage or
// sender the report is dropped.
void SendFlashPicExpired(std::int32_t id) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  Bytes body;
  body += static_cast<char>(kFlashPicExpired);
  body += static_cast<char>(3);
  body += static_cast<char>(id & 0xFF);
  body += static_cast<char>((id >> 8) & 0xFF);
  sender->SendCmd159(body);
}

}  // namespace

// Empty input is no fault, since a missing file is passed on as empty bytes; one to three bytes
// are.
std::vector<FlashPicRecord> ParseFlashPicTable(std::string_view bytes, std::string* fault) {
  std::vector<FlashPicRecord> records;
  if (fault) fault->clear();
  if (bytes.size() < 4) {
    if (fault && !bytes.empty()) *fault = "no record count";
    return records;
  }
  const std::int32_t count = DWordOf(bytes.substr(0, 4));
  bytes.remove_prefix(4);
  if (count < 0) {
    if (fault) *fault = "negative record count " + std::to_string(count);
    return records;
  }
  // Whole records only: a count of 10 followed by 1000 bytes takes 3 records (849 bytes) and names
  // the shortfall. Records beyond the count are ignored without a fault.
  const std::size_t held = bytes.size() / kFlashPicRecordBytes;
  const std::size_t taken = std::min<std::size_t>(held, static_cast<std::size_t>(count));
  if (fault && taken < static_cast<std::size_t>(count))
    *fault = "count " + std::to_string(count) + " but " + std::to_string(held) + " records";
  records.resize(taken);
  for (std::size_t i = 0; i < taken; ++i) RecordFromBytes(bytes.data() + i * kFlashPicRecordBytes, records[i]);
  return records;
}

void TFlashPicManager::Load() {
  const std::optional<std::string> bytes = ResourceFiles().ReadWholeFile(kFlashPicFile, kMostFlashPicFileBytes);
  if (!bytes) {
    LogInfo(std::string(kFlashPicFile) + " missing: no flash-picture overlays");
    LoadFrom({});
    return;
  }
  LoadFrom(*bytes);
}

void TFlashPicManager::LoadFrom(std::string_view bytes) {
  std::string fault;
  records_ = ParseFlashPicTable(bytes, &fault);
  if (!fault.empty()) LogError(std::string(kFlashPicFile) + ": " + fault);
  // Loaded pictures point into the records just replaced, so they must go with them. The new slots
  // are null, which means not loaded yet.
  pictures_.clear();
  pictures_.resize(records_.size());
}

// The first record wins when an id is repeated.
const FlashPicRecord* TFlashPicManager::Find(std::int32_t id) const {
  for (const FlashPicRecord& r : records_)
    if (r.Id == id) return &r;
  return nullptr;
}

Bytes TFlashPicManager::Name(std::int32_t id) const {
  const FlashPicRecord* r = Find(id);
  return r ? r->DisplayName.Text() : Bytes();
}

// A loaded picture is returned without a table search; id 7 sits in slot 6. Failed loads leave the
// slot null, so the next call tries again.
TSingleFlashPicMem* TFlashPicManager::Get(std::int32_t id) {
  if (id >= 1 && static_cast<std::size_t>(id) <= pictures_.size() && pictures_[static_cast<std::size_t>(id - 1)])
    return pictures_[static_cast<std::size_t>(id - 1)].get();
  const FlashPicRecord* r = Find(id);
  if (r == nullptr || r->PictureKind != 1) return nullptr;
  return LoadEntry(id);
}

TSingleFlashPicMem* TFlashPicManager::LoadEntry(std::int32_t id) {
  const FlashPicRecord* r = Find(id);
  if (r == nullptr || r->PictureKind != 1) return nullptr;
  // The picture's place is its id's; a table whose ids do not run 1..n has no place for others.
  if (id < 1 || static_cast<std::size_t>(id) > pictures_.size()) {
    LogError(std::string(kFlashPicFile) + ": overlay id " + std::to_string(id) + " outside 1.." +
             std::to_string(pictures_.size()));
    return nullptr;
  }
  std::unique_ptr<TSingleFlashPicMem>& slot = pictures_[static_cast<std::size_t>(id - 1)];
  if (!slot) slot = std::make_unique<TSingleFlashPicMem>();
  slot->Record = r;
  // An archive error is only logged here; a picture left without pixels is then turned away by the
  // size check below.
  try {
    Tqe_MrgFile archive(r->ArchiveName.View());
    const std::int32_t entry = archive.MrgIndexOf(r->EntryName.View());
    if (entry >= 0) {
      archive.MrgSeek(entry, 0);
      slot->Picture.LoadFromMrg(archive, entry);
    }
  } catch (const GameError& e) {
    LogError(std::string("TFlashPicManager: ") + e.what());
  }
  Tqe_Mem8bit& picture = slot->Picture;
  picture.SetKeyMask(1);
  picture.SetKeyColour(0);
  const bool ownSize = r->FrameSizeFrom == 0;
  slot->FrameW = ownSize ? picture.KeptValue1() : r->FrameWidth;
  slot->FrameH = ownSize ? picture.KeptValue2() : r->FrameHeight;
  // A frame of no size would divide by zero: such a picture is as good as none.
  if (picture.Pixels() == nullptr || picture.Width() <= 0 || picture.Height() <= 0 || slot->FrameW <= 0 ||
      slot->FrameH <= 0) {
    slot.reset();
    return nullptr;
  }
  // Width decides first: a 320-pixel picture with 80-pixel frames has 4 side by side, and only its
  // top row is used. With less than two frames across, the frames are counted downwards.
  if (picture.Width() / slot->FrameW >= 2) {
    slot->FrameCount = picture.Width() / slot->FrameW;
    slot->Orientation = 1;
  } else {
    slot->FrameCount = picture.Height() / slot->FrameH;
    slot->Orientation = 2;
  }
  return slot.get();
}

// Starting the bound id again restarts its frame and time. An expired overlay stays bound, so
// another id is refused until Clear.
bool TSingleFlashPicDraw::Start(std::int32_t id, std::int32_t seconds) {
  if (pic_ != nullptr && PictureId() != id) return false;
  if (pic_ == nullptr) {
    TFlashPicManager* manager = FlashPics();
    pic_ = manager ? manager->Get(id) : nullptr;
    if (pic_ == nullptr) return false;
  }
  frame_ = pic_->Record->LoopFrame;
  lastTick_ = FrameClock;
  secondsLeft_ = seconds;
  on_ = 1;
  return true;
}

void TSingleFlashPicDraw::Clear() { *this = TSingleFlashPicDraw(); }

bool TSingleFlashPicDraw::IsShowing() const {
  return on_ != 0 && pic_ != nullptr && pic_->Record->Enabled != 0 && pic_->Picture.Pixels() != nullptr;
}

std::int32_t TSingleFlashPicDraw::PictureId() const { return pic_ ? pic_->Record->Id : 0; }

void TSingleFlashPicDraw::Draw(std::int32_t x, std::int32_t y, std::int32_t a, std::int32_t b) {
  if (!IsShowing()) return;
  const TSingleFlashPicMem& p = *pic_;
  const FlashPicRecord& r = *p.Record;
  // The offsets come from the file: the sums are taken wide and kept in range.
  std::int64_t X = std::int64_t{x} - b + r.OffsetX, Y = std::int64_t{y} - a + r.OffsetY;
  if (r.AnchorMode == 2) {
    X -= p.FrameW / 2;
    Y -= p.FrameH / 2;
  }
  const std::uint8_t scene = TheSceneLink().SceneKind();
  // Mode 1 shifts the point found so far; mode 2 replaces it, dropping the carrier's place and the
  // record's offsets, and centres the frame. Other modes change nothing.
  const auto adjust = [&](std::uint8_t mode, std::int32_t dx, std::int32_t dy) {
    if (mode == 1) {
      X += dx;
      Y += dy;
    } else if (mode == 2) {
      X = std::int64_t{b} + dx - p.FrameW / 2;
      Y = std::int64_t{a} + dy - p.FrameH / 2;
    }
  };
  if (scene == 2) adjust(r.Kind2Mode, r.Kind2X, r.Kind2Y);
  if (scene == 0) adjust(r.Kind0Mode, r.Kind0X, r.Kind0Y);
  // A loop frame past the picture's frames shows nothing, but the time still runs.
  if (frame_ >= 0 && frame_ < p.FrameCount && std::abs(X) < kFarOff && std::abs(Y) < kFarOff) {
    const PixelRect source = p.Orientation == 1
                                 ? PixelRect{frame_ * p.FrameW, 0, (frame_ + 1) * p.FrameW, p.FrameH}
                                 : PixelRect{0, frame_ * p.FrameH, p.FrameW, (frame_ + 1) * p.FrameH};
    TheManPainter().Keyed(p.Picture, static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), source);
  }

  const std::uint32_t now = FrameClock;
  // The unsigned difference stays right when the clock wraps. Until more than FrameMs has passed
  // neither the frame nor the time moves, and lastTick_ stays, so the wait adds up.
  if (now - lastTick_ <= r.FrameMs) return;
  if (secondsLeft_ > 0) {
    msAccu_ += static_cast<std::int32_t>(now - lastTick_);
    // Steps of 300 ms reach 1200 on the fourth, which takes one second off and carries 200 ms
    // over. A step takes off one second at most.
    if (msAccu_ > 1000) {
      --secondsLeft_;
      msAccu_ -= 1000;
    }
    // Switching off makes IsShowing false, so the report goes out once per start. An overlay
    // started with 5 seconds ends at its fourth decrement.
    if (secondsLeft_ <= 1) {
      on_ = 0;
      SendFlashPicExpired(r.Id);
      return;
    }
  }
  lastTick_ = now;
  // The animation returns to LoopFrame, not to frame 0, so frames before it are not played: Start
  // begins there too.
  if (++frame_ >= p.FrameCount) frame_ = r.LoopFrame;
}

// Minutes and seconds appear only below one hour: 3725 seconds give "(1时)", 125 give "(2分5秒)". A
// negative count gives an empty text without brackets.
Bytes TSingleFlashPicDraw::TimeLeftText() const {
  if (pic_ == nullptr) return Bytes("失效"_gbk);
  if (secondsLeft_ == 0) return Bytes("(永久)"_gbk);
  const std::int32_t s = secondsLeft_;
  const std::int32_t days = s / 86400, rest = s % 86400;
  const std::int32_t hours = rest / 3600, minutes = rest % 3600 / 60, seconds = rest % 60;
  Bytes text;
  if (days > 0) text += std::to_string(days) + Bytes("天"_gbk);
  if (hours > 0) text += std::to_string(hours) + Bytes("时"_gbk);
  if (days == 0 && hours == 0) {
    if (minutes > 0) text += std::to_string(minutes) + Bytes("分"_gbk);
    if (seconds > 0) text += std::to_string(seconds) + Bytes("秒"_gbk);
  }
  return text.empty() ? text : "(" + text + ")";
}

TFlashPicManager* FlashPics() { return GlobalInstance<TFlashPicManager>::Get(); }
TFlashPicManager& CreateFlashPics() { return GlobalInstance<TFlashPicManager>::Create(); }
void DestroyFlashPics() { GlobalInstance<TFlashPicManager>::Destroy(); }

}  // namespace xv
