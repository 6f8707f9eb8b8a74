/*
 * Plays back scripted answers in place of a network. start() records each request in sent_, and
 * poll() looks up an answer for those that are neither cancelled nor answered yet. Entries are
 * flagged rather than erased, so sent_ keeps the whole history for inspection.
 */
#include "engine/net/FakeWebTransport.h"

namespace engine {

void FakeWebTransport::script(std::string urlPart, WebResponse response) {
  scripts_.push_back({std::move(urlPart), std::move(response)});
}

void FakeWebTransport::scriptAnswer(std::string urlPart, long status, std::string body) {
  WebResponse response;
  response.status = status;
  response.body = std::move(body);
  script(std::move(urlPart), std::move(response));
}

size_t FakeWebTransport::inFlight() const {
  size_t n = 0;
  for (const auto& s : sent_) n += !s.cancelled && !s.answered;
  return n;
}

void FakeWebTransport::start(uint64_t id, const WebRequest& request) {
  sent_.push_back({id, request});
}

void FakeWebTransport::cancel(uint64_t id) {
  for (auto& s : sent_)
    if (s.id == id && !s.answered) s.cancelled = true;
}

WebResponse FakeWebTransport::answerFor(const std::string& url) const {
  // Searched newest first, so a later script overrides an earlier one: with "a" and then "a/b"
  // scripted, "x/a/b" gets the second and "x/a" the first.
  for (auto it = scripts_.rbegin(); it != scripts_.rend(); ++it)
    if (url.find(it->urlPart) != std::string::npos) return it->response;
  WebResponse refused;
  refused.error = WebError::Connection;
  refused.errorText = "Couldn't connect to server";
  return refused;
}

void FakeWebTransport::poll(std::vector<WebCompletion>& done) {
  if (holding_) return;
  for (auto& s : sent_) {
    if (s.cancelled || s.answered) continue;
    // The flag makes later polls skip this entry, so it completes at most once.
    s.answered = true;
    done.push_back({s.id, answerFor(s.request.url)});
  }
}

WebProgress FakeWebTransport::progress(uint64_t) const { return {}; }

}  // namespace engine
