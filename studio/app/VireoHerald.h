#pragma once

#include <cstdint>
#include <string>

#include "com/event.h"

namespace VireoStudio {

// The application notifier: documents, dialogs and panels tell the application object about
// changes by calling a raising operation, which delivers its event of the same name to every
// subscriber on the same thread and returns after the handlers have run. The program holds one
// instance and hands it to everyone who raises; the application object is its listener. An error
// a handler raises reaches the caller of the raising operation.
class VireoHerald {
 public:
  // Raising operations.
  void ChangeSkin(bool pChanged);
  void ChangeLanguage(bool pChanged);
  void ChangeSkinNow();
  void ChangeLanguageNow();
  void ChangeStatusPanelTemplates(bool pShown);
  void ChangeStatusTool(const std::string& pToolId, bool pChecked);
  void ChangeStatusToolsNavigationNet(bool pEnabled);
  void DiagramGridSize(const std::string& pGridSize);
  void DiagramGridStyle(int32_t pGridStyle);
  void DiagramShowGridStatus(bool pShown);
  void DiagramSnapToGridStatus(bool pSnap);
  void DocActivate(const std::string& pDocKey);
  void DocChangeCaption(const std::string& pOldCaption, const std::string& pNewCaption);
  void DocDestroy(const std::string& pDocKey);
  void DrawWidthStatus(int32_t pDrawWidth);
  void EntityShapeShowText(bool pShown);
  void EntityShapeStatus(int32_t pShape);
  void EntityShapeStatusAligment(int32_t pAlignment);
  void EntityShapeStatusAutoSize(int32_t pAutoSize);
  void EntityShapeStatusBorderStyle(int32_t pBorderStyle);
  void EntityShapeStatusPicturePosition(int32_t pPicturePosition);
  void EntityShapeStatusRotate(int16_t pOrientation);
  void EntityShapeStatusSizeable(bool pSizeable);
  void FontSelectedStatus(const std::string& pFontName);
  void FontSelectedStatusBold(bool pBold);
  void FontSelectedStatusItalic(bool pItalic);
  void FontSelectedStatusSize(const std::string& pFontSize);
  void FontSelectedStatusUnderline(bool pUnderline);
  void InsertFromThumbnail();
  void RightButtonInEntity(float pX, float pY, int32_t pKind);
  void ZoomChange(int32_t pZoom);
  void ChangeStatusBar(const std::string& pPanelKey, const std::string& pText);
  void ChangeStatusPanelDocumentation(bool pShown);
  void ChangeStatusPanelTrees(bool pShown);
  void ChangeStatusPanelTasks(bool pShown);
  void DisconnectByError();

  // Events, named after their raising operations.
  com::Event<bool> ChangeLanguageEvent;
  com::Event<> ChangeLanguageNowEvent;
  com::Event<bool> ChangeSkinEvent;
  com::Event<> ChangeSkinNowEvent;
  com::Event<const std::string&, const std::string&> ChangeStatusBarEvent;
  com::Event<bool> ChangeStatusPanelDocumentationEvent;
  com::Event<bool> ChangeStatusPanelTasksEvent;
  com::Event<bool> ChangeStatusPanelTemplatesEvent;
  com::Event<bool> ChangeStatusPanelTreesEvent;
  com::Event<const std::string&, bool> ChangeStatusToolEvent;
  com::Event<bool> ChangeStatusToolsNavigationNetEvent;
  com::Event<const std::string&> DiagramGridSizeEvent;
  com::Event<int32_t> DiagramGridStyleEvent;
  com::Event<bool> DiagramShowGridStatusEvent;
  com::Event<bool> DiagramSnapToGridStatusEvent;
  com::Event<> DisconnectByErrorEvent;
  com::Event<const std::string&> DocActivateEvent;
  com::Event<const std::string&, const std::string&> DocChangeCaptionEvent;
  com::Event<const std::string&> DocDestroyEvent;
  com::Event<int32_t> DrawWidthStatusEvent;
  com::Event<bool> EntityShapeShowTextEvent;
  com::Event<int32_t> EntityShapeStatusEvent;
  com::Event<int32_t> EntityShapeStatusAligmentEvent;
  com::Event<int32_t> EntityShapeStatusAutoSizeEvent;
  com::Event<int32_t> EntityShapeStatusBorderStyleEvent;
  com::Event<int32_t> EntityShapeStatusPicturePositionEvent;
  com::Event<int16_t> EntityShapeStatusRotateEvent;
  com::Event<bool> EntityShapeStatusSizeableEvent;
  com::Event<const std::string&> FontSelectedStatusEvent;
  com::Event<bool> FontSelectedStatusBoldEvent;
  com::Event<bool> FontSelectedStatusItalicEvent;
  com::Event<const std::string&> FontSelectedStatusSizeEvent;
  com::Event<bool> FontSelectedStatusUnderlineEvent;
  com::Event<> InsertFromThumbnailEvent;
  com::Event<float, float, int32_t> RightButtonInEntityEvent;
  com::Event<int32_t> ZoomChangeEvent;
};

}  // namespace VireoStudio
