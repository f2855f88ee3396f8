/*
 * Offers the fixed priority words in a list that is filled on first activation. The same word
 * serves as icon key, as the item's stored data and as the value returned; just the label goes
 * through ShownPriority. Double click and Enter meet in EnterPressed, which accepts only with a
 * selected item, so SelectedValue has one to read after an accepted close.
 */
#include "frmTaskEntryPriority.h"

#include <QListWidget>

#include "com/com_error.h"
#include "com/location.h"
#include "popup_skin.h"
#include "task_images.h"
#include "task_list_editing.h"

frmTaskEntryPriority::frmTaskEntryPriority(QWidget* parent)
    : EntryPopup("frmTaskEntryPriority", 172, 76, parent) {
  lstvPriority_ = new QListWidget(this);
  lstvPriority_->setObjectName("lstvPriority");
  FillWithField(*lstvPriority_);
  WatchKeys(*lstvPriority_);
  connect(lstvPriority_, &QListWidget::itemDoubleClicked, this, [this] { EnterPressed(); });
  ChangeSettings();
}

std::string frmTaskEntryPriority::SelectedValue() const {
  return com::WithLocation(" frmTaskEntryPriority.SelectedValue() ", [&] {
    const QListWidgetItem* item = lstvPriority_->currentItem();
    if (!item || !item->isSelected()) throw com::ComError(91, "No priority is selected", "");
    return item->data(Qt::UserRole).toString().toStdString();
  });
}

std::string frmTaskEntryPriority::SelectedPicture() const {
  return com::WithLocation(" frmTaskEntryPriority.SelectedPicture() ", [&] { return SelectedValue(); });
}

void frmTaskEntryPriority::ChangeSettings() {
  VireoStudio::ApplyPopupSkin(*this, " frmTaskEntryPriority.ChangeSettings() ");
}

void frmTaskEntryPriority::EnterPressed() {
  const QListWidgetItem* item = lstvPriority_->currentItem();
  if (item && item->isSelected()) Accept();
}

void frmTaskEntryPriority::Activated() {
  // A later activation keeps the list and its selection, since the rows are already there.
  if (lstvPriority_->count() == 0) FillPriority();
  lstvPriority_->setFocus();
}

void frmTaskEntryPriority::FillPriority() {
  const VireoStudio::TaskImages imgIconos(*style());
  lstvPriority_->clear();
  for (const char* word : {"High", "Normal", "Low"}) {
    auto* item = new QListWidgetItem(imgIconos.Icon(word),
                                     QString::fromStdString(VireoStudio::ShownPriority(word)), lstvPriority_);
    item->setData(Qt::UserRole, QString(word));
  }
  // With no current item, Enter does nothing until the user picks a row.
  lstvPriority_->setCurrentItem(nullptr);
}
