/*
 * Runs the two crafting windows: a chooser for the kind of product and the recipe window that
 * lists the products. OpenKindsForTool fills the chooser, whose OK button passes the chosen
 * category to the recipe window; OpenRecipesForTool goes there directly. The recipe window gathers
 * the character's state into a context, lets xv::ListRecipes build the rows, and keeps them in
 * arrays that share one index. Each window lives in a single static reference, where null means
 * closed, and closing hands it over to the menu handler. CraftLinkSet holds replaceable callbacks
 * to the rest of the program, and most of them may be unset.
 */
#include "features/rooms/vex_com_choose.h"

#include <algorithm>
#include <memory>
#include <span>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/rooms/recipe_listing.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The one owner of the chooser while it is open; CloseWindowOf empties it.
std::unique_ptr<TVex_ComChooseForm1>& ChooserReference() {
  static std::unique_ptr<TVex_ComChooseForm1> form;
  return form;
}

std::unique_ptr<TVex_ComChooseForm2>& RecipeWindowReference() {
  static std::unique_ptr<TVex_ComChooseForm2> form;
  return form;
}


// A link, when set, decides alone and the stage controller is not asked. While this returns true,
// both windows neither draw nor take hits.
bool CraftToolUseFailed() {
  const CraftLinks& links = CraftLinkSet();
  if (links.toolUseFailed) return links.toolUseFailed();
  const Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr && ctrl->Families.ToolFailed != 0;
}

// The window takes the hit where its background is drawn (or, without a picture, its bounds).
void ClaimWindowHit(Tqe_Form& form, PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (!form.GetBoundsRect().Contains(mx, my)) return;
  if (form.Picture < 0 || MenuPictureOpaqueAt(form.Picture, mx - form.Left, my - form.Top)) handler.ClaimHit(&form);
}

template <class W>
void CloseWindowOf(std::unique_ptr<W>& reference) {
  // Emptying the reference first makes the window count as closed at once, and a second close
  // finds nothing to do.
  std::unique_ptr<W> window = std::move(reference);
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    // Ownership passes to the handler. The close is often started by a button of the window
    // itself, so code that runs after it must not touch the window's members.
    handler->QueueFree(std::move(window));
  }
}

void SetToolKind(std::uint8_t kind) {
  if (const auto& link = CraftLinkSet().setWorkToolKind) link(kind);
}

void RefreshToolHotKey() {
  if (const auto& link = CraftLinkSet().refreshToolHotKey) link();
}

// The order of the names must match the codes in InitKindTable, since a row number picks from
// both. The fourth clothing row, for example, is code 22 in group 1 and code 110 in group 3.
constexpr std::array<std::string_view, 6> kWeaponKinds{"刀"_gbk, "剑"_gbk, "杖"_gbk, "枪"_gbk, "鞭"_gbk, "搏击武器"_gbk};
constexpr std::array<std::string_view, 5> kClothingKinds{"帽"_gbk, "衣"_gbk, "披风"_gbk, "护腕"_gbk, "鞋"_gbk};
constexpr std::array<std::string_view, 2> kRingKinds{"戒子"_gbk, "项炼"_gbk};

// Kind-chooser rows by tool.
struct ToolKinds {
  // Index into KindCodes.
  std::uint8_t group;
  std::span<const std::string_view> rows;
  // Must equal the first code of the group, as it is the choice in force until a row is clicked.
  std::uint8_t firstCategory;
  bool weapons;
};

// The tool ranges of groups 0 to 2 are the ids that the listing folds into 45236 to 45238, 45230
// to 45232 and 45245 to 45247, so a new id there has to be added in both places. 41002 and 45006
// are not folded and get the listing for other tools.
std::optional<ToolKinds> KindsOfTool(std::uint16_t id) {
  const auto in = [id](int lo, int hi) { return id >= lo && id <= hi; };
  if (id == 41002 || in(45236, 45238) || in(45291, 45293) || in(45343, 45345)) return ToolKinds{0, kWeaponKinds, 11, true};
  if (id == 45006 || in(45230, 45232) || in(45285, 45287) || in(45337, 45339)) return ToolKinds{1, kClothingKinds, 25, false};
  if (in(45245, 45247) || in(45299, 45301) || in(45351, 45353)) return ToolKinds{2, kRingKinds, 23, false};
  if (id == 45415 || id == 45435) return ToolKinds{3, kClothingKinds, 107, false};
  if (id == 45417 || id == 45437) return ToolKinds{4, kWeaponKinds, 101, true};
  if (id == 45420 || id == 45440) return ToolKinds{5, kRingKinds, 112, false};
  return std::nullopt;
}

}  // namespace

