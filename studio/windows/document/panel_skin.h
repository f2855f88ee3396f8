#pragma once

class QWidget;

// How the windows of a document apply the colours and texts of the current skin and language.
namespace VireoStudio {

// A side panel's look: the skin's form back colour. Without a skin nothing changes.
void ApplyPanelSkin(QWidget& pPanel);
// A side panel's caption: the text of key "Caption" in the section named after the panel, when
// the current language has one; otherwise the caption stays.
void ApplyPanelCaption(QWidget& pPanel);

}  // namespace VireoStudio
