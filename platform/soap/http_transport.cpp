/*
 * Performs single HTTP exchanges with libcurl and offers the address helpers the SOAP client
 * relies on. Exchange works out its bounds, sets up a fresh handle, lets Collect gather the body
 * and Progress watch for cancellation, and turns each libcurl error into a raised failure. A read
 * of several documents shares a ReadBudget: StartReadBudget creates it, BoundsOf hands out what is
 * left, Exchange adds the bytes received, and LoadReadDocument charges the parsing. The answer
 * limit and the CA file are process-wide, the first held in an atomic, the second guarded by a
 * mutex.
 */
#include "http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "soap_client.h"
#include "soap_error.h"
#include "xml/parse_reason.h"

namespace soap {
namespace {

std::mutex& CaFileMutex() {
  static std::mutex mutex;
  return mutex;
}

// Hands out a reference to the shared path, so callers must hold CaFileMutex while they use it.
std::string& CaFile() {
  static std::string path;
  return path;
}

// Returns a copy made under the lock, so a new path set during an exchange does not touch the one
// in use.
std::string TrustedCaFile() {
  std::lock_guard lock(CaFileMutex());
  return CaFile();
}

// Global initialisation must happen once; call_once also makes threads that start their first
// exchange together wait until it is done.
void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One deleter for three libcurl types; the pointer's type picks the matching release function.
struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::atomic<int64_t>& AnswerLimit() {
  static std::atomic<int64_t> limit{kDefaultMaxAnswerBytes};
  return limit;
}

// Where an answer's bytes go: the body, until it would pass the limit. The exchange's own flag
// and its thread's each end it.
struct Collector {
  // Not owned: points at the body of the response that Exchange is filling.
  std::string* body = nullptr;
  int64_t limit = 0;
  bool overflowed = false;
  std::shared_ptr<const CancelFlag> own;
  std::shared_ptr<const CancelFlag> thread;

  bool Cancelled() const { return (own && own->Cancelled()) || (thread && thread->Cancelled()); }
};

size_t Collect(char* data, size_t size, size_t count, void* target) {
  Collector& collector = *static_cast<Collector*>(target);
  const size_t bytes = size * count;
  // Reaching the limit exactly is allowed. With a limit of 10 and 8 bytes stored, a piece of 2
  // fits and a piece of 3 ends the transfer, and none of that piece is kept. The flag lets
  // Exchange tell this from other write errors.
  if (int64_t(collector.body->size() + bytes) > collector.limit) {
    collector.overflowed = true;
    return 0;  // ends the transfer with a write error
  }
  collector.body->append(data, bytes);
  return bytes;
}

// libcurl asks this several times a second, also while nothing arrives.
int Progress(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A value other than 0 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Exchange reports
  // as cancelled.
  return static_cast<const Collector*>(target)->Cancelled() ? 1 : 0;
}

// The kind of a break libcurl tells by its code.
AnswerFailure::Kind FailureOfCode(CURLcode code) {
  // Size and cancellation codes do not get this far, since Exchange handles them first. Codes not
  // listed count as a broken exchange.
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return AnswerFailure::Kind::HostUnknown;
    case CURLE_COULDNT_CONNECT:
      return AnswerFailure::Kind::Refused;
    case CURLE_OPERATION_TIMEDOUT:
      return AnswerFailure::Kind::TimedOut;
    case CURLE_GOT_NOTHING:
      return AnswerFailure::Kind::EmptyAnswer;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CONNECT_ERROR:
      return AnswerFailure::Kind::Certificate;
    default:
      return AnswerFailure::Kind::Broken;
  }
}

// 33554432 gives "32 MB"; a number that is no whole multiple of 1048576 is told exactly, as in
// "1000000 bytes".
std::string MegabytesText(int64_t bytes) {
  if (bytes % (int64_t(1) << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

using UrlHandle = std::unique_ptr<CURLU, CurlDeleter>;

// The parsed address, or none when the text does not parse as one.
UrlHandle ParseUrl(const std::string& url) {
  // No flags are passed, so libcurl guesses no scheme: a text such as "host/path" does not parse,
  // and SchemeOf gives "" for it.
  UrlHandle handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  return handle;
}

std::string GetPart(const UrlHandle& handle, CURLUPart part) {
  char* value = nullptr;
  // libcurl allocates the part, so it is copied and then released with curl_free.
  if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || !value) return {};
  std::string text(value);
  curl_free(value);
  return text;
}

void SetProxy(CURL* curl, const HttpSettings& settings) {
  // An empty proxy switches off the environment's proxy variables too.
  curl_easy_setopt(curl, CURLOPT_PROXY, settings.useProxy ? settings.proxyServer.c_str() : "");
  if (!settings.useProxy) return;
  // Without a port of its own, the one in the proxy address or libcurl's default applies.
  if (settings.proxyPort > 0) curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(settings.proxyPort));
  // User and password go in separate options, so a ':' in the user name is not taken for the
  // separator between them.
  if (!settings.proxyUser.empty()) curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, settings.proxyUser.c_str());
  if (!settings.proxyPassword.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, settings.proxyPassword.c_str());
  }
}

