#include "device_context.h"

#include <map>

namespace syscalls {

namespace {

struct Contexts {
  std::map<int32_t, DeviceContext> open;
  // Handles are never given twice, so a released handle cannot reach a newer device.
  int32_t next = 0x10000;
};

Contexts& All() {
  static Contexts contexts;
  return contexts;
}

}  // namespace

int32_t OpenDeviceContext(QPaintDevice& device) {
  Contexts& contexts = All();
  const int32_t handle = contexts.next++;
  contexts.open[handle] = DeviceContext{&device, QPoint(0, 0), 0};
  return handle;
}

bool ReleaseDeviceContext(int32_t hDC) { return All().open.erase(hDC) > 0; }

DeviceContext* FindDeviceContext(int32_t hDC) {
  auto found = All().open.find(hDC);
  return found == All().open.end() ? nullptr : &found->second;
}

}  // namespace syscalls
