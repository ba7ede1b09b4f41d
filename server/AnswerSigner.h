#pragma once
// Signs answer bodies: RSA-2048 with PKCS#1 v1.5 padding over SHA-256 (OpenSSL's
// EVP_DigestSign), the signature written as standard Base64. The private key comes from a PEM
// file of the build tree and is never printed.

#include <memory>
#include <string>

namespace server {

class AnswerSigner {
public:
    AnswerSigner();
    ~AnswerSigner();
    AnswerSigner(const AnswerSigner&) = delete;
    AnswerSigner& operator=(const AnswerSigner&) = delete;

    // Reads a PEM private key; false when the file is missing or holds no RSA key.
    bool loadPrivateKey(const std::string& path);
    bool loaded() const;
    // The Base64 signature of the bytes of `data`; empty without a key or on failure.
    std::string sign(const std::string& data) const;

private:
    struct Key;
    std::unique_ptr<Key> m_key;
};

}  // namespace server
