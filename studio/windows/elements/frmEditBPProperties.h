#pragma once

#include <memory>
#include <string>
#include <vector>

#include "process_properties_editing.h"
#include "property_editors.h"
#include "qt/dialogs/frame_dialog.h"
#include "qt_extended_property_chooser.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace model {
class DescriptionEditor;
}

namespace VireoStudio {

class ComboDescriptionControls;
class ExtendedPropertiesTab;

// The property editor of the business process as a whole: its author and comments, its
// description in every document language and the dates of the document's file (General), the
// read-only tree of its publication records, of which whole records can be deleted
// (Synchronize), and its extended-property groups (Extended Properties). The groups are edited
// on a working copy and deletions are only noted until OK, which writes everything on a copy of
// the process and puts it in place only when every write succeeded. Cancel writes nothing.
class frmEditBPProperties : public dialogs::FrameDialog {
 public:
  explicit frmEditBPProperties(const ProcessEditing& pRequest, QWidget* pParent = nullptr);
  ~frmEditBPProperties() override;

  // The request as the opener reads it back after the editor closed.
  ProcessEditing Answers() const;

  // Rebuilds the publication-records tree from the live process.
  void FillServers();
  // This editor refuses nothing.
  bool ValidateData() const { return true; }

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildSynchronize();
  void AddTab(QWidget& pPage, const char* pKey, const char* pCaption);
  void ShowFileDates();
  void BindExtendedProperties();
  void AddNode(QTreeWidgetItem* pParent, const ServerTreeNode& pNode);
  void TreeServers_NodeClick(QTreeWidgetItem* pNode);
  void DeleteServer();
  model::DescriptionEditor& Description();
  template <class Body>
  void LoadStep(Body&& body) {
    Reporting("Form_Load", false, std::forward<Body>(body));
  }

  ProcessEditing request_;
  ProcessPropertiesEditing editing_;
  QtExtendedPropertyChooser chooser_;
  bool bLoading = false;
  // Kept texts of the language file.
  std::string labelOrganizations_ = "Organizations";
  std::string msgConfirmDeleteServer_ = "Do you want to delete the selected server?";
  std::string msgCreatedIsModified_ =
      "The file system keeps no creation date for this file: the date shown is its last modification.";

  QTabWidget* ssTabProperties_ = nullptr;
  QLineEdit* txtAuthor_ = nullptr;
  QTextEdit* rtfComments_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  QTreeWidget* TreeServers_ = nullptr;
  QPushButton* cmdDeleteServer_ = nullptr;
  ExtendedPropertiesTab* extendedProperties_ = nullptr;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<model::DescriptionEditor> description_;
  // The process's texts as the editor loaded them.
  std::string loadedDescription_;
};

}  // namespace VireoStudio
