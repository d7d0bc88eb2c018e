// TQRcodeManager: the two payment QR pictures (first Alipay, then WeChat) of the logged-in
// account on its server. The payment addresses are encoded straight into the picture streams the
// picture cache serves under its two reserved numbers: no file is written, no path is built
// from the account, and the account is percent-encoded in the address.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TQRcodeManager {
 public:
  static constexpr int kServices = 2;
  static constexpr std::int32_t kMargin = 2, kModuleSize = 4;

  // The payment address of a service (0 Alipay, 1 WeChat) by the server's band; empty for band 4.
  static std::string PaymentUrl(int service, std::int32_t serverNumber, std::string_view account, std::string_view host);
  // Unreserved URL bytes kept, every other byte as %XX.
  static std::string PercentEncoded(std::string_view text);

  // Only in the world stage (else false): the account and the two addresses.
  bool BuildPaymentUrls();
  // Only in the world stage (else false): each address without its line breaks encoded into its
  // picture stream; a failed encoding leaves that stream empty. True.
  bool WriteQrFiles();
  // Both streams made: the picture numbers are the cache's two reserved ones and the pictures
  // are ready. Answers the ready flag.
  bool LoadQrPictures();
  void Clear();

  // The stream of picture `which` (0, 1) for the cache; nothing when none is held.
  std::optional<Bytes> Picture(std::int32_t which) const;

  bool Ready = false;
  Bytes Account;
  std::array<std::string, kServices> Urls;
  std::array<Bytes, kServices> Streams;
  std::array<std::int32_t, kServices> PictureNumbers{-1, -1};
};

// Created by the main window with the rank union, freed at shutdown; null outside.
TQRcodeManager* QrManager();
void CreateQrManager();
void FreeQrManager();
// What the own character's record does once its top-up switches are known: the addresses, the
// pictures and, when both were made, their numbers.
void RenewPaymentPictures();

}  // namespace xv
