/*
 * Sets up and takes down the global state that toolkit code draws through. The constructor writes
 * the archive and glyph files before it creates the renderer and the picture cache, then points
 * the back surface at its own canvas. Creating the UI system is left to the test, once the scope
 * exists.
 */
#include "support/ui/toolkit_scope.h"

#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "resources/script_setting.h"
#include "support/ui/test_glyphs.h"
#include "ui/create_ui_system.h"
#include "ui/cursor_world.h"
#include "ui/game_clock.h"
#include "ui/qe_form.h"
#include "ui/shared_windows.h"

namespace xv::test {

ToolkitScope::ToolkitScope(const std::vector<MrgEntrySpec>& menuPictures, std::int32_t canvasWidth,
                           std::int32_t canvasHeight) {
  resources_.dir().Write("pic/menu.mrg", BuildMrgArchive(menuPictures));
  WritePatternGlyphs(resources_.dir().path());
  SetChineseType(0);
  SetScriptMode(0);
  CreateChinese(GlyphCacheConfigFor(2));
  CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
  CachePicDB().SetSurfaceBudget(MenuSurfaceBudgetFor(2).bytes, false);
  canvas_.SetSize(canvasWidth, canvasHeight);
  SetGameBackSurface(ViewOf(canvas_));
  FrameClock = kGameClockHeadStartMs;
}

ToolkitScope::~ToolkitScope() {
  // The UI goes first, while the picture cache, renderer and canvas still exist.
  DestroyUiSystem();
  ClearSharedWindowMakersForTests();
  MenuHandlerHooks() = {};
  SetCursorWorld(nullptr);
  ClearWidgetKindsForTests();
  // The global view must be emptied here, since canvas_ dies right after this body.
  SetGameBackSurface({});
  DestroyCachePicDB();
  DestroyChinese();
  SetChineseTypeSaver(nullptr);
  FreeGlyphFiles();
  ResetGameClockForTests();
}

}  // namespace xv::test
