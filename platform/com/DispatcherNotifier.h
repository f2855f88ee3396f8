#pragma once

#include <cstdint>

// What a plug-in reports back to its host while its editor runs: a button click (1 for OK, 0 for
// Cancel), the window's activation and a modification. A host makes a new one for each plug-in
// run and hands it to `cFormEngine::LoadForm`. The members do nothing and nothing listens to
// them; a plug-in relies only on each call returning, and a test may derive to watch them.
class DispatcherNotifier {
 public:
  DispatcherNotifier() = default;
  virtual ~DispatcherNotifier();
  DispatcherNotifier(const DispatcherNotifier&) = delete;
  DispatcherNotifier& operator=(const DispatcherNotifier&) = delete;

  virtual void FormActivate();
  virtual void FormModified();
  virtual void ButtonClick(int32_t DSPButton);
};
