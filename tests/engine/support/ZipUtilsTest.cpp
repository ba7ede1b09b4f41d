#include "engine/support/ZipUtils.h"

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

using engine::ZipStatus;
using engine::ZipUtils;
using testsupport::TempDir;

namespace {

using Bytes = std::vector<unsigned char>;

// Deterministic bytes that compress somewhat but not to nothing.
Bytes pattern(std::size_t n, unsigned seed = 1)
{
    Bytes out(n);
    std::uint32_t x = seed * 2654435761u + 12345u;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        out[i] = static_cast<unsigned char>((x >> 16) % 17 + 'a');
    }
    return out;
}

// windowBits 15: zlib wrapper; 15 + 16: gzip wrapper.
Bytes deflateWith(const Bytes& in, int windowBits, const Bytes* dictionary = nullptr)
{
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    if (dictionary != nullptr) {
        EXPECT_EQ(deflateSetDictionary(&s, dictionary->data(), static_cast<uInt>(dictionary->size())), Z_OK);
    }
    Bytes out(deflateBound(&s, in.size()) + 64);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}
Bytes zlibOf(const Bytes& in) { return deflateWith(in, 15); }
Bytes gzipOf(const Bytes& in) { return deflateWith(in, 15 + 16); }

void putBE16(Bytes& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
}
void putBE32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

Bytes cczOf(const Bytes& payload, const char* signature = "CCZ!", std::uint16_t type = 0, std::uint16_t version = 2)
{
    Bytes out(16, 0);
    std::memcpy(out.data(), signature, 4);
    putBE16(out, 4, type);
    putBE16(out, 6, version);
    putBE32(out, 12, static_cast<std::uint32_t>(payload.size()));
    const Bytes z = zlibOf(payload);
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

// Turns a plain container into the enciphered variant with the current key.
Bytes encipher(Bytes ccz)
{
    std::memcpy(ccz.data(), "CCZp", 4);
    std::vector<std::uint32_t> words((ccz.size() - 12) / 4);
    std::memcpy(words.data(), ccz.data() + 12, words.size() * 4);
    ZipUtils::cczCipherWords(words.data(), words.size());
    std::memcpy(ccz.data() + 12, words.data(), words.size() * 4);
    return ccz;
}

Bytes taken(unsigned char* buffer, int length)
{
    Bytes out(buffer, buffer + (length > 0 ? length : 0));
    std::free(buffer);
    return out;
}

class ZipUtilsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZipUtils::setMaxInflatedSize(ZipUtils::kDefaultMaxInflatedSize);
        ZipUtils::setCCZKeyParts(0, 0, 0, 0);
    }
    TempDir dir;
};

// --- memory inflation ---------------------------------------------------------------------

TEST_F(ZipUtilsTest, InflatesZlibAndGzipDataDetectedByTheirHeaders)
{
    const Bytes data = pattern(5000);
    for (const Bytes& packed : {zlibOf(data), gzipOf(data)}) {
        unsigned char* out = nullptr;
        const int n = ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::Ok);
        EXPECT_EQ(taken(out, n), data);
    }
}

TEST_F(ZipUtilsTest, SevenHundredKiBGrowsTheDefaultBufferAndAnswersItsExactLength)
{
    const Bytes data = pattern(700 * 1024, 7);
    const Bytes packed = gzipOf(data);
    unsigned char* out = nullptr;
    const int n = ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(n, 700 * 1024);
    EXPECT_EQ(taken(out, n), data);
}

TEST_F(ZipUtilsTest, TinyAndZeroHintsStillGrowToTheWholeResult)
{
    const Bytes data = pattern(100000, 3);
    const Bytes packed = zlibOf(data);
    for (unsigned hint : {0u, 1u, 3u, 99999u, 100000u, 100001u}) {
        unsigned char* out = nullptr;
        const int n = ZipUtils::inflateMemoryWithHint(packed.data(), static_cast<unsigned>(packed.size()), &out, hint);
        ASSERT_NE(out, nullptr) << hint;
        EXPECT_EQ(taken(out, n), data) << hint;
    }
}

TEST_F(ZipUtilsTest, EmptyPayloadInflatesToZeroBytesWithABuffer)
{
    const Bytes packed = zlibOf({});
    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out), 0);
    EXPECT_NE(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::Ok);
    std::free(out);
}

TEST_F(ZipUtilsTest, TruncatedStreamsFailWithANullBufferInsteadOfGrowing)
{
    const Bytes data = pattern(300000, 5);
    for (const Bytes& packed : {zlibOf(data), gzipOf(data)}) {
        for (std::size_t keep : {std::size_t{1}, std::size_t{2}, std::size_t{10}, packed.size() / 2, packed.size() - 4,
                                 packed.size() - 1}) {
            unsigned char* out = reinterpret_cast<unsigned char*>(&keep);  // must be reset to null
            EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(keep), &out), 0) << keep;
            EXPECT_EQ(out, nullptr) << keep;
            EXPECT_NE(ZipUtils::lastStatus(), ZipStatus::Ok) << keep;
        }
    }
}

