/*
 * Gives the shared time pop-up its "HH:mm" format and applies the skin at construction.
 */
#include "frmEntryTime.h"

#include "popup_skin.h"

frmEntryTime::frmEntryTime(QWidget* parent) : TimeEntryPopup("frmEntryTime", "HH:mm", parent) {
  ChangeSettings();
}

void frmEntryTime::ChangeSettings() { VireoStudio::ApplyPopupSkin(*this, " frmEntryTime.ChangeSettings() "); }
