#pragma once

#include <cstdint>

#include "xml/xml.h"

// The colours of one skin, read from the `Skin` element it holds (a copy of its own, given by
// cCustomize::GetSkin). Each getter reads one child element: -1 when its text is empty or
// blank, meaning the skin leaves that colour alone; 91 when the element is absent.
class cSkin {
 public:
  int32_t GetButtonBackColor() const;
  int32_t GetColorFont() const;
  int32_t GetTitleNetColorFont() const;
  int32_t GetSplitterBackColor() const;
  int32_t GetFormBackColor() const;
  int32_t GetApplicationBackColor() const;
  int32_t GetTabBackColor() const;
  int32_t GetToolbarBackColor() const;
  int32_t GetToolbarColorFont() const;
  // Holds `pSkinXML` itself, no copy; a later call replaces it.
  void SetSkinXML(const xml::Node& pSkinXML);

 private:
  int32_t color(const char* element, const char* location) const;

  xml::Node skin_;
};
