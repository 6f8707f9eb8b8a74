/*
 * Watches toasts from the call to their return to the cache: they rise under a holder in the
 * scene, call back when done and are reused by later calls. The tests look into the manager's
 * lists of used and free objects and record completions in order through note. Unloading a scene
 * in the middle of a rise must leave neither a callback nor a dead object for the next toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/ui/FlowTestWorld.h"

namespace game {
namespace {

using testing::FlowTest;

class ToastTest : public FlowTest {
 protected:
  ToastManager& toasts() { return *ToastManager::Instance(); }
  std::vector<Toast*> liveToasts() {
    std::vector<Toast*> found;
    world().findObjectsOfType(found, true);
    // Destroyed toasts can still turn up in the search and would distort the counts.
    std::erase_if(found, [](Toast* t) { return t->isDestroyed(); });
    return found;
  }
  static float y(const engine::GameObject* toast) {
    return toast->transform().anchoredPosition().y;
  }
  std::vector<std::string> done;
  std::function<void()> note(std::string what) {
    // The callback writes to the fixture through this, so it must not run after the test has
    // ended; the text is copied into it.
    return [this, what] { done.push_back(what); };
  }
};

TEST_F(ToastTest, WithoutAHolderNothingIsShownAndNothingCallsBack) {
  toasts().showToast("Xin chào", false, note("hello"));
  EXPECT_TRUE(log.contains("Can not find toast holder. Please add one"));
  run(3);
  EXPECT_TRUE(liveToasts().empty());
  EXPECT_TRUE(done.empty());
}

TEST_F(ToastTest, TwoToastsInOneFrameRiseTogetherAndAreReusedAfterwards) {
  ToastHolder& holder = makeToastHolder();
  toasts().showToast("first", false, note("first"));
  toasts().showToast("second", true, note("second"));
  const auto& used = toasts().toastCache.usedObjects();
  ASSERT_EQ(used.size(), 2u);
  // Plain pointers are kept because the used list is a live reference whose entries leave it when
  // the toasts finish.
  engine::GameObject* first = used[0].get();
  engine::GameObject* second = used[1].get();
  EXPECT_EQ(first->transform().parent(), &holder.transform());
  EXPECT_FLOAT_EQ(y(first), -400.0f);
  EXPECT_FLOAT_EQ(y(second), -400.0f);
  EXPECT_GT(second->transform().getSiblingIndex(), first->transform().getSiblingIndex())
      << "the later toast is drawn on top";

  // This is half of a 2.5 s rise from -400 to -350. Out-quadratic covers 1 - 0.5 * 0.5 = 0.75 of
  // the way by then, which is -362.5; a linear rise would be at -375.
  run(1.25);
  EXPECT_GT(y(first), -375.0f) << "out-quadratic: more than half the rise in half the time";
  EXPECT_LT(y(first), -350.0f);
  EXPECT_TRUE(done.empty());
  run(1.3);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(y(first), -350.0f);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(toasts().toastCache.freeObjects().size(), 2u);

  toasts().showToast("third");
  toasts().showToast("fourth");
  EXPECT_EQ(liveToasts().size(), 2u) << "no new toast objects";
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FLOAT_EQ(y(first), -400.0f) << "a reused toast starts again from the bottom";
  EXPECT_EQ(first->getComponent<Toast>()->infoText, "third");
}

TEST_F(ToastTest, TheBackgroundGrowsToTheTextTwoPhysicsStepsLater) {
  makeToastHolder();
  const std::string longText =
      "Một thông báo rất dài, dài hơn một dòng của khung thông báo, để xem khung lớn lên";
  toasts().showToast(longText);
  engine::GameObject* toast = toasts().toastCache.usedObjects()[0].get();
  engine::Text* text = toast->getComponentInChildren<engine::Text>(true);
  ASSERT_NE(text, nullptr);
  // A copy, so the later comparison is with the size before fitting.
  const engine::Vector2 before = toast->transform().sizeDelta();
  frame(0.02);
  EXPECT_EQ(toast->transform().sizeDelta(), before) << "not fitted at once";
  frame(0.03);
  const engine::Vector2 fitted = toast->transform().sizeDelta();
  const engine::Vector2 textSize = text->transform().sizeDelta();
  EXPECT_GT(textSize.y, 40.0f) << "more than one line";
  // The background leaves 10 units in each direction: a text 60 high gives a background 70 high.
  EXPECT_FLOAT_EQ(fitted.x, textSize.x + 10);
  EXPECT_FLOAT_EQ(fitted.y, textSize.y + 10);
}

TEST_F(ToastTest, AToastRisingWhenItsSceneUnloadsNeitherCompletesNorComesBackDead) {
  makeToastHolder();
  toasts().showToast("leaving", false, note("leaving"));
  run(1.0);
  ASSERT_TRUE(world().scenes().loadSceneNow("Target"));
  // Long enough for the interrupted 2.5 s rise to have ended and called back if it were still
  // running.
  run(3.0);
  EXPECT_TRUE(done.empty()) << "its completion never runs";
  EXPECT_TRUE(liveToasts().empty());

  // The first holder went with its scene, and without a new one the toast would not be shown.
  makeToastHolder();
  toasts().showToast("next", false, note("next"));
  const auto& used = toasts().toastCache.usedObjects();
  ASSERT_FALSE(used.empty());
  ASSERT_TRUE(used.back()) << "a live toast, not the destroyed one";
  EXPECT_EQ(used.back()->getComponent<Toast>()->infoText, "next");
  run(2.6);
  EXPECT_EQ(done, std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace game
