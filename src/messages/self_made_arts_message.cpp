#include "messages/self_made_arts_message.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "client/msg_sender.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "client/qe_stage.h"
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

constexpr std::uint8_t kFirstCataloguePage = 3;
constexpr std::uint8_t kLaterCataloguePageFirst = 21;
constexpr std::uint8_t kLaterCataloguePageLast = 27;
constexpr std::uint8_t kOneCatalogueRecord = 16;
// Later pages start at (sub-code - 20) x 2700 records.
constexpr std::size_t kCataloguePageRecords = 2700;
// The single record's fields before its name: id (2), group, second byte, four attributes, further.
constexpr std::size_t kOneRecordFixedBytes = 9;
constexpr std::size_t kRecordNameRoom = 14;

// The whole 24-byte records of a page written from index start on; the catalogue ends after them
// (whatever lay beyond is cut) and the stage controller keeps its count.
void WriteCataloguePage(Tqe_StageCtrl& ctrl, std::size_t start, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  const std::size_t n = body.size() / kSelfMadeArtRecordSize;
  kf->SelfMadeArts.resize(start + n);
  for (std::size_t i = 0; i < n; ++i)
    std::memcpy(kf->SelfMadeArts[start + i].Raw.data(), body.data() + i * kSelfMadeArtRecordSize, kSelfMadeArtRecordSize);
  ctrl.SelfMadeArtCount = static_cast<std::int32_t>(kf->SelfMadeArts.size());
}

using namespace xv::literals;

constexpr std::uint8_t kSelfPracticeResumeKind = 1;
// The resume flags that hire the book boy again: the advanced skill's sub-mode 2, its own flag
// and self-practice.
constexpr std::uint8_t kBookBoyResumeFlags = 0x16;
constexpr std::uint32_t kBookBoyMoney = 1000;

// After a re-login the first page brings the self-practice back: the window remade and its
// practice resumed, and the book boy hired again when the money allows.
void ResumeSelfPracticeAfterLogin(Tqe_StageCtrl& ctrl) {
  const FamilyPorts& ports = Ports();
  Tqe_Role* role = Role();
  if (ctrl.ResumeActivity.Type == kSelfPracticeResumeKind && !PortSays(ports.selfPracticeWindowExists)) {
    if (ports.resumeSelfPractice) ports.resumeSelfPractice(ctrl.Practice.Replenish);
    if (role != nullptr) role->SelfPractice.Replenish = 1;
  }
  if ((ctrl.ResumeActivity.Flags & kBookBoyResumeFlags) == 0) return;
  if (role == nullptr || role->Money < kBookBoyMoney) {
    Notice("金钱不足 无法雇用书僮"_gbk);
    return;
  }
  if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendHomeCmd55(1);
  role->SelfPractice.BookBoy = 1;
}

void ReadFirstCataloguePage(Tqe_StageCtrl& ctrl, std::string_view body) {
  WriteCataloguePage(ctrl, 0, body);
  ResumeSelfPracticeAfterLogin(ctrl);
}

constexpr std::uint8_t kNewArtSet = 18;
constexpr int kMostArtSets = 3;

// The texts of the first requirement a set misses, by its code 1..6.
Bytes ShortfallText(int code) {
  static constexpr std::array<std::string_view, 6> kTexts = {
      "实战经验不足"_gbk, "基本内功不足"_gbk, "名声不足"_gbk, "江湖历练不足"_gbk, "悟性不足"_gbk, "学习点数不足"_gbk,
  };
  if (code < 1 || code > static_cast<int>(kTexts.size())) return {};
  return Bytes(kTexts[static_cast<std::size_t>(code - 1)]);
}

// A new set: the builder opens for the next set when the own character reaches it, else the
// requirement it misses is told.
void StartNewArtSet(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) {
    LogError("message 182/18 without the number of sets");
    return;
  }
  const int made = static_cast<std::uint8_t>(body[0]);
  if (made >= kMostArtSets) {
    Notice("自创武功套数已满，每个人最多3套"_gbk);
    return;
  }
  int firstFailing = kMostArtSets + 1;
  int code = 0;
  for (int set = 1; set <= kMostArtSets; ++set) {
    code = Tqe_CommandForm::SelfMadeArtShortfall(set);
    if (code != 0) {
      firstFailing = set;
      break;
    }
  }
  if (firstFailing - 1 > made) {
    CommandForm().SelfMadeSetNumber = static_cast<std::uint8_t>(made + 1);
    if (const auto& open = Ports().openSelfMadeArtBuilder) open(1, -1);
    return;
  }
  Notice(ShortfallText(code));
}

SelfMadeArtRecord RecordOfFields(std::string_view body) {
  SelfMadeArtRecord record;
  std::memcpy(record.Raw.data(), body.data(), kOneRecordFixedBytes);
  const std::size_t nameLength = std::min(body.size() - kOneRecordFixedBytes, kRecordNameRoom);
  record.Raw[kOneRecordFixedBytes] = static_cast<std::uint8_t>(nameLength);
  std::memcpy(record.Raw.data() + kOneRecordFixedBytes + 1, body.data() + kOneRecordFixedBytes, nameLength);
  return record;
}

// One record by its fields: it overwrites the record of its art id, else it is appended. A body
// too short for the fields is dropped.
void ReadOneCatalogueRecord(Tqe_StageCtrl& ctrl, std::string_view body) {
  TLF_KFManager* kf = KFManager();
  if (!kf) return;
  if (body.size() < kOneRecordFixedBytes) {
    LogError("message 182/16: a record of " + std::to_string(body.size()) + " bytes dropped");
    return;
  }
  const SelfMadeArtRecord record = RecordOfFields(body);
  std::vector<SelfMadeArtRecord>& arts = kf->SelfMadeArts;
  const auto known = std::find_if(arts.begin(), arts.end(),
                                  [&](const SelfMadeArtRecord& r) { return r.ArtId() == record.ArtId(); });
  if (known != arts.end()) {
    *known = record;
    return;
  }
  arts.push_back(record);
  ctrl.SelfMadeArtCount = static_cast<std::int32_t>(arts.size());
}

}  // namespace

SubCodeRouter& SelfMadeArtsRouter() { return SelfMadeArtsTable(); }

void HandleSelfMadeArts(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 182 without a sub-code");
  SelfMadeArtsTable().Route(ctrl, static_cast<std::uint8_t>(body[0]), body.substr(1));
}

void RegisterSelfMadeArtsHandlers() {
  SubCodeRouter& table = SelfMadeArtsTable();
  table.Register(kEffectSpeedEntries, AddEffectSpeedEntries);
  table.Register(kFirstCataloguePage, ReadFirstCataloguePage);
  for (std::uint8_t page = kLaterCataloguePageFirst; page <= kLaterCataloguePageLast; ++page)
    table.Register(page, [page](Tqe_StageCtrl& ctrl, std::string_view body) {
      WriteCataloguePage(ctrl, static_cast<std::size_t>(page - 20) * kCataloguePageRecords, body);
    });
  table.Register(kOneCatalogueRecord, ReadOneCatalogueRecord);
  table.Register(kNewArtSet, StartNewArtSet);
  RegisterServerMessageHandler(kSelfMadeArtsMessageCode, HandleSelfMadeArts);
}

}  // namespace xv
