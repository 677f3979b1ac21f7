#include "editor/editor_window.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include "answers/code_from_readable.h"
#include "answers/readable_text.h"
#include "checker/model.h"
#include "editor/battle_preview.h"
#include "editor/check_worker.h"
#include "editor/document_step.h"
#include "editor/formula_field.h"
#include "editor/keypad_widget.h"

namespace editor {

namespace {

// The fields of a problem, for merging the keys typed into one of them into one step.
enum Field { headText = 1, headFormula, bodyText, bodyFormula, model, numbers, answerCell = 20 };
constexpr int headingField = 1000;
constexpr int reshaped = -1;  // answers added, removed or moved: a step of its own

// The answers table's columns.
enum Column { readableColumn, codeColumn, damageColumn, remarkColumn, columns };

QSpinBox* numberBox(const QString& name, int low) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(low, 32767);
  return box;
}

}  // namespace

EditorWindow::EditorWindow(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent),
      settingsFile_(settingsFile),
      undo_(new QUndoStack(this)),
      worker_(new CheckWorker(
          [this](int generation, const checker::FileReport& report) {
            checked(generation, report);
          },
          this)) {
  setObjectName("editor");
  askAboutChanges = [this] {
    return QMessageBox::question(this, "ミルカドラ 問題エディタ", "変更を保存しますか？",
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save);
  };
  tell = [this](const QString& title, const QString& text) {
    QMessageBox::warning(this, title, text);
  };

  auto* splitter = new QSplitter(this);
  problems_ = new QListWidget;
  problems_->setObjectName("problems");
  splitter->addWidget(problems_);
  // The fields and the keypad scroll in a window smaller than they are, rather than overlap.
  auto* fields = new QScrollArea;
  fields->setWidget(buildProblemPane());
  fields->setWidgetResizable(true);
  splitter->addWidget(fields);
  splitter->addWidget(buildPreviewPane());
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);
  buildMenus();

  connect(problems_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_ && row >= 0) selectProblem(row);
  });
  connect(undo_, &QUndoStack::cleanChanged, this, [this] { refreshTitle(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (QWidget* w = now; w; w = w->parentWidget()) {
      if (qobject_cast<FormulaField*>(w) || w == answers_) {
        keypadTarget_ = w;
        return;
      }
    }
  });
  debounce_.setSingleShot(true);
  debounce_.setInterval(300);
  connect(&debounce_, &QTimer::timeout, this, [this] { runCheck(); });

  newFromTemplate();
}

// The undo stack and the application outlive this class's part of the window as it is taken down:
// their signals must no longer reach it.
EditorWindow::~EditorWindow() {
  undo_->disconnect(this);
  qApp->disconnect(this);
}

