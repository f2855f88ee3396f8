#include "kit/ErrorLog.h"

#include <ctime>
#include <fstream>

#include "config_folder.h"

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
    std::ofstream log(prefs::ConfigFolder() + "/" + pFileName, std::ios::app | std::ios::binary);
    if (!log) return;
    char date[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &local);
    log << " -- ERROR --\r\n"
        << "\tDATE   : " << date << "\r\n"
        << "\tNUMBER : " << pError.number() << "\r\n"
        << "\tSOURCE : " << pError.source() << pText << "\r\n"
        << "\tDESCRIPTION: & " << OneLine(pError.description()) << "\r\n"
        << std::string(60, '-') << "\r\n";
  } catch (...) {
    // The error being reported matters more than its log entry.
  }
}

}  // namespace kit
