/*
 * Answers selectSingleNode and selectNodes through Evaluate, which walks plain name paths itself
 * and gives the rest to libxml2's XPath engine. Compiled expressions are kept per thread and
 * reused, while the XPath context comes from the document's core and is pointed at the current
 * node for each query. Either road feeds the same callback, which returns true to stop; engine
 * failures become a ComError that quotes the query.
 */
#include <libxml/xpathInternals.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "com/com_error.h"
#include "key_index.h"
#include "xml_core.h"

namespace xml {

using detail::CoreOf;
using detail::Raw;
using detail::Wrap;

namespace {

// A path made only of element names ("Paths/Templates", "/Settings/Paths") is walked directly;
// everything else goes to the XPath engine. Both give the matches in document order.
// The steps are views into the path, kept in place up to kInline of them.
struct SimplePath {
  static constexpr size_t kInline = 16;
  bool absolute = false;
  std::array<std::string_view, kInline> first{};
  size_t count = 0;
  detail::Steps more;  // every step, once there are more than kInline

  void add(std::string_view step) {
    if (count < kInline) {
      first[count] = step;
    } else {
      // The 17th step copies the 16 inline ones over first, so `more` holds the whole path in
      // order.
      if (more.empty()) more.assign(first.begin(), first.end());
      more.push_back(step);
    }
    ++count;
  }
  detail::StepView steps() const {
    // The view points into this object, so it is good only while the object stays in place.
    return count <= kInline ? detail::StepView(first.data(), count) : detail::StepView(more);
  }
};

// Refusing a character here only sends the path to the engine: prefixes, wildcards, predicates,
// attributes and non-ASCII names all end there.
bool IsNameChar(char c, bool first) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
  if (first) return false;
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// False means "not simple", not "invalid": "/", "//a", "a/" and "" are left for the engine to
// judge. `out` may then be partly filled and must not be used.
bool ParseSimple(std::string_view xpath, SimplePath& out) {
  size_t i = 0;
  if (!xpath.empty() && xpath[0] == '/') {
    out.absolute = true;
    i = 1;
  }
  while (i < xpath.size()) {
    size_t start = i;
    while (i < xpath.size() && xpath[i] != '/') {
      if (!IsNameChar(xpath[i], i == start)) return false;
      ++i;
    }
    if (i == start) return false;
    out.add(xpath.substr(start, i - start));
    if (i < xpath.size()) {
      ++i;
      if (i == xpath.size()) return false;
    }
  }
  return out.count > 0;
}

xmlNodePtr Start(xmlNodePtr context, const SimplePath& p) {
  // libxml2 lays out the leading fields of a document like those of a node, so the cast lets the
  // walk begin above the root element and "/Settings" can match the root itself.
  return p.absolute ? reinterpret_cast<xmlNodePtr>(context->doc) : context;
}

struct CompiledCache {
  std::unordered_map<std::string, xmlXPathCompExprPtr> map;
  ~CompiledCache() {
    for (auto& [k, v] : map) xmlXPathFreeCompExpr(v);
  }
};

void RecordError(void* data, xmlErrorPtr error) {
  auto* out = static_cast<std::string*>(data);
  // Keeps only the first message.
  if (error && error->message && out->empty()) *out = error->message;
}

[[noreturn]] void RaiseBadPath(std::string_view xpath, std::string why) {
  while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
  throw com::ComError(com::kInvalidProcedureCall,
                      "Invalid query '" + std::string(xpath) + "'" + (why.empty() ? "" : ": " + why));
}

// The cache owns the result; the caller must not free it, nor hold it across another Compile on
// this thread, which may empty the cache.
xmlXPathCompExprPtr Compile(xmlXPathContextPtr ctxt, std::string_view xpath) {
  thread_local CompiledCache cache;
  std::string key(xpath);
  auto it = cache.map.find(key);
  if (it != cache.map.end()) return it->second;
  std::string why;
  ctxt->error = RecordError;
  ctxt->userData = &why;
  xmlXPathCompExprPtr comp = xmlXPathCtxtCompile(ctxt, BAD_CAST key.c_str());
  // The context outlives this call but `why` does not, so the handler is detached before anything
  // can throw.
  ctxt->error = nullptr;
  ctxt->userData = nullptr;
  if (!comp) RaiseBadPath(xpath, why);
  // Bounds the memory taken by queries built at run time: a miss that finds more than 512 entries
  // drops them all.
  if (cache.map.size() > 512) {
    for (auto& [k, v] : cache.map) xmlXPathFreeCompExpr(v);
    cache.map.clear();
  }
  cache.map.emplace(std::move(key), comp);
  return comp;
}

// Calls `found` with each node the path selects from `context`, in document order, until it
// returns true.
template <class Found>
void Evaluate(xmlNodePtr context, std::string_view xpath, Found&& found) {
  SimplePath simple;
  if (ParseSimple(xpath, simple)) {
    size_t visited = 0;
    detail::WalkSteps(Start(context, simple), simple.steps(), 0, visited, found);
    return;
  }
  xmlXPathContextPtr ctxt = CoreOf(context->doc)->xpathContext();
  // Set for every query, since the context still holds the node of the previous one.
  ctxt->doc = context->doc;
  ctxt->node = context;
  xmlXPathCompExprPtr comp = Compile(ctxt, xpath);
  std::string why;
  ctxt->error = RecordError;
  ctxt->userData = &why;
  xmlXPathObjectPtr result = xmlXPathCompiledEval(comp, ctxt);
  ctxt->error = nullptr;
  ctxt->userData = nullptr;
  if (!result) RaiseBadPath(xpath, why);
  if (result->type != XPATH_NODESET) {
    // Freed by hand because RaiseBadPath throws before `owned` exists. An expression such as
    // "count(a)" ends here, as it yields a number.
    xmlXPathFreeObject(result);
    RaiseBadPath(xpath, "the expression does not select nodes");
  }
  // The result is freed whatever `found` does.
  std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> owned(result, xmlXPathFreeObject);
  if (xmlNodeSetPtr set = result->nodesetval) {
    for (int i = 0; i < set->nodeNr; ++i) {
      xmlNodePtr n = set->nodeTab[i];
      // libxml2 puts namespace declarations into the set as xmlNs structures cast to nodes; they
      // must not be wrapped as nodes.
      if (n->type != XML_NAMESPACE_DECL && found(n)) break;
    }
  }
}

xmlNodePtr Context(const Node& n) {
  if (!n) com::Raise(com::kObjectNotSet);
  return Raw(n);
}

}  // namespace

Node Node::selectSingleNode(std::string_view xpath) const {
  xmlNodePtr first = nullptr;
  Evaluate(Context(*this), xpath, [&first](xmlNodePtr n) {
    first = n;
    return true;
  });
  return Wrap(first);
}

std::vector<Node> Node::selectNodes(std::string_view xpath) const {
  std::vector<Node> out;
  Evaluate(Context(*this), xpath, [&out](xmlNodePtr n) {
    out.push_back(Wrap(n));
    return false;
  });
  return out;
}

}  // namespace xml
