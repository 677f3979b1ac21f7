#include "editor/check_worker.h"

#include <QThread>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"
#include "checker/folder_check.h"

namespace editor {

namespace fs = std::filesystem;

checker::FileReport checkText(const CheckRequest& request, const fs::path& folder) {
  const fs::path copy =
      folder / (request.file.empty() ? fs::path("MON1.DAT") : request.file.filename());
  checker::FileReport failed;
  failed.file = copy.string();
  try {
    base::StagedFile staged(copy, base::encodeCp932(request.text, copy.filename().string()));
    if (staged.failed() || !staged.commit()) {
      failed.fileFindings.push_back({checker::Kind::wrong, 0, 0,
                                     "写しが書けません：" + staged.problem(),
                                     "the copy cannot be written: " + staged.problem()});
      return failed;
    }
  } catch (const base::DataError& e) {
    failed.fileFindings.push_back({checker::Kind::wrong, e.line(), 0,
                                   "CP932にない文字です：" + e.problem(),
                                   "a character outside CP932: " + e.problem()});
    return failed;
  }
  // The monster files of the teacher's folder, the copy in the edited file's place (or after them
  // for a file not saved yet), for a problem asked twice.
  std::vector<fs::path> files;
  std::size_t edited = 0;
  if (!request.file.empty()) files = checker::monsterFiles(request.file.parent_path());
  for (edited = 0; edited < files.size(); ++edited)
    if (files[edited].filename() == request.file.filename()) break;
  if (edited == files.size()) files.push_back(copy);
  files[edited] = copy;
  // As the checker's command checks a folder, with the copy counted in the teacher's folder.
  std::vector<checker::FileReport> reports;
  for (const auto& file : files) {
    reports.push_back(checker::checkFile(file));
    checker::findShapes(reports.back());
  }
  if (!request.file.empty()) reports[edited].file = request.file.string();
  checker::findRepeats(reports);
  return reports[edited];
}

CheckWorker::CheckWorker(Delivery deliver, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver)) {}

CheckWorker::~CheckWorker() {
  waiting_.reset();
  if (running_) running_->wait();
}

void CheckWorker::check(CheckRequest request) {
  if (running_) {
    waiting_ = std::make_unique<CheckRequest>(std::move(request));
    return;
  }
  start(std::move(request));
}

void CheckWorker::start(CheckRequest request) {
  auto result = std::make_shared<checker::FileReport>();
  const fs::path folder = copies_.path().toStdString();
  const int generation = request.generation;
  running_ = QThread::create([request = std::move(request), folder, result] {
    try {
      *result = checkText(request, folder);
    } catch (const std::exception& e) {
      result->fileFindings.push_back({checker::Kind::wrong, 0, 0,
                                      std::string("検査が止まりました：") + e.what(),
                                      std::string("the check stopped: ") + e.what()});
    }
  });
  connect(running_, &QThread::finished, this, [this, generation, result] {
    running_->deleteLater();
    running_ = nullptr;
    deliver_(generation, *result);
    if (waiting_) {
      auto next = std::move(waiting_);
      start(std::move(*next));
    }
  });
  running_->start();
}

}  // namespace editor
