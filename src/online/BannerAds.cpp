#include "src/online/BannerAds.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Services.h"
#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/data/LevelController.h"
#include "src/foundation/CaseMapping.h"
#include "src/online/AdsManager.h"
#include "src/online/BackendSettings.h"
#include "src/online/GSHelper.h"
#include "src/online/ImageDownloader.h"

namespace game {

namespace {

std::string lower(const std::string& text) { return casemap::toLower(text); }

// Downloads a picture into the cache and shows it in `target` when it arrives; a slot that is
// gone by then shows nothing.
void showPicture(BannerAds& slot, const std::string& address, const std::string& name,
                 engine::Ref<engine::Image> target, bool activate) {
  engine::Ref<BannerAds> alive(&slot);
  ImageDownloader::download(
      address, name, "image",
      [alive, name, target, activate](bool stored) {
        if (!stored || !alive || !target) return;
        if (alive->pictureName + (activate ? "bg" : "") != name) return;
        target->sprite = ImageDownloader::loadSprite(name);
        if (activate) target->gameObject().setActive(true);
      },
      false);
}

}  // namespace

void BannerAds::fields(engine::Fields& f) {
  f("gShow", gShow)("id", id)("image", image)("imageBg", imageBg)("text", text)("isLoadFromServer",
                                                                                isLoadFromServer);
}

void BannerAds::start() {
  if (!isLoadFromServer || GameConfig::isShowServerBanner <= 0) return;
  gameId = AndroidGameId();
  if (!isBannerListRequested)
    if (GSHelper* helper = GSHelper::Instance()) helper->RQGetAdsData(gameId, id, OnBannerList);
  isBannerListRequested = true;
}

void BannerAds::OnBannerList(std::optional<BannerDataList> answer) {
  if (answer) listBanner = std::move(answer->list);
  if (!listBanner) return;
  std::vector<std::string> localWeeks;
  if (LevelController* run = LevelController::ins.get()) localWeeks = run->GetListWeekName();
  listWeekBanner = WeekBanners(*listBanner, localWeeks);
}

std::vector<BannerData> BannerAds::WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& localWeeks) {
  std::vector<BannerData> weeks;
  for (const BannerData& e : list) {
    if (e.week.empty() || lower(e.gameId).find("android") == std::string::npos) continue;
    if (std::find(localWeeks.begin(), localWeeks.end(), e.week) != localWeeks.end()) continue;
    const bool listed = std::any_of(weeks.begin(), weeks.end(),
                                    [&](const BannerData& w) { return w.week == e.week; });
    if (!listed) weeks.push_back(e);
  }
  return weeks;
}

const BannerData* BannerAds::FindEntry(const std::vector<BannerData>& list,
                                       const std::string& gameId, const std::string& id) {
  auto first = [&](auto rule) -> const BannerData* {
    auto it = std::find_if(list.begin(), list.end(), rule);
    return it == list.end() ? nullptr : &*it;
  };
  const std::string slot = lower(id);
  if (auto* app = first([&](const BannerData& e) { return e.gameId == gameId && e.adsId == id; }))
    return app;
  if (auto* result = first([&](const BannerData& e) { return lower("result-" + e.week) == slot; }))
    return result;
  return first([&](const BannerData& e) { return e.gameId == "Android" && e.adsId == id; });
}

void BannerAds::update() {
  if (isBannerSetUp || !listBanner) return;
  isBannerSetUp = true;
  if (listBanner->empty()) return;
  if (gameId.empty()) gameId = AndroidGameId();
  const BannerData* entry = FindEntry(*listBanner, gameId, id);
  if (entry == nullptr) {
    if (gShow) gShow->setActive(false);
    return;
  }
  if (gShow) gShow->setActive(true);
  SetData(*entry);
  if (id == "home-fullscreen")
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

void BannerAds::SetData(const BannerData& entry) {
  url = entry.url;
  pictureName = PictureName(entry);
  if (!entry.imageUrl.empty()) showPicture(*this, entry.imageUrl, pictureName, image, false);
  if (!entry.bgUrl.empty()) showPicture(*this, entry.bgUrl, pictureName + "bg", imageBg, true);
  if (text) text->setText(entry.text);
  isBannerSetUp = true;
}

std::string BannerAds::PictureName(const BannerData& entry) const {
  if (entry.week.empty()) return id;
  const std::string named = id + "-" + entry.week;
  if (ImageDownloader::isSafeName(named)) return named;
  // A week name that cannot be a file name still gets a name of its own.
  return id + "-" + std::to_string(std::hash<std::string>{}(entry.week));
}

void BannerAds::OnClick() {
  engine::Services& services = engine::Services::of(world());
  if (services.links) services.links->openUrl(url);
  if (services.analytics) services.analytics->designEvent("BannerAds:Click-" + id);
}

void BannerAds::Close() {
  if (isBannerSetUp && id == "home-fullscreen")
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView();
}

void BannerAds::ResetForTests() {
  listBanner.reset();
  isBannerListRequested = false;
  listWeekBanner.clear();
}

}  // namespace game
