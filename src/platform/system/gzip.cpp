#include "platform/system/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cstdlib>

namespace {

/// Adding 16 to the window's size asks zlib for the gzip wrapper.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

using Block = std::array<char, 64 * 1024>;

z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Appends one block of output and returns zlib's status.
int Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string& output) {
  Block block;
  stream.next_out = reinterpret_cast<Bytef*>(block.data());
  stream.avail_out = block.size();
  const int status = step(&stream, flush);
  output.append(block.data(), block.size() - stream.avail_out);
  return status;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  std::string packed;
  int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, MemoryLevel, Z_DEFAULT_STRATEGY);
  while (status == Z_OK) status = Pump(stream, deflate, Z_FINISH, packed);
  deflateEnd(&stream);
  // Only a lack of memory stops it, and that is fatal everywhere else too.
  if (status != Z_STREAM_END) std::abort();
  return packed;
}

Result<std::string> Gzip::Inflate(std::string_view packed, std::size_t limit, std::size_t* packedSize) {
  z_stream stream = StreamOver(packed);
  std::string bytes;
  int status = inflateInit2(&stream, GzipWindow);
  while (status == Z_OK && bytes.size() <= limit) status = Pump(stream, inflate, Z_NO_FLUSH, bytes);
  const std::string reason = stream.msg ? stream.msg : "compressed data ends early";
  if (packedSize) *packedSize = packed.size() - stream.avail_in;
  inflateEnd(&stream);

  if (bytes.size() > limit) return Failure{"compressed data is too large"};
  if (status != Z_STREAM_END) return Failure{reason};
  return bytes;
}
