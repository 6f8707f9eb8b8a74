/*
 * Runs two loopback servers, https for callbacks and packs and plain http for static files and
 * switches, with most handlers in Routes. start() makes the certificate, registers routes, binds
 * both ports and then starts one listening thread per server; stop() ends and joins them. A
 * content request is recorded, passed through misbehave(), answered from files or generated data,
 * and may then be halved by cutShort(). Handlers run on many threads, so the switches are atomics
 * and the request log sits behind a mutex, while ports and options are settled before the threads
 * start.
 */
#include "tools/backend/lib/LocalBackend.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "src/online/ImageDownloader.h"
#include "tools/backend/lib/Certificate.h"
#include "tools/backend/lib/GeneratedPicture.h"

namespace backend {

namespace {

// Indexed by the value of Fault, so the order must match the enum: "slow" at index 1 is
// Fault::Slow. A new fault needs its name at the same position.
constexpr const char* kFaults[] = {"none", "slow", "500", "garbage", "silent", "huge", "truncated"};
constexpr size_t kHugeBytes = 50u << 20;

// Nothing when the file cannot be opened, which callers tell apart from an empty file. Binary mode
// keeps pictures and packs byte for byte.
std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, since an empty string matches at every position and
// the loop would not end.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The comparison is case-sensitive: "a.PNG" is sent as application/octet-stream.
std::string contentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".mp3") return "audio/mpeg";
  return "application/octet-stream";
}

}  // namespace

std::optional<Fault> faultFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kFaults); ++i)
    if (name == kFaults[i]) return static_cast<Fault>(i);
  return std::nullopt;
}

std::string_view faultName(Fault fault) { return kFaults[static_cast<size_t>(fault)]; }

// The handlers of both servers; they run on the servers' threads.
struct LocalBackend::Routes {
  // Handlers reach the backend through this reference, so it has to outlive them; the destructor's
  // stop() joins the server threads first.
  LocalBackend& self;

  // A file that cannot be read gives an empty string, so callers that want a 404 must test for the
  // file themselves.
  std::string servedJson(const std::filesystem::path& file) const {
    auto text = readFile(file);
    return text ? replaced(*text, "{static}", self.staticBase()) : std::string();
  }

  // banners.json, with force_update.json's entries after its own while that switch is on.
  std::string bannerAnswer() const {
    const auto& dir = self.options_.contentDir;
    std::string text = servedJson(dir / "banners.json");
    if (!self.forceUpdate_) return text;
    // With exceptions off, bad or empty text parses to a discarded value. That is no object, so
    // the list below starts out empty and the forced entries are still served.
    auto list = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto extra =
        nlohmann::ordered_json::parse(servedJson(dir / "force_update.json"), nullptr, false);
    if (!list.is_object()) list = {{"list", nlohmann::ordered_json::array()}};
    // Indexing a missing "list" inserts null, which fails the array test, and the original text
    // goes out unchanged. `extra` is const, where indexing an absent key is undefined, hence the
    // contains() test before the loop.
    if (!list["list"].is_array() || !extra.is_object() || !extra.contains("list")) return text;
    for (const auto& entry : extra["list"]) list["list"].push_back(entry);
    return list.dump();
  }

