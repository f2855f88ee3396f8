// The SOAP client against a repository server built on spyne, an outside SOAP implementation:
// what one side writes the other must read, with no shared code to hide a misreading.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "com/com_error.h"
#include "modFnc.h"
#include "proxy_test_support.h"
#include "soap/soap_client.h"
#include "xml/xml.h"
#include "xmlFncReturn.h"

extern char** environ;

namespace {

using namespace std::string_literals;

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kWsdlPath = "/QuillSync/Korvan2001BP.WSDL";

// Starts `argv` with its stdout on `outFd` (or left as it is for -1); returns the process id,
// or -1 when it could not be started.
pid_t Spawn(const std::vector<std::string>& argv, int outFd) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, args.front(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// True when Debian's own Python can import spyne.
bool SpyneAvailable() {
  const pid_t pid = Spawn({kPython, "-c", "import spyne"}, -1);
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first line `fd` gives within `timeout`, without its line break; "" when none comes.
std::string ReadFirstLine(int fd, std::chrono::milliseconds timeout) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd wait{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (poll(&wait, 1, int(left.count()) + 1) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
  return "";
}

// The spyne repository server as a child process, stopped by its process id when destroyed.
class SpyneServer {
 public:
  SpyneServer() {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    pid_ = Spawn({kPython, FLOWQUILL_SPYNE_REPOSITORY, "0"}, pipeFds[1]);
    close(pipeFds[1]);
    if (pid_ > 0) port_ = std::atoi(ReadFirstLine(pipeFds[0], std::chrono::seconds(20)).c_str());
    close(pipeFds[0]);
  }
  ~SpyneServer() { Stop(); }
  SpyneServer(const SpyneServer&) = delete;
  SpyneServer& operator=(const SpyneServer&) = delete;

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // True once the server hands out its WSDL.
  bool WaitUntilAnswering() const {
    if (port_ <= 0) return false;
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(std::chrono::milliseconds(500));
    for (int attempt = 0; attempt < 50; ++attempt) {
      auto answer = client.Get(kWsdlPath);
      if (answer && answer->status == 200) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  // Asks the process to end, and ends it outright when it has not within two seconds.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  pid_t pid_ = -1;
  int port_ = 0;
};

// The spyne server beside each test, reached through the SOAP client and through the repository
// engine, with the real client in force.
class SpyneRepository : public proxytest::ProxyTest {
 protected:
  void SetUp() override {
    if (!SpyneAvailable()) GTEST_SKIP() << kPython << " cannot import spyne";
    ProxyTest::SetUp();
    soap::SetSoapClientFactory({});
    server_ = std::make_unique<SpyneServer>();
    ASSERT_TRUE(server_->WaitUntilAnswering()) << "the spyne repository server did not answer";
  }
  void TearDown() override {
    server_.reset();
    ProxyTest::TearDown();
  }

  // The ReturnValue of the operation called with `arguments` through a client bound to the
  // repository's service.
  std::string CallClient(const std::string& operation, const std::vector<com::Value>& arguments) {
    auto client = modFnc::SOAPObjectGetOne(server_->base() + kWsdlPath, "Korvan2001BP", "Engine", false,
                                           false, "", "", "", "", 5000);
    return xmlFncReturn::fncReturnGetReturnValueFromString(client->Call(operation, arguments));
  }

  // What the repository engine, given the server's address, returns for the operation.
  com::Value Invoke(const std::string& operation, const std::vector<com::Value>& arguments) {
    return MakeEngine("VireoRepoLink.Engine", "SOAP", server_->base())->Invoke(operation, arguments);
  }

  void Add(int64_t id, const std::string& description, const std::string& definition) {
    EXPECT_EQ(Invoke("BusinessProcessAdd", {"u"s, "p"s, id, int64_t(1), description, definition, int64_t(1)}),
              com::Value(""s));
  }

  std::string GetAll() { return std::get<std::string>(Invoke("BusinessProcessGetAll", {"u"s, "p"s})); }

  std::unique_ptr<SpyneServer> server_;
};

// A field of each business process GetAll lists, in order.
std::vector<std::string> Listed(const std::string& listing, const std::string& field) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(listing)) << listing;
  std::vector<std::string> values;
  for (const xml::Node& process : dom.selectNodes("/BusinessProcesses/BusinessProcess"))
    values.push_back(process.selectSingleNode(field).text());
  return values;
}

TEST_F(SpyneRepository, ConnectSendsTheUserAndReadsTheReturnValue) {
  EXPECT_EQ(CallClient("Connect", {"ana.ruiz"s, "secret"s}), "ana.ruiz");
  EXPECT_EQ(Invoke("Connect", {"ana.ruiz"s, "secret"s}), com::Value("ana.ruiz"s));
}

TEST_F(SpyneRepository, GetAllListsNothingBeforeAnAdd) {
  EXPECT_EQ(CallClient("BusinessProcessGetAll", {"u"s, "p"s, server_->base()}),
            "<BusinessProcesses></BusinessProcesses>");
  EXPECT_EQ(GetAll(), "<BusinessProcesses></BusinessProcesses>");
}

// The definition crosses the wire twice (as an argument, then inside the CDATA of the answer)
// and must come back exactly, markup, "]]>" and non-ASCII letters included.
TEST_F(SpyneRepository, AddedDefinitionsComeBackIntactThroughGetAll) {
  const std::string tricky = "<Net a=\"1 & 2\"><![CDATA[x]]></Net> a<b && c]]>d ñandú";
  Add(7, "Compras & Pagos", tricky);
  Add(8, "Second", "<Net/>");
  const std::string listing = GetAll();
  EXPECT_EQ(Listed(listing, "PngDefinition"), (std::vector<std::string>{tricky, "<Net/>"}));
  EXPECT_EQ(Listed(listing, "PngDescription"), (std::vector<std::string>{"Compras & Pagos", "Second"}));
  EXPECT_EQ(Listed(listing, "PngId"), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(Listed(listing, "WsdlUrl"), (std::vector<std::string>{server_->base(), server_->base()}));
}

TEST_F(SpyneRepository, AFaultOfTheServerArrivesAsAnError) {
  try {
    CallClient("Connect", {"fault"s, "p"s});
    FAIL() << "a SOAP Fault was taken for an answer";
  } catch (const com::ComError& error) {
    EXPECT_NE(error.description().find("The user fault may not connect"), std::string::npos)
        << error.description();
    EXPECT_NE(error.description().find("Client.Refused"), std::string::npos) << error.description();
  }
}

}  // namespace
