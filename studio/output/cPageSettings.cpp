/*
 * Maps typed page set-up values onto relative paths below one XML element. Each typed getter and
 * setter pairs a location label with a path and hands both to one of four helpers, which find the
 * node through child() and convert between its text and the C++ type. The attached element is the
 * only state, so SetPageSettingsXML has to run before any typed access. Nothing is cached: a value
 * written through a setter is read back from the document by the next getter, and changes made
 * elsewhere to the same element show up too.
 */
#include "cPageSettings.h"

#include "com/convert.h"
#include "com/location.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

// Both the attached element and the result of the path search go through model::Need, so an absent
// element and an absent child end in the same error, and callers can use the returned node without
// a null check. The path is relative to the attached element, for example "Footer/FontName" for
// the FontName child of its Footer child.
xml::Node cPageSettings::child(std::string_view path) const {
  return model::Need(model::Need(element_).selectSingleNode(path));
}

// The lookup and the conversion both run inside the callable, so an error from either one passes
// through WithLocation together with the label of the public member that was called. Moving
// child() out of the lambda would let a missing child raise without that label.
int32_t cPageSettings::number(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] { return com::ToLong(child(path).text()); });
}

// Returns the node's text as it stands, with no trimming or conversion, so an empty child gives an
// empty string while a missing one raises.
std::string cPageSettings::text(const char* location, std::string_view path) const {
  return com::WithLocation(location, [&] { return child(path).text(); });
}

// Writes through the node's own setText, not the member of the same name below. There is no range
// check: a negative margin or a bold flag of 7 is stored as given. The method can be const because
// it changes the document behind element_ and leaves the handle itself alone.
void cPageSettings::setNumber(const char* location, std::string_view path, int32_t value) const {
  com::WithLocation(location, [&] { child(path).setText(com::ToText(value)); });
}

// Goes through xml::WriteValue, unlike setNumber, because free text may hold markup characters
// such as & or <, which digits and a sign never do.
void cPageSettings::setText(const char* location, std::string_view path, const std::string& value) const {
  com::WithLocation(location, [&] { xml::WriteValue(child(path), value); });
}

// The border's colour is the Color child directly under the attached element; the Color children
// under Header and Footer belong to the text lines.
int32_t cPageSettings::GetBorderColor() const { return number(" cPageSettings.GetBorderColor() ", "Color"); }

int32_t cPageSettings::GetFooterFontBold() const {
  return number(" cPageSettings.GetFooterFontBold() ", "Footer/FontBold");
}

// The child is named Color, without the Font prefix that the bold, italic, name and size children
// carry. The setter and the header's pair use the same short name.
int32_t cPageSettings::GetFooterFontColor() const {
  return number(" cPageSettings.GetFooterFontColor() ", "Footer/Color");
}

int32_t cPageSettings::GetFooterFontItalic() const {
  return number(" cPageSettings.GetFooterFontItalic() ", "Footer/FontItalic");
}

std::string cPageSettings::GetFooterFontName() const {
  return text(" cPageSettings.GetFooterFontName() ", "Footer/FontName");
}

int32_t cPageSettings::GetFooterFontSize() const {
  return number(" cPageSettings.GetFooterFontSize() ", "Footer/FontSize");
}

// The path spells FontUnderline with a small l, unlike the method name. Paths must match the
// document's element names exactly, so the two spellings can't be interchanged.
int32_t cPageSettings::GetFooterFontUnderLine() const {
  return number(" cPageSettings.GetFooterFontUnderLine() ", "Footer/FontUnderline");
}

std::string cPageSettings::GetFooterLeft() const {
  return text(" cPageSettings.GetFooterLeft() ", "Footer/Left");
}

std::string cPageSettings::GetFooterMiddle() const {
  return text(" cPageSettings.GetFooterMiddle() ", "Footer/Middle");
}

std::string cPageSettings::GetFooterRight() const {
  return text(" cPageSettings.GetFooterRight() ", "Footer/Right");
}

// Flags such as this one come back as the stored integer, not reduced to 0 or 1.
int32_t cPageSettings::GetHeaderFontBold() const {
  return number(" cPageSettings.GetHeaderFontBold() ", "Header/FontBold");
}

int32_t cPageSettings::GetHeaderFontColor() const {
  return number(" cPageSettings.GetHeaderFontColor() ", "Header/Color");
}

int32_t cPageSettings::GetHeaderFontItalic() const {
  return number(" cPageSettings.GetHeaderFontItalic() ", "Header/FontItalic");
}

std::string cPageSettings::GetHeaderFontName() const {
  return text(" cPageSettings.GetHeaderFontName() ", "Header/FontName");
}

int32_t cPageSettings::GetHeaderFontSize() const {
  return number(" cPageSettings.GetHeaderFontSize() ", "Header/FontSize");
}

int32_t cPageSettings::GetHeaderFontUnderLine() const {
  return number(" cPageSettings.GetHeaderFontUnderLine() ", "Header/FontUnderline");
}

std::string cPageSettings::GetHeaderLeft() const {
  return text(" cPageSettings.GetHeaderLeft() ", "Header/Left");
}

std::string cPageSettings::GetHeaderMiddle() const {
  return text(" cPageSettings.GetHeaderMiddle() ", "Header/Middle");
}

std::string cPageSettings::GetHeaderRight() const {
  return text(" cPageSettings.GetHeaderRight() ", "Header/Right");
}

int32_t cPageSettings::GetMarginBottom() const {
  return number(" cPageSettings.GetMarginBottom() ", "Margins/Bottom");
}

