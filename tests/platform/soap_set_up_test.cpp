/*
 * Runs soap::SetUpClient over a table of settings and compares the steps a recording factory noted
 * with the steps expected, text by text and in order. The helpers build the settings, the table
 * pairs each of them with its steps, and one parameterised test checks every pair. The expected
 * order is the server request property for an https address, then mssoapinit, then the timeout,
 * then the SSL or proxy properties.
 */
#include "soap/soap_set_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_soap_client.h"

namespace {

using Steps = std::vector<std::string>;

// The steps are compared as a whole list, so a missing, extra or swapped step fails the case just
// as a wrong value does.
struct SetUpCase {
  const char* name;
  soap::ClientSetUp setUp;
  Steps steps;
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// SetUpCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SetUpCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class SoapSetUp : public testing::TestWithParam<SetUpCase> {
 protected:
  // The test never passes the factory to SetUpClient, it only reads its record. As a fixture
  // member it exists before the test body runs, and gtest builds a new fixture for each case, so
  // no steps carry over.
  testkit::RecordingSoapFactory factory;
};

TEST_P(SoapSetUp, TakesItsStepsInOrder) {
  const SetUpCase& c = GetParam();
  EXPECT_TRUE(soap::SetUpClient(c.setUp));
  EXPECT_EQ(factory.record.steps, c.steps);
  // The expected lists hold no step for making a client, so a second client would show only in
  // this count.
  EXPECT_EQ(factory.record.clientsMade, 1);
}

soap::ClientSetUp Plain(const std::string& url, int64_t timeout = 0) {
  soap::ClientSetUp setUp;
  setUp.wsdlUrl = url;
  setUp.timeoutMs = timeout;
  return setUp;
}

// The proxy texts are filled in even when useProxy is false, which lets a case show that texts
// alone add no steps. The four strings share one type, so swapped arguments still compile.
soap::ClientSetUp WithProxy(bool useProxy, const std::string& server, const std::string& port,
                            const std::string& user, const std::string& password) {
  soap::ClientSetUp setUp = Plain("http://h/s?wsdl", 1000);
  setUp.useProxy = useProxy;
  setUp.proxyServer = server;
  setUp.proxyPort = port;
  setUp.proxyUser = user;
  setUp.proxyPassword = password;
  return setUp;
}

// The address is https whatever the flag says, so ServerHTTPRequest is expected both times and
// useSsl decides only the last step.
soap::ClientSetUp WithSsl(bool useSsl) {
  soap::ClientSetUp setUp = Plain("https://h/s?wsdl", 20);
  setUp.serviceName = "Svc";
  setUp.portName = "Port";
  setUp.useSsl = useSsl;
  return setUp;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoapSetUp,
    testing::Values(SetUpCase{"HttpHasNoServerRequest",
                              Plain("http://h/s?wsdl"),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=300000"}},
                    SetUpCase{"HttpsLowerCase",
                              Plain("https://h/s?wsdl", 5),
                              {"ClientProperty ServerHTTPRequest=true", "mssoapinit https://h/s?wsdl||",
                               "ConnectorProperty Timeout=5"}},
                    // The scheme decides, in any case; a later "https:" in the path does not.
                    SetUpCase{"HttpsUpperCase",
                              Plain("HTTPS://h/s?wsdl", 5),
                              {"ClientProperty ServerHTTPRequest=true", "mssoapinit HTTPS://h/s?wsdl||",
                               "ConnectorProperty Timeout=5"}},
                    SetUpCase{"HttpsOnlyInThePath",
                              Plain("http://h/https://x?wsdl", 5),
                              {"mssoapinit http://h/https://x?wsdl||", "ConnectorProperty Timeout=5"}},
                    SetUpCase{"ZeroTimeoutIsTheDefault",
                              Plain("http://h/s?wsdl", 0),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=300000"}},
                    SetUpCase{"NegativeTimeoutIsTheDefault",
                              Plain("http://h/s?wsdl", -5),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=300000"}},
                    SetUpCase{
                        "SslWhenAskedFor",
                        WithSsl(true),
                        {"ClientProperty ServerHTTPRequest=true", "mssoapinit https://h/s?wsdl|Svc|Port",
                         "ConnectorProperty Timeout=20", "ConnectorProperty UseSSL=true"}},
                    SetUpCase{"NoSslSwitchWhenNotAskedFor",
                              WithSsl(false),
                              {"ClientProperty ServerHTTPRequest=true",
                               "mssoapinit https://h/s?wsdl|Svc|Port", "ConnectorProperty Timeout=20"}},
                    SetUpCase{"ProxyTextsInTheirOrder",
                              WithProxy(true, "px", "8080", "u", "pw"),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=1000",
                               "ConnectorProperty UseProxy=true", "ConnectorProperty ProxyPassword=pw",
                               "ConnectorProperty ProxyPort=8080", "ConnectorProperty ProxyServer=px",
                               "ConnectorProperty ProxyUser=u"}},
                    SetUpCase{"EmptyProxyTextsSkipped",
                              WithProxy(true, "px", "", "", ""),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=1000",
                               "ConnectorProperty UseProxy=true", "ConnectorProperty ProxyServer=px"}},
                    SetUpCase{"NoProxyTextsWithoutUseProxy",
                              WithProxy(false, "px", "8080", "u", "pw"),
                              {"mssoapinit http://h/s?wsdl||", "ConnectorProperty Timeout=1000"}}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

}  // namespace
