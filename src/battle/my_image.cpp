/*
 * Decodes one named battle picture at construction and then blits single cells of its frame grid.
 * A draw call stores its grid numbers with SetFrame, PlaceFrame turns them into SourceRect, and
 * the blit goes to the picture that Target returns. That target is one setting shared by all
 * TMyImage objects. Without a decoded picture or a target, a draw does nothing.
 */
#include "battle/my_image.h"

#include <string>

#include "battle/gu_fight.h"
#include "core/errors.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"

namespace xv {
namespace {

Tqe_PlainPic*& MyImageTargetSlot() {
  static Tqe_PlainPic* target = nullptr;
  return target;
}


// Callers compute in 64 bits so that the value is exact before this test: column 70000 times width
// 70000 is 4900000000, which throws instead of wrapping.
std::int32_t MyImageChecked(std::int64_t v) {
  if (v > INT32_MAX || v < INT32_MIN) throw RangeError("battle picture frame outside 32 bits");
  return static_cast<std::int32_t>(v);
}

constexpr std::uint8_t kMyImageKind28 = 28;
constexpr std::int32_t kMyImageSkippedColumn = 9;

}  // namespace

// The first archive that has the name wins, and its slot number goes to FoundIn. The fallback
// leaves FoundIn at -1, as does finding nothing, so Picture is what tells those two cases apart.
TMyImage::TMyImage(std::string_view name, const MyImageArchives& archives) {
  if (CachePicDBExists()) CachePicture = CachePicDB().PictureByName(name);
  for (std::size_t i = 0; i < archives.searchOrder.size(); ++i) {
    Tqe_MrgFile* archive = archives.searchOrder[i];
    if (!archive) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    Picture = std::make_unique<Tqe_Mem8bit>();
    archive->MrgSeek(entry, 0);
    Picture->LoadFromMrg(*archive, entry);
    FoundIn = static_cast<std::int32_t>(i);
    return;
  }
  if (archives.fallback) {
    Picture = std::make_unique<Tqe_Mem8bit>();
    archives.fallback->MrgSeek(0, 0);
    Picture->LoadFromMrg(*archives.fallback, 0);
  }
}

void TMyImage::SetTarget(Tqe_PlainPic* target) { MyImageTargetSlot() = target; }

// Looked up again at each draw, so a SetTarget call takes effect on the next one; setting null
// brings the screen picture back.
Tqe_PlainPic* TMyImage::Target() {
  if (Tqe_PlainPic* t = MyImageTargetSlot()) return t;
  return ScreenPicturesExist() ? &ScreenPic() : nullptr;
}

void TMyImage::SetFrame(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                        std::int32_t frameWidth, std::int32_t frameHeight) {
  Row = row;
  Column = column;
  OriginX = originX;
  OriginY = originY;
  FrameWidth = frameWidth;
  FrameHeight = frameHeight;
}

bool TMyImage::PlaceFrame() {
  // With Column 2, FrameWidth 40 and OriginX 10, left is 90 and right is 130. The rectangle is
  // updated even when the result is false.
  SourceRect.left = MyImageChecked(static_cast<std::int64_t>(Column) * FrameWidth + OriginX);
  SourceRect.top = MyImageChecked(static_cast<std::int64_t>(Row) * FrameHeight + OriginY);
  SourceRect.right = MyImageChecked(static_cast<std::int64_t>(SourceRect.left) + FrameWidth);
  SourceRect.bottom = MyImageChecked(static_cast<std::int64_t>(SourceRect.top) + FrameHeight);
  return Picture != nullptr && Target() != nullptr;
}

// Draw takes 0 as "no tint" and goes on to test for mode 11, so a real tint must not be 0.
std::uint16_t TMyImage::ModeTint(std::uint8_t mode) {
  switch (mode) {
    case 1:
    case 8: return 0x5000;
    case 2: return 0x0640;
    case 3: return 0x0014;
    case 4: return 0x5640;
    case 5: return 0x5014;
    case 6: return 0x194A;
    case 7: return 0x5294;
    case 9: return 0x0C80;
    default: return 0;
  }
}

void TMyImage::Draw(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                    std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y, std::uint8_t keyFlag,
                    std::uint8_t mode) {
  const TGU_Fight* state = BattleState();
  // Returns before SetFrame, so a skipped draw leaves the stored frame and SourceRect as they
  // were.
  if (state && state->BattleKind == kMyImageKind28 && column == kMyImageSkippedColumn) return;
  SetFrame(row, column, originX, originY, width, height);
  if (!PlaceFrame()) return;
  Picture->SetKeyMask(keyFlag);
  Picture->SetKeyColour(0);
  Tqe_PlainPic& target = *Target();
  if (mode == 0) {
    target.DrawClipped(x, y, *Picture, SourceRect, keyFlag);
  } else if (const std::uint16_t tint = ModeTint(mode)) {
    target.DrawTintedClipped(x, y, *Picture, SourceRect, tint);
  } else if (mode == 11) {
    target.DrawAdditiveClipped(x, y, *Picture, SourceRect, 1);
  }
}

void TMyImage::DrawAlpha(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                         std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y, std::int32_t alpha) {
  SetFrame(row, column, originX, originY, width, height);
  if (!PlaceFrame()) return;
  Target()->DrawAlphaClipped(x, y, *Picture, alpha, SourceRect, 1);
}

// Same blit as mode 11 of Draw, but without the column 9 exception and without setting the key
// mask and colour.
void TMyImage::DrawAdditive(std::int32_t row, std::int32_t column, std::int32_t originX, std::int32_t originY,
                            std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y) {
  SetFrame(row, column, originX, originY, width, height);
  if (!PlaceFrame()) return;
  Target()->DrawAdditiveClipped(x, y, *Picture, SourceRect, 1);
}

}  // namespace xv
