/*
 * Plays the repository's SOAP services over HTTP for tests. A request goes through Impl::Handle,
 * which reads the call, logs it, applies the mishap a test has set for that operation and
 * otherwise runs the operation on the store. Requests and the test use the same Impl, whose mutex
 * guards the store, the log and the mishaps, and whose condition variable links held requests with
 * WaitUntilHeld and Release. Mishaps are kept by operation name and last until Restore, except
 * that Release also ends the holding.
 */
#include "repository_test_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "com/com_error.h"
#include "repository_answers.h"
#include "repository_operations.h"
#include "soap/wsdl.h"
#include "soap_test_server.h"
#include "testkit.h"
#include "xml/xml.h"

namespace repotest {
namespace {

// Paths are relative to the root given to the constructor. Each service has one path for its
// description and one for its calls, except the process-types service, which uses one for both.
constexpr const char* kWsdlPath = "/QuillSync/Korvan2001BP.WSDL";
constexpr const char* kServicePath = "/QuillSync/Korvan2001BP";
constexpr const char* kLaunchWsdlPath = "/DSPEXTSync/Korvan2001EP.WSDL";
constexpr const char* kLaunchServicePath = "/DSPEXTSync/Korvan2001EP";
constexpr const char* kOrgChartWsdlPath = "/DSPOrgChartSync/Korvan45DspOrgChart.WSDL";
constexpr const char* kOrgChartServicePath = "/DSPOrgChartSync/Korvan45DspOrgChart";
constexpr const char* kUserWsdlPath = "/UsrSync/Korvan2001Prf.WSDL";
constexpr const char* kUserServicePath = "/UsrSync/Korvan2001Prf";
// The process-types service; its description is asked as "<service>?wsdl".
constexpr const char* kVerticalsServicePath = "/UsrSync/VerticalsLicense.asmx";
// The unclosed br makes this invalid as XML, so a client cannot take the page for a SOAP answer.
constexpr const char* kHtmlPage =
    "<!DOCTYPE html><html><head><title>Service Unavailable</title></head>"
    "<body><h1>Service Unavailable<br></h1></body></html>";

// What a test made of one operation's answer.
struct Mishap {
  // Several fields can be set together. Handle applies delay, hold and html first, then unreadable
  // ahead of error, then lost, and the two edits last.
  std::optional<ServerError> error;
  std::chrono::milliseconds delay{0};
  bool held = false;
  bool html = false;
  bool unreadable = false;
  bool lost = false;
  std::function<std::string(const std::string&)> editValue;
  std::function<void(HttpAnswer&)> editAnswer;
};

// A value cut short in the middle of its second element.
constexpr const char* kUnreadableValue = "<Processes><Process><PngId>5</Png";

// The FncReturn answer whose value is what `edit` makes of the value of `answer`.
std::string EditedValue(const std::string& answer,
                        const std::function<std::string(const std::string&)>& edit) {
  xml::Document dom;
  // An answer that does not parse, or has no ReturnValue, hands an empty text to the edit. Error
  // entries are not carried over, so an edited answer has an empty Errors element.
  const xml::Node value = dom.loadXML(answer) ? dom.selectSingleNode("/FncReturn/ReturnValue") : xml::Node();
  const std::string edited = edit(value ? value.text() : std::string());
  return edited.empty() ? std::string("<FncReturn><ReturnValue></ReturnValue><Errors/></FncReturn>")
                        : FncReturnValue(edited);
}

// Skips whitespace and comments between elements. A null parent gives a null result, so calls can
// be nested without checking each step.
xml::Node FirstElement(const xml::Node& parent) {
  for (xml::Node child = parent ? parent.firstChild() : xml::Node(); child; child = child.nextSibling())
    if (child.nodeType() == xml::NodeType::Element) return child;
  return {};
}

// The operation element of an rpc request and the texts of its argument elements.
ReceivedCall ReadCall(const std::string& body) {
  ReceivedCall call;
  xml::Document dom;
  // A body that is not XML gives a call with an empty operation name, which is still logged and
  // answered.
  if (!dom.loadXML(body)) return call;
  xml::Node operation = FirstElement(FirstElement(dom.documentElement()));
  if (!operation) return call;
  call.operation = soap::LocalName(operation.nodeName());
  // Arguments are told apart by position, not by name. An empty element still counts as an empty
  // text, so the ones after it keep their places.
  for (xml::Node argument = FirstElement(operation); argument; argument = argument.nextSibling())
    if (argument.nodeType() == xml::NodeType::Element) call.arguments.push_back(argument.text());
  return call;
}

}  // namespace

struct RepositoryTestServer::Impl {
  explicit Impl(RepositoryStore initial, std::string serverRoot)
      : store(std::move(initial)), root(std::move(serverRoot)) {}

