#include "report/xapi_post.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <fstream>
#include <set>

#include "base/files.h"

namespace report {

namespace {

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Qt's network needs an application object; the report has none of its own.
struct NetworkApplication {
  NetworkApplication() {
    if (!QCoreApplication::instance()) app.emplace(argc, argv);
  }
  int argc = 1;
  char name[18] = "mirukadora-report";
  char* argv[2] = {name, nullptr};
  std::optional<QCoreApplication> app;
};

}  // namespace

CredentialsRead readCredentials(const std::filesystem::path& path) {
  std::string why;
  auto text = base::readWholeFile(path, &why);
  if (!text) return {std::nullopt, path.string() + ": cannot be read: " + why};
  Credentials c;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line = trimmed(text->substr(start, end - start));
    start = end + 1;
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const auto equals = line.find('=');
    const std::string at = path.string() + ":" + std::to_string(lineNo) + ": ";
    if (equals == std::string::npos) return {std::nullopt, at + "expected key = value"};
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "key")
      c.key = value;
    else if (key == "secret")
      c.secret = value;
    else
      return {std::nullopt, at + "expected key or secret, found \"" + key + "\""};
  }
  if (c.key.empty() || c.secret.empty())
    return {std::nullopt, path.string() + ": needs the lines key = ... and secret = ..."};
  return {c, ""};
}

std::vector<std::string> sentStatements(const std::filesystem::path& stateFile) {
  std::vector<std::string> ids;
  std::ifstream in(stateFile);
  for (std::string line; std::getline(in, line);)
    if (!trimmed(line).empty()) ids.push_back(trimmed(line));
  return ids;
}

PostOutcome postStatements(const std::vector<Statement>& statements, const std::string& url,
                           const Credentials& credentials, const std::filesystem::path& stateFile,
                           std::size_t batch) {
  PostOutcome outcome;
  const std::vector<std::string> earlier = sentStatements(stateFile);
  const std::set<std::string> sent(earlier.begin(), earlier.end());
  std::vector<const Statement*> waiting;
  for (const Statement& s : statements) {
    if (sent.count(s.id))
      ++outcome.earlier;
    else
      waiting.push_back(&s);
  }
  if (waiting.empty()) return outcome;

  NetworkApplication application;
  QNetworkAccessManager network;
  const QByteArray authorization =
      "Basic " + QByteArray::fromStdString(credentials.key + ":" + credentials.secret).toBase64();
  std::ofstream state(stateFile, std::ios::app);
  if (!state) {
    outcome.error = stateFile.string() + ": cannot be written";
    return outcome;
  }
  // One request: the store's status, or 0 with the network's problem.
  auto send = [&](std::size_t first, std::size_t last, std::string& said) {
    std::string body = "[";
    for (std::size_t i = first; i < last; ++i) body += (i > first ? "," : "") + waiting[i]->json;
    body += "]";
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("X-Experience-API-Version", "1.0.3");
    request.setRawHeader("Authorization", authorization);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    said = status ? reply->readAll().left(300).toStdString() : reply->errorString().toStdString();
    reply->deleteLater();
    return status;
  };
  auto marked = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) state << waiting[i]->id << "\n";
    state.flush();
    if (!state) outcome.error = stateFile.string() + ": cannot be written";
    return static_cast<bool>(state);
  };
  auto failed = [&](int status, const std::string& said) {
    outcome.error = url + ": the record store " +
                    (status ? "answered " + std::to_string(status) + " " + said
                            : "could not be reached: " + said);
  };
  for (std::size_t first = 0; first < waiting.size(); first += batch) {
    const std::size_t last = std::min(waiting.size(), first + batch);
    std::string said;
    const int status = send(first, last, said);
    if (status == 200 || status == 204) {
      if (!marked(first, last)) return outcome;
      outcome.sent += static_cast<int>(last - first);
      continue;
    }
    if (status != 409) {
      failed(status, said);
      return outcome;
    }
    // The store holds one of the batch under its ID already: the others go one by one, and the
    // one it holds is not sent again.
    for (std::size_t i = first; i < last; ++i) {
      const int one = send(i, i + 1, said);
      if (one == 409) {
        outcome.held.push_back(waiting[i]->id);
      } else if (one == 200 || one == 204) {
        ++outcome.sent;
      } else {
        failed(one, said);
        return outcome;
      }
      if (!marked(i, i + 1)) return outcome;
    }
  }
  return outcome;
}

}  // namespace report
