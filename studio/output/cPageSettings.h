#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "xml/xml.h"

// Typed access to the page set-up nets are printed with: the six margins, the page border's
// style and colour, and the header and footer lines (three texts sharing one font and one
// colour). It keeps no values of its own: every member reads or writes a child of the one
// `PageSettings` element it is attached to at the moment it is called, and never creates,
// removes or reorders elements. A missing element or child raises 91; a number child whose
// text is no whole number raises 13, one out of the 32-bit range raises 6.
class cPageSettings {
 public:
  int32_t GetBorderColor() const;
  int32_t GetFooterFontBold() const;
  int32_t GetFooterFontColor() const;
  int32_t GetFooterFontItalic() const;
  std::string GetFooterFontName() const;
  int32_t GetFooterFontSize() const;
  int32_t GetFooterFontUnderLine() const;
  std::string GetFooterLeft() const;
  std::string GetFooterMiddle() const;
  std::string GetFooterRight() const;
  int32_t GetHeaderFontBold() const;
  int32_t GetHeaderFontColor() const;
  int32_t GetHeaderFontItalic() const;
  std::string GetHeaderFontName() const;
  int32_t GetHeaderFontSize() const;
  int32_t GetHeaderFontUnderLine() const;
  std::string GetHeaderLeft() const;
  std::string GetHeaderMiddle() const;
  std::string GetHeaderRight() const;
  int32_t GetMarginBottom() const;
  int32_t GetMarginFooter() const;
  int32_t GetMarginHeader() const;
  int32_t GetMarginLeft() const;
  int32_t GetMarginRight() const;
  int32_t GetMarginTop() const;
  int32_t GetPageBorder() const;
  // The attached element itself (no copy); null when none is attached.
  xml::Node GetPageSettingsXML() const;

  void SetBorderColor(int32_t value) const;
  void SetFooterFontBold(int32_t value) const;
  void SetFooterFontColor(int32_t value) const;
  void SetFooterFontItalic(int32_t value) const;
  void SetFooterFontName(const std::string& value) const;
  void SetFooterFontSize(int32_t value) const;
  void SetFooterFontUnderLine(int32_t value) const;
  void SetFooterLeft(const std::string& value) const;
  void SetFooterMiddle(const std::string& value) const;
  void SetFooterRight(const std::string& value) const;
  void SetHeaderFontBold(int32_t value) const;
  void SetHeaderFontColor(int32_t value) const;
  void SetHeaderFontItalic(int32_t value) const;
  void SetHeaderFontName(const std::string& value) const;
  void SetHeaderFontSize(int32_t value) const;
  void SetHeaderFontUnderLine(int32_t value) const;
  void SetHeaderLeft(const std::string& value) const;
  void SetHeaderMiddle(const std::string& value) const;
  void SetHeaderRight(const std::string& value) const;
  void SetMarginBottom(int32_t value) const;
  void SetMarginFooter(int32_t value) const;
  void SetMarginHeader(int32_t value) const;
  void SetMarginLeft(int32_t value) const;
  void SetMarginRight(int32_t value) const;
  void SetMarginTop(int32_t value) const;
  void SetPageBorder(int32_t value) const;
  // Attaches the object to a `PageSettings` element, by reference; a later call replaces it.
  void SetPageSettingsXML(const xml::Node& value);

 private:
  // The child at `path` of the attached element; raises 91 without one.
  xml::Node child(std::string_view path) const;
  int32_t number(const char* location, std::string_view path) const;
  std::string text(const char* location, std::string_view path) const;
  void setNumber(const char* location, std::string_view path, int32_t value) const;
  // Free texts follow the value rule: the first text or CDATA child takes the value, or one new
  // CDATA section does, so markup characters need no escaping.
  void setText(const char* location, std::string_view path, const std::string& value) const;

  xml::Node element_;
};
