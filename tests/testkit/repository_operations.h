#pragma once

#include <string>

#include "repository_store.h"
#include "repository_test_server.h"

// The repository operations of the test server over its store, apart from the wire.
namespace repotest {

// Runs `call` against `store` after checking its user and password and returns the whole
// FncReturn answer: the value, or one error entry whose source names the operation.
std::string AnswerCall(RepositoryStore& store, const ReceivedCall& call);

}  // namespace repotest
