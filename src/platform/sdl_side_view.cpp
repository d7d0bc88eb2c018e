/*
 * Keeps a second SDL window in step with a SideWindow model and turns that window's events into
 * calls on the model. Present creates the window when it is first needed and redraws only when the
 * model's revision differs from the drawn one. Events go the other way: RouteSideWindowEvent calls
 * the shared router, which offers the event to the live views until one uses it. Handle works on
 * the model that the last Present recorded, so a view takes no events before its first Present.
 */
#include "platform/sdl_side_view.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/sdl_input.h"

namespace xv::platform {
namespace {

// Views alive now; the main input asks each of them about every event.
std::vector<SdlSideWindowView*>& SideViews() {
  static std::vector<SdlSideWindowView*> views;
  return views;
}

std::function<bool(const SDL_Event&)>& SideRouter() {
  static std::function<bool(const SDL_Event&)> router;
  return router;
}

constexpr int kSideListRow = kSideLineHeight;

}  // namespace

struct SdlSideWindowView::Native {
  SDL_Window* window = nullptr;
  SideWindow* model = nullptr;
  // A value the model's counter does not reach in practice, so setting it forces the next Present
  // to draw.
  std::uint64_t drawnRevision = ~0ULL;
  // Held by name and looked up again for each key, so no pointer to a control is kept; empty when
  // no field takes keys.
  std::string focus;  // the field that takes typed digits
  std::vector<std::uint16_t> pixels;
};

SdlSideWindowView::SdlSideWindowView() : native_(new Native) {
  SideViews().push_back(this);
  // The lambda captures nothing and reads the list at each event, so setting it again for a
  // further view changes nothing.
  SideRouter() = [](const SDL_Event& e) {
    for (SdlSideWindowView* v : SideViews())
      if (v->Handle(e)) return true;
    return false;
  };
}

SdlSideWindowView::~SdlSideWindowView() {
  auto& views = SideViews();
  // Without this the router would call Handle on a destroyed view.
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
  if (native_->window) SDL_DestroyWindow(native_->window);
  delete native_;
}

void SdlSideWindowView::Present(SideWindow& window) {
  Native& n = *native_;
  // Handle uses this pointer between frames, so the model must outlive the events this view can
  // still get.
  n.model = &window;
  if (!window.Shown()) {
    if (n.window) SDL_HideWindow(n.window);
    return;
  }
  SideRect place = window.Placement();
  if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0)
    place = FitOnScreen(place, SideRect{screen.x, screen.y, screen.w, screen.h});
  if (!n.window) {
    n.window = SDL_CreateWindow(CodePageToUtf8(window.Caption(), window.TextCodePage()).c_str(), place.x, place.y, place.w, place.h,
                                SDL_WINDOW_HIDDEN);
    if (!n.window) return;  // no second window on this display: the model still works
    n.drawnRevision = ~0ULL;
  }
  // Place and topmost state are applied only when the window turns visible, so a panel the player
  // has dragged is not pulled back each frame.
  if (!(SDL_GetWindowFlags(n.window) & SDL_WINDOW_SHOWN)) {
    SDL_SetWindowPosition(n.window, place.x, place.y);
    SDL_ShowWindow(n.window);
    SDL_SetWindowAlwaysOnTop(n.window, window.Topmost() ? SDL_TRUE : SDL_FALSE);
    n.drawnRevision = ~0ULL;
  }
  if (n.drawnRevision == window.Revision()) return;
  n.drawnRevision = window.Revision();
  SDL_Surface* surface = SDL_GetWindowSurface(n.window);
  if (!surface) return;
  const int w = surface->w, h = surface->h;
  n.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFF);
  if (const SidePainter& paint = SideWindowPainter()) paint(window, n.pixels.data(), w, h, w);
  // SDL counts the pitch in bytes and the painter in pixels, hence w * 2 here and w above.
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB565, n.pixels.data(), w * 2, surface->format->format, surface->pixels,
                    surface->pitch);
  SDL_UpdateWindowSurface(n.window);
}

