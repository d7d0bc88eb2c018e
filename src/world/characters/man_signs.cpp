// Short-lived signs over a man: the social action with its chat-log line, the face effect and the
// own character's item-started timed effect.
#include <array>
#include <string>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "resources/qe_cache_pic_db.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// Actions run from 0 to 27; PlayEmote refuses larger numbers before the sentence table is read.
constexpr std::uint8_t kLastAction = 27;
constexpr std::uint32_t kEmoteShownMs = 4000;
constexpr std::uint32_t kEmoteFrameMs = 120;
constexpr std::uint32_t kFaceShownMs = 14999;
constexpr std::uint32_t kFaceFrameMs = 200;
constexpr std::int32_t kFaceFrameSize = 88;
constexpr std::int32_t kSignLeft = 50;
constexpr std::int32_t kSignUp = 200;
constexpr int kEmoteChatKind = 7;
constexpr std::string_view kFacePicture = "ptface1";
constexpr std::string_view kShoulderWet = "的肩膀都哭湿了。"_gbk;

std::int32_t SignPictureNumber(std::string_view name) {
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

// One frame of an 88 x 88 strip with its top-left over the man.
void DrawSignFrame(std::int32_t picture, std::int32_t frame, std::int32_t left, std::int32_t top) {
  // Frames lie side by side in the strip: frame 2 is read from x = 176 up to 264. Source and
  // target have the same size, so nothing is really scaled.
  TheManPainter().CacheStretched(picture, {frame * kFaceFrameSize, 0, frame * kFaceFrameSize + kFaceFrameSize, kFaceFrameSize},
                                 {left, top, left + kFaceFrameSize, top + kFaceFrameSize});
}

// Columns are counted from 1 here and from 0 in the table, so column 3 reads index 2.
Bytes Column(std::uint8_t action, int column) { return Bytes(EmoteSentences.At(action, column - 1)); }

}  // namespace

// The picture number is one above the action and padded to three digits: action 0 gives "fce001",
// action 9 "fce010" and action 27 "fce028".
Bytes Tqe_Man::EmotePictureName(std::uint8_t action) {
  const int number = action + 1;
  return (number < 10 ? "fce00" : "fce0") + std::to_string(number);
}

std::uint8_t Tqe_Man::EmoteFrames(std::uint8_t action) { return action <= 15 || action == 22 || action == 25 ? 4 : 5; }

void Tqe_Man::PlayEmote(std::uint8_t action, std::int32_t targetId) {
  // No row for another action number: nothing shows and nothing is written.
  if (action > kLastAction) return;
  // A new action overwrites one still showing and starts again at its first frame, since DrawEmote
  // counts from EmoteTime.
  EmoteAction = action;
  EmotePicture = SignPictureNumber(EmotePictureName(action));
  EmoteFrameCount = EmoteFrames(action);
  EmoteShown = 1;
  EmoteTime = FrameClock;
  EmoteExtra = 0;
  const Bytes actor = GetDisplayName();
  const Tqe_Man* target = targetId != 0 ? WorldManOfId(targetId) : nullptr;
  // A target that cannot be found leaves an empty name in the sentence; the line is still written.
  const Bytes targetName = target != nullptr ? target->GetDisplayName() : Bytes{};
  const Tqe_ManManager* men = ManManager();
  const std::int32_t ownId = men != nullptr ? men->OwnId : 0;
  Bytes line;
  // The sentence depends on who acts and who is meant, seen from the own character. When he acts
  // at another man, the line is column 3, the target's name, then column 4; when a stranger acts
  // at a third man, it is the stranger's name, column 5, the target's name, then column 6.
  if (IsOwn) {
    if (targetId == ownId)
      line = Column(action, 8);
    else if (targetId == 0)
      line = Column(action, 1);
    else
      line = Column(action, 3) + targetName + Column(action, 4);
  } else if (targetId == ownId) {
    line = actor + Column(action, 7);
  } else if (targetId == 0) {
    line = actor + Column(action, 2);
  } else if (targetId == Id) {
    line = actor + Column(action, 9);
  } else {
    line = actor + Column(action, 5) + targetName + Column(action, 6);
    if (action == 4) line += targetName + Bytes(kShoulderWet);
  }
  AddStageChatLine(line, kEmoteChatKind, 1, -1);
}

void Tqe_Man::DrawEmote(std::int32_t vx, std::int32_t vy) {
  if (!EmoteShown) return;
  // A man riding a scheduled cart shows his action only in the cart's inside view.
  const auto& cartView = TheCharacterHooks().cartViewActive;
  // Clearing the flag ends the sign for good, so it does not come back when the cart's inside view
  // opens later.
  if (CartId != 0 && !(cartView && cartView())) {
    EmoteShown = 0;
    return;
  }
  if (FrameClock - EmoteTime > kEmoteShownMs) {
    EmoteShown = 0;
    return;
  }
  // A hidden man only skips the drawing while the time runs on, so his sign can reappear within
  // its four seconds. The zero test protects the modulo below.
  if (StatusHidden() || EmoteFrameCount == 0) return;
  // With 4 frames, 1300 ms after the start gives 1300 / 120 = 10, and 10 % 4 shows frame 2.
  const auto frame = static_cast<std::int32_t>((FrameClock - EmoteTime) / kEmoteFrameMs % EmoteFrameCount);
  // A cart's inside view lies at the screen's corner: its riders are drawn at their map points.
  constexpr std::int32_t kCornerCartLimit = 500;
  const bool unshifted = CartId != 0 && CartId <= kCornerCartLimit;
  // For a man at x = 400 with vx = 250, the left edge is 100 on foot and 350 aboard a cart
  // numbered up to 500.
  DrawSignFrame(EmotePicture, frame, GetX() - (unshifted ? 0 : vx) - kSignLeft, GetY() - (unshifted ? 0 : vy) - kSignUp);
}

void Tqe_Man::DrawFace(std::int32_t vx, std::int32_t vy) {
  // The request is used up by the first drawing after it, so the display time counts from that
  // drawing and not from the request. A request made while the face is showing starts it again.
  if (FaceRequest) {
    FaceRequest = 0;
    FaceShown = 1;
    FaceTime = FrameClock;
  }
  if (!FaceShown) return;
  if (FrameClock - FaceTime > kFaceShownMs) {
    FaceShown = 0;
    return;
  }
  const auto frame = static_cast<std::int32_t>((FrameClock - FaceTime) / kFaceFrameMs % 4);
  DrawSignFrame(SignPictureNumber(kFacePicture), frame, GetX() - vx - kSignLeft, GetY() - vy - kSignUp);
}

void Tqe_Man::SetTimedEffectByItem(std::uint16_t itemId) {
  struct TimedItem {
    std::uint16_t item;
    std::int32_t kind;
    std::uint32_t period;
  };
  // Periods are in milliseconds like the frame clock: 600000 is ten minutes. Items 37001 and 37006
  // start the same kind and differ only in how long it lasts, ten minutes against five.
  static constexpr std::array<TimedItem, 6> kItems{{{37001, 1, 600000},
                                                    {37002, 1, 900000},
                                                    {37003, 4, 900000},
                                                    {37004, 3, 900000},
                                                    {37005, 2, 900000},
                                                    {37006, 1, 300000}}};
  TimedEffectTime = FrameClock;
  for (const TimedItem& row : kItems)
    if (row.item == itemId) {
      TimedEffectKind = row.kind;
      TimedEffectPeriod = row.period;
    }
}

}  // namespace xv
