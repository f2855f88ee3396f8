#include "page_items.h"

#include <QLabel>

#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

std::vector<dialogs::TextItem> NamedTexts(const std::vector<const char*>& pNames) {
  std::vector<dialogs::TextItem> items;
  for (const char* name : pNames) items.push_back({dialogs::TextKind::Text, name});
  return items;
}

std::vector<dialogs::ColourItem> FontAndTabColours(const std::vector<const char*>& pNames) {
  std::vector<dialogs::ColourItem> items;
  for (const char* name : pNames) {
    items.push_back({dialogs::SkinColour::Font, name});
    items.push_back({dialogs::SkinColour::Tab, name});
  }
  return items;
}

QLabel* MakeCaptionPanel(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pCaption) {
  auto* panel = dialogs::MakeControl<QLabel>(pName, pParent, pGeometry);
  panel->setText(pCaption);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  return panel;
}

}  // namespace VireoStudio