  // Applies the fault before any route; true when the fault answered the request.
  bool misbehave(httplib::Response& res) const {
    switch (self.fault_.load()) {
      case Fault::None:
      case Fault::Truncated:  // applied to the answer once it is made
        return false;
      case Fault::Slow: {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration<double>(self.options_.slowSeconds);
        // Sleeping in short steps lets stop() end the wait within about 10 ms; one long sleep
        // would hold up the join of the server thread.
        while (self.running_ && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The delay is over and the caller goes on to make its normal answer.
        return false;
      }
      case Fault::Error500:
        res.status = 500;
        res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
        return true;
      case Fault::Garbage:
        // The explicit length of 21 takes in the literal's closing zero byte after its 20
        // characters.
        res.set_content(std::string("\x01\x02 <html>garbage}}{{", 21), "application/json");
        return true;
      case Fault::Silent:
        // The wait also ends when another fault is switched on, and the request then gets a 503.
        while (self.running_ && self.fault_ == Fault::Silent)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = 503;
        return true;
      case Fault::Huge:
        res.set_chunked_content_provider(
            "application/json", [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
              static const std::string block(64 << 10, ' ');
              if (sent >= kHugeBytes) {
                sink.done();
                return true;
              }
              sent += block.size();
              return sink.write(block.data(), block.size());
            });
        return true;
    }
    return false;
  }

  // Under the truncated fault, sends half of the answer made while announcing all of it.
  void cutShort(httplib::Response& res) const {
    if (self.fault_ != Fault::Truncated) return;
    // The provider runs after the handler has returned, so the body moves to shared storage that
    // the lambda keeps alive.
    auto body = std::make_shared<std::string>(std::move(res.body));
    const std::string type = res.get_header_value("Content-Type");
    res.body.clear();
    res.set_content_provider(body->size(), type,
                             [body](size_t offset, size_t, httplib::DataSink& sink) {
                               // For a 10-byte body the first call sends bytes 0 to 4. The next
                               // call comes with offset 5, which is half, and returning false
                               // closes the connection with 10 bytes announced.
                               if (offset >= body->size() / 2) return false;  // drops the link
                               sink.write(body->data() + offset, body->size() / 2 - offset);
                               return true;
                             });
  }

  // A week pack; a slow pack trickles out in pieces over `slowSeconds`, so progress shows.
  void pack(const httplib::Request& req, httplib::Response& res) const {
    // Recorded ahead of the fault, so requests that get a bad answer are in the log too.
    self.record({req.method, req.get_header_value("Host"), req.path, "", "", ""});
    // Read once, so that a switch made meanwhile cannot split the two decisions below. Slow
    // bypasses misbehave() because a pack spreads its delay over the transfer instead of waiting
    // before it.
    const Fault fault = self.fault_;
    if (fault != Fault::Slow && misbehave(res)) return;
    const std::string name = req.matches[1];
    auto bytes = readFile(self.options_.packDir / (name + ".zip"));
    if (!bytes) {
      res.status = 404;
      return;
    }
    if (fault == Fault::Slow) {
      auto body = std::make_shared<std::string>(std::move(*bytes));
      // About 50 pieces, at least one byte each. A remainder adds pieces: 1,030 bytes give pieces
      // of 20 and thus 52 writes, which at 2 s / 50 = 40 ms each take about 2.08 s.
      const size_t piece = std::max<size_t>(1, body->size() / 50);
      const auto pause = std::chrono::duration<double>(self.options_.slowSeconds / 50);
      res.set_content_provider(
          body->size(), "application/zip",
          [this, body, piece, pause](size_t offset, size_t, httplib::DataSink& sink) {
            // Ends the transfer early when the backend stops, so the join waits for little more
            // than one pause.
            if (!self.running_) return false;
            std::this_thread::sleep_for(pause);
            sink.write(body->data() + offset, std::min(piece, body->size() - offset));
            return true;
          });
      return;
    }
    res.set_content(std::move(*bytes), "application/zip");
    // The pack route does not call cutShort() after this handler, unlike the callback and static
    // routes, so it happens here.
    cutShort(res);
  }

  void callback(const httplib::Request& req, httplib::Response& res) const {
    SeenRequest seen{req.method, req.get_header_value("Host"),
                     req.path,   req.get_header_value("Content-Type"),
                     req.body,   ""};
    const auto& o = self.options_;
    // The three path parts must equal the options, and the Host header must begin with the key
    // followed by ".LIVE." or ".PREVIEW."; rfind(..., 0) == 0 is a prefix test.
    const bool keysMatch = req.matches[1] == o.apiKey && req.matches[2] == o.credential &&
                           req.matches[3] == o.credentialSecret &&
                           (seen.host.rfind(o.apiKey + ".LIVE.", 0) == 0 ||
                            seen.host.rfind(o.apiKey + ".PREVIEW.", 0) == 0);
    const auto body = nlohmann::json::parse(req.body, nullptr, false);
    if (body.is_object()) {
      // When several names are true, the last one in this list wins.
      for (const char* f : {"get_banner_ads", "get_song_data", "get_all_song_data"})
        if (body.value(f, false)) seen.function = f;
    }
    // Recorded after the function is known but before the key check, so refused requests are
    // counted as well.
    self.record(seen);
    if (!keysMatch) {
      res.status = 403;
      res.set_content("<html><body>Forbidden</body></html>", "text/html");
      return;
    }
    // Comes after the key check, so wrong keys get their 403 whatever fault is on.
    if (misbehave(res)) return;
    const auto& dir = o.contentDir;
    if (seen.function == "get_banner_ads") {
      res.set_content(bannerAnswer(), "application/json");
    } else if (seen.function == "get_song_data") {
      // `body` is an object here, as seen.function is set in no other case. The id is checked
      // before it becomes part of a path, and an unknown song answers 200 with an empty body.
      const std::string id = body.value("song_id", "");
      const bool known = game::ImageDownloader::isSafeName(id) &&
                         std::filesystem::exists(dir / "charts" / (id + ".json"));
      res.set_content(known ? servedJson(dir / "charts" / (id + ".json")) : "", "application/json");
    } else if (seen.function == "get_all_song_data") {
      res.set_content(servedJson(dir / "catalogue.json"), "application/json");
    } else {
      res.set_content("No have function", "text/plain");
    }
  }

  void staticFile(const httplib::Request& req, httplib::Response& res) const {
    self.record({req.method, req.get_header_value("Host"), req.path,
                 req.get_header_value("Content-Type"), req.body, ""});
    if (misbehave(res)) return;
    const std::string name = req.matches[1];
    const auto& dir = self.options_.contentDir;
    // Length 14 is "gen/" (4) + six digits + ".png" (4), so "gen/ff8800.png" yields "ff8800". This
    // precedes the name check; digits that are not hex fall through to it.
    if (name.rfind("gen/", 0) == 0 && name.size() == 14 && name.ends_with(".png")) {
      const auto png = generatedPicture(name.substr(4, 6));
      if (!png.empty()) {
        res.set_content(std::string(png.begin(), png.end()), "image/png");
        return;
      }
    }
    if (!game::ImageDownloader::isSafeName(name)) {
      res.status = 404;
      return;
    }
    auto file = dir / "static" / name;
    // A real ads_master.json in the static folder takes precedence over the banner answer.
    if (name == "ads_master.json" && !std::filesystem::exists(file)) {
      res.set_content(bannerAnswer(), "application/json");
      return;
    }
    // JSON goes through servedJson() to have "{static}" filled in. Existence is tested first
    // because a missing file would otherwise be a 200 with an empty body.
    if (file.extension() == ".json") {
      if (std::filesystem::exists(file)) {
        res.set_content(servedJson(file), "application/json");
        return;
      }
    } else if (auto bytes = readFile(file)) {
      res.set_content(*bytes, contentType(file));
      return;
    }
    res.status = 404;
  }
};

LocalBackend::LocalBackend(BackendOptions options) : options_(std::move(options)) {}

LocalBackend::~LocalBackend() { stop(); }

std::string LocalBackend::packBase() const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/packs";
}

