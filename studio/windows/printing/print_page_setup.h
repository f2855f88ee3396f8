#pragma once

#include "print_fields.h"

class QFrame;
class QLineEdit;
class QWidget;
class cPageSettings;

namespace print {
class FlowPrintControl;
}

namespace VireoStudio {

// The hidden holders a print takes its looks from: the header's and the footer's font and text
// colour, and the border colour as the fill of `border`.
struct PrintHolders {
  QLineEdit* header = nullptr;
  QLineEdit* footer = nullptr;
  QFrame* border = nullptr;
};

// The three holders, hidden children of `pParent`, named "txtHeader", "txtFooter" and
// "ShapeBorder".
PrintHolders CreatePrintHolders(QWidget& pParent);

// Hands the holders' looks to the print control as it draws: before the header its fore colour
// and font (name, underline, bold, size, italic) become the header holder's, before the footer
// the footer holder's, and before the border its fore colour becomes the border holder's fill.
void ConnectPrintHolders(print::FlowPrintControl& pControl, const PrintHolders& pHolders);

// Puts the page settings in force for a print or a preview: the header's and footer's fonts and
// colours (the settings' colours are 0x00BBGGRR values) and the border colour go to the holders;
// the six margins and the border style to the control; then the header and the footer layouts
// are the settings' texts with the fields expanded, "{PAGE COUNT}" taking the control's page
// count under the new margins.
void ApplyPageSettings(const cPageSettings& pSettings, const PrintHolders& pHolders,
                       print::FlowPrintControl& pControl, PrintFieldValues pValues);

}  // namespace VireoStudio
