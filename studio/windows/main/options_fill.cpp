// The options dialog's filling of its tabs from the settings, and its edits before OK: the
// in-place editing of the paths, the choice and Apply of a language or skin, the deletion of
// recent files and servers, and the values handed to the storing on OK.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <set>
#include <string>

#include "Encode.h"
#include "General.h"
#include "VireoHerald.h"
#include "application_helpers.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "cLauncherDispatchers.h"
#include "com/convert.h"
#include "frmOptions.h"
#include "node_wrapper.h"
#include "qt/popups/time_field.h"

namespace VireoStudio {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The key of a paths entry.
constexpr int kKeyRole = Qt::UserRole;

// The pictures of the trees and tables, by their keys.
QIcon Picture(const std::string& pKey) {
  const QStyle& style = *QApplication::style();
  if (pKey == "PATH" || pKey == "Skin" || pKey == "PATTERNS" || pKey == "TEMPLATES")
    return style.standardIcon(QStyle::SP_DirIcon);
  if (pKey == "URL") return style.standardIcon(QStyle::SP_DriveNetIcon);
  if (pKey == "File") return style.standardIcon(QStyle::SP_FileIcon);
  if (pKey == "Dispatcher" || pKey == "Type" || pKey == "Interface")
    return style.standardIcon(QStyle::SP_CommandLink);
  return style.standardIcon(QStyle::SP_ComputerIcon);
}

// The folder entries of the paths tree: group key, group text, group picture, child key, and the
// settings getter of the child's text.
struct FolderEntry {
  const char* group;
  const char* text;
  const char* picture;
  const char* child;
  std::string (cCustomize::*read)() const;
};

const FolderEntry kFolders[] = {
    {"PATTERNS", "Patterns", "PATTERNS", "PATHPATTERNS", &cCustomize::GetPatternsPath},
    {"LANGUAGES", "Application Languages", "LANGUAGES", "PATHLANGUAGES", &cCustomize::GetPathLanguages},
    {"DOCUMENTATION", "Documentation", "DOCUMENTATION", "PATHDOCUMENTATION",
     &cCustomize::GetWordDocumentationPath},
    {"SKINS", "Skins", "Skin", "PATHSKINS", &cCustomize::GetPathSkins},
    {"TEMPLATES", "Templates", "TEMPLATES", "PATHTEMPLATES", &cCustomize::GetPathTemplates},
    {"IMAGES", "Images", "IMAGES", "PATHIMAGES", &cCustomize::GetPathImages},
    {"IMAGESVERTICALS", "Verticals", "IMAGES", "PATHIMAGESVERTICALS", &cCustomize::GetPathImagesVerticals}};

// The Office programs' child keys, in the order of their settings index.
const char* const kOffice[] = {"WORD", "EXCEL", "OUTLOOK", "ACCESS", "POWERPOINT", "FRONTPAGE"};

QTreeWidgetItem* AddEntry(QTreeWidget& pTree, QTreeWidgetItem* pGroup, const std::string& pKey,
                          const std::string& pText, const std::string& pPicture) {
  auto* entry = pGroup ? new QTreeWidgetItem(pGroup) : new QTreeWidgetItem(&pTree);
  entry->setText(0, Q(pText));
  entry->setIcon(0, Picture(pPicture));
  if (!pKey.empty()) entry->setData(0, kKeyRole, Q(pKey));
  // Only the folders and programs under the groups can be edited, and only by EditLabelPaths.
  if (pGroup && !pKey.empty()) entry->setFlags(entry->flags() | Qt::ItemIsEditable);
  return entry;
}

// The text of the paths entry with that key.
std::string PathText(const QTreeWidget& pTree, const char* pKey) {
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&pTree)); *it; ++it)
    if ((*it)->data(0, kKeyRole).toString() == pKey) return (*it)->text(0).toStdString();
  return {};
}

// A row of a list of names (languages, skins): the name kept, `pShown` shown.
void AddNameRow(QTableWidget& pTable, const std::string& pName, const std::string& pShown,
                const std::string& pPicture, bool pBold) {
  const int row = pTable.rowCount();
  pTable.insertRow(row);
  auto* item = new QTableWidgetItem(Picture(pPicture), Q(pShown));
  item->setData(kKeyRole, Q(pName));
  QFont font("MS Sans Serif", 8);
  font.setBold(pBold);
  item->setFont(font);
  pTable.setItem(row, 0, item);
}

