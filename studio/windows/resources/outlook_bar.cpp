/*
 * Stacks a heading over a list of icons and stores each item's key in its user data, so that a
 * click can be turned back into a key for ItemClick.
 */
#include "outlook_bar.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace VireoStudio {

OutlookBar::OutlookBar(const char* pName, QWidget* pParent) : QWidget(pParent) {
  setObjectName(pName);
  heading_ = new QLabel(this);
  heading_->setObjectName("General");
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setFrameShape(QFrame::Panel);
  heading_->setFrameShadow(QFrame::Raised);
  items_ = new QListWidget(this);
  items_->setObjectName(QString(pName) + "Items");
  items_->setViewMode(QListView::IconMode);
  items_->setFlow(QListView::TopToBottom);
  items_->setMovement(QListView::Static);
  items_->setIconSize({32, 32});
  items_->setSpacing(8);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(heading_);
  layout->addWidget(items_);
  connect(items_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // ItemClick is looked at when the click happens, so it can be set after construction, and a
    // click without a handler does nothing.
    if (ItemClick) ItemClick(item->data(Qt::UserRole).toString().toStdString());
  });
}

void OutlookBar::SetGroup(const std::string& pKey, const QString& pCaption) {
  groupKey_ = pKey;
  // The heading's object name follows the group key, so a search by the name given in the
  // constructor fails once another key is set.
  heading_->setObjectName(QString::fromStdString(pKey));
  heading_->setText(pCaption);
}

void OutlookBar::AddItem(const std::string& pKey, const QString& pText, const QIcon& pIcon) {
  // Giving the list as parent appends the item and makes the list its owner.
  auto* item = new QListWidgetItem(pIcon, pText, items_);
  item->setData(Qt::UserRole, QString::fromStdString(pKey));
  item->setTextAlignment(Qt::AlignHCenter);
}

std::vector<std::string> OutlookBar::ItemKeys() const {
  std::vector<std::string> keys;
  for (int row = 0; row < items_->count(); ++row)
    keys.push_back(items_->item(row)->data(Qt::UserRole).toString().toStdString());
  return keys;
}

void OutlookBar::ClickItem(const std::string& pKey) {
  for (int row = 0; row < items_->count(); ++row)
    if (items_->item(row)->data(Qt::UserRole).toString().toStdString() == pKey) {
      items_->setCurrentRow(row);
      // Selecting a row does not raise itemClicked, so it is emitted here and takes the same path
      // as a real click. Only the first item with the key is clicked.
      emit items_->itemClicked(items_->item(row));
      return;
    }
}

}  // namespace VireoStudio
