/*
 * Opens a .docx held in memory, hands out its parts as parsed XML and writes the changed ones
 * back. Construction finds the main part and checks where the relationships of the package and of
 * that part lead. Later access goes through Xml, which parses a part once and caches it; Edit,
 * Create and EditRels use the same cache and also record the part's name. Write serialises just
 * the recorded names, so a change made through a pointer from Xml is lost on save unless the part
 * was also recorded.
 */
#include "word/package_parts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "com/com_error.h"
#include "word/opc_parts.h"

namespace word {

namespace {

constexpr const char* kTypesPart = "[Content_Types].xml";
constexpr const char* kRelTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

bool IsMainContentType(const std::string& type) {
  return type.find("wordprocessingml") != std::string::npos && type.size() >= 10 &&
         type.compare(type.size() - 10, 10, ".main+xml") == 0;
}

// A relationship's target with its %XX escapes read ("my%20picture.png" -> "my picture.png").
std::string Unescaped(const std::string& target) {
  std::string out;
  for (size_t i = 0; i < target.size(); ++i) {
    // A "%" without two hex digits after it is kept as it stands: "100%.png" comes out unchanged.
    if (target[i] == '%' && i + 2 < target.size() &&
        std::isxdigit(static_cast<unsigned char>(target[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
      out += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += target[i];
    }
  }
  return out;
}

}  // namespace

// taken_ is built before zip_ and parsed_, so it is destroyed after them: the budget gets its
// bytes back once the parsed documents are freed, and also when a later step of the construction
// throws.
PackageParts::PackageParts(std::string bytes, const std::string& path, const PackageLimits& limits,
                           std::shared_ptr<xml::ParseBudget> budget)
    : path_(path),
      taken_{budget ? std::move(budget) : std::make_shared<xml::ParseBudget>(limits.memoryBytes)},
      zip_(std::move(bytes), path, limits) {
  // This runs in the body and not in the initialiser list because it parses parts into parsed_,
  // which is declared after main_ and would not exist yet.
  main_ = FindMainPart();
  RequireTargets("");
  RequireTargets(main_);
}

// Has asks the zip alone, which is enough here because no part has been created yet during
// construction.
void PackageParts::RequireTargets(const std::string& part) const {
  xmlDocPtr doc = RelsOrNull(part);
  if (!doc) {
    return;
  }
  for (const Relationship& r : Relationships(doc).All()) {
    // The target is tried as written first and then unescaped, so "media/my%20picture.png" is
    // accepted whether the entry's name holds "%20" or a blank. External targets lie outside the
    // package and are not checked.
    if (!r.external && !Has(ResolveTarget(part, r.target)) &&
        !Has(ResolveTarget(part, Unescaped(r.target)))) {
      throw com::ComError(com::kPathFileAccessError,
                          "The file " + path_ + " is damaged: the relationship " + r.id + " of " +
                              (part.empty() ? "the package" : part) + " leads to the part " +
                              ResolveTarget(part, r.target) + ", which the package does not hold");
    }
  }
}

std::string PackageParts::FindMainPart() const {
  std::string found;
  if (zip_.Has("_rels/.rels")) {
    Relationships rels(Xml("_rels/.rels"));
    std::vector<Relationship> all = rels.All();
    if (const Relationship* r = rels.FindType(all, "officeDocument"); r && !r->external) {
      found = ResolveTarget("", r->target);
    }
  }
  if (found.empty() && zip_.Has(kTypesPart)) {
    xmlDocPtr types = Xml(kTypesPart);
    for (xmlNodePtr n = xmlDocGetRootElement(types)->children; n; n = n->next) {
      if (n->type == XML_ELEMENT_NODE && IsMainContentType(PlainAttr(n, "ContentType"))) {
        found = ResolveTarget("", PlainAttr(n, "PartName"));
        break;
      }
    }
  }
  // A relationship that leads to an entry the zip lacks ends here too, the same as having no main
  // part.
  if (found.empty() || !zip_.Has(found)) {
    throw com::ComError(com::kPathFileAccessError,
                        "The file " + path_ + " is not a Word document: it has no main document part");
  }
  return found;
}

// The document belongs to parsed_: the pointer stays valid until Create replaces the part or the
// package goes. The method is const, as the caches it fills are mutable.
xmlDocPtr PackageParts::Xml(const std::string& name) const {
  if (auto it = parsed_.find(name); it != parsed_.end()) {
    return it->second.get();
  }
  std::optional<std::string> bytes = zip_.Read(name);
  if (!bytes) {
    throw com::ComError(com::kPathFileAccessError, "The file " + path_ + " has no part " + name);
  }
  // The cost is the growth of the budget's counter over the parse: 1000 spent before and 1400
  // after make 400 for this part.
  const uint64_t before = taken_.budget->spent();
  XmlDoc doc = ParsePart(*bytes, name, path_, taken_.budget.get());
  const uint64_t cost = taken_.budget->spent() - before;
  taken_.bytes += cost;
  costs_[name] = cost;
  return parsed_.emplace(name, std::move(doc)).first->second.get();
}

uint64_t PackageParts::ParsedCost(const std::string& name) const {
  const auto found = costs_.find(name);
  return found == costs_.end() ? 0 : found->second;
}

void PackageParts::TakeForCopy(uint64_t bytes, const std::string& source) {
  // The bytes are added to taken_ only once the budget has granted them, so the destructor never
  // gives back a refused amount.
  if (!taken_.budget->Spend(bytes)) {
    RaiseOverBudget("The file " + source + " cannot be added to " + path_ + ": its body",
                    taken_.budget->limit());
  }
  taken_.bytes += bytes;
}

xmlDocPtr PackageParts::Edit(const std::string& name) {
  // Xml comes first: when it raises, the name is not recorded, and Write can rely on finding every
  // changed name in parsed_.
  xmlDocPtr doc = Xml(name);
  changed_.insert(name);
  return doc;
}

// Takes ownership of `doc` and replaces a document already held under `name`, which frees it and
// leaves earlier pointers to it dangling. The zip gets the part only on Write, so until then Has
// does not report a new one.
xmlDocPtr PackageParts::Create(const std::string& name, XmlDoc doc) {
  changed_.insert(name);
  parsed_[name] = std::move(doc);
  return parsed_[name].get();
}

xmlDocPtr PackageParts::EditRels(const std::string& part) {
  std::string rels = RelsPartOf(part);
  // A relationships part made earlier and not yet written is in parsed_ alone. Asking just the zip
  // would create it again and drop the relationships added to it.
  return Has(rels) || parsed_.count(rels) ? Edit(rels) : Create(rels, Relationships::NewPart());
}

xmlDocPtr PackageParts::RelsOrNull(const std::string& part) const {
  std::string rels = RelsPartOf(part);
  return Has(rels) || parsed_.count(rels) ? Xml(rels) : nullptr;
}

std::string PackageParts::RelatedPart(const std::string& typeTail) const {
  xmlDocPtr doc = RelsOrNull(main_);
  if (!doc) {
    return {};
  }
  Relationships rels(doc);
  std::vector<Relationship> all = rels.All();
  const Relationship* r = rels.FindType(all, typeTail);
  // The name is returned without a check that the part exists; EnsureRelatedPart makes that check
  // itself.
  return r && !r->external ? ResolveTarget(main_, r->target) : std::string();
}

std::string PackageParts::EnsureRelatedPart(const std::string& typeTail, const std::string& partName,
                                            const std::string& contentType, const std::string& rootXml) {
  if (std::string existing = RelatedPart(typeTail);
      !existing.empty() && (Has(existing) || parsed_.count(existing))) {
    return existing;
  }
  Create(partName, ParsePart(rootXml, partName));
  size_t slash = main_.rfind('/');
  std::string folder = slash == std::string::npos ? "" : main_.substr(0, slash + 1);
  // A part inside the main part's folder gets a relative target, another an absolute one. With the
  // main part "word/document.xml", "word/styles.xml" becomes "styles.xml" and "custom/a.xml"
  // becomes "/custom/a.xml".
  std::string target = partName.rfind(folder, 0) == 0 ? partName.substr(folder.size()) : "/" + partName;
  Relationships(EditRels(main_)).Add(kRelTypeBase + typeTail, target, false);
  AddOverrideContentType(Edit(kTypesPart), "/" + partName, contentType);
  return partName;
}

long PackageParts::NextDrawingId() {
  // The walk happens on the first call only. If the highest id found is 7, the calls give 8, 9 and
  // so on; with no drawing they start at 1.
  if (highestDrawingId_ < 0) {
    highestDrawingId_ = 0;
    xml::tree::ForEachElement(xmlDocGetRootElement(Xml(main_)), [&](xmlNodePtr n) {
      if (n->ns && xmlStrEqual(n->name, BAD_CAST "docPr") && xmlStrEqual(n->ns->href, BAD_CAST kDrawingNs)) {
        highestDrawingId_ = std::max(highestDrawingId_, std::atol(PlainAttr(n, "id").c_str()));
      }
    });
  }
  return ++highestDrawingId_;
}

std::string PackageParts::Write() {
  for (const std::string& name : changed_) {
    // Copied nodes bring their own namespace declarations; those the part already has go.
    xmlDOMWrapReconcileNamespaces(nullptr, xmlDocGetRootElement(parsed_.at(name).get()), 1);
    zip_.Put(name, SerialisePart(parsed_.at(name).get()));
  }
  // The parsed documents stay cached, but a change made after this needs a new Edit to reach the
  // next Write.
  changed_.clear();
  return zip_.Write();
}

}  // namespace word
