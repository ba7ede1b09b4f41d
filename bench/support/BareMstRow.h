#pragma once
// The bare baseline of the master-data benchmarks: one encrypted row line Base64-decoded,
// decrypted with OpenSSL EVP (AES-128-ECB under the test key padded to 16 bytes) and parsed
// with picojson, with no code of the client in between.

#include <openssl/evp.h>
#include <picojson.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace benchbare {

// Base64-decodes and decrypts one line into `plain`; the number of clear bytes.
inline std::size_t decryptRow(EVP_CIPHER_CTX* ctx, const unsigned char key[16], const char* line, std::size_t n,
                              std::vector<unsigned char>& raw, std::vector<unsigned char>& plain)
{
    raw.resize(n);
    int decoded = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(line), static_cast<int>(n));
    if (n >= 1 && line[n - 1] == '=') --decoded;
    if (n >= 2 && line[n - 2] == '=') --decoded;
    plain.resize(static_cast<std::size_t>(decoded) + 16);
    int outLen = 0, finalLen = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr);
    EVP_DecryptUpdate(ctx, plain.data(), &outLen, raw.data(), decoded);
    EVP_DecryptFinal_ex(ctx, plain.data() + outLen, &finalLen);
    return static_cast<std::size_t>(outLen + finalLen);
}

// The number of fields of the row's object; 0 when it is not one.
inline std::size_t decryptParseRow(EVP_CIPHER_CTX* ctx, const unsigned char key[16], const char* line, std::size_t n,
                                   std::vector<unsigned char>& raw, std::vector<unsigned char>& plain)
{
    const std::size_t length = decryptRow(ctx, key, line, n, raw, plain);
    picojson::value v;
    std::string err;
    picojson::parse(v, plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(length), &err);
    return v.is<picojson::object>() ? v.get<picojson::object>().size() : 0;
}

// Reads the `length` bytes at `offset` of the open file into `line`, then decrypts and parses
// them as decryptParseRow does; the number of fields.
inline std::size_t readDecryptParseRow(EVP_CIPHER_CTX* ctx, const unsigned char key[16], std::FILE* file,
                                       long offset, std::size_t length, std::string& line,
                                       std::vector<unsigned char>& raw, std::vector<unsigned char>& plain)
{
    std::fseek(file, offset, SEEK_SET);
    line.resize(length);
    const std::size_t got = std::fread(&line[0], 1, length, file);
    return decryptParseRow(ctx, key, line.data(), got, raw, plain);
}

}  // namespace benchbare
