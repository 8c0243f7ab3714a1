// The bridge page's request reader on any bytes, fed in pieces of lengths
// the input chooses. Invariants: the pieces give the same as the whole; a
// request read stays within the limits, its path is one the reader lets
// through (begins with "/", no "." or ".." segment, no backslash or control
// character); every shorter prefix of the bytes a request took needs more.
#include "bridgepage/request.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using bridgepage::RequestReader;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    RequestReader whole;
    whole.feed(bytes);

    // The same bytes in pieces of 1 to 16 bytes, from the input's own bytes.
    RequestReader pieces;
    for (std::size_t at = 0, k = 0; at < size && pieces.state() == RequestReader::State::NeedMore; ++k) {
        const std::size_t length = 1 + static_cast<std::uint8_t>(bytes[k % size]) % 16;
        pieces.feed(bytes.substr(at, length));
        at += length;
    }
    check(pieces.state() == whole.state());
    check(pieces.status() == whole.status());
    if (whole.state() == RequestReader::State::Error)
        check(whole.status() >= 400 && whole.status() <= 505);
    if (whole.state() != RequestReader::State::Complete)
        return 0;

    const bridgepage::Request &request = whole.request();
    check(pieces.request().path == request.path && pieces.request().size == request.size);
    check(request.size <= bridgepage::largestHead && request.size <= size);
    check(!request.path.empty() && request.path.front() == '/');
    check(request.path.find("/../") == std::string::npos && request.path.find("/./") == std::string::npos);
    check(!request.path.ends_with("/..") && !request.path.ends_with("/."));
    for (const char c : request.path)
        check(c != '\\' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    check(request.minorVersion == 0 || request.minorVersion == 1);

    for (std::size_t shorter = 0; shorter < request.size; ++shorter) {
        RequestReader prefix;
        prefix.feed(bytes.substr(0, shorter));
        check(prefix.state() == RequestReader::State::NeedMore);
    }
    return 0;
}
