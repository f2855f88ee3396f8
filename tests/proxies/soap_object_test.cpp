#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "modFnc.h"
#include "recording_soap_client.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class SoapObjectGetOne : public testing::Test {
 protected:
  // Makes the binding of every later client fail as an unreadable WSDL does.
  void FailInit() {
    clients_.record.failures.emplace("mssoapinit",
                                     com::ComError(53, "WSDL not read", "SoapClient.mssoapinit"));
  }

  // A client for the repository's service with the switches and texts given.
  void Make(const std::string& url, bool useProxy, bool useSSL, const std::string& server,
            const std::string& port, const std::string& user, const std::string& password, double timeOut) {
    modFnc::SOAPObjectGetOne(url, "Korvan2001BP", "Engine", useProxy, useSSL, server, port, user, password,
                             timeOut);
  }

  testkit::RecordingSoapFactory clients_;
  std::vector<std::string>& calls_ = clients_.record.steps;
};

struct SchemeCase {
  const char* name;
  std::string url;
  bool serverRequest;
};

void PrintTo(const SchemeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class WsdlSchemes : public SoapObjectGetOne, public testing::WithParamInterface<SchemeCase> {};

// An https address, in any case, has the WSDL fetched through the server request before init.
TEST_P(WsdlSchemes, SetTheServerRequestBeforeInitForHttpsOnly) {
  Make(GetParam().url, false, false, "", "", "", "", 1000);
  std::vector<std::string> expected;
  if (GetParam().serverRequest) expected.push_back("ClientProperty ServerHTTPRequest=true");
  expected.push_back("mssoapinit " + GetParam().url + "|Korvan2001BP|EngineSoapPort");
  expected.push_back("ConnectorProperty Timeout=1000");
  EXPECT_THAT(calls_, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Client, WsdlSchemes,
    testing::Values(SchemeCase{"LowerHttps", "https://h/QuillSync/Korvan2001BP.WSDL", true},
                    SchemeCase{"UpperHttps", "HTTPS://h/QuillSync/Korvan2001BP.WSDL", true},
                    SchemeCase{"MixedHttps", "HtTpS://h/r.wsdl", true},
                    SchemeCase{"Http", "http://h/QuillSync/Korvan2001BP.WSDL", false},
                    SchemeCase{"HttpsOnlyInTheQuery", "http://h/r.wsdl?from=https://other", false}),
    [](const testing::TestParamInfo<SchemeCase>& info) { return info.param.name; });

struct TimeOutCase {
  const char* name;
  double timeOut;
  const char* expected;
};

void PrintTo(const TimeOutCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class TimeOuts : public SoapObjectGetOne, public testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOuts, ZeroOrLessMeansFiveMinutes) {
  Make("http://h/r.wsdl", false, false, "", "", "", "", GetParam().timeOut);
  EXPECT_EQ(calls_.at(1), std::string("ConnectorProperty Timeout=") + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Client, TimeOuts,
                         testing::Values(TimeOutCase{"Zero", 0, "300000"},
                                         TimeOutCase{"Negative", -5, "300000"},
                                         TimeOutCase{"Given", 250, "250"}, TimeOutCase{"Fraction", 0.5, "1"}),
                         [](const testing::TestParamInfo<TimeOutCase>& info) { return info.param.name; });

TEST_F(SoapObjectGetOne, SetsSslOnlyWhenAsked) {
  Make("http://h/r.wsdl", false, true, "", "", "", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseSSL=true"));
  calls_.clear();
  Make("http://h/r.wsdl", false, false, "", "", "", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10"));
}

TEST_F(SoapObjectGetOne, SetsTheProxyFirstThenItsGivenTextsInOrder) {
  Make("http://h/r.wsdl", true, true, "px", "8080", "pu", "pp", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseSSL=true",
                                  "ConnectorProperty UseProxy=true", "ConnectorProperty ProxyPassword=pp",
                                  "ConnectorProperty ProxyPort=8080", "ConnectorProperty ProxyServer=px",
                                  "ConnectorProperty ProxyUser=pu"));
}

TEST_F(SoapObjectGetOne, SkipsEmptyProxyTexts) {
  Make("http://h/r.wsdl", true, false, "px", "", "pu", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseProxy=true",
                                  "ConnectorProperty ProxyServer=px", "ConnectorProperty ProxyUser=pu"));
}

TEST_F(SoapObjectGetOne, SetsNoProxyPropertyWithoutUseProxy) {
  Make("http://h/r.wsdl", false, false, "px", "8080", "pu", "pp", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10"));
}

TEST_F(SoapObjectGetOne, TheClassNamesThePort) {
  modFnc::SOAPObjectGetOne("http://h/o.wsdl", "Korvan45DspOrgChart", "Roster", false, false, "", "", "", "",
                           0);
  EXPECT_EQ(calls_.front(), "mssoapinit http://h/o.wsdl|Korvan45DspOrgChart|RosterSoapPort");
}

TEST_F(SoapObjectGetOne, AFailingInitNamesTheSettingsButNotThePassword) {
  FailInit();
  try {
    Make("http://h/x.WSDL", true, false, "px", "8080", "pu", "s3cret", 10);
    FAIL() << "a failing init returned a client";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(
        e.description(),
        "WSDL not read\r\nWdslUrl : http://h/x.WSDL\r\nServiceName : Korvan2001BP\r\nClass : EngineSoapPort");
    EXPECT_EQ(e.source(), "SoapClient.mssoapinit modFnc.SOAPObjectGetOne() ");
    EXPECT_EQ(e.description().find("s3cret"), std::string::npos);
    EXPECT_EQ(e.source().find("s3cret"), std::string::npos);
  }
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/x.WSDL|Korvan2001BP|EngineSoapPort"));
}

TEST_F(SoapObjectGetOne, AFailureHidesAPasswordWrittenIntoTheUrl) {
  FailInit();
  try {
    Make("https://ana:s3cret@h:8443/x.WSDL?a=b@c", false, false, "", "", "", "", 10);
    FAIL() << "a failing init returned a client";
  } catch (const com::ComError& e) {
    EXPECT_NE(e.description().find("\r\nWdslUrl : https://ana:***@h:8443/x.WSDL?a=b@c\r\n"),
              std::string::npos)
        << e.description();
    EXPECT_EQ(e.description().find("s3cret"), std::string::npos);
  }
  EXPECT_EQ(calls_.at(1), "mssoapinit https://ana:s3cret@h:8443/x.WSDL?a=b@c|Korvan2001BP|EngineSoapPort");
}

TEST(SoapObjectGetOneWithoutClient, RaisesTheCreationErrorWithTheSettings) {
  soap::SoapClientFactory previous = soap::SetSoapClientFactory([]() -> std::unique_ptr<soap::SoapClient> {
    throw com::ComError(com::kCannotCreateComponent, "no client", "factory");
  });
  try {
    modFnc::SOAPObjectGetOne("http://h/x.WSDL", "S", "C", false, false, "", "", "", "", 0);
    ADD_FAILURE() << "a client was returned although none could be made";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kCannotCreateComponent);
    EXPECT_EQ(e.description(),
              "no client\r\nWdslUrl : http://h/x.WSDL\r\nServiceName : S\r\nClass : CSoapPort");
    EXPECT_EQ(e.source(), "factory modFnc.SOAPObjectGetOne() ");
  }
  soap::SetSoapClientFactory(std::move(previous));
}

}  // namespace
