// Every scene and template the game ships, built through the game's own registrations: a
// reference, resource or UI binding in content that resolves to nothing fails here rather than
// as a dead button in front of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/serialize/Template.h"
#include "engine/ui/UiCall.h"
#include "src/audio/AudioManager2.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(RHYTHM_SOURCE_DIR) / "content";

// Reads a component's declared fields back out; references land in `savedObjects`.
class SaveContext : public engine::FieldContext {
 public:
  // This context only serves Save mode, so the lookups answer with nothing and errors are dropped.
  engine::GameObject* objectAt(const std::string&) override { return nullptr; }
  std::shared_ptr<void> resource(std::type_index, const std::string&) override { return {}; }
  void error(const std::string&, const std::string&) override {}
};

// A UI call as its fields save it: an object with "target" and "method".
void collectCalls(const engine::Json& node, std::vector<const engine::Json*>& out) {
  // The collected pointers point into `node`, so the saved document has to outlive the list.
  if (node.is_object()) {
    if (node.contains("method") && node.contains("target")) out.push_back(&node);
    // The search goes on inside a match too, so calls nested in another call's values are found.
    for (const auto& [key, value] : node.items()) collectCalls(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) collectCalls(value, out);
  }
}

// The bindings of every component built so far that do not reach an operation.
std::vector<std::string> brokenBindings(engine::World& world) {
  std::vector<std::string> broken;
  auto& actions = engine::UiActions::of(world);
  for (const auto& object : world.objects()) {
    for (const auto& component : object->components()) {
      engine::Json saved = engine::Json::object();
      // Each component gets its own document and context, because a "$ref" is an index into the
      // `savedObjects` of the very save that wrote it.
      SaveContext context;
      engine::Fields fields(engine::Fields::Mode::Save, saved, context);
      component->fields(fields);
      std::vector<const engine::Json*> calls;
      collectCalls(saved, calls);
      for (const engine::Json* call : calls) {
        const std::string method = (*call)["method"].get<std::string>();
        const std::string where =
            object->name() + "#" + component->typeName() + " -> '" + method + "'";
        const engine::Json& target = (*call)["target"];
        // A target that is not a JSON object becomes null here. The cast below also gives null for
        // an object that is no component, so both are reported as having no target component.
        engine::Object* reached =
            target.is_object() ? context.savedObjects[target["$ref"].get<size_t>()] : nullptr;
        auto* targetComponent = dynamic_cast<engine::Component*>(reached);
        if (targetComponent == nullptr)
          broken.push_back(where + ": no target component");
        else if (!actions.resolves(*targetComponent, method))
          broken.push_back(where + ": " + targetComponent->typeName() + " has no such operation");
      }
    }
  }
  return broken;
}

bool isTemplateDocument(const fs::path& file) {
  std::ifstream in(file);
  // With exceptions off, malformed JSON gives a discarded value, which is not an object, so the
  // file is passed over instead of ending the listing.
  const engine::Json doc = engine::Json::parse(in, nullptr, false);
  return doc.is_object() && (doc.contains("components") || doc.contains("objects"));
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry);
  // Directory iteration has no fixed order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

class ContentBindings : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    game::AudioManager2::ResetForTests();
    engine::EngineOptions o;
    o.dataDir = testsupport::processFolder("scratch", "content-bindings", false);
    engine = std::make_unique<engine::Engine>(o);
    app::setUpGame(*engine);
  }

  // Error lines logged while the document was built, then the broken bindings.
  void expectEverythingResolves(const engine::LogCapture& log) {
    // ADD_FAILURE does not stop the test, so a single run lists every problem of the document.
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    for (const std::string& line : brokenBindings(engine->world())) ADD_FAILURE() << line;
  }

  // Held by pointer because SetUp fills in the options before the engine can be built.
  std::unique_ptr<engine::Engine> engine;
};

// GoogleTest calls this while it registers the tests, before any engine exists, so it works on the
// files alone. Resource files that do not look like templates are left out, since they could not
// be instantiated.
std::vector<fs::path> contentDocuments() {
  std::vector<fs::path> documents = filesBelow(kContent / "scenes");
  for (const fs::path& file : filesBelow(kContent / "resources"))
    if (isTemplateDocument(file)) documents.push_back(file);
  return documents;
}

TEST_P(ContentBindings, EveryReferenceResourceAndUiBindingResolves) {
  const fs::path& file = GetParam();
  // The capture has to exist before the document is built, or the errors logged by the build would
  // be missed.
  engine::LogCapture errors(spdlog::level::err);
  if (file.parent_path() == kContent / "scenes") {
    ASSERT_TRUE(engine::SceneLoader(engine->world()).buildFile(file.string()));
  } else {
    // Resources are named by their path below the resources folder, without extension:
    // resources/a/b.json is loaded as "a/b".
    const std::string path = fs::relative(file, kContent / "resources").replace_extension("");
    const auto templ = engine->services().resources->load<engine::Template>(path);
    ASSERT_NE(templ, nullptr) << path;
    ASSERT_NE(templ->instantiate(engine->world()), nullptr) << path;
  }
  expectEverythingResolves(errors);
}

INSTANTIATE_TEST_SUITE_P(Content, ContentBindings, ::testing::ValuesIn(contentDocuments()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so scenes/Game.json becomes scenes_Game_json. Two
                           // paths that differ only in punctuation would end up with the same
                           // name, which GoogleTest refuses.
                           std::string name = fs::relative(info.param, kContent).string();
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// The check itself sees a binding to an operation nobody registered.
TEST(ContentBindingsCheck, ReportsABindingToAnUnknownOperation) {
  game::AudioManager2::ResetForTests();
  engine::EngineOptions o;
  o.dataDir = testsupport::processFolder("scratch", "content-bindings-check", false);
  engine::Engine engine(o);
  app::setUpGame(engine);
  // The button targets itself, so the target is found and only the method name is left to fail.
  const engine::Json document = {
      {"name", "Button"},
      {"components",
       {{{"type", "Button"},
         {"onClick", {{{"target", "@Button#Button"}, {"method", "noSuchOperation"}}}}}}}};
  engine::SceneLoader(engine.world()).build(document, "check");
  const auto broken = brokenBindings(engine.world());
  // Exactly one entry also shows that the set-up itself adds no broken binding to the world.
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("noSuchOperation"), std::string::npos) << broken[0];
}

}  // namespace
