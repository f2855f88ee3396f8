#pragma once

#include <QString>
#include <string>

class QTableWidgetItem;

// The columns of the report filters window's three grids, and their cells.
namespace VireoStudio::report_filters {

// `dtNets`: the tick, the net's description, its order in the report (its id while the net is not
// in it) and its id.
inline constexpr int kNetTick = 0;
inline constexpr int kNetDescription = 1;
inline constexpr int kNetOrder = 2;
inline constexpr int kNetId = 3;
// `dtProfiles`: the tick and the profile's id.
inline constexpr int kProfileTick = 0;
inline constexpr int kProfileId = 1;
// `dtSelectedEntities`: the shape's description, its order, its id and its net's id.
inline constexpr int kEntityDescription = 0;
inline constexpr int kEntityOrder = 1;
inline constexpr int kEntityId = 2;
inline constexpr int kEntityNetId = 3;

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
// A cell showing the text; the user may edit it only where `editable` says so.
QTableWidgetItem* GridCell(const std::string& text, bool editable);

}  // namespace VireoStudio::report_filters
