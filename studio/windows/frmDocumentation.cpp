#include "frmDocumentation.h"

#include "General.h"
#include "panel_skin.h"

frmDocumentation::frmDocumentation(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDocumentation");
  setWindowTitle("Documentation");
}

void frmDocumentation::ChangeLanguage() {
  VireoStudio::General::ReportingErrors(" frmDocumentation.ChangeLanguage() ",
                                        [&] { VireoStudio::ApplyPanelCaption(*this); });
}

void frmDocumentation::ChangeSettings() {
  VireoStudio::General::ReportingErrors(" frmDocumentation.ChangeSettings() ",
                                        [&] { VireoStudio::ApplyPanelSkin(*this); });
}

void frmDocumentation::ChangeLanguagesForDocumentation(const xml::Node& pLanguages) {
  oLanguages = pLanguages;
}

void frmDocumentation::LoadLanguages(xml::Node& pDocumentation, const xml::Node& pLanguages, int32_t& pNetId,
                                     int32_t& pSubNetId, xml::Node& pExtendedDocumentation) {
  oDocumentation = pDocumentation;
  oLanguages = pLanguages;
  NetId = pNetId;
  SubNetId = pSubNetId;
  oExtendedDocumentation = pExtendedDocumentation;
}
