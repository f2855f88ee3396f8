/*
 * Loads the JScript modules of the documentation definitions into a script host. LoadModules walks
 * the modules and passes each function's code through ResolvePlaceholders, which asks
 * TemplateFileName for the file names, before the host receives it. A missing node on the way
 * yields an empty result instead of an error, while an unclosed placeholder raises and ends the
 * load.
 */
#include "function_code.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace docs {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: it would be found at every position and the loop would
// not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

std::string ChildText(const xml::Node& node, const char* name) {
  xml::Node child = node.selectSingleNode(name);
  return child ? child.text() : "";
}

}  // namespace

// Each step down the registry runs only if the one before found its node, so the first missing
// level ends in "".
std::string TemplateFileName(const xml::Node& definitions, const std::string& language,
                             const std::string& style, const std::string& id) {
  xml::Node languages = definitions.selectSingleNode("Languages");
  xml::Node lang = languages ? xml::FindKeyed(languages, "Language", "Id", language) : xml::Node();
  xml::Node styles = lang ? lang.selectSingleNode("Styles") : xml::Node();
  xml::Node st = styles ? xml::FindKeyed(styles, "Style", "Id", style) : xml::Node();
  xml::Node templates = st ? st.selectSingleNode("Templates") : xml::Node();
  xml::Node tpl = templates ? xml::FindKeyed(templates, "Template", "Id", id) : xml::Node();
  return tpl ? ChildText(tpl, "FileName") : "";
}

std::string ResolvePlaceholders(std::string code, const std::string& functionName,
                                const xml::Node& definitions, const std::string& language,
                                const std::string& style) {
  // This must come before the loop, which would otherwise look up FunctionName as a template id.
  // Here the quotes go too, leaving a bare identifier.
  ReplaceAll(code, "\"||FunctionName||\"", functionName);
  for (size_t start = code.find("\"||"); start != std::string::npos; start = code.find("\"||", start)) {
    size_t close = code.find("||\"", start + 3);
    if (close == std::string::npos) {
      throw com::ComError(com::kInvalidProcedureCall,
                          "A template placeholder of the function " + functionName + " is not closed");
    }
    std::string id = code.substr(start + 3, close - start - 3);
    std::string file = TemplateFileName(definitions, language, style, id);
    // The quotes stay, so the script sees a string literal. With "||A1||" at 0 and the file
    // a.docx, close is 5, six characters from 1 are replaced, and start moves to 8, just past the
    // closing quote.
    code.replace(start + 1, close + 2 - start - 1, file);
    start += 1 + file.size() + 1;
  }
  return code;
}

LoadedModules LoadModules(script::ModuleHost& host, const xml::Node& definitions, const std::string& language,
                          const std::string& style, std::string& step) {
  LoadedModules out;
  xml::Node modules = definitions.selectSingleNode("Modules");
  for (const xml::Node& module : modules ? modules.childNodes() : std::vector<xml::Node>{}) {
    std::string name = ChildText(module, "Name");
    if (com::LCase(com::Trim(ChildText(module, "Language"))) != "jscript") {
      out.notRun.insert(name);
      out.notices.push_back("The documentation module \"" + name +
                            "\" is not run: only JScript modules run here. Its fields show that their "
                            "function cannot be executed.");
      continue;
    }
    // `step` is set before each call that can raise, so after an exception the caller's string
    // still names the work that failed.
    step = "Error Add Modules To ScriptControl";
    host.AddModule(name, "JScript");
    xml::Node functions = module.selectSingleNode("Functions");
    for (const xml::Node& function : functions ? functions.childNodes() : std::vector<xml::Node>{}) {
      std::string fn = ChildText(function, "Name");
      step = "Error Replace TemplateName in FunctionCode (" + fn + ")";
      std::string code = ResolvePlaceholders(ChildText(function, "Code"), fn, definitions, language, style);
      step = "Error Insert FunctionCode (" + fn + ") To ScriptControl";
      host.AddCode(name, code);
    }
    step = "Error Loading Modules from Xml WordFunctionDescriptions";
  }
  return out;
}

}  // namespace docs