CraftLinks& CraftLinkSet() {
  static CraftLinks links;
  return links;
}

// Afterwards the fallbacks apply again, such as Role() and the stage controller.
void ResetCraftLinks() { CraftLinkSet() = {}; }

// --- the kind chooser ---

void TVex_ListBox2::PaintAndHitTest(PaintHandler& handler) {
  // The list lies over the OK and Cancel buttons, so while it is closed it must neither draw nor
  // claim the mouse.
  const auto* chooser = dynamic_cast<const TVex_ComChooseForm1*>(Parent);
  if (chooser == nullptr || chooser->DropOpen == 0) return;
  const WidgetRect box = ScreenRect();
  DrawMenuPicture(Picture, box.left, box.top, true);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ChineseExists()) {
    for (std::size_t i = 0; i < Items.size(); ++i) {
      const std::int32_t top = box.top + static_cast<std::int32_t>(i) * CharHeight;
      const bool over = mx >= box.left && mx < box.right && my >= top && my < top + CharHeight;
      std::uint16_t font = 0, back = 0xF800;
      // The chosen row is tested first and so keeps its colours under the mouse.
      if (static_cast<std::int32_t>(i) == ItemIndex) {
        font = 31, back = 0xFFE0;
      } else if (over) {
        font = 0xF800, back = 0x07E0;
      }
      Chinese().DrawString(box.left + 20, top + 15, 0, font, back, Width, CharHeight, Items[i], GameBackSurface(), 1);
    }
  }
  if (box.Contains(mx, my)) handler.ClaimHit(this);
}

void TVex_ListBox2::MouseLeftDown(ShiftState, std::int32_t, std::int32_t y) {
  const WidgetRect box = ScreenRect();
  // Uses the same row height as the painting: with 18, a click 40 below the top is row 2. A height
  // of 0 gives -1 instead of a division by zero.
  const std::int32_t row = CharHeight > 0 ? (y - box.top) / CharHeight : -1;
  if (row >= 0 && row < static_cast<std::int32_t>(Items.size())) ItemIndex = row;
  // A click below the last row leaves ItemIndex alone and confirms the earlier choice, which
  // closes the list. If nothing was chosen yet, the list stays open.
  if (ItemIndex >= 0)
    if (auto* chooser = dynamic_cast<TVex_ComChooseForm1*>(Parent)) chooser->RowChosen(ItemIndex);
}

TVex_ComChooseForm1::TVex_ComChooseForm1() {
  RecipeTable();
  Picture = MenuPicture("ivt002");
  SetBounds(350, 150, 205, 142);
  KindLabel = &NewChild<Tqe_Label>();
  KindLabel->SetBounds(44, 51, 98, 18);
  KindLabel->SetAutoSize(0);
  KindLabel->SetVisible(true);
  InitKindTable();
  KindList = &NewChild<TVex_ListBox2>();
  KindList->SetBounds(41, 72, 98, 100);
  KindList->CharHeight = 18;
  KindList->AutoSize = false;
  KindList->Picture = MenuPicture("ivt006");
  KindList->SetVisible(true);
  OkButton = &AddPictureButton(*this, 46, 93, 48, 20, LetteredPicture("ivt003"));
  OkButton->OnClick = [this] { OkClick(); };
  CancelButton = &AddPictureButton(*this, 115, 93, 48, 20, LetteredPicture("ivt004"));
  CancelButton->OnClick = [this] { CancelClick(); };
  DropButton = &AddPictureButton(*this, 148, 50, 17, 20, MenuPicture("ivt005"));
  DropButton->OnClick = [this] { DropOpen = DropOpen != 0 ? 0 : 1; };
}

