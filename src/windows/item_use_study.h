// Item use of the manuals, martial-art books and practice items: the study and practice checks
// of the inventory window (Tqe_ItemForm::CheckSectManual and the three checks before a study or
// practice cursor), the manual families, the point and practice items, the advanced skills'
// books, the book conversions and the book lists. Registered once by RegisterStudyItemUseRows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "windows/item_use.h"

namespace xv {

// The practice table's rows by kind 0..2.
struct PracticeRow {
  std::uint16_t learningPoints;
  std::uint16_t sharePercent;
  std::uint16_t readingLevel;
  std::uint16_t experienceTenThousands;
};
inline constexpr PracticeRow kPracticeRows[3] = {{1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}};
// The faction a sect manual asks; none for other ids.
std::optional<std::uint16_t> SectManualFaction(std::uint16_t itemId);

// What these uses read or open of other windows and services; unset ports log once and
// answer "no" (or do nothing).
struct StudyItemPorts {
  std::function<bool()> lifetimeSectMember;
  // The six lowest status display bits of the own figure.
  std::function<bool()> ownFigureBusy;
  // The control bar's martial-art slot limit.
  std::function<int()> artSlotLimit;
  // The martial-art point window, made on first use, showing its arts for the point kind.
  std::function<void(int pointKind)> openPointWindow;
  std::function<void()> openLogoutStudy;
  // The advanced skills' books (Tmir_HighLevelSkill).
  std::function<void(std::uint16_t id)> studyAdvancedBook;
  std::function<void(std::uint16_t id)> startPracticeBook;
  // A cursor mode is active or the scene is busy; the clay-figure effect; the inner-force cost.
  std::function<bool()> cursorOrSceneBusy;
  std::function<std::optional<Bytes>(std::uint16_t id)> forceCostRefusal;
  std::function<void(std::uint16_t id)> setClayFigure;
  // The castration answer of the command menu.
  std::function<void(bool ok)> castrationAnswer;
  // The answer to the top manuals' violet-oil question, with the manual's id, value and sub byte.
  std::function<void(bool yes, std::uint16_t id, std::uint16_t value, std::uint8_t sub)> oilAnswered;
  // The list windows of the books: kind (58520 merge, 58522 restore, 48024 binding, 58535
  // doubling) and the ids of its rows.
  std::function<void(std::uint16_t kind, const std::vector<std::uint16_t>& ids)> showBookList;
  // The server date-time's second of its day (family C's evening hours); none unknown.
  std::function<std::optional<int>()> serverSecondOfDay;
  // The own character's on-line time in units of 75 s.
  std::function<std::int64_t()> onlineUnits;
};
StudyItemPorts& StudyItemPortSet();

// The violet-oil flag of the yes/no window: set while the player's yes to the oil with a top
// manual is checked, it spares CheckManualStudy the learning points.
bool& ManualOilFlag();

// The treasure books a merge may choose (243 ids), the restorable books of the third list, the
// distinct fourth-list items of category 34 (at most 200).
std::vector<std::uint16_t> TreasureBookIds();
std::vector<std::uint16_t> RestorableBookIds();
std::vector<std::uint16_t> DoublingMaterialIds();

void RegisterStudyItemUseRows();
std::span<const ItemUseRow> StudyItemUseRows();

}  // namespace xv
