#include "Misc.h"

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include "syscall_errors.h"
#include "ui/ui_services.h"

namespace {

void EndAtOnce(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

bool HasWindowSystem() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void Wait(int32_t milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// True when a debugger traces the process (its tracer's id in /proc/self/status is not 0).
bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  constexpr std::string_view kTracer = "TracerPid:";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(kTracer, 0) == 0) return std::strtol(line.c_str() + kTracer.size(), nullptr, 10) != 0;
  return false;
}

QWidget* WindowOf(int32_t hwnd) { return hwnd == 0 ? nullptr : QWidget::find(WId(uint32_t(hwnd))); }

template <class Map>
bool MapPoint(int32_t hwnd, int32_t& x, int32_t& y, Map map) {
  QWidget* window = WindowOf(hwnd);
  if (!window) return false;
  const QPoint mapped = map(*window, QPoint(x, y));
  x = mapped.x();
  y = mapped.y();
  return true;
}

}  // namespace

Misc::Misc(ui::UiServices& ui) : endProgram(EndAtOnce), ui_(ui) {}

int32_t Misc::Beep(int32_t Frequency, int32_t Duration) const {
  if (Frequency < 37 || Frequency > 32767 || !HasWindowSystem()) return 0;
  QApplication::beep();
  Wait(Duration);
  return 1;
}

std::string Misc::BrowseForFolder(int32_t OwnerHWND, const std::string& Prompt) const {
  return ui_.ChooseFolder(ui::FolderChoice{Prompt, OwnerHWND}).value_or(std::string());
}

void Misc::AppFatalExit(const std::string& MessageText) const {
  ui_.Inform("Flowquill", MessageText, ui::Icon::Critical);
  endProgram(1);
}

void Misc::AppSleep(int32_t Milliseconds) const { Wait(Milliseconds); }

void Misc::AppBreak() const {
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

void Misc::AppFatalExitIllegalOperation() const {
  syscalls::RaiseNotSupported("AppFatalExitIllegalOperation");
}

void Misc::MessageBeep(int32_t BeepType) const {
  if (HasWindowSystem()) QApplication::beep();
}

bool Misc::CoordsClientToScreen(int32_t ClientHWND, int32_t& X, int32_t& Y) const {
  return MapPoint(ClientHWND, X, Y, [](QWidget& w, QPoint p) { return w.mapToGlobal(p); });
}

bool Misc::CoordsScreenToClient(int32_t ClientHWND, int32_t& X, int32_t& Y) const {
  return MapPoint(ClientHWND, X, Y, [](QWidget& w, QPoint p) { return w.mapFromGlobal(p); });
}
