#include "server/web/signature.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace pomvale::server {

std::string md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is missing");
    std::string hex;
    for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace pomvale::server
