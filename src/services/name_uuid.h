// Name-based UUIDs (version 5, SHA-1): the same name in the same namespace gives the same UUID on
// any machine, so a learning record made twice from one log row has one ID.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace services {

// The SHA-1 digest of bytes.
std::array<std::uint8_t, 20> sha1(const std::string& bytes);
// The version 5 UUID of name in the namespace given as a UUID's written form.
std::string nameUuid(const std::string& namespaceUuid, const std::string& name);

}  // namespace services
