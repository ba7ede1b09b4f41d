#pragma once
// Shared pieces of the server tests: the build's certificates, a key set with made-up keys,
// the client-side envelope written with the client's own cipher, and a bare mbedTLS check of
// answer signatures.

#include "server/LoopbackHost.h"
#include "server/ServerKeys.h"

#include "Classes/net/TextCipher.h"

#include <httplib.h>
#include <mbedtls/base64.h>
#include <mbedtls/md.h>
#include <mbedtls/pk.h>
#include <mbedtls/sha256.h>

#include <memory>
#include <string>

namespace servertest {

inline std::string certFile(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }
inline server::TlsFiles tlsFiles() { return {certFile("server.pem"), certFile("server.key")}; }
inline std::string signingKey() { return certFile("answer_signing_private.pem"); }

constexpr const char* kRequestId = "TstReq01";
constexpr const char* kRequestKey = "reqkey01";

inline server::ServerKeys testKeys()
{
    server::ServerKeys keys;
    keys.set("request", kRequestId, kRequestKey);
    keys.set("request", "TstReq02", "reqkey02");
    return keys;
}

// The envelope as the client writes it.
inline std::string envelope(const std::string& requestId, const std::string& key, const std::string& payload,
                            const std::string& serial = "1207")
{
    std::string cipher;
    encryptAes256Base64(payload.c_str(), key.c_str(), cipher);
    return "{\"TEAYk6R1\":{\"ytHoz4E2\":\"" + serial + "\",\"z5hB3P01\":\"" + requestId +
           "\"},\"t7n6cVWf\":{\"qrVcDe48\":\"" + cipher + "\"}}";
}

// An HTTPS client that trusts only the test CA.
inline std::unique_ptr<httplib::SSLClient> client(int port)
{
    auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    c->set_ca_cert_path(certFile("ca.pem").c_str());
    c->enable_server_certificate_verification(true);
    return c;
}

// RSA PKCS#1 v1.5 over SHA-256 with the public key, by mbedTLS alone.
inline bool verifySignature(const std::string& data, const std::string& signatureBase64)
{
    std::string signature;
    unsigned char raw[512];
    std::size_t length = 0;
    if (mbedtls_base64_decode(raw, sizeof raw, &length,
                              reinterpret_cast<const unsigned char*>(signatureBase64.data()),
                              signatureBase64.size()) != 0)
        return false;
    unsigned char hash[32];
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(data.data()), data.size(), hash, 0);
    mbedtls_pk_context pk;
    mbedtls_pk_init(&pk);
    const bool ok = mbedtls_pk_parse_public_keyfile(&pk, certFile("answer_signing_public.pem").c_str()) == 0 &&
                    mbedtls_pk_verify(&pk, MBEDTLS_MD_SHA256, hash, sizeof hash, raw, length) == 0;
    mbedtls_pk_free(&pk);
    return ok;
}

}  // namespace servertest
