#include "platform/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace xv::platform {
namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return: it jumps back to
// the call's setjmp. Between setjmp and any jump only trivially destructible locals live.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a damaged but decodable stream) are not printed.
void OutputMessage(j_common_ptr) {}

struct Session {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  bool created = false;

  Session() {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.output_message = OutputMessage;
  }
  ~Session() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// Creates the decompressor over the bytes and reads the header (call after setjmp).
int StartHeader(Session& s, std::span<const std::uint8_t> jpeg, JpegInfo& info) {
  jpeg_create_decompress(&s.cinfo);
  s.created = true;
  // A damaged progressive header could otherwise ask for gigabytes of coefficients.
  s.cinfo.mem->max_memory_to_use = 256L * 1024 * 1024;
  jpeg_mem_src(&s.cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK) return kJpegBadHeader;
  info.width = static_cast<int>(s.cinfo.image_width);
  info.height = static_cast<int>(s.cinfo.image_height);
  info.channels = s.cinfo.num_components;
  const J_COLOR_SPACE space = s.cinfo.jpeg_color_space;
  if (info.channels == 1 && space == JCS_GRAYSCALE) return kJpegOk;
  if (info.channels == 3 && (space == JCS_YCbCr || space == JCS_RGB)) return kJpegOk;
  return kJpegUnsupported;
}

// The functions that hold a setjmp keep only trivially destructible locals: a longjmp skips
// destructors, and values kept in registers across it are not reliable.
int GuardedHeader(Session& s, std::span<const std::uint8_t> jpeg, JpegInfo& info, bool& failed) {
  if (setjmp(s.err.jump)) {
    failed = true;
    return kJpegBadHeader;
  }
  return StartHeader(s, jpeg, info);
}

int GuardedDecode(Session& s, std::span<const std::uint8_t> jpeg, int left, int top, int right,
                  int bottom, std::span<std::uint8_t> out, std::size_t stride, bool& failed) {
  JpegInfo info;
  if (setjmp(s.err.jump)) {
    failed = true;
    return kJpegDecodeFailed;
  }
  if (const int status = StartHeader(s, jpeg, info); status != kJpegOk) return status;
  if (left >= info.width || top >= info.height) return kJpegOk;  // nothing of it is inside
  const int clippedRight = std::min(right, info.width);
  const int clippedBottom = std::min(bottom, info.height);

  s.cinfo.out_color_space = JCS_EXT_BGR;
  // Plain (box) chroma upsampling: every pixel then depends on its own blocks only, so tiles
  // decoded one by one are exactly the pixels of the whole picture and show no seams.
  s.cinfo.do_fancy_upsampling = FALSE;
  jpeg_start_decompress(&s.cinfo);
  // The crop widens the columns to whole blocks; `shift` is where ours start inside them.
  JDIMENSION cropLeft = static_cast<JDIMENSION>(left);
  JDIMENSION cropWidth = static_cast<JDIMENSION>(clippedRight - left);
  jpeg_crop_scanline(&s.cinfo, &cropLeft, &cropWidth);
  const std::size_t shift = 3 * (static_cast<std::size_t>(left) - cropLeft);
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(clippedRight - left);
  JSAMPARRAY row = (*s.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s.cinfo),
                                                JPOOL_IMAGE, s.cinfo.output_width * 3, 1);
  if (top > 0) jpeg_skip_scanlines(&s.cinfo, static_cast<JDIMENSION>(top));
  for (int y = top; y < clippedBottom; ++y) {
    if (jpeg_read_scanlines(&s.cinfo, row, 1) != 1) break;
    std::memcpy(out.data() + static_cast<std::size_t>(y - top) * stride, row[0] + shift, rowBytes);
  }
  jpeg_abort_decompress(&s.cinfo);
  return kJpegOk;
}

}  // namespace

std::string JpegStatusText(int status) {
  switch (status) {
    case kJpegOk: return "No error";
    case kJpegBadHeader: return "Not a JPEG picture or a damaged header";
    case kJpegUnsupported: return "Unsupported JPEG picture (only grey and three-channel colour)";
    case kJpegDecodeFailed: return "Damaged JPEG picture data";
    case kJpegBadArguments: return "Rectangle or buffer does not fit";
    default: return "Unknown JPEG status";
  }
}

int ReadJpegHeader(std::span<const std::uint8_t> jpeg, JpegInfo& info, std::string& detail) {
  Session s;
  bool failed = false;
  const int status = GuardedHeader(s, jpeg, info, failed);
  if (failed) detail = s.err.message;
  else if (status == kJpegUnsupported)
    detail = "pictures of " + std::to_string(info.channels) + " channels are refused";
  return status;
}

int DecodeJpegRect(std::span<const std::uint8_t> jpeg, int left, int top, int right, int bottom,
                   std::span<std::uint8_t> out, std::size_t stride, std::string& detail) {
  if (right <= left || bottom <= top || left < 0 || top < 0 ||
      stride < 3 * static_cast<std::size_t>(right - left) ||
      out.size() / stride < static_cast<std::size_t>(bottom - top)) {
    detail = "bad rectangle or buffer";
    return kJpegBadArguments;
  }
  Session s;
  bool failed = false;
  const int status = GuardedDecode(s, jpeg, left, top, right, bottom, out, stride, failed);
  if (failed) detail = s.err.message;
  return status;
}

}  // namespace xv::platform
