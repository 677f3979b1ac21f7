#include "base/tar_archive.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "base/data_error.h"

namespace base {

namespace {

constexpr std::size_t block = 512;

// The fields of a ustar header: where each begins and how long it is.
struct Field {
  std::size_t at, size;
};
constexpr Field nameField{0, 100}, modeField{100, 8}, uidField{108, 8}, gidField{116, 8},
    sizeField{124, 12}, mtimeField{136, 12}, sumField{148, 8}, typeField{156, 1},
    magicField{257, 6}, versionField{263, 2}, prefixField{345, 155};

void putOctal(std::string& header, Field field, std::uint64_t value) {
  // The digits fill the field but its last byte, which is NUL.
  for (std::size_t i = field.size - 1; i-- > 0; value >>= 3)
    header[field.at + i] = static_cast<char>('0' + (value & 7));
}

std::uint32_t headerSum(const char* header) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < block; ++i) {
    const bool inSum = i >= sumField.at && i < sumField.at + sumField.size;
    sum += inSum ? ' ' : static_cast<unsigned char>(header[i]);
  }
  return sum;
}

std::string text(const char* header, Field field) {
  const char* start = header + field.at;
  return std::string(start, strnlen(start, field.size));
}

// An octal number as tar writes it: digits, padded with leading blanks or zeros, ended by a
// blank or NUL. False for anything else (a base-256 size, letters).
bool readOctal(const char* header, Field field, std::uint64_t& value) {
  std::size_t i = field.at, end = field.at + field.size;
  while (i < end && header[i] == ' ') ++i;
  value = 0;
  bool digits = false;
  for (; i < end && header[i] >= '0' && header[i] <= '7'; ++i) {
    if (value >> 60) return false;
    value = value * 8 + static_cast<std::uint64_t>(header[i] - '0');
    digits = true;
  }
  for (; i < end; ++i)
    if (header[i] != ' ' && header[i] != '\0') return false;
  return digits;
}

}  // namespace

std::string writeTarArchive(const std::vector<ArchiveMember>& members, std::int64_t mtime) {
  std::string out;
  for (const auto& member : members) {
    if (member.name.empty() || member.name.size() > nameField.size)
      throw std::invalid_argument("an archive member's name must have 1 to 100 bytes: " +
                                  member.name);
    std::string header(block, '\0');
    std::copy(member.name.begin(), member.name.end(), header.begin());
    putOctal(header, modeField, 0644);
    putOctal(header, uidField, 0);
    putOctal(header, gidField, 0);
    putOctal(header, sizeField, member.bytes.size());
    putOctal(header, mtimeField, static_cast<std::uint64_t>(std::max<std::int64_t>(mtime, 0)));
    header[typeField.at] = '0';
    std::memcpy(&header[magicField.at], "ustar", 6);
    std::memcpy(&header[versionField.at], "00", 2);
    const std::uint32_t sum = headerSum(header.data());
    putOctal(header, {sumField.at, 7}, sum);
    header[sumField.at + 7] = ' ';
    out += header;
    out += member.bytes;
    out.append((block - member.bytes.size() % block) % block, '\0');
  }
  out.append(2 * block, '\0');
  return out;
}

std::vector<ArchiveMember> readTarArchive(const std::string& bytes, const std::string& shownName,
                                          std::uint64_t largestMember) {
  std::vector<ArchiveMember> members;
  std::size_t at = 0;
  auto fail = [&](const std::string& member, const std::string& problem) {
    throw DataError(member.empty() ? shownName : shownName + ": " + member, 0, problem);
  };
  while (true) {
    if (bytes.size() - at < block) fail("", "the archive is cut short: it has no end block");
    const char* header = bytes.data() + at;
    if (std::all_of(header, header + block, [](char c) { return c == '\0'; })) break;
    const std::string name = text(header, prefixField).empty()
                                 ? text(header, nameField)
                                 : text(header, prefixField) + "/" + text(header, nameField);
    std::uint64_t sum = 0, size = 0;
    if (!readOctal(header, sumField, sum) || sum != headerSum(header))
      fail(name, "the header's checksum is wrong: this is no tar archive, or it is damaged");
    if (text(header, magicField).rfind("ustar", 0) != 0)
      fail(name, "expected a ustar archive (an archive of the POSIX format)");
    const char type = header[typeField.at];
    if (type != '0' && type != '\0')
      fail(name, std::string("expected only plain files, found an entry of type '") + type + "'");
    if (!readOctal(header, sizeField, size)) fail(name, "the member's size cannot be read");
    if (size > largestMember)
      fail(name, "the member has " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(largestMember) + " it may have");
    at += block;
    if (bytes.size() - at < size)
      fail(name, "the member is cut short: " + std::to_string(bytes.size() - at) + " of " +
                     std::to_string(size) + " bytes are there");
    members.push_back({name, bytes.substr(at, size)});
    at += (size + block - 1) / block * block;
    if (at > bytes.size()) fail(name, "the archive is cut short after the member");
  }
  return members;
}

}  // namespace base
