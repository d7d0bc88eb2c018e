// The windows of the rebirth and top-ten messages, least so far: they hold what the
// messages give them and stand in the window manager; their pages, painting and answers come
// with the windows' own subsystems.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "messages/celebration.h"
#include "ui/qe_form.h"

namespace xv {

// TLFTransmigration: the rebirth window with its seven attribute values, their starting copy,
// its type (1..12) and flag.
class TLFTransmigration : public Tqe_Form {
 public:
  // Shown and made the modal window.
  void ShowModal();

  RebirthValues Values{};
  RebirthValues StartValues{};
  std::uint8_t Type = 1;
  std::uint8_t Flag = 0;
};

TLFTransmigration* TransmigrationForm();
// Made (a window left from before is closed first) and registered with the window manager.
TLFTransmigration& CreateTransmigrationForm();
// Hidden, taken from the window manager and freed after the frame.
void CloseTransmigrationForm();

// TOds_TenBoard: a top-ten board of one kind, its ten entries.
class TOds_TenBoard : public Tqe_Form {
 public:
  std::uint8_t Kind = 0;
  std::vector<TopTenEntry> Entries;
};

TOds_TenBoard* TenBoard();
// Made for the board kind with its entries, registered, focused and made the modal window.
TOds_TenBoard& OpenTenBoard(std::uint8_t kind, const std::vector<TopTenEntry>& entries);
void CloseTenBoard();


}  // namespace xv
