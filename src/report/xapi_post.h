// Sending a class's statements to the school's record store: in batches, each batch marked sent in
// a small state file once the store has taken it, so that a run cut short by the network goes on
// where it stopped and never sends a statement twice (and a statement sent twice would still be
// one: its ID is the same).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "report/xapi_export.h"

namespace report {

// The record store's key and secret, from a file of "key = ..." and "secret = ..." lines that only
// the teacher may read: never from the command line, where every user of the machine sees it.
struct Credentials {
  std::string key;
  std::string secret;
};
struct CredentialsRead {
  std::optional<Credentials> credentials;
  std::string error;
};
CredentialsRead readCredentials(const std::filesystem::path& path);

// The statement IDs the state file marks as sent; a missing file marks none.
std::vector<std::string> sentStatements(const std::filesystem::path& stateFile);

struct PostOutcome {
  int sent = 0;     // statements the store took in this run
  int earlier = 0;  // statements an earlier run had sent
  // Statements the store already holds another statement under the ID of (it answered 409), and
  // which are therefore not sent again.
  std::vector<std::string> held;
  std::string error;
};
// Posts the statements not yet sent to url (the store's statements resource), batch at a time.
PostOutcome postStatements(const std::vector<Statement>& statements, const std::string& url,
                           const Credentials& credentials, const std::filesystem::path& stateFile,
                           std::size_t batch);

}  // namespace report
