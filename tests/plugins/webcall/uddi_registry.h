#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace webcalltest {

// A loopback UDDI registry: records each POSTed envelope and answers each kind of inquiry with the
// fixture given for it, with the status given.
class FakeRegistry {
 public:
  explicit FakeRegistry(std::unique_ptr<httplib::Server> pServer = std::make_unique<httplib::Server>(),
                        std::string pScheme = "http")
      : server_(std::move(pServer)), scheme_(std::move(pScheme)) {
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.body);
      contentTypes_.push_back(request.get_header_value("Content-Type"));
      for (const auto& [message, answer] : answers_) {
        // The key starts with "<", so "find_business" matches "<find_business ..." but not a
        // prefixed tag such as "<u:find_business". If several keys occur in the body, the first in
        // map order wins.
        if (request.body.find(message) == std::string::npos) continue;
        response.status = answer.first;
        response.set_content(answer.second, "text/xml; charset=utf-8");
        return;
      }
      // Reached when no answer fits; the request has been recorded by then all the same.
      response.status = 500;
    });
    // Binding comes before the thread starts, so port_ is set before anything reads it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeRegistry() {
    // Stopping makes listen_after_bind return; without it the join would wait forever.
    server_->stop();
    thread_.join();
  }
  // Answers the inquiry `pMessage` ("find_business") with `pText` from now on.
  void Answer(const std::string& pMessage, const std::string& pText, int pStatus = 200) {
    std::lock_guard lock(mutex_);
    answers_["<" + pMessage] = std::make_pair(pStatus, pText);
  }
  std::string Url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/uddi/inquiry"; }
  std::vector<std::string> Requests() {
    // The copy is made under the lock, as the server thread may be appending to the list.
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<std::string> ContentTypes() {
    std::lock_guard lock(mutex_);
    return contentTypes_;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::vector<std::string> requests_;
  std::vector<std::string> contentTypes_;
};

}  // namespace webcalltest
