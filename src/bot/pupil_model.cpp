#include "bot/pupil_model.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "battle/answer_log.h"
#include "world/game.h"

namespace bot {

PupilModel::PupilModel(const Options& options, PupilNumbers numbers)
    : on_(options.pupilModel),
      wrongRate_(options.wrongRate),
      statePath_(options.pupilState),
      n_(numbers) {
  if (on_ && !statePath_.empty()) read(statePath_);
}

PupilModel::~PupilModel() {
  try {
    keep();
  } catch (const std::exception& e) {
    std::cerr << "mirukadora-bot: " << e.what() << "\n";
  }
}

double PupilModel::topicNow(const std::string& file) const {
  const auto t = topics_.find(file);
  if (t == topics_.end()) return n_.floor;
  const double unseen = static_cast<double>(battles_ - t->second.seenAt);
  return n_.floor + (t->second.p - n_.floor) * std::exp2(-unseen / n_.topicHalfLife);
}

double PupilModel::rightChance(const std::string& file, int problem) const {
  const double topic = topicNow(file);
  double recall = 0;
  if (const auto q = problems_.find({file, problem}); q != problems_.end()) {
    const double unseen = static_cast<double>(battles_ - q->second.seenAt);
    recall = std::exp2(-unseen / q->second.halfLife);
  }
  return 1 - (1 - topic) * (1 - recall);
}

bool PupilModel::answersWrong(const world::Game& game, double draw) {
  if (!on_) return draw < wrongRate_;
  ++battles_;
  const std::string file = battle::problemFileName(game, game.map.mapMonsters[game.monsterSlot]);
  const int problem = game.problemSet;
  const bool right = draw < rightChance(file, problem);
  TopicKnown& topic = topics_[file];
  topic.p = topicNow(file);
  topic.seenAt = battles_;
  const auto key = std::make_pair(file, problem);
  if (right) {
    // A right recall of an answer once shown lasts twice as long.
    if (auto q = problems_.find(key); q != problems_.end()) {
      q->second.halfLife *= 2;
      q->second.seenAt = battles_;
    }
  } else {
    // The right answer comes next, and the pupil sees it: the topic is learned a little, and
    // this problem's answer is remembered for a while.
    topic.p += n_.gain * (1 - topic.p);
    problems_[key] = {n_.problemHalfLife, battles_};
  }
  return !right;
}

void PupilModel::read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;  // a new pupil
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    std::istringstream fields(line);
    std::string kind, file;
    fields >> kind;
    bool ok = true;
    if (kind == "battles") {
      ok = static_cast<bool>(fields >> battles_);
    } else if (kind == "topic") {
      TopicKnown t;
      ok = static_cast<bool>(fields >> file >> t.p >> t.seenAt);
      topics_[file] = t;
    } else if (kind == "problem") {
      int problem = 0;
      ProblemKnown q;
      ok = static_cast<bool>(fields >> file >> problem >> q.halfLife >> q.seenAt);
      problems_[{file, problem}] = q;
    } else if (!kind.empty()) {
      ok = false;
    }
    if (!ok)
      throw std::runtime_error(path + ":" + std::to_string(lineNo) +
                               ": expected battles N, topic FILE P SEEN or problem FILE N HALF "
                               "SEEN, found \"" +
                               line + "\"");
  }
}

void PupilModel::keep() const {
  if (!on_ || statePath_.empty()) return;
  std::ofstream out(statePath_, std::ios::trunc);
  out << std::setprecision(17) << "battles " << battles_ << "\n";
  for (const auto& [file, t] : topics_)
    out << "topic " << file << " " << t.p << " " << t.seenAt << "\n";
  for (const auto& [key, q] : problems_)
    out << "problem " << key.first << " " << key.second << " " << q.halfLife << " " << q.seenAt
        << "\n";
  if (!out) throw std::runtime_error(statePath_ + " cannot be written");
}

}  // namespace bot
