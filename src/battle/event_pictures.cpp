/*
 * Fills slots of the shared EventPictures array from picture archives, along with the wall frame
 * picture and some animation counters. A named archive entry becomes a keyed TMyImage, and a
 * lacking entry leaves the helper with a null pointer. The loaders differ in how they treat a slot
 * already in use: the event pictures and the wall frame keep what is there, while the snake and
 * status pictures overwrite it. The snake loader also sets the fight's SnakeFlag and resets the
 * step counter that DrawSnakeAnimation reads in the field layers.
 */
#include <exception>
#include <string>

#include "battle/gu.h"
#include "core/xv_log.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

constexpr std::string_view kEventTwelveArchive = "pic\\twelve.mrg";
constexpr std::string_view kEventTwelve2Archive = "pic\\twelve2.mrg";
constexpr std::string_view kEventThirteenArchive = "pic\\Thirteen.mrg";
constexpr std::string_view kEventVorasKeelArchive = "pic\\VorasKeel.mrg";
constexpr int kEventSnakeStepSlot = 6;

// The archive's entry as a keyed picture; none when the archive lacks it.
std::unique_ptr<TMyImage> EventPictureFrom(Tqe_MrgFile* archive, std::string_view name) {
  // The null test comes first, so callers can pass an archive that did not open and get the same
  // null result as for a missing entry.
  if (!archive || archive->MrgIndexOf(name) < 0) return nullptr;
  MyImageArchives only;
  only.searchOrder[0] = archive;
  auto image = std::make_unique<TMyImage>(name, only);
  if (!image->Picture) return nullptr;
  image->Picture->SetKeyMask(1);
  return image;
}

// Entries stem + first .. stem + first + count - 1 into slots from `slot` on, where empty. An
// archive is opened only when one of its slots is still empty.
void EventFillEmpty(TGU& gu, std::string_view path, std::string_view stem, int first, int slot, int count,
                    std::string_view tail = {}) {
  bool missing = false;
  for (int i = 0; i < count; ++i) missing = missing || !gu.EventPictures[static_cast<std::size_t>(slot + i)];
  if (!missing) return;
  std::unique_ptr<Tqe_MrgFile> archive = OpenUsableArchive(path, "event pictures");
  for (int i = 0; i < count; ++i) {
    auto& target = gu.EventPictures[static_cast<std::size_t>(slot + i)];
    if (target) continue;
    // A lacking entry leaves the slot empty, so the next call opens the archive again and retries
    // it.
    target = EventPictureFrom(archive.get(), std::string(stem) + std::to_string(first + i) + std::string(tail));
  }
}

}  // namespace

void TGU::LoadEventPictures() {
  const TGU_Fight* f = BattleState();
  const std::uint8_t kind = f ? f->BattleKind : BattleKind;
  const std::int32_t event = f ? f->BattleArg : 0;
  // Without a running battle the event is 0, so only kind 19 gets past this line.
  if (kind != 19 && event != 1736603 && event != 1739900) return;
  // The three ranges adjoin: twelve31 to twelve62 take slots 7 to 38, twelve_1 to twelve_9 take 39
  // to 47, and marulio1 to marulio4 take 48 to 51. A larger count would run into the next range,
  // whose filled slots would then be skipped.
  EventFillEmpty(*this, kEventTwelveArchive, "twelve", 31, 7, 32);
  EventFillEmpty(*this, kEventTwelve2Archive, "twelve_", 1, 39, 9);
  EventFillEmpty(*this, kEventVorasKeelArchive, "marulio", 1, 48, 4);
}

void TGU::LoadWallFramePicture() {
  if (WallFramePicture) return;
  std::unique_ptr<Tqe_MrgFile> archive = OpenUsableArchive(kEventTwelve2Archive, "event pictures");
  WallFramePicture = EventPictureFrom(archive.get(), "twelve_9");
  // The flag is set on success only; after a failure the next call tries again.
  if (WallFramePicture) WallFrameLoaded = 1;
}

void TGU::LoadSnakePictures() {
  if (TGU_Fight* f = BattleState()) f->SnakeFlag = 1;
  std::unique_ptr<Tqe_MrgFile> archive = OpenUsableArchive(kEventTwelve2Archive, "event pictures");
  // The slots are reused: the pictures of an earlier snake are replaced, not added to.
  for (int n = 1; n <= 4; ++n) {
    std::unique_ptr<TMyImage> picture = EventPictureFrom(archive.get(), "Snake" + std::to_string(n));
    // A missing entry still gets an image object, so none of the four slots is null after a load.
    if (!picture) picture = std::make_unique<TMyImage>("", MyImageArchives{});
    EventPictures[static_cast<std::size_t>(n)] = std::move(picture);
  }
  // DrawSnakeAnimation multiplies this counter by 7 to get the height, so zero restarts the
  // movement at the top.
  AnimCounters[kEventSnakeStepSlot] = 0;
}

void TGU::LoadStatusPictures() {
  try {
    std::unique_ptr<Tqe_MrgFile> archive = OpenUsableArchive(kEventThirteenArchive, "status pictures");
    // Slots 125 to 131 are overwritten here, and a lacking entry empties its slot. If an exception
    // ends the loop, the slots already assigned keep their new pictures.
    for (int n = 1; n <= 7; ++n)
      EventPictures[static_cast<std::size_t>(124 + n)] =
          EventPictureFrom(archive.get(), "Thirteen" + std::to_string(n) + "s");
  } catch (const std::exception& e) {
    LogError(std::string("status pictures not loaded: ") + e.what());
  }
}

void TGU::ClearSlotRecords() {
  for (int slot = 91; slot <= 120; ++slot) AnimCounters[static_cast<std::size_t>(slot)] = 0;
}

}  // namespace xv
