#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace com {

// An outgoing event of a component: subscribers run synchronously, in the order they
// subscribed, inside the call that raises it. An error a subscriber raises reaches that caller.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Unsubscribe.
  int Subscribe(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }

  void Unsubscribe(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }

  void Raise(Args... args) const {
    auto copy = handlers_;  // a handler may unsubscribe while it runs
    for (const auto& h : copy) h.second(args...);
  }

  bool HasSubscribers() const { return !handlers_.empty(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

// The handlers one owner subscribed to events that outlive it; they are unsubscribed when it goes.
class Subscriptions {
 public:
  Subscriptions() = default;
  ~Subscriptions() {
    for (const auto& stop : stops_) stop();
  }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  template <class... Args, class Handler>
  void listen(Event<Args...>& event, Handler handler) {
    int token = event.Subscribe(std::move(handler));
    stops_.push_back([&event, token] { event.Unsubscribe(token); });
  }

 private:
  std::vector<std::function<void()>> stops_;
};

}  // namespace com
