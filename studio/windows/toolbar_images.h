#pragma once

#include <QIcon>
#include <map>
#include <string>

class QStyle;

namespace VireoStudio {

// The main window's image list: the pictures of the tools, keyed by tool id, and the pictures
// "Lock", "Unlock", "CHECK", "ID_Connect" and "ID_Disconnect". A key without a picture gives
// the null icon.
class ToolbarImages {
 public:
  explicit ToolbarImages(const QStyle& style);

  bool Contains(const std::string& key) const { return icons_.count(key) > 0; }
  QIcon Icon(const std::string& key) const;

 private:
  std::map<std::string, QIcon> icons_;
};

}  // namespace VireoStudio
