#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "xml/xml.h"

// A SOAP peer on 127.0.0.1 for the client's tests: it serves WSDL documents by path, records
// every POST and answers it with the handler in force.
namespace soaptest {

// A loopback port that nobody listens on: a socket binds a free one and closes it.
inline int RefusedPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(socket);
  return ntohs(address.sin_port);
}

struct RecordedRequest {
  std::string path;
  std::string body;
  std::string contentType;
  std::string soapAction;
  std::string proxyAuthorization;
};

// One request as it reached the peer, WSDL fetches included, in the order they came.
struct SeenRequest {
  std::string method;
  std::string path;
  std::string soapAction;
  std::string body;
};

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

class SoapTestServer {
 public:
  explicit SoapTestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      seen_.push_back({"GET", request.path, {}, {}});
      auto found = documents_.find(request.path);
      if (found == documents_.end()) {
        response.status = 404;
        return;
      }
      response.set_content(found->second, "text/xml");
    });
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back({request.path, request.body, request.get_header_value("Content-Type"),
                             request.get_header_value("SOAPAction"),
                             request.get_header_value("Proxy-Authorization")});
        seen_.push_back({"POST", request.path, request.get_header_value("SOAPAction"), request.body});
        handler = handler_;
      }
      if (handler) handler(request, response);
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be missed and leave the loop running for ever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SoapTestServer() {
    server_->stop();
    thread_.join();
  }
  SoapTestServer(const SoapTestServer&) = delete;
  SoapTestServer& operator=(const SoapTestServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Serves `wsdl` at `path` with `address` in place of "@ADDRESS@".
  void ServeWsdl(const std::string& path, std::string wsdl, const std::string& address) {
    for (size_t at = wsdl.find("@ADDRESS@"); at != std::string::npos; at = wsdl.find("@ADDRESS@")) {
      wsdl.replace(at, 9, address);
    }
    std::lock_guard lock(mutex_);
    documents_[path] = std::move(wsdl);
  }
  void Answer(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  std::vector<RecordedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<SeenRequest> Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> documents_;
  std::vector<RecordedRequest> requests_;
  std::vector<SeenRequest> seen_;
  Handler handler_;
};

constexpr const char* kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

// An answer whose response element `wrapper` holds one result element with `result` as its text.
inline std::string ResultEnvelope(const std::string& wrapper, const std::string& result) {
  xml::Document dom;
  xml::Node envelope =
      dom.setDocumentElement(dom.createNode(xml::NodeType::Element, "s:Envelope", kEnvelopeNs));
  xml::Node body = envelope.appendChild(dom.createNode(xml::NodeType::Element, "s:Body", kEnvelopeNs));
  xml::Node response = body.appendChild(dom.createNode(xml::NodeType::Element, "r:" + wrapper, "urn:answer"));
  response.appendChild(dom.createElement("Result")).setText(result);
  return dom.xml();
}

inline std::string FaultEnvelope(const std::string& code, const std::string& text) {
  return std::string("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"") + kEnvelopeNs +
         "\"><s:Body><s:Fault><faultcode>" + code + "</faultcode><faultstring>" + text +
         "</faultstring></s:Fault></s:Body></s:Envelope>";
}

}  // namespace soaptest
