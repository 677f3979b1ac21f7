// The checker run on the teacher's text while they type: each check works on a copy of the text
// written into a folder of its own, on a thread of its own, so that a slow proof never holds the
// window. A check asked for while one runs waits, and only the latest one waiting is run.
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/text.h"
#include "checker/file_check.h"

class QThread;

namespace editor {

struct CheckRequest {
  int generation = 0;
  base::Text text;             // the file as it would be saved
  std::filesystem::path file;  // the file edited (empty for a new one): its folder and name
};

class CheckWorker : public QObject {
  Q_OBJECT

 public:
  using Delivery = std::function<void(int generation, const checker::FileReport& report)>;
  CheckWorker(Delivery deliver, QObject* parent = nullptr);
  ~CheckWorker() override;

  void check(CheckRequest request);
  bool busy() const { return running_ != nullptr; }

 private:
  void start(CheckRequest request);

  Delivery deliver_;
  QTemporaryDir copies_;
  QThread* running_ = nullptr;
  std::unique_ptr<CheckRequest> waiting_;
};

// Checks text as the monster file file of its folder would be checked: read by the game's reader,
// each problem proved, and the folder's other monster files weighed with it for repeats. The copy
// is written into folder.
checker::FileReport checkText(const CheckRequest& request, const std::filesystem::path& folder);

}  // namespace editor
