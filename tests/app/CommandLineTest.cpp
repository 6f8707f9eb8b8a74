// The program as a person runs it from a shell: what it prints, and what it exits with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/ScratchFolder.h"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with `args` (shell words) under `env` settings, in a data folder of its own
// that `seed` may fill first.
Outcome run(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=dummy",
            const std::function<void(const std::filesystem::path&)>& seed = {}) {
  static int runs = 0;
  const auto folder = testsupport::processFolder("cli", "run-" + std::to_string(++runs));
  if (seed) {
    std::filesystem::create_directories(folder / "data");
    seed(folder / "data");
  }
  const auto out = folder / "out.txt";
  const auto err = folder / "err.txt";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env +
                              " SDL_AUDIODRIVER=dummy " + RHYTHM_BINARY + " --data-dir " +
                              (folder / "data").string() + " " + args + " >" + out.string() +
                              " 2>" + err.string();
  const int status = std::system(command.c_str());
  Outcome result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(out);
  result.err = readFile(err);
  return result;
}

TEST(CommandLine, HelpGoesToStandardOutputAndSucceeds) {
  const Outcome r = run("--help");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("usage: rhythm"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos);
}

TEST(CommandLine, UnknownOptionsAndBadValuesPrintWhyAndExitTwo) {
  struct Case {
    const char* args;
    const char* says;
  };
  for (const Case& c :
       {Case{"--bogus", "unknown option '--bogus'"},
        Case{"--fullscreen", "unknown option '--fullscreen'"},
        Case{"--song=nang-som", "unknown option '--song=nang-som'"},
        Case{"--frames many", "--frames needs a whole number"},
        Case{"--headless --frames 1 --song nosuch", "valid ids: tutorial"},
        Case{"--headless --frames 1 --mode event --event nosuch", "'nosuch' cannot be loaded"},
        Case{"--headless --frames 1 --screenshot /no/such/folder/x.png", "does not exist"}}) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
  }
}

// A chart in the data folder comes before the built-in one; a blank one (a torn download) is
// passed over with one line, and the song plays its built-in chart.
TEST(CommandLine, ASongWhoseDataFolderChartHasNoNotesPlaysItsBuiltInChart) {
  const Outcome r =
      run("--headless --frames 1 --mode free --song pho-dem", "SDL_VIDEODRIVER=dummy",
          [](const std::filesystem::path& data) { std::ofstream(data / "pho-dem.json") << "{}"; });
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("cannot be played here"), std::string::npos) << r.err;
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenFails) {
  const testsupport::TestFolder folder;
  // A folder where the file should be: the write fails after the run.
  std::filesystem::create_directories(folder.path() / "shot.png");
  const Outcome r =
      run("--headless --frames 2 --screenshot " + (folder.path() / "shot.png").string());
  EXPECT_NE(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("could not be written"), std::string::npos) << r.err;
}

TEST(CommandLine, AWindowWithoutADisplaySaysHowToRunInstead) {
  const Outcome r = run("--frames 1", "");
  EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
}

TEST(CommandLine, HeadlessPlayRunsSucceed) {
  for (const char* args : {"--headless --frames 3 --scene Game --mode free --song nang-som",
                           "--headless --frames 3 --scene Game --mode event",
                           "--headless --frames 3 --mode event --song mua-lan"}) {
    const Outcome r = run(args);
    EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.err;
    EXPECT_NE(r.out.find("frames run: 3"), std::string::npos) << args << "\n" << r.out;
  }
}

}  // namespace
