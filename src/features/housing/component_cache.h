// The component picture cache of the furnishing editors, written once over a traits type: a
// ring of decoded pictures named by picture number, looked up in the editor's archives in its
// order, and the drawing of one piece at a cell (animation phase, anchor, the per-picture
// correction, then by the scene mode a tint mode or the see-through and hover rules). The home
// instantiates it (TKROV_CachePic); the hall's TKVex_CachePic is to use the same core.
//
// Traits provide: kSlots, Archives() (names in search order), Correction(picture) -> {dx, dy},
// FrameCorrection(picture, frameCounter) -> a further {dx, dy}, EditingView() (the tint modes
// apply), OwnScreenPoint(originX, originY), HoverObject(owner), MaySeeThrough(picture) (the piece
// may turn see-through in front of the own character) and BehindGuardian(col, row) (the piece is
// dimmed without hover so that a guardian figure drawn before it stays visible).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/grid_geometry.h"
#include "core/xv_log.h"
#include "features/housing/part_files.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"

namespace xv {

struct PieceCorrection {
  std::int32_t dx = 0, dy = 0;
};

// What a piece is drawn with: the editor's world size, phases and frame counter, its picture
// table, the surface and the pointer.
struct PieceCanvas {
  Tqe_PlainPic* surface = nullptr;
  const ComponentPartFiles* parts = nullptr;
  std::array<std::uint8_t, 1024>* phases = nullptr;
  std::int32_t* phaseCursor = nullptr;
  std::int32_t frameCounter = 0;
  std::int32_t worldWidth = 0, worldHeight = 0;
  std::int32_t mouseX = 0, mouseY = 0;
};

// The tint colours of the editing view, by tint digit 0..9.
inline constexpr std::uint16_t kPieceTints[10] = {0, 0x5000, 0x0640, 0x0014, 0x5640, 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};

template <typename Traits>
class ComponentPictureCache {
 public:
  static constexpr int kSlots = Traits::kSlots;

  // The archives are opened from the resource folder; a damaged one counts as missing.
  ComponentPictureCache() {
    for (std::string_view name : Traits::Archives()) {
      try {
        archives_.push_back(std::make_unique<Tqe_MrgFile>(name));
      } catch (const std::exception& e) {
        LogError(std::string("picture archive ") + std::string(name) + ": " + e.what());
      }
    }
    for (auto& p : pictures_) {
      p = std::make_unique<Tqe_Mem8bit>();
      p->SetKeyMask(1);
    }
  }

  // "t" and the number, at least five digits.
  static std::string PictureName(std::uint32_t picture) {
    char name[16];
    std::snprintf(name, sizeof name, "t%05u", picture);
    return name;
  }

  // The slot bearing the picture, loading it into the ring's next slot on a miss. A picture no
  // archive holds leaves that slot empty under its name (logged once), so no other picture is
  // drawn in its place and it is not looked up again while the slot keeps it.
  int SlotOf(std::uint16_t picture) {
    for (int s = 0; s < kSlots; ++s)
      if (names_[static_cast<std::size_t>(s)] == picture) return s;
    const int s = ring_;
    ring_ = (ring_ + 1) % kSlots;
    names_[static_cast<std::size_t>(s)] = picture;
    auto& held = pictures_[static_cast<std::size_t>(s)];
    held = std::make_unique<Tqe_Mem8bit>();
    held->SetKeyMask(1);
    Tqe_Mem8bit& slot = *held;
    loaded_[static_cast<std::size_t>(s)] = false;
    const std::string name = PictureName(picture);
    for (const auto& archive : archives_) {
      const std::int32_t entry = archive->MrgIndexOf(name);
      if (entry < 0) continue;
      loaded_[static_cast<std::size_t>(s)] = slot.LoadFromMrg(*archive, entry);
      return s;
    }
    if (missLogged_.size() < 4096 && missLogged_.insert(picture).second) LogError("component picture " + name + " is in no archive");
    return s;
  }

  const Tqe_Mem8bit& Picture(int slot) const { return *pictures_.at(static_cast<std::size_t>(slot)); }
  bool Loaded(int slot) const { return loaded_.at(static_cast<std::size_t>(slot)); }
  std::uint16_t NameOf(int slot) const { return names_.at(static_cast<std::size_t>(slot)); }

  // The top-left screen point of a piece (before drawing): the cell's diamond centre, the
  // picture's bottom at its lower corner, the anchor and the correction of `picture`.
  static std::pair<std::int32_t, std::int32_t> PiecePoint(const PieceCanvas& canvas, std::int32_t originX,
                                                          std::int32_t originY, int col, int row, std::uint16_t picture,
                                                          std::int32_t width, std::int32_t height, std::uint8_t anchor) {
    std::int32_t x = 0, y = 0;
    TGUGridGeometry::CellToPoint(x, y, col, row, 0, 0, canvas.worldWidth, canvas.worldHeight);
    x -= originX;
    y -= originY;
    y = y - height + 16;
    const std::int32_t half = width >= 97 ? width / 2 : 0;
    if (anchor == 0) x = x - half - 48;
    if (anchor == 1) x = x - half;
    const PieceCorrection c = Traits::Correction(picture);
    const PieceCorrection f = Traits::FrameCorrection(picture, canvas.frameCounter);
    return {x + c.dx + f.dx, y + c.dy + f.dy};
  }

