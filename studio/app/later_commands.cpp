#include "later_commands.h"

#include <vector>

#include "com/convert.h"

namespace VireoStudio {

namespace {

const std::vector<std::string>& LaterKeys() {
  static const std::vector<std::string> keys = {
      // Business process, reports, tools and help
      "ID_AsignaraPerfil", "ID_ArisImports",
      // The other shape commands
      "ID_Group", "ID_UnGroup"};
  return keys;
}

}  // namespace

std::set<std::string> LaterCommands() {
  std::set<std::string> later;
  for (const std::string& key : LaterKeys()) later.insert(com::LCase(key));
  return later;
}

}  // namespace VireoStudio
