#include "services/review_file.h"

#include <set>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "services/save_files.h"

namespace services {

namespace {

constexpr int meetingLimit = 1000000;

base::RecordWriter writerOf(const world::ReviewState& review) {
  base::RecordWriter out;
  for (const auto& [file, meetings] : review.meetings) {
    out.text(base::fromUtf8(file));
    out.number(meetings);
    for (auto b = review.boxes.lower_bound({file, 0});
         b != review.boxes.end() && b->first.first == file; ++b) {
      out.number(b->first.second);
      out.number(b->second.box);
      out.number(b->second.askedAtMeeting);
    }
    out.endRecord();
  }
  return out;
}

}  // namespace

std::string reviewFileName(int slot) {
  return "REVIEW" + std::to_string(slot) + ".DAT";
}

world::ReviewState parseReview(const base::Text& content, const std::string& shownName) {
  world::ReviewState review;
  base::RecordReader in(content, shownName);
  while (!in.atEnd()) {
    const int lineNo = in.line();
    base::RecordReader line = base::RecordReader::ofLine(in.readLine(), shownName, lineNo);
    if (line.atEnd()) continue;
    const std::string file = base::toUtf8(line.readStorableText(64, "a monster file"));
    if (file.empty()) line.fail("expected the name of a monster file, found none");
    if (review.meetings.count(file)) line.fail("a second line for " + file);
    const int meetings = line.readI4In(0, meetingLimit, "a number of meetings");
    review.meetings[file] = meetings;
    std::set<int> seen;
    while (!line.atEnd()) {
      const int problem = line.readI2In(1, 10, "a problem number");
      if (!seen.insert(problem).second)
        line.fail("problem " + std::to_string(problem) + " of " + file + " a second time");
      world::ReviewBox box;
      box.box = line.readI2In(1, world::lastReviewBox, "a box");
      box.askedAtMeeting = line.readI4In(0, meetings, "the meeting it was last asked at");
      review.boxes[{file, problem}] = box;
    }
  }
  return review;
}

base::Text reviewRecords(const world::ReviewState& review) {
  return writerOf(review).content();
}

void readReviewInto(world::GameState& state, int slot) {
  const auto found = base::findFile(slotFolder(state), reviewFileName(slot));
  if (!found) {
    state.review.meetings.clear();
    state.review.boxes.clear();
    return;
  }
  const std::string shown = base::displayName(*found);
  std::string why;
  const auto bytes = base::readWholeFile(*found, &why);
  if (!bytes) throw base::DataError(shown, 0, why);
  world::ReviewState read = parseReview(base::decodeCp932(*bytes, shown), shown);
  state.review.meetings = std::move(read.meetings);
  state.review.boxes = std::move(read.boxes);
}

std::string reviewBytes(const world::ReviewState& review, const std::string& shownName) {
  return writerOf(review).bytes(shownName);
}

}  // namespace services
