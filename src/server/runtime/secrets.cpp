/*
 * Draws its randomness from libsodium and turns passwords into Argon2id strings. Each function
 * that calls the library goes through `needSodium` first, so callers need not start it themselves.
 */
#include "server/runtime/secrets.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>

namespace pomvale::server {
namespace {

// OWASP's recommendation for Argon2id, which leaves room for the game when the server runs inside it.
constexpr unsigned long long kPasses = 2;
// In bytes, as libsodium expects: 19 MiB for each hash being computed.
constexpr std::size_t kMemory = 19 * 1024 * 1024;
constexpr std::size_t kTokenDigits = 64;

// May be called again and again: `sodium_init` returns 1 if the library is already running, and
// only a negative result is a failure.
void needSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string randomText(std::string_view alphabet, std::size_t length) {
    needSodium();
    std::string text(length, ' ');
    // `randombytes_uniform` gives every letter the same chance, which a plain remainder would not
    // do for every alphabet size.
    for (char& letter : text) letter = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

}  // namespace

std::string hashPassword(std::string_view password, bool cheap) {
    needSodium();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(),
                                   cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : kPasses,
                                   cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : kMemory) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash;
}

// The hash string carries its salt and its costs, so cheap and full hashes are both checked here
// without being told apart.
bool verifyPassword(const std::string& hash, std::string_view password) {
    needSodium();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::uint64_t randomBits() {
    needSodium();
    std::uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    return bits;
}

std::string randomToken() {
    return randomText("0123456789abcdef", kTokenDigits);
}

// The alphabet has 32 characters, without I, O, 0 and 1, so each adds 5 bits: a code of 8 has 40.
std::string randomCode(std::size_t length) {
    return randomText("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", length);
}

std::string normalisedCode(std::string_view typed) {
    std::string code;
    // Unsigned, because `isspace` and `toupper` are undefined for negative values. " ab3 k"
    // becomes "AB3K".
    for (const unsigned char letter : typed) {
        if (!std::isspace(letter)) code.push_back(static_cast<char>(std::toupper(letter)));
    }
    return code;
}

}  // namespace pomvale::server
