#!/usr/bin/env bash
# The one list of Debian packages the project builds, runs and tests with.
# Installs only what is missing; runs `apt-get update` only when something is.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config
  # fuzzing (libFuzzer and the sanitizers come with clang)
  clang
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # headless OpenGL ES 2.0 through EGL on Mesa
  libegl-dev libgles-dev libgl1-mesa-dri
  # engine libraries
  uthash-dev zlib1g-dev libminizip-dev libtinyxml2-dev libplist-dev libxml2-dev
  libpng-dev libjpeg62-turbo-dev libtiff-dev libwebp-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-droid-fallback
  libopenal-dev libsndfile1-dev
  # the text cipher (OpenSSL 3's EVP AES) and the command line that pinned its test vectors
  libssl-dev openssl
  # game helpers: JSON values of server answers
  picojson-dev
  # extensions: JSON reading, HTTP transfers
  rapidjson-dev libcurl4-openssl-dev
  # extension tests: loopback HTTP and HTTPS servers, test certificates
  libcpp-httplib-dev
  # the loopback game and content servers: AES and Base64 on the server side
  libmbedtls-dev
  # physics-backed nodes
  libchipmunk-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
