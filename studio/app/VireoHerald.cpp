/*
 * Passes each notification to the one event paired with it, arguments unchanged and in the same
 * order. The class keeps no state besides the events and neither compares nor checks values: the
 * same value sent twice is raised twice, and judging ranges is left to the handlers. A new
 * notification needs both an operation and an event with matching argument types.
 */
#include "VireoHerald.h"

namespace VireoStudio {

void VireoHerald::ChangeSkin(bool pChanged) { ChangeSkinEvent.Raise(pChanged); }

void VireoHerald::ChangeLanguage(bool pChanged) { ChangeLanguageEvent.Raise(pChanged); }

// Separate from ChangeSkinEvent and without an argument: a listener that wants both kinds of
// notice has to subscribe to both events.
void VireoHerald::ChangeSkinNow() { ChangeSkinNowEvent.Raise(); }

void VireoHerald::ChangeLanguageNow() { ChangeLanguageNowEvent.Raise(); }

void VireoHerald::ChangeStatusPanelTemplates(bool pShown) { ChangeStatusPanelTemplatesEvent.Raise(pShown); }

void VireoHerald::ChangeStatusTool(const std::string& pToolId, bool pChecked) {
  ChangeStatusToolEvent.Raise(pToolId, pChecked);
}

void VireoHerald::ChangeStatusToolsNavigationNet(bool pEnabled) {
  ChangeStatusToolsNavigationNetEvent.Raise(pEnabled);
}

// The size travels as text while the style below is a number, so a handler that calculates with it
// must convert it.
void VireoHerald::DiagramGridSize(const std::string& pGridSize) { DiagramGridSizeEvent.Raise(pGridSize); }

void VireoHerald::DiagramGridStyle(int32_t pGridStyle) { DiagramGridStyleEvent.Raise(pGridStyle); }

void VireoHerald::DiagramShowGridStatus(bool pShown) { DiagramShowGridStatusEvent.Raise(pShown); }

void VireoHerald::DiagramSnapToGridStatus(bool pSnap) { DiagramSnapToGridStatusEvent.Raise(pSnap); }

void VireoHerald::DocActivate(const std::string& pDocKey) { DocActivateEvent.Raise(pDocKey); }

// Old caption first, then the new one; both are strings, so the compiler does not notice a swap.
void VireoHerald::DocChangeCaption(const std::string& pOldCaption, const std::string& pNewCaption) {
  DocChangeCaptionEvent.Raise(pOldCaption, pNewCaption);
}

// Only the key is passed, so a handler that needs the document has to find it by that key.
void VireoHerald::DocDestroy(const std::string& pDocKey) { DocDestroyEvent.Raise(pDocKey); }

void VireoHerald::DrawWidthStatus(int32_t pDrawWidth) { DrawWidthStatusEvent.Raise(pDrawWidth); }

void VireoHerald::EntityShapeShowText(bool pShown) { EntityShapeShowTextEvent.Raise(pShown); }

// Each shape property has its own event, so reporting a whole shape takes several calls, and
// handlers run between them.
void VireoHerald::EntityShapeStatus(int32_t pShape) { EntityShapeStatusEvent.Raise(pShape); }

void VireoHerald::EntityShapeStatusAligment(int32_t pAlignment) {
  EntityShapeStatusAligmentEvent.Raise(pAlignment);
}

void VireoHerald::EntityShapeStatusAutoSize(int32_t pAutoSize) {
  EntityShapeStatusAutoSizeEvent.Raise(pAutoSize);
}

void VireoHerald::EntityShapeStatusBorderStyle(int32_t pBorderStyle) {
  EntityShapeStatusBorderStyleEvent.Raise(pBorderStyle);
}

void VireoHerald::EntityShapeStatusPicturePosition(int32_t pPicturePosition) {
  EntityShapeStatusPicturePositionEvent.Raise(pPicturePosition);
}

// Takes 16 bits, unlike the other numbers here: a wider argument is narrowed at the call, 40000
// arriving as -25536.
void VireoHerald::EntityShapeStatusRotate(int16_t pOrientation) {
  EntityShapeStatusRotateEvent.Raise(pOrientation);
}

void VireoHerald::EntityShapeStatusSizeable(bool pSizeable) {
  EntityShapeStatusSizeableEvent.Raise(pSizeable);
}

void VireoHerald::FontSelectedStatus(const std::string& pFontName) {
  FontSelectedStatusEvent.Raise(pFontName);
}

void VireoHerald::FontSelectedStatusBold(bool pBold) { FontSelectedStatusBoldEvent.Raise(pBold); }

void VireoHerald::FontSelectedStatusItalic(bool pItalic) { FontSelectedStatusItalicEvent.Raise(pItalic); }

void VireoHerald::FontSelectedStatusSize(const std::string& pFontSize) {
  FontSelectedStatusSizeEvent.Raise(pFontSize);
}

void VireoHerald::FontSelectedStatusUnderline(bool pUnderline) {
  FontSelectedStatusUnderlineEvent.Raise(pUnderline);
}

void VireoHerald::InsertFromThumbnail() { InsertFromThumbnailEvent.Raise(); }

// The coordinates are forwarded in whatever unit the caller uses; nothing is converted.
void VireoHerald::RightButtonInEntity(float pX, float pY, int32_t pKind) {
  RightButtonInEntityEvent.Raise(pX, pY, pKind);
}

void VireoHerald::ZoomChange(int32_t pZoom) { ZoomChangeEvent.Raise(pZoom); }

void VireoHerald::ChangeStatusBar(const std::string& pPanelKey, const std::string& pText) {
  ChangeStatusBarEvent.Raise(pPanelKey, pText);
}

void VireoHerald::ChangeStatusPanelDocumentation(bool pShown) {
  ChangeStatusPanelDocumentationEvent.Raise(pShown);
}

void VireoHerald::ChangeStatusPanelTrees(bool pShown) { ChangeStatusPanelTreesEvent.Raise(pShown); }

void VireoHerald::ChangeStatusPanelTasks(bool pShown) { ChangeStatusPanelTasksEvent.Raise(pShown); }

// Carries no cause, so a handler that wants to tell the error must get it elsewhere.
void VireoHerald::DisconnectByError() { DisconnectByErrorEvent.Raise(); }

}  // namespace VireoStudio
