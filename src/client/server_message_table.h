// Which handler each server message code reaches, and how it is called: the table that every
// subsystem fills with its handlers at start-up and the stage controller's dispatcher reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

enum class HandlerForm : std::uint8_t {
  Body,         // the handler takes the body (nearly every code)
  CodeAndBody,  // 198, 210..251 and 253: the code as well
  ByFirstByte,  // 151: one of three handlers, chosen by body byte 1
  Ignored,      // dropped without any effect
  Unlisted,     // no handler known yet; a later subsystem may register one (body form)
};

struct MessageRoute {
  std::string_view handler;  // the name its own part gives the handler ("" for none)
  HandlerForm form = HandlerForm::Unlisted;
};

// The route of a code; for 151 the route of the code itself (see RouteOf151).
const MessageRoute& RouteOf(std::uint8_t code);

// Code 151 by body byte 1: 1..10, 11..30 and 31..50; other values (and an empty body) reach
// nothing.
enum class Route151 : std::uint8_t { TextMessageResult, LotteryCard, LuckyNumber };
const MessageRoute& RouteOf151(Route151 range);

using ServerMessageHandler = std::function<void(Tqe_StageCtrl& ctrl, std::string_view body)>;
using ServerCodeHandler = std::function<void(Tqe_StageCtrl& ctrl, std::uint8_t code, std::string_view body)>;

// Registration, at start-up. Registering a body handler for a code-and-body code (or the other
// way round), for code 151 or for an ignored code is a wiring mistake: std::logic_error. A
// later registration for the same code replaces the earlier one.
void RegisterServerMessageHandler(std::uint8_t code, ServerMessageHandler handler);
void RegisterServerCodeHandler(std::uint8_t code, ServerCodeHandler handler);
void RegisterServerMessage151(Route151 range, ServerMessageHandler handler);
void ClearServerMessageHandlers();
bool HasServerMessageHandler(std::uint8_t code);

enum class DispatchOutcome : std::uint8_t { Handled, Ignored, NoHandlerYet, NotInTable, NoRange };

// Hands the record to the handler of its code in the code's call form. A code without a
// handler (one that no table lists) is dropped and counted: the first drop of a code
// and every tenfold count after it go to the general log. Handlers' exceptions pass through.
DispatchOutcome DispatchToHandler(Tqe_StageCtrl& ctrl, std::uint8_t code, std::string_view body);
// Records of the code dropped for want of a handler since the handlers were cleared.
std::uint64_t DroppedMessageCount(std::uint8_t code);

}  // namespace xv
