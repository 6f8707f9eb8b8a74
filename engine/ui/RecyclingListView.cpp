/*
 * Shows a long vertical list with views for just the rows in sight. reloadData() has to run after
 * a data source is set: it asks for the heights, works out row tops and content height, and lays
 * out the content. From then on scrolling leads to refresh(), which finds the visible range,
 * recycles views that left it and asks the source for missing ones; the source can take these from
 * the pool through getRowView(). jumpToRow() and update() move the list through
 * setScrollPosition(), so they end in refresh() too.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/Fields.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingListView::fields(Fields& f) {
  f("spacing", spacing)("paddingTop", paddingTop)("paddingBottom", paddingBottom);
}

void RecyclingListView::awake() {
  auto* scroll = getComponent<ScrollRect>();
  if (scroll == nullptr) scroll = gameObject().addComponent<ScrollRect>();
  scroll_ = scroll;
  scroll->horizontal = false;
  // The same pointer goes to add() and remove(), which lets onDestroy() take this listener off
  // again.
  listener_ = scroll->onValueChanged.add([this](Vector2) { refresh(false); }, this);
}

void RecyclingListView::onDestroy() {
  if (ScrollRect* s = scroll_.get()) s->onValueChanged.remove(this);
}

ScrollRect& RecyclingListView::scrollRect() { return *scroll_.get(); }

void RecyclingListView::setDataSource(Component* source) {
  if (source != nullptr && dynamic_cast<RecyclingListDataSource*>(source) == nullptr) {
    logError("List '{}': {} is not a list data source", gameObject().name(), source->typeName());
    source = nullptr;
  }
  source_ = source;
}

RecyclingListDataSource* RecyclingListView::source() {
  // The cast runs on each call, so the result is null once the component reference is empty.
  return dynamic_cast<RecyclingListDataSource*>(source_.get());
}

void RecyclingListView::setContentZ(float z) {
  if (ScrollRect* s = scroll_.get())
    if (Transform* c = s->content.get()) c->localPosition.z = z;
}

float RecyclingListView::viewHeight() {
  ScrollRect* s = scroll_.get();
  return s != nullptr ? s->viewportSize().y : 0.0f;
}

float RecyclingListView::scrollPosition() const {
  ScrollRect* s = scroll_.get();
  Transform* c = s != nullptr ? s->content.get() : nullptr;
  // layoutContent() hangs the content by its top edge from the top of its parent, so an anchored y
  // of 50 means that 50 units have scrolled past.
  return c != nullptr ? c->rect.anchoredPosition.y : 0.0f;
}

float RecyclingListView::rowTop(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return tops_[static_cast<size_t>(row)];
}

void RecyclingListView::setScrollPosition(float position) {
  ScrollRect* s = scroll_.get();
  Transform* c = s != nullptr ? s->content.get() : nullptr;
  if (c == nullptr) return;
  // Content shorter than the view gives a limit of 0, which also keeps the bounds passed to
  // std::clamp in order.
  float most = std::max(0.0f, contentHeight_ - viewHeight());
  s->setContentPosition({c->rect.anchoredPosition.x, std::clamp(position, 0.0f, most)});
  refresh(false);
}

void RecyclingListView::layoutContent() {
  ScrollRect* s = scroll_.get();
  Transform* c = s != nullptr ? s->content.get() : nullptr;
  if (c == nullptr) {
    logWarning("List '{}' has no content to lay rows into", gameObject().name());
    return;
  }
  c->isRect = true;
  c->rect.anchorMin = {0, 1};
  c->rect.anchorMax = {1, 1};
  c->rect.pivot = {0.5f, 1};
  c->rect.sizeDelta = {0, contentHeight_};
}

void RecyclingListView::reloadData() {
  heights_.clear();
  tops_.clear();
  RecyclingListDataSource* src = source();
  int n = src != nullptr ? std::max(0, src->numberOfRows(*this)) : 0;
  float y = paddingTop;
  for (int i = 0; i < n; ++i) {
    float h = std::max(0.0f, src->rowHeight(*this, i));
    tops_.push_back(y);
    heights_.push_back(h);
    // Spacing goes between rows, not after the last: with paddings of 5, spacing 10 and two rows
    // of 100, the tops are 5 and 115 and the content height is 220.
    y += h + (i + 1 < n ? spacing : 0);
  }
  contentHeight_ = y + paddingBottom;
  // The content needs its new height before setScrollPosition() limits the offset against it.
  layoutContent();
  jumping_ = false;
  for (ActiveRow& r : active_) recycle(r);
  active_.clear();
  // If the visible range differs from the old one, this already fills the rows; if it is the same,
  // refresh(false) returns early and the forced call below fills them.
  setScrollPosition(scrollPosition());
  refresh(true);
}

void RecyclingListView::recycle(ActiveRow& row) {
  if (GameObject* v = row.view.get()) {
    v->setActive(false);
    pool_.push_back({row.view, row.source});
  }
}

GameObject* RecyclingListView::getRowView(GameObject& rowTemplate) {
  // Remembered so that refresh() can store the template with the row, and the view can later be
  // matched to it in the pool.
  requesting_ = &rowTemplate;
  for (size_t i = 0; i < pool_.size(); ++i) {
    if (pool_[i].source.get() != &rowTemplate || !pool_[i].view) continue;
    GameObject* view = pool_[i].view.get();
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
    view->setActive(true);
    return view;
  }
  ScrollRect* s = scroll_.get();
  Transform* content = s != nullptr ? s->content.get() : nullptr;
  GameObject* made = SceneLoader(world()).instantiate(rowTemplate, content);
  if (made != nullptr) made->setActive(true);
  return made;
}

void RecyclingListView::refresh(bool force) {
  const int n = rowCount();
  int start = -1, end = -1;
  if (n > 0) {
    float top = scrollPosition(), bottom = top + viewHeight();
    // First row whose bottom lies below the view's top; last row whose top is above its bottom.
    auto first = std::upper_bound(tops_.begin(), tops_.end(), top);
    // With rows of 100, spacing 10 and a scroll position of 105, the tops 0 and 110 give row 0
    // here; its bottom at 100 is above the view, so the loop below moves on to row 1.
    int i = static_cast<int>(first - tops_.begin()) - 1;
    i = std::max(i, 0);
    while (i < n && tops_[static_cast<size_t>(i)] + heights_[static_cast<size_t>(i)] <= top) ++i;
    auto last = std::lower_bound(tops_.begin(), tops_.end(), bottom);
    int j = static_cast<int>(last - tops_.begin()) - 1;
    if (i < n && j >= i) {
      start = i;
      end = j;
    }
  }
  if (!force && start == start_ && end == end_) return;
  start_ = start;
  end_ = end;
  // An empty range is -1 to -1, so an active row, whose index is 0 or more, lies past its end and
  // is recycled.
  for (ActiveRow& r : active_)
    if (!r.view || r.row < start || r.row > end) recycle(r), r.row = -1;
  std::erase_if(active_, [](const ActiveRow& r) { return r.row < 0 || !r.view; });
  RecyclingListDataSource* src = source();
  if (src == nullptr || start < 0) return;
  ScrollRect* s = scroll_.get();
  Transform* content = s != nullptr ? s->content.get() : nullptr;
  Ref<RecyclingListView> alive(this);
  for (int row = start; row <= end; ++row) {
    bool shown = std::any_of(active_.begin(), active_.end(),
                             [row](const ActiveRow& r) { return r.row == row; });
    if (shown) continue;
    // Cleared for each row so that a view not obtained through getRowView() is not stored under
    // the previous row's template.
    requesting_.reset();
    GameObject* view = src->rowView(*this, row);
    // rowView() runs the source's code, which may destroy this list, so no member can be touched
    // until this check has passed.
    if (!alive) return;
    if (view == nullptr) {
      logWarning("List '{}': no view for row {}", gameObject().name(), row);
      continue;
    }
    Transform& t = view->transform();
    if (content != nullptr && t.parent() != content) t.setParent(content, false);
    t.isRect = true;
    t.rect.anchorMin = {0, 1};
    t.rect.anchorMax = {1, 1};
    t.rect.pivot = {0.5f, 1};
    t.rect.sizeDelta = {0, heights_[static_cast<size_t>(row)]};
    // Canvas y grows upwards, so a row further down the list has a more negative position.
    t.rect.anchoredPosition = {0, -tops_[static_cast<size_t>(row)]};
    active_.push_back({row, view, requesting_});
  }
}

void RecyclingListView::jumpToRow(int row, float scrollerOffset, float cellOffset, bool useSpacing,
                                  Ease ease, float tweenTime) {
  const int n = rowCount();
  if (n == 0) return;
  // A jump takes over from a glide still running.
  scrollRect().stopMovement();
  row = std::clamp(row, 0, n - 1);
  // For a row top of 220, a row height of 100, a view of 300 and both offsets at 0.5, the target
  // is 220 - 150 + 50 = 120, which centres the row.
  float target = tops_[static_cast<size_t>(row)] - scrollerOffset * viewHeight() +
                 cellOffset * heights_[static_cast<size_t>(row)];
  if (useSpacing && row > 0) target -= spacing;
  target = std::clamp(target, 0.0f, std::max(0.0f, contentHeight_ - viewHeight()));
  if (tweenTime <= 0) {
    jumping_ = false;
    setScrollPosition(target);
    return;
  }
  jumping_ = true;
  jumpFrom_ = scrollPosition();
  jumpTo_ = target;
  jumpTime_ = tweenTime;
  jumpElapsed_ = 0;
  jumpEase_ = ease;
}

void RecyclingListView::update() {
  if (!jumping_) return;
  jumpElapsed_ += time().unscaledDeltaTime;
  // Capped at 1 so that a long frame ends the tween instead of running past it. The divisor is
  // above zero because jumpToRow() handles other times at once.
  float t = std::min(1.0f, jumpElapsed_ / jumpTime_);
  setScrollPosition(lerp(jumpFrom_, jumpTo_, engine::ease(jumpEase_, t)));
  if (t >= 1) jumping_ = false;
}

// Picks up range changes that came without a scroll event; an unchanged range returns early.
void RecyclingListView::lateUpdate() { refresh(false); }

}  // namespace engine
