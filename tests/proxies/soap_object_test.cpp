#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "modFnc.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Writes down every set-up call a client receives, in order, as "Kind Name=value".
class RecordingClient : public soap::SoapClient {
 public:
  RecordingClient(std::vector<std::string>& calls, bool failInit) : calls_(calls), failInit_(failInit) {}

  void ClientProperty(const std::string& pName, const soap::Value& pValue) override {
    calls_.push_back("ClientProperty " + pName + "=" + Text(pValue));
  }
  void mssoapinit(const std::string& pWsdlUrl, const std::string& pServiceName,
                  const std::string& pPortName) override {
    calls_.push_back("mssoapinit " + pWsdlUrl + "|" + pServiceName + "|" + pPortName);
    if (failInit_) throw com::ComError(53, "WSDL not read", "SoapClient.mssoapinit");
  }
  void ConnectorProperty(const std::string& pName, const soap::Value& pValue) override {
    calls_.push_back("ConnectorProperty " + pName + "=" + Text(pValue));
  }
  std::string Call(const std::string& pOperation, const std::vector<soap::Value>& pArguments) override {
    return {};
  }

 private:
  static std::string Text(const soap::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const double* number = std::get_if<double>(&value))
      return *number == std::floor(*number) ? com::ToText(static_cast<int64_t>(*number))
                                            : com::DoubleToText(*number);
    if (const int64_t* whole = std::get_if<int64_t>(&value)) return com::ToText(*whole);
    return std::get<std::string>(value);
  }

  std::vector<std::string>& calls_;
  bool failInit_;
};

class SoapObjectGetOne : public testing::Test {
 protected:
  void SetUp() override {
    previous_ =
        soap::SetSoapClientFactory([this] { return std::make_unique<RecordingClient>(calls_, failInit_); });
  }
  void TearDown() override { soap::SetSoapClientFactory(std::move(previous_)); }

  // A client for the repository's service with the switches and texts given.
  void Make(const std::string& url, bool useProxy, bool useSSL, const std::string& server,
            const std::string& port, const std::string& user, const std::string& password, double timeOut) {
    modFnc::SOAPObjectGetOne(url, "Korvan2001BP", "Engine", useProxy, useSSL, server, port, user, password,
                             timeOut);
  }

  std::vector<std::string> calls_;
  bool failInit_ = false;

 private:
  soap::SoapClientFactory previous_;
};

struct SchemeCase {
  const char* name;
  std::string url;
  bool serverRequest;
};

class WsdlSchemes : public SoapObjectGetOne, public testing::WithParamInterface<SchemeCase> {};

// An https address, in any case, has the WSDL fetched through the server request before init.
TEST_P(WsdlSchemes, SetTheServerRequestBeforeInitForHttpsOnly) {
  Make(GetParam().url, false, false, "", "", "", "", 1000);
  std::vector<std::string> expected;
  if (GetParam().serverRequest) expected.push_back("ClientProperty ServerHTTPRequest=True");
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

class TimeOuts : public SoapObjectGetOne, public testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOuts, ZeroOrLessMeansFiveMinutes) {
  Make("http://h/r.wsdl", false, false, "", "", "", "", GetParam().timeOut);
  EXPECT_EQ(calls_.at(1), std::string("ConnectorProperty Timeout=") + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Client, TimeOuts,
                         testing::Values(TimeOutCase{"Zero", 0, "300000"},
                                         TimeOutCase{"Negative", -5, "300000"},
                                         TimeOutCase{"Given", 250, "250"},
                                         TimeOutCase{"Fraction", 0.5, "1"}),
                         [](const testing::TestParamInfo<TimeOutCase>& info) { return info.param.name; });

TEST_F(SoapObjectGetOne, SetsSslOnlyWhenAsked) {
  Make("http://h/r.wsdl", false, true, "", "", "", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseSSL=True"));
  calls_.clear();
  Make("http://h/r.wsdl", false, false, "", "", "", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10"));
}

TEST_F(SoapObjectGetOne, SetsTheProxyFirstThenItsGivenTextsInOrder) {
  Make("http://h/r.wsdl", true, true, "px", "8080", "pu", "pp", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseSSL=True",
                                  "ConnectorProperty UseProxy=True", "ConnectorProperty ProxyPassword=pp",
                                  "ConnectorProperty ProxyPort=8080", "ConnectorProperty ProxyServer=px",
                                  "ConnectorProperty ProxyUser=pu"));
}

TEST_F(SoapObjectGetOne, SkipsEmptyProxyTexts) {
  Make("http://h/r.wsdl", true, false, "px", "", "pu", "", 10);
  EXPECT_THAT(calls_, ElementsAre("mssoapinit http://h/r.wsdl|Korvan2001BP|EngineSoapPort",
                                  "ConnectorProperty Timeout=10", "ConnectorProperty UseProxy=True",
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
  failInit_ = true;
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
  failInit_ = true;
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