void SetBold(QTableWidgetItem& pItem, bool pBold) {
  QFont font = pItem.font();
  font.setBold(pBold);
  pItem.setFont(font);
}

// The names of a "|"-separated list; none for an empty text.
std::vector<std::string> Split(const std::string& pText) {
  std::vector<std::string> names;
  if (pText.empty()) return names;
  for (const QString& name : Q(pText).split('|')) names.push_back(name.toStdString());
  return names;
}

}  // namespace

void frmOptions::LoadData() {
  Fill(OptionsTab::Paths, &frmOptions::FillPaths);
  Fill(OptionsTab::Languages, &frmOptions::FillLanguages);
  Fill(OptionsTab::Skins, &frmOptions::FillSkins);
  Fill(OptionsTab::RecentUsed, &frmOptions::FillMRU);
  Fill(OptionsTab::Servers, &frmOptions::FillServers);
  Fill(OptionsTab::Dispatchers, &frmOptions::FillDispatchers);
  Fill(OptionsTab::Connection, &frmOptions::FillConnection);
  Fill(OptionsTab::General, &frmOptions::FillOthers);
}

void frmOptions::Fill(OptionsTab pTab, void (frmOptions::*pRoutine)()) {
  if (Reporting("Form_Load", false, [&] { (this->*pRoutine)(); })) filled_.insert(pTab);
}

void frmOptions::FillPaths() {
  Raising("FillPaths", [&] {
    const cCustomize settings;
    QTreeWidgetItem* office = AddEntry(*treePaths_, nullptr, "OFFICE", "Office Applications", "OFFICE");
    for (int32_t tool = MSWord; tool <= MSFrontPage; ++tool)
      AddEntry(*treePaths_, office, kOffice[tool], settings.GetPathOfficeApplication(VireoSOfficeTools(tool)),
               kOffice[tool]);
    for (const FolderEntry& folder : kFolders) {
      QTreeWidgetItem* group = AddEntry(*treePaths_, nullptr, folder.group, folder.text, folder.picture);
      AddEntry(*treePaths_, group, folder.child, (settings.*folder.read)(), "PATH");
    }
    NamePathGroups();
  });
}

// The groups of the paths tree take the language's names ("treePaths" and the group's key).
void frmOptions::NamePathGroups() {
  for (int i = 0; i < treePaths_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = treePaths_->topLevelItem(i);
    const std::string key = "treePaths" + group->data(0, kKeyRole).toString().toStdString();
    group->setText(0,
                   Q(General::LanguageText(objectName().toStdString(), key, group->text(0).toStdString())));
  }
}

void frmOptions::FillLanguages() {
  const cCustomize settings;
  sLanguageApplied = sLanguageSelected = settings.GetCurrentLanguage();
  for (const std::string& name : Split(settings.GetLanguagesInstalled("|")))
    AddNameRow(*dtLanguages_, name, General::LanguageName(name), "Language", name == sLanguageSelected);
}

void frmOptions::NameLanguages() {
  for (int row = 0; row < dtLanguages_->rowCount(); ++row) {
    QTableWidgetItem& item = *dtLanguages_->item(row, 0);
    item.setText(Q(General::LanguageName(item.data(kKeyRole).toString().toStdString())));
  }
}

void frmOptions::FillSkins() {
  Raising("FillSkins", [&] {
    const std::string names = cCustomize().GetSkinsAvailables(sSkinApplied, "|");
    sSkinSelected = sSkinApplied;
    for (const std::string& name : Split(names))
      AddNameRow(*dtSkins_, name, name, "Skin", OptionsStoring::SameName(name, sSkinSelected));
  });
}

void frmOptions::FillMRU() {
  Raising("FillMRU", [&] {
    for (const std::string& file : cCustomize().GetRecentUsed())
      lstvMRU_->addItem(new QListWidgetItem(Picture("File"), Q(com::Trim(file))));
  });
}

void frmOptions::FillServers() {
  Raising("FillServers", [&] {
    for (const std::string& url : cCustomize().GetServers()) {
      const int row = dtServers_->rowCount();
      dtServers_->insertRow(row);
      dtServers_->setItem(row, 0, new QTableWidgetItem(Picture("URL"), Q(com::LCase(url))));
    }
  });
}

