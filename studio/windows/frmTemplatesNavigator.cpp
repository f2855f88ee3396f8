/*
 * Sets up an empty panel and refreshes its caption from the language catalogue and its background
 * from the skin, each within ReportingErrors; a missing language or skin leaves the present look.
 */
#include "frmTemplatesNavigator.h"

#include "General.h"
#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "qt/diagram/colour_map.h"

frmTemplatesNavigator::frmTemplatesNavigator(QWidget* parent) : QWidget(parent) {
  setObjectName("frmTemplatesNavigator");
  setWindowTitle("Templates");
  setMinimumWidth(120);
}

void frmTemplatesNavigator::ChangeLanguage() {
  VireoStudio::General::ReportingErrors(" frmTemplatesNavigator.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (VireoStudio::General::LoadCurrentLanguage(catalog))
      ApplyText(catalog, objectName().toStdString(), "Caption",
                [&](const std::string& text) { setWindowTitle(QString::fromStdString(text)); });
  });
}

void frmTemplatesNavigator::ChangeSettings() {
  VireoStudio::General::ReportingErrors(" frmTemplatesNavigator.ChangeSettings() ", [&] {
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    if (!skin) return;
    const int32_t back = skin->GetFormBackColor();
    // A negative colour counts as none set, and the palette stays as it was.
    if (back < 0) return;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, diagram_view::ToQColor(back, colours));
    setPalette(colours);
    // Without this a child widget does not paint its own Window colour and the parent's shows
    // through.
    setAutoFillBackground(true);
  });
}
