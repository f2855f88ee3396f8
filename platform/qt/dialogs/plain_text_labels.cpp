/*
 * Installs one event filter on the application that turns labels of undecided text format to plain
 * text; a label with an explicit format keeps it.
 */
#include "plain_text_labels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace dialogs {

namespace {

// Watches the application's events for the polish of each new label.
class PlainTextLabels : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pEvent->type() == QEvent::Polish) {
      auto* label = qobject_cast<QLabel*>(pWatched);
      if (label && label->textFormat() == Qt::AutoText) label->setTextFormat(Qt::PlainText);
    }
    return false;
  }
};

}  // namespace

void ShowLabelsAsPlainText(QApplication& pApplication) {
  static QPointer<PlainTextLabels> installed;
  // The pointer turns null when the application deletes the filter it owns, so a later application
  // gets its own.
  if (installed && installed->parent() == &pApplication) return;
  installed = new PlainTextLabels(&pApplication);
  pApplication.installEventFilter(installed);
}

}  // namespace dialogs
