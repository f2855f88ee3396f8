#pragma once

#include <string>
#include <utility>

#include "com/com_error.h"
#include "com/location.h"

namespace ui {
class UiServices;
}

// What the trace control does with an error it reports itself: the critical box and the block
// in its log.
namespace replay {

// The title of the control's boxes and the name of its log file.
inline constexpr const char* kTraceCtlTitle = "VireoReplay";

// Shows "Error." with the error's description and source; without services nothing is shown.
void ShowErrorBox(ui::UiServices* pUi, const com::ComError& pError);
// Appends the error's block, `pLocation` after its source, to the control's log in the config
// folder. A log that cannot be written loses the block and raises nothing.
void AppendToLog(const com::ComError& pError, const std::string& pLocation) noexcept;

// " TraceCtl.<pName>() ", the control's place in an error's source.
inline std::string TraceLocation(const char* pName) { return " TraceCtl." + std::string(pName) + "() "; }

// Runs `pBody`; an error leaving it carries the control's place after its source.
template <class Body>
void WithTraceLocation(const char* pName, Body&& pBody) {
  const std::string location = TraceLocation(pName);
  com::WithLocation(location.c_str(), std::forward<Body>(pBody));
}

}  // namespace replay
