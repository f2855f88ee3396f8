#include "frmEntryTime.h"

namespace VireoWidgets {

frmEntryTime::frmEntryTime(QWidget* parent) : TimeEntryPopup("frmEntryTime", "HH:mm:ss", parent) {}

}  // namespace VireoWidgets
