/*
 * Fills a word-processing template by running one script function for each document-variable
 * field, then saves the result. InitProcess opens the main template and FillFields hands its
 * fields to FillField, which sends them to a value function or a field function. A field function
 * can call back through Call into ProcessTemplate, which opens, fills and appends another
 * template, so the filling is recursive over the shared depth_ and budget_. Errors of module
 * functions end as a notice in the field, whereas a template that fails to open is kept in
 * unreadable_ and raised again after the module call. The save comes after the last check.
 */
#include "Process.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "doc_paths.h"
#include "field_name.h"
#include "field_object.h"
#include "fs/files.h"
#include "rtf/rtf_reader.h"
#include "xml/keyed.h"
#include "xml_handles.h"

namespace docs {

// What is being done at the moment. It is updated ahead of the work, so the catch blocks can
// append the step that failed to the error source.
struct Process::Trace {
  std::string step;
  std::string method;
};

namespace {

// Sub-templates nest through the modules; a template that includes itself stops here instead
// of exhausting the stack.
constexpr int kMaxNesting = 32;
constexpr int32_t kOutOfStackSpace = 28;

std::string CannotExecute(const std::string& name) {
  return "<! Function " + name + " cannot be executed !>";
}

// Tests only the start of the trimmed text, in any case: "  {\RTF1\ansi" counts as RTF, "see
// {\rtf1" does not.
bool IsRtf(const std::string& value) { return com::LCase(com::Trim(value)).rfind("{\\rtf1", 0) == 0; }

// The field a script passes as first argument. No argument, a value that is no object, a null
// object and an object of another class all raise kObjectRequired.
FieldObject& FieldArgument(const std::vector<script::HostValue>& args) {
  const auto* object = args.empty() ? nullptr : std::get_if<script::HostObjectPtr>(&args[0]);
  auto* field = object ? dynamic_cast<FieldObject*>(object->get()) : nullptr;
  if (!field) {
    throw com::ComError::Platform(com::kObjectRequired);
  }
  return *field;
}

// An argument the script left out reads as "", so Process(field, name) works without the third
// one.
std::string TextArgument(const std::vector<script::HostValue>& args, size_t i) {
  return i < args.size() ? TextOf(args[i]) : "";
}

}  // namespace

// The host is kept as a plain pointer and not owned, so it must outlive the filling.
void Process::SetModules(script::ModuleHost* host, std::set<std::string> notRun) {
  host_ = host;
  notRun_ = std::move(notRun);
}

// Without a host no module runs, and each document-variable field gets the "cannot be executed"
// text.
bool Process::Runs(const std::string& module) const { return host_ && !notRun_.count(module); }

void Process::InitProcess() {
  Trace trace{"Generate Word Documentation", ""};
  // A new budget for each filling, made before the first template opens because OpenTemplate hands
  // it to every one.
  budget_ = std::make_shared<xml::ParseBudget>(limits_.memoryBytes);
  try {
    std::optional<word::Document> main = OpenTemplate(TemplateBPName, trace);
    // A missing main template is an error, unlike a missing sub-template, which ProcessTemplate
    // answers with a text.
    if (!main) {
      throw com::ComError(com::kFileNotFound, "The main template " + TemplateBPName + " does not exist");
    }
    FillFields(*main, "", trace);
    // The value branch of FillField does not look for a recorded failure, so this check has to
    // stand between the filling and the save.
    StopIfUnreadable();
    trace.step = "Save Document";
    main->Save(PathDocsToSave);
    // Drops the definitions once the document is written; from here on scripts and FilterEntity
    // see an empty document.
    objXmlDefinitions = xml::Document();
  } catch (const std::exception& e) {
    com::ComError error = com::ToComError(e);
    error.appendSource("/// Process.InitProcess()=  LogDescription:" + trace.step);
    throw error;
  }
}

void Process::ProcessTemplate(FieldObject& pObjField, const std::string& pTemplateName,
                              const std::string& pArg) {
  Trace trace;
  // Lowers depth_ on every way out, including the early return and exceptions; otherwise later
  // siblings would count as nested.
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    ~Nesting() { --depth; }
  } nesting(depth_);
  try {
    // depth_ already includes this call, so 32 sub-templates may be open inside one another and
    // the 33rd raises. The error is not recorded in unreadable_, so once it reaches
    // RunFieldFunction it becomes a notice in the calling field.
    if (depth_ > kMaxNesting) {
      throw com::ComError(kOutOfStackSpace, "The template " + pTemplateName + " is nested more than " +
                                                std::to_string(kMaxNesting) + " deep");
    }
    std::optional<word::Document> document = OpenTemplate(pTemplateName, trace);
    if (!document) {
      // Only the first of a run of missing templates writes the text; OpenTemplate ends the run
      // when it finds a file. For missing, missing, found, missing, the first and the fourth write
      // it.
      if (!NotFileAsignShown) {
        pObjField.SetText(DefaultValueNotFileAsign);
        NotFileAsignShown = true;
      }
      return;
    }
    // The sub-template is filled completely before it is appended, with `pArg` as the inherited
    // arguments of its own fields.
    FillFields(*document, pArg, trace);
    trace.step = "Set Subdocument (" + pTemplateName + ") to Field (" + pObjField.field().code() + ").";
    pObjField.AppendDocument(*document);
  } catch (const std::exception& e) {
    com::ComError error = com::ToComError(e);
    error.appendSource("/// Process.Process()=  LogDesc:" + trace.step + " Method:" + trace.method);
    throw error;
  }
}

