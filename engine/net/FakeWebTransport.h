#pragma once

#include <string>
#include <vector>

#include "engine/net/WebTransport.h"

namespace engine {

// A transport for tests: records every request and answers from a script. A request is
// answered at the first poll after it was sent (so one frame later), unless answers are held.
class FakeWebTransport : public WebTransport {
 public:
  struct Sent {
    uint64_t id = 0;
    WebRequest request;
    bool cancelled = false;
    bool answered = false;
  };

  // Later requests whose address contains `urlPart` get `response`; the latest matching
  // script wins. A request that matches none fails as a connection error.
  void script(std::string urlPart, WebResponse response);
  void scriptAnswer(std::string urlPart, long status, std::string body);
  // While held, requests stay in flight until release().
  void hold(bool on) { holding_ = on; }
  void release() { holding_ = false; }

  const std::vector<Sent>& sent() const { return sent_; }
  size_t inFlight() const;

  void start(uint64_t id, const WebRequest& request) override;
  void cancel(uint64_t id) override;
  void poll(std::vector<WebCompletion>& done) override;
  WebProgress progress(uint64_t id) const override;

 private:
  struct Script {
    std::string urlPart;
    WebResponse response;
  };
  WebResponse answerFor(const std::string& url) const;

  std::vector<Script> scripts_;
  std::vector<Sent> sent_;
  bool holding_ = false;
};

}  // namespace engine
