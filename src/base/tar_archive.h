// One file that carries several: the POSIX ustar archive, uncompressed, which any archiver and
// a teacher's file manager open. Only plain files are written and read; an archive is outside
// input, so reading checks every header and holds each member to a size before it is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace base {

struct ArchiveMember {
  std::string name;
  std::string bytes;
};

// The archive of the members, in order, each dated mtime (seconds since 1970). A name longer
// than a header holds (100 bytes) raises std::invalid_argument.
std::string writeTarArchive(const std::vector<ArchiveMember>& members, std::int64_t mtime);

// The members of an archive, in order. shownName names the archive in errors. An archive that is
// cut short, has a header whose checksum or fields are wrong, holds anything but plain files, or
// a member larger than largestMember raises DataError naming the archive and the member.
std::vector<ArchiveMember> readTarArchive(const std::string& bytes, const std::string& shownName,
                                          std::uint64_t largestMember);

}  // namespace base