std::optional<word::Document> Process::OpenTemplate(const std::string& pTemplateName, Trace& trace) {
  // Checked before the path is built, and outside the try below: a refused name is an ordinary
  // error that a module may catch, not an unreadable template.
  RequirePlainName(pTemplateName, "template");
  std::string path = PathDocsToRead + "/" + pTemplateName;
  if (!fs::FileExists(path)) {
    return std::nullopt;
  }
  NotFileAsignShown = false;
  trace.step = "Loading Document Template (" + path + ").";
  try {
    return word::Document::Open(path, limits_, budget_);
  } catch (const std::exception& e) {
    // Keeps the first failure only, since later ones may merely follow from it. Recording it here
    // lets StopIfUnreadable raise it even after a script has swallowed the exception.
    if (!unreadable_) {
      unreadable_ = com::ToComError(e);
    }
    throw;
  }
}

void Process::StopIfUnreadable() const {
  if (unreadable_) {
    throw *unreadable_;
  }
}

// A function that fails does not end the loop, but a malformed field name raises out of it and
// leaves the remaining fields unfilled.
void Process::FillFields(word::Document& document, const std::string& pArg, Trace& trace) {
  for (const word::Field& field : document.Fields()) {
    trace.step = "Reading Document Fields (" + field.code() + ").";
    FillField(document, field, pArg, trace);
  }
}

void Process::FillField(word::Document& document, const word::Field& field, const std::string& pArg,
                        Trace& trace) {
  std::optional<FieldName> name = ParseFieldName(field.code());
  // Fields of other kinds stay in the document untouched.
  if (!name) {
    return;
  }
  std::string args = JoinArguments(pArg, name->arguments);
  trace.method = "Call Method (" + name->function + ") From Module (" + name->module + ").";
  if (name->subdocument) {
    // Shared ownership, because a script may hold on to the object after its function returns.
    // Detach ends its use of the document, and it is reached after a failed call too, as
    // RunFieldFunction turns exceptions into false.
    auto object = std::make_shared<FieldObject>(document, field, GraphicsPath);
    bool ran = RunFieldFunction(name->module, name->function, object, args);
    object->Detach();
    // Comes before `ran` is looked at: a module that caught the error itself reports success.
    StopIfUnreadable();
    if (!ran) {
      document.SetResultText(field, CannotExecute(name->whole));
    }
  } else if (std::optional<std::string> value = RunValueFunction(name->module, name->function, args);
             !value) {
    document.SetResultText(field, CannotExecute(name->whole));
  } else if (IsRtf(*value)) {
    trace.step = "Format Rtf Text.";
    // The header is matched in any case; the reader knows only the lower-case one.
    std::string rtfText = com::Trim(*value);
    // After trimming, the header is exactly the first 6 characters, so "{\RTF1\ansi" becomes
    // "{\rtf1\ansi" and the rest keeps its case.
    rtfText.replace(0, 6, "{\\rtf1");
    document.SetResultRich(field, rtf::RtfReader::Read(rtfText));
  } else {
    trace.step = "Set Value to Field (" + document.ResultText(field) + ").";
    document.SetResultText(field, *value);
  }
  trace.step = "Delete Field (" + field.code() + ").";
  // Must come last, as the results above are placed through `field`.
  document.DeleteField(field);
}

