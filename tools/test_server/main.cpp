// A scripted game server for the client's network tests. It listens on 127.0.0.1 (and on a
// second loopback address with the same port, for hand-overs), reports what the client sends as
// lines on standard output and acts on commands read from standard input, one per line:
//
//   SEND id code hexbody          one record in one packet (short form when it fits)
//   SENDLONG id code hexbody      the same in the long form
//   SEEDED id seed hexbody        a long login reply whose code the client draws from the seed
//   UNIT id first code hexbody    one record scrambled as a unit, cut into two packets after
//                                 `first` bytes (a login reply split in two)
//   PIECES id parts code hexbody  one record cut into pieces, each its own packet
//   BATCH id code:hex code:hex... several packets in one write
//   PACKET id hexrecord           any record bytes, scrambled and length-prefixed
//   RAW id hex                    bytes as they are
//   MALFORMED id kind             noheader | shortlen | longlen | seedneg | flood
//   TRICKLE id bytes delayms      later writes go out in pieces of that size, with pauses
//   SELECT id row column          announces new header selectors (message 153, first byte 4)
//   HANDOVER id value host        the transfer message (message 50, sub-code 67)
//   CLOSE id | CUT id             orderly close | reset
//   ON code replycode hexbody     answer every record of that code with this record
//   QUIT
//
// Every command is answered with "OK word" or "ERR text". Reports: "LISTEN port",
// "ACCEPT id address", "RECORD id code hexbody", "KEEPALIVE id", "BADPACKET id hex",
// "CLOSED id". Options: --port N (0: any free port), --second ADDRESS, --constants FILE,
// --play ACCOUNT: the play mode (play_mode.h), which answers the client by itself with ACCOUNT
// as the account that has a character (the sample one, unless a scene gives it its own), reports "PLAY id ..." lines and keeps running without
// standard input; --scenes NAME[,NAME...]: the timed scenes it plays after each world entry
// (play_scenes.h), each step reported as "SCENE id note"; without --scenes the play mode plays
// the scenes a player meets by himself (PlayModeScenes), with --scenes none nothing; --clock N sets the game time its
// world entry sends (see play_mode.h); --lockstep FRAMES:ACKS follows a headless client's
// frames (the client's XV_LOCKSTEP, the same two FIFOs): the play mode reads what the client
// sent, answers it and sends its steps due by then (timed by the client's frames, not the wall
// clock) at each frame number before it acknowledges the number; a second --lockstep follows a
// second client alike, the two in step: a frame number is acknowledged to each once both have
// reached it, so what one sends the other reads on the same frame on every run; --seeds FOLDER writes every record of the scenes into
// FOLDER as seeds of the server-message fuzz target (fixture_writers/record_sequence.h) and
// exits.

#include "core/card_secret.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "fixture_writers/record_sequence.h"
#include "platform/frame_lockstep.h"
#include "test_server/play_mode.h"
#include "test_server/play_scenes.h"
#include "test_server/server_wire.h"

