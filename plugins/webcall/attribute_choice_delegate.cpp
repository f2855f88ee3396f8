#include "attribute_choice_delegate.h"

#include <QComboBox>

namespace VireoWebCall {

QWidget* AttributeChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex&) const {
  auto* box = new QComboBox(parent);
  box->setObjectName("cboAttributeChoice");
  box->addItems(choices_);
  return box;
}

// A cell holding a text that is no longer among the choices (a stored mapping of an attribute the
// process lost) keeps it until the analyst picks another.
void AttributeChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = static_cast<QComboBox*>(editor);
  const QString current = index.data(Qt::EditRole).toString();
  if (box->findText(current) < 0) box->addItem(current);
  box->setCurrentText(current);
}

void AttributeChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const {
  model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

}  // namespace VireoWebCall
