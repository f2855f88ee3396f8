/*
 * Copies the body of one document into another as unlinked nodes and fits the references in them
 * to the target. ImportBody copies the blocks first, then brings in the styles, the lists and the
 * related parts they use, and last gives the drawings new ids. Each step searches the copies, not
 * the source body, and the source is only read. The styles must come before the lists, because a
 * copied style can itself name a list.
 */
#include "word/body_import.h"

#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "word/opc_parts.h"

namespace word {

namespace {

constexpr const char* kStylesType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr const char* kNumberingType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
constexpr const char* kTypesPart = "[Content_Types].xml";

std::string EmptyRoot(const char* root) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:") + root +
         " xmlns:w=\"" + kWordNs + "\"/>";
}

using xml::tree::ForEachElement;

void ForEachIn(const std::vector<xmlNodePtr>& roots, const std::function<void(xmlNodePtr)>& visit) {
  for (xmlNodePtr root : roots) {
    ForEachElement(root, visit);
  }
}

// Looks only at the direct children of the root; when two share an id, the later one wins. The
// nodes still belong to `doc`.
std::map<std::string, xmlNodePtr> ById(xmlDocPtr doc, const char* element, const char* idAttr) {
  std::map<std::string, xmlNodePtr> out;
  for (xmlNodePtr n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
    if (IsW(n, element)) {
      out[WAttr(n, idAttr)] = n;
    }
  }
  return out;
}

// The source styles that `roots` use and the target lacks, with the styles they build on,
// appended to the target's styles; returns the copies.
std::vector<xmlNodePtr> ImportStyles(PackageParts& target, const PackageParts& source,
                                     const std::vector<xmlNodePtr>& roots) {
  std::string from = source.RelatedPart("styles");
  if (from.empty()) {
    return {};
  }
  std::map<std::string, xmlNodePtr> available = ById(source.Xml(from), "style", "styleId");
  std::string to = target.EnsureRelatedPart("styles", "word/styles.xml", kStylesType, EmptyRoot("styles"));
  xmlDocPtr styles = target.Edit(to);
  std::map<std::string, xmlNodePtr> present = ById(styles, "style", "styleId");
  std::vector<xmlNodePtr> copies;
  // The style that `n` names, copied when the target lacks it; null when there is none to copy.
  const auto want = [&](xmlNodePtr n) -> xmlNodePtr {
    // The first three names stand in the content; the last three stand inside a style and lead on
    // to the styles it builds on or goes with.
    for (const char* ref : {"pStyle", "rStyle", "tblStyle", "basedOn", "next", "link"}) {
      if (!IsW(n, ref)) {
        continue;
      }
      std::string id = WAttr(n, "val");
      auto it = available.find(id);
      // A style that the target has under the same id stays as the target defines it, even where
      // the source defines it differently.
      if (present.count(id) || it == available.end()) {
        return nullptr;
      }
      xmlNodePtr copy = xml::tree::CopyTree(it->second, styles);
      // Entered at once, so that a later mention of the id copies nothing. This also ends circles,
      // such as a style whose `next` names itself or two that are linked to each other.
      present[id] = xmlAddChild(xmlDocGetRootElement(styles), copy);
      KeepNamespaces(copy);
      copies.push_back(copy);
      return copy;
    }
    return nullptr;
  };
  // Every element of `roots` in document order; a style copied is searched for the styles it
  // names at once, where it was named. The walks wait on a stack of their own rather than in
  // nested calls: a chain of styles based on one another may be as long as the part.
  std::vector<std::pair<xmlNodePtr, xmlNodePtr>> walks;  // the next node of each walk, its top
  // Pushed in reverse, so that the first root lies on top of the stack and is walked first.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    walks.emplace_back(*root, *root);
  }
  while (!walks.empty()) {
    const auto [n, top] = walks.back();
    if (!n) {
      walks.pop_back();
      continue;
    }
    // The walk is moved on before `want` can push another one, as back() is then the new walk. For
    // a block with style A based on B, the walk of A starts at the block's pStyle and that of B at
    // A's basedOn; both end before the block's walk goes on.
    walks.back().first = xml::tree::NextBelow(n, top);
    if (n->type != XML_ELEMENT_NODE) {
      continue;
    }
    if (xmlNodePtr copy = want(n)) {
      walks.emplace_back(copy, copy);
    }
  }
  return copies;
}

// Ids 0, 1 and 5 give 6, and an empty map gives 0. An id that does not start with a number counts
// as 0.
int NextId(const std::map<std::string, xmlNodePtr>& present) {
  int highest = -1;
  for (const auto& [id, node] : present) {
    highest = std::max(highest, std::atoi(id.c_str()));
  }
  return highest + 1;
}

xmlNodePtr LastOf(xmlDocPtr doc, const char* element) {
  xmlNodePtr last = nullptr;
  for (xmlNodePtr n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
    last = IsW(n, element) ? n : last;
  }
  return last;
}

