#include "http_transport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "soap_client.h"
#include "soap_error.h"

namespace soap {
namespace {

std::mutex& CaFileMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& CaFile() {
  static std::string path;
  return path;
}

std::string TrustedCaFile() {
  std::lock_guard lock(CaFileMutex());
  return CaFile();
}

void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

size_t Collect(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// Asks the exchange's cancel test; a true answer makes libcurl stop the transfer.
int StopWhenCancelled(void* test, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return (*static_cast<const CancelTest*>(test))() ? 1 : 0;
}

using UrlHandle = std::unique_ptr<CURLU, CurlDeleter>;

// The parsed address, or none when the text does not parse as one.
UrlHandle ParseUrl(const std::string& url) {
  UrlHandle handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  return handle;
}

std::string GetPart(const UrlHandle& handle, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || !value) return {};
  std::string text(value);
  curl_free(value);
  return text;
}

void SetProxy(CURL* curl, const HttpSettings& settings) {
  // An empty proxy switches off the environment's proxy variables too.
  curl_easy_setopt(curl, CURLOPT_PROXY, settings.useProxy ? settings.proxyServer.c_str() : "");
  if (!settings.useProxy) return;
  if (settings.proxyPort > 0) curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(settings.proxyPort));
  if (!settings.proxyUser.empty()) curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, settings.proxyUser.c_str());
  if (!settings.proxyPassword.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, settings.proxyPassword.c_str());
  }
}

void SetSecurity(CURL* curl, const std::string& caFile) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  // The file is added to the trust store; the system's certificate folder stays in use.
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

}  // namespace

HttpResponse Exchange(const HttpRequest& request, const HttpSettings& settings) {
  InitialiseCurl();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) RaiseSoapError("The HTTP transport could not be started");
  std::unique_ptr<curl_slist, CurlDeleter> headers;
  for (const std::string& header : request.headers) {
    curl_slist* grown = curl_slist_append(headers.get(), header.c_str());
    if (!grown) RaiseSoapError("The HTTP transport ran out of memory");
    headers.release();
    headers.reset(grown);
  }
  HttpResponse response;
  char reason[CURL_ERROR_SIZE] = "";
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(settings.timeoutMs));
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  if (!request.body.empty()) {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
  }
  SetProxy(handle, settings);
  SetSecurity(handle, TrustedCaFile());
  const CancelTest cancelled = request.cancelled ? request.cancelled : CurrentCancelTest();
  if (cancelled) {
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &StopWhenCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  }
  const CURLcode code = curl_easy_perform(handle);
  if (code == CURLE_ABORTED_BY_CALLBACK)
    RaiseSoapError("The exchange with " + UrlForMessages(request.url) + " was cancelled");
  if (code != CURLE_OK) {
    RaiseSoapError("The exchange with " + UrlForMessages(request.url) +
                   " failed: " + (reason[0] ? std::string(reason) : std::string(curl_easy_strerror(code))));
  }
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  char* redirect = nullptr;
  if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect) {
    response.redirectUrl = redirect;
  }
  return response;
}

std::string SchemeOf(const std::string& url) {
  UrlHandle handle = ParseUrl(url);
  return handle ? GetPart(handle, CURLUPART_SCHEME) : std::string();
}

std::string UrlForMessages(const std::string& url) {
  UrlHandle handle = ParseUrl(url);
  if (!handle) return "(no valid address)";
  curl_url_set(handle.get(), CURLUPART_USER, nullptr, 0);
  curl_url_set(handle.get(), CURLUPART_PASSWORD, nullptr, 0);
  return GetPart(handle, CURLUPART_URL);
}

void SetTrustedCaFile(std::string path) {
  std::lock_guard lock(CaFileMutex());
  CaFile() = std::move(path);
}

}  // namespace soap