TEST_F(ZipUtilsTest, CorruptedStreamsFailWithADataError)
{
    const Bytes data = pattern(50000, 9);
    Bytes packed = zlibOf(data);
    packed[packed.size() - 2] ^= 0xff;  // the Adler-32 check
    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::DataError);

    Bytes gz = gzipOf(data);
    for (std::size_t i = 12; i < gz.size(); i += 97) gz[i] ^= 0x5a;
    EXPECT_EQ(ZipUtils::inflateMemory(gz.data(), static_cast<unsigned>(gz.size()), &out), 0);
    EXPECT_EQ(out, nullptr);

    const std::string garbage = "this is not compressed data at all";
    EXPECT_EQ(ZipUtils::inflateMemory(reinterpret_cast<const unsigned char*>(garbage.data()),
                                      static_cast<unsigned>(garbage.size()), &out),
              0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::DataError);
}

TEST_F(ZipUtilsTest, AStreamNeedingAPresetDictionaryFails)
{
    const Bytes dictionary = pattern(100, 11);
    const Bytes packed = deflateWith(pattern(1000, 11), 15, &dictionary);
    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::DataError);
}

TEST_F(ZipUtilsTest, NullOrEmptyInputFails)
{
    unsigned char* out = nullptr;
    const unsigned char one = 0x78;
    EXPECT_EQ(ZipUtils::inflateMemory(nullptr, 10, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::inflateMemory(&one, 0, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::inflateMemory(&one, 1, nullptr), 0);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::InvalidArgument);
}

TEST_F(ZipUtilsTest, InflatedSizeIsCapped)
{
    ZipUtils::setMaxInflatedSize(64 * 1024);
    const Bytes exact = pattern(64 * 1024, 2);
    const Bytes over = pattern(64 * 1024 + 1, 2);
    unsigned char* out = nullptr;
    Bytes packed = zlibOf(exact);
    int n = ZipUtils::inflateMemoryWithHint(packed.data(), static_cast<unsigned>(packed.size()), &out, 1000);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(taken(out, n), exact);

    packed = zlibOf(over);
    for (unsigned hint : {1000u, 64u * 1024u, 1u << 30}) {
        EXPECT_EQ(ZipUtils::inflateMemoryWithHint(packed.data(), static_cast<unsigned>(packed.size()), &out, hint), 0);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);
    }
}

TEST_F(ZipUtilsTest, ABombOfZerosStopsAtTheCap)
{
    ZipUtils::setMaxInflatedSize(1024 * 1024);
    const Bytes packed = zlibOf(Bytes(16 * 1024 * 1024, 0));  // about 16 KiB of input
    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), static_cast<unsigned>(packed.size()), &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);
}

// --- CCZ containers -----------------------------------------------------------------------

int inflateCCZ(const TempDir& dir, const Bytes& file, Bytes& result)
{
    const std::string path = dir.write("t.ccz", file);
    unsigned char* out = nullptr;
    const int n = ZipUtils::inflateCCZFile(path.c_str(), &out);
    if (n < 0) {
        EXPECT_EQ(out, nullptr);
        result.clear();
    } else {
        EXPECT_NE(out, nullptr);
        result = taken(out, n);
    }
    return n;
}

