#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "config_folder.h"
#include "fs/files.h"

// The settings members of the toolbar layout, its skin colours and the closing fade.

namespace {

constexpr const char* kWindowMenuKey = "ID_Window";
constexpr int32_t kFixedWindowEntries = 5;

// Runs `body`; an error leaving it has `prefix` put in front of its source and loses its help
// file and context, the form the toolbar members report their failures in.
template <class Body>
void WithSourcePrefix(const std::string& prefix, Body&& body) {
  const auto prefixed = [&](const com::ComError& e) {
    return com::ComError(e.number(), e.description(), prefix + e.source());
  };
  try {
    body();
  } catch (const com::ComError& e) {
    throw prefixed(e);
  } catch (const std::exception& e) {
    throw prefixed(com::ToComError(e));
  }
}

// Sets one toolbar colour from a skin element when the element holds a colour.
template <class Apply>
void ApplySkinColor(const xml::Document& skin, const char* path, Apply&& apply) {
  if (std::optional<int32_t> color = prefs::General::ReadColor(skin.selectSingleNode(path))) apply(*color);
}

}  // namespace

void cCustomize::EffectClose(prefs::FadeableWindow& pForm, int32_t pSpeed) const {
  com::WithLocation(" cCustomize.EffectClose() ", [&] {
    if (pForm.CanFade()) pForm.FadeOut(pSpeed);
  });
}

void cCustomize::ToolbarChangeSettings(prefs::ToolbarControl& pToolbar) const {
  WithSourcePrefix("Class: cCustomize - Sub ToolbarChangeSettings - ", [&] {
    pToolbar.SetRedraw(false);
    try {
      if (std::optional<xml::Document> skin = GetCurrentSkin()) {
        ApplySkinColor(*skin, "Skin/ToolbarBackColor", [&](int32_t color) { pToolbar.SetBackColor(color); });
        ApplySkinColor(*skin, "Skin/ToolbarForeColor", [&](int32_t color) { pToolbar.SetForeColor(color); });
      }
    } catch (...) {
      // A toolbar left with repainting off would never show again.
      pToolbar.SetRedraw(true);
      throw;
    }
    pToolbar.SetRedraw(true);
  });
}

void cCustomize::ToolbarInit(prefs::ToolbarControl& pToolbar) const {
  WithSourcePrefix("Class: cCustomize - Sub ToolbarInit - ", [&] {
    const std::string layout = prefs::ToolbarLayoutPath();
    if (fs::FileExists(layout)) {
      pToolbar.LoadLayout(layout);
      // A saved layout carries the entries the program added while documents were open; only
      // the fixed entries of the Window menu belong to a new run.
      prefs::ToolbarTools* windowMenu = pToolbar.MenuTools(kWindowMenuKey);
      if (!windowMenu) com::Raise(com::kObjectNotSet);
      // Bounded by the count found first, so a control whose removal fails cannot loop forever.
      for (int excess = windowMenu->Count() - kFixedWindowEntries;
           excess > 0 && windowMenu->Count() > kFixedWindowEntries; --excess)
        pToolbar.Tools().Remove(windowMenu->IdAt(kFixedWindowEntries + 1));
    }
    ToolbarChangeSettings(pToolbar);
  });
}

void cCustomize::ToolBarSaveSettings(prefs::ToolbarControl& pToolbar) const {
  com::WithLocation(" cCustomize.ToolBarSaveSettings() ",
                    [&] { pToolbar.SaveLayout(prefs::ToolbarLayoutPath()); });
}
