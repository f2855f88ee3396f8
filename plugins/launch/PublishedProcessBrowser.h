#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cProcesses;
class cVersion;

namespace VireoLaunch {

// One node of the published-process tree: what it shows (text, picture key, bold and colour),
// its key ("KIND|part|part"), a number value (a versions branch: 1 once loaded; a version: 1 when
// active) and, for the four kinds that can be chosen, a radio-style check box.
struct ProcessNode {
  std::string text;
  std::string picture;
  std::string key;
  int32_t number = 0;
  bool checkable = false;
  bool checked = false;
  bool checkEnabled = false;
  bool bold = false;
  // The text colour as an RGB number (255 is red); -1 keeps the tree's own.
  int32_t colour = -1;
  ProcessNode* parent = nullptr;
  std::vector<std::unique_ptr<ProcessNode>> children;

  // 0 for the top nodes (the root's children).
  int Level() const;
  // The first part of the key: "PROCESS", "VERSION", "ORGANIZATION", "PROFILE" or another text.
  std::string Kind() const;
  // The position among the parent's children.
  int Row() const;
  ProcessNode& Add(std::string pText, std::string pPicture, std::string pKey = {});
};

// What the analyst chose in the browser: one process, one of its versions, one organisation of
// that version and one profile of that organisation.
struct ProcessChoice {
  int32_t PngId = 0;
  std::string PngDesc;
  int32_t VersionId = 0;
  std::string VersionDesc;
  std::string OrgId;
  std::string OrgDesc;
  std::string UoId;
  std::string ProfileId;
};

// The tree of the processes published on the repository server, built from the server's answers:
// under each process a versions branch, filled when it is first opened, under each version its
// descriptions, last update, publisher, organisations and their profiles. Marking a node follows
// the check rules: the marks below its kind are cleared and disabled in the whole tree, then the
// next kind is enabled from the node onwards up to the next process. Plain C++; the window shows
// it and asks the server.
class PublishedProcessBrowser {
 public:
  PublishedProcessBrowser();

  ProcessNode& Root() { return *root_; }
  const ProcessNode& Root() const { return *root_; }

  // Rebuilds the whole tree from the answer of the process list (none: an empty tree). A process
  // without versions is listed without a description.
  void FillProcess(const cProcesses* pAnswer);
  // Replaces the versions under `pBranch` by those of the answer and marks the branch loaded.
  // An answer without a process removes the branch's process node and gives false.
  bool FillVersions(ProcessNode& pBranch, const cProcesses& pAnswer);
  // The two halves of FillVersions: the version nodes of the answer, made apart from the tree
  // (none when the answer holds no process), and putting them under the branch in place of its
  // children, the branch marked loaded.
  static std::optional<std::vector<std::unique_ptr<ProcessNode>>> VersionNodes(const cProcesses& pAnswer);
  static void AttachVersions(ProcessNode& pBranch, std::vector<std::unique_ptr<ProcessNode>> pNodes);
  // Removes a node and everything under it from the tree.
  static void RemoveNode(ProcessNode& pNode);
  // Whether the node is still in the tree.
  bool Contains(const ProcessNode* pNode) const;

  // The number the text of the node's top ancestor starts with (its text up to the first "-"),
  // 0 when it starts with none.
  static int32_t GetPngIdFromNode(const ProcessNode& pNode);
  static void GetPngFromNode(const ProcessNode& pNode, int32_t& pPngId, std::string& pDesc);
  static void GetVersionFromNode(const ProcessNode& pNode, int32_t& pVersionId, std::string& pDesc);
  static void GetOrganizationUoIdFromNode(const ProcessNode& pNode, std::string& pOrgId, std::string& pDesc,
                                          std::string& pUoId);
  static void GetProfileFromNode(const ProcessNode& pNode, std::string& pProfileId);

  // The versions branch under a process node; null for another node.
  static ProcessNode* VersionsBranch(ProcessNode& pProcess);
  // Whether the node is a versions branch not loaded yet.
  static bool NeedsVersions(const ProcessNode& pNode);

  // Unmarks and disables every node of the kinds below `pKind`, in the whole tree.
  void DeshabilitarRadioButons(const std::string& pKind);
  // Enables the kind below that of `pNode` from the node onwards up to the next process.
  void HabilitarRadioButons(const std::string& pKind, const ProcessNode& pNode);
  // The mark the tree control sets after the rules: the node marked, a marked sibling unmarked.
  static void SetMark(ProcessNode& pNode);

  // The choice when exactly one process, version, organisation and profile are marked, each
  // inside the one before it; none otherwise.
  std::optional<ProcessChoice> SetInfo() const;

 private:
  static void AddVersion(ProcessNode& pBranch, const cVersion& pVersion);
  static void AddOrganizations(ProcessNode& pVersionNode, const cVersion& pVersion);
  // Every node of the tree in tree order: a node, then its children, then its next siblings.
  std::vector<ProcessNode*> InOrder() const;

  std::unique_ptr<ProcessNode> root_;
};

}  // namespace VireoLaunch
