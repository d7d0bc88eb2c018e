// The server's answers to the NPC shop (stock 9, purchase 10, prices 27, sale 52), the text
// message results paid with points (151/1..10) and the points-to-month-fee answers (157), and
// the scene effect (kind 10) that opens a shop. Only whole records of a body are read.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace xv {

void HandleShopStock(std::string_view body);
void HandleBuyResults(std::string_view body);
void HandleShopOffer(std::string_view body);
void HandleSellResults(std::string_view body);
void HandleTextMessageResult(std::string_view body);
void HandlePointsToMonthFee(std::string_view body);

// The first day on which points turn into a month fee by question: 1 June 2003 as days from
// 30 December 1899.
inline constexpr std::int64_t kMonthFeeQuestionDay = 37773;

// What 157 reaches outside the shop; unset: nothing (the date is the wall clock).
struct PointsLinks {
  std::function<double()> now;  // days since 30 December 1899
  std::function<void()> askMonthFee;
  std::function<void()> showOldMonthFeeList;
  std::function<void(bool on)> setMonthFee;
  // The whole body of sub-code 6 (sub-code, count, the owners' organisation ids), read by the
  // organisation table.
  std::function<void(std::string_view body)> setHeadquartersOwners;
};
PointsLinks& PointsLinkSet();

// Registers 9, 10, 27, 52, 151/1..10 and 157 with the dispatcher and the shop's effect kind 10.
void RegisterShopHandlers();
// The effect kind 10: a reserved own id ends it; otherwise a new shop is made current, the
// service is asked for and the effect waits until the shop window closes.
void RegisterShopEffect();

}  // namespace xv
