// The application object's recent-file list and window list.
#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "window_list.h"

using VireoStudio::app_detail::RedrawPause;

namespace {

// The tool of the recent-file entry at `index` (from 0).
std::string RecentFileTool(int32_t index) { return "ID_MRU" + std::to_string(index + 1); }

}  // namespace

// Clearing mru_ before reading matters when the settings cannot be read: GetMRUFileList then adds
// nothing, so the menu ends up with no recent entries rather than the earlier ones.
void cApplication::RebuildMRU() {
  com::WithLocation(" cApplication.RebuildMRU() ", [&] {
    DeleteMRUs();
    mru_.Clear();
    GetMRUFileList();
    MakeMRU();
  });
}

int32_t cApplication::CheckForDuplicateMRU(const std::string& pPath) const {
  return mru_.CheckForDuplicateMRU(pPath);
}

// The same lookup as CheckForDuplicateMRU, with this procedure's location added to an error.
int32_t cApplication::GetIndexFormMRU(const std::string& pPath) const {
  return com::WithLocation(" cApplication.GetIndexFormMRU() ",
                           [&] { return mru_.CheckForDuplicateMRU(pPath); });
}

void cApplication::AddMRUItem(const std::string& pPath) { mru_.AddMRUItem(pPath); }

// Hides the recent-file tools only; mru_, the stored list and the tools' captions and tags stay as
// they are.
void cApplication::DeleteMRUs() {
  com::WithLocation(" cApplication.DeleteMRUs() ", [&] {
    for (int32_t i = 0; i < VireoStudio::RecentFileList::kMaxEntries; ++i)
      oToolMain().SetVisible(RecentFileTool(i), false);
  });
}

// All tools are hidden first and then shown one by one, so a list that became shorter leaves no
// old entry visible. The pause covers both passes.
void cApplication::MakeMRU() {
  VireoStudio::General::ReportingErrors(" cApplication.MakeMRU() ", [&] {
    RedrawPause pause(oToolMain());
    DeleteMRUs();
    for (int32_t i = 0; i <= mru_.UpperBound(); ++i) {
      const std::string tool = RecentFileTool(i);
      const std::string& path = mru_.Entries()[size_t(i)];
      // The digit after "&" is the access key: index 0 gives "&1 " and the shortened path on
      // ID_MRU1.
      oToolMain().SetCaption(tool,
                             "&" + std::to_string(i + 1) + " " + VireoStudio::General::ShortenPath(path));
      oToolMain().SetVisible(tool, true);
      // The caption may be shortened, so the tag keeps the full path.
      oToolMain().SetTag(tool, path);
    }
  });
}

void cApplication::GetMRUFileList() {
  VireoStudio::General::ReportingErrors(" cApplication.GetMRUFileList() ", [&] {
    std::vector<std::string> stored;
    // A stored list that cannot be read leaves the list as it is, without a message.
    try {
      // Reading into a local list first means that a failure reaches the return before mru_ is
      // touched.
      stored = cCustomize().GetRecentUsed();
    } catch (const std::exception&) {
      return;
    }
    mru_.AddStored(stored);
  });
}

void cApplication::SaveMRUFileList() {
  com::WithLocation(" cApplication.SaveMRUFileList() ", [&] {
    const cCustomize settings;
    // Emptying the stored list first keeps entries that have left mru_ from staying in the
    // settings.
    settings.DeleteAllRecentUsed();
    // The settings store each path trimmed.
    for (const std::string& path : mru_.Entries()) settings.AddRecentUsedFile(path);
  });
}

void cApplication::AddToWindowList(const cDocument& pDocument) {
  com::WithLocation(" cApplication.AddToWindowList() ", [&] {
    const std::string path = pDocument.Caption();
    // AppDocNew sets mNewDocument before it calls here, so a new document's caption is listed
    // unshortened.
    const std::string caption = mNewDocument ? path : VireoStudio::General::ShortenPath(path);
    VireoStudio::AddWindowListEntry(oToolMain(), pDocument.DocKey, path, caption);
  });
}

bool cApplication::ExistFileInApp(const std::string& pPath) const {
  return com::WithLocation(" cApplication.ExistFileInApp() ", [&] {
    return VireoStudio::WindowListHoldsPath(oToolMain(), pPath) ||
           DocumentOfFile(com::Trim(pPath)) != nullptr;
  });
}

void cApplication::oNotifier_DocChangeCaption(const std::string& pOldCaption,
                                              const std::string& pNewCaption) {
  com::WithLocation(" cApplication.oNotifier_DocChangeCaption() ", [&] {
    if (pOldCaption == pNewCaption) return;
    // The window entry is looked up by the old caption, and its tag then takes the new one in
    // full. Without such an entry the recent-file list is still updated, shown and stored, in that
    // order, since the last two steps read mru_.
    if (std::optional<std::string> entry = VireoStudio::FindWindowListEntry(oToolMain(), pOldCaption)) {
      oToolMain().SetCaption(*entry, VireoStudio::General::ShortenPath(pNewCaption));
      oToolMain().SetTag(*entry, pNewCaption);
    }
    AddMRUItem(pNewCaption);
    MakeMRU();
    SaveMRUFileList();
  });
}
