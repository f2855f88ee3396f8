#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace VireoWebCall {

// Edits a grid column through a drop-down of fixed choices: the wizards' attribute column offers
// "[none]" and the process's attribute ids, and the cell keeps the chosen text.
class AttributeChoiceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void SetChoices(QStringList pChoices) { choices_ = std::move(pChoices); }
  const QStringList& Choices() const { return choices_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  QStringList choices_;
};

}  // namespace VireoWebCall
