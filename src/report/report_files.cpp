#include "report/report_files.h"

#include <filesystem>

#include "base/files.h"
#include "report/command_line.h"

namespace report {

namespace {

namespace fs = std::filesystem;

bool writeFile(const fs::path& path, const std::string& text, std::ostream& err) {
  base::StagedFile file(path, text);
  if (file.failed() || !file.commit()) {
    err << "mirukadora-report: " << path.string() << ": cannot be written: " << file.problem()
        << "\n";
    return false;
  }
  return true;
}

}  // namespace

int writeReport(const std::vector<Pupil>& pupils, const std::vector<Absent>& absent, bool csv,
                const std::string& output, std::ostream& err) {
  if (!csv) return writeFile(output, htmlReport(pupils, absent), err) ? done : fileFailed;
  std::error_code ec;
  if (fs::exists(output, ec) && !fs::is_directory(output, ec)) {
    err << "mirukadora-report: " << output
        << ": is a file; the CSV tables go into a folder (-o FOLDER)\n";
    return fileFailed;
  }
  fs::create_directories(output, ec);
  if (ec) {
    err << "mirukadora-report: " << output << ": the folder cannot be made: " << ec.message()
        << "\n";
    return fileFailed;
  }
  for (const CsvFile& file : csvReport(pupils))
    if (!writeFile(fs::path(output) / file.name, file.text, err)) return fileFailed;
  return done;
}

}  // namespace report
