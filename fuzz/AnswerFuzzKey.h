#pragma once
// The keys of the answer fuzz target, made from fixed seeds so that the seed writer and the
// target make the same ones without writing them down: the payload key of one made-up request
// and an RSA-2048 signing pair (generated with a seeded generator; it takes a moment, once).
// Fuzzing only.

#include <mbedtls/pk.h>
#include <mbedtls/rsa.h>
#include <mbedtls/sha256.h>

#include <random>
#include <string>
#include <vector>

namespace fuzzsupport {

constexpr const char* kAnswerFuzzRequestId = "FuzReq01";

inline std::string answerFuzzPayloadKey()
{
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 rng(20261218u);
    std::string key;
    // Request keys are 8 characters.
    for (int i = 0; i < 8; ++i) key += kAlnum[rng() % 62];
    return key;
}

inline int answerFuzzRandom(void* state, unsigned char* out, size_t length)
{
    auto* rng = static_cast<std::mt19937*>(state);
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<unsigned char>((*rng)() & 0xFF);
    return 0;
}

// The signing pair, made on first use.
inline mbedtls_pk_context& answerFuzzKeyPair()
{
    static mbedtls_pk_context* s_pair = [] {
        auto* pk = new mbedtls_pk_context;
        mbedtls_pk_init(pk);
        mbedtls_pk_setup(pk, mbedtls_pk_info_from_type(MBEDTLS_PK_RSA));
        std::mt19937 rng(20261219u);
        mbedtls_rsa_gen_key(mbedtls_pk_rsa(*pk), answerFuzzRandom, &rng, 2048, 65537);
        return pk;
    }();
    return *s_pair;
}

// The public half (publicKey) or the whole pair as PEM text.
inline std::string answerFuzzPem(bool publicKey)
{
    std::vector<unsigned char> buffer(16000);
    const int rc = publicKey ? mbedtls_pk_write_pubkey_pem(&answerFuzzKeyPair(), buffer.data(), buffer.size())
                             : mbedtls_pk_write_key_pem(&answerFuzzKeyPair(), buffer.data(), buffer.size());
    return rc == 0 ? std::string(reinterpret_cast<const char*>(buffer.data())) : std::string();
}

}  // namespace fuzzsupport
