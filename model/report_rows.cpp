/*
 * Builds a report row element by element from the settings' new nodes, then returns a detached
 * copy.
 */
#include "report_rows.h"

#include <string>

#include "cCustomize.h"

namespace model {

xml::Node NewReportRow(std::string_view name, std::initializer_list<RowChild> children) {
  const cCustomize settings;
  xml::Node row = settings.GetNewNode(VireoNodeElement, std::string(name));
  for (const RowChild& child : children) {
    xml::Node element = row.appendChild(settings.GetNewNode(VireoNodeElement, std::string(child.name)));
    // An empty text sets nothing, so that child stays as GetNewNode made it.
    if (!child.text.empty()) element.setText(child.text);
  }
  return row.cloneNode(true);
}

}  // namespace model
