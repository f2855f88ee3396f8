#include "kit/ErrorLog.h"

#include <ctime>

#include "config_folder.h"
#include "log/ErrorLog.h"

namespace kit {

namespace {

// The description on one line, each run of line breaks one blank, so that a block stays six
// lines whatever the error says.
std::string OneLine(const std::string& pText) {
  std::string line;
  for (const char c : pText) {
    const bool lineBreak = c == '\r' || c == '\n';
    if (!lineBreak)
      line += c;
    else if (line.empty() || line.back() != ' ')
      line += ' ';
  }
  return line;
}

}  // namespace

void AppendErrorBlock(const std::string& pFileName, const com::ComError& pError,
                      const std::string& pText) noexcept {
  try {
    char date[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &local);
    // The designer's own log layout and roll-over: kept to ErrorLog::kMaxBytes, the older part
    // in "<file>.1".
    ::ErrorLog(prefs::ConfigFolder() + "/" + pFileName)
        .AppendDated(date, pError.number(), pError.source() + pText, OneLine(pError.description()));
  } catch (...) {
    // The error being reported matters more than its log entry.
  }
}

}  // namespace kit
