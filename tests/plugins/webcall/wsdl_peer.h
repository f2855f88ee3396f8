/*
 * Runs an httplib server on its own thread, so that a test can send it real requests over
 * loopback. The server side records a request and copies the handler under mutex_, while the test
 * swaps the handler and reads the record under the same mutex. handler_ starts empty, so Answer or
 * Serve has to come before the first request.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace webcalltest {

// A loopback peer that records each GET (target with its query, and content type) and answers
// with the handler in force.
class WsdlPeer {
 public:
  explicit WsdlPeer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::string target = request.path;
      // A parameter without a value is recorded by its name alone, so a GET of /stock.asmx?WSDL is
      // kept as "/stock.asmx?WSDL".
      for (const auto& [key, value] : request.params)
        target += "?" + key + (value.empty() ? "" : "=" + value);
      httplib::Server::Handler handler;
      {
        std::lock_guard lock(mutex_);
        targets_.push_back(target + " " + request.get_header_value("Content-Type"));
        handler = handler_;
      }
      // Runs on the copy with the mutex released, so a handler that sleeps does not hold up Answer
      // or targets().
      handler(request, response);
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~WsdlPeer() {
    // Makes listen_after_bind return; without it the join below would wait forever.
    server_->stop();
    thread_.join();
  }
  void Answer(httplib::Server::Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  void Serve(const std::string& text) {
    Answer([text](const httplib::Request&, httplib::Response& r) { r.set_content(text, "text/xml"); });
  }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  httplib::Server::Handler handler_;
  std::vector<std::string> targets_;
};

}  // namespace webcalltest
