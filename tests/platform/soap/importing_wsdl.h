#pragma once

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// Descriptions that import many large documents, for the limits of one read, and a peer that
// serves them from a process of its own.
namespace soaptest {

// A description importing `count` schemas of the namespaces "urn:big:0", "urn:big:1", ... from
// "FOLDER0.xsd", "FOLDER1.xsd", ... next to it (`folder` ends in "/" or names a file prefix).
inline std::string ImportingWsdl(const std::string& folder, int count) {
  std::string wsdl = "<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' targetNamespace='urn:root'>";
  for (int i = 0; i < count; ++i)
    wsdl += "<import namespace='urn:big:" + std::to_string(i) + "' location='" + folder + std::to_string(i) +
            ".xsd'/>";
  return wsdl + "</definitions>";
}

// A schema of the namespace `ns` of `bytes` bytes: global element declarations one after another
// ("<xs:element name='e0' type='xs:string'/>", ...) when `small`, which take about sixteen times
// their size parsed, else one documentation text, which takes its size.
inline std::string LargeSchema(const std::string& ns, size_t bytes, bool small) {
  const std::string head = "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='" + ns +
                           "'>" + (small ? "" : "<xs:annotation><xs:documentation>");
  const std::string tail = std::string(small ? "" : "</xs:documentation></xs:annotation>") + "</xs:schema>";
  std::string schema = head;
  schema.reserve(bytes);
  for (int n = 0; small && schema.size() + 64 + tail.size() < bytes; ++n)
    schema += "<xs:element name='e" + std::to_string(n) + "' type='xs:string'/>";
  if (schema.size() + tail.size() < bytes)
    schema.append(bytes - schema.size() - tail.size(), small ? ' ' : 'x');
  return schema + tail;
}

// Serves descriptions of ten imports of `importBytes` each from a process of its own, so that
// the peak of the process that reads them tells what the reader holds: "/imports.wsdl" imports
// schemas whose size is in one documentation text, "/small.wsdl" schemas of small declarations.
class ImportsPeer {
 public:
  explicit ImportsPeer(size_t importBytes = size_t{8} << 20) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ends[0]);
      Serve(ends[1], importBytes);
      ::_exit(0);
    }
    ::close(ends[1]);
    const bool told = ::read(ends[0], &port_, sizeof port_) == ssize_t(sizeof port_);
    ::close(ends[0]);
    if (!told) throw std::runtime_error("the imports peer did not start");
  }
  ~ImportsPeer() {
    ::kill(child_, SIGTERM);
    ::waitpid(child_, nullptr, 0);
  }
  ImportsPeer(const ImportsPeer&) = delete;
  ImportsPeer& operator=(const ImportsPeer&) = delete;
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  static void Serve(int portPipe, size_t importBytes) {
    httplib::Server server;
    server.Get(R"(/(imports|small)\.wsdl)", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(ImportingWsdl(request.matches[1] == "imports" ? "big/" : "small/", 10),
                           "text/xml");
    });
    server.Get(R"(/(big|small)/(\d+)\.xsd)",
               [importBytes](const httplib::Request& request, httplib::Response& response) {
                 response.set_content(LargeSchema("urn:big:" + std::string(request.matches[2]), importBytes,
                                                  request.matches[1] == "small"),
                                      "text/xml");
               });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (::write(portPipe, &port, sizeof port) != ssize_t(sizeof port)) return;
    ::close(portPipe);
    server.listen_after_bind();
  }

  pid_t child_ = -1;
  int port_ = 0;
};

}  // namespace soaptest
