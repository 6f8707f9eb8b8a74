/*
 * Saves a message and writes it to the info log on request.
 */
#include "engine/ui/LogMessage.h"

#include "engine/core/Log.h"
#include "engine/serialize/Fields.h"

namespace engine {

void LogMessage::fields(Fields& f) { f("message", message); }

void LogMessage::log() { logInfo("{}", message); }

}  // namespace engine
