#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace studio_test {

// Catches what the desktop is asked to open, once put in place for a scheme with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open").
class DesktopCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

}  // namespace studio_test