QWidget* EditorWindow::buildProblemPane() {
  auto* pane = new QWidget;
  auto* column = new QVBoxLayout(pane);
  auto* form = new QFormLayout;
  column->addLayout(form);
  heading_ = new QLineEdit;
  heading_->setObjectName("heading");
  form->addRow("見出し", heading_);
  headText_ = new QLineEdit;
  headText_->setObjectName("headText");
  form->addRow("問題の文", headText_);
  headFormula_ = new FormulaField("headFormula");
  form->addRow("問題の式", headFormula_);
  bodyText_ = new QLineEdit;
  bodyText_->setObjectName("bodyText");
  form->addRow("下の文", bodyText_);
  bodyFormula_ = new FormulaField("bodyFormula");
  form->addRow("下の式", bodyFormula_);
  model_ = new QLineEdit;
  model_->setObjectName("model");
  model_->setPlaceholderText("value r20r / solve x(x+4)=60 if x>0");
  modelGives_ = new QLabel;
  modelGives_->setObjectName("modelGives");
  form->addRow("#model", model_);
  form->addRow("", modelGives_);

  auto* numberRow = new QHBoxLayout;
  const std::array<const char*, 4> names = {"timeLimit", "wrongDamage", "expReward", "goldReward"};
  const std::array<const char*, 4> captions = {"秒", "ダメージ", "経験値", "ゴールド"};
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i] = numberBox(names[i], 0);
    numberRow->addWidget(new QLabel(captions[i]));
    numberRow->addWidget(numbers_[i]);
    connect(numbers_[i], &QSpinBox::valueChanged, this, [this, i](int value) {
      change(numbers + static_cast<int>(i), [i, value](ProblemDraft& d) {
        std::array<int*, 4> fields = {&d.timeLimit, &d.wrongDamage, &d.expReward, &d.goldReward};
        *fields[i] = value;
      });
    });
  }
  form->addRow("数", numberRow);

  answers_ = new QTableWidget(0, columns);
  answers_->setObjectName("answers");
  answers_->setHorizontalHeaderLabels({"式", "コード", "ダメージ (-1 正解)", "コメント"});
  answers_->horizontalHeader()->setStretchLastSection(true);
  column->addWidget(new QLabel("答え"));
  answers_->setMinimumHeight(150);
  column->addWidget(answers_, 1);
  auto* answerButtons = new QHBoxLayout;
  auto button = [&](const char* name, const QString& caption, auto handler) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    answerButtons->addWidget(b);
    connect(b, &QPushButton::clicked, this, handler);
  };
  button("addAnswer", "答えを足す", [this] {
    if (draft().answers.size() >= mostAnswers) return;
    const int row = static_cast<int>(draft().answers.size());
    change(reshaped, [](ProblemDraft& d) { d.answers.push_back({}); });
    // The new row is typed into at once, its formula first.
    answers_->setCurrentCell(row, readableColumn);
    answers_->setFocus();
    answers_->editItem(answers_->item(row, readableColumn));
  });
  button("removeAnswer", "答えを消す", [this] {
    const int row = answers_->currentRow();
    if (row < 0 || row >= static_cast<int>(draft().answers.size())) return;
    change(reshaped, [row](ProblemDraft& d) { d.answers.erase(d.answers.begin() + row); });
  });
  button("answerUp", "上へ", [this] { moveAnswer(-1); });
  button("answerDown", "下へ", [this] { moveAnswer(1); });
  column->addLayout(answerButtons);

  auto* keypad = new KeypadWidget;
  connect(keypad, &KeypadWidget::key, this, [this](char32_t code) { typeKey(code); });
  column->addWidget(keypad);

  auto* trial = new QGroupBox("生徒として答える");
  auto* trialRow = new QHBoxLayout(trial);
  tryAnswer_ = new FormulaField("tryAnswer");
  auto* judge = new QPushButton("判定");
  judge->setObjectName("judge");
  verdict_ = new QLabel;
  verdict_->setObjectName("verdict");
  verdict_->setWordWrap(true);
  trialRow->addWidget(tryAnswer_, 2);
  trialRow->addWidget(judge);
  trialRow->addWidget(verdict_, 2);
  column->addWidget(trial);
  connect(judge, &QPushButton::clicked, this, [this] { judgeTry(); });
  connect(tryAnswer_->codeBox(), &QLineEdit::returnPressed, this, [this] { judgeTry(); });

  auto text = [this](QLineEdit* box, int field, base::Text Part::*, bool head) {
    connect(box, &QLineEdit::textEdited, this, [this, field, head](const QString& value) {
      change(field,
             [head, value](ProblemDraft& d) { (head ? d.head : d.body).text = fromQt(value); });
    });
  };
  text(headText_, headText, &Part::text, true);
  text(bodyText_, bodyText, &Part::text, false);
  connect(headFormula_, &FormulaField::edited, this, [this] {
    change(headFormula, [code = headFormula_->code()](ProblemDraft& d) { d.head.formula = code; });
  });
  connect(bodyFormula_, &FormulaField::edited, this, [this] {
    change(bodyFormula, [code = bodyFormula_->code()](ProblemDraft& d) { d.body.formula = code; });
  });
  connect(model_, &QLineEdit::textEdited, this, [this](const QString& value) {
    change(model, [value](ProblemDraft& d) { d.model = fromQt(value); });
  });
  connect(heading_, &QLineEdit::textEdited, this, [this](const QString& value) {
    changeDocument(headingField, [value](MonsterDocument& d) { d.heading = fromQt(value); });
  });
  // The answer in hand is drawn in the battle's answer box: the row picked, or the pupil's typing.
  connect(answers_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(draft().answers.size()))
      showAnswer(draft().answers[static_cast<std::size_t>(row)].code);
  });
  connect(tryAnswer_, &FormulaField::edited, this, [this] { showAnswer(tryAnswer_->code()); });
  connect(answers_, &QTableWidget::cellChanged, this,
          [this](int row, int column) { answerEdited(row, column); });
  return pane;
}