namespace xv::test_server {
namespace {

constexpr std::uint8_t kKeepAlive = 0xAA;
constexpr int kPacketPauseMs = 30;

void Report(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

struct Connection {
  int fd = -1;
  std::string address;
  Bytes input;
  Selectors current;
  Selectors previous;
  std::size_t trickleBytes = 0;
  int trickleDelayMs = 0;
};

struct Rule {
  std::uint8_t code = 0;
  std::uint8_t replyCode = 0;
  Bytes replyBody;
};

class Server {
 public:
  bool Listen(const std::string& first, const std::string& second, std::uint16_t port);
  void Run();
  void EnablePlay(PlayOptions options) { play_ = std::make_unique<PlayServer>(std::move(options)); }
  // Empty when the play mode now follows the client's frames through the two FIFOs.
  std::string EnableLockstep(const std::string& framesPath, const std::string& acksPath);

 private:
  int OpenListener(const std::string& address, std::uint16_t port);
  void Accept(int listener);
  void ReadFrom(int id);
  bool Receive(Connection& c);
  void HandleInput(int id);
  void FrameDone(std::uint64_t frames);
  void HandleMessage(int id, const ClientMessage& m);
  void Drop(int id, bool reset);
  void Command(const std::string& line);
  bool Write(int id, const Bytes& bytes);
  bool WritePackets(int id, const std::vector<Bytes>& packets);
  static std::vector<Bytes> Malformed(const std::string& kind);

  std::vector<int> listeners_;
  std::map<int, Connection> connections_;
  std::vector<Rule> rules_;
  int nextId_ = 1;
  Bytes stdin_;
  bool stdinOpen_ = true;
  bool quit_ = false;
  std::unique_ptr<PlayServer> play_;
  // The clients followed in lockstep, with the last frame number each reported and whether it
  // waits for its acknowledgement.
  struct LockstepClient {
    std::unique_ptr<platform::FrameChannel> channel;
    std::uint64_t reported = 0;
    bool waiting = false;
  };
  std::vector<LockstepClient> lockstep_;
  // Every client followed has reported a frame not yet acknowledged: the frame is done for all.
  void FramesArrived();
};

std::string Server::EnableLockstep(const std::string& framesPath, const std::string& acksPath) {
  if (!play_) return "lockstep needs the play mode";
  auto channel = std::make_unique<platform::FrameChannel>();
  // The client sends on the frames FIFO and this side answers on the other.
  if (std::string problem = channel->Open(acksPath, framesPath); !problem.empty()) return problem;
  lockstep_.push_back({std::move(channel), 0, false});
  return {};
}

int Server::OpenListener(const std::string& address, std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1 ||
      ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool Server::Listen(const std::string& first, const std::string& second, std::uint16_t port) {
  const int a = OpenListener(first, port);
  if (a < 0) return false;
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  ::getsockname(a, reinterpret_cast<sockaddr*>(&bound), &size);
  const std::uint16_t chosen = ntohs(bound.sin_port);
  listeners_.push_back(a);
  if (!second.empty()) {
    const int b = OpenListener(second, chosen);
    if (b < 0) return false;
    listeners_.push_back(b);
  }
  Report("LISTEN " + std::to_string(chosen));
  return true;
}

void Server::Accept(int listener) {
  sockaddr_in local{};
  const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  socklen_t size = sizeof local;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &local.sin_addr, text, sizeof text);
  const int id = nextId_++;
  connections_[id] = Connection{fd, text, {}, {}, {}, 0, 0};
  Report("ACCEPT " + std::to_string(id) + " " + text);
}

void Server::Drop(int id, bool reset) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  if (reset) {
    linger l{1, 0};
    ::setsockopt(it->second.fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  }
  ::close(it->second.fd);
  connections_.erase(it);
  if (play_) play_->Closed(id);
  Report("CLOSED " + std::to_string(id));
}

// Everything the connection holds, without waiting; false once the peer has closed or reset it.
bool Server::Receive(Connection& c) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
      c.input.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

void Server::ReadFrom(int id) {
  const bool open = Receive(connections_[id]);
  // In lockstep the messages wait for the client's next frame number, so that what they start
  // is timed from that frame whenever this server comes to read them; a closed connection's
  // last messages are read at once (no frame follows them).
  if (lockstep_.empty() || !open) HandleInput(id);
  if (!open && connections_.count(id)) Drop(id, false);
}

void Server::HandleInput(int id) {
  if (!connections_.count(id)) return;
  Connection& c = connections_[id];
  while (c.input.size() >= 2) {
    const std::size_t length = static_cast<std::uint8_t>(c.input[0]) |
                               static_cast<std::size_t>(static_cast<std::uint8_t>(c.input[1])) << 8;
    if (c.input.size() < length + 2) break;
    const Bytes payload = c.input.substr(2, length);
    c.input.erase(0, length + 2);
    const auto m = ParseClientPacket(payload, {c.current, c.previous});
    if (!m) {
      Report("BADPACKET " + std::to_string(id) + " " + ToHex(payload));
      continue;
    }
    HandleMessage(id, *m);
    if (!connections_.count(id)) return;
  }
}

// The client has done `frames` frames and waits: every byte it sent before is in the sockets
// (loopback), so it is all read and answered, and the steps due by the client's time are sent,
// before the acknowledgement lets the client read the answers in its next frame.
void Server::FrameDone(std::uint64_t frames) {
  play_->FramesDone(frames);
  for (int listener : listeners_) {
    pollfd p{listener, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) Accept(listener);
  }
  std::vector<int> ids;
  for (const auto& [id, c] : connections_) ids.push_back(id);
  for (const int id : ids) {
    if (!connections_.count(id)) continue;
    const bool open = Receive(connections_[id]);
    HandleInput(id);
    if (!open && connections_.count(id)) Drop(id, false);
  }
  for (const auto& [id, record] : play_->DueRecords(play_->Now(), Report)) Write(id, Packet(record));
  for (LockstepClient& client : lockstep_) {
    if (!client.waiting) continue;
    if (!client.channel->Send(client.reported)) Report("LOCKSTEP cannot acknowledge frame " + std::to_string(client.reported));
    client.waiting = false;
  }
}

void Server::FramesArrived() {
  for (LockstepClient& client : lockstep_)
    for (const std::uint64_t frames : client.channel->TakeArrived()) {
      // A number below the last one is a new run of that client.
      client.reported = frames;
      client.waiting = true;
      // One client alone is followed frame by frame, each number as it comes.
      if (lockstep_.size() == 1) FrameDone(frames);
    }
  if (lockstep_.size() == 1) return;
  std::uint64_t common = UINT64_MAX;
  for (const LockstepClient& client : lockstep_) {
    if (!client.waiting) return;
    common = std::min(common, client.reported);
  }
  FrameDone(common);
}

void Server::HandleMessage(int id, const ClientMessage& m) {
  if (play_) {
    for (const Bytes& record : play_->Handle(id, m, Report)) Write(id, Packet(record));
    return;
  }
  if (m.code == kKeepAlive && m.body.empty()) {
    Report("KEEPALIVE " + std::to_string(id));
  } else {
    Report("RECORD " + std::to_string(id) + " " + std::to_string(m.code) + " " +
           (CarriesCardSecret(static_cast<std::uint8_t>(m.code), m.body) ? Bytes("(withheld)") : ToHex(m.body)));
  }
  for (const Rule& r : rules_)
    if (r.code == m.code) Write(id, Packet(ServerRecord(r.replyCode, r.replyBody)));
}

bool Server::Write(int id, const Bytes& bytes) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return false;
  Connection& c = it->second;
  const std::size_t step = c.trickleBytes == 0 ? bytes.size() : c.trickleBytes;
  for (std::size_t at = 0; at < bytes.size(); at += step) {
    if (at > 0 && c.trickleDelayMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(c.trickleDelayMs));
    const std::size_t n = std::min(step, bytes.size() - at);
    std::size_t done = 0;
    while (done < n) {
      const ssize_t w = ::send(c.fd, bytes.data() + at + done, n - done, MSG_NOSIGNAL);
      if (w <= 0) return false;
      done += static_cast<std::size_t>(w);
    }
  }
  return true;
}

bool Server::WritePackets(int id, const std::vector<Bytes>& packets) {
  for (std::size_t i = 0; i < packets.size(); ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kPacketPauseMs));
    if (!Write(id, packets[i])) return false;
  }
  return true;
}