void frmOptions::FillDispatchers() {
  Raising("FillDispatchers", [&] {
    treeDispatchers_->clear();
    cLauncherDispatchers catalogue;
    catalogue.SetLauncherDispatchersXML(model::Need(cCustomize().GetLauncherDispatchers()).cloneNode(true));
    // A kind offered again for other activities (the process return for final ones) is one
    // installed dispatcher: it is listed once.
    std::set<std::string> listed;
    for (const auto& dispatcher : catalogue.GetLauncherDispatchersAsCollection("")) {
      if (!listed.insert(dispatcher->GetType()).second) continue;
      QTreeWidgetItem* entry =
          AddEntry(*treeDispatchers_, nullptr, "", VireoStudio::ShownDescription(*dispatcher), "Dispatcher");
      AddEntry(*treeDispatchers_, entry, "", DispatcherType + dispatcher->GetType(), "Type");
      AddEntry(*treeDispatchers_, entry, "", DispatcherInterface + dispatcher->GetInterfaceType(),
               "Interface");
      AddEntry(*treeDispatchers_, entry, "", DispatcherPath + dispatcher->GetPath(), "PATH");
    }
    if (treeDispatchers_->topLevelItemCount() > 0)
      treeDispatchers_->setCurrentItem(treeDispatchers_->topLevelItem(0));
  });
}

void frmOptions::FillConnection() {
  Raising("FillConnection", [&] {
    cConnectionSettings connection;
    connection.SetConnectionXML(model::Need(cCustomize().GetConnection()).cloneNode(true));
    pvTimeOut_->setValue(connection.GetTimeOut());
    chkUseSSL_->setChecked(connection.GetSSLValue() == 1);
    const bool proxy = connection.GetProxyValue() == 1;
    chkUseProxy_->setChecked(proxy);
    fraProxy_->setEnabled(proxy);
    txtProxyServer_->setText(proxy ? Q(connection.GetProxyServer()) : QString());
    txtProxyPort_->setText(proxy ? Q(connection.GetProxyPort()) : QString());
    txtProxyUser_->setText(proxy ? Q(connection.GetProxyUser()) : QString());
    txtProxyPassword_->setText(proxy ? Q(Encode().Decrypt(connection.GetProxyPassword())) : QString());
  });
}

void frmOptions::FillOthers() {
  Raising("FillOthers", [&] {
    const cCustomize settings;
    sDocLanguageLoaded = settings.GetDocDefaultLanguage();
    txtDocLang_->setText(Q(sDocLanguageLoaded));
    sStartTimeLoaded = settings.GetDefaultStartWorkTime();
    pvTimeStart_->SetTime(sStartTimeLoaded);
    sEndTimeLoaded = settings.GetDefaultEndWorkTime();
    pvTimeEnd_->SetTime(sEndTimeLoaded);
    PVNumCantidad_->setValue(OptionsStoring::ShownUndoCount(settings.GetCantidadUndo()));
  });
}

void frmOptions::EditLabelPaths() {
  Reporting("EditLabelPaths", true, [&] {
    QTreeWidgetItem* entry = treePaths_->currentItem();
    // The groups carry fixed texts; only the entries under them are edited.
    if (entry && entry->parent()) treePaths_->editItem(entry, 0);
  });
}

void frmOptions::SelectRow(QTableWidget& pTable, std::string& pChosen) {
  const QList<QTableWidgetItem*> selected = pTable.selectedItems();
  if (selected.isEmpty()) return;
  QTableWidgetItem& row = *selected.first();
  dialogs::Skipping([&] {
    if (com::Trim(pChosen).empty()) return;
    for (int other = 0; other < pTable.rowCount(); ++other)
      if (QTableWidgetItem* name = pTable.item(other, 0);
          name && name->data(kKeyRole).toString() == Q(pChosen)) {
        SetBold(*name, false);
        break;
      }
  });
  pChosen = row.data(kKeyRole).toString().toStdString();
  SetBold(row, true);
}

