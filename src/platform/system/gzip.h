#pragma once

#include <string>
#include <string_view>

#include "platform/core/result.h"

/// Any thread.
namespace Gzip {

std::string Compress(std::string_view bytes);
/// Fails for a stream that is damaged or cut short, and for one that holds more than `limit` bytes. Bytes after the
/// end of the stream are left alone; `packedSize`, where given, is told how many the stream took.
Result<std::string> Inflate(std::string_view packed, std::size_t limit, std::size_t* packedSize = nullptr);

}  // namespace Gzip
