/*
 * Passes its calendar to the shared pop-up skin routine once at construction, with no button to
 * colour.
 */
#include "frmTaskEntryDate.h"

#include <QCalendarWidget>

#include "popup_skin.h"

frmTaskEntryDate::frmTaskEntryDate(QWidget* parent) : frmEntryDate(parent) {
  setObjectName("frmTaskEntryDate");
  ChangeSettings();
}

void frmTaskEntryDate::ChangeSettings() {
  VireoStudio::ApplyPopupSkin(*this, " frmTaskEntryDate.ChangeSettings() ", {&MonthView(), nullptr});
}
