/*
 * Runs web requests side by side on one curl multi handle, moved along by Poll once per call.
 * Start puts a Request on the list and connects it if the address is valid; CollectOutcomes
 * records results and clears `easy`, and Poll then takes such requests off the list and runs their
 * completions. The handle and the list are shared without a lock, so calls belong on one thread.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <list>
#include <optional>

#include "engine/base/faults.h"
#include "platform/net/browser.h"

namespace fc::platform {
namespace {

constexpr long kMaxRedirects = 5;

struct Request {
    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
    Http::Completion onDone;
    /// Null once the request has its outcome.
    CURL* easy = nullptr;
};

/// Null until the first real request: a game with no addresses set never starts the library.
CURLM* multi = nullptr;
// A list keeps each element at its address, which matters because curl holds a pointer to the
// Request while it is under way.
std::list<Request> requests;

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The first test keeps isalnum to ASCII, whatever the locale. A space becomes "%20", and a
        // UTF-8 letter is escaped byte by byte.
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

// The fields a = 1 and b = "x y" give "a=1&b=x%20y".
std::string Encode(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
}

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    if (transfer.body.size() + count > Http::maxReplySize) {
        // Returning less than `count` makes curl abort the transfer. The error is set first, so
        // that this reason is kept instead of curl's general one about writing.
        transfer.error = "The reply is too large";
        return 0;
    }
    transfer.body.append(bytes, count);
    return count;
}

void Connect(Request& request, const std::string& url, const std::optional<std::string>& body) {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    CURL* easy = request.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Redirects are held to the same two schemes that IsWebAddress accepts for the first address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Makes curl report a status of 400 or above as an error instead of delivering the page as a
    // reply.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(Http::timeout.count()));
    // Without this a time-out would block the frame until a stuck name lookup gives up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.transfer.get());
    // CollectOutcomes gets from curl's handle back to the request through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    // Setting a body turns the request into a POST, even when the form is empty. Curl makes its
    // own copy, since the caller's string is gone before the transfer ends.
    if (body) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    curl_multi_add_handle(multi, easy);
}

// The handle leaves the multi handle before it is freed, as curl requires. Clearing `easy` marks
// the request as finished and makes a second call harmless.
void Disconnect(Request& request) {
    if (!request.easy) return;
    curl_multi_remove_handle(multi, request.easy);
    curl_easy_cleanup(std::exchange(request.easy, nullptr));
}

PendingTransfer Start(const std::string& url, const std::optional<std::string>& body, Http::Completion onDone) {
    Request& request = requests.emplace_back();
    request.onDone = std::move(onDone);
    if (IsWebAddress(url)) {
        Connect(request, url, body);
    } else {
        // With `easy` still null, the request counts as finished at the next Poll, so even this
        // failure reaches the completion later and not from inside Start.
        request.transfer->error = "No web address is set";
    }
    return request.transfer;
}

void CollectOutcomes() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        Transfer& transfer = *request->transfer;
        // The result is read before Disconnect, because removing the handle invalidates the
        // message.
        const CURLcode result = message->data.result;
        if (result != CURLE_OK && !transfer.Failed()) transfer.error = curl_easy_strerror(result);
        // Callers see either an error or a body, not the part that arrived before a failure.
        if (transfer.Failed()) transfer.body.clear();
        Disconnect(*request);
    }
}

}  // namespace

PendingTransfer Http::Get(const std::string& url, Completion onDone) {
    return Start(url, std::nullopt, std::move(onDone));
}

PendingTransfer Http::Post(const std::string& url, const Form& form, Completion onDone) {
    return Start(url, Encode(form), std::move(onDone));
}

bool Http::IsBusy() { return !requests.empty(); }

void Http::Wait(std::chrono::milliseconds atMost) {
    if (multi && IsBusy()) curl_multi_wait(multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

void Http::Poll() {
    // `multi` can be null while requests wait, when every address so far was refused; those are
    // still delivered below.
    if (multi && IsBusy()) CollectOutcomes();

    // A completion may start another request, which must wait for a frame of its own.
    std::list<Request> finished;
    for (auto next = requests.begin(); next != requests.end();) {
        // The iterator moves on before the splice, which carries its element into the other list.
        const auto request = next++;
        if (!request->easy) finished.splice(finished.end(), requests, request);
    }
    for (Request& request : finished) {
        // Set before the completion runs, so that the completion and other holders of the transfer
        // find it done.
        request.transfer->isDone = true;
        if (request.onDone) Faults::Contain([&] { request.onDone(*request.transfer); });
    }
}

// Requests still under way are dropped without running their completions. Their handles go before
// the multi handle, and a later request would start the library afresh.
void Http::Close() {
    for (Request& request : requests) Disconnect(request);
    requests.clear();
    if (!multi) return;
    curl_multi_cleanup(std::exchange(multi, nullptr));
    curl_global_cleanup();
}

}  // namespace fc::platform
