/*
 * Runs HTTP requests on one thread through curl's multi interface. `send` wraps each request in a
 * `Transfer`, which joins the shared `Pool`; `moveTransfers` lets curl work and marks the ended
 * ones as finished; `pump` then takes those out and runs their callbacks. Finishing and calling
 * back are separate steps, so `waitForTransfers` can complete the network work while the answers
 * stay queued for the next `pump`. A failed transfer takes the same path, with no response.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "engine/core/diagnostics.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

constexpr int kPollMilliseconds = 100;
/// A connection that was idle for longer may be closed by its server just as it is used again.
constexpr long kLongestIdleSeconds = 2;

void appendEscaped(std::string& out, const std::string& text) {
  // Curl allocates the escaped text, so it must go back through `curl_free`.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  if (escaped) out += escaped.get();
}

std::string encodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    // Names and values are escaped one by one, so that a '&' or '=' inside them can't be taken for
    // a separator: the field "a" with the value "1&2" becomes "a=1%262".
    if (!form.empty()) form += '&';
    appendEscaped(form, name);
    form += '=';
    appendEscaped(form, value);
  }
  return form;
}

}  // namespace

/// The open connections, and the headers that every request shares.
struct HttpClient::Pool {
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Without this, a large form waits for the server's permission before it is sent.
    headers = curl_slist_append(nullptr, "Expect:");
  }
  ~Pool() {
    // The multi handle goes before the global cleanup, and the transfers must have left it by
    // then.
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    curl_global_cleanup();
  }

  CURLM* multi;
  curl_slist* headers;
};

struct HttpClient::Transfer {
  Transfer(const Pool& pool, const HttpRequest& request, const HttpLimits& limits, Done done)
      : multi(pool.multi), bodyLimit(limits.bodyBytes), done(std::move(done)) {
    std::string url = request.url;
    const std::string form = encodeForm(request.fields);
    if (request.method == HttpMethod::kPost) {
      // Curl copies the form here, because `form` is a local that ends with this constructor while
      // the transfer goes on.
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    } else if (!form.empty()) {
      url += '?' + form;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
    // An empty proxy also overrides the proxy settings of the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, pool.headers);
    // Curl reads its numeric options as variadic `long` arguments, hence the casts.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kLongestIdleSeconds);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::permitSending);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // A request that can't even start is marked as finished at once, but its callback still waits
    // for `pump`, as `send` promises.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) finish(CURLE_FAILED_INIT);
  }

  ~Transfer() { release(); }

  /// Left to itself, the library repeats a request whose reused connection broke. The server may
  /// have acted on it already, and a purchase would be made twice.
  static int permitSending(void* transfer, char*, char*, int, int) {
    // The first call finds `sent` false and lets the request go; a second call for the same
    // transfer finds it true and aborts, which ends it as a failure.
    const bool repeated = std::exchange(static_cast<Transfer*>(transfer)->sent, true);
    return repeated ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes curl fail the transfer. A body of exactly `bodyLimit`
    // bytes still passes.
    if (self.body.size() + count > self.bodyLimit) return 0;
    self.body.append(bytes, count);
    return count;
  }

  void finish(CURLcode outcome) {
    if (outcome == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      // Any status counts as a response, even 404 or 500; judging it is left to the callback.
      response = HttpResponse{static_cast<int>(status), std::move(body)};
    } else {
      // The address stays out of the log, since a query may hold a token.
      log::info("A request failed: {}", curl_easy_strerror(outcome));
    }
    finished = true;
    release();
  }

  void release() {
    // `finish` releases the handle early and the destructor calls this again, so a second call
    // must do nothing.
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  std::size_t bodyLimit;
  Done done;
  std::string body;
  bool sent = false;
  bool finished = false;
  std::optional<HttpResponse> response;
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits), pool_(std::make_unique<Pool>()) {}

// Defined here, where `Pool` and `Transfer` are complete types, as their `unique_ptr`s need for
// deletion.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Done done) {
  // Each transfer has its own allocation, since curl keeps its address and the vector moves its
  // elements as it grows.
  transfers_.push_back(std::make_unique<Transfer>(*pool_, request, limits_, std::move(done)));
}

void HttpClient::pump() {
  if (transferring()) moveTransfers();
  // Holding keeps back the callbacks alone; the transfers above have moved on all the same.
  if (held_) return;

  // Taken out first, because a callback may send further requests.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    if (transfer->finished) finished.push_back(std::move(transfer));
  }
  // The loop above left null pointers where it moved transfers out. They must be gone before a
  // callback can reach `busy` or `transferring`, the latter of which dereferences each entry.
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) {
    if (transfer->done) runGuarded([&] { transfer->done(std::move(transfer->response)); });
  }
}

bool HttpClient::busy() const { return !transfers_.empty(); }

void HttpClient::waitForTransfers() {
  while (transferring()) {
    moveTransfers();
    // Sleeps until a connection has something to do, or for a tenth of a second at most.
    if (transferring()) curl_multi_poll(pool_->multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

void HttpClient::moveTransfers() {
  int count = 0;
  curl_multi_perform(pool_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(pool_->multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is read before `finish` runs, because removing the handle there invalidates
    // `message`.
    transfer->finish(message->data.result);
  }
}

bool HttpClient::transferring() const {
  // Unlike `busy`, this leaves out transfers that are finished but still wait for their callback.
  return std::ranges::any_of(transfers_, [](const auto& transfer) { return !transfer->finished; });
}

}  // namespace vaxo
