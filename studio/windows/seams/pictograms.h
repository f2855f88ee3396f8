#pragma once

#include <QFont>
#include <QIcon>
#include <QString>
#include <QStyle>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

class QPainter;

namespace VireoStudio {

// The side of the tool pictures, in pixels.
inline constexpr int kPictureSize = 16;

// A picture drawn on a transparent square, antialiased, with a thin dark pen to start with.
QIcon Drawn(const std::function<void(QPainter&)>& draw);
// A person: a face over a body, 12 pixels wide from the left edge.
void Person(QPainter& p);
// A letter on a tile of its own colour (no tile for an invalid colour).
QIcon Letter(const QString& letter, QColor tile, QFont::Weight weight = QFont::Bold, bool italic = false,
             bool underline = false);

// An image list: pictures by key. A key without a picture gives the null icon.
class ImageList {
 public:
  bool Contains(const std::string& key) const { return icons_.count(key) > 0; }
  QIcon Icon(const std::string& key) const;

 protected:
  // The style's own pictures under the keys named.
  void AddStandard(const QStyle& style,
                   std::initializer_list<std::pair<const char*, QStyle::StandardPixmap>> pictures);

  std::map<std::string, QIcon> icons_;
};

}  // namespace VireoStudio
