// The trees panel's profile commands: new, renamed, copied and deleted profiles, and profiles
// brought over from the repository server, each kept in step with the profile box.

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <optional>
#include <string>

#include "busy_pointer.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/location.h"
#include "flag_scope.h"
#include "frmTrees.h"
#include "plugin_host.h"
#include "profile_ids.h"
#include "trees_toolbar.h"
#include "ui/ui_services.h"

namespace Ids = VireoStudio::ProfileIds;

namespace {

constexpr const char* kProfiles = "ID_Profiles";

}  // namespace

cProfiles& frmTrees::Profiles() const {
  if (!oProfiles) com::Raise(com::kObjectNotSet);
  return *oProfiles;
}

std::optional<std::string> frmTrees::SelectedProfileId() const {
  QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
  if (profiles->currentIndex() < 0) return std::nullopt;
  return profiles->currentText().toStdString();
}

std::optional<std::string> frmTrees::AskProfileId(const std::string& pPrompt, const std::string& pCaption,
                                                  const std::string& pValue, const char* pAllowed) {
  return Ui().InputText({pCaption, pPrompt, pValue, pAllowed});
}

// The entry at that index becomes the chosen profile, also when the box already showed it.
void frmTrees::SelectProfileEntry(int pIndex) {
  QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
  if (profiles->currentIndex() == pIndex)
    ssToolTrees_CtlClick(kProfiles);
  else
    profiles->setCurrentIndex(pIndex);
  ssToolTrees_->Action(kProfiles)->setStatusTip(profiles->currentText());
}

void frmTrees::AddProfileEntry(const std::string& pProfileId) {
  QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
  {
    const model::FlagScope loading(loading_);
    profiles->addItem(QString::fromStdString(pProfileId));
  }
  SelectProfileEntry(profiles->count() - 1);
}

// A new, empty profile of that id in the collection, the document told and the box showing it.
void frmTrees::AddNewProfile(const std::string& pProfileId) {
  auto profile = std::make_shared<cProfile>();
  profile->Create();
  profile->SetProfileId(pProfileId);
  Profiles().AddProfile(profile);
  RaiseActualizarPerfiles();
  AddProfileEntry(pProfileId);
}

void frmTrees::NewProfile() {
  com::WithLocation(" frmTrees.NewProfile() ", [&] {
    const std::optional<std::string> typed =
        AskProfileId(MsgNewProfile, MsgNewProfileCaption, {}, Ids::kNewProfileChars);
    if (!typed) return;
    const std::string id = Ids::Clean(*typed);
    // An id with nothing left after cleaning is no id: the input counts as cancelled.
    if (id.empty()) return;
    if (Profiles().ExistProfile(id)) {
      Ui().Inform(MsgNewProfileCaption, MsgProfileExist, ui::Icon::Information);
      return;
    }
    AddNewProfile(id);
  });
}

void frmTrees::EditProfile() {
  com::WithLocation(" frmTrees.EditProfile() ", [&] {
    const std::optional<std::string> oldId = SelectedProfileId();
    if (!oldId) return;
    const std::optional<std::string> typed =
        AskProfileId(MsgEditProfile, MsgEditProfileCaption, *oldId, Ids::kNewProfileChars);
    if (!typed) return;
    const std::string newId = Ids::Clean(*typed);
    if (newId.empty()) return;
    // Another profile may hold the new id only in another letter case; one that holds it exactly
    // is refused also for a change of letter case, so that no two profiles share an id.
    if (newId != *oldId && Profiles().ExistProfile(newId)) {
      Ui().Inform(MsgEditProfileCaption, MsgProfileExist, ui::Icon::Information);
      return;
    }
    std::shared_ptr<cProfile> profile = Profiles().GetProfile(*oldId);
    if (!profile) com::Raise(com::kObjectNotSet);
    profile->SetProfileId(newId);
    Profiles().ModifyProfile(profile);
    // A change of letter case alone also changes the id the document keeps.
    RaiseActualizarPerfiles();
    QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
    {
      const model::FlagScope loading(loading_);
      profiles->removeItem(profiles->currentIndex());
      profiles->addItem(QString::fromStdString(newId));
    }
    SelectProfileEntry(profiles->count() - 1);
  });
}

void frmTrees::DuplicateProfile() {
  com::WithLocation(" frmTrees.DuplicateProfile() ", [&] {
    const std::optional<std::string> sourceId = SelectedProfileId();
    if (!sourceId) return;
    const std::optional<std::string> newId =
        AskProfileId(MsgDuplicateProfile, MsgDuplicateProfileCaption, {}, Ids::kCopyProfileChars);
    if (!newId || Ids::SameIgnoringCase(*newId, *sourceId)) return;
    if (Profiles().ExistProfile(*newId)) {
      Ui().Inform(MsgDuplicateProfileCaption, MsgProfileExist, ui::Icon::Information);
      return;
    }
    std::shared_ptr<cProfile> source = Profiles().GetProfile(*sourceId);
    if (!source) com::Raise(com::kObjectNotSet);
    auto copy = std::make_shared<cProfile>();
    copy->SetProfileXML(source->GetXMLNode().cloneNode(true));
    copy->SetProfileId(*newId);
    Profiles().AddProfile(copy);
    RaiseActualizarPerfiles();
    AddProfileEntry(*newId);
  });
}

void frmTrees::DeleteProfile() {
  com::WithLocation(" frmTrees.DeleteProfile() ", [&] {
    const std::optional<std::string> id = SelectedProfileId();
    if (!id) return;
    const ui::Answer answer =
        Ui().ShowMessage({ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No, windowTitle().toStdString(),
                          MsgRemoveProfile + " '" + *id + "'?"});
    if (answer != ui::Answer::Yes || !Profiles().DeleteProfile(*id)) return;
    RaiseActualizarPerfiles();
    QComboBox* profiles = ssToolTrees_->Combo(kProfiles);
    {
      const model::FlagScope loading(loading_);
      profiles->removeItem(profiles->currentIndex());
      profiles->setCurrentIndex(-1);
    }
    // The first profile left is chosen and its documentation shown; with none left nothing is,
    // the tree empties and the documentation panel leaves the deleted profile for the diagram's.
    SelectProfileEntry(profiles->count() > 0 ? 0 : -1);
    if (profiles->count() == 0) DoClickClearDocumentationEvent.Raise();
  });
}

void frmTrees::AgregateProfile() {
  com::WithLocation(" frmTrees.AgregateProfile() ", [&] {
    if (!connection_->IsConnected()) {
      Ui().Inform(windowTitle().toStdString(), MsgNotConnected, ui::Icon::Information);
      return;
    }
    if (!profilePicker_) return;
    const std::string picked =
        profilePicker_(connection_->Url(), connection_->UsrId(), connection_->Password());
    const VireoStudio::BusyPointer busy(true);
    for (const std::string& id : Ids::PickedIds(picked)) NewProfileServer(id);
  });
}

void frmTrees::NewProfileServer(const std::string& pProfileId) {
  com::WithLocation(" frmTrees.NewProfileServer() ", [&] {
    const std::string id = Ids::Clean(pProfileId);
    if (id.empty() || Profiles().ExistProfile(id)) return;
    AddNewProfile(id);
  });
}
