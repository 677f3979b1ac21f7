// The editor window's checks: the checker's findings after each pause in typing, shown beside
// the fields whose lines they name, and a pupil's answer judged by the game's judge.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"
#include "checker/judge_command.h"
#include "editor/check_worker.h"
#include "editor/editor_window.h"
#include "editor/formula_field.h"

namespace editor {

namespace {

const QColor wrongBack(255, 214, 214);

QString findingLine(const checker::Finding& f) {
  const QString where = f.line > 0 ? QString("%1行目 ").arg(f.line) : QString();
  return where + checker::kindJa(f.kind) + "：" + QString::fromStdString(f.ja);
}

void mark(QWidget* field, const QStringList& findings) {
  field->setToolTip(findings.join("\n"));
  field->setStyleSheet(findings.isEmpty() ? QString() : "background: #ffd6d6;");
}

}  // namespace

bool EditorWindow::checkPending() const {
  return debounce_.isActive() || worker_->busy() || checkedGeneration_ != generation_;
}

void EditorWindow::scheduleCheck() {
  ++generation_;
  debounce_.start();
}

void EditorWindow::runCheck() {
  WrittenLines lines;
  CheckRequest request{
      generation_, documentText(document_, &lines),
      path_.isEmpty() ? std::filesystem::path() : std::filesystem::path(path_.toStdString())};
  asked_[generation_] = lines;
  worker_->check(std::move(request));
}

void EditorWindow::checked(int generation, const checker::FileReport& report) {
  ++checksDone_;
  // A check of an older text than the one waiting is shown all the same: it is the best there is
  // until the next comes back, and its lines are those of its own text.
  if (generation < checkedGeneration_) return;
  checkedGeneration_ = generation;
  report_ = report;
  lines_ = asked_[generation];
  asked_.erase(asked_.begin(), asked_.upper_bound(generation));
  refreshList();
  refreshFindings();
}

void EditorWindow::refreshFindings() {
  const std::size_t p = static_cast<std::size_t>(selected_);
  findingList_->clear();
  QStringList onModel, onNumbers, onProblem;
  std::vector<QStringList> onAnswers(draft().answers.size());
  auto place = [&](const checker::Finding& f) {
    const QString text = findingLine(f);
    findingList_->addItem(text);
    if (f.kind == checker::Kind::wrong)
      findingList_->item(findingList_->count() - 1)->setBackground(wrongBack);
    const auto& answerLines = lines_.answers[p];
    for (std::size_t e = 0; e < answerLines.size() && e < onAnswers.size(); ++e) {
      if (answerLines[e] == f.line) {
        onAnswers[e] << text;
        findingList_->item(findingList_->count() - 1)->setData(Qt::UserRole, static_cast<int>(e));
        return;
      }
    }
    if (f.line != 0 && f.line == lines_.model[p]) {
      onModel << text;
    } else if (f.line != 0 && f.line == lines_.numbers[p]) {
      onNumbers << text;
    } else {
      onProblem << text;
    }
  };
  for (const auto& f : report_.fileFindings) place(f);
  for (const auto& problem : report_.problems)
    if (problem.number == selected_ + 1)
      for (const auto& f : problem.findings) place(f);
  mark(model_, onModel);
  for (QSpinBox* box : numbers_) mark(reinterpret_cast<QWidget*>(box), onNumbers);
  auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  const bool editing = typing && answers_->isAncestorOf(typing);
  for (int r = 0; r < answers_->rowCount() && r < static_cast<int>(onAnswers.size()); ++r) {
    const QStringList& found = onAnswers[static_cast<std::size_t>(r)];
    for (int c = 0; c < answers_->columnCount(); ++c) {
      auto* item = answers_->item(r, c);
      // A cell whose data changes is given back to its open editor: the typing there would be
      // lost to a check that comes back meanwhile.
      const bool typedIn = editing && answers_->currentRow() == r && answers_->currentColumn() == c;
      const QString tip = found.join("\n");
      if (!item || typedIn || item->toolTip() == tip) continue;
      item->setBackground(found.isEmpty() ? QBrush() : QBrush(wrongBack));
      item->setToolTip(tip);
    }
  }
}

void EditorWindow::judgeTry() {
  const base::Text code = tryAnswer_->code();
  if (code.empty()) {
    verdict_->setText("答えを入れてください");
    return;
  }
  const std::filesystem::path file =
      std::filesystem::path(judgeFolder_.path().toStdString()) / "MON1.DAT";
  try {
    base::StagedFile staged(file, base::encodeCp932(documentText(document_), "MON1.DAT"));
    if (staged.failed() || !staged.commit()) {
      verdict_->setText(QString::fromStdString(staged.problem()));
      return;
    }
    const checker::JudgeLine line = checker::judgeTyped(file, selected_ + 1, code);
    QString shown = QString::fromStdString(line.verdict);
    if (!line.refused.empty()) shown += "\n押せないキー: " + QString::fromStdString(line.refused);
    verdict_->setText(shown);
  } catch (const base::DataError& e) {
    verdict_->setText("ゲームがこのファイルを読めません：" + QString::fromStdString(e.problem()) +
                      QString("（%1行目）").arg(e.line()));
  } catch (const std::exception& e) {
    verdict_->setText(QString::fromStdString(e.what()));
  }
}

}  // namespace editor
