/*
 * Looks up the current skin and the current language anew on each call and applies what it finds
 * to the panel passed in, keeping nothing between calls.
 */
#include "panel_skin.h"

#include <QWidget>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "widget_colours.h"

namespace VireoStudio {

void ApplyPanelSkin(QWidget& pPanel) {
  if (const std::optional<cSkin> skin = cCustomize().GetSkin())
    if (const int32_t back = skin->GetFormBackColor(); back > -1)
      SetWidgetColour(pPanel, {QPalette::Window}, back);
}

void ApplyPanelCaption(QWidget& pPanel) {
  LanguageCatalog catalog;
  if (!General::LoadCurrentLanguage(catalog)) return;
  ApplyText(catalog, pPanel.objectName().toStdString(), "Caption",
            [&](const std::string& text) { pPanel.setWindowTitle(QString::fromStdString(text)); });
}

}  // namespace VireoStudio
