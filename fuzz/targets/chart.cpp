// The chart reader on any bytes: the document as downloaded charts arrive.
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"
#include "src/song/chart/LevelChart.h"

void fuzztarget::chart(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  game::LevelChart::parse(fuzzsupport::text(data, size), "fuzz");
}
