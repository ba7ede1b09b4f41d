#pragma once
// Holds the RSA public key that answer signatures are checked with: RSA of 2048 bits or more,
// PKCS#1 v1.5 over the SHA-256 digest of the signed bytes (digested with OpenSSL, checked with
// mbedTLS), the signature in standard Base64.

#include <memory>
#include <string>

class SSLUtils {
public:
    // The process-wide holder; its creation loads "rsa/public_key.txt" of the resources.
    static SSLUtils* shared();
    SSLUtils();
    ~SSLUtils();
    SSLUtils(const SSLUtils&) = delete;
    SSLUtils& operator=(const SSLUtils&) = delete;

    // Parses a PEM or DER public key file; false (and no key held) when it is missing, does not
    // parse, or is not an RSA key of at least 2048 bits.
    bool loadPublicKey(const std::string& path);
    // Parses key text directly, as loadPublicKey does with a file's contents.
    bool loadPublicKeyText(const std::string& text);
    bool hasKey() const;
    // True when `signature` (Base64) is a valid signature of the bytes of `data`. Safe to call
    // from several threads at once once the key is loaded.
    bool verify(const std::string& data, const std::string& signature) const;

private:
    struct Key;
    std::unique_ptr<Key> m_key;
};
