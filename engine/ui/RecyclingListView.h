#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class RecyclingListView;
class ScrollRect;
class GameObject;

// What a recycling list asks its data source. Row heights are in canvas units.
class RecyclingListDataSource {
 public:
  virtual ~RecyclingListDataSource() = default;
  virtual int numberOfRows(RecyclingListView& list) = 0;
  virtual float rowHeight(RecyclingListView& list, int row) = 0;
  // Usually list.getRowView(template) filled for the row.
  virtual GameObject* rowView(RecyclingListView& list, int row) = 0;
};

// A vertical list that keeps objects only for the rows in view: rows leaving the view are
// deactivated and handed out again (their onEnable runs on reuse) for rows coming into it.
// Sits on the object of a ScrollRect whose content it sizes (top-anchored, full width).
class RecyclingListView : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  void fields(Fields& f) override;
  void awake() override;
  void onDestroy() override;
  void update() override;
  void lateUpdate() override;

  // A component that is also a RecyclingListDataSource; anything else is refused (logged).
  void setDataSource(Component* source);
  // Asks the data source again for every row; the scroll offset is kept (clamped).
  void reloadData();
  // A recycled view made from `rowTemplate`, else a new copy of it, active, under the content.
  GameObject* getRowView(GameObject& rowTemplate);

  // Puts `row` at the top: `scrollerOffset` (0..1 of the view) below the view's top edge,
  // `cellOffset` (0..1 of the row) into the row; `useSpacing` keeps the spacing above it in
  // view. Eased over `tweenTime` seconds (unscaled), at once for 0.
  void jumpToRow(int row, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                 Ease ease = Ease::Linear, float tweenTime = 0);

  // First and last row index with any part in view; -1 when there are no rows.
  int startRowIndex() const { return start_; }
  int endRowIndex() const { return end_; }
  int rowCount() const { return static_cast<int>(heights_.size()); }

  // Distance of the view's top from the content's top, in canvas units.
  float scrollPosition() const;
  void setScrollPosition(float position);
  float contentHeight() const { return contentHeight_; }
  float rowTop(int row) const;

  ScrollRect& scrollRect();
  void setContentZ(float z);

 private:
  struct ActiveRow {
    int row;
    Ref<GameObject> view;
    Ref<GameObject> source;
  };
  struct Pooled {
    Ref<GameObject> view;
    Ref<GameObject> source;
  };
  RecyclingListDataSource* source();
  void layoutContent();
  void refresh(bool force);
  void recycle(ActiveRow& row);
  float viewHeight();

  Ref<Component> source_;
  Ref<ScrollRect> scroll_;
  std::vector<float> heights_;
  std::vector<float> tops_;
  float contentHeight_ = 0;
  std::vector<ActiveRow> active_;
  std::vector<Pooled> pool_;
  Ref<GameObject> requesting_;  // the template of the view being asked for
  int start_ = -1, end_ = -1;
  bool jumping_ = false;
  float jumpFrom_ = 0, jumpTo_ = 0, jumpTime_ = 0, jumpElapsed_ = 0;
  Ease jumpEase_ = Ease::Linear;
  uint64_t listener_ = 0;
};

}  // namespace engine