TEST_F(ZipUtilsTest, CCZHeaderTableAcceptsAndRejects)
{
    const Bytes payload = pattern(3000, 4);
    Bytes result;
    for (std::uint16_t version : {0, 1, 2}) {
        EXPECT_EQ(inflateCCZ(dir, cczOf(payload, "CCZ!", 0, version), result), 3000) << version;
        EXPECT_EQ(result, payload);
    }
    EXPECT_EQ(inflateCCZ(dir, cczOf(payload, "CCZ!", 0, 3), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);
    EXPECT_EQ(inflateCCZ(dir, cczOf(payload, "CCZ!", 1, 2), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);
    EXPECT_EQ(inflateCCZ(dir, cczOf(payload, "CCZ?", 0, 0), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);
    // Enciphered: version 0 only.
    EXPECT_EQ(inflateCCZ(dir, encipher(cczOf(payload, "CCZ!", 0, 0)), result), 3000);
    EXPECT_EQ(result, payload);
    Bytes v1 = encipher(cczOf(payload, "CCZ!", 0, 0));
    putBE16(v1, 6, 1);
    EXPECT_EQ(inflateCCZ(dir, v1, result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);
}

TEST_F(ZipUtilsTest, CCZShortMissingEmptyAndUnreadableFilesFail)
{
    Bytes result;
    const Bytes full = cczOf(pattern(100));
    for (std::size_t n : {1, 4, 12, 15})
        EXPECT_EQ(inflateCCZ(dir, Bytes(full.begin(), full.begin() + static_cast<long>(n)), result), -1) << n;
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);

    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateCCZFile(dir.file("missing.ccz").c_str(), &out), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileMissing);

    EXPECT_EQ(ZipUtils::inflateCCZFile(dir.write("empty.ccz", std::string()).c_str(), &out), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileEmpty);

    EXPECT_EQ(ZipUtils::inflateCCZFile(dir.path().c_str(), &out), -1);  // a folder
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileUnreadable);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ZipUtilsTest, CCZLengthMustMatchTheStreamExactly)
{
    const Bytes payload = pattern(5000, 6);
    Bytes result;
    Bytes claimsMore = cczOf(payload);
    putBE32(claimsMore, 12, 6000);
    EXPECT_EQ(inflateCCZ(dir, claimsMore, result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::SizeMismatch);

    Bytes claimsLess = cczOf(payload);
    putBE32(claimsLess, 12, 4999);
    EXPECT_EQ(inflateCCZ(dir, claimsLess, result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::SizeMismatch);

    Bytes huge = cczOf(payload);
    putBE32(huge, 12, 0xffffffffu);
    EXPECT_EQ(inflateCCZ(dir, huge, result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);

    ZipUtils::setMaxInflatedSize(4096);
    EXPECT_EQ(inflateCCZ(dir, cczOf(payload), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);
}

TEST_F(ZipUtilsTest, CCZTruncatedOrCorruptStreamsFail)
{
    const Bytes full = cczOf(pattern(20000, 8));
    Bytes result;
    for (std::size_t keep : {std::size_t{16}, std::size_t{17}, full.size() / 2, full.size() - 1}) {
        EXPECT_EQ(inflateCCZ(dir, Bytes(full.begin(), full.begin() + static_cast<long>(keep)), result), -1) << keep;
        EXPECT_NE(ZipUtils::lastStatus(), ZipStatus::Ok);
    }
    Bytes corrupt = full;
    for (std::size_t i = 20; i < corrupt.size(); i += 50) corrupt[i] ^= 0xa5;
    EXPECT_EQ(inflateCCZ(dir, corrupt, result), -1);
}

TEST_F(ZipUtilsTest, CCZOfAnEmptyPayloadAnswersZeroWithABuffer)
{
    Bytes result;
    EXPECT_EQ(inflateCCZ(dir, cczOf({}), result), 0);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::Ok);
}

TEST_F(ZipUtilsTest, CCZBufferLeavesItsInputUnchanged)
{
    ZipUtils::setCCZKeyParts(0x12345678u, 0x9abcdef0u, 0x0fedcba9u, 0x87654321u);
    const Bytes payload = pattern(9000, 12);
    const Bytes file = encipher(cczOf(payload, "CCZ!", 0, 0));
    const Bytes copy = file;
    unsigned char* out = nullptr;
    const int n = ZipUtils::inflateCCZBuffer(file.data(), file.size(), &out);
    EXPECT_EQ(taken(out, n), payload);
    EXPECT_EQ(file, copy);
}

TEST_F(ZipUtilsTest, EncipheredCCZNeedsTheSameKey)
{
    ZipUtils::setCCZKeyParts(1, 2, 3, 4);
    const Bytes payload = pattern(40000, 13);
    const Bytes file = encipher(cczOf(payload, "CCZ!", 0, 0));
    Bytes result;
    EXPECT_EQ(inflateCCZ(dir, file, result), 40000);
    EXPECT_EQ(result, payload);
    ZipUtils::setCCZKeyParts(1, 2, 3, 5);
    EXPECT_EQ(inflateCCZ(dir, file, result), -1);
}

TEST_F(ZipUtilsTest, CipherTouchesTheFirst512WordsThenEvery64thWithAWrappingKey)
{
    ZipUtils::setCCZKeyParts(0xdeadbeefu, 1, 2, 3);
    // The key stream: 512 + 64 * 512 zero words take key words 0..511 and then 512..1023.
    std::vector<std::uint32_t> key(512 + 64 * 512, 0);
    ZipUtils::cczCipherWords(key.data(), key.size());
    std::vector<std::uint32_t> stream(key.begin(), key.begin() + 512);
    for (std::size_t j = 0; j < 512; ++j) stream.push_back(key[512 + 64 * j]);
    for (std::size_t i = 512; i < key.size(); ++i)
        if ((i - 512) % 64 != 0) {
            ASSERT_EQ(key[i], 0u) << i;
        }

    // 600 words after the first 512: the key position wraps from 1023 to 0.
    std::vector<std::uint32_t> words(512 + 64 * 600, 0);
    ZipUtils::cczCipherWords(words.data(), words.size());
    EXPECT_EQ(words[512 + 64 * 511], stream[1023]);
    EXPECT_EQ(words[512 + 64 * 512], stream[0]);
    EXPECT_EQ(words[512 + 64 * 513], stream[1]);
    int zeros = 0;
    for (std::uint32_t w : stream) zeros += w == 0;
    EXPECT_LT(zeros, 3);  // a real key stream

    // XOR twice is the identity.
    std::vector<std::uint32_t> data(3000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint32_t>(i * 2654435761u);
    const auto original = data;
    ZipUtils::cczCipherWords(data.data(), data.size());
    EXPECT_NE(data, original);
    ZipUtils::cczCipherWords(data.data(), data.size());
    EXPECT_EQ(data, original);
}

// --- gzip files ---------------------------------------------------------------------------

int inflateGZ(const std::string& path, Bytes& result)
{
    unsigned char* out = nullptr;
    const int n = ZipUtils::inflateGZipFile(path.c_str(), &out);
    if (n < 0) {
        EXPECT_EQ(out, nullptr);
        result.clear();
    } else {
        EXPECT_NE(out, nullptr);
        result = taken(out, n);
    }
    return n;
}

TEST_F(ZipUtilsTest, GZipFileOf600KiBAnswers600KiB)
{
    const Bytes data = pattern(600 * 1024, 14);
    Bytes result;
    EXPECT_EQ(inflateGZ(dir.write("a.gz", gzipOf(data)), result), 600 * 1024);
    EXPECT_EQ(result, data);
}

TEST_F(ZipUtilsTest, GZipFilesAroundTheReadSizes)
{
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{512 * 1024 - 1}, std::size_t{512 * 1024},
                          std::size_t{512 * 1024 + 1}, std::size_t{1536 * 1024}, std::size_t{4 * 1024 * 1024}}) {
        const Bytes data = pattern(n, 15);
        Bytes result;
        EXPECT_EQ(inflateGZ(dir.write("b.gz", gzipOf(data)), result), static_cast<int>(n)) << n;
        EXPECT_EQ(result, data) << n;
    }
}

TEST_F(ZipUtilsTest, GZipMissingEmptyNonGzipAndFolderFail)
{
    Bytes result;
    EXPECT_EQ(inflateGZ(dir.file("missing.gz"), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileMissing);
    EXPECT_EQ(inflateGZ(dir.write("empty.gz", std::string()), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileEmpty);
    EXPECT_EQ(inflateGZ(dir.write("plain.gz", std::string("just some text, not gzip")), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::BadHeader);
    EXPECT_EQ(inflateGZ(dir.path(), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::FileUnreadable);
    unsigned char* out = nullptr;
    EXPECT_EQ(ZipUtils::inflateGZipFile(nullptr, &out), -1);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ZipUtilsTest, TruncatedGZipFilesFail)
{
    const Bytes packed = gzipOf(pattern(700 * 1024, 16));
    for (std::size_t keep : {std::size_t{5}, std::size_t{10}, std::size_t{30}, packed.size() / 2, packed.size() - 8,
                             packed.size() - 1}) {
        Bytes result;
        EXPECT_EQ(inflateGZ(dir.write("t.gz", Bytes(packed.begin(), packed.begin() + static_cast<long>(keep))), result), -1)
            << keep;
        EXPECT_NE(ZipUtils::lastStatus(), ZipStatus::Ok) << keep;
    }
}

TEST_F(ZipUtilsTest, CorruptedGZipFilesFail)
{
    const Bytes data = pattern(200 * 1024, 17);
    Bytes packed = gzipOf(data);
    packed[packed.size() - 6] ^= 0xff;  // the CRC-32
    Bytes result;
    EXPECT_EQ(inflateGZ(dir.write("c.gz", packed), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::DataError);

    packed = gzipOf(data);
    for (std::size_t i = 20; i < packed.size(); i += 301) packed[i] ^= 0x3c;
    EXPECT_EQ(inflateGZ(dir.write("d.gz", packed), result), -1);
}

TEST_F(ZipUtilsTest, GZipFileSizeIsCapped)
{
    ZipUtils::setMaxInflatedSize(600 * 1024);
    Bytes result;
    const Bytes exact = pattern(600 * 1024, 18);
    EXPECT_EQ(inflateGZ(dir.write("e.gz", gzipOf(exact)), result), 600 * 1024);
    EXPECT_EQ(result, exact);
    EXPECT_EQ(inflateGZ(dir.write("f.gz", gzipOf(pattern(600 * 1024 + 1, 18))), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);
    EXPECT_EQ(inflateGZ(dir.write("g.gz", gzipOf(Bytes(64 * 1024 * 1024, 0))), result), -1);
    EXPECT_EQ(ZipUtils::lastStatus(), ZipStatus::TooLarge);
}

}  // namespace
