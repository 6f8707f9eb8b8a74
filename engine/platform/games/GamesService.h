#pragma once

#include <functional>

namespace engine {

// The platform games service; sign-in answers whether the local player is connected.
class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void signIn(std::function<void(bool connected)> done) = 0;
  virtual bool isSignedIn() const = 0;
};

// There is no games service on this platform: sign-in always answers not connected.
class LocalGamesService : public GamesService {
 public:
  void signIn(std::function<void(bool connected)> done) override;
  bool isSignedIn() const override { return false; }
  int signInCount() const { return signIns_; }

 private:
  int signIns_ = 0;
};

// A games service whose answer a test sets.
class ScriptedGamesService : public GamesService {
 public:
  explicit ScriptedGamesService(bool answer) : answer_(answer) {}
  void signIn(std::function<void(bool connected)> done) override {
    ++signIns_;
    signedIn_ = answer_;
    if (done) done(answer_);
  }
  bool isSignedIn() const override { return signedIn_; }
  int signInCount() const { return signIns_; }

 private:
  bool answer_;
  bool signedIn_ = false;
  int signIns_ = 0;
};

}  // namespace engine
