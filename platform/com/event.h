#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace com {

// An outgoing event of a component: subscribers run synchronously, in the order they
// subscribed, inside the call that raises it. An error a subscriber raises reaches that caller.
// A raise runs the subscribers of the moment it starts, whoever subscribes or leaves meanwhile;
// the list is replaced rather than changed, so that a raise only holds on to it.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Unsubscribe.
  int Subscribe(Handler handler) {
    auto next = std::make_shared<List>(handlers_ ? *handlers_ : List());
    next->emplace_back(++lastToken_, std::move(handler));
    handlers_ = std::move(next);
    return lastToken_;
  }

  void Unsubscribe(int token) {
    if (!handlers_) return;
    auto next = std::make_shared<List>(*handlers_);
    std::erase_if(*next, [token](const auto& h) { return h.first == token; });
    handlers_ = std::move(next);
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> current = handlers_;  // a handler may unsubscribe while it runs
    if (!current) return;
    for (const auto& h : *current) h.second(args...);
  }

  bool HasSubscribers() const { return handlers_ && !handlers_->empty(); }

 private:
  using List = std::vector<std::pair<int, Handler>>;
  std::shared_ptr<const List> handlers_;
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
