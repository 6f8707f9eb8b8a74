// A backend answer of any bytes, read as each request reads it: the banner list (also the
// forced-update check's) and the catalogue. Chart answers are the chart target's.
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/online/BannerData.h"
#include "src/online/GSHelper.h"

void fuzztarget::backendAnswers(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  const std::string answer(fuzzsupport::text(data, size));
  std::string why;
  if (auto list = game::BannerDataList::FromJson(answer, &why))
    for (const game::BannerData& entry : list->list) game::ToJson(entry);
  game::ReadCatalogueAnswer(answer, why);
}
