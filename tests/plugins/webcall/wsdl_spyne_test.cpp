#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WebService.h"
#include "spyne_server.h"

// The WSDL reader against a document/literal service written with spyne, an outside SOAP
// implementation: its messages carry elements whose types are named complex types, and one
// operation returns and another takes a complex type of its own.
namespace {

constexpr const char* kPrefixes = "xsd,xsi,xs,s";

class SpyneWebServiceRead : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (testkit::SpyneServer::Available())
      server_ = std::make_unique<testkit::SpyneServer>(FLOWQUILL_SPYNE_WEBSERVICE);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    // The package is part of the set-up: without it this test fails rather than passing unseen.
    ASSERT_TRUE(server_) << "/usr/bin/python3 cannot import spyne (python3-spyne is not installed)";
    ASSERT_TRUE(server_->WaitUntilAnswering("/Stock?wsdl")) << "the spyne service did not start";
    ws_.strUrl = server_->base() + "/Stock";
    ASSERT_EQ(ws_.BuscarClasesWs(), "StockService") << ws_.lastFailure;
  }

  static std::unique_ptr<testkit::SpyneServer> server_;
  VireoWebCall::WebService ws_;
};

std::unique_ptr<testkit::SpyneServer> SpyneWebServiceRead::server_;

TEST_F(SpyneWebServiceRead, NamesTheServiceAndListsEveryOperationWithATypedResult) {
  EXPECT_EQ(ws_.SelectedWebService, "StockService");
  EXPECT_EQ(ws_.lastFailure, "");
  EXPECT_EQ(ws_.BuscarMedotosWs(kPrefixes), "GetItem,Reserve,Count,");
  // The schema is read by its namespace, whatever prefixes are typed.
  EXPECT_EQ(ws_.BuscarMedotosWs("xsd,s"), "GetItem,Reserve,Count,");
}

struct OperationCase {
  const char* method;
  std::vector<std::pair<std::string, std::string>> parameters;  // name, type
  const char* returnType;
};

TEST_F(SpyneWebServiceRead, ReadsEachOperationsParametersAndReturnTypeThroughNamedTypes) {
  const OperationCase cases[] = {
      {"GetItem", {{"code", "string"}}, "Item"},
      {"Reserve", {{"item", "Item"}, {"customer", "string"}}, "string"},
      {"Count", {{"warehouse", "string"}, {"minimum", "integer"}}, "integer"},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.method);
    ws_.SelectedMethod = c.method;
    ws_.Prefijos = kPrefixes;
    ASSERT_TRUE(ws_.BuscarParametrosRetorno());
    EXPECT_EQ(ws_.ReturnType, c.returnType);

    VireoWebCall::ParameterGrid grid;
    VireoWebCall::TextBox returnBox;
    ws_.pubdtMethodsParameters = &grid;
    ws_.pubtxtMethodReturnType = &returnBox;
    ws_.WebServiceMethodParametersInputLoad();
    std::vector<std::pair<std::string, std::string>> read;
    for (const VireoWebCall::ParameterRow& row : grid.rows) read.emplace_back(row.parameter, row.type);
    EXPECT_EQ(read, c.parameters);
    EXPECT_EQ(returnBox.text, c.returnType);
  }
}

}  // namespace
