#include "cSkin.h"

#include "General.h"
#include "com/com_error.h"
#include "com/location.h"

int32_t cSkin::color(const char* element, const char* location) const {
  return com::WithLocation(location, [&] {
    if (!skin_) com::Raise(com::kObjectNotSet);
    return prefs::General::ReadColor(skin_.selectSingleNode(element)).value_or(-1);
  });
}

int32_t cSkin::GetButtonBackColor() const { return color("ButtonBackColor", " cSkin.GetButtonBackColor() "); }

int32_t cSkin::GetColorFont() const { return color("FormForeColor", " cSkin.GetColorFont() "); }

int32_t cSkin::GetTitleNetColorFont() const {
  return color("TitleNetForeColor", " cSkin.GetTitleNetColorFont() ");
}

int32_t cSkin::GetSplitterBackColor() const {
  return color("SplitterBackColor", " cSkin.GetSplitterBackColor() ");
}

int32_t cSkin::GetFormBackColor() const { return color("FormBackColor", " cSkin.GetFormBackColor() "); }

int32_t cSkin::GetApplicationBackColor() const {
  return color("ApplicationBackColor", " cSkin.GetApplicationBackColor() ");
}

int32_t cSkin::GetTabBackColor() const { return color("TabBackColor", " cSkin.GetTabBackColor() "); }

int32_t cSkin::GetToolbarBackColor() const {
  return color("ToolbarBackColor", " cSkin.GetToolbarBackColor() ");
}

int32_t cSkin::GetToolbarColorFont() const {
  return color("ToolbarForeColor", " cSkin.GetToolbarColorFont() ");
}

void cSkin::SetSkinXML(const xml::Node& pSkinXML) { skin_ = pSkinXML; }