std::vector<Bytes> Server::Malformed(const std::string& kind) {
  if (kind == "noheader") return {Packet("\x12\x44\x56\x78\x9A")};
  if (kind == "shortlen") return {Packet(Bytes("\x8E\x63\x02\x09\x01\x02", 6))};
  if (kind == "longlen") return {Packet(Bytes("\xFB\x93\x04\x00\x09\x01", 6))};
  if (kind == "seedneg") return {Packet(Bytes("\xFB\x93\x05\x00\x01\x00\x07", 7))};
  if (kind == "flood") {
    // 10,001 bytes without a record header and without the bytes that end waiting early.
    std::vector<Bytes> packets;
    const Bytes filler(2000, '\x11');
    for (int i = 0; i < 5; ++i) packets.push_back(Packet(filler));
    packets.push_back(Packet("\x11"));
    return packets;
  }
  return {};
}

void Server::Command(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  auto fail = [&](const std::string& why) { Report("ERR " + word + " " + why); };
  auto ok = [&] { Report("OK " + word); };
  if (word == "QUIT") {
    quit_ = true;
    ok();
    return;
  }
  if (word == "ON") {
    int code = 0, reply = 0;
    std::string hex;
    in >> code >> reply >> hex;
    const auto body = FromHex(hex);
    if (!in || !body) return fail("bad arguments");
    rules_.push_back(Rule{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(reply), *body});
    return ok();
  }
  int id = 0;
  in >> id;
  if (!in || !connections_.count(id)) return fail("no such connection");
  bool sent = true;
  if (word == "SEND" || word == "SENDLONG") {
    int code = 0;
    std::string hex;
    in >> code >> hex;
    const auto body = FromHex(hex);
    if (!body) return fail("bad hex");
    sent = Write(id, Packet(word == "SEND" ? ServerRecord(static_cast<std::uint8_t>(code), *body)
                                           : LongRecord(static_cast<std::uint8_t>(code), *body)));
  } else if (word == "SEEDED") {
    int seed = 0;
    std::string hex;
    in >> seed >> hex;
    const auto body = FromHex(hex);
    if (!body) return fail("bad hex");
    sent = Write(id, Packet(SeededRecord(static_cast<std::uint16_t>(seed), *body)));
  } else if (word == "UNIT" || word == "PIECES") {
    int parts = 1, code = 0;
    std::string hex;
    in >> parts >> code >> hex;
    const auto body = FromHex(hex);
    if (!body) return fail("bad hex");
    const Bytes record = ServerRecord(static_cast<std::uint8_t>(code), *body);
    sent = WritePackets(id, word == "UNIT" ? PacketsOfOneUnit(record, static_cast<std::size_t>(parts))
                                           : PacketsOfPieces(record, parts));
  } else if (word == "BATCH") {
    Bytes all;
    std::string item;
    while (in >> item) {
      const auto colon = item.find(':');
      const auto body = FromHex(colon == std::string::npos ? "" : item.substr(colon + 1));
      if (colon == std::string::npos || !body) return fail("bad item");
      all += Packet(ServerRecord(static_cast<std::uint8_t>(std::atoi(item.substr(0, colon).c_str())), *body));
    }
    sent = Write(id, all);
  } else if (word == "PACKET" || word == "RAW") {
    std::string hex;
    in >> hex;
    const auto bytes = FromHex(hex);
    if (!bytes) return fail("bad hex");
    sent = Write(id, word == "RAW" ? *bytes : Packet(*bytes));
  } else if (word == "MALFORMED") {
    std::string kind;
    in >> kind;
    const auto packets = Malformed(kind);
    if (packets.empty()) return fail("unknown kind");
    Bytes all;
    for (const Bytes& p : packets) all += p;
    sent = Write(id, all);
  } else if (word == "TRICKLE") {
    Connection& c = connections_[id];
    in >> c.trickleBytes >> c.trickleDelayMs;
  } else if (word == "SELECT") {
    Selectors s;
    in >> s.row >> s.column;
    if (!in || s.row < 0 || s.row >= kKeyTableRows || s.column < 0 || s.column >= kKeyTableColumns)
      return fail("bad selectors");
    const std::uint32_t v = SelectorValue(s);
    Bytes body = "\x04";
    for (int i = 0; i < 4; ++i) body += static_cast<char>((v >> (8 * i)) & 0xFF);
    Connection& c = connections_[id];
    c.previous = c.current;
    c.current = s;
    sent = Write(id, Packet(ServerRecord(153, body)));
  } else if (word == "HANDOVER") {
    std::uint32_t value = 0;
    std::string host;
    in >> value >> host;
    Bytes body = "\x43";
    for (int i = 0; i < 4; ++i) body += static_cast<char>((value >> (8 * i)) & 0xFF);
    body += host;
    sent = Write(id, Packet(ServerRecord(50, body)));
  } else if (word == "CLOSE" || word == "CUT") {
    Drop(id, word == "CUT");
  } else {
    return fail("unknown command");
  }
  if (!sent) return fail("write failed");
  ok();
}