// Group selects the inner list and the clicked row the code in it: group 1, row 2 is code 20.
void TVex_ComChooseForm1::InitKindTable() {
  KindCodes = {{{11, 12, 13, 14, 15, 18}, {25, 27, 20, 22, 26}, {23, 24}, {107, 108, 109, 110, 111},
                {101, 102, 103, 104, 105, 106}, {112, 113}}};
}

// A tool without kinds leaves the list empty, and Group and Category as they were.
void TVex_ComChooseForm1::ListKindsForTool(std::uint16_t toolId) {
  KindList->Clear();
  const std::optional<ToolKinds> kinds = KindsOfTool(toolId);
  if (!kinds) return;
  for (std::string_view row : kinds->rows) KindList->Items.emplace_back(row);
  Group = kinds->group;
  // Set at once, so that OK works without a click in the list: tool 41002 starts with category 11.
  Category = kinds->firstCategory;
  KindLabel->SetCaption(kinds->rows.front());
  if (kinds->weapons) SetToolKind(8);
}

// The caption is read from KindList by the same row, which relies on the list having been filled
// for the current Group.
void TVex_ComChooseForm1::RowChosen(std::int32_t row) {
  const auto& codes = KindCodes[Group];
  if (row < 0 || row >= static_cast<std::int32_t>(codes.size())) return;
  Category = codes[static_cast<std::size_t>(row)];
  KindLabel->SetCaption(KindList->Items[static_cast<std::size_t>(row)]);
  DropOpen = 0;
}

void TVex_ComChooseForm1::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TVex_ComChooseForm1::PaintAndHitTest(PaintHandler& handler) {
  if (CraftToolUseFailed() || !Visible) return;
  // The background is drawn before the base class has its turn, so that what it draws lies on top.
  Paint();
  ClaimWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

// The category is copied and the recipe window filled before the chooser is closed, because no
// member may be read after that. Unlike Cancel, this does not reset the tool kind, as the work
// goes on in the next window.
void TVex_ComChooseForm1::OkClick() {
  const std::uint8_t category = Category;
  TVex_ComChooseForm2& recipes = OpenComChooseForm2();
  recipes.ShowRecipesForItem(category);
  CloseWindowOf(ChooserReference());
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&recipes);
}

// The recipe table stays with the world: other windows read it too.
void TVex_ComChooseForm1::CancelClick() {
  // Has to precede the close, after which the window is no longer ours to write to.
  DropOpen = 0;
  CloseWindowOf(ChooserReference());
  RefreshToolHotKey();
  SetToolKind(0);
}

// --- the recipe window ---

TVex_ComChooseForm2::TVex_ComChooseForm2() {
  RecipeTable();
  SetBounds(290, 64, 411, 368);
  Picture = MenuPicture("Get003");
  RecipeList = &NewChild<TVex_ListBox3>();
  RecipeList->SetBounds(40, 44, 260, 180);
  RecipeList->SetRowHeight(18);
  RecipeList->SetAutoSize(false);
  RecipeList->SetVisible(true);
  // The list box keeps no page or selection of its own for these; it asks the form each time.
  // Indexes count through the whole list, not the page, and one out of range reads as 0.
  RecipeList->Pager.page = [this] { return Page; };
  RecipeList->Pager.chosenIndex = [this] { return SelectedIndex; };
  RecipeList->Pager.choose = [this](std::int32_t index) { ChooseIndex(index); };
  RecipeList->Pager.productOf = [this](std::int32_t index) {
    return index >= 0 && index < kProductRoom ? ProductList[static_cast<std::size_t>(index)] : std::uint16_t{0};
  };
  RecipeList->Pager.subValueOf = [this](std::int32_t index) {
    return index >= 0 && index < kProductRoom ? ProductFlags[static_cast<std::size_t>(index)] : std::uint8_t{0};
  };
  Description = &NewChild<TVex_ListBox4>();
  Description->SetBounds(180, 154, 150, 200);
  Description->SetRowHeight(18);
  Description->SetAutoSize(false);
  Description->SetVisible(true);
  CraftButton = &AddPictureButton(*this, 96, 327, 48, 20, LetteredPicture("ivt003"));
  CraftButton->OnClick = [this] { CraftClick(); };
  AutoButton = &AddPictureButton(*this, 178, 327, 48, 20, LetteredPicture("ato001"));
  AutoButton->OnClick = [this] { AutoClick(); };
  CancelButton = &AddPictureButton(*this, 260, 327, 48, 20, LetteredPicture("ivt004"));
  CancelButton->OnClick = [this] { CancelClick(); };
  PageUpButton = &AddPictureButton(*this, 357, 43, 17, 20, MenuPicture("Scr001"));
  PageUpButton->OnClick = [this] { PageUp(); };
  PageDownButton = &AddPictureButton(*this, 357, 305, 17, 20, MenuPicture("Scr002"));
  PageDownButton->OnClick = [this] { PageDown(); };
}