void SetSecurity(CURL* curl, const std::string& caFile) {
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed; Exchange reports the target in redirectUrl and leaves the decision
  // to its caller.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the host that was asked for.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  // The file is added to the trust store; the system's certificate folder stays in use.
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

// What bounds one exchange: its answer limit and time-out, those left of its read when it has one.
struct Bounds {
  int64_t maxAnswerBytes;
  int64_t timeoutMs;
};

// 30000 gives "30 s", and 1500 gives "1500 ms".
std::string SecondsText(int64_t ms) {
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

[[noreturn]] void RaiseReadTimedOut(const ReadBudget& budget) {
  RaiseAnswerFault("Reading the description at " + UrlForMessages(budget.address) +
                       " with its imports timed out: the time-out of " + SecondsText(budget.timeoutMs) +
                       " bounds the whole read",
                   {AnswerFailure::Kind::TimedOut, SecondsText(budget.timeoutMs)});
}

// Without a budget an exchange has the full limit and time-out. With one it gets the rest: of 100
// bytes with 80 used, 20; of 30000 ms with 12000 gone, 18000. The steady clock keeps changes of
// the system time out of the sum.
Bounds BoundsOf(const HttpSettings& settings) {
  const ReadBudget* budget = settings.budget.get();
  if (!budget)
    return {settings.maxAnswerBytes > 0 ? settings.maxAnswerBytes : MaxAnswerBytes(), settings.timeoutMs};
  const int64_t elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - budget->start)
          .count();
  // Also keeps the time-out handed on above zero, which matters because libcurl reads 0 as no
  // time-out at all.
  if (elapsed >= budget->timeoutMs) RaiseReadTimedOut(*budget);
  return {std::max<int64_t>(budget->maxAnswerBytes - budget->used, 0), budget->timeoutMs - elapsed};
}

}  // namespace

std::shared_ptr<ReadBudget> StartReadBudget(const std::string& address, const HttpSettings& settings) {
  auto budget = std::make_shared<ReadBudget>();
  budget->address = address;
  budget->timeoutMs = settings.timeoutMs;
  // A limit of zero or less in the settings means the process-wide one. The same number bounds the
  // bytes received and, counted separately, the cost of parsing.
  budget->maxAnswerBytes = settings.maxAnswerBytes > 0 ? settings.maxAnswerBytes : MaxAnswerBytes();
  budget->parsed = xml::ParseBudget(uint64_t(budget->maxAnswerBytes));
  return budget;
}

bool LoadReadDocument(xml::Document& dom, std::string_view text, const HttpSettings& settings) {
  ReadBudget* budget = settings.budget.get();
  if (dom.loadXML(text, budget ? &budget->parsed : nullptr)) return true;
  // Raised here because the shared limit is used up, not because the text is bad. After any other
  // failure the caller finds the reason in dom.parseError().
  if (budget && dom.parseError().errorCode == xml::kRefusedCost) {
    RaiseAnswerFault("The description at " + UrlForMessages(budget->address) +
                         " with its imports takes more memory once parsed than the limit of " +
                         MegabytesText(int64_t(budget->parsed.limit())) +
                         " (the setting \"MaxAnswerSize\"), which the documents of one read share",
                     {AnswerFailure::Kind::TooCostly, MegabytesText(int64_t(budget->parsed.limit()))});
  }
  return false;
}

