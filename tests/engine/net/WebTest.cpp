/*
 * Tests web requests first against a scripted fake transport, then over real loopback connections,
 * and last against an HTTPS server with a self-signed certificate. In all of them send() returns
 * at once and the callback runs during a later world step, so a test must keep stepping to get its
 * answer. The loopback handlers run on server threads and share atomic counters with the test,
 * which uses them to tell what the server saw.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/Web.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StepUntil.h"

using namespace engine;
using nettest::Loopback;
using testsupport::stepUntil;

namespace {

constexpr double kFrame = 1.0 / 60;

WebRequest get(std::string url) {
  WebRequest r;
  r.url = std::move(url);
  return r;
}

// Has no behaviour; it only gives a request a component whose lifetime it can be tied to.
struct Owner : Component {};

}  // namespace

TEST(WebFake, RecordsTheRequestAndAnswersOnTheMainThreadAFrameLater) {
  World world;
  auto& fake = Web::of(world).useFakeTransport();
  fake.scriptAnswer("/a", 200, "hello");
  WebRequest r = get("http://127.0.0.1/a");
  r.method = "POST";
  r.body = "{}";
  r.headers = {{"Content-Type", "application/json"}};
  // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer that
  // reports an error.
  std::optional<WebResponse> got;
  const auto mainThread = std::this_thread::get_id();
  Web::of(world).send(r, [&](const WebResponse& answer) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    got = answer;
  });
  EXPECT_FALSE(got) << "send never calls back before it returns";
  ASSERT_EQ(fake.sent().size(), 1u);
  EXPECT_EQ(fake.sent()[0].request.method, "POST");
  EXPECT_EQ(fake.sent()[0].request.body, "{}");
  EXPECT_EQ(fake.sent()[0].request.headers, r.headers);
  world.step(kFrame);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok());
  EXPECT_EQ(got->body, "hello");
  EXPECT_EQ(Web::of(world).pendingCount(), 0u);
}

TEST(WebFake, CancelledRequestsNeverCallBack) {
  World world;
  auto& web = Web::of(world);
  auto& fake = web.useFakeTransport();
  fake.scriptAnswer("", 200, "x");
  int calls = 0;
  auto count = [&](const WebResponse&) { ++calls; };

  web.cancel(web.send(get("http://127.0.0.1/1"), count));  // by handle

  auto* owned = world.createObject("A")->addComponent<Owner>();
  web.send(get("http://127.0.0.1/2"), count, owned);
  // Owned by the object and not by the component, so this one is left for the destroy below to
  // cancel.
  web.send(get("http://127.0.0.1/3"), count, &owned->gameObject());
  web.cancelOwnedBy(owned);
  world.destroy(&owned->gameObject());  // takes the one owned by the object too

  // An answered request calls back within one step, as the test above shows, so two leave room for
  // a late one.
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(web.pendingCount(), 0u);
  // A silent callback alone would not prove this, since the transfer could still be running with
  // its answer thrown away.
  EXPECT_EQ(fake.inFlight(), 0u) << "the transport dropped them as well";
}

TEST(WebFake, AnOwnerDestroyedAfterTheAnswerArrivedStillHearsNothing) {
  World world;
  auto& fake = Web::of(world).useFakeTransport();
  // Keeps the answer back through the next step, so the test can choose the moment it arrives.
  fake.hold(true);
  auto* owner = world.createObject("A")->addComponent<Owner>();
  bool called = false;
  Web::of(world).send(
      get("http://127.0.0.1/"), [&](const WebResponse&) { called = true; }, owner);
  world.step(kFrame);
  fake.release();
  Web::of(world).poll();  // the answer is queued for the next dispatcher drain
  // The owner was still alive when the answer was queued and dies before it is delivered, so
  // ownership has to be looked at again on delivery.
  world.destroy(&owner->gameObject());
  world.step(kFrame);
  EXPECT_FALSE(called);
}

TEST(WebFake, UnscriptedAddressesFailAsConnectionErrors) {
  World world;
  Web::of(world).useFakeTransport();
  std::optional<WebResponse> got;
  Web::of(world).send(get("http://127.0.0.1/none"), [&](const WebResponse& a) { got = a; });
  world.step(kFrame);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->error, WebError::Connection);
  EXPECT_FALSE(got->answered());
}

// Real transfers over the loopback.
class WebLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The server does not read a GET's body; its length header shows it went out.
      res.set_content(
          "GET|" + req.get_header_value("X-Test") + "|" + req.get_header_value("Content-Length"),
          "text/plain");
    });
    server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("POST|" + req.get_header_value("Content-Type") + "|" + req.body,
                      "text/plain");
    });
    server.server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("<html>error</html>", "text/html");
    });
    // 1.5 seconds is longer than both limits tried against it, the 0.3 second timeout and the 1
    // second stall.
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    // Counts the request on arrival, then waits for the test to set released. The 3 second limit
    // lets the handler finish even if the test never gets that far, and timedOut records that it
    // ended that way.
    server.server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
      ++arrived;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!released && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (!released) ++timedOut;
      // Raised after timedOut, so once held reaches the expected number, timedOut is final too.
      ++held;
      res.set_content("held", "text/plain");
    });
    // set_content knows the size, so the 300000 bytes are announced in the length header before
    // the body is sent.
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(300000, 'x'), "text/plain");
    });
    // Sends 8 × 65536 = 524288 bytes without announcing a length, so a cap can only take effect
    // while the data comes in. A cap of 100000 is passed during the second part.
    server.server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string part(65536, 'y');
        for (int i = 0; i < 8; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    // The unread body of a GET must not become the next request on the connection.
    server.server.set_keep_alive_max_count(1);
    // Comes last so that all handlers are in place before the serving thread starts to use them.
    server.start();
  }

  // Turns a send into a blocking call by stepping the world until the callback has run. If no
  // answer comes in time it records a failure and hands back a default response, so callers always
  // have something to examine.
  WebResponse fetch(WebRequest request) {
    std::optional<WebResponse> got;
    Web::of(world).send(std::move(request), [&](const WebResponse& a) { got = a; });
    EXPECT_TRUE(stepUntil(world, [&] { return got.has_value(); })) << "no answer in time";
    return got.value_or(WebResponse{});
  }

  World world;
  Loopback<> server;
  // Atomic, as are the counters below, because the test's thread and the server's handler threads
  // both touch them.
  std::atomic<bool> released{false};
  std::atomic<int> arrived{0};
  std::atomic<int> held{0};
  std::atomic<int> timedOut{0};
};

TEST_F(WebLoopback, MethodsBodiesHeadersAndStatuses) {
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    long status;
    // For GET /echo the third field is the Content-Length the server received: nothing without a
    // body, 7 for the seven bytes of {"a":1}.
    const char* answer;
  } cases[] = {
      {"GET", "/echo", "", 200, "GET|t|"},
      {"GET", "/echo", R"({"a":1})", 200, "GET|t|7"},
      {"POST", "/echo", R"({"b":2})", 200, R"(POST|application/json;charset=utf-8|{"b":2})"},
      {"GET", "/fail", "", 500, "<html>error</html>"},
      {"GET", "/missing", "", 404, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
    WebRequest r = get(server.url(c.path));
    r.method = c.method;
    r.body = c.body;
    r.headers = {{"X-Test", "t"}, {"Content-Type", "application/json;charset=utf-8"}};
    const WebResponse answer = fetch(r);
    // A 404 or 500 still counts as answered, since the server did reply; ok() is what tells
    // success apart.
    EXPECT_TRUE(answer.answered()) << answer.errorText;
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.ok(), c.status == 200);
    // No handler here writes the 404 body, so its text is left unchecked.
    if (c.status != 404) {
      EXPECT_EQ(answer.body, c.answer);
    }
  }
}

TEST_F(WebLoopback, FaultsEndAsTheirOwnErrorsWithoutTheAddress) {
  // The path carries a recognisable word, so the checks below can tell whether any part of the
  // address leaked into the error text.
  WebRequest refused = get("http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/k3y");
  WebRequest slow = get(server.url("/slow"));
  slow.timeoutSeconds = 0.3;
  WebRequest big = get(server.url("/big"));
  big.maxBodyBytes = 100000;
  WebRequest chunked = get(server.url("/chunked"));  // no length announced up front
  chunked.maxBodyBytes = 100000;
  // An address with a scheme for local files must fail like an unreachable host and not return the
  // file's content.
  WebRequest fileScheme = get("file:///etc/hostname");
  struct Case {
    const char* name;
    WebRequest request;
    WebError error;
  } cases[] = {{"refused", refused, WebError::Connection},
               {"slow", slow, WebError::Timeout},
               {"big", big, WebError::TooLarge},
               {"chunked", chunked, WebError::TooLarge},
               {"file", fileScheme, WebError::Connection}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WebResponse answer = fetch(c.request);
    EXPECT_EQ(answer.error, c.error) << toString(answer.error) << ": " << answer.errorText;
    // Holds even for the chunked case, where part of the body had already come in before the cap
    // was passed.
    EXPECT_TRUE(answer.body.empty());
    EXPECT_FALSE(answer.errorText.empty());
    EXPECT_EQ(answer.errorText.find("127.0.0.1"), std::string::npos) << answer.errorText;
    EXPECT_EQ(answer.errorText.find("k3y"), std::string::npos) << answer.errorText;
  }
}

TEST_F(WebLoopback, AnAnswerSavedToAFileGoesThereAndItsFaultsAreTheirOwn) {
  testsupport::TestFolder folder;
  const auto file = folder.path() / "answer.bin";
  WebRequest saved = get(server.url("/big"));
  saved.saveToFile = file.string();
  const WebResponse answer = fetch(saved);
  ASSERT_TRUE(answer.ok()) << answer.errorText;
  EXPECT_TRUE(answer.body.empty()) << "the bytes went to the file";
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, std::string(300000, 'x'));

  WebRequest chunked = get(server.url("/chunked"));
  chunked.saveToFile = file.string();
  // The cap applies to saved answers as well, although their bytes do not collect in memory as a
  // body.
  chunked.maxBodyBytes = 100000;
  WebRequest nowhere = get(server.url("/big"));
  // The folder "missing" is never created, so the file cannot be opened. That is reported as
  // Storage, apart from network faults.
  nowhere.saveToFile = (folder.path() / "missing" / "answer.bin").string();
  WebRequest stalled = get(server.url("/slow"));
  // With the overall timeout at 0, the Timeout has to come from the stall limit: the handler is
  // silent for 1.5 seconds and 1 is allowed.
  stalled.timeoutSeconds = 0;
  stalled.stallSeconds = 1;
  struct Case {
    const char* name;
    WebRequest request;
    WebError error;
  } cases[] = {{"past the cap", chunked, WebError::TooLarge},
               {"unwritable", nowhere, WebError::Storage},
               {"stalled", stalled, WebError::Timeout}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WebResponse failed = fetch(c.request);
    EXPECT_EQ(failed.error, c.error) << toString(failed.error) << ": " << failed.errorText;
  }
}

TEST_F(WebLoopback, FramesGoOnWhileTheServerHoldsItsAnswersAndADestroyedOwnerCancels) {
  auto* owner = world.createObject("Screen")->addComponent<Owner>();
  bool called = false;
  for (int i = 0; i < 5; ++i)
    Web::of(world).send(
        get(server.url("/hold")), [&](const WebResponse&) { called = true; }, owner);
  // The server answers only once these frames are through; a frame that waited on it would
  // hold until the handler gives up, and the handler would then see no release.
  ASSERT_TRUE(stepUntil(world, [&] { return arrived == 5; })) << "all five reach the server";
  for (int frame = 0; frame < 30; ++frame) world.step(kFrame);
  // All five are still waiting after 30 frames, which shows that the steps neither finished them
  // nor blocked on them.
  EXPECT_EQ(Web::of(world).pendingCount(), 5u);
  world.destroy(&owner->gameObject());
  world.step(kFrame);
  EXPECT_EQ(Web::of(world).pendingCount(), 0u);
  // Set only after the cancel, so the server goes on to answer requests that nobody is waiting for
  // any more.
  released = true;
  EXPECT_TRUE(stepUntil(world, [&] { return held == 5; })) << "the server saw all five";
  EXPECT_EQ(timedOut, 0) << "a frame waited on the network";
  // Gives a late answer a few frames in which to reach the callback, if the cancel had missed one.
  for (int frame = 0; frame < 5; ++frame) world.step(kFrame);
  EXPECT_FALSE(called);
}

namespace {

// A throwaway self-signed certificate for 127.0.0.1; no store trusts it.
struct SelfSigned {
  // Builds the certificate field by field and signs it last, because the signature covers
  // everything set before it. Subject and issuer are the same name and the signing key is its own,
  // which makes it self-signed.
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // X.509 numbers versions from zero, so 2 stands for version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid for 3600 seconds from now, so expiry is not what makes the client refuse it.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    // X509_set_pubkey takes its own reference to the key, so certificate and key each need their
    // own free.
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

}  // namespace

TEST(WebHttps, AnUntrustedCertificateIsAConnectionErrorNotAnAnswer) {
  // Declared before the server so that the certificate and key outlive it.
  SelfSigned identity;
  Loopback<httplib::SSLServer> server(identity.cert, identity.key);
  // Confirms that the server accepted the pair; otherwise a broken server could cause the same
  // connection error as the one expected below.
  ASSERT_TRUE(server.server.is_valid());
  server.server.Get("/secret", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("should not be read", "text/plain");
  });
  server.start();
  World world;
  std::optional<WebResponse> got;
  Web::of(world).send(get(server.url("/secret", "https")), [&](const WebResponse& a) { got = a; });
  ASSERT_TRUE(stepUntil(world, [&] { return got.has_value(); }));
  EXPECT_EQ(got->error, WebError::Connection) << got->status << " " << got->body;
  // The handshake fails before the request goes out, so nothing of the handler's text may show up
  // here.
  EXPECT_TRUE(got->body.empty());
}
