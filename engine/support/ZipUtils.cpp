#include "engine/support/ZipUtils.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

namespace engine {

namespace {

thread_local ZipStatus t_status = ZipStatus::Ok;
std::atomic<std::size_t> g_maxInflated{ZipUtils::kDefaultMaxInflatedSize};

// --- enciphered CCZ key stream -------------------------------------------------------------
constexpr std::size_t kKeyWords = 1024;
constexpr std::size_t kSecureWords = 512;
constexpr std::size_t kDistance = 64;

std::mutex g_keyMutex;
std::uint32_t g_keyParts[4] = {0, 0, 0, 0};
std::uint32_t g_keyStream[kKeyWords];
bool g_keyStreamValid = false;

// The key stream: the 128-bit key expanded by a xorshift128+ generator. Nothing but our own
// tools writes enciphered containers, so any fixed expansion keyed by all four parts serves;
// this one is cheap and spreads every key bit over the whole stream.
void deriveKeyStream()
{
    std::uint64_t s0 = ((std::uint64_t(g_keyParts[0]) << 32) | g_keyParts[1]) ^ 0x243F6A8885A308D3ull;
    std::uint64_t s1 = ((std::uint64_t(g_keyParts[2]) << 32) | g_keyParts[3]) ^ 0x13198A2E03707344ull;
    if (s0 == 0 && s1 == 0) s1 = 1;  // the generator's one fixed point
    for (std::size_t i = 0; i < kKeyWords; ++i) {
        std::uint64_t x = s0;
        const std::uint64_t y = s1;
        s0 = y;
        x ^= x << 23;
        s1 = x ^ y ^ (x >> 17) ^ (y >> 26);
        g_keyStream[i] = static_cast<std::uint32_t>((s1 + y) >> 32);
    }
    g_keyStreamValid = true;
}

int fail(ZipStatus status, unsigned char** out, int result)
{
    t_status = status;
    if (out != nullptr) *out = nullptr;
    return result;
}

std::uint32_t readBE32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint16_t readBE16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

ZipStatus fromReadStatus(platform::ReadStatus s)
{
    switch (s) {
    case platform::ReadStatus::Ok: return ZipStatus::Ok;
    case platform::ReadStatus::Missing: return ZipStatus::FileMissing;
    case platform::ReadStatus::Unreadable: return ZipStatus::FileUnreadable;
    case platform::ReadStatus::TooLarge: return ZipStatus::TooLarge;
    }
    return ZipStatus::FileUnreadable;
}

constexpr std::size_t kCCZHeaderSize = 16;

}  // namespace

void ZipUtils::setMaxInflatedSize(std::size_t bytes)
{
    constexpr std::size_t kLimit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 1;
    if (bytes < 1) bytes = 1;
    if (bytes > kLimit) bytes = kLimit;
    g_maxInflated.store(bytes);
}

std::size_t ZipUtils::maxInflatedSize() { return g_maxInflated.load(); }

int ZipUtils::inflateMemoryWithHint(const unsigned char* in, unsigned int inLength, unsigned char** out,
                                    unsigned int outLengthHint)
{
    if (out == nullptr) return fail(ZipStatus::InvalidArgument, out, 0);
    *out = nullptr;
    if (in == nullptr || inLength == 0) return fail(ZipStatus::InvalidArgument, out, 0);

    // One byte more than the cap may be written: reaching it proves the data is too large.
    const std::size_t limit = maxInflatedSize() + 1;
    std::size_t size = outLengthHint == 0 ? 1 : outLengthHint;
    if (size > limit) size = limit;
    auto* buffer = static_cast<unsigned char*>(std::malloc(size));
    if (buffer == nullptr) return fail(ZipStatus::OutOfMemory, out, 0);

    z_stream strm{};
    strm.next_in = const_cast<Bytef*>(in);
    strm.avail_in = inLength;
    strm.next_out = buffer;
    strm.avail_out = static_cast<uInt>(size);
    // 15 + 32: a zlib or a gzip header, detected automatically.
    if (inflateInit2(&strm, 15 + 32) != Z_OK) {
        std::free(buffer);
        return fail(ZipStatus::OutOfMemory, out, 0);
    }

    ZipStatus status = ZipStatus::Ok;
    std::size_t produced = 0;
    for (;;) {
        const int err = inflate(&strm, Z_NO_FLUSH);
        if (err == Z_STREAM_END) {
            produced = size - strm.avail_out;
            break;
        }
        if (err == Z_NEED_DICT || err == Z_DATA_ERROR || err == Z_STREAM_ERROR) {
            status = ZipStatus::DataError;
            break;
        }
        if (err == Z_MEM_ERROR) {
            status = ZipStatus::OutOfMemory;
            break;
        }
        if (strm.avail_out == 0) {
            if (size >= limit) {
                status = ZipStatus::TooLarge;
                break;
            }
            std::size_t newSize = size * 2;
            if (newSize > limit) newSize = limit;
            auto* grown = static_cast<unsigned char*>(std::realloc(buffer, newSize));
            if (grown == nullptr) {
                status = ZipStatus::OutOfMemory;
                break;
            }
            buffer = grown;
            strm.next_out = buffer + size;
            strm.avail_out = static_cast<uInt>(newSize - size);
            size = newSize;
            continue;
        }
        // Output space left but no end of stream: the input ended early.
        status = ZipStatus::Truncated;
        break;
    }
    inflateEnd(&strm);

    if (status == ZipStatus::Ok && produced > maxInflatedSize()) status = ZipStatus::TooLarge;
    if (status != ZipStatus::Ok) {
        std::free(buffer);
        return fail(status, out, 0);
    }
    *out = buffer;
    t_status = ZipStatus::Ok;
    return static_cast<int>(produced);
}

int ZipUtils::inflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out)
{
    return inflateMemoryWithHint(in, inLength, out, kDefaultInflateHint);
}

