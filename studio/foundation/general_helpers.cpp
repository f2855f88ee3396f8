#include "General.h"
#include "cApplication.h"
#include "com/convert.h"
#include "fs/files.h"
#include "ui/ui_services.h"

namespace VireoStudio::General {

namespace {

constexpr size_t kShortFolderLimit = 25;
// The longest file name, in bytes, that the file systems of this platform hold.
constexpr size_t kFileNameLimit = 255;

// Where a path splits into folder and file name: its last "/" or "\".
size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// The folder part before `at`; an empty part (the root) or a bare drive keeps the separator.
std::string FolderPart(const std::string& path, size_t at) {
  std::string folder = path.substr(0, at);
  if (folder.empty() || (folder.size() == 2 && folder[1] == ':')) folder += path[at];
  return folder;
}

// A byte that a file name cannot hold or that is a control character: "/", NUL and the C0
// controls, and DEL. The C1 controls (U+0080 to U+009F) are the two bytes 0xC2 0x80..0x9F.
bool Unfit(const std::string& text, size_t at, size_t& length) {
  const auto byte = static_cast<unsigned char>(text[at]);
  length = 1;
  if (byte == '/' || byte < 0x20 || byte == 0x7F) return true;
  if (byte == 0xC2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    length = 2;
    if (next >= 0x80 && next <= 0x9F) return true;
  }
  length = 1;
  return false;
}

}  // namespace

std::string MakeKey(int32_t n) { return "K|" + com::ToText(n); }

int32_t GetNumberFromKey(const std::string& pKey) {
  return com::ToLong(pKey.size() > 2 ? pKey.substr(2) : "");
}

std::string GetFolderFromPath(const std::string& pPath) {
  const size_t at = LastSeparator(pPath);
  if (at == std::string::npos) com::Raise(com::kInvalidProcedureCall);
  return FolderPart(pPath, at);
}

std::string WithExtension(const std::string& pPath, const std::string& pExtension) {
  const size_t size = pExtension.size();
  const bool ends =
      pPath.size() >= size && com::LCase(pPath.substr(pPath.size() - size)) == com::LCase(pExtension);
  return ends ? pPath : pPath + pExtension;
}

std::string OfferedFileName(const std::string& pName, const std::string& pExtension) {
  std::string name;
  for (size_t at = 0, length = 1; at < pName.size(); at += length) {
    const bool blank = Unfit(pName, at, length) || pName[at] == ' ';
    if (!blank)
      name += pName[at];
    else if (!name.empty() && name.back() != ' ')
      name += ' ';
  }
  const size_t limit = kFileNameLimit > pExtension.size() ? kFileNameLimit - pExtension.size() : 0;
  if (name.size() > limit) {
    // The cut never splits a character: it backs up over the bytes that continue one.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string() : name + pExtension;
}

std::string GetFileNameFromPath(const std::string& pPath) {
  const size_t at = LastSeparator(pPath);
  return at == std::string::npos ? pPath : pPath.substr(at + 1);
}

std::string ShortenPath(const std::string& pPath) {
  const size_t at = LastSeparator(pPath);
  if (at == std::string::npos) return pPath;
  const std::string folder = FolderPart(pPath, at);
  if (folder.size() <= kShortFolderLimit) return pPath;
  return folder.substr(0, 3) + ".../" + pPath.substr(at + 1);
}

bool RefusedAsNoFile(const std::string& pPath, const std::string& pTitle) {
  const fs::FileKind kind = fs::KindOfFile(pPath);
  if (kind == fs::FileKind::Regular || kind == fs::FileKind::None) return false;
  if (ui::UiServices* ui = CurrentServices().ui)
    ui->Inform(pTitle.empty() ? ApplicationTitle : pTitle,
               "'" + pPath + "' " + GetTextLanguage("Application", "MsgFileNotRegular"), ui::Icon::Warning);
  return true;
}

bool ExistFile(const std::string& pPath) {
  return com::WithLocation(" General.ExistFile() ",
                           [&] { return oApplication != nullptr && oApplication->ExistFileInApp(pPath); });
}

double MergeDateTime(const std::string& pDatePart, const std::string& pTimePart) {
  return com::WithLocation(" General.MergeDateTime() ",
                           [&] { return com::MergeDateTime(pDatePart, pTimePart); });
}

void ReplaceEvery(std::string& pText, const std::string& pToken, const std::string& pValue) {
  if (pToken.empty()) return;
  for (size_t at = pText.find(pToken); at != std::string::npos; at = pText.find(pToken, at + pValue.size()))
    pText.replace(at, pToken.size(), pValue);
}

bool InputDialog(const std::string& pPrompt, std::string& pValue, std::string& pTitle,
                 const std::string& pAllowedChars) {
  return com::WithLocation(" General.InputDialog() ", [&] {
    if (com::Trim(pTitle).empty()) pTitle = ActualizarTitulos();
    ui::UiServices* services = CurrentServices().ui;
    if (!services) return false;
    const std::optional<std::string> typed = services->InputText({pTitle, pPrompt, pValue, pAllowedChars});
    if (!typed) return false;
    pValue = *typed;
    return true;
  });
}

void SplitDateTime(const std::string& pDateTime, std::string& pDatePart, std::string& pTimePart) {
  com::WithLocation(" General.SplitDateTime() ",
                    [&] { com::SplitDateTime(pDateTime, pDatePart, pTimePart); });
}

}  // namespace VireoStudio::General
