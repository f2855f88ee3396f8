// The style store's changes: languages and styles created, renamed, duplicated and deleted,
// folders and definitions kept in step.
#include "StyleStore.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "style_folders.h"
#include "style_nodes.h"

namespace styler {

namespace {

// A number in any form the platform's conversions read, an out-of-range one included.
bool IsNumericId(const std::string& pId) {
  // Decides by attempting the conversion: a value that converts is a number, and an overflow means
  // it was a number too large to hold. Any other conversion error means ordinary text.
  try {
    com::ToDouble(pId);
    return true;
  } catch (const com::ComError& e) {
    return e.number() == com::kOverflow;
  }
}

// Runs `pStep`; when it fails, `pUndo` takes back what the step before it did.
template <class Step, class Undo>
void UndoOnFailure(Step&& pStep, Undo&& pUndo) {
  // The first error is rethrown after the undo, so callers see the original cause. An undo that
  // throws would replace it.
  try {
    pStep();
  } catch (...) {
    pUndo();
    throw;
  }
}

// What a rename or delete works on: the folder, the element that names it (null when the
// definitions have none) and the question asked before the change.
struct Target {
  std::string folder;
  xml::Node element;
  std::string question;
};

// A new style: its id and one empty template record per kind of the catalogue, in its order.
xml::Node MakeStyle(xml::Document& pDefinitions, const std::string& pStyleId) {
  // Builds the style without attaching it to the language; the caller appends it. The definitions'
  // own "Templates" under the root is the catalogue, distinct from the "Templates" made here for
  // the style. A catalogue with the ids "A" and "B" gives two records with those ids and empty
  // Info and FileName; no catalogue gives no records.
  xml::Node style = nodes::MakeElement(pDefinitions, "Style");
  style.appendChild(nodes::MakeElement(pDefinitions, "Id", pStyleId));
  const xml::Node templates = style.appendChild(nodes::MakeElement(pDefinitions, "Templates"));
  const xml::Node catalogue = nodes::Child(nodes::Root(pDefinitions), "Templates");
  for (xml::Node kind = catalogue ? catalogue.firstChild() : xml::Node(); kind; kind = kind.nextSibling()) {
    // Whitespace text and comments between the elements are siblings too and must not become
    // records.
    if (kind.nodeType() != xml::NodeType::Element) continue;
    const xml::Node entry = templates.appendChild(nodes::MakeElement(pDefinitions, "Template"));
    entry.appendChild(nodes::MakeElement(pDefinitions, "Id", nodes::ChildText(kind, "Id")));
    entry.appendChild(nodes::MakeElement(pDefinitions, "Info"));
    entry.appendChild(nodes::MakeElement(pDefinitions, "FileName"));
  }
  return style;
}

// Renames the target's folder and then its id; refused while a file below the folder is open,
// when the new name is `pTaken` or the folder cannot be renamed.
Outcome RenameTarget(StyleStore& pStore, const OpenCheck& pIsOpen, const Target& pTarget,
                     const std::string& pNewFolder, const std::string& pNewId, bool pTaken,
                     const Confirm& pConfirm) {
  const std::string& root = pStore.paths().TemplatesPath;
  // Open files are looked for before the question, so the user is not asked about a rename that
  // cannot take place.
  if (folders::AnyFileOpen(pTarget.folder, pIsOpen)) return Outcome::refused("MsgCloseWord");
  if (!pConfirm(pTarget.question)) return Outcome::cancelled();
  // A taken id stops the test before the folder is touched. An unchanged name finds its own
  // element, counts as taken and is refused here.
  if (pTaken || !folders::RenameFolder(root, pTarget.folder, pNewFolder))
    return Outcome::refused("MsgCloseApplication");
  // A null element gives a null id: a folder the definitions do not know is renamed on disk alone,
  // without a save.
  const xml::Node id = nodes::Child(pTarget.element, "Id");
  if (!id) return Outcome::done();
  const std::string oldId = id.text();
  id.setText(pNewId);
  // By now the folder has its new name, so a failed save must restore both the id in memory and
  // the folder on disk; otherwise the two would disagree.
  UndoOnFailure([&] { pStore.Save(); },
                [&] {
                  id.setText(oldId);
                  folders::RenameFolder(root, pNewFolder, pTarget.folder);
                });
  return Outcome::done();
}

// Deletes the target's folder and then its element; refused while a file below the folder is
// open or when the folder cannot be deleted.
Outcome DeleteTarget(StyleStore& pStore, const OpenCheck& pIsOpen, const Target& pTarget,
                     const Confirm& pConfirm) {
  if (folders::AnyFileOpen(pTarget.folder, pIsOpen)) return Outcome::refused("MsgCloseWord");
  if (!pConfirm(pTarget.question)) return Outcome::cancelled();
  // The folder goes first, so a refused deletion leaves the definitions as they were. A missing
  // folder is refused as well, and its element stays.
  if (!folders::DeleteFolder(pStore.paths().TemplatesPath, pTarget.folder))
    return Outcome::refused("MsgCloseApplication");
  // A folder without an element needs no save.
  if (pTarget.element) {
    pTarget.element.parentNode().removeChild(pTarget.element);
    pStore.Save();
  }
  return Outcome::done();
}

}  // namespace

Outcome StyleStore::NewLanguage(const std::string& pLanguageId) {
  return com::WithLocation(" StyleStore.NewLanguage() ", [&] {
    const std::string id = com::Trim(pLanguageId);
    // Looked up before the name is checked, so an existing id gets the "exists" notice even when
    // it would fail the checks below.
    if (nodes::FindLanguage(definitions_, id)) return Outcome::refused("MsgNewLanguageExist");
    if (IsNumericId(id) || !IsValidName(id)) return Outcome::refused("MsgLanguageNameInvalid");
    const xml::Node languages = nodes::RequiredChild(nodes::Root(definitions_), "Languages");
    const xml::Node language = languages.appendChild(nodes::MakeElement(definitions_, "Language"));
    language.appendChild(nodes::MakeElement(definitions_, "Id", id));
    language.appendChild(nodes::MakeElement(definitions_, "Styles"));
    // Takes the new element out of the document in memory when it could not be written.
    UndoOnFailure([&] { Save(); }, [&] { languages.removeChild(language); });
    const std::string folder = paths_.TemplatesPath + "/" + id;
    // An existing real folder is adopted as it is. When none can be made, the language is already
    // on disk in the definitions, so it is removed and the document saved a second time before the
    // error is raised.
    if (!folders::IsFolder(folder) && !folders::CreateFolder(paths_.TemplatesPath, folder)) {
      languages.removeChild(language);
      Save();
      com::Raise(com::kPathFileAccessError);
    }
    return Outcome::done();
  });
}

Outcome StyleStore::NewStyle(const std::string& pLanguageId, const std::string& pStyleName) {
  return com::WithLocation(" StyleStore.NewStyle() ", [&] {
    const std::string id = com::Trim(pStyleName);
    if (nodes::FindStyle(definitions_, pLanguageId, id)) return Outcome::refused("MsgNewStyleExit");
    if (IsNumericId(id) || !IsValidName(id)) return Outcome::refused("MsgStyleNameInvalid");
    const std::string folder = StyleFolder(pLanguageId, id);
    // Remembers whether the folder is made here: the undo may delete only a folder this call
    // created, never one that was there with its files.
    const bool created = !folders::IsFolder(folder);
    if (created && !folders::CreateFolder(paths_.TemplatesPath, folder))
      com::Raise(com::kPathFileAccessError);
    // Declared outside the two steps because the undo needs what the first one had reached.
    xml::Node styles;
    xml::Node style;
    UndoOnFailure(
        [&] {
          // An unknown language raises here, after the folder was made, and the undo then removes
          // that folder.
          styles = nodes::RequiredChild(nodes::FindLanguage(definitions_, pLanguageId), "Styles");
          style = MakeStyle(definitions_, id);
          styles.appendChild(style);
          Save();
        },
        [&] {
          // The style is null when the lookup raised, and has no parent when the failure came
          // before it was appended.
          if (style && style.parentNode()) styles.removeChild(style);
          if (created) folders::DeleteFolder(paths_.TemplatesPath, folder);
        });
    return Outcome::done();
  });
}

Outcome StyleStore::EditLanguage(const std::string& pOldId, const std::string& pNewLanguageId,
                                 const Confirm& pConfirm) {
  return com::WithLocation(" StyleStore.EditLanguage() ", [&] {
    const std::string id = com::Trim(pNewLanguageId);
    if (!IsValidName(id)) return Outcome::refused("MsgLanguageNameInvalid");
    const Target target{paths_.TemplatesPath + "/" + pOldId, nodes::FindLanguage(definitions_, pOldId),
                        "MsgEditLanguage"};
    // The id is looked up before the question, but RenameTarget acts on the result only after the
    // user has agreed.
    const bool taken = bool(nodes::FindLanguage(definitions_, id));
    return RenameTarget(*this, isOpen_, target, paths_.TemplatesPath + "/" + id, id, taken, pConfirm);
  });
}

Outcome StyleStore::DeleteLanguage(const std::string& pLanguageId, const Confirm& pConfirm) {
  return com::WithLocation(" StyleStore.DeleteLanguage() ", [&] {
    const Target target{paths_.TemplatesPath + "/" + pLanguageId,
                        nodes::FindLanguage(definitions_, pLanguageId), "MsgDeleteLanguage"};
    return DeleteTarget(*this, isOpen_, target, pConfirm);
  });
}

Outcome StyleStore::DuplicateLanguage(const std::string& pSourceId, const std::string& pLanguageTo) {
  return com::WithLocation(" StyleStore.DuplicateLanguage() ", [&] {
    const std::string id = com::Trim(pLanguageTo);
    if (!IsValidName(id)) return Outcome::refused("MsgLanguageNameInvalid");
    const std::string folder = paths_.TemplatesPath + "/" + id;
    // Anything at the target path refuses the copy, be it a folder, a file or a link, so the
    // source is never merged into existing content.
    if (nodes::FindLanguage(definitions_, id) || folders::Exists(folder))
      return Outcome::refused("MsgNewLanguageExist");
    const xml::Node source = nodes::FindLanguage(definitions_, pSourceId);
    if (!source) com::Raise(com::kObjectNotSet);
    if (!folders::CopyFolder(paths_.TemplatesPath, paths_.TemplatesPath + "/" + pSourceId, folder))
      com::Raise(com::kPathFileAccessError);
    // The deep clone brings all styles and template records along, but is not yet attached to the
    // document.
    const xml::Node copy = source.cloneNode(true);
    UndoOnFailure(
        [&] {
          // The id changes before the copy is appended, so the document does not hold two
          // languages with the source's id.
          nodes::SetCData(nodes::RequiredChild(copy, "Id"), id);
          source.parentNode().appendChild(copy);
          Save();
        },
        [&] {
          // A copy that was never appended has no parent, and only its folder has to go. That
          // folder is this call's own, since the path was free at the check above.
          if (copy.parentNode()) copy.parentNode().removeChild(copy);
          folders::DeleteFolder(paths_.TemplatesPath, folder);
        });
    return Outcome::done();
  });
}

Outcome StyleStore::EditStyle(const std::string& pLanguageId, const std::string& pOldStyle,
                              const std::string& pNewStyle, const Confirm& pConfirm) {
  return com::WithLocation(" StyleStore.EditStyle() ", [&] {
    const std::string id = com::Trim(pNewStyle);
    if (!IsValidName(id)) return Outcome::refused("MsgStyleNameInvalid");
    const Target target{StyleFolder(pLanguageId, pOldStyle),
                        nodes::FindStyle(definitions_, pLanguageId, pOldStyle), "MsgEditStyle"};
    // Only the same language is searched, so another language may have a style of that name.
    const bool taken = bool(nodes::FindStyle(definitions_, pLanguageId, id));
    return RenameTarget(*this, isOpen_, target, StyleFolder(pLanguageId, id), id, taken, pConfirm);
  });
}

Outcome StyleStore::DeleteStyle(const std::string& pLanguageId, const std::string& pStyleId,
                                const Confirm& pConfirm) {
  return com::WithLocation(" StyleStore.DeleteStyle() ", [&] {
    // The element may be null here; DeleteTarget then removes the folder alone.
    const Target target{StyleFolder(pLanguageId, pStyleId),
                        nodes::FindStyle(definitions_, pLanguageId, pStyleId), "MsgDeleteStyle"};
    return DeleteTarget(*this, isOpen_, target, pConfirm);
  });
}

}  // namespace styler