int ZipUtils::inflateGZipFile(const char* path, unsigned char** out)
{
    if (out == nullptr) return fail(ZipStatus::InvalidArgument, out, -1);
    *out = nullptr;
    if (path == nullptr || path[0] == '\0') return fail(ZipStatus::InvalidArgument, out, -1);

    struct stat st {};
    if (::stat(path, &st) != 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ZipStatus::FileMissing : ZipStatus::FileUnreadable, out, -1);
    if (!S_ISREG(st.st_mode)) return fail(ZipStatus::FileUnreadable, out, -1);
    if (st.st_size == 0) return fail(ZipStatus::FileEmpty, out, -1);

    gzFile file = gzopen(path, "rb");
    if (file == nullptr)
        return fail(errno == ENOENT ? ZipStatus::FileMissing : ZipStatus::FileUnreadable, out, -1);
    // zlib's reader copies data that is not gzip through unchanged; a ".gz" file that is not
    // gzip at all (or whose header is corrupt) is refused instead.
    if (gzdirect(file)) {
        gzclose(file);
        return fail(ZipStatus::BadHeader, out, -1);
    }

    const std::size_t limit = maxInflatedSize() + 1;
    std::size_t request = kGZipFirstRead;
    if (request > limit) request = limit;
    std::size_t capacity = request;
    auto* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    if (buffer == nullptr) {
        gzclose(file);
        return fail(ZipStatus::OutOfMemory, out, -1);
    }

    ZipStatus status = ZipStatus::Ok;
    std::size_t total = 0;
    for (;;) {
        const int got = gzread(file, buffer + total, static_cast<unsigned>(request));
        if (got < 0) {
            status = ZipStatus::DataError;
            break;
        }
        total += static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < request) break;  // the end of the data (or an error, below)
        if (total >= limit) {
            status = ZipStatus::TooLarge;
            break;
        }
        // The next request is twice the last; the buffer grows by that much.
        request *= 2;
        if (total + request > limit) request = limit - total;
        auto* grown = static_cast<unsigned char*>(std::realloc(buffer, total + request));
        if (grown == nullptr) {
            status = ZipStatus::OutOfMemory;
            break;
        }
        buffer = grown;
        capacity = total + request;
    }
    (void)capacity;

    // zlib reports a stream cut short only through its error state, not through gzread's count.
    if (status == ZipStatus::Ok) {
        int errnum = Z_OK;
        gzerror(file, &errnum);
        if (errnum == Z_BUF_ERROR) status = ZipStatus::Truncated;
        else if (errnum == Z_MEM_ERROR) status = ZipStatus::OutOfMemory;
        else if (errnum == Z_ERRNO) status = ZipStatus::FileUnreadable;
        else if (errnum != Z_OK) status = ZipStatus::DataError;
    }
    const int closeResult = gzclose(file);
    if (status == ZipStatus::Ok && closeResult != Z_OK)
        status = closeResult == Z_BUF_ERROR ? ZipStatus::Truncated : ZipStatus::FileUnreadable;
    if (status == ZipStatus::Ok && total > maxInflatedSize()) status = ZipStatus::TooLarge;

    if (status != ZipStatus::Ok) {
        std::free(buffer);
        return fail(status, out, -1);
    }
    *out = buffer;
    t_status = ZipStatus::Ok;
    return static_cast<int>(total);
}

int ZipUtils::inflateCCZFile(const char* path, unsigned char** out)
{
    if (out == nullptr) return fail(ZipStatus::InvalidArgument, out, -1);
    *out = nullptr;
    if (path == nullptr || path[0] == '\0') return fail(ZipStatus::InvalidArgument, out, -1);
    std::vector<unsigned char> data;
    const platform::ReadStatus rs = CCFileUtils::sharedFileUtils()->readFileData(path, data);
    if (rs != platform::ReadStatus::Ok) return fail(fromReadStatus(rs), out, -1);
    if (data.empty()) return fail(ZipStatus::FileEmpty, out, -1);
    return inflateCCZBuffer(data.data(), data.size(), out);
}

