#pragma once

#include <iosfwd>

#include "host_options.h"

namespace pluginhost {

// What the driver's run ended with, as its exit status.
enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2, kNotStarted = 3 };

// Runs the plug-in `pOptions` names as the designer's host does: creates "<library>.cFormEngine"
// through the plug-in loader, then SetPathData, LoadForm (a new notifier, no languages, the current
// skin), SetData with the dispatcher document, SetActividadFinal when asked, ShowForm while the
// modal driver acts on its window, and GetData, whose answer goes to `pOut`. With the trace on,
// each call and each notifier event goes to `pErr` as it happens; the document is never traced.
// A raised error goes to `pErr` as number, description and source. Needs a QApplication.
ExitStatus RunHost(const HostOptions& pOptions, std::istream& pIn, std::ostream& pOut, std::ostream& pErr);

}  // namespace pluginhost
