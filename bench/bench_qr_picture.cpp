// One payment address encoded into the QR picture stream (150 x 150 pixels at 4 pixels a module)
// beside copying a ready stream of the same size: what the payment page pays once per change of
// account or server.
#include <benchmark/benchmark.h>

#include <string>

#include "resources/qr_picture.h"

namespace {

const std::string kPaymentUrl = "https://qr.example.invalid/Pay/index/index/gsid/150/user/sample00012345";

void BM_QrPaymentUrlEncoded(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(xv::EncodeQrPicture(kPaymentUrl));
}
BENCHMARK(BM_QrPaymentUrlEncoded);

void BM_QrSizedPictureCopied(benchmark::State& state) {
  const xv::Bytes picture = *xv::EncodeQrPicture(kPaymentUrl);
  for (auto _ : state) {
    xv::Bytes copy = picture;
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_QrSizedPictureCopied);

}  // namespace
