#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <cstdint>

// A sunken status line with a caption and, while a task runs, a percentage fill from left to
// right under the caption with the percentage written after it.
class StatusPanel : public QFrame {
 public:
  explicit StatusPanel(QWidget* pParent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& pCaption);
  void SetTextColour(const QColor& pColour);
  bool FillShown() const { return fillShown_; }
  void SetFillShown(bool pShown);
  int32_t Percent() const { return percent_; }
  void SetPercent(int32_t pPercent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor textColour_ = Qt::black;
  bool fillShown_ = false;
  int32_t percent_ = 0;
};
