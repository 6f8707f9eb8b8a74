// The remote-values document (remote_config.json, or the answer of --remote-config URL).
#include "engine/platform/analytics/RemoteValues.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

void fuzztarget::remoteValues(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  engine::MemoryRemoteValues::Values values;
  std::string why;
  engine::MemoryRemoteValues::parseDocument(fuzzsupport::text(data, size), values, &why);
}