  // The picture drawn for `picture` in this frame: the next phase of an animated picture.
  std::uint16_t AnimatedPicture(PieceCanvas& canvas, std::uint16_t picture) const {
    const std::uint8_t frames = canvas.parts != nullptr ? canvas.parts->PictureInfo(picture).Frames : 0;
    if (frames < 2 || canvas.phases == nullptr || canvas.phaseCursor == nullptr) return picture;
    std::uint8_t& phase = (*canvas.phases)[static_cast<std::size_t>(*canvas.phaseCursor)];
    if (canvas.frameCounter % 2 == 0) phase = static_cast<std::uint8_t>((phase + 1) % frames);
    *canvas.phaseCursor = (*canvas.phaseCursor + 1) % 1024;
    return static_cast<std::uint16_t>(picture + phase % frames);
  }

  // One piece; the owner when it was drawn see-through, else -1.
  int DrawPiece(PieceCanvas& canvas, std::int32_t originX, std::int32_t originY, int col, int row,
                std::uint16_t picture, int layer, int effect, int tint, int owner) {
    if (owner != seeThroughOwner_) seeThrough_ = false;
    const std::uint16_t drawn = AnimatedPicture(canvas, picture);
    const int s = SlotOf(drawn);
    const Tqe_Mem8bit& pic = *pictures_[static_cast<std::size_t>(s)];
    const TPartPicInfo info = canvas.parts != nullptr ? canvas.parts->PictureInfo(picture) : TPartPicInfo{};
    const auto [x, y] =
        PiecePoint(canvas, originX, originY, col, row, picture, pic.Width(), pic.Height(), info.Anchor);
    lastDrawn_ = false;
    if (canvas.surface == nullptr || !loaded_[static_cast<std::size_t>(s)]) return -1;
    lastDrawn_ = true;
    lastPoint_ = {x, y};
    Tqe_PlainPic& out = *canvas.surface;
    if (Traits::EditingView()) {
      DrawTinted(out, x, y, pic, effect * 10 + tint);
      return -1;
    }
    void* hover = Traits::HoverObject(owner);
    const bool dimmed = Traits::BehindGuardian(col, row);
    if (owner != seeThroughOwner_ || !seeThrough_) {
      const auto [px, py] = Traits::OwnScreenPoint(originX, originY);
      const bool behind = px >= x && px < x + pic.Width() && py >= y && py < y + pic.Height() - info.Height - 10;
      if (!(behind && layer > 0 && Traits::MaySeeThrough(picture))) {
        if (dimmed)
          out.DrawChecker(x, y, pic);
        else
          out.DrawWithHover(hover, canvas.mouseX, canvas.mouseY, x, y, pic, 1);
        return -1;
      }
    }
    if (dimmed)
      out.DrawChecker(x, y, pic);
    else
      out.DrawCheckerWithHover(hover, canvas.mouseX, canvas.mouseY, x, y, pic);
    seeThroughOwner_ = owner;
    seeThrough_ = true;
    return owner;
  }

  // Modes 0..19: effect (tens) 0 solid, 1 checkerboard; tint (units) by kPieceTints. Above 19
  // nothing is drawn.
  static void DrawTinted(Tqe_PlainPic& out, std::int32_t x, std::int32_t y, const Tqe_MemSur& pic, int mode) {
    if (mode < 0 || mode > 19) return;
    const int tint = mode % 10;
    if (mode < 10) {
      if (tint == 0)
        out.DrawTo(x, y, pic, 1);
      else
        out.DrawTinted(x, y, pic, kPieceTints[tint]);
    } else if (tint == 0) {
      out.DrawChecker(x, y, pic);
    } else {
      out.DrawCheckerTinted(x, y, pic, kPieceTints[tint]);
    }
  }

  int SeeThroughOwner() const { return seeThroughOwner_; }
  // Where the last piece was drawn; false when it was not drawn.
  bool LastDrawn(std::int32_t& x, std::int32_t& y) const {
    x = lastPoint_.first;
    y = lastPoint_.second;
    return lastDrawn_;
  }

 private:
  std::vector<std::unique_ptr<Tqe_MrgFile>> archives_;
  std::array<std::uint16_t, kSlots> names_{};
  std::array<bool, kSlots> loaded_{};
  std::array<std::unique_ptr<Tqe_Mem8bit>, kSlots> pictures_{};
  int ring_ = 0;
  int seeThroughOwner_ = -1;
  bool seeThrough_ = false;
  bool lastDrawn_ = false;
  std::pair<std::int32_t, std::int32_t> lastPoint_{};
  std::set<std::uint16_t> missLogged_;
};

}  // namespace xv