TVex_ComChooseForm2::~TVex_ComChooseForm2() = default;

// The order matters: FillProductFlags reads the ProductList that ListRecipes has just written. Ids
// above 32767 arrive negative, 45205 as -20331, and the cast back to 16 unsigned bits restores
// them.
void TVex_ComChooseForm2::ShowRecipesForItem(std::int16_t value) {
  OpenedFor = value;
  ListRecipes(static_cast<std::uint16_t>(value));
  FillProductFlags();
}

void TVex_ComChooseForm2::ListRecipes(std::uint16_t value) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  // Clears the old ids, so that after a shorter list none of them remain behind the new ones;
  // FillProductFlags relies on a 0 to mark the end.
  ProductList.fill(0);
  NoIngredients = 0;
  RecipeList->Clear();
  const CraftLinks& links = CraftLinkSet();
  RecipeListingContext context;
  context.hasSkillLevel = links.hasSkillLevel;
  if (!context.hasSkillLevel)
    context.hasSkillLevel = [](int type, int number, int level) {
      // The role is looked up at each call and not captured, and without a role no skill is
      // granted.
      const Tqe_Role* role = CraftLinkSet().role ? CraftLinkSet().role() : Role();
      return role != nullptr && HasAdvancedSkillLevel(*role, type, number, level);
    };
  context.practiceSkillLevel = [](int branch, int number) {
    const Tqe_Role* role = CraftLinkSet().role ? CraftLinkSet().role() : Role();
    return role != nullptr ? role->PracticeSkillLevel(branch, number) : 0;
  };
  const Tqe_Role* role = links.role ? links.role() : Role();
  // Without a role the tool is 0, and the listing takes its branches for other tools.
  context.currentToolId = role != nullptr ? static_cast<std::uint16_t>(role->Tool.CursorItemId) : 0;
  context.eventPhase = links.eventPhase ? links.eventPhase() : 0;
  context.mapId = links.mapId ? links.mapId() : 0;
  // May be unset; the listing then leaves out the zone goods.
  context.zoneEntry = links.zoneEntry;
  // The qualifier is needed, since the plain name would find this member function.
  const RecipeListing listing = xv::ListRecipes(RecipeTable(), value, context);
  for (std::size_t i = 0; i < listing.rows.size(); ++i) {
    // Row text and product id go in under the same index, by which the rest of the window looks
    // them up.
    RecipeList->Items.push_back(listing.rows[i].first);
    ProductList[i] = listing.rows[i].second;
  }
  // A listing that names no cursor or tool kind leaves the current one in force.
  if (listing.cursorFile) CursorFile = *listing.cursorFile;
  if (listing.workToolKind) SetToolKind(*listing.workToolKind);
  if (listing.noIngredients) NoIngredients = 1;
}

// Stops at the first product id of 0; the flags behind it stay 0.
void TVex_ComChooseForm2::FillProductFlags() {
  ProductFlags.fill(0);
  for (std::size_t i = 0; i < ProductList.size() && ProductList[i] != 0; ++i)
    ProductFlags[i] = ItemRecord(ProductList[i]).fullValue;
}

void TVex_ComChooseForm2::ShowRecipe(std::uint16_t productId) {
  Description->Clear();
  const TVex_ComPos& table = RecipeTable();
  for (Bytes& line : RecipeLines(table, productId)) Description->Items.push_back(std::move(line));
  const std::uint16_t number = table.RecordNumberOf(productId);
  // A product without a recipe gets an empty record, so that the copy of the previous one does not
  // linger.
  RecipeCopy = number != 0 ? table.RecordAt(number) : RecipeRecord{};
  SelectedProduct = productId;
}

