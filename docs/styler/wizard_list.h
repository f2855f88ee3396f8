#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "StyleStore.h"

class QListView;
class QStackedWidget;
class QTreeWidget;

namespace styler {

// One row of the wizard's list as the window reads it back: its key, text (column 1), file
// (sub-item 1) and tag ("STYLE" for a style row, empty for a template row).
struct ListRow {
  std::string key;
  std::string text;
  std::string file;
  std::string tag;
};

// The wizard's list `ListV`: one model shown either as columns (a tree view, the details) or as
// large icons, small icons or a plain list (a list view over the same model and selection).
class WizardList : public QWidget {
 public:
  enum class View { LargeIcons, SmallIcons, List, Details };

  explicit WizardList(QWidget* pParent = nullptr);

  // The details view, named "ListV"; the other views show its model.
  QTreeWidget& Details() const { return *details_; }
  QListView& Icons() const { return *icons_; }
  // The view in front.
  QWidget& Current() const;

  void SetView(View pView);
  View CurrentView() const { return view_; }

  void Clear();
  void AddTemplateRow(const TemplateRow& pRow);
  void AddStyleRow(const StyleRow& pRow);
  // The selected row; none when no row is selected.
  std::optional<ListRow> Selected() const;
  // Selects the row with the key; false when none has it.
  bool Select(const std::string& pKey);
  // Fits every column to its content and heading.
  void FitColumns();

 private:
  // A row with its key, tag, picture and column texts.
  void AddRow(const std::string& pKey, const std::string& pTag, const QString& pIcon,
              const std::vector<std::string>& pColumns);

  QStackedWidget* stack_ = nullptr;
  QTreeWidget* details_ = nullptr;
  QListView* icons_ = nullptr;
  View view_ = View::Details;
};

// The item data roles the wizard keeps keys and tags under, in its tree and its list.
inline constexpr int kKeyRole = Qt::UserRole;
inline constexpr int kTagRole = Qt::UserRole + 1;

}  // namespace styler
