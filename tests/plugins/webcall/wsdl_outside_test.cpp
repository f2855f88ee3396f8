// The WSDL readers against descriptions that other SOAP stacks wrote: the WSDLs that Debian's
// packages ship (written by gSOAP-era toolkits, Perl, Ruby, Java and KDSoap samples, VMware's
// API with its imported schemas) and the ones spyne generates at test time in SOAP 1.1, SOAP 1.2
// and bare style. python3-zeep, run by Debian's Python, reads each document too and is the
// reference: the operations and parameters of every SOAP port must be the same. Each document is
// served over HTTP from 127.0.0.1, so that its imports are followed as a user's would be.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WebService.h"
#include "soap/soap_client.h"
#include "spyne_server.h"
#include "testkit.h"
#include "wsdl_download.h"
#include "xml/xml.h"

namespace {

namespace fsys = std::filesystem;

// Where the set-up script's packages put the WSDLs (one package may ship several).
struct OutsideWsdl {
  const char* name;
  const char* path;
};

const OutsideWsdl kPackaged[] = {
    {"KdsoapBankGui", "/usr/share/doc/libkdsoap-dev/examples/bank_gui/BLZService.wsdl"},
    {"KdsoapBankWsdl", "/usr/share/doc/libkdsoap-dev/examples/bank_wsdl/BLZService.wsdl"},
    {"KdsoapHelloClient", "/usr/share/doc/libkdsoap-dev/examples/helloworld_client/helloworld.wsdl"},
    {"KdsoapHelloServer", "/usr/share/doc/libkdsoap-dev/examples/helloworld_server/helloworld.wsdl"},
    {"SoapLiteDocLiteral", "/usr/share/doc/libsoap-lite-perl/examples/WSDL/say_hello_doclit.wsdl"},
    {"SoapLiteRpcEncoded", "/usr/share/doc/libsoap-lite-perl/examples/WSDL/say_hello_rpcenc.wsdl"},
    {"SoapLiteRpcLiteral", "/usr/share/doc/libsoap-lite-perl/examples/WSDL/say_hello_rpclit.wsdl"},
    {"SoapWsdlCxfHello", "/usr/share/doc/libsoap-wsdl-perl/examples/java/cxf/11_helloworld.wsdl"},
    {"SoapWsdlHello", "/usr/share/doc/libsoap-wsdl-perl/examples/wsdl/11_helloworld.wsdl"},
    {"SoapWsdlPerson", "/usr/share/doc/libsoap-wsdl-perl/examples/wsdl/Person.wsdl"},
    {"ArcEcho", "/usr/share/arc/examples/echo/echo.wsdl"},
    {"Paracite", "/usr/share/doc/libbiblio-citation-parser-perl/examples/webservice/paracite.wsdl"},
    {"XmlstarletQuote", "/usr/share/doc/xmlstarlet/examples/wsdl/quote.wsdl"},
    {"VmwarePbm55", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/5.5/pbmService.wsdl"},
    {"VmwarePbm60", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/6.0/pbmService.wsdl"},
    {"VmwarePbm65", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/6.5/pbmService.wsdl"},
    {"VmwarePbm67", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/6.7/pbmService.wsdl"},
    {"VmwarePbm70", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/7.0/pbmService.wsdl"},
    {"VmwarePbmBindings70", "/usr/lib/python3/dist-packages/oslo_vmware/wsdl/7.0/pbm.wsdl"},
#define SOAP4R "/usr/share/rubygems-integration/all/gems/soap4r-ruby1.9-2.0.5/sample/"
    {"Soap4rHelloClient", SOAP4R "basic/wsdl_helloworld/client/hws.wsdl"},
    {"Soap4rHelloServer", SOAP4R "basic/wsdl_helloworld/server/hws.wsdl"},
    {"Soap4rDocumentLiteral", SOAP4R "howto/documentliteral/echo.wsdl"},
    {"Soap4rFault", SOAP4R "howto/wsdl_fault/fault/fault.wsdl"},
    {"Soap4rMultiFault", SOAP4R "howto/wsdl_fault/multifault/fault.wsdl"},
    {"Soap4rHash", SOAP4R "howto/wsdl_hash/hash.wsdl"},
    {"Soap4rStockQuote", SOAP4R "showcase/soap/mssoap/stockQuoteService.wsdl"},
    {"Soap4rRaaSoap", SOAP4R "showcase/soap/raa2.4/raa.wsdl"},
    {"Soap4rSoapBox", SOAP4R "showcase/soap/soapbox/SoapBoxWebService.wsdl"},
    {"Soap4rSoapBoxRaw", SOAP4R "showcase/soap/soapbox/SoapBoxWebServiceWithRawXML.wsdl"},
    {"Soap4rAdwords", SOAP4R "showcase/wsdl/googleAdwords/CampaignService.wsdl"},
    {"Soap4rRaaWsdl", SOAP4R "showcase/wsdl/raa2.4/raa.wsdl"},
    {"Soap4rRnnHash", SOAP4R "showcase/wsdl/rnn/rnn-hash.wsdl"},
    {"Soap4rRnn", SOAP4R "showcase/wsdl/rnn/rnn.wsdl"},
    {"Soap4rBasicAuth", SOAP4R "soapheader/soapext_basicauth/mms_MizGIS.wsdl"},
#undef SOAP4R
};

// The paths the spyne services are served at, each WSDL at <path>?wsdl.
const char* const kSpynePaths[] = {"/Soap11", "/Soap12", "/Bare", "/Extras", "/Rpc"};

// One operation of a listing: its port (service and port name) and its parameters.
using Listing = std::map<std::string, std::vector<std::string>>;  // "service|port|operation" -> names

// Serves files of the package folders by their absolute path, so relative imports resolve.
class FileServer {
 public:
  FileServer() {
    server_.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
      const std::string path = request.path;
      const bool allowed = (path.rfind("/usr/share/", 0) == 0 || path.rfind("/usr/lib/python3/", 0) == 0) &&
                           path.find("..") == std::string::npos;
      if (!allowed || !fsys::is_regular_file(path)) {
        response.status = 404;
        return;
      }
      response.set_content(testkit::ReadAll(path), "text/xml");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FileServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, separator)) items.push_back(item);
  if (!text.empty() && text.back() == separator) items.emplace_back();
  return items;
}

// zeep's listing of every address: the operations of its SOAP ports, or why zeep failed.
struct ZeepReading {
  std::map<std::string, Listing> listings;
  std::map<std::string, std::string> failures;
};

ZeepReading RunZeep(const std::vector<std::string>& addresses) {
  std::string command = "/usr/bin/python3 " FLOWQUILL_ZEEP_LISTING;
  for (const std::string& address : addresses) command += " '" + address + "'";
  const auto [status, output] = testkit::RunCommand(command + " 2>/dev/null");
  EXPECT_EQ(status, 0) << output;
  ZeepReading reading;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("OP ", 0) == 0) {
      const std::vector<std::string> fields = Split(line.substr(3), '|');
      if (fields.size() != 6) continue;
      std::vector<std::string> parameters =
          fields[5].empty() ? std::vector<std::string>() : Split(fields[5], ',');
      reading.listings[fields[0]][fields[1] + "|" + fields[2] + "|" + fields[4]] = parameters;
    } else if (line.rfind("FAILED ", 0) == 0) {
      const size_t bar = line.find('|');
      reading.failures[line.substr(7, bar - 7)] = line.substr(bar + 1);
    }
  }
  return reading;
}

// What the wizard's reader lists for the address: the callable operations of every SOAP port,
// and the operations it lists as not callable, with the reason.
struct OurReading {
  Listing callable;
  std::map<std::string, std::string> refused;
  std::string failure;
};

OurReading ReadHere(const std::string& address) {
  OurReading reading;
  VireoWebCall::WebService ws;
  ws.strUrl = address;
  ws.BuscarClasesWs();
  reading.failure = ws.lastFailure;
  for (const soap::WsdlService& service : ws.description.services)
    for (const soap::WsdlPort& port : service.ports) {
      if (port.version == soap::SoapVersion::None) continue;
      for (const auto& [name, operation] : port.operations) {
        const std::string key = service.name + "|" + port.name + "|" + name;
        if (!operation.unusable.empty())
          reading.refused[key] = operation.unusable;
        else
          reading.callable[key] = operation.parameters;
      }
    }
  return reading;
}

std::string Keys(const Listing& listing) {
  std::string text;
  for (const auto& [key, parameters] : listing) text += key + "(" + std::to_string(parameters.size()) + ") ";
  return text;
}

class OutsideWsdls : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    files_ = std::make_unique<FileServer>();
    if (testkit::SpyneServer::Available())
      spyne_ = std::make_unique<testkit::SpyneServer>(FLOWQUILL_SPYNE_SERVICES);
    if (spyne_ && !spyne_->WaitUntilAnswering("/Soap11?wsdl")) spyne_.reset();
  }
  static void TearDownTestSuite() {
    spyne_.reset();
    files_.reset();
  }

  // The address of the case: a packaged file, or one of spyne's services.
  static std::string Address(const std::string& name) {
    for (const OutsideWsdl& wsdl : kPackaged)
      if (name == wsdl.name) return files_->Url(wsdl.path);
    for (const char* path : kSpynePaths)
      if (name == std::string("Spyne") + (path + 1)) return spyne_ ? spyne_->base() + path + "?wsdl" : "";
    return {};
  }
  static std::string PathOf(const std::string& name) {
    for (const OutsideWsdl& wsdl : kPackaged)
      if (name == wsdl.name) return wsdl.path;
    return {};
  }

  static std::unique_ptr<FileServer> files_;
  static std::unique_ptr<testkit::SpyneServer> spyne_;
};

std::unique_ptr<FileServer> OutsideWsdls::files_;
std::unique_ptr<testkit::SpyneServer> OutsideWsdls::spyne_;

TEST_P(OutsideWsdls, OperationsAndParametersAreZeeps) {
  const std::string name = GetParam();
  const std::string path = PathOf(name);
  // The packages are part of the set-up: a missing one fails rather than passing unseen.
  if (!path.empty()) {
    ASSERT_TRUE(fsys::exists(path)) << path << " is not installed: run scripts/setup.sh";
  } else {
    ASSERT_TRUE(spyne_) << "/usr/bin/python3 cannot import spyne";
  }
  const std::string address = Address(name);
  const OurReading here = ReadHere(address);
  const ZeepReading reading = RunZeep({address});
  const auto failed = reading.failures.find(address);
  const Listing zeep = reading.listings.count(address) ? reading.listings.at(address) : Listing();
  const size_t zeepCount = zeep.size();
  if (failed != reading.failures.end()) {
    // zeep cannot read it at all; the readers still list what they can, or say why not.
    std::cout << "[ table ] " << name << " | zeep: fails (" << failed->second.substr(0, 60)
              << ") | here: " << here.callable.size() << " callable, " << here.refused.size()
              << " listed as not callable" << std::endl;
    EXPECT_TRUE(!here.callable.empty() || !here.failure.empty());
    return;
  }
  EXPECT_EQ(Keys(here.callable), Keys(zeep)) << here.failure;
  for (const auto& [key, parameters] : zeep) {
    const auto ours = here.callable.find(key);
    if (ours == here.callable.end()) continue;
    EXPECT_EQ(ours->second, parameters) << key;
  }
  std::cout << "[ table ] " << name << " | zeep: " << zeepCount << " | here: " << here.callable.size()
            << " callable, " << here.refused.size() << " listed as not callable";
  for (const auto& [key, reason] : here.refused) std::cout << " [" << key << ": " << reason << "]";
  std::cout << std::endl;

  // The client binds to every SOAP port the wizard offers, over the same address.
  std::set<std::pair<std::string, std::string>> ports;
  for (const auto& [key, parameters] : here.callable) {
    const std::vector<std::string> parts = Split(key, '|');
    ports.emplace(parts[0], parts[1]);
  }
  for (const auto& [service, port] : ports) {
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    EXPECT_NO_THROW(client->mssoapinit(address, service, port)) << service << "/" << port;
  }
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const OutsideWsdl& wsdl : kPackaged) names.push_back(wsdl.name);
  for (const char* path : kSpynePaths) names.push_back(std::string("Spyne") + (path + 1));
  return names;
}

INSTANTIATE_TEST_SUITE_P(Stacks, OutsideWsdls, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
