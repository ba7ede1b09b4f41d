#pragma once
// The server side of the text cipher, on mbedTLS: AES-128 in ECB mode with PKCS#7 padding,
// the key text copied into a zeroed 33-byte buffer whose first 16 bytes are the AES key (key
// texts longer than 32 bytes are refused), the cipher text as one line of standard Base64.

#include <cstddef>
#include <string>

namespace server {

// Standard Base64 without line breaks.
std::string serverBase64Encode(const std::string& bytes);
// False for a text that is not clean standard Base64.
bool serverBase64Decode(const std::string& text, std::string& bytes);

// The Base64 cipher text of `plain` under `key`; false (out empty) for a refused key.
bool serverEncryptText(const std::string& plain, const std::string& key, std::string& out);
// The plain text of a Base64 cipher text; false (out empty) for bad Base64, length or padding.
bool serverDecryptText(const std::string& cipherText, const std::string& key, std::string& out);

}  // namespace server
