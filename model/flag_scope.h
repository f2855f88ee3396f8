#pragma once

namespace model {

// Gives a flag a value for the length of a scope (true unless told otherwise) and puts back the
// value it had, also when the scope ends with an error, so a failing handler never leaves the
// flag changed and a guarded step inside another keeps the outer one's guard.
class FlagScope {
 public:
  explicit FlagScope(bool& flag, bool value = true) : flag_(flag), previous_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = previous_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace model
