#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/service.h"

namespace vaxo {

/// Named values in the order in which they are sent, not yet encoded.
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::kPost;
  /// The form-encoded body of a POST; the query of a GET.
  FormFields fields;
};

struct HttpResponse {
  int status = 0;
  std::string body;
};

/// Going beyond any of these fails a transfer.
struct HttpLimits {
  std::chrono::milliseconds connect = std::chrono::seconds(10);
  std::chrono::milliseconds whole = std::chrono::seconds(30);
  std::size_t bodyBytes = 8 * 1024 * 1024;
};

/// Plain HTTP without threads: transfers move on, and callbacks run, only inside `pump`.
class HttpClient : public Service<HttpClient> {
 public:
  /// Receives nothing when the transfer failed.
  using Done = std::function<void(std::optional<HttpResponse>)>;

  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();

  /// Never calls back before it returns.
  void send(HttpRequest request, Done done);

  /// Moves the transfers on and runs the callbacks of the finished ones, in the order in which
  /// they were sent. A request sent by one of those callbacks is answered by a later call.
  void pump();

  /// Whether some callback has yet to run.
  bool busy() const;

  /// Blocks, in real time, until every transfer under way has finished. Runs no callback.
  void waitForTransfers();
  /// While held, finished answers are kept back.
  void setHeld(bool held) { held_ = held; }

 private:
  struct Pool;
  struct Transfer;

  void moveTransfers();
  bool transferring() const;

  HttpLimits limits_;
  bool held_ = false;
  std::unique_ptr<Pool> pool_;
  /// Declared after the pool, which they leave when they end.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace vaxo
