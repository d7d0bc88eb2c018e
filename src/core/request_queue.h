// The way code below the client core hands a finished request to the connection.
// The connection registers itself at start-up; until then (and in tests) requests go to a recorder.
#pragma once

#include <functional>
#include <string>

namespace xv {

// A complete request whose first byte is the message code.
using RequestSink = std::function<void(const std::string& request)>;

// Installs the sink (the connection's QueueMessage); an empty function removes it.
void SetRequestSink(RequestSink sink);
// Queues `request` on the connection; without a sink the request is dropped.
void QueueRequest(const std::string& request);

}  // namespace xv