// Every list that `roots` use gets a copy of its definitions in the target's numbering under
// ids the target does not use; the references in `roots` are rewritten to them.
void ImportNumbering(PackageParts& target, const PackageParts& source, const std::vector<xmlNodePtr>& roots) {
  std::vector<xmlNodePtr> refs;
  ForEachIn(roots, [&](xmlNodePtr n) {
    // The value 0 means "no list" in WordprocessingML; it names no definition and has to stay 0.
    if (IsW(n, "numId") && IsW(n->parent, "numPr") && WAttr(n, "val") != "0") {
      refs.push_back(n);
    }
  });
  std::string from = source.RelatedPart("numbering");
  if (refs.empty() || from.empty()) {
    return;
  }
  std::map<std::string, xmlNodePtr> srcNums = ById(source.Xml(from), "num", "numId");
  std::map<std::string, xmlNodePtr> srcAbstract = ById(source.Xml(from), "abstractNum", "abstractNumId");
  std::string to =
      target.EnsureRelatedPart("numbering", "word/numbering.xml", kNumberingType, EmptyRoot("numbering"));
  xmlDocPtr numbering = target.Edit(to);
  // A list id starts at 1 because 0 is taken for "no list": a target without lists gives 0 here,
  // raised to 1. The abstract ids have no such reserved value and may start at 0.
  int nextNum = std::max(1, NextId(ById(numbering, "num", "numId")));
  int nextAbstract = NextId(ById(numbering, "abstractNum", "abstractNumId"));
  // From the source's list id to the new one. Paragraphs that shared a list in the source get the
  // same new id, so their numbering still runs on as one list.
  std::map<std::string, std::string> renamed;
  for (xmlNodePtr ref : refs) {
    std::string old = WAttr(ref, "val");
    if (!renamed.count(old) && srcNums.count(old)) {
      xmlNodePtr num = xml::tree::CopyTree(srcNums[old], numbering);
      SetWAttr(num, "numId", renamed[old] = std::to_string(nextNum++));
      xmlNodePtr absRef = FirstW(num, "abstractNumId");
      if (auto abs = srcAbstract.find(absRef ? WAttr(absRef, "val") : ""); abs != srcAbstract.end()) {
        // Copied once for each list: two lists that share a definition in the source end up with
        // one each, under different ids.
        xmlNodePtr copy = xml::tree::CopyTree(abs->second, numbering);
        SetWAttr(copy, "abstractNumId", std::to_string(nextAbstract));
        SetWAttr(absRef, "val", std::to_string(nextAbstract++));
        // Every abstract definition stands before the first list instance.
        xmlNodePtr after = LastOf(numbering, "abstractNum");
        after ? xmlAddNextSibling(after, copy)
              : (xmlDocGetRootElement(numbering)->children
                     ? xmlAddPrevSibling(xmlDocGetRootElement(numbering)->children, copy)
                     : xmlAddChild(xmlDocGetRootElement(numbering), copy));
        KeepNamespaces(copy);
      }
      // Added at the end, which keeps it behind the definitions placed above.
      KeepNamespaces(xmlAddChild(xmlDocGetRootElement(numbering), num));
    }
    if (renamed.count(old)) {
      SetWAttr(ref, "val", renamed[old]);
    }
  }
}

// Copies the part that relationship `rel` of the source's main part leads to and relates the
// target's main part to the copy; returns the new relationship id.
std::string ImportRelationship(PackageParts& target, const PackageParts& source, const Relationship& rel,
                               std::map<std::string, std::string>& done) {
  // Several references to one relationship, such as a picture shown twice, share one copied part
  // and one new id.
  if (auto it = done.find(rel.id); it != done.end()) {
    return it->second;
  }
  // An external target, such as the address of a link, is kept as written. Only the target of a
  // copied part is worked out anew, as the copy may have another name and the two main parts may
  // stand in different folders.
  std::string relTarget = rel.target;
  if (!rel.external) {
    std::string from = ResolveTarget(source.mainPart(), rel.target);
    std::optional<std::string> bytes = source.zip().Read(from);
    if (!bytes) {
      return done[rel.id] = rel.id;
    }
    std::string to = FreshPartName(target, from);
    target.zip().Put(to, std::move(*bytes));
    std::string type = ContentTypeOf(source.Xml(kTypesPart), from);
    size_t dot = to.rfind('.');
    if (!type.empty() && dot != std::string::npos) {
      AddDefaultContentType(target.Edit(kTypesPart), to.substr(dot + 1), type);
    }
    relTarget = TargetFromMain(target, to);
  }
  return done[rel.id] =
             Relationships(target.EditRels(target.mainPart())).Add(rel.type, relTarget, rel.external);
}