int ZipUtils::inflateCCZBuffer(const unsigned char* data, std::size_t length, unsigned char** out)
{
    if (out == nullptr) return fail(ZipStatus::InvalidArgument, out, -1);
    *out = nullptr;
    if (data == nullptr || length == 0) return fail(ZipStatus::InvalidArgument, out, -1);
    if (length < kCCZHeaderSize) return fail(ZipStatus::BadHeader, out, -1);

    const bool plain = std::memcmp(data, "CCZ!", 4) == 0;
    const bool enciphered = std::memcmp(data, "CCZp", 4) == 0;
    if (!plain && !enciphered) return fail(ZipStatus::BadHeader, out, -1);
    const std::uint16_t compressionType = readBE16(data + 4);
    const std::uint16_t version = readBE16(data + 6);
    if (compressionType != 0) return fail(ZipStatus::BadHeader, out, -1);
    if (plain && version > 2) return fail(ZipStatus::BadHeader, out, -1);
    if (enciphered && version != 0) return fail(ZipStatus::BadHeader, out, -1);

    // Everything from offset 12 on, deciphered when needed.
    const unsigned char* tail = data + 12;
    std::vector<unsigned char> deciphered;
    if (enciphered) {
        deciphered.assign(data + 12, data + length);
        std::vector<std::uint32_t> words((length - 12) / 4);
        if (!words.empty()) {
            std::memcpy(words.data(), deciphered.data(), words.size() * 4);
            cczCipherWords(words.data(), words.size());
            std::memcpy(deciphered.data(), words.data(), words.size() * 4);
        }
        tail = deciphered.data();
    }

    const std::uint32_t uncompressedLength = readBE32(tail);
    if (uncompressedLength > maxInflatedSize()) return fail(ZipStatus::TooLarge, out, -1);
    // malloc(0) may answer null: always ask for at least one byte.
    auto* buffer = static_cast<unsigned char*>(std::malloc(uncompressedLength == 0 ? 1 : uncompressedLength));
    if (buffer == nullptr) return fail(ZipStatus::OutOfMemory, out, -1);

    uLongf destLength = uncompressedLength;
    const int err = uncompress(buffer, &destLength, tail + 4, static_cast<uLong>(length - kCCZHeaderSize));
    ZipStatus status = ZipStatus::Ok;
    if (err == Z_BUF_ERROR) status = ZipStatus::SizeMismatch;  // the stream holds more than claimed
    // (zlib's one-shot uncompress reports a stream that ends early as a data error.)
    else if (err == Z_MEM_ERROR) status = ZipStatus::OutOfMemory;
    else if (err != Z_OK) status = ZipStatus::DataError;
    else if (destLength != uncompressedLength) status = ZipStatus::SizeMismatch;
    if (status != ZipStatus::Ok) {
        std::free(buffer);
        return fail(status, out, -1);
    }
    *out = buffer;
    t_status = ZipStatus::Ok;
    return static_cast<int>(uncompressedLength);
}

void ZipUtils::setCCZKeyPart(int index, std::uint32_t value)
{
    if (index < 0 || index > 3) return;
    std::lock_guard<std::mutex> lock(g_keyMutex);
    if (g_keyParts[index] != value) {
        g_keyParts[index] = value;
        g_keyStreamValid = false;
    }
}

void ZipUtils::setCCZKeyParts(std::uint32_t part0, std::uint32_t part1, std::uint32_t part2, std::uint32_t part3)
{
    setCCZKeyPart(0, part0);
    setCCZKeyPart(1, part1);
    setCCZKeyPart(2, part2);
    setCCZKeyPart(3, part3);
}

void ZipUtils::cczCipherWords(std::uint32_t* words, std::size_t count)
{
    if (words == nullptr || count == 0) return;
    std::lock_guard<std::mutex> lock(g_keyMutex);
    if (!g_keyStreamValid) deriveKeyStream();
    std::size_t k = 0;
    std::size_t i = 0;
    for (; i < count && i < kSecureWords; ++i) {
        words[i] ^= g_keyStream[k++];
        if (k >= kKeyWords) k = 0;
    }
    for (; i < count; i += kDistance) {
        words[i] ^= g_keyStream[k++];
        if (k >= kKeyWords) k = 0;
    }
}

ZipStatus ZipUtils::lastStatus() { return t_status; }

const char* ZipUtils::toString(ZipStatus status)
{
    switch (status) {
    case ZipStatus::Ok: return "ok";
    case ZipStatus::InvalidArgument: return "invalid argument";
    case ZipStatus::FileMissing: return "file missing";
    case ZipStatus::FileUnreadable: return "file unreadable";
    case ZipStatus::FileEmpty: return "file empty";
    case ZipStatus::BadHeader: return "bad header";
    case ZipStatus::TooLarge: return "too large";
    case ZipStatus::DataError: return "data error";
    case ZipStatus::Truncated: return "truncated";
    case ZipStatus::SizeMismatch: return "size mismatch";
    case ZipStatus::OutOfMemory: return "out of memory";
    }
    return "unknown";
}

}  // namespace engine
