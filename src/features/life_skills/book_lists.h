// The book lists of the bag's binding, exchange and restore items: the binding choice (secret
// manual or book), the list of what may be bound, and what a chosen row of each list checks and
// asks of the server.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace xv {

// The secret manuals a binding lists (245 ids) and the books (243 ids), in list order.
std::span<const std::uint16_t> BindableManualIds();
std::span<const std::uint16_t> BindableBookIds();
// Secret manuals listed for binding that cannot be bound: the built-in exchange exclusions.
bool ManualNotBindable(std::uint16_t id);
// The secret manual a book is made from (the built-in treasure-book table), 0 for a book that
// cannot be made.
std::uint16_t ManualOfBook(std::uint16_t bookId);

// The bag's book lists by the used item: 48024 the binding choice, 58520 the exchange of the
// given books, 58522 the restore of the given carried books, 58535 the doubling of the given
// materials; other kinds show nothing.
void OpenBookList(std::uint16_t kind, const std::vector<std::uint16_t>& ids);

void ChooseBindingKind(std::int32_t row);
void BindManualRow(std::int32_t row);
void ExchangeBookRow(std::int32_t row);
void RestoreBookRow(std::int32_t row);
// The doubling asks about the row's material (tag: the row); yes doubles it (0x9E 0x4F).
void ChooseDoublingMaterial(std::int32_t row);
void ConfirmDoubling(bool ok, std::int32_t row);

// Fills the bag's book-list port.
void ConnectBookLists();

}  // namespace xv