std::int32_t TVex_ComChooseForm2::RowCount() const { return static_cast<std::int32_t>(RecipeList->Items.size()); }

void TVex_ComChooseForm2::PageDown() {
  const std::int32_t rows = RowCount();
  // Pages count from 0. Two full pages give last = 1, and one row more makes it 2. An empty list
  // gives -1, so Page never moves.
  const std::int32_t last = rows % kRowsPerPage == 0 ? rows / kRowsPerPage - 1 : rows / kRowsPerPage;
  if (Page >= last) return;
  ++Page;
  // ItemIndex is a row of the visible page and means nothing on the next one. Clearing it also
  // hides the description until a row is picked.
  RecipeList->ItemIndex = -1;
}

void TVex_ComChooseForm2::PageUp() {
  if (Page <= 0) return;
  --Page;
  RecipeList->ItemIndex = -1;
}

// Choosing the same index again returns early, so the recipe lines are not built anew.
void TVex_ComChooseForm2::ChooseIndex(std::int32_t index) {
  if (index < 0 || index >= kProductRoom || index == SelectedIndex) return;
  SelectedProduct = ProductList[static_cast<std::size_t>(index)];
  SelectedIndex = index;
  ShowRecipe(static_cast<std::uint16_t>(SelectedProduct));
}

// Besides what the chooser's Cancel does, this also clears the automatic work.
void TVex_ComChooseForm2::CancelClick() {
  CloseWindowOf(RecipeWindowReference());
  RefreshToolHotKey();
  SetToolKind(0);
  if (const auto& clear = CraftLinkSet().clearAutoWork) clear();
}

void TVex_ComChooseForm2::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TVex_ComChooseForm2::PaintAndHitTest(PaintHandler& handler) {
  if (CraftToolUseFailed() || !Visible) return;
  Paint();
  ClaimWindowHit(*this, handler);
  const std::int32_t row = RecipeList->ItemIndex;
  // Hides the text when no row is marked or the marked one lies past the end of a partly filled
  // last page. Set before the base class runs, so it counts in the same pass.
  Description->Visible = row != -1 && Page * kRowsPerPage + row < RowCount();
  Tqe_Form::PaintAndHitTest(handler);
}

// Null while the window is closed. The pointer does not own the window and must not be kept past a
// close.
TVex_ComChooseForm1* ComChooseForm1() { return ChooserReference().get(); }
TVex_ComChooseForm2* ComChooseForm2() { return RecipeWindowReference().get(); }

namespace {

// The window of the reference, made and added to the window manager on first use.
template <class W>
W& OpenWindowOf(std::unique_ptr<W>& reference) {
  // A close has emptied the reference, so the next opening builds a new window instead of reusing
  // the old one.
  if (!reference) {
    reference = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(reference.get());
  }
  return *reference;
}

}  // namespace

TVex_ComChooseForm1& OpenComChooseForm1() { return OpenWindowOf(ChooserReference()); }

TVex_ComChooseForm2& OpenComChooseForm2() { return OpenWindowOf(RecipeWindowReference()); }

void CloseComChooseForm1() { CloseWindowOf(ChooserReference()); }
void CloseComChooseForm2() { CloseWindowOf(RecipeWindowReference()); }

// Refreshes the hot key only for a window that was really open. The tool kind and the automatic
// work stay as they are, unlike after Cancel.
void CloseCraftingWindows() {
  if (ComChooseForm1() != nullptr) {
    CloseComChooseForm1();
    RefreshToolHotKey();
  }
  if (ComChooseForm2() != nullptr) {
    CloseComChooseForm2();
    RefreshToolHotKey();
  }
}

void OpenRecipesForTool(std::uint16_t value) {
  TVex_ComChooseForm2& form = OpenComChooseForm2();
  // The window is filled before it is queued for showing. The cast may turn the id negative, which
  // ShowRecipesForItem undoes.
  form.ShowRecipesForItem(static_cast<std::int16_t>(value));
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&form);
}

void OpenKindsForTool(std::uint16_t toolId) {
  TVex_ComChooseForm1& form = OpenComChooseForm1();
  form.ListKindsForTool(toolId);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueShow(&form);
}

}  // namespace xv
