// One toolkit test's world: its own resource root with a menu archive and pattern glyphs, the
// menu picture cache, the glyph renderer and a memory picture as the game's back surface; on
// leaving, the toolkit's globals (cursor, window manager, shared windows, hooks) are undone.
#pragma once

#include <vector>

#include "resources/qe_plain_pic.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"

namespace xv::test {

class ToolkitScope {
 public:
  explicit ToolkitScope(const std::vector<MrgEntrySpec>& menuPictures = {},
                        std::int32_t canvasWidth = 800, std::int32_t canvasHeight = 600);
  ~ToolkitScope();
  ToolkitScope(const ToolkitScope&) = delete;
  ToolkitScope& operator=(const ToolkitScope&) = delete;

  ResourceScope& resources() { return resources_; }
  Tqe_PlainPic& canvas() { return canvas_; }

 private:
  ResourceScope resources_;
  Tqe_PlainPic canvas_;
};

}  // namespace xv::test