HttpResponse Exchange(const HttpRequest& request, const HttpSettings& settings) {
  InitialiseCurl();
  // Comes before the handle is made, so a read whose time has run out raises without opening a
  // connection.
  const Bounds bounds = BoundsOf(settings);
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) RaiseSoapError("The HTTP transport could not be started");
  std::unique_ptr<curl_slist, CurlDeleter> headers;
  for (const std::string& header : request.headers) {
    curl_slist* grown = curl_slist_append(headers.get(), header.c_str());
    if (!grown) RaiseSoapError("The HTTP transport ran out of memory");
    // The list returned by the append contains the old one, so ownership is released before the
    // reset; a reset alone would free nodes that are still in use. When the append fails, the old
    // list still has its owner and is freed.
    headers.release();
    headers.reset(grown);
  }
  HttpResponse response;
  char reason[CURL_ERROR_SIZE] = "";
  Collector collector{&response.body, bounds.maxAnswerBytes, false, settings.cancel, ThreadCancelFlag()};
  // A flag that is already set ends the exchange before anything is sent.
  if (collector.Cancelled())
    RaiseAnswerFault("The exchange with " + UrlForMessages(request.url) + " " + kCancelledText,
                     {AnswerFailure::Kind::Cancelled});
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  // Keeps libcurl from using signals for its time-outs, which would be a hazard in a program with
  // several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(bounds.timeoutMs));
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &collector);
  // libcurl leaves the progress callback uncalled unless this is switched to 0, and cancelling
  // depends on that callback.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &collector);
  // A declared length over the limit ends the exchange before the body arrives.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(collector.limit));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  // Setting the fields turns the request into a POST; without them it stays a GET. libcurl keeps
  // the pointer and does not copy, so the request has to outlive the transfer. The explicit size
  // lets the body contain null bytes.
  if (!request.body.empty()) {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
  }
  SetProxy(handle, settings);
  SetSecurity(handle, TrustedCaFile());
  const CURLcode code = curl_easy_perform(handle);
  const ReadBudget* budget = settings.budget.get();
  // Two signs of the same thing: a declared length over the limit gives the libcurl code, a body
  // that grows past it sets the flag. The budget's case comes first so that the message names the
  // whole read and its full limit, not the remainder this exchange had.
  if (budget && (collector.overflowed || code == CURLE_FILESIZE_EXCEEDED)) {
    RaiseAnswerFault("The description at " + UrlForMessages(budget->address) +
                         " with its imports is larger than the limit of " +
                         MegabytesText(budget->maxAnswerBytes) +
                         " (the setting \"MaxAnswerSize\"), which the documents of one read share",
                     {AnswerFailure::Kind::TooLarge, MegabytesText(budget->maxAnswerBytes)});
  }
  if (budget && code == CURLE_OPERATION_TIMEDOUT) RaiseReadTimedOut(*budget);
  if (collector.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    RaiseAnswerFault("The answer of " + UrlForMessages(request.url) + " is larger than the limit of " +
                         MegabytesText(collector.limit) + " (the setting \"MaxAnswerSize\")",
                     {AnswerFailure::Kind::TooLarge, MegabytesText(collector.limit)});
  }
  if (code == CURLE_ABORTED_BY_CALLBACK)
    RaiseAnswerFault("The exchange with " + UrlForMessages(request.url) + " " + kCancelledText,
                     {AnswerFailure::Kind::Cancelled});
  if (code != CURLE_OK) {
    // The buffer holds libcurl's detailed reason when there is one; otherwise the general text for
    // the code is used.
    const std::string why = reason[0] ? std::string(reason) : std::string(curl_easy_strerror(code));
    const AnswerFailure::Kind kind = FailureOfCode(code);
    RaiseAnswerFault("The exchange with " + UrlForMessages(request.url) + " failed: " + why,
                     {kind, kind == AnswerFailure::Kind::TimedOut ? SecondsText(bounds.timeoutMs) : why});
  }
  // Counted for any status, so an error page uses up the budget too.
  if (settings.budget) settings.budget->used += int64_t(response.body.size());
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  char* redirect = nullptr;
  // The string belongs to the handle and is gone once that is cleaned up, hence the copy into the
  // response.
  if (curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect) {
    response.redirectUrl = redirect;
  }
  return response;
}

std::string SchemeOf(const std::string& url) {
  UrlHandle handle = ParseUrl(url);
  return handle ? GetPart(handle, CURLUPART_SCHEME) : std::string();
}

// The base "/a/b.wsdl" and the reference "c.xsd" on the same host give "/a/c.xsd"; an absolute
// reference replaces the base. When the base does not parse, the reference has to be absolute, and
// "" means that no address could be formed.
std::string ResolveUrl(const std::string& base, const std::string& reference) {
  UrlHandle handle = ParseUrl(base);
  if (!handle) {
    UrlHandle absolute = ParseUrl(reference);
    return absolute ? GetPart(absolute, CURLUPART_URL) : std::string();
  }
  if (curl_url_set(handle.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) return {};
  return GetPart(handle, CURLUPART_URL);
}

// Masks the password: "user:pw@host/x" becomes "user:***@host/x". A text without a user part, or
// with a user but no password, comes back unchanged.
std::string UrlForMessages(const std::string& url) {
  // The user part lies between "://" (or the text's start) and the last "@" before the path.
  const size_t scheme = url.find("://");
  const size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t end = std::min(url.find_first_of("/?#", authority), url.size());
  // Searching for the last '@' keeps a password that itself contains one fully masked, and the
  // bound leaves an '@' in the path or query alone.
  const size_t at = url.rfind('@', end);
  if (at == std::string::npos || at < authority) return url;
  const size_t colon = url.find(':', authority);
  // A colon behind the '@' introduces the port, as in "user@host:80".
  if (colon == std::string::npos || colon > at) return url;
  return url.substr(0, colon + 1) + "***" + url.substr(at);
}

// Zero or less restores the default. Exchanges already running keep the limit they started with.
void SetMaxAnswerBytes(int64_t bytes) { AnswerLimit().store(bytes > 0 ? bytes : kDefaultMaxAnswerBytes); }

int64_t MaxAnswerBytes() { return AnswerLimit().load(); }

// Takes effect with the next exchange; an empty path leaves libcurl's own trust settings as they
// are.
void SetTrustedCaFile(std::string path) {
  std::lock_guard lock(CaFileMutex());
  CaFile() = std::move(path);
}

}  // namespace soap