  void Handle(const httplib::Request& request, httplib::Response& response) {
    const ReceivedCall call = ReadCall(request.body);
    Mishap mishap;
    {
      // The call is logged before any mishap takes effect, so a request that is held or loses its
      // answer already shows up in Calls. The mishap is copied, so the waiting below needs no lock
      // and later changes by the test do not touch this request.
      std::lock_guard lock(mutex);
      calls.push_back(call);
      if (auto found = mishaps.find(call.operation); found != mishaps.end()) mishap = found->second;
    }
    if (mishap.delay.count() > 0) std::this_thread::sleep_for(mishap.delay);
    if (mishap.held) WaitForRelease(call.operation);
    // Returns before the store is reached, so the operation is not carried out.
    if (mishap.html) {
      response.set_content(kHtmlPage, "text/html");
      return;
    }
    // The user service takes its own way from here: delay, hold, html and error work for it, while
    // unreadable, lost and the two edits are not applied.
    if (request.path == root + kUserServicePath) return AnswerUserService(call, mishap, response);
    std::string answer;
    // Neither an unreadable value nor a scripted error runs the operation, so the store stays as
    // it was.
    if (mishap.unreadable) {
      answer = FncReturnValue(kUnreadableValue);
    } else if (mishap.error) {
      answer = FncReturnError(mishap.error->number, mishap.error->description, mishap.error->source);
    } else {
      // Held for the whole operation, so calls and the test's own edits change the store one after
      // the other.
      std::lock_guard lock(mutex);
      answer = request.path == root + kVerticalsServicePath ? store.verticals : AnswerCall(store, call);
    }
    // Checked after the operation has run: a publication whose answer is lost is in the store
    // although the client sees status 502.
    if (mishap.lost) {
      response.status = 502;
      return;
    }
    if (mishap.editValue) answer = EditedValue(answer, mishap.editValue);
    HttpAnswer sent{200, "text/xml", soaptest::ResultEnvelope(call.operation + "Response", answer)};
    // Runs last on the finished answer, so it can replace status, content type and the complete
    // envelope.
    if (mishap.editAnswer) mishap.editAnswer(sent);
    response.status = sent.status;
    response.set_content(sent.body, sent.contentType);
  }

  // The user service answers its value bare, and a refusal or a scripted error as a SOAP Fault.
  void AnswerUserService(const ReceivedCall& call, const Mishap& mishap, httplib::Response& response) {
    try {
      // Thrown inside the try so that a scripted error takes the same way out as a refused login.
      // Only its description reaches the client, as the Fault text.
      if (mishap.error) throw com::ComError(mishap.error->number, mishap.error->description);
      std::string answer;
      {
        std::lock_guard lock(mutex);
        answer = AnswerUserServiceCall(store, call);
      }
      response.set_content(soaptest::ResultEnvelope(call.operation + "Response", answer), "text/xml");
    } catch (const com::ComError& e) {
      // SOAP 1.1 over HTTP sends a Fault with status 500.
      response.status = 500;
      response.set_content(soaptest::FaultEnvelope("Client", e.description()), "text/xml");
    }
  }

  // Holds a request of `operation` until the test releases it or the server ends.
  void WaitForRelease(const std::string& operation) {
    std::unique_lock lock(mutex);
    // The request waits for the count to move on from its value at entry. One that began waiting
    // at 3 goes on at 4, even if the test has called Hold again by then.
    const uint64_t release = releases;
    ++heldNow[operation];
    // Wakes a test in WaitUntilHeld, which uses the same condition variable.
    changed.notify_all();
    // The wait gives up the mutex, so other requests and the test can go on while this one is
    // held.
    changed.wait(lock, [&] { return releases != release || ending; });
    --heldNow[operation];
  }

  ~Impl() {
    // Held requests answer before the HTTP server stops, which waits for them.
    {
      std::lock_guard lock(mutex);
      // Set under the mutex, so a request cannot check the flag, miss the change and then sleep
      // through the notification.
      ending = true;
    }
    changed.notify_all();
  }

