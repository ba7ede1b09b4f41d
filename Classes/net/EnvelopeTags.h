#pragma once
// The top-level tags of every answer envelope and the one field their parts carry.

namespace EnvelopeTags {

constexpr const char* kHeader = "TEAYk6R1";
constexpr const char* kMessage = "bCf65yoK";
constexpr const char* kSignature = "QFUPjOcL";
constexpr const char* kBody = "t7n6cVWf";
// The field of the body's cipher text, the signature and the signal key.
constexpr const char* kTextField = "qrVcDe48";

}  // namespace EnvelopeTags
