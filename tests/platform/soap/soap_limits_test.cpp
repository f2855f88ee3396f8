// Answers that cannot flood or stall the client: every answer stops at the size limit with a
// message naming the address and the limit, the time-out bounds the WSDL fetch as well as the
// calls, a description's documents share one limit on their bytes, one on what they take parsed
// and one time-out, and a cancel flag set from another thread ends an exchange at once. The
// process never holds much more than the limits.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "importing_wsdl.h"
#include "soap/http_transport.h"
#include "soap/soap_client.h"
#include "soap/soap_error.h"
#include "soap/soap_set_up.h"
#include "soap_test_server.h"
#include "testkit.h"

namespace {

using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

// The address sanitizer keeps freed memory aside and shadows all of it, so the process's size
// says nothing of the client's there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

// The largest the process has been, in megabytes.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// A peer whose answers misbehave: each path answers in its own way until the peer stops.
class UnrulyPeer {
 public:
  UnrulyPeer() {
    const auto endless = [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/xml", [this](size_t, httplib::DataSink& sink) {
        static const std::string chunk(1 << 16, 'x');
        if (stopping_) return false;
        sink.write(chunk.data(), chunk.size());
        return true;
      });
    };
    const auto stall = [this](const httplib::Request&, httplib::Response& response) {
      for (int i = 0; i < 600 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      response.set_content("<late/>", "text/xml");
    };
    server_.Get("/endless.wsdl", endless);
    server_.Post("/endless", endless);
    server_.Get("/stalled.wsdl", stall);
    server_.Post("/stalled", stall);
    server_.Get("/large.wsdl", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(3 << 20, ' ') + "<definitions/>", "text/xml");
    });
    // Twelve documents, each importing the next, each after 4 s but the first.
    server_.Get(R"(/chain/(\d+)\.wsdl)", [this](const httplib::Request& request, httplib::Response& response) {
      const int at = std::stoi(request.matches[1]);
      for (int i = 0; at > 0 && i < 80 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::string wsdl = "<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' targetNamespace='urn:chain:" +
                         std::to_string(at) + "'>";
      if (at < 12)
        wsdl += "<import namespace='urn:chain:" + std::to_string(at + 1) + "' location='" + std::to_string(at + 1) +
                ".wsdl'/>";
      response.set_content(wsdl + "</definitions>", "text/xml");
    });
    server_.Get("/rpc.wsdl", [this](const httplib::Request&, httplib::Response& response) {
      std::string wsdl = testkit::ReadAll(testkit::Fixture("soap/rpc.wsdl"));
      for (size_t at = wsdl.find("@ADDRESS@"); at != std::string::npos; at = wsdl.find("@ADDRESS@"))
        wsdl.replace(at, 9, Url(servicePath_));
      response.set_content(wsdl, "text/xml");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~UnrulyPeer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The path the rpc WSDL's service address names.
  void ServiceAt(const std::string& path) { servicePath_ = path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::string servicePath_ = "/endless";
};

struct LimitCase {
  const char* name;
  const char* wsdlPath;     // fetched by mssoapinit
  const char* servicePath;  // where the calls go; nullptr: mssoapinit is what fails
  int64_t limitBytes;       // 0: the default limit
  int64_t timeoutMs;
  const char* message;  // what the error says besides the address
  int minSeconds;       // how long it may take at least and at most
  int maxSeconds;
};

void PrintTo(const LimitCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string LimitName(const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; }

class AnswerLimits : public ::testing::TestWithParam<LimitCase> {
 protected:
  void TearDown() override { soap::SetMaxAnswerBytes(0); }
  UnrulyPeer peer_;
};

TEST_P(AnswerLimits, EndWithAMessageInTimeAndSmall) {
  const LimitCase& c = GetParam();
  soap::SetMaxAnswerBytes(c.limitBytes);
  peer_.ServiceAt(c.servicePath ? c.servicePath : "/endless");
  const auto started = Clock::now();
  com::ComError e = testkit::Catch([&] {
    std::unique_ptr<soap::SoapClient> client =
        soap::SetUpClient({.wsdlUrl = peer_.Url(c.wsdlPath), .timeoutMs = c.timeoutMs, .cancel = {}});
    if (c.servicePath) client->Call("Echo", {"a"s});
  });
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_EQ(e.number(), soap::kSoapClientError);
  EXPECT_NE(e.description().find(c.message), std::string::npos) << e.description();
  const std::string address = peer_.Url(c.servicePath ? c.servicePath : c.wsdlPath);
  EXPECT_NE(e.description().find(address), std::string::npos) << e.description();
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);
  if (kMeasuresMemory) {
    EXPECT_LT(PeakMegabytes(), 200);
  }
  std::cout << "[ limits ] " << c.name << " | " << seconds << " s | peak " << PeakMegabytes() << " MB | "
            << e.description() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerLimits,
    ::testing::Values(
        LimitCase{"WsdlOverALimitOfOneMegabyte", "/large.wsdl", nullptr, 1 << 20, 0, "limit of 1 MB", 0, 5},
        LimitCase{"EndlessWsdlStopsAtTheDefaultLimit", "/endless.wsdl", nullptr, 0, 0, "limit of 64 MB", 0,
                  30},
        LimitCase{"EndlessAnswerToACall", "/rpc.wsdl", "/endless", 0, 0, "limit of 64 MB", 0, 30},
        LimitCase{"StalledWsdlWithTimeoutFiveSeconds", "/stalled.wsdl", nullptr, 0, 5000, "timed out", 5, 6},
        LimitCase{"StalledCallWithTimeoutFiveSeconds", "/rpc.wsdl", "/stalled", 0, 5000, "timed out", 5, 6},
        // The documents of one description share the time-out.
        LimitCase{"TwelveChainedImportsOf4sWithTimeoutFive", "/chain/0.wsdl", nullptr, 0, 5000,
                  "with its imports timed out: the time-out of 5 s", 4, 6}),
    LimitName);

// The documents of one read share the limit of 64 MB on their bytes and on what they take
// parsed: each kind of import is refused before the client holds much more than that.
TEST(DescriptionLimits, TenImportsOf8MiBShareTheLimitsOfTheirBytesAndOfTheirTrees) {
  soaptest::ImportsPeer peer;
  struct Case {
    const char* path;
    const char* refusal;  // after "The description at <address> with its imports "
  };
  for (const Case& c : {Case{"/imports.wsdl", "is larger than the limit of 64 MB"},
                        Case{"/small.wsdl",
                             "takes more memory once parsed than the limit of 64 MB (the setting "
                             "\"MaxAnswerSize\"), which the documents of one read share"}}) {
    SCOPED_TRACE(c.path);
    const long before = PeakMegabytes();
    const auto started = Clock::now();
    com::ComError e = testkit::Catch([&] { soap::SetUpClient({.wsdlUrl = peer.Url(c.path), .cancel = {}}); });
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    EXPECT_NE(
        e.description().find("The description at " + peer.Url(c.path) + " with its imports " + c.refusal),
        std::string::npos)
        << e.description();
    if (kMeasuresMemory) {
      EXPECT_LT(PeakMegabytes(), 200);
    }
    std::cout << "[ limits ] TenImportsOf8MiB " << c.path << " | " << seconds << " s | peak "
              << PeakMegabytes() << " MB (" << before << " MB before) | " << e.description() << std::endl;
  }
}

// Another thread ends a fetch or a call that waits on a stalled server within a fraction of a
// second; a flag already set ends the next exchange before it starts.
TEST_F(AnswerLimits, ACancelFromAnotherThreadEndsTheWaitAtOnce) {
  for (const char* path : {"/stalled.wsdl", "/rpc.wsdl"}) {
    SCOPED_TRACE(path);
    peer_.ServiceAt("/stalled");
    auto cancel = std::make_shared<soap::CancelFlag>();
    std::thread canceller([cancel] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      cancel->Cancel();
    });
    const auto started = Clock::now();
    com::ComError e = testkit::Catch([&] {
      auto client = soap::SetUpClient({.wsdlUrl = peer_.Url(path), .timeoutMs = 60000, .cancel = cancel});
      client->Call("Echo", {"a"s});
    });
    canceller.join();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
    EXPECT_NE(e.description().find(soap::kCancelledText), std::string::npos) << e.description();
  }
  auto cancelled = std::make_shared<soap::CancelFlag>();
  cancelled->Cancel();
  soap::HttpSettings settings;
  settings.cancel = cancelled;
  com::ComError e = testkit::Catch([&] { soap::Exchange({peer_.Url("/stalled.wsdl"), {}, {}}, settings); });
  EXPECT_NE(e.description().find(soap::kCancelledText), std::string::npos) << e.description();
}

}  // namespace
