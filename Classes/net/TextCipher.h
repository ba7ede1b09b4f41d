#pragma once
// The one text cipher of the system: AES-128 in ECB mode with PKCS#7 padding,
// no initialisation vector, through OpenSSL 3's EVP interface; cipher texts travel as one
// line of Base64.
//
// The key text is copied into a zeroed 33-byte buffer whose first 16 bytes are the AES key:
// a shorter key is padded with zero bytes, a longer one counts with its first 16 bytes. Key
// texts longer than 32 bytes are refused (encryption gives "", decryption false); they never
// reach the buffer. A null key is refused the same way.
//
// ECB under keys that ship with the program only keeps casual readers out. The cipher serves
// the existing formats (payloads, answers, master and text files, suspend records, stored
// settings, URL query values) and must not be used for any new local secret.
//
// No function here writes a key, a plain text or a cipher text to a log; a failed decryption
// logs one line with the failing step and the lengths only. Everything is thread-safe.

#include <cstddef>
#include <string>
#include <vector>

// The longest key text the cipher takes, in bytes.
constexpr std::size_t kCipherKeyMaxBytes = 32;

// Byte-buffer cipher (the platform category's two operations as plain functions). Each empties
// `out` and fills it only on success.
// Encrypts `length` bytes under the key; the result is 1 to 16 bytes longer, a multiple of 16.
bool AES256EncryptWithKey(const unsigned char* bytes, std::size_t length, const char* key,
                          std::vector<unsigned char>& out);
// Decrypts; false for a length that is not a non-zero multiple of 16 or bad padding.
bool AES256DecryptWithKey(const unsigned char* bytes, std::size_t length, const char* key,
                          std::vector<unsigned char>& out);

// Empties `out`, then appends the one-line Base64 cipher text of the UTF-8 text `plain` under
// `key`. When `plain` is null or not valid UTF-8, or the key is refused, `out` stays empty;
// the failure is not reported to the caller (the envelope then carries an empty cipher text).
void encryptAes256Base64(const char* plain, const char* key, std::string& out);

// Empties `out`, decodes the Base64 text (bytes outside the alphabet skipped), decrypts it
// under `key` and, when the result is a non-empty valid UTF-8 text without zero bytes, appends
// it to `out` and answers true. Every other outcome answers false with `out` empty: no partial
// text is ever handed back.
bool decryptBase64Aes256(const char* cipherText, const char* key, std::string& out);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool isValidUtf8(const unsigned char* bytes, std::size_t length);
