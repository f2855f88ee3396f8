#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QListWidget;

namespace VireoStudio {

// The left-hand bar of large-icon items under one group heading; a click on an item hands its
// key to ItemClick.
class OutlookBar : public QWidget {
 public:
  explicit OutlookBar(const char* pName, QWidget* pParent = nullptr);

  // The group heading and its key.
  void SetGroup(const std::string& pKey, const QString& pCaption);
  const std::string& GroupKey() const { return groupKey_; }
  void AddItem(const std::string& pKey, const QString& pText, const QIcon& pIcon);
  // The keys of the items, in order.
  std::vector<std::string> ItemKeys() const;
  // Clicks the item of that key as the user would; no item of that key clicks nothing.
  void ClickItem(const std::string& pKey);

  std::function<void(const std::string&)> ItemClick;

 private:
  std::string groupKey_;
  QLabel* heading_ = nullptr;
  QListWidget* items_ = nullptr;
};

}  // namespace VireoStudio
