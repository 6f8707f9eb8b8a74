#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/online/BannerData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A house-banner slot. The first slot that starts with `isLoadFromServer` (while
// GameConfig::isShowServerBanner > 0) asks for the banner list once per run; every slot then
// picks its entry from the shared list: this game's entry for the slot id, else a result banner
// whose week matches "result-" + week (any letter case), else the platform's entry for the slot.
// Scene files bind a tap area to "OnClick" and a close button to "Close".
class BannerAds : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gShow;
  std::string id;
  std::string url;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Text> text;
  bool isLoadFromServer = false;
  // The list of this run: none until an answer with a list arrived.
  static inline std::optional<std::vector<BannerData>> listBanner;
  static inline bool isBannerListRequested = false;
  bool isBannerSetUp = false;
  std::string gameId;
  // One entry per week name that the local catalogue lacks, in order of first appearance.
  static inline std::vector<BannerData> listWeekBanner;

  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

  void SetData(const BannerData& entry);
  // The cache name of an entry's picture: the slot's id, and for a week banner its week too,
  // since every week banner goes through one slot.
  std::string PictureName(const BannerData& entry) const;
  // The picture the slot shows now; one still arriving for another entry is not shown.
  std::string pictureName;
  void OnClick();
  void Close();

  static void OnBannerList(std::optional<BannerDataList> answer);
  // The entry a slot shows, by the three rules in order; none when no rule matches.
  static const BannerData* FindEntry(const std::vector<BannerData>& list, const std::string& gameId,
                                     const std::string& id);
  static std::vector<BannerData> WeekBanners(const std::vector<BannerData>& list,
                                             const std::vector<std::string>& localWeeks);
  // A fresh run for tests that run several worlds in one process.
  static void ResetForTests();

 private:
  // The slot's root to show once the picture of the entry being set up has arrived.
  engine::Ref<engine::GameObject> revealOnPicture_;
};

}  // namespace game
