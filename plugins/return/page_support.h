#pragma once

#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QRect>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QWidget;
class cSkin;

namespace com {
class ComError;
}

// What the process-return wizard's pages share: the plug-in's log, the report of a handler's
// error, the skin's colours, the font of their texts and their separator lines.
namespace VireoReturn {

// The plug-in's log in the config folder.
constexpr const char* kLogFile = "VireoReturn.Log";
// The fixed title the pages' captions show after their blank.
constexpr const char* kWizardTitle = "Process Return Wizard";

// Runs a page's event handler: an error leaving it is shown in a critical box titled with the
// page's caption ("Error.", "Desc: ", "Source: " on three lines) and written as one block to the
// plug-in's log with `pLiteral` after its source; it goes no further. True when nothing failed.
bool Handling(const QWidget& pPage, const char* pLiteral, const std::function<void()>& pBody) noexcept;

// Gives each of `pControls` the colour `pGetter` reads from `pSkin` in `pRoles`. A colour below 0
// or a getter that fails changes nothing.
void PaintSkinColour(const cSkin& pSkin, int32_t (*pGetter)(const cSkin*),
                     std::initializer_list<QWidget*> pControls,
                     std::initializer_list<QPalette::ColorRole> pRoles);

// The pages' text font: Verdana of `pPoints` points.
QFont Verdana(double pPoints = 8.25, bool pBold = false);

// A sunken separator line `pName` across (HLine) or down (VLine) `pParent`.
QFrame* MakeLine(const char* pName, QWidget& pParent, const QRect& pGeometry, QFrame::Shape pShape);

}  // namespace VireoReturn
