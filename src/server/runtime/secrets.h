#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Passwords, and whatever else must not be guessed. All of it is safe on any thread.
namespace pomvale::server {

/// An Argon2id hash with a fresh salt. It takes tens of milliseconds unless `cheap`: not for the network thread.
std::string hashPassword(std::string_view password, bool cheap);
bool verifyPassword(const std::string& hash, std::string_view password);

/// 64 random bits, which nobody can foretell from those drawn before (a seed of the house's dice).
std::uint64_t randomBits();
/// 256 random bits as hex digits.
std::string randomToken();
/// Random capitals and digits for a player to read and type, without those that look alike.
std::string randomCode(std::size_t length);
/// A code as it was issued, given what a player typed: in capitals and without blanks.
std::string normalisedCode(std::string_view typed);

}  // namespace pomvale::server