// An empty string is a valid result and empties the field; only none leads to the notice. The
// conversion to text lies inside the try, so its errors count as a failed function too.
std::optional<std::string> Process::RunValueFunction(const std::string& module, const std::string& function,
                                                     const std::string& args) {
  if (!Runs(module)) {
    return std::nullopt;
  }
  try {
    return TextOf(host_->Run(module, function, {args}));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The function gets the field object first and the joined arguments second, and its return value
// is ignored. The error itself is dropped; the caller learns only that the call failed.
bool Process::RunFieldFunction(const std::string& module, const std::string& function,
                               const std::shared_ptr<FieldObject>& field, const std::string& args) {
  if (!Runs(module)) {
    return false;
  }
  try {
    host_->Run(module, function, {script::HostObjectPtr(field), args});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool Process::FilterEntity(const std::string& pEntityType, const std::string& pId) {
  return com::WithLocation(" Process.FilterEntity() ", [&] {
    xml::Node root = objXmlDefinitions.documentElement();
    xml::Node filters = root ? root.selectSingleNode("ReportsFilter") : xml::Node();
    xml::Node filter =
        filters ? xml::FindKeyed(filters, "ReportFilter", "ReportId", com::ToText(ReportId)) : xml::Node();
    // Without a filter for ReportId nothing is selected, so every element is reported as left out.
    if (!filter) {
      return false;
    }
    std::string kind = com::UCase(pEntityType);
    if (kind == "NET") {
      return !xml::SelectKeyedAtPath(filter, "Nets/Net", {{"NetId", pId}}).empty();
    }
    if (kind == "PROFILE") {
      return !xml::SelectKeyedAtPath(filter, "Profiles/Profile", {{"PfrId", pId}}).empty();
    }
    // One kind can stand for several stored types: "activity" with id 7 also matches an Entity of
    // type "Initial_Activity". An unknown kind gives an empty list and therefore false.
    std::vector<std::string> types =
        kind == "ACTIVITY"     ? std::vector<std::string>{"Activity", "Initial_Activity", "External_Process"}
        : kind == "STATE"      ? std::vector<std::string>{"State"}
        : kind == "SUBPROCESS" ? std::vector<std::string>{"Subprocess"}
                               : std::vector<std::string>{};
    for (const std::string& type : types) {
      if (!xml::SelectKeyedAtPath(filter, "Nets/Net/Entities/Entity", {{"BPEntityId", pId}, {"Type", type}})
               .empty()) {
        return true;
      }
    }
    return false;
  });
}

// Must name the same methods as Call; "Process" is the script name of ProcessTemplate.
bool Process::HasMethod(const std::string& pName) const {
  return pName == "InitProcess" || pName == "Process" || pName == "FilterEntity";
}

script::HostValue Process::Get(const std::string& pName) {
  // The table holds pointers, so only the text asked for is copied.
  const std::pair<const char*, const std::string*> texts[] = {
      {"DefaultValueNotDescriptions", &DefaultValueNotDescriptions},
      {"DefaultValueNotExist", &DefaultValueNotExist},
      {"DefaultValueNotFileAsign", &DefaultValueNotFileAsign},
      {"GraphicsPath", &GraphicsPath},
      {"PathDocsToRead", &PathDocsToRead},
      {"PathDocsToSave", &PathDocsToSave},
      {"LanguageId", &LanguageId},
      {"TemplateBPName", &TemplateBPName}};
  for (const auto& [name, value] : texts) {
    if (pName == name) {
      return *value;
    }
  }
  if (pName == "objXmlDefinitions") {
    return ToHostValue(objXmlDefinitions.asNode());
  }
  if (pName == "ReportId") {
    // Handed over as a double, which holds each 32-bit integer exactly.
    return static_cast<double>(ReportId);
  }
  return HostObject::Get(pName);
}

// Scripts can read the settings but not change them, whatever the name.
void Process::Set(const std::string& pName, const script::HostValue&) {
  throw com::ComError(com::kMethodNotSupported, "The property " + pName + " of objProcess is read-only");
}

script::HostValue Process::Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) {
  if (pName == "InitProcess") {
    InitProcess();
    return std::monostate{};
  }
  if (pName == "Process") {
    ProcessTemplate(FieldArgument(pArguments), TextArgument(pArguments, 1), TextArgument(pArguments, 2));
    return std::monostate{};
  }
  if (pName == "FilterEntity") {
    return FilterEntity(TextArgument(pArguments, 0), TextArgument(pArguments, 1));
  }
  return HostObject::Call(pName, pArguments);
}

}  // namespace docs
