#pragma once

#include <QRect>
#include <vector>

#include "dialog_look.h"

class QLabel;
class QWidget;

namespace VireoStudio {

// The texts keyed by each control's own name, in the order given.
std::vector<dialogs::TextItem> NamedTexts(const std::vector<const char*>& pNames);
// The font colour and the tab back colour for each control named.
std::vector<dialogs::ColourItem> FontAndTabColours(const std::vector<const char*>& pNames);

// A caption panel: a raised label over the control it names, showing `pCaption` until the
// language texts replace it.
QLabel* MakeCaptionPanel(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption);

}  // namespace VireoStudio