void frmOptions::ApplyLanguage() {
  Reporting("cmdApplyLanguage_Click", true, [&] { cCustomize().SetCurrentLanguage(sLanguageSelected); });
  sLanguageApplied = sLanguageSelected;
  Reporting("cmdApplyLanguage_Click", true, [&] {
    ChangeLanguage();
    // The caption strip shows the caption after one blank.
    if (!windowTitle().startsWith(' ')) setWindowTitle(" " + windowTitle());
    FitTabs();
  });
  update();
  Reporting("cmdApplyLanguage_Click", true, [&] {
    if (oNotifier) oNotifier->ChangeLanguageNow();
  });
  Reporting("cmdApplyLanguage_Click", true, [&] {
    FillDispatchers();
    NamePathGroups();
    NameLanguages();
  });
}

void frmOptions::ApplySkin() {
  Reporting("cmdApply_Click", true, [&] { cCustomize().SetCurrentSkin(sSkinSelected); });
  sSkinApplied = sSkinSelected;
  ChangeSettings();
  Reporting("cmdApply_Click", true, [&] {
    if (oNotifier) oNotifier->ChangeSkinNow();
  });
}

bool frmOptions::AskDelete(const std::string& pQuestion) const {
  return app_detail::Ui().Ask(windowTitle().toStdString(), pQuestion, ui::Buttons::YesNo, ui::Answer::No) ==
         ui::Answer::Yes;
}

void frmOptions::DeleteMRU() {
  Reporting("DeleteMRU", true, [&] {
    QListWidgetItem* item = lstvMRU_->currentItem();
    if (!item || !item->isSelected() || !AskDelete(MsgDeleteMRU)) return;
    delete item;
    if (lstvMRU_->count() > 0) lstvMRU_->setCurrentRow(0);
  });
}

void frmOptions::DeleteServer() {
  Reporting("DeleteServer", true, [&] {
    const QList<QTableWidgetItem*> selected = dtServers_->selectedItems();
    if (selected.isEmpty() || !AskDelete(MsgDeleteServer)) return;
    dtServers_->removeRow(selected.first()->row());
    if (dtServers_->rowCount() > 0) dtServers_->selectRow(0);
  });
}

std::string frmOptions::TimeOf(const popups::TimeField& pField, const std::string& pLoaded) {
  const std::string time = pField.Time();
  return time.empty() ? pLoaded : time;
}

OptionsValues frmOptions::Values() const {
  OptionsValues values;
  for (size_t tool = 0; tool < values.office.size(); ++tool)
    values.office[tool] = PathText(*treePaths_, kOffice[tool]);
  values.languagesPath = PathText(*treePaths_, "PATHLANGUAGES");
  values.patternsPath = PathText(*treePaths_, "PATHPATTERNS");
  values.documentationPath = PathText(*treePaths_, "PATHDOCUMENTATION");
  values.skinsPath = PathText(*treePaths_, "PATHSKINS");
  values.templatesPath = PathText(*treePaths_, "PATHTEMPLATES");
  values.imagesPath = PathText(*treePaths_, "PATHIMAGES");
  values.imagesVerticalsPath = PathText(*treePaths_, "PATHIMAGESVERTICALS");
  values.skinSelected = sSkinSelected;
  values.skinApplied = sSkinApplied;
  values.languageSelected = sLanguageSelected;
  values.languageApplied = sLanguageApplied;
  for (int row = 0; row < lstvMRU_->count(); ++row)
    values.recentFiles.push_back(lstvMRU_->item(row)->text().toStdString());
  for (int row = 0; row < dtServers_->rowCount(); ++row)
    values.servers.push_back(dtServers_->item(row, 0)->text().toStdString());
  values.docLanguage = txtDocLang_->text().toStdString();
  values.startTime = TimeOf(*pvTimeStart_, sStartTimeLoaded);
  values.endTime = TimeOf(*pvTimeEnd_, sEndTimeLoaded);
  values.undoShown = PVNumCantidad_->value();
  values.timeOut = pvTimeOut_->value();
  values.useSSL = chkUseSSL_->isChecked();
  values.useProxy = chkUseProxy_->isChecked();
  values.proxyServer = txtProxyServer_->text().toStdString();
  values.proxyPort = txtProxyPort_->text().toStdString();
  values.proxyUser = txtProxyUser_->text().toStdString();
  values.proxyPassword = txtProxyPassword_->text().toStdString();
  return values;
}

}  // namespace VireoStudio