std::string LocalBackend::staticBase() const {
  return "http://127.0.0.1:" + std::to_string(staticPort_) + "/static";
}

bool LocalBackend::start() {
  // Local to start(): the server's SSL context takes its own references to the certificate and
  // key, and the PEM text is kept separately.
  Certificate identity;
  certificatePem_ = identity.pem();
  callback_ = std::make_unique<httplib::SSLServer>(identity.cert, identity.key);
  static_ = std::make_unique<httplib::Server>();
  if (!callback_->is_valid()) {
    std::fprintf(stderr, "backend: the https server could not be set up\n");
    return false;
  }
  // The handler lambdas share ownership, so Routes lives as long as the servers that hold them.
  auto routes = std::make_shared<Routes>(Routes{*this});
  // Slow and silent answers hold a thread each; the bench keeps 20 requests waiting.
  for (httplib::Server* s : {static_cast<httplib::Server*>(callback_.get()), static_.get()}) {
    s->new_task_queue = [] { return new httplib::ThreadPool(48); };
    // A GET may carry a body the server does not read; one request per connection keeps those
    // bytes from being read as the next request.
    s->set_keep_alive_max_count(1);
  }
  callback_->Post(R"(/callback/([^/]*)/([^/]*)/([^/]*))",
                  [routes](const httplib::Request& req, httplib::Response& res) {
                    routes->callback(req, res);
                    // Must follow the handler, since it needs the finished body.
                    routes->cutShort(res);
                  });
  if (!options_.packDir.empty())
    callback_->Get(
        R"(/packs/([A-Za-z0-9_-]{1,64})\.zip)",
        [routes](const httplib::Request& req, httplib::Response& res) { routes->pack(req, res); });
  static_->Get(R"(/static/(.+))", [routes](const httplib::Request& req, httplib::Response& res) {
    routes->staticFile(req, res);
    routes->cutShort(res);
  });
  // The control routes skip misbehave(), so a fault can be switched off over http even while other
  // requests hang. They are not recorded either.
  static_->Get(R"(/control/fault/(\w+))", [this](const httplib::Request& req,
                                                 httplib::Response& res) {
    const auto fault = faultFromName(std::string(req.matches[1]));
    if (fault) setFault(*fault);
    res.status = fault ? 200 : 404;
    res.set_content(fault ? "fault " + std::string(faultName(*fault)) + "\n" : "no such fault\n",
                    "text/plain");
  });

  static_->Get(R"(/control/force-update/(on|off))",
               [this](const httplib::Request& req, httplib::Response& res) {
                 setForceUpdate(req.matches[1] == "on");
                 res.set_content(std::string("force update ") + std::string(req.matches[1]) + "\n",
                                 "text/plain");
               });

  // Yields the bound port, or a value of zero or below on failure; port 0 asks the system for a
  // free one.
  auto bind = [](httplib::Server& s, int wanted) {
    if (wanted == 0) return s.bind_to_any_port("127.0.0.1");
    return s.bind_to_port("127.0.0.1", wanted) ? wanted : -1;
  };
  port_ = bind(*callback_, options_.port);
  staticPort_ = bind(*static_, options_.staticPort);
  if (port_ <= 0 || staticPort_ <= 0) {
    std::fprintf(stderr, "backend: cannot bind 127.0.0.1 ports %d and %d\n", options_.port,
                 options_.staticPort);
    return false;
  }
  // Set before the threads start, because the waiting loops in the handlers test it and stop()
  // does nothing while it is false.
  running_ = true;
  callbackThread_ = std::thread([this] { callback_->listen_after_bind(); });
  staticThread_ = std::thread([this] { static_->listen_after_bind(); });
  // Waits for both listen loops, so a request or a stop() right after start() finds the servers
  // running.
  while (!callback_->is_running() || !static_->is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void LocalBackend::stop() {
  if (!running_) return;
  // Cleared before the servers are stopped, so slow and silent handlers leave their loops; the
  // joins below would otherwise wait for them. A second call returns above.
  running_ = false;
  callback_->stop();
  static_->stop();
  if (callbackThread_.joinable()) callbackThread_.join();
  if (staticThread_.joinable()) staticThread_.join();
}

// Call after a successful start(), as the ports and the certificate text are filled in there. A
// folder that cannot be created is not reported by itself; the files in it then fail to open,
// which makes the result false.
bool LocalBackend::writeGameSettings(const std::filesystem::path& dataDir, bool preview) const {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  const auto caFile = dataDir / "local_backend_ca.pem";
  std::ofstream pem(caFile, std::ios::binary);
  pem << certificatePem_;
  nlohmann::ordered_json settings;
  settings["domain"] = "localhost:" + std::to_string(port_);
  settings["api_key"] = options_.apiKey;
  settings["credential"] = options_.credential;
  settings["credential_secret"] = options_.credentialSecret;
  settings["stage"] = preview ? "PREVIEW" : "LIVE";
  settings["backupServerUrl"] = staticBase();
  settings["caFile"] = caFile.string();
  std::ofstream out(dataDir / "backend_settings.json", std::ios::binary);
  out << settings.dump(2) << "\n";
  // Stays true without a pack folder, as there is then no pack file to fail.
  bool packsWritten = true;
  if (!options_.packDir.empty()) {
    nlohmann::ordered_json packs;
    packs["baseUrl"] = packBase();
    packs["caFile"] = caFile.string();
    std::ofstream packFile(dataDir / "asset_packs.json", std::ios::binary);
    packFile << packs.dump(2) << "\n";
    packsWritten = static_cast<bool>(packFile);
  }
  return static_cast<bool>(pem) && static_cast<bool>(out) && packsWritten;
}

void LocalBackend::record(SeenRequest seen) {
  std::lock_guard lock(mutex_);
  seen_.push_back(std::move(seen));
}

std::vector<SeenRequest> LocalBackend::requests() const {
  // Returns a copy made under the lock, as handlers may append at the same moment.
  std::lock_guard lock(mutex_);
  return seen_;
}

size_t LocalBackend::count(std::string_view function) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  // An empty `function` counts the requests without one, such as static and pack requests.
  for (const auto& s : seen_) n += s.function == function;
  return n;
}

void LocalBackend::clearRequests() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

}  // namespace backend
