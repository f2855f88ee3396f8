#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "repository_store.h"

// A process repository server on 127.0.0.1 for the tests of the repository client: it serves the
// repository's WSDL at "<root>/QuillSync/Korvan2001BP.WSDL" and answers the repository
// operations in rpc style over an in-memory store, every answer an FncReturn document. The
// external-process service, its WSDL at "<root>/DSPEXTSync/Korvan2001EP.WSDL", answers them too; the
// organisation-chart service, its WSDL at "<root>/DSPOrgChartSync/Korvan45DspOrgChart.WSDL", logs on
// and answers ProfilesGetAllEx with the store's `orgChartProfiles`. Beside it
// runs the user service, its WSDL at "<root>/UsrSync/Korvan2001Prf.WSDL", whose GetAllNode
// answers the store's profiles bare and refuses with a SOAP Fault; and the process-types
// service at "<root>/UsrSync/VerticalsLicense.asmx" (its WSDL there with "?wsdl"), whose
// GetXmlVerticalsAndImages answers the store's `verticals`. Every operation but that one checks
// the user and password first. A test can make one operation answer an error
// entry, stall before answering (for a time, or until the test releases it), answer an HTML
// page or a value that is no well-formed XML, lose its answer after doing its work, or answer
// another value or another HTTP answer than its own.
namespace repotest {

// The error entry answered for a user or password the store does not hold.
constexpr int32_t kLoginRefused = -2147220991;
constexpr const char* kLoginRefusedText = "Invalid user or password.";
// The error entries answered for a version the store lacks (reading one version, updating,
// activating, deleting), for a version stored twice, for a definition that is not XML and for a
// function the catalogue lacks. All versions of a process the store lacks are an empty list.
constexpr int32_t kNoSuchVersion = -2147220990;
constexpr int32_t kVersionExists = -2147220989;
constexpr int32_t kBadDefinition = -2147220988;
constexpr int32_t kNoSuchFunction = -2147220987;

struct ServerError {
  int32_t number = 0;
  std::string description;
  std::string source;
};

// One operation as it reached the server: its name and the texts of its arguments in order.
struct ReceivedCall {
  std::string operation;
  std::vector<std::string> arguments;
};

// One HTTP answer of the server as it leaves for the client: its status, content type and body.
struct HttpAnswer {
  int status = 200;
  std::string contentType;
  std::string body;
};

// One request as it reached the server, a WSDL fetch ("GET") or an operation ("POST").
struct SeenRequest {
  std::string method;
  std::string path;
  std::string soapAction;
  std::string body;
};

class RepositoryTestServer {
 public:
  // `root` is the path the server address ends in, as "/repo".
  explicit RepositoryTestServer(RepositoryStore store = SampleStore(), const std::string& root = "/repo");
  ~RepositoryTestServer();
  RepositoryTestServer(const RepositoryTestServer&) = delete;
  RepositoryTestServer& operator=(const RepositoryTestServer&) = delete;

  // The server address a user types ("http://127.0.0.1:<port>/repo") and the WSDL's address.
  std::string Url() const;
  std::string WsdlUrl() const;

  // A copy of the store as it stands, and a change made to it between calls.
  RepositoryStore Store() const;
  void Edit(const std::function<void(RepositoryStore&)>& change);
  std::vector<ReceivedCall> Calls() const;
  // Every request that reached the server, WSDL fetches included, in the order they came.
  std::vector<SeenRequest> Seen() const;

  // From now on `operation` answers `error` instead of its value (the user service's as a Fault
  // with its description).
  void Fail(const std::string& operation, ServerError error);
  // From now on `operation` waits `delay` before it answers.
  void Stall(const std::string& operation, std::chrono::milliseconds delay);
  // From now on `operation` holds its answer until Release (or the server's end).
  void Hold(const std::string& operation);
  // Waits until a request of `operation` is being held; false when none came within `timeout`.
  bool WaitUntilHeld(const std::string& operation,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;
  // Every held request answers, and `operation`s that come later no longer wait.
  void Release();
  // From now on `operation` answers an HTML page instead of a SOAP envelope.
  void AnswerHtml(const std::string& operation);
  // From now on `operation` answers an FncReturn whose value is XML cut short (not well-formed).
  void AnswerUnreadable(const std::string& operation);
  // From now on `operation` does its work on the store and then drops the connection without
  // answering, as when the answer is lost on its way back.
  void LoseAnswer(const std::string& operation);
  // From now on `operation` does its work and answers, as the value of its FncReturn, what
  // `edit` makes of the value it would answer; an empty text leaves ReturnValue empty.
  void EditValue(const std::string& operation, std::function<std::string(const std::string&)> edit);
  // From now on `operation` does its work and sends what `edit` makes of the HTTP answer it
  // would send (a status, another body, an envelope cut short).
  void EditAnswer(const std::string& operation, std::function<void(HttpAnswer&)> edit);
  // Every operation answers normally again.
  void Restore();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace repotest
