#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cLauncherDispatcher.h"
#include "catalogue_selector.h"

namespace VireoStudio {

// The dialog in which the user picks the dispatcher plug-in for a new dispatcher: it lists the
// catalogue's entries offered for the kind of activity being edited (type, interface type and
// description) and hands back the one chosen with OK. The list is made when the dialog is first
// shown or activated, after the caller has set EntityType; when the catalogue cannot be read the
// list stays empty and the next activation tries again.
class frmDispatcherSelector : public CatalogueSelector {
 public:
  explicit frmDispatcherSelector(QWidget* pParent = nullptr);
  ~frmDispatcherSelector() override;

  // The entity kind the catalogue is filtered by ("Initial_Activity", "Activity",
  // "External_Process", "FinalActivity", or "" for every entry); set before showing.
  std::string EntityType;

  // A new entry object over the entry chosen with OK; its reads raise 91 before an OK.
  std::shared_ptr<cLauncherDispatcher> GetSelectedDispatcher() const;
  // Makes the list again from the catalogue; selects the first row and enables OK when there is
  // one. Raises when the catalogue cannot be read, leaving the list empty.
  void FillDispatchers() { Fill(); }

 protected:
  std::vector<Row> ReadRows() override;
};

}  // namespace VireoStudio
