#include "General.h"

#include "com/location.h"
#include "config_folder.h"

namespace prefs::General {

xml::Document GetDomSettings() {
  return com::WithLocation(" General.GetDomSettings() ", [] {
    xml::Document dom;
    dom.load(SettingsPath());
    return dom;
  });
}

void SetDomSettings(const xml::Document& pDom) {
  com::WithLocation(" General.SetDomSettings() ", [&] { pDom.save(SettingsPath()); });
}

}  // namespace prefs::General