QWidget* EditorWindow::buildPreviewPane() {
  auto* pane = new QWidget;
  auto* column = new QVBoxLayout(pane);
  auto* battle = new QGroupBox("戦闘の画面");
  auto* shown = new QVBoxLayout(battle);
  preview_ = new BattlePreview;
  shown->addWidget(preview_);
  column->addWidget(battle);
  column->addWidget(new QLabel("検査の結果"));
  findingList_ = new QListWidget;
  findingList_->setObjectName("findings");
  findingList_->setWordWrap(true);
  column->addWidget(findingList_, 1);
  // A finding on an answer leads to its row.
  connect(findingList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QVariant row = item->data(Qt::UserRole);
    if (!row.isValid()) return;
    answers_->setFocus();
    answers_->setCurrentCell(row.toInt(), 1);
  });
  return pane;
}

void EditorWindow::selectProblem(int index) {
  if (index < 0 || index >= static_cast<int>(problemsPerMonster)) return;
  selected_ = index;
  verdict_->clear();
  refreshFields();
}

void EditorWindow::change(int field, const std::function<void(ProblemDraft&)>& edit) {
  const int p = selected_;
  changeDocument(field < 0 ? field : field + 100 * (p + 1),
                 [&](MonsterDocument& d) { edit(d.problems[static_cast<std::size_t>(p)]); });
}

void EditorWindow::changeDocument(int field, const std::function<void(MonsterDocument&)>& edit) {
  if (refreshing_) return;
  MonsterDocument before = document_;
  edit(document_);
  if (document_ == before) return;
  undo_->push(new DocumentStep(*this, std::move(before), document_, field, "編集"));
  refreshFields();
}

void EditorWindow::showDocument(const MonsterDocument& document) {
  document_ = document;
  refreshFields();
}

void EditorWindow::refreshFields() {
  refreshing_ = true;
  const ProblemDraft& d = draft();
  auto setText = [](QLineEdit* box, const base::Text& text) {
    if (box->text() != toQt(text)) box->setText(toQt(text));
  };
  setText(heading_, document_.heading);
  setText(headText_, d.head.text);
  setText(bodyText_, d.body.text);
  headFormula_->setCode(d.head.formula);
  bodyFormula_->setCode(d.body.formula);
  setText(model_, d.model);
  if (d.model.empty()) {
    modelGives_->clear();
  } else {
    const auto reading = checker::readModel(d.model);
    modelGives_->setText(reading.model ? "答え: " + toQt(answers::readableAnswer(
                                                        checker::modelAnswer(*reading.model)))
                                       : QString::fromStdString(reading.error.ja));
  }
  const std::array<int, 4> values = {d.timeLimit, d.wrongDamage, d.expReward, d.goldReward};
  for (std::size_t i = 0; i < numbers_.size(); ++i)
    if (numbers_[i]->value() != values[i]) numbers_[i]->setValue(values[i]);
  refreshAnswers();
  refreshList();
  refreshPreview();
  refreshFindings();
  refreshing_ = false;
  scheduleCheck();
}

void EditorWindow::refreshAnswers() {
  const bool was = refreshing_;
  refreshing_ = true;
  const auto& rows = draft().answers;
  answers_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& a = rows[static_cast<std::size_t>(r)];
    const std::array<QString, columns> cells = {
        a.code.empty() ? QString() : toQt(answers::readableAnswer(a.code)), toQt(a.code),
        QString::number(a.damage), toQt(a.remark)};
    for (int c = 0; c < columns; ++c) {
      auto* item = answers_->item(r, c);
      if (!item) {
        item = new QTableWidgetItem;
        answers_->setItem(r, c, item);
      }
      if (item->text() != cells[static_cast<std::size_t>(c)])
        item->setText(cells[static_cast<std::size_t>(c)]);
    }
  }
  refreshing_ = was;
}

