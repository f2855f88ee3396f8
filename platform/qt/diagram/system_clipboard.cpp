/*
 * Moves diagram payloads and pictures to and from the system clipboard, and lets a KeptClipboard
 * restore the earlier content at the end of its scope. Each write hands over a new QMimeData that
 * replaces everything held before.
 */
#include "system_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace diagram_view {

namespace {

QString Format() {
  return QString::fromUtf8(diagram::kClipboardFormat.data(), qsizetype(diagram::kClipboardFormat.size()));
}

}  // namespace

void SystemClipboard::setContent(std::string payload) {
  auto data = std::make_unique<QMimeData>();
  // The explicit length keeps zero bytes inside the payload.
  data->setData(Format(), QByteArray(payload.data(), qsizetype(payload.size())));
  // The clipboard takes the data over.
  QGuiApplication::clipboard()->setMimeData(data.release());
}

std::optional<std::string> SystemClipboard::content() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(Format())) return std::nullopt;
  return data->data(Format()).toStdString();
}

void SystemClipboard::setPicture(const QImage& image, const QByteArray& svg) {
  auto data = std::make_unique<QMimeData>();
  // Both forms go into one QMimeData, since a second setMimeData would discard the first.
  data->setImageData(image);
  data->setData("image/svg+xml", svg);
  QGuiApplication::clipboard()->setMimeData(data.release());
}

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

KeptClipboard::KeptClipboard() {
  const QMimeData* held = QGuiApplication::clipboard()->mimeData();
  // Leaving kept_ null here tells the destructor to empty the clipboard.
  if (!held || held->formats().isEmpty()) return;
  kept_ = std::make_unique<QMimeData>();
  // The bytes are copied now because the clipboard owns `held` and may delete it once its content
  // changes.
  for (const QString& format : held->formats()) kept_->setData(format, held->data(format));
  // A picture copied in this program is held as an image, which no format gives as bytes.
  if (held->hasImage()) kept_->setImageData(held->imageData());
}

KeptClipboard::~KeptClipboard() {
  if (kept_)
    QGuiApplication::clipboard()->setMimeData(kept_.release());
  else
    QGuiApplication::clipboard()->clear();
}

}  // namespace diagram_view