// Margins/Footer is a number in the Margins group and is separate from the Footer element that
// holds the footer's texts and font.
int32_t cPageSettings::GetMarginFooter() const {
  return number(" cPageSettings.GetMarginFooter() ", "Margins/Footer");
}

int32_t cPageSettings::GetMarginHeader() const {
  return number(" cPageSettings.GetMarginHeader() ", "Margins/Header");
}

int32_t cPageSettings::GetMarginLeft() const {
  return number(" cPageSettings.GetMarginLeft() ", "Margins/Left");
}

int32_t cPageSettings::GetMarginRight() const {
  return number(" cPageSettings.GetMarginRight() ", "Margins/Right");
}

int32_t cPageSettings::GetMarginTop() const {
  return number(" cPageSettings.GetMarginTop() ", "Margins/Top");
}

int32_t cPageSettings::GetPageBorder() const { return number(" cPageSettings.GetPageBorder() ", "Border"); }

// Skips model::Need, so it can be called before anything is attached. Writes made through the
// returned node are seen by the getters here.
xml::Node cPageSettings::GetPageSettingsXML() const { return element_; }

void cPageSettings::SetBorderColor(int32_t value) const {
  setNumber(" cPageSettings.SetBorderColor() ", "Color", value);
}

void cPageSettings::SetFooterFontBold(int32_t value) const {
  setNumber(" cPageSettings.SetFooterFontBold() ", "Footer/FontBold", value);
}

void cPageSettings::SetFooterFontColor(int32_t value) const {
  setNumber(" cPageSettings.SetFooterFontColor() ", "Footer/Color", value);
}

void cPageSettings::SetFooterFontItalic(int32_t value) const {
  setNumber(" cPageSettings.SetFooterFontItalic() ", "Footer/FontItalic", value);
}

void cPageSettings::SetFooterFontName(const std::string& value) const {
  setText(" cPageSettings.SetFooterFontName() ", "Footer/FontName", value);
}

void cPageSettings::SetFooterFontSize(int32_t value) const {
  setNumber(" cPageSettings.SetFooterFontSize() ", "Footer/FontSize", value);
}

void cPageSettings::SetFooterFontUnderLine(int32_t value) const {
  setNumber(" cPageSettings.SetFooterFontUnderLine() ", "Footer/FontUnderline", value);
}

void cPageSettings::SetFooterLeft(const std::string& value) const {
  setText(" cPageSettings.SetFooterLeft() ", "Footer/Left", value);
}

void cPageSettings::SetFooterMiddle(const std::string& value) const {
  setText(" cPageSettings.SetFooterMiddle() ", "Footer/Middle", value);
}

void cPageSettings::SetFooterRight(const std::string& value) const {
  setText(" cPageSettings.SetFooterRight() ", "Footer/Right", value);
}

void cPageSettings::SetHeaderFontBold(int32_t value) const {
  setNumber(" cPageSettings.SetHeaderFontBold() ", "Header/FontBold", value);
}

void cPageSettings::SetHeaderFontColor(int32_t value) const {
  setNumber(" cPageSettings.SetHeaderFontColor() ", "Header/Color", value);
}

void cPageSettings::SetHeaderFontItalic(int32_t value) const {
  setNumber(" cPageSettings.SetHeaderFontItalic() ", "Header/FontItalic", value);
}

void cPageSettings::SetHeaderFontName(const std::string& value) const {
  setText(" cPageSettings.SetHeaderFontName() ", "Header/FontName", value);
}

void cPageSettings::SetHeaderFontSize(int32_t value) const {
  setNumber(" cPageSettings.SetHeaderFontSize() ", "Header/FontSize", value);
}

void cPageSettings::SetHeaderFontUnderLine(int32_t value) const {
  setNumber(" cPageSettings.SetHeaderFontUnderLine() ", "Header/FontUnderline", value);
}

void cPageSettings::SetHeaderLeft(const std::string& value) const {
  setText(" cPageSettings.SetHeaderLeft() ", "Header/Left", value);
}

void cPageSettings::SetHeaderMiddle(const std::string& value) const {
  setText(" cPageSettings.SetHeaderMiddle() ", "Header/Middle", value);
}

void cPageSettings::SetHeaderRight(const std::string& value) const {
  setText(" cPageSettings.SetHeaderRight() ", "Header/Right", value);
}

// The six margin setters are independent writes: none compares its value with the opposite margin
// or with the page size.
void cPageSettings::SetMarginBottom(int32_t value) const {
  setNumber(" cPageSettings.SetMarginBottom() ", "Margins/Bottom", value);
}

void cPageSettings::SetMarginFooter(int32_t value) const {
  setNumber(" cPageSettings.SetMarginFooter() ", "Margins/Footer", value);
}

void cPageSettings::SetMarginHeader(int32_t value) const {
  setNumber(" cPageSettings.SetMarginHeader() ", "Margins/Header", value);
}

void cPageSettings::SetMarginLeft(int32_t value) const {
  setNumber(" cPageSettings.SetMarginLeft() ", "Margins/Left", value);
}

void cPageSettings::SetMarginRight(int32_t value) const {
  setNumber(" cPageSettings.SetMarginRight() ", "Margins/Right", value);
}

void cPageSettings::SetMarginTop(int32_t value) const {
  setNumber(" cPageSettings.SetMarginTop() ", "Margins/Top", value);
}

void cPageSettings::SetPageBorder(int32_t value) const {
  setNumber(" cPageSettings.SetPageBorder() ", "Border", value);
}

// Not const, because it is the one member that replaces element_. The node is taken without
// checking its name or children, so a wrong or null node is noticed only when a later typed access
// looks for a child.
void cPageSettings::SetPageSettingsXML(const xml::Node& value) { element_ = value; }
