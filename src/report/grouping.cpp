#include "report/grouping.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace report {

namespace {

using services::LogRow;

// What a row belongs to: its pupil, else its adventure, else its log.
struct Owner {
  int kind = 0;  // 0 a pupil ID, 1 an adventure ID, 2 a log
  std::string key;
  friend bool operator<(const Owner& a, const Owner& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.kind == 0 ? naturalLess(a.key, b.key) : a.key < b.key;
  }
};

Owner ownerOf(const LogRow& r, const std::string& path) {
  if (!r.pupilId.empty()) return {0, r.pupilId};
  if (!r.adventureId.empty()) return {1, r.adventureId};
  return {2, path};
}

// The rows of a pupil: each adventure whole, the adventures in the order they began.
std::vector<LogRow> inAdventureOrder(const std::vector<LogRow>& rows, int& adventures) {
  std::map<std::string, std::vector<LogRow>> byAdventure;
  std::vector<std::string> order;
  for (const LogRow& r : rows) {
    auto [at, fresh] = byAdventure.try_emplace(r.adventureId);
    if (fresh) order.push_back(r.adventureId);
    at->second.push_back(r);
  }
  std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
    return byAdventure[a].front().when < byAdventure[b].front().when;
  });
  std::vector<LogRow> out;
  for (const auto& id : order)
    out.insert(out.end(), byAdventure[id].begin(), byAdventure[id].end());
  adventures = static_cast<int>(order.size());
  return out;
}

}  // namespace

bool naturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && digit(a[ie])) ++ie;
      while (je < b.size() && digit(b[je])) ++je;
      std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
      na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
      nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

ClassRecords classRecords(const std::vector<LogFile>& logs, const Roster* roster) {
  std::map<Owner, std::vector<LogRow>> rowsOf;
  for (const LogFile& log : logs)
    for (const LogRow& r : log.rows) rowsOf[ownerOf(r, log.path)].push_back(r);

  ClassRecords records;
  for (auto& [owner, rows] : rowsOf) {
    Pupil p;
    p.rows = inAdventureOrder(rows, p.adventures);
    for (const LogRow& r : p.rows)
      if (!r.hero.empty() && std::find(p.heroes.begin(), p.heroes.end(), r.hero) == p.heroes.end())
        p.heroes.push_back(r.hero);
    if (owner.kind == 0) {
      p.pupilId = owner.key;
      p.name = owner.key;
      if (const RosterPupil* known = roster ? roster->find(owner.key) : nullptr) {
        p.name = known->name;
        p.kana = known->kana;
      }
    } else if (owner.kind == 1) {
      // An adventure without a pupil: its hero and the beginning of its ID tell it from another.
      p.name = (p.heroes.empty() ? std::string("冒険") : p.heroes.front()) + "（" +
               owner.key.substr(0, 8) + "）";
    } else {
      p.name = std::filesystem::path(owner.key).stem().string();
    }
    records.pupils.push_back(std::move(p));
  }
  if (roster)
    for (const RosterPupil& known : roster->pupils) {
      const bool seen = std::any_of(known.ids.begin(), known.ids.end(), [&](const std::string& id) {
        return rowsOf.count({0, id}) > 0;
      });
      if (!seen) records.withoutRecord.push_back(known);
    }
  return records;
}

}  // namespace report
