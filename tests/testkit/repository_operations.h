#pragma once

#include <string>

#include "repository_store.h"
#include "repository_test_server.h"

// The repository operations of the test server over its store, apart from the wire.
namespace repotest {

// Runs `call` against `store` after checking its user and password and returns the whole
// FncReturn answer: the value, or one error entry whose source names the operation.
std::string AnswerCall(RepositoryStore& store, const ReceivedCall& call);

// Runs `call` of the user service against `store`: GetAllNode with seven arguments, the first
// two the user and password, answers the profile list. A wrong user or password, another
// operation or another number of arguments raises, for the server to answer a SOAP Fault.
std::string AnswerUserServiceCall(const RepositoryStore& store, const ReceivedCall& call);

}  // namespace repotest
