// What the repository and its sibling services receive from the SOAP client, pinned byte for
// byte: the WSDL fetch and each call's headers and envelope, for every service description the
// repository family publishes. A change to the envelope or the transport that a server could
// notice shows here first.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "soap/soap_client.h"
#include "soap_test_server.h"
#include "testkit.h"

namespace {

using namespace std::string_literals;
using soap::Value;

// One request as the server saw it: method, path, every header but the ones that name the
// peer's port, and the body.
std::string Seen(const httplib::Request& request) {
  std::string text = request.method + " " + request.path + "\n";
  for (const auto& [name, value] : request.headers) {
    if (name == "Host" || name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
        name == "LOCAL_PORT")
      continue;
    text += name + ": " + value + "\n";
  }
  return text + "\n" + request.body + "\n";
}

struct WireCase {
  const char* name;
  const char* wsdl;
  const char* service;
  const char* port;
  const char* operation;
  std::vector<Value> arguments;
};

void PrintTo(const WireCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string CaseName(const ::testing::TestParamInfo<WireCase>& info) { return info.param.name; }

class SoapWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(SoapWire, RequestsStayAsTheServersKnowThem) {
  const WireCase& c = GetParam();
  std::vector<std::string> seen;
  std::mutex mutex;
  auto http = std::make_unique<httplib::Server>();
  const std::string wsdl = testkit::ReadAll(testkit::Fixture("soap/"s + c.wsdl));
  int port = 0;
  http->Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    seen.push_back(Seen(request));
    std::string text = wsdl;
    for (size_t at = text.find("@ADDRESS@"); at != std::string::npos; at = text.find("@ADDRESS@"))
      text.replace(at, 9, "http://127.0.0.1:" + std::to_string(port) + "/service");
    response.set_content(text, "text/xml");
  });
  http->Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    seen.push_back(Seen(request));
    response.set_content(soaptest::ResultEnvelope(std::string(c.operation) + "Response", "ok"), "text/xml");
  });
  port = http->bind_to_any_port("127.0.0.1");
  std::thread thread([&] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
  client->mssoapinit("http://127.0.0.1:" + std::to_string(port) + "/" + c.wsdl + "?WSDL", c.service, c.port);
  client->ConnectorProperty("Timeout", int64_t(5000));
  EXPECT_EQ(client->Call(c.operation, c.arguments), "ok");
  http->stop();
  thread.join();

  std::string actual;
  for (const std::string& request : seen) actual += request;
  const std::string pinned = testkit::Fixture("soap/wire/"s + c.name + ".txt");
  const std::string expected = std::filesystem::exists(pinned) ? testkit::ReadAll(pinned) : std::string();
  if (actual != expected) {
    // The bytes sent, where a reviewer can compare them with the pinned ones.
    const std::string written =
        (std::filesystem::temp_directory_path() / ("wire-"s + c.name + ".txt")).string();
    testkit::WriteAll(written, actual);
    ADD_FAILURE() << "the requests differ from " << pinned << "; what was sent is in " << written;
  }
}

const std::string kDefinition =
    "<BPDefinition Name=\"a&b\"><![CDATA[x]]></BPDefinition> ]]> \xC3\xB1"
    "and\xC3\xBA";

INSTANTIATE_TEST_SUITE_P(
    Services, SoapWire,
    ::testing::Values(
        WireCase{"RepositoryConnect",
                 "repository.wsdl",
                 "Korvan2001BP",
                 "EngineSoapPort",
                 "Connect",
                 {"ana"s, "s3cret"s}},
        WireCase{"RepositoryAdd",
                 "repository.wsdl",
                 "Korvan2001BP",
                 "EngineSoapPort",
                 "BusinessProcessAdd",
                 {"ana"s, "pw"s, int64_t(7), int64_t(1), "Compras & Pagos"s, kDefinition, "http://h/x.WSDL"s,
                  int64_t(1)}},
        WireCase{"OrgChartConnect",
                 "orgchart.wsdl",
                 "Korvan45DspOrgChart",
                 "EngineSoapPort",
                 "Connect",
                 {"ana"s, "pw"s}},
        WireCase{"ProfilesGetAllNode",
                 "profiles.wsdl",
                 "Korvan2001Prf",
                 "ProfilesSoapPort",
                 "GetAllNode",
                 {"ana"s, "s3cret"s, true, false, ""s, ""s, ""s}},
        WireCase{"VerticalsWithoutArguments",
                 "verticals.wsdl",
                 "VerticalsLicense",
                 "VerticalsLicenseSoap",
                 "GetXmlVerticalsAndImages",
                 {}},
        WireCase{"RpcNumbers",
                 "rpc.wsdl",
                 "Korvan2001BP",
                 "EngineSoapPort",
                 "Echo",
                 {"a<b&c"s, int64_t(-17), true, 2.5}},
        WireCase{"DocumentWrappedQualified",
                 "document.wsdl",
                 "QuillDoc",
                 "EngineSoapPort",
                 "GetAll",
                 {"ana"s, "pw"s, "http://h/r/x.wsdl"s}},
        WireCase{
            "DocumentWrappedFewerArguments", "document.wsdl", "QuillDoc", "EngineSoapPort", "Add", {"ana"s}}),
    CaseName);

}  // namespace
