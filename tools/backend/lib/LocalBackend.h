#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
class SSLServer;
}  // namespace httplib

namespace backend {

// How the backend misbehaves, for the client's failure paths.
enum class Fault {
  None,
  Slow,       // answers after `slowSeconds`
  Error500,   // status 500 with an HTML page
  Garbage,    // status 200 with bytes that are no JSON and no picture
  Silent,     // never answers; the connection stays open until the client gives up
  Huge,       // status 200 with a 50 MB body, streamed
  Truncated,  // the answer's length announced in full, half of it sent, the connection closed
};
std::optional<Fault> faultFromName(std::string_view name);
std::string_view faultName(Fault fault);

struct BackendOptions {
  // banners.json, catalogue.json, charts/<song id>.json, static/<file>. Served JSON may hold
  // "{static}", replaced by the static host's base address.
  std::filesystem::path contentDir;
  // Week packs "<name>.zip" served over https; none: no pack route.
  std::filesystem::path packDir;
  std::string apiKey = "lOcAlKey0001";
  std::string credential = "lc";
  std::string credentialSecret = "0123456789abcdef0123456789ABCDEF";
  int port = 0;            // https callback route; 0: a free port
  int staticPort = 0;      // http static host; 0: a free port
  double slowSeconds = 2;  // a slow pack trickles out over this time instead
};

// One request as the backend saw it.
struct SeenRequest {
  std::string method;
  std::string host;
  std::string path;
  std::string contentType;
  std::string body;
  std::string function;  // the callback's function, "" for the static host
};

// A stand-in for the game's backend service and its static file host, on 127.0.0.1 only:
//   POST https://<key>.<LIVE|PREVIEW>.localhost:<port>/callback/<key>/<credential>/<secret>
//     {"get_banner_ads":true,...}   -> banners.json
//     {"get_song_data":true,"song_id":"x"} -> charts/x.json ("" when there is none)
//     {"get_all_song_data":true,...} -> catalogue.json
//     anything else                  -> "No have function"
//   GET  http://127.0.0.1:<static port>/static/<file> -> static/<file> ("ads_master.json" falls
//     back to banners.json; a served song's audio is "<track>.mp3"); /static/gen/<rrggbb>.png
//     is a made-up picture of that colour.
//   GET  https://127.0.0.1:<port>/packs/<name>.zip -> packDir/<name>.zip
//   GET  http://127.0.0.1:<static port>/control/fault/<name> switches the fault, and
//   /control/force-update/on|off adds force_update.json's entries to the banner answers.
// The https side uses a certificate made at start, handed to the game as its trusted file.
class LocalBackend {
 public:
  explicit LocalBackend(BackendOptions options);
  ~LocalBackend();
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  // False (with a message on stderr) when a port cannot be bound.
  bool start();
  void stop();

  void setFault(Fault fault) { fault_ = fault; }
  // Adds the entries of force_update.json to every banner answer.
  void setForceUpdate(bool on) { forceUpdate_ = on; }
  Fault fault() const { return fault_; }

  int port() const { return port_; }
  int staticPort() const { return staticPort_; }
  std::string staticBase() const;
  // "https://127.0.0.1:<port>/packs", where the game finds the packs.
  std::string packBase() const;
  const std::string& certificatePem() const { return certificatePem_; }

  // Writes the game's "backend_settings.json" and the certificate it trusts into `dataDir`,
  // and with a pack folder "asset_packs.json", which sends the game's pack loads here.
  bool writeGameSettings(const std::filesystem::path& dataDir, bool preview = false) const;

  std::vector<SeenRequest> requests() const;
  size_t count(std::string_view function) const;
  void clearRequests();

 private:
  struct Routes;
  void record(SeenRequest seen);

  BackendOptions options_;
  std::string certificatePem_;
  std::unique_ptr<httplib::SSLServer> callback_;
  std::unique_ptr<httplib::Server> static_;
  std::thread callbackThread_;
  std::thread staticThread_;
  int port_ = 0;
  int staticPort_ = 0;
  std::atomic<Fault> fault_{Fault::None};
  std::atomic<bool> forceUpdate_{false};
  std::atomic<bool> running_{false};
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

}  // namespace backend
