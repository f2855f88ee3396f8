// Placeholder bodies of the formatting members; the formatting work replaces this file.

#include "cDocument.h"

void cDocument::ChangeBackColor(int32_t) {}
void cDocument::ChangeGridColor(int32_t) {}
void cDocument::ChangeGridSize(int32_t) {}
void cDocument::ChangeGridStyle(int32_t) {}
void cDocument::ChangeSnapToGrid(bool) {}
void cDocument::ChangeDrawColor(int32_t) {}
void cDocument::ChangeLineDrawColor(int32_t) {}
void cDocument::ChangeDrawWidth(int32_t) {}
void cDocument::ChangeLineStyle(int32_t) {}
void cDocument::ChangeEntityAutoSize(int32_t) {}
void cDocument::ChangeEntityBorderStyle(int32_t) {}
void cDocument::ChangeEntityOrientation(int32_t) {}
void cDocument::ChangeEntityPicturePosition(int32_t) {}
void cDocument::ChangeEntityShape(int32_t) {}
void cDocument::ChangeEntitySizeable(bool) {}
void cDocument::ChangeTextAlignment(int32_t) {}
void cDocument::ChangeEntityLinkZorder(int32_t) {}
void cDocument::ChangeFont(const std::string&) {}
void cDocument::ChangeFontBold(bool) {}
void cDocument::ChangeFontItalic(bool) {}
void cDocument::ChangeFontUnderline(bool) {}
void cDocument::ChangeFontSize(int32_t) {}
void cDocument::ChangeFontColor(int32_t) {}
void cDocument::ChangeEntityFillColor(int32_t) {}
void cDocument::ChangeEntityPicture(const diagram::Picture&) {}
void cDocument::AlignEntities(int32_t) {}
void cDocument::EntitiesMakeSameSize(int32_t) {}
void cDocument::ChangeLayout(int32_t) {}
void cDocument::ChangeToDefaultSettings() {}
void cDocument::ChangeBusinessProcesDescription(const xml::Node&) {}
void cDocument::DocShowForm() {}
