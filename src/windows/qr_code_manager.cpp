/*
 * Builds the two payment addresses of the logged-in account, encodes them as QR pictures in memory
 * and lends the bytes to the picture cache. The steps depend on their order: BuildPaymentUrls
 * fills Urls, WriteQrFiles turns Urls into Streams, and LoadQrPictures gives out picture numbers
 * once both streams hold bytes. RenewPaymentPictures runs the whole chain. A single manager sits
 * in a static slot between CreateQrManager and FreeQrManager, and the cache reaches it through a
 * callback.
 */
#include "windows/qr_code_manager.h"

#include <memory>

#include "client/game_command_line.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "core/item_ids.h"
#include "core/text_helpers.h"
#include "core/text_tables_events.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qr_picture.h"

namespace xv {
namespace {

std::unique_ptr<TQRcodeManager>& QrSlot() {
  static std::unique_ptr<TQRcodeManager> manager;
  return manager;
}

bool InWorldStage() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && stage->Stage() == kStageWorld;
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace

std::string TQRcodeManager::PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // The cast keeps bytes from 0x80 up positive; as a negative char they would index kHex out of
    // range. Byte 0xB5 gives 11 and 5, so "%B5".
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                       b == '_' || b == '.' || b == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

std::string TQRcodeManager::PaymentUrl(int service, std::int32_t serverNumber, std::string_view account,
                                       std::string_view host) {
  const std::uint8_t band = BandOfHundred(serverNumber);
  if (band == 4 || service < 0 || service >= kServices) return {};
  // Service 1 in band 3 gives "/Wnpay/Index/windex/gsid/" and so on; bands other than 1, 3 and 4
  // share "/Pay".
  const char* folder = band == 1 ? "/RkPay" : band == 3 ? "/Wnpay" : "/Pay";
  const char* page = service == 0 ? "/index/index" : "/Index/windex";
  return "https://" + std::string(host) + folder + page + "/gsid/" + std::to_string(serverNumber) + "/user/" +
         PercentEncoded(account);
}

bool TQRcodeManager::BuildPaymentUrls() {
  if (!InWorldStage()) return false;
  const Tqe_StageCtrl* stage = StageCtrl();
  const TForm1* form = Form1();
  const Bytes launcherAccount = form != nullptr ? form->Launcher().account : Bytes();
  Account = NormalizeAccountName(stage->Account, launcherAccount);
  const std::int32_t server = form != nullptr ? LoginServerNumber(form->Launcher()) : 0;
  const std::string host = QrPaymentHost();
  for (int s = 0; s < kServices; ++s) Urls[static_cast<std::size_t>(s)] = PaymentUrl(s, server, Account, host);
  return true;
}

bool TQRcodeManager::WriteQrFiles() {
  if (!InWorldStage()) return false;
  for (int s = 0; s < kServices; ++s) {
    Bytes& stream = Streams[static_cast<std::size_t>(s)];
    // Cleared first, so a failed encoding cannot leave the picture of an earlier address behind.
    stream.clear();
    if (auto picture = EncodeQrPicture(WithoutLineBreaks(Urls[static_cast<std::size_t>(s)]), {kMargin, kModuleSize}))
      stream = std::move(*picture);
  }
  return true;
}

bool TQRcodeManager::LoadQrPictures() {
  if (Streams[0].empty() || Streams[1].empty()) return Ready;
  // The numbers follow the cache's own pictures: a total of 500 gives 501 and 502, and without a
  // cache they are 1 and 2.
  const std::int32_t total = CachePicDBExists() ? CachePicDB().Total() : 0;
  PictureNumbers = {total + 1, total + 2};
  Ready = true;
  return true;
}

void TQRcodeManager::Clear() {
  for (Bytes& stream : Streams) stream.clear();
  PictureNumbers = {-1, -1};
  Ready = false;
}

std::optional<Bytes> TQRcodeManager::Picture(std::int32_t which) const {
  if (which < 0 || which >= kServices || Streams[static_cast<std::size_t>(which)].empty()) return std::nullopt;
  return Streams[static_cast<std::size_t>(which)];
}

TQRcodeManager* QrManager() { return QrSlot().get(); }

void CreateQrManager() {
  QrSlot() = std::make_unique<TQRcodeManager>();
  // The manager is looked up at each request instead of being captured, so the callback holds no
  // pointer that could outlive it.
  SetQrPictureSource([](std::int32_t which) -> std::optional<Bytes> {
    const TQRcodeManager* manager = QrManager();
    return manager != nullptr ? manager->Picture(which) : std::nullopt;
  });
}

void FreeQrManager() {
  SetQrPictureSource(nullptr);
  if (QrSlot()) QrSlot()->Clear();
  QrSlot().reset();
}

void RenewPaymentPictures() {
  TQRcodeManager* manager = QrManager();
  if (manager == nullptr) return;
  // The result can be ignored: outside the world stage WriteQrFiles answers false too, and the
  // pictures stay as they were.
  manager->BuildPaymentUrls();
  if (manager->WriteQrFiles()) manager->LoadQrPictures();
}

}  // namespace xv
