#pragma once

// The engine's decompression operations: inflating a memory buffer (zlib or gzip,
// told apart by their headers), inflating a gzip file, and reading the engine's CCZ container
// (a 16-byte big-endian header followed by a zlib stream) in its plain ("CCZ!") and enciphered
// ("CCZp") variants.
//
// Every buffer handed out is allocated with malloc and belongs to the caller, who frees it with
// free(). On failure no buffer is handed out (the output pointer is set to null) and the
// operation's error result is answered; `ZipUtils::lastStatus()` then tells why.
//
// Safety over convenience:
// - every size taken from a header or produced by inflation is capped (`maxInflatedSize`);
// - a result is a success only when it holds exactly the bytes it claims (a CCZ stream that
//   inflates to fewer bytes than its header says is rejected), so no uninitialised byte is ever
//   handed out as data;
// - truncated or corrupted data (memory, CCZ or gzip file) is a failure, never a partial result;
//   a ".gz" file that is not gzip data at all is refused rather than passed through.

#include <cstddef>
#include <cstdint>

namespace engine {

/// Why the last ZipUtils operation on this thread ended as it did.
enum class ZipStatus {
    Ok,
    InvalidArgument,  ///< null or empty input, null output pointer
    FileMissing,      ///< no file at the path
    FileUnreadable,   ///< the file exists but could not be read
    FileEmpty,        ///< the file has no bytes
    BadHeader,        ///< not the expected container: wrong signature, type or version, too short
    TooLarge,         ///< the data inflates (or claims to inflate) past maxInflatedSize()
    DataError,        ///< the compressed stream is corrupt or needs a preset dictionary
    Truncated,        ///< the compressed stream ends before its end marker
    SizeMismatch,     ///< the stream inflates to another size than the header claims
    OutOfMemory,
};

class ZipUtils {
public:
    /// The output size hint of `inflateMemory`.
    static constexpr unsigned int kDefaultInflateHint = 256 * 1024;
    /// The first read of `inflateGZipFile`.
    static constexpr unsigned int kGZipFirstRead = 512 * 1024;
    /// The default cap on any inflated size (and on any size a header claims): 256 MiB.
    static constexpr std::size_t kDefaultMaxInflatedSize = std::size_t{256} * 1024 * 1024;

    /// Sets the cap on inflated sizes (clamped to 1 .. INT32_MAX - 1, since results are `int`).
    static void setMaxInflatedSize(std::size_t bytes);
    static std::size_t maxInflatedSize();

    /// Inflates `inLength` bytes of zlib or gzip data (detected by the header) into a new buffer
    /// of at first `outLengthHint` bytes, doubled whenever it fills. Answers the inflated length
    /// and sets `*out`; on any failure answers 0 with `*out` null.
    static int inflateMemoryWithHint(const unsigned char* in, unsigned int inLength, unsigned char** out,
                                     unsigned int outLengthHint);
    /// `inflateMemoryWithHint` with the hint 256 KiB.
    static int inflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out);

    /// Reads and inflates the gzip file at `path` (used unchanged). Answers the number of
    /// inflated bytes with the buffer, or -1 with `*out` null.
    static int inflateGZipFile(const char* path, unsigned char** out);

    /// Reads the CCZ file at `path` and answers the uncompressed length of its header with the
    /// inflated buffer, or -1 with `*out` null.
    static int inflateCCZFile(const char* path, unsigned char** out);
    /// The same over CCZ bytes already in memory (the input is not changed).
    static int inflateCCZBuffer(const unsigned char* data, std::size_t length, unsigned char** out);

    /// The four 32-bit key parts from which the key stream of the enciphered variant is derived
    /// (all zero unless set). Setting a part makes the key stream be derived anew.
    static void setCCZKeyPart(int index, std::uint32_t value);
    static void setCCZKeyParts(std::uint32_t part0, std::uint32_t part1, std::uint32_t part2, std::uint32_t part3);

    /// XORs `count` words with the key stream in the CCZ pattern (every one of the first 512
    /// words, then every 64th word, each with the next key word, the key position wrapping after
    /// 1024). Enciphering and deciphering are the same operation.
    static void cczCipherWords(std::uint32_t* words, std::size_t count);

    /// The outcome of the last operation above on this thread.
    static ZipStatus lastStatus();
    static const char* toString(ZipStatus status);
};

}  // namespace engine
