#include "frmDispatcherSelector.h"

#include <QApplication>
#include <QStyle>

#include "cCustomize.h"
#include "cLauncherDispatchers.h"

namespace VireoStudio {

frmDispatcherSelector::frmDispatcherSelector(QWidget* pParent)
    : CatalogueSelector({"frmDispatcherSelector", "Dispatcher Selector", QSize(454, 250), "PanelDispatchers",
                         QRect(2, 22, 450, 195), "dtDispatchers", QMargins(4, 4, 4, 4),
                         QRect(282, 221, 85, 25), QRect(367, 221, 85, 25),
                         QApplication::style()->standardIcon(QStyle::SP_CommandLink), "FillDispatchers"},
                        pParent) {}

frmDispatcherSelector::~frmDispatcherSelector() = default;

std::vector<CatalogueSelector::Row> frmDispatcherSelector::ReadRows() {
  cLauncherDispatchers catalogue;
  catalogue.SetLauncherDispatchersXML(cCustomize().GetLauncherDispatchers());
  std::vector<Row> rows;
  for (const auto& entry : catalogue.GetLauncherDispatchersAsCollection(EntityType))
    rows.push_back({entry->GetType(), entry->GetInterfaceType(), ShownDescription(*entry),
                    entry->GetXMLNode().cloneNode(true)});
  return rows;
}

std::shared_ptr<cLauncherDispatcher> frmDispatcherSelector::GetSelectedDispatcher() const {
  return Raising("GetSelectedDispatcher", [&] {
    auto launcher = std::make_shared<cLauncherDispatcher>();
    launcher->SetDispatcherXML(selected());
    return launcher;
  });
}

}  // namespace VireoStudio