bool SdlSideWindowView::Handle(const SDL_Event& e) {
  Native& n = *native_;
  if (!n.window || !n.model) return false;
  const Uint32 id = SDL_GetWindowID(n.window);
  SideWindow& w = *n.model;
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.windowID != id) return false;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) w.Close();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) n.drawnRevision = ~0ULL;
      return true;
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.windowID != id) return false;
      if (e.button.button != SDL_BUTTON_LEFT) return true;
      SideControl* c = w.ControlAt(e.button.x, e.button.y);
      if (!c) return true;
      const std::string name = c->name;
      const int row = (e.button.y - c->bounds.y) / kSideListRow;
      // A press on the scroll bar turns a page towards it: up above the thumb, down below.
      if (c->kind == SideControlKind::Memo || c->kind == SideControlKind::Tree) {
        // The right-hand strip acts as a scroll bar only while there is a thumb; otherwise the
        // press falls through to the switch below.
        if (const auto thumb = SideScrollThumb(*c);
            thumb && e.button.x >= c->bounds.x + c->bounds.w - kSideScrollBarWidth) {
          const int y = e.button.y - c->bounds.y;
          const int page = SideVisibleLines(*c);
          if (y < thumb->top) w.ScrollLines(name, -page);
          else if (y >= thumb->top + thumb->height) w.ScrollLines(name, page);
          return true;
        }
      }
      switch (c->kind) {
        case SideControlKind::NumberField: n.focus = name; break;
        case SideControlKind::Memo:
          if (!c->readOnly) n.focus = name;
          break;
        case SideControlKind::List:  // a drop-down list steps to its next line
          // With three lines the selection goes 0, 1, 2, 0; from -1 (none) it goes to 0.
          if (!c->lines.empty()) w.Select(name, (c->selection + 1) % static_cast<int>(c->lines.size()));
          break;
        case SideControlKind::Tree:
          w.Select(name, c->topLine + row);
          if (e.button.clicks >= 2) w.DoubleClick(name);
          break;
        default:
          if (e.button.clicks >= 2) w.DoubleClick(name);
          else w.Click(name);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.windowID != id) return false;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      SideControl* c = w.ControlAt(x, y);
      constexpr int kWheelLines = 3;
      if (c && (c->kind == SideControlKind::Memo || c->kind == SideControlKind::Tree)) {
        // SDL's wheel is positive away from the player while ScrollLines is positive downwards, so
        // one notch up gives -3.
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        w.ScrollLines(c->name, -steps * kWheelLines);
      }
      return true;
    }
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      // Motion events keep windowID at the same offset as button events, so one test serves both.
      return e.button.windowID == id;
    // Keys and text that no field of the panel takes are the game's, so its keys go on working
    // while the panel has the keyboard; Esc leaves the field.
    case SDL_TEXTINPUT:
      if (e.text.windowID != id || n.focus.empty() || !w.Find(n.focus)) return false;
      w.TypeText(n.focus, Utf8ToGbk(e.text.text));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.windowID != id || n.focus.empty() || !w.Find(n.focus)) return false;
      if (e.type != SDL_KEYDOWN) {
        w.KeyUp(n.focus);
        return true;
      }
      // Sent before the character is typed, so onKeyDown still sees the old text.
      w.KeyDown(n.focus, VirtualKeyOf(e.key.keysym), static_cast<std::uint8_t>(ShiftOfModifiers(e.key.keysym.mod)));
      if (e.key.keysym.sym == SDLK_ESCAPE) {
        n.focus.clear();
        return true;
      }
      // SDL brings no text event for these keys, so their characters are made here.
      if (e.key.keysym.sym == SDLK_BACKSPACE) w.Type(n.focus, 8);
      if (e.key.keysym.sym == SDLK_RETURN) w.Type(n.focus, '\n');
      if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) w.TypeText(n.focus, SdlClipboard().Text());
      return true;
    default:
      return false;
  }
}

bool RouteSideWindowEvent(const SDL_Event& event) {
  const auto& router = SideRouter();
  return router && router(event);
}

std::unique_ptr<SideWindowView> MakeSideWindowView(Backend backend) {
  if (backend == Backend::Sdl) return std::make_unique<SdlSideWindowView>();
  return std::make_unique<NullSideWindowView>();
}

}  // namespace xv::platform
