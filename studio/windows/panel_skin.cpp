/*
 * Paints a panel in the colour of the user's skin and captions it in the current language, leaving
 * it as it is when the skin, the catalog or the text is absent.
 */
#include "panel_skin.h"

#include <QWidget>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "qt/diagram/colour_map.h"

namespace VireoStudio {

namespace {

// A negative number means no colour, so the role keeps its present one; 0 is applied.
void SetColour(QWidget& widget, QPalette::ColorRole role, int32_t colour) {
  if (colour < 0) return;
  QPalette colours = widget.palette();
  colours.setColor(role, diagram_view::ToQColor(colour, colours));
  widget.setPalette(colours);
}

}  // namespace

void SetBackColour(QWidget& pWidget, int32_t pColour) {
  if (pColour < 0) return;
  SetColour(pWidget, QPalette::Window, pColour);
  pWidget.setAutoFillBackground(true);
}

void SetForeColour(QWidget& pWidget, int32_t pColour) { SetColour(pWidget, QPalette::WindowText, pColour); }

void ApplyPanelSkin(QWidget& pPanel) {
  if (const std::optional<cSkin> skin = cCustomize().GetSkin())
    SetBackColour(pPanel, skin->GetFormBackColor());
}

void ApplyPanelCaption(QWidget& pPanel) {
  LanguageCatalog catalog;
  if (!General::LoadCurrentLanguage(catalog)) return;
  // The panel's object name is its catalog section, so it must be set beforehand.
  const std::string caption = catalog.GetText(pPanel.objectName().toStdString(), "Caption");
  if (!caption.empty()) pPanel.setWindowTitle(QString::fromStdString(caption));
}

}  // namespace VireoStudio