void EditorWindow::refreshList() {
  const bool was = refreshing_;
  refreshing_ = true;
  if (problems_->count() != static_cast<int>(problemsPerMonster)) {
    problems_->clear();
    for (std::size_t p = 0; p < problemsPerMonster; ++p) problems_->addItem(QString());
  }
  for (std::size_t p = 0; p < problemsPerMonster; ++p) {
    const auto& d = document_.problems[p];
    QString line = QString::number(p + 1) + "  " + toQt(d.head.text);
    if (!d.body.formula.empty()) line += " " + toQt(answers::readableAnswer(d.body.formula));
    int wrong = 0;
    for (const auto& problem : report_.problems)
      if (problem.number == static_cast<int>(p + 1))
        for (const auto& f : problem.findings) wrong += f.kind == checker::Kind::wrong;
    if (wrong > 0) line += QString("  ⚠%1").arg(wrong);
    if (problems_->item(static_cast<int>(p))->text() != line)
      problems_->item(static_cast<int>(p))->setText(line);
  }
  problems_->setCurrentRow(selected_);
  refreshing_ = was;
}

void EditorWindow::refreshPreview() {
  // The monster's number from the topic comment, "# monster 31: ...", for its picture.
  int monster = 1;
  const QString heading = toQt(document_.heading);
  const QRegularExpressionMatch number = QRegularExpression("monster\\s+(\\d+)").match(heading);
  if (number.hasMatch()) monster = number.captured(1).toInt();
  preview_->pose(documentText(document_), selected_ + 1, monster);
  preview_->showAnswer(shownAnswer_);
}

void EditorWindow::showAnswer(const base::Text& code) {
  shownAnswer_ = code;
  preview_->showAnswer(code);
}

void EditorWindow::typeKey(char32_t code) {
  if (auto* field = qobject_cast<FormulaField*>(keypadTarget_)) {
    field->typeKey(code);
    return;
  }
  if (keypadTarget_ != answers_) return;
  const int row = answers_->currentRow();
  if (row < 0 || row >= static_cast<int>(draft().answers.size())) return;
  change(answerCell + row * columns + codeColumn, [row, code](ProblemDraft& d) {
    auto& typed = d.answers[static_cast<std::size_t>(row)].code;
    if (code == U'\b') {
      if (!typed.empty()) typed.pop_back();
    } else {
      typed += code;
    }
  });
}

void EditorWindow::answerEdited(int row, int column) {
  if (refreshing_ || row < 0 || row >= static_cast<int>(draft().answers.size())) return;
  const QString value = answers_->item(row, column)->text();
  change(answerCell + row * columns + column, [row, column, value](ProblemDraft& d) {
    auto& a = d.answers[static_cast<std::size_t>(row)];
    if (column == readableColumn) a.code = answers::codeFromReadable(fromQt(value));
    if (column == codeColumn) a.code = fromQt(value);
    if (column == damageColumn) {
      bool number = false;
      const int damage = value.trimmed().toInt(&number);
      if (number && damage >= -1) a.damage = damage;
    }
    if (column == remarkColumn) a.remark = fromQt(value);
  });
  // A damage that is no number goes back to the one kept.
  refreshAnswers();
}

void EditorWindow::moveAnswer(int by) {
  const int row = answers_->currentRow();
  const int to = row + by;
  const int count = static_cast<int>(draft().answers.size());
  if (row < 0 || to < 0 || row >= count || to >= count) return;
  change(reshaped, [row, to](ProblemDraft& d) {
    std::swap(d.answers[static_cast<std::size_t>(row)], d.answers[static_cast<std::size_t>(to)]);
  });
  answers_->setCurrentCell(to, answers_->currentColumn());
}

}  // namespace editor
