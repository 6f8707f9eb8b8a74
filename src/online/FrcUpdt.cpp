/*
 * Asks the backend for a forced-update entry and covers the screen with a notice when there is one
 * for this game. No version is compared: the entry alone decides. awake() claims the static
 * activeCheck and sends the request, the answer passes through OnForceUpdateData to
 * CheckForceUpdate, and SetData builds the notice from UI components. The list is static too, so
 * it outlives the component that fetched it.
 */
#include "src/online/FrcUpdt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/GameConfig.h"
#include "src/online/GSHelper.h"

namespace game {

namespace {

engine::GameObject* centredRect(engine::World& world, const char* name, engine::Transform* parent,
                                engine::Vector2 size) {
  engine::GameObject* o = world.createObject(name, parent);
  engine::Transform& t = o->transform();
  t.isRect = true;
  // Both anchors sit on the parent's centre, so the size does not follow the parent's.
  t.rect.anchorMin = {0.5f, 0.5f};
  t.rect.anchorMax = {0.5f, 0.5f};
  t.rect.sizeDelta = size;
  t.rect.pivot = {0.5f, 0.5f};
  return o;
}

}  // namespace

void FrcUpdt::awake() {
  // While one check is active, a further one stays idle: it loads no settings and sends nothing.
  if (GameConfig::isCallApi <= 0 || activeCheck) return;
  activeCheck = this;
  // The request carries this id and uses the settings, so both are set before it goes out.
  gameId = AndroidGameId();
  settings = BackendSettings::Load();
  ForceUpdateCheck();
}

void FrcUpdt::onDestroy() {
  // A check that awake() turned away is destroyed as well, and it must not clear the claim of the
  // one that runs.
  if (activeCheck == this) activeCheck = nullptr;
}

void FrcUpdt::GetRequest(const std::string& json, BackendSuccess success, BackendFail fail,
                         const std::string& backupObject) {
  // The answer callback made in ForceUpdateCheck holds a bare `this`, so it must not be called
  // once this component's memory is gone.
  PostRequestCor(settings, isUseBackupServer, json, std::move(success), std::move(fail),
                 backupObject, *this);
}

void FrcUpdt::ForceUpdateCheck() {
  auto body = GetRequestBaseData();
  body["get_banner_ads"] = true;
  body["gameId"] = gameId;
  body["adsId"] = adsId;
  // The fail callback is left empty: a failed request shows no notice and leaves the list as it
  // was.
  GetRequest(
      body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
      [this](const std::string& answer, long status) { OnForceUpdateData(answer, status); }, {},
      "ads_master.json");
}

void FrcUpdt::OnForceUpdateData(const std::string& answer, long status) {
  // These answers count as "nothing to show" and end here, before parsing, so they cause no
  // warning.
  if (answer.empty() || IsNoFunctionAnswer(answer) || answer == "{}") return;
  std::string why;
  if (auto read = BannerDataList::FromJson(answer, &why))
    listBanner = std::move(read->list);
  else
    WarnUnreadableAnswer("get_banner_ads (forced update)", answer, status, why);
  // Also reached after an unreadable answer, when a list kept from an earlier check of the run can
  // still bring up the notice.
  CheckForceUpdate();
}

void FrcUpdt::CheckForceUpdate() {
  if (isDestroyed() || !gameObject().activeInHierarchy() || !listBanner || listBanner->empty())
    return;
  for (const BannerData& entry : *listBanner) {
    // Both comparisons are exact, so an entry for plain "Android" does not force an update. The
    // first match wins.
    if (entry.gameId == gameId && entry.adsId == "FrcUpdt") {
      SetData(entry);
      return;
    }
  }
}

void FrcUpdt::SetData(const BannerData& entry) {
  engine::logInfo("Force update {}", ToJson(entry));
  engine::World& w = world();
  auto* canvas = gameObject().addComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 100;
  auto* scaler = gameObject().addComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;

  engine::GameObject* cover = centredRect(w, "Notice", &gameObject().transform(), {2000, 2000});
  auto* black = cover->addComponent<engine::Image>();
  black->color = engine::Color{0, 0, 0, 1};
  auto* button = cover->addComponent<engine::Button>();
  // The handler copies the link and the slot id because `entry` belongs to the shared list, which
  // a later answer may replace while the notice is up.
  button->onClick.add(
      [url = entry.url, adsId = entry.adsId, &w] {
        engine::Services& services = engine::Services::of(w);
        if (services.links) services.links->openUrl(url);
        if (services.analytics) services.analytics->designEvent("BannerAds:Click-" + adsId);
      },
      this);

  engine::GameObject* label = centredRect(w, "Text", &cover->transform(), {500, 100});
  auto* text = label->addComponent<engine::Text>();
  text->text = "Please download new version!!!";
  text->resizeTextForBestFit = true;
  text->alignment = engine::TextAnchor::MiddleCenter;
  // The label lies over the cover, so it must not take the taps meant for the button.
  text->raycastTarget = false;
  isBannerSetUp = true;
}

void FrcUpdt::ResetForTests() {
  activeCheck = nullptr;
  listBanner.reset();
}

}  // namespace game
