#include "messages/self_made_arts_message.h"

#include <string>

#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

constexpr std::size_t kEffectSpeedEntryBytes = 8;
// The table's count is one byte.
constexpr std::size_t kEffectSpeedTableRoom = 255;

SubCodeRouter& SelfMadeArtsTable() {
  static SubCodeRouter router;
  return router;
}

// Whole 8-byte entries (id, status code, value) appended to the catalogue's effect speed table;
// a short tail is not read, and entries beyond the table's 255 are dropped (logged).
void AddEffectSpeedEntries(Tqe_StageCtrl&, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  TNetCommon_Read reader;
  reader.SetBuffer(body);
  for (std::size_t n = body.size() / kEffectSpeedEntryBytes; n > 0; --n) {
    TLF_KFManager::EffectSpeedEntry entry;
    entry.Id = reader.ReadDWord();
    entry.Status = reader.ReadWord();
    entry.Value = reader.ReadWord();
    if (kf->EffectSpeeds.size() >= kEffectSpeedTableRoom) {
      LogError("message 182/19: the effect speed table is full, " + std::to_string(n) + " entries dropped");
      return;
    }
    kf->EffectSpeeds.push_back(entry);
  }
}

}  // namespace

SubCodeRouter& SelfMadeArtsRouter() { return SelfMadeArtsTable(); }

void HandleSelfMadeArts(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 182 without a sub-code");
  SelfMadeArtsTable().Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void RegisterSelfMadeArtsHandlers() {
  SelfMadeArtsTable().Register(kEffectSpeedEntries, AddEffectSpeedEntries);
  RegisterServerMessageHandler(kSelfMadeArtsMessageCode, HandleSelfMadeArts);
}

}  // namespace xv
