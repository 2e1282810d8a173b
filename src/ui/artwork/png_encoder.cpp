// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/png_encoder.h"

#include <libdeflate.h>

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace hexoria {

namespace {

// This level is passed to libdeflate_alloc_compressor below.
constexpr int kCompressionLevel = 6;
// PNG filter type 2, "Up": each byte minus the byte directly above it.
constexpr unsigned char kFilterUp = 2;

// PNG integers are big-endian. For example, 300 is written as 00 00 01 2C.
void Put32(std::string& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void Chunk(std::string& out, const char (&type)[5], const unsigned char* data, size_t size) {
  Put32(out, static_cast<uint32_t>(size));
  // `start` marks where the type begins. The CRC covers the type and data bytes (size + 4), but
  // not the length written before them.
  const size_t start = out.size();
  out.append(type, 4);
  out.append(reinterpret_cast<const char*>(data), size);
  Put32(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

// This is the fallback through the toolkit's PNG writer. It throws rather than return an empty
// file.
std::string ToolkitPng(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("Картинку не удалось закодировать в PNG");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string EncodePng(const QImage& source) {
  // Only non-null pictures without an alpha channel take the hand-written RGB path below.
  if (source.isNull() || source.hasAlphaChannel()) return ToolkitPng(source);
  const QImage picture =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const size_t width = static_cast<size_t>(picture.width());
  const size_t height = static_cast<size_t>(picture.height());
  // For example, a row 100 pixels wide takes 1 + 300 = 301 bytes.
  const size_t stride = 1 + 3 * width;  // the filter byte, then red, green and blue of each pixel
  std::vector<unsigned char> rows(stride * height);
  for (size_t y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(y)));
    const auto* above = y > 0 ? reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(y - 1))) : nullptr;
    unsigned char* out = &rows[stride * y];
    *out++ = kFilterUp;
    for (size_t x = 0; x < width; ++x) {
      const QRgb p = line[x];
      // On the first row q is 0, so its bytes are the raw colours. This matches PNG, which treats
      // the row above the first as zeros.
      const QRgb q = above != nullptr ? above[x] : 0;
      *out++ = static_cast<unsigned char>(qRed(p) - qRed(q));
      *out++ = static_cast<unsigned char>(qGreen(p) - qGreen(q));
      *out++ = static_cast<unsigned char>(qBlue(p) - qBlue(q));
    }
  }
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(kCompressionLevel), &libdeflate_free_compressor);
  if (!compressor) throw std::runtime_error("Картинку не удалось закодировать в PNG: не хватило памяти");
  std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  // libdeflate returns 0 when the output does not fit or compression fails. `packed` then becomes
  // empty and the check below throws.
  packed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size()));
  if (packed.empty()) throw std::runtime_error("Картинку не удалось закодировать в PNG");
  // The filtered rows are released before the file is assembled, since only `packed` is needed
  // from here on.
  rows = {};

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace
  Chunk(png, "IHDR", reinterpret_cast<const unsigned char*>(header.data()), header.size());
  Chunk(png, "IDAT", packed.data(), packed.size());
  // IEND carries no data, only its length, type and CRC.
  Chunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace hexoria