void Server::Run() {
  while (!quit_) {
    std::vector<pollfd> fds;
    // Without a driver on standard input the play mode goes on alone.
    fds.push_back(pollfd{stdinOpen_ ? 0 : -1, POLLIN, 0});
    for (int l : listeners_) fds.push_back(pollfd{l, POLLIN, 0});
    std::vector<int> ids;
    for (auto& [id, c] : connections_) {
      fds.push_back(pollfd{c.fd, POLLIN, 0});
      ids.push_back(id);
    }
    // Last, so the indexes above stay as they are.
    const std::size_t lockstepAt = fds.size();
    for (const LockstepClient& client : lockstep_) fds.push_back(pollfd{client.channel->ReceivingFd(), POLLIN, 0});
    int timeoutMs = 1000;
    if (play_ && lockstep_.empty()) {
      if (const auto next = play_->NextDue()) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - PlayServer::Clock::now());
        timeoutMs = static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, timeoutMs));
      }
    }
    if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) return;
    // In lockstep the steps go out only at the client's frame numbers.
    if (play_ && lockstep_.empty())
      for (const auto& [id, record] : play_->DueRecords(PlayServer::Clock::now(), Report)) Write(id, Packet(record));
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      char chunk[4096];
      const ssize_t n = ::read(0, chunk, sizeof chunk);
      if (n <= 0 && !play_) return;  // the test that drives us is gone
      if (n <= 0) stdinOpen_ = false;
      else stdin_.append(chunk, static_cast<std::size_t>(n));
      std::size_t end;
      while ((end = stdin_.find('\n')) != Bytes::npos) {
        const std::string line = stdin_.substr(0, end);
        stdin_.erase(0, end + 1);
        if (!line.empty()) Command(line);
        if (quit_) return;
      }
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i)
      if (fds[1 + i].revents & POLLIN) Accept(listeners_[i]);
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (fds[1 + listeners_.size() + i].revents & (POLLIN | POLLHUP | POLLERR) && connections_.count(ids[i]))
        ReadFrom(ids[i]);
    bool framesArrived = false;
    for (std::size_t i = lockstepAt; i < fds.size(); ++i) framesArrived = framesArrived || (fds[i].revents & POLLIN);
    if (framesArrived) FramesArrived();
  }
}

