/*
 * Fills house-banner slots from one static list shared by the whole run. A slot's start() requests
 * the list through GSHelper, OnBannerList stores it, and each slot waits for it in update(), so
 * slots created later need no request of their own. SetData then applies the chosen entry and
 * fetches its pictures. Those arrive later through callbacks, which check that the slot still
 * exists and still wants them.
 */
#include "src/online/BannerAds.h"

#include <algorithm>
#include <functional>
#include <utility>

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

// Downloads a picture into the cache and shows it in `target` when it arrives, with `reveal`
// (when given) along with it; a slot that is gone by then shows nothing.
void showPicture(BannerAds& slot, const std::string& address, const std::string& name,
                 engine::Ref<engine::Image> target, engine::Ref<engine::GameObject> reveal = {}) {
  // The callbacks keep a Ref instead of the plain reference, since the slot may be destroyed while
  // the download runs.
  engine::Ref<BannerAds> alive(&slot);
  ImageDownloader::download(
      address, name, "image",
      [alive, name, target, reveal](bool stored) {
        // A picture still on its way for the banner shown before is not shown.
        const auto wanted = [alive, name, target] {
          // A slot loads up to two pictures per entry, so with pictureName "home-w1" both
          // "home-w1" and "home-w1bg" are current.
          return alive && target &&
                 (name == alive->pictureName || name == alive->pictureName + "bg");
        };
        if (!stored || !wanted()) return;
        ImageDownloader::loadSpriteAsync(
            name, [wanted, target, reveal](std::shared_ptr<engine::Sprite> sprite) {
              // Asked a second time because loading the sprite is asynchronous too: the slot may
              // have gone or changed its entry since the download ended.
              if (!wanted()) return;
              target->sprite = std::move(sprite);
              target->gameObject().setActive(true);
              if (reveal) reveal->setActive(true);
            });
      },
      false);
}

}  // namespace

void BannerAds::fields(engine::Fields& f) {
  f("gShow", gShow)("id", id)("image", image)("imageBg", imageBg)("text", text)("isLoadFromServer",
                                                                                isLoadFromServer);
}

void BannerAds::start() {
  // A slot stopped here sends no request, but its update() still uses a list that another slot has
  // fetched.
  if (!isLoadFromServer || GameConfig::isShowServerBanner <= 0) return;
  gameId = AndroidGameId();
  if (!isBannerListRequested)
    if (GSHelper* helper = GSHelper::Instance()) helper->RQGetAdsData(gameId, id, OnBannerList);
  // A failed answer leaves this set, so later slots do not ask again.
  isBannerListRequested = true;
}

void BannerAds::OnBannerList(std::optional<BannerDataList> answer) {
  // A failed answer does not erase a list that is already there.
  if (answer) listBanner = std::move(answer->list);
  if (!listBanner) return;
  std::vector<std::string> localWeeks;
  // Without a level controller no week counts as local, so the week list keeps them all.
  if (LevelController* run = LevelController::ins.get()) localWeeks = run->GetListWeekName();
  listWeekBanner = WeekBanners(*listBanner, localWeeks);
}

std::vector<BannerData> BannerAds::WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& localWeeks) {
  std::vector<BannerData> weeks;
  for (const BannerData& e : list) {
    // Any letter case of "android" within the id will do, so both "Android" and an application
    // identifier followed by ".Android" pass. With weeks a, b, a in the list and b known locally,
    // the result is the first a alone.
    if (e.week.empty() || lower(e.gameId).find("android") == std::string::npos) continue;
    if (std::find(localWeeks.begin(), localWeeks.end(), e.week) != localWeeks.end()) continue;
    const bool listed = std::any_of(weeks.begin(), weeks.end(),
                                    [&](const BannerData& w) { return w.week == e.week; });
    if (!listed) weeks.push_back(e);
  }
  return weeks;
}

// The result points into `list`, so it is valid only until that list is changed or replaced.
const BannerData* BannerAds::FindEntry(const std::vector<BannerData>& list,
                                       const std::string& gameId, const std::string& id) {
  // Each rule searches the whole list before the next one is tried, so this game's entry at the
  // end still beats a platform entry at the front.
  auto first = [&](auto rule) -> const BannerData* {
    auto it = std::find_if(list.begin(), list.end(), rule);
    return it == list.end() ? nullptr : &*it;
  };
  const std::string slot = lower(id);
  if (auto* app = first([&](const BannerData& e) { return e.gameId == gameId && e.adsId == id; }))
    return app;
  // This rule ignores the game id: slot "Result-Week1" takes the first entry whose week is
  // "week1", whichever game it names.
  if (auto* result = first([&](const BannerData& e) { return lower("result-" + e.week) == slot; }))
    return result;
  return first([&](const BannerData& e) { return e.gameId == "Android" && e.adsId == id; });
}

void BannerAds::update() {
  if (isBannerSetUp || !listBanner) return;
  // Set before the search, so a slot with an empty list or no matching entry does not search again
  // on each update.
  isBannerSetUp = true;
  if (listBanner->empty()) return;
  // Still empty for slots that start() turned away before it set the id.
  if (gameId.empty()) gameId = AndroidGameId();
  const BannerData* entry = FindEntry(*listBanner, gameId, id);
  if (entry == nullptr) {
    if (gShow) gShow->setActive(false);
    return;
  }
  // A banner with a picture shows once the picture is there: no blank frame while it loads,
  // and nothing to tap by mistake.
  const bool waitForPicture = image && !entry->imageUrl.empty();
  if (gShow) gShow->setActive(!waitForPicture);
  revealOnPicture_ = waitForPicture ? gShow : engine::Ref<engine::GameObject>{};
  SetData(*entry);
  // This slot asks the ad manager to hide its banner; Close() asks for it back.
  if (id == "home-fullscreen")
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

void BannerAds::SetData(const BannerData& entry) {
  url = entry.url;
  // Must be set before a download begins, because the callbacks compare their own name with it to
  // drop pictures of a former entry.
  pictureName = PictureName(entry);
  // The picture element stays out of sight until a picture arrives: without one it would be a
  // blank frame.
  if (image) image->gameObject().setActive(false);
  if (!entry.imageUrl.empty()) {
    // The exchange hands the root over once and empties the member, so a later SetData call cannot
    // reveal it by accident.
    showPicture(*this, entry.imageUrl, pictureName, image, std::exchange(revealOnPicture_, {}));
  }
  // The background comes without a reveal: it shows itself on arrival and does not bring up the
  // slot's root.
  if (!entry.bgUrl.empty()) showPicture(*this, entry.bgUrl, pictureName + "bg", imageBg);
  if (text) text->setText(entry.text);
  isBannerSetUp = true;
}

// Id "result" with week "w3" gives "result-w3" if that is a usable file name; without a week the
// name is just "result".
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
  // Other slot ids never hid the ad manager's banner, so closing them leaves it alone.
  if (isBannerSetUp && id == "home-fullscreen")
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView();
}

void BannerAds::ResetForTests() {
  listBanner.reset();
  isBannerListRequested = false;
  listWeekBanner.clear();
}

}  // namespace game
