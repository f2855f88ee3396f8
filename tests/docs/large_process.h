#pragma once

// A process document of many activities spread over several nets, every activity named and
// documented in English and Spanish, with one report filter (id 1) that holds every net and
// every activity. The shipped documentation modules read exactly these elements.

#include <filesystem>
#include <iterator>
#include <string>

namespace docs_test {

inline constexpr const char* kEnglish = "English";
inline constexpr const char* kSpanish = "Spanish";

// Characters that a text must keep on its way into the documentation, one of them in each text:
// markup characters, quotes, accents and a character beyond the basic plane.
inline const std::string& Mark(int id) {
  static const std::string kMarks[] = {"&",          "R&D",      "a && b", "<b>", "\"'", "\u00F1and\u00FA",
                                       "\U0001F642", "x < y > z"};
  return kMarks[id % std::size(kMarks)];
}

// The texts the process holds for activity `id` in `language` (kEnglish or kSpanish).
inline std::string ActivityName(int id, const std::string& language) {
  return language == kEnglish
             ? "Review claim number " + std::to_string(id) + " " + Mark(id)
             : "Revisar la reclamaci\xC3\xB3n n\xC3\xBAmero " + std::to_string(id) + " " + Mark(id);
}

inline std::string ActivityDocumentation(int id, const std::string& language) {
  return language == kEnglish
             ? "The clerk checks the papers of case " + std::to_string(id) + " & signs " + Mark(id + 1) + "."
             : "El empleado comprueba los papeles del caso " + std::to_string(id) + " y firma " +
                   Mark(id + 1) + ".";
}

// The title of net `net` in `language`, as its title shape holds it.
inline std::string NetTitle(int net, const std::string& language) {
  return language == kEnglish ? "Claims stage " + std::to_string(net) + " " + Mark(net)
                              : "Etapa de reclamaciones " + std::to_string(net) + " " + Mark(net);
}

namespace detail {

inline std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
  }
  return out;
}

inline std::string Languages(const std::string& english, const std::string& spanish) {
  return "<Languages><Language><LanguageId>English</LanguageId><Default>0</Default><Description>" +
         Escaped(english) +
         "</Description></Language><Language><LanguageId>Spanish</LanguageId><Default>1</Default>"
         "<Description>" +
         Escaped(spanish) + "</Description></Language></Languages>";
}

}  // namespace detail

// `activities` activities numbered from 1, dealt out to `nets` nets in turn (activity a stands
// in net (a - 1) % nets + 1 as its entity a). Net 1 is the top net, the others its sub-nets;
// each has a title shape (entity 0) named in both languages, and the net's own title in the
// default language, Spanish, as the designer keeps them.
inline std::string LargeProcess(int activities, int nets) {
  using detail::Languages;
  std::string graph, model, filter;
  for (int net = 1; net <= nets; ++net) {
    const std::string id = std::to_string(net);
    std::string entities, filtered;
    for (int a = net; a <= activities; a += nets) {
      const std::string act = std::to_string(a);
      entities += "<Entity><EntityId>" + act +
                  "</EntityId><Type>Activity</Type><SubProId>0</SubProId><ActId>" + act +
                  "</ActId><SttId>0</SttId><Documentation>" +
                  Languages(ActivityDocumentation(a, kEnglish), ActivityDocumentation(a, kSpanish)) +
                  "</Documentation></Entity>";
      filtered += "<Entity><EntityId>" + act + "</EntityId><BPEntityId>" + act +
                  "</BPEntityId><Type>Activity</Type><Order>" + act + "</Order></Entity>";
    }
    const std::string title =
        "<Entity><EntityId>0</EntityId><Type>TitleEntity</Type><SubProId>0</SubProId><ActId>0</ActId>"
        "<SttId>0</SttId><Properties><Description>" +
        Languages(NetTitle(net, kEnglish), NetTitle(net, kSpanish)) + "</Description></Properties></Entity>";
    graph += "<Net><NetId>" + id + "</NetId><NetParentId>" + (net == 1 ? "0" : "1") +
             "</NetParentId><Description>" + detail::Escaped(NetTitle(net, kSpanish)) +
             "</Description><Documentation>" +
             Languages("Net " + id + " in English", "Red " + id + " en castellano") +
             "</Documentation><Entities>" + title + entities + "</Entities></Net>";
    filter +=
        "<Net><NetId>" + id + "</NetId><Order>" + id + "</Order><Entities>" + filtered + "</Entities></Net>";
  }
  for (int a = 1; a <= activities; ++a) {
    model += "<Activity><ActId>" + std::to_string(a) + "</ActId><Description>" +
             Languages(ActivityName(a, kEnglish), ActivityName(a, kSpanish)) + "</Description></Activity>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BPDefinition><KorvanBPGraph><Nets>" + graph +
         "</Nets></KorvanBPGraph><KorvanBPEngine><BusinessProcess><Properties><Name>Claims</"
         "Name><Description>" +
         Languages("Claims handling", "Tramitaci\xC3\xB3n de reclamaciones") +
         "</Description></Properties><Documentation>" +
         Languages("How claims are handled", "C\xC3\xB3mo se tramitan las reclamaciones") +
         "</Documentation><Activities>" + model +
         "</Activities><States/><SubProcesses/></BusinessProcess></"
         "KorvanBPEngine><ReportsFilter><ReportFilter>"
         "<ReportId>1</ReportId><Nets>" +
         filter + "</Nets></ReportFilter></ReportsFilter></BPDefinition>";
}

// A documentation folder below `root` copied from `shipped`, with the picture `picture` as the
// net picture of nets 1 to `nets` in its Images folder; its path.
inline std::string DocumentationFolder(const std::string& root, const std::string& shipped,
                                       const std::string& picture, int nets) {
  namespace fsys = std::filesystem;
  const std::string folder = root + "/documentation";
  fsys::copy(shipped, folder, fsys::copy_options::recursive);
  fsys::create_directories(folder + "/Images");
  for (int net = 1; net <= nets; ++net) {
    fsys::copy_file(picture, folder + "/Images/" + std::to_string(net) + ".png");
  }
  return folder;
}

}  // namespace docs_test