// Every record the scenes send, as seeds of the server-message fuzz target: one file per record
// and one per scene, each for the world stage of the sample character; and the same for the
// logins' answers, in the login stage. No password is in them.
bool WriteSeeds(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const PlayOptions options;
  const PlayServer server(options);
  const PlayCharacter* own = server.CharacterOf(options.sampleAccount);
  if (error || own == nullptr) return false;
  const auto write = [&](const std::string& name, const fixture::RecordSequence& sequence) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << fixture::WriteRecordSequence(sequence);
    return static_cast<bool>(out);
  };
  bool ok = true;
  std::vector<ServerScene> scenes = PlayScenes(own->id);
  for (ServerScene& answer : AnswerScenes()) scenes.push_back(std::move(answer));
  const auto writeScene = [&](const ServerScene& scene, fixture::RecordStage stage) {
    fixture::RecordSequence whole{stage, {}};
    for (std::size_t i = 0; i < scene.steps.size(); ++i) {
      const fixture::ServerRecord record{scene.steps[i].code, scene.steps[i].body};
      whole.records.push_back(record);
      ok = write(scene.name + "-" + std::to_string(i + 1), {stage, {record}}) && ok;
    }
    ok = write(scene.name, whole) && ok;
  };
  for (const ServerScene& scene : scenes) writeScene(scene, fixture::RecordStage::World);
  for (const ServerScene& login : LoginExchanges()) writeScene(login, fixture::RecordStage::Login);
  return ok;
}

}  // namespace
}  // namespace xv::test_server

int main(int argc, char** argv) {
  std::uint16_t port = 0;
  std::string second;
  std::optional<xv::test_server::PlayOptions> play;
  std::optional<std::vector<std::string>> scenes;
  std::optional<std::uint32_t> clock;
  std::vector<std::pair<std::string, std::string>> lockstep;
  bool constantsUsable = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--port") port = static_cast<std::uint16_t>(std::atoi(argv[i + 1]));
    else if (option == "--second") second = argv[i + 1];
    else if (option == "--constants")
      constantsUsable = xv::LoadConstantsFileReporting(argv[i + 1], [](const std::string& problem) {
        std::fprintf(stderr, "test server: %s\n", problem.c_str());
      }) && constantsUsable;
    else if (option == "--play") play = xv::test_server::PlayOptions{argv[i + 1], {}};
    else if (option == "--seeds") return xv::test_server::WriteSeeds(argv[i + 1]) ? 0 : 1;
    else if (option == "--lockstep") {
      const auto paths = xv::platform::ParseLockstepPaths(argv[i + 1]);
      if (paths) lockstep.push_back(*paths);
      if (!paths) {
        std::fprintf(stderr, "test server: --lockstep takes FRAMES:ACKS\n");
        return 1;
      }
    } else if (option == "--clock") clock = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (option == "--scenes") {
      // Comma-separated scene names; "none" plays none.
      scenes.emplace();
      for (std::string rest = argv[i + 1]; !rest.empty() && rest != "none";) {
        const std::size_t comma = rest.find(',');
        scenes->push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
      }
    }
  }
  // Like the client: a constants file that cannot be used wholly is never used.
  if (!constantsUsable) return 1;
  if (play) play->scenes = scenes.value_or(xv::test_server::PlayModeScenes());
  if (play && clock) play->gameClock = *clock;
  xv::ReloadProtocolConstants();
  if (!second.empty() && second.rfind("127.", 0) != 0) {
    std::fprintf(stderr, "test server: the second address must be a loopback address\n");
    return 1;
  }
  xv::test_server::Server server;
  if (play) server.EnablePlay(*play);
  for (const auto& [frames, acks] : lockstep) {
    if (const std::string problem = server.EnableLockstep(frames, acks); !problem.empty()) {
      std::fprintf(stderr, "test server: --lockstep: %s\n", problem.c_str());
      return 1;
    }
  }
  // Loopback only: the server never answers anything but this machine.
  if (!server.Listen("127.0.0.1", second, port)) {
    std::fprintf(stderr, "test server: cannot listen\n");
    return 1;
  }
  server.Run();
  return 0;
}
