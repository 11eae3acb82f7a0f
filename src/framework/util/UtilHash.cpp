/*
 * Hashes a run of bytes in a single OpenSSL call and spells the digest in hexadecimal, with md5
 * and sha256 differing only in the algorithm they pass.
 */
#include "framework/util/UtilHash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace velmo::Util {

namespace {
std::string HexDigest(std::string_view source, const EVP_MD* kind) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(source.data(), source.size(), digest, &length, kind, nullptr);
  std::string hex;
  // Padding to two digits keeps the length fixed: byte 10 becomes "0a".
  for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}
}  // namespace

std::string md5(std::string_view source) { return HexDigest(source, EVP_md5()); }
std::string sha256(std::string_view source) { return HexDigest(source, EVP_sha256()); }

}  // namespace velmo::Util