void ImportRelationships(PackageParts& target, const PackageParts& source,
                         const std::vector<xmlNodePtr>& roots) {
  xmlDocPtr relsDoc = source.RelsOrNull(source.mainPart());
  if (!relsDoc) {
    return;
  }
  std::map<std::string, Relationship> rels;
  for (const Relationship& r : Relationships(relsDoc).All()) {
    rels[r.id] = r;
  }
  std::map<std::string, std::string> done;
  ForEachIn(roots, [&](xmlNodePtr n) {
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
      // The namespace decides, not the name of the attribute, so that r:id, r:embed and r:link are
      // all caught.
      if (!a->ns || std::strcmp(reinterpret_cast<const char*>(a->ns->href), kRelNs) != 0) {
        continue;
      }
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
      auto it = rels.find(value ? reinterpret_cast<const char*>(value) : "");
      // Freed only after the lookup, which still reads it.
      xmlFree(value);
      if (it != rels.end()) {
        std::string id = ImportRelationship(target, source, it->second, done);
        // The attribute exists already, so its value is replaced in place and the walk over the
        // attributes can go on from `a`.
        xmlSetNsProp(n, a->ns, a->name, reinterpret_cast<const xmlChar*>(id.c_str()));
      }
    }
  });
}

// Drawing ids are unique in a document: the copies take ids above the target's highest.
void RenumberDrawings(PackageParts& target, const std::vector<xmlNodePtr>& roots) {
  ForEachIn(roots, [&](xmlNodePtr n) {
    // The element belongs to the drawing namespace, not to the one of paragraphs and runs. An
    // element may also have no namespace, hence the null test before `href`.
    if (std::strcmp(reinterpret_cast<const char*>(n->name), "docPr") == 0 && n->ns &&
        std::strcmp(reinterpret_cast<const char*>(n->ns->href), kDrawingNs) == 0) {
      xmlSetProp(n, reinterpret_cast<const xmlChar*>("id"),
                 reinterpret_cast<const xmlChar*>(std::to_string(target.NextDrawingId()).c_str()));
    }
  });
}

}  // namespace

// With the main part "word/document.xml", "word/media/a.png" gives "media/a.png", while
// "custom/b.xml" lies outside its folder and gives "/custom/b.xml", counted from the package root.
// For a main part at the top level the folder is empty, and `part` comes back unchanged.
std::string TargetFromMain(const PackageParts& target, const std::string& part) {
  size_t slash = target.mainPart().rfind('/');
  std::string folder = slash == std::string::npos ? "" : target.mainPart().substr(0, slash + 1);
  return part.rfind(folder, 0) == 0 ? part.substr(folder.size()) : "/" + part;
}

std::string FreshPartName(const PackageParts& target, const std::string& sourceName) {
  size_t slash = sourceName.rfind('/');
  size_t dot = sourceName.rfind('.');
  // A dot before the last slash belongs to a folder and starts no extension: "a.b/image" is
  // numbered at its end, as "a.b/image_1".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    dot = sourceName.size();
  }
  std::string stem = sourceName.substr(0, dot);
  std::string ext = sourceName.substr(dot);
  std::string name = sourceName;
  // The source's own name is tried first; the numbers start at 1 only when it is taken.
  for (int n = 1; target.Has(name); ++n) {
    name = stem + "_" + std::to_string(n) + ext;
  }
  return name;
}

std::vector<xmlNodePtr> ImportBody(PackageParts& target, const PackageParts& source) {
  xmlDocPtr targetDoc = target.Edit(target.mainPart());
  xmlNodePtr body = FirstW(xmlDocGetRootElement(source.Xml(source.mainPart())), "body");
  std::vector<xmlNodePtr> blocks;
  // The copies are linked nowhere yet, so a step that raises must have them freed here. Styles,
  // lists and parts that were already added belong to the target and stay in it.
  try {
    for (xmlNodePtr n = body ? body->children : nullptr; n; n = n->next) {
      // Leaves out the section properties that end the body, so they do not come along with the
      // blocks. Those inside a paragraph, which end an earlier section, are copied with it.
      if (n->type == XML_ELEMENT_NODE && !IsW(n, "sectPr")) {
        blocks.push_back(xml::tree::CopyTree(n, targetDoc));
      }
    }
    // Only the numbering step needs the styles as well. Relationship ids in the blocks are looked
    // up among those of the main part, and a style does not stand in that part.
    std::vector<xmlNodePtr> withStyles = blocks;
    for (xmlNodePtr style : ImportStyles(target, source, blocks)) {
      withStyles.push_back(style);
    }
    ImportNumbering(target, source, withStyles);
    ImportRelationships(target, source, blocks);
    RenumberDrawings(target, blocks);
  } catch (...) {
    FreeNodes(blocks);
    throw;
  }
  return blocks;
}

}  // namespace word
