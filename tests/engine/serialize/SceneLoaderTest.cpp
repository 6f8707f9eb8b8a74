/*
 * Builds game objects from JSON text and checks the components that come out, the references
 * between them and the log lines for bad input. Text goes through parseJsonText into a document,
 * and SceneLoader turns that into objects in a World, with component types looked up in the
 * registry held by the same World. The types must therefore be registered before anything is
 * built. Bad content is logged with its file and object path, and the rest still loads; only an
 * unreadable document gives no objects. The loader also copies a finished tree with instantiate.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/SceneLoader.h"

using namespace engine;

namespace {

// Scenes store the number, so 1 stands for Angry.
enum class Mood { Calm, Angry };

// Not a Component, but it has the same kind of fields method, which lets a list of rows load like
// nested objects.
struct Row {
  int minHealth = 0;
  int maxHealth = 0;
  void fields(Fields& f) { f("minHealth", minHealth)("maxHealth", maxHealth); }
};

struct Sample {
  std::string text;
};

// Registered under the name "HealthBar", which is what scenes and references use. The default of
// 30 shows up again where a bad number must leave the field untouched.
struct Health : Component {
  int maxHealth = 30;
  void fields(Fields& f) override { f("maxHealth", maxHealth); }
};

// Has one member for each kind of value the loader can fill, so a single scene exercises them all.
struct Controller : Component {
  float boxSpeed = 1;
  bool flag = false;
  std::string label;
  Color tint;
  Vector3 offset;
  Mood mood = Mood::Calm;
  std::vector<int> lanes;
  std::vector<Row> rows;
  Ref<GameObject> tapArea;
  Ref<Health> healthBar;
  Ref<Transform> self;
  std::shared_ptr<Sample> sample;
  // -1 means awake has not run; after that it holds the speed awake found, which shows whether the
  // fields were already set.
  int awakeSawSpeed = -1;
  void awake() override { awakeSawSpeed = static_cast<int>(boxSpeed); }
  void fields(Fields& f) override {
    f("boxSpeed", boxSpeed)("flag", flag)("label", label)("tint", tint)("offset", offset);
    // The string is the key in the JSON and may differ from the member, as with "tTapArea" and
    // tapArea.
    f("mood", mood)("lanes", lanes)("rows", rows)("tTapArea", tapArea)("healthBar", healthBar);
    f("self", self)("sample", sample);
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loader works on this same world, so what is registered here is what it finds.
    auto& registry = world.system<ComponentRegistry>();
    registry.add<Health>("HealthBar");
    registry.add<Controller>("GameController");
    // Answers for one type and one path, and gives null for everything else. The result is a void
    // pointer, so the type has to be compared here, before the loader treats it as a Sample.
    registry.setResourceResolver([](std::type_index type, const std::string& path) {
      if (type != typeid(Sample) || path != "notes/default/short") return std::shared_ptr<void>();
      return std::shared_ptr<void>(std::make_shared<Sample>(Sample{path}));
    });
  }
  World world;
  // Must be declared after world, because members are initialised in order of declaration and the
  // loader is built from it.
  SceneLoader loader{world};
};

// The Controller comes first but refers to objects further down, so references can only be
// resolved once the whole tree exists. "@path" names an object, "#" adds a component type, and
// "res:" goes to the resource resolver.
const char* kScene = R"({ "name": "Game",
  "objects": [
    { "name": "Controller", "components": [
        { "type": "GameController", "boxSpeed": 8, "flag": true, "label": "Bật mạng",
          "tint": "#FF000080", "offset": [1, 2, 3], "mood": 1, "lanes": [0, 1, 2, 3],
          "rows": [ {"minHealth": 0, "maxHealth": 7}, {"minHealth": 8, "maxHealth": 21} ],
          "tTapArea": "@Board/TapLine", "healthBar": "@HUD/Health#HealthBar",
          "self": "@Controller", "sample": "res:notes/default/short" } ] },
    { "name": "Board", "position": [0, 0, 0], "children": [
        { "name": "TapLine", "position": [0, -2.9, 0] } ] },
    { "name": "HUD", "children": [
        { "name": "Health", "active": false, "rect": {"sizeDelta": [200, 40]},
          "components": [ { "type": "HealthBar", "maxHealth": 40 } ] } ] } ] })";

// Puts all captured lines into one string for failure messages.
std::string joined(const LogCapture& capture) {
  std::string all;
  for (const auto& line : capture.lines()) all += line + "\n";
  return all;
}

}  // namespace

TEST_F(SceneLoaderTest, SetsEveryFieldKindAndResolvesReferencesBeforeAwake) {
  auto roots = loader.build(parseJsonText(kScene, "game.json"), "game.json");
  ASSERT_EQ(roots.size(), 3u);
  auto* c = roots[0]->getComponent<Controller>();
  ASSERT_NE(c, nullptr);
  // 1 here would mean awake ran before loading, and -1 that it did not run at all.
  EXPECT_EQ(c->awakeSawSpeed, 8) << "fields are set before awake";
  EXPECT_TRUE(c->flag);
  EXPECT_EQ(c->label, "Bật mạng");
  EXPECT_FLOAT_EQ(c->tint.r, 1.0f);
  EXPECT_NEAR(c->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(c->offset, (Vector3{1, 2, 3}));
  EXPECT_EQ(c->mood, Mood::Angry);
  EXPECT_EQ(c->lanes, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(c->rows.size(), 2u);
  EXPECT_EQ(c->rows[1].maxHealth, 21);
  ASSERT_TRUE(c->tapArea);
  // The Board sits at the origin, so the world position equals the child's own -2.9.
  EXPECT_FLOAT_EQ(c->tapArea->transform().position().y, -2.9f);
  ASSERT_TRUE(c->healthBar);
  EXPECT_EQ(c->healthBar->maxHealth, 40);
  // An inactive object can still be the target of a reference.
  EXPECT_FALSE(c->healthBar->gameObject().activeSelf());
  EXPECT_TRUE(c->healthBar->transform().isRect);
  // The same "@path" form gives the Transform here because the field's type decides what is taken
  // from the object.
  EXPECT_EQ(c->self.get(), &roots[0]->transform());
  ASSERT_TRUE(c->sample);
  EXPECT_EQ(c->sample->text, "notes/default/short");
}

TEST_F(SceneLoaderTest, BadPiecesAreReportedWithFileAndPathAndTheRestLoads) {
  struct Case {
    const char* doc;
    const char* logged;
  };
  // The expected text is only part of the line, but it names the object and field where that
  // matters, so a scene author can find the spot.
  const Case cases[] = {
      {R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
       "bad.json: A: unknown component type 'Nope'"},
      {R"({"objects":[{"name":"A","components":[{"type":"HealthBar","maxHealth":"lots"}]}]})",
       "bad.json: A#HealthBar.maxHealth: expected a number, got string"},
      {R"({"objects":[{"name":"A","components":[{"type":"GameController","tTapArea":"@Gone"}]}]})",
       "dangling reference '@Gone'"},
      {R"({"objects":[{"name":"A","components":[{"type":"GameController","healthBar":"@A"}]}]})",
       "is not of the field's type"},
      {R"({"objects":[{"name":"A","components":[{"type":"GameController","tint":"#12"}]}]})",
       "is not #RRGGBB"},
      {R"({"objects":[{"name":5,"components":[{"type":"HealthBar","maxHealth":4}]}]})",
       "name is number instead of a string"},
      {R"({"objects":[{"name":"A","position":"up","components":[{"type":"HealthBar"}]}]})",
       "A.position: expected a vector"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    auto roots = loader.build(parseJsonText(c.doc, "bad.json"), "bad.json");
    EXPECT_TRUE(capture.contains(c.logged)) << c.doc;
    ASSERT_EQ(roots.size(), 1u) << "the object itself still loads: " << c.doc;
  }
  // Content is input: none of these may throw out of the loader or convert with undefined
  // behaviour. Each is one component of object A.
  const std::pair<const char*, const char*> components[] = {
      {R"("type":7)", "A: unknown component type ''"},
      {R"("type":"HealthBar","maxHealth":1e10)",
       "A#HealthBar.maxHealth: number 10000000000.0 is out of range"},
      {R"("type":"HealthBar","maxHealth":-3000000000)", "is out of range"},
      {R"("type":"HealthBar","maxHealth":18446744073709551615)", "is out of range"},
      {R"("type":"GameController","mood":4294967296)",
       "A#GameController.mood: number 4294967296 is out of range"},
      {R"("type":"GameController","lanes":[1,2e12])", "lanes: item 1: number"},
      {R"("type":"GameController","boxSpeed":1e300)", "boxSpeed: number"},
      {R"("type":"GameController","offset":[1,1e300])", "offset: number"},
      {R"("type":"GameController","tTapArea":{"$ref":"x"})", "broken copied reference"},
      {R"("type":"GameController","tTapArea":{"$ref":-1})", "broken copied reference"},
      {R"("type":"GameController","tTapArea":{"$ref":1e300})", "broken copied reference"},
      {R"("type":"GameController","sample":{"$res":-5})", "sample: expected a resource"},
      {R"("type":"GameController","sample":{"$res":"0"})", "sample: expected a resource"},
      {R"("type":"GameController","healthBar":[1])", "healthBar: expected a reference"},
      {R"("type":"GameController","label":3)", "label: expected a string, got number"},
  };
  for (const auto& [component, logged] : components) {
    const std::string doc =
        std::string(R"({"objects":[{"name":"A","components":[{)") + component + "}]}]}";
    LogCapture capture;
    EXPECT_EQ(loader.build(parseJsonText(doc, "bad.json"), "bad.json").size(), 1u) << doc;
    EXPECT_TRUE(capture.contains(logged)) << doc;
  }
  // The default stays where the number does not fit.
  auto roots = loader.build(
      parseJsonText(R"({"components":[{"type":"HealthBar","maxHealth":1e10}]})", "a.json"),
      "a.json");
  // A document without an "objects" list is read as one object.
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->getComponent<Health>()->maxHealth, 30);
  LogCapture capture;
  // Broken text gives a discarded value instead of an exception. The build accepts that value and
  // returns nothing, so the two calls can be chained without a check between them.
  Json broken = parseJsonText("{ \"objects\": [ ", "broken.json");
  EXPECT_TRUE(broken.is_discarded());
  EXPECT_TRUE(capture.contains("broken.json: not valid JSON"));
  EXPECT_TRUE(loader.build(broken, "broken.json").empty());
  EXPECT_FALSE(loader.buildFile("/nonexistent/scene.json"));
}

// 1e999 is too large for a double, so the parser refuses the whole document, unlike 1e10 above,
// which costs only its field. The 8000 brackets are well-formed JSON and are refused for their
// depth alone.
TEST_F(SceneLoaderTest, NumbersBeyondADoubleAndDeepNestingAreRefusedWithAReason) {
  struct Case {
    std::string doc;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"objects":[{"name":"A","components":[{"type":"HealthBar","maxHealth":1e999}]}]})",
       "deep.json: not valid JSON"},
      {std::string(8000, '[') + std::string(8000, ']'), "nests deeper than"},
  };
  for (const auto& c : cases) {
    LogCapture capture;
    Json doc = parseJsonText(c.doc, "deep.json");
    EXPECT_TRUE(doc.is_discarded());
    EXPECT_TRUE(capture.contains(c.logged)) << joined(capture);
    EXPECT_TRUE(loader.build(doc, "deep.json").empty());
  }
}

TEST_F(SceneLoaderTest, ChildrenNestedToTheDepthLimitLoadWithTheirPaths) {
  // 60 object levels is two JSON levels each, inside the 128 the parser allows.
  std::string doc;
  // Each level opens an object and its children list, 60 * 2 = 120 levels. The leaf adds its
  // object, the component list and the component, which makes 123.
  for (int i = 0; i < 60; ++i) doc += R"({"name":"L","children":[)";
  // The text "x" for a number is deliberate: the complaint it causes carries the full path of the
  // leaf.
  doc += R"({"name":"Leaf","components":[{"type":"HealthBar","maxHealth":"x"}]})";
  for (int i = 0; i < 60; ++i) doc += "]}";
  LogCapture capture;
  auto roots = loader.build(parseJsonText(doc, "tree.json"), "tree.json");
  ASSERT_EQ(roots.size(), 1u);
  std::string leafPath;
  for (int i = 0; i < 60; ++i) leafPath += "L/";
  EXPECT_TRUE(capture.contains("tree.json: " + leafPath + "Leaf#HealthBar.maxHealth"))
      << joined(capture);
}

// Ten objects over the limit: the first 50,000 are kept, and the log gets a single line, not one
// for each object left out.
TEST_F(SceneLoaderTest, ADocumentOfTooManyObjectsStopsAtTheCap) {
  std::string doc = R"({"objects":[)";
  for (int i = 0; i < 50'010; ++i) doc += i == 0 ? "{}" : ",{}";
  doc += "]}";
  LogCapture capture;
  auto roots = loader.build(parseJsonText(doc, "many.json"), "many.json");
  EXPECT_EQ(roots.size(), 50'000u);
  EXPECT_EQ(capture.count("more than 50000 objects"), 1u);
}

TEST_F(SceneLoaderTest, InstantiateRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
  auto roots = loader.build(parseJsonText(R"({"objects":[
      {"name":"Outside","components":[{"type":"HealthBar","maxHealth":9}]},
      {"name":"Note","components":[{"type":"GameController","boxSpeed":3,
         "tTapArea":"@Note/Tail","healthBar":"@Outside#HealthBar","self":"@Note"}],
       "children":[{"name":"Tail","position":[0,1,0]}]}]})",
                                          "t.json"),
                            "t.json");
  ASSERT_EQ(roots.size(), 2u);
  // Copies only the Note tree. The Outside object is not part of it, which is why the health bar
  // must still point at the original.
  GameObject* copy = loader.instantiate(*roots[1]);
  auto* c = copy->getComponent<Controller>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->boxSpeed, 3);
  // awake runs on the copy too, and only after its fields have been filled in.
  EXPECT_EQ(c->awakeSawSpeed, 3);
  // The copy must point at its own Tail. A plain copy of the reference would leave it tied to the
  // first Note's child.
  EXPECT_EQ(c->tapArea.get(), &copy->transform().getChild(0)->gameObject());
  EXPECT_EQ(c->self.get(), &copy->transform());
  EXPECT_EQ(c->healthBar.get(), roots[0]->getComponent<Health>());
  EXPECT_EQ(copy->transform().getChild(0)->localPosition, (Vector3{0, 1, 0}));
}