  // Guards the members below it down to the mishaps. The root is set once in the constructor and
  // only read afterwards.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  // Counts the requests waiting per operation. An entry stays at 0 after its requests have gone
  // on.
  std::map<std::string, int> heldNow;
  // Goes up by one with every Release and Restore.
  uint64_t releases = 0;
  bool ending = false;
  RepositoryStore store;
  std::vector<ReceivedCall> calls;
  std::map<std::string, Mishap> mishaps;
  std::string root;
  // Last, so that it stops, and no request runs, before the members above go.
  soaptest::SoapTestServer http;
};

RepositoryTestServer::RepositoryTestServer(RepositoryStore store, const std::string& root)
    : impl_(std::make_unique<Impl>(std::move(store), root)) {
  impl_->http.ServeWsdl(root + kWsdlPath, testkit::ReadAll(testkit::Fixture("soap/repository.wsdl")),
                        impl_->http.Url(root + kServicePath));
  // The external-process service answers the same operations over the same store.
  std::string launchWsdl = testkit::ReadAll(testkit::Fixture("soap/repository.wsdl"));
  // The fixture must contain exactly this text. If it did not, find would return npos and replace
  // would throw std::out_of_range.
  const std::string repositoryService = "<service name=\"Korvan2001BP\">";
  launchWsdl.replace(launchWsdl.find(repositoryService), repositoryService.size(),
                     "<service name=\"Korvan2001EP\">");
  impl_->http.ServeWsdl(root + kLaunchWsdlPath, launchWsdl, impl_->http.Url(root + kLaunchServicePath));
  impl_->http.ServeWsdl(root + kOrgChartWsdlPath, testkit::ReadAll(testkit::Fixture("soap/orgchart.wsdl")),
                        impl_->http.Url(root + kOrgChartServicePath));
  impl_->http.ServeWsdl(root + kUserWsdlPath, testkit::ReadAll(testkit::Fixture("soap/profiles.wsdl")),
                        impl_->http.Url(root + kUserServicePath));
  impl_->http.ServeWsdl(root + kVerticalsServicePath,
                        testkit::ReadAll(testkit::Fixture("soap/verticals.wsdl")),
                        impl_->http.Url(root + kVerticalsServicePath));
  // The plain pointer is good for as long as the handler runs, because the HTTP server is itself a
  // member of the Impl.
  impl_->http.Answer([impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->Handle(request, response);
  });
}

// Defined here, where Impl is complete, as the unique_ptr needs in order to delete it.
RepositoryTestServer::~RepositoryTestServer() = default;

std::string RepositoryTestServer::Url() const { return impl_->http.Url(impl_->root); }
std::string RepositoryTestServer::WsdlUrl() const { return impl_->http.Url(impl_->root + kWsdlPath); }

// Returns a copy made under the lock, so the test can examine it while requests go on changing the
// store.
RepositoryStore RepositoryTestServer::Store() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->store;
}

// The change runs with the mutex held. It must not call Store, Calls or another locking method of
// this server, since std::mutex cannot be locked twice by one thread.
void RepositoryTestServer::Edit(const std::function<void(RepositoryStore&)>& change) {
  std::lock_guard lock(impl_->mutex);
  change(impl_->store);
}

std::vector<ReceivedCall> RepositoryTestServer::Calls() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->calls;
}

// Sets one field and leaves the operation's other mishaps in place, as the other setters do. It
// affects requests that arrive afterwards.
void RepositoryTestServer::Fail(const std::string& operation, ServerError error) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].error = std::move(error);
}

void RepositoryTestServer::Stall(const std::string& operation, std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].delay = delay;
}

// Translates the HTTP server's records into this interface's own type. Unlike Calls, it shows the
// raw requests with path and body.
std::vector<SeenRequest> RepositoryTestServer::Seen() const {
  std::vector<SeenRequest> seen;
  for (const soaptest::SeenRequest& request : impl_->http.Seen())
    seen.push_back({request.method, request.path, request.soapAction, request.body});
  return seen;
}

void RepositoryTestServer::Hold(const std::string& operation) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].held = true;
}

// Returns true at once if a request is already waiting and false when the time runs out. The count
// has to be tested as well, since an entry outlives its requests.
bool RepositoryTestServer::WaitUntilHeld(const std::string& operation,
                                         std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] {
    auto found = impl_->heldNow.find(operation);
    return found != impl_->heldNow.end() && found->second > 0;
  });
}

void RepositoryTestServer::Release() {
  {
    std::lock_guard lock(impl_->mutex);
    // Holding is switched off for all operations before the count goes up, so requests that arrive
    // later pass. Their other mishaps stay.
    for (auto& [operation, mishap] : impl_->mishaps) mishap.held = false;
    ++impl_->releases;
  }
  impl_->changed.notify_all();
}

void RepositoryTestServer::AnswerHtml(const std::string& operation) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].html = true;
}

void RepositoryTestServer::AnswerUnreadable(const std::string& operation) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].unreadable = true;
}

void RepositoryTestServer::LoseAnswer(const std::string& operation) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].lost = true;
}

// The edit runs on the server's side without the mutex, so it may call Store or Calls. Whatever it
// captures must live until the last request that uses it is answered.
void RepositoryTestServer::EditValue(const std::string& operation,
                                     std::function<std::string(const std::string&)> edit) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].editValue = std::move(edit);
}

void RepositoryTestServer::EditAnswer(const std::string& operation, std::function<void(HttpAnswer&)> edit) {
  std::lock_guard lock(impl_->mutex);
  impl_->mishaps[operation].editAnswer = std::move(edit);
}

void RepositoryTestServer::Restore() {
  {
    std::lock_guard lock(impl_->mutex);
    // Clearing the mishaps would not wake requests that are already held, so the release count
    // goes up too. A request under way keeps the copy of its mishap.
    impl_->mishaps.clear();
    ++impl_->releases;
  }
  impl_->changed.notify_all();
}

}  // namespace repotest
